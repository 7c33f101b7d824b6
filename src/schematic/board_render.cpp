/*
 * Paints the whole schematic board onto a back canvas. redraw_schematic_board recomputes the grid,
 * clears to white, then lays down in order the grid, the symbols, the wires, the junction dots,
 * the notes, the arrows, the pen strokes, whatever the select tool is dragging, and last the
 * rubber band, so later items lie over earlier ones. Positions are shifted by the gesture's scroll
 * offset (and, for free items, the grid origin) through shifted, which clamps every sum. A
 * component is built from its keyed symbol picture, a name or kind letter, an optional P mark and
 * 2-px lead stubs.
 */
#include "schematic/board_render.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

#include "core/text.h"
#include "platform/draw_helpers.h"
#include "schematic/codes.h"

namespace vt {
namespace {

constexpr Colour kBlack = rgb(0, 0, 0);
// Even-numbered grid lines take the darker grey and odd ones the lighter, so every second line
// stands out.
constexpr Colour kGridEven = rgb(192, 192, 192);
constexpr Colour kGridOdd = rgb(236, 236, 236);

// a + b held within +-2^28: positions from a damaged file never overflow.
int shifted(int a, long long b) {
    // The sum is taken in long long before clamping: for example a = 2,000,000,000 and b =
    // 500,000,000 give 2.5e9, which comes back as 268,435,456.
    constexpr long long kFar = 1LL << 28;
    return static_cast<int>(std::clamp(a + b, -kFar, kFar));
}

// Builds a new vector with the same clamped offset applied to each point; the stored stroke is
// left as it is.
std::vector<Point> shifted_points(const std::vector<Point>& pts, long long dx, long long dy) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) out.push_back({shifted(p.x, dx), shifted(p.y, dy)});
    return out;
}

// Rows + 1 horizontal and columns + 1 vertical lines bound the cells, so 3 rows give lines at
// origin_y and 1, 2 and 3 cells below it; the pen is reset for each line because the colour
// alternates.
void draw_grid(Canvas& back, const SchematicGrid& g) {
    const int right = g.origin_x + SCHEMATIC_CELL * g.columns;
    const int bottom = g.origin_y + SCHEMATIC_CELL * g.rows;
    for (int i = 0; i <= g.rows; ++i) {
        back.set_pen(1, i % 2 == 0 ? kGridEven : kGridOdd, PenStyle::Dot);
        const int y = g.origin_y + SCHEMATIC_CELL * i;
        back.line(g.origin_x, y, right, y);
    }
    for (int j = 0; j <= g.columns; ++j) {
        back.set_pen(1, j % 2 == 0 ? kGridEven : kGridOdd, PenStyle::Dot);
        const int x = g.origin_x + SCHEMATIC_CELL * j;
        back.line(x, g.origin_y, x, bottom);
    }
}

// Each consecutive pair of points goes through draw_schematic_wire_segment, so a wire gets the
// same one-pixel lengthening as a single segment; a wire of fewer than two points draws nothing.
void draw_wire(Canvas& back, const SchematicGrid& grid, const Wire& w, int sdx, int sdy) {
    back.set_pen(2, w.colour);
    for (std::size_t k = 1; k < w.points.size(); ++k)
        draw_schematic_wire_segment(back, grid, {w.points[k - 1].x, w.points[k - 1].y},
                                    {w.points[k].x, w.points[k].y}, sdx, sdy);
}

// Draws a copy moved to the screen position, so the board's stored coordinates are never changed
// by drawing.
void draw_note(Canvas& back, const Annotation& a, int x, int y) {
    Annotation at = a;
    at.x = x;
    at.y = y;
    draw_annotation(back, at);
}

// Only these four kinds have a letter; the null returned for every other kind is ignored by
// put_letter.
const QImage* kind_letter(const SchematicPictures& pics, KindId kind) {
    switch (kind) {
        case KindId::Motor: return &schematic_letter(pics, SymbolLetter::M);
        case KindId::Galvanometer: return &schematic_letter(pics, SymbolLetter::G);
        case KindId::DualAmmeter: return &schematic_letter(pics, SymbolLetter::A);
        case KindId::DualVoltmeter: return &schematic_letter(pics, SymbolLetter::V);
        default: return nullptr;
    }
}

const QImage* letter_named(const SchematicPictures& pics, const std::string& text) {
    if (text == "M") return &schematic_letter(pics, SymbolLetter::M);
    if (text == "G") return &schematic_letter(pics, SymbolLetter::G);
    if (text == "A") return &schematic_letter(pics, SymbolLetter::A);
    if (text == "V") return &schematic_letter(pics, SymbolLetter::V);
    return nullptr;
}

