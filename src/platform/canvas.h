// A drawing surface over a QImage with the semantics the workbenches were
// designed for: 0x00BBGGRR colours, a current pen, brush and font, lines that
// leave their end point unpainted, no anti-aliasing (pixel-exact positions),
// and pictures drawn opaque or with a transparent key colour.
//
// Coordinates are whole pixels, origin top-left, y down; a point names the
// pixel whose top-left corner it is. Everything outside the image is clipped;
// any int is a valid coordinate or size, however far off the image.
#pragma once

#include <QFont>
#include <QImage>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model.h"

class QPainter;
class QPainterPath;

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
    int size = 9;        // points at 96 dpi: pixel size = round(size * 96 / 72); <= 0 means 9
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int angle = 0;       // tenths of a degree, counter-clockwise
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// The canvas font of an annotation's FontSpec.
CanvasFont canvas_font_from_spec(const FontSpec& spec);
// The Qt font for a canvas font: pixel size at 96 dpi, no anti-aliasing.
QFont qfont_from_canvas_font(const CanvasFont& font);

// Widest pen the canvas draws, far beyond any the workbenches use; a stroke
// width read from a damaged file cannot make a line cost more than this.
inline constexpr int MAX_PEN_WIDTH = 256;
// Font sizes (points) above this draw at this size: sizes come from files too,
// and a glyph millions of pixels high would exhaust memory.
inline constexpr int MAX_FONT_POINTS = 500;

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
    // Width 0 or 1 is the one-pixel pen; widths above MAX_PEN_WIDTH draw as
    // MAX_PEN_WIDTH. Styles other than solid repeat a dash pattern along the
    // line (scaled by the width for wider pens).
    void set_pen(int width, Colour colour, PenStyle style = PenStyle::Solid);
    void set_pen_width(int width) { set_pen(width, pen_colour_, pen_style_); }
    void set_pen_colour(Colour colour) { pen_colour_ = colour; }
    void set_pen_style(PenStyle style) { pen_style_ = style; }
    int pen_width() const { return pen_width_; }
    Colour pen_colour() const { return pen_colour_; }
    PenStyle pen_style() const { return pen_style_; }
    void set_brush(Colour colour);
    void set_hollow_brush();  // shapes are outlined only
    bool brush_hollow() const { return hollow_brush_; }
    Colour brush_colour() const { return brush_colour_; }
    void set_font(const CanvasFont& font);
    void set_font_face(const std::string& face);
    void set_font_size(int size);
    void set_font_bold(bool bold);
    const CanvasFont& font() const { return font_; }
    void set_text_colour(Colour colour);
    Colour text_colour() const { return text_colour_; }
    // Text cells are filled with the background colour when opaque (default transparent).
    void set_text_background(bool opaque, Colour colour = rgb(255, 255, 255));

    // --- shapes ------------------------------------------------------------
    void fill(Colour colour);
    // From (x1,y1) to (x2,y2). With the one-pixel pen the end point is not
    // painted; a wider pen has round ends, so a zero-length line is a round dot.
    void line(int x1, int y1, int x2, int y2);
    // Lines from each point to the next; with the one-pixel pen the last point
    // is not painted. Fewer than two points draw nothing.
    void polyline(const std::vector<Point>& points);
    // Rectangles and ellipses span [left, right) x [top, bottom), outlined with
    // the pen and filled with the brush.
    void rectangle(int left, int top, int right, int bottom);
    void rounded_rectangle(int left, int top, int right, int bottom, int corner_w, int corner_h);
    void ellipse(int left, int top, int right, int bottom);
    // Elliptic arc of the ellipse inside the box, counter-clockwise (as seen on
    // screen) from the ray through (sx,sy) to the ray through (ex,ey), both from
    // the box centre. Equal rays draw the whole ellipse.
    void arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey);
    // Filled with the brush (alternate rule) and outlined, closed.
    void polygon(const std::vector<Point>& points);
    void set_pixel(int x, int y, Colour colour);

    // --- text --------------------------------------------------------------
    // Top-left of the text cell at (x, y); the font's angle turns it about that point.
    void text_out(int x, int y, const std::string& text);
    // Width and height of the text in the current font.
    Point text_extent(const std::string& text) const;
    // The ascent of the current font: from the top of a text cell to its baseline.
    int text_ascent() const;

    // --- pictures ----------------------------------------------------------
    void draw_picture(int x, int y, const QImage& picture);                     // opaque
    void draw_picture_keyed(int x, int y, const QImage& picture, Colour key = rgb(255, 255, 255));
    void draw_picture_stretched(int x, int y, int w, int h, const QImage& picture);        // opaque
    void draw_picture_stretched_keyed(int x, int y, int w, int h, const QImage& picture,
                                      Colour key = rgb(255, 255, 255));
    // Copies the whole of another canvas with its top-left at (x, y).
    void copy_from(const Canvas& other, int x = 0, int y = 0);
    // Copies the w x h region of another canvas at (sx, sy) to (dx, dy).
    void copy_region(const Canvas& other, int sx, int sy, int w, int h, int dx, int dy);

    // Colour of the pixel, or -1 outside the canvas.
    Colour pixel(int x, int y) const;

private:
    void plot(int x, int y, quint32 value);
    void stamp(int x, int y, quint32 value);
    // The same into the image's bits (`stride` bytes a row), already detached.
    void stamp_into(uchar* bits, qsizetype stride, int x, int y, quint32 value) const;
    // Strokes the point sequence with the current pen (see line/polyline).
    void stroke(const std::vector<Point>& points, bool closed, bool paint_last);
    void fill_shape(const QPainterPath& path);
    // True when the box, widened by the pen, can touch the image.
    bool reaches_image(int left, int top, int right, int bottom) const;
    // `reused`: the picture is one the caller keeps and draws again (a keyed
    // one then has its runs of drawn pixels remembered).
    void draw_keyed(long long x, long long y, const QImage& picture, bool keyed, Colour key, bool reused);
    void draw_stretched(int x, int y, int w, int h, const QImage& picture, bool keyed, Colour key);

    // What was measured in one font: a drawing writes the same few labels
    // and numbers over and over, and shaping a text is the costly part.
    // Forgotten when the canvas is resized (a new picture).
    struct Measured {
        CanvasFont font;
        QFont qfont;
        int ascent = -1;
        std::unordered_map<std::string, Point> extents;
    };
    Measured& measured(const CanvasFont& font) const;
    mutable std::vector<Measured> measured_;

    QImage image_;
    int pen_width_ = 1;
    Colour pen_colour_ = 0;
    PenStyle pen_style_ = PenStyle::Solid;
    bool hollow_brush_ = false;
    Colour brush_colour_ = rgb(255, 255, 255);
    CanvasFont font_;
    QFont qfont_ = qfont_from_canvas_font(CanvasFont{});
    Colour text_colour_ = 0;
    bool text_opaque_ = false;
    Colour text_background_ = rgb(255, 255, 255);
    // Disc of the current pen width: per row offset the first and last column.
    std::vector<std::pair<int, int>> disc_spans_;
    int disc_top_ = 0;
};

}  // namespace vt
