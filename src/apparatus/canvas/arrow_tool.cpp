// The arrow tool: the arrow starts at the press point and grows with the
// moves; the release stores it.
#include "apparatus/canvas/tools.h"

namespace vt {

void ArrowTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Arrow);
    c.gesture.button_down = true;
    begin_arrow(c.gesture.arrow, x, y);
}

void ArrowTool::move(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (!g.button_down) return;
    // At the work area's margin the arrow is stored at once: the pointer
    // may leave the area and the release never come.
    if (follow_arrow(g.arrow, c.edit, x, y, c.area.work_area_width(), c.area.work_area_height(), {}) ==
        ArrowMove::Committed)
        g.button_down = false;
}

bool ArrowTool::finish(ApparatusContext& c, int x, int y) {
    if (!c.gesture.arrow.armed) return false;
    finish_arrow(c.gesture.arrow, c.edit, x, y, {});
    return true;
}

}  // namespace vt
