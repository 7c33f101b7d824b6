// The live set the test pen glows on, and the pen's grips over a board laid
// out on the grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "house_builder.h"
#include "household/analysis/test_pen.h"

namespace vt {
namespace {

using test::House;

// One case of the live-set table: build draws the board, then live and dead list terminal names
// and live_wires and dead_wires list wire numbers, numbered in the order the build adds wires, as
// the trailing comments in the builds show.
struct LiveRow {
    const char* name;
    std::function<void(House&)> build;
    std::vector<std::string> live;  // terminals in the live set
    std::vector<std::string> dead;  // terminals not in it
    // Wire numbers count every wire the helpers add: in the meter row inputs() and the two
    // cascade() calls account for wires 1 to 6, so the lamp's wires there are 7 and 8.
    std::vector<int> live_wires;
    std::vector<int> dead_wires;
};

TEST(TestPenLiveSet, LiveConductorsOfSmallBoards) {
    const std::vector<LiveRow> rows = {
        {"a lamp across live and neutral",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             h.wire("电源1◇", "电灯1∧");  // 1
             h.wire("电灯1∨", "电源1□");  // 2
         },
         {"电源1◇", "电灯1∧"}, {"电灯1∨", "电源1□", "电源1⊥"}, {1}, {2}},
        {"an open switch between the lamp and neutral",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             // false leaves the switch open, so with the path to neutral broken live carries
             // through the lamp to 开关1∧ over wires 1 and 2, while 开关1∨ and wire 3 stay dead.
             h.switch_("开关1", false);
             h.wire("电源1◇", "电灯1∧");  // 1
             h.wire("电灯1∨", "开关1∧");  // 2
             h.wire("开关1∨", "电源1□");  // 3
         },
         {"电灯1∧", "电灯1∨", "开关1∧"}, {"开关1∨", "电源1□"}, {1, 2}, {3}},
        {"a lamp between live and earth leaves earth dead",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             // The socket's earth pin hangs on the entry's earth; live stops at the lamp's far end
             // even though the lamp joins live to earth.
             h.socket("插座1", true);
             h.wire("电源1◇", "电灯1∧");  // 1
             h.wire("电灯1∨", "电源1⊥");  // 2
             h.wire("电源1⊥", "插座1⊥");  // 3
         },
         {"电灯1∧"}, {"电灯1∨", "电源1⊥", "插座1⊥"}, {1}, {2, 3}},
        {"a lamp to an earth part leaves the earth part dead",
         [](House& h) {
             h.entry();
             h.earth("接地1");
             h.lamp("电灯1");
             h.series("电源1◇", {"电灯1"}, "接地1⊥");
         },
         {"电灯1∧"}, {"电灯1∨", "接地1⊥"}, {1}, {2}},
        {"a socket's live pin is live, its earth pin not",
         [](House& h) {
             h.entry();
             h.socket("插座1", true);
             h.wire("电源1◇", "插座1∧");
             h.wire("电源1□", "插座1∨");
             h.wire("电源1⊥", "插座1⊥");
         },
         {"插座1∧"}, {"插座1∨", "插座1⊥"}, {1}, {2, 3}},
        {"a meter, a residual-current switch and a closed breaker pass it on",
         [](House& h) {
             h.entry();
             h.meter("电能表1");
             h.rcd("漏保开关1");
             h.breaker("空气开关1");
             h.lamp("电灯1");
             h.inputs("电能表1");
             h.cascade("电能表1", "漏保开关1");
             h.cascade("漏保开关1", "空气开关1");
             h.wire("空气开关1出∧", "电灯1∧");  // 7
             h.wire("电灯1∨", "空气开关1出∨");  // 8
         },
         {"电能表1出∧", "漏保开关1出∧", "空气开关1出∧", "电灯1∧"}, {"电灯1∨", "空气开关1出∨"}, {7}, {8}},
        {"a tripped breaker stops it",
         [](House& h) {
             h.entry();
             // Orientation 26 is the tripped breaker of this row's name: the live set ends at its
             // input 空气开关1入∧ and wire 1, leaving its output, the lamp and wire 3 dead.
             h.breaker("空气开关1").orientation = 26;
             h.lamp("电灯1");
             h.inputs("空气开关1");
             h.wire("空气开关1出∧", "电灯1∧");  // 3
             h.wire("电灯1∨", "空气开关1出∨");
         },
         {"空气开关1入∧"}, {"空气开关1出∧", "电灯1∧"}, {1}, {3}},
        {"no conductor at the live terminal: the terminal alone",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             // With no wire at 电源1◇ the live set is that terminal alone, and wire 1, the neutral
             // wire, is dead.
             h.wire("电灯1∨", "电源1□");
         },
         {"电源1◇"}, {"电灯1∧"}, {}, {1}},
        {"a live-neutral short leaves nothing live",
         [](House& h) {
             h.entry();
             // Joining live straight to neutral empties the live set, 电源1◇ included.
             h.wire("电源1◇", "电源1□");
         },
         {}, {"电源1◇"}, {}, {1}},
        {"no service entry, nothing live",
         [](House& h) {
             // With no service entry nothing is live, not even a lamp whose two terminals are
             // wired together.
             h.lamp("电灯1");
             h.wire("电灯1∧", "电灯1∨");
         },
         {}, {"电灯1∧"}, {}, {1}},
    };
    // Each listed terminal and wire is checked against the analysed board, a failure naming the
    // row through SCOPED_TRACE and the item through the streamed value.
    for (const LiveRow& row : rows) {
        SCOPED_TRACE(row.name);
        House h;
        row.build(h);
        h.analyse();
        for (const std::string& t : row.live) EXPECT_TRUE(h.live_terminal(t)) << t;
        for (const std::string& t : row.dead) EXPECT_FALSE(h.live_terminal(t)) << t;
        for (int w : row.live_wires) EXPECT_TRUE(h.live_wire(w)) << w;
        for (int w : row.dead_wires) EXPECT_FALSE(h.live_wire(w)) << w;
    }
}

