// The pages of a workbench's settings panel, in the tab order every panel
// shares: the component page first, then the note, arrow and pen pages. Only
// the household lab has the fifth, the test pen's.
#pragma once

namespace vt {

enum class SettingsPage : int {
    Component = 0,
    Note = 1,
    Arrow = 2,
    Pen = 3,
    TestPen = 4,
};

}  // namespace vt
