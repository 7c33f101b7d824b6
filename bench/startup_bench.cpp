// The start-up path, two ways.
//
// BM_StartUpFreshProcess runs the start-up probe, a program that starts as
// Veltrane does (Qt, the pictures, the windows, the command line) and quits
// after the main window's first frame: launch to first frame, in a new
// process each time, loading of the libraries and fonts included.
//
// BM_StartUp measures the application object and its start() inside this
// process; the pictures are drawn once per process, so only its first
// repetition pays for them.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/qt_setup.h"
#include "bench_app.h"

namespace {

void BM_StartUpFreshProcess(benchmark::State& state) {
    QTemporaryDir home;
    std::vector<std::string> env_text = vt::bench::probe_environment(home.path().toStdString());
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::string program = VELTRANE_STARTUP_PROBE;
    char* argv[] = {program.data(), nullptr};

    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
            state.SkipWithError("the start-up probe could not be started");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
    }
}
BENCHMARK(BM_StartUpFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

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
