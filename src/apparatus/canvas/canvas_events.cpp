// Event routing of the work area 实物前画板: the left-press prologue and the
// dispatch by tool, the clock box, the right press, the cancel routine and the
// entry points of the other events.
#include "apparatus/canvas/apparatus_canvas.h"

namespace vt {

bool in_flask_clock_box(const ApparatusCanvas& c, int x, int y) {
    return x >= c.ui.canvas_width() - 135 && y <= 77;
}

void on_apparatus_front_canvas_left_mouse_pressed(ApparatusCanvas& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.press_x = x;
    g.press_y = y;
    g.button_down = 0;
    g.note.editing = 0;
    // A note being typed is committed (or dropped when blank) before the press acts.
    commit_apparatus_annotation_edit_box(c);

    const Tool tool = c.lab.current_tool;
    if (tool.is(ToolId::Place)) {
        c.ui.set_settings_page(PAGE_COMPONENT);
        place_apparatus_component(c, x, y);
    } else if (tool == TOOL_WIRE) {
        c.ui.set_settings_page(PAGE_COMPONENT);
        if (!c.lab.components.empty()) apparatus_wire_tool_press(c, x, y);
    } else if (tool == TOOL_DELETE) {
        c.ui.set_settings_page(PAGE_COMPONENT);
        apparatus_delete_tool_press(c, x, y);
    } else if (tool == TOOL_EYEDROPPER) {
        apparatus_eyedropper_press(c);
    } else if (tool == TOOL_COLOUR) {
        apparatus_colour_brush_press(c, x, y);
    } else if (tool == TOOL_ANNOTATION) {
        c.ui.set_settings_page(PAGE_ANNOTATION);
        open_apparatus_annotation_editor(c, x, y);
    } else if (tool == TOOL_ARROW) {
        // The arrow starts at the press point and grows with the moves.
        c.ui.set_settings_page(PAGE_ARROW);
        g.button_down = 1;
    } else if (tool == TOOL_PEN) {
        c.ui.set_settings_page(PAGE_PEN);
        g.button_down = 1;
    } else {  // select
        c.ui.set_settings_page(PAGE_COMPONENT);
        if (c.display.flask_clock_shown == 1 && c.lab.flask_clock.active == 1 &&
            in_flask_clock_box(c, x, y)) {
            // The clock's freeze button: the press does nothing else.
            c.lab.flask_clock.frozen = c.lab.flask_clock.frozen == 1 ? 0 : 1;
            c.commit(Change::view_only());
            return;
        }
        g.button_down = 1;
    }
}

void on_apparatus_front_canvas_right_mouse_pressed(ApparatusCanvas& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (g.held.wire > 0) g.held.wire = 0;
    const Tool tool = c.lab.current_tool;
    if (g.wire.active == 1 && tool == TOOL_WIRE) {
        // Drops the wire being drawn; the wire tool stays.
        g.right_press_consumed = 1;
        cancel_wire_drawing(c);
        return;
    }
    if (g.note.editing == 1 && tool == TOOL_ANNOTATION) {
        g.right_press_consumed = 1;
        g.note.editing = 0;
        commit_apparatus_annotation_edit_box(c);
        return;
    }
    if (tool != TOOL_SELECT) {
        g.right_press_consumed = 1;
        c.ui.reset_tool_to_select();
    }
    if (c.lab.flask_clock.active == 1 && in_flask_clock_box(c, x, y))
        c.ui.set_flask_clock_display(c.display.flask_clock_shown == 1 ? 0 : 1);
}

void cancel_pending_apparatus_canvas_operation(ApparatusCanvas& c) {
    ApparatusGesture& g = c.gesture;
    g.button_down = 0;
    g.probe.drop();  // the probe stays where it is, no longer carried
    if (g.wire.active == 1) cancel_wire_drawing(c);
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

void on_apparatus_front_canvas_mouse_moved(ApparatusCanvas& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.last_pointer_x = x;
    g.last_pointer_y = y;
    if (g.wire.active == 1) {
        // The path grows by every move; the back canvas is not cleared, the
        // drawn path simply gets longer.
        g.wire.points.push_back({x, y});
        c.ui.draw_wire_path_on_back_canvas(g.wire.points, c.lab.wire_width,
                                           c.lab.current_colour);
        return;
    }
    // The drags of the select tool and the arrow and pen previews join here.
}

void on_apparatus_front_canvas_left_mouse_released(ApparatusCanvas& c, int /*x*/, int /*y*/) {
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
    // The drops of the select tool and the arrow and pen commits join here.
}

void on_apparatus_front_canvas_wheel_scrolled(ApparatusCanvas& c, int /*notches*/) {
    if (c.lab.current_tool != TOOL_SELECT || c.gesture.button_down != 0) return;
    // The rheostat slider under the pointer joins here.
}

}  // namespace vt
