// The simplified diagram of a large apparatus-lab circuit: build and draw.
//
// The circuit is a chain of blocks between the source's terminals, each block
// a lamp in parallel with a resistor, a rheostat used as a potentiometer with
// a lamp on its slider, and a pair of change-over switches wired as staircase
// lights: every kind of reduction the builder runs on a pupil's circuit, and
// the layouts of the composites they make. Components are labelled as the lab
// labels them (L1, R2, S3 ...). The argument is the number of blocks (seven
// components each). Fourteen blocks (99 components) already cover the work
// area of a maximised window on a full-HD screen; 28 blocks (197 components)
// are the 200 parts the builder's own benchmark takes as the most a lab
// holds, so the largest case bounds what a pupil can ask for. The complexity
// lines show how the cost grows with the number of components, from a
// handful up to the largest lab: the build grows with its square at most,
// the drawing with the number itself (and with the width of the picture,
// which a long chain makes very wide).
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/workbench.h"
#include "diagram/builder.h"
#include "diagram/draw/diagram_canvas.h"
#include "diagram/draw/diagram_drawing.h"
#include "platform/canvas.h"

namespace {

void ensure_gui() { vt::bench::bench_app(); }

// Components on named nodes, joined by a chain of wires per node.
class Circuit {
public:
    void add(vt::KindId kind, const std::string& name, const std::vector<std::pair<std::string, std::string>>& on) {
        vt::Component c;
        c.kind = kind;
        c.name = name;
        const vt::KindInfo* info = vt::find_kind(vt::LabType::Apparatus, kind);
        const std::string prefix(info ? info->label_prefix : std::string_view("X"));
        vt::set_component_label(c, prefix + std::to_string(vt::next_free_label_number(prefix, lab_.components)));
        c.state_a = kind == vt::KindId::ChangeOver ? 1 : 0;
        for (const auto& [mark, node] : on) {
            if (!nodes_.count(node)) order_.push_back(node);
            nodes_[node].push_back(name + mark);
        }
        lab_.components.push_back(c);
    }
    vt::ApparatusLab& lab() {
        lab_.wires.clear();
        for (const std::string& node : order_) {
            const auto& t = nodes_[node];
            for (std::size_t k = 1; k < t.size(); ++k) {
                vt::Wire w;
                w.start = t[k - 1];
                w.end = t[k];
                w.points = {{0, 0}, {1, 1}};
                lab_.wires.push_back(w);
            }
        }
        return lab_;
    }

private:
    vt::ApparatusLab lab_;
    std::map<std::string, std::vector<std::string>> nodes_;
    std::vector<std::string> order_;
};

std::string numbered(const char* word, int n) {
    std::string out = word;
    out += std::to_string(n);
    return out;
}

vt::ApparatusLab chain_of_blocks(int blocks) {
    using vt::KindId;
    Circuit c;
    c.add(KindId::Supply, "电源1", {{"∧", "n0"}, {"∨", "end"}});
    for (int b = 0; b < blocks; ++b) {
        const std::string in = numbered("n", b), s = std::to_string(b + 1);
        const std::string p = in + "p", q = in + "q", m = in + "m", u = in + "u", v = in + "v";
        const std::string out = b + 1 == blocks ? std::string("end") : numbered("n", b + 1);
        c.add(KindId::Lamp, "电灯" + s + "1", {{"∧", in}, {"∨", p}});
        c.add(KindId::Resistor, "电阻" + s, {{"∧", in}, {"∨", p}});
        // The potentiometer: the lamp between the slider and the far end.
        c.add(KindId::Rheostat, "变阻器" + s, {{"左∧", p}, {"左∨", m}, {"右∨", q}});
        c.add(KindId::Lamp, "电灯" + s + "2", {{"∧", m}, {"∨", q}});
        // The staircase: both contacts wired straight across.
        c.add(KindId::ChangeOver, "双掷开关" + s + "1", {{"左∧", u}, {"左∨", q}, {"右∨", v}});
        c.add(KindId::ChangeOver, "双掷开关" + s + "2", {{"左∧", u}, {"左∨", in + "w"}, {"右∨", v}});
        c.add(KindId::Bell, "电铃" + s, {{"∧", in + "w"}, {"∨", out}});
    }
    return c.lab();
}

void BM_DiagramBuildAndDraw(benchmark::State& state) {
    ensure_gui();
    const vt::ApparatusLab lab = chain_of_blocks(static_cast<int>(state.range(0)));
    vt::DiagramOptions options;
    const vt::DiagramResult probe = vt::build_simplified_circuit_diagram(lab, options);
    if (probe.status != vt::DiagramStatus::Drawn) {
        state.SkipWithError(("not drawn: " + probe.message).c_str());
        return;
    }
    vt::Canvas canvas(probe.canvas_width, probe.canvas_height);
    vt::CanvasDiagramSurface surface(canvas);
    for (auto _ : state) {
        const vt::DiagramResult r = vt::build_simplified_circuit_diagram(lab, options);
        vt::draw_diagram_result(surface, r, 0);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.SetComplexityN(static_cast<int64_t>(lab.components.size()));
    state.counters["components"] = static_cast<double>(lab.components.size());
}
// From one block to the largest lab (28 blocks, 197 components).
void lab_sizes(benchmark::internal::Benchmark* b) {
    for (int blocks : {1, 2, 4, 7, 10, 14, 20, 28}) b->Arg(blocks);
}

BENCHMARK(BM_DiagramBuildAndDraw)->Apply(lab_sizes)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DiagramBuildOnly(benchmark::State& state) {
    const vt::ApparatusLab lab = chain_of_blocks(static_cast<int>(state.range(0)));
    vt::DiagramOptions options;
    for (auto _ : state) benchmark::DoNotOptimize(vt::build_simplified_circuit_diagram(lab, options));
    state.SetComplexityN(static_cast<int64_t>(lab.components.size()));
}
BENCHMARK(BM_DiagramBuildOnly)->Apply(lab_sizes)->Unit(benchmark::kMillisecond)->Complexity();

// The drawing alone: the layouts of every composite of the tree, the leaves
// and their symbols, on a canvas of the size the build asks for.
void BM_DiagramDrawOnly(benchmark::State& state) {
    ensure_gui();
    const vt::ApparatusLab lab = chain_of_blocks(static_cast<int>(state.range(0)));
    const vt::DiagramResult r = vt::build_simplified_circuit_diagram(lab, vt::DiagramOptions{});
    if (r.status != vt::DiagramStatus::Drawn) {
        state.SkipWithError("not drawn");
        return;
    }
    vt::Canvas canvas(r.canvas_width, r.canvas_height);
    vt::CanvasDiagramSurface surface(canvas);
    for (auto _ : state) {
        vt::draw_diagram_result(surface, r, 0);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    // Clearing the picture is a fixed share of the drawing: say how large it is.
    state.counters["width"] = r.canvas_width;
    state.counters["height"] = r.canvas_height;
    state.SetComplexityN(static_cast<int64_t>(lab.components.size()));
}
BENCHMARK(BM_DiagramDrawOnly)->Apply(lab_sizes)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
