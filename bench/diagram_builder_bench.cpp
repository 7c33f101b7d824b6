// Speed of the simplified-diagram builder (no drawing) on apparatus labs of
// 10, 50 and 200 parts: nests of series chains and parallel groups as pupils
// build them, with a switch next to the source, rheostats used through one
// end and the slider, lamps hanging by one terminal and a bridge now and then.
// 200 parts is about what the apparatus lab's work area holds; every lab here
// is one the builder draws (the benchmark says so in its label otherwise).
//
// BM_DiagramBuild  one build_simplified_circuit_diagram, from the workbench's
//                  records to the laid-out result.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/workbench.h"
#include "diagram/builder.h"

namespace vt {
namespace {

class LabWriter {
public:
    explicit LabWriter(unsigned seed) : random(seed) {}

    std::mt19937 random;
    ApparatusLab lab;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    std::string node(int n) { return "n" + std::to_string(n); }

    void add(KindId kind, const std::string& name, const std::vector<std::pair<std::string, std::string>>& marks) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        lab.components.push_back(c);
        for (const auto& [mark, where] : marks)
            if (!where.empty()) nodes_[where].push_back(name + mark);
    }

    void part(int a, int b) {
        const std::string na = node(a), nb = node(b);
        const int n = ++parts;
        switch (pick(8)) {
            case 0: add(KindId::Rheostat, "变阻器" + std::to_string(n), {{"左∧", na}, {"左∨", nb}}); break;
            case 1: add(KindId::Switch, "开关" + std::to_string(n), {{"∧", na}, {"∨", nb}}); break;
            case 2:
            case 3: add(KindId::Lamp, "电灯" + std::to_string(n), {{"∧", na}, {"∨", nb}}); break;
            default: add(KindId::Resistor, "电阻" + std::to_string(n), {{"∧", na}, {"∨", nb}});
        }
        if (pick(10) == 0) add(KindId::Lamp, "电灯" + std::to_string(++parts), {{"∧", na}});  // hangs by one terminal
    }

    void bridge(int a, int b) {
        const int m1 = nodes++, m2 = nodes++;
        part(a, m1);
        part(m1, b);
        part(a, m2);
        part(m2, b);
        part(m1, m2);
    }

    void nest(int a, int b, int budget) {
        if (budget <= 1) {
            part(a, b);
        } else if (budget == 5 && pick(2) == 0) {
            bridge(a, b);
        } else if (pick(2) == 0) {
            const int m = nodes++;
            const int left = 1 + pick(budget - 1);
            nest(a, m, left);
            nest(m, b, budget - left);
        } else {
            const int left = 1 + pick(budget - 1);
            nest(a, b, left);
            nest(a, b, budget - left);
        }
    }

    void write(int size) {
        add(KindId::Supply, "电源1", {{"∧", node(0)}, {"∨", node(1)}});
        add(KindId::Switch, "开关0", {{"∧", node(1)}, {"∨", node(2)}});
        nodes = 3;
        nest(0, 2, size);
        for (const auto& [where, terminals] : nodes_)
            for (std::size_t k = 1; k < terminals.size(); ++k) {
                Wire w;
                w.start = terminals[k - 1];
                w.end = terminals[k];
                w.points = {{0, 0}, {10, 10}};
                lab.wires.push_back(w);
            }
    }

    int nodes = 0;
    int parts = 0;

private:
    std::map<std::string, std::vector<std::string>> nodes_;
};

void BM_DiagramBuild(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    // The first seed whose lab the builder draws.
    LabWriter writer(1);
    for (unsigned seed = 1; seed < 100; ++seed) {
        writer = LabWriter(seed);
        writer.write(size);
        if (build_simplified_circuit_diagram(writer.lab, {}).status == DiagramStatus::Drawn) break;
    }
    const DiagramResult first = build_simplified_circuit_diagram(writer.lab, {});
    state.SetLabel(first.status == DiagramStatus::Drawn ? "drawn" : "NOT DRAWN");
    state.counters["parts"] = static_cast<double>(writer.lab.components.size());
    state.counters["composites"] = static_cast<double>(first.work.table.size());
    state.counters["cycles"] = first.reduction_cycles;
    for (auto _ : state) {
        DiagramResult r = build_simplified_circuit_diagram(writer.lab, {});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DiagramBuild)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vt
