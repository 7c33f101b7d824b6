/*
 * Holds the steps that simplify a NetList: dropping shorted parts, merging a series chain, a
 * parallel group or a bridge into one composite, and pruning parts that dangle. Each merge step
 * builds a TokenNetIndex over the current nets and takes the first pattern it finds. It then
 * appends one 拟组件 record to the table, rewrites the nets so the group appears as that record's ∧
 * and ∨ terminals, and returns 1; it returns 0 when nothing matches. Rules gathers the per-mode
 * choices: protected parts, tokens a merge may use, and whether a record gets a size (Diagram) or
 * a resistance.
 */
#include "analysis/reduction.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/records.h"

namespace vt {
namespace {

// Parts that is_protected keeps out of every step: the diagram's merged source in Diagram mode,
// and the supply in the household modes.
constexpr std::string_view DIAGRAM_SOURCE = "拟电源1";
constexpr std::string_view HOUSEHOLD_SUPPLY = "电源1";

bool is_two_terminal(std::string_view token) {
    return token.ends_with(MARK_UP) || token.ends_with(MARK_DOWN);
}

// The part of a two-terminal token ("∧" and "∨" have the same length).
std::string_view part_of(std::string_view token) {
    // Meant for tokens that is_two_terminal accepts; any other token loses the same number of
    // bytes.
    return token.substr(0, token.size() - MARK_UP.size());
}

std::string up_of(std::string_view name) { return std::string(name) + std::string(MARK_UP); }
std::string down_of(std::string_view name) { return std::string(name) + std::string(MARK_DOWN); }

struct Rules {
    AnalysisMode mode;
    std::string_view protected_name;

    // A part that no step merges, drops or takes out in this mode.
    bool is_protected(std::string_view part) const {
        switch (mode) {
            case AnalysisMode::Diagram:
                return part == DIAGRAM_SOURCE;
            case AnalysisMode::HouseholdLamps:
                return part == HOUSEHOLD_SUPPLY;
            case AnalysisMode::ResidualCurrent:
            case AnalysisMode::EnergyMeter: {
                if (part == HOUSEHOLD_SUPPLY) return true;
                // Besides the supply, only protected_name followed by exactly "入" or "出" is
                // protected. With "P", "P入" is protected, while "P1入" and "P" are not; an empty
                // protected_name protects only the supply.
                if (protected_name.empty() || !part.starts_with(protected_name)) return false;
                const std::string_view pole = part.substr(protected_name.size());
                return pole == "入" || pole == "出";
            }
            default:
                return false;
        }
    }

    // A token that a merge may take as a member's terminal.
    bool usable(std::string_view token) const {
        if (!is_two_terminal(token)) return false;
        // In Diagram mode a token carrying ○, ◎ or ● is refused even when it ends in ∧ or ∨.
        if (mode == AnalysisMode::Diagram && has_three_terminal_mark(token)) return false;
        return !is_protected(part_of(token));
    }

