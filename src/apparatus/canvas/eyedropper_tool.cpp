// The eyedropper: a press takes the colour of the screen under the pointer
// as the current colour and hands the work area over to the colour brush.
#include "apparatus/canvas/tools.h"

namespace vt {

void EyedropperTool::press(ApparatusContext& c, int, int) {
    c.records.current_colour = c.view.screen_colour_under_pointer();
    c.view.show_current_colour();
    c.records.current_tool = TOOL_COLOUR;
    c.view.set_canvas_cursor(CanvasCursor::Colour);
}

}  // namespace vt
