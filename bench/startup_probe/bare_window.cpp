// The smallest Qt program that shows a window: the yardstick of the start-up
// benchmark. It starts Qt, shows one empty window maximised, as Veltrane shows
// its main window, and quits once that window's first frame has been painted.
#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    FirstFrame first_frame;
    qt.installEventFilter(&first_frame);
    QWidget window;
    window.setWindowTitle(QStringLiteral("probe"));
    window.showMaximized();
    return QApplication::exec();
}
