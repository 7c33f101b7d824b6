// The 30-pixel grid of the schematic board. Every repaint works the grid out
// anew from the size of the work area, so the grid follows the window's
// size with no other bookkeeping; snapping and every hit test of the board
// use the grid of the last repaint.
#pragma once

#include <optional>

#include "core/model.h"

namespace vt {

// Pixels between two neighbouring grid nodes.
inline constexpr int SCHEMATIC_CELL = 30;

struct SchematicGrid {
    int rows = 0;       // cells down; always even
    int columns = 0;    // cells across; always even
    int origin_x = 0;   // pixel of node (0, 0)
    int origin_y = 0;
    bool shown = true;  // the dotted grid is drawn (the window's grid icon toggles it)
    friend bool operator==(const SchematicGrid&, const SchematicGrid&) = default;
};

// Sets rows, columns and origin for a work area of width x height pixels:
// a margin of at least 20 px all round, an even number of cells each way, the
// grid centred. `shown` is left alone. A canvas too small for two cells gets
// no cells (0 rows or columns) rather than a negative count.
void compute_schematic_grid(SchematicGrid& grid, int width, int height);

// Pixel of grid node (col, row). Positions read from a damaged file may lie
// anywhere: pixels are held within +-2^28, far off any screen, so that the
// offsets added to them never overflow.
Point schematic_node_pixel(const SchematicGrid& g, GridPoint p);

// The node a pixel snaps to: within 15 px of a node column (both ends
// included) and of a node row (the lower end included, the upper excluded),
// lowest column and row first, so a pixel exactly between two nodes snaps to
// the left column but to the lower row. Nothing outside the grid's bands.
std::optional<GridPoint> snap_to_schematic_grid(const SchematicGrid& grid, int x, int y);

}  // namespace vt
