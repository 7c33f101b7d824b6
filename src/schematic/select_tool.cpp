// The select tool on the schematic board: picking up, dragging and dropping
// symbols, notes, arrows and pen drawings, scrolling the whole drawing by
// whole cells, and the release that ends every gesture of the work area.
#include <algorithm>
#include <cmath>

#include "catalogue/defaults.h"
#include "schematic/canvas_handlers.h"
#include "schematic/wiring.h"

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

}  // namespace

void schematic_select_press(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    c.view.show_settings_page(SettingsPage::Component);
    g.button_down = 1;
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

void schematic_select_drag(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    if (g.button_down == 0) return;
    const int dx = x - g.press_x, dy = y - g.press_y;
    const GrabDrag what = drag_grabbed(g.held, c.records, dx, dy);
    if (what == GrabDrag::Component && g.held.component_detached == 0 && valid_component(c.records, g.held.component)) {
        // It leaves its place on the first move: its terminals let go of the
        // wiring until it is dropped.
        detach_schematic_component(c.records, g.held.component);
        Component& comp = c.records.components[static_cast<std::size_t>(g.held.component - 1)];
        set_orientation_code(comp, full_rheostat_code(comp.orientation));
        g.held.component_detached = 1;
    }
    if (what == GrabDrag::Nothing) {
        if (g.held.holds_something()) return;
        g.scrolling = 1;
        g.scroll_dx = dx;
        g.scroll_dy = dy;
    }
    c.edit.commit(Change::view_only());
}

void on_schematic_front_canvas_left_mouse_released(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.button_down = 0;
    const DrawingOrigin origin = schematic_drawing_origin(c.grid);
    if (g.pen.stroke_in_progress == 1) {
        finish_stroke(g.pen, c.edit, c.view.now_ms(), SCHEMATIC_DRAWING_TOOLS);
    } else if (g.arrow.in_progress == 1) {
        finish_arrow(g.arrow, c.edit, x, y, origin);
    } else if (g.held.moved == 1 && g.held.component == 0) {
        drop_grabbed_drawing(g.held, c.edit, origin);
    } else if (g.held.moved == 1) {
        drop_schematic_component(c);
    } else if (g.scrolling == 1) {
        scroll_schematic_board(c, x, y);
    }
    g.arrow.drop();
    g.held.drop();
}

void drop_schematic_component(SchematicContext& c) {
    SchematicBoard& b = c.records;
    SelectGrab& held = c.gesture.held;
    held.moved = 0;
    held.component_detached = 0;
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

void scroll_schematic_board(SchematicContext& c, int x, int y) {
    SchematicGesture& g = c.gesture;
    g.drop_scroll();
    const int dc = whole_cells(x - g.press_x);
    const int dr = whole_cells(y - g.press_y);
    SchematicBoard& b = c.records;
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

}  // namespace vt
