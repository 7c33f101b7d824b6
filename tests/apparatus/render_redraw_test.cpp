// Whole redraws of small labs onto the back canvas, read back pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <climits>

#include "apparatus/render/hint_lines.h"
#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/render/render_geometry.h"
#include "apparatus/window/main_window.h"
#include "render_test_pictures.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

using namespace testpics;

// The back canvas's empty colour: `ink` and most pixel checks treat any pixel of this colour as
// untouched.
constexpr Colour WHITE = rgb(255, 255, 255);

// Each test builds a small lab with `add`, redraws it onto a 900 by 700 back canvas using block
// pictures, where every picture is one solid colour, and then reads back pixels, component fields
// the drawing wrote, and what the recording view was asked to do.
class RenderRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_test_app();
        // Built once per process and shared by every test; `pics` keeps pointing at it for the
        // rest of the run.
        static const PictureSet shared = testpics::make();
        pics = &shared;
        // Tests place pictures and the clock by this size; `WiresAnnotationsAndClock` looks for
        // the clock 135 pixels in from the right edge of 900.
        back.resize(900, 700);
    }

    // Records what the drawing asks of the windows around it.
    struct RecordingView : ApparatusRenderView {
        // Holds only a reference to the fixture, so it can be constructed before the counters it
        // writes, which are declared after it.
        explicit RecordingView(RenderRedraw& t) : test(t) {}
        // `EmptyLabShowsUsageHintAndMarker` expects one present per redraw.
        void present(const Canvas&) override { ++test.presented; }
        void raise_note_editor() override {}
        // Keeps only the latest hint, so each check sees the text from the most recent redraw.
        void set_hint_box(const std::string& t) override { test.hint_box = t; }
        // Window numbers are recorded in call order; the dial tests compare whole sequences such
        // as {1, 2}.
        void draw_enlarged_meter_dial(int k) override { test.dials_drawn.push_back(k); }
        void close_dial_window(int k) override { test.dials_closed.push_back(k); }
        void draw_multimeter_window() override {}
        void set_lamp_state_text(const std::string& t) override { test.lamp_text = t; }
        RenderRedraw& test;
    };

    // The returned reference is into `lab.components` and stops being valid at the next `add`, so
    // each test finishes setting one component before adding the next. All fields not set here
    // keep their defaults.
    Component& add(KindId kind, int x, int y, const std::string& label = "") {
        Component c;
        c.kind = kind;
        c.x = x;
        c.y = y;
        // The name is the kind's text plus the 1-based position, so the third component added gets
        // the suffix 3.
        c.name = std::string(kind_text(kind)) + std::to_string(lab.components.size() + 1);
        c.label = label;
        lab.components.push_back(c);
        return lab.components.back();
    }

    // `rebuild` stays false unless a test asks for it; the hint and dial tests show that only a
    // rebuilding redraw composes the hint anew and repaints bound dial windows.
    void redraw(bool rebuild = false) {
        redraw_apparatus_lab(back, lab, display, gesture, *pics, view, rebuild);
    }

    // Number of pixels in the box that are neither the background nor `under`.
    int ink(int left, int top, int right, int bottom, Colour under = WHITE) const {
        // The box is half-open: `right` and `bottom` are excluded. Passing a picture's slot colour
        // as `under` means only text drawn over that picture is counted.
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (back.pixel(x, y) != WHITE && back.pixel(x, y) != under) ++n;
        return n;
    }

    const PictureSet* pics = nullptr;
    Canvas back;
    ApparatusLab lab;
    DisplaySettings display;
    ApparatusGesture gesture;
    RecordingView view{*this};
    // Counters and texts filled in by `RecordingView`.
    int presented = 0;
    std::string hint_box;
    std::string lamp_text;
    std::vector<int> dials_drawn;
    std::vector<int> dials_closed;
};

