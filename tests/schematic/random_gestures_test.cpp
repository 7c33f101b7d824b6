// Random gestures on the schematic board (workbench/grid_random_gestures.h),
// driven through its controller as the board's window drives it.
//
// VELTRANE_GESTURE_SEED repeats a run; VELTRANE_GESTURE_COUNT=20000 (or more)
// runs a longer one than the suite's 1,000 gestures (about 3,500 events).
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "schematic/schematic_workbench.h"
#include "workbench/recording_work_area.h"
#include "workbench/grid_random_gestures.h"

namespace vt::testing_support {
namespace {

// The window as the controller sees it: the work area of the design size
// with a note editor that holds what it is given, and a component page.
class BoardView : public test::RecordingWorkArea, public ComponentPanelView {
public:
    BoardView() {
        caret = {1, 1};
        clock = 10'000;
    }
    void show_component_in_settings_panel(int) override {}
    void clear_settings_panel() override {}
};

// The controller, painting the board only while asked to; the grid stays as
// the last painting left it (the drawing reads the records, never writes them).
class Workbench : public SchematicWorkbench {
public:
    using SchematicWorkbench::SchematicWorkbench;
    bool painting = true;

protected:
    void redraw(bool rebuild_hint) override {
        if (painting) SchematicWorkbench::redraw(rebuild_hint);
    }
};

class Schematic : public test::GridBoardUnderTest {
public:
    bool app_ready = (ensure_test_app(), true);  // the symbols are pictures
    AppState state;
    BoardView view;
    Workbench wb{state, view, view, schematic_pictures()};

    Schematic() { wb.commit(Change::view_only()); }  // the first painting works the grid out

    WorkbenchRecords& records() override { return state.schematic; }

    // A supply, a switch, a lamp, a resistor and a rheostat, wired in part.
    void build() override {
        wb.new_board();
        place(KindId::Supply, 3, 3);
        place(KindId::Switch, 8, 3);
        place(KindId::Lamp, 13, 3);
        place(KindId::Resistor, 8, 9);
        place(KindId::Rheostat, 13, 9);
        wire({{4, 3}, {7, 3}});
        wire({{9, 3}, {12, 3}});
        wire({{14, 3}, {16, 3}, {16, 11}, {2, 11}, {2, 3}});
        wire({{8, 11}, {8, 10}});  // from inside the last wire
        wb.choose_tool(TOOL_SELECT);
    }

    GridPoint last_node() override { return {wb.grid().columns, wb.grid().rows}; }
    Point pixel(GridPoint n) override { return schematic_node_pixel(wb.grid(), n); }
    std::vector<GridPoint> terminal_nodes(const Component& c) override {
        std::vector<GridPoint> nodes;
        for (const SchematicTerminal& t : list_schematic_terminals(c))
            if (!t.name.empty()) nodes.push_back(t.point);
        return nodes;
    }
    Point corner(const Component& c) override { return pixel({c.x, c.y}); }
    Point body_size(const Component&) override { return {2 * SCHEMATIC_CELL, 2 * SCHEMATIC_CELL}; }
    std::vector<KindId> kinds() override {
        return {KindId::Supply,     KindId::Switch,      KindId::Lamp, KindId::Resistor, KindId::Rheostat,
                KindId::ChangeOver, KindId::DualAmmeter, KindId::Bell, KindId::Diode};
    }

    void press(Point p) override { wb.left_pressed(p.x, p.y); }
    void move(Point p) override { wb.mouse_moved(p.x, p.y); }
    void release(Point p) override { wb.left_released(p.x, p.y); }
    void double_clicked(Point p) override { wb.double_clicked(p.x, p.y); }
    void right_press() override { wb.right_pressed(0, 0); }
    void lose_focus() override { wb.lost_focus(); }
    void choose_tool(Tool tool) override { wb.choose_tool(tool); }
    void take_colour(Colour colour) override {
        state.schematic.current_colour = colour;
        wb.choose_tool(TOOL_COLOUR);
    }
    void turn(int which) override {
        switch (which) {
            case 0: wb.rotate_cw(); break;
            case 1: wb.rotate_ccw(); break;
            case 2: wb.flip_vertically(); break;
            default: wb.flip_horizontally(); break;
        }
    }
    void undo() override { wb.undo(); }
    void open(const std::string& text) override { wb.load_text(text); }
    void let_time_pass(int ms) override { view.clock += ms; }

    bool button_held() override { return wb.gesture().button_down; }
    bool wire_drawing() override { return wb.gesture().wire_drawing; }

private:
    void click(GridPoint n) {
        press(pixel(n));
        release(pixel(n));
    }
    void place(KindId kind, int c, int r) {
        wb.choose_tool(Tool::place(kind));
        click({c, r});
    }
    void wire(std::initializer_list<GridPoint> nodes) {
        wb.choose_tool(TOOL_WIRE);
        for (GridPoint n : nodes) click(n);
    }
};

// The board is painted once, for its grid.
TEST(SchematicRandomGestures, EveryEditIsOneSnapshotAndEverySaveReadsBack) {
    Schematic board;
    board.wb.painting = false;
    test::GridRandomGestures(board).run(test::gesture_count_from_environment(1000));
}

// The same with the board painted after every event, the wire being drawn
// and the dot of its start with it: fewer gestures.
TEST(SchematicRandomGestures, WithTheBoardPaintedAfterEveryEvent) {
    Schematic board;
    test::GridRandomGestures(board).run(std::max(1, test::gesture_count_from_environment(1000) / 10));
}

// Runs of drags of the whole board and arrows and strokes to far points as
// well: every save opens again to the text it wrote.
TEST(SchematicRandomGestures, FarDragsAndLongArrowsAlwaysSaveWhatOpensAgain) {
    Schematic board;
    board.wb.painting = false;
    test::GridRandomGestures(board, true).run(std::max(1, test::gesture_count_from_environment(1000) / 3));
}

// The board dragged from the work area's bottom-right corner to its top-left
// stops where its first symbol or wire reaches the last column and row a
// file holds; with a note on it, where the note reaches the last pixel. An
// arrow drawn to where that corner has gone is kept within what a file holds.
TEST(SchematicRandomGestures, ThePannedBoardStopsWhereItsFileHoldsIt) {
    Schematic board;
    board.wb.painting = false;
    board.build();
    test::BoardHistory history(board.records());
    test::drag_board_to_the_top_left(board, 600);
    EXPECT_EQ(test::lowest_positions(board.records()).grid, -10'000);
    history.save_and_read_back();

    board.wb.choose_tool(TOOL_ARROW);
    const Point middle = board.pixel({4, 4}), corner = board.pixel({-10'000, -10'000});
    board.press(middle);
    board.move({middle.x + 5, middle.y + 5});
    board.release(corner);
    ASSERT_EQ(board.records().arrows.size(), 1u);
    EXPECT_EQ(board.records().arrows[0].dx, -200'000);
    history.save_and_read_back();

    board.build();
    test::add_note(board.records(), {100, 50});  // 3,335 cells from the edge
    board.wb.commit(Change::drawing());
    test::drag_board_to_the_top_left(board, 600);
    EXPECT_EQ(test::lowest_positions(board.records()).pixels, -100'000);
    history.save_and_read_back();
}

// A board as full as a file holds takes no more parts (the hint comes in a
// box over the board's window).
TEST(SchematicRandomGestures, PlacingPastTheRecordLimitIsRefused) {
    Schematic board;
    board.wb.painting = false;
    test::expect_placing_past_the_limit_refused(board, KindId::Lamp, "电灯", board.view.messages);
}

}  // namespace
}  // namespace vt::testing_support
