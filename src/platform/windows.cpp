#include "platform/windows.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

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
