// The wiring of the two grid boards (the schematic board and the household
// lab), written once. Connectivity lives in the junctions
// (workbench/grid_junctions.h): a wire never runs through a junction; where
// something is connected to the middle of a wire, the wire is cut there into
// two wires that end and start at the junction. A component is connected by
// position: after it is placed, dropped, turned or flipped each terminal is
// joined to what lies on its node (attach_grid_component); before it moves or
// goes, its terminal names leave the junctions (each board names them).
//
// Wire points are grid nodes: Point::x is the column and Point::y the row.
// Indices are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Where a node lies on the board's wires.
struct GridWireAt {
    int wire = 0;    // 1-based index in the wire list, 0 when on no wire
    int vertex = 0;  // the wire's point at the node, or the point that ends the segment through it
    int exact = 0;   // 1 when the node is one of the wire's points, 0 inside the segment ending there
    friend bool operator==(const GridWireAt&, const GridWireAt&) = default;
};

// The first wire, in list order, having the node as a point or strictly
// inside one of its upright or level segments; the first point or segment
// decides. A wire of fewer than two points (only a damaged file holds one:
// the wire tool never lays it) runs nowhere and is passed over.
GridWireAt find_grid_wire_at(const std::vector<Wire>& wires, GridPoint p);

// Hands out the next wire number (next_wire_id, raised by one). Should a
// damaged file have used the largest number there is, the smallest number no
// wire or junction uses is handed out instead.
int take_grid_wire_number(WorkbenchRecords& records);

// Records at node `p` on the wire found there (`at`, as find_grid_wire_at
// gave it with no change to the wires since) the starting wire `start`, the
// ending wire `end` (each below 1 for none) and the name `name` (may be
// empty). At the wire's first or last point the wire stays whole and its own
// number joins the junction; elsewhere the wire is cut at `p`: it keeps the
// part up to `p` with its number, colour and end names, and a new wire (the
// next number, the same colour, no end names), inserted right after it, takes
// the rest; the junction where it used to end now names the new wire. A
// stale `at` changes nothing.
void split_grid_wire(WorkbenchRecords& records, int start, int end, const TerminalName& name, const GridWireAt& at,
                     GridPoint p);

// Joins one end of wire `number` to what lies at its point `p`: the first
// wire through `p` (cut there unless `p` is one of its ends) or else the
// terminal there (`terminal_at`, asked only when no wire is there), recorded
// in the junction at `p` as starting there (`starts`) or ending there. A node
// with neither stays a free end.
void join_grid_wire_end(WorkbenchRecords& records, GridPoint p, int number, bool starts,
                        const std::function<TerminalName(GridPoint)>& terminal_at);

// Removes wire `index` and its number from every junction.
void remove_grid_wire(WorkbenchRecords& records, int index);

// The side of a part's box a terminal lies on, the same on both grid boards:
// a wire leaving the terminal's node across the box runs into the body. The
// order is the order in which the boards walk a part's sides (and the
// schematic symbol table lists its marks).
enum class TerminalSide : std::uint8_t { Left, Right, Top, Bottom };
inline constexpr std::array<TerminalSide, 4> ALL_TERMINAL_SIDES{TerminalSide::Left, TerminalSide::Right,
                                                                TerminalSide::Top, TerminalSide::Bottom};

// One terminal of a component on a grid board: its name ("" for a side
// without one), its node and the side of the body it lies on.
struct GridTerminal {
    TerminalName name;
    GridPoint point;
    TerminalSide side = TerminalSide::Left;
};

// The terminals of a component, in the board's order.
using GridTerminalsOf = std::function<std::vector<GridTerminal>(const Component&)>;

// Connects component `index` to the wiring at its terminals, in their order:
// cuts the first wire through each terminal's node there and joins it,
// removes every wire that leaves a terminal into the body, and joins its
// terminals with coinciding terminals of other components. The component
// must have been detached before (or be new). Neither redraws nor takes a
// snapshot. Junctions naming a wire the board no longer holds, and wires of
// fewer than two points, are passed over.
void attach_grid_component(WorkbenchRecords& records, int index, const GridTerminalsOf& terminals_of);

}  // namespace vt
