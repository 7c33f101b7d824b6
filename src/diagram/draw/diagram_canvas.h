// The surface the simplified diagram is drawn on. The drawing needs only a
// few operations of a canvas; they are gathered here so that the diagram can
// be drawn on the window's canvas and, in tests, on a recording double that
// logs each operation in order.
#pragma once

#include <string>

#include "core/model.h"
#include "diagram/draw/symbols.h"
#include "platform/canvas.h"

namespace vt {

class DiagramCanvas {
public:
    virtual ~DiagramCanvas() = default;

    // Fills the whole surface with white.
    virtual void clear() = 0;
    // Width 0 is the one-pixel pen.
    virtual void set_pen_width(int width) = 0;
    virtual void set_pen_colour(Colour colour) = 0;
    virtual void set_text_colour(Colour colour) = 0;
    virtual void set_font(const std::string& face, int points) = 0;
    // From (x1, y1) to (x2, y2); the one-pixel pen leaves the end point
    // unpainted, a wider pen has round ends, so a zero-length line is a dot.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // The ellipse in the box [left, right) x [top, bottom), outlined with the
    // pen and filled white.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // Text with its top-left at (x, y) in the current font and text colour.
    virtual void text(int x, int y, const std::string& text) = 0;
    // A component label (draw_component_label on the diagram): the current
    // face, 11 points for flag 1, 9 for flag 0, its number as a subscript;
    // with `r_slant` a single-byte base that is exactly "R" leans, as the
    // apparatus lab writes it when its letter R is set to slant.
    virtual void label(int x, int y, const std::string& label, int single_byte_flag, bool r_slant) = 0;
    // A symbol picture with its top-left at (x, y); its white is transparent.
    virtual void picture(int x, int y, DiagramSymbol symbol) = 0;
};

// The diagram drawn on one of our canvases. With an origin, the canvas holds
// the part of the drawing whose top-left corner is at (origin_x, origin_y):
// every point is drawn that much up and to the left, and what falls outside
// the canvas is cut off, so that a canvas of any size shows a window onto a
// drawing of any size, pixel for pixel as the whole drawing has it there.
class CanvasDiagramSurface : public DiagramCanvas {
public:
    explicit CanvasDiagramSurface(Canvas& canvas, int origin_x = 0, int origin_y = 0);

    void clear() override;
    void set_pen_width(int width) override;
    void set_pen_colour(Colour colour) override;
    void set_text_colour(Colour colour) override;
    void set_font(const std::string& face, int points) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void text(int x, int y, const std::string& text) override;
    void label(int x, int y, const std::string& label, int single_byte_flag, bool r_slant) override;
    void picture(int x, int y, DiagramSymbol symbol) override;

private:
    Canvas& canvas_;
    int ox_ = 0;
    int oy_ = 0;
};

}  // namespace vt
