// Program entry: the Qt application, the application object and its start-up,
// then the message loop until the main window closes.
#include <QApplication>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/qt_setup.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    vt::configure_qt_application(qt);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    vt::Application app;
    app.start(arguments);
    return QApplication::exec();
}
