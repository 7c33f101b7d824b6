/*
 * Builds and queries the household conductors: list helpers used throughout the analysis, the
 * merge that joins nets sharing a terminal or wire into disjoint conductors, and HouseholdParts,
 * which maps terminal texts back to board components by name and kind. The merge turns every entry
 * into an integer id and indexes which nets hold each id. It then grows one conductor at a time
 * with a priority queue, so its member order matches the pass-by-pass absorption the header
 * specifies. HouseholdParts keeps a pointer to the component vector and views of its names, and
 * the earth and passive tests all go through its owner lookup.
 */
#include "household/analysis/household_nets.h"

#include <algorithm>
#include <functional>
#include <memory_resource>
#include <queue>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace vt {

namespace {

// Short lists, the usual ones, are searched in place; long ones through a set.
constexpr std::size_t SHORT_LIST = 16;

// Keeps first occurrences in order. Lists of up to SHORT_LIST values are checked against the
// output by linear search, which allocates nothing beyond the reserve. Longer lists record what
// they have seen in a hash set of View; for texts that is a string_view into the input list, so no
// string is copied and the input must stay alive until the call returns.
template <class T, class View>
std::vector<T> distinct(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    if (list.size() <= SHORT_LIST) {
        for (const T& v : list)
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
        return out;
    }
    std::unordered_set<View> seen;
    for (const T& v : list)
        if (seen.insert(View(v)).second) out.push_back(v);
    return out;
}

}  // namespace

std::vector<int> distinct_ints(const std::vector<int>& list) { return distinct<int, int>(list); }

TextList distinct_texts(const TextList& list) { return distinct<std::string, std::string_view>(list); }

