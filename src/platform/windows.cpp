#include "platform/windows.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

#include "platform/services.h"

namespace vt {

void bring_to_front(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    top->show();
    top->raise();
    top->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
}

int screen_width() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// ---- side windows -------------------------------------------------------------

namespace {

// The frame's border widths round a shown window; zero while the window
// system has not framed it yet (and always without a window manager).
QMargins known_frame_margins(const QWidget* w) {
    if (!w || !w->isVisible()) return {};
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QWidget* owner_of(const QWidget* window) {
    QWidget* parent = window ? window->parentWidget() : nullptr;
    return parent ? parent->window() : nullptr;
}

// The window's frame margins, or, while it has none yet, its owner's: the
// window manager frames a side window as it framed the owner.
QMargins expected_frame_margins(const QWidget* window, bool* framed = nullptr) {
    const QMargins own = known_frame_margins(window);
    if (framed) *framed = !own.isNull();
    return own.isNull() ? known_frame_margins(owner_of(window)) : own;
}

}  // namespace

Qt::WindowFlags side_window_flags(Qt::WindowFlags extra) {
    // A dialog-type window is what window systems keep above its owner (on
    // X11 it is named transient for it); a plain window with a parent is not.
    return Qt::Dialog | extra;
}

void set_side_window_owner(QWidget* window, QWidget* owner) {
    if (!window || owner_of(window) == owner) return;
    const bool shown = window->isVisible();
    const QPoint place = window->pos();
    // setParent hides a window and forgets nothing else that matters here.
    window->setParent(owner, window->windowFlags());
    window->move(place);
    if (shown) window->show();
}

QRect available_screen_area(const QWidget* widget) {
    const QWidget* top = widget ? widget->window() : nullptr;
    const QScreen* screen = top ? top->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect fit_into_area(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    QRect r = frame;
    // Right and bottom first, so that a frame too large for the area ends
    // with its left and top edges on the area's.
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QSize side_window_frame_size(const QWidget* window) {
    return window ? window->size().grownBy(expected_frame_margins(window)) : QSize();
}

void place_side_window(QWidget* window, QPoint frame_top_left, const QRect& area) {
    if (!window) return;
    bool framed = false;
    const QMargins margins = expected_frame_margins(window, &framed);
    const QRect fitted = fit_into_area(QRect(frame_top_left, window->size().grownBy(margins)), area);
    if (window->isVisible() && !framed) {
        // A shown window that has no frame yet is moved by its inner corner:
        // where the frame will be once the window manager has framed it.
        window->move(fitted.topLeft() + QPoint(margins.left(), margins.top()));
    } else {
        // Framed, or not shown yet: Qt places the frame's corner.
        window->move(fitted.topLeft());
    }
    // The frame taken from the owner may differ a little from the one the
    // window gets: once it has it, the window is fitted again.
    Timer::single_shot(300, window, [window, area] {
        const QRect frame = window->frameGeometry();
        const QRect again = fit_into_area(frame, area);
        if (again != frame) window->move(again.topLeft());
    });
}

Point caret_position(QWidget* edit) {
    if (!edit) return {};
    QRect r;
    QWidget* viewport = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) {
        r = plain->cursorRect();
        viewport = plain->viewport();
    } else if (auto* rich = qobject_cast<QTextEdit*>(edit)) {
        r = rich->cursorRect();
        viewport = rich->viewport();
    } else {
        r = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
    const QPoint p = viewport ? viewport->mapTo(edit, r.topLeft()) : r.topLeft();
    return {p.x(), p.y()};
}

}  // namespace vt
