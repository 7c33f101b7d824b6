// The household board's drawing tools, test pen, recolour, the edit cycle's
// order, the meter clock's idle rule, undo and the discarding of the board.
#include <gtest/gtest.h>

#include "canvas_rig.h"
#include "catalogue/kind_fields.h"
#include "core/undo.h"

namespace vt {
namespace {

using test::HouseholdRig;

// ---- the edit cycle ---------------------------------------------------------------------

TEST(HouseholdCommit, TheSnapshotFollowsTheAnalysisOncePerEdit) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 7, 7);
    // A placement runs the edit cycle once and in this order: analysis, redraw, panel update, then
    // the snapshot last, so the stored snapshot is of a board already analysed.
    EXPECT_EQ(rig.wb.steps, (std::vector<CommitStep>{CommitStep::Analyse, CommitStep::Redraw, CommitStep::Panel,
                                                     CommitStep::Snapshot}));

    // Each user edit below takes exactly one snapshot.
    const auto one_snapshot = [&rig](const char* what, const auto& edit) {
        SCOPED_TRACE(what);
        // The undo depth is taken before the edit so the check below proves one history entry was
        // pushed, not only that one Snapshot step was recorded.
        const std::size_t before = rig.lab().undo.size();
        // Clearing the recorded steps makes snapshots() count this edit's steps alone.
        rig.wb.steps.clear();
        edit();
        EXPECT_EQ(rig.wb.snapshots(), 1);
        EXPECT_EQ(rig.lab().undo.size(), before + 1);
    };
    rig.select_tool();
    // 30 px in from the corner is the middle of the lamp's 60-px box, well inside its hit box,
    // which leaves a 2-px band at the top and left and a 3-px band at the bottom and right.
    const Point lamp{rig.corner(1).x + 30, rig.corner(1).y + 30};
    // The selecting click adds no snapshot; only the turn is an edit, so the pair still counts as
    // one.
    one_snapshot("turn", [&] {
        rig.click(lamp);
        rig.wb.turn(HouseholdTurn::Clockwise);
    });
    // 60 px to the right is two 30-px cells, so the drop lands on a node.
    one_snapshot("drag", [&] { rig.drag(lamp, {lamp.x + 60, lamp.y}); });
    one_snapshot("place", [&] { rig.place(KindId::Switch, 3, 3); });
    // Each click lays a node of the wire and the right press ends it; the whole wire is one edit
    // however many clicks it took.
    one_snapshot("wire", [&] {
        rig.wire({{2, 3}, {2, 6}});
        rig.wb.right_pressed();
    });
    // A pen stroke is one edit from press to release, whatever the number of moves.
    one_snapshot("stroke", [&] {
        rig.wb.choose_tool(TOOL_PEN);
        rig.press({400, 300});
        rig.move({420, 310});
        rig.release({420, 310});
    });
    // The arrow moves 50 px, past the two-pixel start, and stays far from the canvas edge, so it
    // is committed at the release, not while the button is down.
    one_snapshot("arrow", [&] {
        rig.wb.choose_tool(TOOL_ARROW);
        rig.press({400, 400});
        rig.move({450, 400});
        rig.release({450, 400});
    });
    // The click opens the note editor; text written straight into the recorded editor is filed
    // when another tool is chosen, and only that filing is the edit.
    one_snapshot("note", [&] {
        rig.wb.choose_tool(TOOL_ANNOTATION);
        rig.click({200, 420});
        rig.view.editor.text = "家用电器";
        rig.wb.choose_tool(TOOL_SELECT);
    });
    // Switching the phase naming re-codes parts already placed, so it is an edit with a snapshot
    // of its own.
    one_snapshot("naming", [&] {
        rig.state.display.phase_naming = 0;
        rig.wb.naming_changed();
    });
    // Picking a colour with the select tool turns it into the brush and takes no snapshot; the
    // click at (410, 305) is the midpoint of the stroke drawn from (400, 300) to (420, 310), so it
    // recolours that stroke.
    one_snapshot("recolour", [&] {
        rig.wb.pick_colour(rgb(255, 0, 0));
        rig.click({410, 305});
    });
}

// ---- pen strokes ----------------------------------------------------------------------------

