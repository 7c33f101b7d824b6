// The select tool: what a press picks up (notes, arrows, pen drawings, a
// multimeter probe, a wire by an end or an inner point, a rheostat slider, a
// test-stand clip, a component body with its wires, or the whole lab), how
// every move drags it from the copies taken at the press, and what the
// release makes of it: a wire end dropped on a terminal, a busy meter range,
// a probe tip or empty space, and one undo snapshot for the whole drag.
#include <algorithm>
#include <cstdlib>

#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/canvas/tools.h"
#include "apparatus/canvas/wire_path.h"
#include "catalogue/defaults.h"
#include "catalogue/device_params.h"
#include "catalogue/file_limits.h"
#include "catalogue/kind_fields.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

// How near a press must come to a wire's end (to take it off or pick it up)
// and to one of its path points (to hold or mark the wire), in x and in y.
constexpr int WIRE_END_REACH = 15;
constexpr int WIRE_POINT_REACH = 10;

// A wire end dropped on a dual-range meter's range terminal whose other range
// is in use is pulled back out of this square around that terminal; one
// dropped this near a probe tip out of the square of WIRE_PROBE_CUT.
constexpr int BUSY_RANGE_CUT = 80;
constexpr int WIRE_PROBE_REACH = 15;
constexpr int WIRE_PROBE_CUT = 30;

// A wire that is not joined at both ends and spans less than this in x and in
// y is too short to mean anything and goes after every end drop.
constexpr int SHORT_LOOSE_WIRE = 70;

const char* const WIRE_ON_PROBE_MESSAGE = "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。";

// Shows the selected component in the settings panel, nothing else.
constexpr Change SHOW_SELECTED{false, false, false, PanelUpdate::ShowSelected, false};
// The undo snapshot that ends a drag; the moves already showed everything.
constexpr Change DRAG_SNAPSHOT{false, false, false, PanelUpdate::Keep, true};

bool near(Point p, int px, int py, int reach) { return std::abs(p.x - px) <= reach && std::abs(p.y - py) <= reach; }

bool valid_wire(const ApparatusLab& lab, int index) {
    return index >= 1 && index <= static_cast<int>(lab.wires.size());
}

Wire& wire_at(ApparatusLab& lab, int index) { return lab.wires[static_cast<std::size_t>(index - 1)]; }

Component* selected_of_kind(ApparatusLab& lab, KindId kind) {
    Component* c = lab.selected_component();
    return c != nullptr && c->kind == kind ? c : nullptr;
}

bool is_dual_meter(KindId k) { return k == KindId::DualAmmeter || k == KindId::DualVoltmeter; }

// A dual-range meter switched to range 1 (low) or 2 (high).
void set_meter_range(Component& m, int range) {
    set_meter_range_code(m, range);
    if (m.kind == KindId::DualAmmeter)
        m.rated_current = device::dual_ammeter_full_scale(range);
    else
        m.rated_voltage = device::dual_voltmeter_full_scale(range);
}

// Share of a drag offset `d` that a point takes: d * num / den rounded down,
// and nothing when there is nothing to share it over.
int share(int d, long long num, long long den) {
    if (den <= 0 || num <= 0) return 0;
    const long long v = static_cast<long long>(d) * num;
    long long q = v / den;
    if (v % den != 0 && v < 0) --q;
    return static_cast<int>(q);
}

// A wire's copy with its free end (the start when `start_free`) following the
// offset fully and its attached end staying, the points between in proportion.
std::vector<Point> pulled_by_free_end(const std::vector<Point>& copy, bool start_free, int dx, int dy) {
    const long long n = static_cast<long long>(copy.size());
    std::vector<Point> out = copy;
    if (n < 2) return out;  // a single point is also the attached end: it stays
    for (long long k = 1; k <= n; ++k) {
        const long long w = start_free ? n - k : k - 1;
        Point& p = out[static_cast<std::size_t>(k - 1)];
        p.x += share(dx, w, n - 1);
        p.y += share(dy, w, n - 1);
    }
    return out;
}

// A wire's copy bent at point `p` (1-based): points p and p + 1 follow the
// offset fully, the two ends stay, the points between in proportion.
std::vector<Point> bent_at(const std::vector<Point>& copy, int p, int dx, int dy) {
    const long long n = static_cast<long long>(copy.size());
    std::vector<Point> out = copy;
    for (long long k = 2; k < n; ++k) {
        const long long num = k <= p ? k - 1 : n - k;
        const long long den = k <= p ? p - 1 : n - p - 1;
        Point& q = out[static_cast<std::size_t>(k - 1)];
        q.x += share(dx, num, den);
        q.y += share(dy, num, den);
    }
    return out;
}

