// The wiring of the schematic board. Connectivity lives in the board's
// junctions (workbench/grid_junctions.h), one per grid point where wire ends
// and terminals meet; a wire never runs through a junction: where something
// is connected to the middle of a wire, the wire is cut there into two wires
// that end and start at the junction. Components are connected by position:
// after placing, moving, turning or flipping, each terminal is joined to what
// lies on its grid point.
//
// Wire points on the grid boards are grid points: Point::x is the column and
// Point::y the row.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "schematic/grid.h"
#include "workbench/grid_wiring.h"

namespace vt {

// Joins one end of wire `number` to what lies at its point `p`: the wire
// found there (cut there unless `p` is one of its ends) or else the terminal
// there, recorded in the junction at `p` as starting there (`starts`) or
// ending there. A node with neither stays a free end. The wire tool lays its
// wires with it (workbench/grid_wire.h).
void join_schematic_wire_end(SchematicBoard& board, GridPoint p, int number, bool starts);

// Takes every terminal of component `index` (1-based) out of all junctions;
// junctions left with a single member disappear.
void detach_schematic_component(SchematicBoard& board, int index);

// Connects every terminal of component `index` (1-based) to what lies on its
// grid point: a wire through the point is cut there, a wire ending there is
// joined; a wire that leaves a terminal into the symbol's own body is
// removed; a terminal of another component on the same point is joined to it.
// The component must have been detached before (or be new). Neither redraws
// nor takes a snapshot.
void attach_schematic_component(SchematicBoard& board, int index);

// The terminal at a grid point: the first component, in list order, with a
// terminal there; "" when none.
TerminalName schematic_terminal_at_grid_point(const SchematicBoard& board, GridPoint p);

// 1-based index of the first component whose body (its 60x60 cell square less
// a 2-pixel margin: pixels 2 .. 57 from the box corner, both ends included)
// holds the pixel; 0 when none.
int find_schematic_component_at_point(const SchematicBoard& board, const SchematicGrid& grid, int x, int y);

}  // namespace vt