TEST(HouseholdPen, StrokesBegunWithin1500msJoinOneDrawing) {
    struct Case {
        long long gap;
        std::size_t drawings;
    };
    // The join window is inclusive: a gap of 1500 ms keeps the second stroke in the first drawing,
    // 1501 ms starts a second drawing.
    for (const Case& k : {Case{1500, 1}, Case{1501, 2}}) {
        SCOPED_TRACE(k.gap);
        HouseholdRig rig;
        rig.wb.choose_tool(TOOL_PEN);
        rig.press({100, 100});
        rig.move({140, 120});
        rig.release({140, 120});
        // The clock moves only between the first release and the second press, so the gap measured
        // is from release to next press.
        rig.view.clock += k.gap;
        rig.press({200, 100});
        rig.release({200, 100});  // a stroke of one point is filed too
        // Points are stored relative to the grid origin (40, 41): the press at (200, 100) is filed
        // as (160, 59).
        ASSERT_EQ(rig.lab().pen_drawings.size(), k.drawings);
        EXPECT_EQ(rig.lab().pen_drawings.back().strokes.back().points,
                  (std::vector<Point>{{200 - rig.grid().origin_x, 100 - rig.grid().origin_y}}));
        // Two strokes give two undo entries whether or not they share a drawing.
        EXPECT_EQ(rig.lab().undo.size(), 2u);
    }
}