    bool records_resistance() const {
        return mode == AnalysisMode::ApparatusSolve || mode == AnalysisMode::ResistanceRanges ||
               mode == AnalysisMode::EnergyMeter;
    }
    bool records_size() const { return mode == AnalysisMode::Diagram; }
};

// First net holding each token, for the lookups of one step.
using TokenIndex = TokenNetIndex;

// In one net: the first entry that belongs to `members` becomes `replacement`,
// every later one is dropped.
void replace_members(Net& net, const std::vector<std::string>& members, const std::string& replacement) {
    // Non-members keep their place and the replacement takes the first member's place: [A, x, B]
    // with members {A, B} and replacement C gives [C, x].
    Net out;
    out.reserve(net.size());
    bool placed = false;
    for (std::string& entry : net) {
        if (std::find(members.begin(), members.end(), entry) == members.end()) {
            out.push_back(std::move(entry));
        } else if (!placed) {
            out.push_back(replacement);
            placed = true;
        }
    }
    net = std::move(out);
}

void erase_nets(NetList& nets, std::vector<int> indices) {
    // Erasing from the highest index down keeps the lower indices pointing at the same nets. A
    // repeated index, if left in, would erase an unrelated net.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int n : indices) nets.erase(nets.begin() + n);
}

// A composite's own resistance, else that of the component of that name.
double member_resistance(std::string_view part, const std::vector<PseudoComponent>& table,
                         const std::vector<Component>* components) {
    if (const PseudoComponent* record = find_pseudo_component(part, table)) return record->resistance;
    // find_record_by_name answers a 1-based position and 0 for no match, as the index − 1 below
    // relies on. No component list, or an unknown name, gives 0.0.
    const int index = components ? find_record_by_name(*components, part) : 0;
    return index > 0 ? (*components)[static_cast<std::size_t>(index) - 1].resistance : 0.0;
}

// Appends the composite record and answers its name.
std::string append_composite(std::vector<PseudoComponent>& table, int& counter,
                             std::string_view merge_operator, TextList parts) {
    // The counter is raised before naming, so a counter at 0 yields 拟组件1.
    ++counter;
    PseudoComponent record;
    record.name = "拟组件" + std::to_string(counter);
    record.merge_operator = std::string(merge_operator);
    record.parts = std::move(parts);
    table.push_back(std::move(record));
    return table.back().name;
}

}  // namespace

int find_shorted_component(NetList& nets, AnalysisMode mode, int& shorted_flag,
                           std::string_view protected_name) {
    const Rules rules{mode, protected_name};
    int removed = 0;
    for (Net& net : nets) {
        // Collect first: removing while scanning would skip entries.
        std::vector<std::string> shorted;
        for (const std::string& token : net) {
            // Only ∧ tokens are examined, so each shorted part is found once. A protected part
            // stays even when both its ends share this net.
            if (!token.ends_with(MARK_UP) || rules.is_protected(part_of(token))) continue;
            const std::string other = opposite_terminal(token);
            // Both terminals in one net mean the part's two ends meet at the same node.
            if (std::find(net.begin(), net.end(), other) != net.end()) shorted.push_back(token);
        }
        for (const std::string& token : shorted) {
            // An empty new text drops the entry, so both terminals leave this net only. A net
            // emptied this way is later removed by prune_dangling_components.
            substitute_terminal_names(net, token, {}, opposite_terminal(token), {});
            removed = 1;
        }
    }
    // The flag is only ever raised here, never cleared, and only in the two solving modes.
    if (removed && (mode == AnalysisMode::ApparatusSolve || mode == AnalysisMode::ResistanceRanges))
        shorted_flag = 1;
    return removed;
}

int reduce_series_chain(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                        int& counter, std::string_view protected_name,
                        const std::vector<Component>* components) {
    const Rules rules{mode, protected_name};
    // Built once: every lookup happens before the nets change, and the function returns after its
    // first merge, so the index's views never outlive the nets.
    const TokenIndex index(nets);
    // A link net joins exactly two usable terminals of two different parts: a node where one part
    // leads only into the next.
    auto is_link = [&](int n) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        return net.size() == 2 && rules.usable(net[0]) && rules.usable(net[1]) &&
               part_of(net[0]) != part_of(net[1]);
    };
    // The other token of a link net, or "" when `token` is not in it.
    auto partner = [&](int n, const std::string& token) -> std::string {
        const Net& net = nets[static_cast<std::size_t>(n)];
        if (net[0] == token) return net[1];
        if (net[1] == token) return net[0];
        return {};
    };

