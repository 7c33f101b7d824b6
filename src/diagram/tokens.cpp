/*
 * Helpers over terminal tokens, nets and the composite table, shared by the diagram passes. They
 * read a token as an element name followed by a mark, swap or strip marks, and list three-terminal
 * elements in first-seen order. They also answer questions about pairs and triples of tokens in
 * one net. append_composite is the only helper that changes the work record, by numbering and
 * appending a new composite.
 */
#include "diagram/tokens.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_set>

#include "core/text.h"

namespace vt {

const CollapsedElement* find_collapsed_element(const std::vector<CollapsedElement>& records,
                                               std::string_view name) {
    for (const CollapsedElement& record : records)
        if (record.name == name) return &record;
    return nullptr;
}

std::string swap_end_port(std::string_view token) {
    auto swapped = [&](std::string_view from, std::string_view to) {
        std::string out(token.substr(0, token.size() - from.size()));
        out += to;
        return out;
    };
    // Only an end or other-end mark is swapped; any other token is copied unchanged.
    if (token.ends_with(PORT_END)) return swapped(PORT_END, PORT_OTHER_END);
    if (token.ends_with(PORT_OTHER_END)) return swapped(PORT_OTHER_END, PORT_END);
    return std::string(token);
}

void swap_end_ports_in_list(TextList& list) {
    for (std::string& entry : list) entry = swap_end_port(entry);
}

std::string other_of_pair(std::string_view token, const Net& net) {
    if (net.empty()) return {};
    // When the token is not first, net[0] is answered without checking that the token is present;
    // a one-entry net holding the token gives empty.
    if (net[0] == token) return net.size() > 1 ? net[1] : std::string();
    return net[0];
}

bool list_has_port_of(const Net& net, std::string_view element) {
    for (const std::string& entry : net) {
        // The remainder after the name must be exactly one port mark, so "R12" followed by a mark
        // is not a port of "R1".
        if (entry.size() <= element.size() || !entry.starts_with(element)) continue;
        const std::string_view mark = std::string_view(entry).substr(element.size());
        if (mark == PORT_COMMON || mark == PORT_END || mark == PORT_OTHER_END) return true;
    }
    return false;
}

std::string third_token_of_triple(std::string_view a, std::string_view b, const Net& net) {
    bool seen_a = false, seen_b = false;
    const std::string* kept = nullptr;
    for (const std::string& entry : net) {
        const bool is_a = entry == a, is_b = entry == b;
        seen_a = seen_a || is_a;
        seen_b = seen_b || is_b;
        // kept ends as the last non-empty entry that is neither a nor b; the answer is empty
        // unless both a and b were seen.
        if (!is_a && !is_b && !entry.empty()) kept = &entry;
    }
    return seen_a && seen_b && kept ? *kept : std::string();
}

double max_of_five_doubles(double a, double b, double c, double d, double e) {
    double result = a;
    for (double v : {b, c, d, e})
        if (v - result > TOLERANCE) result = v;
    return result;
}

namespace {

// A token's element name when the token ends with one of the five marks,
// viewed in place: the mark's three bytes begin with a byte no character
// before it can take in, so they are always its last character.
std::optional<std::string_view> name_before_mark(std::string_view token) {
    for (std::string_view mark : {PORT_END, PORT_COMMON, PORT_OTHER_END, MARK_UP, MARK_DOWN})
        if (token.ends_with(mark)) return token.substr(0, token.size() - mark.size());
    return std::nullopt;
}

}  // namespace

void list_three_terminal_elements(const NetList& nets, TextList& names) {
    // Views of the names met so far: of the list's own entries (kept in a
    // copy, as the list grows) and of the tokens, which outlive the call.
    const std::vector<std::string> given(names.begin(), names.end());
    // The copy is needed because emplace_back on names can reallocate and leave views into its
    // entries dangling.
    std::unordered_set<std::string_view> seen(given.begin(), given.end());
    std::deque<std::string> other;  // names of tokens ending in no mark
    for (const Net& net : nets)
        for (const std::string& token : net) {
            if (!has_three_terminal_mark(token)) continue;
            std::optional<std::string_view> name = name_before_mark(token);
            // A deque keeps its elements in place as it grows, so the view stored in seen stays
            // valid.
            if (!name) name = other.emplace_back(terminal_component_name(token));
            // Names already in the list or met earlier are skipped, so the list grows in
            // first-seen order without duplicates.
            if (seen.insert(*name).second) names.emplace_back(*name);
        }
}

TextList three_terminal_elements(const NetList& nets) {
    TextList names;
    list_three_terminal_elements(nets, names);
    return names;
}

namespace {

// The name of a token ending with ○ (E2 97 8B), ◎ (E2 97 8E) or ● (E2 97 8F).
std::optional<std::string_view> name_before_port_mark(std::string_view token) {
    const std::size_t n = token.size();
    if (n < 3 || static_cast<unsigned char>(token[n - 3]) != 0xE2 || static_cast<unsigned char>(token[n - 2]) != 0x97)
        return std::nullopt;
    const unsigned char last = static_cast<unsigned char>(token[n - 1]);
    if (last != 0x8B && last != 0x8E && last != 0x8F) return std::nullopt;
    return token.substr(0, n - 3);
}

}  // namespace

TextList three_terminal_elements(const DiagramWork& w) {
    // Used when marks sit only at token ends: this path tests just the last three bytes of each
    // token, and otherwise the general scan runs.
    if (!w.port_marks_last) return three_terminal_elements(w.nets);
    // The names met so far, in an open-addressing set of views into the tokens.
    std::vector<std::string_view> names;
    std::vector<std::string_view> slots;
    std::size_t mask = 0;
    for (const Net& net : w.nets)
        for (const std::string& token : net) {
            const std::optional<std::string_view> name = name_before_port_mark(token);
            if (!name) continue;
            // Sized at the first marked token to the smallest power of two from 16 that is at
            // least twice the token count, so at most half the slots fill and probing always finds
            // an empty one. For example, 20 tokens give 64 slots.
            if (slots.empty()) {
                std::size_t tokens = 0;
                for (const Net& k : w.nets) tokens += k.size();
                std::size_t size = 16;
                while (size < 2 * tokens) size *= 2;
                slots.assign(size, std::string_view());
                mask = size - 1;
            }
            std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
            for (char c : *name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            std::size_t i = static_cast<std::size_t>(hash) & mask;
            while (slots[i].data() != nullptr && slots[i] != *name) i = (i + 1) & mask;
            if (slots[i].data() != nullptr) continue;
            slots[i] = *name;
            names.push_back(*name);
        }
    return TextList(names.begin(), names.end());
}

bool port_marks_only_last(const NetList& nets) {
    for (const Net& net : nets)
        for (const std::string& token : net) {
            const std::optional<std::string_view> name = name_before_mark(token);
            // If a name still shows a three-terminal mark after one trailing mark is cut off,
            // marks are not only last.
            if (has_three_terminal_mark(name ? *name : std::string_view(token))) return false;
        }
    return true;
}

int classify_terminal(const NetList& nets, std::string_view token) {
    // Answers 3 for a three-terminal token. Otherwise the first net holding the opposite terminal
    // decides: 1 when it stands alone there and 2 when it shares the net. A terminal found in no
    // net also gives 1.
    if (has_three_terminal_mark(token)) return 3;
    const std::string other = opposite_terminal(token);
    for (const Net& net : nets) {
        if (net.size() == 1 && net[0] == other) return 1;
        if (net.size() >= 2 && std::find(net.begin(), net.end(), other) != net.end()) return 2;
    }
    return 1;
}

bool source_terminal_isolated(const NetList& nets) {
    for (const Net& net : nets)
        if (net.size() == 1 && (net[0] == VIRTUAL_SOURCE_UP || net[0] == VIRTUAL_SOURCE_DOWN))
            return true;
    return false;
}

bool is_composite_name(std::string_view name) { return name.starts_with(COMPOSITE_PREFIX); }

double token_width(std::string_view token, const CompositeTable& table) {
    return pseudo_component_width(terminal_component_name(token), table);
}

double token_height(std::string_view token, const CompositeTable& table) {
    return pseudo_component_height(terminal_component_name(token), table);
}

std::string append_composite(DiagramWork& w, PseudoComponent record) {
    // The counter is raised first, so a counter of 4 names the new record with the prefix and 5;
    // the name is returned as a copy of the stored record's name.
    ++w.counter;
    record.name = std::string(COMPOSITE_PREFIX) + std::to_string(w.counter);
    w.table.push_back(std::move(record));
    return w.table.back().name;
}

}  // namespace vt
