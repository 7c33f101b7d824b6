// Putting a carried multimeter probe down: on the other probe's tip, on a
// component terminal (a dual-range meter's range terminal only when its other
// range is free), on the free end of a wire, or on empty space. A probe that
// touches a terminal is a wire without points from the probe's terminal to
// that terminal; taking the probe up lets go of everything it touched.
#include <cstdlib>

#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/terminals.h"
#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

// A press this near the other probe's tip lays the two tips together.
constexpr int OTHER_TIP_REACH = 6;
// A press this near a free wire end lays the tip on it.
constexpr int WIRE_END_REACH = 20;
// A tip refused by a busy meter range stays this far above the terminal.
constexpr int REFUSED_TIP_RISE = 30;

Wire contact(std::string_view probe, const TerminalName& touched) {
    Wire w;
    w.start = std::string(probe);
    w.end = touched;
    return w;
}

}  // namespace

void drop_carried_probe(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    g.button_down = false;
    const int m = multimeter_index(lab);
    if (m < 1 || m > static_cast<int>(lab.components.size()) || (g.probe.probe != 1 && g.probe.probe != 2)) {
        g.probe.drop();
        return;
    }
    const int carried = g.probe.probe;
    const std::string carried_t(carried == 1 ? RED_PROBE_TERMINAL : BLACK_PROBE_TERMINAL);
    const std::string other_t(carried == 1 ? BLACK_PROBE_TERMINAL : RED_PROBE_TERMINAL);
    auto tip = [&](int probe) { return probe_tip(lab.components[static_cast<std::size_t>(m - 1)], probe); };
    auto set_tip = [&](int probe, int tx, int ty) {
        set_probe_tip(lab.components[static_cast<std::size_t>(m - 1)], probe, {tx, ty});
    };
    const int other = carried == 1 ? 2 : 1;

    // Two tips on one point: the probe that stays keeps what both touched.
    bool released = false;
    if (tip(1) == tip(2)) {
        for (Wire& w : lab.wires) {
            if (w.start == carried_t && w.end != other_t) {
                w.start = other_t;
                released = true;
            } else if (w.end == carried_t && w.start != other_t) {
                w.end = other_t;
                released = true;
            }
        }
    }
    // The probe lets go: its contacts go, wires it ended get a free end.
    for (Wire& w : lab.wires) {
        TerminalName* end = w.start == carried_t ? &w.start : w.end == carried_t ? &w.end : nullptr;
        if (end == nullptr) continue;
        released = true;
        if (!w.points.empty()) end->clear();
    }
    erase_apparatus_wires(c, [&](const Wire& w) { return w.points.empty() && (w.start == carried_t || w.end == carried_t); });
    reset_unwired_dual_meters(lab.components, lab.wires);

    const int under = std::abs(x - tip(other).x) <= OTHER_TIP_REACH && std::abs(y - tip(other).y) <= OTHER_TIP_REACH
                          ? other
                          : hit_test_multimeter_probe(lab.components, m, x, y);
    if (under == carried) {
        // Put down on itself: it stays in the hand. What it let go of is one
        // edit of its own, so the readings never show contacts that are gone.
        if (released) c.commit(Change::electrical(PanelUpdate::ShowSelected));
        return;
    }
    if (under == other) {
        set_tip(carried, tip(other).x, tip(other).y);
        lab.wires.push_back(contact(RED_PROBE_TERMINAL, std::string(BLACK_PROBE_TERMINAL)));
        g.probe.drop();
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
        return;
    }

    bool terminal_hit = false, wire_end_taken = false, supply_touched = false;
    for (int i = 1; i <= static_cast<int>(lab.components.size()) && !terminal_hit; ++i) {
        TerminalHit hit;
        if (!hit_test_component_terminal(lab.components, i, x, y, hit)) continue;
        terminal_hit = true;
        Component& comp = lab.components[static_cast<std::size_t>(i - 1)];
        bool touched = true;
        if ((comp.kind == KindId::DualAmmeter || comp.kind == KindId::DualVoltmeter) && hit.part != 0) {
            if (!meter_range_free_for(comp, hit.part)) {
                // The other range is in use: the tip stays above this terminal.
                touched = false;
                set_tip(carried, hit.point.x, hit.point.y - REFUSED_TIP_RISE);
            } else {
                set_meter_range_code(comp, hit.part);
                if (comp.kind == KindId::DualAmmeter)
                    comp.rated_current = device::dual_ammeter_full_scale(hit.part);
                else
                    comp.rated_voltage = device::dual_voltmeter_full_scale(hit.part);
            }
        }
        if (!touched) continue;
        lab.selected = i;
        supply_touched = comp.kind == KindId::Supply;
        set_tip(carried, hit.point.x, hit.point.y);
        lab.wires.push_back(contact(carried_t, hit.name));
    }

    if (!terminal_hit) {
        // The tip laid on a free wire end: the wire now ends on the probe.
        for (Wire& w : lab.wires) {
            if ((!w.start.empty() && !w.end.empty()) || w.points.empty()) continue;
            const Point first = w.points.front(), last = w.points.back();
            if (w.start.empty() && std::abs(first.x - x) <= WIRE_END_REACH && std::abs(first.y - y) <= WIRE_END_REACH) {
                set_tip(carried, first.x, first.y);
                w.start = carried_t;
            } else if (w.end.empty() && std::abs(last.x - x) <= WIRE_END_REACH &&
                       std::abs(last.y - y) <= WIRE_END_REACH) {
                set_tip(carried, last.x, last.y);
                w.end = carried_t;
            } else {
                continue;
            }
            wire_end_taken = true;
            break;
        }
    }
    if (!terminal_hit && !wire_end_taken) set_tip(carried, x, y);

    g.probe.drop();
    const bool circuit = terminal_hit || wire_end_taken || released;
    c.commit({.circuit = circuit, .redraw = true, .panel = PanelUpdate::ShowSelected, .snapshot = true});
    // A supply touched by a probe keeps its contact position as it is.
    if (supply_touched) c.view.disable_panel_fields(false, true);
}

}  // namespace vt