// A service entry at node (0, 0), a lamp at (6, 0) across live and neutral,
// and a three-pin socket at (6, 4) whose earth pin is wired to the entry's.
struct GridBoard {
    HouseholdLab lab;
    // The pixels probed below are taken from this grid; the pen test asserts its origin at (40,
    // 41), which every offset given to at() depends on.
    HouseholdGrid grid = test::form_grid();
    HouseholdAnalysis result;

    // Lamps get resistance 10; every other kind keeps what household_part gives it.
    static Component part(KindId kind, const std::string& name, int code, int col, int row) {
        Component c = test::household_part(kind, name, code, col, row);
        if (kind == KindId::Lamp) c.resistance = 10;
        return c;
    }
    // Adds the wire plus a junction at each end: the first point's junction lists the wire among
    // starting_wires and carries start, the last point's lists it among ending_wires and carries
    // end.
    void wire(int number, std::vector<Point> points, const std::string& start, const std::string& end) {
        Wire w = test::household_wire(number, points);
        w.start = start;
        w.end = end;
        lab.wires.push_back(w);
        Junction a, b;
        a.point = {points.front().x, points.front().y};
        a.starting_wires = {number};
        a.terminals = {start};
        b.point = {points.back().x, points.back().y};
        b.ending_wires = {number};
        b.terminals = {end};
        lab.junctions.push_back(a);
        lab.junctions.push_back(b);
    }
    // The analysis runs once, here, so result.live_set and the parts' orientations, such as the
    // lamp's 22, are ready before any probe.
    GridBoard() {
        lab.components = {part(KindId::ThreeWireEntry, "电源1", 39, 0, 0), part(KindId::Lamp, "电灯1", 21, 6, 0),
                          part(KindId::ThreePinSocket, "插座1", 34, 6, 4)};
        wire(1, {{3, 1}, {6, 1}}, "电源1◇", "电灯1∧");
        wire(2, {{8, 1}, {8, 2}, {3, 2}}, "电灯1∨", "电源1□");
        wire(3, {{3, 3}, {7, 3}, {7, 4}}, "电源1⊥", "插座1⊥");
        analyse_household_circuit(lab, result);
    }
    // The pixel of a grid node, moved by (dx, dy).
    Point at(int col, int row, int dx = 0, int dy = 0) const {
        const Point p = household_node_pixel(grid, {col, row});
        return {p.x + dx, p.y + dy};
    }
    // The pen tip under a pixel, read below as a wire number or a terminal name.
    PenTip tip(Point p) const { return pen_tip_at(lab, grid, p.x, p.y); }
};

