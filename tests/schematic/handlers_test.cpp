#include <gtest/gtest.h>

#include "board_fixture.h"
#include "core/lab_text.h"

namespace vt {
namespace {

using testing_support::BoardFixture;
using testing_support::expect_board_invariants;
using S = CommitStep;

class SchematicPlacing : public BoardFixture {};

TEST_F(SchematicPlacing, TheSymbolIsCentredOnThePressedNodeAndKeptOnTheGrid) {
    // 18 x 14 cells with the origin at (40, 41) at the design size.
    ASSERT_EQ(grid, (SchematicGrid{14, 18, 40, 41, 1}));
    struct Case {
        Point press;
        int col, row;
    };
    const Case cases[] = {
        {node(6, 4), 5, 3},
        {node(18, 14), 16, 12},            // the bottom-right corner
        {node(0, 0), 0, 0},                // never -1
        {{40 - 15, 41 + 30 * 3 - 15}, 0, 2},  // 15 px left of column 0, 15 px above row 3
        {{40 + 30 * 10, 41 + 30 * 5 + 15}, 9, 5},  // 15 px below row 5: the next row
    };
    for (const Case& c : cases) {
        board.components.clear();
        board.current_tool = Tool::place(KindId::Resistor);
        press(c.press);
        ASSERT_EQ(board.components.size(), 1u);
        EXPECT_EQ(board.components[0].x, c.col) << c.press.x << "," << c.press.y;
        EXPECT_EQ(board.components[0].y, c.row) << c.press.x << "," << c.press.y;
    }
}

TEST_F(SchematicPlacing, EachPlacedSymbolIsSelectedShownAndRecordedOnce) {
    place(KindId::Lamp, 5, 5);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw, S::Panel, S::Snapshot}));
    EXPECT_EQ(commit.panels, (std::vector<PanelUpdate>{PanelUpdate::ShowSelected}));
    EXPECT_EQ(board.undo.size(), 1u);
    EXPECT_EQ(board.selected, 1);
    EXPECT_EQ(view.pages, (std::vector<SettingsPage>{SettingsPage::Component}));
    EXPECT_EQ(view.annotation_commits, 1);  // every press commits a note being typed first
    EXPECT_EQ(gesture.press_x, node(5, 5).x);
    // The tool stays: the next press places another.
    EXPECT_EQ(board.current_tool, Tool::place(KindId::Lamp));
    place(KindId::Lamp, 9, 5);
    EXPECT_EQ(board.components.size(), 2u);
    EXPECT_EQ(board.selected, 2);
    EXPECT_EQ(board.undo.size(), 2u);
}

TEST_F(SchematicPlacing, EveryKindGetsItsNameLabelAndFirstCode) {
    struct Case {
        KindId kind;
        const char* name;
        const char* label;
        int code;
        int slot;
    };
    const Case cases[] = {
        {KindId::Supply, "电源1", "E1", 1, 1},          {KindId::AcSupply, "交流电源1", "E2", 47, 15},
        {KindId::Switch, "开关1", "S1", 5, 2},          {KindId::ChangeOver, "双掷开关1", "S2", 9, 12},
        {KindId::Lamp, "电灯1", "L1", 21, 3},           {KindId::Bell, "电铃1", "电铃1", 23, 13},
        {KindId::Resistor, "电阻1", "R1", 25, 4},       {KindId::ResistanceBox, "电阻箱1", "R2", 27, 10},
        {KindId::Rheostat, "变阻器1", "R3", 29, 5},     {KindId::Motor, "电动机1", "M1", 45, 6},
        {KindId::Galvanometer, "电流计1", "G1", 45, 9}, {KindId::DualAmmeter, "电流表1", "A1", 45, 7},
        {KindId::DualVoltmeter, "电压表1", "V1", 45, 8}, {KindId::Diode, "二极管1", "D1", 33, 14},
    };
    int col = 1, row = 1;
    for (const Case& c : cases) {
        const int i = place(c.kind, col, row);
        col += 3;
        if (col > 16) {
            col = 1;
            row += 3;
        }
        const Component& placed = comp(i);
        EXPECT_EQ(placed.name, c.name);
        EXPECT_EQ(placed.label, c.label);
        EXPECT_EQ(placed.kind, c.kind);
        EXPECT_EQ(placed.orientation, c.code);
        EXPECT_EQ(placed.state_a, 0);
        EXPECT_EQ(board.counters[c.slot], 1) << c.name;
    }
    EXPECT_EQ(schematic_supply_count(board), 2);
}

