/*
 * Side windows that call their owner's closing callback once and then delete themselves, and two
 * helpers for building such windows: a status line and a left-press hook on a canvas.
 */
#include "platform/closing_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <utility>

#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {

ClosingWindow::ClosingWindow(QWidget* owner, std::function<void()> on_close)
    : QWidget(owner, side_window_flags()), on_close_(std::move(on_close)) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void ClosingWindow::discard(QWidget* window) {
    // The callback is dropped before deletion, so it never runs for a discarded window; a window
    // of any other type is simply deleted.
    if (auto* w = dynamic_cast<ClosingWindow*>(window)) w->on_close_ = nullptr;
    delete window;
}

void ClosingWindow::closeEvent(QCloseEvent* event) {
    // A moved-from std::function is left in an unspecified state, so the member is cleared
    // explicitly; the callback can then run at most once, even if it closes the window again.
    if (auto f = std::move(on_close_)) {
        on_close_ = nullptr;
        f();
    }
    event->accept();
}

QLabel* add_status_line(QWidget* window, const std::string& name, const QRect& geometry) {
    auto* bar = new QStatusBar(window);
    bar->setObjectName(to_qstring(name));
    bar->setSizeGripEnabled(false);
    bar->setGeometry(geometry);
    auto* text = new QLabel(bar);
    // Stretch 1 lets the label take all of the bar's width.
    bar->addWidget(text, 1);
    return text;
}

void on_left_presses(CanvasWidget* canvas, const std::function<void(int x, int y)>& press) {
    const auto left = [press](int button, int x, int y) {
        if (button == LEFT_BUTTON) press(x, y);
    };
    canvas->on_press = left;
    canvas->on_double_click = left;
}

}  // namespace vt