    for (int seed = 0; seed < static_cast<int>(nets.size()); ++seed) {
        if (!is_link(seed)) continue;
        const std::string a = nets[static_cast<std::size_t>(seed)][0];
        const std::string b = nets[static_cast<std::size_t>(seed)][1];
        // Each chain entry is the member's terminal facing the composite's "∧" end.
        std::deque<std::string> chain{opposite_terminal(a), b};
        std::unordered_set<std::string> used{std::string(part_of(a)), std::string(part_of(b))};
        std::vector<int> links{seed};
        // Extends across the net of an outer terminal only when that net is another link not yet
        // taken and its other part is not already in the chain. A chain that closes into a loop
        // therefore stops instead of taking a part twice.
        auto try_extend = [&](const std::string& outer, std::string& next) {
            const int n = index.find(outer);
            if (n < 0 || !is_link(n) || std::find(links.begin(), links.end(), n) != links.end())
                return false;
            next = partner(n, outer);
            if (next.empty() || used.count(std::string(part_of(next)))) return false;
            used.insert(std::string(part_of(next)));
            links.push_back(n);
            return true;
        };
        // At the back, the new member's terminal at the node faces ∧ and is pushed as is. At the
        // front it faces ∨, so its opposite is pushed.
        std::string next;
        while (try_extend(opposite_terminal(chain.back()), next)) chain.push_back(next);
        while (try_extend(chain.front(), next)) chain.push_front(opposite_terminal(next));

        // Example: seed [R1∨, R2∧] gives {R1∧, R2∧}. If [R2∨, R3∧] is a link, the back grows to
        // {R1∧, R2∧, R3∧}; first is R1∧, last_outer is R3∨, and both link nets are erased.
        TextList parts(chain.begin(), chain.end());
        const std::string first = parts.front();
        const std::string last_outer = opposite_terminal(parts.back());
        double width = 0, height = 0, resistance = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string_view part = part_of(parts[i]);
            if (rules.records_size()) {
                width += pseudo_component_width(part, table);
                const double h = pseudo_component_height(part, table);
                // Members stand in a row: widths add, and the height is the tallest member's.
                height = i == 0 ? h : max_with_tolerance(height, h);
            }
            if (rules.records_resistance()) {
                const double r = member_resistance(part, table, components);
                // A member whose resistance is at most TOLERANCE adds nothing to the sum.
                if (r > TOLERANCE) resistance += r;
            }
        }
        const std::string name = append_composite(table, counter, MERGE_SERIES, std::move(parts));
        PseudoComponent& record = table.back();
        if (rules.records_size()) record.width = width, record.height = height;
        if (rules.records_resistance()) record.resistance = resistance;

        erase_nets(nets, links);
        const std::string up = up_of(name), down = down_of(name);
        // After the link nets are gone, every remaining occurrence of the first member's ∧-side
        // terminal becomes the composite's ∧, and of the last member's outer terminal its ∨.
        for (Net& net : nets) substitute_terminal_names(net, first, up, last_outer, down);
        return 1;
    }
    return 0;
}

