/*
 * Tests the catalogue's per-kind component defaults: names, labels, positions, electrical values,
 * grid-board and household codes, and the meter rest-point draws. They also cover supply-type and
 * meter-form switching, lowest-free label numbering, the test-stand wire geometry, number
 * formatting and the device laws. Each case builds a component through `init_component_defaults`
 * with a scripted random source, so draws are repeatable and the ranges asked for can be checked.
 */
#include "catalogue/defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/text.h"

namespace vt {
namespace {

// A random source that always answers `pick` and records the ranges asked.
struct FixedRandom {
    // Offset added to the low end of every requested range, so pick 0 selects the first entry of
    // whatever list the code draws from.
    int pick = 0;
    // Each (lo, hi) pair requested, in call order; tests use its size to prove whether a draw
    // happened at all.
    std::vector<std::pair<int, int>> asked;
    // The returned callable captures `this`, so the FixedRandom must outlive every use of the
    // source; each helper here keeps it alive across the single call.
    RandomSource source() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            return lo + pick;
        };
    }
};

// Builds one component with an empty lab and default display settings unless given, through a
// throwaway source with pick 0, so any draw takes its range's first entry.
Component make(KindId kind, LabType lab, int n = 1, int x = 100, int y = 200,
               const std::vector<Component>& existing = {}, DisplaySettings display = {}) {
    FixedRandom r;
    return init_component_defaults(kind, existing, lab, n, x, y, display, r.source());
}

// The name always carries the requested n, while the label takes the lowest free number of its
// prefix, which is 1 here because the lab is empty; so Switch with n 3 is named with 3 but
// labelled S1.
TEST(Defaults, NamesLabelsAndPositionForEveryKind) {
    struct Row {
        LabType lab;
        KindId kind;
        int n;
        const char* name;
        const char* label;
    };
    // Multimeters ignore n in their names, and the household supply entries always take the fixed
    // name, because analysis looks it up by that exact name.
    const Row rows[] = {
        {LabType::Apparatus, KindId::Supply, 1, "电源1", "E1"},
        {LabType::Apparatus, KindId::Switch, 3, "开关3", "S1"},
        {LabType::Apparatus, KindId::Lamp, 2, "电灯2", "L1"},
        {LabType::Apparatus, KindId::Resistor, 5, "电阻5", "R1"},
        {LabType::Apparatus, KindId::Rheostat, 1, "变阻器1", "R1"},
        {LabType::Apparatus, KindId::Motor, 1, "电动机1", "M1"},
        {LabType::Apparatus, KindId::DualAmmeter, 4, "电流表4", "A1"},
        {LabType::Apparatus, KindId::DualVoltmeter, 1, "电压表1", "V1"},
        {LabType::Apparatus, KindId::Galvanometer, 1, "电流计1", "G1"},
        {LabType::Apparatus, KindId::SingleAmmeter, 2, "理想电流表2", "A1"},
        {LabType::Apparatus, KindId::SingleVoltmeter, 2, "理想电压表2", "V1"},
        {LabType::Apparatus, KindId::ResistanceBox, 1, "电阻箱1", "R1"},
        {LabType::Apparatus, KindId::Multimeter, 7, "多用表1", "多用表1"},  // always number 1
        {LabType::Apparatus, KindId::ChangeOver, 2, "双掷开关2", "S1"},
        {LabType::Apparatus, KindId::Bell, 1, "电铃1", "电铃1"},
        {LabType::Apparatus, KindId::Diode, 1, "二极管1", "D1"},
        {LabType::Apparatus, KindId::Post, 9, "接线柱9", "接线柱1"},
        {LabType::Apparatus, KindId::VariableLamp, 1, "温变电灯1", "L1"},
        {LabType::Apparatus, KindId::TestStand, 1, "电阻测试1", "R1"},
        {LabType::Apparatus, KindId::Flask, 2, "电热烧瓶2", "R1"},
        {LabType::Schematic, KindId::AcSupply, 3, "交流电源3", "E1"},
        {LabType::Schematic, KindId::ChangeOver, 1, "双掷开关1", "S1"},
        {LabType::Household, KindId::TwoWireEntry, 5, "电源1", "电源1"},  // the analysis needs "电源1"
        {LabType::Household, KindId::ThreeWireEntry, 1, "电源1", "电源1"},
        {LabType::Household, KindId::Earth, 2, "接地2", "接地1"},
        {LabType::Household, KindId::Lamp, 3, "电灯3", "L1"},
        {LabType::Household, KindId::ThreePinSocket, 1, "三孔插座1", "插座1"},
    };
    for (const auto& r : rows) {
        // Odd coordinates (12, -34) show that x and y are copied unchanged, negatives included.
        const Component c = make(r.kind, r.lab, r.n, 12, -34);
        EXPECT_EQ(c.name, r.name) << r.kind;
        EXPECT_EQ(c.label, r.label) << r.kind;
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.x, 12);
        EXPECT_EQ(c.y, -34);
        // The flag must agree with `is_single_byte` on the final label, so labels with multi-byte
        // characters give 0 and plain ASCII labels give 1.
        EXPECT_EQ(c.label_single_byte, is_single_byte(c.label) ? 1 : 0) << r.kind;
    }
}

