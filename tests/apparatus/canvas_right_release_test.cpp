// The right-button release on the work area: what lies under the pointer and
// what happens, with or without a solve and an undo snapshot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apparatus/canvas_fixture.h"

namespace vt::testing_support {
namespace {

class CanvasRightRelease : public CanvasFixture {
protected:
    void SetUp() override {
        lamp = place(KindId::Lamp, 300, 400);
        variable_lamp = place(KindId::VariableLamp, 600, 400);
        resistor = place(KindId::Resistor, 300, 600);
        box = place(KindId::ResistanceBox, 600, 600);
        ammeter = place(KindId::DualAmmeter, 900, 200);
        galvanometer = place(KindId::Galvanometer, 900, 500);
        multimeter = place(KindId::Multimeter, 1200, 300);
        flask = place(KindId::Flask, 1500, 400);
        sw = place(KindId::Switch, 300, 900);
        supply = place(KindId::Supply, 600, 900);
        lab.current_tool = TOOL_SELECT;
    }
    // The press point of each component lies on its body.
    static constexpr Point LAMP{300, 400}, VARIABLE_LAMP{600, 400}, RESISTOR{300, 600}, BOX{600, 600},
        AMMETER{900, 200}, GALVANOMETER{900, 500}, MULTIMETER{1200, 300}, FLASK{1500, 400}, SWITCH{300, 900},
        SUPPLY{600, 900}, NOTHING{50, 50};

