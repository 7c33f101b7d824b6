// Real elements in the diagram: the leads from the edges of the element's box
// to its symbol, the common lead of a three-terminal element, the symbol with
// its label, and the numbered marks where floating parts of the circuit hang.
#pragma once

#include <string>

#include "diagram/draw/item.h"

namespace vt {

// Draws the real element of `call` (set up by draw_diagram_item) in its box.
// `three_terminal` is true for an element whose three ports stayed on three
// different nets: it gets a common lead from the top (stub side 0) or the
// bottom (any other stub side) of its box to its symbol.
void draw_leaf_item(DiagramDrawContext& ctx, const DiagramItem& call, bool three_terminal);

// Draws the element's label and its 34 x 24 symbol centred on (cx, cy),
// chosen by the element's name, state and end mark, the workbench shown, and
// for three-terminal elements by how the builder collapsed them, the stub
// side and the side word. Leaves the pen and text black and the font Arial.
void draw_diagram_leaf_element(DiagramDrawContext& ctx, const std::string& token, int cx, int cy,
                               int stub_side, const std::string& side_word);

// The face and size of the floating-part numbers.
inline constexpr const char* DIAGRAM_FONT_FACE = "Arial";
inline constexpr int TAG_NUMBER_POINTS = 9;

}  // namespace vt