TEST(HouseholdPen, TheLineStyleShapesTheStroke) {
    struct Case {
        const char* style;
        std::vector<Point> points;  // relative to the press point
    };
    // Free curve keeps every point, free line keeps press and release, vertical keeps the press's
    // x and horizontal the press's y, each ending at the release's other coordinate.
    const Case cases[] = {
        {"自由曲线", {{0, 0}, {10, 5}, {30, 40}}},
        {"自由直线", {{0, 0}, {30, 40}}},
        {"垂直线", {{0, 0}, {0, 40}}},
        {"水平线", {{0, 0}, {30, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        HouseholdRig rig;
        rig.lab().pen_line_style = k.style;
        rig.wb.choose_tool(TOOL_PEN);
        const Point at{200, 200};
        rig.press(at);
        rig.move({at.x + 10, at.y + 5});
        rig.move({at.x + 30, at.y + 40});
        rig.release({at.x + 30, at.y + 40});
        std::vector<Point> expected;
        // The press at (200, 200) with offset (30, 40) becomes (190, 199) once the origin (40, 41)
        // is taken off.
        for (Point p : k.points) expected.push_back({at.x + p.x - rig.grid().origin_x, at.y + p.y - rig.grid().origin_y});
        ASSERT_EQ(rig.lab().pen_drawings.size(), 1u);
        EXPECT_EQ(rig.lab().pen_drawings[0].strokes[0].points, expected);
    }
}

TEST(HouseholdPen, ADeletedDrawingStartsANewOne) {
    HouseholdRig rig;
    rig.wb.choose_tool(TOOL_PEN);
    rig.press({100, 100});
    rig.move({160, 100});
    rig.release({160, 100});
    // The delete click at (130, 100) lies on the stroke drawn from (100, 100) to (160, 100).
    rig.wb.choose_tool(TOOL_DELETE);
    rig.click({130, 100});
    EXPECT_TRUE(rig.lab().pen_drawings.empty());
    // Deleting the drawing resets the current drawing to 0, so the next stroke, though begun with
    // no time passed, cannot join the drawing that is gone.
    EXPECT_EQ(rig.gesture().pen.current_drawing, 0);
    rig.wb.choose_tool(TOOL_PEN);
    rig.press({100, 200});
    rig.release({100, 200});
    EXPECT_EQ(rig.lab().pen_drawings.size(), 1u);
}

// ---- arrows and notes --------------------------------------------------------------------------

TEST(HouseholdArrow, AMoveOfTwoPixelsStartsItAndTheEdgeCommitsIt) {
    HouseholdRig rig;
    rig.wb.choose_tool(TOOL_ARROW);
    rig.press({100, 100});
    // A move of (1, 1) from the press is too small to start an arrow; (2, 0) starts it.
    rig.move({101, 101});
    EXPECT_FALSE(rig.gesture().arrow.in_progress);
    rig.move({102, 100});
    EXPECT_TRUE(rig.gesture().arrow.in_progress);
    // At x = 15 the arrow is still only in progress; at x = 14 the edge commits it at once.
    rig.move({15, 100});
    EXPECT_TRUE(rig.lab().arrows.empty());
    rig.move({14, 100});  // at the edge it is committed with the button still down
    ASSERT_EQ(rig.lab().arrows.size(), 1u);
    const Arrow& a = rig.lab().arrows[0];
    // The start is stored relative to the grid: 100 − 40 = 60, and dx is the last move's offset,
    // 14 − 100 = −86.
    EXPECT_EQ(a.start_x, 100 - rig.grid().origin_x);
    EXPECT_EQ(a.dx, -86);
    // The head length is copied from the lab's arrow settings when the arrow is filed.
    EXPECT_EQ(a.head_length, rig.lab().arrow.head_length);
    rig.release({14, 100});
    // The release after the edge commit files no second arrow, and the history holds one entry.
    EXPECT_EQ(rig.lab().arrows.size(), 1u);
    EXPECT_EQ(rig.lab().undo.size(), 1u);

    // A press and release without a move commits nothing.
    rig.press({200, 200});
    rig.release({200, 200});
    EXPECT_EQ(rig.lab().arrows.size(), 1u);
}

TEST(HouseholdNote, TheTextBecomesANoteAtTheCaret) {
    HouseholdRig rig;
    rig.wb.choose_tool(TOOL_ANNOTATION);
    EXPECT_EQ(rig.view.page, SettingsPage::Note);
    rig.click({200, 200});
    ASSERT_TRUE(rig.view.editor.visible);
    // The editor opens 6 px above the click, at 194.
    EXPECT_EQ(rig.view.editor.top, 200 - 6);
    rig.view.editor.text = "火线\r\n零线";
    rig.wb.note_text_changed();
    // Two lines at 12 px plus an 8-px margin give a height of 32.
    EXPECT_EQ(rig.view.editor.height, 2 * 12 + 8);
    rig.wb.right_pressed();  // ends the typing, keeps the tool
    ASSERT_EQ(rig.lab().annotations.size(), 1u);
    const Annotation& a = rig.lab().annotations[0];
    // The note is filed at the editor's position less the origin: x = 200 − 40 + 2 = 162, y = 194
    // − 41 = 153.
    EXPECT_EQ(a.x, 200 - rig.grid().origin_x + 2);
    EXPECT_EQ(a.y, 194 - rig.grid().origin_y);
    EXPECT_EQ(a.text, "火线\r\n零线");
    EXPECT_EQ(rig.lab().current_tool, TOOL_ANNOTATION);
    EXPECT_FALSE(rig.view.editor.visible);

    // Spaces alone make no note.
    rig.click({300, 300});
    // The text holds ASCII spaces and an ideographic space; all count as blank, so choosing a tool
    // files nothing.
    rig.view.editor.text = "  \u3000 ";
    rig.wb.choose_tool(TOOL_SELECT);
    EXPECT_EQ(rig.lab().annotations.size(), 1u);
}

// ---- tools, colours and the test pen ---------------------------------------------------------------

TEST(HouseholdTools, EachToolShowsItsPagePointerAndHint) {
    struct Case {
        Tool tool;
        SettingsPage page;
        ToolPointer pointer;
        std::string_view hint;
    };
    // Tools whose hint is empty clear the line on being chosen, as the earlier text set below
    // shows.
    const Case cases[] = {
        {TOOL_SELECT, SettingsPage::Component, ToolPointer::Hand, HOUSEHOLD_SELECT_HINT},
        {TOOL_WIRE, SettingsPage::Component, ToolPointer::Arrow, HOUSEHOLD_WIRE_HINT},
        {TOOL_DELETE, SettingsPage::Component, ToolPointer::Eraser, HOUSEHOLD_DELETE_HINT},
        {Tool::place(KindId::Lamp), SettingsPage::Component, ToolPointer::Arrow, HOUSEHOLD_PLACE_HINT},
        {TOOL_ANNOTATION, SettingsPage::Note, ToolPointer::IBeam, ""},
        {TOOL_ARROW, SettingsPage::Arrow, ToolPointer::Arrow, ""},
        {TOOL_PEN, SettingsPage::Pen, ToolPointer::Cross, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.tool));
        HouseholdRig rig;
        // Earlier text is put on the hint line so an empty hint is seen to overwrite it.
        rig.view.hint_text = "之前";
        rig.wb.choose_tool(k.tool);
        EXPECT_EQ(rig.lab().current_tool, k.tool);
        EXPECT_EQ(rig.view.page, k.page);
        EXPECT_EQ(rig.view.pointer, k.pointer);
        EXPECT_EQ(rig.view.hint_text, k.hint);
        EXPECT_EQ(rig.view.controls_tool, k.tool);
    }
}

TEST(HouseholdTools, PickingAColourKeepsTheDrawingToolsAndTurnsTheOthersIntoTheBrush) {
    struct Case {
        Tool before;
        Tool after;
    };
    // Wire, pen, arrow and note keep their tool on a colour pick; select, delete and placement
    // become the brush.
    const Case cases[] = {{TOOL_WIRE, TOOL_WIRE}, {TOOL_PEN, TOOL_PEN},       {TOOL_ARROW, TOOL_ARROW},
                          {TOOL_ANNOTATION, TOOL_ANNOTATION}, {TOOL_SELECT, TOOL_COLOUR},
                          {TOOL_DELETE, TOOL_COLOUR}, {Tool::place(KindId::Lamp), TOOL_COLOUR}};
    for (const Case& k : cases) {
        HouseholdRig rig;
        rig.wb.choose_tool(k.before);
        rig.wb.pick_colour(rgb(0, 0, 255));
        EXPECT_EQ(rig.lab().current_colour, rgb(0, 0, 255));
        EXPECT_EQ(rig.lab().current_tool, k.after);
    }
}

TEST(HouseholdTools, TheBrushRecoloursTheWireAtTheNode) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    rig.wire({{4, 2}, {9, 2}});
    rig.wb.right_pressed();
    rig.select_tool();
    rig.wb.pick_colour(rgb(0, 160, 0));
    // The click is 10 px along and 8 px below the node (7, 2) of the live wire along row 2, and it
    // still reaches that wire.
    rig.click({rig.node(7, 2).x + 10, rig.node(7, 2).y + 8});
    EXPECT_EQ(rig.lab().wires[0].colour, rgb(0, 160, 0));
    // A right press puts the brush away and returns to the select tool.
    rig.wb.right_pressed();
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
}

TEST(HouseholdTestPen, TheRightGripGlowsOnTheLiveWireOnly) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);   // ◇ (4, 2), □ (4, 3)
    rig.wire({{4, 2}, {9, 2}});              // live, free end
    rig.wb.right_pressed();
    rig.wire({{4, 3}, {9, 3}});              // neutral, free end
    rig.wb.right_pressed();
    // The argument picks the right grip, which shows as unlit until it is over a live wire.
    rig.wb.choose_test_pen(true);
    EXPECT_EQ(rig.lab().current_tool, TOOL_TEST_PEN);
    EXPECT_EQ(rig.view.pen, PenCursor::RightUnlit);
    // Each point is 2 px below a node of its wire, close enough for the pen to find that wire.
    const Point live{rig.node(7, 2).x, rig.node(7, 2).y + 2};
    const Point neutral{rig.node(7, 3).x, rig.node(7, 3).y + 2};
    rig.move(live);
    // Any move with the test pen shows the big pen picture.
    EXPECT_TRUE(rig.view.big_pen);
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::RightLit);
    EXPECT_EQ(rig.view.pen, PenCursor::RightLit);
    rig.move(neutral);
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::RightUnlit);
    // A click swaps the grip; the wrong grip never glows.
    rig.click(neutral);
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::WrongGrip);
    rig.move(live);
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::WrongGrip);
    rig.click(live);
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::RightLit);
    // The right press leaves the pen.
    rig.wb.right_pressed();
    EXPECT_EQ(rig.lab().current_tool, TOOL_SELECT);
    EXPECT_FALSE(rig.view.big_pen);
}