// Skips a null pointer or a null image, so callers can pass the result of kind_letter or
// letter_named straight in.
void put_letter(Canvas& back, const QImage* letter, int x, int y) {
    if (letter && !letter->isNull()) back.draw_picture_keyed(x + 21, y + 20, *letter);
}

// Keeps the canvas's current size and weight and changes only the face, the three decorations and
// the text colour.
void label_font(Canvas& back) {
    CanvasFont f = back.font();
    f.face = "宋体";
    f.italic = f.strike_out = f.underline = false;
    back.set_font(f);
    back.set_text_colour(kBlack);
}

// Where to write a name inside a round symbol so that its ink is centred on
// the circle. The places (x + 22, y + 20) and (x + 22, y + 17) centre a name
// in the faces the board was designed with; the faces that stand in for them
// set Latin letters lower and wider in their line, which ran a meter's "V1"
// across the circle's outline. `write` writes the name with its top-left at
// the given point on the given canvas; the name is measured by writing it
// once on a scratch canvas.
Point centred_in_circle(const Canvas& back, int x, int y, const std::function<void(Canvas&, int, int)>& write) {
    // The scratch is 58 + 2 * 24 = 106 px square and the name starts at (24, 24), so ink reaching
    // up to 24 px above or left of the start point is still measured.
    constexpr int kMargin = 24;
    Canvas scratch(SCHEMATIC_SYMBOL_SIZE + 2 * kMargin, SCHEMATIC_SYMBOL_SIZE + 2 * kMargin);
    scratch.set_font(back.font());
    write(scratch, kMargin, kMargin);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int py = 0; py < scratch.height(); ++py)
        for (int px = 0; px < scratch.width(); ++px)
            if (scratch.pixel(px, py) != rgb(255, 255, 255)) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
    if (left == INT_MAX) return {x, y};  // nothing to see (a space)
    // The ink box's centre on the circle's centre, half a pixel rounded down.
    const int centre = SCHEMATIC_SYMBOL_SIZE / 2;
    // The ink box is measured from the scratch origin, so kMargin is added back to turn it into an
    // offset from the write point. Example: ink spanning columns 26..41 gives (26 + 41 + 1) / 2 =
    // 34, so x becomes x + 29 - 34 + 24 = x + 19.
    return {x + centre - (left + right + 1) / 2 + kMargin, y + centre - (top + bottom + 1) / 2 + kMargin};
}

}  // namespace

// Draws a 2-px stub on each side the orientation code gives a terminal, bridging the edge of the
// picture (drawn from x + 1 across 58 px) and the grid node; an unknown orientation draws nothing.
void draw_schematic_component_leads(Canvas& back, const Component& c, int x, int y) {
    const SymbolCode* s = symbol_code(c.orientation);
    if (!s) return;
    back.set_pen(2, kBlack);
    if (s->has_terminal(TerminalSide::Left)) back.line(x - 1, y + 30, x + 1, y + 30);
    if (s->has_terminal(TerminalSide::Right)) back.line(x + 58, y + 30, x + 60, y + 30);
    if (s->has_terminal(TerminalSide::Top)) back.line(x + 30, y - 1, x + 30, y + 1);
    if (s->has_terminal(TerminalSide::Bottom)) back.line(x + 30, y + 58, x + 30, y + 60);
}

void draw_schematic_component_label(Canvas& back, const Component& c, int x, int y,
                                    const SchematicPictures& pics) {
    const SymbolCode* s = symbol_code(c.orientation);
    if (!s) return;
    label_font(back);
    const auto label_at = [&](int lx, int ly) {
        draw_component_label(back, LabType::Schematic, c.label, c.label_single_byte, lx, ly);
    };
    // None writes nothing, At writes at the fixed offset the symbol code gives, and Round falls
    // through to the placement inside the circle below.
    switch (s->label) {
        case LabelPlace::None: return;
        case LabelPlace::At: label_at(x + s->label_at.x, y + s->label_at.y); return;
        case LabelPlace::Round: break;
    }
    // Inside the circle: what fits is counted in the width of a Chinese
    // character (two) against a letter or digit (one).
    const std::size_t width = gbk_length(c.label);
    if (width == 1) {
        if (const QImage* letter = letter_named(pics, c.label)) {
            put_letter(back, letter, x, y);
            return;
        }
        const auto write = [&c](Canvas& canvas, int lx, int ly) {
            CanvasFont f;
            f.face = "华文中宋";
            f.size = 17;
            f.bold = true;
            canvas.set_font(f);
            canvas.set_text_colour(kBlack);
            canvas.text_out(lx, ly, c.label);
        };
        // The name is measured on the scratch canvas first and written on the board only once its
        // centred place is known.
        const Point at = centred_in_circle(back, x, y, write);
        write(back, at.x, at.y);
    } else if (width == 2) {
        const auto write = [&c](Canvas& canvas, int lx, int ly) {
            label_font(canvas);
            draw_component_label(canvas, LabType::Schematic, c.label, c.label_single_byte, lx, ly);
        };
        const Point at = centred_in_circle(back, x, y, write);
        write(back, at.x, at.y);
    } else if (width >= 3) {
        put_letter(back, kind_letter(pics, c.kind), x, y);
        label_at(x + 41, y + 1);
    }
}