bool both_ends_attached(const Wire& w) { return !w.start.empty() && !w.end.empty(); }

// Where the probes rest under a multimeter standing at (x, y).
constexpr int RED_REST_DX = -1, BLACK_REST_DX = 77, REST_DY = 348;

// Writes the end of the finished part of a drag: one snapshot when the lab
// changed, and the flags cleared for the next gesture.
void snapshot_if_changed(ApparatusContext& c) {
    HeldItem& h = c.gesture.held;
    if (h.modified || h.lab_changed) c.commit(DRAG_SNAPSHOT);
    h.modified = false;
    h.lab_changed = false;
}

// How far a component taken by its body may go: its position and the probes
// resting under the multimeter. (The wires that follow it keep their points
// within what a file holds point by point.)
ShiftBounds held_component_bounds(const Component& comp) {
    ShiftBounds b;
    const PositionLimits at = position_limits(LabType::Apparatus, FileRecord::Component, comp.kind);
    b.keep({comp.x, comp.y}, at);
    if (comp.kind == KindId::Multimeter) {
        // The tips come to rest under the meter and go with it.
        b.keep({comp.x + RED_REST_DX, comp.y + REST_DY}, probe_tip_limits(LabType::Apparatus, 1));
        b.keep({comp.x + BLACK_REST_DX, comp.y + REST_DY}, probe_tip_limits(LabType::Apparatus, 2));
    }
    return b;
}

}  // namespace

bool rheostat_slider_holds(const Component& r, int px, int py) {
    const int s = slider_position(r);
    return px >= r.x + s + 41 && px <= r.x + s + 69 && py >= r.y && py <= r.y + 32;
}

// ---- picking up ---------------------------------------------------------------------

void collect_wires_of_component(const std::vector<Wire>& wires, const std::string& name,
                                std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                                std::vector<HeldWireCopy>& loose) {
    const auto on_component = [&name](const TerminalName& end) {
        return !end.empty() && terminal_name_to_component_name(end) == name;
    };
    // A wire with both ends on the component moves whole with it.
    collect_held_wires(wires, on_component, true, from, to, loose);
}

