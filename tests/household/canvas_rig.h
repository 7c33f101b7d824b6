// The household workbench driven through its handlers, headless: a work area
// and view that only record what they are asked to show, a back canvas of the
// form's size (621×502: 18 × 14 cells from (40, 41)), a clock the test sets,
// and a workbench whose edit-cycle steps are recorded in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/defaults.h"
#include "core/kinds.h"
#include "core/lab_text.h"
#include "household/household_workbench.h"
#include "platform/qt_app.h"
#include "workbench/recording_work_area.h"

namespace vt::test {

// The work area and the rest of the household view, recorded.
class RecordingHouseholdView : public HouseholdView, public RecordingWorkArea {
public:
    int shown_component = 0;  // last index shown on the component page, 0 cleared
    PenCursor pen = PenCursor::None;
    bool big_pen = false;
    std::vector<std::pair<Point, Point>> front_lines;
    int naming_restored = 0;

    void draw_on_front(Point from, Point to, int, Colour) override { front_lines.push_back({from, to}); }
    void show_component_in_settings_panel(int index) override { shown_component = index; }
    void clear_settings_panel() override { shown_component = 0; }
    // A tool's own pointer puts the test pen's away.
    void show_tool(Tool tool, const ToolFace& face) override {
        RecordingWorkArea::show_tool(tool, face);
        if (face.pointer) pen = PenCursor::None;
    }
    void set_pen_pointer(PenCursor p) override { pen = p; }
    void show_big_pen_picture(bool big) override { big_pen = big; }
    bool big_pen_picture_shown() const override { return big_pen; }
    void phase_naming_restored() override { ++naming_restored; }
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

    HouseholdRig() : wb(state, view, view, household_pictures()) {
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
