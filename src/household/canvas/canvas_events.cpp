// The mouse on 家电前画板: every event goes to the current tool, or to the
// tool whose gesture is under way (household/canvas/tools).
#include "household/canvas/household_canvas.h"
#include "household/canvas/tools/tools.h"

namespace vt {

namespace {

void update_hint_line(HouseholdContext& c) {
    const Tool tool = c.records.current_tool;
    if (c.gesture.wire_drawing)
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

// Which tool a release belongs to: the one whose gesture is under way.
ToolId release_owner(const HouseholdContext& c) {
    const HouseholdGesture& g = c.gesture;
    if (g.pen.stroke_in_progress) return ToolId::Pen;
    if (g.arrow.armed) return ToolId::Arrow;  // a click without a move of 2 px stores nothing
    if (g.grab.moved || g.board_scrolling) return ToolId::Select;
    return c.records.current_tool.id;
}

}  // namespace

void on_household_front_canvas_left_mouse_pressed(HouseholdContext& c, int x, int y) {
    c.gesture.note.editing = false;
    commit_note(c);
    c.gesture.press_point = {x, y};
    household_tools()[c.records.current_tool].press(c, x, y);
}

void on_household_front_canvas_mouse_moved(HouseholdContext& c, int x, int y) {
    update_hint_line(c);
    household_tools()[move_owner<HouseholdGridBoard>(c)].move(c, x, y);
}

void on_household_front_canvas_left_mouse_released(HouseholdContext& c, int x, int y) {
    c.gesture.button_down = false;
    household_tools()[release_owner(c)].release(c, x, y);
    c.gesture.grab.drop();
}

void on_household_front_canvas_right_mouse_pressed(HouseholdContext& c) {
    if (household_tools()[c.records.current_tool].right_press(c, 0, 0)) return;
    // Any other tool gives way to the select tool.
    c.view.show_big_pen_picture(false);
    reset_household_tools(c);
}

void on_household_front_canvas_lost_focus(HouseholdContext& c) { household_tools()[c.records.current_tool].cancel(c); }

void on_household_front_canvas_double_clicked(HouseholdContext& c, int x, int y) {
    household_tools()[c.records.current_tool].double_click(c, x, y);
}

}  // namespace vt