void grab_wire_at_point(ApparatusContext& c, int px, int py) {
    ApparatusLab& lab = c.records;
    HeldItem& h = c.gesture.held;
    int w = valid_wire(lab, h.wire) && !wire_at(lab, h.wire).points.empty() ? h.wire : 0;

    // Only the wire held or clicked last can have its ends or points taken.
    bool search = w == 0;
    if (w != 0) {
        Wire& wire = wire_at(lab, w);
        const Point first = wire.points.front();
        const Point last = wire.points.back();
        const bool at_start = near(first, px, py, WIRE_END_REACH);
        if (at_start || near(last, px, py, WIRE_END_REACH)) {
            TerminalName& here = at_start ? wire.start : wire.end;
            const TerminalName& other = at_start ? wire.end : wire.start;
            if (!here.empty() && !other.empty()) {
                // Taken off its terminal: the circuit is open there from now on.
                here.clear();
                h.wire_points = wire.points;
                h.wire_end = true;
                h.lab_changed = true;
                h.wire = w;
                reset_unwired_dual_meters(lab.components, lab.wires);
                c.commit({.circuit = true, .panel = PanelUpdate::ShowSelected});
                return;
            }
            if (here.empty() && !other.empty()) {
                // The free end is picked up.
                h.wire_points = wire.points;
                h.wire_end = true;
                h.wire = w;
                return;
            }
            if (!here.empty() && other.empty()) {
                // A press on the attached end of a dangling wire takes it away.
                const Wire* gone = &wire;
                erase_apparatus_wires(c, [gone](const Wire& x) { return &x == gone; });
                h.wire = 0;
                h.wire_end = false;
                reset_unwired_dual_meters(lab.components, lab.wires);
                c.commit({.redraw = true, .panel = PanelUpdate::ShowSelected, .snapshot = true});
                return;
            }
            search = true;  // both ends free: such a wire is only marked
        } else {
            for (std::size_t k = 0; k < wire.points.size(); ++k) {
                if (!near(wire.points[k], px, py, WIRE_POINT_REACH)) continue;
                h.wire_point = static_cast<int>(k) + 1;
                h.wire_points = wire.points;
                h.wire = w;
                return;
            }
            w = 0;
            search = true;
        }
    }
    if (search) {
        // The first wire with a point near the press is marked, to be taken
        // by its ends or points on the next press.
        for (std::size_t i = 0; i < lab.wires.size(); ++i) {
            const auto& pts = lab.wires[i].points;
            if (std::any_of(pts.begin(), pts.end(), [&](Point p) { return near(p, px, py, WIRE_POINT_REACH); })) {
                w = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    h.wire = w;
}

void SelectTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Component);
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    if (c.display.flask_clock_shown && lab.flask_clock.active && in_flask_clock_box(c, x, y)) {
        // The clock's freeze button: the press does nothing else.
        lab.flask_clock.frozen = !lab.flask_clock.frozen;
        c.commit(Change::view_only());
        return;
    }
    HeldItem& h = g.held;
    g.button_down = true;
    copies_.held_bounds = {};
    // A new gesture: nothing of an earlier one may decide this one's snapshot.
    h.drawing.drop();
    h.modified = false;
    h.lab_changed = false;
    h.whole_lab = false;

    // Notes, arrows and pen drawings lie over everything.
    if (grab_drawing_item(h.drawing, lab, x, y, {})) return;

    if (g.probe.probe != 0) {
        drop_carried_probe(c, x, y);
        return;
    }

    const int m = multimeter_index(lab);
    if (m >= 1 && m <= static_cast<int>(lab.components.size())) {
        g.probe.probe = hit_test_multimeter_probe(lab.components, m, x, y);
        if (g.probe.probe == 1 || g.probe.probe == 2) {
            // The probe is carried until the next press puts it down; it does
            // not follow the pointer.
            g.button_down = false;
            h.wire = 0;
            h.wire_end = false;
            h.component = false;
            lab.selected = m;
            c.commit(SHOW_SELECTED);
            return;
        }
    }

    grab_wire_at_point(c, x, y);
    if (h.wire_end || h.wire_point >= 1) return;

    // The top-most picture wins.
    for (int i = static_cast<int>(lab.components.size()); i >= 1; --i) {
        if (!hit_test_component_body(lab.components, i, x, y)) continue;
        Component& comp = lab.components[static_cast<std::size_t>(i - 1)];
        lab.selected = i;
        if (comp.kind == KindId::Rheostat && rheostat_slider_holds(comp, x, y)) {
            h.wire = 0;
            h.rheostat_slider = true;
            copies_.part_start = slider_position(comp);
        } else if (comp.kind == KindId::TestStand && x >= comp.x + clip1_x(comp) && x <= comp.x + clip1_x(comp) + 36 &&
                   y >= comp.y && y <= comp.y + 48) {
            h.wire = 0;
            copies_.part_start = clip1_x(comp);
            h.clip_1 = true;
            h.first_move = true;
            collect_wires_at_terminal(lab.wires, comp.name + "∧", h.wires_from, h.wires_to, h.wires_loose);
        } else if (comp.kind == KindId::TestStand && x >= comp.x + clip2_x(comp) + 4 &&
                   x <= comp.x + clip2_x(comp) + 40 && y >= comp.y && y <= comp.y + 48) {
            h.wire = 0;
            copies_.part_start = clip2_x(comp);
            h.clip_2 = true;
            h.first_move = true;
            collect_wires_at_terminal(lab.wires, comp.name + "∨", h.wires_from, h.wires_to, h.wires_loose);
        } else {
            h.component = true;
            h.first_move = true;
            copies_.origin = {comp.x, comp.y};
            // The multimeter's probes are dealt with by the moves.
            if (comp.kind != KindId::Multimeter)
                collect_wires_of_component(lab.wires, comp.name, h.wires_from, h.wires_to, h.wires_loose);
            else {
                h.wires_from.clear();
                h.wires_to.clear();
                h.wires_loose.clear();
            }
            copies_.held_bounds = held_component_bounds(comp);
        }
        c.commit(SHOW_SELECTED);
        return;
    }

    // Nothing hit: the whole lab is dragged from copies taken now.
    h.whole_lab = true;
    copies_.lab = {lab.components, lab.wires, lab.annotations, lab.arrows, lab.pen_drawings};
    copies_.lab_bounds = whole_lab_shift_bounds(lab, 1);
}

// ---- dragging -----------------------------------------------------------------------------

namespace {

void drag_rheostat_slider(ApparatusContext& c, const SelectTool::PressCopies& copies, int dx) {
    HeldItem& h = c.gesture.held;
    Component* r = selected_of_kind(c.records, KindId::Rheostat);
    if (r == nullptr) return;
    const int p = std::clamp(copies.part_start + dx, 0, 100);
    h.modified = p != copies.part_start;
    set_slider_position(*r, p);
    // The panel's contact position shows the slider as it goes.
    c.commit({.circuit = true, .panel = PanelUpdate::ShowSelected});
}

void drag_test_stand_clip(ApparatusContext& c, const SelectTool::PressCopies& copies, int clip, int dx) {
    HeldItem& h = c.gesture.held;
    Component* s = selected_of_kind(c.records, KindId::TestStand);
    if (s == nullptr) return;
    if (h.first_move) {
        // A length typed in the parameter dialog gives way to the length the
        // clips measure as soon as one moves: that much changes even when the
        // clip comes back to where it was.
        Component measured = *s;
        refresh_test_stand_wire(measured);
        if (wire_length(measured) != wire_length(*s) || measured.resistance != s->resistance) h.lab_changed = true;
    }
    const int p = clip == 1 ? clamp_test_stand_clip1(copies.part_start + dx, clip2_x(*s))
                            : clamp_test_stand_clip2(copies.part_start + dx, clip1_x(*s));
    h.modified = p != copies.part_start;
    set_clip_x(*s, clip, p);
    refresh_test_stand_wire(*s);
    const TerminalName terminal = s->name + (clip == 1 ? "∧" : "∨");
    if (update_probe_wires_for_moved_terminal(c, terminal, p - copies.part_start) == 1) h.lab_changed = true;
    c.commit({.circuit = true, .panel = PanelUpdate::ShowSelected});
}

void drag_held_drawing(ApparatusContext& c, int dx, int dy) {
    ApparatusLab& lab = c.records;
    SelectGrab& grab = c.gesture.held.drawing;
    const GrabDrag what = drag_grabbed(grab, lab, dx, dy);
    // The lab shows a note or arrow where it is dragged by holding it there.
    if (what == GrabDrag::Arrow && grab.arrow <= static_cast<int>(lab.arrows.size())) {
        Arrow& a = lab.arrows[static_cast<std::size_t>(grab.arrow - 1)];
        a.start_x = grab.drag.x;
        a.start_y = grab.drag.y;
    } else if (what == GrabDrag::Annotation && grab.annotation <= static_cast<int>(lab.annotations.size())) {
        Annotation& n = lab.annotations[static_cast<std::size_t>(grab.annotation - 1)];
        n.x = grab.drag.x;
        n.y = grab.drag.y;
    }
    c.gesture.held.modified = dx != 0 || dy != 0;
    c.commit(Change::view_only());
}

void drag_component_body(ApparatusContext& c, const SelectTool::PressCopies& copies, int dx, int dy) {
    ApparatusLab& lab = c.records;
    HeldItem& h = c.gesture.held;
    Component* comp = lab.selected_component();
    if (comp == nullptr) return;
    h.modified = dx != 0 || dy != 0;
    bool circuit_changed = false;
    comp->x = copies.origin.x + dx;
    comp->y = copies.origin.y + dy;

    if (comp->kind == KindId::Multimeter) {
        // The probes come home under the meter wherever it goes, and on the
        // first move they let go of what they touched.
        const Point red_before = red_probe_tip(*comp), black_before = black_probe_tip(*comp);
        set_probe_tips(*comp, {comp->x + RED_REST_DX, comp->y + REST_DY}, {comp->x + BLACK_REST_DX, comp->y + REST_DY});
        if (h.first_move) {
            int touched = 0;
            for (Wire& w : lab.wires) {
                TerminalName* end = is_probe_terminal(w.start) ? &w.start : is_probe_terminal(w.end) ? &w.end : nullptr;
                if (end == nullptr) continue;
                touched = 1;
                if (!w.points.empty()) end->clear();
            }
            if (touched == 1) {
                erase_apparatus_wires(c, [](const Wire& w) { return is_probe_contact(w); });
                reset_unwired_dual_meters(lab.components, lab.wires);
                circuit_changed = true;
            }
            // Tips that lay anywhere but at home have come home: that stays a
            // change even when the meter is brought back where it was.
            if (touched == 1 || red_before != Point{copies.origin.x + RED_REST_DX, copies.origin.y + REST_DY} ||
                black_before != Point{copies.origin.x + BLACK_REST_DX, copies.origin.y + REST_DY})
                h.lab_changed = true;
        }
    } else if (multimeter_index(lab) > 0 && h.first_move) {
        // A probe resting on one of this component's terminals is lifted off.
        int red = 0, black = 0;
        const std::string name = comp->name;
        for (std::size_t i = 0; i < lab.wires.size(); ++i) {
            const Wire& w = lab.wires[i];
            if (!w.points.empty()) continue;
            const bool joins = (is_probe_terminal(w.end) && terminal_name_to_component_name(w.start) == name) ||
                               (is_probe_terminal(w.start) && terminal_name_to_component_name(w.end) == name);
            if (joins) mark_probe_on_wire(c, static_cast<int>(i) + 1, red, black);
        }
        if (red == 1 || black == 1) {
            rebuild_probe_wires(c, red, black);
            circuit_changed = true;
            h.lab_changed = true;
        }
    }
    h.first_move = false;
    shift_attached_wire_points(c, dx, dy);
    c.commit(circuit_changed ? Change{.circuit = true} : Change::view_only());
}

void drag_wire_end(ApparatusContext& c, int dx, int dy) {
    HeldItem& h = c.gesture.held;
    Wire& w = wire_at(c.records, h.wire);
    h.modified = dx != 0 || dy != 0;
    // A single point is the attached end as well: it stays, and is not smoothed into two.
    w.points = h.modified && h.wire_points.size() >= 2
                   ? thin_and_smooth_wire_path(pulled_by_free_end(h.wire_points, w.start.empty(), dx, dy))
                   : h.wire_points;
    keep_wire_points_in_file(w.points, h.wire_points);
    c.commit(Change::view_only());
}

void bend_held_wire(ApparatusContext& c, int dx, int dy) {
    HeldItem& h = c.gesture.held;
    Wire& w = wire_at(c.records, h.wire);
    h.wire_moved = true;
    h.modified = dx != 0 || dy != 0;
    w.points = h.modified && h.wire_points.size() >= 2
                   ? thin_and_smooth_wire_path(bent_at(h.wire_points, h.wire_point, dx, dy))
                   : h.wire_points;
    keep_wire_points_in_file(w.points, h.wire_points);
    c.commit(Change::view_only());
}

void drag_whole_lab(ApparatusContext& c, const DragSnapshot& s, int dx, int dy) {
    ApparatusLab& lab = c.records;
    HeldItem& h = c.gesture.held;
    h.modified = dx != 0 || dy != 0;
    // From the copies, so a pointer back at the press point puts everything back.
    const std::size_t nc = std::min(lab.components.size(), s.components.size());
    for (std::size_t i = 0; i < nc; ++i) {
        Component& comp = lab.components[i];
        const Component& was = s.components[i];
        comp.x = was.x + dx;
        comp.y = was.y + dy;
        if (comp.kind == KindId::Multimeter)
            set_probe_tips(comp, {red_probe_tip(was).x + dx, red_probe_tip(was).y + dy},
                           {black_probe_tip(was).x + dx, black_probe_tip(was).y + dy});
    }
    const std::size_t nw = std::min(lab.wires.size(), s.wires.size());
    for (std::size_t i = 0; i < nw; ++i) {
        auto& pts = lab.wires[i].points;
        pts = s.wires[i].points;
        for (Point& p : pts) p = {p.x + dx, p.y + dy};
    }
    const std::size_t nn = std::min(lab.annotations.size(), s.annotations.size());
    for (std::size_t i = 0; i < nn; ++i) {
        lab.annotations[i].x = s.annotations[i].x + dx;
        lab.annotations[i].y = s.annotations[i].y + dy;
    }
    const std::size_t na = std::min(lab.arrows.size(), s.arrows.size());
    for (std::size_t i = 0; i < na; ++i) {
        lab.arrows[i].start_x = s.arrows[i].start_x + dx;
        lab.arrows[i].start_y = s.arrows[i].start_y + dy;
    }
    const std::size_t np = std::min(lab.pen_drawings.size(), s.pen_drawings.size());
    for (std::size_t i = 0; i < np; ++i) {
        lab.pen_drawings[i] = s.pen_drawings[i];
        for (PenStroke& stroke : lab.pen_drawings[i].strokes)
            for (Point& p : stroke.points) p = {p.x + dx, p.y + dy};
    }
    c.commit(Change::view_only());
}

}  // namespace

bool SelectTool::follow(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    HeldItem& h = g.held;
    // A component stops where it would go beyond what a file keeps.
    const Point d = copies_.held_bounds.held(x - g.press_x, y - g.press_y);
    const int dx = d.x, dy = d.y;
    // The slider, clip, drawing and body holds live from their press to the
    // release whatever the button state says.
    if (h.rheostat_slider) {
        drag_rheostat_slider(c, copies_, dx);
    } else if (h.clip_1 || h.clip_2) {
        drag_test_stand_clip(c, copies_, h.clip_1 ? 1 : 2, dx);
    } else if (h.drawing.holds_something()) {
        drag_held_drawing(c, dx, dy);
    } else if (h.component) {
        drag_component_body(c, copies_, dx, dy);
    } else if (g.button_down && h.wire_end && valid_wire(lab, h.wire) &&
               (wire_at(lab, h.wire).start.empty() || wire_at(lab, h.wire).end.empty())) {
        drag_wire_end(c, dx, dy);
    } else if (g.button_down && valid_wire(lab, h.wire) && h.wire_point != 0) {
        bend_held_wire(c, dx, dy);
    } else {
        return false;
    }
    return true;
}

void SelectTool::move(ApparatusContext& c, int x, int y) {
    // Nothing held follows the pointer (follow() came first): after a press
    // on empty space the whole lab is dragged, as long as this tool is the
    // current one.
    const ApparatusGesture& g = c.gesture;
    const HeldItem& h = g.held;
    if (g.button_down && h.whole_lab && h.wire == 0 && g.probe.probe == 0) {
        // The lab stops where going on would take a part, wire or drawing
        // beyond what its file can hold, as a view stops at the end of its scroll.
        const Point d = copies_.lab_bounds.held(x - g.press_x, y - g.press_y);
        drag_whole_lab(c, copies_.lab, d.x, d.y);
    }
}

// ---- releasing ------------------------------------------------------------------------------

void remove_points_near(std::vector<Point>& points, int a, int b, int reach) {
    std::erase_if(points, [&](Point p) { return near(p, a, b, reach); });
}

void drop_held_wire_end(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    HeldItem& h = c.gesture.held;
    const int hw = h.wire;
    if (!valid_wire(lab, hw) || wire_at(lab, hw).points.empty() ||
        (!wire_at(lab, hw).start.empty() && !wire_at(lab, hw).end.empty())) {
        h.wire_end = false;
        h.wire = 0;
        h.wire_points.clear();
        return;
    }
    bool changed = h.modified || h.lab_changed;
    const bool start_free = wire_at(lab, hw).start.empty();
    const TerminalName fixed = start_free ? wire_at(lab, hw).end : wire_at(lab, hw).start;
    const Point free_end = start_free ? wire_at(lab, hw).points.front() : wire_at(lab, hw).points.back();

    // The first component with a terminal under the pointer decides.
    bool terminal_hit = false, rejected = false;
    int target = 0;
    TerminalHit hit;
    for (int i = 1; i <= static_cast<int>(lab.components.size()) && !terminal_hit; ++i) {
        if (!hit_test_component_terminal(lab.components, i, x, y, hit)) continue;
        terminal_hit = true;
        Component& comp = lab.components[static_cast<std::size_t>(i - 1)];
        rejected = hit.name == fixed || wire_exists_between(lab, fixed, hit.name) == 1;
        if (!is_dual_meter(comp.kind) || hit.part == 0) {
            if (!rejected) target = i;
        } else if (meter_range_free_for(comp, hit.part)) {
            if (!rejected) {
                set_meter_range(comp, hit.part);
                target = i;
            }
        } else {
            // The other range is in use: the end is pulled back out of this one.
            remove_points_near(wire_at(lab, hw).points, comp.x + (hit.part == 1 ? 67 : 97), comp.y + 131,
                               BUSY_RANGE_CUT);
            rejected = false;
            changed = true;
        }
    }

    bool removed = false;
    if (target != 0) {
        Wire& w = wire_at(lab, hw);
        if (start_free) {
            w.start = hit.name;
            w.points.insert(w.points.begin(), hit.point);
        } else {
            w.end = hit.name;
            w.points.push_back(hit.point);
        }
        lab.selected = target;
        changed = true;
    } else if (rejected || fixed.find("多用表") != std::string::npos) {
        removed = true;
    }

    // Wires are never tied to a probe: an end dropped on a tip is pulled back.
    bool probe_message = false;
    const int m = multimeter_index(lab);
    if (!removed && !terminal_hit && m >= 1 && m <= static_cast<int>(lab.components.size())) {
        const Component& meter = lab.components[static_cast<std::size_t>(m - 1)];
        for (int probe : {1, 2}) {
            const Point tip = probe_tip(meter, probe);
            if (!near(free_end, tip.x, tip.y, WIRE_PROBE_REACH)) continue;
            remove_points_near(wire_at(lab, hw).points, tip.x, tip.y, WIRE_PROBE_CUT);
            probe_message = true;
            changed = true;
            break;
        }
    }
    // A wire cut back to nothing is gone: a wire without points would stand
    // for a probe touching a terminal.
    if (!removed && wire_at(lab, hw).points.empty()) removed = true;
    if (removed) {
        const Wire* gone = &wire_at(lab, hw);
        erase_apparatus_wires(c, [gone](const Wire& w) { return &w == gone; });
        changed = true;
    }
    h.wire_end = false;
    h.wire = 0;
    h.wire_points.clear();

    // Short wires that hang loose anywhere in the lab go.
    const int pruned = erase_apparatus_wires(c, [](const Wire& w) {
        if (both_ends_attached(w)) return false;
        if (w.points.empty()) return true;
        const PolylineEnds e = polyline_end_points(w.points);
        return std::abs(e.first_x - e.last_x) < SHORT_LOOSE_WIRE && std::abs(e.first_y - e.last_y) < SHORT_LOOSE_WIRE;
    });
    if (pruned > 0 || removed) {
        reset_unwired_dual_meters(lab.components, lab.wires);
        changed = true;
    }

    h.modified = false;
    h.lab_changed = false;
    c.commit({.circuit = target != 0,
              .redraw = true,
              .panel = target != 0 || pruned > 0 || removed ? PanelUpdate::ShowSelected : PanelUpdate::Keep,
              .snapshot = changed});
    if (probe_message) c.area.message_box("提示：", WIRE_ON_PROBE_MESSAGE);
}

void SelectTool::release(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    HeldItem& h = g.held;
    if (h.drawing.holds_something()) {
        // A note or an arrow already stands where it was dragged; the drop
        // takes the one snapshot when it left its place.
        drop_grabbed_drawing(h.drawing, c.edit, {});
        h.drawing.drop();
        h.modified = false;
        return;
    }
    if (h.component) {
        h.component = false;
        h.wires_from.clear();
        h.wires_to.clear();
        h.wires_loose.clear();
        snapshot_if_changed(c);
        return;
    }
    if (h.wire_end) {
        drop_held_wire_end(c, x, y);
        return;
    }
    if (h.wire_point >= 1) {
        h.wire_point = 0;
        h.wire_points.clear();
        if (h.wire_moved) {
            h.wire_moved = false;
            h.wire = 0;
        }
        snapshot_if_changed(c);
        return;
    }
    // A slider, clip or whole-lab drag, or a plain click: one snapshot for
    // what the drag changed, and nothing left over for a later release.
    snapshot_if_changed(c);
    h.whole_lab = false;
    copies_.lab = {};
    copies_.lab_bounds = {};
}

void SelectTool::cancel(ApparatusContext& c) {
    HeldItem& h = c.gesture.held;
    // A body or wire drag ends where the last move left it; what it changed
    // is one step of the history, as if the button had been let go there.
    if ((h.component || h.wire_end || h.wire_point > 0) && (h.modified || h.lab_changed)) {
        h.modified = false;
        h.lab_changed = false;
        c.commit({.redraw = false, .snapshot = true});
    }
    if (h.component) h.component = false;
    if (h.wire_end) h.wire_end = false;
    if (h.wire_point > 0) {
        if (h.wire_moved) {
            h.wire_moved = false;
            h.wire = 0;
        }
        h.wire_point = 0;
        h.wire_points.clear();
    }
}

}  // namespace vt
