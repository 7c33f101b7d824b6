// Speed of the simplified diagram's two three-terminal pattern passes, on
// their own and inside a whole build, as the number of rheostats and
// change-over switches grows.
//
// BM_SinglePatternPass/N  N potentiometers in series (a rheostat with a lamp
//                         from its slider to one end): N merges of the single pass.
// BM_PairPatternPass/N    N staircase pairs in series, a lamp between pairs:
//                         N merges of the pair pass, each starting its sweep
//                         over all ordered pairs again.
// BM_PairPatternSweep/N   N change-over switches that no pattern joins: one
//                         sweep over all N(N-1) ordered pairs and every row.
// BM_StaircaseBuild/N     the same staircases wired on the apparatus lab, built
//                         from its records to the laid-out diagram.
#include <benchmark/benchmark.h>

#include <string>

#include "core/workbench.h"
#include "diagram/builder.h"
#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"

namespace vt {
namespace {

DiagramWork fresh_work(NetList nets) {
    DiagramWork w;
    w.nets = std::move(nets);
    PseudoComponent source;
    source.name = std::string(VIRTUAL_SOURCE);
    source.width = source.height = 1;
    w.table.push_back(source);
    w.counter = 1;
    return w;
}

std::string num(int i) { return std::to_string(i); }

void BM_SinglePatternPass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NetList nets;
    std::string left(VIRTUAL_SOURCE_UP);
    for (int i = 0; i < n; ++i) {
        const std::string r = "变阻器" + num(i), l = "电灯" + num(i);
        nets.push_back({left, r + "○"});
        nets.push_back({r + "◎", l + "∧"});
        left = r + "●";
        if (i + 1 == n) nets.push_back({l + "∨", left, std::string(VIRTUAL_SOURCE_DOWN)});
        else nets.push_back({l + "∨", left});
    }
    const patterns::PatternTable& table = patterns::single_pattern_table();
    for (auto _ : state) {
        DiagramWork w = fresh_work(nets);
        benchmark::DoNotOptimize(patterns::reduce_single_patterns(w, table));
        if (w.counter != n + 1) state.SkipWithError("not every potentiometer merged");
    }
}
BENCHMARK(BM_SinglePatternPass)->Arg(2)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_PairPatternPass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NetList nets;
    std::string left(VIRTUAL_SOURCE_UP);
    for (int i = 0; i < n; ++i) {
        const std::string a = "双掷开关" + num(2 * i), b = "双掷开关" + num(2 * i + 1), l = "电灯" + num(i);
        nets.push_back({left, a + "◎"});
        nets.push_back({a + "○", b + "○"});
        nets.push_back({a + "●", b + "●"});
        nets.push_back({b + "◎", l + "∧"});
        left = l + "∨";
    }
    nets.push_back({left, std::string(VIRTUAL_SOURCE_DOWN)});
    const patterns::PatternTable& table = patterns::pair_pattern_table();
    for (auto _ : state) {
        DiagramWork w = fresh_work(nets);
        benchmark::DoNotOptimize(patterns::reduce_pair_patterns(w, table));
        if (w.counter != n + 1) state.SkipWithError("not every staircase pair merged");
    }
}
BENCHMARK(BM_PairPatternPass)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_PairPatternSweep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NetList nets;
    // Each port on a busy node with two lamps of its own, neighbours sharing one.
    for (int i = 0; i < n; ++i) {
        const std::string s = "双掷开关" + num(i);
        nets.push_back({s + "○", "电灯" + num(3 * i) + "∧", "电灯" + num(3 * i + 1) + "∧"});
        nets.push_back({s + "◎", "电灯" + num(3 * i + 1) + "∨", "电灯" + num(3 * i + 2) + "∧"});
        nets.push_back({s + "●", "电灯" + num(3 * i + 2) + "∨", "电灯" + num(3 * i + 3) + "∧"});
    }
    const patterns::PatternTable& table = patterns::pair_pattern_table();
    for (auto _ : state) {
        DiagramWork w = fresh_work(nets);
        if (patterns::reduce_pair_patterns(w, table)) state.SkipWithError("a pattern merged");
    }
}
BENCHMARK(BM_PairPatternSweep)->Arg(2)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_StaircaseBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ApparatusLab lab;
    auto add = [&](KindId kind, const std::string& name) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        lab.components.push_back(c);
    };
    auto wire = [&](const std::string& a, const std::string& b) {
        Wire w;
        w.start = a;
        w.end = b;
        w.points = {{0, 0}, {1, 1}};
        lab.wires.push_back(w);
    };
    add(KindId::Supply, "电源1");
    std::string left = "电源1∧";
    for (int i = 0; i < n; ++i) {
        const std::string a = "双掷开关" + num(2 * i + 1), b = "双掷开关" + num(2 * i + 2), l = "电灯" + num(i + 1);
        add(KindId::ChangeOver, a);
        add(KindId::ChangeOver, b);
        add(KindId::Lamp, l);
        wire(left, a + "左∨");
        wire(a + "左∧", b + "左∧");
        wire(a + "右∨", b + "右∨");
        wire(b + "左∨", l + "∧");
        left = l + "∨";
    }
    wire(left, "电源1∨");
    for (auto _ : state) {
        const DiagramResult r = build_simplified_circuit_diagram(lab, DiagramOptions{});
        if (r.status != DiagramStatus::Drawn) state.SkipWithError("the staircases are not drawn");
        benchmark::DoNotOptimize(r.root_width);
    }
}
BENCHMARK(BM_StaircaseBuild)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vt
