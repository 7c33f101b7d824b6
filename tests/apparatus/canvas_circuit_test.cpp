// Circuits built with the mouse, solved by the real analysis and painted by
// the real redraw: what a pupil sees after each step.
#include <QApplication>
#include <gtest/gtest.h>

#include "analysis/analysis_params.h"
#include "analysis/apparatus_analysis.h"
#include "apparatus/canvas_fixture.h"
#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/render/render_geometry.h"
#include "render_test_pictures.h"
#include "platform/qt_app.h"

namespace vt::testing_support {
namespace {

// A supply pressed at (300, 200): "∧" (190, 200), "∨" (334, 200).
// A lamp pressed at (300, 400): "∧" (245, 439), "∨" (351, 439).
// A switch pressed at (550, 100) stands at (473, 60): "∧" (496, 122), "∨" (602, 122).
// An ammeter pressed at (550, 380) stands at (476, 290): "∨" (505, 429), 0.6 A "∧" (550, 429).
constexpr Point SUPPLY_PLUS{190, 200}, SUPPLY_MINUS{334, 200};
// The terminal points that wire() joins. Each matches the position listed above for the placement
// point the tests use, so moving a placement means moving its pair too.
constexpr Point LAMP_PLUS{245, 439}, LAMP_MINUS{351, 439};
constexpr Point SWITCH_IN{496, 122}, SWITCH_OUT{602, 122};
constexpr Point AMMETER_COMMON{505, 429}, AMMETER_LOW{550, 429};

class CanvasCircuit : public CanvasFixture {
protected:
    // The test application is ensured before any pictures are made. The picture set is a
    // function-level static, so it is built once and shared by every test in this fixture. `back`
    // is sized 621×502, the same as the fake UI's default work area.
    void SetUp() override {
        ensure_test_app();
        static const PictureSet shared = testpics::make();
        pictures = &shared;
        back.resize(621, 502);
        ui.analysis = [this] { analyse_apparatus_circuit(lab); };
        ui.painter = [this](bool rebuild) {
            redraw_apparatus_lab(back, lab, display, gesture, *pictures, nowhere, rebuild);
        };
    }

    // The colour of the picture the component shows now, and a pixel inside it.
    Colour picture_colour(int index) const {
        const Component& c = lab.components.at(static_cast<std::size_t>(index - 1));
        return testpics::slot_colour(apparatus_picture_slot(c, display.burnt_lamp_unchanged));
    }
    // The offsets are taken from the component's stored x and y. For example, (75, 50) falls
    // inside the lamp's picture.
    Colour pixel_in(int index, int dx, int dy) const {
        const Component& c = lab.components.at(static_cast<std::size_t>(index - 1));
        return back.pixel(c.x + dx, c.y + dy);
    }

