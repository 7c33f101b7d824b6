// Wires and multimeter probes that follow a moved terminal: a test-stand clip
// dragged or moved by a new wire length, and later every body and clip drag
// of the select tool. The wires to move are copied once (at the press, or
// before the length change is applied to the wires); every move recomputes
// them from those copies and the whole offset, so nothing accumulates.
#include <functional>
#include <string_view>
#include <utility>

#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/canvas/wire_path.h"
#include "catalogue/kind_fields.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

constexpr std::string_view RED_PROBE = RED_PROBE_TERMINAL;
constexpr std::string_view BLACK_PROBE = BLACK_PROBE_TERMINAL;

// How far a probe taken off a moved terminal rises (and how far two probes
// lying on one point are spread apart).
constexpr int PROBE_LIFT = 20;

bool touches(const Wire& w, std::string_view terminal) { return w.start == terminal || w.end == terminal; }

HeldWireCopy copy_of(const Wire& w, std::size_t i) {
    return HeldWireCopy{static_cast<int>(i) + 1, w.points, w.start, w.end};
}

// ⌊a / b⌋ for b > 0, also for negative a.
int floor_div(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<int>(q);
}

Component* multimeter_of(ApparatusLab& lab) {
    const int m = multimeter_index(lab);
    if (m < 1 || m > static_cast<int>(lab.components.size())) return nullptr;
    return &lab.components[static_cast<std::size_t>(m - 1)];
}

// Lifts one probe (1 red, 2 black) off what it touches; when both tips lie on
// one point they are spread apart instead, so the two can be told apart.
void lift_probe(Component& m, int probe) {
    const Point red = red_probe_tip(m), black = black_probe_tip(m);
    if (red == black)
        set_probe_tips(m, {red.x + PROBE_LIFT, red.y - PROBE_LIFT}, {black.x - PROBE_LIFT, black.y - PROBE_LIFT});
    else if (probe == 1)
        set_probe_tip(m, 1, {red.x, red.y - PROBE_LIFT});
    else
        set_probe_tip(m, 2, {black.x, black.y - PROBE_LIFT});
}

// The wire a copy stands for, or null when it is gone.
Wire* wire_of(ApparatusLab& lab, const HeldWireCopy& copy) {
    if (copy.wire_index < 1 || copy.wire_index > static_cast<int>(lab.wires.size())) return nullptr;
    return &lab.wires[static_cast<std::size_t>(copy.wire_index - 1)];
}

// A wire whose one end follows the offset fully and whose other end stays:
// point i of n takes the share weight(i) / (n - 1) of the offset. A single
// point has nowhere to stretch and stays where it is.
template <class Weight>
std::vector<Point> stretched(const std::vector<Point>& copy, int dx, int dy, Weight weight) {
    const long long n = static_cast<long long>(copy.size());
    if (n < 2) return copy;
    std::vector<Point> out;
    out.reserve(copy.size());
    for (long long i = 0; i < n; ++i) {
        const long long w = weight(i, n);
        out.push_back({copy[static_cast<std::size_t>(i)].x + floor_div(dx * w, n - 1),
                       copy[static_cast<std::size_t>(i)].y + floor_div(dy * w, n - 1)});
    }
    return thin_and_smooth_wire_path(out);
}

}  // namespace

bool is_probe_terminal(const TerminalName& t) { return t == RED_PROBE || t == BLACK_PROBE; }

bool is_probe_contact(const Wire& w) {
    return w.points.empty() && (is_probe_terminal(w.start) || is_probe_terminal(w.end));
}

void collect_held_wires(const std::vector<Wire>& wires, const std::function<bool(const TerminalName&)>& here,
                        bool both_ends_whole, std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                        std::vector<HeldWireCopy>& loose) {
    from.clear();
    to.clear();
    loose.clear();
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (is_probe_contact(w)) continue;
        const bool start_here = here(w.start);
        const bool end_here = here(w.end);
        if (both_ends_whole && start_here && end_here)
            loose.push_back(copy_of(w, i));
        else if (start_here && !w.end.empty())
            from.push_back(copy_of(w, i));
        else if (end_here && !w.start.empty())
            to.push_back(copy_of(w, i));
        else if (start_here || end_here)
            loose.push_back(copy_of(w, i));
    }
}

void collect_wires_at_terminal(const std::vector<Wire>& wires, const TerminalName& terminal,
                               std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                               std::vector<HeldWireCopy>& loose) {
    collect_held_wires(
        wires, [&terminal](const TerminalName& end) { return end == terminal; }, false, from, to, loose);
}

void mark_probe_on_wire(ApparatusContext& c, int wire_index, int& red_marked, int& black_marked) {
    Component* m = multimeter_of(c.records);
    if (m == nullptr || wire_index < 1 || wire_index > static_cast<int>(c.records.wires.size())) return;
    const Wire& w = c.records.wires[static_cast<std::size_t>(wire_index - 1)];
    if (touches(w, RED_PROBE)) {
        lift_probe(*m, 1);
        red_marked = 1;
    }
    if (touches(w, BLACK_PROBE)) {
        // Tested on the tips as the red probe's lift left them.
        lift_probe(*m, 2);
        black_marked = 1;
    }
}