TEST_F(RenderRedraw, EmptyLabShowsUsageHintAndMarker) {
    display.manual_zeroing = 1;
    // The 5 by 5 marker is drawn at (2, 2), so it covers pixels 2 through 6 and leaves (7, 7)
    // white.
    redraw();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(hint_box, DEFAULT_HINT_TEXT);
    EXPECT_EQ(back.pixel(2, 2), MARKER);
    EXPECT_EQ(back.pixel(6, 6), MARKER);
    EXPECT_EQ(back.pixel(7, 7), WHITE);
    display.manual_zeroing = 0;
    redraw();
    EXPECT_EQ(back.pixel(2, 2), WHITE);
}

TEST_F(RenderRedraw, BurntAndShortedLamps) {
    Component& lamp = add(KindId::Lamp, 100, 100, "L1");
    // With state 7, drawing uses slot 11 unless `burnt_lamp_unchanged` is set, in which case it
    // uses slot 4. Either way the stored state stays 7, whether or not the lamp is energised.
    lamp.state_a = 7;
    for (int energised : {0, 1}) {
        lab.components[0].energised = energised;
        display.burnt_lamp_unchanged = 0;
        redraw();
        EXPECT_EQ(back.pixel(101, 101), slot_colour(11));
        display.burnt_lamp_unchanged = 1;
        redraw();
        EXPECT_EQ(back.pixel(101, 101), slot_colour(4));
        EXPECT_EQ(lab.components[0].state_a, 7);
    }
    // A shorted lamp without current stays shorted; a lit lamp that loses its current goes out.
    lab.components[0].state_a = -1;
    // A shorted state of -1 survives a redraw without current and is drawn with slot 4.
    lab.components[0].energised = 0;
    redraw();
    EXPECT_EQ(lab.components[0].state_a, -1);
    EXPECT_EQ(back.pixel(101, 101), slot_colour(4));
    // Energised state 3 reads back slot 7, four slots above the unlit slot 4, just as burnt state
    // 7 read back slot 11.
    lab.components[0].state_a = 3;
    lab.components[0].energised = 1;
    redraw();
    EXPECT_EQ(back.pixel(101, 101), slot_colour(7));
    lab.components[0].energised = 0;
    // The redraw itself writes the lamp's state back to 0 once its current is gone.
    redraw();
    EXPECT_EQ(lab.components[0].state_a, 0);
    EXPECT_EQ(back.pixel(101, 101), slot_colour(4));
}

TEST_F(RenderRedraw, SelectedLampTellsItsStateToThePanel) {
    add(KindId::Lamp, 100, 100).state_a = -1;
    // Selects the only component, which makes the redraw report its state to the panel. Once
    // `params_hidden` is set, the panel reports the normal state even for state 7.
    lab.selected = 1;
    redraw();
    EXPECT_EQ(lamp_text, "短路");
    lab.components[0].state_a = 7;
    redraw();
    EXPECT_EQ(lamp_text, "断路");
    lab.components[0].state_a = 2;
    redraw();
    EXPECT_EQ(lamp_text, "正常");
    lab.components[0].params_hidden = true;
    lab.components[0].state_a = 7;
    redraw();
    EXPECT_EQ(lamp_text, "正常");
}

TEST_F(RenderRedraw, FourCellFlameAt272) {
    Component& s = add(KindId::Supply, 200, 200, "E");
    // Four cells use slot 27, the 288-pixel-wide cell picture.
    s.state_a = 4;
    lab.source_shorted = true;
    redraw();
    // The right flame spans x + 272 .. x + 306 above the cells.
    EXPECT_EQ(back.pixel(200 + 306, 200 - 38), FLAME);
    // The flame block is 35 pixels wide, so the right flame starting at x + 272 ends at 272 + 34 =
    // 306, and x + 271 stays white.
    EXPECT_EQ(back.pixel(200 + 272, 200 - 38), FLAME);
    EXPECT_EQ(back.pixel(200 + 271, 200 - 38), WHITE);
    // Flames go under the cells: their lower part is covered.
    EXPECT_EQ(back.pixel(200 + 280, 200 + 5), slot_colour(27));
    // Text only: no flames.
    display.short_circuit_text_only = 1;
    // `short_circuit_text_only` leaves the flames out entirely.
    redraw();
    EXPECT_EQ(back.pixel(200 + 290, 200 - 38), WHITE);
}

