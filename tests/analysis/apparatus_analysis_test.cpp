// The apparatus-lab solve: results written into the components, the general
// hint and the flags, for the circuits pupils build.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "analysis/analysis_params.h"
#include "analysis/apparatus_analysis.h"
#include "catalogue/kind_fields.h"
#include "core/kinds.h"
#include "lab_builder.h"

namespace vt {
namespace {

using testing::LabBuilder;

void solve(LabBuilder& b) {
    b.wire();
    analyse_apparatus_circuit(b.lab);
}

TEST(ApparatusSolve, ClosedLoopLightsTheLampAndTellsTheCircuitIsClosed) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.switch_("开关1", "p", "a", true);
    b.lamp("电灯1", "a", "n");
    solve(b);
    const Component& lamp = b.get("电灯1");
    EXPECT_EQ(b.lab.general_hint, HINT_CIRCUIT_CLOSED);
    EXPECT_FALSE(b.lab.source_shorted);
    EXPECT_TRUE(lamp.energised);
    EXPECT_NEAR(lamp.current, 3 / device::LAMP_RESISTANCE, 1e-12);
    EXPECT_NEAR(lamp.voltage, 3, 1e-12);
    EXPECT_EQ(lamp.state_a, 6);  // 3 V on a 2.5 V lamp: brighter than normal
    EXPECT_EQ(lamp.reading, INFINITE_READING);
    // The supply's current enters at "∨" when it delivers.
    EXPECT_NEAR(b.get("电源1").current, -3 / device::LAMP_RESISTANCE, 1e-12);
    EXPECT_NEAR(b.get("开关1").current, 3 / device::LAMP_RESISTANCE, 1e-12);
    EXPECT_EQ(b.get("电源1").energised, 1);
}

TEST(ApparatusSolve, OpenSwitchLeavesNoLoop) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.switch_("开关1", "p", "a", false);
    b.lamp("电灯1", "a", "n").state_a = 4;  // lit before the switch opened
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_NO_LOOP);
    EXPECT_EQ(b.get("电灯1").energised, 0);
    EXPECT_EQ(b.get("电灯1").state_a, 0);
    EXPECT_EQ(b.get("电源1").energised, 0);
    // The whole supply voltage stands across the open switch.
    EXPECT_NEAR(b.get("开关1").voltage, 3, 1e-12);
    EXPECT_EQ(b.get("开关1").current, 0);
}

TEST(ApparatusSolve, LampLeftOutOfTheLoopStaysDark) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.lamp("电灯1", "p", "n");
    b.lamp("电灯2", "p", "");  // one terminal wired only
    b.lamp("电灯3", "x", "y");  // a loop of its own without a supply
    b.resistor("电阻1", "y", "x", 5);
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_CIRCUIT_CLOSED);
    EXPECT_EQ(b.get("电灯1").energised, 1);
    for (const char* name : {"电灯2", "电灯3", "电阻1"}) {
        EXPECT_EQ(b.get(name).energised, 0) << name;
        EXPECT_EQ(b.get(name).current, 0) << name;
    }
    EXPECT_EQ(b.get("电灯2").state_a, 0);
    EXPECT_NEAR(b.get("电灯2").voltage, 0, 1e-12);
}

