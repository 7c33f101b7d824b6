// The left press on 家电前画板: placing parts, the grid wire tool, delete,
// recolour, the test pen's grip, notes, arrows, pen strokes and the select
// tool's grab.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "household/analysis/picture_codes.h"
#include "household/analysis/test_pen.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"
#include "workbench/drawing_tools.h"
#include "workbench/grid_junctions.h"
#include "workbench/grid_wire.h"

namespace vt {

namespace {

constexpr int DELETE_WIRE_TOLERANCE = 5;

template <class T>
void erase_at(std::vector<T>& v, int index) {
    v.erase(v.begin() + (index - 1));
}

bool is_service_entry(KindId k) { return k == KindId::TwoWireEntry || k == KindId::ThreeWireEntry; }

Point as_point(GridPoint p) { return {p.col, p.row}; }

// Shows component `index` as the selected one, without a redraw or a snapshot.
void select_and_show(HouseholdContext& c, int index) {
    c.records.selected = index;
    c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
}

// Takes component `index` off the board: out of the junctions, its service
// entry slot freed, the selection following it. Returns how the panel follows.
PanelUpdate remove_household_component(HouseholdContext& c, int index) {
    HouseholdLab& lab = c.records;
    detach_household_component(lab, index);
    const KindId kind = lab.components[static_cast<std::size_t>(index - 1)].kind;
    if (is_service_entry(kind)) lab.counters[kind_slot(LabType::Household, kind)] = 0;
    erase_at(lab.components, index);
    if (index == lab.selected) {
        lab.selected = 0;
        return PanelUpdate::Clear;
    }
    if (index < lab.selected) --lab.selected;
    return PanelUpdate::Keep;
}

// The test pen: a click swaps the grip.
void test_pen_press(HouseholdContext& c, int x, int y) {
    const PenCursor before = c.gesture.pen_cursor;
    c.gesture.pen_cursor = pen_cursor_after_press(before, c.analysis.live_set, pen_tip_at(c.records, c.grid, x, y));
    if (c.gesture.pen_cursor != before) c.view.set_pen_pointer(c.gesture.pen_cursor);
}

void annotation_press(HouseholdContext& c, int x, int y) {
    c.view.show_settings_page(SettingsPage::Note);
    const NotePlacement at = open_note_editor(c.gesture.note, x, y);
    c.gesture.note.caret = c.view.open_note_editor(at, c.records.current_colour);
}

}  // namespace

void on_household_front_canvas_left_mouse_pressed(HouseholdContext& c, int x, int y) {
    c.gesture.note.editing = 0;
    commit_note(c);
    c.gesture.press_point = {x, y};
    const Tool tool = c.records.current_tool;
    switch (tool.id) {
        case ToolId::Place: place_household_component(c, x, y); break;
        case ToolId::Wire: household_wire_tool_press(c, x, y); break;
        case ToolId::Delete: household_delete_tool_press(c, x, y); break;
        case ToolId::Colour: household_recolour_press(c, x, y); break;
        case ToolId::TestPen: test_pen_press(c, x, y); break;
        case ToolId::Annotation: annotation_press(c, x, y); break;
        case ToolId::Arrow:
            c.view.show_settings_page(SettingsPage::Arrow);
            c.gesture.button_down = 1;
            begin_arrow(c.gesture.arrow, x, y);
            break;
        case ToolId::Pen:
            // The pen keeps whatever page is shown.
            c.gesture.button_down = 1;
            begin_stroke(c.gesture.pen, c.records, x, y, household_drawing_origin(c.grid), c.view.now_ms());
            break;
        case ToolId::Select: household_select_press(c, x, y); break;
        case ToolId::Eyedropper: break;  // not a tool of this board
    }
}

// ---- placing ---------------------------------------------------------------------------

void place_household_component(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    const KindId kind = lab.current_tool.kind;
    c.view.show_settings_page(SettingsPage::Component);

    // A press on a part selects it, but a service entry goes on to replace the other kind of entry.
    if (const int hit = find_household_component_at_point(lab, c.grid, x, y); hit > 0) {
        const KindId hit_kind = lab.components[static_cast<std::size_t>(hit - 1)].kind;
        if (!(is_service_entry(kind) && is_service_entry(hit_kind) && hit_kind != kind)) {
            lab.selected = hit;
            reset_household_tools(c);
            c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
            return;
        }
    }

    const std::optional<GridPoint> node = snap_to_household_grid(c.grid, x, y);
    if (!node) return;
    const KindInfo* info = find_kind(LabType::Household, kind);
    if (!info) return;

    // The part lies wholly on the grid: its top-left node is kept within the
    // columns and rows its footprint leaves, on both sides.
    const int cells_across = info->width / HOUSEHOLD_CELL;
    const int cells_down = info->height / HOUSEHOLD_CELL;
    const int left = std::clamp(node->col - info->place_dx, 0, std::max(0, c.grid.columns - cells_across));
    const int top = std::clamp(node->row - info->place_dy, 0, std::max(0, c.grid.rows - cells_down));

    const int slot = kind_slot(LabType::Household, kind);
    int number = 0;
    if (is_service_entry(kind)) {
        // One service entry on the board: the other kind gives way to it, the same kind is refused.
        const KindId other_kind = kind == KindId::TwoWireEntry ? KindId::ThreeWireEntry : KindId::TwoWireEntry;
        const int other = kind_slot(LabType::Household, other_kind);
        if (lab.counters[slot] == 0 && lab.counters[other] != 0) {
            for (std::size_t i = 0; i < lab.components.size(); ++i)
                if (lab.components[i].kind == other_kind) {
                    remove_household_component(c, static_cast<int>(i) + 1);
                    break;
                }
            lab.counters[other] = 0;
        } else if (lab.counters[slot] != 0) {
            c.view.message_box("提示：", std::string(HOUSEHOLD_SECOND_SUPPLY_REFUSAL));
            reset_household_tools(c);
            return;
        }
        lab.counters[slot] = 1;
        number = 1;
    } else {
        number = ++lab.counters[slot];
    }

    Component part = init_component_defaults(kind, lab.components, LabType::Household, number, left, top, c.display,
                                             [](int lo, int) { return lo; });
    lab.components.push_back(std::move(part));
    lab.selected = static_cast<int>(lab.components.size());
    attach_household_component(lab, lab.selected);
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

// ---- the wire tool ------------------------------------------------------------------------

void household_wire_tool_press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    c.view.show_settings_page(SettingsPage::Component);
    if (lab.components.empty()) return;
    const std::optional<GridPoint> node = snap_to_household_grid(c.grid, x, y);
    if (!node) return;
    GridPoint p = *node;
    Wire& wire = gesture.wire_in_progress;
    const GridPoint last = gesture.last_wire_point;

    // Every piece runs along a row or a column: a press off both axes lands
    // on the last point's row, or its column when it lies farther that way.
    if (!wire.points.empty() && p.col != last.col && p.row != last.row) {
        if (std::abs(p.col - last.col) >= std::abs(p.row - last.row))
            p.row = last.row;
        else
            p.col = last.col;
    }
    if (gesture.wire_drawing == 1 && p == last) return;

    const GridWireAt on_wire = find_grid_wire_at(lab.wires, p);
    TerminalName terminal;
    if (on_wire.wire == 0) terminal = household_terminal_at_grid_point(lab, p);

    if (gesture.wire_drawing == 0) {
        if (on_wire.wire == 0 && terminal.empty()) {
            // Not on a connection point: a press on a part selects it.
            if (const int hit = find_household_component_at_point(lab, c.grid, x, y); hit > 0) {
                lab.selected = hit;
                reset_household_tools(c);
                c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
                return;
            }
            c.commit(Change::view_only());
            return;
        }
        // The wire begins on a terminal or on a wire. The board is left as
        // it is until the wire is laid, so a wire given up leaves nothing
        // behind and the laying is one step back for undo; only the dot its
        // start will make is shown.
        gesture.wire_drawing = 1;
        wire.points.clear();
        wire.number = take_grid_wire_number(lab);
        wire.colour = lab.current_colour;
        wire.points.push_back(as_point(p));
        gesture.wire_start_dot = grid_wire_start_has_dot(lab, p, wire.number, join_household_wire_end);
        gesture.last_wire_point = p;
        c.commit(Change::view_only());
        return;
    }

    if (on_wire.wire == 0 && !terminal.empty() && wire.points.size() >= 2 && wire.points.front() == as_point(p)) {
        // A wire may not end at the terminal where it began.
        return;
    }
    if (on_wire.wire > 0 || !terminal.empty()) {
        // Ends on another wire, which is cut there, or on a terminal: the
        // wire is laid with both ends joined.
        gesture.wire_drawing = 0;
        gesture.wire_start_dot = 0;
        wire.points.push_back(as_point(p));
        lay_grid_wire(lab, wire, true, join_household_wire_end);
        wire.points.clear();
        c.commit(Change::electrical());
        return;
    }
    // A bend.
    wire.points.push_back(as_point(p));
    gesture.last_wire_point = p;
    c.commit(Change::view_only());
}

// ---- delete and recolour --------------------------------------------------------------------

void household_delete_tool_press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    gesture.delete_hit = 0;
    c.view.show_settings_page(SettingsPage::Component);
    // Whatever was removed, the history keeps the step: undo brings it back,
    // also when the board is now empty. A pen stroke, an arrow or a note first.
    if (delete_drawing_item_at(lab, c.edit, x, y, household_drawing_origin(c.grid), gesture.pen.current_drawing)) {
        gesture.delete_hit = 1;
        return;
    }
    if (const HouseholdWireHit w = find_household_wire_near_point(lab, c.grid, x, y, DELETE_WIRE_TOLERANCE);
        w.number > 0) {
        gesture.delete_hit = 1;
        replace_in_junctions(lab.junctions, w.number, 0, w.number, 0, "", "");
        erase_at(lab.wires, w.index);
        c.commit(Change::electrical());
        return;
    }
    if (const int k = find_household_component_at_point(lab, c.grid, x, y); k > 0) {
        gesture.delete_hit = 1;
        const PanelUpdate panel = remove_household_component(c, k);
        c.commit(Change::electrical(panel));
    }
}

