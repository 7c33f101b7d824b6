// Window operations the workbenches use beyond plain Qt: named controls,
// bringing a window forward, the side windows that belong to a workbench
// window and where they may stand, the screen width, wheel notches and the
// caret position of an edit box.
#pragma once

#include <QRect>
#include <QWidget>

#include <string>
#include <utility>

#include "core/model.h"
#include "platform/qt_text.h"

namespace vt {

// Creates a control whose objectName is its name in the program (for
// example "实物前画板"), so that it can be found and styled by that name.
template <class T, class... Args>
T* make_control(QWidget* parent, const std::string& name, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(to_qstring(name));
    return control;
}

// The control of that name under the root (the root itself included), or null.
template <class T = QWidget>
T* find_control(QWidget* root, const std::string& name) {
    if (!root) return nullptr;
    const QString qname = to_qstring(name);
    if (root->objectName() == qname) {
        if (T* self = qobject_cast<T*>(root)) return self;
    }
    return root->findChild<T*>(qname);
}

// Shows the window, raises it above the others and gives it the keyboard focus.
void bring_to_front(QWidget* window);

// Width in pixels of the screen the program runs on (0 when there is none).
int screen_width();

// ---- side windows -------------------------------------------------------------
// A side window (an instrument panel, the simplified diagram) belongs to the
// workbench window it was opened from: it stays above that window, so that a
// click on the (maximised) workbench never buries it, and it goes with it.

// The flags of a side window; `extra` adds buttons such as minimise.
Qt::WindowFlags side_window_flags(Qt::WindowFlags extra = {});

// Gives a side window to another owner (null: none), keeping its flags, its
// place and whether it is shown.
void set_side_window_owner(QWidget* window, QWidget* owner);

// The part of the screen a window may take (task bars and panels left out):
// the screen of the widget's window, else the primary screen; empty without
// a screen.
QRect available_screen_area(const QWidget* widget);

// A window frame moved, never resized, so that no part of it lies outside the
// area: beyond the right or bottom edge it moves left or up, beyond the left
// or top edge right or down. A frame wider or higher than the area keeps its
// left or top edge on the area's, so that its title bar stays in reach.
QRect fit_into_area(const QRect& frame, const QRect& area);

// The size of a side window with its frame (title bar and borders): its own
// frame once the window system has framed it, else a frame like its owner's.
QSize side_window_frame_size(const QWidget* window);

// Places a side window so that its frame (title bar and borders included)
// has its top-left corner at `frame_top_left`, moved by fit_into_area into
// `area`. Works before the window is first shown and while the window system
// has not yet framed it: the frame is then taken to be like its owner's.
void place_side_window(QWidget* window, QPoint frame_top_left, const QRect& area);

// Whole wheel notches in a wheel delta (120 per notch, truncated toward zero).
inline int wheel_notches(int angle_delta) { return angle_delta / 120; }

// Where the caret stands inside a multi-line edit box (QPlainTextEdit,
// QTextEdit), in the box's own coordinates: the top-left of the caret, which
// is where the text of its line starts. Other widgets report what their input
// method query gives.
Point caret_position(QWidget* edit);

}  // namespace vt