TEST_F(SchematicPlacing, CountersOnlyGrowAndTheSupplyCountFollowsTheSources) {
    place(KindId::Supply, 3, 3);
    place(KindId::Supply, 7, 3);
    EXPECT_EQ(comp(2).name, "电源2");
    EXPECT_EQ(schematic_supply_count(board), 2);
    board.components.erase(board.components.begin());  // as the delete tool does
    EXPECT_EQ(schematic_supply_count(board), 1);
    place(KindId::Supply, 11, 3);
    EXPECT_EQ(comp(2).name, "电源3");
    place(KindId::AcSupply, 11, 9);
    EXPECT_EQ(schematic_supply_count(board), 3);
}

TEST_F(SchematicPlacing, APressOnASymbolSelectsItInsteadOfPlacing) {
    place(KindId::Lamp, 5, 5);  // box corner node (4, 4)
    place(KindId::Resistor, 10, 5);
    commit.steps.clear();
    const Point corner = node(4, 4);
    board.current_tool = Tool::place(KindId::Bell);
    press({corner.x + 2, corner.y + 57});  // inside the body
    EXPECT_EQ(board.components.size(), 2u);
    EXPECT_EQ(board.selected, 1);
    EXPECT_EQ(board.current_tool, TOOL_SELECT);
    EXPECT_EQ(view.select_tool_shown, 1);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Panel}));  // no repaint, no snapshot
    EXPECT_EQ(board.undo.size(), 2u);
    // One pixel inside the cell but outside the body places a new symbol.
    board.current_tool = Tool::place(KindId::Bell);
    press({corner.x + 1, corner.y + 30});
    EXPECT_EQ(board.components.size(), 3u);
}

TEST_F(SchematicPlacing, PressesOutsideTheGridAndKindsOfOtherBoardsPlaceNothing) {
    board.current_tool = Tool::place(KindId::Lamp);
    press({40 - 16, 200});
    press({300, 41 + 30 * 14 + 15});
    board.current_tool = Tool::place(KindId::Multimeter);
    press(node(5, 5));
    EXPECT_TRUE(board.components.empty());
    EXPECT_TRUE(board.undo.empty());
    EXPECT_EQ(board.counters, KindCounters(15));
    EXPECT_TRUE(commit.steps.empty());
    EXPECT_EQ(view.pages.size(), 3u);  // the page still follows the tool
}

class SchematicWireTool : public BoardFixture {
protected:
    // A horizontal lamp with its terminals at (3, 5) and (5, 5), and a
    // resistor with its terminals at (9, 5) and (11, 5).
    void two_symbols() {
        place(KindId::Lamp, 4, 5);
        place(KindId::Resistor, 10, 5);
        board.current_tool = TOOL_WIRE;
        commit.steps.clear();
        board.undo.clear();
    }
};

TEST_F(SchematicWireTool, DoesNothingOnABoardWithoutSymbols) {
    wire({{3, 5}, {7, 5}});
    EXPECT_FALSE(gesture.wire_drawing);
    EXPECT_TRUE(commit.steps.empty());
    EXPECT_TRUE(board.junctions.empty());
}

TEST_F(SchematicWireTool, AWireStartsOnlyOnATerminalOrAWire) {
    two_symbols();
    press(node(7, 8));  // a free node
    EXPECT_FALSE(gesture.wire_drawing);
    EXPECT_EQ(gesture.last_wire_point, (GridPoint{7, 8}));
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw}));
    press(node(7, 8));  // the same node again: still nothing starts
    EXPECT_FALSE(gesture.wire_drawing);
    const std::string before = write_lab_text(board);
    press(node(5, 5));  // the lamp's east terminal
    EXPECT_TRUE(gesture.wire_drawing);
    EXPECT_EQ(gesture.wire_in_progress.number, 1);
    EXPECT_EQ(board.next_wire_id, 1);
    // The board itself is left alone until the wire is laid.
    EXPECT_EQ(write_lab_text(board), before);
    EXPECT_TRUE(board.undo.empty());
    press(node(5, 8));
    press(node(9, 8));
    press(node(9, 5));  // the resistor's west terminal: laid, both ends joined at once
    ASSERT_EQ(board.wires.size(), 1u);
    const Junction* start = junction_at(5, 5);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->starting_wires, (std::vector<int>{1}));
    EXPECT_EQ(start->terminals, (std::vector<TerminalName>{"电灯1∨"}));
    EXPECT_EQ(board.undo.size(), 1u);
}

