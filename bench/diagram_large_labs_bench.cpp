// The simplified diagram of the largest labs a class builds: a star of 50, 100
// and 250 branches (a resistor to a node of its own, a lamp back to the
// return), a chain of 100 and 200 change-over switches each feeding a lamp
// (on the apparatus lab, and on the schematic board with the last free
// contact on a junction of its own), and a ladder of 200
// resistors (100 rungs). Their drawings are up to 52,788 pixels wide and
// 172 million pixels large; the window shows them within the screen.
//
// BM_LargeLabDiagramInTheProgram  the program started with the lab opened
//     from a file, then its diagram button pressed, in a process of its own
//     (the diagram probe): "ms" from the press until the diagram window is
//     painted, "peak_MB" the program's peak memory (the start-up's
//     "before_MB" included), "drawn" 1 when the diagram was drawn. Wall time
//     is the whole process, start-up included.
// BM_ChangeOverChainOnBothWorkbenches  the chain of change-over switches
//     (200 and 250 switches, each with its lamp) opened on the apparatus lab
//     and on the schematic board, the diagram probe run for each in turn:
//     "apparatus_ms" and "board_ms" (the median of the runs) from the press
//     until the diagram window is painted, "board_over_apparatus" their
//     ratio. Both draw the same picture, and the board should take no longer.
// BM_LargeLabBuild                the build alone, in this process.
// BM_LargeLabView                 one screenful of the drawing (1600 × 1000),
//     as the window draws it when the view moves.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/diagram/large_labs.h"
#include "bench_app.h"
#include "diagram/draw/diagram_drawing.h"
#include "platform/canvas.h"

namespace {

struct Lab {
    const char* kind;
    int size;
    bool board;
};

const Lab kLabs[] = {
    {"star", 50, false},  {"star", 100, false},  {"star", 250, false}, {"chain", 100, false},
    {"chain", 200, false}, {"chain", 100, true}, {"chain", 200, true}, {"ladder", 100, false},
};

vt::testing::DiagramLab make_lab(const Lab& lab) {
    const vt::LabType where = lab.board ? vt::LabType::Schematic : vt::LabType::Apparatus;
    const std::string kind = lab.kind;
    if (kind == "star") return vt::testing::star_lab(lab.size, where);
    if (kind == "chain") return vt::testing::change_over_chain_lab(lab.size, where, lab.board);
    return vt::testing::ladder_lab(lab.size, where);
}

std::string label_of(const Lab& lab) {
    return std::string(lab.kind) + " " + std::to_string(lab.size) + (lab.board ? " on the board" : "");
}

// Runs the probe on the lab; false when it could not be run.
bool run_probe(const Lab& lab, double& ms, double& before_mb, double& peak_mb, double& drawn) {
    QTemporaryDir home;
    std::vector<std::string> env_text = vt::bench::probe_environment(home.path().toStdString());
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::string program = VELTRANE_DIAGRAM_PROBE, kind = lab.kind, size = std::to_string(lab.size),
                where = lab.board ? "board" : "apparatus";
    char* argv[] = {program.data(), kind.data(), size.data(), where.data(), nullptr};

    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (started) waitpid(child, &status, 0);
    long long probe_ms = 0, before_kb = 0, peak_kb = 0;
    int was_drawn = 0;
    if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lld %lld %lld %d", &probe_ms, &before_kb, &peak_kb, &was_drawn) != 4)
        return false;
    ms = static_cast<double>(probe_ms);
    before_mb = before_kb / 1024.0;
    peak_mb = peak_kb / 1024.0;
    drawn = was_drawn;
    return true;
}

void BM_LargeLabDiagramInTheProgram(benchmark::State& state) {
    const Lab& lab = kLabs[state.range(0)];
    state.SetLabel(label_of(lab));
    double ms = 0, before = 0, peak = 0, drawn = 0, worst_ms = 0, worst_peak = 0;
    for (auto _ : state) {
        if (!run_probe(lab, ms, before, peak, drawn)) {
            state.SkipWithError("the diagram probe failed");
            return;
        }
        worst_ms = std::max(worst_ms, ms);
        worst_peak = std::max(worst_peak, peak);
    }
    state.counters["ms"] = worst_ms;
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = worst_peak;
    state.counters["drawn"] = drawn;
    state.counters["components"] = static_cast<double>(make_lab(lab).raw().components.size());
}
BENCHMARK(BM_LargeLabDiagramInTheProgram)
    ->DenseRange(0, static_cast<int>(std::size(kLabs)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_ChangeOverChainOnBothWorkbenches(benchmark::State& state) {
    const int switches = static_cast<int>(state.range(0));
    const Lab apparatus{"chain", switches, false}, board{"chain", switches, true};
    state.SetLabel("chain " + std::to_string(switches));
    std::vector<double> apparatus_ms, board_ms;
    for (auto _ : state) {
        double ms = 0, before = 0, peak = 0, drawn = 0;
        if (!run_probe(apparatus, ms, before, peak, drawn) || drawn != 1) {
            state.SkipWithError("the apparatus lab's chain was not drawn");
            return;
        }
        apparatus_ms.push_back(ms);
        if (!run_probe(board, ms, before, peak, drawn) || drawn != 1) {
            state.SkipWithError("the schematic board's chain was not drawn");
            return;
        }
        board_ms.push_back(ms);
    }
    const double a = median(apparatus_ms), b = median(board_ms);
    state.counters["apparatus_ms"] = a;
    state.counters["board_ms"] = b;
    state.counters["board_over_apparatus"] = a > 0 ? b / a : 0;
    state.counters["components"] = static_cast<double>(make_lab(board).raw().components.size());
}
BENCHMARK(BM_ChangeOverChainOnBothWorkbenches)
    ->Arg(200)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_LargeLabBuild(benchmark::State& state) {
    const Lab& lab = kLabs[state.range(0)];
    vt::testing::DiagramLab generated = make_lab(lab);
    const vt::WorkbenchRecords& records = generated.records();
    const vt::DiagramResult probe = vt::build_simplified_circuit_diagram(records, {});
    state.SetLabel(label_of(lab) + (probe.status == vt::DiagramStatus::Drawn ? "" : " NOT DRAWN"));
    state.counters["width"] = probe.canvas_width;
    state.counters["height"] = probe.canvas_height;
    for (auto _ : state) benchmark::DoNotOptimize(vt::build_simplified_circuit_diagram(records, {}));
}
BENCHMARK(BM_LargeLabBuild)->DenseRange(0, static_cast<int>(std::size(kLabs)) - 1)->Unit(benchmark::kMillisecond);

void BM_LargeLabView(benchmark::State& state) {
    vt::bench::bench_app();
    const Lab& lab = kLabs[state.range(0)];
    vt::testing::DiagramLab generated = make_lab(lab);
    const vt::DiagramResult r = vt::build_simplified_circuit_diagram(generated.records(), {});
    state.SetLabel(label_of(lab));
    vt::Canvas view(1600, 1000);
    // The middle of the drawing, where the most parts are in view.
    const int left = std::max(0, r.canvas_width / 2 - 800), top = std::max(0, r.canvas_height / 2 - 500);
    for (auto _ : state) {
        vt::draw_diagram_region(view, r, left, top, 0);
        benchmark::DoNotOptimize(view.image().constBits());
    }
}
BENCHMARK(BM_LargeLabView)->DenseRange(0, static_cast<int>(std::size(kLabs)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