    int lamp = 0, variable_lamp = 0, resistor = 0, box = 0, ammeter = 0, galvanometer = 0, multimeter = 0,
        flask = 0, sw = 0, supply = 0;
};

TEST_F(CanvasRightRelease, WhatLiesUnderThePointerAndWhatHappens) {
    struct Row {
        const char* under;                   // what lies under the pointer
        std::function<void()> before;        // the state the row starts from
        Point at;
        std::function<void()> check;         // what happened
        bool solved;
        bool snapshot;
        int selected;                        // the component the panels show afterwards; 0: unchanged
    };
    const Row rows[] = {
        {"a lamp", [] {}, LAMP, [&] { EXPECT_EQ(comp(lamp).state_a, -1); }, true, true, lamp},
        {"a shorted lamp", [] {}, LAMP, [&] { EXPECT_EQ(comp(lamp).state_a, 0); }, true, true, lamp},
        {"a lamp lit at level 4", [&] { comp(lamp).state_a = 4; }, LAMP,
         [&] { EXPECT_EQ(comp(lamp).state_a, -1); }, true, true, lamp},
        {"an open lamp", [&] { comp(lamp).state_a = 7; }, LAMP, [&] { EXPECT_EQ(comp(lamp).state_a, -1); }, true,
         true, lamp},
        {"the variable lamp", [] {}, VARIABLE_LAMP, [&] { EXPECT_EQ(comp(variable_lamp).state_a, -1); }, true, true,
         variable_lamp},
        {"an open resistor", [&] { comp(resistor).state_a = 1; }, RESISTOR,
         [&] { EXPECT_EQ(comp(resistor).state_a, -1); }, true, true, resistor},
        {"a shorted resistor", [] {}, RESISTOR, [&] { EXPECT_EQ(comp(resistor).state_a, 0); }, true, true, resistor},
        {"a resistance box", [] {}, BOX,
         [&] {
             EXPECT_EQ(ui.window_requests.back(), "box 电阻箱1");
             EXPECT_EQ(lab.resistance_box_window.box_name, "电阻箱1");
         },
         false, true, box},
        {"the box its panel shows", [] {}, BOX,
         [&] {
             ASSERT_FALSE(ui.destroyed_windows.empty());
             EXPECT_EQ(ui.destroyed_windows.back(), InstrumentWindow::ResistanceBox);
             EXPECT_FALSE(lab.resistance_box_window.open);
             EXPECT_EQ(lab.resistance_box_window.box_name, "");
         },
         false, true, box},
        {"an ammeter", [] {}, AMMETER, [&] { EXPECT_EQ(ui.window_requests.back(), "dial " + comp(ammeter).name); },
         false, true, ammeter},
        {"a galvanometer", [] {}, GALVANOMETER,
         [&] { EXPECT_EQ(ui.window_requests.back(), "dial " + comp(galvanometer).name); }, false, true,
         galvanometer},
        {"the multimeter", [] {}, MULTIMETER, [&] { EXPECT_EQ(ui.window_requests.back(), "multimeter"); }, false,
         true, multimeter},
        {"the flask", [] {}, FLASK, [&] { EXPECT_EQ(comp(flask).state_b, 1); }, false, false, flask},
        {"the flask showing its close-up", [] {}, FLASK, [&] { EXPECT_EQ(comp(flask).state_b, 0); }, false, false,
         flask},
        {"a switch", [] {}, SWITCH, [&] { EXPECT_EQ(comp(sw).state_a, 0); }, false, false, 0},
        {"the supply", [] {}, SUPPLY, [] {}, false, false, 0},
        {"nothing", [] {}, NOTHING, [] {}, false, false, 0},
        {"a lamp after a right press that dropped a wire",
         [&] {
             comp(lamp).state_a = 0;
             gesture.right_press_consumed = true;
         },
         LAMP, [&] { EXPECT_EQ(comp(lamp).state_a, 0); }, false, false,
         0},
        {"a lamp with the select radio unchecked", [&] { ui.select_radio = false; }, LAMP,
         [&] {
             EXPECT_EQ(comp(lamp).state_a, 0);
             ui.select_radio = true;
         },
         false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.under);  // each row starts from what the rows before left
        row.before();
        lab.selected = 0;
        lab.modified = false;
        const int analyses = ui.analyses;
        const std::size_t snapshots = lab.undo.size();
        const std::size_t requests = ui.window_requests.size();
        on_apparatus_front_canvas_right_mouse_released(canvas, row.at.x, row.at.y);
        row.check();
        EXPECT_EQ(ui.analyses - analyses, row.solved ? 1 : 0);
        EXPECT_EQ(lab.undo.size() - snapshots, row.snapshot ? 1u : 0u);
        EXPECT_EQ(lab.selected, row.selected);
        // Only a change of the circuit is a change a file would hold.
        EXPECT_EQ(lab.modified, row.solved ? 1 : 0);
        if (!row.snapshot && !row.solved) {
            EXPECT_EQ(ui.window_requests.size(), requests);
        }
        EXPECT_FALSE(gesture.right_press_consumed);
    }
}

TEST_F(CanvasRightRelease, AfterAConsumedRightPressTheNextReleaseWorksAgain) {
    // The right press drops the wire being drawn; its release does nothing.
    const int r2 = place(KindId::Resistor, 300, 1100);
    lab.current_tool = TOOL_WIRE;
    click(comp(r2).x + 26, comp(r2).y + 22);  // the resistor's "∧"
    ASSERT_TRUE(gesture.wire.active);
    right_click(RESISTOR.x, RESISTOR.y);
    EXPECT_FALSE(gesture.wire.active);
    EXPECT_EQ(comp(resistor).state_a, 0);
    // The wire tool stays; the next right press goes back to the select tool
    // and has used its click too.
    right_click(RESISTOR.x, RESISTOR.y);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_EQ(comp(resistor).state_a, 0);
    right_click(RESISTOR.x, RESISTOR.y);
    EXPECT_EQ(comp(resistor).state_a, -1);
}

TEST_F(CanvasRightRelease, OverlappingBodiesTheFirstInTheArrayAnswers) {
    const int second = place(KindId::Resistor, 310, 605);  // over the first resistor
    lab.current_tool = TOOL_SELECT;
    right_click(305, 602);
    EXPECT_EQ(comp(resistor).state_a, -1);
    EXPECT_EQ(comp(second).state_a, 0);
    // A switch in front of a lamp is passed over: the lamp under it answers.
    const int front_switch = place(KindId::Switch, 300, 400);
    lab.current_tool = TOOL_SELECT;
    right_click(LAMP.x, LAMP.y);
    EXPECT_EQ(comp(lamp).state_a, -1);
    EXPECT_EQ(comp(front_switch).state_a, 0);
}

}  // namespace
}  // namespace vt::testing_support
