// The program's start-up in a process of its own, for the start-up benchmark:
// it starts as the program does and quits once the main window's first frame
// has been painted.
#include <QApplication>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/early_start.h"
#include "first_frame.h"

int main(int argc, char** argv) {
    vt::EarlyStart early;
    QApplication qt(argc, argv);
    early.join();
    FirstFrame first_frame;
    qt.installEventFilter(&first_frame);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const auto app = vt::start_program(qt, arguments);
    return QApplication::exec();
}
