// The layouts of the composites made around three-terminal elements (the
// degenerate and source composites, the single and pair three-terminal
// composites and those of the cross pass): every kind of the diagram other
// than "*", "-", "|", "#", "@" and "&". draw_diagram_item calls this for such
// a kind once it has set up the call.
#pragma once

#include "diagram/draw/item.h"

namespace vt {

// Draws the composite of `call` by the layout of its kind (call.composite's
// merge operator). False when it has no layout for that kind, in which case
// nothing is drawn.
bool draw_layout_composite(DiagramDrawContext& ctx, const DiagramItem& call);

}  // namespace vt
