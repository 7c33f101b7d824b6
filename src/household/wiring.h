// Grid wiring of the household board. A component is connected only through
// the junctions: a junction at a node lists the wires that start there, the
// wires that end there and the terminals lying there, and the analysis builds
// its nets from the junctions alone. These routines keep the junctions right
// when a component arrives at a place or leaves it:
//
//   placed, dropped after a drag, turned or flipped  -> attach_household_component
//   before it is moved, turned, flipped or deleted   -> detach_household_component
//
// and find and cut the wire through a node (the wire tool uses them too when
// a wire starts or ends on another wire).
//
// Wire points are grid nodes (Point::x the column, Point::y the row). Wire
// numbers come from lab.next_wire_id, which only grows. Indices are 1-based.
#pragma once

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Where a node lies on a wire.
struct HouseholdWireAt {
    int wire = 0;    // 1-based index into lab.wires, 0 none
    int vertex = 0;  // the wire's point at the node, or the point that ends the segment through it
    int exact = 0;   // 1 when the node is one of the wire's points
    friend bool operator==(const HouseholdWireAt&, const HouseholdWireAt&) = default;
};

// The first wire (array order) having the node as a point or strictly inside
// one of its straight segments; the first point or segment decides. Wires of
// fewer than two points are passed over.
HouseholdWireAt find_household_wire_at_grid_point(const HouseholdLab& lab, GridPoint p);

// Joins the junction at `p` to the wire found there (`at`, as returned by
// find_household_wire_at_grid_point for the same node with no change to the
// wire since), adding the starting wire `extra_start`, the ending wire
// `extra_end` (0 for none) and the name `name` (may be empty). At the wire's
// first or last point the wire stays whole; elsewhere it is cut at `p`: it
// keeps the part up to `p` with its number, colour and end names, and a new
// wire with the next number, the same colour and no end names takes the rest
// and is inserted right after it. A stale `at` changes nothing.
void split_household_wire(HouseholdLab& lab, int extra_start, int extra_end, const TerminalName& name,
                          const HouseholdWireAt& at, GridPoint p);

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
