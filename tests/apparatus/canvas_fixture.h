// A lab, its gesture state and a recording UI, with helpers that drive the
// canvas handlers the way the mouse does.
#pragma once

#include <gtest/gtest.h>

#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/canvas_fake_ui.h"
#include "core/undo.h"

namespace vt::testing_support {

class CanvasFixture : public ::testing::Test {
protected:
    CanvasFixture() {
        ui.canvas = &canvas;
        // What the start-up does once the editor's font is known.
        refit_note_editor(canvas);
    }

    ApparatusLab lab;
    DisplaySettings display;
    ApparatusGesture gesture;
    FakeApparatusUi ui{lab, display};
    ApparatusContext canvas{lab, gesture, ui, ui, ui, display};

    void press(int x, int y) { on_apparatus_front_canvas_left_mouse_pressed(canvas, x, y); }
    void release(int x, int y) { on_apparatus_front_canvas_left_mouse_released(canvas, x, y); }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void move(int x, int y) { on_apparatus_front_canvas_mouse_moved(canvas, x, y); }
    void double_click(int x, int y) {
        click(x, y);
        on_apparatus_front_canvas_double_clicked(canvas, x, y);
        release(x, y);
    }
    void right_click(int x, int y) {
        on_apparatus_front_canvas_right_mouse_pressed(canvas, x, y);
        on_apparatus_front_canvas_right_mouse_released(canvas, x, y);
    }

    // Picks a kind in the component box and clicks the work area; returns its index.
    int place(KindId kind, int x, int y) {
        lab.current_tool = Tool::place(kind);
        click(x, y);
        return static_cast<int>(lab.components.size());
    }

    // Draws a wire with the wire tool from one point to another through `via`.
    void wire(Point from, Point to, std::vector<Point> via = {}) {
        lab.current_tool = TOOL_WIRE;
        click(from.x, from.y);
        for (Point p : via) move(p.x, p.y);
        click(to.x, to.y);
    }

    Component& comp(int index) { return lab.components.at(static_cast<std::size_t>(index - 1)); }

    // The point a wire end is fixed on, of component `index`'s terminal with
    // this mark (on a dual-range meter, of the part: 0 common, 1 low, 2 high).
    Point terminal(int index, std::string_view mark, int part = -1) {
        const Component& c = comp(index);
        for (const TerminalArea& a : terminal_areas(c))
            if (a.mark == mark && (part < 0 || a.part == part)) return {c.x + a.tx, c.y + a.ty};
        ADD_FAILURE() << c.name << " has no terminal " << mark;
        return {};
    }

    // A drag with the select tool: press, the moves, release at the last point.
    void drag(Point from, std::vector<Point> to) {
        lab.current_tool = TOOL_SELECT;
        press(from.x, from.y);
        for (Point p : to) move(p.x, p.y);
        const Point end = to.empty() ? from : to.back();
        release(end.x, end.y);
    }

    int snapshots() const { return static_cast<int>(lab.undo.size()); }

    // The undo step of the toolbar, as far as the lab data go.
    void undo() {
        undo_step(lab);
    }
};

}  // namespace vt::testing_support
