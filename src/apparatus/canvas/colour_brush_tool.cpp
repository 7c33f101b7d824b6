// The colour brush: a press gives the note, arrow, pen drawing or wire it
// hits the current colour.
#include "apparatus/canvas/tools.h"

namespace vt {

void ColourBrushTool::press(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    const Colour colour = lab.current_colour;
    if (const DrawingHit hit = hit_drawing_item(lab, x, y, {}); hit) {
        recolour_drawing_item(lab, hit, colour);
    } else if (!recolour_wire_at_point(c, x, y)) {
        return;
    }
    c.commit(Change::drawing());
}

}  // namespace vt
