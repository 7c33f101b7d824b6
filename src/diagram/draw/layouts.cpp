#include "diagram/draw/layouts.h"

namespace vt {

// The layout engine takes this over; until then these composites leave their
// boxes empty.
bool draw_layout_composite(DiagramDrawContext&, const DiagramItemCall&) { return false; }

}  // namespace vt
