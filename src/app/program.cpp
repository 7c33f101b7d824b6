#include "app/program.h"

#include "apparatus/art/pictures.h"
#include "app/qt_setup.h"

namespace vt {

std::unique_ptr<Application> start_program(QApplication& qt, const std::vector<std::string>& arguments) {
    configure_qt_application(qt);
    // The pictures are drawn on other cores while the windows are built.
    begin_drawing_pictures();
    auto app = std::make_unique<Application>();
    app->start(arguments);
    return app;
}

}  // namespace vt