// A part on no closed path with a supply carries no current, and nothing
// behind it shows a voltage: the nodes beyond it take the potential of the
// node it hangs on exactly, however large or small the conductances around.
TEST(ApparatusSolve, NothingBeyondAPartOutOfTheLoopShowsAVoltage) {
    struct Case {
        const char* what;
        double emf;
        std::function<void(LabBuilder&)> build;
        std::vector<const char*> idle;  // no current, no voltage
        const char* meter;              // ideal voltmeter and what it reads exactly
        double reads;
        int energised = 0;  // of the idle parts: an ideal voltmeter in series closes the loop
    };
    auto led = [](LabBuilder& b, const char* anode, const char* cathode) -> Component& {
        return b.two(KindId::Diode, "二极管1", anode, cathode);
    };
    auto ammeter = [](LabBuilder& b, const char* up, const char* down) -> Component& {
        Component& a = b.two(KindId::DualAmmeter, "电流表1", up, down);
        a.resistance = device::DUAL_AMMETER_RESISTANCE;
        a.state_a = 2;  // 3 A range: 0.02 Ω
        return a;
    };
    const std::vector<Case> cases = {
        {"LED with a 1e-5 Ω resistor hanging from its cathode", 6,
         [&](LabBuilder& b) {
             led(b, "p", "k");
             b.resistor("电阻1", "k", "free", 1e-5);
             b.two(KindId::SingleVoltmeter, "理想电压表1", "p", "k");
         },
         {"二极管1", "电阻1"}, "理想电压表1", 0},
        {"LED with a 0.02 Ω ammeter hanging from its cathode, 1000 V", 1000,
         [&](LabBuilder& b) {
             led(b, "p", "k");
             ammeter(b, "k", "free");
             b.two(KindId::SingleVoltmeter, "理想电压表1", "p", "k");
         },
         {"二极管1", "电流表1"}, "理想电压表1", 0},
        {"LED with a 0.02 Ω ammeter hanging from its cathode, 6 V", 6,
         [&](LabBuilder& b) {
             led(b, "p", "k");
             ammeter(b, "k", "free");
             b.two(KindId::SingleVoltmeter, "理想电压表1", "p", "k");
         },
         {"二极管1", "电流表1"}, "理想电压表1", 0},
        {"reversed LED in a loop, a 1e-5 Ω resistor hanging from it", 6,
         [&](LabBuilder& b) {
             b.resistor("电阻2", "p", "a", 100);
             led(b, "n", "a");
             b.resistor("电阻1", "a", "free", 1e-5);
             b.two(KindId::SingleVoltmeter, "理想电压表1", "free", "a");
         },
         {"电阻1"}, "理想电压表1", 0},
        {"1 MΩ and then 1 Ω hanging from a divider", 6,
         [&](LabBuilder& b) {
             b.resistor("电阻2", "p", "m", 10);
             b.resistor("电阻3", "m", "n", 20);
             b.resistor("电阻1", "m", "x", 1e6);
             b.resistor("电阻4", "x", "free", 1);
             b.two(KindId::SingleVoltmeter, "理想电压表1", "m", "x");
         },
         {"电阻1", "电阻4"}, "理想电压表1", 0},
        {"chain of LED, lamp and resistor hanging from the positive pole", 4.5,
         [&](LabBuilder& b) {
             b.lamp("电灯2", "p", "n");
             led(b, "p", "x");
             b.lamp("电灯1", "x", "y", 1e-4);
             b.resistor("电阻1", "y", "free", 1e6);
             b.two(KindId::SingleVoltmeter, "理想电压表1", "free", "n");  // in series: the supply
         },
         {"二极管1", "电灯1", "电阻1"}, "理想电压表1", 4.5, 1},
        {"parts behind an open switch", 6,
         [&](LabBuilder& b) {
             b.lamp("电灯2", "p", "n");
             b.switch_("开关1", "p", "s", false);
             b.resistor("电阻1", "s", "t", 1e-6);
             ammeter(b, "t", "n");
             b.two(KindId::SingleVoltmeter, "理想电压表1", "s", "n");
         },
         {"电阻1", "电流表1"}, "理想电压表1", 0},
    };
    for (const Case& c : cases) {
        LabBuilder b;
        b.supply("电源1", "p", "n", c.emf, 0);
        c.build(b);
        solve(b);
        for (const char* name : c.idle) {
            EXPECT_EQ(b.get(name).current, 0) << c.what << ": " << name;
            EXPECT_EQ(b.get(name).voltage, 0) << c.what << ": " << name;
            EXPECT_EQ(b.get(name).energised, c.energised) << c.what << ": " << name;
        }
        EXPECT_EQ(b.get(c.meter).voltage, c.reads) << c.what;
        EXPECT_TRUE(last_apparatus_solve_report().converged) << c.what;
    }
}

TEST(ApparatusSolve, ShortedIdealSupply) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    Component& ammeter = b.two(KindId::SingleAmmeter, "理想电流表1", "p", "m");
    ammeter.rated_current = 1;
    Component& g = b.two(KindId::Galvanometer, "理想电流计1", "n", "m");  // reversed: current enters at "∨"
    g.rated_current = device::GALVANOMETER_FULL_SCALE;
    b.lamp("电灯1", "p", "n");
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_SOURCE_SHORTED);
    EXPECT_TRUE(b.lab.source_shorted);
    EXPECT_EQ(b.get("电源1").current, -INFINITE_READING);
    EXPECT_EQ(b.get("理想电流表1").current, INFINITE_READING);
    EXPECT_EQ(b.get("理想电流计1").current, -INFINITE_READING);
    EXPECT_EQ(b.get("理想电流表1").energised, 1);
    EXPECT_EQ(b.get("电灯1").current, 0);
    EXPECT_EQ(b.get("电灯1").state_a, 0);
}

TEST(ApparatusSolve, ShortedSupplyWithInternalResistance) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 2);
    b.lamp("电灯1", "p", "n");
    b.at("p", "电源1∨");  // a wire straight across the poles
    b.at("p", "导线");    // and a wire to no terminal, which is ignored
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_SOURCE_SHORTED);
    EXPECT_TRUE(b.lab.source_shorted);
    EXPECT_NEAR(b.get("电源1").current, -3, 1e-12);
    EXPECT_NEAR(b.get("电源1").voltage, 0, 1e-12);
    EXPECT_EQ(b.get("电灯1").state_a, 0);
}

TEST(ApparatusSolve, AmmeterStraightAcrossTheSupplyIsAShort) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    Component& a = b.two(KindId::DualAmmeter, "电流表1", "p", "n");
    a.resistance = device::DUAL_AMMETER_RESISTANCE;
    a.state_a = 2;
    a.rated_current = 3;
    solve(b);
    EXPECT_TRUE(b.lab.source_shorted);
    EXPECT_NEAR(a.current, 3 / 0.02, 1e-9);  // finite: the meter's own 0.02 Ω
}

TEST(ApparatusSolve, NoSupplyAndEmptyLab) {
    LabBuilder b;
    b.lamp("电灯1", "a", "b");
    b.resistor("电阻1", "a", "b", 3);
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_NO_SOURCE);
    LabBuilder empty;
    solve(empty);
    EXPECT_EQ(empty.lab.general_hint, HINT_NO_SOURCE);
    EXPECT_FALSE(empty.lab.source_shorted);
}

