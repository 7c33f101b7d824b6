// The household board's tools: the switch between them with its page,
// pointers and hint, the colour bars, the test pen's grips, the grid icon, and
// the note editor's commit.
#include <cmath>

#include "core/undo.h"
#include "household/analysis/test_pen.h"
#include "household/canvas/household_canvas.h"

namespace vt {

namespace {

bool is_drawing_tool(Tool t) {
    return t == TOOL_WIRE || t == TOOL_ANNOTATION || t == TOOL_ARROW || t == TOOL_PEN;
}

}  // namespace

std::string_view household_colour_bar_hint(Tool tool) {
    if (tool == TOOL_ARROW) return "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。";
    if (tool == TOOL_ANNOTATION) return "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。";
    if (tool == TOOL_WIRE) return "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。";
    if (tool == TOOL_PEN) return "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。";
    return "颜料刷子用法： 用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n"
           "取消颜料刷子： 在作图区右击鼠标可切换到选择工具。";
}

std::string household_arrow_limit_hint(int limit) {
    return std::string(HOUSEHOLD_ARROW_LIMIT_HINT_HEAD) + std::to_string(limit) + "。";
}

// ---- the note editor -------------------------------------------------------------------

DrawingOrigin household_drawing_origin(const HouseholdGrid& grid) { return {grid.origin_x, grid.origin_y}; }

void commit_note(HouseholdContext& c) {
    commit_note_editor(c.view.note_editor(), c.gesture.note, c.edit, household_drawing_origin(c.grid));
}

void on_note_text_changed(HouseholdContext& c) {
    const NoteEditorMetrics m = c.view.measure_note_editor(c.view.note_editor().note_editor_text());
    c.gesture.note.width = m.width;
    c.gesture.note.height = m.height;
    c.view.resize_note_editor(m.width, m.height);
}

void refit_note_editor(HouseholdContext& c) {
    NoteEditorState& note = c.gesture.note;
    NoteEditorControl& editor = c.view.note_editor();
    const bool shown = editor.note_editor_visible();
    const NoteEditorMetrics m = c.view.measure_note_editor(shown ? editor.note_editor_text() : "");
    note.margin = m.margin;
    note.line_height = m.line_height;
    note.width = m.width;
    note.height = m.height;
    if (!shown) return;
    c.view.resize_note_editor(m.width, m.height);
    note.caret = c.view.focus_note_editor();
}

// ---- switching tools -------------------------------------------------------------------

void switch_household_tool(HouseholdContext& c, Tool t) {
    commit_note(c);
    HouseholdView& v = c.view;
    HouseholdGesture& gesture = c.gesture;
    if (t == TOOL_ARROW) {
        v.show_settings_page(SettingsPage::Arrow);
        gesture.note.editing = false;
        v.set_canvas_pointer(HouseholdPointer::Arrow);
        v.set_colour_bar_pointer(HouseholdPointer::Arrow);
        v.show_hint("");
        v.show_current_colour();  // the arrow preview
    } else if (t == TOOL_ANNOTATION) {
        v.show_settings_page(SettingsPage::Note);
        gesture.note.editing = true;
        v.set_canvas_pointer(HouseholdPointer::IBeam);
        v.set_colour_bar_pointer(HouseholdPointer::Arrow);
        v.show_hint("");
    } else if (t == TOOL_PEN) {
        v.show_settings_page(SettingsPage::Pen);
        v.set_canvas_pointer(HouseholdPointer::Cross);
        v.set_colour_bar_pointer(HouseholdPointer::Cross);
        v.show_hint("");
    } else if (t == TOOL_SELECT) {
        v.show_settings_page(SettingsPage::Component);
        gesture.note.editing = false;
        v.set_canvas_pointer(HouseholdPointer::Hand);
        v.set_colour_bar_pointer(HouseholdPointer::Brush);
        v.show_hint(std::string(HOUSEHOLD_SELECT_HINT));
    } else if (t == TOOL_WIRE) {
        v.show_settings_page(SettingsPage::Component);
        gesture.note.editing = false;
        v.set_canvas_pointer(HouseholdPointer::Arrow);
        v.set_colour_bar_pointer(HouseholdPointer::Arrow);
        v.show_hint(std::string(HOUSEHOLD_WIRE_HINT));
    } else if (t == TOOL_DELETE) {
        v.show_settings_page(SettingsPage::Component);
        gesture.note.editing = false;
        v.set_canvas_pointer(HouseholdPointer::Eraser);
        v.set_colour_bar_pointer(HouseholdPointer::Brush);
        v.show_hint(std::string(HOUSEHOLD_DELETE_HINT));
    } else if (t == TOOL_COLOUR) {
        // Reached by picking a colour; the page and the hint stay.
        v.set_canvas_pointer(HouseholdPointer::Brush);
    } else if (t == TOOL_TEST_PEN) {
        // Reached by choosing a grip on the test-pen page.
        if (gesture.pen_cursor != PenCursor::None) v.set_pen_pointer(gesture.pen_cursor);
    } else {
        v.show_settings_page(SettingsPage::Component);
        gesture.note.editing = false;
        v.set_canvas_pointer(HouseholdPointer::Arrow);
        v.set_colour_bar_pointer(HouseholdPointer::Brush);
        v.show_hint(std::string(HOUSEHOLD_PLACE_HINT));
    }
}

void choose_household_tool(HouseholdContext& c, Tool tool) {
    c.records.current_tool = tool;
    switch_household_tool(c, tool);
    c.view.show_tool_controls(tool, false);
}

void reset_household_tools(HouseholdContext& c) {
    c.records.current_tool = TOOL_SELECT;
    c.view.show_tool_controls(TOOL_SELECT, false);
    commit_note(c);
    switch_household_tool(c, TOOL_SELECT);
}

void pick_household_colour(HouseholdContext& c, Colour colour) {
    HouseholdLab& lab = c.records;
    lab.current_colour = colour;
    if (!is_drawing_tool(lab.current_tool)) {
        lab.current_tool = TOOL_COLOUR;
        c.view.set_canvas_pointer(HouseholdPointer::Brush);
        c.view.show_tool_controls(TOOL_COLOUR, true);
    }
    c.view.show_current_colour();
}

void choose_household_test_pen(HouseholdContext& c, bool held_correctly) {
    commit_note(c);
    c.records.current_tool = TOOL_TEST_PEN;
    c.gesture.note.editing = false;
    c.gesture.pen_cursor = pen_cursor_for_grip(held_correctly);
    c.view.show_tool_controls(TOOL_TEST_PEN, true);
    c.view.set_pen_pointer(c.gesture.pen_cursor);
}

void leave_household_test_pen(HouseholdContext& c) {
    c.view.show_settings_page(SettingsPage::Component);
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
    HouseholdView& v = c.view;
    v.note_editor().hide_note_editor();
    v.note_editor().set_note_editor_text("");
    v.show_hint("");
    v.show_settings_page(SettingsPage::Component);
    // The pointer follows the tool, which stays.
    const Tool tool = c.records.current_tool;
    if (tool == TOOL_TEST_PEN && c.gesture.pen_cursor != PenCursor::None)
        v.set_pen_pointer(c.gesture.pen_cursor);
    else if (tool == TOOL_SELECT)
        v.set_canvas_pointer(HouseholdPointer::Hand);
    else if (tool == TOOL_DELETE)
        v.set_canvas_pointer(HouseholdPointer::Eraser);
    else if (tool == TOOL_COLOUR)
        v.set_canvas_pointer(HouseholdPointer::Brush);
    else if (tool == TOOL_ANNOTATION)
        v.set_canvas_pointer(HouseholdPointer::IBeam);
    else if (tool == TOOL_PEN)
        v.set_canvas_pointer(HouseholdPointer::Cross);
    else
        v.set_canvas_pointer(HouseholdPointer::Arrow);
    c.commit({.panel = PanelUpdate::Clear});
}

}  // namespace vt
