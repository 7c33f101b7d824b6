// The delete tool of the grid boards: a press removes the pen stroke, arrow,
// note, wire or component under the pointer, the first that is there; a
// double click on empty board (its press removed nothing) removes every wire,
// junction, note, arrow and pen drawing, the components staying unconnected.
// Either is one more edit: undo brings back what went.
#pragma once

#include "workbench/grid_tools/board_adapter.h"
#include "workbench/grid_wiring.h"
#include "workbench/settings_page.h"

namespace vt {

template <GridToolBoard B>
class GridDeleteTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    void press(Context& c, int x, int y) override {
        auto& board = c.records;
        bool& hit = B::delete_hit(c);
        hit = false;
        c.area.show_settings_page(SettingsPage::Component);
        if (delete_drawing_item_at(board, c.edit, x, y, c.origin(), B::pen(c).current_drawing)) {
            hit = true;
            return;
        }
        if (const int w = B::wire_to_delete(c, x, y); w > 0) {
            // The wires it touched keep their cuts.
            hit = true;
            remove_grid_wire(board, w);
            c.edit.commit(B::edited(PanelUpdate::Keep));
            return;
        }
        if (const int k = B::component_at(c, x, y); k > 0) {
            hit = true;
            const PanelUpdate panel = B::remove_component(c, k);
            c.edit.commit(B::edited(panel));
        }
    }

    void double_click(Context& c, int, int) override {
        if (B::delete_hit(c)) return;
        if (!c.records.clear_besides_components()) return;
        B::pen(c).current_drawing = 0;
        c.edit.commit(B::edited(PanelUpdate::Keep));
    }

    std::optional<std::string_view> hint(const Context&) const override { return B::DELETE_HINT; }

    ToolFace face(const Context&) const override { return component_page_face(ToolPointer::Eraser, B::DELETE_HINT); }
};

}  // namespace vt
