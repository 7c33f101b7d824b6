// The energy meter: its load over small boards, and its clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/kind_fields.h"
#include "house_builder.h"
#include "household/analysis/meter_clock.h"
#include "household/analysis/meter_load.h"

namespace vt {
namespace {

using test::House;

// Supply live to 入∧ and neutral to 入∨ of 电能表1.
void metered(House& h) {
    // Each row that builds on this names its meter 电能表1, which is the name that load() reads back.
    h.entry();
    h.meter("电能表1");
    h.inputs("电能表1");
}

// Lamps in parallel across the meter's outputs.
void lamps_across_outputs(House& h, int count) {
    // Lamps are numbered from 1, so a count of 2 gives 电灯1 and 电灯2, each wired alone across the
    // outputs, which puts them in parallel.
    for (int i = 1; i <= count; ++i) {
        const std::string l = "电灯" + std::to_string(i);
        h.lamp(l);
        h.across_outputs("电能表1", {l});
    }
}

// One table row holds a label for SCOPED_TRACE, a builder that wires a fresh House, and the load
// expected on 电能表1 after analysis.
struct LoadRow {
    const char* name;
    std::function<void(House&)> build;
    double load;
};

TEST(EnergyMeterLoad, LoadsOfSmallBoards) {
    // load_value_of_resistance maps 10 to 100 and 10/3 to 33. The lamp rows read as ten times the
    // lamp resistance, truncated: one lamp gives 100, two in parallel give 5 and so 50, three give
    // 33, and two in series give 200.
    const std::vector<LoadRow> rows = {
        {"one lit lamp", [](House& h) { metered(h); lamps_across_outputs(h, 1); }, 100},
        {"two lamps in parallel", [](House& h) { metered(h); lamps_across_outputs(h, 2); }, 50},
        {"three lamps in parallel", [](House& h) { metered(h); lamps_across_outputs(h, 3); }, 33},
        {"two dim lamps in series",
         [](House& h) {
             metered(h);
             h.lamp("电灯1");
             h.lamp("电灯2");
             h.across_outputs("电能表1", {"电灯1", "电灯2"});
         },
         200},
        {"the lamp returns through earth while 入∨ sits on earth",
         [](House& h) {
             // The meter's neutral input sits on the entry's ⊥ terminal and the lamp returns
             // through an earth part, which reads 120 rather than the 100 of a neutral return.
             h.entry();
             h.earth("接地1");
             h.meter("电能表1");
             h.lamp("电灯1");
             h.inputs("电能表1", "电源1◇", "电源1⊥");
             h.series("电能表1出∧", {"电灯1"}, "接地1⊥");
         },
         120},
        {"a second part on the phase output",
         [](House& h) {
             metered(h);
             lamps_across_outputs(h, 1);
             // One extra part on the phase output makes the load 0, even though the first lamp is
             // still across the outputs.
             h.lamp("电灯9");
             h.series("电能表1出∧", {"电灯9"}, "电源1⊥");
         },
         0},
        {"a lamp behind an open switch",
         [](House& h) {
             metered(h);
             h.switch_("开关1", false);
             h.lamp("电灯1");
             h.across_outputs("电能表1", {"开关1", "电灯1"});
         },
         0},
        {"a lamp behind a closed switch",
         [](House& h) {
             metered(h);
             h.switch_("开关1", true);
             h.lamp("电灯1");
             h.across_outputs("电能表1", {"开关1", "电灯1"});
         },
         100},
        {"the meter bypassed",
         [](House& h) {
             metered(h);
             lamps_across_outputs(h, 1);
             // Wiring 入∧ straight to 出∧ bypasses the meter, and the load drops to 0.
             h.wire("电能表1入∧", "电能表1出∧");
         },
         0},
        {"nothing on the neutral side but the supply neutral",
         [](House& h) {
             metered(h);
             h.lamp("电灯1");
             h.wire("电能表1出∧", "电灯1∧");
             // 电灯1∨ ends on a wire to nothing, so the lamp has no return path.
             h.free_wire("电灯1∨");
         },
         0},
        {"a lamp behind a closed breaker",
         [](House& h) {
             metered(h);
             h.breaker("空气开关1");
             h.lamp("电灯1");
             h.cascade("电能表1", "空气开关1");
             h.across_outputs("空气开关1", {"电灯1"});
         },
         100},
        {"a lamp behind a tripped breaker",
         [](House& h) {
             metered(h);
             h.breaker("空气开关1").orientation = 26;
             h.lamp("电灯1");
             h.cascade("电能表1", "空气开关1");
             h.across_outputs("空气开关1", {"电灯1"});
         },
         0},
        // A lamp is a lamp by its kind, not by the word its name begins with.
        {"a lamp of another name", [](House& h) {
             metered(h);
             h.lamp("灯A");
             h.across_outputs("电能表1", {"灯A"});
         }, 100},
        {"no service entry",
         [](House& h) {
             // This load is set by hand before analysis, yet the row expects 0, so analysis
             // overwrites an old load even when there is no service entry.
             set_energy_meter_load(h.meter("电能表1"), 100);
             h.lamp("电灯1");
             h.across_outputs("电能表1", {"电灯1"});
         },
         0},
    };
    for (const LoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh House, so no wiring or load carries over between rows.
        House h;
        row.build(h);
        h.analyse();
        EXPECT_EQ(h.load("电能表1"), row.load);
    }
}

TEST(EnergyMeterLoad, TwoMetersInSeriesBothCarryTheLamp) {
    House h;
    metered(h);
    h.meter("电能表2", true);
    h.lamp("电灯1");
    h.cascade("电能表1", "电能表2");
    h.across_outputs("电能表2", {"电灯1"});
    h.analyse();
    EXPECT_EQ(h.code("电灯1"), 22);
    // Both meters in the cascade report the full lamp load; it is not split between them.
    EXPECT_EQ(h.load("电能表1"), 100);
    EXPECT_EQ(h.load("电能表2"), 100);
}

TEST(EnergyMeterLoad, OutputStraightToEarthIsAShortThoughItsRuleSays20) {
    House h;
    h.entry();
    h.meter("电能表1");
    h.inputs("电能表1", "电源1◇", "电源1⊥");
    // The meter output is wired to the entry's ⊥ terminal, so analysis reports a live-earth short
    // and leaves the load at 0.
    h.wire("电能表1出∧", "电源1⊥");
    h.analyse();
    EXPECT_EQ(h.result.live_earth_short, 1);
    EXPECT_EQ(h.load("电能表1"), 0.0);
    // The meter's own rule, asked directly.
    compute_energy_meter_load(h.result.nets_without_meters, h.lab.components, h.number("电能表1"));
    // Asked directly on nets_without_meters, the meter's rule does not look for the short and
    // gives 20.
    EXPECT_EQ(h.load("电能表1"), 20);
}

TEST(EnergyMeterLoad, GuardedAgainstUndefinedResistances) {
    // Zero, negative, infinite and NaN resistances give 0, and a huge finite resistance saturates
    // at the int maximum.
    EXPECT_EQ(load_value_of_resistance(10.0), 100);
    EXPECT_EQ(load_value_of_resistance(10.0 / 3.0), 33);
    EXPECT_EQ(load_value_of_resistance(0.0), 0);
    EXPECT_EQ(load_value_of_resistance(-4.0), 0);
    EXPECT_EQ(load_value_of_resistance(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(load_value_of_resistance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(load_value_of_resistance(1e300), std::numeric_limits<int>::max());

    // Lamps of no resistance in parallel: no member qualifies for the sum of
    // reciprocals, and the group counts as no resistance.
    House h;
    metered(h);
    lamps_across_outputs(h, 2);
    h.part("电灯1").resistance = 0;
    h.part("电灯2").resistance = 0;
    h.analyse();
    // A parallel group whose members all have zero resistance has no reciprocals to sum, so it
    // counts as no resistance and the load is 0.
    EXPECT_EQ(h.load("电能表1"), 0.0);
    // Huge lamp resistances in series give the largest load, not an overflow;
    // a sum beyond every real is no load at all.
    for (const auto& [resistance, load] : {std::pair{1e300, double(std::numeric_limits<int>::max())},
                                           std::pair{1e308, 0.0}}) {
        // In series, 1e300 + 1e300 = 2e300 is still finite and saturates at the int maximum, while
        // 1e308 + 1e308 overflows to infinity and reads as no load.
        House big;
        metered(big);
        big.lamp("电灯1").resistance = resistance;
        big.lamp("电灯2").resistance = resistance;
        big.across_outputs("电能表1", {"电灯1", "电灯2"});
        big.analyse();
        EXPECT_EQ(big.load("电能表1"), load) << resistance;
    }
}

TEST(EnergyMeterLoad, CompositeNumbersAreCheckedAgainstTheList) {
    // Lamps named like composites this reduction never made: the name's
    // number selects no composite, so each counts as the lamp it is.
    House h;
    metered(h);
    h.lamp("拟组件7");
    h.across_outputs("电能表1", {"拟组件7"});
    h.analyse();
    EXPECT_EQ(h.load("电能表1"), 100);
    // A second lamp of this kind of name is added in parallel and halves the load to 50, as two
    // ordinary lamps do.
    h.lamp("拟组件8");
    h.across_outputs("电能表1", {"拟组件8"});
    h.analyse();
    EXPECT_EQ(h.load("电能表1"), 50);
}

// Builds a standalone meter whose load is set directly, with no analysis. The face goes in
// orientation: the tests below use 3 for the disc face and 37 for the electronic face.
Component meter_with_load(double load, int face = 3) {
    Component m;
    m.kind = KindId::EnergyMeter;
    m.name = "电能表1";
    m.orientation = face;
    set_energy_meter_load(m, load);
    return m;
}

TEST(EnergyMeterClock, DiscRevolutionsAndReading) {
    std::vector<Component> meters{meter_with_load(100)};
    Component& m = meters[0];
    EXPECT_FALSE(on_energy_meter_clock_tick(meters, {}));  // the mark is not in view yet
    // Each tick moves the disc by 200 / load, which is 2 for a load of 100.
    EXPECT_DOUBLE_EQ(meter_disc_position(m), 2.0);  // 200 / 100 per tick
    for (int tick = 2; tick <= 100; ++tick) on_energy_meter_clock_tick(meters, {});
    // After 100 ticks the disc sits exactly at 200. A revolution counts only when a tick would
    // pass 200, and on tick 101 the disc wraps to 2.
    EXPECT_DOUBLE_EQ(meter_disc_position(m), 200.0);  // not beyond 200: no revolution yet
    EXPECT_EQ(meter_revolutions(m), 0);
    on_energy_meter_clock_tick(meters, {});
    EXPECT_DOUBLE_EQ(meter_disc_position(m), 2.0);
    EXPECT_EQ(meter_revolutions(m), 1);
    // The reading steps on the 251st revolution, and the board is redrawn.
    int ticks = 101;
    bool redrawn = false;
    while (m.value_a == 0 && ticks < 100000) {
        redrawn = on_energy_meter_clock_tick(meters, {});
        ++ticks;
    }
    EXPECT_EQ(ticks, 1 + 251 * 100);
    EXPECT_EQ(m.value_a, 1);
    EXPECT_EQ(meter_revolutions(m), 0);
    EXPECT_TRUE(redrawn);

    // Twice the load current, twice the speed.
    std::vector<Component> fast{meter_with_load(50)};
    // A load of 50 moves the disc 4 per tick.
    on_energy_meter_clock_tick(fast, {});
    EXPECT_DOUBLE_EQ(meter_disc_position(fast[0]), 4.0);

    // A reading of 5 that steps becomes 0.
    std::vector<Component> last{meter_with_load(100)};
    last[0].value_a = 5;
    set_meter_revolutions(last[0], 250);
    set_meter_disc_position(last[0], 199);
    // 199 + 2 passes 200, which completes the 251st revolution, and the reading wraps from 5 to 0.
    on_energy_meter_clock_tick(last, {});
    EXPECT_EQ(last[0].value_a, 0);
}

TEST(EnergyMeterClock, LoadOfOneCountsARevolutionEveryTickButTheFirst) {
    std::vector<Component> meters{meter_with_load(1)};
    on_energy_meter_clock_tick(meters, {});
    // A load of 1 moves the disc 200 per tick. The first tick lands exactly on 200, and each later
    // tick counts one revolution and leaves the disc at 200.
    EXPECT_DOUBLE_EQ(meter_disc_position(meters[0]), 200.0);
    EXPECT_EQ(meter_revolutions(meters[0]), 0);
    for (int i = 1; i <= 3; ++i) {
        on_energy_meter_clock_tick(meters, {});
        EXPECT_DOUBLE_EQ(meter_disc_position(meters[0]), 200.0);
        EXPECT_EQ(meter_revolutions(meters[0]), i);
    }
}

TEST(EnergyMeterClock, RedrawsOnlyOnAVisibleChange) {
    // Electronic face: the lamp goes on past 25 and off past 90.
    std::vector<Component> electronic{meter_with_load(100, 37)};
    std::vector<int> redraw_ticks;
    for (int tick = 1; tick <= 100; ++tick)
        if (on_energy_meter_clock_tick(electronic, {})) redraw_ticks.push_back(tick);
    // Moving 2 per tick, tick 13 crosses 25 (24 to 26) and tick 46 crosses 90 (90 to 92). These
    // are the only ticks that redraw.
    EXPECT_EQ(redraw_ticks, (std::vector<int>{13, 46}));  // 24 -> 26 and 90 -> 92

    // Disc face: the red mark moves in view from 26 to 95; a wrapping tick alone redraws nothing.
    std::vector<Component> disc{meter_with_load(100, 3)};
    redraw_ticks.clear();
    for (int tick = 1; tick <= 110; ++tick)
        if (on_energy_meter_clock_tick(disc, {})) redraw_ticks.push_back(tick);
    std::vector<int> expected;
    // From tick 13 to tick 48 the mark sits at 26 to 96. Tick 101 wraps the disc from 200 to 2,
    // which is outside the view and redraws nothing.
    for (int tick = 13; tick <= 48; ++tick) expected.push_back(tick);  // 26 .. 96
    EXPECT_EQ(redraw_ticks, expected);

    // No load, no meter, or a gesture in progress: nothing moves or redraws.
    std::vector<Component> idle{meter_with_load(0)};
    EXPECT_FALSE(on_energy_meter_clock_tick(idle, {}));
    EXPECT_EQ(meter_disc_position(idle[0]), 0.0);
    std::vector<Component> none;
    EXPECT_FALSE(on_energy_meter_clock_tick(none, {}));
    // Any one of the seven hold flags freezes the clock: the disc stays at 25 and no redraw is
    // asked for.
    for (int flag = 0; flag < 7; ++flag) {
        MeterClockHold hold;
        bool* flags[] = {&hold.analysis_busy,    &hold.wire_drawing, &hold.stroke_in_progress, &hold.component_moved,
                        &hold.annotation_moved, &hold.arrow_moved,  &hold.drawing_moved};
        *flags[flag] = true;
        std::vector<Component> held{meter_with_load(100, 37)};
        set_meter_disc_position(held[0], 25);
        EXPECT_FALSE(on_energy_meter_clock_tick(held, hold)) << flag;
        EXPECT_EQ(meter_disc_position(held[0]), 25.0) << flag;
    }
}

TEST(EnergyMeterClock, DamagedValuesStayDefined) {
    // The meters have a tiny load, an infinite load, and a valid load with a NaN disc position.
    // After three ticks each position must be finite and no more than 200 plus a small tolerance.
    std::vector<Component> meters{meter_with_load(1e-6), meter_with_load(std::numeric_limits<double>::infinity()),
                                  meter_with_load(100)};
    set_meter_disc_position(meters[2], std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i < 3; ++i) on_energy_meter_clock_tick(meters, {});
    for (const Component& m : meters) {
        EXPECT_TRUE(std::isfinite(meter_disc_position(m)));
        EXPECT_LE(meter_disc_position(m), 200.0 + 1e-7);
    }
}

}  // namespace
}  // namespace vt
