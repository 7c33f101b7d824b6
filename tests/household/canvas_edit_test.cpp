// The household board's edits driven through its handlers: placing, wiring,
// the double click, drags and drops, turning and deleting.
#include <gtest/gtest.h>

#include <functional>

#include "canvas_rig.h"
#include "core/undo.h"

namespace vt {
namespace {

using test::HouseholdRig;

// The steps the rig's workbench records after an edit that changes the circuit: analyse, redraw,
// refresh the panel, then take an undo snapshot. A select-only press records just Panel, and a
// wire finished with a free end records everything but Panel.
const std::vector<CommitStep> kFullCycle = {CommitStep::Analyse, CommitStep::Redraw, CommitStep::Panel,
                                            CommitStep::Snapshot};

// ---- placing ----------------------------------------------------------------------------

struct PlaceCase {
    // The kind to place, the node pressed, the top-left cell the part must land on, and the name
    // it must get on a fresh board.
    KindId kind;
    GridPoint press;
    GridPoint top_left;
    const char* name;
};

// The offset from the pressed node depends on the kind. From (10, 8) the meter moves back three
// cells on both axes, the breakers two, the entries one column and two rows, and the rest one cell
// each way. Near the far edge the part is pushed back so its whole box fits. The 2 × 2 lamp on the
// 18 × 14 grid stops at (16, 12), and the 5 × 6 meter stops at (18 − 5, 14 − 6) = (13, 8).
TEST(HouseholdPlacing, EachKindLandsAtItsOffsetWithinTheGrid) {
    const PlaceCase cases[] = {
        {KindId::EnergyMeter, {10, 8}, {7, 5}, "电能表1"},
        {KindId::Breaker, {10, 8}, {8, 6}, "空气开关1"},
        {KindId::ResidualCurrentSwitch, {10, 8}, {8, 6}, "漏保开关1"},
        {KindId::TwoWireEntry, {10, 8}, {9, 6}, "电源1"},
        {KindId::ThreeWireEntry, {10, 8}, {9, 6}, "电源1"},
        {KindId::Switch, {10, 8}, {9, 7}, "开关1"},
        {KindId::ChangeOver, {10, 8}, {9, 7}, "双掷开关1"},
        {KindId::Lamp, {10, 8}, {9, 7}, "电灯1"},
        {KindId::Earth, {10, 8}, {9, 7}, "接地1"},
        {KindId::TwoPinSocket, {10, 8}, {9, 7}, "二孔插座1"},
        {KindId::ThreePinSocket, {10, 8}, {9, 7}, "三孔插座1"},
        // Near the edges the part is kept wholly on the grid, on every side.
        {KindId::Lamp, {0, 0}, {0, 0}, "电灯1"},
        {KindId::Lamp, {18, 14}, {16, 12}, "电灯1"},
        {KindId::EnergyMeter, {18, 14}, {13, 8}, "电能表1"},
        {KindId::EnergyMeter, {1, 1}, {0, 0}, "电能表1"},
        {KindId::ThreeWireEntry, {18, 0}, {15, 0}, "电源1"},
    };
    // Each case gets a fresh rig, so every name ends in 1 and the new part is always index 1.
    for (const PlaceCase& k : cases) {
        // Tags any failure with the kind and the pressed node, since every case runs the same
        // assertions.
        SCOPED_TRACE(std::string(kind_text(k.kind)) + " at " + std::to_string(k.press.col) + "," +
                     std::to_string(k.press.row));
        HouseholdRig rig;
        const int index = rig.place(k.kind, k.press.col, k.press.row);
        ASSERT_EQ(index, 1);
        const Component& c = rig.part(1);
        EXPECT_EQ(c.kind, k.kind);
        EXPECT_EQ((GridPoint{c.x, c.y}), k.top_left);
        EXPECT_EQ(c.name, k.name);
        // Placing also shows the new part in the panel.
        EXPECT_EQ(rig.view.shown_component, 1);
        EXPECT_EQ(rig.wb.steps, kFullCycle);
        // Every terminal lies on a node of the grid.
        for (const HouseholdSlot& s : list_household_terminals(c)) {
            // Slots with no name are skipped. Named terminals must fall within 0..columns and
            // 0..rows, inclusive at the top end.
            if (s.name.empty()) continue;
            EXPECT_GE(s.point.col, 0);
            EXPECT_GE(s.point.row, 0);
            EXPECT_LE(s.point.col, rig.grid().columns);
            EXPECT_LE(s.point.row, rig.grid().rows);
        }
    }
}

// The second two-wire entry is refused with a message, and the tool falls back to select. The
// history holds only the first placement's step.
TEST(HouseholdPlacing, TheBoardTakesOneServiceEntry) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    rig.place(KindId::TwoWireEntry, 10, 8);
    ASSERT_EQ(rig.lab().components.size(), 1u);
    EXPECT_EQ(rig.view.messages, std::vector<std::string>{"家电电路图目前只支持一个电源。"});
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    EXPECT_EQ(rig.lab().undo.size(), 1u);
}

// The lamp moves from index 2 to 1 and the new entry comes last. So the old entry is taken out and
// the replacement appended, with its name starting again at 1. The counters swap: index 1 drops to
// 0 and index 2 becomes 1.
TEST(HouseholdPlacing, TheOtherKindOfEntryReplacesTheOne) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    rig.place(KindId::Lamp, 10, 10);
    rig.place(KindId::ThreeWireEntry, 10, 4);
    ASSERT_EQ(rig.lab().components.size(), 2u);
    EXPECT_EQ(rig.part(1).kind, KindId::Lamp);
    EXPECT_EQ(rig.part(2).kind, KindId::ThreeWireEntry);
    EXPECT_EQ(rig.part(2).name, "电源1");
    EXPECT_EQ(rig.lab().selected, 2);
    EXPECT_EQ(rig.lab().counters[1], 0);
    EXPECT_EQ(rig.lab().counters[2], 1);
    EXPECT_TRUE(rig.view.messages.empty());