TEST_F(RenderRedraw, BatteryFlamesOverThePicture) {
    Component& s = add(KindId::Supply, 200, 200);
    s.state_a = 5;
    s.state_b = 1;
    lab.source_shorted = true;
    redraw();
    // Here the flame colour lies inside the 200 by 200 slot 54 picture, so the flame is painted
    // after it. With the four cells, the cells were painted after the flames.
    EXPECT_EQ(back.pixel(200 + 22 + 17, 200 - 6 + 30), FLAME);  // drawn over the accumulator
    EXPECT_EQ(back.pixel(200 + 150, 200 + 150), slot_colour(54));
}

TEST_F(RenderRedraw, DiodeSlots) {
    Component& d = add(KindId::Diode, 50, 50);
    d.value_a = 1;
    d.state_b = 1;
    d.state_a = 1;
    redraw();
    // Setting all three fields to one value picks slot 46; the other combination picks slot 47.
    EXPECT_EQ(back.pixel(60, 60), slot_colour(46));
    lab.components[0].value_a = 2;
    lab.components[0].state_b = 0;
    lab.components[0].state_a = 0;
    redraw();
    EXPECT_EQ(back.pixel(60, 60), slot_colour(47));
}

TEST_F(RenderRedraw, FlaskColumnAndCloseUp) {
    Component& f = add(KindId::Flask, 100, 100);
    f.rated_power = 20;
    f.resistance = 5;
    redraw();
    // The redraw stores the liquid's top row in `rated_voltage`: 267 here for power 20 and
    // resistance 5.
    EXPECT_EQ(lab.components[0].rated_voltage, 267);
    EXPECT_EQ(back.pixel(159, 267), slot_colour(70));       // liquid from y + 167
    // The liquid is slot 70, a 4 by 2 block, repeated down from row 267 to row 308, which is 42
    // rows.
    EXPECT_EQ(back.pixel(159, 267 + 41), slot_colour(70));  // 42 px high
    EXPECT_EQ(back.pixel(159, 266), slot_colour(69));
    // Passing `under` as the flask body's colour counts only text on rows y + 385 to y + 404 of
    // the body.
    EXPECT_GT(ink(100, 485, 220, 505, slot_colour(69)), 0);  // resistance text on the flask's tag

    lab.components[0].rated_power = 90;
    lab.components[0].state_b = 1;  // thermometer close-up shown
    redraw();
    // At power 90 the liquid top rises to 135, which is again written back into `rated_voltage`.
    const int top = 100 + 209 - 174;
    EXPECT_EQ(lab.components[0].rated_voltage, top);
    EXPECT_EQ(back.pixel(159, top), slot_colour(70));
    // Close-up at (x + 75, top): scale 6 at (px + 47, py - 93), full column of 150 px.
    const int px = 175, py = top;
    // The scale picture (thermometer 6) is placed at (175 + 47, 135 - 93).
    EXPECT_EQ(back.pixel(px + 47 + 1, py - 93 + 1), thermometer_colour(6));
    // The 15 by 1 column piece is repeated over the 150 rows from py - 93 to py + 56.
    EXPECT_EQ(back.pixel(px + 72 + 3, py - 154 + 211 - 150), thermometer_colour(7));
    EXPECT_EQ(back.pixel(px + 72 + 3, py - 154 + 210), thermometer_colour(7));
}

TEST_F(RenderRedraw, FlaskResistanceHiddenWithItsParameters) {
    Component& f = add(KindId::Flask, 100, 100);
    f.rated_power = 20;
    f.resistance = 5;
    f.params_hidden = true;
    redraw();
    // Hiding the parameters leaves the tag with no ink at all over the flask body.
    EXPECT_EQ(ink(100, 485, 220, 505, slot_colour(69)), 0);
    // Shown, the value stands in the same place.
    f.params_hidden = false;
    redraw();
    EXPECT_GT(ink(100, 485, 220, 505, slot_colour(69)), 0);
}

