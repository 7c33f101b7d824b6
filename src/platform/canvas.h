// A drawing surface over a QImage with the semantics the workbenches were
// designed for: 0x00BBGGRR colours, a current pen, brush and font, lines that
// leave their end point unpainted, no anti-aliasing (pixel-exact positions),
// and pictures drawn opaque or with a transparent key colour.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "core/model.h"

class QPainter;

namespace vt {

enum class PenStyle : int {
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
};

struct CanvasFont {
    std::string face = "宋体";
    int size = 9;        // points at 96 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int angle = 0;       // tenths of a degree, counter-clockwise
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Colour fill = rgb(255, 255, 255));
    explicit Canvas(QImage image);

    // Resizes, keeping nothing; fills with the colour.
    void resize(int width, int height, Colour fill = rgb(255, 255, 255));
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

    // --- state -----------------------------------------------------------
    void set_pen(int width, Colour colour, PenStyle style = PenStyle::Solid);
    int pen_width() const { return pen_width_; }
    Colour pen_colour() const { return pen_colour_; }
    void set_brush(Colour colour);
    void set_hollow_brush();  // shapes are outlined only
    void set_font(const CanvasFont& font);
    const CanvasFont& font() const { return font_; }
    void set_text_colour(Colour colour);
    // Text cells are filled with the background colour when opaque (default transparent).
    void set_text_background(bool opaque, Colour colour = rgb(255, 255, 255));

    // --- shapes ------------------------------------------------------------
    void fill(Colour colour);
    // From (x1,y1) to (x2,y2), the end point not painted; a zero-length line
    // with a pen wider than 1 paints a round dot.
    void line(int x1, int y1, int x2, int y2);
    void polyline(const std::vector<Point>& points);
    // Rectangles and ellipses span [left, right) x [top, bottom), outlined with
    // the pen and filled with the brush.
    void rectangle(int left, int top, int right, int bottom);
    void rounded_rectangle(int left, int top, int right, int bottom, int corner_w, int corner_h);
    void ellipse(int left, int top, int right, int bottom);
    // Elliptic arc of the ellipse inside the box, counter-clockwise from the ray
    // through (sx,sy) to the ray through (ex,ey), both from the box centre.
    void arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey);
    void polygon(const std::vector<Point>& points);
    void set_pixel(int x, int y, Colour colour);

    // --- text --------------------------------------------------------------
    // Top-left of the text cell at (x, y).
    void text_out(int x, int y, const std::string& text);
    // Width and height of the text in the current font.
    Point text_extent(const std::string& text) const;

    // --- pictures ----------------------------------------------------------
    void draw_picture(int x, int y, const QImage& picture);                     // opaque
    void draw_picture_keyed(int x, int y, const QImage& picture, Colour key = rgb(255, 255, 255));
    void draw_picture_stretched(int x, int y, int w, int h, const QImage& picture);        // opaque
    void draw_picture_stretched_keyed(int x, int y, int w, int h, const QImage& picture,
                                      Colour key = rgb(255, 255, 255));
    // Copies the whole of another canvas with its top-left at (x, y).
    void copy_from(const Canvas& other, int x = 0, int y = 0);

    // Colour of the pixel, or -1 outside the canvas.
    Colour pixel(int x, int y) const;

private:
    QImage image_;
    int pen_width_ = 1;
    Colour pen_colour_ = 0;
    PenStyle pen_style_ = PenStyle::Solid;
    bool hollow_brush_ = false;
    Colour brush_colour_ = rgb(255, 255, 255);
    CanvasFont font_;
    Colour text_colour_ = 0;
    bool text_opaque_ = false;
    Colour text_background_ = rgb(255, 255, 255);
};

}  // namespace vt