TEST(HouseholdTools, TheGridIconHidesAndShowsTheGrid) {
    HouseholdRig rig;
    rig.wb.toggle_grid();
    EXPECT_FALSE(rig.grid().shown);
    rig.wb.toggle_grid();
    EXPECT_TRUE(rig.grid().shown);
    // Hiding and showing the grid changes no board data, so no snapshot is taken.
    EXPECT_EQ(rig.wb.snapshots(), 0);
}

TEST(HouseholdHint, TheAnalysisHintComesBeforeTheToolsButNotBeforeAWire) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    rig.place(KindId::Switch, 7, 3);  // ∧ (6, 3), ∨ (8, 3)
    // The live wire runs from the entry's ◇ to the switch's ∧ and the second wire from its ∨ back
    // to the entry's □; the double click closes the switch, shorting live to neutral.
    rig.wire({{4, 2}, {5, 2}, {5, 3}, {6, 3}});
    rig.wire({{8, 3}, {8, 5}, {4, 5}, {4, 3}});
    rig.select_tool();
    rig.double_click({rig.corner(2).x + 30, rig.corner(2).y + 30});
    ASSERT_EQ(rig.wb.analysis().hint, "火线零线短路！");
    EXPECT_EQ(rig.view.hint_text, "火线零线短路！");
    // With the delete tool chosen, a move shows the analysis hint rather than the tool's own.
    rig.wb.choose_tool(TOOL_DELETE);
    rig.move({500, 400});
    EXPECT_EQ(rig.view.hint_text, "火线零线短路！");
    // A single click with the wire tool on the entry's ◇ starts a wire, and the wire's words then
    // win over the analysis hint.
    rig.wire({{4, 2}});
    rig.move({500, 400});
    EXPECT_EQ(rig.view.hint_text, std::string(HOUSEHOLD_WIRE_HINT));
}

