// Window operations the workbenches use beyond plain Qt: named controls,
// bringing a window forward, the screen width, wheel notches and the caret
// position of an edit box.
#pragma once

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

// Whole wheel notches in a wheel delta (120 per notch, truncated toward zero).
inline int wheel_notches(int angle_delta) { return angle_delta / 120; }

// Where the caret stands inside a multi-line edit box (QPlainTextEdit,
// QTextEdit), in the box's own coordinates: the top-left of the caret, which
// is where the text of its line starts. Other widgets report what their input
// method query gives.
Point caret_position(QWidget* edit);

}  // namespace vt
