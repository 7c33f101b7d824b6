#include "schematic/canvas_handlers.h"

#include "catalogue/defaults.h"
#include "schematic/codes.h"
#include "schematic/hints.h"
#include "schematic/tools/tools.h"
#include "schematic/wiring.h"

namespace vt {
namespace {

void turn_selected(SchematicContext& c, int (*map)(int)) {
    reset_schematic_tools(c);
    Component* comp = c.records.selected_component();
    if (!comp) return;
    const int index = c.records.selected;
    detach_schematic_component(c.records, index);
    set_orientation_code(*comp, map(comp->orientation));
    attach_schematic_component(c.records, index);
    c.edit.commit(Change::drawing());
}

// Which tool a release belongs to: the one whose gesture is under way.
ToolId release_owner(const SchematicContext& c) {
    const SchematicGesture& g = c.gesture;
    if (g.pen.stroke_in_progress) return ToolId::Pen;
    if (g.arrow.in_progress) return ToolId::Arrow;
    if (g.held.moved || g.scrolling) return ToolId::Select;
    return c.records.current_tool.id;
}

}  // namespace

// ---- canvas events ------------------------------------------------------------------

void on_schematic_front_canvas_left_mouse_pressed(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.note.editing = false;
    c.view.commit_note();
    g.press_x = x;
    g.press_y = y;
    schematic_tools()[c.records.current_tool].press(c, x, y);
}

void on_schematic_front_canvas_mouse_moved(SchematicContext& c, int x, int y) {
    if (const std::string_view* hint = schematic_move_hint(c.records.current_tool))
        c.view.show_hint(std::string(*hint));
    schematic_tools()[move_owner<SchematicGridBoard>(c)].move(c, x, y);
}

void on_schematic_front_canvas_left_mouse_released(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.button_down = false;
    schematic_tools()[release_owner(c)].release(c, x, y);
    g.arrow.drop();
    g.held.drop();
}

void on_schematic_front_canvas_right_mouse_pressed(SchematicContext& c, int x, int y) {
    if (!schematic_tools()[c.records.current_tool].right_press(c, x, y)) reset_schematic_tools(c);
}

void on_schematic_front_canvas_double_clicked(SchematicContext& c, int x, int y) {
    schematic_tools()[c.records.current_tool].double_click(c, x, y);
}

void on_schematic_front_canvas_lost_focus(SchematicContext& c) { schematic_tools()[c.records.current_tool].cancel(c); }

// ---- tools ----------------------------------------------------------------------------

void reset_schematic_tools(SchematicContext& c) {
    c.records.current_tool = TOOL_SELECT;
    c.gesture.note.editing = false;
    c.view.commit_note();
    c.view.show_select_tool();
}

// ---- turning the selected symbol -------------------------------------------------------

void on_schematic_rotate_ccw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_ccw); }
void on_schematic_rotate_cw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_cw); }
void on_schematic_flip_vertical_label_pressed(SchematicContext& c) { turn_selected(c, flip_schematic_code_vertically); }
void on_schematic_flip_horizontal_label_pressed(SchematicContext& c) {
    turn_selected(c, flip_schematic_code_horizontally);
}

}  // namespace vt
