// Event routing of the work area 实物前画板: the left-press prologue and the
// dispatch by tool, the clock box, the right press, the cancel routine and the
// entry points of the other events.
#include "apparatus/canvas/apparatus_canvas.h"

namespace vt {

bool in_flask_clock_box(const ApparatusContext& c, int x, int y) {
    return x >= c.view.work_area_width() - 135 && y <= 77;
}

void on_apparatus_front_canvas_left_mouse_pressed(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.press_x = x;
    g.press_y = y;
    g.button_down = 0;
    g.note.editing = 0;
    // A note being typed is committed (or dropped when blank) before the press acts.
    commit_note(c);

    const Tool tool = c.records.current_tool;
    if (tool.is(ToolId::Place)) {
        c.view.show_settings_page(SettingsPage::Component);
        place_apparatus_component(c, x, y);
    } else if (tool == TOOL_WIRE) {
        c.view.show_settings_page(SettingsPage::Component);
        if (!c.records.components.empty()) apparatus_wire_tool_press(c, x, y);
    } else if (tool == TOOL_DELETE) {
        c.view.show_settings_page(SettingsPage::Component);
        apparatus_delete_tool_press(c, x, y);
    } else if (tool == TOOL_EYEDROPPER) {
        apparatus_eyedropper_press(c);
    } else if (tool == TOOL_COLOUR) {
        apparatus_colour_brush_press(c, x, y);
    } else if (tool == TOOL_ANNOTATION) {
        c.view.show_settings_page(SettingsPage::Note);
        open_note_editor(c, x, y);
    } else if (tool == TOOL_ARROW) {
        // The arrow starts at the press point and grows with the moves.
        c.view.show_settings_page(SettingsPage::Arrow);
        g.button_down = 1;
        begin_arrow(g.arrow, x, y);
    } else if (tool == TOOL_PEN) {
        c.view.show_settings_page(SettingsPage::Pen);
        g.button_down = 1;
        begin_stroke(g.pen, c.records, x, y, {}, c.view.now_ms());
    } else {  // select
        c.view.show_settings_page(SettingsPage::Component);
        if (c.display.flask_clock_shown && c.records.flask_clock.active == 1 &&
            in_flask_clock_box(c, x, y)) {
            // The clock's freeze button: the press does nothing else.
            c.records.flask_clock.frozen = !c.records.flask_clock.frozen;
            c.commit(Change::view_only());
            return;
        }
        apparatus_select_press(c, x, y);
    }
}

void on_apparatus_front_canvas_right_mouse_pressed(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (g.held.wire > 0) g.held.wire = 0;
    const Tool tool = c.records.current_tool;
    if (g.wire.active == 1 && tool == TOOL_WIRE) {
        // Drops the wire being drawn; the wire tool stays.
        g.right_press_consumed = 1;
        cancel_wire_drawing(c);
        return;
    }
    if (g.note.editing == 1 && tool == TOOL_ANNOTATION) {
        g.right_press_consumed = 1;
        g.note.editing = 0;
        commit_note(c);
        return;
    }
    if (tool != TOOL_SELECT) {
        g.right_press_consumed = 1;
        c.view.reset_tool_to_select();
    }
    if (c.records.flask_clock.active == 1 && in_flask_clock_box(c, x, y))
        c.view.set_flask_clock_display(c.display.flask_clock_shown ? 0 : 1);
}

void cancel_pending_apparatus_canvas_operation(ApparatusContext& c) {
    ApparatusGesture& g = c.gesture;
    g.button_down = 0;
    g.probe.drop();  // the probe stays where it is, no longer carried
    if (g.wire.active == 1) cancel_wire_drawing(c);
    // A body or wire drag ends where the last move left it; what it changed
    // is one step of the history, as if the button had been let go there.
    if ((g.held.component == 1 || g.held.wire_end == 1 || g.held.wire_point > 0) &&
        (g.held.modified == 1 || g.held.lab_changed == 1)) {
        g.held.modified = 0;
        g.held.lab_changed = 0;
        c.commit({.redraw = false, .snapshot = true});
    }
    if (g.held.component == 1) g.held.component = 0;
    if (g.held.wire_end == 1) g.held.wire_end = 0;
    if (g.held.wire_point > 0) {
        if (g.held.wire_moved == 1) {
            g.held.wire_moved = 0;
            g.held.wire = 0;
        }
        g.held.wire_point = 0;
        g.held.wire_points.clear();
    }
}

void on_apparatus_front_canvas_mouse_moved(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.last_pointer_x = x;
    g.last_pointer_y = y;
    update_apparatus_hint_box(c);
    if (g.wire.active == 1) {
        // The path grows by every move; the back canvas is not cleared, the
        // drawn path simply gets longer.
        g.wire.points.push_back({x, y});
        c.view.draw_path_on_back_canvas(g.wire.points, c.records.wire_width, c.records.current_colour);
        return;
    }
    if (g.pen.stroke_in_progress == 1) {
        // A free curve only adds its new piece to the picture shown; the
        // straight styles have the lab drawn again under the new line.
        if (follow_stroke(g.pen, c.edit, c.records.pen_line_style, x, y, {}) == StrokeMove::StrokeOnly)
            c.view.draw_path_on_back_canvas(g.pen.stroke.points, g.pen.stroke.width, c.records.current_colour);
        return;
    }
    if (apparatus_select_drag(c, x, y)) return;
    if (g.button_down == 1 && c.records.current_tool == TOOL_ARROW) {
        // At the work area's margin the arrow is stored at once: the pointer
        // may leave the area and the release never come.
        if (follow_arrow(g.arrow, c.edit, x, y, c.view.work_area_width(), c.view.work_area_height(), {}) ==
            ArrowMove::Committed)
            g.button_down = 0;
    }
}

void on_apparatus_front_canvas_left_mouse_released(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (g.held.clip_1 == 1 || g.held.clip_2 == 1) {
        g.held.wires_from.clear();
        g.held.wires_to.clear();
        g.held.wires_loose.clear();
    }
    g.button_down = 0;
    g.held.first_move = 0;
    g.held.rheostat_slider = 0;
    g.held.clip_1 = 0;
    g.held.clip_2 = 0;
    if (g.pen.stroke_in_progress == 1) {
        finish_stroke(g.pen, c.edit, c.view.now_ms());
        return;
    }
    if (g.arrow.armed == 1) {
        finish_arrow(g.arrow, c.edit, x, y, {});
        return;
    }
    apparatus_select_release(c, x, y);
}

}  // namespace vt
