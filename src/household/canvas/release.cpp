// The end of what a press began on 家电前画板: the left release (strokes filed
// into drawings, arrows committed, drops), the right press, the loss of focus
// and the finishing of a wire.
#include <algorithm>
#include <cmath>

#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "core/records.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"
#include "workbench/drawing_tools.h"
#include "workbench/grid_wire.h"

namespace vt {

namespace {

bool is_service_entry(KindId k) { return k == KindId::TwoWireEntry || k == KindId::ThreeWireEntry; }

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
        if (is_service_entry(o.kind)) lab.counters[kind_slot(LabType::Household, o.kind)] = 0;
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
    gesture.board_scrolling = 0;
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

}  // namespace

void on_household_front_canvas_left_mouse_released(HouseholdContext& c, int x, int y) {
    HouseholdGesture& gesture = c.gesture;
    const DrawingOrigin origin = household_drawing_origin(c.grid);
    gesture.button_down = 0;
    if (gesture.pen.stroke_in_progress == 1) {
        // The stroke joins the last drawing when begun soon enough after it.
        finish_stroke(gesture.pen, c.edit, c.view.now_ms());
    } else if (gesture.arrow.armed == 1) {
        // A press and release without a move of 2 px store nothing.
        finish_arrow(gesture.arrow, c.edit, x, y, origin);
    } else if (gesture.grab.moved == 1 && gesture.grab.component == 0) {
        // A pen drawing, an arrow or a note put down; one snapshot when it left its place.
        drop_grabbed_drawing(gesture.grab, c.edit, origin);
    } else if (gesture.grab.moved == 1) {
        drop_component(c);
    } else if (gesture.board_scrolling == 1) {
        drop_board(c, x, y);
    }
    gesture.grab.drop();
}

void finish_household_wire(HouseholdContext& c) {
    HouseholdLab& lab = c.records;
    HouseholdGesture& gesture = c.gesture;
    gesture.button_down = 0;
    gesture.wire_drawing = 0;
    gesture.wire_start_dot = 0;
    Wire& wire = gesture.wire_in_progress;
    if (wire.points.size() >= 2) {
        // Laid with its start joined; its last point is a free end.
        lay_grid_wire(lab, wire, false, join_household_wire_end);
        wire.points.clear();
        c.commit(Change::electrical());
        return;
    }
    // A single point never reached the board: it is dropped and the board
    // stays exactly as it was.
    wire.points.clear();
    c.commit(Change::view_only());
}

void on_household_front_canvas_right_mouse_pressed(HouseholdContext& c) {
    const Tool tool = c.records.current_tool;
    HouseholdGesture& gesture = c.gesture;
    if (tool == TOOL_WIRE) {
        if (gesture.wire_drawing == 0)
            reset_household_tools(c);
        else
            finish_household_wire(c);
    } else if (tool == TOOL_ANNOTATION && gesture.note.editing == 1) {
        gesture.note.editing = 0;
        commit_note(c);
    } else if (tool != TOOL_SELECT) {
        c.view.show_big_pen_picture(false);
        reset_household_tools(c);
    } else if (c.view.settings_page() == SettingsPage::TestPen) {
        c.view.show_settings_page(SettingsPage::Component);
        reset_household_tools(c);
    }
}

void on_household_front_canvas_lost_focus(HouseholdContext& c) {
    if (c.records.current_tool == TOOL_WIRE && c.gesture.wire_drawing == 1) finish_household_wire(c);
}

}  // namespace vt
