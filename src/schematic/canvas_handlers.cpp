#include "schematic/canvas_handlers.h"

#include <algorithm>
#include <cstdlib>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "schematic/codes.h"
#include "schematic/hints.h"
#include "schematic/wiring.h"
#include "workbench/grid_junctions.h"
#include "workbench/grid_wire.h"

namespace vt {
namespace {

// Shows the selected component in the settings panel without a repaint or a snapshot.
constexpr Change kShowSelection{false, false, false, PanelUpdate::ShowSelected, false};

void select_and_leave_tool(SchematicContext& c, int index) {
    c.records.selected = index;
    reset_schematic_tools(c);
    c.edit.commit(kShowSelection);
}

// The column or row of a new symbol box: the pressed node less the kind's
// placing offset, kept so that the whole 2x2 box lies on the grid.
int box_start(int node, int offset, int cells) { return std::clamp(node - offset, 0, std::max(0, cells - 2)); }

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
    g.note.editing = 0;
    c.view.commit_note();
    g.press_x = x;
    g.press_y = y;
    switch (c.records.current_tool.id) {
        case ToolId::Place: place_schematic_component(c, x, y); break;
        case ToolId::Wire: schematic_wire_tool_press(c, x, y); break;
        case ToolId::Delete: schematic_delete_press(c, x, y); break;
        case ToolId::Colour: schematic_recolour_press(c, x, y); break;
        case ToolId::Annotation: schematic_annotation_press(c, x, y); break;
        case ToolId::Arrow:
            c.view.show_settings_page(SettingsPage::Arrow);
            g.button_down = 1;
            begin_arrow(g.arrow, x, y);
            break;
        case ToolId::Pen:
            // The pen keeps whatever page is shown.
            g.button_down = 1;
            begin_stroke(g.pen, c.records, x, y, schematic_drawing_origin(c.grid), c.view.now_ms());
            break;
        case ToolId::Select: schematic_select_press(c, x, y); break;
        case ToolId::Eyedropper:  // not a tool of this board
        case ToolId::TestPen: break;
    }
}

void on_schematic_front_canvas_mouse_moved(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    const Tool tool = c.records.current_tool;
    if (const std::string_view* hint = schematic_move_hint(tool)) c.view.show_hint(std::string(*hint));

    if (g.button_down == 1 && tool.is(ToolId::Arrow)) {
        const ArrowMove m = follow_arrow(g.arrow, c.edit, x, y, c.view.work_area_width(),
                                         c.view.work_area_height(), schematic_drawing_origin(c.grid),
                                         SCHEMATIC_DRAWING_TOOLS);
        // Stored at the margin: the moves until the release draw nothing more.
        if (m == ArrowMove::Committed) g.button_down = 0;
    } else if (g.pen.stroke_in_progress == 1) {
        const DrawingOrigin origin = schematic_drawing_origin(c.grid);
        if (follow_stroke(g.pen, c.edit, c.records.pen_line_style, x, y, origin) == StrokeMove::StrokeOnly)
            c.view.draw_stroke_over_picture(g.pen.stroke, origin);
    } else if (g.wire_drawing == 1) {
        schematic_wire_rubber_band(c, x, y);
    } else if (tool.is(ToolId::Select)) {
        schematic_select_drag(c, x, y);
    }
}

void on_schematic_front_canvas_right_mouse_pressed(SchematicContext& c, int, int) {
    const Tool tool = c.records.current_tool;
    if (tool.is(ToolId::Wire)) {
        if (c.gesture.wire_drawing == 1) finish_schematic_wire(c);
        else reset_schematic_tools(c);
    } else if (tool.is(ToolId::Annotation) && c.gesture.note.editing == 1) {
        c.gesture.note.editing = 0;
        c.view.commit_note();
    } else if (!tool.is(ToolId::Select)) {
        reset_schematic_tools(c);
    }
}


void on_schematic_front_canvas_lost_focus(SchematicContext& c) {
    if (c.records.current_tool.is(ToolId::Wire) && c.gesture.wire_drawing == 1) finish_schematic_wire(c);
}

// ---- tools ----------------------------------------------------------------------------

void reset_schematic_tools(SchematicContext& c) {
    c.records.current_tool = TOOL_SELECT;
    c.gesture.note.editing = 0;
    c.view.commit_note();
    c.view.show_select_tool();
}

void place_schematic_component(SchematicContext& c, int x, int y) {
    c.view.show_settings_page(SettingsPage::Component);
    if (const int hit = find_schematic_component_at_point(c.records, c.grid, x, y)) {
        select_and_leave_tool(c, hit);
        return;
    }
    const KindId kind = c.records.current_tool.kind;
    const KindInfo* info = find_kind(LabType::Schematic, kind);
    if (!info) return;  // not a kind of this board
    const auto node = snap_to_schematic_grid(c.grid, x, y);
    if (!node) return;
    const int col = box_start(node->col, info->place_dx, c.grid.columns);
    const int row = box_start(node->row, info->place_dy, c.grid.rows);

    const int slot = kind_slot(LabType::Schematic, kind);
    const int n = slot > 0 ? ++c.records.counters[slot] : 0;
    c.records.components.push_back(
        init_component_defaults(kind, c.records.components, LabType::Schematic, n, col, row, DisplaySettings{}, {}));
    c.records.selected = static_cast<int>(c.records.components.size());
    attach_schematic_component(c.records, c.records.selected);
    c.edit.commit(Change::drawing(PanelUpdate::ShowSelected));
}

void schematic_wire_tool_press(SchematicContext& c, int x, int y) {
    SchematicBoard& b = c.records;
    SchematicGesture& g = c.gesture;
    c.view.show_settings_page(SettingsPage::Component);
    if (b.components.empty()) return;  // nothing to wire
    const auto snapped = snap_to_schematic_grid(c.grid, x, y);
    if (!snapped) return;
    GridPoint p = *snapped;

    // Wires run along rows and columns: a node off both is brought onto the
    // row or column of the last node, whichever it is further along.
    const GridPoint last = g.last_wire_point;
    if (!g.wire_in_progress.points.empty() && p.col != last.col && p.row != last.row) {
        if (std::abs(p.col - last.col) >= std::abs(p.row - last.row)) p.row = last.row;
        else p.col = last.col;
    }
    if (g.wire_drawing == 1 && p == last) return;

    const GridWireAt at = find_grid_wire_at(b.wires, p);
    // A wire already at the node takes precedence over a terminal there.
    const TerminalName terminal = at.wire == 0 ? schematic_terminal_at_grid_point(b, p) : TerminalName();
    const bool connects = at.wire > 0 || !terminal.empty();

    Change change = Change::view_only();
    if (g.wire_drawing == 0) {
        if (!connects) {
            if (const int hit = find_schematic_component_at_point(b, c.grid, x, y)) {
                select_and_leave_tool(c, hit);
                return;
            }
        } else {
            // The wire begins. The board is left as it is until the wire is
            // laid, so a wire given up leaves nothing behind and the laying is
            // one step back for undo; only the dot its start will make is shown.
            g.wire_drawing = 1;
            g.rubber_band = 0;
            g.wire_in_progress = Wire{};
            g.wire_in_progress.number = take_grid_wire_number(b);
            g.wire_in_progress.colour = b.current_colour;
            g.wire_in_progress.points.push_back({p.col, p.row});
            g.wire_start_dot = grid_wire_start_has_dot(b, p, g.wire_in_progress.number, join_schematic_wire_end);
        }
    } else {
        g.rubber_band = 0;
        g.wire_in_progress.points.push_back({p.col, p.row});
        if (connects) {
            lay_grid_wire(b, g.wire_in_progress, true, join_schematic_wire_end);
            g.drop_wire();
            change = Change::drawing();
        }
        // Any other node is a bend: it joins nothing, even where it crosses a
        // wire or passes a terminal.
    }
    g.last_wire_point = p;
    c.edit.commit(change);
}

void schematic_wire_rubber_band(SchematicContext& c, int x, int y) {
    c.gesture.pointer_x = x;
    c.gesture.pointer_y = y;
    c.gesture.rubber_band = 1;
    c.edit.commit(Change::view_only());
}

void finish_schematic_wire(SchematicContext& c) {
    SchematicGesture& g = c.gesture;
    g.button_down = 0;
    Change change = Change::view_only();
    // Two points or more are laid with a free last end; a single point never
    // reached the board and leaves nothing to take away.
    if (g.wire_in_progress.points.size() >= 2) {
        lay_grid_wire(c.records, g.wire_in_progress, false, join_schematic_wire_end);
        change = Change::drawing();
    }
    g.drop_wire();
    c.edit.commit(change);
}

// ---- turning the selected symbol -------------------------------------------------------

void on_schematic_rotate_ccw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_ccw); }
void on_schematic_rotate_cw_label_pressed(SchematicContext& c) { turn_selected(c, rotate_schematic_code_cw); }
void on_schematic_flip_vertical_label_pressed(SchematicContext& c) { turn_selected(c, flip_schematic_code_vertically); }
void on_schematic_flip_horizontal_label_pressed(SchematicContext& c) {
    turn_selected(c, flip_schematic_code_horizontally);
}

}  // namespace vt
