// The one QApplication of the apparatus drawing and canvas tests, made on
// first use (CTest runs them headless).
#pragma once

#include <QApplication>

namespace vt::testpics {

inline void ensure_test_app() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "apparatus_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace vt::testpics
