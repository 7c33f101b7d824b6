// The layouts of the source band ("*"), series ("-"), parallel ("|"),
// bridge ("#"), self-loop ("@") and dangling group ("&") composites.
#pragma once

#include "diagram/draw/item.h"

namespace vt {

// Draws `call`'s composite when its kind is one of the six; false otherwise.
bool draw_simple_composite(DiagramDrawContext& ctx, const DiagramItem& call);

}  // namespace vt
