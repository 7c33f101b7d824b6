// The one Qt application of the benchmark program: a widget application,
// since the start-up benchmark builds the main window; offscreen unless a
// platform was chosen.
#pragma once

#include <QApplication>
#include <cstdlib>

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

}  // namespace vt::bench
