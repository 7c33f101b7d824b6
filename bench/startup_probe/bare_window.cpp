// The smallest Qt program that shows a window: the yardstick of the start-up
// benchmark. It starts Qt, shows one empty window maximised, as Veltrane shows
// its main window, and quits once that window's first frame has been painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
    QWidget window;
    window.setWindowTitle(QStringLiteral("probe"));
    window.showMaximized();
    return QApplication::exec();
}
