// The breaker trip test: a closed circuit breaker or residual-current switch
// trips at once when its own contacts would join a live net to a neutral net
// with nothing in between. The cases are data (tables/breaker_trip.tsv).
#pragma once

#include <span>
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

// 1 when the closed breaker `number` (1-based in `components`) trips: its
// terminals are classified, earth ignored, among the nets with every other
// closed breaker's contacts joined and its own left open.
int breaker_trips_on_closing(const HouseholdNets& nets, const std::vector<Component>& components, int number);

// Shows the breaker `number` tripped: a closed breaker's or residual-current
// switch's code becomes its tripped picture; any other code stays.
void trip_breaker(std::vector<Component>& components, int number);

}  // namespace vt
