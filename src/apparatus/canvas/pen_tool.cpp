// The pen tool: a press starts a stroke, the moves draw it and the release
// stores it.
#include "apparatus/canvas/tools.h"

namespace vt {

void PenTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Pen);
    c.gesture.button_down = true;
    begin_stroke(c.gesture.pen, c.records, x, y, {}, c.area.now_ms());
}

bool PenTool::follow(ApparatusContext& c, int x, int y) {
    PenGesture& pen = c.gesture.pen;
    if (!pen.stroke_in_progress) return false;
    // A free curve only adds its new piece to the picture shown; the
    // straight styles have the lab drawn again under the new line.
    if (follow_stroke(pen, c.edit, c.records.pen_line_style, x, y, {}) == StrokeMove::StrokeOnly)
        c.area.draw_path_over_picture(pen.stroke.points, pen.stroke.width, c.records.current_colour, {});
    return true;
}

bool PenTool::finish(ApparatusContext& c, int, int) {
    if (!c.gesture.pen.stroke_in_progress) return false;
    finish_stroke(c.gesture.pen, c.edit, c.area.now_ms());
    return true;
}

}  // namespace vt