TEST_F(RenderRedraw, TestStandWireBetweenTheClips) {
    Component& t = add(KindId::TestStand, 50, 300);
    t.state_a = 106;
    t.state_b = 428;
    t.rated_current = 0.5;
    t.value_a = 5;
    redraw();
    const Colour copper = rgb(190, 141, 108);
    // The clip pictures (slots 67 and 68) sit at the two ends. The copper row runs from x + 142
    // through x + 435 on row 317, and the second clip starts at x + 436.
    EXPECT_EQ(back.pixel(50 + 141, 317), slot_colour(67));  // clip 1 covers the wire's start
    EXPECT_EQ(back.pixel(50 + 142, 317), copper);
    EXPECT_EQ(back.pixel(50 + 435, 317), copper);
    EXPECT_EQ(back.pixel(50 + 436, 317), slot_colour(68));  // the end point is left unpainted
    // A dark outline one pixel wide runs along both sides of the wire.
    EXPECT_EQ(back.pixel(50 + 300, 316), TEST_STAND_WIRE_OUTLINE_COLOUR);
    EXPECT_EQ(back.pixel(50 + 300, 318), TEST_STAND_WIRE_OUTLINE_COLOUR);
    EXPECT_EQ(back.pixel(50 + 300, 319), slot_colour(66));
    EXPECT_EQ(back.pixel(50 + 300, 315), slot_colour(66));
}

TEST_F(RenderRedraw, TestStandWireDoesNotInheritThePen) {
    // A thick unknown wire after a component that left a red pen.
    Component& m = add(KindId::SingleAmmeter, 500, 100);
    m.rated_current = 1;
    m.value_a = 230.8;
    m.state_b = 1;
    Component& t = add(KindId::TestStand, 50, 300);
    t.state_a = 0;
    t.state_b = 500;
    t.rated_current = 5;
    t.value_a = 0;
    redraw();
    // With rated current 5 the grey wire covers at least rows 317 and 318.
    EXPECT_EQ(back.pixel(50 + 200, 317), rgb(128, 128, 128));
    EXPECT_EQ(back.pixel(50 + 200, 318), rgb(128, 128, 128));
}

TEST_F(RenderRedraw, RheostatSliderLabelAndMarks) {
    Component& r = add(KindId::Rheostat, 100, 200, "R1");
    r.state_a = 0;
    display.rheostat_marks = 2;
    redraw();
    // The slider (slot 14) moves with `state_a`: 0 puts it at x + 41, and 60 puts it at x + 101.
    EXPECT_EQ(back.pixel(100 + 41 + 1, 201), slot_colour(14));
    EXPECT_GT(ink(150, 180, 162, 198), 0);  // "P" at (x + 50, y - 20)
    EXPECT_GT(ink(198, 256, 230, 275), 0);  // label at (x + 98, y + 56) over the body? it is on the body
    display.label_display = LabelDisplay::AllHidden;
    display.rheostat_marks = 1;
    redraw();
    // The marks box still has ink with all labels hidden, and it is empty only when
    // `rheostat_marks` is 0.
    EXPECT_GT(ink(150, 180, 162, 198), 0);  // marks do not depend on the labels
    EXPECT_EQ(ink(100, 186, 110, 200), 0);  // no "C" with marks 1
    display.rheostat_marks = 0;
    redraw();
    EXPECT_EQ(ink(150, 180, 162, 198), 0);
    lab.components[0].state_a = 60;
    redraw();
    EXPECT_EQ(back.pixel(100 + 101 + 1, 201), slot_colour(14));
}

TEST_F(RenderRedraw, LabelsFollowTheLabelSetting) {
    add(KindId::Supply, 100, 200, "E");
    add(KindId::Resistor, 400, 200, "R1");
    auto supply_ink = [&] { return ink(129, 155, 150, 175); };  // (x + 29, y - 45)
    auto resistor_ink = [&] { return ink(460, 181, 490, 200); };  // (x + 60, y - 19)
    redraw();
    EXPECT_GT(supply_ink(), 0);
    EXPECT_GT(resistor_ink(), 0);
    // `SourcesHidden` removes only the supply's label; `AllHidden` removes both labels.
    display.label_display = LabelDisplay::SourcesHidden;
    redraw();
    EXPECT_EQ(supply_ink(), 0);
    EXPECT_GT(resistor_ink(), 0);
    display.label_display = LabelDisplay::AllHidden;
    redraw();
    EXPECT_EQ(supply_ink(), 0);
    EXPECT_EQ(resistor_ink(), 0);
}