TEST_F(SchematicWireTool, NodesOffTheRowAndColumnAreStraightened) {
    two_symbols();
    press(node(3, 5));  // the lamp's west terminal
    press(node(7, 6));  // |4| >= |1|: along the row
    EXPECT_EQ(gesture.wire_in_progress.points.back(), (Point{7, 5}));
    EXPECT_EQ(gesture.last_wire_point, (GridPoint{7, 5}));
    press(node(9, 7));  // equal distances: along the row, to (9, 5)
    // (9, 5) is the resistor's terminal: the wire ended there.
    EXPECT_FALSE(gesture.wire_drawing);
    ASSERT_EQ(board.wires.size(), 1u);
    EXPECT_EQ(board.wires[0].points, (std::vector<Point>{{3, 5}, {7, 5}, {9, 5}}));
    board.wires.clear();
    board.junctions.clear();
    press(node(3, 5));
    press(node(4, 9));  // |1| < |4|: along the column
    EXPECT_EQ(gesture.wire_in_progress.points.back(), (Point{3, 9}));
    // The same node pressed again while drawing adds nothing and does not repaint.
    commit.steps.clear();
    press(node(3, 9));
    EXPECT_EQ(gesture.wire_in_progress.points.size(), 2u);
    EXPECT_TRUE(commit.steps.empty());
}

TEST_F(SchematicWireTool, AWireEndsOnATerminalOrAWireAndIsRecordedOnce) {
    two_symbols();
    wire({{5, 5}, {5, 8}, {9, 8}, {9, 5}});
    EXPECT_FALSE(gesture.wire_drawing);
    ASSERT_EQ(board.wires.size(), 1u);
    EXPECT_EQ(board.wires[0].points, (std::vector<Point>{{5, 5}, {5, 8}, {9, 8}, {9, 5}}));
    EXPECT_EQ(board.wires[0].start, "");
    EXPECT_EQ(board.wires[0].end, "");
    EXPECT_EQ(board.undo.size(), 1u);
    EXPECT_EQ(board.current_tool, TOOL_WIRE);
    EXPECT_EQ(commit.steps.back(), S::Snapshot);
    // A second wire ends inside the first: the first is cut and the node gets a dot.
    wire({{3, 5}, {3, 10}, {7, 10}, {7, 8}});
    ASSERT_EQ(board.wires.size(), 3u);
    const Junction* j = junction_at(7, 8);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->dot, 1);
    EXPECT_EQ(j->ending_wires, (std::vector<int>{1, 2}));
    EXPECT_EQ(j->starting_wires, (std::vector<int>{3}));
    expect_board_invariants(board);
    // A wire crossing another joins nothing where it crosses.
    wire({{11, 5}, {11, 12}, {5, 12}, {5, 9}});
    EXPECT_TRUE(gesture.wire_drawing);
    EXPECT_EQ(junction_at(5, 10), nullptr);  // it crosses the second wire there
    on_schematic_front_canvas_lost_focus(ctx);
    EXPECT_EQ(junction_at(5, 9), nullptr);  // the free end
    EXPECT_EQ(board.wires.size(), 4u);
    expect_board_invariants(board);
}

TEST_F(SchematicWireTool, StartingInsideAWireCutsItWhenTheWireIsLaid) {
    two_symbols();
    wire({{5, 5}, {9, 5}});  // wire 1
    const std::string one_wire = write_lab_text(board);
    wire({{7, 5}, {7, 9}});  // starts inside wire 1: it takes number 2
    EXPECT_TRUE(gesture.wire_drawing);
    // Wire 1 stays whole while the new wire is drawn; the dot its start
    // will make is shown already.
    EXPECT_EQ(write_lab_text(board), one_wire);
    EXPECT_TRUE(gesture.wire_start_dot);
    EXPECT_EQ(board.undo.size(), 1u);
    right_press();  // laid with a free end: now the cut takes number 3
    const Junction* j = junction_at(7, 5);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->starting_wires, (std::vector<int>{3, 2}));
    EXPECT_EQ(j->ending_wires, (std::vector<int>{1}));
    EXPECT_EQ(j->dot, 1);
    EXPECT_EQ(board.next_wire_id, 3);
    EXPECT_EQ(board.wires.size(), 3u);
    EXPECT_EQ(board.undo.size(), 2u);  // the cut and the new wire are one step
    expect_board_invariants(board);
    ASSERT_TRUE(undo_step(board).has_value());
    EXPECT_EQ(write_lab_text(board), one_wire);
}