    // Pressed on the three-wire entry itself, the two-wire tool replaces it too.
    const Point on_entry = rig.node(10, 4);
    // Pressing the two-wire tool on the entry's own node swaps it back, and the counters swap
    // again.
    rig.wb.choose_tool(Tool::place(KindId::TwoWireEntry));
    rig.click(on_entry);
    ASSERT_EQ(rig.lab().components.size(), 2u);
    EXPECT_EQ(rig.part(2).kind, KindId::TwoWireEntry);
    EXPECT_EQ(rig.lab().counters[1], 1);
    EXPECT_EQ(rig.lab().counters[2], 0);
}

// A placing tool pressed on an existing part adds nothing. It selects and shows that part and
// reverts to the select tool. Only a Panel step is recorded, so no analysis or snapshot follows.
TEST(HouseholdPlacing, APlacingToolOnAPartSelectsItInstead) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 5, 5);
    rig.place(KindId::Switch, 12, 5);
    rig.wb.steps.clear();
    rig.wb.choose_tool(Tool::place(KindId::Switch));
    rig.click(rig.node(5, 5));
    EXPECT_EQ(rig.lab().components.size(), 2u);
    EXPECT_EQ(rig.lab().selected, 1);
    EXPECT_EQ(rig.view.shown_component, 1);
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    EXPECT_EQ(rig.wb.steps, std::vector<CommitStep>{CommitStep::Panel});
}

// Two lamps take 1 and 2. Deleting lamp 2 does not give its number back, so the third lamp is
// named 3. The entry test below shows that an entry's counter, unlike this one, does drop on
// delete.
TEST(HouseholdPlacing, InstanceNumbersOnlyGrow) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 3, 3);
    rig.place(KindId::Lamp, 9, 3);
    rig.wb.choose_tool(TOOL_DELETE);
    rig.click(rig.node(9, 3));
    ASSERT_EQ(rig.lab().components.size(), 1u);
    rig.place(KindId::Lamp, 9, 9);
    EXPECT_EQ(rig.part(2).name, "电灯3");
}

// ---- wiring --------------------------------------------------------------------------------

struct WiredLamp : HouseholdRig {
    // The two-wire entry at (1, 1): live ◇ on (4, 2), neutral □ on (4, 3);
    // a lamp at (8, 5): ∧ on (8, 6), ∨ on (10, 6).
    WiredLamp() {
        // Pressed at (2, 3), the entry lands at (1, 1); pressed at (9, 6), the lamp lands at (8,
        // 5).
        place(KindId::TwoWireEntry, 2, 3);
        place(KindId::Lamp, 9, 6);
    }
};

// From (4, 2) the press at (8, 3) is four columns across and one row down. It snaps onto row 2 as
// (8, 2), and (8, 6) then lies straight down that column.
TEST(HouseholdWiring, AWireRunsAlongRowsAndColumnsFromTerminalToTerminal) {
    WiredLamp rig;
    rig.wb.steps.clear();
    rig.wire({{4, 2}, {8, 3}, {8, 6}});  // the middle press lies off both axes
    ASSERT_EQ(rig.lab().wires.size(), 1u);
    const Wire& w = rig.lab().wires[0];
    EXPECT_EQ(w.number, 1);
    EXPECT_EQ(w.points, (std::vector<Point>{{4, 2}, {8, 2}, {8, 6}}));
    // Ending on a terminal closes the gesture and empties the in-progress wire.
    EXPECT_FALSE(rig.gesture().wire_drawing);
    EXPECT_TRUE(rig.gesture().wire_in_progress.points.empty());
    // Only the last press is an edit of the circuit: one analysis, one snapshot.
    EXPECT_EQ(rig.wb.analyses(), 1);
    EXPECT_EQ(rig.wb.snapshots(), 1);
    // Junctions record which wires start or end at a node and which terminals sit there. A
    // terminal is named by its part's name followed by its symbol.
    bool start = false, end = false;
    for (const Junction& j : rig.lab().junctions) {
        if (j.point == GridPoint{4, 2}) start = j.starting_wires == std::vector<int>{1} && j.terminals == std::vector<std::string>{"电源1◇"};
        if (j.point == GridPoint{8, 6}) end = j.ending_wires == std::vector<int>{1} && j.terminals == std::vector<std::string>{"电灯1∧"};
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);
}

