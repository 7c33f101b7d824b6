// The select tool on the schematic board: picking up, dragging and dropping
// symbols, notes, arrows and pen drawings, scrolling the whole drawing by
// whole cells, and operating switches, change-over switches and rheostats
// with a double click.
#include <algorithm>
#include <cmath>

#include "catalogue/defaults.h"
#include "catalogue/file_limits.h"
#include "schematic/tools/tools.h"

namespace vt {

namespace {

// Shows the selected component in the settings panel without a repaint or a snapshot.
constexpr Change kShowSelection{false, false, false, PanelUpdate::ShowSelected, false};

bool valid_component(const SchematicBoard& b, int index) {
    return index >= 1 && index <= static_cast<int>(b.components.size());
}

// A rheostat shown with one end left out shows all three again.
int full_rheostat_code(int code) {
    switch (code) {
        case 37: case 38: return 29;
        case 39: case 40: return 30;
        case 41: case 42: return 31;
        case 43: case 44: return 32;
        default: return code;
    }
}

// v + d held within +-2^28: a position read from a damaged file never
// overflows however often the drawing is scrolled.
int moved_by(int v, int d) {
    constexpr long long kFar = 1LL << 28;
    return static_cast<int>(std::clamp(static_cast<long long>(v) + d, -kFar, kFar));
}

// Whole cells for a drag of `pixels`, halves away from zero.
int whole_cells(int pixels) { return static_cast<int>(std::lround(pixels / static_cast<double>(SCHEMATIC_CELL))); }

// Rheostat codes: the variant without its "右∨" end (37, 39, 41, 43), the
// variant without its "左∧" end (38, 40, 42, 44), and the full symbol.
int rheostat_without_right_end(int full) { return 37 + 2 * (full - 29); }
int rheostat_without_left_end(int full) { return 38 + 2 * (full - 29); }
bool is_rheostat_code(int code) { return (code >= 29 && code <= 32) || (code >= 37 && code <= 44); }

}  // namespace

void SchematicSelectTool::press(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    c.area.show_settings_page(SettingsPage::Component);
    g.button_down = true;
    // A release that never reached the work area leaves its drag pending;
    // the next release finishes it.
    if (g.held.holds_something()) return;
    if (grab_drawing_item(g.held, c.records, x, y, schematic_drawing_origin(c.grid))) return;
    const int i = find_schematic_component_at_point(c.records, c.grid, x, y);
    if (i == 0) return;  // nothing: a drag scrolls the drawing
    const Component& comp = c.records.components[static_cast<std::size_t>(i - 1)];
    g.held.component = i;
    g.held.origin = schematic_node_pixel(c.grid, {comp.x, comp.y});
    g.held.drag = g.held.origin;
    c.records.selected = i;
    c.edit.commit(kShowSelection);
}

void SchematicSelectTool::move(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    if (!g.button_down) return;
    const int dx = x - g.press_x, dy = y - g.press_y;
    const GrabDrag what = drag_grabbed(g.held, c.records, dx, dy);
    if (what == GrabDrag::Component && !g.held.component_detached && valid_component(c.records, g.held.component)) {
        // It leaves its place on the first move: its terminals let go of the
        // wiring until it is dropped.
        detach_schematic_component(c.records, g.held.component);
        Component& comp = c.records.components[static_cast<std::size_t>(g.held.component - 1)];
        set_orientation_code(comp, full_rheostat_code(comp.orientation));
        g.held.component_detached = true;
    }
    if (what == GrabDrag::Nothing) {
        if (g.held.holds_something()) return;
        g.scrolling = true;
        g.scroll_dx = dx;
        g.scroll_dy = dy;
    }
    c.edit.commit(Change::view_only());
}

namespace {

// A held component is let go: it lands on the node nearest its top-left
// corner within the grid, replaces a component standing on exactly that
// cell and is connected to the wiring there.
void drop_schematic_component(SchematicContext& c) {
    SchematicBoard& b = c.records;
    SelectGrab& held = c.gesture.held;
    held.moved = false;
    held.component_detached = false;
    if (!valid_component(b, held.component)) return;
    const std::string name = b.components[static_cast<std::size_t>(held.component - 1)].name;

    // The symbol's corner is kept on the grid, so its whole box lies on it.
    const SchematicGrid& grid = c.grid;
    const int right = std::max(grid.origin_x, grid.origin_x + SCHEMATIC_CELL * grid.columns - 2 * SCHEMATIC_CELL);
    const int bottom = std::max(grid.origin_y, grid.origin_y + SCHEMATIC_CELL * grid.rows - 2 * SCHEMATIC_CELL);
    const Point corner{std::clamp(held.drag.x, grid.origin_x, right), std::clamp(held.drag.y, grid.origin_y, bottom)};
    const Component& before = b.components[static_cast<std::size_t>(held.component - 1)];
    const GridPoint cell = snap_to_schematic_grid(grid, corner.x, corner.y).value_or(GridPoint{before.x, before.y});

    // A symbol standing on exactly that cell is replaced; one that merely
    // overlaps stays.
    for (std::size_t i = 0; i < b.components.size(); ++i) {
        const Component& other = b.components[i];
        if (other.name == name || other.x != cell.col || other.y != cell.row) continue;
        detach_schematic_component(b, static_cast<int>(i) + 1);
        b.components.erase(b.components.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }

    // Indices after the replaced one moved down.
    const auto it = std::find_if(b.components.begin(), b.components.end(),
                                 [&](const Component& k) { return k.name == name; });
    const int index = static_cast<int>(it - b.components.begin()) + 1;
    held.component = index;
    b.selected = index;
    it->x = cell.col;
    it->y = cell.row;
    attach_schematic_component(b, index);
    // Dragged back to the very pixel it was taken from, the symbol is as it
    // was, unless letting go and joining again changed it or the wiring (a
    // rheostat shows all its ends, a wire drawn across a terminal is cut there).
    const bool moved = held.drag != held.origin;
    c.edit.commit({.panel = PanelUpdate::ShowSelected, .snapshot = moved, .snapshot_when_changed = true});
}

// The whole drawing moves by the scroll drag rounded to whole cells.
void scroll_schematic_board(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.drop_scroll();
    SchematicBoard& b = c.records;
    // The drawing stops where going on would take a symbol, wire, note,
    // arrow or stroke beyond what its file can hold.
    const Point cells = whole_lab_shift_bounds(b, SCHEMATIC_CELL).held(whole_cells(x - g.press_x), whole_cells(y - g.press_y));
    const int dc = cells.x, dr = cells.y;
    if (dc != 0 || dr != 0) {
        // Nothing is held back at the grid's edge: what leaves the grid comes
        // back with a scroll the other way.
        const int px = SCHEMATIC_CELL * dc, py = SCHEMATIC_CELL * dr;
        for (Component& k : b.components) {
            k.x = moved_by(k.x, dc);
            k.y = moved_by(k.y, dr);
        }
        for (Wire& w : b.wires)
            for (Point& p : w.points) p = {moved_by(p.x, dc), moved_by(p.y, dr)};
        for (Junction& j : b.junctions) j.point = {moved_by(j.point.col, dc), moved_by(j.point.row, dr)};
        for (Annotation& a : b.annotations) {
            a.x = moved_by(a.x, px);
            a.y = moved_by(a.y, py);
        }
        for (Arrow& a : b.arrows) {
            a.start_x = moved_by(a.start_x, px);
            a.start_y = moved_by(a.start_y, py);
        }
        for (PenDrawing& d : b.pen_drawings)
            for (PenStroke& s : d.strokes)
                for (Point& p : s.points) p = {moved_by(p.x, px), moved_by(p.y, py)};
    }
    c.edit.commit(dc != 0 || dr != 0 ? Change::drawing() : Change::view_only());
}

}  // namespace

void SchematicSelectTool::release(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    if (g.held.moved && g.held.component == 0) {
        drop_grabbed_drawing(g.held, c.edit, schematic_drawing_origin(c.grid));
    } else if (g.held.moved) {
        drop_schematic_component(c);
    } else if (g.scrolling) {
        scroll_schematic_board(c, x, y);
    }
}

bool SchematicSelectTool::finish(SchematicContext& c, int x, int y) {
    if (!c.gesture.held.moved && !c.gesture.scrolling) return false;
    release(c, x, y);
    return true;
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

void SchematicSelectTool::double_click(SchematicContext& c, int x, int y) {
    SchematicBoard& b = c.records;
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