// A wire begun inside another and given up changed the board behind the
// history's back: the cut stayed, a save in the middle wrote a junction
// naming a wire that was never laid, and the next undo took the cut back
// together with the edit before it.
TEST_F(SchematicWireTool, AWireBegunOnAWireAndGivenUpIsNoEdit) {
    two_symbols();
    wire({{5, 5}, {9, 5}});
    const std::string wired = write_lab_text(board);
    place(KindId::Switch, 7, 10);
    const std::string with_switch = write_lab_text(board);
    ASSERT_EQ(board.undo.size(), 2u);

    wire({{7, 5}});  // inside the first wire
    ASSERT_TRUE(gesture.wire_drawing);
    // Saved now, the board reads back as it stands and names no missing wire.
    SchematicBoard read;
    ASSERT_TRUE(parse_lab_text(write_lab_text(board), read));
    EXPECT_EQ(write_lab_text(read), with_switch);
    expect_board_invariants(read);

    right_press();
    EXPECT_EQ(write_lab_text(board), with_switch);
    EXPECT_EQ(board.undo.size(), 2u);
    ASSERT_TRUE(undo_step(board).has_value());
    EXPECT_EQ(write_lab_text(board), wired);  // the switch goes, the wire stays whole
}

TEST_F(SchematicWireTool, AWireGivenUpLeavesTheBoardAsItWas) {
    two_symbols();
    press(node(5, 5));
    EXPECT_TRUE(board.junctions.empty());
    right_press();
    EXPECT_FALSE(gesture.wire_drawing);
    EXPECT_TRUE(board.wires.empty());
    EXPECT_TRUE(board.junctions.empty());
    EXPECT_TRUE(board.undo.empty());
    EXPECT_EQ(board.current_tool, TOOL_WIRE);
    // A right press while idle leaves the wire tool.
    right_press();
    EXPECT_EQ(board.current_tool, TOOL_SELECT);
    EXPECT_EQ(view.select_tool_shown, 1);
}

TEST_F(SchematicWireTool, DoubleClickAndFocusLossKeepAWireWithAFreeEnd) {
    two_symbols();
    wire({{5, 5}, {5, 8}});
    on_schematic_front_canvas_double_clicked(ctx, 0, 0);
    ASSERT_EQ(board.wires.size(), 1u);
    EXPECT_EQ(board.wires[0].points, (std::vector<Point>{{5, 5}, {5, 8}}));
    EXPECT_EQ(board.undo.size(), 1u);
    wire({{9, 5}, {9, 9}, {6, 9}});
    on_schematic_front_canvas_lost_focus(ctx);
    ASSERT_EQ(board.wires.size(), 2u);
    EXPECT_EQ(board.wires[1].points.back(), (Point{6, 9}));
    EXPECT_EQ(board.undo.size(), 2u);
    EXPECT_FALSE(gesture.wire_drawing);
    EXPECT_TRUE(gesture.wire_in_progress.points.empty());
    // Without a wire being drawn neither does anything.
    commit.steps.clear();
    on_schematic_front_canvas_lost_focus(ctx);
    on_schematic_front_canvas_double_clicked(ctx, 0, 0);
    EXPECT_TRUE(commit.steps.empty());
    expect_board_invariants(board);
}

TEST_F(SchematicWireTool, AnIdlePressOnABodySelectsItAndLeavesTheTool) {
    two_symbols();
    const Point corner = node(3, 4);
    press({corner.x + 40, corner.y + 40});  // inside the lamp, off its terminals
    EXPECT_EQ(board.selected, 1);
    EXPECT_EQ(board.current_tool, TOOL_SELECT);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Panel}));
}

TEST_F(SchematicWireTool, TheRubberBandRepaintsWithoutTouchingTheRecords) {
    two_symbols();
    press(node(5, 5));
    const std::string before = write_lab_text(board);
    commit.steps.clear();
    move({node(8, 5).x + 3, node(8, 5).y + 10});
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw}));
    EXPECT_TRUE(gesture.rubber_band);
    EXPECT_EQ(write_lab_text(board), before);
    // Without a wire being drawn the pointer is not followed.
    on_schematic_front_canvas_lost_focus(ctx);
    commit.steps.clear();
    move(node(2, 2));
    EXPECT_TRUE(commit.steps.empty());
}