// Each press is checked after one step from the live terminal. The wire is left unfinished, so the
// snapped point stays in the in-progress wire.
TEST(HouseholdWiring, PressesOffTheAxesLandOnTheRowOrTheColumn) {
    struct Case {
        GridPoint press;
        GridPoint lands;
    };
    // From the live terminal (4, 2): two across and one down lands on its
    // row, one across and two down on its column, a tie on its row.
    const Case cases[] = {{{6, 3}, {6, 2}}, {{5, 4}, {4, 4}}, {{6, 4}, {6, 2}}};
    for (const Case& k : cases) {
        WiredLamp rig;
        rig.wire({{4, 2}, k.press});
        ASSERT_EQ(rig.gesture().wire_in_progress.points.size(), 2u);
        EXPECT_EQ(rig.gesture().wire_in_progress.points[1], (Point{k.lands.col, k.lands.row}));
    }
}

// The right press lays the two-point wire with a free end at (7, 2). No junction is made there and
// no Panel step is recorded. The tool stays on wire, so a second right press with nothing in
// progress is what returns to select.
TEST(HouseholdWiring, TheRightPressFinishesWithAFreeEndThenLeavesTheTool) {
    WiredLamp rig;
    rig.wire({{4, 2}, {7, 2}, {7, 2}});  // the same node twice adds no point
    EXPECT_EQ(rig.gesture().wire_in_progress.points.size(), 2u);
    rig.wb.steps.clear();
    rig.wb.right_pressed();
    ASSERT_EQ(rig.lab().wires.size(), 1u);
    EXPECT_EQ(rig.lab().wires[0].points, (std::vector<Point>{{4, 2}, {7, 2}}));
    EXPECT_EQ(rig.lab().current_tool, TOOL_WIRE);
    EXPECT_EQ(rig.wb.steps, (std::vector<CommitStep>{CommitStep::Analyse, CommitStep::Redraw, CommitStep::Snapshot}));
    for (const Junction& j : rig.lab().junctions) EXPECT_NE(j.point, (GridPoint{7, 2}));
    rig.wb.right_pressed();
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
}

// Losing focus drops the one-point wire and leaves the saved text unchanged. The wire number 1
// stays used, so the next wire laid is number 2.
TEST(HouseholdWiring, AOnePointWireLeavesNoTraceButItsNumber) {
    WiredLamp rig;
    const std::string before = rig.lab_text();
    rig.wire({{4, 2}});
    rig.wb.lost_focus();  // the work area lost the focus
    EXPECT_FALSE(rig.gesture().wire_drawing);
    EXPECT_TRUE(rig.lab().wires.empty());
    EXPECT_EQ(rig.lab_text(), before);
    rig.wire({{4, 2}, {8, 2}, {8, 6}});
    EXPECT_EQ(rig.lab().wires.at(0).number, 2);
}

// A wire begun inside another and given up changed the board behind the
// history's back: the cut stayed, a save in the middle wrote a junction
// naming a wire that was never laid, and the next undo took the cut back
// together with the edit before it.
TEST(HouseholdWiring, AWireBegunOnAWireAndGivenUpIsNoEdit) {
    // Wire 1 runs (4, 2)–(8, 2)–(8, 6). The switch adds one more history step, so undo has
    // something to take back before the wire.
    WiredLamp rig;
    rig.wire({{4, 2}, {8, 2}, {8, 6}});
    const std::string wired = rig.lab_text();
    rig.place(KindId::Switch, 13, 10);
    const std::string with_switch = rig.lab_text();
    // Recorded to show that abandoning the wire adds no history step.
    const std::size_t depth = rig.lab().undo.size();

    // A single press at (6, 2) lies inside wire 1 but on no terminal. It still starts a gesture,
    // showing where a start dot would go.
    rig.wire({{6, 2}});  // inside the first wire
    ASSERT_TRUE(rig.gesture().wire_drawing);
    EXPECT_TRUE(rig.gesture().wire_start_dot);  // the dot its start will make is shown
    // Saved now, the board reads back as it stands and names no missing wire.
    HouseholdLab read;
    ASSERT_TRUE(parse_lab_text(rig.lab_text(), read));
    EXPECT_EQ(write_lab_text(read), with_switch);

    // A right press with only the start point lays nothing.
    rig.wb.right_pressed();
    EXPECT_EQ(rig.lab_text(), with_switch);
    EXPECT_EQ(rig.lab().undo.size(), depth);
    rig.wb.undo();
    EXPECT_EQ(rig.lab_text(), wired);  // the switch goes, the wire stays whole
}

// Begun inside a wire and laid, the cut and the new wire are one step.
TEST(HouseholdWiring, AWireBegunOnAWireCutsItWhenItIsLaid) {
    // Undo restores the first wire in one step, so the cut and the new wire are recorded as a
    // single snapshot.
    WiredLamp rig;
    rig.wire({{4, 2}, {8, 2}, {8, 6}});
    const std::string wired = rig.lab_text();
    rig.wire({{6, 2}, {6, 3}, {4, 3}});  // from inside the first wire to the neutral terminal
    ASSERT_FALSE(rig.gesture().wire_drawing);
    ASSERT_EQ(rig.lab().wires.size(), 3u);
    // Wire 1 keeps its number for the part up to the cut at (6, 2). The remainder is added before
    // the new wire in the list.
    EXPECT_EQ(rig.lab().wires[0].points, (std::vector<Point>{{4, 2}, {6, 2}}));
    EXPECT_EQ(rig.lab().wires[1].points, (std::vector<Point>{{6, 2}, {8, 2}, {8, 6}}));
    EXPECT_EQ(rig.lab().wires[1].number, 3);  // the new wire took 2, the cut 3
    EXPECT_EQ(rig.lab().wires[2].number, 2);
    rig.wb.undo();
    EXPECT_EQ(rig.lab_text(), wired);
}

