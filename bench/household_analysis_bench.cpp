// Speed of the household analysis on generated house wirings.
//
// A house: the service entry, an energy meter, a residual-current switch and
// an earth rod in front, then `scale` × 6 circuit breakers fed in a chain from
// the switch's outputs; behind each breaker four lamps, each with its own
// switch (every other one closed), and a three-pin socket on the circuit's
// live, neutral and earth buses. The buses run terminal to terminal in straight
// wires; every other connection runs round a bend node of its own (two wires
// and a junction without terminals), as when a pupil draws a wire round a
// corner. Scale 1 is 64 components and 154 wires.
//
// BM_HouseholdAnalysis  one analyse_household_circuit (no drawing); the
//                       complexity fit is over the number of wires.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/household/house_builder.h"
#include "catalogue/kind_fields.h"
#include "core/workbench.h"
#include "household/analysis/household_analysis.h"

namespace vt {
namespace {

// The house of the given scale, built with the analysis tests' board builder.
test::House generated_house(int scale) {
    test::House house;
    house.add(KindId::ThreeWireEntry, "电源1", 39);
    house.add(KindId::EnergyMeter, "电能表1", 3);
    house.add(KindId::ResidualCurrentSwitch, "漏保开关1", 29, 1);
    house.add(KindId::Earth, "接地1", 4);
    house.bend("电源1◇", "电能表1入∧");
    house.bend("电源1□", "电能表1入∨");
    house.bend("电能表1出∧", "漏保开关1入∧");
    house.bend("电能表1出∨", "漏保开关1入∨");
    house.bend("电源1⊥", "接地1⊥");
    std::string feed_live = "漏保开关1出∧", feed_neutral = "漏保开关1出∨", earth_bus = "接地1⊥";
    int lamps = 0;
    for (int b = 1; b <= 6 * scale; ++b) {
        const std::string breaker = "空气开关" + std::to_string(b);
        house.add(KindId::Breaker, breaker, 25, 1);
        house.wire(feed_live, breaker + "入∧");
        house.wire(feed_neutral, breaker + "入∨");
        feed_live = breaker + "入∧";
        feed_neutral = breaker + "入∨";
        std::string live_bus = breaker + "出∧", neutral_bus = breaker + "出∨";
        for (int k = 0; k < 4; ++k) {
            ++lamps;
            const std::string sw = "开关" + std::to_string(lamps), lamp = "电灯" + std::to_string(lamps);
            const bool closed = lamps % 2 == 1;
            house.add(KindId::Switch, sw, closed ? 6 : 5, closed ? 1 : 0);
            house.add(KindId::Lamp, lamp, 21);
            house.wire(live_bus, sw + "∧");
            house.bend(sw + "∨", lamp + "∧");
            house.wire(lamp + "∨", neutral_bus);
            live_bus = sw + "∧";
            neutral_bus = lamp + "∨";
        }
        const std::string socket = "插座" + std::to_string(b);
        house.add(KindId::ThreePinSocket, socket, 34);
        house.bend(live_bus, socket + "∧");
        house.bend(neutral_bus, socket + "∨");
        house.bend(earth_bus, socket + "⊥");
        earth_bus = socket + "⊥";
    }
    return house;
}

void BM_HouseholdAnalysis(benchmark::State& state) {
    test::House house = generated_house(static_cast<int>(state.range(0)));
    HouseholdAnalysis result;
    analyse_household_circuit(house.lab, result);
    if (result.shows_short() || !residual_current_switch_energised(house.lab.components[2]) ||
        energy_meter_load(house.lab.components[1]) <= 0) {
        state.SkipWithError("the generated house is not a working installation");
        return;
    }
    for (auto _ : state) {
        analyse_household_circuit(house.lab, result);
        benchmark::DoNotOptimize(result.live_set.terminals.data());
    }
    state.counters["components"] = static_cast<double>(house.lab.components.size());
    state.counters["wires"] = static_cast<double>(house.lab.wires.size());
    state.SetComplexityN(static_cast<benchmark::IterationCount>(house.lab.wires.size()));
}
BENCHMARK(BM_HouseholdAnalysis)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
}  // namespace vt