TEST(Defaults, ApparatusValues) {
    const Component supply = make(KindId::Supply, LabType::Apparatus);
    EXPECT_EQ(supply.state_a, 2);
    EXPECT_EQ(supply.state_b, 0);
    EXPECT_DOUBLE_EQ(supply.value_a, 3.0);
    EXPECT_DOUBLE_EQ(supply.resistance, 0.0);

    const Component lamp = make(KindId::Lamp, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(lamp.rated_voltage, 2.5);
    EXPECT_DOUBLE_EQ(lamp.rated_current, 0.3);
    // The lamp's 8.33 matches its rated 2.5 V over 0.3 A, rounded to two places; its rated power
    // of 0.75 is 2.5 × 0.3.
    EXPECT_DOUBLE_EQ(lamp.resistance, 8.33);
    EXPECT_DOUBLE_EQ(lamp.rated_power, 0.75);
    EXPECT_EQ(lamp.state_a, 0);

    const Component vlamp = make(KindId::VariableLamp, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(vlamp.resistance, 2.0);
    EXPECT_DOUBLE_EQ(vlamp.rated_voltage, 2.5);

    EXPECT_DOUBLE_EQ(make(KindId::Resistor, LabType::Apparatus).resistance, 10.0);
    EXPECT_DOUBLE_EQ(make(KindId::ResistanceBox, LabType::Apparatus).resistance, 10.0);
    EXPECT_DOUBLE_EQ(make(KindId::Bell, LabType::Apparatus).resistance, 5.0);

    const Component rheostat = make(KindId::Rheostat, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(rheostat.resistance, 20.0);
    EXPECT_DOUBLE_EQ(rheostat.rated_current, 2.0);
    EXPECT_EQ(rheostat.state_a, 50);

    const Component motor = make(KindId::Motor, LabType::Apparatus);
    EXPECT_EQ(motor.orientation, 16);
    EXPECT_EQ(motor.state_a, 0);
    EXPECT_EQ(motor.state_b, 1);

    const Component flask = make(KindId::Flask, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(flask.rated_power, 20.0);
    EXPECT_DOUBLE_EQ(flask.resistance, 5.0);

    const Component diode = make(KindId::Diode, LabType::Apparatus);
    EXPECT_EQ(diode.value_a, 0);
    EXPECT_EQ(diode.state_b, 0);

    // The test stand keeps its two clip positions in state_a and state_b, its material number in
    // value_a, its length in rated_voltage and its diameter in rated_current.
    const Component stand = make(KindId::TestStand, LabType::Apparatus);
    EXPECT_EQ(stand.state_a, 106);
    EXPECT_EQ(stand.state_b, 428);
    EXPECT_EQ(stand.value_a, 1);
    EXPECT_DOUBLE_EQ(stand.rated_current, 0.5);
    EXPECT_DOUBLE_EQ(stand.rated_voltage, 50.0);
    // 2.546479 is `metal_wire_resistance(1, 50, 0.5)`: material 1, length 50 (from clips 106 and
    // 428), diameter 0.5.
    EXPECT_NEAR(stand.resistance, 2.546479, 1e-6);

    // Dual meters start with an unshifted rest point of 230.8 because default display settings do
    // not ask for manual zeroing.
    const Component dual_a = make(KindId::DualAmmeter, LabType::Apparatus);
    EXPECT_EQ(dual_a.state_a, 0);
    EXPECT_EQ(dual_a.state_b, 1);
    EXPECT_DOUBLE_EQ(dual_a.value_a, 230.8);
    EXPECT_DOUBLE_EQ(dual_a.rated_current, 3.0);
    EXPECT_DOUBLE_EQ(dual_a.resistance, 0.1);
    const Component dual_v = make(KindId::DualVoltmeter, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(dual_v.rated_voltage, 15.0);
    EXPECT_DOUBLE_EQ(dual_v.resistance, 3000.0);
    const Component galv = make(KindId::Galvanometer, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(galv.rated_current, 0.003);
    EXPECT_DOUBLE_EQ(galv.resistance, 10.0);
    const Component single_v = make(KindId::SingleVoltmeter, LabType::Apparatus);
    EXPECT_DOUBLE_EQ(single_v.rated_voltage, 10.0);
    EXPECT_DOUBLE_EQ(single_v.resistance, 0.0);
}

TEST(Defaults, MultimeterValuesAndProbeRestPoints) {
    FixedRandom r;
    // With range (0, 4), pick 4 selects the fifth and last entry of the five-entry offset list.
    r.pick = 4;  // the last of -2.4, -3, 2.4, -1.2, 1.8
    const Component m = init_component_defaults(KindId::Multimeter, {}, LabType::Apparatus, 1, 300, 50, {}, r.source());
    EXPECT_EQ(m.state_a, 1);
    EXPECT_EQ(m.state_b, 1);
    EXPECT_DOUBLE_EQ(m.value_a, 225 + 1.8);
    EXPECT_DOUBLE_EQ(m.resistance, 90);
    // The probe rest points follow from x 300 and y 50: red at (x - 1, y + 348) = (299, 398) and
    // black at (x + 77, y + 348) = (377, 398).
    EXPECT_EQ(m.ints, (std::array<int, 4>{299, 398, 377, 398}));
    // The red tip is the first pair of the record's integers, the black the second.
    EXPECT_EQ(red_probe_tip(m), (Point{299, 398}));
    EXPECT_EQ(black_probe_tip(m), (Point{377, 398}));
    EXPECT_EQ(m.reading, INFINITE_READING);
    // The multimeter draws its offset whether or not manual zeroing is on.
    ASSERT_EQ(r.asked.size(), 1u);
    EXPECT_EQ(r.asked[0], std::make_pair(0, 4));
}

TEST(Defaults, MeterRestOffsetsOnlyUnderManualZeroing) {
    // Eight entries, matching the requested range (0, 7); index i of this array is the offset that
    // pick i must produce.
    const double offsets[] = {-4.2, -2.4, -3, 2.4, -1.2, 1.8, 3, 3.6};
    for (const KindId kind : {KindId::Galvanometer, KindId::SingleAmmeter, KindId::DualAmmeter, KindId::SingleVoltmeter, KindId::DualVoltmeter}) {
        FixedRandom r;
        DisplaySettings zeroed;
        // Default display settings mean no manual zeroing, so the meter keeps 230.8 and never
        // calls the source.
        const Component c = init_component_defaults(kind, {}, LabType::Apparatus, 1, 0, 0, zeroed, r.source());
        EXPECT_DOUBLE_EQ(c.value_a, 230.8) << kind;
        EXPECT_TRUE(r.asked.empty()) << kind;

        DisplaySettings manual;
        manual.manual_zeroing = 1;
        for (int i = 0; i < 8; ++i) {
            FixedRandom ri;
            ri.pick = i;
            const Component m = init_component_defaults(kind, {}, LabType::Apparatus, 1, 0, 0, manual, ri.source());
            EXPECT_DOUBLE_EQ(m.value_a, 230.8 + offsets[i]) << kind << i;
            ASSERT_EQ(ri.asked.size(), 1u);
            EXPECT_EQ(ri.asked[0], std::make_pair(0, 7));
        }
    }
    // A misbehaving source cannot pick outside the list.
    DisplaySettings manual;
    manual.manual_zeroing = 1;
    // The source returns 99, far beyond the range (0, 7); the result clamps to the last entry,
    // 3.6, rather than reading past the list.
    const Component c = init_component_defaults(KindId::DualAmmeter, {}, LabType::Apparatus, 1, 0, 0, manual,
                                                [](int, int) { return 99; });
    EXPECT_DOUBLE_EQ(c.value_a, 230.8 + 3.6);
}

// Schematic parts get a fixed code in `orientation` and zeroed state and resistance. Motor,
// galvanometer and both dual meters share code 45.
TEST(Defaults, GridBoardCodesSizesAndStates) {
    struct Row {
        KindId kind;
        int code;
    };
    // Each row makes the kind under LabType::Schematic and checks only the code, state_a and
    // resistance.
    for (const Row& r : {Row{KindId::Supply, 1}, Row{KindId::AcSupply, 47}, Row{KindId::Switch, 5}, Row{KindId::ChangeOver, 9},
                         Row{KindId::Lamp, 21}, Row{KindId::Bell, 23}, Row{KindId::Resistor, 25}, Row{KindId::ResistanceBox, 27},
                         Row{KindId::Rheostat, 29}, Row{KindId::Motor, 45}, Row{KindId::Galvanometer, 45}, Row{KindId::DualAmmeter, 45},
                         Row{KindId::DualVoltmeter, 45}, Row{KindId::Diode, 33}}) {
        const Component c = make(r.kind, LabType::Schematic, 1, 4, 5);
        EXPECT_EQ(c.orientation, r.code) << r.kind;
        EXPECT_EQ(c.state_a, 0) << r.kind;
        EXPECT_EQ(c.resistance, 0) << r.kind;
    }

    struct HRow {
        KindId kind;
        int w, h, code, code_old_naming, state;
    };
    // Household rows give width and height (stored in ints[0] and ints[1]), the code under phase
    // naming, the code under old naming, and state_a. Breaker and residual-current switch start in
    // state 1.
    for (const HRow& r : {HRow{KindId::TwoWireEntry, 90, 90, 38, 1, 0}, HRow{KindId::ThreeWireEntry, 90, 120, 39, 2, 0},
                          HRow{KindId::EnergyMeter, 150, 180, 3, 3, 0}, HRow{KindId::Earth, 60, 60, 4, 4, 0},
                          HRow{KindId::Switch, 60, 60, 5, 5, 0}, HRow{KindId::ChangeOver, 60, 60, 9, 9, 0},
                          HRow{KindId::Lamp, 60, 60, 21, 21, 0}, HRow{KindId::Breaker, 90, 90, 25, 25, 1},
                          HRow{KindId::ResidualCurrentSwitch, 90, 90, 29, 29, 1}, HRow{KindId::TwoPinSocket, 60, 60, 33, 33, 0},
                          HRow{KindId::ThreePinSocket, 60, 60, 34, 34, 0}}) {
        DisplaySettings phase;
        phase.phase_naming = 1;
        DisplaySettings old;
        old.phase_naming = 0;
        const Component c = make(r.kind, LabType::Household, 1, 2, 3, {}, phase);
        EXPECT_EQ(c.ints[0], r.w) << r.kind;
        EXPECT_EQ(c.ints[1], r.h) << r.kind;
        EXPECT_EQ(household_part_size(c), (Point{r.w, r.h})) << r.kind;
        EXPECT_EQ(c.orientation, r.code) << r.kind;
        EXPECT_EQ(c.state_a, r.state) << r.kind;
        // Only the two wire-entry kinds change code with the naming setting (38 to 1, 39 to 2);
        // every other row keeps the same code.
        EXPECT_EQ(make(r.kind, LabType::Household, 1, 2, 3, {}, old).orientation, r.code_old_naming);
    }
    EXPECT_DOUBLE_EQ(make(KindId::Lamp, LabType::Household).resistance, 10.0);
}

// A label blocks a number only when it is exactly the prefix followed by digits, so "R", "Rx",
// "RR2" and "R2a" are skipped and R2 stays free.
TEST(Defaults, LabelTakesTheLowestFreeNumberOfItsPrefix) {
    auto labelled = [](std::string label) {
        Component c;
        c.label = std::move(label);
        return c;
    };
    // R1 and R3 taken, "R", "Rx", "RR2", "R2a" and a lamp's "L2" do not block R2.
    std::vector<Component> lab{labelled("R1"), labelled("R3"), labelled("R"), labelled("Rx"),
                               labelled("RR2"), labelled("R2a"), labelled("L2")};
    EXPECT_EQ(next_free_label_number("R", lab), 2);
    // Kinds that share a prefix share the numbering.
    EXPECT_EQ(make(KindId::Rheostat, LabType::Apparatus, 1, 0, 0, lab).label, "R2");
    lab.push_back(labelled("R2"));
    // After R2 is added, R1 to R3 are all taken, so the resistance box, which shares the R prefix
    // with the rheostat, goes to R4.
    EXPECT_EQ(make(KindId::ResistanceBox, LabType::Apparatus, 1, 0, 0, lab).label, "R4");
    EXPECT_EQ(make(KindId::Lamp, LabType::Apparatus, 1, 0, 0, lab).label, "L1");
    // A label with leading zeros counts as its number; an empty array starts at 1.
    EXPECT_EQ(next_free_label_number("A", {labelled("A01")}), 2);
    EXPECT_EQ(next_free_label_number("A", {}), 1);
    // Chinese prefixes count characters, not bytes.
    EXPECT_EQ(next_free_label_number("电铃", {labelled("电铃1"), labelled("电铃2")}), 3);
    // A user's huge number does not block the small ones.
    EXPECT_EQ(next_free_label_number("S", {labelled("S999999999999")}), 1);
}

// An empty label counts as single-byte, so the flag is true for both "" and "R1".
TEST(Defaults, LabelSingleByteFlagFollowsTheLabel) {
    Component c;
    set_component_label(c, "R1");
    EXPECT_TRUE(c.label_single_byte);
    set_component_label(c, "电铃1");
    EXPECT_FALSE(c.label_single_byte);
    set_component_label(c, "");
    EXPECT_TRUE(c.label_single_byte);
}

// `apply_supply_type` sets the EMF from a type table and records the type in state_a. It also
// clears params_hidden and leaves polarity in state_b alone.
TEST(Defaults, SupplyTypesAndMeterConversion) {
    Component s = make(KindId::Supply, LabType::Apparatus);
    s.params_hidden = true;
    s.state_b = 1;
    EXPECT_TRUE(apply_supply_type(s, 0));
    EXPECT_DOUBLE_EQ(s.value_a, 6.0);
    EXPECT_FALSE(s.params_hidden);
    EXPECT_EQ(s.state_b, 1);  // polarity is the caller's
    // Index t holds the EMF expected for type t; type 0 and type 4 both give 6.
    const double emf[] = {6, 1.5, 3, 4.5, 6, 2, 4, 6};
    for (int t = 0; t <= 7; ++t) {
        ASSERT_TRUE(apply_supply_type(s, t));
        EXPECT_DOUBLE_EQ(s.value_a, emf[t]) << t;
        EXPECT_DOUBLE_EQ(s.resistance, 0.0);
    }
    // Type 8 is out of range and returns false without touching state_a, which keeps 7 from the
    // last valid call.
    EXPECT_FALSE(apply_supply_type(s, 8));
    EXPECT_EQ(s.state_a, 7);

    Component m = make(KindId::DualAmmeter, LabType::Apparatus, 3);
    m.state_a = 2;
    m.state_b = 6;
    // Going from dual to single form needs no random source (nullptr). It sets the range index
    // state_a to 0, state_b to 1, resistance to 0 and the rest point back to 230.8, and it adds
    // the single-form prefix to the name.
    ASSERT_TRUE(convert_meter_range_form(m, 0, nullptr));
    EXPECT_EQ(m.kind, KindId::SingleAmmeter);
    EXPECT_EQ(m.name, "理想电流表3");
    EXPECT_DOUBLE_EQ(m.rated_current, 1.0);
    EXPECT_DOUBLE_EQ(m.resistance, 0.0);
    EXPECT_EQ(m.state_a, 0);
    EXPECT_EQ(m.state_b, 1);
    EXPECT_DOUBLE_EQ(m.value_a, 230.8);
    FixedRandom r;
    // Going back to dual form draws a rest offset, so a source is required; with pick 0 the rest
    // point drops by 3.6, and the existing prefix is not added twice.
    ASSERT_TRUE(convert_meter_range_form(m, 1, r.source()));  // picks -3.6
    EXPECT_EQ(m.kind, KindId::DualAmmeter);
    EXPECT_EQ(m.name, "理想电流表3");  // still exactly one "理想"
    EXPECT_DOUBLE_EQ(m.rated_current, 3.0);
    EXPECT_DOUBLE_EQ(m.value_a, 230.8 - 3.6);

    Component v = make(KindId::DualVoltmeter, LabType::Apparatus);
    // A name holding the marker in the wrong place is rebuilt with the marker in front of the
    // meter word, not left as it was.
    v.name = "电压理想表1";
    ASSERT_TRUE(convert_meter_range_form(v, 0, nullptr));
    EXPECT_EQ(v.name, "理想电压表1");
    EXPECT_DOUBLE_EQ(v.rated_voltage, 10.0);
    // A second call with the same argument swaps the voltmeter back, restoring the dual form's
    // rated 15.
    ASSERT_TRUE(convert_meter_range_form(v, 0, nullptr));
    EXPECT_DOUBLE_EQ(v.rated_voltage, 15.0);

    Component g = make(KindId::Galvanometer, LabType::Apparatus);
    // Galvanometers have no other form, so the call returns false and the name stays as it was.
    EXPECT_FALSE(convert_meter_range_form(g, 0, nullptr));
    EXPECT_EQ(g.name, "电流计1");
}

// Resistance is rho × (length / 100) / (pi × (diameter / 1000)² / 4), where rho is chosen by a
// material number from 1 to 5.
TEST(TestStand, MetalWireResistance) {
    EXPECT_NEAR(metal_wire_resistance(1, 50, 0.5), 2.54647908947, 1e-9);
    EXPECT_NEAR(metal_wire_resistance(2, 100, 1), 0.636619772, 1e-8);
    EXPECT_NEAR(metal_wire_resistance(5, 100, 1), 0.0222816920, 1e-9);
    // Exactly the given formula, with its value of pi.
    EXPECT_DOUBLE_EQ(metal_wire_resistance(3, 30, 0.8),
                     9.78e-8 * 30 / 100 / (3.1415926535 * (0.8 / 1000) * (0.8 / 1000) / 4));
    // Material numbers outside 1 to 5, and a zero length, give 0.
    EXPECT_EQ(metal_wire_resistance(0, 50, 0.5), 0.0);
    EXPECT_EQ(metal_wire_resistance(6, 50, 0.5), 0.0);
    EXPECT_EQ(metal_wire_resistance(4, 0, 0.5), 0.0);
}

// Length grows with the gap between the clips; a gap of 29 reads 0, and 13 and 525 give the
// stand's longest length, 82.4.
TEST(TestStand, LengthFromClips) {
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(106, 428), 50.0);
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(13, 525), 82.4);
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(100, 129), 0.0);
    // The raw value 2.8998 must display as 3.0, while gap 16 (clip2 145) reads 2.7.
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(100, 146), 3.0);  // 2.8998 reads 3.0, not 2.9
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(100, 158), 5.0);  // 4.9467 reads 5.0
    EXPECT_DOUBLE_EQ(test_stand_length_from_clips(100, 145), 2.7);
    EXPECT_DOUBLE_EQ(test_stand_max_length(), 82.4);
    // This is the inverse of the reading; length 0 puts clip 2 exactly 29 past clip 1, so clip 1
    // at 200 gives 229.
    EXPECT_EQ(test_stand_clip2_for_length(106, 50), 428);
    EXPECT_EQ(test_stand_clip2_for_length(13, 82.4), 525);
    EXPECT_EQ(test_stand_clip2_for_length(200, 0), 229);
}

TEST(TestStand, ClipClamps) {
    // Clip 1 is kept between 13 and clip 2 minus 29: with clip 2 at 428, 5 rises to 13 and 400
    // falls to 399.
    EXPECT_EQ(clamp_test_stand_clip1(5, 428), 13);
    EXPECT_EQ(clamp_test_stand_clip1(200, 428), 200);
    EXPECT_EQ(clamp_test_stand_clip1(400, 428), 399);
    // Clip 2 is kept between clip 1 plus 29 and 525: with clip 1 at 106, 120 rises to 135 and 600
    // falls to 525.
    EXPECT_EQ(clamp_test_stand_clip2(600, 106), 525);
    EXPECT_EQ(clamp_test_stand_clip2(120, 106), 135);
    EXPECT_EQ(clamp_test_stand_clip2(300, 106), 300);

    Component stand = make(KindId::TestStand, LabType::Apparatus);
    stand.state_a = 13;
    stand.state_b = 525;
    stand.value_a = 5;
    // Refreshing recomputes the length from the clips into rated_voltage, then the resistance from
    // material value_a, that length and diameter rated_current.
    refresh_test_stand_wire(stand);
    EXPECT_DOUBLE_EQ(stand.rated_voltage, 82.4);
    EXPECT_DOUBLE_EQ(stand.resistance, metal_wire_resistance(5, 82.4, 0.5));
}

// Trailing zeros are dropped and integers print bare; negative zero prints as "0", and very small
// values switch to exponent form.
TEST(Text, DecimalText) {
    EXPECT_EQ(decimal_text(10), "10");
    EXPECT_EQ(decimal_text(9999.9), "9999.9");
    EXPECT_EQ(decimal_text(0.02), "0.02");
    EXPECT_EQ(decimal_text(8.33), "8.33");
    EXPECT_EQ(decimal_text(-0.0), "0");
    EXPECT_EQ(decimal_text(1e-7), "1e-07");
}

TEST(DeviceLaws, VariableLampAndMeters) {
    namespace dev = vt::device;
    // The lamp's resistance is R0 + k·I², which gives R0 (2) at zero current and exactly the rated
    // 2.5 / 0.3 at the rated current.
    EXPECT_DOUBLE_EQ(dev::variable_lamp_resistance(2, 2.5, 0.3, 0), 2.0);
    EXPECT_NEAR(dev::variable_lamp_resistance(2, 2.5, 0.3, 0.3), 2.5 / 0.3, 1e-12);
    // U = R0·I + k·I³: at the rated current k·In³ makes up the rest of the rated voltage.
    EXPECT_NEAR(dev::variable_lamp_heating(2, 2.5, 0.3) * 0.3 * 0.3 * 0.3, 2.5 - 2 * 0.3, 1e-12);
    // A zero rated current would divide by zero in k = (Un − R0·In) / In³, so the heating term is
    // 0 instead, and the resistance stays at R0 for any current.
    EXPECT_EQ(dev::variable_lamp_heating(2, 2.5, 0), 0.0);
    EXPECT_DOUBLE_EQ(dev::variable_lamp_resistance(2, 2.5, 0, 5), 2.0);
    // Current solves U = R0·I + k·I³, which is odd in I, so reversing the voltage only flips the
    // sign; the round trip at 1 V checks that I·R(I) gives back U.
    EXPECT_NEAR(dev::variable_lamp_current(2, 2.5, 0.3, 2.5), 0.3, 1e-9);
    EXPECT_NEAR(dev::variable_lamp_current(2, 2.5, 0.3, -2.5), -0.3, 1e-9);
    const double i = dev::variable_lamp_current(2, 2.5, 0.3, 1.0);
    EXPECT_NEAR(i * dev::variable_lamp_resistance(2, 2.5, 0.3, i), 1.0, 1e-9);
    // Range 1 keeps the base value, while range 2 divides the ammeter's resistance by 5 (0.1 to
    // 0.02) and multiplies the voltmeter's by 5 (3000 to 15000).
    EXPECT_DOUBLE_EQ(dev::dual_ammeter_resistance(0.1, 1), 0.1);
    EXPECT_NEAR(dev::dual_ammeter_resistance(0.1, 2), 0.02, 1e-15);
    EXPECT_DOUBLE_EQ(dev::dual_voltmeter_resistance(3000, 2), 15000);
    EXPECT_DOUBLE_EQ(dev::dual_voltmeter_resistance(0, 2), 0);
    // Speed classes depend on current: 0.01 gives 0, 0.5 gives 1, 0.3 gives 3 and -0.1 gives 6; a
    // negative current gives direction 2.
    EXPECT_EQ(dev::motor_speed_class(0.01), 0);
    EXPECT_EQ(dev::motor_speed_class(-0.1), 6);
    EXPECT_EQ(dev::motor_speed_class(0.3), 3);
    EXPECT_EQ(dev::motor_speed_class(0.5), 1);
    EXPECT_EQ(dev::motor_direction(-0.3), 2);
    // The bell rings on current magnitude, so -0.1 rings while 0.09 does not.
    EXPECT_TRUE(dev::bell_rings(-0.1));
    EXPECT_FALSE(dev::bell_rings(0.09));
    // The two parts of the rheostat, split at 25, must always add up to its full 20.
    EXPECT_DOUBLE_EQ(dev::rheostat_left_part(20, 25) + dev::rheostat_right_part(20, 25), 20);
}

}  // namespace
}  // namespace vt