int reduce_parallel_group(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                          int& counter, std::string_view protected_name,
                          const std::vector<Component>* components) {
    const Rules rules{mode, protected_name};
    const TokenIndex index(nets);

    // Refilled for each net: for entry k, the net holding its other terminal, or −1.
    std::vector<int> far;  // per entry of the net: the net of its other terminal, -1 none or unusable
    for (int i = 0; i < static_cast<int>(nets.size()); ++i) {
        const Net& net = nets[static_cast<std::size_t>(i)];
        if (net.size() < 2) continue;
        far.assign(net.size(), -1);
        for (std::size_t k = 0; k < net.size(); ++k)
            if (rules.usable(net[k])) far[k] = index.find(opposite_terminal(net[k]));
        std::vector<int> tried;  // far nets already looked at from this net
        for (std::size_t k = 0; k < net.size(); ++k) {
            const int j = far[k];
            // j == i means the part has both ends in net i and is no parallel member. Each far net
            // is examined once per net i.
            if (j < 0 || j == i || std::find(tried.begin(), tried.end(), j) != tried.end()) continue;
            tried.push_back(j);
            std::vector<std::string> group;
            std::unordered_set<std::string_view> names;
            // Starting at k loses nothing, since an earlier entry with far j would have tried j
            // already. names keeps one entry per part.
            for (std::size_t m = k; m < net.size(); ++m) {
                if (far[m] != j || !names.insert(part_of(net[m])).second) continue;
                group.push_back(net[m]);
            }
            if (group.size() < 2) continue;

            std::vector<std::string> far_ends;
            double width = 0, height = 0, conductance = 0;
            bool zero_member = false;
            for (std::size_t k = 0; k < group.size(); ++k) {
                // far_ends are the members' terminals in net j, which become the composite's ∨.
                far_ends.push_back(opposite_terminal(group[k]));
                const std::string_view part = part_of(group[k]);
                if (rules.records_size()) {
                    const double w = pseudo_component_width(part, table);
                    width = k == 0 ? w : max_with_tolerance(width, w);
                    // Members stack: width is the widest member's plus the half unit added below,
                    // and heights add, so three plain elements give 1.5 × 3.
                    height += pseudo_component_height(part, table);
                }
                if (rules.records_resistance()) {
                    const double r = member_resistance(part, table, components);
                    // Conductances add: 6 Ω and 3 Ω give 1/6 + 1/3 = 0.5, so 2 Ω.
                    if (r > TOLERANCE) conductance += 1.0 / r;
                    else zero_member = true;
                }
            }
            const std::string name = append_composite(table, counter, MERGE_PARALLEL,
                                                      TextList(group.begin(), group.end()));
            PseudoComponent& record = table.back();
            if (rules.records_size()) record.width = width + 0.5, record.height = height;
            // A member of no resistance short-circuits the whole group.
            if (rules.records_resistance())
                record.resistance = zero_member || conductance <= 0 ? 0.0 : 1.0 / conductance;

            // Members become the composite's ∧ in net i and their far ends its ∨ in net j. Both
            // nets stay, as the composite's two nodes.
            replace_members(nets[static_cast<std::size_t>(i)], group, up_of(name));
            replace_members(nets[static_cast<std::size_t>(j)], far_ends, down_of(name));
            return 1;
        }
    }
    return 0;
}