void household_recolour_press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    const Colour colour = lab.current_colour;
    // The single stroke, the arrow or the note under the pointer, else the wire at the node.
    if (const DrawingHit hit = hit_drawing_item(lab, x, y, household_drawing_origin(c.grid))) {
        recolour_drawing_item(lab, hit, colour);
    } else {
        const std::optional<GridPoint> node = snap_to_household_grid(c.grid, x, y);
        if (!node) return;
        const GridWireAt at = find_grid_wire_at(lab.wires, *node);
        if (at.wire == 0) return;
        lab.wires[static_cast<std::size_t>(at.wire - 1)].colour = colour;
    }
    c.commit(Change::drawing());
}

// ---- the select tool ---------------------------------------------------------------------------

void household_select_press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    c.view.show_settings_page(SettingsPage::Component);
    gesture.button_down = 1;
    // A grab left over from a press without its release stays as it is.
    if (gesture.grab.arrow > 0 || gesture.grab.annotation > 0 || gesture.grab.component > 0) return;
    // A pen drawing, an arrow or a note under the pointer, in that order.
    if (grab_drawing_item(gesture.grab, lab, x, y, household_drawing_origin(c.grid))) return;
    const int hit = find_household_component_at_point(lab, c.grid, x, y);
    if (hit == 0) return;  // the moves drag the whole board
    lab.selected = hit;
    Component& part = lab.components[static_cast<std::size_t>(hit - 1)];
    const Point corner = household_component_pixel(c.grid, part);
    gesture.grab.component = hit;
    gesture.grab.origin = corner;
    gesture.grab.drag = corner;

    // The test button of an energised residual-current switch trips it.
    const bool on_button_x = x >= corner.x + 69 && x <= corner.x + 80;
    const bool horizontal_button = on_button_x && y >= corner.y + 10 && y <= corner.y + 21;
    const bool vertical_button = on_button_x && y >= corner.y + 69 && y <= corner.y + 80;
    const bool on_button = part_lies(part) == HouseholdOrientation::Horizontal ? horizontal_button : vertical_button;
    if (part.kind == KindId::ResidualCurrentSwitch && part.params_hidden == 1 &&
        part_shows(part, KindId::ResidualCurrentSwitch, HouseholdShows::Closed) && on_button) {
        gesture.grab.drop();
        set_orientation_code(part, tripped_code(part.orientation));
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
        return;
    }
    select_and_show(c, lab.selected);
}

}  // namespace vt
