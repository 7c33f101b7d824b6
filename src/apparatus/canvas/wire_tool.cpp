// The wire tool: a press on a terminal starts a wire, every move adds a path
// point, a press on a second terminal ends it there; a press on empty space
// ends it as a loose wire, or throws it away while still near the start.
// A press on a dual-range meter's range terminal sets the meter's range at
// once; every way of giving the wire up (cancel_wire_drawing) puts it back
// while the meter's range terminals stay free, and so does an edit recorded
// elsewhere while the wire is drawn (give_up_provisional_apparatus_gestures).
#include <cstdlib>

#include "apparatus/canvas/tools.h"
#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/canvas/wire_path.h"
#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

// A press 50 px or more from the start point, in x or in y, ends a loose wire;
// nearer, the wire is thrown away.
constexpr int LOOSE_WIRE_MIN_DISTANCE = 50;

// Probe tips are refused as wire ends within this many pixels in x and y.
constexpr int PROBE_TIP_REACH = 20;

const char* const WIRE_TOOL_HINT =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。";

const char* const PROBE_REFUSAL = "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。";

// The fields a wired component of this kind may not change. (Fields that edit
// nothing for a kind, such as a meter's category, are never enabled anyway.)
void lock_fields_for_kind(ApparatusUi& ui, KindId kind) {
    const bool category = field_locked_when_wired(kind, PanelField::Category);
    const bool contact = field_locked_when_wired(kind, PanelField::Contact);
    if (category || contact) ui.disable_panel_fields(category, contact);
}

// Sets a dual-range meter's range for a press on its range terminal `range`
// (1 low, 2 high). Returns false when the other range terminal is in use.
bool take_meter_range(Component& m, int range) {
    if (!meter_range_free_for(m, range)) return false;
    set_meter_range_code(m, range);
    if (m.kind == KindId::DualAmmeter)
        m.rated_current = range == 1 ? device::AMMETER_LOW_RANGE : device::AMMETER_HIGH_RANGE;
    else
        m.rated_voltage = range == 1 ? device::VOLTMETER_LOW_RANGE : device::VOLTMETER_HIGH_RANGE;
    return true;
}

bool near_probe_tip(int px, int py, int tip_x, int tip_y) {
    return std::abs(px - tip_x) <= PROBE_TIP_REACH && std::abs(py - tip_y) <= PROBE_TIP_REACH;
}

}  // namespace

int wire_exists_between(const ApparatusLab& lab, const TerminalName& a, const TerminalName& b) {
    for (const Wire& w : lab.wires)
        if ((w.start == a && w.end == b) || (w.start == b && w.end == a)) return 1;
    return 0;
}

void cancel_wire_drawing(ApparatusContext& c) {
    c.gesture.wire.drop();
    // A dual-range meter whose range terminal the wire had taken goes back to range 0.
    reset_unwired_dual_meters(c.records.components, c.records.wires);
    c.commit({.redraw = true, .panel = PanelUpdate::ShowSelected});
}

void finish_apparatus_wire(ApparatusContext& c, const TerminalName& end, int ex, int ey, PanelUpdate panel) {
    ApparatusGesture& g = c.gesture;
    if (end == g.wire.start || wire_exists_between(c.records, g.wire.start, end)) {
        cancel_wire_drawing(c);
        return;
    }
    g.wire.points.push_back({ex, ey});
    Wire w;
    w.number = 0;
    w.points = thin_and_smooth_wire_path(g.wire.points);
    w.colour = c.records.current_colour;
    w.start = g.wire.start;
    w.end = end;
    c.records.wires.push_back(std::move(w));
    g.wire.points.clear();
    c.commit(Change::electrical(panel));
}

void WireTool::press(ApparatusContext& c, int px, int py) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    c.area.show_settings_page(SettingsPage::Component);
    if (lab.components.empty()) return;

    int found = 0;
    TerminalName hit_name;
    Point terminal_point;
    const int count = static_cast<int>(lab.components.size());
    for (int i = 1; i <= count; ++i) {
        TerminalHit hit;
        if (!hit_test_component_terminal(lab.components, i, px, py, hit)) continue;
        Component& comp = lab.components[static_cast<std::size_t>(i - 1)];
        found = 1;
        terminal_point = hit.point;
        // The press selects the component; the panel shows it once, with what
        // the press did (a wire ended, a range taken) already in place.
        lab.selected = i;
        const bool dual_meter = comp.kind == KindId::DualAmmeter || comp.kind == KindId::DualVoltmeter;
        if (!dual_meter || hit.part == 0 || take_meter_range(comp, hit.part)) {
            // A dual-range meter takes its range at the press, before any wire exists.
            hit_name = hit.name;
            if (!g.wire.active) {
                g.wire.active = true;
                g.wire.points = {terminal_point, {px, py}};
                g.wire.start = hit_name;
                c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
                c.area.draw_path_over_picture(g.wire.points, lab.wire_width, lab.current_colour, {});
            } else {
                g.wire.active = false;
                finish_apparatus_wire(c, hit_name, terminal_point.x, terminal_point.y, PanelUpdate::ShowSelected);
            }
        } else {
            // The other range terminal is in use (the cancel also refreshes the panel).
            cancel_wire_drawing(c);
        }
        // Fields a wired component may not change stay locked.
        if (dual_meter)
            c.view.disable_panel_fields(true, false);
        else
            lock_fields_for_kind(c.view, lab.components[static_cast<std::size_t>(i - 1)].kind);
        return;
    }

    if (found == 0 && multimeter_index(lab) > 0 &&
        multimeter_index(lab) <= static_cast<int>(lab.components.size())) {
        const Component& m = lab.components[static_cast<std::size_t>(multimeter_index(lab) - 1)];
        const Point red = red_probe_tip(m), black = black_probe_tip(m);
        if (near_probe_tip(px, py, black.x, black.y) || near_probe_tip(px, py, red.x, red.y)) {
            found = 1;
            if (g.wire.active) cancel_wire_drawing(c);
            c.records.selected = multimeter_index(lab);
            c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
            c.view.reset_tool_to_select();
            c.area.message_box("提示", PROBE_REFUSAL);
        }
    }

    if (found == 0 && g.wire.active) {
        g.wire.active = false;
        const PolylineEnds ends = polyline_end_points(g.wire.points);
        if (std::abs(px - ends.first_x) < LOOSE_WIRE_MIN_DISTANCE &&
            std::abs(py - ends.first_y) < LOOSE_WIRE_MIN_DISTANCE) {
            cancel_wire_drawing(c);
        } else {
            finish_apparatus_wire(c, "", px, py);
        }
    }
}

bool WireTool::follow(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (!g.wire.active) return false;
    // The path grows by every move; the back canvas is not cleared, the
    // drawn path simply gets longer.
    g.wire.points.push_back({x, y});
    c.area.draw_path_over_picture(g.wire.points, c.records.wire_width, c.records.current_colour, {});
    return true;
}

bool WireTool::right_press(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (!g.wire.active) return ApparatusTool::right_press(c, x, y);
    // Drops the wire being drawn; the wire tool stays.
    g.right_press_consumed = true;
    cancel_wire_drawing(c);
    return true;
}

void WireTool::cancel(ApparatusContext& c) {
    if (c.gesture.wire.active) cancel_wire_drawing(c);
}

std::optional<std::string_view> WireTool::hint(const ApparatusContext& c) const {
    if (!c.gesture.wire.active) return std::nullopt;
    return WIRE_TOOL_HINT;
}

}  // namespace vt
