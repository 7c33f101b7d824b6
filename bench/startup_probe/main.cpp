// The program's start-up in a process of its own, for the start-up benchmark:
// it starts as the program does and quits once the main window's first frame
// has been painted. With "--first-frame-texts=PATH" first on its command line
// it also writes that frame's texts to PATH, for the text floor probe.
#include <QApplication>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/early_start.h"
#include "first_frame.h"
#include "first_frame_texts.h"

int main(int argc, char** argv) {
    vt::EarlyStart early;
    QApplication qt(argc, argv);
    early.join();
    FirstFrame first_frame;
    qt.installEventFilter(&first_frame);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    bool texts_written = true;
    const std::string texts_option = "--first-frame-texts=";
    if (!arguments.empty() && arguments.front().rfind(texts_option, 0) == 0) {
        const QString path = QString::fromStdString(arguments.front().substr(texts_option.size()));
        arguments.erase(arguments.begin());
        first_frame.inspect = [path, &texts_written](QWidget* window) {
            texts_written = write_first_frame_texts(path, first_frame_texts(window));
        };
    }
    const auto app = vt::start_program(qt, arguments);
    const int code = QApplication::exec();
    return texts_written ? code : 2;
}
