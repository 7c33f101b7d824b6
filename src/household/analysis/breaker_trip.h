// The breaker trip test: a closed circuit breaker or residual-current switch
// trips at once when its own contacts would join a live net to a neutral net,
// or to the earth conductor, with nothing in between. The cases are data
// (tables/breaker_trip.tsv).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model.h"
#include "household/analysis/four_terminal.h"
#include "household/analysis/household_nets.h"

namespace vt {

struct BreakerTripCase {
    int number = 0;
    TerminalCondition when;
};

// The cases in the order they are tried.
std::span<const BreakerTripCase> breaker_trip_cases();

// The number of the first case that holds for the classification, 0 none.
int breaker_trip_case(const FourTerminalNets& f);

// How each closed breaker's terminals sit among the conductors when every
// other closed breaker's contacts are joined and its own are left open: what
// classify_four_terminal_nets gives over the merge of the conductors with the
// other breakers' links, found for all breakers from one look at the
// conductors. Earth is the supply's earth terminal and every earth part's. The conductors must be merged already (no terminal
// in two of them); `net` tells the nets apart but is not their position in
// that merge.
class ClosedBreakerNets {
public:
    ClosedBreakerNets(const HouseholdNets& nets, const std::vector<Component>& components);

    // For the closed breaker `number` (1-based in the components).
    FourTerminalNets classify(int number) const;

private:
    struct Node {
        int size = 0;      // texts in the net, as the net holds them
        int distinct = 0;  // the same without repeats
        bool live = false;
        bool neutral = false;
        bool earth = false;
    };
    struct Breaker {
        int number = 0;
        std::array<int, POLE_COUNT> node{};  // the node of each pole terminal
    };
    int node_of(const std::string& terminal) const;

    const std::vector<Component>* components_;
    int conductor_count_ = 0;
    std::vector<Node> nodes_;  // the conductors, then one node per pole terminal on none of them
    std::unordered_map<std::string_view, int> node_of_terminal_;
    std::unordered_map<std::string, int> loose_terminals_;
    std::vector<Breaker> closed_;
};

// 1 when the closed breaker `number` (1-based in `components`) trips.
int breaker_trips_on_closing(const HouseholdNets& nets, const std::vector<Component>& components, int number);

// Shows the breaker `number` tripped: a closed breaker's or residual-current
// switch's code becomes its tripped picture; any other code stays.
void trip_breaker(std::vector<Component>& components, int number);

}  // namespace vt
