// The faces of the schematic component box's buttons: a small picture of
// each entry's symbol (the symbol of the kind's first orientation code, or
// the note, arrow and pen), shown beside the entry's caption.
#pragma once

#include <QImage>

#include "core/workbench.h"

namespace vt {

inline constexpr int SCHEMATIC_BOX_ICON_WIDTH = 24;
inline constexpr int SCHEMATIC_BOX_ICON_HEIGHT = 20;

// The picture of a box entry, transparent around its ink; null for a tool
// that is not in the box.
QImage schematic_box_icon(Tool entry);

}  // namespace vt
