// The test pen on 家电前画板.
#include "household/analysis/test_pen.h"
#include "household/canvas/tools/tools.h"

namespace vt {

// The grip pointer is worked out from the previous grip, the live set and what lies under the tip.
// The view's pointer is set only when the grip actually changes.
void HouseholdTestPenTool::press(HouseholdContext& c, int x, int y) {
    const PenCursor before = c.gesture.pen_cursor;
    c.gesture.pen_cursor = pen_cursor_after_press(before, c.analysis.live_set, pen_tip_at(c.records, c.grid, x, y));
    if (c.gesture.pen_cursor != before) c.view.set_pen_pointer(c.gesture.pen_cursor);
}

void HouseholdTestPenTool::move(HouseholdContext& c, int x, int y) {
    // The big pen picture is turned on by the first move that finds it hidden.
    if (!c.view.big_pen_picture_shown()) c.view.show_big_pen_picture(true);
    const PenCursor before = c.gesture.pen_cursor;
    c.gesture.pen_cursor = pen_cursor_after_move(before, c.analysis.live_set, pen_tip_at(c.records, c.grid, x, y));
    if (c.gesture.pen_cursor != before) c.view.set_pen_pointer(c.gesture.pen_cursor);
}

void HouseholdTestPenTool::activate(HouseholdContext& c) {
    // With no grip known, the pointer is left at the face's arrow.
    if (c.gesture.pen_cursor != PenCursor::None) c.view.set_pen_pointer(c.gesture.pen_cursor);
}

}  // namespace vt