TEST_F(SchematicWireTool, NewWiresNeverReuseTheNumbersOfWiresReadBack) {
    two_symbols();
    wire({{5, 5}, {9, 5}});
    wire({{7, 5}, {7, 9}, {3, 9}, {3, 5}});  // cuts wire 1: numbers 1 .. 3
    ASSERT_EQ(board.next_wire_id, 3);
    // Undo re-reads the last snapshot: the numbers read are not handed out again.
    ASSERT_TRUE(undo_step(board).has_value());
    EXPECT_EQ(board.next_wire_id, 1);
    SchematicBoard read;
    ASSERT_TRUE(parse_lab_text(write_lab_text(board), read));
    board = read;
    board.current_tool = TOOL_WIRE;
    wire({{11, 5}, {11, 8}, {9, 8}, {9, 5}});
    EXPECT_EQ(board.wires.back().number, 2);
    expect_board_invariants(board);
}

class SchematicRightPress : public BoardFixture {};

TEST_F(SchematicRightPress, EachToolHasItsRule) {
    struct Case {
        Tool tool;
        int editing;
        Tool after;
        int commits;  // notes committed
    };
    const Case cases[] = {
        {TOOL_SELECT, 0, TOOL_SELECT, 0},
        {TOOL_ANNOTATION, 1, TOOL_ANNOTATION, 1},
        {TOOL_ANNOTATION, 0, TOOL_SELECT, 1},
        {TOOL_DELETE, 0, TOOL_SELECT, 1},
        {TOOL_ARROW, 0, TOOL_SELECT, 1},
        {Tool::place(KindId::Lamp), 0, TOOL_SELECT, 1},
        {TOOL_WIRE, 0, TOOL_SELECT, 1},
    };
    for (const Case& c : cases) {
        board.current_tool = c.tool;
        gesture.note.editing = c.editing;
        view.annotation_commits = 0;
        right_press();
        EXPECT_EQ(board.current_tool, c.after) << c.tool;
        EXPECT_FALSE(gesture.note.editing) << c.tool;
        EXPECT_EQ(view.annotation_commits, c.commits) << c.tool;
    }
    EXPECT_TRUE(board.undo.empty());
}

// A stroke under way belongs to the pen whatever tool is chosen before the
// button comes up; an arrow follows the pointer only while the arrow tool is
// current, so one left half drawn stores nothing. The tools the board does
// not have take no press at all.
class SchematicToolRouting : public BoardFixture {};

TEST_F(SchematicToolRouting, AStrokeUnderWayEndsWithThePenAnArrowOnlyWithItsTool) {
    struct Case {
        Tool began_with;
        Tool chosen_meanwhile;
        std::size_t strokes, arrows;  // stored at the release
    };
    const Case cases[] = {
        {TOOL_PEN, TOOL_SELECT, 1, 0},   {TOOL_PEN, TOOL_DELETE, 1, 0},   {TOOL_PEN, TOOL_PEN, 1, 0},
        {TOOL_ARROW, TOOL_SELECT, 0, 0}, {TOOL_ARROW, TOOL_COLOUR, 0, 0}, {TOOL_ARROW, TOOL_ARROW, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.began_with << " then " << k.chosen_meanwhile);
        board.pen_drawings.clear();
        board.arrows.clear();
        gesture.reset();
        board.current_tool = k.began_with;
        press(node(4, 4));
        board.current_tool = k.chosen_meanwhile;
        move(node(6, 5));
        move(node(8, 6));
        on_schematic_front_canvas_left_mouse_released(ctx, node(8, 6).x, node(8, 6).y);
        EXPECT_EQ(board.pen_drawings.size(), k.strokes);
        EXPECT_EQ(board.arrows.size(), k.arrows);
        EXPECT_FALSE(gesture.pen.stroke_in_progress);
        EXPECT_FALSE(gesture.arrow.in_progress);
    }
}

TEST_F(SchematicToolRouting, ToolsOfOtherBoardsTakeNoPress) {
    place(KindId::Lamp, 5, 5);
    const Component before = comp(1);
    for (Tool tool : {Tool{ToolId::TestPen, KindId::None}, Tool{ToolId::Eyedropper, KindId::None}}) {
        board.current_tool = tool;
        press(node(5, 5));
        move(node(9, 9));
        on_schematic_front_canvas_left_mouse_released(ctx, node(9, 9).x, node(9, 9).y);
        on_schematic_front_canvas_double_clicked(ctx, node(5, 5).x, node(5, 5).y);
        ASSERT_EQ(board.components.size(), 1u);
        EXPECT_EQ(comp(1).x, before.x);
        EXPECT_EQ(comp(1).y, before.y);
        EXPECT_EQ(comp(1).orientation, before.orientation);
        EXPECT_EQ(board.current_tool, tool);
        EXPECT_EQ(gesture.held.component, 0);
    }
}