TEST_F(RenderRedraw, MeterNeedleAndScrew) {
    Component& a = add(KindId::DualAmmeter, 300, 200, "A");
    a.rated_current = 3;
    a.value_a = 230.8;
    a.state_b = 4;
    a.current = 3;
    a.energised = true;
    redraw();
    // The needle angle the redraw computes is stored in `rated_power`. A current equal to the
    // rated 3 gives 308.5 degrees, which is 77.7 degrees past the 230.8 rest angle set in
    // `value_a`.
    const double r = lab.components[0].rated_power;
    EXPECT_NEAR(r, 308.5 * DEG_TO_RAD, 1e-12);
    auto n = meter_needle_line(300, 200, r);
    const int mx = (n.start.x + n.tip.x) / 2, my = (n.start.y + n.tip.y) / 2;
    EXPECT_GT(ink(mx - 1, my - 1, mx + 2, my + 2), 0);
    // The needle's midpoint is red. The screw takes `state_b`'s colour, and the body is slot 22.
    EXPECT_EQ(back.pixel(mx, my), rgb(255, 0, 0));
    EXPECT_EQ(back.pixel(300 + 66, 200 + 107), screw_colour(4));
    EXPECT_EQ(back.pixel(300 + 5, 200 + 5), slot_colour(22));
}

TEST_F(RenderRedraw, DeadMeterReadsZero) {
    Component& v = add(KindId::SingleVoltmeter, 300, 200, "V");
    v.rated_voltage = 10;
    v.value_a = 230.8;
    v.state_b = 1;
    v.voltage = 4;
    v.energised = false;
    redraw();
    // A meter that is not energised has its voltage zeroed by the redraw, and its needle stays at
    // the rest angle.
    EXPECT_EQ(lab.components[0].voltage, 0);
    EXPECT_NEAR(lab.components[0].rated_power, 230.8 * DEG_TO_RAD, 1e-12);
}

TEST_F(RenderRedraw, HintComposedOnlyOnRequest) {
    Component& v = add(KindId::DualVoltmeter, 100, 100, "V1");
    v.rated_voltage = 3;
    v.voltage = 1.5;
    v.energised = true;
    Component& a = add(KindId::DualAmmeter, 300, 100, "A1");
    a.rated_current = 0.6;
    a.current = -0.2;
    a.energised = true;
    Component& g = add(KindId::Galvanometer, 500, 100, "G");
    g.rated_current = 0.001;
    g.energised = false;
    Component& v2 = add(KindId::SingleVoltmeter, 100, 400, "V2");
    v2.rated_voltage = 10;
    v2.energised = false;
    lab.wires.push_back(Wire{0, {{1, 1}, {50, 50}}, 0, "流计单3∧", ""});
    lab.general_hint = "提示：电路畅通。";
    redraw(true);
    // Parts are joined by three spaces after the general hint, in the order V1, G, A1 rather than
    // component order. V2, which is not energised, adds nothing, and A1's negative current gives a
    // direction message instead of a value.
    const std::string expected =
        "提示：电路畅通。   V1两端实际电压为1.5伏特   G某端空接或者与无效电路连接。"
        "   A1的电流方向与默认方向相反，无法测出电流值！";
    EXPECT_EQ(lab.hint_text, expected);
    EXPECT_EQ(hint_box, expected);

    // Without the rebuild the last composed hint stays, filtered anew.
    lab.components[0].voltage = 2;
    // A redraw without rebuild keeps the hint text composed earlier, even though V1's voltage
    // changed.
    redraw(false);
    EXPECT_EQ(lab.hint_text, expected);
    lab.circuit_hints_hidden = true;
    redraw(false);
    // Hidden circuit hints replace the box text, but `hint_text` itself is left alone.
    EXPECT_EQ(hint_box, "已隐藏电路提示，双击提示栏恢复显示。");
    // Without wires the usage hint shows whatever was composed.
    lab.wires.clear();
    // With no wires the box falls back to the usage hint.
    redraw(false);
    EXPECT_EQ(hint_box, DEFAULT_HINT_TEXT);
}

