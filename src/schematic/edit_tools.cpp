// The schematic board's delete tool, colour brush and note tool, and the
// double click: clearing all drawings with the delete tool, operating
// switches, change-over switches and rheostats with the select tool.
#include <algorithm>

#include "catalogue/defaults.h"
#include "schematic/canvas_handlers.h"
#include "schematic/wiring.h"

namespace vt {

namespace {

// The wire through the node the pixel snaps to, 0 for none.
int wire_at_pixel(const SchematicContext& c, int x, int y) {
    const auto node = snap_to_schematic_grid(c.grid, x, y);
    return node ? find_grid_wire_at(c.records.wires, *node).wire : 0;
}

// Rheostat codes: the variant without its "右∨" end (37, 39, 41, 43), the
// variant without its "左∧" end (38, 40, 42, 44), and the full symbol.
int rheostat_without_right_end(int full) { return 37 + 2 * (full - 29); }
int rheostat_without_left_end(int full) { return 38 + 2 * (full - 29); }
bool is_rheostat_code(int code) { return (code >= 29 && code <= 32) || (code >= 37 && code <= 44); }

}  // namespace

void schematic_delete_press(SchematicContext& c, int x, int y) {
    SchematicBoard& b = c.records;
    SchematicGesture& g = c.gesture;
    g.delete_press_hit = 0;
    c.view.show_settings_page(SettingsPage::Component);

    // Emptying the board is one more edit: the history stays, so that undo
    // can bring back what was deleted.
    if (delete_drawing_item_at(b, c.edit, x, y, schematic_drawing_origin(c.grid), g.pen.current_drawing)) {
        g.delete_press_hit = 1;
        return;
    }
    if (const int w = wire_at_pixel(c, x, y); w > 0) {
        // The wires it touched keep their cuts.
        remove_grid_wire(b, w);
        g.delete_press_hit = 1;
        c.edit.commit(Change::drawing());
        return;
    }
    const int i = find_schematic_component_at_point(b, c.grid, x, y);
    if (i == 0) return;
    detach_schematic_component(b, i);
    b.components.erase(b.components.begin() + (i - 1));
    PanelUpdate panel = PanelUpdate::Keep;
    if (b.selected == i) {
        b.selected = 0;
        panel = PanelUpdate::Clear;
    } else if (b.selected > i) {
        --b.selected;
    }
    g.delete_press_hit = 1;
    c.edit.commit(Change::drawing(panel));
}

void schematic_recolour_press(SchematicContext& c, int x, int y) {
    SchematicBoard& b = c.records;
    if (const DrawingHit hit = hit_drawing_item(b, x, y, schematic_drawing_origin(c.grid))) {
        recolour_drawing_item(b, hit, b.current_colour);
    } else if (const int w = wire_at_pixel(c, x, y); w > 0) {
        b.wires[static_cast<std::size_t>(w - 1)].colour = b.current_colour;
    } else {
        return;  // symbols keep their black
    }
    c.edit.commit(Change::drawing());
}

void schematic_annotation_press(SchematicContext& c, int x, int y) {
    NoteEditorState& note = c.gesture.note;
    const NotePlacement at = open_note_editor(note, x, y);
    c.view.show_settings_page(SettingsPage::Note);
    note.caret = c.view.open_note_editor(at, c.records.current_colour);
}

int rheostat_variant_from_junctions(const SchematicBoard& board, int index) {
    if (index < 1 || index > static_cast<int>(board.components.size())) return 0;
    const std::string& name = board.components[static_cast<std::size_t>(index - 1)].name;
    const std::string left = name + "左∧", right = name + "右∨";
    bool left_seen = false, right_seen = false;
    for (const Junction& j : board.junctions) {
        for (const TerminalName& t : j.terminals) {
            left_seen = left_seen || t == left;
            right_seen = right_seen || t == right;
        }
        if (left_seen && right_seen) break;
    }
    if (right_seen && !left_seen) return 1;
    if (left_seen && !right_seen) return 2;
    return 0;
}

int double_clicked_code(const SchematicBoard& board, const SchematicGrid& grid, int index, int x, int y) {
    if (index < 1 || index > static_cast<int>(board.components.size())) return 0;
    const Component& comp = board.components[static_cast<std::size_t>(index - 1)];
    const int code = comp.orientation;
    if (code == 5 || code == 7) return code + 1;
    if (code == 6 || code == 8) return code - 1;
    if (code >= 9 && code <= 20) {
        // The blade swings to the contact on the side clicked: right of the
        // centre line for a pivot north or south, below it for one west or east.
        const Point corner = schematic_node_pixel(grid, {comp.x, comp.y});
        const bool far_side = code <= 14 ? x > corner.x + SCHEMATIC_CELL : y > corner.y + SCHEMATIC_CELL;
        const int a = 9 + 3 * ((code - 9) / 3);
        if (far_side) return code == a + 2 ? a : a + 2;
        return code == a + 1 ? a : a + 1;
    }
    if (code >= 29 && code <= 32) {
        // Only the ends in use are shown.
        switch (rheostat_variant_from_junctions(board, index)) {
            case 1: return rheostat_without_left_end(code);
            case 2: return rheostat_without_right_end(code);
            default: return code;
        }
    }
    if (code >= 37 && code <= 44) return 29 + (code - 37) / 2;
    return code;
}

void on_schematic_front_canvas_double_clicked(SchematicContext& c, int x, int y) {
    SchematicBoard& b = c.records;
    SchematicGesture& g = c.gesture;
    const Tool tool = b.current_tool;
    if (tool.is(ToolId::Wire)) {
        if (g.wire_drawing == 1) finish_schematic_wire(c);
        return;
    }
    if (tool.is(ToolId::Delete)) {
        // On empty board (the press of this double click removed nothing)
        // every wire and drawing goes; the symbols stay, unconnected.
        if (g.delete_press_hit != 0) return;
        if (!b.clear_besides_components()) return;
        g.pen.current_drawing = 0;
        c.edit.commit(Change::drawing());
        return;
    }
    if (!tool.is(ToolId::Select)) return;
    const int i = find_schematic_component_at_point(b, c.grid, x, y);
    if (i == 0) return;
    b.selected = i;
    Component& comp = b.components[static_cast<std::size_t>(i - 1)];
    const int code = double_clicked_code(b, c.grid, i, x, y);
    if (code == comp.orientation) return;
    if (is_rheostat_code(code)) {
        // An end shown again may meet wires or terminals.
        detach_schematic_component(b, i);
        set_orientation_code(comp, code);
        attach_schematic_component(b, i);
    } else {
        set_orientation_code(comp, code);
    }
    // A switch thrown is an edit like any other: undo can throw it back.
    c.edit.commit(Change::drawing(PanelUpdate::ShowSelected));
}

}  // namespace vt
