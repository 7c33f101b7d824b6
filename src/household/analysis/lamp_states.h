// Whether each household lamp is lit, dim or off. A lamp across live and a
// return (neutral, or earth, which counts as a return for the lamps) is lit;
// a lamp shorted, or connected on one side only or not at all, is off; the
// other lamps are judged together: those the reduction folds into the one
// part left between the two remaining conductors are dim, the rest stay off.
// The state is the lamp's picture code (off, lit or dim in its orientation).
#pragma once

#include <string_view>
#include <vector>

#include "analysis/nets.h"
#include "core/model.h"
#include "household/analysis/household_nets.h"

namespace vt {

// Every lit or dim lamp becomes unlit.
void switch_off_household_lamps(std::vector<Component>& components);

// Decides every lamp from the board's conductors (closed switches, change-over
// sides and meters already joined; closed breakers are joined here). Answers
// 1 when the pending lamps form a network beyond the analysis (an unusual
// connection; those lamps stay off), else 0.
// `parts`, when given, indexes `components` (the analysis makes it once).
int evaluate_household_lamps(const HouseholdNets& nets, std::vector<Component>& components,
                             const HouseholdParts* parts = nullptr);

// Reduces the network of the pending lamps (numbers 1-based in `components`)
// over the conductors left after the other lamps were decided, and marks the
// lamps dim that end up in the part between the two remaining conductors.
// 1 when three or more conductors remain, else 0.
int reduce_pending_lamp_network(const HouseholdNets& nets, const std::vector<int>& pending,
                                std::vector<Component>& components);

// Marks dim every pending lamp inside the part `name`: a composite (one of
// the first `count` records of `table`) is opened member by member, a real
// name marks the pending lamp of that name.
void mark_composite_lamps_dim(std::string_view name, const std::vector<PseudoComponent>& table, int count,
                              const std::vector<int>& pending, std::vector<Component>& components);

}  // namespace vt
