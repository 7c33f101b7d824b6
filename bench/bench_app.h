// The one Qt application of the benchmark program: a widget application,
// since the start-up benchmark builds the main window; offscreen unless a
// platform was chosen.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace vt::bench {

inline QApplication& bench_app() {
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "veltrane_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The environment of a probe program that a benchmark runs in a process of
// its own: a home of its own (`home`), so that the probe reads no settings of
// the machine's user, and offscreen unless a platform was chosen
// (QT_QPA_PLATFORM=xcb with a display measures the way to a real window).
inline std::vector<std::string> probe_environment(const std::string& home) {
    std::vector<std::string> env = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home};
    if (!std::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(entry);
    }
    return env;
}

}  // namespace vt::bench
