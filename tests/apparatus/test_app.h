// The one QApplication of a test program that shows widgets, made on first
// use (CTest runs the tests headless). Shared by the apparatus tests and the
// application tests.
#pragma once

#include <QApplication>

namespace vt {

inline void ensure_test_app() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "veltrane_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace vt
