#include "schematic/wiring.h"

#include <algorithm>
#include <climits>
#include <set>

#include "schematic/codes.h"
#include "workbench/grid_junctions.h"

namespace vt {
namespace {

GridPoint grid_point(const Point& p) { return {p.x, p.y}; }
Point wire_point(GridPoint p) { return {p.col, p.row}; }

// Strictly between a and b, in either order.
bool strictly_between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

// The first wire carrying `number`, nullptr when there is none (a junction
// of a damaged file may name a wire that does not exist).
int wire_index_by_number(const std::vector<Wire>& wires, int number) {
    for (std::size_t i = 0; i < wires.size(); ++i)
        if (wires[i].number == number) return static_cast<int>(i) + 1;
    return 0;
}

// True when `p`, the wire's next point after the terminal at `t` on `side`,
// lies towards the symbol's body: the wire would run into the symbol.
bool runs_into_body(Side side, GridPoint t, GridPoint p) {
    switch (side) {
        case Side::West: return p.row == t.row && p.col > t.col;
        case Side::East: return p.row == t.row && p.col < t.col;
        case Side::North: return p.col == t.col && p.row > t.row;
        case Side::South: return p.col == t.col && p.row < t.row;
    }
    return false;
}

// One pass over the junctions naming `name`: removes the first wire that
// leaves the terminal into the body. True when a wire was removed.
bool remove_one_wire_into_body(SchematicBoard& board, const SchematicTerminal& t, Side side) {
    for (const Junction& j : board.junctions) {
        if (std::find(j.terminals.begin(), j.terminals.end(), t.name) == j.terminals.end()) continue;
        // Copies: removing a wire rewrites the junction list.
        const std::vector<int> starting = j.starting_wires;
        const std::vector<int> ending = j.ending_wires;
        for (int number : starting) {
            const int w = wire_index_by_number(board.wires, number);
            if (w == 0) continue;
            const auto& pts = board.wires[static_cast<std::size_t>(w - 1)].points;
            if (pts.size() >= 2 && runs_into_body(side, t.point, grid_point(pts[1]))) {
                remove_schematic_wire(board, w);
                return true;
            }
        }
        for (int number : ending) {
            const int w = wire_index_by_number(board.wires, number);
            if (w == 0) continue;
            const auto& pts = board.wires[static_cast<std::size_t>(w - 1)].points;
            if (pts.size() >= 2 && runs_into_body(side, t.point, grid_point(pts[pts.size() - 2]))) {
                remove_schematic_wire(board, w);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

WireAtPoint find_schematic_wire_at_point(const std::vector<Wire>& wires, GridPoint p) {
    const Point q = wire_point(p);
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const auto& pts = wires[i].points;
        for (std::size_t j = 0; j < pts.size(); ++j) {
            const int wire = static_cast<int>(i) + 1, vertex = static_cast<int>(j) + 1;
            if (pts[j] == q) return {wire, vertex, 1};
            if (j == 0) continue;
            const Point& r = pts[j - 1];
            const Point& v = pts[j];
            if ((r.x == v.x && q.x == r.x && strictly_between(q.y, r.y, v.y)) ||
                (r.y == v.y && q.y == r.y && strictly_between(q.x, r.x, v.x)))
                return {wire, vertex, 0};
        }
    }
    return {};
}

void split_schematic_wire(SchematicBoard& board, int start, int end, const TerminalName& name,
                          const WireAtPoint& at, GridPoint p) {
    if (at.wire < 1 || at.wire > static_cast<int>(board.wires.size())) return;
    const auto wi = static_cast<std::size_t>(at.wire - 1);
    Wire& w = board.wires[wi];
    const int k = w.number;
    const int count = static_cast<int>(w.points.size());
    const int v = at.vertex;
    if (v < 1 || v > count || (at.exact == 0 && v < 2)) return;

    if (v == 1) {
        upsert_junction(board.junctions, p, k, start, end, 0, name, "");
        return;
    }
    if (v == count && at.exact == 1) {
        upsert_junction(board.junctions, p, start, 0, k, end, name, "");
        return;
    }
    // An inner point: cut the wire there.
    if (at.exact == 0) w.points.insert(w.points.begin() + (v - 1), wire_point(p));
    Wire tail;
    tail.number = take_schematic_wire_number(board);
    tail.colour = w.colour;
    tail.points.assign(w.points.begin() + (v - 1), w.points.end());
    w.points.resize(static_cast<std::size_t>(v));
    const int tail_number = tail.number;
    board.wires.insert(board.wires.begin() + static_cast<std::ptrdiff_t>(wi) + 1, std::move(tail));
    // The junction at the far end now holds the tail, not the cut wire.
    replace_in_junctions(board.junctions, 0, 0, k, tail_number, "", "");
    upsert_junction(board.junctions, p, tail_number, start, k, end, name, "");
}

void join_schematic_wire_end(SchematicBoard& board, GridPoint p, int number, bool starts) {
    const int start = starts ? number : 0, end = starts ? 0 : number;
    // A wire already at the node takes precedence over a terminal there.
    if (const WireAtPoint at = find_schematic_wire_at_point(board.wires, p); at.wire > 0) {
        split_schematic_wire(board, start, end, "", at, p);
    } else if (const TerminalName t = schematic_terminal_at_grid_point(board, p); !t.empty()) {
        upsert_junction(board.junctions, p, start, 0, end, 0, t, "");
    }
}

int take_schematic_wire_number(SchematicBoard& board) {
    if (board.next_wire_id < INT_MAX) return ++board.next_wire_id;
    std::set<int> used;
    for (const Wire& w : board.wires) used.insert(w.number);
    for (const Junction& j : board.junctions) {
        used.insert(j.starting_wires.begin(), j.starting_wires.end());
        used.insert(j.ending_wires.begin(), j.ending_wires.end());
    }
    int n = 1;
    while (used.count(n) != 0) ++n;
    return n;
}

void remove_schematic_wire(SchematicBoard& board, int index) {
    if (index < 1 || index > static_cast<int>(board.wires.size())) return;
    const auto i = static_cast<std::size_t>(index - 1);
    const int number = board.wires[i].number;
    board.wires.erase(board.wires.begin() + static_cast<std::ptrdiff_t>(i));
    replace_in_junctions(board.junctions, number, 0, number, 0, "", "");
}

void detach_schematic_component(SchematicBoard& board, int index) {
    if (index < 1 || index > static_cast<int>(board.components.size())) return;
    const Component& c = board.components[static_cast<std::size_t>(index - 1)];
    // Taken from the kind rather than the name, so a renamed rheostat still
    // lets go of all three of its terminals.
    const bool three_terminals = c.kind == KindId::Rheostat || c.kind == KindId::ChangeOver;
    static const std::vector<std::string> kThree{"左∧", "右∧", "右∨"};
    static const std::vector<std::string> kTwo{"∧", "∨"};
    const std::string name = c.name;
    for (const std::string& mark : three_terminals ? kThree : kTwo)
        replace_in_junctions(board.junctions, 0, 0, 0, 0, name + mark, "");
}

void attach_schematic_component(SchematicBoard& board, int index) {
    if (index < 1 || index > static_cast<int>(board.components.size())) return;
    const auto terminals = list_schematic_terminals(board.components[static_cast<std::size_t>(index - 1)]);

    // Cut or join the wires on each terminal.
    for (const SchematicTerminal& t : terminals) {
        if (t.name.empty()) continue;
        const WireAtPoint at = find_schematic_wire_at_point(board.wires, t.point);
        if (at.wire > 0) split_schematic_wire(board, 0, 0, t.name, at, t.point);
    }

    // Remove the wires that leave a terminal into the symbol's body.
    for (Side side : ALL_SIDES) {
        const SchematicTerminal& t = terminals[static_cast<std::size_t>(side)];
        if (t.name.empty()) continue;
        while (remove_one_wire_into_body(board, t, side)) {
        }
    }

    // Join terminals of other components on the same points.
    for (std::size_t o = 0; o < board.components.size(); ++o) {
        if (static_cast<int>(o) + 1 == index) continue;
        const auto others = list_schematic_terminals(board.components[o]);
        for (const SchematicTerminal& ot : others) {
            for (const SchematicTerminal& t : terminals) {
                if (!ot.name.empty() && !t.name.empty() && ot.point == t.point)
                    upsert_junction(board.junctions, t.point, 0, 0, 0, 0, ot.name, t.name);
            }
        }
    }
}

TerminalName schematic_terminal_at_grid_point(const SchematicBoard& board, GridPoint p) {
    for (const Component& c : board.components)
        for (const SchematicTerminal& t : list_schematic_terminals(c))
            if (!t.name.empty() && t.point == p) return t.name;
    return {};
}

int find_schematic_component_at_point(const SchematicBoard& board, const SchematicGrid& grid, int x, int y) {
    for (std::size_t i = 0; i < board.components.size(); ++i) {
        const Component& c = board.components[i];
        const Point corner = schematic_node_pixel(grid, {c.x, c.y});
        if (corner.x + 2 <= x && x <= corner.x + 57 && corner.y + 2 <= y && y <= corner.y + 57)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace vt
