// The controls of the multimeter window and the knobs of the resistance-box
// window, without a window: hit tests, steps and wrap-around, the ohm span
// offsets, ring sectors, the digit turn and the digits a value shows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "apparatus/render/multimeter_controls.h"
#include "apparatus/render/resistance_box_knobs.h"
#include "catalogue/defaults.h"

namespace vt {
namespace {

using MC = MultimeterControl;

// ---- multimeter controls ---------------------------------------------------------

TEST(MultimeterControls, HitTestsIncludeTheRimAndNothingBeyond) {
    struct Case {
        int x, y;
        MC expected;
    };
    const Case cases[] = {
        {210, 476, MC::RangeSwitch},  {210, 383, MC::RangeSwitch}, {210, 382, MC::None},
        {303, 476, MC::RangeSwitch},  {304, 476, MC::None},        {117, 476, MC::RangeSwitch},
        {210, 569, MC::RangeSwitch},  {210, 570, MC::None},
        // 3² + 4² scaled: (210 + 55.8, 476 + 74.4) is on the rim; (266, 551) just outside.
        {265, 550, MC::RangeSwitch},  {266, 551, MC::None},
        {335, 371, MC::OhmKnob},      {335, 336, MC::OhmKnob},     {335, 335, MC::None},
        {370, 371, MC::OhmKnob},      {371, 371, MC::None},        {356, 399, MC::OhmKnob},
        {207, 287, MC::RestScrew},    {207, 264, MC::RestScrew},   {207, 263, MC::None},
        {184, 287, MC::RestScrew},    {183, 287, MC::None},        {207, 310, MC::RestScrew},
        {0, 0, MC::None},             {419, 611, MC::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hit_test_multimeter_control(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(MultimeterControls, HalvesSplitBelowTheSwitchCentreAndAtTheOtherCentres) {
    EXPECT_TRUE(on_upper_half(MC::RangeSwitch, 476));  // the switch's centre row is upper
    EXPECT_FALSE(on_upper_half(MC::RangeSwitch, 477));
    EXPECT_TRUE(on_upper_half(MC::OhmKnob, 370));
    EXPECT_FALSE(on_upper_half(MC::OhmKnob, 371));  // the centre rows of knob and screw are lower
    EXPECT_TRUE(on_upper_half(MC::RestScrew, 286));
    EXPECT_FALSE(on_upper_half(MC::RestScrew, 287));
    EXPECT_FALSE(on_upper_half(MC::None, 0));
}

TEST(MultimeterControls, RangeSwitchWrapsBothWays) {
    EXPECT_EQ(step_range_position(20, true), 1);
    EXPECT_EQ(step_range_position(1, false), 20);  // 1000 mA, not an ohm range
    EXPECT_FALSE(is_ohm_range(20));
    EXPECT_EQ(step_range_position(7, false), 6);
    EXPECT_TRUE(is_ohm_range(6));
    for (int start = 1; start <= 20; ++start)
        for (const bool upper : {true, false}) {
            int p = start;
            std::set<int> seen;
            for (int k = 0; k < 20; ++k) {
                p = step_range_position(p, upper);
                ASSERT_GE(p, 1);
                ASSERT_LE(p, 20);
                seen.insert(p);
            }
            EXPECT_EQ(p, start);
            EXPECT_EQ(seen.size(), 20u);
        }
    const std::set<int> ohms = {2, 3, 4, 5, 6};
    for (int p = 0; p <= 21; ++p) EXPECT_EQ(is_ohm_range(p), ohms.count(p) == 1) << p;
}

TEST(MultimeterControls, OhmKnobWrapsAtItsEnds) {
    double span = 90;
    for (int k = 0; k < 10; ++k) span = step_ohm_span(span, true);
    EXPECT_NEAR(span, 96, 1e-9);
    EXPECT_DOUBLE_EQ(step_ohm_span(span, true), 84);  // not 96.6
    EXPECT_DOUBLE_EQ(step_ohm_span(96.6, true), 84);  // from above too
    EXPECT_DOUBLE_EQ(step_ohm_span(84, false), 96);
    EXPECT_DOUBLE_EQ(step_ohm_span(83.5, false), 96);
    EXPECT_NEAR(step_ohm_span(84, true), 84.6, 1e-12);
    EXPECT_NEAR(step_ohm_span(96, false), 95.4, 1e-12);
    // Twenty clicks one way go round the 21 places of the knob and back.
    for (const bool upper : {true, false}) {
        double s = 90;
        for (int k = 0; k < 21; ++k) s = step_ohm_span(s, upper);
        EXPECT_NEAR(s, 90, 1e-9);
    }
}

TEST(MultimeterControls, RestScrewWrapsItsAngleAndCyclesItsPicture) {
    RestScrewTurn t{225, 1};
    for (int k = 0; k < 10; ++k) t = step_rest_screw(t.rest, t.screw, true);
    EXPECT_NEAR(t.rest, 231, 1e-9);
    EXPECT_EQ(t.screw, 1);  // ten turns bring the slot round
    t = step_rest_screw(t.rest, t.screw, true);
    EXPECT_DOUBLE_EQ(t.rest, 219);
    EXPECT_EQ(t.screw, 2);  // the picture turns on although the angle wrapped
    t = step_rest_screw(219, 1, false);
    EXPECT_DOUBLE_EQ(t.rest, 231);
    EXPECT_EQ(t.screw, 10);
    t = step_rest_screw(230.4, 10, true);
    EXPECT_NEAR(t.rest, 231, 1e-12);
    EXPECT_EQ(t.screw, 1);
}

TEST(MultimeterControls, OhmSpanOffsetsTable) {
    const double expected[OHM_SPAN_DRAWS] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
    for (int draw = 1; draw <= OHM_SPAN_DRAWS; ++draw) {
        EXPECT_DOUBLE_EQ(ohm_span_offset(draw), expected[draw - 1]) << draw;
        // Every span drawn lies within the knob's travel, on its 0.6-degree
        // steps, so the pupil can always turn it back to exactly 90.
        const double span = ohm_span_for_draw(draw);
        EXPECT_GE(span, 84);
        EXPECT_LE(span, 96);
        double s = span;
        int clicks = 0;
        while (std::fabs(s - 90) > 1e-7 && clicks < 21) {
            s = step_ohm_span(s, s < 90);
            ++clicks;
        }
        EXPECT_NEAR(s, 90, 1e-7) << "draw " << draw;
    }
    EXPECT_EQ(ohm_span_offset(0), 0);
    EXPECT_EQ(ohm_span_offset(9), 0);
    EXPECT_DOUBLE_EQ(ohm_span_for_draw(2), 87);
}

TEST(MultimeterControls, TurnArcsSitOnTheirControls) {
    for (const MultimeterControlCircle& c : multimeter_control_circles())
        for (const bool upper : {true, false}) {
            const TurnArc& a = multimeter_turn_arc(c.control, upper);
            // The arc's ellipse is centred on the control (within a pixel).
            EXPECT_LE(std::abs((a.left + a.right) / 2.0 - c.centre.x), 1.0);
            EXPECT_LE(std::abs((a.top + a.bottom) / 2.0 - c.centre.y), 1.0);
            // The upper arc runs over the top, the lower one under the bottom,
            // each with its head at the right-hand end.
            const double mid_y = (a.top + a.bottom) / 2.0;
            EXPECT_EQ(a.start.y < mid_y, upper);
            EXPECT_EQ(a.end.y < mid_y, upper);
            const Point right_end = upper ? a.start : a.end;
            for (const auto& line : a.head) EXPECT_LE(std::abs(line[0].x - right_end.x), 1);
        }
    EXPECT_EQ(multimeter_turn_arc(MC::RangeSwitch, true).start, (Point{271, 446}));
    EXPECT_EQ(multimeter_turn_arc(MC::RestScrew, false).head[1][1], (Point{214, 296}));
}

TEST(MultimeterControls, RangeWordsAndTheLargeNeedle) {
    EXPECT_EQ(multimeter_range_text(1), "关闭（OFF）");
    EXPECT_EQ(multimeter_range_text(3), "欧姆档 ×1k");
    EXPECT_EQ(multimeter_range_text(15), "直流电压 10V");
    EXPECT_EQ(multimeter_range_text(20), "直流电流 1000mA");
    EXPECT_EQ(multimeter_range_text(0), "");
    EXPECT_EQ(multimeter_range_text(21), "");
    std::set<std::string> all;
    for (int code = 1; code <= 20; ++code) all.insert(multimeter_range_text(code));
    EXPECT_EQ(all.size(), 20u);
    EXPECT_EQ(multimeter_status_text(15).rfind("当前档位：直流电压 10V", 0), 0u);

    // From the tail line 38 px above the pivot to 200 px from the pivot,
    // truncated: with DEG_TO_RAD a little short of π/180, 45° above the
    // horizontal starts at 209 − 38.0000001 and ends a hair left of 67.58.
    const NeedleLine rest = multimeter_window_needle_line(225 * DEG_TO_RAD);
    EXPECT_EQ(rest.start, (Point{170, 218}));
    EXPECT_EQ(rest.tip, (Point{static_cast<int>(209 - 200 * std::sqrt(0.5)), static_cast<int>(256 - 200 * std::sqrt(0.5))}));
    const NeedleLine right = multimeter_window_needle_line(300 * DEG_TO_RAD);
    EXPECT_EQ(right.start, (Point{230, 218}));
    EXPECT_EQ(right.tip, (Point{308, 82}));  // cos 300° comes out a hair under 0.5
}

// ---- resistance-box knobs ------------------------------------------------------------------

TEST(ResistanceBoxKnobs, TableOfKnobs) {
    const auto& knobs = resistance_box_knobs();
    const char* names[] = {"小数钮", "个位钮", "十位钮", "百位钮", "千位钮"};
    for (int k = 0; k < RESISTANCE_BOX_KNOB_COUNT; ++k) {
        const ResistanceBoxKnob& knob = knobs[static_cast<std::size_t>(k)];
        EXPECT_EQ(knob.name, names[k]);
        EXPECT_DOUBLE_EQ(knob.weight, std::pow(10.0, k - 1));
        EXPECT_EQ(resistance_box_knob_index(knob.name), k);
        // The ring centre is the centre of the knob's picture (to a pixel or two).
        EXPECT_NEAR(knob.centre.x - knob.picture.x, 49.5, 1);
        EXPECT_NEAR(knob.centre.y - knob.picture.y, 51.5, 1);
        // Rings do not overlap, so the order of the test never decides a point.
        for (int j = 0; j < k; ++j) {
            const Point a = knobs[static_cast<std::size_t>(j)].centre;
            EXPECT_GT(std::hypot(a.x - knob.centre.x, a.y - knob.centre.y), 2 * KNOB_RING_OUTER);
        }
    }
    EXPECT_EQ(resistance_box_knob_index("旋钮"), -1);
}

TEST(ResistanceBoxKnobs, RingRadiusLimits) {
    for (const ResistanceBoxKnob& k : resistance_box_knobs()) {
        const int cx = k.centre.x, cy = k.centre.y;
        struct Case {
            int dx, dy;
            bool on_ring;
        };
        const Case cases[] = {{0, 33, true},   {0, 32, false},  {0, 56, true},    {0, 57, false},
                              {-33, 0, true},  {56, 0, true},   {-57, 0, false},  {0, -56, true},
                              {21, 26, true},  {20, 26, false},  // 20² + 26² = 1076 < 1089
                              {40, 39, true},  {40, 40, false},  // 40² + 40² = 3200 > 3136
                              {0, 0, false}};
        for (const Case& c : cases) {
            const KnobHit hit = hit_test_resistance_box_knob(cx + c.dx, cy + c.dy);
            EXPECT_EQ(hit.name.empty(), !c.on_ring) << k.name << " " << c.dx << "," << c.dy;
            if (c.on_ring) {
                EXPECT_EQ(hit.name, k.name);
                EXPECT_EQ(hit.position, knob_ring_position(c.dx, c.dy));
            } else {
                EXPECT_EQ(hit.position, -1);
            }
        }
    }
    EXPECT_EQ(hit_test_resistance_box_knob(250, 170), KnobHit{});  // between the rows
}

TEST(ResistanceBoxKnobs, TenSectorsCounterClockwiseFromBelow) {
    // The middle of sector p lies at 90 − 36 p screen degrees (clockwise from
    // the right, y down); every point within 17 degrees of it is in sector p.
    for (int p = 0; p < 10; ++p)
        for (int off = -17; off <= 17; ++off) {
            const double a = (90.0 - 36.0 * p + off) * M_PI / 180.0;
            const int dx = static_cast<int>(std::lround(1000 * std::cos(a)));
            const int dy = static_cast<int>(std::lround(1000 * std::sin(a)));
            EXPECT_EQ(knob_ring_position(dx, dy), p) << "sector " << p << " offset " << off;
        }
    // On the ring itself, at radius 45.
    EXPECT_EQ(knob_ring_position(0, 45), 0);
    EXPECT_EQ(knob_ring_position(43, 14), 2);
    EXPECT_EQ(knob_ring_position(43, -14), 3);
    EXPECT_EQ(knob_ring_position(0, -45), 5);
    EXPECT_EQ(knob_ring_position(-43, -14), 7);
    EXPECT_EQ(knob_ring_position(-43, 14), 8);
    EXPECT_EQ(knob_ring_position(0, 0), -1);
}

TEST(ResistanceBoxKnobs, SectorBoundariesAt36DegreeSteps) {
    // Offsets whose slope is exactly tan 36° (11352227 / 15625000), or within
    // the tolerance of tan 72°, or just beyond the tolerance, show which side
    // each boundary belongs to.
    constexpr int A_DX = 15625000, A_DY = 11352227;
    constexpr int B_DX = 100000000, B_DY = 307768354, B_DY_LOW = 307768340;
    struct Case {
        int dx, dy, position;
    };
    const Case cases[] = {
        // Horizontal: right belongs to 2 (dy ≥ 0), left to 8.
        {45, 0, 2}, {-45, 0, 8},
        // Straight below and above.
        {0, 45, 0}, {0, -45, 5},
        // 36° below the right: the lower-right sector starts there.
        {A_DX, A_DY, 1}, {A_DX, A_DY - 2, 2},
        // 36° above the right: still just above the horizontal.
        {A_DX, -A_DY, 3}, {A_DX, -A_DY - 2, 4},
        // 36° above the left: upper left only beyond it.
        {-A_DX, -A_DY, 7}, {-A_DX, -A_DY - 2, 6},
        // 36° below the left: lower left.
        {-A_DX, A_DY, 9}, {-A_DX, A_DY - 2, 8},
        // 72° below, right and left: straight below takes the boundary.
        {B_DX, B_DY, 0}, {B_DX, B_DY_LOW, 1}, {-B_DX, B_DY, 0}, {-B_DX, B_DY_LOW, 9},
        // 72° above: the upper-right sector keeps its boundary, straight above
        // starts beyond it; on the left the upper-left sector takes it.
        {B_DX, -B_DY, 4}, {B_DX, -B_DY - 60, 5}, {-B_DX, -B_DY, 6}, {-B_DX, -B_DY - 60, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(knob_ring_position(c.dx, c.dy), c.position) << c.dx << "," << c.dy;
}

TEST(ResistanceBoxKnobs, DigitTurnFormula) {
    EXPECT_EQ(turn_resistance_box_digit(1, 0, 1), 0);  // 1 + 0 − 1
    EXPECT_EQ(turn_resistance_box_digit(1, 0, 9), 2);  // 1 + 0 − 9 + 10
    EXPECT_EQ(turn_resistance_box_digit(0, 2, 0), 2);  // the digit 2 dragged to the bottom reads 2
    EXPECT_EQ(turn_resistance_box_digit(9, 9, 0), 8);
    for (int d = 0; d < 10; ++d)
        for (int from = 0; from < 10; ++from)
            for (int to = 0; to < 10; ++to) {
                const int n = turn_resistance_box_digit(d, from, to);
                ASSERT_GE(n, 0);
                ASSERT_LE(n, 9);
                // The digit under `from` before the turn is the one at `to` after it.
                EXPECT_EQ((n + to) % 10, (d + from) % 10);
                EXPECT_EQ(turn_resistance_box_digit(n, to, from), d);
            }
}

TEST(ResistanceBoxKnobs, DigitsOfValues) {
    struct Case {
        double ohms;
        KnobDigits digits;  // tenths, units, tens, hundreds, thousands
    };
    const Case cases[] = {
        {10, {0, 0, 1, 0, 0}},      {0, {0, 0, 0, 0, 0}},        {9999.9, {9, 9, 9, 9, 9}},
        {25.3, {3, 5, 2, 0, 0}},    {1000, {0, 0, 0, 0, 1}},     {0.1, {1, 0, 0, 0, 0}},
        // What the knobs cannot show is shown as the nearest value the box can hold.
        {12345, {9, 9, 9, 9, 9}},   {0.25, {3, 0, 0, 0, 0}},     {3.14159, {1, 3, 0, 0, 0}},
        {1e-5, {0, 0, 0, 0, 0}},    {-4, {0, 0, 0, 0, 0}},       {1e20, {9, 9, 9, 9, 9}},
        {std::nan(""), {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(resistance_box_digits(c.ohms), c.digits) << c.ohms;
    // Every value the box can hold comes back from its digits as it was.
    for (int tenths = 0; tenths <= 99999; tenths += 7) {
        const double v = tenths / 10.0;
        EXPECT_EQ(resistance_box_value_of(resistance_box_digits(v)), v);
        EXPECT_TRUE(resistance_box_value_fits(v));
    }
    EXPECT_FALSE(resistance_box_value_fits(12345));
    EXPECT_FALSE(resistance_box_value_fits(0.25));
    EXPECT_EQ(resistance_box_value_of({9, 9, 9, 9, 9}), 9999.9);
}

TEST(ResistanceBoxKnobs, StatusTextAndCaption) {
    EXPECT_EQ(resistance_box_status_text(10), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    EXPECT_EQ(resistance_box_status_text(2468.5), "当前阻值为：2468.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    EXPECT_EQ(resistance_box_caption("R2"), "电阻箱设置面板—R2");
}

}  // namespace
}  // namespace vt
