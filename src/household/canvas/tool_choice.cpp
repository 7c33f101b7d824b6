// The household board's tools: choosing them (the shared choice, with the
// lab's tools), the colour bars, the test pen's grips, the grid icon, and
// emptying the board.
#include "core/undo.h"
#include "household/analysis/test_pen.h"
#include "household/canvas/household_canvas.h"
#include "household/canvas/tools/tools.h"
#include "workbench/tool_choice.h"

namespace vt {

std::string_view household_colour_bar_hint(Tool tool) {
    if (tool == TOOL_ARROW) return "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。";
    if (tool == TOOL_ANNOTATION) return "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。";
    if (tool == TOOL_WIRE) return "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。";
    if (tool == TOOL_PEN) return "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。";
    return "颜料刷子用法： 用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n"
           "取消颜料刷子： 在作图区右击鼠标可切换到选择工具。";
}

// ---- choosing tools -----------------------------------------------------------------------

void choose_household_tool(HouseholdContext& c, Tool tool) { choose_tool(c, household_tools(), tool); }

void reset_household_tools(HouseholdContext& c) { choose_tool(c, household_tools(), TOOL_SELECT); }

void pick_household_colour(HouseholdContext& c, Colour colour) { pick_colour(c, household_tools(), colour); }

void choose_household_test_pen(HouseholdContext& c, bool held_correctly) {
    c.gesture.pen_cursor = pen_cursor_for_grip(held_correctly);
    choose_tool(c, household_tools(), TOOL_TEST_PEN);
}

void leave_household_test_pen(HouseholdContext& c) {
    reset_household_tools(c);
    c.view.show_big_pen_picture(false);
}

void toggle_household_grid(HouseholdContext& c) {
    c.grid.shown = !c.grid.shown;
    c.commit(Change::view_only());
}

// ---- the board as a whole ---------------------------------------------------------------

void clear_household_lab(HouseholdContext& c) {
    clear_records(c.records);
    c.analysis.clear();
    end_household_gestures(c.gesture);
    WorkArea& area = c.area;
    area.note_editor().hide_note_editor();
    area.note_editor().set_note_editor_text("");
    area.show_hint("");
    area.show_settings_page(SettingsPage::Component);
    // The pointer follows the tool, which stays.
    show_tool_pointer(c, household_tools());
    c.commit({.panel = PanelUpdate::Clear});
}

}  // namespace vt
