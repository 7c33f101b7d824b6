// The arrow tool of a workbench with drawing tools: the press sets the start,
// the moves show the arrow (stored at once when it reaches the margin of the
// work area), the release stores it.
#pragma once

#include "workbench/grid_tools/board_adapter.h"
#include "workbench/settings_page.h"

namespace vt {

template <DrawingToolBoard B>
class GridArrowTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    void press(Context& c, int x, int y) override {
        c.area.show_settings_page(SettingsPage::Arrow);
        B::button_down(c) = true;
        begin_arrow(B::arrow(c), x, y);
    }

    void move(Context& c, int x, int y) override {
        if (!B::button_down(c)) return;
        const ArrowMove m = follow_arrow(B::arrow(c), c.edit, x, y, c.area.work_area_width(),
                                         c.area.work_area_height(), c.origin(), B::DRAWING_TOOLS);
        // Stored at the margin: the moves until the release draw nothing more.
        if (m == ArrowMove::Committed) B::button_down(c) = false;
    }

    void release(Context& c, int x, int y) override {
        finish_arrow(B::arrow(c), c.edit, x, y, c.origin());
    }

    // The arrow follows the pointer while its button is down and the arrow
    // tool is still the current one.
    bool follow(Context& c, int x, int y) override {
        if (!B::button_down(c) || !c.records.current_tool.is(ToolId::Arrow)) return false;
        move(c, x, y);
        return true;
    }

    bool finish(Context& c, int x, int y) override {
        const ArrowGesture& arrow = B::arrow(c);
        if (!arrow.in_progress && !(B::ARROW_OWNS_RELEASE_FROM_PRESS && arrow.armed)) return false;
        release(c, x, y);
        return true;
    }

    // The drawing tools clear the hint line.
    std::optional<std::string_view> hint(const Context&) const override { return std::string_view(); }

    ToolFace face(const Context&) const override {
        return {.pointer = ToolPointer::Arrow,
                .page = SettingsPage::Arrow,
                .bar_pointer = ToolPointer::Arrow,
                .hint = std::string_view(),
                .note_editing = false,
                .takes_colour = true};
    }
};

}  // namespace vt