TEST(ApparatusSolve, LampBurnsOutAndOpensItsBranch) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0);
    b.lamp("电灯1", "p", "a");  // 6 V over 8.33 Ω + 1 Ω: 5.36 V on a 2.5 V lamp
    b.resistor("电阻1", "a", "n", 1);
    b.lamp("电灯2", "p", "n", 20);  // in parallel, 6 V over its own rating: burns too
    b.get("电灯2").rated_voltage = 5;   // 6/5 = 1.2: bright, survives
    solve(b);
    EXPECT_EQ(b.get("电灯1").state_a, 7);
    EXPECT_EQ(b.get("电灯1").energised, 0);
    EXPECT_EQ(b.get("电阻1").current, 0);  // the burnt filament opened the branch
    EXPECT_EQ(b.get("电灯2").state_a, 6);
    EXPECT_EQ(b.lab.general_hint, std::string(HINT_CIRCUIT_CLOSED) + "电灯1" + std::string(HINT_LAMP_BURNT));
    EXPECT_EQ(last_apparatus_solve_report().passes, 2);
    // Mended (level 0) on a safe supply it lights again.
    b.get("电灯1").state_a = 0;
    b.get("电源1").value_a = 2.5 * (device::LAMP_RESISTANCE + 1) / device::LAMP_RESISTANCE;
    analyse_apparatus_circuit(b.lab);
    EXPECT_EQ(b.get("电灯1").state_a, 5);
}

TEST(ApparatusSolve, LampLevelBands) {
    const std::pair<double, int> cases[] = {{0.0, 0},  {0.2, 0},  {0.25, 1}, {0.75, 1}, {0.76, 2},
                                            {1.5, 3},  {2.0, 4},  {2.25, 4}, {2.5, 5},  {2.75, 5},
                                            {2.76, 6}, {3.75, 6}, {3.76, 7}, {-2.5, 5}};
    for (const auto& [volts, level] : cases) EXPECT_EQ(device::lamp_level(volts, 2.5), level) << volts;
}

// The table of lamp levels in docs/device-models.md says what the solve does:
// each band's bounds (an upper bound belongs to its band, a lower bound to the
// band below, but for the glow, which starts at its bound) and the example of
// two equal lamps in series on their rated voltage.
TEST(ApparatusSolve, LampLevelTableOfTheDocsAgreesWithTheSolve) {
    std::ifstream in(VELTRANE_DOCS "/device-models.md");
    ASSERT_TRUE(in);
    const std::regex band(R"(^\| ([0-9.]+) – ([0-9.]+) \| ([0-9]) \| (.*)\|$)");
    const double rated = device::LAMP_RATED_VOLTAGE;
    int bands = 0, examples = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, band)) continue;
        ++bands;
        const double low = std::stod(m[1]), high = std::stod(m[2]);
        const int level = std::stoi(m[3]);
        EXPECT_EQ(device::lamp_level(high * rated, rated), level) << line;
        EXPECT_EQ(device::lamp_level((low + high) / 2 * rated, rated), level) << line;
        EXPECT_EQ(device::lamp_level(low * rated, rated), level == 1 ? 1 : level - 1) << line;
        if (m[4].str().find("two equal lamps in series on their rated voltage") == std::string::npos) continue;
        ++examples;
        LabBuilder b;
        b.supply("电源1", "p", "n", rated, 0);
        b.lamp("电灯1", "p", "a");
        b.lamp("电灯2", "a", "n");
        solve(b);
        EXPECT_EQ(b.get("电灯1").state_a, level) << line;
        EXPECT_EQ(b.get("电灯2").state_a, level) << line;
    }
    EXPECT_EQ(bands, 6);
    EXPECT_EQ(examples, 1);
}

TEST(ApparatusSolve, ShortedAndBurntLampsKeepTheirFaults) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.lamp("电灯1", "p", "a").state_a = -1;  // shorted by a right click: a plain connection
    b.lamp("电灯2", "a", "n");
    b.lamp("电灯3", "p", "n").state_a = 7;   // open
    solve(b);
    EXPECT_EQ(b.get("电灯1").state_a, -1);
    EXPECT_NEAR(b.get("电灯1").current, 3 / device::LAMP_RESISTANCE, 1e-12);
    EXPECT_EQ(b.get("电灯2").state_a, 6);
    EXPECT_EQ(b.get("电灯3").state_a, 7);
    EXPECT_EQ(b.get("电灯3").current, 0);
}

TEST(ApparatusSolve, MotorBellFlaskAndDiodeStates) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0);
    Component& motor = b.two(KindId::Motor, "电动机1", "n", "p");  // current enters at "∨"
    motor.resistance = 4;
    Component& bell = b.two(KindId::Bell, "电铃1", "p", "n");
    bell.resistance = 5;
    Component& flask = b.two(KindId::Flask, "电热烧瓶1", "p", "x");  // not in a loop
    flask.resistance = 5;
    set_flask_temperature(flask, 55);  // warmed earlier
    Component& led = b.two(KindId::Diode, "二极管1", "p", "d");
    b.resistor("电阻1", "d", "n", 100);
    Component& back = b.two(KindId::Diode, "二极管2", "n", "p");  // reversed
    back.value_a = 2;
    b.lab.flask_clock.frozen = true;
    solve(b);
    EXPECT_EQ(motor.state_a, 1);  // 1.5 A: fast
    EXPECT_EQ(motor.state_b, 2);
    EXPECT_EQ(bell.state_a, 1);
    EXPECT_EQ(flask.state_a, 0);
    EXPECT_EQ(flask_temperature(flask), device::FLASK_START_TEMPERATURE);
    EXPECT_EQ(liquid_column_top(flask), 0);
    EXPECT_FALSE(b.lab.flask_clock.active);
    EXPECT_FALSE(b.lab.flask_clock.frozen);
    EXPECT_EQ(led.state_a, 1);
    EXPECT_NEAR(led.current, (6 - 1.8) / 110, 1e-10);
    EXPECT_EQ(back.state_a, 0);
    EXPECT_NEAR(back.current, 0, 1e-10);
    EXPECT_TRUE(back.energised);  // in a closed circuit, but blocking

    // Now the flask heats.
    b.lab.wires.push_back({0, {}, 0, "电热烧瓶1∨", "电源1∨"});
    analyse_apparatus_circuit(b.lab);
    EXPECT_EQ(flask.state_a, 1);
    EXPECT_TRUE(b.lab.flask_clock.active);
}

