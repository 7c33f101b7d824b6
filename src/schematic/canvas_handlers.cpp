/*
 * Routes the work area's mouse events to the current tool through the schematic tool table, and
 * holds the four turning commands. Presses, right presses, double clicks and lost focus go
 * straight to the current tool's entry. Moves and releases go through route_move and route_release
 * with their order lists, so a gesture already under way can claim them ahead of the current tool.
 * The turning commands share one helper that detaches, recodes and reattaches the selected symbol.
 */
#include "schematic/canvas_handlers.h"

#include "catalogue/defaults.h"
#include "schematic/codes.h"
#include "schematic/tools/tools.h"
#include "schematic/wiring.h"
#include "workbench/tool_choice.h"

namespace vt {
namespace {

// Turning first returns to the select tool, so a note or wire in progress is settled before the
// selection is read. The symbol is detached before its code changes because its terminal points
// and names follow the code, and reattaching connects it where they now lie. With nothing
// selected, no snapshot is taken.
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

}  // namespace

// ---- canvas events ------------------------------------------------------------------

void on_schematic_front_canvas_left_mouse_pressed(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    // The note being typed is closed and committed before the tool acts, so a press anywhere ends
    // typing.
    g.note.editing = false;
    commit_note(c);
    // Every drag measures from this point, so it is stored before the tool's press runs.
    g.press_x = x;
    g.press_y = y;
    schematic_tools()[c.records.current_tool].press(c, x, y);
}

void on_schematic_front_canvas_mouse_moved(SchematicContext& c, int x, int y) {
    const ToolDispatch<SchematicContext>& tools = schematic_tools();
    // The current tool's words; a tool with none leaves the hint box as it is.
    if (const std::optional<std::string_view> hint = tools[c.records.current_tool].hint(c))
        c.area.show_hint(std::string(*hint));
    // The order list decides which tool's gesture takes the move first; the current tool's id is
    // the fallback.
    tools.route_move(c, GRID_MOVE_ORDER, c.records.current_tool.id, x, y);
}

void on_schematic_front_canvas_left_mouse_released(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.button_down = false;
    schematic_tools().route_release(c, GRID_RELEASE_ORDER, c.records.current_tool.id, x, y);
    // The arrow and the held item are dropped only after routing, so the release handler still
    // sees them; whatever tool took the release, neither outlives it.
    g.arrow.drop();
    g.held.drop();
}

void on_schematic_front_canvas_right_mouse_pressed(SchematicContext& c, int x, int y) {
    // A right press that the tool does not handle falls back to the select tool.
    if (!schematic_tools()[c.records.current_tool].right_press(c, x, y)) reset_schematic_tools(c);
}

void on_schematic_front_canvas_double_clicked(SchematicContext& c, int x, int y) {
    schematic_tools()[c.records.current_tool].double_click(c, x, y);
}

void on_schematic_front_canvas_lost_focus(SchematicContext& c) { schematic_tools()[c.records.current_tool].cancel(c); }

// ---- tools ----------------------------------------------------------------------------

void reset_schematic_tools(SchematicContext& c) { choose_tool(c, schematic_tools(), TOOL_SELECT); }

void choose_schematic_tool(SchematicContext& c, Tool tool) { choose_tool(c, schematic_tools(), tool); }

void pick_schematic_colour(SchematicContext& c, Colour colour) { pick_colour(c, schematic_tools(), colour); }

// ---- turning the selected symbol -------------------------------------------------------

void on_schematic_rotate_ccw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_ccw); }
void on_schematic_rotate_cw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_cw); }
void on_schematic_flip_vertical_label_pressed(SchematicContext& c) { turn_selected(c, flip_schematic_code_vertically); }
void on_schematic_flip_horizontal_label_pressed(SchematicContext& c) {
    turn_selected(c, flip_schematic_code_horizontally);
}

}  // namespace vt
