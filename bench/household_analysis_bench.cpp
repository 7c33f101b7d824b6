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

#include <map>
#include <string>

#include "core/workbench.h"
#include "household/analysis/household_analysis.h"

namespace vt {
namespace {

class HouseGenerator {
public:
    HouseholdLab lab;

    Component& add(KindId kind, const std::string& name, int code, int state = 0) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        c.orientation = code;
        c.state_a = state;
        c.resistance = kind == KindId::Lamp ? 10.0 : 0.0;
        lab.components.push_back(c);
        return lab.components.back();
    }

    // A straight wire from a to b.
    void wire(const std::string& a, const std::string& b) {
        const int number = ++lab.next_wire_id;
        junction(a).starting_wires.push_back(number);
        junction(b).ending_wires.push_back(number);
        Wire w;
        w.number = number;
        w.points = {{number, 0}, {number, 1}};
        w.start = a;
        w.end = b;
        lab.wires.push_back(w);
    }

    // A connection from a to b around one bend: two wires and the bend's junction.
    void connect(const std::string& a, const std::string& b) {
        const int first = ++lab.next_wire_id, second = ++lab.next_wire_id;
        junction(a).starting_wires.push_back(first);
        Junction bend;
        bend.point = {static_cast<int>(lab.junctions.size()), 1};
        bend.ending_wires.push_back(first);
        bend.starting_wires.push_back(second);
        lab.junctions.push_back(bend);
        junction(b).ending_wires.push_back(second);
        for (int number : {first, second}) {
            Wire w;
            w.number = number;
            w.points = {{number, 0}, {number, 1}};
            w.start = number == first ? a : "";
            w.end = number == second ? b : "";
            lab.wires.push_back(w);
        }
    }

    explicit HouseGenerator(int scale) {
        add(KindId::ThreeWireEntry, "电源1", 39);
        add(KindId::EnergyMeter, "电能表1", 3);
        add(KindId::ResidualCurrentSwitch, "漏保开关1", 29, 1);
        add(KindId::Earth, "接地1", 4);
        connect("电源1◇", "电能表1入∧");
        connect("电源1□", "电能表1入∨");
        connect("电能表1出∧", "漏保开关1入∧");
        connect("电能表1出∨", "漏保开关1入∨");
        connect("电源1⊥", "接地1⊥");
        std::string feed_live = "漏保开关1出∧", feed_neutral = "漏保开关1出∨", earth_bus = "接地1⊥";
        int lamps = 0;
        for (int b = 1; b <= 6 * scale; ++b) {
            const std::string breaker = "空气开关" + std::to_string(b);
            add(KindId::Breaker, breaker, 25, 1);
            wire(feed_live, breaker + "入∧");
            wire(feed_neutral, breaker + "入∨");
            feed_live = breaker + "入∧";
            feed_neutral = breaker + "入∨";
            std::string live_bus = breaker + "出∧", neutral_bus = breaker + "出∨";
            for (int k = 0; k < 4; ++k) {
                ++lamps;
                const std::string sw = "开关" + std::to_string(lamps), lamp = "电灯" + std::to_string(lamps);
                const bool closed = lamps % 2 == 1;
                add(KindId::Switch, sw, closed ? 6 : 5, closed ? 1 : 0);
                add(KindId::Lamp, lamp, 21);
                wire(live_bus, sw + "∧");
                connect(sw + "∨", lamp + "∧");
                wire(lamp + "∨", neutral_bus);
                live_bus = sw + "∧";
                neutral_bus = lamp + "∨";
            }
            const std::string socket = "插座" + std::to_string(b);
            add(KindId::ThreePinSocket, socket, 34);
            connect(live_bus, socket + "∧");
            connect(neutral_bus, socket + "∨");
            connect(earth_bus, socket + "⊥");
            earth_bus = socket + "⊥";
        }
    }

private:
    std::map<std::string, int> junction_of_;

    Junction& junction(const std::string& terminal) {
        auto it = junction_of_.find(terminal);
        if (it == junction_of_.end()) {
            Junction j;
            j.point = {static_cast<int>(lab.junctions.size()), 0};
            j.terminals.push_back(terminal);
            lab.junctions.push_back(j);
            it = junction_of_.emplace(terminal, static_cast<int>(lab.junctions.size()) - 1).first;
        }
        return lab.junctions[static_cast<std::size_t>(it->second)];
    }
};

void BM_HouseholdAnalysis(benchmark::State& state) {
    HouseGenerator house(static_cast<int>(state.range(0)));
    HouseholdAnalysis result;
    analyse_household_circuit(house.lab, result);
    if (result.shows_short() || house.lab.components[2].params_hidden != 1 ||
        house.lab.components[1].rated_power <= 0) {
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