TEST(ApparatusSolve, MetersAndTheirInternalResistance) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    Component& a = b.two(KindId::DualAmmeter, "电流表1", "p", "a");
    a.resistance = device::DUAL_AMMETER_RESISTANCE;
    a.state_a = 1;
    b.resistor("电阻1", "a", "n", 10);
    Component& v = b.two(KindId::DualVoltmeter, "电压表1", "a", "n");
    v.resistance = device::DUAL_VOLTMETER_RESISTANCE;
    v.state_a = 1;
    Component& ideal = b.two(KindId::SingleVoltmeter, "理想电压表1", "n", "a");  // reversed, ideal
    solve(b);
    const double load = 1.0 / (1.0 / 10 + 1.0 / 3000);
    const double amps = 3 / (0.1 + load);
    EXPECT_NEAR(a.current, amps, 1e-12);
    EXPECT_NEAR(v.voltage, amps * load, 1e-12);
    EXPECT_NEAR(v.current, amps * load / 3000, 1e-15);
    EXPECT_NEAR(ideal.voltage, -amps * load, 1e-12);
    EXPECT_EQ(ideal.current, 0);
    EXPECT_TRUE(ideal.energised);
}

TEST(ApparatusSolve, IdealVoltmeterInSeriesReadsTheSupply) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.lamp("电灯1", "p", "a");
    b.two(KindId::SingleVoltmeter, "理想电压表1", "a", "n");
    solve(b);
    EXPECT_EQ(b.lab.general_hint, HINT_CIRCUIT_CLOSED);
    EXPECT_NEAR(b.get("理想电压表1").voltage, 3, 1e-12);
    EXPECT_EQ(b.get("理想电压表1").energised, 1);
    EXPECT_EQ(b.get("电灯1").state_a, 0);
}

TEST(ApparatusSolve, WireAcrossAnAmmeterTakesTheCurrent) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.two(KindId::SingleAmmeter, "理想电流表1", "p", "a");
    b.two(KindId::SingleAmmeter, "理想电流表2", "a", "m");
    b.two(KindId::SingleAmmeter, "理想电流表3", "a", "m");
    b.at("p", "理想电流表1∨");  // bypass wire
    b.resistor("电阻1", "m", "n", 3);
    solve(b);
    EXPECT_NEAR(b.get("理想电流表1").current, 0, 1e-15);
    EXPECT_NEAR(b.get("理想电流表2").current, 0.5, 1e-12);
    EXPECT_NEAR(b.get("理想电流表3").current, 0.5, 1e-12);
}

TEST(ApparatusSolve, ChangeOverSwitchAndRheostat) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0);
    Component& sw = b.add(KindId::ChangeOver, "双掷开关1");
    b.at("p", "双掷开关1左∨");
    b.at("l", "双掷开关1左∧");
    b.at("r", "双掷开关1右∨");
    b.resistor("电阻1", "l", "n", 10);
    // Rheostat as a variable resistor: coil end "左∧" and bar post "右∧".
    Component& rh = b.add(KindId::Rheostat, "变阻器1");
    rh.resistance = 20;
    rh.state_a = 25;
    b.at("r", "变阻器1左∧");
    b.at("n", "变阻器1右∧");
    sw.state_a = 3;  // closed on the right contact
    solve(b);
    EXPECT_NEAR(sw.current, 6 / 5.0, 1e-12);
    EXPECT_NEAR(rh.current, 6 / 5.0, 1e-12);
    EXPECT_NEAR(rh.voltage, 6, 1e-12);
    EXPECT_EQ(b.get("电阻1").current, 0);
    sw.state_a = 2;  // lever raised on the right: open
    analyse_apparatus_circuit(b.lab);
    EXPECT_EQ(sw.current, 0);
    EXPECT_NEAR(sw.voltage, 6, 1e-12);  // pivot against the right contact
    EXPECT_FALSE(rh.energised);
    sw.state_a = 1;
    analyse_apparatus_circuit(b.lab);
    EXPECT_NEAR(b.get("电阻1").current, 0.6, 1e-12);
}