TEST_F(RenderRedraw, BoundDialWindowsRepaintOnRebuild) {
    add(KindId::SingleAmmeter, 100, 100, "A1").rated_current = 1;
    add(KindId::SingleVoltmeter, 300, 100, "V1").rated_voltage = 1;
    // Dial window indices 0 and 1 are reported to the view as windows 1 and 2.
    lab.dial_windows[0] = {1, "流表单1", 0};
    lab.dial_windows[1] = {1, "压表单2", 0};
    redraw(false);
    EXPECT_TRUE(dials_drawn.empty());
    redraw(true);
    EXPECT_EQ(dials_drawn, (std::vector<int>{1, 2}));
    // A meter bound to both windows repaints only window 1.
    dials_drawn.clear();
    lab.dial_windows[1].meter_name = "流表单1";
    redraw(true);
    // When two windows are bound to the same meter, only the first is repainted.
    EXPECT_EQ(dials_drawn, (std::vector<int>{1}));
}

TEST_F(RenderRedraw, DialBindingsFollowRenamedMetersAndLeaveDeletedOnes) {
    add(KindId::DualAmmeter, 100, 100, "A1").name = "理想电流表1";  // converted after being bound
    lab.dial_windows[0] = {1, "电流表1", 0};
    lab.dial_windows[1] = {1, "电压表1", 0};  // deleted
    // Even a redraw without rebuild moves the first binding to the meter's new name and repaints
    // window 1. The binding whose meter is gone is closed: window 2 is reported and its `open`
    // field is cleared.
    redraw(false);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "理想电流表1");
    EXPECT_EQ(dials_drawn, (std::vector<int>{1}));
    EXPECT_EQ(dials_closed, (std::vector<int>{2}));
    EXPECT_EQ(lab.dial_windows[1].open, 0);
}

TEST_F(RenderRedraw, MultimeterLeadsAndProbes) {
    Component& m = add(KindId::Multimeter, 300, 100, "M");
    m.state_a = 15;  // DC 10 V
    m.state_b = 2;
    m.value_a = 225;
    m.resistance = 90;
    m.ints = {299, 448, 377, 448};  // probes at rest
    m.voltage = 5;
    m.energised = true;
    lab.wires.push_back(Wire{0, {}, 0, "多用表1∧", "电阻2∧"});
    lab.general_hint = "提示：电路畅通。";
    redraw(true);
    // For this multimeter setting the needle angle written back is 270 degrees.
    EXPECT_NEAR(lab.components[0].rated_power, 270 * DEG_TO_RAD, 1e-12);
    EXPECT_EQ(lab.hint_text, "提示：电路畅通。   M两端实际电压为5伏特");
    EXPECT_EQ(back.pixel(300 + 40, 100 + 130), switch_colour(15));
    EXPECT_EQ(back.pixel(300 + 62, 100 + 90), screw_colour(2));
    // Probes: red with its tip at its bottom-left, black with its tip at its bottom-right.
    EXPECT_EQ(back.pixel(299 + 5, 448 - 5), RED_PROBE);
    // The black probe's tip at (377, 448) puts it at x 297 to 377, so x = 298 is the only checked
    // column that the red probe does not cover.
    EXPECT_EQ(back.pixel(377 - 79, 448 - 5), BLACK_PROBE);  // left of the red probe, which covers it
    // The black lead hangs from its socket below the body.
    EXPECT_EQ(back.pixel(300 + 41, 100 + 255), rgb(0, 0, 0));
    EXPECT_EQ(back.pixel(300 + 98, 100 + 255), rgb(255, 0, 0));
}

