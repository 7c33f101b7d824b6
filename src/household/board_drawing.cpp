#include "household/board_drawing.h"

#include <cmath>

#include "catalogue/kind_fields.h"
#include "household/analysis/picture_codes.h"
#include "platform/draw_helpers.h"

namespace vt {
namespace {

constexpr Colour kBlack = 0;
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kGridGrey = 0xECECEC;
constexpr Colour kRed = rgb(255, 0, 0);

// The shared label font: 宋体, 9 pt.
CanvasFont label_font() { return CanvasFont{}; }

int rounded(double v) { return static_cast<int>(std::lround(v)); }  // halves away from zero

Point node_pixel(const HouseholdGrid& g, Point scroll, int col, int row) {
    return {g.origin_x + HOUSEHOLD_CELL * col + scroll.x, g.origin_y + HOUSEHOLD_CELL * row + scroll.y};
}

void draw_wire(Canvas& back, const HouseholdGrid& g, Point scroll, const Wire& w) {
    back.set_pen_colour(w.colour);
    for (std::size_t k = 1; k < w.points.size(); ++k)
        draw_household_wire_segment(back, g, scroll, {w.points[k - 1].x, w.points[k - 1].y},
                                    {w.points[k].x, w.points[k].y});
}

void draw_meter_face(Canvas& back, const Component& c, int x, int y, const HouseholdPictureSet& pictures) {
    // The reading 1 .. 5 stands on the counter's last drum; 0 is printed there already.
    for (int d = 1; d <= 5; ++d)
        if (std::abs(energy_meter_reading(c) - d) <= TOLERANCE && d <= static_cast<int>(pictures.meter_digits.size()))
            back.draw_picture(x + METER_DIGIT_AT.x, y + METER_DIGIT_AT.y,
                              pictures.meter_digits[static_cast<std::size_t>(d - 1)]);
    if (part_shows(c, KindId::EnergyMeter, HouseholdShows::Disc)) {
        if (const auto mark = meter_disc_mark(meter_disc_position(c))) {
            // A one-pixel pen keeps the mark inside its rows and columns.
            back.set_pen(1, kRed);
            back.set_brush(kRed);
            back.rectangle(x + mark->left, y + METER_MARK_TOP, x + mark->right, y + METER_MARK_BOTTOM);
        }
    } else if (part_shows(c, KindId::EnergyMeter, HouseholdShows::Electronic) && meter_lamp_lit(meter_disc_position(c), energy_meter_load(c))) {
        back.draw_picture_keyed(x + METER_LAMP_AT.x, y + METER_LAMP_AT.y, pictures.meter_lamp);
    }
}

void draw_label(Canvas& back, const Component& c, int x, int y) {
    const std::optional<Point> at = household_label_offset(c.orientation);
    if (!at) return;
    CanvasFont f = back.font();
    f.italic = f.strike_out = f.underline = false;
    f.face = "宋体";
    back.set_font(f);
    back.set_text_colour(kBlack);
    draw_component_label(back, LabType::Household, c.label, c.label_single_byte, x + at->x, y + at->y, 0);
}

void draw_parts(Canvas& back, const Component& c, int x, int y, const HouseholdBoardView& view,
                const HouseholdPictureSet& pictures) {
    back.set_pen(2, kBlack);
    const bool entry = c.kind == KindId::TwoWireEntry || c.kind == KindId::ThreeWireEntry;
    const std::span<const HouseholdTick> ticks = household_ticks(c.orientation);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const int px = x + ticks[k].x, py = y + ticks[k].y;
        if (entry && view.live_neutral_short && k < 2) {
            // Live and neutral shorted: flames stand on the two terminals.
            back.draw_picture_stretched_keyed(px - 28, py - 55, 35, 57, pictures.flame);
            continue;
        }
        if (ticks[k].vertical)
            back.line(px, py, px, py + 2);
        else
            back.line(px, py, px + 2, py);
    }
}

}  // namespace

std::optional<MarkSpan> meter_disc_mark(double disc_position) {
    const int c = rounded(disc_position);
    if (c >= 26 && c <= 44) return MarkSpan{METER_WINDOW_LEFT, c + 25};
    if (c >= 45 && c <= 75) return MarkSpan{c + 5, c + 25};
    if (c >= 76 && c <= 95) return MarkSpan{c + 5, METER_WINDOW_RIGHT};
    return std::nullopt;
}

