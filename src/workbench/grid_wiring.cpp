#include "workbench/grid_wiring.h"

#include <algorithm>
#include <climits>
#include <set>

#include "workbench/grid_junctions.h"

namespace vt {
namespace {

Point as_point(GridPoint p) { return {p.col, p.row}; }

// Strictly between a and b, in either order.
bool strictly_between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

// The first wire carrying `number`; 0 when there is none (a junction of a
// damaged file may name a wire that does not exist).
int wire_index_by_number(const std::vector<Wire>& wires, int number) {
    for (std::size_t i = 0; i < wires.size(); ++i)
        if (wires[i].number == number) return static_cast<int>(i) + 1;
    return 0;
}

// True when `q`, the wire's point next to the terminal, lies from the
// terminal's node towards the body: the wire would run into the component.
bool runs_into_body(const GridTerminal& t, Point q) {
    switch (t.side) {
        case TerminalSide::Left: return q.y == t.point.row && q.x > t.point.col;
        case TerminalSide::Right: return q.y == t.point.row && q.x < t.point.col;
        case TerminalSide::Top: return q.x == t.point.col && q.y > t.point.row;
        case TerminalSide::Bottom: return q.x == t.point.col && q.y < t.point.row;
    }
    return false;
}

// One pass over the junctions naming the terminal: removes the first wire
// leaving it into the body, starting wires before ending ones. True when it
// removed one.
bool remove_one_wire_into_body(WorkbenchRecords& records, const GridTerminal& t) {
    for (const Junction& j : records.junctions) {
        if (std::find(j.terminals.begin(), j.terminals.end(), t.name) == j.terminals.end()) continue;
        for (const bool starting : {true, false}) {
            for (const int number : starting ? j.starting_wires : j.ending_wires) {
                const int w = wire_index_by_number(records.wires, number);
                if (w == 0) continue;
                const std::vector<Point>& pts = records.wires[static_cast<std::size_t>(w - 1)].points;
                if (pts.size() < 2) continue;
                if (runs_into_body(t, starting ? pts[1] : pts[pts.size() - 2])) {
                    // Removing rewrites the junction list: the pass ends here.
                    remove_grid_wire(records, w);
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

GridWireAt find_grid_wire_at(const std::vector<Wire>& wires, GridPoint p) {
    const Point q = as_point(p);
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const std::vector<Point>& pts = wires[i].points;
        if (pts.size() < 2) continue;
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const int wire = static_cast<int>(i) + 1, vertex = static_cast<int>(k) + 1;
            if (pts[k] == q) return {wire, vertex, 1};
            if (k == 0) continue;
            const Point a = pts[k - 1], b = pts[k];
            if ((a.x == q.x && b.x == q.x && strictly_between(q.y, a.y, b.y)) ||
                (a.y == q.y && b.y == q.y && strictly_between(q.x, a.x, b.x)))
                return {wire, vertex, 0};
        }
    }
    return {};
}

int take_grid_wire_number(WorkbenchRecords& records) {
    if (records.next_wire_id < INT_MAX) return ++records.next_wire_id;
    std::set<int> used;
    for (const Wire& w : records.wires) used.insert(w.number);
    for (const Junction& j : records.junctions) {
        used.insert(j.starting_wires.begin(), j.starting_wires.end());
        used.insert(j.ending_wires.begin(), j.ending_wires.end());
    }
    int n = 1;
    while (used.count(n) != 0) ++n;
    return n;
}

void split_grid_wire(WorkbenchRecords& records, int start, int end, const TerminalName& name, const GridWireAt& at,
                     GridPoint p) {
    if (at.wire < 1 || at.wire > static_cast<int>(records.wires.size())) return;
    const auto wi = static_cast<std::size_t>(at.wire - 1);
    Wire& w = records.wires[wi];
    const int n = w.number;
    const int count = static_cast<int>(w.points.size());
    const int v = at.vertex;
    // The first point ends no segment: a node inside one never has vertex 1.
    if (v < 1 || v > count || (at.exact == 0 && v < 2)) return;

    if (v == 1) {
        upsert_junction(records.junctions, p, n, start, end, 0, name, "");
        return;
    }
    if (v == count && at.exact == 1) {
        upsert_junction(records.junctions, p, start, 0, n, end, name, "");
        return;
    }
    // An inner point: cut the wire there.
    if (at.exact == 0) w.points.insert(w.points.begin() + (v - 1), as_point(p));
    Wire tail;
    tail.number = take_grid_wire_number(records);
    tail.colour = w.colour;
    tail.points.assign(w.points.begin() + (v - 1), w.points.end());
    w.points.resize(static_cast<std::size_t>(v));
    const int tail_number = tail.number;
    records.wires.insert(records.wires.begin() + static_cast<std::ptrdiff_t>(wi) + 1, std::move(tail));
    // The junction at the far end now holds the tail, not the cut wire.
    replace_in_junctions(records.junctions, 0, 0, n, tail_number, "", "");
    upsert_junction(records.junctions, p, tail_number, start, n, end, name, "");
}

void join_grid_wire_end(WorkbenchRecords& records, GridPoint p, int number, bool starts,
                        const std::function<TerminalName(GridPoint)>& terminal_at) {
    const int start = starts ? number : 0, end = starts ? 0 : number;
    // A wire already at the node takes precedence over a terminal there.
    if (const GridWireAt at = find_grid_wire_at(records.wires, p); at.wire > 0) {
        split_grid_wire(records, start, end, "", at, p);
    } else if (const TerminalName t = terminal_at(p); !t.empty()) {
        upsert_junction(records.junctions, p, start, 0, end, 0, t, "");
    }
}

void remove_grid_wire(WorkbenchRecords& records, int index) {
    if (index < 1 || index > static_cast<int>(records.wires.size())) return;
    const auto i = static_cast<std::size_t>(index - 1);
    const int number = records.wires[i].number;
    records.wires.erase(records.wires.begin() + static_cast<std::ptrdiff_t>(i));
    replace_in_junctions(records.junctions, number, 0, number, 0, "", "");
}

void attach_grid_component(WorkbenchRecords& records, int index, const GridTerminalsOf& terminals_of) {
    if (index < 1 || index > static_cast<int>(records.components.size())) return;
    const std::vector<GridTerminal> terminals = terminals_of(records.components[static_cast<std::size_t>(index - 1)]);

    // Cut the first wire through each terminal's node and join it there.
    for (const GridTerminal& t : terminals) {
        if (t.name.empty()) continue;
        const GridWireAt at = find_grid_wire_at(records.wires, t.point);
        if (at.wire > 0) split_grid_wire(records, 0, 0, t.name, at, t.point);
    }

    // Wires that now run from a terminal into the body go, whole.
    for (const GridTerminal& t : terminals) {
        if (t.name.empty()) continue;
        while (remove_one_wire_into_body(records, t)) {
        }
    }

    // Terminals of other components on the same node are joined without a wire.
    for (std::size_t o = 0; o < records.components.size(); ++o) {
        if (static_cast<int>(o) + 1 == index) continue;
        for (const GridTerminal& other : terminals_of(records.components[o]))
            for (const GridTerminal& t : terminals)
                if (!other.name.empty() && !t.name.empty() && other.point == t.point)
                    upsert_junction(records.junctions, t.point, 0, 0, 0, 0, other.name, t.name);
    }
}

}  // namespace vt
