// The pointer moving over 家电前画板: the hint line, the arrow being drawn,
// the pen stroke by its line style, the wire's rubber band, the test pen's
// glow and the select tool's drags.
#include <cstdlib>

#include "household/analysis/test_pen.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"
#include "platform/draw_helpers.h"
#include "workbench/drawing_tools.h"

namespace vt {

namespace {

void update_hint_line(HouseholdContext& c) {
    const Tool tool = c.records.current_tool;
    if (c.gesture.wire_drawing == 1)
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

void arrow_move(HouseholdContext& c, int x, int y) {
    // At the edge of the work area the arrow is stored where it stands,
    // with the button still down; the release then finds nothing to do.
    if (follow_arrow(c.gesture.arrow, c.edit, x, y, c.view.work_area_width(), c.view.work_area_height(),
                     household_drawing_origin(c.grid)) == ArrowMove::Committed)
        c.gesture.button_down = 0;
}

void stroke_move(HouseholdContext& c, int x, int y) {
    const DrawingOrigin origin = household_drawing_origin(c.grid);
    if (follow_stroke(c.gesture.pen, c.edit, c.records.pen_line_style, x, y, origin) != StrokeMove::StrokeOnly) return;
    // A free curve is painted over the last picture, without a repaint.
    const PenStroke& s = c.gesture.pen.stroke;
    draw_polyline(c.view.back_canvas(), s.points, s.width, c.records.current_colour, origin.x, origin.y);
    c.view.present_back_canvas();
}

void rubber_band(HouseholdContext& c, int x, int y) {
    c.commit(Change::view_only());
    const HouseholdGesture& gesture = c.gesture;
    const Point last = household_node_pixel(c.grid, gesture.last_wire_point);
    Point q{x, y};
    if (!gesture.wire_in_progress.points.empty() && q.x != last.x && q.y != last.y) {
        if (std::abs(q.x - last.x) >= std::abs(q.y - last.y))
            q.y = last.y;
        else
            q.x = last.x;
    }
    c.view.draw_on_front(last, q, 2, gesture.wire_in_progress.colour);
}

void test_pen_move(HouseholdContext& c, int x, int y) {
    if (!c.view.big_pen_picture_shown()) c.view.show_big_pen_picture(true);
    const PenCursor before = c.gesture.pen_cursor;
    c.gesture.pen_cursor = pen_cursor_after_move(before, c.analysis.live_set, pen_tip_at(c.records, c.grid, x, y));
    if (c.gesture.pen_cursor != before) c.view.set_pen_pointer(c.gesture.pen_cursor);
}

void select_drag(HouseholdContext& c, int x, int y) {
    HouseholdGesture& gesture = c.gesture;
    const int dx = x - gesture.press_point.x, dy = y - gesture.press_point.y;
    const GrabDrag what = drag_grabbed(gesture.grab, c.records, dx, dy);
    if (what == GrabDrag::Component && gesture.grab.component_detached == 0) {
        // Taken up at its first move: its terminals leave the junctions.
        detach_household_component(c.records, gesture.grab.component);
        gesture.grab.component_detached = 1;
    }
    if (what == GrabDrag::Nothing) {
        if (gesture.grab.holds_something()) return;
        gesture.board_scrolling = 1;
        gesture.scroll_offset = {dx, dy};
    }
    c.commit(Change::view_only());
}

}  // namespace

void on_household_front_canvas_mouse_moved(HouseholdContext& c, int x, int y) {
    update_hint_line(c);
    const Tool tool = c.records.current_tool;
    HouseholdGesture& gesture = c.gesture;
    if (gesture.button_down == 1 && tool == TOOL_ARROW) {
        arrow_move(c, x, y);
    } else if (gesture.pen.stroke_in_progress == 1) {
        stroke_move(c, x, y);
    } else if (gesture.wire_drawing == 1) {
        rubber_band(c, x, y);
    } else if (tool == TOOL_TEST_PEN) {
        test_pen_move(c, x, y);
    } else if (tool == TOOL_SELECT && gesture.button_down == 1) {
        select_drag(c, x, y);
    }
}

}  // namespace vt