// A move shows the words of a wire being drawn (whatever tool is current),
// else the analysis's hint, else the current tool's; a tool with no words of
// its own leaves the line as it was.
TEST(HouseholdHint, AMoveShowsTheWireTheAnalysisOrTheToolOrLeavesTheLine) {
    constexpr std::string_view SHORT = "火线零线短路！";
    constexpr std::string_view LEFT = "之前";
    struct Case {
        Tool tool;
        bool wire_under_way;    // a wire begun with the wire tool, `tool` chosen meanwhile
        std::string_view analysis;
        std::string_view shown;
    };
    const Case cases[] = {
        {TOOL_SELECT, false, "", HOUSEHOLD_SELECT_HINT},
        {TOOL_DELETE, false, "", HOUSEHOLD_DELETE_HINT},
        {TOOL_ANNOTATION, false, "", ""},
        {TOOL_ARROW, false, "", ""},
        {TOOL_PEN, false, "", ""},
        {TOOL_WIRE, false, "", LEFT},
        {TOOL_COLOUR, false, "", LEFT},
        {Tool::place(KindId::Lamp), false, "", LEFT},
        {TOOL_SELECT, false, SHORT, SHORT},
        {TOOL_PEN, false, SHORT, SHORT},
        {TOOL_WIRE, false, SHORT, SHORT},
        {TOOL_WIRE, true, "", HOUSEHOLD_WIRE_HINT},
        {TOOL_WIRE, true, SHORT, HOUSEHOLD_WIRE_HINT},
        {TOOL_SELECT, true, SHORT, HOUSEHOLD_WIRE_HINT},
        {TOOL_COLOUR, true, "", HOUSEHOLD_WIRE_HINT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.tool << (k.wire_under_way ? " with a wire under way" : "")
                                          << " analysis \"" << k.analysis << "\"");
        HouseholdRig rig;
        // The wire is begun on the entry's ◇ before the tool under test is chosen, so the wire is
        // still being drawn while that tool is current.
        if (k.wire_under_way) {
            rig.place(KindId::TwoWireEntry, 2, 3);
            rig.wire({{4, 2}});
            ASSERT_TRUE(rig.gesture().wire_drawing);
        }
        rig.wb.choose_tool(k.tool);
        // The analysis hint is set after choose_tool, and the line reset after that, so only the
        // move decides the text.
        rig.wb.analysis().hint = std::string(k.analysis);
        rig.view.hint_text = std::string(LEFT);
        rig.move({500, 400});
        EXPECT_EQ(rig.view.hint_text, k.shown);
    }
}