int reduce_bridge(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                  int& counter, std::string_view protected_name,
                  const std::vector<Component>* components) {
    if (mode == AnalysisMode::EnergyMeter) return 0;
    const Rules rules{mode, protected_name};
    const TokenIndex index(nets);
    // A junction is a node of exactly three usable terminals of three different parts.
    auto junction_ok = [&](int n) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        if (net.size() != 3) return false;
        for (const std::string& t : net)
            if (!rules.usable(t)) return false;
        return part_of(net[0]) != part_of(net[1]) && part_of(net[0]) != part_of(net[2]) &&
               part_of(net[1]) != part_of(net[2]);
    };

    for (int j1 = 0; j1 < static_cast<int>(nets.size()); ++j1) {
        if (!junction_ok(j1)) continue;
        const Net& first = nets[static_cast<std::size_t>(j1)];
        // Each entry in turn is taken as the cross element, with ta and tb the other two in order:
        // c = 0 gives 1 and 2, c = 1 gives 0 and 2, c = 2 gives 0 and 1.
        for (int c = 0; c < 3; ++c) {
            const std::string cross = first[static_cast<std::size_t>(c)];
            const std::string ta = first[static_cast<std::size_t>(c == 0 ? 1 : 0)];
            const std::string tb = first[static_cast<std::size_t>(c == 2 ? 1 : 2)];
            const std::string cross_far = opposite_terminal(cross);
            const int j2 = index.find(cross_far);
            // The cross part's other terminal must lie in a second junction.
            if (j2 < 0 || j2 == j1 || !junction_ok(j2)) continue;
            const int entry = index.find(opposite_terminal(ta));
            const int exit = index.find(opposite_terminal(tb));
            // entry and exit, the nets at the far ends of ta's and tb's parts, must be two
            // distinct nets, apart from both junctions.
            if (entry < 0 || exit < 0 || entry == exit || entry == j1 || entry == j2 ||
                exit == j1 || exit == j2)
                continue;
            std::vector<std::string> lower;  // the two other tokens of the second junction
            for (const std::string& t : nets[static_cast<std::size_t>(j2)])
                if (t != cross_far) lower.push_back(t);
            if (lower.size() != 2) continue;
            std::string p4, p5;
            // Of j2's other two tokens, the one whose part leads back to entry is P4 and the one
            // leading to exit is P5; both orders are tried.
            if (index.find(opposite_terminal(lower[0])) == entry &&
                index.find(opposite_terminal(lower[1])) == exit) {
                p4 = opposite_terminal(lower[0]);
                p5 = lower[1];
            } else if (index.find(opposite_terminal(lower[1])) == entry &&
                       index.find(opposite_terminal(lower[0])) == exit) {
                p4 = opposite_terminal(lower[1]);
                p5 = lower[0];
            } else {
                continue;
            }
            // Roles: P1 runs entry–j1, P2 j1–exit, P4 entry–j2, P5 j2–exit, and P3 crosses j1–j2.
            // P1, P2, P4 and P5 are given by their entry-side terminals, P3 by its terminal in j1.
            const std::string p1 = opposite_terminal(ta), p2 = tb, p3 = cross;
            const std::string_view names[5] = {part_of(p1), part_of(p2), part_of(p3), part_of(p4),
                                               part_of(p5)};
            bool distinct = true;
            // The junction checks only kept each junction's own three parts apart, so all five are
            // compared pairwise here.
            for (int x = 0; x < 5; ++x)
                for (int y = x + 1; y < 5; ++y)
                    if (names[x] == names[y]) distinct = false;
            if (!distinct) continue;

            double width = 0, height = 0, resistance = 0;
            if (rules.records_size()) {
                // The drawing puts P1/P4 in a left column of width A and P2/P5 in a
                // right column of width B, the two rows T and U high, with the cross
                // element between the columns, a quarter unit clear of each, and half a
                // unit below the upper row's line. Leaving the same half unit above the
                // lower row's line, and the quarter-unit buses on both sides, gives
                //   W = A + B + W3 + 1,  H = max(T + U, (T + U)/2 + H3 + 1),
                // so a bridge of five plain elements is 4 × 3 units.
                auto w = [&](int k) { return pseudo_component_width(names[k], table); };
                auto h = [&](int k) { return pseudo_component_height(names[k], table); };
                const double a = max_with_tolerance(w(0), w(3));
                const double b = max_with_tolerance(w(1), w(4));
                const double t = max_with_tolerance(h(0), h(1));
                const double u = max_with_tolerance(h(3), h(4));
                width = a + b + w(2) + 1.0;
                height = max_with_tolerance((t + u) / 2 + h(2) + 1.0, t + u);
            }
            if (rules.records_resistance()) {
                double r[5];
                for (int k = 0; k < 5; ++k) r[k] = member_resistance(names[k], table, components);
                const double r1 = r[0], r2 = r[1], r3 = r[2], r4 = r[3], r5 = r[4];
                const double numerator = r1 * r2 * (r4 + r5) + r4 * r5 * (r1 + r2) +
                                         r3 * (r1 + r4) * (r2 + r5);
                const double denominator = (r1 + r2) * (r4 + r5) + r3 * (r1 + r2 + r4 + r5);
                resistance = denominator > TOLERANCE ? numerator / denominator : 0.0;
            }
            const std::string name =
                append_composite(table, counter, MERGE_BRIDGE, TextList{p1, p2, p3, p4, p5});
            PseudoComponent& record = table.back();
            if (rules.records_size()) record.width = width, record.height = height;
            if (rules.records_resistance()) record.resistance = resistance;

            // P1 and P4 leave entry for the composite's ∧, and the exit-side terminals of P2 and
            // P5 leave exit for its ∨. Both junctions, now interior, are then erased.
            const std::vector<std::string> entry_members{p1, p4};
            const std::vector<std::string> exit_members{opposite_terminal(p2), opposite_terminal(p5)};
            replace_members(nets[static_cast<std::size_t>(entry)], entry_members, up_of(name));
            replace_members(nets[static_cast<std::size_t>(exit)], exit_members, down_of(name));
            // Erased last, since entry and exit are positions in the list before erasing.
            erase_nets(nets, {j1, j2});
            return 1;
        }
    }
    return 0;
}