// Pressing the start node again is refused. The wire stays open with its two points and nothing is
// laid.
TEST(HouseholdWiring, AWireDoesNotEndWhereItBegan) {
    WiredLamp rig;
    rig.wire({{4, 2}, {6, 2}, {4, 2}});
    EXPECT_TRUE(rig.gesture().wire_drawing);
    EXPECT_EQ(rig.gesture().wire_in_progress.points.size(), 2u);
    EXPECT_TRUE(rig.lab().wires.empty());
}

// The same split as a wire begun inside, but here the cut happens where the new wire ends.
TEST(HouseholdWiring, AWireEndingOnAWireCutsIt) {
    WiredLamp rig;
    rig.wire({{4, 2}, {8, 2}, {8, 6}});
    rig.wire({{4, 3}, {6, 3}, {6, 2}});  // from neutral onto the first wire
    ASSERT_EQ(rig.lab().wires.size(), 3u);
    EXPECT_EQ(rig.lab().wires[0].points, (std::vector<Point>{{4, 2}, {6, 2}}));
    EXPECT_EQ(rig.lab().wires[1].points, (std::vector<Point>{{6, 2}, {8, 2}, {8, 6}}));
    EXPECT_EQ(rig.lab().wires[2].number, 2);
}

// With no terminal or wire under the press, the wire tool starts nothing and records no step.
TEST(HouseholdWiring, TheWireToolOnAnEmptyBoardDoesNothing) {
    HouseholdRig rig;
    rig.wire({{4, 2}});
    EXPECT_FALSE(rig.gesture().wire_drawing);
    EXPECT_TRUE(rig.wb.steps.empty());
}

// ---- a house wired ----------------------------------------------------------------------------

// The two-wire entry at (1, 1): ◇ (4, 2), □ (4, 3); a switch at (6, 2): ∧ (6, 3),
// ∨ (8, 3); a lamp at (12, 2): ∧ (12, 3), ∨ (14, 3); live through the switch
// to the lamp, the lamp back to neutral.
struct SwitchedLamp : HouseholdRig {
    // The 1-based indices of the three parts, kept so tests can reach them with part() and
    // corner().
    int entry = 0, sw = 0, lamp = 0;
    SwitchedLamp() {
        // Pressed at (2, 3), (7, 3) and (13, 3), the parts land at (1, 1), (6, 2) and (12, 2).
        entry = place(KindId::TwoWireEntry, 2, 3);
        sw = place(KindId::Switch, 7, 3);
        lamp = place(KindId::Lamp, 13, 3);
        // The live terminal runs to the switch's ∧ by way of two bends.
        wire({{4, 2}, {5, 2}, {5, 3}, {6, 3}});
        wire({{8, 3}, {12, 3}});
        // The lamp's ∨ goes down to row 6, back to column 4 and up to neutral, closing the loop.
        wire({{14, 3}, {14, 6}, {4, 6}, {4, 3}});
        // Clearing the steps here means each test counts only its own analyses and snapshots.
        select_tool();
        wb.steps.clear();
    }
    // One cell in on both axes from the switch's top-left corner. Cells are 30 pixels, as the drag
    // tests below show.
    Point switch_middle() { return {corner(sw).x + 30, corner(sw).y + 30}; }
};

// Closing the switch turns its code from 5 to 6 and its state to 1. The analysis then lights the
// lamp, turning its code from 21 to 22, with one snapshot. Opening it again puts the lamp back to
// 21.
TEST(HouseholdDoubleClick, TheSwitchLightsTheLamp) {
    SwitchedLamp rig;
    ASSERT_EQ(rig.part(rig.lamp).orientation, 21);
    rig.double_click(rig.switch_middle());
    EXPECT_EQ(rig.part(rig.sw).orientation, 6);
    EXPECT_EQ(rig.part(rig.sw).state_a, 1);
    EXPECT_EQ(rig.part(rig.lamp).orientation, 22);
    EXPECT_EQ(rig.wb.snapshots(), 1);
    rig.double_click(rig.switch_middle());
    EXPECT_EQ(rig.part(rig.lamp).orientation, 21);
}

// Undo puts the switch back to code 5 and leaves the select tool chosen, so the next double click
// still closes it.
TEST(HouseholdDoubleClick, AfterNewAndUndoTheSelectToolStillToggles) {
    SwitchedLamp rig;
    rig.double_click(rig.switch_middle());
    rig.wb.undo();
    EXPECT_EQ(rig.part(rig.sw).orientation, 5);
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    rig.double_click(rig.switch_middle());
    EXPECT_EQ(rig.part(rig.sw).orientation, 6);

    // A new board keeps the select tool; a part and a drawing put on it are
    // operated, never cleared.
    rig.wb.new_board();
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    rig.place(KindId::Switch, 7, 3);
    // The drawing is pushed straight into the lab, with no history step, so the double click
    // afterwards must leave it alone.
    rig.lab().pen_drawings.push_back(PenDrawing{{PenStroke{{{300, 300}, {340, 300}}, 0, 3}}});
    rig.select_tool();
    rig.double_click({rig.corner(1).x + 30, rig.corner(1).y + 30});
    EXPECT_EQ(rig.part(1).orientation, 6);
    EXPECT_EQ(rig.lab().pen_drawings.size(), 1u);
}