// A gesture under way ends with its own tool at the release whatever tool was
// chosen meanwhile: a stroke, and an arrow from its press on (a click that
// showed no arrow ends there too, storing nothing).
TEST(HouseholdToolRouting, TheReleaseEndsAStrokeOrAnArrowWithItsOwnTool) {
    struct Case {
        Tool began_with;
        Tool chosen_meanwhile;
        bool moved;
        std::size_t strokes, arrows;  // stored at the release
    };
    const Case cases[] = {
        {TOOL_PEN, TOOL_SELECT, true, 1, 0},    {TOOL_PEN, TOOL_DELETE, true, 1, 0},
        {TOOL_ARROW, TOOL_SELECT, false, 0, 0}, {TOOL_ARROW, TOOL_DELETE, false, 0, 0},
        {TOOL_ARROW, TOOL_ARROW, false, 0, 0},  {TOOL_ARROW, TOOL_ARROW, true, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.began_with << " then " << k.chosen_meanwhile
                                          << (k.moved ? " moved" : " clicked"));
        HouseholdRig rig;
        rig.wb.choose_tool(k.began_with);
        const Point from{400, 300}, to = k.moved ? Point{480, 360} : from;
        rig.press(from);
        // The tool is switched directly, bypassing choose_tool, to stand for a tool chosen while
        // the button is down.
        rig.lab().current_tool = k.chosen_meanwhile;
        if (k.moved) rig.move(to);
        rig.release(to);
        EXPECT_EQ(rig.lab().pen_drawings.size(), k.strokes);
        EXPECT_EQ(rig.lab().arrows.size(), k.arrows);
        // Whatever happened, the release leaves no stroke, armed arrow or board scroll behind.
        EXPECT_FALSE(rig.gesture().pen.stroke_in_progress);
        EXPECT_FALSE(rig.gesture().arrow.armed);
        EXPECT_FALSE(rig.gesture().board_scrolling);
    }
}

// ---- the energy-meter clock ---------------------------------------------------------------------

TEST(HouseholdMeterClock, AGestureHoldsTheMeters) {
    HouseholdRig rig;
    rig.place(KindId::EnergyMeter, 10, 8);
    // With a load of 100 one tick moves the disc 2.0, and a second tick while an arrow is in
    // progress reaches 4.0.
    set_energy_meter_load(rig.part(1), 100);  // one lamp's load
    rig.wb.steps.clear();
    rig.wb.meter_clock_tick();
    EXPECT_DOUBLE_EQ(meter_disc_position(rig.part(1)), 2.0);
    // A wire being drawn holds the meters: the tick leaves the disc at 2.0.
    rig.gesture().wire_drawing = true;
    rig.wb.meter_clock_tick();
    EXPECT_DOUBLE_EQ(meter_disc_position(rig.part(1)), 2.0);
    rig.gesture().wire_drawing = false;
    rig.gesture().arrow.in_progress = true;  // a new arrow does not stop them
    rig.wb.meter_clock_tick();
    EXPECT_DOUBLE_EQ(meter_disc_position(rig.part(1)), 4.0);
    // Meter ticks are not edits and take no snapshot.
    EXPECT_EQ(rig.wb.snapshots(), 0);
}

// ---- undo, new and the window's closing --------------------------------------------------------------

TEST(HouseholdUndo, EachStepGoesBackOneEditAndTheLastEmptiesTheBoard) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 5, 5);
    rig.place(KindId::Switch, 10, 5);
    // Each placement pushed one entry; one undo drops the switch and its entry, leaving the lamp
    // and one entry.
    rig.wb.undo();
    EXPECT_EQ(rig.lab().components.size(), 1u);
    EXPECT_EQ(rig.lab().undo.size(), 1u);
    // Undo resets the current pen drawing, so a following stroke starts a drawing of its own.
    EXPECT_EQ(rig.gesture().pen.current_drawing, 0);
    rig.wb.undo();
    EXPECT_TRUE(rig.lab().components.empty());
    EXPECT_TRUE(rig.lab().undo.empty());
    // Undo with an empty history leaves the board empty.
    rig.wb.undo();
    EXPECT_TRUE(rig.lab().components.empty());
}

