// Drawing the schematic board: the dotted grid, the symbols with their names,
// letters, "P" marks and lead stubs, the wires, the junction dots, notes,
// arrows and pen strokes, and whatever a gesture has in hand: the wire being
// drawn with its rubber band, the arrow or stroke being drawn and the item
// being dragged. Every repaint draws everything on the back canvas, so the
// window shows it in one piece; the rubber band is part of the picture too.
#pragma once

#include "core/workbench.h"
#include "platform/canvas.h"
#include "schematic/art/symbols.h"
#include "schematic/gesture_state.h"
#include "schematic/grid.h"

namespace vt {

// Repaints the whole board on `back` and works the grid out anew from the
// canvas size (only `grid.shown` is read). The names and "P" marks follow
// display.schematic_names_shown and display.schematic_p_marks_shown.
void redraw_schematic_board(Canvas& back, const SchematicBoard& board, const SchematicGesture& gesture,
                            SchematicGrid& grid, const DisplaySettings& display,
                            const SchematicPictures& pictures);

// One symbol with its symbol box's top-left node at pixel (x, y): the picture,
// the name (or the letter of a round symbol when names are hidden), the "P"
// mark and the lead stubs. A code outside 1 .. 48 draws nothing.
void draw_schematic_component(Canvas& back, const Component& c, int x, int y, const DisplaySettings& display,
                              const SchematicPictures& pictures);
void draw_schematic_component_label(Canvas& back, const Component& c, int x, int y,
                                    const SchematicPictures& pictures);
// The 2-pixel stubs joining the picture's leads to the grid nodes of its terminals.
void draw_schematic_component_leads(Canvas& back, const Component& c, int x, int y);

// One wire segment between two grid points with the canvas's current pen,
// shifted by the scroll offset. Axis-parallel segments are lengthened by one
// pixel at one end so that the 2-px pen covers its nodes the way the symbols'
// leads do.
void draw_schematic_wire_segment(Canvas& back, const SchematicGrid& grid, GridPoint from, GridPoint to,
                                 int scroll_dx = 0, int scroll_dy = 0);

// The far end of the rubber band for the pointer at (x, y): from the last
// node the wire tool accepted, the band runs along the row or the column,
// whichever the pointer is further along (the row on a tie).
Point schematic_rubber_band_end(const SchematicGrid& grid, const SchematicGesture& gesture, int x, int y);

}  // namespace vt