// Codes 9–11, 12–14, 15–17 and 18–20 are the change-over's groups, and the double click picks a
// contact by which half was hit. For code 9, dx 30 gives 10 and dx 31 gives 11. For code 15, dy 30
// gives 16 and dy 31 gives 17. So 30 pixels counts as the first half.
TEST(HouseholdDoubleClick, AChangeOverContactGoesToTheHalfClicked) {
    struct Case {
        int code;
        int dx, dy;  // from the part's top-left corner
        int becomes;
    };
    const Case cases[] = {
        {9, 30, 30, 10},  {9, 31, 30, 11},  {10, 20, 30, 9},  {10, 40, 30, 11}, {11, 20, 30, 10},
        {11, 40, 30, 9},  {12, 30, 30, 13}, {14, 40, 30, 12}, {15, 30, 30, 16}, {15, 30, 31, 17},
        {16, 30, 20, 15}, {17, 30, 20, 16}, {18, 30, 40, 20}, {20, 30, 40, 18},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        HouseholdRig rig;
        rig.place(KindId::ChangeOver, 7, 7);
        // Written directly so each case starts from the code under test rather than the code
        // placing gives.
        rig.part(1).orientation = k.code;
        rig.select_tool();
        const Point c = rig.corner(1);
        rig.double_click({c.x + k.dx, c.y + k.dy});
        EXPECT_EQ(rig.part(1).orientation, k.becomes);
        // The part's state must follow its new code.
        EXPECT_EQ(rig.part(1).state_a, orientation_code_state(k.becomes));
    }
}

// A lamp double-clicked with the select tool is only selected. Its code stays 21 and no snapshot
// is taken.
TEST(HouseholdDoubleClick, OtherPartsAreOnlySelected) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 7, 7);
    rig.place(KindId::Switch, 12, 7);
    rig.select_tool();
    rig.wb.steps.clear();
    const Point lamp = rig.corner(1);
    rig.wb.double_clicked(lamp.x + 30, lamp.y + 30);
    EXPECT_EQ(rig.lab().selected, 1);
    EXPECT_EQ(rig.part(1).orientation, 21);
    EXPECT_EQ(rig.wb.snapshots(), 0);
}

TEST(HouseholdDoubleClick, OnlyTheDeleteToolClearsAndUndoBringsItBack) {
    SwitchedLamp rig;
    rig.lab().arrows.push_back(Arrow{});
    rig.lab().pen_drawings.push_back(PenDrawing{{PenStroke{{{400, 400}, {420, 400}}, 0, 3}}});
    const std::string wired = rig.lab_text();
    // The arrow and drawing went in by hand, so this snapshot gives undo the state that includes
    // them.
    push_undo_snapshot(rig.lab());

    // Placing, pen and arrow tools never clear, pen drawings or not.
    for (Tool t : {Tool::place(KindId::Lamp), TOOL_PEN, TOOL_ARROW, TOOL_WIRE}) {
        rig.wb.choose_tool(t);
        // A double click on the empty node (16, 12) with any of these tools leaves the saved text
        // unchanged.
        rig.wb.double_clicked(rig.node(16, 12).x, rig.node(16, 12).y);
        EXPECT_EQ(rig.lab_text(), wired);
    }
    // The delete tool's double click on empty space clears all but the parts.
    rig.wb.choose_tool(TOOL_DELETE);
    rig.wb.steps.clear();
    rig.double_click(rig.node(16, 12));
    EXPECT_EQ(rig.lab().components.size(), 3u);
    EXPECT_TRUE(rig.lab().wires.empty());
    EXPECT_TRUE(rig.lab().junctions.empty());
    EXPECT_TRUE(rig.lab().arrows.empty());
    EXPECT_TRUE(rig.lab().pen_drawings.empty());
    // The clear is analysed and snapshotted but, with nothing selected, records no Panel step.
    EXPECT_EQ(rig.wb.steps, (std::vector<CommitStep>{CommitStep::Analyse, CommitStep::Redraw, CommitStep::Snapshot}));
    rig.wb.undo();
    EXPECT_EQ(rig.lab_text(), wired);
}

// The clear follows the same rule as on the schematic board: a lone pen
// drawing or a junction left without its wire goes as much as wires and
// notes; a board of parts alone gives it nothing to do and no history step.
TEST(HouseholdDoubleClick, TheClearTakesWhateverIsNotAPartAndOnlyThen) {
    // One case per kind of leftover: none, a lone pen drawing, a junction with no wire, and a
    // note. The first gives the clear nothing to do.
    const std::function<void(HouseholdLab&)> leftovers[] = {
        [](HouseholdLab&) {},
        [](HouseholdLab& lab) { lab.pen_drawings.push_back(PenDrawing{{PenStroke{{{1, 1}, {5, 5}}, 0, 3}}}); },
        [](HouseholdLab& lab) { lab.junctions.push_back(Junction{{15, 12}, 0, {}, {}, {}}); },
        [](HouseholdLab& lab) { lab.annotations.push_back(Annotation{400, 300, 40, 20, 5, 12, {}, 0, "n"}); },
    };
    for (std::size_t k = 0; k < std::size(leftovers); ++k) {
        SCOPED_TRACE(k);
        HouseholdRig rig;
        rig.place(KindId::Lamp, 5, 5);
        leftovers[k](rig.lab());
        // Read before the clear, so the expected growth of the history is known.
        const bool something = !rig.lab().nothing_besides_components();
        const std::size_t before = rig.lab().undo.size();
        rig.wb.choose_tool(TOOL_DELETE);
        rig.double_click(rig.node(16, 12));
        EXPECT_TRUE(rig.lab().nothing_besides_components());
        EXPECT_EQ(rig.lab().components.size(), 1u);
        EXPECT_EQ(rig.lab().undo.size(), before + (something ? 1 : 0));
    }
}

