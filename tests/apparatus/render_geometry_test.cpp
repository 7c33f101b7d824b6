// Picture choice, label and mark positions, needles, leads and columns of the
// apparatus-lab drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "apparatus/render/render_geometry.h"

namespace vt {
namespace {

Component make(KindId kind, int a = 0, int b = 0) {
    Component c;
    c.kind = kind;
    c.state_a = a;
    c.state_b = b;
    return c;
}

struct SlotCase {
    KindId kind;
    int state_a;
    int state_b;
    int energised;
    double value_a;
    int orientation;
    int burnt_unchanged;
    int slot;
};

// Each row fixes the inputs of apparatus_picture_slot and the slot it must return; -1 is expected
// for states outside the listed ones. Worked numbers: supply types 1 to 4 with polarity 0 give
// slots 24 to 27 and with polarity 1 give 28 to 31; motor orientations 16 and 19 give 15 and 18,
// while 20 gives -1. A lamp with the burnt setting 1 gets slot 4 even at level 7 and energised. A
// diode colour of 2.00000001 is still read as colour 2.
TEST(RenderPictureSlot, EveryKindAndState) {
    const SlotCase cases[] = {
        // power supply: type (A) and polarity (B)
        {KindId::Supply, 0, 0, 0, 0, 0, 0, 0},
        {KindId::Supply, 0, 1, 0, 0, 0, 0, 1},
        {KindId::Supply, 1, 0, 0, 0, 0, 0, 24},
        {KindId::Supply, 4, 0, 0, 0, 0, 0, 27},
        {KindId::Supply, 1, 1, 0, 0, 0, 0, 28},
        {KindId::Supply, 4, 1, 0, 0, 0, 0, 31},
        {KindId::Supply, 5, 0, 0, 0, 0, 0, 51},
        {KindId::Supply, 7, 0, 0, 0, 0, 0, 53},
        {KindId::Supply, 5, 1, 0, 0, 0, 0, 54},
        {KindId::Supply, 7, 1, 0, 0, 0, 0, 56},
        {KindId::Supply, 8, 0, 0, 0, 0, 0, -1},
        {KindId::Supply, 0, 2, 0, 0, 0, 0, -1},
        {KindId::Switch, 0, 0, 0, 0, 0, 0, 2},
        {KindId::Switch, 1, 0, 0, 0, 0, 0, 3},
        {KindId::ChangeOver, 0, 0, 0, 0, 0, 0, 34},
        {KindId::ChangeOver, 3, 0, 0, 0, 0, 0, 37},
        // lamps: level, energised, burnt-lamp setting
        {KindId::Lamp, 3, 0, 1, 0, 0, 0, 7},
        {KindId::Lamp, 6, 0, 1, 0, 0, 0, 10},
        {KindId::Lamp, 0, 0, 1, 0, 0, 0, 4},
        {KindId::Lamp, -1, 0, 1, 0, 0, 0, 4},
        {KindId::Lamp, 7, 0, 1, 0, 0, 0, 11},
        {KindId::Lamp, 7, 0, 0, 0, 0, 0, 11},
        {KindId::Lamp, 7, 0, 1, 0, 0, 1, 4},
        {KindId::Lamp, 7, 0, 0, 0, 0, 1, 4},
        {KindId::Lamp, 3, 0, 0, 0, 0, 0, 4},
        {KindId::VariableLamp, 1, 0, 1, 0, 0, 0, 59},
        {KindId::VariableLamp, 7, 0, 1, 0, 0, 0, 65},
        {KindId::VariableLamp, 7, 0, 1, 0, 0, 1, 58},
        {KindId::Bell, 1, 0, 1, 0, 0, 0, 38},
        {KindId::Resistor, 0, 0, 0, 0, 0, 0, 12},
        {KindId::ResistanceBox, 0, 0, 0, 0, 0, 0, 32},
        {KindId::Rheostat, 50, 0, 0, 0, 0, 0, 13},
        {KindId::Motor, 0, 0, 0, 0, 16, 0, 15},
        {KindId::Motor, 0, 0, 0, 0, 19, 0, 18},
        {KindId::Motor, 0, 0, 0, 0, 20, 0, -1},
        {KindId::Galvanometer, 0, 1, 0, 0, 0, 0, 19},
        {KindId::SingleAmmeter, 0, 1, 0, 0, 0, 0, 20},
        {KindId::SingleVoltmeter, 0, 1, 0, 0, 0, 0, 21},
        {KindId::DualAmmeter, 0, 1, 0, 0, 0, 0, 22},
        {KindId::DualVoltmeter, 0, 1, 0, 0, 0, 0, 23},
        // diodes: lit (A), orientation (B), colour (value A)
        {KindId::Diode, 0, 0, 0, 0, 0, 0, 39},
        {KindId::Diode, 1, 0, 0, 0, 0, 0, 40},
        {KindId::Diode, 1, 1, 0, 1, 0, 0, 46},
        {KindId::Diode, 0, 0, 0, 2, 0, 0, 47},
        {KindId::Diode, 1, 1, 0, 2.00000001, 0, 0, 50},
        {KindId::Diode, 0, 0, 0, 3, 0, 0, -1},
        {KindId::Post, 0, 0, 0, 0, 0, 0, 57},
        {KindId::TestStand, 0, 0, 0, 0, 0, 0, 66},
        {KindId::Flask, 0, 0, 0, 0, 0, 0, 69},
        {KindId::Multimeter, 1, 1, 0, 225, 0, 0, 33},
        {KindId::AcSupply, 0, 0, 0, 0, 0, 0, -1},
    };
    // Every row builds a fresh component, so no field set for one row can leak into the next.
    for (const auto& t : cases) {
        Component c = make(t.kind, t.state_a, t.state_b);
        c.energised = t.energised;
        c.value_a = t.value_a;
        c.orientation = t.orientation;
        // The failure message names the kind and both states, so a failing row can be found in the
        // table.
        EXPECT_EQ(apparatus_picture_slot(c, t.burnt_unchanged), t.slot)
            << t.kind << " A=" << t.state_a << " B=" << t.state_b << " on=" << t.energised;
    }
}

// The returned state_a is the level the lamp keeps after a redraw. With energised 0, level 3 falls
// back to 0, while -1 and 7 are kept as they are. With energised 1, level 5 stays 5.
TEST(RenderPictureSlot, LampLevelAfterRedraw) {
    // A lamp that loses its current goes back to level 0; shorted and burnt lamps keep their state.
    EXPECT_EQ(lamp_picture(4, 3, 0, 0)->state_a, 0);
    EXPECT_EQ(lamp_picture(4, -1, 0, 0)->state_a, -1);
    EXPECT_EQ(lamp_picture(4, 7, 0, 0)->state_a, 7);
    EXPECT_EQ(lamp_picture(4, 5, 1, 0)->state_a, 5);
    // A component's energised flag is a bool; the picture rule itself still
    // draws nothing for any other number it is handed.
    EXPECT_FALSE(lamp_picture(4, 3, 2, 0).has_value());
}

// power_supply_picture takes the supply type and the polarity. Type 6 with polarity 1 gives slot
// 55, matching the 54 to 56 run that the slot table gives types 5 to 7. Type 4 draws its flames
// before the picture and the battery (type 0) after it. The flame offsets are pinned pixel for
// pixel.
TEST(RenderSupplyFlames, OffsetsAndOrder) {
    auto four = power_supply_picture(4, 0);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->flames[1], (Point{272, -38}));  // not 271
    EXPECT_EQ(four->flames[0], (Point{-17, -38}));
    EXPECT_TRUE(four->flames_before_picture);
    EXPECT_EQ(power_supply_picture(2, 1)->flames[1], (Point{127, -38}));
    auto battery = power_supply_picture(0, 1);
    EXPECT_FALSE(battery->flames_before_picture);
    EXPECT_EQ(battery->flames[1], (Point{37, -52}));
    auto acc = power_supply_picture(6, 1);
    EXPECT_EQ(acc->slot, 55);
    EXPECT_EQ(acc->flames[0], (Point{120, -8}));
    EXPECT_EQ(acc->flames[1], (Point{99, 7}));
    EXPECT_EQ(power_supply_picture(7, 0)->flames[1], (Point{67, -36}));
}

// The label offset depends on the supply type, on the label's GBK byte length, and on the two
// flags. With "E", the flags true/0 give x 29 and false/1 give x 15. A label longer than two bytes
// moves up and left, and a single two-byte character keeps x 29.
TEST(RenderLabels, OffsetTable) {
    Component supply = make(KindId::Supply, 0);
    supply.label = "E";
    EXPECT_EQ(apparatus_label_offset(supply, true, 0), (Point{29, -50}));
    EXPECT_EQ(apparatus_label_offset(supply, false, 1), (Point{15, -50}));
    supply.label = "电源1";  // more than two GBK bytes
    EXPECT_EQ(apparatus_label_offset(supply, true, 1), (Point{10, -65}));
    EXPECT_EQ(apparatus_label_offset(supply, false, 0), (Point{20, -45}));
    supply.label = "电";  // exactly two GBK bytes
    EXPECT_EQ(apparatus_label_offset(supply, false, 0), (Point{29, -45}));
    // Supply type 5 moves the label to x 70 at either flag setting, while type 3 keeps it above
    // the picture.
    supply.state_a = 5;
    EXPECT_EQ(apparatus_label_offset(supply, true, 1), (Point{70, -19}));
    EXPECT_EQ(apparatus_label_offset(supply, false, 1), (Point{70, -10}));
    supply.state_a = 3;
    EXPECT_EQ(apparatus_label_offset(supply, true, 1), (Point{30, -55}));
    // The other kinds take fixed offsets that depend only on the kind and the last argument.
    EXPECT_EQ(apparatus_label_offset(make(KindId::TestStand), false, 1), (Point{275, 50}));
    EXPECT_EQ(apparatus_label_offset(make(KindId::DualVoltmeter), false, 0), (Point{8, -24}));
    EXPECT_EQ(apparatus_label_offset(make(KindId::Flask), false, 0), (Point{55, 420}));
    EXPECT_EQ(apparatus_label_offset(make(KindId::Bell), false, 1), (Point{0, -23}));
}

// Marks setting 0 draws no marks, 1 draws a single mark, and 2 draws five marks starting with "P".
// The label-size argument shifts their offsets: the fifth mark sits at x 203 with size 1.
TEST(RenderRheostatMarks, ByMarksSettingAndLabelSize) {
    EXPECT_TRUE(rheostat_marks(30, 0, 0).empty());
    auto one = rheostat_marks(30, 1, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].offset, (Point{80, -23}));
    auto all = rheostat_marks(0, 2, 0);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].letter, "P");
    EXPECT_EQ(all[0].offset, (Point{50, -20}));
    EXPECT_EQ(all[3].offset, (Point{1, -10}));
    EXPECT_EQ(rheostat_marks(0, 2, 1)[4].offset, (Point{203, -15}));
}

