#include "schematic/grid.h"

#include <algorithm>

namespace vt {
namespace {

// Cells along one side and the pixel of the first node: at least 20 px of
// margin each side, an even count, the rest shared out equally.
void fit_axis(int length, int& cells, int& origin) {
    const int usable = length - 40;
    cells = usable > 0 ? usable / SCHEMATIC_CELL : 0;
    if (cells % 2 != 0) --cells;
    origin = (usable - cells * SCHEMATIC_CELL) / 2 + 20;
}

}  // namespace

Point schematic_node_pixel(const SchematicGrid& g, GridPoint p) {
    const auto at = [](int origin, int index) {
        constexpr long long kFar = 1LL << 28;
        return static_cast<int>(std::clamp(origin + static_cast<long long>(SCHEMATIC_CELL) * index, -kFar, kFar));
    };
    return {at(g.origin_x, p.col), at(g.origin_y, p.row)};
}

void compute_schematic_grid(SchematicGrid& grid, int width, int height) {
    fit_axis(height, grid.rows, grid.origin_y);
    fit_axis(width, grid.columns, grid.origin_x);
}

std::optional<GridPoint> snap_to_schematic_grid(const SchematicGrid& g, int x, int y) {
    const int half = SCHEMATIC_CELL / 2;
    int col = -1;
    for (int c = 0; c <= g.columns && col < 0; ++c) {
        const int nx = g.origin_x + SCHEMATIC_CELL * c;
        if (nx - half <= x && x <= nx + half) col = c;
    }
    int row = -1;
    for (int r = 0; r <= g.rows && row < 0; ++r) {
        const int ny = g.origin_y + SCHEMATIC_CELL * r;
        if (ny - half <= y && y < ny + half) row = r;
    }
    if (col < 0 || row < 0) return std::nullopt;
    return GridPoint{col, row};
}

}  // namespace vt
