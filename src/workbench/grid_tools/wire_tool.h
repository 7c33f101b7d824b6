// The wire tool of the grid boards, drawn node by node: a press on a terminal
// or a wire begins a wire, a press on any other node adds a bend (straightened
// onto the last node's row or column), a press on a terminal or a wire ends
// it there. A right press, a double click or the loss of the focus ends it
// where it stands, its last end free. The board changes only when the wire is
// laid (workbench/grid_wire.h), both its ends joined at once, as one edit.
#pragma once

#include <cstdlib>

#include "workbench/grid_tools/board_adapter.h"
#include "workbench/grid_wire.h"
#include "workbench/grid_wiring.h"
#include "workbench/settings_page.h"

namespace vt {

// Forgets the wire being drawn; the board stays as it is.
template <GridToolBoard B>
void drop_grid_wire(typename B::Context& c) {
    B::wire_drawing(c) = false;
    B::wire_in_progress(c).points.clear();
    B::wire_start_dot(c) = false;
    B::rubber_band_off(c);
}

// Ends the wire being drawn where it stands: a wire of two points or more is
// laid (its start joined, its last end free) as one edit; a single point
// never reached the board and leaves nothing to take away.
template <GridToolBoard B>
void finish_grid_wire(typename B::Context& c) {
    B::button_down(c) = false;
    Change change = Change::view_only();
    if (B::wire_in_progress(c).points.size() >= 2) {
        lay_grid_wire(c.records, B::wire_in_progress(c), false, B::join_wire_end);
        change = B::edited(PanelUpdate::Keep);
    }
    drop_grid_wire<B>(c);
    c.edit.commit(change);
}

template <GridToolBoard B>
class GridWireTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    void press(Context& c, int x, int y) override {
        auto& board = c.records;
        c.area.show_settings_page(SettingsPage::Component);
        if (board.components.empty()) return;  // nothing to wire
        const std::optional<GridPoint> snapped = B::snap(c, x, y);
        if (!snapped) return;
        GridPoint p = *snapped;
        bool& drawing = B::wire_drawing(c);
        Wire& wire = B::wire_in_progress(c);
        GridPoint& last = B::last_wire_point(c);

        // Wires run along rows and columns: a node off both is brought onto the
        // row or column of the last node, whichever it is further along.
        if (!wire.points.empty() && p.col != last.col && p.row != last.row) {
            if (std::abs(p.col - last.col) >= std::abs(p.row - last.row)) p.row = last.row;
            else p.col = last.col;
        }
        if (drawing && p == last) return;

        const GridWireAt at = find_grid_wire_at(board.wires, p);
        // A wire already at the node takes precedence over a terminal there.
        const TerminalName terminal = at.wire == 0 ? B::terminal_at(board, p) : TerminalName();
        const bool connects = at.wire > 0 || !terminal.empty();
        const Point node{p.col, p.row};

        if (!drawing) {
            if (!connects) {
                // Not on a connection point: a press on a component selects it.
                if (const int hit = B::component_at(c, x, y)) {
                    board.selected = hit;
                    B::leave_tool(c);
                    c.edit.commit(SHOW_SELECTION);
                    return;
                }
                last = p;
                c.edit.commit(Change::view_only());
                return;
            }
            // The wire begins. The board is left as it is until the wire is
            // laid, so a wire given up leaves nothing behind and the laying is
            // one step back for undo; only the dot its start will make is shown.
            drawing = true;
            B::rubber_band_off(c);
            wire = Wire{};
            wire.number = take_grid_wire_number(board);
            wire.colour = board.current_colour;
            wire.points.push_back(node);
            B::wire_start_dot(c) = grid_wire_start_has_dot(board, p, wire.number, B::join_wire_end);
            last = p;
            c.edit.commit(Change::view_only());
            return;
        }

        if (!B::WIRE_MAY_END_WHERE_IT_BEGAN && at.wire == 0 && !terminal.empty() && wire.points.size() >= 2 &&
            wire.points.front() == node)
            return;
        B::rubber_band_off(c);
        wire.points.push_back(node);
        last = p;
        if (connects) {
            // Ends on another wire, which is cut there, or on a terminal.
            lay_grid_wire(board, wire, true, B::join_wire_end);
            drop_grid_wire<B>(c);
            c.edit.commit(B::edited(PanelUpdate::Keep));
            return;
        }
        // Any other node is a bend: it joins nothing, even where it crosses a
        // wire or passes a terminal.
        c.edit.commit(Change::view_only());
    }

    void move(Context& c, int x, int y) override {
        if (B::wire_drawing(c)) B::rubber_band(c, x, y);
    }

    // A wire being drawn follows the pointer whatever tool is current.
    bool follow(Context& c, int x, int y) override {
        if (!B::wire_drawing(c)) return false;
        move(c, x, y);
        return true;
    }

    void double_click(Context& c, int, int) override {
        if (B::wire_drawing(c)) finish_grid_wire<B>(c);
    }

    // Ends the wire being drawn, or with none leaves the tool.
    bool right_press(Context& c, int, int) override {
        if (B::wire_drawing(c)) finish_grid_wire<B>(c);
        else B::leave_tool(c);
        return true;
    }

    void cancel(Context& c) override {
        if (B::wire_drawing(c)) finish_grid_wire<B>(c);
    }

    std::optional<std::string_view> hint(const Context& c) const override { return B::wire_hint(c); }

    ToolFace face(const Context&) const override {
        return {.pointer = ToolPointer::Arrow,
                .page = SettingsPage::Component,
                .bar_pointer = ToolPointer::Arrow,
                .hint = B::WIRE_HINT,
                .note_editing = false,
                .takes_colour = true};
    }

    void leave(Context& c) override {
        if (B::WIRE_ENDS_WITH_ITS_TOOL) cancel(c);
    }
};

}  // namespace vt