TEST(ApparatusSolve, MultimeterRanges) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 1);
    b.resistor("电阻1", "p", "a", 10);
    b.resistor("电阻2", "a", "n", 20);
    Component& meter = b.add(KindId::Multimeter, "多用表1");
    b.at("a", "多用表1∧");
    b.at("n", "多用表1∨");
    b.wire();

    meter.state_a = 15;  // 10 V range: 200 kΩ
    analyse_apparatus_circuit(b.lab);
    const double shunt = 1 / (1 / 20.0 + 1 / 200000.0);
    EXPECT_NEAR(meter.voltage, 3 * shunt / (11 + shunt), 1e-12);
    EXPECT_TRUE(meter.energised);
    EXPECT_EQ(meter.reading, INFINITE_READING);

    meter.state_a = 5;  // ×10 Ω: the network between the probes, supply as its 1 Ω
    analyse_apparatus_circuit(b.lab);
    EXPECT_NEAR(meter.reading, 1 / (1 / 20.0 + 1 / 11.0), 1e-12);
    EXPECT_TRUE(meter.energised);
    EXPECT_NEAR(b.get("电阻2").voltage, 3.0 * 20 / 31, 1e-12);  // the ohm ranges draw nothing from the lab

    meter.state_a = 1;  // off
    analyse_apparatus_circuit(b.lab);
    EXPECT_FALSE(meter.energised);
    EXPECT_EQ(meter.current, 0);

    meter.state_a = 17;  // 1 mA range: 250 Ω between a and n
    analyse_apparatus_circuit(b.lab);
    const double parallel = 1 / (1 / 20.0 + 1 / 250.0);
    EXPECT_NEAR(meter.current, 3 / (11 + parallel) * parallel / 250, 1e-12);
}

TEST(ApparatusSolve, MultimeterOhmRangeProbes) {
    LabBuilder b;
    Component& meter = b.add(KindId::Multimeter, "多用表1");
    meter.state_a = 6;
    b.resistor("电阻1", "a", "b", 47);
    b.at("a", "多用表1∧");
    solve(b);  // black probe touches nothing
    EXPECT_FALSE(meter.energised);
    EXPECT_EQ(meter.reading, INFINITE_READING);

    b.lab.wires.push_back({0, {}, 0, "多用表1∨", "电阻1∨"});
    analyse_apparatus_circuit(b.lab);
    EXPECT_TRUE(meter.energised);
    EXPECT_NEAR(meter.reading, 47, 1e-12);

    b.get("电阻1").state_a = 1;  // opened: nothing between the probes
    analyse_apparatus_circuit(b.lab);
    EXPECT_TRUE(meter.energised);
    EXPECT_EQ(meter.reading, INFINITE_READING);

    b.lab.wires = {{0, {}, 0, "多用表1∧", "多用表1∨"}};  // tips touching
    analyse_apparatus_circuit(b.lab);
    EXPECT_TRUE(meter.energised);
    EXPECT_EQ(meter.reading, 0);
}

TEST(ApparatusSolve, VariableLampAtItsRating) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 2.5, 0);
    Component& lamp = b.two(KindId::VariableLamp, "温变电灯1", "p", "n");
    lamp.resistance = device::VARIABLE_LAMP_COLD_RESISTANCE;
    lamp.rated_voltage = device::VARIABLE_LAMP_RATED_VOLTAGE;
    lamp.rated_current = device::VARIABLE_LAMP_RATED_CURRENT;
    solve(b);
    EXPECT_NEAR(lamp.current, 0.3, 1e-12);
    EXPECT_EQ(lamp.state_a, 5);
    EXPECT_TRUE(last_apparatus_solve_report().converged);
}

TEST(ApparatusSolve, TheSolveLeavesItsResultsAndIsNoLongerBusy) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 3, 0);
    b.lamp("电灯1", "p", "n");
    b.wire();
    b.lab.solve_busy = true;
    analyse_apparatus_circuit(b.lab);
    EXPECT_EQ(b.lab.general_hint, HINT_CIRCUIT_CLOSED);
    EXPECT_FALSE(b.lab.solve_busy);
}

// Every result of a solve is finite and every state the solve writes is in
// its range.
void expect_sound_results(const ApparatusLab& lab, const std::string& what) {
    for (const Component& c : lab.components) {
        EXPECT_TRUE(std::isfinite(c.current)) << what << ": " << c.name;
        EXPECT_TRUE(std::isfinite(c.voltage)) << what << ": " << c.name;
        EXPECT_TRUE(std::isfinite(c.reading)) << what << ": " << c.name;
        EXPECT_LE(std::fabs(c.current), INFINITE_READING) << what << ": " << c.name;
        if (c.kind == KindId::Lamp || c.kind == KindId::VariableLamp) {
            EXPECT_GE(c.state_a, -1) << what << ": " << c.name;
            EXPECT_LE(c.state_a, 7) << what << ": " << c.name;
        }
    }
}

