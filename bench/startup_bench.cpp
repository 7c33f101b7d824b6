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

extern char** environ;

namespace {

void BM_StartUpFreshProcess(benchmark::State& state) {
    // A home of its own, so the probe reads no settings of the machine's user.
    // Offscreen unless a platform was chosen (QT_QPA_PLATFORM=xcb with a
    // display measures the way to a real window).
    QTemporaryDir home;
    std::vector<std::string> env_text = {"HOME=" + home.path().toStdString(),
                                         "XDG_RUNTIME_DIR=" + home.path().toStdString()};
    if (!std::getenv("QT_QPA_PLATFORM")) env_text.emplace_back("QT_QPA_PLATFORM=offscreen");
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env_text.push_back(entry);
    }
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
