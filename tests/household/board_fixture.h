// Small household boards for the tests: components by kind, code and node,
// and wires by their points.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/workbench.h"
#include "household/geometry.h"

namespace vt::test {

inline Component household_part(KindId kind, const std::string& name, int code, int col, int row) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    c.orientation = code;
    c.x = col;
    c.y = row;
    return c;
}

inline Wire household_wire(int number, std::vector<Point> points, Colour colour = 0) {
    Wire w;
    w.number = number;
    w.points = std::move(points);
    w.colour = colour;
    return w;
}

// The grid of the household window's canvas as laid out in the form.
inline HouseholdGrid form_grid() { return household_grid_for_canvas(621, 502); }

}  // namespace vt::test
