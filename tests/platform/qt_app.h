// The one QApplication of a test program, made on first use and headless
// unless a platform was chosen. The window and picture tests take it as it
// comes (ensure_test_app); the drawing tests that compare text pixels also
// get the font substitutions the program installs at start-up (qt_app).
#pragma once

#include <QApplication>

#include <cstdlib>

#include "platform/services.h"

namespace vt {

inline void ensure_test_app() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "veltrane_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

namespace test {

inline QApplication& qt_app() {
    static const bool fonts_installed = [] {
        ensure_test_app();
        install_font_substitutions();
        return true;
    }();
    (void)fonts_installed;
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace test
}  // namespace vt