// Numbers no lab could hold: a value that is not a number leaves its part out
// of the circuit like a broken part; any other is held to the catalogue's
// limits (resistances 0 … 1 MΩ, voltages 0 … 1000 V, currents 0 … 100 A).
TEST(ApparatusSolve, NumbersOutOfRangeNeverMakeResultsUnsound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Field {
        KindId kind;
        const char* name;
        double Component::*field;
    };
    const Field fields[] = {
        {KindId::Supply, "EMF", &Component::value_a},
        {KindId::Supply, "internal resistance", &Component::resistance},
        {KindId::Resistor, "resistance", &Component::resistance},
        {KindId::Lamp, "resistance", &Component::resistance},
        {KindId::Lamp, "rated voltage", &Component::rated_voltage},
        {KindId::VariableLamp, "cold resistance", &Component::resistance},
        {KindId::VariableLamp, "rated voltage", &Component::rated_voltage},
        {KindId::VariableLamp, "rated current", &Component::rated_current},
        {KindId::Rheostat, "resistance", &Component::resistance},
        {KindId::DualAmmeter, "resistance", &Component::resistance},
        {KindId::SingleAmmeter, "resistance", &Component::resistance},
        {KindId::DualVoltmeter, "resistance", &Component::resistance},
        {KindId::Diode, "colour", &Component::value_a},
        {KindId::Flask, "resistance", &Component::resistance},
    };
    for (const Field& f : fields) {
        for (double value : {nan, inf, -inf, 1e308, -1e308, 1e-308, -1e-308}) {
            LabBuilder b;
            // The part under test sits in a loop with a lamp, and in parallel
            // with a second lamp, across a 6 V supply with 1 Ω inside.
            Component* part = nullptr;
            if (f.kind == KindId::Supply) {
                part = &b.supply("电源1", "p", "n", 6, 1);
            } else {
                b.supply("电源1", "p", "n", 6, 1);
                if (f.kind == KindId::Rheostat) {
                    part = &b.add(KindId::Rheostat, "变阻器1");
                    part->resistance = 20;
                    part->state_a = 50;
                    b.at("p", "变阻器1左∧");
                    b.at("a", "变阻器1右∨");
                } else {
                    part = &b.two(f.kind, "部件1", "p", "a");
                    part->resistance = 5;
                    part->rated_voltage = 10;
                    part->rated_current = 1;
                    part->state_a = 1;
                }
            }
            b.lamp("电灯1", "a", "n");
            b.lamp("电灯2", "p", "n");
            if (f.kind == KindId::Supply) b.at("a", "电源1∧");
            part->*f.field = value;
            solve(b);
            std::ostringstream what;
            what << kind_text(f.kind) << " " << f.name << " = " << value;
            expect_sound_results(b.lab, what.str());
            EXPECT_TRUE(last_apparatus_solve_report().converged) << what.str();
            if (std::isnan(value)) {
                EXPECT_EQ(part->current, 0) << what.str();
                EXPECT_FALSE(part->energised) << what.str();
            }
        }
    }
    // Held, not dropped: an infinite resistance is 1 MΩ, a negative one 0 Ω.
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0);
    b.resistor("电阻1", "p", "n", inf);
    b.resistor("电阻2", "p", "a", -1e308);
    b.resistor("电阻3", "a", "n", 2);
    solve(b);
    EXPECT_NEAR(b.get("电阻1").current, 6 / device::RESISTANCE_MAX, 1e-15);
    EXPECT_NEAR(b.get("电阻3").current, 3, 1e-12);
    EXPECT_EQ(b.get("电阻2").voltage, 0);
}

TEST(ApparatusSolve, EveryHintNamesTheCircuitForTheHintFilter) {
    for (std::string_view hint : {HINT_SOURCE_SHORTED, HINT_NO_LOOP, HINT_CIRCUIT_CLOSED, HINT_NO_SOURCE,
                                  HINT_LAMP_BURNT, HINT_NOT_CONVERGED}) {
        const bool named = hint.find("回路") != std::string_view::npos ||
                           hint.find("畅通") != std::string_view::npos ||
                           hint.find("短接") != std::string_view::npos;
        EXPECT_TRUE(named) << hint;
    }
}

// The solve keeps the circuit's blocks and its solver's findings between
// solves while only values change. A lab solved after any sequence of edits
// (a slider, a switch, a wire taken away and put back, a part renamed) must
// come out exactly as the first solve of a fresh thread makes it.
TEST(ApparatusSolve, SolvingAfterEditsGivesWhatAFirstSolveGives) {
    testing::LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0.5);
    b.switch_("开关1", "p", "a", true);
    b.lamp("灯1", "a", "b");
    b.resistor("电阻1", "b", "n", 12);
    b.resistor("电阻2", "a", "b", 30);
    b.lamp("灯2", "b", "n");
    b.wire();
    ApparatusLab lab = b.lab;
    auto first_solve = [](ApparatusLab copy) {
        std::thread([&] { analyse_apparatus_circuit(copy); }).join();
        return copy;
    };
    const std::vector<std::function<void(ApparatusLab&)>> edits = {
        [](ApparatusLab&) {},
        [](ApparatusLab& l) { l.components[3].resistance = 20; },
        [](ApparatusLab& l) { l.components[0].value_a = 9; },
        [](ApparatusLab& l) { l.components[1].state_a = 0; },
        [](ApparatusLab& l) { l.components[1].state_a = 1; },
        [](ApparatusLab& l) { l.wires.pop_back(); },
        [](ApparatusLab& l) { l.wires.clear(); },
        [&](ApparatusLab& l) { l.wires = b.lab.wires; },
        [](ApparatusLab& l) { l.components[4].name = "电阻9"; },
        [&](ApparatusLab& l) { l.components[4].name = "电阻2"; },
        [](ApparatusLab& l) { l.components[0].resistance = 0; },
        // Two parts trade one end each: as many nodes and branches as before, joined otherwise.
        [](ApparatusLab& l) {
            for (Wire& w : l.wires)
                for (std::string* end : {&w.start, &w.end})
                    *end = *end == "电阻2∨" ? "灯2∨" : *end == "灯2∨" ? "电阻2∨" : *end;
        },
        [](ApparatusLab& l) { l.components[3].resistance = 7; },
    };
    for (std::size_t k = 0; k < edits.size(); ++k) {
        edits[k](lab);
        const ApparatusLab expected = first_solve(lab);
        analyse_apparatus_circuit(lab);
        for (std::size_t i = 0; i < lab.components.size(); ++i) {
            const Component& got = lab.components[i];
            const Component& want = expected.components[i];
            EXPECT_EQ(got.current, want.current) << "edit " << k << " part " << i;
            EXPECT_EQ(got.voltage, want.voltage) << "edit " << k << " part " << i;
            EXPECT_EQ(got.energised, want.energised) << "edit " << k << " part " << i;
            EXPECT_EQ(got.state_a, want.state_a) << "edit " << k << " part " << i;
        }
        EXPECT_EQ(lab.general_hint, expected.general_hint) << "edit " << k;
    }
}

