// The pen of a workbench with drawing tools: a stroke from the press to the
// release in the current line style, joining the last drawing when begun soon
// enough after it.
#pragma once

#include "workbench/grid_tools/board_adapter.h"

namespace vt {

template <DrawingToolBoard B>
class GridPenTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    // The pen keeps whatever settings page is shown.
    void press(Context& c, int x, int y) override {
        B::button_down(c) = true;
        begin_stroke(B::pen(c), c.records, x, y, c.origin(), c.area.now_ms());
    }

    void move(Context& c, int x, int y) override {
        PenGesture& pen = B::pen(c);
        if (!pen.stroke_in_progress) return;
        if (follow_stroke(pen, c.edit, c.records.pen_line_style, x, y, c.origin()) == StrokeMove::StrokeOnly)
            c.area.draw_path_over_picture(pen.stroke.points, pen.stroke.width, pen.stroke.colour, c.origin());
    }

    void release(Context& c, int, int) override {
        finish_stroke(B::pen(c), c.edit, c.area.now_ms(), B::DRAWING_TOOLS);
    }

    // A stroke goes on, and ends at the release, whatever tool is current.
    bool follow(Context& c, int x, int y) override {
        if (!B::pen(c).stroke_in_progress) return false;
        move(c, x, y);
        return true;
    }

    bool finish(Context& c, int x, int y) override {
        if (!B::pen(c).stroke_in_progress) return false;
        release(c, x, y);
        return true;
    }

    // The drawing tools clear the hint line.
    std::optional<std::string_view> hint(const Context&) const override { return std::string_view(); }

    // A note being typed stays being typed: the pen leaves the editing flag alone.
    ToolFace face(const Context&) const override {
        return {.pointer = ToolPointer::Cross,
                .page = SettingsPage::Pen,
                .bar_pointer = ToolPointer::Cross,
                .hint = std::string_view(),
                .takes_colour = true};
    }
};

}  // namespace vt
