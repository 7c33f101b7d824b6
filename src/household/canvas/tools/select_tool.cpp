// The select tool on 家电前画板: grabbing, dragging and dropping parts, notes,
// arrows and pen drawings, moving the whole board, the residual-current
// switch's test button and operating switches with a double click.
#include <algorithm>
#include <cmath>

#include "catalogue/defaults.h"
#include "catalogue/file_limits.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "core/records.h"
#include "household/analysis/picture_codes.h"
#include "household/canvas/tools/tools.h"
#include "workbench/drawing_tools.h"

namespace vt {

namespace {

int rounded(double v) { return static_cast<int>(std::lround(v)); }  // halves away from zero

// A part's size in pixels: as stored, or its kind's when a file left it out.
Point part_size(const Component& c) {
    Point size = household_part_size(c);
    if (size.x <= 0 || size.y <= 0) {
        if (const KindInfo* info = find_kind(LabType::Household, c.kind)) size = {info->width, info->height};
    }
    return {std::max(size.x, HOUSEHOLD_CELL), std::max(size.y, HOUSEHOLD_CELL)};
}

void drop_component(HouseholdContext& c) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    const int held = gesture.grab.component;
    Point at = gesture.grab.drag;
    gesture.grab.drop();
    if (held < 1 || held > static_cast<int>(lab.components.size())) return;
    const Component& dragged = lab.components[static_cast<std::size_t>(held - 1)];
    const std::string name = dragged.name;
    const GridPoint was{dragged.x, dragged.y};
    const Point size = part_size(dragged);

    // The part comes down wholly inside the grid.
    const HouseholdGrid& g = c.grid;
    at.x = std::max(at.x, g.origin_x);
    at.x = std::min(at.x, g.origin_x + HOUSEHOLD_CELL * g.columns - size.x);
    at.y = std::max(at.y, g.origin_y);
    at.y = std::min(at.y, g.origin_y + HOUSEHOLD_CELL * g.rows - size.y);
    const GridPoint p = snap_to_household_grid(g, at.x, at.y).value_or(was);

    // A part whose box lies inside the dropped one, or holds it, gives way.
    const int w = size.x / HOUSEHOLD_CELL, h = size.y / HOUSEHOLD_CELL;
    bool replaced = false;
    for (std::size_t i = 0; i < lab.components.size(); ++i) {
        const Component& o = lab.components[i];
        if (o.name == name) continue;
        const Point os = part_size(o);
        const int ow = os.x / HOUSEHOLD_CELL, oh = os.y / HOUSEHOLD_CELL;
        const bool inside = o.x >= p.col && o.x + ow <= p.col + w && o.y >= p.row && o.y + oh <= p.row + h;
        const bool holds = o.x <= p.col && o.x + ow >= p.col + w && o.y <= p.row && o.y + oh >= p.row + h;
        if (!inside && !holds) continue;
        const int index = static_cast<int>(i) + 1;
        detach_household_component(lab, index);
        if (is_household_service_entry(o.kind)) lab.counters[kind_slot(LabType::Household, o.kind)] = 0;
        lab.components.erase(lab.components.begin() + static_cast<std::ptrdiff_t>(i));
        replaced = true;
        break;
    }

