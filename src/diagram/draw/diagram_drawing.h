// Draws a whole built diagram: the root composite, the two wires down to the
// source band, the source band, and the numbered floating parts below.
#pragma once

#include "diagram/diagram_types.h"
#include "diagram/draw/diagram_canvas.h"

namespace vt {

// Clears the surface and draws the result of a build in the order the build
// laid it out; a refused build leaves the surface clear. `multimeter_position`
// is the range switch of the apparatus lab's multimeter (0 when the lab holds
// none), which decides the multimeter's symbol. `r_letter_slant` leans a
// lone "R" of a label, for a diagram of the apparatus lab while its letter R
// is set to slant, so that the diagram labels the elements as the lab does.
void draw_diagram_result(DiagramCanvas& canvas, const DiagramResult& result, int multimeter_position,
                         bool r_letter_slant = false);

// The bounded drawing: draws the part of a built diagram that falls on
// `canvas` when the canvas's top-left corner stands at (left, top) of the
// whole drawing (result.canvas_width × result.canvas_height), pixel for pixel
// as the whole drawing has it there. The canvas's own size bounds the memory,
// whatever the size of the drawing; the time grows with the number of parts.
void draw_diagram_region(Canvas& canvas, const DiagramResult& result, int left, int top, int multimeter_position,
                         bool r_letter_slant = false);

}  // namespace vt
