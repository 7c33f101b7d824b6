// Drawing routines shared by every workbench and the diagram: component
// labels with subscripts, point lists (wires, pen strokes, rubber bands),
// arrows, and the measuring of the note editor.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"
#include "platform/canvas.h"

namespace vt {

// A label split into the part written at full size and its subscript.
struct LabelParts {
    std::string base;
    std::string subscript;
    friend bool operator==(const LabelParts&, const LabelParts&) = default;
};

// The split used by `draw_component_label` on the given workbench.
// Apparatus lab, schematic and household boards: the subscript is the
// trailing number, or a trailing "x"/"X" (kept as written).
// Diagram: a trailing "x"/"X" becomes the subscript "x"; otherwise the
// subscript runs from the first digit to the end; neither means no subscript.
LabelParts split_component_label(LabType lab, const std::string& label);

// Writes a component label with its top-left at (x, y), the subscript just
// right of the base and a little lower. `single_byte_flag` is the component's
// label_single_byte; `size_variant` 1 chooses the large apparatus-lab sizes
// (ignored elsewhere); `r_slant` writes a single-byte base that is exactly
// "R" in italic, moved 1 px (2 px large) to the left.
// Apparatus lab and boards: face "宋体" with the sizes of their table; the
// diagram keeps the caller's face, writes 11 pt (flag 1) or 9 pt (flag 0)
// with an 8 pt subscript, and nothing at all for any other flag. The text
// colour is the caller's. The canvas keeps the last font set.
void draw_component_label(Canvas& canvas, LabType lab, const std::string& label,
                          int single_byte_flag, int x, int y, int size_variant = 0,
                          bool r_slant = false);

// Sets the canvas pen to a solid pen of the width and colour (it stays set)
// and draws lines from each point to the next, every point shifted by
// (ox + ox2, oy + oy2). Fewer than two points draw nothing.
void draw_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, Colour colour,
                   int ox = 0, int oy = 0, int ox2 = 0, int oy2 = 0);

// The outline of an arrow from (sx, sy) by (dx, dy): a shaft `shaft_width`
// pixels wide ending in a head whose sides are `head_length` long and stand
// at 20 degrees (type 0) or 30 degrees (type 1) to the shaft, tip at the far
// end. Empty for a zero extent.
std::vector<Point> arrow_polygon(int type, int head_length, int shaft_width, int sx, int sy,
                                 int dx, int dy);

// Draws that arrow filled in the colour. Leaves a one-pixel pen and a solid
// brush of the colour set on the canvas.
void draw_arrow(Canvas& canvas, int type, Colour colour, int head_length, int shaft_width, int sx,
                int sy, int dx, int dy);

// Draws a text note: each "\r\n"-separated line at (x, y + line height x k)
// in the note's font and colour.
void draw_annotation(Canvas& canvas, const Annotation& note);

struct AnnotationMetrics {
    int width = 0;
    int height = 0;
    int margin = 0;       // width of "aaa"
    int line_height = 0;  // height of "f"
    friend bool operator==(const AnnotationMetrics&, const AnnotationMetrics&) = default;
};

// The size the note editor needs for the text (lines separated by
// "\r\n") in the font: height = lines x line height + 8, width = margin +
// width of the first longest line, longest counted in characters.
AnnotationMetrics measure_annotation_editor(const std::string& text, const CanvasFont& font);
// The same, leaving the font set on the canvas as the editor's font.
AnnotationMetrics measure_annotation_editor(Canvas& canvas, const std::string& text,
                                            const CanvasFont& font);

}  // namespace vt