// Returns at the first element of a that is found in b. The search is linear in b for each element
// of a, so the cost is the product of the two sizes; an empty list on either side gives 0.
int text_lists_intersect(const TextList& a, const TextList& b) {
    for (const std::string& x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return 1;
    return 0;
}

// The same scan as text_lists_intersect, over integers.
int int_lists_intersect(const std::vector<int>& a, const std::vector<int>& b) {
    for (int x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return 1;
    return 0;
}

// Matches by substring, so a text holding the needle anywhere is overwritten as a whole, not only
// the needle part.
void replace_texts_containing(TextList& list, std::string_view needle, std::string_view replacement) {
    for (std::string& t : list)
        if (t.find(needle) != std::string::npos) t = std::string(replacement);
}

void replace_equal_texts(TextList& list, std::string_view old_text, std::string_view replacement) {
    for (std::string& t : list)
        if (t == old_text) t = std::string(replacement);
}

void remove_text_from_list(TextList& list, std::string_view text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}

int list_has_text_containing(const TextList& list, std::string_view needle) {
    for (const std::string& t : list)
        if (t.find(needle) != std::string::npos) return 1;
    return 0;
}

// Each terminal text is the name with the mark appended; for example, name "Q" with PHASE_IN gives
// "Q入∧".
HouseholdNet component_link(std::string_view name, std::string_view mark_a, std::string_view mark_b) {
    HouseholdNet link;
    link.terminals.push_back(std::string(name) + std::string(mark_a));
    link.terminals.push_back(std::string(name) + std::string(mark_b));
    return link;
}

// Two links rather than one net of four terminals, so phase and neutral stay separate conductors
// unless wires elsewhere join them.
void append_pole_links(HouseholdNets& nets, std::string_view name) {
    nets.push_back(component_link(name, PHASE_IN, PHASE_OUT));
    nets.push_back(component_link(name, NEUTRAL_IN, NEUTRAL_OUT));
}

// Takes the nets by value so their strings can be moved into the result; no nets give an empty
// result.
HouseholdNets merge_household_nets(HouseholdNets nets) {
    const int n = static_cast<int>(nets.size());
    HouseholdNets result;
    if (n == 0) return result;

    // Every terminal text and every wire number gets an id; each net's
    // entries are kept as ids, terminals and wires apart, in order.
    std::size_t total = 0;
    // The total entry count sizes the arena and the reserves, so assigning ids below neither
    // rehashes nor reallocates.
    for (const HouseholdNet& net : nets) total += net.terminals.size() + net.wires.size();
    // The work lists live in one arena: a merge runs after every edit and
    // many times per analysis, so it should not go to the heap per entry.
    std::pmr::monotonic_buffer_resource arena(total * 96 + static_cast<std::size_t>(n) * 64 + 1024);
    // Keys are views into the input strings. The map is read only while the ids are assigned,
    // which happens before the final step moves those strings away.
    std::pmr::unordered_map<std::string_view, int> terminal_ids(&arena);
    std::pmr::unordered_map<int, int> wire_ids(&arena);
    terminal_ids.reserve(total);
    wire_ids.reserve(total);
    std::pmr::vector<int> terminal_entries(&arena), wire_entries(&arena);
    terminal_entries.reserve(total);
    wire_entries.reserve(total);
    // Offsets into the entry lists: net i's terminal ids are terminal_entries[terminal_begin[i] ..
    // terminal_begin[i+1]), and its wire ids are found the same way through wire_begin.
    std::pmr::vector<int> terminal_begin(static_cast<std::size_t>(n) + 1, 0, &arena),
        wire_begin(static_cast<std::size_t>(n) + 1, 0, &arena);
    // One counter serves both maps, so terminal ids and wire ids never coincide and the per-id
    // arrays below treat them alike; terminals "A" and "B" and then wire 7 get ids 0, 1 and 2.
    int ids = 0;
    auto intern = [&ids](auto& map, auto key) {
        const auto [it, fresh] = map.try_emplace(key, ids);
        if (fresh) ++ids;
        return it->second;
    };
    for (int i = 0; i < n; ++i) {
        const HouseholdNet& net = nets[static_cast<std::size_t>(i)];
        for (const std::string& t : net.terminals) terminal_entries.push_back(intern(terminal_ids, std::string_view(t)));
        for (int w : net.wires) wire_entries.push_back(intern(wire_ids, w));
        terminal_begin[static_cast<std::size_t>(i) + 1] = static_cast<int>(terminal_entries.size());
        wire_begin[static_cast<std::size_t>(i) + 1] = static_cast<int>(wire_entries.size());
    }
    // Visits net i's ids, terminals first and then wires, each in list order.
    auto entries_of = [&](int i, auto&& visit) {
        for (int k = terminal_begin[static_cast<std::size_t>(i)]; k < terminal_begin[static_cast<std::size_t>(i) + 1]; ++k)
            visit(terminal_entries[static_cast<std::size_t>(k)]);
        for (int k = wire_begin[static_cast<std::size_t>(i)]; k < wire_begin[static_cast<std::size_t>(i) + 1]; ++k)
            visit(wire_entries[static_cast<std::size_t>(k)]);
    };

    // The nets holding each id, in ascending order (each net once).
    std::pmr::vector<int> holder_begin(static_cast<std::size_t>(ids) + 1, 0, &arena),
        last_holder(static_cast<std::size_t>(ids), -1, &arena);
    // Counting pass. last_holder keeps a net that lists one entry twice from being counted twice,
    // so a net with "A" twice adds 1 to A's count.
    for (int i = 0; i < n; ++i)
        entries_of(i, [&](int id) {
            if (last_holder[static_cast<std::size_t>(id)] == i) return;
            last_holder[static_cast<std::size_t>(id)] = i;
            ++holder_begin[static_cast<std::size_t>(id) + 1];
        });
    // Prefix sums turn the counts into start offsets, so id's holders occupy holder_begin[id] ..
    // holder_begin[id+1].
    for (int id = 0; id < ids; ++id) holder_begin[static_cast<std::size_t>(id) + 1] += holder_begin[static_cast<std::size_t>(id)];
    std::pmr::vector<int> holders(static_cast<std::size_t>(holder_begin.back()), &arena);
    // One write cursor per id, starting at its offset. The second pass repeats the same dedup, so
    // it fills exactly the counted slots, in ascending net order because nets are visited in
    // order.
    std::pmr::vector<int> fill(holder_begin.begin(), holder_begin.end() - 1, &arena);
    std::fill(last_holder.begin(), last_holder.end(), -1);
    for (int i = 0; i < n; ++i)
        entries_of(i, [&](int id) {
            if (last_holder[static_cast<std::size_t>(id)] == i) return;
            last_holder[static_cast<std::size_t>(id)] = i;
            holders[static_cast<std::size_t>(fill[static_cast<std::size_t>(id)]++)] = i;
        });

    // Within one conductor, net j joins F in the earliest pass p(j) whose
    // scan meets, before reaching j, a net already in F: p(j) is the least,
    // over the nets i it shares something with, of p(i) when i comes before j
    // and p(i) + 1 when it comes after (F itself comes before all). Nets are
    // absorbed in the order (pass, position). Taking them from a queue in
    // that order, an entry's nets need to be offered only once: the first net
    // to offer them offers each at least as early as any later one could.
    using Key = std::pair<int, int>;  // (pass, position)
    // A min-heap: the smallest (pass, position) pair is absorbed next.
    std::priority_queue<Key, std::pmr::vector<Key>, std::greater<Key>> queue{std::greater<Key>(),
                                                                           std::pmr::vector<Key>(&arena)};
    std::pmr::vector<int> pass(static_cast<std::size_t>(n), -1, &arena);
    std::pmr::vector<char> done(static_cast<std::size_t>(n), 0, &arena), offered(static_cast<std::size_t>(ids), 0, &arena);
    std::pmr::vector<int> seen(static_cast<std::size_t>(ids), -1, &arena);  // the conductor that took the entry
    std::pmr::vector<int> order(&arena);

    // Each net not yet absorbed starts a new conductor at pass 0, which keeps the conductors in
    // the order of their earliest net.
    for (int first = 0; first < n; ++first) {
        if (done[static_cast<std::size_t>(first)]) continue;
        order.clear();
        pass[static_cast<std::size_t>(first)] = 0;
        queue.push({0, first});
        while (!queue.empty()) {
            // Plain copies, not a structured binding: the lambda below reads
            // them, and not every compiler we build with lets a lambda capture a binding.
            const int p = queue.top().first;
            const int i = queue.top().second;
            queue.pop();
            // A net can be queued several times as its pass improves. Only the entry matching its
            // best pass is used, and the others are stale.
            if (done[static_cast<std::size_t>(i)] || p != pass[static_cast<std::size_t>(i)]) continue;
            done[static_cast<std::size_t>(i)] = 1;
            order.push_back(i);
            entries_of(i, [&](int id) {
                // Each id is expanded once in the whole merge. All its holders end up in the
                // conductor that reached it first, so later visits would add nothing.
                if (offered[static_cast<std::size_t>(id)]) return;
                offered[static_cast<std::size_t>(id)] = 1;
                for (int k = holder_begin[static_cast<std::size_t>(id)]; k < holder_begin[static_cast<std::size_t>(id) + 1]; ++k) {
                    const int j = holders[static_cast<std::size_t>(k)];
                    if (done[static_cast<std::size_t>(j)]) continue;
                    // Worked case: a conductor starts at net 0, net 3 shares an entry with net 0,
                    // and net 1 shares one only with net 3. From net 0 every holder gets pass 0,
                    // so net 3 gets 0. From net 3, net 1 lies earlier in the list, so it gets pass
                    // 1; this matches the procedure, whose first scan passes net 1 before net 3
                    // has joined.
                    const int pj = (i == first || i < j) ? p : p + 1;
                    int& best = pass[static_cast<std::size_t>(j)];
                    if (best < 0 || pj < best) {
                        best = pj;
                        queue.push({pj, j});
                    }
                }
            });
        }

        // A conductor of one net keeps its lists untouched, repeats included, as the header
        // states.
        if (order.size() == 1) {
            result.push_back(std::move(nets[static_cast<std::size_t>(first)]));
            continue;
        }
        // Builds the merged lists in absorption order and drops repeated entries. seen holds the
        // first net of the conductor that took each id, and that value differs between conductors,
        // so seen needs no reset.
        HouseholdNet merged;
        for (int i : order) {
            HouseholdNet& net = nets[static_cast<std::size_t>(i)];
            const int tb = terminal_begin[static_cast<std::size_t>(i)], wb = wire_begin[static_cast<std::size_t>(i)];
            for (std::size_t k = 0; k < net.terminals.size(); ++k) {
                int& taken = seen[static_cast<std::size_t>(terminal_entries[static_cast<std::size_t>(tb) + k])];
                if (taken == first) continue;
                taken = first;
                merged.terminals.push_back(std::move(net.terminals[k]));
            }
            for (std::size_t k = 0; k < net.wires.size(); ++k) {
                int& taken = seen[static_cast<std::size_t>(wire_entries[static_cast<std::size_t>(wb) + k])];
                if (taken == first) continue;
                taken = first;
                merged.wires.push_back(net.wires[k]);
            }
        }
        result.push_back(std::move(merged));
    }
    return result;
}

NetList household_terminal_lists(const HouseholdNets& nets) {
    NetList out;
    out.reserve(nets.size());
    for (const HouseholdNet& net : nets) out.push_back(net.terminals);
    return out;
}

// Unlike household_terminal_lists, each net loses its repeated texts, keeping first occurrences.
NetList distinct_terminal_lists(const HouseholdNets& nets) {
    NetList out;
    out.reserve(nets.size());
    for (const HouseholdNet& net : nets) out.push_back(distinct_texts(net.terminals));
    return out;
}

void drop_nets_without_terminals(HouseholdNets& nets) {
    nets.erase(std::remove_if(nets.begin(), nets.end(),
                              [](const HouseholdNet& net) { return net.terminals.empty(); }),
               nets.end());
}

// Compares whole texts, so only the supply's own live and neutral terminals count.
int has_live_neutral_short(const HouseholdNets& nets) {
    for (const HouseholdNet& net : nets)
        if (text_list_contains(net.terminals, SUPPLY_LIVE) && text_list_contains(net.terminals, SUPPLY_NEUTRAL))
            return 1;
    return 0;
}

// Stores a pointer to the vector and string_view keys into its names. The vector must not be
// destroyed or resized, and no name may change, while this object is in use.
HouseholdParts::HouseholdParts(const std::vector<Component>& components) : components_(&components) {
    by_name_.reserve(components.size());
    // Of two components of one name the first is kept.
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
        by_name_.emplace(components[static_cast<std::size_t>(i)].name, i);
}

// The pointer returned points into the stored vector.
const Component* HouseholdParts::find(std::string_view name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &(*components_)[static_cast<std::size_t>(it->second)];
}

namespace {

// One mark set per kind. owner accepts a suffix only when it is in the set for the named
// component's kind.
constexpr std::string_view kPoleMarks[] = {PHASE_IN, NEUTRAL_IN, PHASE_OUT, NEUTRAL_OUT};
constexpr std::string_view kTwoMarks[] = {MARK_UP, MARK_DOWN};
constexpr std::string_view kChangeOverMarks[] = {MARK_UP, MARK_DOWN, "◎"};
constexpr std::string_view kThreePinMarks[] = {MARK_UP, MARK_DOWN, "⊥"};
constexpr std::string_view kEntryMarks[] = {"◇", "□", "⊥"};
constexpr std::string_view kEarthMarks[] = {"⊥"};

// The terminal marks of a household kind.
std::span<const std::string_view> marks_of(KindId kind) {
    // Every kind not listed, Switch among them, falls to the two-mark set.
    switch (kind) {
        case KindId::EnergyMeter:
        case KindId::Breaker:
        case KindId::ResidualCurrentSwitch: return kPoleMarks;
        case KindId::ChangeOver: return kChangeOverMarks;
        case KindId::ThreePinSocket: return kThreePinMarks;
        case KindId::TwoWireEntry:
        case KindId::ThreeWireEntry: return kEntryMarks;
        case KindId::Earth: return kEarthMarks;
        default: return kTwoMarks;
    }
}

// The kinds whose terminals is_passive_terminal reports.
bool is_passive_kind(KindId kind) {
    switch (kind) {
        case KindId::EnergyMeter:
        case KindId::Breaker:
        case KindId::ResidualCurrentSwitch:
        case KindId::Switch:
        case KindId::ChangeOver:
        case KindId::TwoPinSocket:
        case KindId::ThreePinSocket: return true;
        default: return false;
    }
}

}  // namespace

// Splits the text into name and mark by trying the two-character pole suffix first and then the
// one-character suffix; sizes are in bytes of the UTF-8 text. The pole attempt runs only when the
// text ends in a pole mark. An attempt succeeds only when the name is a board component whose kind
// has that mark. For a breaker named "Q", "Q入∧" yields "Q" on the first try. A text that is only a
// mark leaves an empty name and is skipped.
const Component* HouseholdParts::owner(std::string_view token) const {
    // A mark is one character or, for the poles, two ("入∧").
    const bool pole = token.size() > PHASE_IN.size() &&
                      std::find(std::begin(kPoleMarks), std::end(kPoleMarks),
                                token.substr(token.size() - PHASE_IN.size())) != std::end(kPoleMarks);
    for (std::size_t mark_size : {PHASE_IN.size(), MARK_UP.size()}) {
        if (token.size() <= mark_size || (mark_size == PHASE_IN.size() && !pole)) continue;
        const std::string_view name = token.substr(0, token.size() - mark_size);
        const std::string_view tail = token.substr(name.size());
        const Component* c = find(name);
        if (!c) continue;
        for (std::string_view m : marks_of(c->kind))
            if (m == tail) return c;
    }
    return nullptr;
}

// The supply's earth is matched by equality. Texts that don't end in the earth mark are rejected
// before the lookup, and the kind check is needed because sockets and service entries use the same
// mark.
bool HouseholdParts::is_earth_terminal(std::string_view token) const {
    if (token == SUPPLY_EARTH) return true;
    if (!token.ends_with("⊥")) return false;
    const Component* c = owner(token);
    return c && c->kind == KindId::Earth;
}

bool HouseholdParts::is_return_terminal(std::string_view token) const {
    return token == SUPPLY_NEUTRAL || is_earth_terminal(token);
}

// Component numbers start at 1, so the default except of 0 excludes nothing.
bool HouseholdParts::is_passive_terminal(std::string_view token, int except) const {
    const Component* c = owner(token);
    return c && is_passive_kind(c->kind) && number_of(*c) != except;
}

// Removes exact texts only; an empty set returns before touching any net.
void remove_terminals(HouseholdNets& nets, const std::unordered_set<std::string>& terminals) {
    if (terminals.empty()) return;
    for (HouseholdNet& net : nets)
        net.terminals.erase(std::remove_if(net.terminals.begin(), net.terminals.end(),
                                           [&](const std::string& t) { return terminals.count(t) != 0; }),
                            net.terminals.end());
}

// Gives every earth terminal one text, so later steps that compare texts see all earth points as a
// single terminal.
void replace_earth_terminals(HouseholdNets& nets, const HouseholdParts& parts, std::string_view replacement) {
    for (HouseholdNet& net : nets)
        for (std::string& t : net.terminals)
            if (parts.is_earth_terminal(t)) t = std::string(replacement);
}

// Each net holding the supply's live terminal is scanned for any earth terminal, either the
// supply's own or an earth component's.
int has_live_earth_short(const HouseholdNets& nets, const HouseholdParts& parts) {
    for (const HouseholdNet& net : nets) {
        if (!text_list_contains(net.terminals, SUPPLY_LIVE)) continue;
        for (const std::string& t : net.terminals)
            if (parts.is_earth_terminal(t)) return 1;
    }
    return 0;
}

}  // namespace vt
