/*
 * Adapts the grid boards' shared wiring to the household board by giving it household terminal
 * lookups: joining a wire end, attaching and detaching components all work only on the lab's
 * junctions.
 */
#include "household/wiring.h"

#include "household/geometry.h"
#include "workbench/grid_junctions.h"
#include "workbench/grid_wiring.h"

namespace vt {
namespace {

// Turns the component's household terminal slots into grid terminals (name, point, side) for the
// shared attach routine.
std::vector<GridTerminal> household_grid_terminals(const Component& c) {
    std::vector<GridTerminal> out;
    for (const HouseholdSlot& s : list_household_terminals(c)) out.push_back({s.name, s.point, s.side});
    return out;
}

}  // namespace

void join_household_wire_end(HouseholdLab& lab, GridPoint p, int number, bool starts) {
    join_grid_wire_end(lab, p, number, starts,
                       [&lab](GridPoint q) { return household_terminal_at_grid_point(lab, q); });
}

void attach_household_component(HouseholdLab& lab, int index) {
    attach_grid_component(lab, index, household_grid_terminals);
}

void detach_household_component(HouseholdLab& lab, int index) {
    // Indices are 1-based; an index outside 1 .. components.size() changes nothing.
    if (index < 1 || index > static_cast<int>(lab.components.size())) return;
    for (const TerminalName& name : household_terminal_names(lab.components[static_cast<std::size_t>(index - 1)]))
        replace_in_junctions(lab.junctions, 0, 0, 0, 0, name, "");
}

}  // namespace vt
