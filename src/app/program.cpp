/*
 * Configures Qt first, then constructs the Application, which needs an existing QApplication. It
 * runs the start-up and returns ownership to the caller.
 */
#include "app/program.h"

#include "app/qt_setup.h"

namespace vt {

std::unique_ptr<Application> start_program(QApplication& qt, const std::vector<std::string>& arguments) {
    configure_qt_application(qt);
    auto app = std::make_unique<Application>();
    app->start(arguments);
    return app;
}

}  // namespace vt
