// The mouse on 家电前画板: every event goes to the current tool, or to the
// tool whose gesture is under way (household/canvas/tools).
#include <optional>
#include <string>
#include <string_view>

#include "household/canvas/household_canvas.h"
#include "household/canvas/tools/tools.h"

namespace vt {

namespace {

// The hint line as the pointer moves: a wire being drawn shows the wire
// tool's words whatever tool is current, then the analysis has its say, then
// the current tool; a tool with no words of its own leaves the line as it is.
void update_hint_line(HouseholdContext& c) {
    const ToolDispatch<HouseholdContext>& tools = household_tools();
    std::optional<std::string_view> hint = tools[ToolId::Wire].hint(c);
    if (!hint && !c.analysis.hint.empty()) hint = c.analysis.hint;
    if (!hint) hint = tools[c.records.current_tool].hint(c);
    if (hint) c.area.show_hint(std::string(*hint));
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
    household_tools().route_move(c, GRID_MOVE_ORDER, c.records.current_tool.id, x, y);
}

void on_household_front_canvas_left_mouse_released(HouseholdContext& c, int x, int y) {
    c.gesture.button_down = false;
    household_tools().route_release(c, GRID_RELEASE_ORDER, c.records.current_tool.id, x, y);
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