// A lab of every kind of part the solve treats apart, through edits of every
// sort a pupil makes, with another lab solved in between now and then: after
// each, every result is the same bit for bit as the first solve of a fresh
// thread gives (what the solve keeps from one solve to the next must never
// show in a result).
TEST(ApparatusSolve, EveryEditOfALabGivesBitForBitWhatAFirstSolveGives) {
    LabBuilder b;
    b.supply("电源1", "p", "n", 6, 0.5);
    b.supply("电源2", "q", "n", 3, 0);  // ideal
    b.resistor("电阻1", "q", "p", 15);
    Component& change_over = b.add(KindId::ChangeOver, "双掷开关1");
    change_over.state_a = 1;
    b.at("p", "双掷开关1左∨");
    b.at("l", "双掷开关1左∧");
    b.at("r", "双掷开关1右∨");
    Component& rheostat = b.add(KindId::Rheostat, "变阻器1");
    rheostat.resistance = 50;
    rheostat.state_a = 40;
    b.at("l", "变阻器1左∧");
    b.at("m", "变阻器1右∨");
    b.at("s", "变阻器1右∧");
    b.lamp("灯1", "s", "n").rated_voltage = 100;  // burns only when told to, at the end
    b.resistor("电阻2", "m", "n", 30);
    b.resistor("电阻3", "r", "n", 22);
    Component& ammeter = b.two(KindId::DualAmmeter, "电流表1", "m", "k");
    ammeter.state_a = 1;
    ammeter.resistance = device::DUAL_AMMETER_RESISTANCE;
    b.two(KindId::SingleAmmeter, "电流表2", "k", "n").resistance = 0;
    Component& voltmeter = b.two(KindId::DualVoltmeter, "电压表1", "s", "n");
    voltmeter.state_a = 1;
    voltmeter.resistance = device::DUAL_VOLTMETER_RESISTANCE;
    b.two(KindId::Diode, "发光二极管1", "s", "d").value_a = 1;
    b.resistor("电阻4", "d", "n", 40);
    Component& lamp = b.two(KindId::VariableLamp, "温变电灯1", "q", "v");
    lamp.resistance = device::VARIABLE_LAMP_COLD_RESISTANCE;
    lamp.rated_voltage = device::VARIABLE_LAMP_RATED_VOLTAGE;
    lamp.rated_current = device::VARIABLE_LAMP_RATED_CURRENT;
    b.switch_("开关1", "v", "n", true);
    Component& meter = b.two(KindId::Multimeter, "多用表1", "r", "n");
    meter.state_a = 5;  // an ohm range: the network seen from its probes
    b.add(KindId::Post, "接线柱1");
    b.at("r", "接线柱1∧");
    // A loop of its own, with nothing to drive it until a part of it becomes a supply.
    b.resistor("电阻5", "x", "y", 10);
    b.resistor("电阻6", "y", "x", 20);
    // Two switches side by side, one closed: when they trade states the
    // branches stay as they were, only their owners change.
    b.switch_("开关2", "p", "w", true);
    b.switch_("开关3", "p", "w", false);
    b.resistor("电阻7", "w", "n", 25);
    b.wire();
    const ApparatusLab start = b.lab;

    LabBuilder other_builder;
    other_builder.supply("电源1", "a", "z", 4.5, 1);
    other_builder.resistor("电阻1", "a", "c", 8);
    other_builder.lamp("灯1", "c", "z");
    other_builder.wire();
    ApparatusLab other = other_builder.lab;

    std::vector<std::string> terminals;
    for (const Wire& w : start.wires) terminals.insert(terminals.end(), {w.start, w.end});
    struct Results {
        ApparatusLab lab;
        std::vector<double> potentials;
    };
    auto potentials = [&] {
        std::vector<double> volts(terminals.size(), -1);
        for (std::size_t k = 0; k < terminals.size(); ++k) last_apparatus_terminal_potential(terminals[k], volts[k]);
        return volts;
    };
    auto first_solve = [&](ApparatusLab copy) {
        Results r;
        std::thread([&] {
            analyse_apparatus_circuit(copy);
            r.potentials = potentials();
        }).join();
        r.lab = std::move(copy);
        return r;
    };
    auto part = [](ApparatusLab& l, const std::string& name) -> Component& {
        for (Component& c : l.components)
            if (c.name == name) return c;
        throw std::out_of_range(name);
    };
    const std::vector<std::function<void(ApparatusLab&)>> edits = {
        [](ApparatusLab&) {},
        // The slider dragged, to both ends of the coil (a part of 0 Ω) and back.
        [&](ApparatusLab& l) { part(l, "变阻器1").state_a = 41; },
        [&](ApparatusLab& l) { part(l, "变阻器1").state_a = 0; },
        [&](ApparatusLab& l) { part(l, "变阻器1").state_a = 100; },
        [&](ApparatusLab& l) { part(l, "变阻器1").state_a = 73; },
        // Values typed.
        [&](ApparatusLab& l) { part(l, "电阻2").resistance = 12; },
        [&](ApparatusLab& l) { part(l, "电源1").value_a = 9; },
        [&](ApparatusLab& l) { part(l, "电源2").value_a = 1.5; },
        [&](ApparatusLab& l) { part(l, "发光二极管1").value_a = 2; },
        [&](ApparatusLab& l) { part(l, "电源1").resistance = 0; },  // becomes ideal, beside the other
        [&](ApparatusLab& l) { part(l, "电源1").resistance = 0.5; },
        [&](ApparatusLab& l) { part(l, "电源2").resistance = 2; },  // no longer ideal
        // Switches and ranges.
        [&](ApparatusLab& l) { part(l, "双掷开关1").state_a = 3; },
        [&](ApparatusLab& l) { part(l, "双掷开关1").state_a = 2; },
        [&](ApparatusLab& l) { part(l, "双掷开关1").state_a = 1; },
        [&](ApparatusLab& l) { part(l, "开关1").state_a = 0; },
        [&](ApparatusLab& l) { part(l, "开关1").state_a = 1; },
        [&](ApparatusLab& l) {
            part(l, "开关2").state_a = 0;
            part(l, "开关3").state_a = 1;
        },
        [&](ApparatusLab& l) {
            part(l, "开关2").state_a = 1;
            part(l, "开关3").state_a = 0;
        },
        [&](ApparatusLab& l) { part(l, "多用表1").state_a = 17; },  // a current range
        [&](ApparatusLab& l) { part(l, "多用表1").state_a = 15; },  // a voltage range
        [&](ApparatusLab& l) { part(l, "多用表1").state_a = 6; },
        [&](ApparatusLab& l) { part(l, "电流表1").state_a = 2; },
        [&](ApparatusLab& l) { part(l, "电阻3").state_a = -1; },  // shorted
        [&](ApparatusLab& l) { part(l, "电阻3").state_a = 0; },
        // Wiring: a wire taken away, all of them, then all back; a short.
        [](ApparatusLab& l) { l.wires.erase(l.wires.begin() + 3); },
        [](ApparatusLab& l) { l.wires.clear(); },
        [&](ApparatusLab& l) { l.wires = start.wires; },
        [](ApparatusLab& l) { l.wires.push_back({0, {}, 0, "电源1∧", "电源1∨"}); },
        [](ApparatusLab& l) { l.wires.pop_back(); },
        // The lab changed: a part placed and wired, renamed, taken away.
        [](ApparatusLab& l) {
            Component c;
            c.kind = KindId::Resistor;
            c.name = c.label = "电阻9";
            c.resistance = 5;
            l.components.push_back(c);
            l.wires.push_back({0, {}, 0, "电阻9∧", "电阻2∧"});
            l.wires.push_back({0, {}, 0, "电阻9∨", "电阻2∨"});
        },
        [&](ApparatusLab& l) { part(l, "电阻9").resistance = 7; },
        [&](ApparatusLab& l) { part(l, "电阻9").name = "电阻8"; },
        [](ApparatusLab& l) {
            l.components.pop_back();
            l.wires.resize(l.wires.size() - 2);
        },
        [&](ApparatusLab& l) { std::swap(l.components[2], l.components[5]); },
        [&](ApparatusLab& l) { part(l, "电阻1").resistance = 4; },
        // A part exchanged for a supply between the same terminals.
        [&](ApparatusLab& l) {
            Component& c = part(l, "电阻5");
            c.kind = KindId::Supply;
            c.value_a = 2;
            c.resistance = 1;
        },
        [&](ApparatusLab& l) { part(l, "电阻5").kind = KindId::Resistor; },
        // A lamp burns out, which opens its branch and solves again.
        [&](ApparatusLab& l) {
            part(l, "灯1").rated_voltage = device::LAMP_RATED_VOLTAGE;
            part(l, "变阻器1").state_a = 0;
        },
        [&](ApparatusLab& l) { part(l, "变阻器1").state_a = 50; },
    };
    auto same = [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
    ApparatusLab lab = start;
    for (std::size_t k = 0; k < edits.size(); ++k) {
        edits[k](lab);
        const Results expected = first_solve(lab);
        if (k % 4 == 3) analyse_apparatus_circuit(other);
        analyse_apparatus_circuit(lab);
        const std::vector<double> volts = potentials();
        for (std::size_t i = 0; i < lab.components.size(); ++i) {
            const Component& got = lab.components[i];
            const Component& want = expected.lab.components[i];
            const std::string what = "edit " + std::to_string(k) + " " + got.name;
            EXPECT_TRUE(same(got.current, want.current)) << what << ": " << got.current << " " << want.current;
            EXPECT_TRUE(same(got.voltage, want.voltage)) << what << ": " << got.voltage << " " << want.voltage;
            EXPECT_TRUE(same(got.reading, want.reading)) << what << ": " << got.reading << " " << want.reading;
            EXPECT_EQ(got.energised, want.energised) << what;
            EXPECT_EQ(got.state_a, want.state_a) << what;
            EXPECT_EQ(got.state_b, want.state_b) << what;
        }
        for (std::size_t t = 0; t < terminals.size(); ++t)
            EXPECT_TRUE(same(volts[t], expected.potentials[t])) << "edit " << k << " " << terminals[t];
        EXPECT_EQ(lab.general_hint, expected.lab.general_hint) << "edit " << k;
        EXPECT_EQ(lab.source_shorted, expected.lab.source_shorted) << "edit " << k;
    }
}

}  // namespace
}  // namespace vt