// The board stands as `restored` and shows what a fresh analysis of that
// board finds: the text is read into a new lab and analysed there.
void expect_results_of_a_fresh_analysis(HouseholdRig& rig, const std::string& restored) {
    // The expected results come from parsing the text into a separate lab and analysing that lab
    // alone, not the rig's.
    HouseholdLab fresh;
    ASSERT_TRUE(parse_lab_text(restored, fresh));
    const HouseholdAnalysis expected = analyse_household_circuit(fresh);
    const HouseholdAnalysis& got = rig.wb.analysis();
    EXPECT_EQ(got.live_set, expected.live_set);
    EXPECT_EQ(got.hint, expected.hint);
    EXPECT_EQ(rig.view.hint_text, expected.hint);
    EXPECT_EQ(got.live_neutral_short, expected.live_neutral_short);
    EXPECT_EQ(got.live_earth_short, expected.live_earth_short);
    EXPECT_EQ(got.unusual_connection, expected.unusual_connection);
    // Lamp and breaker pictures, meter loads, energised flags.
    EXPECT_EQ(rig.lab_text(), write_lab_text(fresh));
}

// A lamp wired across the two-wire entry: live from (4, 2) along row 2 to the
// lamp's ∧ at (8, 6), neutral from (4, 3) along row 3 to its ∨ at (10, 6).
struct LitLamp : HouseholdRig {
    LitLamp() {
        place(KindId::TwoWireEntry, 2, 3);
        place(KindId::Lamp, 9, 6);
        // The live wire runs from ◇ (4, 2) along row 2 to (8, 2), then down to the lamp's ∧ at (8,
        // 6); the neutral runs from □ (4, 3) to (10, 3), then down to ∨ (10, 6).
        wire({{4, 2}, {8, 2}, {8, 6}});
        wire({{4, 3}, {10, 3}, {10, 6}});
    }
    // 2 px below node (6, 2), on the live wire.
    Point on_live_wire() { return {node(6, 2).x, node(6, 2).y + 2}; }
};

TEST(HouseholdUndo, TheRestoredBoardShowsWhatItsAnalysisFinds) {
    LitLamp rig;
    // Code 22 is one of the lamp's codes; the analysis sets it when the lamp is lit.
    ASSERT_EQ(rig.part(2).orientation, 22);  // lit
    rig.wb.choose_test_pen(true);
    rig.move(rig.on_live_wire());
    ASSERT_EQ(rig.gesture().pen_cursor, PenCursor::RightLit);

    // Any edit, then back: the pen still glows on the live wire.
    std::string restored = rig.lab_text();
    rig.place(KindId::Switch, 14, 10);
    rig.wb.undo();
    expect_results_of_a_fresh_analysis(rig, restored);
    // The placement left the place tool current and undo does not bring the test pen back, so it
    // is chosen again.
    rig.wb.choose_test_pen(true);
    rig.move(rig.on_live_wire());
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::RightLit);
    EXPECT_EQ(rig.view.pen, PenCursor::RightLit);

    // A short across the entry, then an edit and back: the flames and the
    // short's hint come back with the board.
    rig.place(KindId::Switch, 14, 5);  // ∧ (13, 5), ∨ (15, 5), closed by a double click
    // The switch's ∧ is wired to the live wire at (8, 2) and its ∨ to the neutral at (10, 3); once
    // closed it bridges live and neutral.
    rig.wire({{13, 5}, {13, 2}, {8, 2}});
    rig.wire({{15, 5}, {15, 3}, {10, 3}});
    rig.select_tool();
    // The switch is the third part, after the entry and the lamp.
    rig.double_click({rig.corner(3).x + 30, rig.corner(3).y + 30});
    ASSERT_EQ(rig.wb.analysis().live_neutral_short, 1);
    restored = rig.lab_text();
    rig.place(KindId::Lamp, 3, 10);
    rig.wb.undo();
    expect_results_of_a_fresh_analysis(rig, restored);
    EXPECT_EQ(rig.wb.analysis().live_neutral_short, 1);
    EXPECT_EQ(rig.view.hint_text, LIVE_NEUTRAL_SHORT_HINT);
}

TEST(HouseholdUndo, ThePenGoesDarkWhereTheRestoredBoardHasNothingLive) {
    LitLamp rig;
    rig.wb.choose_test_pen(true);
    rig.move(rig.on_live_wire());
    ASSERT_EQ(rig.gesture().pen_cursor, PenCursor::RightLit);
    // Back to the lamp alone: no service entry, nothing live anywhere.
    for (int step = 0; step < 3; ++step) rig.wb.undo();
    ASSERT_EQ(rig.lab().components.size(), 1u);
    ASSERT_EQ(rig.lab().components[0].kind, KindId::TwoWireEntry);
    rig.wb.undo();
    ASSERT_TRUE(rig.lab().components.empty());
    // The test pen is still current after the undos, so the move updates the pointer, now unlit as
    // nothing is live.
    rig.move(rig.on_live_wire());
    EXPECT_EQ(rig.gesture().pen_cursor, PenCursor::RightUnlit);
    EXPECT_EQ(rig.view.pen, PenCursor::RightUnlit);
}

