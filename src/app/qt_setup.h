// The settings of the Qt application object the program runs in.
#pragma once

#include <QString>

class QApplication;

namespace vt {

// The face the interface's Chinese characters are taken from.
inline const QString UI_CHINESE_FACE = QStringLiteral("Noto Sans CJK SC");

// Names the application and installs Qt's own Chinese translations, so the
// standard dialogs and buttons (the file dialogs' 查找范围, 保存, 取消 …)
// speak the language of the rest of the program. Window titles are the ones
// the program sets: no display name is appended to them. The interface's
// Chinese is written in the simplified Chinese face (UI_CHINESE_FACE).
// Call before any window is made.
void configure_qt_application(QApplication& app);

}  // namespace vt
