// A schematic board with its gesture state, a recording work area and an edit
// commit that paints the board on a 621x502 canvas (the design size of the
// work area), with helpers that drive the handlers as the mouse does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/undo.h"
#include "platform/qt_app.h"
#include "schematic/board_render.h"
#include "schematic/canvas_handlers.h"
#include "schematic/codes.h"
#include "schematic/wiring.h"
#include "workbench/grid_junctions.h"
#include "workbench/recording_work_area.h"

namespace vt::testing_support {

// Records what the handlers ask of the work area: the caret of a freshly
// opened note editor at (1, 1), the clock at 10 s.
class FakeSchematicWorkArea : public test::RecordingWorkArea {
public:
    FakeSchematicWorkArea() {
        caret = {1, 1};
        clock = 10'000;
    }
};

// Paints the board as the window's commit does and records each step.
class PaintingCommit : public EditCommit {
public:
    PaintingCommit(SchematicBoard& board, SchematicGesture& gesture, SchematicGrid& grid,
                   DisplaySettings& display)
        : EditCommit(board), back(621, 502), board_(board), gesture_(gesture), grid_(grid), display_(display) {}

    std::vector<CommitStep> steps;
    std::vector<PanelUpdate> panels;
    // Why each refused edit was taken back, as its box would say.
    std::vector<std::string> refusals;
    Canvas back;
    // Long runs of edits may skip the painting; the grid stays as it was.
    bool painting = true;

    void paint() { redraw_schematic_board(back, board_, gesture_, grid_, display_, schematic_pictures()); }

protected:
    void redraw(bool) override {
        steps.push_back(CommitStep::Redraw);
        if (painting) paint();
    }
    void update_panel(PanelUpdate p) override {
        steps.push_back(CommitStep::Panel);
        panels.push_back(p);
    }
    void take_snapshot() override {
        steps.push_back(CommitStep::Snapshot);
        EditCommit::take_snapshot();
    }
    void tell_edit_refused(const std::string& why) override { refusals.push_back(why); }

private:
    SchematicBoard& board_;
    SchematicGesture& gesture_;
    SchematicGrid& grid_;
    DisplaySettings& display_;
};

// Every wire has two points or more and a number of its own; every junction
// has two members or more, lists none twice, carries its dot exactly when it
// has three or more, and names only wires that start or end at its point.
inline void expect_board_invariants(const SchematicBoard& b) {
    std::set<int> numbers;
    for (const Wire& w : b.wires) {
        EXPECT_GE(w.points.size(), 2u) << "wire " << w.number;
        EXPECT_TRUE(numbers.insert(w.number).second) << "wire number " << w.number << " twice";
        EXPECT_LE(w.number, b.next_wire_id);
    }
    std::set<std::pair<int, int>> points;
    for (const Junction& j : b.junctions) {
        const int members = junction_member_count(j);
        EXPECT_GE(members, 2) << "junction at " << j.point.col << "," << j.point.row;
        EXPECT_EQ(j.dot, members >= 3 ? 1 : 0);
        EXPECT_TRUE(points.insert({j.point.col, j.point.row}).second) << "two junctions at one point";
        EXPECT_EQ(std::set<int>(j.starting_wires.begin(), j.starting_wires.end()).size(), j.starting_wires.size());
        EXPECT_EQ(std::set<int>(j.ending_wires.begin(), j.ending_wires.end()).size(), j.ending_wires.size());
        EXPECT_EQ(std::set<std::string>(j.terminals.begin(), j.terminals.end()).size(), j.terminals.size());
        const auto wire = [&](int n) {
            return std::find_if(b.wires.begin(), b.wires.end(), [n](const Wire& w) { return w.number == n; });
        };
        for (int n : j.starting_wires) {
            auto w = wire(n);
            ASSERT_NE(w, b.wires.end()) << "junction names missing wire " << n;
            EXPECT_EQ(w->points.front(), (Point{j.point.col, j.point.row}));
        }
        for (int n : j.ending_wires) {
            auto w = wire(n);
            ASSERT_NE(w, b.wires.end()) << "junction names missing wire " << n;
            EXPECT_EQ(w->points.back(), (Point{j.point.col, j.point.row}));
        }
    }
}

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() {
        ensure_test_app();
        commit.paint();  // the window's first repaint works the grid out
    }

    SchematicBoard board;
    SchematicGesture gesture;
    SchematicGrid grid;
    DisplaySettings display;
    FakeSchematicWorkArea view;
    PaintingCommit commit{board, gesture, grid, display};
    SchematicContext ctx{board, gesture, view, commit, grid};

    // Pixel of grid node (c, r).
    Point node(int c, int r) const { return schematic_node_pixel(grid, {c, r}); }

    void press(Point p) { on_schematic_front_canvas_left_mouse_pressed(ctx, p.x, p.y); }
    void move(Point p) { on_schematic_front_canvas_mouse_moved(ctx, p.x, p.y); }
    void right_press() { on_schematic_front_canvas_right_mouse_pressed(ctx, 0, 0); }

    // Places a kind with its symbol centred on node (c, r); returns its index.
    int place(KindId kind, int c, int r) {
        board.current_tool = Tool::place(kind);
        press(node(c, r));
        return board.selected;
    }
    // Turns the component to the code by setting it and attaching it again.
    void set_code(int index, int code) {
        detach_schematic_component(board, index);
        comp(index).orientation = code;
        attach_schematic_component(board, index);
    }
    // The wire tool clicked node by node.
    void wire(std::initializer_list<GridPoint> nodes) {
        board.current_tool = TOOL_WIRE;
        for (GridPoint n : nodes) press(node(n.col, n.row));
    }

    Component& comp(int index) { return board.components.at(static_cast<std::size_t>(index - 1)); }
    const Wire* wire_numbered(int n) const {
        for (const Wire& w : board.wires)
            if (w.number == n) return &w;
        return nullptr;
    }
    const Junction* junction_at(int c, int r) const {
        for (const Junction& j : board.junctions)
            if (j.point == GridPoint{c, r}) return &j;
        return nullptr;
    }
};

}  // namespace vt::testing_support