// The leads are drawn last so that they sit on top of the picture's edge. With names hidden, the
// kind letter stands in the circle instead.
void draw_schematic_component(Canvas& back, const Component& c, int x, int y, const DisplaySettings& display,
                              const SchematicPictures& pics) {
    const SymbolCode* s = symbol_code(c.orientation);
    if (!s) return;
    if (const QImage* picture = schematic_symbol(pics, c.orientation)) back.draw_picture_keyed(x + 1, y + 1, *picture);
    if (display.schematic_names_shown)
        draw_schematic_component_label(back, c, x, y, pics);
    else
        put_letter(back, kind_letter(pics, c.kind), x, y);
    if (display.schematic_p_marks_shown && s->p_mark) {
        CanvasFont f;
        f.size = 12;
        f.bold = true;
        back.set_font(f);
        back.set_text_colour(kBlack);
        back.text_out(x + s->p_at.x, y + s->p_at.y, "P");
    }
    draw_schematic_component_leads(back, c, x, y);
}

void draw_schematic_wire_segment(Canvas& back, const SchematicGrid& grid, GridPoint from, GridPoint to,
                                 int scroll_dx, int scroll_dy) {
    Point p = schematic_node_pixel(grid, from);
    Point q = schematic_node_pixel(grid, to);
    p = {shifted(p.x, scroll_dx), shifted(p.y, scroll_dy)};
    q = {shifted(q.x, scroll_dx), shifted(q.y, scroll_dy)};
    // Each straight segment is lengthened by one pixel at its upper or left node, whichever end
    // that is, so it covers the same pixels whichever way it was drawn; any other segment runs
    // node to node.
    if (from.col == to.col && from.row < to.row) {
        back.line(p.x, p.y - 1, q.x, q.y);
    } else if (from.col == to.col && from.row > to.row) {
        back.line(p.x, p.y, q.x, q.y - 1);
    } else if (from.row == to.row && from.col < to.col) {
        // Lengthened at the left end only, as when drawn from the right: a
        // start one pixel higher would put a step into the straight wire.
        back.line(p.x - 1, p.y, q.x, q.y);
    } else if (from.row == to.row && from.col > to.col) {
        back.line(p.x, p.y, q.x - 1, q.y);
    } else {
        back.line(p.x, p.y, q.x, q.y);
    }
}

// Once the wire has a point, the end snaps onto the horizontal or vertical line through the last
// node, along whichever distance is larger, with ties going horizontal. Example: last node (100,
// 100) and pointer (130, 110) give |30| >= |10|, so the end becomes (130, 100).
Point schematic_rubber_band_end(const SchematicGrid& grid, const SchematicGesture& g, int x, int y) {
    const Point a = schematic_node_pixel(grid, g.last_wire_point);
    Point b{x, y};
    if (!g.wire_in_progress.points.empty() && b.x != a.x && b.y != a.y) {
        if (std::abs(b.x - a.x) >= std::abs(b.y - a.y)) b.y = a.y;
        else b.x = a.x;
    }
    return b;
}