// ---- delete ---------------------------------------------------------------------------------

TEST(HouseholdDelete, AWireTakenAwayPutsTheLampOut) {
    SwitchedLamp rig;
    rig.double_click(rig.switch_middle());
    ASSERT_EQ(rig.part(rig.lamp).orientation, 22);
    rig.wb.choose_tool(TOOL_DELETE);
    // Three pixels below the node (10, 3) still hits the wire there.
    rig.click({rig.node(10, 3).x, rig.node(10, 3).y + 3});  // on the wire from the switch to the lamp
    EXPECT_EQ(rig.lab().wires.size(), 2u);
    EXPECT_TRUE(rig.gesture().delete_hit);
    // With the wire gone the analysis finds no closed path, so the lamp returns to 21.
    EXPECT_EQ(rig.part(rig.lamp).orientation, 21);
}

TEST(HouseholdDelete, TheOrderIsStrokeArrowNoteWirePart) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 7, 7);
    const Point c = rig.corner(1);
    // Drawings, arrows and notes are stored relative to the grid origin, while presses are canvas
    // pixels. The origin is therefore subtracted to put all four items under the same press.
    const int x0 = rig.grid().origin_x, y0 = rig.grid().origin_y;
    const Point at{c.x + 30, c.y + 30};
    rig.lab().pen_drawings.push_back(PenDrawing{{PenStroke{{{at.x - x0 - 20, at.y - y0}, {at.x - x0 + 20, at.y - y0}}, 0, 3}}});
    rig.lab().arrows.push_back(Arrow{0, 0, 15, 3, at.x - x0 - 20, at.y - y0, 40, 0});
    rig.lab().annotations.push_back(Annotation{at.x - x0 - 10, at.y - y0 - 10, 40, 20, 18, 12, FontSpec{}, 0, "注"});
    rig.wb.choose_tool(TOOL_DELETE);
    rig.click(at);
    EXPECT_TRUE(rig.lab().pen_drawings.empty());
    rig.click(at);
    EXPECT_TRUE(rig.lab().arrows.empty());
    rig.click(at);
    EXPECT_TRUE(rig.lab().annotations.empty());
    rig.click(at);
    EXPECT_TRUE(rig.lab().components.empty());
    EXPECT_EQ(rig.lab().selected, 0);
    EXPECT_EQ(rig.view.shown_component, 0);
    // Every removal stays in the history, the last one too.
    EXPECT_EQ(rig.lab().undo.size(), 5u);
}

TEST(HouseholdDelete, TheLastArrowGoesButTheHistoryStays) {
    HouseholdRig rig;
    rig.lab().pen_drawings.push_back(PenDrawing{{PenStroke{{{10, 10}, {50, 10}}, 0, 3}}});
    rig.lab().arrows.push_back(Arrow{0, 0, 15, 3, 100, 100, 60, 0});
    push_undo_snapshot(rig.lab());
    rig.wb.choose_tool(TOOL_DELETE);
    // This press lies on the arrow but not on the stroke, which runs along y 10.
    rig.click({rig.grid().origin_x + 130, rig.grid().origin_y + 100});
    ASSERT_TRUE(rig.lab().arrows.empty());
    EXPECT_EQ(rig.lab().undo.size(), 2u);
    rig.wb.undo();
    EXPECT_EQ(rig.lab().arrows.size(), 1u);
    EXPECT_EQ(rig.lab().pen_drawings.size(), 1u);
}

// Deleting the entry returns its counter to 0, so a new entry of the same kind is accepted with no
// message.
TEST(HouseholdDelete, RemovingTheEntryFreesItsSlot) {
    HouseholdRig rig;
    rig.place(KindId::ThreeWireEntry, 2, 3);
    rig.wb.choose_tool(TOOL_DELETE);
    rig.click({rig.corner(1).x + 40, rig.corner(1).y + 40});
    EXPECT_EQ(rig.lab().counters[2], 0);
    rig.place(KindId::ThreeWireEntry, 2, 3);
    EXPECT_EQ(rig.lab().components.size(), 1u);
    EXPECT_TRUE(rig.view.messages.empty());
}

// ---- drags ---------------------------------------------------------------------------------

