/*
 * Turns the text of a wire end into numeric ids. An open-addressed index maps each instance name
 * to the lab index of its first component. resolve splits the text, looks up the component and
 * finds the position of its mark among its kind's marks. WireTerminals keeps copies of the last
 * components and wire ends, so only changed ends are resolved again. The index points into those
 * copies, so it is rebuilt lazily after they change.
 */
#include "analysis/terminals.h"

#include <cstring>

#include "core/terminal.h"

namespace vt {
namespace {

constexpr TerminalMarks RHEOSTAT_MARKS{{"左∧", "右∨", "左∨", "右∧"}, 4};
// The change-over switch has three marks; the empty fourth entry lies past count, so resolve never
// compares it.
constexpr TerminalMarks CHANGE_OVER_MARKS{{"左∧", "左∨", "右∨", ""}, 3};
constexpr TerminalMarks POST_MARKS{{"∧", "", "", ""}, 1};
constexpr TerminalMarks TWO_MARKS{{"∧", "∨", "", ""}, 2};

// Names are short: hashed eight bytes at a time (the first and the last
// eight, overlapping for shorter names) instead of byte by byte.
std::uint64_t hash_name(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        // For 9 to 16 bytes the head and tail blocks already cover the text and this loop does
        // nothing; at 17 bytes it mixes the one block at offset 8.
        for (std::size_t i = 8; i + 8 < n; i += 8) {  // the middle of long names
            std::uint64_t m;
            std::memcpy(&m, p + i, 8);
            a = (a ^ m) * 0x9E3779B97F4A7C15ull;
        }
    } else if (n >= 4) {
        std::uint32_t x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else {
        // Up to three bytes are packed into a alone and b stays 0; the length is mixed in below,
        // so texts that pack to the same value but differ in length still hash apart.
        for (std::size_t i = 0; i < n; ++i) a = (a << 8) | static_cast<unsigned char>(p[i]);
    }
    const std::uint64_t mixed = b * 0xC2B2AE3D27D4EB4Full;
    std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ ((mixed << 31) | (mixed >> 33)) ^ n;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return h;
}

}  // namespace

const TerminalMarks& terminal_marks(KindId kind) {
    switch (kind) {
        case KindId::Rheostat: return RHEOSTAT_MARKS;
        case KindId::ChangeOver: return CHANGE_OVER_MARKS;
        case KindId::Post: return POST_MARKS;
        // Every other kind has the two marks "∧", "∨".
        default: return TWO_MARKS;
    }
}

// ---- TerminalResolver: the names by open addressing; a slot holds the name's
// hash and where its text lies, so a look-up compares texts only when the
// hashes agree.

void TerminalResolver::index(const std::vector<std::string>& names, const std::vector<KindId>& kinds) {
    // At least 16 slots and at least twice the names, so the table is at most half full; 10 names
    // give 32 slots.
    std::size_t size = 16;
    while (size < 2 * names.size()) size *= 2;
    mask_ = size - 1;
    slots_.assign(size, Slot{});
    kinds_ = kinds;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        const std::uint64_t h = hash_name(name);
        std::size_t at = h & mask_;
        bool taken = false;
        // The probe runs on to the first empty slot, which half fullness guarantees; a name
        // already stored sets taken, so a repeated name keeps its first component's index.
        for (; slots_[at].component >= 0; at = (at + 1) & mask_)
            if (slots_[at].hash == h && same_short_text(std::string_view(slots_[at].text, slots_[at].size), name))
                taken = true;
        // The slot points into the caller's string, so names must not move while the index is
        // used.
        if (!taken) slots_[at] = {h, name.data(), static_cast<std::uint32_t>(name.size()), i};
    }
}