TEST(TestPen, RightGripGlowsOnLiveOnlyAndWrongGripNever) {
    GridBoard b;
    // The offsets of the probe points below are measured from this origin; with another origin
    // they would miss their leads and pins.
    ASSERT_EQ(b.grid.origin_x, 40);
    ASSERT_EQ(b.grid.origin_y, 41);
    ASSERT_EQ(b.lab.components[1].orientation, 22);  // the lamp is lit

    const Point live_wire = b.at(4, 1, 15, 2);       // on wire 1, 2 px off it
    const Point live_lead = b.at(0, 0, 80, 30);      // the entry's live lead
    const Point neutral_wire = b.at(5, 2, 0, -3);    // on wire 2
    const Point earth_wire = b.at(5, 3);             // on wire 3
    const Point earth_lead = b.at(0, 0, 80, 90);     // the entry's earth lead
    const Point socket_earth = b.at(6, 4, 30, 20);   // the socket's inner earth pin
    const Point nothing = b.at(12, 8);
    // These four checks pin each probe point to the wire or terminal it is meant to hit before any
    // cursor is judged.
    EXPECT_EQ(b.tip(live_wire).wire, 1);
    EXPECT_EQ(b.tip(live_lead).terminal, "电源1◇");
    EXPECT_EQ(b.tip(earth_lead).terminal, "电源1⊥");
    EXPECT_EQ(b.tip(socket_earth).terminal, "插座1⊥");

    struct Probe {
        const char* name;
        Point p;
        bool live;
    };
    for (const Probe& probe : {Probe{"live wire", live_wire, true}, Probe{"live lead", live_lead, true},
                               Probe{"neutral wire", neutral_wire, false}, Probe{"earth wire", earth_wire, false},
                               Probe{"earth lead", earth_lead, false}, Probe{"socket earth pin", socket_earth, false},
                               Probe{"nothing", nothing, false}}) {
        SCOPED_TRACE(probe.name);
        const PenTip tip = b.tip(probe.p);
        // The cursor a right grip must show after a move: lit over a live tip, unlit otherwise,
        // starting from either right cursor.
        const PenCursor right = probe.live ? PenCursor::RightLit : PenCursor::RightUnlit;
        for (PenCursor shown : {PenCursor::RightUnlit, PenCursor::RightLit})
            EXPECT_EQ(pen_cursor_after_move(shown, b.result.live_set, tip), right);
        // A move never changes the wrong grip, whether the tip is live or not.
        EXPECT_EQ(pen_cursor_after_move(PenCursor::WrongGrip, b.result.live_set, tip), PenCursor::WrongGrip);
        // A click swaps the grip: to the wrong one from either right one, and back.
        EXPECT_EQ(pen_cursor_after_press(PenCursor::RightLit, b.result.live_set, tip), PenCursor::WrongGrip);
        EXPECT_EQ(pen_cursor_after_press(PenCursor::WrongGrip, b.result.live_set, tip), right);
    }
}

TEST(TestPen, GripChoiceAndAnEmptyLiveSet) {
    // Choosing the right grip starts it unlit; the wrong grip has a single cursor.
    EXPECT_EQ(pen_cursor_for_grip(true), PenCursor::RightUnlit);
    EXPECT_EQ(pen_cursor_for_grip(false), PenCursor::WrongGrip);
    const LiveSet empty;
    const PenTip on_wire{1, "电源1◇"};
    // Nothing live (no service entry, a short): a move puts out a glowing
    // pen, a click from the wrong grip gives the unlit right one.
    EXPECT_EQ(pen_cursor_after_move(PenCursor::RightLit, empty, on_wire), PenCursor::RightUnlit);
    EXPECT_EQ(pen_cursor_after_move(PenCursor::RightUnlit, empty, on_wire), PenCursor::RightUnlit);
    EXPECT_EQ(pen_cursor_after_press(PenCursor::WrongGrip, empty, on_wire), PenCursor::RightUnlit);
    // Not holding the pen: nothing changes.
    LiveSet live;
    live.wires = {1};
    EXPECT_EQ(pen_cursor_after_press(PenCursor::None, live, on_wire), PenCursor::None);
    EXPECT_EQ(pen_cursor_after_move(PenCursor::None, live, on_wire), PenCursor::None);
    // No wire (number 0) and no terminal ("") are never live.
    live.wires = {0};
    live.terminals = {""};
    EXPECT_FALSE(pen_tip_is_live(live, PenTip{}));
}

}  // namespace
}  // namespace vt