    const PictureSet* pictures = nullptr;
    Canvas back;
    // Passed as the redraw's view argument.
    NoApparatusRenderView nowhere;
};

TEST_F(CanvasCircuit, CellAndLampLightOnceTheSecondWireClosesTheLoop) {
    const int supply = place(KindId::Supply, 300, 200);
    const int lamp = place(KindId::Lamp, 300, 400);
    EXPECT_EQ(pixel_in(supply, 5, 5), picture_colour(supply));
    const Colour unlit = picture_colour(lamp);
    EXPECT_EQ(pixel_in(lamp, 75, 50), unlit);

    // With one wire only, there is no loop: the lamp stays at level 0 and is not energised.
    wire(SUPPLY_PLUS, LAMP_PLUS, {{220, 300}, {240, 400}});
    EXPECT_EQ(lab.general_hint, HINT_NO_LOOP);
    EXPECT_EQ(comp(lamp).state_a, 0);
    EXPECT_EQ(comp(lamp).energised, 0);
    // The wire is painted in its colour over the pictures.
    const Point mid = lab.wires[0].points[lab.wires[0].points.size() / 2];
    EXPECT_EQ(back.pixel(mid.x, mid.y), lab.wires[0].colour);

    wire(SUPPLY_MINUS, LAMP_MINUS);
    EXPECT_EQ(lab.general_hint, HINT_CIRCUIT_CLOSED);
    const Component& l = comp(lamp);
    EXPECT_TRUE(l.energised);
    EXPECT_GE(l.state_a, 1);
    EXPECT_EQ(l.state_a, device::lamp_level(l.voltage, l.rated_voltage));
    EXPECT_NE(picture_colour(lamp), unlit);
    EXPECT_EQ(pixel_in(lamp, 75, 50), picture_colour(lamp));
}

// Builds a series loop: supply + to switch, switch to the ammeter's 0.6 A terminal, ammeter common
// to lamp −, lamp + back to supply −. The loop is broken only by the open switch.
TEST_F(CanvasCircuit, SwitchOperatedByDoubleClickPutsTheLampOutAndBack) {
    place(KindId::Supply, 300, 200);
    const int sw = place(KindId::Switch, 550, 100);
    const int lamp = place(KindId::Lamp, 300, 400);
    const int meter = place(KindId::DualAmmeter, 550, 380);
    wire(SUPPLY_PLUS, SWITCH_IN);
    wire(SWITCH_OUT, AMMETER_LOW);
    wire(AMMETER_COMMON, LAMP_MINUS);
    wire(LAMP_PLUS, SUPPLY_MINUS);
    ASSERT_EQ(lab.wires.size(), 4u);
    EXPECT_EQ(comp(meter).state_a, 1);  // the 0.6 A range
    EXPECT_EQ(comp(sw).state_a, 0);     // open
    EXPECT_EQ(comp(lamp).state_a, 0);
    EXPECT_EQ(lab.general_hint, HINT_NO_LOOP);

    lab.current_tool = TOOL_SELECT;
    const Colour unlit = picture_colour(lamp);
    // After the switch closes, the current must fall inside the meter's 0.6 A range, here between
    // 0.3 and 0.6 A.
    double_click(550, 75);  // the switch's body, away from its terminals and wires
    EXPECT_EQ(comp(sw).state_a, 1);
    EXPECT_EQ(lab.general_hint, HINT_CIRCUIT_CLOSED);
    EXPECT_GE(comp(lamp).state_a, 1);
    EXPECT_GT(comp(meter).current, 0.3);
    EXPECT_LT(comp(meter).current, 0.6);
    EXPECT_EQ(pixel_in(lamp, 75, 50), picture_colour(lamp));
    EXPECT_NE(picture_colour(lamp), unlit);

    double_click(550, 75);
    EXPECT_EQ(comp(sw).state_a, 0);
    EXPECT_EQ(comp(lamp).state_a, 0);
    EXPECT_EQ(pixel_in(lamp, 75, 50), unlit);

    double_click(550, 75);
    EXPECT_GE(comp(lamp).state_a, 1);
    // Undo steps back over the last double click.
    undo();
    analyse_apparatus_circuit(lab);
    EXPECT_EQ(comp(sw).state_a, 0);
    EXPECT_EQ(comp(lamp).state_a, 0);
}

TEST_F(CanvasCircuit, DeletingAndRecolouringShowOnTheBackCanvas) {
    place(KindId::Supply, 300, 200);
    const int lamp = place(KindId::Lamp, 300, 400);
    wire(SUPPLY_PLUS, LAMP_PLUS, {{220, 300}, {240, 400}});
    wire(SUPPLY_MINUS, LAMP_MINUS);
    const Point p = lab.wires[1].points[lab.wires[1].points.size() / 2];
    // Before recolouring, the wire paints as colour 0.
    ASSERT_EQ(back.pixel(p.x, p.y), 0);

    lab.current_colour = rgb(255, 0, 0);
    lab.current_tool = TOOL_COLOUR;
    // The click lands 3 px beside the wire and still hits it. The delete click below is offset by
    // 3 px the same way.
    click(p.x + 3, p.y);
    EXPECT_EQ(back.pixel(p.x, p.y), rgb(255, 0, 0));

    lab.current_tool = TOOL_DELETE;
    click(p.x, p.y + 3);
    ASSERT_EQ(lab.wires.size(), 1u);
    EXPECT_NE(back.pixel(p.x, p.y), rgb(255, 0, 0));
    EXPECT_EQ(lab.general_hint, HINT_NO_LOOP);
    EXPECT_EQ(comp(lamp).state_a, 0);
    EXPECT_EQ(pixel_in(lamp, 75, 50), picture_colour(lamp));
}

}  // namespace
}  // namespace vt::testing_support
