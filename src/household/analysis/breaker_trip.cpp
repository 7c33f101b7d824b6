/*
 * Decides whether a closed circuit breaker or residual-current switch trips, by building a
 * four-terminal classification for one breaker at a time and testing it against the table's cases.
 * ClosedBreakerNets makes one node per merged conductor, holding its distinct-text count and
 * supply flags. It also adds a node for each closed-breaker pole terminal that lies on no
 * conductor. classify joins the nodes that every other closed breaker's links touch, leaves the
 * examined breaker open, and reads that breaker's terminals off the joined nets.
 */
#include "household/analysis/breaker_trip.h"

#include <algorithm>
#include <unordered_set>

#include "analysis/union_find.h"
#include "core/table.h"
#include "household/analysis/picture_codes.h"
#include "tables/household_analysis_tables.h"

namespace vt {

std::span<const BreakerTripCase> breaker_trip_cases() {
    // The table is parsed once, on the first call, and kept. A malformed row aborts inside
    // parse_or_die, so callers only ever see the full list in table order.
    static const std::vector<BreakerTripCase> cases = [] {
        const Table table = Table::parse_or_die("breaker_trip", tables::breaker_trip());
        std::vector<BreakerTripCase> out;
        for (const Table::Row& row : table.rows()) {
            BreakerTripCase c;
            c.number = table.integer(row, "case").value_or(0);
            c.when = TerminalCondition::parse_or_die("breaker_trip", row.line, table.cell(row, "when"));
            out.push_back(std::move(c));
        }
        return out;
    }();
    return cases;
}

int breaker_trip_case(const FourTerminalNets& f) {
    // Only the nets are given. A and B stay -1 and the far-end and stray facts stay empty, so
    // atoms naming them never hold here. The first case in table order that holds wins.
    ConditionFacts facts;
    facts.nets = &f;
    for (const BreakerTripCase& c : breaker_trip_cases())
        if (c.when.holds(facts)) return c.number;
    return 0;
}

ClosedBreakerNets::ClosedBreakerNets(const HouseholdNets& nets, const std::vector<Component>& components)
    : components_(&components) {
    const HouseholdParts parts(components);
    conductor_count_ = static_cast<int>(nets.size());
    nodes_.reserve(nets.size());
    for (int i = 0; i < static_cast<int>(nets.size()); ++i) {
        const TextList& terminals = nets[static_cast<std::size_t>(i)].terminals;
        Node node;
        node.size = static_cast<int>(terminals.size());
        // Counts each text once per conductor, while size keeps repeats. A terminal lies in only
        // one merged conductor, so summing distinct counts over several conductors gives the
        // distinct count of their union.
        std::unordered_set<std::string_view> distinct;
        for (const std::string& t : terminals) {
            if (distinct.insert(t).second) node_of_terminal_.emplace(t, i);
            node.live = node.live || t == SUPPLY_LIVE;
            node.neutral = node.neutral || t == SUPPLY_NEUTRAL;
            node.earth = node.earth || parts.is_earth_terminal(t);
        }
        node.distinct = static_cast<int>(distinct.size());
        nodes_.push_back(node);
    }
    // A pole terminal on no conductor still joins, through its breaker's
    // link, the conductor at the other end of the link: it is a node of its own.
    for (int number = 1; number <= static_cast<int>(components.size()); ++number) {
        const Component& c = components[static_cast<std::size_t>(number) - 1];
        if (!is_closed_breaker(c)) continue;
        Breaker b;
        b.number = number;
        for (int p = 0; p < POLE_COUNT; ++p) {
            const std::string t = c.name + std::string(pole_mark(p));
            // A pole terminal with no conductor gets a new node numbered after every conductor, so
            // a node number of conductor_count_ or more marks a loose terminal.
            int node = node_of(t);
            if (node < 0) {
                node = static_cast<int>(nodes_.size());
                // The key is stored as a string because t is a local whose view would dangle.
                loose_terminals_.emplace(t, node);
                nodes_.push_back(Node{1, 1, false, false, false});
            }
            b.node[static_cast<std::size_t>(p)] = node;
        }
        closed_.push_back(b);
    }
}

int ClosedBreakerNets::node_of(const std::string& terminal) const {
    if (auto it = node_of_terminal_.find(terminal); it != node_of_terminal_.end()) return it->second;
    if (auto it = loose_terminals_.find(terminal); it != loose_terminals_.end()) return it->second;
    return -1;
}

FourTerminalNets ClosedBreakerNets::classify(int number) const {
    FourTerminalNets f;
    if (number < 1 || number > static_cast<int>(components_->size())) return f;
    const std::string& name = (*components_)[static_cast<std::size_t>(number) - 1].name;

    // The nodes the other breakers' links touch, numbered compactly, so that
    // one breaker's look costs as much as the breakers, not the board.
    std::vector<int> touched;
    // Gathers every pole node of every other closed breaker, then sorts and removes repeats. For
    // example, {7,2,0,2} becomes touched {0,2,7}.
    for (const Breaker& b : closed_)
        if (b.number != number) touched.insert(touched.end(), b.node.begin(), b.node.end());
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    // Binary search for the node's index in touched. With touched {0,2,7}, compact(7) is 2 and
    // compact(5) is -1, meaning no other breaker's link reaches node 5.
    auto compact = [&](int node) {
        const auto it = std::lower_bound(touched.begin(), touched.end(), node);
        return it != touched.end() && *it == node ? static_cast<int>(it - touched.begin()) : -1;
    };
    std::vector<int> parent(touched.size());
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
    // Each other breaker joins phase-in to phase-out and neutral-in to neutral-out, never phase to
    // neutral. Both ends are in touched, so compact gives no -1 here.
    for (const Breaker& b : closed_) {
        if (b.number == number) continue;
        unite(parent, compact(b.node[POLE_PHASE_IN]), compact(b.node[POLE_PHASE_OUT]));
        unite(parent, compact(b.node[POLE_NEUTRAL_IN]), compact(b.node[POLE_NEUTRAL_OUT]));
    }
    // A joined net holds its members' texts without repeats.
    std::vector<Node> joined(touched.size());
    // A joined net sums its members' distinct counts and ORs their flags, stored at the root's
    // index. Members with 2 and 3 distinct texts give a size of 5.
    for (std::size_t k = 0; k < touched.size(); ++k) {
        const Node& member = nodes_[static_cast<std::size_t>(touched[k])];
        Node& j = joined[static_cast<std::size_t>(find_root(parent, static_cast<int>(k)))];
        j.size += member.distinct;
        j.live = j.live || member.live;
        j.neutral = j.neutral || member.neutral;
        j.earth = j.earth || member.earth;
    }

    std::array<int, POLE_COUNT> key{};  // the node standing for the terminal's net, -1 none
    for (int p = 0; p < POLE_COUNT; ++p) {
        const auto x = static_cast<std::size_t>(p);
        key[x] = -1;
        const int node = node_of(name + std::string(pole_mark(p)));
        if (node < 0) continue;
        const int k = compact(node);
        // A loose terminal is on a net only through another breaker's link.
        if (k < 0 && node >= conductor_count_) continue;
        const int root = k < 0 ? -1 : find_root(parent, k);
        const Node& n = k < 0 ? nodes_[static_cast<std::size_t>(node)] : joined[static_cast<std::size_t>(root)];
        // The key is the root's own node number, so poles on one joined net share it. A root at
        // compact index 1 in touched {0,2,7} gives key 2 and net 3.
        key[x] = k < 0 ? node : touched[static_cast<std::size_t>(root)];
        f.net[x] = key[x] + 1;
        f.size[x] = n.size;
        // A one-text net is the terminal alone, so, as in classify_four_terminal_nets, no supply
        // flag is set.
        if (n.size <= 1) continue;
        f.on_live[x] = n.live ? 1 : 0;
        f.on_neutral[x] = n.neutral ? 1 : 0;
        f.on_earth[x] = n.earth ? 1 : 0;
    }
    // Poles with equal non-negative keys share a net. Looping over both orders fills joined
    // symmetrically.
    for (int p = 0; p < POLE_COUNT; ++p)
        for (int q = 0; q < POLE_COUNT; ++q)
            if (p != q && key[static_cast<std::size_t>(p)] >= 0 &&
                key[static_cast<std::size_t>(p)] == key[static_cast<std::size_t>(q)])
                f.joined[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = 1;
    return f;
}

int breaker_trips_on_closing(const HouseholdNets& nets, const std::vector<Component>& components, int number) {
    return breaker_trip_case(ClosedBreakerNets(nets, components).classify(number)) != 0 ? 1 : 0;
}

void trip_breaker(std::vector<Component>& components, int number) {
    // Out-of-range numbers are ignored. Otherwise only the orientation changes, through
    // tripped_code.
    if (number < 1 || number > static_cast<int>(components.size())) return;
    Component& c = components[static_cast<std::size_t>(number) - 1];
    c.orientation = tripped_code(c.orientation);
}

}  // namespace vt
