// Grid wiring of the household board. A component is connected only through
// the junctions: a junction at a node lists the wires that start there, the
// wires that end there and the terminals lying there, and the analysis builds
// its nets from the junctions alone. These routines keep the junctions right
// when a component arrives at a place or leaves it:
//
//   placed, dropped after a drag, turned or flipped  -> attach_household_component
//   before it is moved, turned, flipped or deleted   -> detach_household_component
//
// Finding and cutting the wire through a node, wire numbers and the rest of
// the attaching are the grid boards' shared wiring (workbench/grid_wiring.h).
//
// Wire points are grid nodes (Point::x the column, Point::y the row). Indices
// are 1-based.
#pragma once

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/grid_wiring.h"

namespace vt {

// Joins one end of wire `number` to what lies at its point `p`: the first
// wire through `p` (cut there unless `p` is one of its ends) or else the
// terminal there, recorded in the junction at `p` as starting there
// (`starts`) or ending there. A node with neither stays a free end. The wire
// tool lays its wires with it (workbench/grid_wire.h).
void join_household_wire_end(HouseholdLab& lab, GridPoint p, int number, bool starts);

// Connects component `index` to the wiring at its terminals: cuts the first
// wire through each terminal's node there, deletes every wire that runs from
// a terminal into the body, and joins its terminals with coinciding terminals
// of other components. Junctions that name a wire the board no longer holds,
// and wires of fewer than two points, are passed over.
void attach_household_component(HouseholdLab& lab, int index);

// Takes every terminal name of component `index` (by its kind) out of the
// junctions; junctions left with one member or none disappear. Wires stay.
void detach_household_component(HouseholdLab& lab, int index);

}  // namespace vt