bool meter_lamp_lit(double disc_position, double load) {
    const int c = rounded(disc_position);
    return load > TOLERANCE && c >= 25 && c <= 90;
}

void draw_household_component(Canvas& back, const Component& c, int x, int y, const HouseholdBoardView& view,
                              const HouseholdPictureSet& pictures) {
    // A code that names no picture (a damaged file) draws nothing of the part.
    if (c.orientation < 1 || c.orientation > static_cast<int>(pictures.parts.size())) return;
    back.draw_picture_keyed(x + 1, y + 1, pictures.parts[static_cast<std::size_t>(c.orientation - 1)]);
    if (c.kind == KindId::EnergyMeter) draw_meter_face(back, c, x, y, pictures);
    if (view.names_shown) draw_label(back, c, x, y);
    draw_parts(back, c, x, y, view, pictures);
}

void draw_household_wire_segment(Canvas& back, const HouseholdGrid& grid, Point scroll, GridPoint p, GridPoint q) {
    const Point a = node_pixel(grid, scroll, p.col, p.row), b = node_pixel(grid, scroll, q.col, q.row);
    // Each direction of a straight piece starts or ends one pixel short, as
    // the board has always drawn its wires; a piece along a row stays on its row.
    if (p.col == q.col && p.row < q.row)
        back.line(a.x, a.y - 1, b.x, b.y);
    else if (p.col == q.col && p.row > q.row)
        back.line(a.x, a.y, b.x, b.y - 1);
    else if (p.row == q.row && p.col < q.col)
        back.line(a.x - 1, a.y, b.x, b.y);
    else if (p.row == q.row && p.col > q.col)
        back.line(a.x, a.y, b.x - 1, b.y);
    else
        back.line(a.x, a.y, b.x, b.y);
}

void draw_household_annotation(Canvas& back, const HouseholdGrid& grid, Point scroll, const Annotation& a,
                               bool at_drag_position, Point at) {
    Annotation placed = a;
    if (at_drag_position) {
        placed.x = at.x;
        placed.y = at.y;
    } else {
        placed.x = grid.origin_x + a.x + scroll.x;
        placed.y = grid.origin_y + a.y + scroll.y;
    }
    draw_annotation(back, placed);
}

