// Event routing of the work area 实物前画板: what every event does before any
// tool acts (the shared prologues), the tool the event goes to, the clock box
// and the cancel routine.
#include <memory>

#include "apparatus/canvas/tools.h"

namespace vt {

ApparatusTools::ApparatusTools() {
    add(ToolId::Select, std::make_unique<SelectTool>());
    add(ToolId::Place, std::make_unique<PlaceTool>());
    add(ToolId::Wire, std::make_unique<WireTool>());
    add(ToolId::Delete, std::make_unique<DeleteTool>());
    add(ToolId::Eyedropper, std::make_unique<EyedropperTool>());
    add(ToolId::Colour, std::make_unique<ColourBrushTool>());
    add(ToolId::Annotation, std::make_unique<NoteTool>());
    add(ToolId::Arrow, std::make_unique<ArrowTool>());
    add(ToolId::Pen, std::make_unique<PenTool>());
}

bool ApparatusTool::right_press(ApparatusContext& c, int, int) {
    c.gesture.right_press_consumed = true;
    c.view.reset_tool_to_select();
    return false;
}

bool in_flask_clock_box(const ApparatusContext& c, int x, int y) {
    return x >= c.area.work_area_width() - 135 && y <= 77;
}

void on_apparatus_front_canvas_left_mouse_pressed(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.press_x = x;
    g.press_y = y;
    g.button_down = false;
    g.note.editing = false;
    // A note being typed is committed (or dropped when blank) before the press acts.
    commit_note(c);
    c.tools.current(c.records).press(c, x, y);
}

void on_apparatus_front_canvas_right_mouse_pressed(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (g.held.wire > 0) g.held.wire = 0;
    if (c.tools.current(c.records).right_press(c, x, y)) return;
    if (c.records.flask_clock.active && in_flask_clock_box(c, x, y))
        c.view.set_flask_clock_display(c.display.flask_clock_shown ? 0 : 1);
}

void cancel_pending_apparatus_canvas_operation(ApparatusContext& c) {
    ApparatusGesture& g = c.gesture;
    g.button_down = false;
    g.probe.drop();  // the probe stays where it is, no longer carried
    // The gestures that outlive a change of tool end whatever tool is current.
    c.tools[ToolId::Wire].cancel(c);
    c.tools[ToolId::Select].cancel(c);
}

void give_up_provisional_apparatus_gestures(ApparatusContext& c) {
    // The cancel resets the range of a meter whose range terminals stay free.
    c.tools[ToolId::Wire].cancel(c);
}

void on_apparatus_front_canvas_mouse_moved(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    g.last_pointer_x = x;
    g.last_pointer_y = y;
    update_apparatus_hint_box(c);
    // A gesture under way follows the pointer whatever tool is current now.
    c.tools.route_move(c, {ToolId::Wire, ToolId::Pen, ToolId::Select}, c.records.current_tool.id, x, y);
}

void on_apparatus_front_canvas_left_mouse_released(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (g.held.clip_1 || g.held.clip_2) {
        g.held.wires_from.clear();
        g.held.wires_to.clear();
        g.held.wires_loose.clear();
    }
    g.button_down = false;
    g.held.first_move = false;
    g.held.rheostat_slider = false;
    g.held.clip_1 = false;
    g.held.clip_2 = false;
    // A stroke or an arrow under way ends here whatever tool is current;
    // otherwise the select tool lets go of what its press picked up (and
    // keeps one step of the history for what a drag changed), whatever tool
    // is current.
    c.tools.route_release(c, {ToolId::Pen, ToolId::Arrow}, ToolId::Select, x, y);
}

void on_apparatus_front_canvas_double_clicked(ApparatusContext& c, int x, int y) {
    c.tools.current(c.records).double_click(c, x, y);
}

void on_apparatus_front_canvas_right_mouse_released(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    // A right press that cancelled a wire or a note, or went back to the
    // select tool, has used the click.
    const bool consumed = g.right_press_consumed;
    g.right_press_consumed = false;
    if (consumed) return;
    c.tools.current(c.records).right_release(c, x, y);
}

void on_apparatus_front_canvas_wheel_scrolled(ApparatusContext& c, int notches) {
    c.tools.current(c.records).wheel(c, notches);
}

}  // namespace vt
