// The pointer moving over 家电前画板: the hint line, the arrow being drawn,
// the pen stroke by its line style, the wire's rubber band, the test pen's
// glow and the select tool's drags.
#include <cstdlib>

#include "household/analysis/test_pen.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"
#include "platform/draw_helpers.h"

namespace vt {

namespace {

// How far from the edge of the drawing area an arrow being drawn is committed.
constexpr int ARROW_EDGE_MARGIN = 15;

void update_hint_line(HouseholdCanvas& c) {
    const Tool tool = c.lab.current_tool;
    if (c.ui.wire_drawing == 1)
        c.view.show_hint(std::string(HOUSEHOLD_WIRE_HINT));
    else if (!c.analysis.hint.empty())
        c.view.show_hint(c.analysis.hint);
    else if (tool == TOOL_SELECT)
        c.view.show_hint(std::string(HOUSEHOLD_SELECT_HINT));
    else if (tool == TOOL_DELETE)
        c.view.show_hint(std::string(HOUSEHOLD_DELETE_HINT));
    else if (tool == TOOL_ANNOTATION || tool == TOOL_ARROW || tool == TOOL_PEN)
        c.view.show_hint("");
}

void arrow_move(HouseholdCanvas& c, int x, int y) {
    HouseholdInteraction& ui = c.ui;
    if (ui.arrow_started == 0) {
        if (std::abs(x - ui.press_point.x) < 2 && std::abs(y - ui.press_point.y) < 2) return;
        ui.arrow_started = 1;
    }
    ui.arrow_end = {x, y};
    c.commit(Change::view_only());
    const int w = c.view.canvas_width(), h = c.view.canvas_height();
    if (x < ARROW_EDGE_MARGIN || y < ARROW_EDGE_MARGIN || x > w - ARROW_EDGE_MARGIN || y > h - ARROW_EDGE_MARGIN) {
        // At the edge of the drawing area the arrow is finished where it stands.
        ui.button_down = 0;
        ui.arrow_started = 0;
        commit_household_arrow(c, x, y);
    }
}

void stroke_move(HouseholdCanvas& c, int x, int y) {
    HouseholdInteraction& ui = c.ui;
    const Point p{x - c.grid.origin_x, y - c.grid.origin_y};
    std::vector<Point>& points = ui.stroke.points;
    const std::string& style = c.lab.pen_line_style;
    if (style == "自由曲线") {
        points.push_back(p);
        // Only the stroke is painted over the last picture.
        draw_polyline(c.view.back_canvas(), points, ui.stroke.width, c.lab.current_colour, c.grid.origin_x,
                      c.grid.origin_y);
        c.view.present_back_canvas();
        return;
    }
    if (points.empty()) return;
    const Point first = points.front();
    if (style == "自由直线")
        points = {first, p};
    else if (style == "垂直线")
        points = {first, {first.x, p.y}};
    else if (style == "水平线")
        points = {first, {p.x, first.y}};
    else
        return;
    c.commit(Change::view_only());
}

void rubber_band(HouseholdCanvas& c, int x, int y) {
    c.commit(Change::view_only());
    const HouseholdInteraction& ui = c.ui;
    const Point last = household_node_pixel(c.grid, ui.last_wire_point);
    Point q{x, y};
    if (!ui.wire_in_progress.points.empty() && q.x != last.x && q.y != last.y) {
        if (std::abs(q.x - last.x) >= std::abs(q.y - last.y))
            q.y = last.y;
        else
            q.x = last.x;
    }
    c.view.draw_on_front(last, q, 2, ui.wire_in_progress.colour);
}

void test_pen_move(HouseholdCanvas& c, int x, int y) {
    if (!c.view.big_pen_picture_shown()) c.view.show_big_pen_picture(true);
    const PenCursor before = c.ui.pen_cursor;
    c.ui.pen_cursor = pen_cursor_after_move(before, c.analysis.live_set, pen_tip_at(c.lab, c.grid, x, y));
    if (c.ui.pen_cursor != before) c.view.set_pen_pointer(c.ui.pen_cursor);
}

void select_drag(HouseholdCanvas& c, int x, int y) {
    HouseholdLab& lab = c.lab;
    HouseholdInteraction& ui = c.ui;
    const int dx = x - ui.press_point.x, dy = y - ui.press_point.y;
    if (ui.dragged_drawing >= 1 && ui.dragged_drawing <= static_cast<int>(lab.pen_drawings.size())) {
        // The drawing moves in the data, always from its copy taken at the press.
        ui.drawing_moved = 1;
        PenDrawing& d = lab.pen_drawings[static_cast<std::size_t>(ui.dragged_drawing - 1)];
        d = ui.drawing_copy;
        for (PenStroke& s : d.strokes)
            for (Point& p : s.points) {
                p.x += dx;
                p.y += dy;
            }
        c.commit(Change::view_only());
    } else if (ui.dragged_arrow >= 1) {
        ui.arrow_moved = 1;
        ui.drag_position = {ui.grab_origin.x + dx, ui.grab_origin.y + dy};
        c.commit(Change::view_only());
    } else if (ui.dragged_annotation >= 1) {
        ui.annotation_moved = 1;
        ui.drag_position = {ui.grab_origin.x + dx, ui.grab_origin.y + dy};
        c.commit(Change::view_only());
    } else if (ui.dragged_component >= 1) {
        ui.component_moved = 1;
        if (ui.component_detached == 0) {
            detach_household_component(lab, ui.dragged_component);
            ui.component_detached = 1;
        }
        ui.drag_position = {ui.grab_origin.x + dx, ui.grab_origin.y + dy};
        c.commit(Change::view_only());
    } else if (ui.dragged_drawing == 0) {
        ui.board_scrolling = 1;
        ui.scroll_offset = {dx, dy};
        c.commit(Change::view_only());
    }
}

}  // namespace

void on_household_front_canvas_mouse_moved(HouseholdCanvas& c, int x, int y) {
    update_hint_line(c);
    const Tool tool = c.lab.current_tool;
    HouseholdInteraction& ui = c.ui;
    if (ui.button_down == 1 && tool == TOOL_ARROW) {
        arrow_move(c, x, y);
    } else if (ui.stroke_in_progress == 1) {
        stroke_move(c, x, y);
    } else if (ui.wire_drawing == 1) {
        rubber_band(c, x, y);
    } else if (tool == TOOL_TEST_PEN) {
        test_pen_move(c, x, y);
    } else if (tool == TOOL_SELECT && ui.button_down == 1) {
        select_drag(c, x, y);
    }
}

}  // namespace vt
