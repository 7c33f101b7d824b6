// The program's start-up in a process of its own, for the start-up benchmark:
// it starts as the program does and quits once the main window's first frame
// has been painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "app/program.h"

namespace {

// Quits after the first paint in a shown window, once the rest of that frame
// (the other widgets' paints of the same pass) is done.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window()->isVisible()) {
                seen_ = true;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    FirstFrame first_frame;
    qt.installEventFilter(&first_frame);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const auto app = vt::start_program(qt, arguments);
    return QApplication::exec();
}
