// The text floor of the start-up benchmark: the cheapest program that shows
// what the main window's first frame shows in text. It prepares the start as
// Veltrane does and sets the interface font as Veltrane does, then shows one
// maximised window with nothing but the first frame's texts, each in its font
// at its place, read from the file the start-up probe wrote (the one argument),
// and quits once that window's first frame has been painted. Measured beside
// the bare window probe, it tells how much of a start the interface's text
// costs before any control, picture or layout is made.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/qt_setup.h"
#include "first_frame.h"
#include "first_frame_texts.h"
#include "platform/early_start.h"

int main(int argc, char** argv) {
    vt::EarlyStart early;
    QApplication qt(argc, argv);
    early.join();
    if (argc < 2) return 2;
    FirstFrame first_frame;
    qt.installEventFilter(&first_frame);
    vt::configure_qt_application(qt);
    const std::vector<FrameText> texts = read_first_frame_texts(QString::fromLocal8Bit(argv[1]));
    if (texts.empty()) return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("probe"));
    for (const FrameText& t : texts) {
        auto* label = new QLabel(t.text, &window);
        label->setFont(t.font);
        label->setWordWrap(t.text.contains(QLatin1Char('\n')) || label->sizeHint().width() > t.place.width());
        label->setGeometry(t.place);
    }
    window.showMaximized();
    return QApplication::exec();
}
