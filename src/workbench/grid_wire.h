// Laying a wire drawn with the wire tool of a grid board (the schematic board
// and the household lab). While it is drawn, a wire lives only in the board's
// gesture state: the board itself is not touched until the wire is laid, so a
// wire given up leaves the board exactly as it was, a save in the middle of
// the drawing writes the board as the user last changed it, and the laying
// (the wire, its junctions and any wire cut where it starts or ends) is one
// edit for undo.
//
// Each board joins a wire end in its own way (its own wires and terminals);
// it passes that as `join(board, point, number, starts)`, which joins the
// end of wire `number` at `point` to what lies there, as starting there
// (`starts`) or ending there.
#pragma once

#include "core/model.h"
#include "workbench/grid_junctions.h"

namespace vt {

// Lays `wire` on the board: its first point joined to what lies there, its
// last point too when `last_joined` (else that end is free), then the wire
// appended. The start is joined first, so an end on the wire the start cut
// finds that wire as the cut left it. A wire of fewer than two points is not laid.
template <class Board, class JoinEnd>
void lay_grid_wire(Board& board, const Wire& wire, bool last_joined, JoinEnd join) {
    if (wire.points.size() < 2) return;
    const Point first = wire.points.front(), last = wire.points.back();
    join(board, GridPoint{first.x, first.y}, wire.number, true);
    if (last_joined) join(board, GridPoint{last.x, last.y}, wire.number, false);
    board.wires.push_back(wire);
}

// Whether the junction at `p` will carry a dot once wire `number`, starting
// there, is laid: the dot is shown while the wire is drawn. The board is not
// changed; the join is tried on a copy of its wiring.
template <class Board, class JoinEnd>
bool grid_wire_start_has_dot(const Board& board, GridPoint p, int number, JoinEnd join) {
    Board trial;
    trial.components = board.components;
    trial.wires = board.wires;
    trial.junctions = board.junctions;
    trial.next_wire_id = board.next_wire_id;
    join(trial, p, number, true);
    const Junction* j = find_junction_at(trial.junctions, p);
    return j != nullptr && j->dot == 1;
}

}  // namespace vt
