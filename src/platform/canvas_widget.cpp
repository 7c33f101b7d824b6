/*
 * Turns Qt's paint, resize, mouse and wheel events into the widget's callbacks and keeps the front
 * Canvas the same size as the widget. present and present_region copy a back canvas, or a region
 * of it, onto the front and schedule a repaint of the copied area. paintEvent then draws the
 * damaged rectangle of the front image. Every entry point that touches the front calls sync_size
 * first. Mouse positions are truncated to whole pixels, and buttons are mapped to MouseButtons
 * values.
 */
#include "platform/canvas_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {

namespace {

// Maps the one button behind a press, release or double click; any button other than left, right
// or middle reports NO_BUTTON.
int button_of(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return LEFT_BUTTON;
    case Qt::RightButton: return RIGHT_BUTTON;
    case Qt::MiddleButton: return MIDDLE_BUTTON;
    default: return NO_BUTTON;
    }
}

// Moves report every button held, so this builds a mask: left and right held together give 1 | 2 =
// 3.
int buttons_of(Qt::MouseButtons b) {
    int mask = NO_BUTTON;
    if (b & Qt::LeftButton) mask |= LEFT_BUTTON;
    if (b & Qt::RightButton) mask |= RIGHT_BUTTON;
    if (b & Qt::MiddleButton) mask |= MIDDLE_BUTTON;
    return mask;
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, const std::string& name) : QWidget(parent) {
    if (!name.empty()) setObjectName(to_qstring(name));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The front image follows the widget's size when it is next drawn or
    // read (sync_size), not at each resize: a window laid out several times
    // before it shows would otherwise make and clear a picture each time.
}

// A new image is filled with the background, then the old front is copied to its top-left corner,
// so growing keeps what was shown and shrinking crops it; front_ is mutable so the const front()
// can do this.
void CanvasWidget::sync_size() const {
    if (front_.width() == width() && front_.height() == height()) return;
    Canvas resized(width(), height(), background_);
    resized.copy_from(front_, 0, 0);
    front_ = std::move(resized);
}

void CanvasWidget::present(const Canvas& back) {
    sync_size();
    front_.copy_from(back, 0, 0);
    update();
}

void CanvasWidget::present_region(const Canvas& back, int sx, int sy, int w, int h, int dx, int dy) {
    sync_size();
    front_.copy_region(back, sx, sy, w, h, dx, dy);
    // Only the destination rectangle is scheduled for repainting.
    update(QRect(dx, dy, w, h));
}

void CanvasWidget::refresh() { update(); }

void CanvasWidget::paintEvent(QPaintEvent* event) {
    sync_size();
    QPainter p(this);
    const QRect r = event->rect();
    // The source rectangle equals the damaged rectangle, so widget and image coordinates coincide;
    // with WA_OpaquePaintEvent nothing is painted underneath first.
    p.drawImage(r.topLeft(), front_.image(), r);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    const QSize s = event->size();
    if (on_resize) on_resize(s.width(), s.height());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (on_press) on_press(button_of(event->button()), p.x(), p.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (on_release) on_release(button_of(event->button()), p.x(), p.y());
}

// The second press of a double click arrives here only: press, release,
// double click, release.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (on_double_click) on_double_click(button_of(event->button()), p.x(), p.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (on_move) on_move(buttons_of(event->buttons()), p.x(), p.y());
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
    // Partial deltas from fine-grained wheels add up here; 120 units make a notch, and whatever
    // wheel_notches leaves unused stays in wheel_rest_ for the next event; the event is accepted
    // even without a whole notch.
    wheel_rest_ += event->angleDelta().y();
    const int notches = wheel_notches(wheel_rest_);
    wheel_rest_ -= notches * 120;
    event->accept();
    if (notches == 0) return;
    const QPoint p = event->position().toPoint();
    if (on_wheel) on_wheel(notches, p.x(), p.y());
}

void CanvasWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (on_leave) on_leave();
}

}  // namespace vt
