// The eyedropper: a press takes the colour of the screen under the pointer
// as a colour bar's pick does, and so hands the work area over to the colour brush.
#include "apparatus/canvas/tools.h"
#include "workbench/tool_choice.h"

namespace vt {

void EyedropperTool::press(ApparatusContext& c, int, int) {
    pick_colour(c, c.tools, c.view.screen_colour_under_pointer());
}

}  // namespace vt