// The first two arguments give the wire's ends, 106 and 428 becoming x 141 and 436 on row 17. The
// third argument sets the pen width: 0.5 and 1.00000005 give 1, 1.5 gives 2, and 3 and 4 give 3
// and 4. The fourth argument picks the colour, and codes 9 and 0 fall back to rgb(128, 128, 128).
TEST(RenderTestStand, WireEndsWidthAndColour) {
    auto w = test_stand_wire(106, 428, 0.5, 1);
    EXPECT_EQ(w.from, (Point{141, 17}));
    EXPECT_EQ(w.to, (Point{436, 17}));
    EXPECT_EQ(w.pen_width, 1);
    EXPECT_EQ(w.colour, rgb(96, 98, 110));
    EXPECT_EQ(test_stand_wire(0, 0, 1.00000005, 5).pen_width, 1);
    EXPECT_EQ(test_stand_wire(0, 0, 1.5, 5).colour, rgb(190, 141, 108));
    EXPECT_EQ(test_stand_wire(0, 0, 1.5, 5).pen_width, 2);
    EXPECT_EQ(test_stand_wire(0, 0, 3, 3).pen_width, 3);
    // Beyond the listed gauges and metals the pen is still defined.
    EXPECT_EQ(test_stand_wire(0, 0, 4, 9).pen_width, 4);
    EXPECT_EQ(test_stand_wire(0, 0, 4, 9).colour, rgb(128, 128, 128));
    EXPECT_EQ(test_stand_wire(0, 0, 0.3, 0).colour, rgb(128, 128, 128));
}