class SchematicTurning : public BoardFixture {};

TEST_F(SchematicTurning, WithoutASelectionOnlyTheToolIsReset) {
    place(KindId::Lamp, 5, 5);
    board.selected = 0;
    board.current_tool = TOOL_WIRE;
    commit.steps.clear();
    on_schematic_rotate_ccw_label_pressed(ctx);
    EXPECT_EQ(board.current_tool, TOOL_SELECT);
    EXPECT_EQ(comp(1).orientation, 21);
    EXPECT_TRUE(commit.steps.empty());
    board.selected = 7;  // names no component
    on_schematic_flip_vertical_label_pressed(ctx);
    EXPECT_TRUE(commit.steps.empty());
}

TEST_F(SchematicTurning, TheCodeStateAndConnectionsFollowAndOneSnapshotIsTaken) {
    const int cell = place(KindId::Supply, 5, 5);  // box (4, 4): "∧" west at (4, 5)
    place(KindId::Lamp, 5, 8);                     // box (4, 7): terminals (4, 8) and (6, 8)
    board.undo.clear();
    commit.steps.clear();
    board.selected = cell;
    on_schematic_rotate_ccw_label_pressed(ctx);
    EXPECT_EQ(comp(cell).orientation, 4);
    EXPECT_EQ(comp(cell).x, 4);
    EXPECT_EQ(comp(cell).y, 4);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw, S::Snapshot}));
    // Its "∧" is now south at (5, 6): nothing there. Turned back it still joins nothing.
    EXPECT_TRUE(board.junctions.empty());
    struct Case {
        void (*handler)(SchematicContext&);
        int from, to, state;
    };
    const Case cases[] = {
        {on_schematic_rotate_ccw_label_pressed, 4, 2, 0},
        {on_schematic_flip_horizontal_label_pressed, 2, 1, 0},
        {on_schematic_flip_vertical_label_pressed, 1, 1, 0},  // unchanged, still recorded
    };
    for (const Case& c : cases) {
        ASSERT_EQ(comp(cell).orientation, c.from);
        board.selected = cell;
        const std::size_t snapshots = board.undo.size();
        c.handler(ctx);
        EXPECT_EQ(comp(cell).orientation, c.to);
        EXPECT_EQ(comp(cell).state_a, c.state);
        EXPECT_EQ(board.undo.size(), snapshots + 1);
    }
    // A change-over blade on its west contact, turned anticlockwise, rests on
    // the south contact: code 17, state 3.
    const int co = place(KindId::ChangeOver, 12, 5);
    comp(co).orientation = 10;
    comp(co).state_a = 1;
    board.selected = co;
    on_schematic_rotate_ccw_label_pressed(ctx);
    EXPECT_EQ(comp(co).orientation, 17);
    EXPECT_EQ(comp(co).state_a, 3);
}

TEST_F(SchematicTurning, AVerticalLampTurnedOntoWiresIsConnectedToThem) {
    const int lamp = place(KindId::Lamp, 6, 6);  // box (5, 5): terminals (5, 6), (7, 6)
    place(KindId::Resistor, 6, 12);               // terminals (5, 12), (7, 12)
    wire({{5, 12}, {5, 9}, {3, 9}, {3, 2}, {6, 2}, {6, 5}});   // ends free at (6, 5): the lamp's north when turned
    on_schematic_front_canvas_lost_focus(ctx);
    wire({{7, 12}, {7, 10}, {6, 10}, {6, 7}});
    on_schematic_front_canvas_lost_focus(ctx);
    ASSERT_EQ(board.wires.size(), 2u);
    board.selected = lamp;
    on_schematic_rotate_cw_label_pressed(ctx);  // 21 -> 22: terminals (6, 5) and (6, 7)
    EXPECT_EQ(comp(lamp).orientation, 22);
    const Junction* north = junction_at(6, 5);
    const Junction* south = junction_at(6, 7);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(north->terminals, (std::vector<TerminalName>{"电灯1∧"}));
    EXPECT_EQ(south->terminals, (std::vector<TerminalName>{"电灯1∨"}));
    expect_board_invariants(board);
}

}  // namespace
}  // namespace vt
