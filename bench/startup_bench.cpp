// The start-up path, two ways.
//
// BM_StartUpFreshProcess runs the start-up probe, a program that starts as
// Veltrane does (Qt, the windows, the command line) and quits after the main
// window's first frame, in a new process each time, loading of the libraries
// and fonts included. Each iteration also runs the bare window probe, the
// smallest Qt program that shows a window and quits after its first paint, so
// that the two are measured side by side on a machine whose load changes.
// Two ratios of their median times: `over_bare` from launch to the process's
// exit, `first_frame_over_bare` from launch to the moment each probe reports
// its first frame done (without tearing down); `cpu_s` and `bare_cpu_s` are
// the processor time (user and system) of one start of each.
//
// A third probe, the text floor, shows only the texts of the main window's
// first frame (written down by the start-up probe once, before the runs), in
// their fonts and places, started as Veltrane starts: `text_floor_over_bare`
// and `text_floor_first_frame_over_bare` are its ratios to the bare window.
// No start of this interface can be cheaper than its text alone.
//
// BM_StartUp measures the application object and its start() inside this
// process; the pictures are drawn when first shown, once per process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/qt_setup.h"
#include "bench_app.h"

namespace {

struct ProbeRun {
    double seconds = 0;              // launch to exit
    double first_frame_seconds = 0;  // launch to the first frame done
    double cpu_seconds = 0;          // user and system time of the process
    bool ok = false;
};

// The probe's "first-frame <ns>" line: the steady clock (CLOCK_MONOTONIC,
// shared by every process) when its first frame was done.
std::optional<std::chrono::steady_clock::time_point> first_frame_reported(const std::string& output) {
    const std::string tag = "first-frame ";
    const std::size_t at = output.find(tag);
    if (at == std::string::npos) return std::nullopt;
    const long long ns = std::strtoll(output.c_str() + at + tag.size(), nullptr, 10);
    if (ns <= 0) return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
}

ProbeRun run_probe(const std::string& program, std::vector<char*>& env, std::string argument = {}) {
    ProbeRun run;
    std::string path = program;
    char* with_argument[] = {path.data(), argument.data(), nullptr};
    char* without[] = {path.data(), nullptr};
    char** argv = argument.empty() ? without : with_argument;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string output;
    char buffer[256];
    // Read up to the end of the first-frame line, not to the end of the pipe:
    // a process the probe starts (a session bus on an X display) may inherit
    // the pipe and hold it open after the probe has gone.
    auto line_done = [&output] {
        const std::size_t at = output.find("first-frame ");
        return at != std::string::npos && output.find('\n', at) != std::string::npos;
    };
    for (ssize_t n; !line_done() && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    run.cpu_seconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    const auto first_frame = first_frame_reported(output);
    if (first_frame) run.first_frame_seconds = std::chrono::duration<double>(*first_frame - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && first_frame;
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUpFreshProcess(benchmark::State& state) {
    QTemporaryDir home;
    std::vector<std::string> env_text = vt::bench::probe_environment(home.path().toStdString());
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    const std::string texts = home.filePath(QStringLiteral("first_frame_texts.tsv")).toStdString();
    if (!run_probe(VELTRANE_STARTUP_PROBE, env, "--first-frame-texts=" + texts).ok) {
        state.SkipWithError("the start-up probe could not write its first frame's texts");
        return;
    }

    std::vector<double> ours, bare, ours_first, bare_first, ours_cpu, bare_cpu, floor, floor_first;
    for (auto _ : state) {
        const ProbeRun b = run_probe(VELTRANE_BARE_WINDOW_PROBE, env);
        const ProbeRun o = run_probe(VELTRANE_STARTUP_PROBE, env);
        const ProbeRun f = run_probe(VELTRANE_TEXT_FLOOR_PROBE, env, texts);
        if (!b.ok || !o.ok || !f.ok) {
            state.SkipWithError(!b.ok   ? "the bare window probe failed"
                                : !o.ok ? "the start-up probe failed"
                                        : "the text floor probe failed");
            return;
        }
        state.SetIterationTime(o.seconds);
        ours.push_back(o.seconds);
        bare.push_back(b.seconds);
        ours_first.push_back(o.first_frame_seconds);
        bare_first.push_back(b.first_frame_seconds);
        ours_cpu.push_back(o.cpu_seconds);
        bare_cpu.push_back(b.cpu_seconds);
        floor.push_back(f.seconds);
        floor_first.push_back(f.first_frame_seconds);
    }
    state.counters["median_ms"] = median(ours) * 1e3;
    state.counters["bare_ms"] = median(bare) * 1e3;
    state.counters["over_bare"] = median(bare) > 0 ? median(ours) / median(bare) : 0;
    state.counters["first_frame_ms"] = median(ours_first) * 1e3;
    state.counters["bare_first_frame_ms"] = median(bare_first) * 1e3;
    state.counters["first_frame_over_bare"] = median(bare_first) > 0 ? median(ours_first) / median(bare_first) : 0;
    state.counters["cpu_s"] = median(ours_cpu);
    state.counters["bare_cpu_s"] = median(bare_cpu);
    state.counters["text_floor_first_frame_ms"] = median(floor_first) * 1e3;
    state.counters["text_floor_over_bare"] = median(bare) > 0 ? median(floor) / median(bare) : 0;
    state.counters["text_floor_first_frame_over_bare"] =
        median(bare_first) > 0 ? median(floor_first) / median(bare_first) : 0;
}
BENCHMARK(BM_StartUpFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_StartUp(benchmark::State& state) {
    QApplication& app = vt::bench::bench_app();
    vt::configure_qt_application(app);
    QTemporaryDir dir;
    for (auto _ : state) {
        vt::Application veltrane(dir.filePath(QStringLiteral("sysconfig.data")).toStdString());
        veltrane.start({});
        QApplication::processEvents();
        benchmark::DoNotOptimize(&veltrane);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
