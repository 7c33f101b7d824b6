// Placing, wiring, deleting, colouring, notes and the double click on the
// apparatus work area, driven by mouse positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas_fixture.h"
#include "core/lab_text.h"

namespace vt::testing_support {
namespace {

// A supply pressed at (300, 200) stands at (190, 183): two dry cells by
// default, "∧" at (190, 200) and "∨" at (334, 200). A lamp pressed at
// (300, 400) stands at (223, 343) with "∧" at (245, 439) and "∨" at (351, 439).
constexpr Point SUPPLY_PLUS{190, 200}, SUPPLY_MINUS{334, 200};
// These follow from the placement offsets: the lamp's (77, 57) gives (300 − 77, 400 − 57) = (223,
// 343), and its terminals sit at (+22, +96) and (+128, +96) from there. The supply stands (110,
// 17) above-left of its press point, with terminals at (+0, +17) and (+144, +17).
constexpr Point LAMP_PLUS{245, 439}, LAMP_MINUS{351, 439};

// Adds nothing to CanvasFixture. The place, click, wire, comp and undo helpers and the lab, ui and
// gesture state come from it.
class CanvasPlacing : public CanvasFixture {};

TEST_F(CanvasPlacing, SupplyStandsAtItsOffsetSelectedWithOneSnapshot) {
    // place returns the new component's 1-based index, which is 1 because the lab starts empty.
    ASSERT_EQ(place(KindId::Supply, 300, 200), 1);
    const Component& s = comp(1);
    EXPECT_EQ(s.kind, KindId::Supply);
    EXPECT_EQ(s.name, "电源1");
    EXPECT_EQ(s.x, 190);
    EXPECT_EQ(s.y, 183);
    EXPECT_EQ(lab.selected, 1);
    // panel_shows records every index the settings panel was shown for; one placement shows it
    // exactly once.
    EXPECT_EQ(ui.panel_shows, std::vector<int>{1});
    EXPECT_EQ(ui.page, SettingsPage::Component);
    EXPECT_EQ(lab.undo.size(), 1u);
    EXPECT_EQ(lab.current_tool, Tool::place(KindId::Supply));  // the tool stays on the kind
    EXPECT_EQ(ui.analyses, 0);            // a new component has no wire
    EXPECT_FALSE(gesture.button_down);

    // A second supply is refused by the counter, and the tool goes back to select.
    place(KindId::Supply, 400, 300);
    EXPECT_EQ(lab.components.size(), 1u);
    ASSERT_EQ(ui.notices.size(), 1u);
    EXPECT_EQ(ui.notices[0], "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。");
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_EQ(lab.undo.size(), 1u);
    // counters[1] counts supplies. It stays at 1, which is what refuses the second one, and the
    // refusal takes no snapshot.
    EXPECT_EQ(lab.counters[1], 1);
}

TEST_F(CanvasPlacing, OffsetsNumbersAndSingleInstances) {
    struct Case {
        KindId kind;
        int dx, dy;
    };
    // Each dx, dy is how far a placed component's top-left stands above and to the left of the
    // press point.
    const Case cases[] = {{KindId::Switch, 77, 40},     {KindId::Lamp, 77, 57},     {KindId::Resistor, 75, 23},
                          {KindId::Rheostat, 104, 37},  {KindId::Motor, 83, 59},   {KindId::DualAmmeter, 74, 90},
                          {KindId::DualVoltmeter, 74, 90},   {KindId::Galvanometer, 74, 90},   {KindId::ResistanceBox, 88, 56},
                          {KindId::Multimeter, 70, 126},  {KindId::ChangeOver, 103, 40},    {KindId::Bell, 77, 61},
                          {KindId::Diode, 50, 79},   {KindId::Post, 50, 22},   {KindId::VariableLamp, 77, 57},
                          {KindId::TestStand, 289, 24}, {KindId::Flask, 60, 315}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // x = 10 − dx is negative for every kind, for example (−67, 443) for the lamp. The check
        // shows these positions are kept as computed.
        const int i = place(c.kind, 10, 500);  // near the left edge: no clamping
        EXPECT_EQ(comp(i).kind, c.kind);
        EXPECT_EQ(comp(i).x, 10 - c.dx);
        EXPECT_EQ(comp(i).y, 500 - c.dy);
    }
    // The multimeter is the tenth case, so it is index 10. The one variable lamp sets the flag,
    // and each of the 17 placements took one snapshot.
    EXPECT_EQ(multimeter_index(lab), 10);
    EXPECT_EQ(comp(10).name, "多用表1");
    EXPECT_EQ(variable_lamp_present(lab), 1);
    EXPECT_EQ(lab.undo.size(), 17u);

    // The other single-instance kinds are refused with their own texts.
    const std::pair<KindId, const char*> refusals[] = {
        {KindId::VariableLamp, "程序目前只支持一个变阻电灯的实验。"},
        {KindId::Multimeter, "程序目前只支持一个多用表的实验。"},
        {KindId::Diode, "程序目前只支持一个二极管的实验。"},
    };
    // Each of these kinds was placed once by the table above, so every further placement is
    // refused and its own notice is the last one shown.
    for (const auto& [kind, text] : refusals) {
        place(kind, 300, 300);
        EXPECT_EQ(ui.notices.back(), text);
    }
    EXPECT_EQ(lab.components.size(), 17u);

    // Ordinary numbers are never lowered by deleting.
    place(KindId::Lamp, 300, 300);
    EXPECT_EQ(lab.components.back().name, "电灯2");
    lab.current_tool = TOOL_DELETE;
    // (+70, +60) from the lamp's top-left lies on its body. Deleting 电灯2 does not free its number,
    // so the next lamp is 电灯3.
    click(lab.components.back().x + 70, lab.components.back().y + 60);
    place(KindId::Lamp, 300, 300);
    EXPECT_EQ(lab.components.back().name, "电灯3");
}

// The multimeter is named 多用表1 whatever its index. Deleting it clears multimeter_index and the
// probe state, and placing it again reuses the same name.
TEST_F(CanvasPlacing, MultimeterIsAlwaysNumberOneAndSingleKindsComeBackAfterDeleting) {
    place(KindId::Lamp, 100, 100);
    const int m = place(KindId::Multimeter, 300, 200);
    EXPECT_EQ(comp(m).name, "多用表1");
    EXPECT_EQ(multimeter_index(lab), 2);
    // Made nonzero so that resetting it to 0 on delete can be seen.
    gesture.probe.probe = 1;
    lab.current_tool = TOOL_DELETE;
    click(comp(m).x + 70, comp(m).y + 100);
    EXPECT_EQ(lab.components.size(), 1u);
    EXPECT_EQ(multimeter_index(lab), 0);
    EXPECT_EQ(gesture.probe.probe, 0);
    place(KindId::Multimeter, 300, 200);
    EXPECT_EQ(lab.components.back().name, "多用表1");
    EXPECT_EQ(multimeter_index(lab), 2);
}

TEST_F(CanvasPlacing, EverySingleInstanceKindIsRefusedTwiceAndComesBackAfterDeleting) {
    place(KindId::Lamp, 100, 100);
    // The lamp placed first keeps each single-instance kind at index 2. The second placement of a
    // kind is refused with exactly one notice, and after the delete the kind may be placed again
    // under its first name.
    for (const KindId kind : {KindId::Supply, KindId::Diode, KindId::VariableLamp, KindId::Multimeter}) {
        const int k = place(kind, 400, 300);
        const std::string first = comp(k).name;
        // Cleared so that the size check counts only this refusal.
        ui.notices.clear();
        place(kind, 400, 300);
        EXPECT_EQ(lab.components.size(), 2u) << kind;
        EXPECT_EQ(ui.notices.size(), 1u) << kind;
        // Deletes through the canvas function directly, not through the delete tool.
        delete_apparatus_component(canvas, k);
        ASSERT_EQ(lab.components.size(), 1u) << kind;
        place(kind, 400, 300);
        ASSERT_EQ(lab.components.size(), 2u) << kind;
        EXPECT_EQ(lab.components.back().name, first) << kind;
        // Removes the re-placed component (index 2 again), so the next kind starts from the lamp
        // alone.
        delete_apparatus_component(canvas, 2);
    }
}

// ---- one edit, one commit -----------------------------------------------------------

// Every user edit runs the lab's cycle once, in its order (analysis, redraw,
// panel, snapshot), and takes exactly one snapshot.
TEST_F(CanvasPlacing, EachEditRunsTheCycleOnceWithOneSnapshot) {
    using S = CommitStep;
    // edit labels the case for SCOPED_TRACE, run performs it, and steps is the exact order of
    // CommitStep entries that ui.steps must record.
    struct Case {
        const char* edit;
        std::function<void()> run;
        std::vector<S> steps;
    };
    // The cases run in order on one shared lab, each building on the last. Placements list no
    // Analyse because a new component has no wire. Starting a wire only shows the panel and takes
    // no snapshot.
    const Case cases[] = {
        {"place a supply", [&] { place(KindId::Supply, 300, 200); }, {S::Redraw, S::Panel, S::Snapshot}},
        {"place a lamp", [&] { place(KindId::Lamp, 300, 400); }, {S::Redraw, S::Panel, S::Snapshot}},
        {"start a wire (the press selects the supply)", [&] {
             lab.current_tool = TOOL_WIRE;
             click(SUPPLY_PLUS.x, SUPPLY_PLUS.y);
         }, {S::Panel}},
        {"end the wire on the lamp", [&] { click(LAMP_PLUS.x, LAMP_PLUS.y); }, {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        {"fault the lamp", [&] {
             lab.current_tool = TOOL_SELECT;
             // A select-tool double click at (275, 399), on the lamp's body.
             on_apparatus_front_canvas_double_clicked(canvas, LAMP_PLUS.x + 30, LAMP_PLUS.y - 40);
         }, {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        {"delete the wire", [&] {
             lab.current_tool = TOOL_DELETE;
             // A path point of the only wire, so that the delete-tool click lands on the wire.
             const Point p = lab.wires[0].points[1];
             click(p.x, p.y);
         }, {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        {"delete the lamp", [&] { click(LAMP_PLUS.x + 30, LAMP_PLUS.y - 40); }, {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // Cleared so that only this edit's steps are compared.
        ui.steps.clear();
        const std::size_t before = lab.undo.size();
        c.run();
        EXPECT_EQ(ui.steps, c.steps);
        // The undo stack must grow by one exactly when the expected steps include Snapshot, and
        // not at all otherwise.
        const bool snapshot = std::find(c.steps.begin(), c.steps.end(), S::Snapshot) != c.steps.end();
        EXPECT_EQ(lab.undo.size(), before + (snapshot ? 1 : 0));
    }
}

// ---- wiring ---------------------------------------------------------------------------------

// A lab one component short of what a file holds: the first component
// placed fills it, the second is refused with a hint and changes nothing,
// and 后退 steps back over the first, never to a lab its snapshot could not hold.
TEST_F(CanvasPlacing, PlacingPastTheRecordLimitIsRefused) {
    // MAX_LAB_LIST_LENGTH − 1 resistors named 电阻1 upward. They are loaded through write_lab_text
    // and parse_lab_text so the lab holds them exactly as read from a file.
    ApparatusLab crowded;
    Component resistor;
    resistor.kind = KindId::Resistor;
    crowded.components.resize(MAX_LAB_LIST_LENGTH - 1, resistor);
    for (std::size_t i = 0; i < crowded.components.size(); ++i)
        crowded.components[i].name = crowded.components[i].label = "电阻" + std::to_string(i + 1);
    ASSERT_TRUE(parse_lab_text(write_lab_text(crowded), lab));
    // Gives the loaded lab its own snapshot, which step_back at the end returns to.
    ui.commit(Change::drawing());

    place(KindId::Resistor, 600, 400);
    ASSERT_EQ(lab.components.size(), static_cast<std::size_t>(MAX_LAB_LIST_LENGTH));
    // The new resistor continues the loaded numbering, so its number equals MAX_LAB_LIST_LENGTH,
    // and filling the lab raises no message.
    EXPECT_EQ(lab.components.back().name, "电阻100000");
    EXPECT_TRUE(ui.messages.empty());
    const std::string full = write_lab_text(lab);
    const std::size_t snapshots = lab.undo.size();

    place(KindId::Lamp, 300, 400);
    // The refused lamp leaves the saved text byte for byte the same and adds no snapshot. It
    // raises only the one message.
    EXPECT_EQ(write_lab_text(lab), full);
    EXPECT_EQ(lab.undo.size(), snapshots);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, "提示：");
    EXPECT_EQ(ui.messages[0].second, "一个实验最多只能有100000个元件，再多就无法保存，也无法后退了。这一步操作没有执行。");

    ui.step_back();
    EXPECT_EQ(lab.components.size(), static_cast<std::size_t>(MAX_LAB_LIST_LENGTH - 1));
}

// Places the supply and the lamp at the press points from which the terminal constants were worked
// out. The lamp, placed last, is left selected.
class CanvasWiring : public CanvasFixture {
protected:
    void SetUp() override {
        place(KindId::Supply, 300, 200);
        place(KindId::Lamp, 300, 400);
    }
};

TEST_F(CanvasWiring, TwoWiresCloseTheLoopEachAnalysedAndSnapshotted) {
    const auto undo_before = lab.undo.size();
    lab.current_tool = TOOL_WIRE;
    // The wire starts at the terminal point and also keeps the press point, so its first two
    // points are (190, 200) and (193, 202).
    click(SUPPLY_PLUS.x + 3, SUPPLY_PLUS.y + 2);  // anywhere in the terminal's area
    EXPECT_TRUE(gesture.wire.active);
    EXPECT_EQ(gesture.wire.start, "电源1∧");
    EXPECT_EQ(gesture.wire.points,
              (std::vector<Point>{SUPPLY_PLUS, {SUPPLY_PLUS.x + 3, SUPPLY_PLUS.y + 2}}));
    EXPECT_EQ(ui.path_draws, 1);  // only the path, no full redraw
    EXPECT_EQ(lab.selected, 1);        // the terminal's component is shown
    ASSERT_FALSE(ui.disabled_fields.empty());
    EXPECT_EQ(ui.disabled_fields.back(), (std::pair<bool, bool>{true, true}));  // supply: 类别 and 触点位
    // Each move appends a point and redraws only the path: 2 + 2 = 4 points and 1 + 2 = 3 path
    // draws.
    move(220, 300);
    move(240, 400);
    EXPECT_EQ(gesture.wire.points.size(), 4u);
    EXPECT_EQ(ui.path_draws, 3);
    click(LAMP_PLUS.x, LAMP_PLUS.y);
    ASSERT_EQ(lab.wires.size(), 1u);
    const Wire& w = lab.wires[0];
    EXPECT_EQ(w.start, "电源1∧");
    EXPECT_EQ(w.end, "电灯1∧");
    EXPECT_EQ(w.number, 0);
    EXPECT_EQ(w.points.front(), SUPPLY_PLUS);
    EXPECT_EQ(w.points.back(), LAMP_PLUS);
    EXPECT_GT(w.points.size(), 4u);  // smoothed
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(gesture.wire.points.empty());
    // One analysis and one snapshot for the finished wire.
    EXPECT_EQ(ui.analyses, 1);
    EXPECT_EQ(lab.undo.size(), undo_before + 1);

    // The wire helper presses both ends with the wire tool in a single call.
    wire(SUPPLY_MINUS, LAMP_MINUS);
    ASSERT_EQ(lab.wires.size(), 2u);
    EXPECT_EQ(lab.wires[1].start, "电源1∨");
    EXPECT_EQ(lab.wires[1].end, "电灯1∨");
    EXPECT_EQ(ui.analyses, 2);
    EXPECT_EQ(lab.undo.size(), undo_before + 2);
}

TEST_F(CanvasWiring, RepeatedAndDuplicateWiresAreRefused) {
    wire(SUPPLY_PLUS, LAMP_PLUS);
    const auto undo_before = lab.undo.size();
    const int redraws = ui.redraws;
    // Back to the start terminal.
    wire(SUPPLY_PLUS, {SUPPLY_PLUS.x + 5, SUPPLY_PLUS.y});
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(gesture.wire.start.empty());
    EXPECT_GT(ui.redraws, redraws);  // redrawn at once without the path
    // The same pair drawn the other way round.
    wire(LAMP_PLUS, SUPPLY_PLUS);
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.undo.size(), undo_before);
    EXPECT_EQ(ui.analyses, 1);
}

TEST_F(CanvasWiring, LooseEndsNeedFiftyPixels) {
    // 49 px right and 49 px below the start terminal point: thrown away.
    wire(SUPPLY_MINUS, {SUPPLY_MINUS.x + 49, SUPPLY_MINUS.y + 49});
    EXPECT_TRUE(lab.wires.empty());
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(gesture.wire.start.empty());
    EXPECT_EQ(ui.analyses, 0);
    // 50 px right: a loose wire with a free end at the press point.
    wire(SUPPLY_MINUS, {SUPPLY_MINUS.x + 50, SUPPLY_MINUS.y});
    ASSERT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.wires[0].start, "电源1∨");
    EXPECT_EQ(lab.wires[0].end, "");
    EXPECT_EQ(lab.wires[0].points.back(), (Point{SUPPLY_MINUS.x + 50, SUPPLY_MINUS.y}));
    EXPECT_EQ(ui.analyses, 1);
    // A second loose wire from the same start is dropped.
    wire(SUPPLY_MINUS, {SUPPLY_MINUS.x, SUPPLY_MINUS.y + 120});
    EXPECT_EQ(lab.wires.size(), 1u);
    // A press on empty space with no wire in progress does nothing.
    const int redraws = ui.redraws;
    click(600, 20);
    EXPECT_EQ(ui.redraws, redraws);
    EXPECT_FALSE(gesture.wire.active);
}

TEST_F(CanvasWiring, DualMeterRangeTerminalSetsItsRange) {
    // The meter pressed at (500, 150) stands at (426, 60): common "∨" at (455, 199),
    // low range "∧" at (500, 199), high range "∧" at (547, 199).
    const int m = place(KindId::DualAmmeter, 500, 150);
    EXPECT_EQ(comp(m).state_a, 0);
    lab.current_tool = TOOL_WIRE;
    // (500, 199) is the low-range "∧". Pressing it sets state_a to 1 and the rated current to 0.6
    // before any wire exists.
    click(500, 199);
    EXPECT_EQ(comp(m).state_a, 1);
    EXPECT_DOUBLE_EQ(comp(m).rated_current, 0.6);
    EXPECT_EQ(gesture.wire.start, "电流表1∧");
    // Thrown away: the range returns to 0 with the lock refresh.
    click(530, 230);
    EXPECT_EQ(comp(m).state_a, 0);

    wire({500, 199}, LAMP_PLUS);
    ASSERT_EQ(lab.wires.size(), 1u);
    // A finished wire from the low range keeps state_a at 1.
    EXPECT_EQ(comp(m).state_a, 1);
    // The high range is busy while the low one carries a wire: the press starts nothing.
    click(547, 199);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_EQ(comp(m).state_a, 1);
    // The refused press still selects the meter.
    EXPECT_EQ(lab.selected, m);
    // ... and cancels a wire in progress.
    click(SUPPLY_MINUS.x, SUPPLY_MINUS.y);
    ASSERT_TRUE(gesture.wire.active);
    click(547, 199);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_EQ(lab.wires.size(), 1u);
    // The common terminal is always free to take.
    wire({455, 199}, SUPPLY_MINUS);
    EXPECT_EQ(lab.wires.size(), 2u);
    EXPECT_EQ(lab.wires[1].start, "电流表1∨");
}

TEST_F(CanvasWiring, ProbeTipsAreRefusedWithAMessage) {
    // The multimeter pressed at (450, 150) stands at (380, 24); tips at (379, 372) and (457, 372).
    const int m = place(KindId::Multimeter, 450, 150);
    lab.current_tool = TOOL_WIRE;
    click(SUPPLY_MINUS.x, SUPPLY_MINUS.y);
    ASSERT_TRUE(gesture.wire.active);
    // (477, 352) is 20 px right of and 20 px above the tip at (457, 372), close enough to reach
    // it. Ending a wire there is refused with a message, the tool goes back to select, and the
    // multimeter is selected.
    click(457 + 20, 372 - 20);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(lab.wires.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, "提示");
    EXPECT_EQ(ui.messages[0].second, "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_EQ(lab.selected, m);
    // 21 px away the tip is not reached: with no wire in progress nothing happens.
    lab.current_tool = TOOL_WIRE;
    // 21 px left of the tip at (379, 372) is out of reach, so no message is raised and the wire
    // tool stays.
    click(379 - 21, 372);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(lab.current_tool, TOOL_WIRE);
}

TEST_F(CanvasWiring, WireToolWithoutComponentsOnlySetsThePage) {
    // With no components the press finds no terminal and only switches the settings page.
    lab.components.clear();
    lab.current_tool = TOOL_WIRE;
    ui.page = SettingsPage::Pen;
    click(SUPPLY_PLUS.x, SUPPLY_PLUS.y);
    EXPECT_EQ(ui.page, SettingsPage::Component);
    EXPECT_FALSE(gesture.wire.active);
}

// ---- right press, cancel, clock box -------------------------------------------------------

TEST_F(CanvasWiring, RightPressDropsTheWireThenResetsTheTool) {
    lab.current_tool = TOOL_WIRE;
    click(SUPPLY_PLUS.x, SUPPLY_PLUS.y);
    // The right press drops the wire and marks the press as consumed but keeps the tool. The
    // release clears the mark, and the next full right click, with nothing pending, resets the
    // tool.
    on_apparatus_front_canvas_right_mouse_pressed(canvas, 300, 300);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(gesture.right_press_consumed);
    EXPECT_EQ(lab.current_tool, TOOL_WIRE);
    on_apparatus_front_canvas_right_mouse_released(canvas, 300, 300);
    EXPECT_FALSE(gesture.right_press_consumed);
    right_click(300, 300);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    // With the select tool and nothing pending the right press only forgets the held wire.
    gesture.held.wire = 1;
    on_apparatus_front_canvas_right_mouse_pressed(canvas, 300, 300);
    EXPECT_EQ(gesture.held.wire, 0);
    EXPECT_FALSE(gesture.right_press_consumed);
}

TEST_F(CanvasWiring, LeavingTheWorkAreaCancelsPendingGestures) {
    lab.current_tool = TOOL_WIRE;
    click(SUPPLY_PLUS.x, SUPPLY_PLUS.y);
    // Every pending field is set so that the cancel's reset of each one can be seen.
    gesture.probe.probe = 2;
    gesture.held.component = true;
    gesture.held.wire = 3;
    gesture.held.wire_point = 4;
    gesture.held.wire_moved = true;
    gesture.held.wire_points = {{1, 1}};
    cancel_pending_apparatus_canvas_operation(canvas);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_TRUE(gesture.wire.start.empty());
    EXPECT_EQ(gesture.probe.probe, 0);
    EXPECT_FALSE(gesture.held.component);
    EXPECT_EQ(gesture.held.wire, 0);
    EXPECT_EQ(gesture.held.wire_point, 0);
    EXPECT_TRUE(gesture.held.wire_points.empty());
    // Nothing pending: nothing redrawn.
    const int redraws = ui.redraws;
    // A second cancel with nothing pending must not redraw.
    cancel_pending_apparatus_canvas_operation(canvas);
    EXPECT_EQ(ui.redraws, redraws);
}

TEST_F(CanvasWiring, ClockBoxFollowsTheCanvasWidth) {
    // The clock is shown and active, so a press inside its box freezes it.
    display.flask_clock_shown = 1;
    lab.flask_clock.active = true;
    lab.current_tool = TOOL_SELECT;
    ui.width = 621;
    // (486, 77) lies in the box: the clock freezes and the press goes no further, so button_down
    // stays false. (485, 77) and (486, 78) lie outside, so the press reaches the canvas. frozen
    // stays true there only because the first press set it.
    press(621 - 135, 77);
    EXPECT_TRUE(lab.flask_clock.frozen);
    EXPECT_FALSE(gesture.button_down);
    // Each press is released so the next one starts a fresh gesture.
    release(0, 0);
    press(621 - 136, 77);
    EXPECT_TRUE(lab.flask_clock.frozen);
    EXPECT_TRUE(gesture.button_down);
    release(0, 0);
    press(621 - 135, 78);
    EXPECT_TRUE(gesture.button_down);
    release(0, 0);
    // The box follows the width: at 800 it starts at x 665, so (486, 77) now misses it.
    ui.width = 800;
    press(621 - 135, 77);  // the same point is now outside the box
    EXPECT_TRUE(lab.flask_clock.frozen);
    // The right press in the box shows or hides the clock, also when it resets the tool.
    lab.current_tool = Tool::place(KindId::Lamp);
    // (700, 10) lies in the box at width 800. The right press both resets the place tool to select
    // and hides the clock.
    on_apparatus_front_canvas_right_mouse_pressed(canvas, 700, 10);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_EQ(display.flask_clock_shown, 0);
}

// ---- annotations -------------------------------------------------------------------------------

class CanvasNotes : public CanvasFixture {};

TEST_F(CanvasNotes, TypedNoteIsCommittedByTheNextPress) {
    lab.current_tool = TOOL_ANNOTATION;
    lab.current_colour = rgb(0, 0, 255);
    // The editor opens at the press point: left 100, top 100 − 15/2 truncated to 92 (15 is the
    // line height), with a starting size of 12 by 23.
    press(100, 100);
    EXPECT_EQ(ui.page, SettingsPage::Note);
    EXPECT_TRUE(ui.editor_visible);
    EXPECT_TRUE(gesture.note.editing);
    EXPECT_EQ(ui.editor_left, 100);
    EXPECT_EQ(ui.editor_top, 92);  // 100 − 15/2, truncated
    EXPECT_EQ(ui.editor_width, 12);
    EXPECT_EQ(ui.editor_height, 23);
    EXPECT_EQ(ui.editor_colour, rgb(0, 0, 255));

    ui.editor_text = "ab\r\n";
    fit_note_editor_to_text(canvas);
    // A trailing line break counts as a second line: 2 × 15 + 8 = 38.
    EXPECT_EQ(ui.editor_height, 2 * 15 + 8);  // room for the line being started
    ui.editor_text = "ab\r\ncd";
    fit_note_editor_to_text(canvas);
    // The font size in the editor at commit time is the one stored.
    ui.editor_font.size = 12;
    lab.current_colour = rgb(255, 0, 0);  // the colour at commit time counts

    press(300, 5);
    ASSERT_EQ(lab.annotations.size(), 1u);
    const Annotation& a = lab.annotations[0];
    EXPECT_EQ(a.x, 101);  // editor left + caret
    EXPECT_EQ(a.y, 93);
    // Width and height come from the fitted editor size of 26 by 38: 26 − 12 + 1 = 15 and 38 − 8 =
    // 30.
    EXPECT_EQ(a.width, 26 - 12 + 1);
    EXPECT_EQ(a.height, 38 - 8);
    EXPECT_EQ(a.margin, 12);
    EXPECT_EQ(a.line_height, 15);
    EXPECT_EQ(a.font.size, 12);
    EXPECT_EQ(a.colour, rgb(255, 0, 0));
    EXPECT_EQ(a.text, "ab\r\ncd");
    // The commit takes the only snapshot; opening the editor took none.
    EXPECT_EQ(lab.undo.size(), 1u);
    // The press opened a new editor at its own point.
    EXPECT_TRUE(ui.editor_visible);
    EXPECT_EQ(ui.editor_top, -2);  // 5 − 7.5, truncated toward zero
    EXPECT_EQ(ui.editor_text, "");
}

TEST_F(CanvasNotes, BlankNotesAreDroppedLineBreaksAreKept) {
    lab.current_tool = TOOL_ANNOTATION;
    // Empty text, ASCII spaces, ideographic spaces (U+3000) and a mix of both all count as blank.
    // Each is dropped by the next press, which also opens a new editor.
    for (const char* blank : {"", "   ", "\u3000\u3000", " \u3000"}) {
        press(100, 100);
        ui.editor_text = blank;
        press(200, 200);
        EXPECT_TRUE(lab.annotations.empty()) << blank;
    }
    // No blank note took a snapshot.
    EXPECT_TRUE(lab.undo.empty());
    // Text that is only a line break is not blank, so this note is kept.
    ui.editor_text = "\r\n";
    press(300, 300);
    EXPECT_EQ(lab.annotations.size(), 1u);
    // A second commit right after does nothing: the editor is hidden.
    ui.editor_visible = false;
    commit_note(canvas);
    EXPECT_EQ(lab.annotations.size(), 1u);
}

TEST_F(CanvasNotes, RightPressCommitsAndKeepsTheTool) {
    lab.current_tool = TOOL_ANNOTATION;
    press(100, 100);
    ui.editor_text = "note";
    // The right press commits the note and hides the editor. It is marked consumed so that it does
    // not also reset the tool.
    on_apparatus_front_canvas_right_mouse_pressed(canvas, 100, 100);
    EXPECT_EQ(lab.annotations.size(), 1u);
    EXPECT_FALSE(ui.editor_visible);
    EXPECT_TRUE(gesture.right_press_consumed);
    EXPECT_EQ(lab.current_tool, TOOL_ANNOTATION);
    on_apparatus_front_canvas_right_mouse_released(canvas, 100, 100);
    // The next right press resets the tool.
    right_click(100, 100);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    // The editor's own right press commits too.
    lab.current_tool = TOOL_ANNOTATION;
    press(50, 50);
    ui.editor_text = "x";
    // The editor's own right press commits too, and ends editing.
    on_note_editor_right_pressed(canvas);
    EXPECT_EQ(lab.annotations.size(), 2u);
    EXPECT_FALSE(gesture.note.editing);
}

// ---- delete tool, colour brush, eyedropper ---------------------------------------------------

class CanvasEditing : public CanvasWiring {
protected:
    // The first wire takes two extra points, (220, 300) and (240, 400), on its way; the second
    // runs straight.
    void SetUp() override {
        CanvasWiring::SetUp();
        wire(SUPPLY_PLUS, LAMP_PLUS, {{220, 300}, {240, 400}});
        wire(SUPPLY_MINUS, LAMP_MINUS);
    }
};

TEST_F(CanvasEditing, DeleteToolRemovesAWireNearAPathPointAndUndoBringsItBack) {
    const Wire kept = lab.wires[0];
    const Point p = lab.wires[1].points[lab.wires[1].points.size() / 2];
    lab.current_tool = TOOL_DELETE;
    const int analyses = ui.analyses;
    // 10 px off on each axis is within the delete tool's reach, and the hit is recorded in
    // delete_press_hit.
    click(p.x + 10, p.y - 10);
    ASSERT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.wires[0], kept);
    EXPECT_EQ(ui.analyses, analyses + 1);
    EXPECT_TRUE(gesture.delete_press_hit);
    EXPECT_EQ(lab.components.size(), 2u);
    // The delete took one snapshot, so a single undo brings the wire back.
    undo();
    EXPECT_EQ(lab.wires.size(), 2u);
}

TEST_F(CanvasEditing, WireBeatsTheBodyUnderIt) {
    lab.current_tool = TOOL_DELETE;
    // (191, 201) lies both on the supply's body and near the first wire's start point. The delete
    // takes the wire and leaves the supply.
    click(SUPPLY_PLUS.x + 1, SUPPLY_PLUS.y + 1);  // a path point on the supply's body
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.components.size(), 2u);
}

TEST_F(CanvasEditing, ColourBrushReachesFifteenPixelsDeleteToolTen) {
    const Point p = lab.wires[1].points.front();  // (334, 200); (346, 188) lies on no body
    lab.current_tool = TOOL_DELETE;
    // 12 px off on each axis is beyond the delete tool's reach: nothing goes and no hit is
    // recorded.
    click(p.x + 12, p.y - 12);
    EXPECT_EQ(lab.wires.size(), 2u);
    EXPECT_FALSE(gesture.delete_press_hit);

    lab.current_colour = rgb(200, 10, 10);
    lab.current_tool = TOOL_COLOUR;
    const auto undo_before = lab.undo.size();
    // The same 12 px offset is within the brush's reach, and only the wire it hits is painted.
    click(p.x + 12, p.y - 12);
    EXPECT_EQ(lab.wires[1].colour, rgb(200, 10, 10));
    EXPECT_NE(lab.wires[0].colour, rgb(200, 10, 10));
    EXPECT_EQ(lab.undo.size(), undo_before + 1);
    // A snapshot even when the colour is already the same; nothing analysed.
    const int analyses = ui.analyses;
    click(p.x, p.y);
    EXPECT_EQ(lab.undo.size(), undo_before + 2);
    EXPECT_EQ(ui.analyses, analyses);
    // Nothing hit: nothing changes.
    click(600, 20);
    EXPECT_EQ(lab.undo.size(), undo_before + 2);
    EXPECT_EQ(lab.current_tool, TOOL_COLOUR);
}

TEST_F(CanvasEditing, EyedropperPicksAColourForTheBrush) {
    // The colour the fixture reports for the screen pixel under the pointer.
    ui.screen_colour = rgb(12, 34, 56);
    lab.current_tool = TOOL_EYEDROPPER;
    ui.page = SettingsPage::Arrow;
    const int redraws = ui.redraws;
    // The eyedropper copies that colour, switches to the brush tool and pointer, and shows the
    // colour once. It redraws nothing.
    click(10, 10);
    EXPECT_EQ(lab.current_colour, rgb(12, 34, 56));
    EXPECT_EQ(lab.current_tool, TOOL_COLOUR);
    EXPECT_EQ(ui.pointer, ToolPointer::Brush);
    EXPECT_EQ(ui.colour_shows, 1);
    EXPECT_EQ(ui.page, SettingsPage::Arrow);  // the page is left alone
    EXPECT_EQ(ui.redraws, redraws);
    const Point p = lab.wires[0].points[0];
    // The next click paints with the picked colour.
    click(p.x, p.y);
    EXPECT_EQ(lab.wires[0].colour, rgb(12, 34, 56));
}

TEST_F(CanvasEditing, ColourBrushAndDeleteToolTakeStrokesArrowsAndNotesFirst) {
    PenDrawing d;
    d.strokes.push_back({{{400, 20}, {500, 20}}, 0, 3});
    d.strokes.push_back({{{400, 60}, {500, 60}}, 0, 3});
    lab.pen_drawings.push_back(d);
    Arrow arrow;
    arrow.start_x = 400;
    arrow.start_y = 100;
    arrow.dx = 100;
    lab.arrows.push_back(arrow);
    Annotation note;
    note.x = 400;
    note.y = 130;
    note.width = 100;
    note.height = 30;
    lab.annotations.push_back(note);
    // Refers to the pen drawing pushed above by its 1-based index.
    gesture.pen.current_drawing = 1;

    lab.current_colour = rgb(0, 200, 0);
    lab.current_tool = TOOL_COLOUR;
    // (450, 62) is 2 px from the second stroke only, so only that stroke is painted.
    click(450, 62);
    EXPECT_EQ(lab.pen_drawings[0].strokes[1].colour, rgb(0, 200, 0));
    EXPECT_EQ(lab.pen_drawings[0].strokes[0].colour, 0);  // only the stroke hit
    // 5 px below the arrow, which runs from (400, 100) to (500, 100).
    click(450, 105);
    EXPECT_EQ(lab.arrows[0].colour, rgb(0, 200, 0));
    // Inside the note's box, which spans x 400..500 and y 130..160.
    click(450, 140);
    EXPECT_EQ(lab.annotations[0].colour, rgb(0, 200, 0));

    lab.current_tool = TOOL_DELETE;
    // Removing one of two strokes keeps the drawing, and current_drawing with it.
    click(450, 22);
    EXPECT_EQ(lab.pen_drawings[0].strokes.size(), 1u);
    EXPECT_EQ(gesture.pen.current_drawing, 1);
    // The last stroke goes, so the drawing goes and current_drawing falls to 0.
    click(450, 58);
    EXPECT_TRUE(lab.pen_drawings.empty());  // a drawing without strokes goes
    EXPECT_EQ(gesture.pen.current_drawing, 0);
    click(450, 95);
    EXPECT_TRUE(lab.arrows.empty());
    click(450, 140);
    EXPECT_TRUE(lab.annotations.empty());
    // None of these clicks reached a wire.
    EXPECT_EQ(lab.wires.size(), 2u);
}

TEST_F(CanvasEditing, DeletingAComponentTakesItsWires) {
    lab.current_tool = TOOL_DELETE;
    // Refers to the second wire. Deleting the lamp removes that wire, so the held index is
    // cleared.
    gesture.held.wire = 2;
    click(300, 380);  // the lamp's body, away from the wires' points
    ASSERT_EQ(lab.components.size(), 1u);
    EXPECT_EQ(comp(1).name, "电源1");
    EXPECT_TRUE(lab.wires.empty());
    EXPECT_EQ(gesture.held.wire, 0);
    EXPECT_EQ(lab.selected, 0);  // the lamp was selected (placed last)
    EXPECT_EQ(ui.panel_clears, 1);
    // The component and its wires went in one snapshot, so one undo restores all three.
    undo();
    EXPECT_EQ(lab.components.size(), 2u);
    EXPECT_EQ(lab.wires.size(), 2u);
}

TEST_F(CanvasEditing, OverlappingBodiesTheDeleteToolTakesTheFirstPlaced) {
    // Pressed at (375, 223), the resistor stands at (300, 200) on the supply's body, so (300, 205)
    // hits both.
    place(KindId::Resistor, 300 + 75, 200 + 23);  // a resistor on top of the supply at (300, 200)
    lab.current_tool = TOOL_DELETE;
    // The delete takes the supply, index 1. The lamp and the resistor shift down to indexes 1 and
    // 2.
    click(300, 205);
    ASSERT_EQ(lab.components.size(), 2u);
    EXPECT_EQ(comp(1).name, "电灯1");
    EXPECT_EQ(comp(2).name, "电阻1");
    EXPECT_EQ(lab.counters[1], 0);  // a new supply may be placed again
    place(KindId::Supply, 300, 200);
    EXPECT_EQ(lab.components.back().name, "电源1");
}

class CanvasEmptying : public CanvasFixture {};

TEST_F(CanvasEmptying, DeletingTheLastComponentKeepsHistoryAndDrawings) {
    place(KindId::VariableLamp, 300, 300);
    EXPECT_EQ(variable_lamp_present(lab), 1);
    PenDrawing d;
    d.strokes.push_back({{{10, 10}, {60, 10}}, rgb(1, 2, 3), 3});
    lab.pen_drawings.push_back(d);
    gesture.pen.current_drawing = 1;
    // A second snapshot holding the pen drawing, on top of the placement's.
    push_apparatus_undo_snapshot(lab, display);
    ASSERT_EQ(lab.undo.size(), 2u);

    lab.current_tool = TOOL_DELETE;
    // (300, 300) is the lamp's press point and lies on its body. Removing the last component with
    // only pen drawings left resets the lab and the tool state, but the drawing and
    // current_drawing survive.
    click(300, 300);
    EXPECT_TRUE(lab.components.empty());
    EXPECT_EQ(variable_lamp_present(lab), 0);
    EXPECT_EQ(ui.tool_state_resets, 1);  // the lab and its tool state were reset
    EXPECT_EQ(lab.current_tool, Tool::place(KindId::Supply));  // the whole tool state is reset
    ASSERT_EQ(lab.pen_drawings.size(), 1u);
    EXPECT_EQ(lab.pen_drawings[0], d);
    EXPECT_EQ(gesture.pen.current_drawing, 1);
    // The history stays and the empty lab is one more step.
    ASSERT_EQ(lab.undo.size(), 3u);
    undo();
    ASSERT_EQ(lab.components.size(), 1u);
    EXPECT_EQ(comp(1).kind, KindId::VariableLamp);
    EXPECT_EQ(variable_lamp_present(lab), 1);
}

TEST_F(CanvasEmptying, LastComponentWithNotesLeftOnlyRedraws) {
    place(KindId::Switch, 300, 300);
    Arrow arrow;
    lab.arrows.push_back(arrow);
    lab.current_tool = TOOL_DELETE;
    // An arrow remains, so deleting the last component only redraws. There is no reset, the delete
    // tool stays, and the undo stack holds the placement and the delete.
    click(300, 300);
    EXPECT_TRUE(lab.components.empty());
    EXPECT_EQ(ui.tool_state_resets, 0);
    EXPECT_EQ(lab.current_tool, TOOL_DELETE);
    EXPECT_EQ(lab.arrows.size(), 1u);
    EXPECT_EQ(lab.undo.size(), 2u);
}

TEST_F(CanvasEmptying, DoubleClickOfTheDeleteToolClearsDrawingsButKeepsComponents) {
    place(KindId::Supply, 300, 200);
    place(KindId::Lamp, 300, 400);
    wire(SUPPLY_PLUS, LAMP_PLUS);
    Annotation note;
    note.x = 500; note.y = 10; note.width = 40; note.height = 20;
    lab.annotations.push_back(note);
    lab.arrows.push_back(Arrow{});
    PenDrawing d;
    d.strokes.push_back({{{400, 300}, {450, 300}}, 0, 3});
    lab.pen_drawings.push_back(d);
    push_apparatus_undo_snapshot(lab, display);
    const auto undo_before = lab.undo.size();

    lab.current_tool = TOOL_DELETE;
    // A double click on empty space removes wires, notes, arrows and pen drawings in one snapshot
    // and keeps the components. Undo restores everything.
    double_click(600, 480);  // empty space
    EXPECT_TRUE(lab.wires.empty());
    EXPECT_TRUE(lab.annotations.empty());
    EXPECT_TRUE(lab.arrows.empty());
    EXPECT_TRUE(lab.pen_drawings.empty());
    EXPECT_EQ(lab.components.size(), 2u);
    EXPECT_EQ(lab.undo.size(), undo_before + 1);
    undo();
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.annotations.size(), 1u);
    EXPECT_EQ(lab.arrows.size(), 1u);
    EXPECT_EQ(lab.pen_drawings.size(), 1u);
}

TEST_F(CanvasEmptying, DoubleClickWhosePressDeletedSomethingRemovesNothingMore) {
    place(KindId::Supply, 300, 200);
    place(KindId::Lamp, 300, 400);
    wire(SUPPLY_PLUS, LAMP_PLUS);
    wire(SUPPLY_MINUS, LAMP_MINUS);
    lab.current_tool = TOOL_DELETE;
    // The press deletes the wire ending at LAMP_MINUS. Because that press hit something, the
    // double click removes nothing more, so the other wire stays.
    double_click(LAMP_MINUS.x, LAMP_MINUS.y);  // its press deletes one wire
    EXPECT_EQ(lab.wires.size(), 1u);
    // Pen drawings alone do not make the double click act.
    lab.wires.clear();
    PenDrawing d;
    d.strokes.push_back({{{400, 300}, {450, 300}}, 0, 3});
    lab.pen_drawings.push_back(d);
    // With only pen drawings left, the double click leaves them.
    double_click(600, 480);
    EXPECT_EQ(lab.pen_drawings.size(), 1u);
}

TEST_F(CanvasEmptying, EmptyingTheLabByDoubleClickKeepsHistory) {
    Annotation note;
    note.x = 500; note.y = 10; note.width = 40; note.height = 20;
    lab.annotations.push_back(note);
    // The undo stack holds this note's snapshot; clearing adds the second.
    push_apparatus_undo_snapshot(lab, display);
    lab.current_tool = TOOL_DELETE;
    double_click(100, 100);
    EXPECT_TRUE(is_apparatus_lab_empty(lab));
    EXPECT_EQ(lab.undo.size(), 2u);
    undo();
    EXPECT_EQ(lab.annotations.size(), 1u);
}

// variable_lamp_present reads the component list itself: pushing a component with no canvas call
// is enough to set it.
TEST(CanvasLabUpkeep, VariableLampFlagFollowsTheComponents) {
    ApparatusLab lab;
    EXPECT_EQ(variable_lamp_present(lab), 0);
    Component c;
    c.kind = KindId::VariableLamp;
    lab.components.push_back(c);
    EXPECT_EQ(variable_lamp_present(lab), 1);
}

// ---- double click ---------------------------------------------------------------------------------

class CanvasDoubleClick : public CanvasFixture {};

TEST_F(CanvasDoubleClick, SwitchesLampsAndResistors) {
    const int s = place(KindId::Switch, 300, 100);    // at (223, 60)
    const int d = place(KindId::ChangeOver, 300, 300);    // at (197, 260)
    const int l = place(KindId::Lamp, 100, 450);    // at (23, 393)
    const int r = place(KindId::Resistor, 500, 450);    // at (425, 427)
    lab.current_tool = TOOL_SELECT;
    // Each double click toggles the switch between 0 and 1, runs one analysis and selects it.
    double_click(300, 100);
    EXPECT_EQ(comp(s).state_a, 1);
    double_click(300, 100);
    EXPECT_EQ(comp(s).state_a, 0);
    EXPECT_EQ(ui.analyses, 2);
    EXPECT_EQ(lab.selected, s);

    // Traced: the left half takes the change-over to 1; the right half at x 301 takes it to 3,
    // then 2; x 300 then takes it to 1.
    double_click(197 + 50, 300);  // left half
    EXPECT_EQ(comp(d).state_a, 1);
    double_click(197 + 104, 300);  // right half
    EXPECT_EQ(comp(d).state_a, 3);
    double_click(197 + 104, 300);
    EXPECT_EQ(comp(d).state_a, 2);
    double_click(197 + 103, 300);
    EXPECT_EQ(comp(d).state_a, 1);

    double_click(100, 450);
    // The lamp goes from 0 to 7, and from 9 back to 0.
    EXPECT_EQ(comp(l).state_a, 7);
    comp(l).state_a = 9;
    double_click(100, 450);
    EXPECT_EQ(comp(l).state_a, 0);
    comp(r).state_a = -1;
    // The resistor goes from −1 to 1, then 0.
    double_click(500, 450);
    EXPECT_EQ(comp(r).state_a, 1);
    double_click(500, 450);
    EXPECT_EQ(comp(r).state_a, 0);
    // Four placements plus ten double clicks, one snapshot each.
    EXPECT_EQ(lab.undo.size(), 4u + 10u);
}

TEST_F(CanvasDoubleClick, UnwiredMetersConvertWiredOnesPassTheClickOn) {
    const int a = place(KindId::DualAmmeter, 300, 200);  // at (226, 110)
    lab.current_tool = TOOL_SELECT;
    // Unwired, the dual ammeter becomes a single one with rated current 1 and value 230.8.
    // Converting back restores rated current 3, and the name keeps exactly one prefix.
    double_click(300, 200);
    EXPECT_EQ(comp(a).kind, KindId::SingleAmmeter);
    EXPECT_EQ(comp(a).name, "理想电流表1");
    EXPECT_DOUBLE_EQ(comp(a).rated_current, 1);
    EXPECT_DOUBLE_EQ(comp(a).value_a, 230.8);
    double_click(300, 200);
    EXPECT_EQ(comp(a).kind, KindId::DualAmmeter);
    EXPECT_EQ(comp(a).name, "理想电流表1");  // exactly one prefix
    EXPECT_DOUBLE_EQ(comp(a).rated_current, 3);

    display.manual_zeroing = 1;
    const int v = place(KindId::DualVoltmeter, 300, 420);  // at (226, 330)
    // With manual zeroing on and the random source giving 0, the converted voltmeter's value is
    // expected to be 3.6 lower.
    ui.random_values = {0};
    lab.current_tool = TOOL_SELECT;
    double_click(300, 420);
    EXPECT_EQ(comp(v).kind, KindId::SingleVoltmeter);
    EXPECT_DOUBLE_EQ(comp(v).rated_voltage, 10);
    EXPECT_DOUBLE_EQ(comp(v).value_a, 230.8 - 3.6);

    // A wired meter is passed over; a switch under it in the array order gets the click.
    const int s = place(KindId::Switch, 300, 420);
    // A wire starting at the voltmeter's "∧" makes it wired. The double click passes over it to
    // the switch placed on the same point.
    lab.wires.push_back(Wire{0, {{1, 1}, {2, 2}}, 0, comp(v).name + "∧", ""});
    lab.current_tool = TOOL_SELECT;
    double_click(300, 420);
    EXPECT_EQ(comp(v).kind, KindId::SingleVoltmeter);
    EXPECT_EQ(comp(s).state_a, 1);
}

TEST_F(CanvasDoubleClick, SupplyStepsThroughItsFamiliesWhileUnwired) {
    const int s = place(KindId::Supply, 300, 200);
    ASSERT_EQ(comp(s).state_a, 2);
    lab.current_tool = TOOL_SELECT;
    const int analyses = ui.analyses;
    // Pairs of state_a and state_b after each double click, starting from the new supply's 2.
    // value_a, resistance and params_hidden stay the same throughout.
    const int expected[][2] = {{7, 0}, {0, 1}, {4, 1}, {7, 0}};
    for (const auto& e : expected) {
        const Component& c = comp(s);
        // The test presses 40 px down when state_a is 5 or more, and 10 px down otherwise.
        const Point inside{c.x + 10, c.y + (c.state_a >= 5 ? 40 : 10)};
        double_click(inside.x, inside.y);
        EXPECT_EQ(comp(s).state_a, e[0]);
        EXPECT_EQ(comp(s).state_b, e[1]);
        EXPECT_DOUBLE_EQ(comp(s).value_a, 6);
        EXPECT_DOUBLE_EQ(comp(s).resistance, 0);
        EXPECT_EQ(comp(s).params_hidden, 0);
    }
    EXPECT_EQ(ui.analyses, analyses);  // an unwired supply changes no result
    // A wire on the supply stops the stepping, so state_a stays at 7.
    lab.wires.push_back(Wire{0, {{1, 1}}, 0, "电源1∨", ""});
    double_click(comp(s).x + 10, comp(s).y + 40);
    EXPECT_EQ(comp(s).state_a, 7);
}

TEST_F(CanvasDoubleClick, FlaskTagOpensTheResistanceDialogAndTheSearchGoesOn) {
    const int f = place(KindId::Flask, 300, 400);  // at (240, 85); tag at dx 30..90, dy 383..400
    const int s = place(KindId::Switch, 327, 480);     // at (250, 440), over the tag
    place(KindId::Resistor, 50, 50);
    lab.selected = 3;
    lab.current_tool = TOOL_SELECT;
    // (300, 475) lies in the tag. The flask is selected and the resistance dialog opens, then the
    // search goes on to the switch over the tag, which closes.
    on_apparatus_front_canvas_double_clicked(canvas, 240 + 60, 85 + 390);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0], ParameterCommand::Resistance);
    EXPECT_EQ(ui.panel_shows[ui.panel_shows.size() - 2], f);  // the flask was selected first
    EXPECT_EQ(comp(s).state_a, 1);
    // y 467 is one pixel above the tag's dy range 383..400, so no second dialog opens.
    on_apparatus_front_canvas_double_clicked(canvas, 240 + 60, 85 + 382);
    EXPECT_EQ(ui.dialogs.size(), 1u);
}

TEST_F(CanvasDoubleClick, OnlyWithTheSelectToolAndRadio) {
    const int s = place(KindId::Switch, 300, 100);
    const std::size_t steps = lab.undo.size();
    lab.current_tool = TOOL_WIRE;
    // Each condition is broken in turn: wire tool, select radio off, and a wire in progress. None
    // of them changes the switch or takes a snapshot.
    on_apparatus_front_canvas_double_clicked(canvas, 300, 100);
    EXPECT_EQ(comp(s).state_a, 0);
    lab.current_tool = TOOL_SELECT;
    ui.select_radio = false;
    on_apparatus_front_canvas_double_clicked(canvas, 300, 100);
    EXPECT_EQ(comp(s).state_a, 0);
    ui.select_radio = true;
    gesture.wire.active = true;
    on_apparatus_front_canvas_double_clicked(canvas, 300, 100);
    EXPECT_EQ(comp(s).state_a, 0);
    EXPECT_EQ(lab.undo.size(), steps);
    // With all three, the same double click closes the switch.
    gesture.wire.active = false;
    on_apparatus_front_canvas_double_clicked(canvas, 300, 100);
    EXPECT_EQ(comp(s).state_a, 1);
}

}  // namespace
}  // namespace vt::testing_support
