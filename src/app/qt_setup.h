// The settings of the Qt application object the program runs in.
#pragma once

class QApplication;

namespace vt {

// Names the application and installs Qt's own Chinese translations, so the
// standard dialogs and buttons (the file dialogs' 查找范围, 保存, 取消 …)
// speak the language of the rest of the program. Window titles are the ones
// the program sets: no display name is appended to them.
void configure_qt_application(QApplication& app);

}  // namespace vt