void redraw_schematic_board(Canvas& back, const SchematicBoard& board, const SchematicGesture& g,
                            SchematicGrid& grid, const DisplaySettings& display, const SchematicPictures& pics) {
    // The grid is an output here: it is recomputed from the canvas size on every redraw, and
    // callers that map pixels to nodes read it afterwards.
    compute_schematic_grid(grid, back.width(), back.height());
    back.fill(rgb(255, 255, 255));
    back.set_text_colour(kBlack);
    back.set_font(CanvasFont{});
    if (grid.shown) draw_grid(back, grid);
    back.set_pen(2, kBlack);

    const int sdx = g.scroll_dx, sdy = g.scroll_dy;
    const auto cell_pixel = [&](const Component& c) {
        const Point p = schematic_node_pixel(grid, {c.x, c.y});
        return Point{shifted(p.x, sdx), shifted(p.y, sdy)};
    };

    const SelectGrab& held = g.held;
    // held.component is 1-based, and 0 means no component is held.
    const bool component_dragged = held.moved && held.component > 0;
    // Symbols; the one being dragged is drawn last, at the pointer.
    for (std::size_t i = 0; i < board.components.size(); ++i) {
        if (component_dragged && static_cast<int>(i) + 1 == held.component) continue;
        const Component& c = board.components[i];
        const Point at = cell_pixel(c);
        draw_schematic_component(back, c, at.x, at.y, display, pics);
    }

    for (const Wire& w : board.wires) draw_wire(back, grid, w, sdx, sdy);
    // The wire being laid is drawn with the committed ones, so it lies under the dots, notes and
    // arrows.
    draw_wire(back, grid, g.wire_in_progress, sdx, sdy);

    back.set_pen(1, kBlack);
    back.set_brush(kBlack);
    const auto dot = [&](GridPoint p) {
        const Point n = schematic_node_pixel(grid, p);
        const int x = shifted(n.x, sdx), y = shifted(n.y, sdy);
        back.ellipse(x - 3, y - 3, x + 3, y + 3);
    };
    // Only junctions whose dot equals 1 get a filled 6-px disc centred on their node.
    for (const Junction& j : board.junctions)
        if (j.dot == 1) dot(j.point);
    // The wire being drawn joins the board only when it is laid; the dot its
    // start will make is shown while it is drawn.
    if (g.wire_drawing && g.wire_start_dot && !g.wire_in_progress.points.empty()) {
        const Point& first = g.wire_in_progress.points.front();
        dot({first.x, first.y});
    }

    // Notes, arrows and pen strokes are stored relative to the grid origin, so the origin and the
    // scroll are both added to them.
    const long long ox = grid.origin_x, oy = grid.origin_y;
    for (std::size_t i = 0; i < board.annotations.size(); ++i) {
        if (held.moved && static_cast<int>(i) + 1 == held.annotation) continue;
        const Annotation& a = board.annotations[i];
        draw_note(back, a, shifted(a.x, ox + sdx), shifted(a.y, oy + sdy));
    }

    for (std::size_t i = 0; i < board.arrows.size(); ++i) {
        if (held.moved && static_cast<int>(i) + 1 == held.arrow) continue;
        const Arrow& a = board.arrows[i];
        draw_arrow(back, a.type, a.colour, a.head_length, a.shaft_width, shifted(a.start_x, ox + sdx),
                   shifted(a.start_y, oy + sdy), a.dx, a.dy);
    }
    // An arrow being drawn uses the board's current arrow type, head, shaft and colour, not those
    // of any stored arrow.
    if (g.arrow.in_progress)
        draw_arrow(back, board.arrow.type, board.current_colour, board.arrow.head_length, board.arrow.shaft_width,
                   g.arrow.start.x, g.arrow.start.y, g.arrow.end.x - g.arrow.start.x, g.arrow.end.y - g.arrow.start.y);

    for (const PenDrawing& d : board.pen_drawings)
        for (const PenStroke& s : d.strokes)
            draw_polyline(back, shifted_points(s.points, ox + sdx, oy + sdy), s.width, s.colour);
    if (g.pen.stroke_in_progress)
        draw_polyline(back, shifted_points(g.pen.stroke.points, ox, oy), g.pen.stroke.width, g.pen.stroke.colour);

    // What the select tool is dragging.
    if (held.moved && held.arrow > 0 && held.arrow <= static_cast<int>(board.arrows.size())) {
        const Arrow& a = board.arrows[static_cast<std::size_t>(held.arrow - 1)];
        draw_arrow(back, a.type, a.colour, a.head_length, a.shaft_width, held.drag.x, held.drag.y, a.dx, a.dy);
    } else if (held.moved && held.annotation > 0 &&
               held.annotation <= static_cast<int>(board.annotations.size())) {
        draw_note(back, board.annotations[static_cast<std::size_t>(held.annotation - 1)], held.drag.x, held.drag.y);
    } else if (component_dragged && held.component <= static_cast<int>(board.components.size())) {
        draw_schematic_component(back, board.components[static_cast<std::size_t>(held.component - 1)], held.drag.x,
                                 held.drag.y, display, pics);
    }

    // The rubber band of the wire being drawn, from its last node towards the pointer.
    if (g.wire_drawing && g.rubber_band) {
        const Point a = schematic_node_pixel(grid, g.last_wire_point);
        const Point b = schematic_rubber_band_end(grid, g, g.pointer_x, g.pointer_y);
        back.set_pen(2, g.wire_in_progress.colour);
        back.line(a.x, a.y, b.x, b.y);
    }
}

}  // namespace vt