int prune_dangling_components(NetList& nets, AnalysisMode mode,
                              std::vector<PseudoComponent>& table, int& /*counter*/,
                              std::vector<FloatingSubcircuit>* floating,
                              std::string_view protected_name) {
    const Rules rules{mode, protected_name};
    int changed = 0;

    // Taking out one part never changes which terminals of another part are
    // present (each text is one part's), so each sweep decides every part
    // first and then takes them all out in one go: linear in the nets' size.
    std::unordered_set<std::string> doomed;
    // Removes every doomed token from every net in one pass and empties the set for the next
    // sweep.
    auto take_out = [&] {
        for (Net& net : nets)
            net.erase(std::remove_if(net.begin(), net.end(),
                                     [&](const std::string& t) { return doomed.count(t) != 0; }),
                      net.end());
        doomed.clear();
    };
    // The set views the nets' strings, so it is rebuilt after a take_out rather than reused.
    auto present_tokens = [&] {
        std::unordered_set<std::string_view> present;
        for (const Net& net : nets)
            for (const std::string& t : net) present.insert(t);
        return present;
    };

    // In Diagram mode, a part with exactly one terminal still present is cut off and, when a list
    // is given, recorded.
    if (mode == AnalysisMode::Diagram) {
        TextList names;
        collect_net_component_names(nets, names);
        const auto present = present_tokens();
        for (const std::string& name : names) {
            if (name == DIAGRAM_SOURCE) continue;
            const std::string up = up_of(name), down = down_of(name);
            const bool has_up = present.count(up) != 0, has_down = present.count(down) != 0;
            // Both terminals present means the part is still connected; neither present means
            // there is nothing to cut.
            if (has_up == has_down) continue;
            if (floating)
                floating->push_back({has_up ? up : down, pseudo_component_width(name, table),
                                     pseudo_component_height(name, table)});
            doomed.insert(up);
            doomed.insert(down);
            changed = 1;
        }
        take_out();
    } else {
        // Parts with a terminal alone in its net.
        for (const Net& net : nets)
            if (net.size() == 1 && is_two_terminal(net[0]) && !rules.is_protected(part_of(net[0]))) {
                doomed.insert(up_of(part_of(net[0])));
                doomed.insert(down_of(part_of(net[0])));
                changed = 1;
            }
        take_out();
        // Parts with only one terminal left.
        TextList names;
        collect_net_component_names(nets, names);
        const auto present = present_tokens();
        for (const std::string& name : names) {
            // Runs only after the first take_out, so this sweep sees the nets that the first sweep
            // left.
            if (rules.is_protected(name)) continue;
            const std::string up = up_of(name), down = down_of(name);
            // Removals here can leave another terminal alone in its net. This call does not
            // revisit that; the 1 it returns shows that a further call may remove more.
            if ((present.count(up) != 0) == (present.count(down) != 0)) continue;
            doomed.insert(up);
            doomed.insert(down);
            changed = 1;
        }
        take_out();
    }

    const auto before = nets.size();
    // Nets emptied by the removals, or already empty, are dropped, and dropping any counts as a
    // change.
    nets.erase(std::remove_if(nets.begin(), nets.end(), [](const Net& net) { return net.empty(); }),
               nets.end());
    if (nets.size() != before) changed = 1;
    return changed;
}

}  // namespace vt
