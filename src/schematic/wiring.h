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

namespace vt {

// Where a grid point lies on the board's wires.
struct WireAtPoint {
    int wire = 0;    // 1-based index in the wire list, 0 when on no wire
    int vertex = 0;  // 1-based vertex: the point itself, or the end of the segment it lies inside
    int exact = 0;   // 1: the point is that vertex; 0: it lies strictly inside the segment ending there
};

// The first wire, in list order, that has the point as a vertex or strictly
// inside one of its horizontal or vertical segments (a point on a slanted
// segment is never found).
WireAtPoint find_schematic_wire_at_point(const std::vector<Wire>& wires, GridPoint p);

// Records at point `p` on the wire found there the starting wire number
// `start`, the ending wire number `end` and the terminal `name` (each below 1
// or empty for none). At one of the wire's ends the wire's own number joins
// the junction there; elsewhere the wire is cut at `p`: it keeps the part up
// to `p` and a new wire (the next wire number, the same colour, no end names),
// inserted right after it, takes the rest; the junction where it used to end
// now names the new wire. Does nothing when `at` names no wire.
void split_schematic_wire(SchematicBoard& board, int start, int end, const TerminalName& name,
                          const WireAtPoint& at, GridPoint p);

// Joins one end of wire `number` to what lies at its point `p`: the wire
// found there (cut there unless `p` is one of its ends) or else the terminal
// there, recorded in the junction at `p` as starting there (`starts`) or
// ending there. A node with neither stays a free end. The wire tool lays its
// wires with it (workbench/grid_wire.h).
void join_schematic_wire_end(SchematicBoard& board, GridPoint p, int number, bool starts);

// Hands out the next wire number (the board's next_wire_id, raised by one).
// Should a damaged file have used the largest number there is, the smallest
// number no wire or junction uses is handed out instead.
int take_schematic_wire_number(SchematicBoard& board);

// Removes wire `index` (1-based) and its number from every junction.
void remove_schematic_wire(SchematicBoard& board, int index);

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