TEST(HouseholdDrag, APartDroppedIntoAnothersBoxReplacesIt) {
    HouseholdRig rig;
    // The meter covers columns 7–11 and rows 5–10.
    rig.place(KindId::EnergyMeter, 10, 8);  // (7, 5), 5 × 6 cells
    rig.place(KindId::Switch, 2, 2);        // (1, 1)
    rig.select_tool();
    rig.wb.steps.clear();
    const Point from{rig.corner(2).x + 30, rig.corner(2).y + 30};
    // Seven cells right and five down takes the switch from (1, 1) to (8, 6), wholly inside the
    // meter's box. The meter is removed and the switch becomes index 1.
    rig.drag(from, {from.x + 7 * 30, from.y + 5 * 30});
    ASSERT_EQ(rig.lab().components.size(), 1u);
    EXPECT_EQ(rig.part(1).kind, KindId::Switch);
    EXPECT_EQ((GridPoint{rig.part(1).x, rig.part(1).y}), (GridPoint{8, 6}));
    EXPECT_EQ(rig.lab().selected, 1);
    EXPECT_EQ(rig.wb.analyses(), 1);
    EXPECT_EQ(rig.wb.snapshots(), 1);
}

TEST(HouseholdDrag, APartHalfOverAnotherReplacesNothing) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 11, 3);   // (10, 2)
    rig.place(KindId::Switch, 2, 3);  // (1, 2)
    rig.select_tool();
    const Point from{rig.corner(2).x + 30, rig.corner(2).y + 30};
    // Ten cells right puts the switch at (11, 2), partly over the lamp at (10, 2). A partial
    // overlap replaces nothing, so both parts stay.
    rig.drag(from, {from.x + 10 * 30, from.y});
    ASSERT_EQ(rig.lab().components.size(), 2u);
    EXPECT_EQ((GridPoint{rig.part(2).x, rig.part(2).y}), (GridPoint{11, 2}));
}

TEST(HouseholdDrag, APartPutDownWhereItWasTakesNoSnapshot) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 7, 7);
    rig.select_tool();
    rig.wb.steps.clear();
    const Point from{rig.corner(1).x + 30, rig.corner(1).y + 30};
    // 8 and −6 pixels are under half a cell, so the lamp stays put. The board is still analysed
    // once, but no snapshot is taken.
    rig.drag(from, {from.x + 8, from.y - 6});
    EXPECT_EQ(rig.wb.analyses(), 1);
    EXPECT_EQ(rig.wb.snapshots(), 0);
    // Pulled beyond the grid, it comes down wholly inside.
    rig.drag(from, {from.x + 2000, from.y + 2000});
    EXPECT_EQ((GridPoint{rig.part(1).x, rig.part(1).y}), (GridPoint{16, 12}));
}

// Put down where it was taken up, a lamp that a wire was drawn across is
// joined into that wire: a change the user sees, and a step undo takes back.
TEST(HouseholdDrag, APartPutDownWhereItWasIsAStepWhenJoiningItChangedTheWiring) {
    WiredLamp rig;
    // The right press below leaves this wire with a free end at (12, 6), running over both lamp
    // terminals.
    rig.wire({{4, 3}, {4, 6}, {12, 6}});  // across the lamp's terminals (8, 6) and (10, 6)
    rig.wb.right_pressed();
    const std::string across = rig.lab_text();
    rig.select_tool();
    rig.wb.steps.clear();
    const Point from{rig.corner(2).x + 30, rig.corner(2).y + 30};
    rig.drag(from, {from.x + 8, from.y - 6});
    EXPECT_EQ(rig.wb.snapshots(), 1);
    // The drop joins the lamp in. The wire is cut at (8, 6) and (10, 6) and the stretch between
    // them is dropped.
    ASSERT_EQ(rig.lab().wires.size(), 2u);  // cut at both terminals, the part between them gone
    EXPECT_EQ(rig.lab().wires[0].points.back(), (Point{8, 6}));
    EXPECT_EQ(rig.lab().wires[1].points.front(), (Point{10, 6}));
    rig.wb.undo();
    EXPECT_EQ(rig.lab_text(), across);
}

// A press on an empty node drags everything by whole cells, with pixels rounded to the nearest
// cell. For example, 44 and −16 give 1 and −1, while −45 and 75 give −2 and 3, so halves round
// away from zero. 14 pixels gives 0 cells and no snapshot. Moves of 1000 are clamped to +10 and −6
// so the lamp stays on the grid.
TEST(HouseholdDrag, TheBoardMovesByWholeCells) {
    struct Case {
        int dx, dy;
        int cells_x, cells_y;
        int snapshots;
    };
    // The lamp at (6, 6), 2 × 2 cells, stays on the grid of 18 × 14 cells.
    const Case cases[] = {{44, -16, 1, -1, 1}, {14, 14, 0, 0, 0}, {-45, 75, -2, 3, 1}, {1000, -1000, 10, -6, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dx);
        HouseholdRig rig;
        rig.place(KindId::Lamp, 7, 7);  // (6, 6)
        rig.lab().annotations.push_back(Annotation{100, 100, 40, 20, 18, 12, FontSpec{}, 0, "注"});
        rig.select_tool();
        rig.wb.steps.clear();
        const Point from = rig.node(15, 2);
        rig.drag(from, {from.x + k.dx, from.y + k.dy});
        EXPECT_EQ((GridPoint{rig.part(1).x, rig.part(1).y}), (GridPoint{6 + k.cells_x, 6 + k.cells_y}));
        // Notes move 30 pixels per cell, the same as parts.
        EXPECT_EQ(rig.lab().annotations[0].x, 100 + 30 * k.cells_x);
        EXPECT_EQ(rig.wb.snapshots(), k.snapshots);
        EXPECT_EQ(rig.gesture().scroll_offset, (Point{0, 0}));
    }
}

