// The colour brush of the grid boards: a press gives the current colour to
// the pen stroke, arrow or note under the pointer, else to the wire through
// the node there. Components keep their colours.
#pragma once

#include "workbench/grid_tools/board_adapter.h"
#include "workbench/grid_wiring.h"

namespace vt {

template <GridToolBoard B>
class GridRecolourTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    void press(Context& c, int x, int y) override {
        auto& board = c.records;
        const Colour colour = board.current_colour;
        if (const DrawingHit hit = hit_drawing_item(board, x, y, c.origin())) {
            recolour_drawing_item(board, hit, colour);
        } else {
            const std::optional<GridPoint> node = B::snap(c, x, y);
            if (!node) return;
            const GridWireAt at = find_grid_wire_at(board.wires, *node);
            if (at.wire == 0) return;
            board.wires[static_cast<std::size_t>(at.wire - 1)].colour = colour;
        }
        c.edit.commit(Change::drawing());
    }

    // Chosen by a colour bar, the brush keeps the page and the hint shown there.
    ToolFace face(const Context&) const override { return {.pointer = ToolPointer::Brush}; }
};

}  // namespace vt
