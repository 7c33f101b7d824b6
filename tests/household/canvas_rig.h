// The household workbench driven through its handlers, headless: a view that
// only records what it is asked to show, a back canvas of the form's size
// (621×502: 18 × 14 cells from (40, 41)), a clock the test sets, and a
// workbench whose edit-cycle steps are recorded in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/defaults.h"
#include "core/kinds.h"
#include "core/lab_text.h"
#include "household/household_workbench.h"
#include "platform/qt_app.h"
#include "workbench/fake_note_editor.h"

namespace vt::test {

class RecordingHouseholdView : public HouseholdView {
public:
    Canvas back{621, 502};
    std::string hint_text;
    SettingsPage page = SettingsPage::Component;
    int shown_component = 0;  // last index shown on the component page, 0 cleared
    HouseholdPointer pointer = HouseholdPointer::Arrow;
    PenCursor pen = PenCursor::None;
    Tool controls_tool;
    bool controls_none = false;
    bool big_pen = false;
    std::vector<std::string> messages;
    std::vector<std::pair<Point, Point>> front_lines;
    long long clock = 100000;
    int naming_restored = 0;
    FakeNoteEditor editor;

    Canvas& back_canvas() override { return back; }
    void present_back_canvas() override {}
    void draw_on_front(Point from, Point to, int, Colour) override { front_lines.push_back({from, to}); }
    void raise_note_editor() override {}
    int work_area_width() const override { return back.width(); }
    int work_area_height() const override { return back.height(); }
    void show_hint(const std::string& text) override { hint_text = text; }
    std::string hint() const override { return hint_text; }
    void show_settings_page(SettingsPage p) override { page = p; }
    SettingsPage settings_page() const override { return page; }
    void show_component_in_settings_panel(int index) override { shown_component = index; }
    void clear_settings_panel() override { shown_component = 0; }
    void show_tool_controls(Tool tool, bool none) override {
        controls_tool = tool;
        controls_none = none;
    }
    void set_canvas_pointer(HouseholdPointer p) override {
        pointer = p;
        pen = PenCursor::None;
    }
    void set_pen_pointer(PenCursor p) override { pen = p; }
    void set_colour_bar_pointer(HouseholdPointer) override {}
    void show_current_colour() override {}
    void show_big_pen_picture(bool big) override { big_pen = big; }
    bool big_pen_picture_shown() const override { return big_pen; }
    NoteEditorControl& note_editor() override { return editor; }
    Point open_note_editor(const NotePlacement& at, Colour) override {
        editor.visible = true;
        editor.text.clear();
        editor.left = at.left;
        editor.top = at.top;
        editor.width = at.width;
        editor.height = at.height;
        return {2, 0};
    }
    void resize_note_editor(int width, int height) override {
        editor.width = width;
        editor.height = height;
    }
    Point focus_note_editor() override { return {2, 0}; }
    NoteEditorMetrics measure_note_editor(const std::string& text) override {
        // 6 px a character, lines 12 px high, "aaa" 18 px.
        int lines = 1, longest = 0, run = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++lines;
                run = 0;
            } else if (text[i] != '\r') {
                longest = std::max(longest, ++run);
            }
        }
        return {18 + 6 * longest, 12 * lines + 8, 18, 12};
    }
    void phase_naming_restored() override { ++naming_restored; }
    void message_box(const std::string&, const std::string& text) override { messages.push_back(text); }
    long long now_ms() override { return clock; }
};

// The workbench with its edit-cycle steps recorded in order.
class RecordingHouseholdWorkbench : public HouseholdWorkbench {
public:
    using HouseholdWorkbench::HouseholdWorkbench;
    std::vector<CommitStep> steps;
    // Long runs of edits may leave the board unpainted; the grid stays as the
    // last painting left it.
    bool painting = true;
    int snapshots() const { return count(CommitStep::Snapshot); }
    int analyses() const { return count(CommitStep::Analyse); }
    int count(CommitStep s) const { return static_cast<int>(std::count(steps.begin(), steps.end(), s)); }

protected:
    void analyse() override {
        steps.push_back(CommitStep::Analyse);
        HouseholdWorkbench::analyse();
    }
    void redraw(bool rebuild_hint) override {
        steps.push_back(CommitStep::Redraw);
        if (painting) HouseholdWorkbench::redraw(rebuild_hint);
    }
    void update_panel(PanelUpdate update) override {
        steps.push_back(CommitStep::Panel);
        HouseholdWorkbench::update_panel(update);
    }
    void take_snapshot() override {
        steps.push_back(CommitStep::Snapshot);
        HouseholdWorkbench::take_snapshot();
    }
};

struct HouseholdRig {
    bool app_ready = (qt_app(), true);  // the pictures need the application object
    AppState state;
    RecordingHouseholdView view;
    RecordingHouseholdWorkbench wb;

    HouseholdRig() : wb(state, view, household_pictures()) {
        state.display.phase_naming = 1;
        wb.redraw_board();  // the grid of the form's canvas
        wb.steps.clear();
    }

    HouseholdLab& lab() { return state.household; }
    HouseholdGesture& gesture() { return wb.gesture(); }
    const HouseholdGrid& grid() { return wb.grid(); }
    Component& part(int index) { return lab().components.at(static_cast<std::size_t>(index - 1)); }

    // Pixel of a grid node.
    Point node(int c, int r) { return household_node_pixel(wb.grid(), {c, r}); }

    void press(Point p) { wb.left_pressed(p.x, p.y); }
    void move(Point p) { wb.mouse_moved(p.x, p.y); }
    void release(Point p) { wb.left_released(p.x, p.y); }
    void click(Point p) {
        press(p);
        release(p);
    }
    void double_click(Point p) {
        click(p);
        wb.double_clicked(p.x, p.y);
        release(p);
    }
    // A press, a move and a release with the select tool.
    void drag(Point from, Point to) {
        press(from);
        move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        move(to);
        release(to);
    }

    // Places a part of `kind` by a press at node (c, r); its index.
    int place(KindId kind, int c, int r) {
        wb.choose_tool(Tool::place(kind));
        click(node(c, r));
        return lab().selected;
    }
    // Draws a wire through the nodes given.
    void wire(std::vector<GridPoint> nodes) {
        wb.choose_tool(TOOL_WIRE);
        for (GridPoint p : nodes) click(node(p.col, p.row));
    }
    void select_tool() { wb.choose_tool(TOOL_SELECT); }

    // The part's top-left corner on the canvas.
    Point corner(int index) { return household_component_pixel(wb.grid(), part(index)); }
    std::string lab_text() { return write_lab_text(lab()); }
    int index_of(const std::string& name) {
        for (std::size_t i = 0; i < lab().components.size(); ++i)
            if (lab().components[i].name == name) return static_cast<int>(i) + 1;
        return 0;
    }
};

}  // namespace vt::test
