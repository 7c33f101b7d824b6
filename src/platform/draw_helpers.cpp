/*
 * Draws the composite pieces the workbenches share onto a Canvas: component labels with a smaller,
 * lowered subscript, offset polylines, filled arrows and multi-line annotations. It also measures
 * the box an annotation editor needs. Each function sets the pen, brush, font or text colour it
 * uses and leaves them set on the canvas, so callers must restore their own state afterwards.
 * Annotation lines are separated by CR LF. Label font sizes are chosen from the lab type, the
 * single-byte flag and the size variant.
 */
#include "platform/draw_helpers.h"


#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text.h"

namespace vt {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Font sizes of one workbench's labels.
struct LabelSizes {
    int base;
    bool base_bold;
    int subscript;
};

// Chooses among four fixed size sets, using only the single-byte flag and the large variant.
LabelSizes board_label_sizes(bool single_byte, bool large) {
    if (single_byte) return large ? LabelSizes{24, true, 18} : LabelSizes{14, true, 10};
    return large ? LabelSizes{19, true, 18} : LabelSizes{11, false, 10};
}

// Halves round toward positive infinity: 2.5 gives 3, and -2.5 gives -2.
int round_half_up(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

LabelParts split_component_label(LabType lab, const std::string& label) {
    if (label.empty()) return {};
    const char last = label.back();
    // A trailing x is a subscript on its own: "Cx" splits into "C" and "x"; diagram labels always
    // lower-case it, while other labs keep its case.
    if (last == 'x' || last == 'X') {
        return {label.substr(0, label.size() - 1),
                lab == LabType::Diagram ? std::string("x") : std::string(1, last)};
    }
    if (lab == LabType::Diagram) {
        // UTF-8 continuation and lead bytes are never ASCII digits, so a byte
        // search cannot split a character.
        const auto pos = label.find_first_of("0123456789");
        if (pos == std::string::npos) return {label, ""};
        return {label.substr(0, pos), label.substr(pos)};
    }
    // Other labs split off only the trailing run of digits: "R12" gives "R" and "12", "2R1" gives
    // "2R" and "1", and a label of digits alone has an empty base.
    std::size_t start = label.size();
    while (start > 0 && is_digit(label[start - 1])) --start;
    return {label.substr(0, start), label.substr(start)};
}

void draw_component_label(Canvas& canvas, LabType lab, const std::string& label,
                          int single_byte_flag, int x, int y, int size_variant, bool r_slant) {
    CanvasFont base_font = canvas.font();
    base_font.italic = false;
    base_font.underline = false;
    base_font.strike_out = false;
    base_font.angle = 0;
    CanvasFont sub_font = base_font;
    bool large = false;

    if (lab == LabType::Diagram) {
        // Diagram labels accept only flag 0 or 1; any other value draws nothing.
        if (single_byte_flag != 0 && single_byte_flag != 1) return;
        base_font.bold = false;
        base_font.size = single_byte_flag == 1 ? 11 : 9;
        sub_font.bold = false;
        sub_font.size = 8;
    } else {
        // Only the apparatus lab honours size variant 1.
        large = lab == LabType::Apparatus && size_variant == 1;
        const LabelSizes sizes = board_label_sizes(single_byte_flag == 1, large);
        base_font.face = "宋体";
        base_font.size = sizes.base;
        base_font.bold = sizes.base_bold;
        sub_font.face = "宋体";
        sub_font.size = sizes.subscript;
        sub_font.bold = false;
    }

    const LabelParts parts = split_component_label(lab, label);
    int bx = x;
    // A single-byte label whose base is exactly "R" turns italic on request and moves left 1
    // pixel, or 2 at the large size.
    if (r_slant && single_byte_flag == 1 && parts.base == "R") {
        base_font.italic = true;
        bx -= large ? 2 : 1;
    }

    canvas.set_font(base_font);
    canvas.text_out(bx, y, parts.base);
    if (parts.subscript.empty()) return;
    // Both measures are taken while the base font is still set; an empty base counts as zero width
    // and is not shaped.
    const int base_width = parts.base.empty() ? 0 : canvas.text_extent(parts.base).x;
    const int base_ascent = canvas.text_ascent();
    canvas.set_font(sub_font);
    const int sub_ascent = canvas.text_ascent();
    // Baselines aligned, then the subscript dropped by a quarter of its height.
    const int drop = std::max(2, canvas.text_extent(parts.subscript).y / 4);
    // With base ascent 12, subscript ascent 9 and subscript height 12, the drop is 3: the
    // subscript's top sits at y + 6 and its baseline 3 pixels below the base's.
    canvas.text_out(bx + base_width, y + base_ascent - sub_ascent + drop, parts.subscript);
}

void draw_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, Colour colour,
                   int ox, int oy, int ox2, int oy2) {
    // The pen is set even when there are too few points to draw anything.
    canvas.set_pen(pen_width, colour, PenStyle::Solid);
    if (points.size() < 2) return;
    // Both offsets are added to every point of a copy, so the caller's points stay unchanged.
    const int sx = ox + ox2, sy = oy + oy2;
    std::vector<Point> shifted;
    shifted.reserve(points.size());
    for (const Point& p : points) shifted.push_back({p.x + sx, p.y + sy});
    canvas.polyline(shifted);
}

std::vector<Point> arrow_polygon(int type, int head_length, int shaft_width, int sx, int sy,
                                 int dx, int dy) {
    // A vector shorter than half a pixel has no direction and gives an empty outline.
    const double len = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    if (len < 0.5) return {};
    const double ux = dx / len, uy = dy / len;  // along the shaft
    const double nx = -uy, ny = ux;             // across it
    // Type 1 gives a 30° half-angle at the tip and any other type 20°; head lengths below 1 count
    // as 1.
    const double half_angle = (type == 1 ? 30.0 : 20.0) * std::numbers::pi / 180.0;
    const double blade = std::max(1, head_length);
    // back is how far the barbs' base line sits behind the tip, and spread is how far each barb
    // lies off the centre line; head length 10 with type 1 gives back ≈ 8.66 and spread 5.
    const double back = blade * std::cos(half_angle);
    const double spread = blade * std::sin(half_angle);
    const double tx = sx + dx, ty = sy + dy;
    const double bx = tx - ux * back, by = ty - uy * back;
    // Integer points are pixel centres, so edges (w - 1) / 2 either side of
    // the centre line cover w pixels.
    const double half = (std::max(1, shaft_width) - 1) / 2.0;
    auto pt = [](double px, double py) { return Point{round_half_up(px), round_half_up(py)}; };

    const Point tip = pt(tx, ty);
    const Point left = pt(bx + nx * spread, by + ny * spread);
    const Point right = pt(bx - nx * spread, by - ny * spread);
    // When the head is at least as long as the vector, the outline is only the head triangle;
    // otherwise seven points run from the tail up one side of the shaft, round the head and back
    // down the other side.
    if (back >= len) return {tip, left, right};
    return {pt(sx + nx * half, sy + ny * half), pt(bx + nx * half, by + ny * half), left, tip, right,
            pt(bx - nx * half, by - ny * half), pt(sx - nx * half, sy - ny * half)};
}

void draw_arrow(Canvas& canvas, int type, Colour colour, int head_length, int shaft_width, int sx,
                int sy, int dx, int dy) {
    // A one-pixel pen in the brush colour keeps the outline the same colour as the fill.
    canvas.set_pen(1, colour, PenStyle::Solid);
    canvas.set_brush(colour);
    const std::vector<Point> outline = arrow_polygon(type, head_length, shaft_width, sx, sy, dx, dy);
    if (!outline.empty()) canvas.polygon(outline);
}

AnnotationMetrics measure_annotation_editor(Canvas& canvas, const std::string& text,
                                            const CanvasFont& font) {
    canvas.set_font(font);
    AnnotationMetrics m;
    // The margin is the width of "aaa" and the line height is the height of "f", both in the given
    // font.
    m.margin = canvas.text_extent("aaa").x;
    m.line_height = canvas.text_extent("f").y;
    // Empty text measures as one line that is as wide as the margin; 8 pixels are added to the
    // height in every case.
    if (text.empty()) {
        m.width = m.margin;
        m.height = m.line_height + 8;
        return m;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Only the pair CR LF splits lines; a lone CR or LF stays inside its piece.
    while (true) {
        const std::size_t pos = text.find("\r\n", start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 2;
    }
    // A closing line break starts a new, empty line in the editor; it is
    // counted once, not also as an empty piece.
    const bool ends_with_break = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    if (ends_with_break && pieces.size() > 1) pieces.pop_back();
    // "a\r\nb\r\n" splits into "a", "b" and "", drops the last and counts 2 + 1 = 3 lines; "\r\n"
    // alone counts 1 + 1 = 2.
    const int lines = static_cast<int>(std::max<std::size_t>(1, pieces.size())) + (ends_with_break ? 1 : 0);
    m.height = lines * m.line_height + 8;

    // Only the piece with the most UTF-8 characters (the first one on ties) is shaped, and its
    // width stands for the whole text.
    const std::string* longest = nullptr;
    std::size_t longest_chars = 0;
    for (const std::string& p : pieces) {
        const std::size_t n = utf8_chars(p);
        if (n > longest_chars) {
            longest_chars = n;
            longest = &p;
        }
    }
    m.width = m.margin + (longest ? canvas.text_extent(*longest).x : 0);
    return m;
}

AnnotationMetrics measure_annotation_editor(const std::string& text, const CanvasFont& font) {
    // A default canvas is used only for measuring: fonts are set on it and nothing is drawn.
    Canvas scratch;
    return measure_annotation_editor(scratch, text, font);
}

void draw_annotation(Canvas& canvas, const Annotation& note) {
    canvas.set_font(canvas_font_from_spec(note.font));
    canvas.set_text_colour(note.colour);
    std::size_t start = 0;
    int k = 0;
    // Line k is written at the note's origin, k stored line heights down, not a measured height; a
    // trailing CR LF writes one last empty line.
    while (true) {
        const std::size_t end = note.text.find("\r\n", start);
        const std::string line = note.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        canvas.text_out(note.x, note.y + note.line_height * k, line);
        if (end == std::string::npos) break;
        start = end + 2;
        ++k;
    }
}

}  // namespace vt