void redraw_household_board(Canvas& back, const HouseholdLab& lab, HouseholdGrid& grid,
                            const HouseholdGesture& gesture, const HouseholdBoardView& view,
                            const HouseholdPictureSet& pictures, HouseholdRenderView& shown_on) {
    // 1. A clean canvas, black text in the label font.
    back.fill(kWhite);
    back.set_text_colour(kBlack);
    back.set_font(label_font());

    // 2. The grid for this canvas size.
    grid = household_grid_for_canvas(back.width(), back.height(), grid.shown);
    const int x0 = grid.origin_x, y0 = grid.origin_y;
    const Point scroll = gesture.scroll_offset;

    // 3. The dotted grid; it does not move with the board.
    if (grid.shown) {
        back.set_pen(1, kGridGrey, PenStyle::Dot);
        for (int i = 0; i <= grid.rows; ++i)
            back.line(x0, y0 + HOUSEHOLD_CELL * i, x0 + HOUSEHOLD_CELL * grid.columns, y0 + HOUSEHOLD_CELL * i);
        for (int j = 0; j <= grid.columns; ++j)
            back.line(x0 + HOUSEHOLD_CELL * j, y0, x0 + HOUSEHOLD_CELL * j, y0 + HOUSEHOLD_CELL * grid.rows);
    }

    // 4. and 5. The parts, but the one being dragged.
    back.set_pen(2, kBlack);
    for (std::size_t i = 0; i < lab.components.size(); ++i) {
        if (static_cast<int>(i) + 1 == lab.selected && gesture.component_moved()) continue;
        const Component& c = lab.components[i];
        const Point at = node_pixel(grid, scroll, c.x, c.y);
        draw_household_component(back, c, at.x, at.y, view, pictures);
    }

    // 6. and 7. Wires, then the wire being drawn, each in its colour.
    back.set_pen(2, kBlack);
    for (const Wire& w : lab.wires) draw_wire(back, grid, scroll, w);
    draw_wire(back, grid, scroll, gesture.wire_in_progress);

    // 8. A dot wherever three or more meet.
    back.set_pen_colour(kBlack);
    back.set_brush(kBlack);
    const auto dot = [&](int col, int row) {
        const Point p = node_pixel(grid, scroll, col, row);
        back.ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    };
    for (const Junction& j : lab.junctions)
        if (j.dot) dot(j.point.col, j.point.row);
    // The wire being drawn joins the board only when it is laid; the dot its
    // start will make is shown while it is drawn.
    if (gesture.wire_drawing && gesture.wire_start_dot && !gesture.wire_in_progress.points.empty())
        dot(gesture.wire_in_progress.points.front().x, gesture.wire_in_progress.points.front().y);

    // 9. Notes, but the one being dragged.
    for (std::size_t i = 0; i < lab.annotations.size(); ++i) {
        if (static_cast<int>(i) + 1 == gesture.grab.annotation && gesture.annotation_moved()) continue;
        draw_household_annotation(back, grid, scroll, lab.annotations[i], false, {});
    }

    // 10. Arrows, but the one being dragged.
    for (std::size_t i = 0; i < lab.arrows.size(); ++i) {
        if (static_cast<int>(i) + 1 == gesture.grab.arrow && gesture.arrow_moved()) continue;
        const Arrow& a = lab.arrows[i];
        draw_arrow(back, a.type, a.colour, a.head_length, a.shaft_width, x0 + a.start_x + scroll.x,
                   y0 + a.start_y + scroll.y, a.dx, a.dy);
    }

    // 11. The arrow being drawn.
    if (gesture.arrow.in_progress)
        draw_arrow(back, lab.arrow.type, lab.current_colour, lab.arrow.head_length, lab.arrow.shaft_width,
                   gesture.arrow.start.x, gesture.arrow.start.y, gesture.arrow.end.x - gesture.arrow.start.x,
                   gesture.arrow.end.y - gesture.arrow.start.y);

    // 12. Pen drawings, stored relative to the grid origin.
    for (const PenDrawing& d : lab.pen_drawings)
        for (const PenStroke& s : d.strokes) draw_polyline(back, s.points, s.width, s.colour, x0 + scroll.x, y0 + scroll.y);

    // 13. The stroke being drawn (the board is not being dragged meanwhile).
    if (gesture.pen.stroke_in_progress)
        draw_polyline(back, gesture.pen.stroke.points, gesture.pen.stroke.width, gesture.pen.stroke.colour, x0, y0);

    // 14. What the select tool is dragging, at the drag position.
    const auto valid = [](int index, std::size_t size) { return index > 0 && index <= static_cast<int>(size); };
    const SelectGrab& grab = gesture.grab;
    if (gesture.arrow_moved() && valid(grab.arrow, lab.arrows.size())) {
        const Arrow& a = lab.arrows[static_cast<std::size_t>(grab.arrow - 1)];
        draw_arrow(back, a.type, a.colour, a.head_length, a.shaft_width, grab.drag.x, grab.drag.y, a.dx, a.dy);
    } else if (gesture.annotation_moved() && valid(grab.annotation, lab.annotations.size())) {
        draw_household_annotation(back, grid, scroll, lab.annotations[static_cast<std::size_t>(grab.annotation - 1)],
                                  true, grab.drag);
    } else if (gesture.component_moved() && valid(grab.component, lab.components.size())) {
        back.set_pen(2, kBlack);
        draw_household_component(back, lab.components[static_cast<std::size_t>(grab.component - 1)], grab.drag.x,
                                 grab.drag.y, view, pictures);
    }

    // 15. Show it, with the note editor kept on top.
    shown_on.present(back);
    shown_on.raise_note_editor();
}

void redraw_household_board(Canvas& back, const HouseholdLab& lab, HouseholdGrid& grid,
                            const HouseholdGesture& gesture, const HouseholdBoardView& view,
                            const HouseholdPictureSet& pictures) {
    NoHouseholdRenderView nowhere;
    redraw_household_board(back, lab, grid, gesture, view, pictures, nowhere);
}

}  // namespace vt