    const int index = find_record_by_name(lab.components, name);
    if (index == 0) return;
    lab.selected = index;
    Component& part = lab.components[static_cast<std::size_t>(index - 1)];
    part.x = p.col;
    part.y = p.row;
    attach_household_component(lab, index);
    // Put down where it was taken up, the board is as it was: nothing to
    // undo, unless joining it again changed the wiring (a wire drawn across a
    // terminal is cut there, one running into the body goes).
    const bool moved = replaced || p != was;
    c.commit({.circuit = true,
              .panel = replaced ? PanelUpdate::ShowSelected : PanelUpdate::Keep,
              .snapshot = moved,
              .snapshot_when_changed = true});
}

void drop_board(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    gesture.board_scrolling = false;
    gesture.scroll_offset = {0, 0};
    int dc = rounded((x - gesture.press_point.x) / static_cast<double>(HOUSEHOLD_CELL));
    int dr = rounded((y - gesture.press_point.y) / static_cast<double>(HOUSEHOLD_CELL));
    // The parts and wires stay on the grid, where they can be reached again:
    // a shift that would push them off is cut short (never made worse for a
    // board already beyond the grid).
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    const auto take = [&](int l, int t, int r, int b) {
        left = any ? std::min(left, l) : l;
        top = any ? std::min(top, t) : t;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    };
    for (const Component& part : lab.components) {
        const Point size = part_size(part);
        take(part.x, part.y, part.x + size.x / HOUSEHOLD_CELL, part.y + size.y / HOUSEHOLD_CELL);
    }
    for (const Wire& w : lab.wires)
        for (const Point& p : w.points) take(p.x, p.y, p.x, p.y);
    if (any) {
        const HouseholdGrid& g = c.grid;
        dc = std::clamp(dc, std::min(0, -left), std::max(0, g.columns - right));
        dr = std::clamp(dr, std::min(0, -top), std::max(0, g.rows - bottom));
    }
    // Notes, arrows and strokes are held back where going on would take one
    // beyond what the file can hold.
    const Point held = whole_lab_shift_bounds(lab, HOUSEHOLD_CELL).held(dc, dr);
    dc = held.x;
    dr = held.y;
    const int px = HOUSEHOLD_CELL * dc, py = HOUSEHOLD_CELL * dr;
    for (Component& part : lab.components) {
        part.x += dc;
        part.y += dr;
    }
    for (Wire& w : lab.wires)
        for (Point& p : w.points) {
            p.x += dc;
            p.y += dr;
        }
    for (Junction& j : lab.junctions) {
        j.point.col += dc;
        j.point.row += dr;
    }
    for (Annotation& a : lab.annotations) {
        a.x += px;
        a.y += py;
    }
    for (Arrow& a : lab.arrows) {
        a.start_x += px;
        a.start_y += py;
    }
    for (PenDrawing& d : lab.pen_drawings)
        for (PenStroke& s : d.strokes)
            for (Point& p : s.points) {
                p.x += px;
                p.y += py;
            }
    c.commit({.snapshot = dc != 0 || dr != 0});
}

// The code a double click with the select tool gives a part, by the point
// clicked relative to its top-left corner (dx, dy); 0 when the part has no
// such switch and stays as it is.
int double_clicked_code(int code, int dx, int dy) {
    const bool first_half_across = dx <= 30;  // the left half holds the ∧ throw
    const bool first_half_down = dy <= 30;    // the upper half holds the ∧ throw
    const bool on_button_x = dx >= 69 && dx <= 80;
    if (code >= 9 && code <= 20) {
        // Change-over switches, in groups of three codes: the upright ones
        // (9 .. 14) go by the half across, the lying ones (15 .. 20) by the
        // half down. A click on the ∧ half gives the group's second code, on
        // the other half its third; a click on the half the blade already
        // rests on gives its first.
        const int group = 9 + 3 * ((code - 9) / 3);
        const int at = code - group;
        if (code <= 14 ? first_half_across : first_half_down) return at == 1 ? group : group + 1;
        return at == 2 ? group : group + 2;
    }
    switch (code) {
        case 3: return 37;
        case 37: return 3;
        case 5: return 6;
        case 6: return 5;
        case 7: return 8;
        case 8: return 7;
        case 25: return 26;
        case 26: return 25;
        case 27: return 28;
        case 28: return 27;
        // The residual-current switch toggles anywhere but on its test button.
        case 29: return on_button_x && dy >= 10 && dy <= 21 ? 29 : 30;
        case 30: return on_button_x && dy >= 10 && dy <= 21 ? 30 : 29;
        case 31: return on_button_x && dy >= 69 && dy <= 80 ? 31 : 32;
        case 32: return on_button_x && dy >= 69 && dy <= 80 ? 32 : 31;
        default: return 0;
    }
}

// Shows component `index` as the selected one, without a redraw or a snapshot.
void select_and_show(HouseholdContext& c, int index) {
    c.records.selected = index;
    c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
}

}  // namespace

void HouseholdSelectTool::press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    c.area.show_settings_page(SettingsPage::Component);
    gesture.button_down = true;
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
    if (part.kind == KindId::ResidualCurrentSwitch && residual_current_switch_energised(part) &&
        part_shows(part, KindId::ResidualCurrentSwitch, HouseholdShows::Closed) && on_button) {
        gesture.grab.drop();
        set_orientation_code(part, tripped_code(part.orientation));
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
        return;
    }
    select_and_show(c, lab.selected);
}

void HouseholdSelectTool::move(HouseholdContext& c, int x, int y) {
    if (!c.gesture.button_down) return;
    HouseholdGesture& gesture = c.gesture;
    const int dx = x - gesture.press_point.x, dy = y - gesture.press_point.y;
    const GrabDrag what = drag_grabbed(gesture.grab, c.records, dx, dy);
    if (what == GrabDrag::Component && !gesture.grab.component_detached) {
        // Taken up at its first move: its terminals leave the junctions.
        detach_household_component(c.records, gesture.grab.component);
        gesture.grab.component_detached = true;
    }
    if (what == GrabDrag::Nothing) {
        if (gesture.grab.holds_something()) return;
        gesture.board_scrolling = true;
        gesture.scroll_offset = {dx, dy};
    }
    c.commit(Change::view_only());
}

void HouseholdSelectTool::release(HouseholdContext& c, int x, int y) {
    HouseholdGesture& gesture = c.gesture;
    if (gesture.grab.moved && gesture.grab.component == 0) {
        // A pen drawing, an arrow or a note put down; one snapshot when it left its place.
        drop_grabbed_drawing(gesture.grab, c.edit, household_drawing_origin(c.grid));
    } else if (gesture.grab.moved) {
        drop_component(c);
    } else if (gesture.board_scrolling) {
        drop_board(c, x, y);
    }
}

bool HouseholdSelectTool::finish(HouseholdContext& c, int x, int y) {
    if (!c.gesture.grab.moved && !c.gesture.board_scrolling) return false;
    release(c, x, y);
    return true;
}

void HouseholdSelectTool::double_click(HouseholdContext& c, int x, int y) {
    // The select tool is known by the tool itself, whatever pointer the board shows.
    HouseholdLab& lab = c.records;
    const int hit = find_household_component_at_point(lab, c.grid, x, y);
    if (hit == 0) return;
    lab.selected = hit;
    Component& part = lab.components[static_cast<std::size_t>(hit - 1)];
    const Point corner = household_component_pixel(c.grid, part);
    const int code = double_clicked_code(part.orientation, x - corner.x, y - corner.y);
    if (code == 0) return;
    set_orientation_code(part, code);
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

bool HouseholdSelectTool::right_press(HouseholdContext& c, int, int) {
    if (c.area.settings_page() == SettingsPage::TestPen) {
        c.area.show_settings_page(SettingsPage::Component);
        reset_household_tools(c);
    }
    return true;
}

}  // namespace vt