int erase_apparatus_wires(ApparatusContext& c, const std::function<bool(const Wire&)>& remove) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    // new_index[old - 1]: where each wire went, 0 when it was removed.
    std::vector<int> new_index(lab.wires.size(), 0);
    std::vector<Wire> kept;
    kept.reserve(lab.wires.size());
    for (std::size_t i = 0; i < lab.wires.size(); ++i) {
        if (remove(lab.wires[i])) continue;
        kept.push_back(std::move(lab.wires[i]));
        new_index[i] = static_cast<int>(kept.size());
    }
    const int removed = static_cast<int>(lab.wires.size() - kept.size());
    lab.wires = std::move(kept);
    if (removed == 0) return 0;

    // The copies keep pointing at their own wires. They are re-pointed by the
    // index they were taken from, not by end names, which several free wires
    // at one terminal share; a copy whose wire went moves nothing.
    auto repoint = [&](int& index) {
        index = index >= 1 && index <= static_cast<int>(new_index.size())
                    ? new_index[static_cast<std::size_t>(index - 1)]
                    : 0;
    };
    for (auto* list : {&g.held.wires_loose, &g.held.wires_from, &g.held.wires_to})
        for (HeldWireCopy& copy : *list) repoint(copy.wire_index);
    // The wire the next select press tries first is the same wire, or none;
    // a wire that went cannot be held by an end or a point any longer.
    repoint(g.held.wire);
    if (g.held.wire == 0) {
        g.held.wire_end = false;
        g.held.wire_point = 0;
        g.held.wire_moved = false;
        g.held.wire_points.clear();
    }
    return removed;
}

void rebuild_probe_wires(ApparatusContext& c, int red_marked, int black_marked) {
    erase_apparatus_wires(c, [&](const Wire& w) {
        return (red_marked == 1 && touches(w, RED_PROBE)) || (black_marked == 1 && touches(w, BLACK_PROBE));
    });
    // A dual-range meter whose range a lifted probe held is free again.
    reset_unwired_dual_meters(c.records.components, c.records.wires);
}

void shift_attached_wire_points(ApparatusContext& c, int dx, int dy) {
    ApparatusGesture& g = c.gesture;
    if (dx == 0 && dy == 0) {
        // Back where the drag began: every wire takes its press-time path
        // again as it was, so a drag that ends where it began changes nothing.
        for (auto* list : {&g.held.wires_loose, &g.held.wires_from, &g.held.wires_to})
            for (const HeldWireCopy& copy : *list)
                if (Wire* w = wire_of(c.records, copy)) w->points = copy.points;
        return;
    }
    // A free wire keeps its shape and moves whole.
    for (const HeldWireCopy& copy : g.held.wires_loose) {
        Wire* w = wire_of(c.records, copy);
        if (w == nullptr) continue;
        w->points = copy.points;
        for (Point& p : w->points) {
            p.x += dx;
            p.y += dy;
        }
        keep_wire_points_in_file(w->points, copy.points);
    }
    // A wire to another terminal stretches: its moved end follows fully, its far end stays.
    for (const HeldWireCopy& copy : g.held.wires_from)
        if (Wire* w = wire_of(c.records, copy)) {
            w->points = stretched(copy.points, dx, dy, [](long long i, long long n) { return n - 1 - i; });
            keep_wire_points_in_file(w->points, copy.points);
        }
    for (const HeldWireCopy& copy : g.held.wires_to)
        if (Wire* w = wire_of(c.records, copy)) {
            w->points = stretched(copy.points, dx, dy, [](long long i, long long) { return i; });
            keep_wire_points_in_file(w->points, copy.points);
        }
}

int update_probe_wires_for_moved_terminal(ApparatusContext& c, const TerminalName& terminal, int dx) {
    ApparatusGesture& g = c.gesture;
    int lifted = 0;
    if (g.held.first_move && multimeter_index(c.records) > 0) {
        // A probe resting on the moved terminal does not travel with it: it is
        // lifted off, and every wire of that probe goes.
        int red = 0, black = 0;
        for (std::size_t i = 0; i < c.records.wires.size(); ++i) {
            const Wire& w = c.records.wires[i];
            if ((w.start == terminal && is_probe_terminal(w.end)) || (w.end == terminal && is_probe_terminal(w.start)))
                mark_probe_on_wire(c, static_cast<int>(i) + 1, red, black);
        }
        if (red == 1 || black == 1) {
            rebuild_probe_wires(c, red, black);
            lifted = 1;
        }
    }
    g.held.first_move = false;
    shift_attached_wire_points(c, dx, 0);
    return lifted;
}

void follow_moved_test_stand_clips(ApparatusContext& c, int index, int clip1_shift, int clip2_shift) {
    if (index < 1 || index > static_cast<int>(c.records.components.size())) return;
    const std::string name = c.records.components[static_cast<std::size_t>(index - 1)].name;
    ApparatusGesture& g = c.gesture;
    const std::pair<const char*, int> clips[] = {{"∧", clip1_shift}, {"∨", clip2_shift}};
    for (const auto& [mark, shift] : clips) {
        if (shift == 0) continue;
        const TerminalName terminal = name + mark;
        collect_wires_at_terminal(c.records.wires, terminal, g.held.wires_from, g.held.wires_to, g.held.wires_loose);
        g.held.first_move = true;
        update_probe_wires_for_moved_terminal(c, terminal, shift);
    }
    // The copies describe the wires before this change: no later move may
    // start again from them.
    g.held.wires_from.clear();
    g.held.wires_to.clear();
    g.held.wires_loose.clear();
}

}  // namespace vt
