// The live conductor, as the test pen finds it: the wires and terminals
// joined to the supply's live terminal, through closed switches, conducting
// change-over sides, energy meters and closed breakers, and through every lamp
// that has no return on either side (neutral or earth), which passes the live
// potential on to its other terminal. A lamp with a return on one side stops
// it: the earth conductor is never live while the lamps use it as a return.
#pragma once

#include <optional>
#include <vector>

#include "core/model.h"
#include "household/analysis/household_nets.h"

namespace vt {

// The live set of the board's conductors. When no conductor holds the live
// terminal but the service entry is there, the set holds that terminal alone.
// `parts`, when given, indexes `components` (the analysis makes it once).
LiveSet publish_live_set(const HouseholdNets& nets, const std::vector<Component>& components,
                         const HouseholdParts* parts = nullptr);

}  // namespace vt
