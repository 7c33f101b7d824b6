// Terminals of the apparatus lab by number.
//
// A wire end names the terminal it is fastened to by text (a TerminalName:
// the component's instance name and the terminal's mark, "电源1∧",
// "变阻器1左∧"). The solve works on numbers: a TerminalId is the component's
// 0-based index in the lab and the place of the terminal's mark among the
// marks of its kind (terminal_marks). Ids hold for one arrangement of the
// lab's components; a component added, removed, renamed, moved in the list
// or changed in kind calls for resolving them again, which WireTerminals
// does by itself.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace vt {

struct TerminalId {
    int component = -1;  // 0-based index into the lab's components
    int mark = -1;       // index into terminal_marks(kind of that component)
    bool valid() const { return component >= 0 && mark >= 0; }
    friend bool operator==(const TerminalId&, const TerminalId&) = default;
};

// The terminal marks of a kind in the order ids number them: "∧", "∨" for a
// part with two terminals; the binding post's one "∧"; the change-over
// switch's "左∧" (left contact), "左∨" (pivot), "右∨" (right contact); the
// rheostat's coil ends "左∧", "右∨" and its bar posts "左∨", "右∧".
struct TerminalMarks {
    std::array<std::string_view, 4> mark{};
    int count = 0;
};
const TerminalMarks& terminal_marks(KindId kind);

// Equality of short texts (names and marks are a few bytes long), eight or
// four bytes at a time, without a library call per comparison.
inline bool same_short_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, p + i, 8);
            std::memcpy(&y, q + i, 8);
            if (x != y) return false;
        }
        std::uint64_t x, y;
        std::memcpy(&x, p + n - 8, 8);
        std::memcpy(&y, q + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        std::uint32_t x1, y1, x2, y2;
        std::memcpy(&x1, p, 4);
        std::memcpy(&y1, q, 4);
        std::memcpy(&x2, p + n - 4, 4);
        std::memcpy(&y2, q + n - 4, 4);
        return x1 == y1 && x2 == y2;
    }
    if (n == 3) return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// Finds the terminal a TerminalName names among a list of components.
class TerminalResolver {
public:
    // Indexes the components' instance names (with their kinds, in lab
    // order); the first component of a name keeps it, as the lab's own
    // look-ups by name do. The names must stay in place while the resolver
    // is used.
    void index(const std::vector<std::string>& names, const std::vector<KindId>& kinds);
    // The terminal the name names (read by Terminal::parse), or an invalid
    // id when the component is unknown or its kind has no such mark.
    TerminalId resolve(std::string_view name) const;

private:
    int find_component(std::string_view name) const;
    struct Slot {
        std::uint64_t hash = 0;
        const char* text = nullptr;
        std::uint32_t size = 0;
        int component = -1;
    };
    std::vector<Slot> slots_;
    std::vector<KindId> kinds_;
    std::size_t mask_ = 0;
};

// The terminals at the two ends of every wire of a lab, resolved once per
// change of the wiring rather than on every solve: update() compares the
// lab's component names and kinds and the wires' end texts with those of
// the last update and resolves only what changed (everything when the
// components changed).
class WireTerminals {
public:
    // Brings the ids up to date; true when neither the components nor any
    // wire end changed since the last update, so that whatever was worked out
    // from the ids then still holds.
    bool update(const std::vector<Component>& components, const std::vector<Wire>& wires);
    // The terminals of wire k's start and end (invalid for a free end or a
    // name that names no terminal of the lab).
    TerminalId start(std::size_t k) const { return ids_[2 * k]; }
    TerminalId end(std::size_t k) const { return ids_[2 * k + 1]; }
    // The resolver of the components of the last update.
    const TerminalResolver& resolver();

private:
    // What is kept of a text to know it again: its length and, for the
    // lengths names and terminal names mostly have (8 to 16 bytes), its first
    // and its last eight bytes, which then cover all of it; a text of any
    // other length is compared with the whole text kept beside the key.
    struct TextKey {
        std::size_t size = 0;
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
    };
    static bool covered(std::size_t n) { return n - 8 <= 8; }
    static TextKey key_of(std::string_view text) {
        TextKey key;
        key.size = text.size();
        if (covered(key.size)) {
            std::memcpy(&key.head, text.data(), 8);
            std::memcpy(&key.tail, text.data() + key.size - 8, 8);
        }
        return key;
    }
    // Zero when the text reads as the one kept (its key and the whole text).
    static std::uint64_t difference(const TextKey& key, const std::string& whole, std::string_view text) {
        const std::size_t n = text.size();
        if (covered(n)) [[likely]] {
            std::uint64_t head, tail;
            std::memcpy(&head, text.data(), 8);
            std::memcpy(&tail, text.data() + n - 8, 8);
            return (n ^ key.size) | (head ^ key.head) | (tail ^ key.tail);
        }
        return same_short_text(whole, text) ? 0 : 1;
    }

    std::vector<std::string> names_;  // instance names of the components, in order
    std::vector<TextKey> name_keys_;
    std::vector<KindId> kinds_;
    std::vector<std::string> ends_;   // start and end text of every wire
    std::vector<TextKey> end_keys_;
    std::vector<TerminalId> ids_;
    TerminalResolver resolver_;
    bool indexed_ = false;
    bool known_ = false;
};

}  // namespace vt
