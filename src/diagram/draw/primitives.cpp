/*
 * Thin wrappers turn the diagram's horizontal lines, vertical lines and dots into canvas lines; a
 * dot is a zero-length line whose look depends on the pen set beforehand.
 */
#include "diagram/draw/primitives.h"

#include "diagram/diagram_types.h"

namespace vt {

void draw_diagram_hline(DiagramCanvas& canvas, int x1, int x2, int y) { canvas.line(x1, y, x2, y); }
void draw_diagram_vline(DiagramCanvas& canvas, int x, int y1, int y2) { canvas.line(x, y1, x, y2); }
void draw_diagram_dot(DiagramCanvas& canvas, int x, int y) { canvas.line(x, y, x, y); }

std::string swap_left_right(std::string_view word) {
    if (word == SIDE_LEFT) return std::string(SIDE_RIGHT);
    if (word == SIDE_RIGHT) return std::string(SIDE_LEFT);
    return {};
}

}  // namespace vt
