// Random gestures on the household board (workbench/grid_random_gestures.h),
// driven through its controller as the household window drives it.
//
// VELTRANE_GESTURE_SEED repeats a run; VELTRANE_GESTURE_COUNT=20000 (or more)
// runs a longer one than the suite's 1,000 gestures (about 3,500 events).
#include <gtest/gtest.h>

#include "canvas_rig.h"
#include "workbench/grid_random_gestures.h"

namespace vt {
namespace {

class Household : public test::GridBoardUnderTest {
public:
    test::HouseholdRig rig;

    WorkbenchRecords& records() override { return rig.lab(); }

    // A service entry, a switch feeding a lamp, a socket and a breaker, wired in part.
    void build() override {
        rig.wb.new_board();
        rig.place(KindId::TwoWireEntry, 2, 3);
        rig.place(KindId::Switch, 7, 3);
        rig.place(KindId::Lamp, 13, 3);
        rig.place(KindId::TwoPinSocket, 9, 10);
        rig.place(KindId::Breaker, 3, 9);
        rig.wire({{4, 2}, {5, 2}, {5, 3}, {6, 3}});
        rig.wire({{8, 3}, {12, 3}});
        rig.wire({{14, 3}, {14, 6}, {4, 6}, {4, 3}});
        rig.wire({{4, 6}, {4, 11}, {8, 11}});  // from inside the last wire
        rig.select_tool();
    }

    GridPoint last_node() override { return {rig.grid().columns, rig.grid().rows}; }
    Point pixel(GridPoint n) override { return rig.node(n.col, n.row); }
    std::vector<GridPoint> terminal_nodes(const Component& c) override {
        std::vector<GridPoint> nodes;
        for (const HouseholdSlot& s : list_household_terminals(c))
            if (!s.name.empty()) nodes.push_back(s.point);
        return nodes;
    }
    Point corner(const Component& c) override { return household_component_pixel(rig.grid(), c); }
    Point body_size(const Component& c) override { return {c.ints[0], c.ints[1]}; }
    std::vector<KindId> kinds() override {
        return {KindId::Lamp,    KindId::Switch,  KindId::ChangeOver,   KindId::TwoPinSocket,
                KindId::ThreePinSocket, KindId::Breaker, KindId::ResidualCurrentSwitch, KindId::Earth,
                KindId::EnergyMeter,    KindId::TwoWireEntry, KindId::ThreeWireEntry};
    }

    void press(Point p) override { rig.press(p); }
    void move(Point p) override { rig.move(p); }
    void release(Point p) override { rig.release(p); }
    void double_clicked(Point p) override { rig.wb.double_clicked(p.x, p.y); }
    void right_press() override { rig.wb.right_pressed(); }
    void lose_focus() override { rig.wb.lost_focus(); }
    void choose_tool(Tool tool) override { rig.wb.choose_tool(tool); }
    void take_colour(Colour colour) override { rig.wb.pick_colour(colour); }
    void turn(int which) override {
        static constexpr HouseholdTurn turns[] = {HouseholdTurn::Clockwise, HouseholdTurn::CounterClockwise,
                                                  HouseholdTurn::FlipVertical, HouseholdTurn::FlipHorizontal};
        rig.wb.turn(turns[which]);
    }
    void undo() override { rig.wb.undo(); }
    void open(const std::string& text) override { rig.wb.load_board(text); }
    void let_time_pass(int ms) override { rig.view.clock += ms; }

    bool button_held() override { return rig.gesture().button_down; }
    bool wire_drawing() override { return rig.gesture().wire_drawing; }
};

// The board is painted once, for its grid: the drawing reads the records and
// never writes them.
TEST(HouseholdRandomGestures, EveryEditIsOneSnapshotAndEverySaveReadsBack) {
    Household board;
    board.rig.wb.painting = false;
    test::GridRandomGestures(board).run(test::gesture_count_from_environment(1000));
}

// The same with the board painted after every event, the wire being drawn
// and the dot of its start with it: fewer gestures.
TEST(HouseholdRandomGestures, WithTheBoardPaintedAfterEveryEvent) {
    Household board;
    test::GridRandomGestures(board).run(std::max(1, test::gesture_count_from_environment(1000) / 10));
}

// Runs of drags of the whole board and arrows and strokes to far points as
// well: every save opens again to the text it wrote.
TEST(HouseholdRandomGestures, FarDragsAndLongArrowsAlwaysSaveWhatOpensAgain) {
    Household board;
    board.rig.wb.painting = false;
    test::GridRandomGestures(board, true).run(std::max(1, test::gesture_count_from_environment(1000) / 3));
}

// Parts and wires stay on the grid; a board of notes and arrows alone,
// dragged from the work area's bottom-right corner to its top-left, stops
// where its first note or arrow reaches the last pixel a file holds. An arrow
// drawn far beyond the work area is kept within what a file holds.
TEST(HouseholdRandomGestures, ThePannedBoardStopsWhereItsFileHoldsIt) {
    Household board;
    board.rig.wb.painting = false;
    board.rig.wb.new_board();
    test::BoardHistory history(board.records());
    test::add_note(board.records(), {100, 100});
    board.records().arrows.push_back({.start_x = 200, .start_y = 50, .dx = 40, .dy = 40});
    board.rig.wb.commit(Change::drawing());
    test::drag_board_to_the_top_left(board, 300);
    EXPECT_EQ(test::lowest_positions(board.records()).pixels, -100'000);
    history.save_and_read_back();

    board.rig.wb.choose_tool(TOOL_ARROW);
    const Point middle = board.pixel({4, 4});
    board.press(middle);
    board.move({middle.x + 5, middle.y + 5});
    board.release({middle.x, -300'000});
    ASSERT_EQ(board.records().arrows.size(), 2u);
    EXPECT_EQ(board.records().arrows[1].dy, -200'000);
    history.save_and_read_back();
}

// A board as full as a file holds takes no more parts.
TEST(HouseholdRandomGestures, PlacingPastTheRecordLimitIsRefused) {
    Household board;
    board.rig.wb.painting = false;
    test::expect_placing_past_the_limit_refused(board, KindId::Lamp, "电灯", board.rig.view.messages);
}

}  // namespace
}  // namespace vt
