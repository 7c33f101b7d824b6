// The smallest drawing pieces of the diagram: connecting lines, junction
// dots and the turning round of a direction word. The lines and dots use the
// pen their caller set: width 0 (one pixel) for lines, 5 for the dots.
#pragma once

#include <string>
#include <string_view>

#include "diagram/draw/diagram_canvas.h"

namespace vt {

// Pen widths of the diagram's connecting lines and junction dots.
inline constexpr int DIAGRAM_LINE_PEN = 0;
inline constexpr int DIAGRAM_DOT_PEN = 5;

// A line from (x1, y) to (x2, y); its end point is left unpainted.
void draw_diagram_hline(DiagramCanvas& canvas, int x1, int x2, int y);
// A line from (x, y1) to (x, y2); its end point is left unpainted.
void draw_diagram_vline(DiagramCanvas& canvas, int x, int y1, int y2);
// A line of zero length at (x, y): with the 5-pixel pen a round junction dot,
// with the one-pixel pen nothing.
void draw_diagram_dot(DiagramCanvas& canvas, int x, int y);

// "右" for "左", "左" for "右", and the empty text for anything else.
std::string swap_left_right(std::string_view word);

}  // namespace vt