// The height is twice the value plus two, truncated and capped at 174, and the top is y + 209 -
// height. Worked: a value of 20 gives 42 and a top of 100 + 209 - 42 = 267. 85.9999 gives
// 173.9998, which truncates to 173, and 86 or 90 reach the cap.
TEST(RenderFlask, LiquidColumn) {
    EXPECT_EQ(flask_column(100, 20).height, 42);
    EXPECT_EQ(flask_column(100, 20).top, 267);  // y + 167
    EXPECT_EQ(flask_column(0, 86).height, 174);
    EXPECT_EQ(flask_column(0, 90).height, 174);
    EXPECT_EQ(flask_column(0, 85.9999).height, 173);
    EXPECT_EQ(flask_column(0, 90).top, 209 - 174);
}

// Temperatures from 20 up fall in 10-degree bands, 20 giving element 1 and 70 element 6. Within a
// band the column starts at 26 and grows 10 px per degree: 29.95 gives 26 + 99 = 125. Element 6 is
// the last, and the column stops at 150, so 82.4 and 95 both give 150. Below 20 the result is
// element 0 with column 150.
TEST(RenderThermometer, BandsAndColumn) {
    struct Case {
        double t;
        int element;
        int column;
    } cases[] = {
        {20, 1, 26}, {29.95, 1, 125}, {30, 2, 26}, {72.5, 6, 51}, {82.4, 6, 150}, {95, 6, 150},
        {19, 0, 150},
    };
    for (const auto& c : cases) {
        auto b = thermometer_band(c.t);
        EXPECT_EQ(b.element, c.element) << c.t;
        EXPECT_EQ(b.column, c.column) << c.t;
    }
}

