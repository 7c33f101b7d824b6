/*
 * Simplification steps for the household analysis that act on plain terminal-list nets around one
 * four-terminal part S, named by protected_name or name, together with helpers that relate the
 * nets on either side of S. Each drop step removes terminal texts from nets and returns 1 when it
 * changed anything. reduce_around_four_terminal_part runs these steps alongside the series,
 * parallel, bridge and pruning reducers until a whole round changes nothing. The first two drop
 * steps never remove supply terminals or S's poles; the lone-terminal step removes only S's poles.
 */
#include "household/analysis/household_reduction.h"

#include <algorithm>
#include <array>
#include <string>

#include "household/analysis/four_terminal.h"
#include "household/analysis/household_nets.h"

namespace vt {
namespace {

bool is_supply_terminal(std::string_view t) {
    return t == SUPPLY_LIVE || t == SUPPLY_NEUTRAL || t == SUPPLY_EARTH;
}

bool belongs_to_supply(std::string_view t) { return terminal_component_name(t) == SUPPLY_NAME; }

bool net_holds(const Net& net, std::string_view t) { return std::find(net.begin(), net.end(), t) != net.end(); }

// The supply and S's two pole pairs, which no household step drops.
bool is_protected_part(std::string_view part, std::string_view protected_name) {
    if (part == SUPPLY_NAME) return true;
    // An empty name protects only the supply. Otherwise the part must be S's name followed by
    // exactly the pole prefix, as in name + "入".
    if (protected_name.empty() || !part.starts_with(protected_name)) return false;
    const std::string_view pole = part.substr(protected_name.size());
    return pole == "入" || pole == "出";
}

std::array<std::string, POLE_COUNT> terminals_of(std::string_view name) {
    std::array<std::string, POLE_COUNT> t;
    for (int p = 0; p < POLE_COUNT; ++p) t[static_cast<std::size_t>(p)] = std::string(name) + std::string(pole_mark(p));
    return t;
}

bool is_terminal_of(std::string_view token, const std::array<std::string, POLE_COUNT>& terminals) {
    return std::find(terminals.begin(), terminals.end(), token) != terminals.end();
}

}  // namespace

// Drops every other element whose two ends, name + MARK_UP and name + MARK_DOWN, both lie in nets
// that touch the supply, whether that is one such net or two. Returns 0 at once when no net holds
// a supply terminal.
int drop_elements_across_supply(NetList& nets, std::string_view protected_name) {
    TextList names;
    collect_net_component_names(nets, names);
    // Supply terminals are never dropped here, so the supply nets stay the same.
    std::vector<std::size_t> supply_nets;
    for (std::size_t i = 0; i < nets.size(); ++i)
        if (std::any_of(nets[i].begin(), nets[i].end(), [](const std::string& t) { return is_supply_terminal(t); }))
            supply_nets.push_back(i);
    if (supply_nets.empty()) return 0;

    int changed = 0;
    for (const std::string& c : names) {
        if (is_protected_part(c, protected_name)) continue;
        const std::string up = c + std::string(MARK_UP), down = c + std::string(MARK_DOWN);
        int up_net = -1, down_net = -1;
        for (std::size_t i : supply_nets) {
            if (net_holds(nets[i], up)) up_net = static_cast<int>(i);
            if (net_holds(nets[i], down)) down_net = static_cast<int>(i);
        }
        if (up_net < 0 || down_net < 0) continue;
        remove_text_from_list(nets[static_cast<std::size_t>(up_net)], up);
        remove_text_from_list(nets[static_cast<std::size_t>(down_net)], down);
        changed = 1;
    }
    return changed;
}

// In each net, a terminal whose opposite terminal lies in the same net has both ends on one
// conductor. Both ends are collected, then removed together. A net of fewer than two texts cannot
// hold such a pair.
int drop_shorted_household_elements(NetList& nets, std::string_view protected_name) {
    int changed = 0;
    for (Net& net : nets) {
        if (net.size() < 2) continue;
        TextList shorted;
        for (const std::string& t : net) {
            if (t.empty() || is_protected_part(terminal_component_name(t), protected_name)) continue;
            const std::string other = opposite_terminal(t);
            if (other != NO_TERMINAL && net_holds(net, other)) shorted.push_back(t);
        }
        if (shorted.empty()) continue;
        net.erase(std::remove_if(net.begin(), net.end(),
                                 [&](const std::string& t) { return text_list_contains(shorted, t) != 0; }),
                  net.end());
        changed = 1;
    }
    return changed;
}

// Sizes are taken first, from the net holding each of S's poles, so removing one pole cannot
// change the test for another. A pole alone in its net (size 1) connects nothing and is removed,
// which can leave an empty net.
int drop_lone_component_terminals(NetList& nets, std::string_view protected_name) {
    const auto terminals = terminals_of(protected_name);
    std::array<std::size_t, POLE_COUNT> size{};
    for (const Net& net : nets)
        for (int p = 0; p < POLE_COUNT; ++p)
            if (net_holds(net, terminals[static_cast<std::size_t>(p)])) size[static_cast<std::size_t>(p)] = net.size();
    int changed = 0;
    for (Net& net : nets)
        for (int p : {POLE_PHASE_IN, POLE_PHASE_OUT, POLE_NEUTRAL_IN, POLE_NEUTRAL_OUT}) {
            const std::string& t = terminals[static_cast<std::size_t>(p)];
            if (size[static_cast<std::size_t>(p)] > 1 || !net_holds(net, t)) continue;
            remove_text_from_list(net, t);
            changed = 1;
        }
    return changed;
}

// k is 1-based, and an out-of-range k gives an empty list. Keeps net k's texts other than S's
// poles and the supply terminals.
TextList net_members_except_component(const NetList& nets, std::string_view name, int k) {
    TextList members;
    if (k < 1 || k > static_cast<int>(nets.size())) return members;
    const auto terminals = terminals_of(name);
    for (const std::string& t : nets[static_cast<std::size_t>(k) - 1])
        if (!is_terminal_of(t, terminals) && !belongs_to_supply(t)) members.push_back(t);
    return members;
}

// Return codes: −1 when only the first net has other members, −2 when only the second does, −3
// when neither does; 1 when a member of the first has its opposite end in the second, so one
// element spans the two; 2 when far ends of members of both nets lie in one common net; 0
// otherwise. m1 and m2 are filled in every case.
int relate_two_nets(const NetList& nets, std::string_view name, int first, int second, TextList& m1,
                    TextList& m2) {
    m1 = net_members_except_component(nets, name, first);
    m2 = net_members_except_component(nets, name, second);
    if (!m1.empty() && m2.empty()) return -1;
    if (m1.empty() && !m2.empty()) return -2;
    if (m1.empty() && m2.empty()) return -3;

    TextList far1, far2;
    for (const std::string& a : m1) far1.push_back(opposite_terminal(a));
    for (const std::string& b : m2) far2.push_back(opposite_terminal(b));
    for (const std::string& oa : far1)
        for (const std::string& b : m2)
            if (oa == b) return 1;
    for (const std::string& oa : far1) {
        if (oa == NO_TERMINAL) continue;
        for (const Net& net : nets) {
            if (!net_holds(net, oa)) continue;
            for (const std::string& ob : far2)
                if (ob != NO_TERMINAL && net_holds(net, ob)) return 2;
        }
    }
    return 0;
}

// Appends every text of each net holding an opposite end of a listed terminal, repeats allowed.
// Returns 1 when one of those nets holds no terminal of S and none of the supply.
int gather_far_end_nets(const NetList& nets, std::string_view name, const TextList& list, TextList& far_ends) {
    far_ends.clear();
    const auto terminals = terminals_of(name);
    int stray = 0;
    for (const std::string& t : list) {
        const std::string other = opposite_terminal(t);
        if (other == NO_TERMINAL) continue;
        for (const Net& net : nets) {
            if (!net_holds(net, other)) continue;
            far_ends.insert(far_ends.end(), net.begin(), net.end());
            if (stray == 0 && std::none_of(net.begin(), net.end(), [&](const std::string& x) {
                    return is_terminal_of(x, terminals) || belongs_to_supply(x);
                }))
                stray = 1;
        }
    }
    return stray;
}

// counter starts at the table size, so new pseudo-components continue its numbering. The first
// four steps run every round. Bridge, pruning and the lone-pole drop are tried, in that order,
// only when nothing else changed in the round, and the loop ends after a round with no change.
void reduce_around_four_terminal_part(NetList& nets, AnalysisMode mode, std::string_view name,
                                      std::vector<PseudoComponent>& table, const std::vector<Component>* components) {
    int counter = static_cast<int>(table.size());
    int changed = 0;
    do {
        changed = 0;
        if (reduce_series_chain(nets, mode, table, counter, name, components)) changed = 1;
        if (reduce_parallel_group(nets, mode, table, counter, name, components)) changed = 1;
        if (drop_elements_across_supply(nets, name)) changed = 1;
        if (drop_shorted_household_elements(nets, name)) changed = 1;
        if (!changed && reduce_bridge(nets, mode, table, counter, name, components)) changed = 1;
        if (!changed && prune_dangling_components(nets, mode, table, counter, nullptr, name)) changed = 1;
        if (!changed && drop_lone_component_terminals(nets, name)) changed = 1;
    } while (changed);
}

}  // namespace vt