int TerminalResolver::find_component(std::string_view name) const {
    // Before index has run there are no slots, and every look-up fails.
    if (slots_.empty()) return -1;
    const std::uint64_t h = hash_name(name);
    for (std::size_t at = h & mask_; slots_[at].component >= 0; at = (at + 1) & mask_)
        if (slots_[at].hash == h && same_short_text(std::string_view(slots_[at].text, slots_[at].size), name))
            return slots_[at].component;
    return -1;
}

TerminalId TerminalResolver::resolve(std::string_view name) const {
    const Terminal terminal = Terminal::parse(name);
    if (terminal.component.empty()) return {};
    const int component = find_component(terminal.component);
    if (component < 0) return {};
    // A rheostat at lab index 2 named by "…右∨" gives {2, 1}, the place of "右∨" in its marks.
    const TerminalMarks& marks = terminal_marks(kinds_[static_cast<std::size_t>(component)]);
    for (int s = 0; s < marks.count; ++s)
        if (same_short_text(marks.mark[static_cast<std::size_t>(s)], terminal.mark)) return {component, s};
    return {};
}

// ---- WireTerminals ------------------------------------------------------------------

bool WireTerminals::update(const std::vector<Component>& components, const std::vector<Wire>& wires) {
    const std::size_t count = components.size();
    bool same_components = names_.size() == count;
    if (same_components) {
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < count; ++i)
            differ |= difference(name_keys_[i], names_[i], components[i].name) |
                      static_cast<std::uint64_t>(kinds_[i] != components[i].kind);
        same_components = differ == 0;
    }
    // New components: the ends are cleared so every end is resolved again, and indexed_ is reset
    // so resolver() rebuilds the index from the new name copies.
    if (!same_components) {
        names_.resize(count);
        name_keys_.resize(count);
        kinds_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            names_[i] = components[i].name;
            name_keys_[i] = key_of(names_[i]);
            kinds_[i] = components[i].kind;
        }
        ends_.clear();
        end_keys_.clear();
        ids_.clear();
        indexed_ = false;
    }
    const std::size_t ends = 2 * wires.size();
    // Most solves follow an edit of values: every end reads as before. One
    // pass without a way out half-way, since the ends almost never differ.
    if (known_ && same_components && ends_.size() == ends) {
        const TextKey* key = end_keys_.data();
        const std::string* whole = ends_.data();
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < wires.size(); ++i)
            differ |= difference(key[2 * i], whole[2 * i], wires[i].start) |
                      difference(key[2 * i + 1], whole[2 * i + 1], wires[i].end);
        if (differ == 0) return true;
    }
    // Stays true only if no end differs below; it is false whenever the components changed.
    bool unchanged = known_ && same_components && ends_.size() == ends;
    // Fewer wires than before: the ends of the dropped wires go.
    if (ends_.size() > ends) {
        ends_.resize(ends);
        end_keys_.resize(ends);
        ids_.resize(ends);
    }
    auto keep = [&](std::size_t k, const std::string& text) {
        // An end that reads as before keeps its id.
        if (k < ends_.size() && difference(end_keys_[k], ends_[k], text) == 0) return;
        unchanged = false;
        const TerminalId id = resolver().resolve(text);
        // keep is called for k = 0, 1, 2, … in order, so an index not yet stored always equals the
        // current size, and push_back puts the end at k.
        if (k < ends_.size()) {
            ends_[k] = text;
            end_keys_[k] = key_of(text);
            ids_[k] = id;
        } else {
            ends_.push_back(text);
            end_keys_.push_back(key_of(text));
            ids_.push_back(id);
        }
    };
    for (std::size_t i = 0; i < wires.size(); ++i) {
        keep(2 * i, wires[i].start);
        keep(2 * i + 1, wires[i].end);
    }
    known_ = true;
    return unchanged;
}

const TerminalResolver& WireTerminals::resolver() {
    // The index views the names kept here, so it stays valid until they change.
    if (!indexed_) {
        resolver_.index(names_, kinds_);
        indexed_ = true;
    }
    return resolver_;
}

}  // namespace vt