// Full scale is 77.7 degrees past rest, so half scale is 38.85. A galvanometer rests at that
// half-scale point. A reading over range, or infinite, stops at rest + 84.7, which is 315.5 from a
// rest of 230.8. A reversed reading stops 7 degrees below rest: 232 goes to 225 and 230.8 goes to
// 223.8.
TEST(RenderMeterNeedle, AnglesAndStops) {
    // Zero reading: the needle rests; a galvanometer rests mid-scale.
    EXPECT_NEAR(meter_needle_degrees(KindId::DualAmmeter, 230.8, 0, 0, 3, 0), 230.8, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::Galvanometer, 230.8, 0, 0, 0.001, 0), 230.8 + 38.85, 1e-9);
    // Full scale, over range and reversed readings.
    EXPECT_NEAR(meter_needle_degrees(KindId::SingleVoltmeter, 230.8, 0, 10, 0, 10), 308.5, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::DualVoltmeter, 230.8, 0, 30, 0, 15), 230.8 + 84.7, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::SingleAmmeter, 232.0, -1, 0, 1, 0), 225.0, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::Galvanometer, 230.8, -5, 0, 1, 0), 223.8, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::DualAmmeter, 230.8, 0.3, 0, 0.6, 0), 230.8 + 38.85, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::DualAmmeter, 230.8, INFINITE_READING, 0, 3, 0), 315.5, 1e-9);
}

// With a full scale of 0 no ratio is formed. A zero reading sits at rest (mid-scale for a
// galvanometer), a positive reading goes to the upper stop, and a negative one goes to the lower
// stop.
TEST(RenderMeterNeedle, ZeroFullScaleDoesNotDivide) {
    EXPECT_NEAR(meter_needle_degrees(KindId::SingleAmmeter, 230.8, 0, 0, 0, 0), 230.8, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::SingleAmmeter, 230.8, 0.2, 0, 0, 0), 315.5, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::SingleVoltmeter, 230.8, 0, -1, 0, 0), 223.8, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::Galvanometer, 230.8, 0, 0, 0, 0), 230.8 + 38.85, 1e-9);
    EXPECT_NEAR(meter_needle_degrees(KindId::Galvanometer, 230.8, -1, 0, 0, 0), 223.8, 1e-9);
}

// The tip lies 76 px from the pivot along the angle. The start is where the needle's line crosses
// row y + 68, 27 px above the pivot, so its x is 173 - 27/tan(r).
TEST(RenderMeterNeedle, LineOnTheLab) {
    // At rest the needle points up-left from the pivot (x + 73, y + 95).
    double r = 230.8 * DEG_TO_RAD;
    auto n = meter_needle_line(100, 200, r);
    EXPECT_EQ(n.tip.x, static_cast<int>(std::cos(r) * 76 + 173));
    EXPECT_EQ(n.tip.y, static_cast<int>(std::sin(r) * 76 + 295));
    EXPECT_EQ(n.start.y, 268);
    EXPECT_EQ(n.start.x, static_cast<int>(173 - 27 / std::tan(r)));
    EXPECT_LT(n.tip.x, 173);
    EXPECT_LT(n.tip.y, 295);
}

