// Where the terminals of each apparatus component lie, which mark each one
// carries and the point on which a wire end is fixed.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "core/model.h"

namespace vt {

// One terminal area of a component, in offsets from the component's x, y.
// The area holds (dx, dy) when x0 <= dx <= x1 and y0 <= dy <= y1, and, for the
// diagonal terminals of the lead-acid supply, the diagonal rule as well.
struct TerminalArea {
    enum class Diagonal { None, AtOrAbove, Below };  // dy >= dx - c, dy < dx - c

    std::string mark;
    int x0 = INT_MIN, x1 = INT_MAX, y0 = INT_MIN, y1 = INT_MAX;
    Diagonal diagonal = Diagonal::None;
    int diagonal_c = 0;
    int tx = 0, ty = 0;  // terminal point offset
    int part = -1;       // dual-range meters: 0 common, 1 low range, 2 high range; -1 others

    bool holds(int dx, int dy) const;
};

// The terminal areas of a component in the order they are tried; empty for a
// kind (or a state) that has no terminal.
std::vector<TerminalArea> terminal_areas(const Component& c);

struct TerminalHit {
    TerminalName name;
    Point point;
    int part = -1;  // written only for "流表双" and "压表双"
};

// The terminal of component `index` (1-based) under (px, py). Returns 1 on a
// hit and fills `hit` (leaving `hit.part` alone for kinds without parts);
// returns 0 and writes nothing on a miss or an index out of range.
int hit_test_component_terminal(const std::vector<Component>& components, int index, int px,
                                int py, TerminalHit& hit);

}  // namespace vt
