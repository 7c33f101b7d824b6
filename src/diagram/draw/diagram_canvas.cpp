/*
 * Draws the diagram onto a Canvas shifted by a fixed origin, so that the canvas holds the part of
 * the drawing whose top-left corner is at that origin. The constructor sets the pen, brush, text
 * colour, transparent text background and face once. The setters pass straight through, and each
 * drawing call subtracts the origin before handing its points to the canvas or to the shared label
 * and picture helpers.
 */
#include "diagram/draw/diagram_canvas.h"

#include "platform/draw_helpers.h"

namespace vt {

CanvasDiagramSurface::CanvasDiagramSurface(Canvas& canvas, int origin_x, int origin_y)
    : canvas_(canvas), ox_(origin_x), oy_(origin_y) {
    // The diagram canvas as the window designs it: a black one-pixel pen,
    // black text on a transparent background, white fill for the small rings.
    canvas_.set_pen(0, rgb(0, 0, 0));
    // The white brush is what fills the ellipses that the drawing outlines, as the interface's
    // ellipse requires.
    canvas_.set_brush(rgb(255, 255, 255));
    canvas_.set_text_colour(rgb(0, 0, 0));
    canvas_.set_text_background(false);
    canvas_.set_font_face("Arial");
}

// Fills the whole canvas with no origin shift, since the canvas is only the visible part of the
// drawing.
void CanvasDiagramSurface::clear() { canvas_.fill(rgb(255, 255, 255)); }
void CanvasDiagramSurface::set_pen_width(int width) { canvas_.set_pen_width(width); }
void CanvasDiagramSurface::set_pen_colour(Colour colour) { canvas_.set_pen_colour(colour); }
void CanvasDiagramSurface::set_text_colour(Colour colour) { canvas_.set_text_colour(colour); }

void CanvasDiagramSurface::set_font(const std::string& face, int points) {
    CanvasFont font = canvas_.font();
    font.face = face;
    font.size = points;
    font.bold = false;
    font.italic = false;
    canvas_.set_font(font);
}

void CanvasDiagramSurface::line(int x1, int y1, int x2, int y2) {
    canvas_.line(x1 - ox_, y1 - oy_, x2 - ox_, y2 - oy_);
}
void CanvasDiagramSurface::ellipse(int left, int top, int right, int bottom) {
    canvas_.ellipse(left - ox_, top - oy_, right - ox_, bottom - oy_);
}
void CanvasDiagramSurface::text(int x, int y, const std::string& text) { canvas_.text_out(x - ox_, y - oy_, text); }

void CanvasDiagramSurface::label(int x, int y, const std::string& label, int single_byte_flag, bool r_slant) {
    draw_component_label(canvas_, LabType::Diagram, label, single_byte_flag, x - ox_, y - oy_, 0, r_slant);
}

void CanvasDiagramSurface::picture(int x, int y, DiagramSymbol symbol) {
    // White is passed as the key colour, so the symbol's white pixels leave what is already drawn
    // showing through.
    canvas_.draw_picture_keyed(x - ox_, y - oy_, diagram_symbol_picture(symbol), rgb(255, 255, 255));
}

}  // namespace vt