// The arguments are range code, rest angle, voltage, current, reading and ohm span. Worked: code
// 15 with 5 V, code 17 with 0.0005 and code 20 with 0.5 each give half of the 90-degree span. Ohm
// code 4 with a reading of 2000 also gives half its span.
TEST(RenderMultimeterNeedle, RangesAndStops) {
    const double rest = 225, span = 90;
    // Off and the alternating ranges never move the needle.
    EXPECT_NEAR(multimeter_needle_degrees(1, rest, 5, 1, 0, span), rest, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(9, rest, 5, 1, 0, span), rest, 1e-9);
    // Ohms: nothing between the probes rests, shorted probes deflect by the ohm span.
    EXPECT_NEAR(multimeter_needle_degrees(6, rest, 0, 0, INFINITE_READING, 93), rest, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(6, rest, 0, 0, 0, 93), rest + 93, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(4, rest, 0, 0, 2000, 90), rest + 45, 1e-9);
    // Voltage and current ranges; stops at 219 and 321 whatever the rest angle.
    EXPECT_NEAR(multimeter_needle_degrees(15, rest, 5, 0, 0, span), rest + 45, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(17, rest, 0, 0.0005, 0, span), rest + 45, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(20, rest, 0, 0.5, 0, span), rest + 45, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(16, 229, -1, 0, 0, span), 219, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(12, 221, 600, 0, 0, span), 321, 1e-9);
    EXPECT_NEAR(multimeter_needle_degrees(21, rest, 600, 1, 0, span), rest, 1e-9);
}

// The pivot is at (222, 273), the tip is 223 px out, and the start lies on row 232. At 300
// degrees: 222 - 41/tan = 222 + 23.7, giving x 245, and the tip x is 222 + 111.5, truncated to
// 333. At angle 0, where tan is 0, the start keeps x 222 instead of dividing.
TEST(RenderDialNeedle, PivotAndTail) {
    double r = 300 * DEG_TO_RAD;  // up and to the right
    auto n = dial_needle_line(r);
    EXPECT_EQ(n.start, (Point{static_cast<int>(222 - 41 / std::tan(r)), 232}));
    EXPECT_EQ(n.start.x, 245);
    EXPECT_EQ(n.tip, (Point{static_cast<int>(222 + 223 * std::cos(r)),
                            static_cast<int>(273 + 223 * std::sin(r))}));
    EXPECT_EQ(n.tip.x, 333);
    // A needle never drawn (angle 0) must not divide by zero.
    auto flat = dial_needle_line(0);
    EXPECT_EQ(flat.start.x, 222);
    EXPECT_EQ(flat.tip, (Point{445, 273}));
}

// The curve points are offsets from the socket. Point i of n moves by floor(d·i/(n-1)), where d is
// the probe position minus the reference. Worked with d = (7, -8) and n = 5: point 4 moves by the
// whole of d, giving (109, 193). An empty curve gives an empty lead.
TEST(RenderProbeLead, SharesOfTheDisplacement) {
    std::vector<Point> curve = {{0, 0}, {0, -1}, {1, -1}, {2, 0}, {2, 1}};
    // At the reference position the lead is the curve itself.
    auto rest = probe_lead_points(curve, {100, 200}, {50, 60}, {50, 60});
    ASSERT_EQ(rest.size(), 5u);
    EXPECT_EQ(rest[0], (Point{100, 200}));
    EXPECT_EQ(rest[4], (Point{102, 201}));
    // A moved probe: socket end fixed, last point moved by all of it, the rest by floor shares.
    auto moved = probe_lead_points(curve, {100, 200}, {50, 60}, {57, 52});
    EXPECT_EQ(moved[0], (Point{100, 200}));
    EXPECT_EQ(moved[4], (Point{109, 193}));
    EXPECT_EQ(moved[1], (Point{100 + 1, 200 - 1 - 2}));  // floor(7/4)=1, floor(-8/4)=-2
    EXPECT_EQ(moved[2], (Point{101 + 3, 199 - 4}));      // floor(3.5)=3, floor(-4)=-4
    EXPECT_TRUE(probe_lead_points({}, {0, 0}, {0, 0}, {5, 5}).empty());
}

// trunc_px truncates toward zero, maps NaN to 0 and clamps huge values to 1000000000.
// floor_tolerant floors, but a value within about 1e-13 of an integer snaps to that integer:
// 2.9999999999999 gives 3 and -3.0000000000001 gives -3.
TEST(RenderRounding, TruncAndTolerantFloor) {
    EXPECT_EQ(trunc_px(92.5), 92);
    EXPECT_EQ(trunc_px(-2.5), -2);
    EXPECT_EQ(trunc_px(std::nan("")), 0);
    EXPECT_EQ(trunc_px(1e300), 1000000000);
    EXPECT_EQ(floor_tolerant(-2.5), -3);
    EXPECT_EQ(floor_tolerant(2.9999999999999), 3);
    EXPECT_EQ(floor_tolerant(-3.0000000000001), -3);
}

}  // namespace
}  // namespace vt