// Drawings, arrows and notes move by the raw pixel delta, not by cells. Each drag is one snapshot,
// and none triggers an analysis since the circuit is untouched.
TEST(HouseholdDrag, DrawingsArrowsAndNotesMoveAndTakeOneSnapshot) {
    HouseholdRig rig;
    const int x0 = rig.grid().origin_x, y0 = rig.grid().origin_y;
    rig.lab().pen_drawings.push_back(PenDrawing{{PenStroke{{{100, 100}, {160, 100}}, 0, 3}}});
    rig.lab().arrows.push_back(Arrow{0, 0, 15, 3, 100, 200, 60, 0});
    rig.lab().annotations.push_back(Annotation{100, 300, 40, 20, 18, 12, FontSpec{}, 0, "注"});
    rig.select_tool();
    rig.wb.steps.clear();
    // This press lies on the stroke from (100, 100) to (160, 100), and it moves the stroke by (30,
    // 20).
    rig.drag({x0 + 130, y0 + 100}, {x0 + 160, y0 + 120});
    EXPECT_EQ(rig.lab().pen_drawings[0].strokes[0].points[0], (Point{130, 120}));
    rig.drag({x0 + 130, y0 + 200}, {x0 + 140, y0 + 210});
    EXPECT_EQ(rig.lab().arrows[0].start_x, 110);
    rig.drag({x0 + 110, y0 + 310}, {x0 + 110, y0 + 330});
    EXPECT_EQ(rig.lab().annotations[0].y, 320);
    EXPECT_EQ(rig.wb.snapshots(), 3);
    EXPECT_EQ(rig.wb.analyses(), 0);
}

// ---- turning ---------------------------------------------------------------------------------

TEST(HouseholdTurning, AWiredLampTurnsAndLeavesItsOldJunction) {
    WiredLamp rig;
    rig.wire({{4, 2}, {8, 2}, {8, 6}});
    rig.select_tool();
    rig.click({rig.corner(2).x + 30, rig.corner(2).y + 30});
    rig.wb.steps.clear();
    // The lamp turns from 21 to 23 with the full cycle. Its ∧ terminal leaves (8, 6), so no
    // junction names it, and the wire keeps its end there as a free end.
    rig.wb.turn(HouseholdTurn::Clockwise);
    EXPECT_EQ(rig.part(2).orientation, 23);
    EXPECT_EQ(rig.wb.steps, kFullCycle);
    for (const Junction& j : rig.lab().junctions)
        for (const std::string& t : j.terminals) EXPECT_NE(t, "电灯1∧");
    ASSERT_EQ(rig.lab().wires.size(), 1u);
    EXPECT_EQ(rig.lab().wires[0].points.back(), (Point{8, 6}));
}

TEST(HouseholdTurning, TheCodeMapsFollowTheTable) {
    struct Case {
        HouseholdTurn turn;
        int code, becomes;
    };
    // Codes 0 and 40 are outside 1–39 and come back as 0. Code 3 is unchanged by a turn, and a
    // horizontal flip leaves 9 as it is.
    const Case cases[] = {
        {HouseholdTurn::Clockwise, 9, 18},         {HouseholdTurn::Clockwise, 16, 11},
        {HouseholdTurn::Clockwise, 20, 13},        {HouseholdTurn::CounterClockwise, 9, 15},
        {HouseholdTurn::CounterClockwise, 13, 20}, {HouseholdTurn::FlipVertical, 10, 13},
        {HouseholdTurn::FlipHorizontal, 16, 19},   {HouseholdTurn::FlipHorizontal, 9, 9},
        {HouseholdTurn::Clockwise, 22, 23},        {HouseholdTurn::Clockwise, 36, 21},
        {HouseholdTurn::Clockwise, 29, 31},        {HouseholdTurn::Clockwise, 3, 3},
        {HouseholdTurn::Clockwise, 0, 0},          {HouseholdTurn::Clockwise, 40, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(turned_household_code(k.turn, k.code), k.becomes) << k.code;
    // For every code 1–39, four turns either way return the code, and each flip undone by itself
    // returns it too.
    for (int code = 1; code <= 39; ++code) {
        int cw = code, ccw = code;
        for (int i = 0; i < 4; ++i) {
            cw = turned_household_code(HouseholdTurn::Clockwise, cw);
            ccw = turned_household_code(HouseholdTurn::CounterClockwise, ccw);
        }
        // Turning 22 gives 23 and turning 36 gives 21, so these codes move to another cycle and
        // four turns do not bring them back.
        const bool lit_or_dim = code == 22 || code == 24 || code == 35 || code == 36;
        if (!lit_or_dim) {
            EXPECT_EQ(cw, code);
            EXPECT_EQ(ccw, code);
        }
        for (HouseholdTurn flip : {HouseholdTurn::FlipVertical, HouseholdTurn::FlipHorizontal})
            EXPECT_EQ(turned_household_code(flip, turned_household_code(flip, code)), code);
    }
}

// With nothing selected, a turn only switches to the select tool and records no step.
TEST(HouseholdTurning, WithNothingSelectedOnlyTheSelectToolComes) {
    HouseholdRig rig;
    rig.wb.choose_tool(TOOL_DELETE);
    rig.wb.turn(HouseholdTurn::Clockwise);
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    EXPECT_TRUE(rig.wb.steps.empty());
}

}  // namespace
}  // namespace vt