// A probe tip at the very ends of int (only a damaged lab could hold one)
// draws its lead and picture off the lab and nothing else.
TEST_F(RenderRedraw, ProbeTipsAtTheEndsOfIntDrawNothingOnTheLab) {
    for (const std::array<int, 4>& tips : {std::array<int, 4>{INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                                           std::array<int, 4>{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                           std::array<int, 4>{INT_MIN, INT_MAX, INT_MAX, INT_MIN}}) {
        lab.components.clear();
        Component& m = add(KindId::Multimeter, 300, 100, "M");
        m.state_a = 1;
        m.state_b = 1;
        m.value_a = 225;
        m.resistance = 90;
        m.ints = tips;
        redraw();
        // The range switch is still drawn, while the scan of every seventh pixel finds no probe
        // colour anywhere on the canvas.
        EXPECT_EQ(back.pixel(300 + 40, 100 + 130), switch_colour(1));
        for (int y = 0; y < back.height(); y += 7)
            for (int x = 0; x < back.width(); x += 7) {
                EXPECT_NE(back.pixel(x, y), RED_PROBE) << x << "," << y;
                EXPECT_NE(back.pixel(x, y), BLACK_PROBE) << x << "," << y;
            }
    }
}

TEST_F(RenderRedraw, ShapeInProgressOnTop) {
    lab.current_colour = rgb(0, 0, 255);
    lab.pen_drawings.push_back(PenDrawing{{PenStroke{{{10, 300}, {600, 300}}, rgb(0, 255, 0), 3}}});
    gesture.wire.active = true;
    gesture.wire.points = {{300, 200}, {300, 400}};
    gesture.arrow.in_progress = true;  // ignored while a wire is drawn
    gesture.arrow.start = {100, 100};
    gesture.arrow.end = {200, 100};
    redraw();
    // The wire in progress takes the lab's current colour and is drawn over the green pen stroke
    // where they cross.
    EXPECT_EQ(back.pixel(300, 300), rgb(0, 0, 255));
    // The arrow is left out while the wire gesture is active, and is drawn once the wire ends.
    EXPECT_EQ(back.pixel(150, 100), WHITE);
    gesture.wire.active = false;
    redraw();
    EXPECT_NE(back.pixel(150, 100), WHITE);
}

TEST_F(RenderRedraw, WiresAnnotationsAndClock) {
    lab.wire_width = 6;
    lab.wires.push_back(Wire{0, {{100, 100}, {300, 100}}, rgb(255, 0, 0), "", ""});
    Annotation note;
    note.x = 50;
    note.y = 400;
    note.line_height = 15;
    note.text = "a\r\n\r\nccc";
    note.colour = rgb(0, 0, 255);
    lab.annotations.push_back(note);
    display.flask_clock_shown = 1;
    lab.flask_clock.active = true;
    lab.flask_clock.minutes = 5;
    lab.flask_clock.seconds = 7;
    redraw();
    // A width of 6 around y = 100 paints at least rows 97 through 102.
    EXPECT_EQ(back.pixel(200, 97), rgb(255, 0, 0));
    EXPECT_EQ(back.pixel(200, 102), rgb(255, 0, 0));
    // With a line height of 15, "a" fills rows 400 to 414, the empty line rows 415 to 429, and
    // "ccc" rows 430 to 444.
    EXPECT_GT(ink(50, 400, 60, 415), 0);
    EXPECT_EQ(ink(50, 415, 80, 430), 0);  // the empty second line
    EXPECT_GT(ink(50, 430, 80, 445), 0);
    EXPECT_GT(ink(900 - 135, 0, 900, 50), 0);     // MM:SS
    // The clock's digits sit in the top-right 135 pixels, and the grey frame below them belongs to
    // its button. Deactivating the clock removes both.
    EXPECT_EQ(back.pixel(900 - 123, 60), rgb(128, 128, 128));  // the button's frame
    lab.flask_clock.active = false;
    redraw();
    EXPECT_EQ(ink(900 - 135, 0, 900, 80), 0);
}

}  // namespace
}  // namespace vt