TEST(HouseholdUndo, AnOpenedBoardShowsWhatItsAnalysisFinds) {
    LitLamp drawn;
    const std::string text = drawn.lab_text();
    HouseholdRig rig;
    // Loading runs the analysis on the read board, so a fresh rig shows the same results as the
    // text analysed alone.
    rig.wb.load_board(text);
    expect_results_of_a_fresh_analysis(rig, text);
    EXPECT_FALSE(rig.wb.analysis().live_set.wires.empty());
}

TEST(HouseholdUndo, UndoingTheNamingBringsTheNamingBack) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    // Code 38 is the entry's code with phase naming on; with it off the same entry takes code 1.
    ASSERT_EQ(rig.part(1).orientation, 38);
    rig.state.display.phase_naming = 0;
    rig.wb.naming_changed();
    EXPECT_EQ(rig.part(1).orientation, 1);
    rig.wb.undo();
    EXPECT_EQ(rig.part(1).orientation, 38);
    EXPECT_EQ(rig.state.display.phase_naming, 1);
    // Undo restores the naming flag and tells the view once, so the view's naming control can
    // follow.
    EXPECT_EQ(rig.view.naming_restored, 1);
}

TEST(HouseholdUndo, NewEmptiesTheBoardAndItsHistoryButKeepsTheTool) {
    HouseholdRig rig;
    rig.place(KindId::Lamp, 5, 5);
    rig.wb.choose_tool(TOOL_DELETE);
    rig.wb.new_board();
    EXPECT_TRUE(rig.lab().components.empty());
    EXPECT_TRUE(rig.lab().undo.empty());
    // The new board keeps the delete tool and its eraser pointer.
    EXPECT_EQ(rig.lab().current_tool, TOOL_DELETE);
    EXPECT_EQ(rig.view.pointer, ToolPointer::Eraser);
    // The lamp counter is reset to 0 with the board.
    EXPECT_EQ(rig.lab().counters[kind_slot(LabType::Household, KindId::Lamp)], 0);
}

TEST(HouseholdClosing, DiscardingTheBoardLeavesNothingBehind) {
    HouseholdRig rig;
    rig.place(KindId::TwoWireEntry, 2, 3);
    rig.place(KindId::Switch, 7, 3);
    rig.wire({{4, 2}, {5, 2}, {5, 3}, {6, 3}});
    rig.wire({{8, 3}, {8, 5}, {4, 5}, {4, 3}});
    rig.select_tool();
    rig.double_click({rig.corner(2).x + 30, rig.corner(2).y + 30});
    ASSERT_EQ(rig.wb.analysis().live_neutral_short, 1);
    // The second wire is begun and left unfinished, so the discard must also drop the wire being
    // drawn.
    rig.wire({{4, 2}, {10, 2}});  // a wire left half drawn
    rig.wb.discard_board();
    EXPECT_TRUE(rig.lab().components.empty());
    EXPECT_TRUE(rig.lab().undo.empty());
    // The wire numbering starts again from 0.
    EXPECT_EQ(rig.lab().next_wire_id, 0);
    EXPECT_TRUE(rig.wb.analysis().hint.empty());
    EXPECT_EQ(rig.wb.analysis().live_neutral_short, 0);
    EXPECT_TRUE(rig.wb.analysis().live_set.terminals.empty());
    EXPECT_FALSE(rig.gesture().wire_drawing);
    EXPECT_TRUE(rig.gesture().wire_in_progress.points.empty());
    // The clock is free again.
    rig.place(KindId::EnergyMeter, 10, 8);
    set_energy_meter_load(rig.part(1), 100);
    rig.wb.meter_clock_tick();
    EXPECT_DOUBLE_EQ(meter_disc_position(rig.part(1)), 2.0);
}

}  // namespace
}  // namespace vt
