#include "household/wiring.h"

#include <algorithm>

#include "core/records.h"
#include "household/geometry.h"
#include "workbench/grid_junctions.h"

namespace vt {
namespace {

bool strictly_between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

Point as_point(GridPoint p) { return {p.col, p.row}; }

// True when Q lies beside the terminal's node P towards the body.
bool runs_into_body(TerminalSide side, GridPoint p, Point q) {
    switch (side) {
        case TerminalSide::Left: return q.y == p.row && q.x > p.col;
        case TerminalSide::Right: return q.y == p.row && q.x < p.col;
        case TerminalSide::Top: return q.x == p.col && q.y > p.row;
        case TerminalSide::Bottom: return q.x == p.col && q.y < p.row;
    }
    return false;
}

void delete_wire(HouseholdLab& lab, int number) {
    replace_in_junctions(lab.junctions, number, 0, number, 0, "", "");
    const int index = find_record_by_first_int(lab.wires, number);
    if (index > 0) lab.wires.erase(lab.wires.begin() + (index - 1));
}

// The wire of a junction's member list that leaves the terminal into the
// body: its number, 0 none. `second` picks the point next to the junction.
template <class NextPoint>
int wire_into_body(const HouseholdLab& lab, const std::vector<int>& numbers, TerminalSide side, GridPoint p,
                   NextPoint second) {
    for (int number : numbers) {
        const int index = find_record_by_first_int(lab.wires, number);
        // A junction may name a wire a damaged file left out, or a wire too
        // short to have a second point: neither runs anywhere.
        if (index == 0) continue;
        const Wire& w = lab.wires[static_cast<std::size_t>(index - 1)];
        if (w.points.size() < 2) continue;
        if (runs_into_body(side, p, second(w))) return number;
    }
    return 0;
}

// One pass over the junctions holding `name`; deletes the first wire found to
// run from the terminal into the body. True when it deleted one.
bool delete_one_wire_into_body(HouseholdLab& lab, const HouseholdSlot& slot) {
    for (const Junction& j : lab.junctions) {
        if (std::find(j.terminals.begin(), j.terminals.end(), slot.name) == j.terminals.end()) continue;
        int doomed = wire_into_body(lab, j.starting_wires, slot.side, slot.point,
                                    [](const Wire& w) { return w.points[1]; });
        if (doomed == 0)
            doomed = wire_into_body(lab, j.ending_wires, slot.side, slot.point,
                                    [](const Wire& w) { return w.points[w.points.size() - 2]; });
        if (doomed != 0) {
            delete_wire(lab, doomed);
            return true;
        }
    }
    return false;
}

}  // namespace

HouseholdWireAt find_household_wire_at_grid_point(const HouseholdLab& lab, GridPoint p) {
    for (std::size_t i = 0; i < lab.wires.size(); ++i) {
        const std::vector<Point>& pts = lab.wires[i].points;
        if (pts.size() < 2) continue;
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const int wire = static_cast<int>(i) + 1, vertex = static_cast<int>(k) + 1;
            if (pts[k] == as_point(p)) return {wire, vertex, 1};
            if (k == 0) continue;
            const Point a = pts[k - 1], b = pts[k];
            if ((a.x == p.col && b.x == p.col && strictly_between(p.row, a.y, b.y)) ||
                (a.y == p.row && b.y == p.row && strictly_between(p.col, a.x, b.x)))
                return {wire, vertex, 0};
        }
    }
    return {};
}

void split_household_wire(HouseholdLab& lab, int extra_start, int extra_end, const TerminalName& name,
                          const HouseholdWireAt& at, GridPoint p) {
    if (at.wire < 1 || at.wire > static_cast<int>(lab.wires.size())) return;
    Wire& w = lab.wires[static_cast<std::size_t>(at.wire - 1)];
    const int count = static_cast<int>(w.points.size());
    if (at.vertex < 1 || at.vertex > count) return;
    const int n = w.number;

    if (at.vertex == 1 && at.exact == 1) {
        upsert_junction(lab.junctions, p, n, extra_start, extra_end, 0, name, "");
        return;
    }
    if (at.vertex == count && at.exact == 1) {
        upsert_junction(lab.junctions, p, extra_start, 0, n, extra_end, name, "");
        return;
    }
    // A vertex of 1 that is not exact cannot end a segment: nothing to cut.
    if (at.vertex == 1) return;

    if (at.exact == 0) w.points.insert(w.points.begin() + (at.vertex - 1), as_point(p));
    std::vector<Point> head, tail;
    split_array_at(w.points, at.vertex, head, tail);
    w.points = std::move(head);

    Wire piece;
    piece.number = ++lab.next_wire_id;
    piece.points = std::move(tail);
    piece.colour = w.colour;
    const int new_number = piece.number;
    lab.wires.insert(lab.wires.begin() + at.wire, std::move(piece));  // invalidates w

    // The former end of the wire now belongs to the new piece.
    replace_in_junctions(lab.junctions, 0, 0, n, new_number, "", "");
    upsert_junction(lab.junctions, p, new_number, extra_start, n, extra_end, name, "");
}

void join_household_wire_end(HouseholdLab& lab, GridPoint p, int number, bool starts) {
    const int start = starts ? number : 0, end = starts ? 0 : number;
    // A wire already at the node takes precedence over a terminal there.
    if (const HouseholdWireAt at = find_household_wire_at_grid_point(lab, p); at.wire > 0) {
        split_household_wire(lab, start, end, "", at, p);
    } else if (const TerminalName t = household_terminal_at_grid_point(lab, p); !t.empty()) {
        upsert_junction(lab.junctions, p, start, 0, end, 0, t, "");
    }
}

void attach_household_component(HouseholdLab& lab, int index) {
    if (index < 1 || index > static_cast<int>(lab.components.size())) return;
    const std::array<HouseholdSlot, 4> terms = list_household_terminals(lab.components[static_cast<std::size_t>(index - 1)]);

    // Cut the first wire through each terminal's node and join it there.
    for (const HouseholdSlot& s : terms) {
        if (s.name.empty()) continue;
        const HouseholdWireAt at = find_household_wire_at_grid_point(lab, s.point);
        if (at.wire > 0) split_household_wire(lab, 0, 0, s.name, at, s.point);
    }

    // Wires that now run from a terminal into the body go, whole.
    for (const HouseholdSlot& s : terms) {
        if (s.name.empty()) continue;
        while (delete_one_wire_into_body(lab, s)) {
        }
    }

    // Terminals of other components on the same node are joined without a wire.
    for (std::size_t j = 0; j < lab.components.size(); ++j) {
        if (static_cast<int>(j) + 1 == index) continue;
        const std::array<HouseholdSlot, 4> other = list_household_terminals(lab.components[j]);
        for (const HouseholdSlot& k : other)
            for (const HouseholdSlot& m : terms)
                if (!k.name.empty() && !m.name.empty() && k.point == m.point)
                    upsert_junction(lab.junctions, m.point, 0, 0, 0, 0, k.name, m.name);
    }
}

void detach_household_component(HouseholdLab& lab, int index) {
    if (index < 1 || index > static_cast<int>(lab.components.size())) return;
    for (const TerminalName& name : household_terminal_names(lab.components[static_cast<std::size_t>(index - 1)]))
        replace_in_junctions(lab.junctions, 0, 0, 0, 0, name, "");
}

}  // namespace vt
