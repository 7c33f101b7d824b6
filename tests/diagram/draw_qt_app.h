// One QApplication for the diagram's tests, headless unless a platform was chosen.
#pragma once

#include <QApplication>

#include <cstdlib>

#include "platform/services.h"

namespace vt::test {

inline QApplication& diagram_qt_app() {
    static int argc = 1;
    static char name[] = "test_diagram";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        install_font_substitutions();
        return a;
    }();
    return *app;
}

}  // namespace vt::test
