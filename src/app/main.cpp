// Program entry: what is done before Qt starts, the Qt application, the
// program's start with the command line, then the message loop until the
// main window closes.
#include <QApplication>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/early_start.h"

int main(int argc, char** argv) {
    vt::EarlyStart early;
    QApplication qt(argc, argv);
    early.join();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const auto app = vt::start_program(qt, arguments);
    return QApplication::exec();
}
