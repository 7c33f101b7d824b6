// The select tool's double click on the work area: switches operated, meters
// converted, supplies stepped through their families, resistor and lamp
// faults, the flask's resistance dialog.
#include "analysis/nets.h"
#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/tools.h"
#include "catalogue/defaults.h"
#include "catalogue/kind_fields.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

bool is_meter_with_two_forms(KindId kind) {
    return kind == KindId::SingleAmmeter || kind == KindId::DualAmmeter || kind == KindId::SingleVoltmeter || kind == KindId::DualVoltmeter;
}

// Swaps an unwired meter between its single- and dual-range form. Returns
// whether a dial window shows the meter under its new name, so that its hint
// lines and dial are composed again.
bool convert_meter(ApparatusContext& c, Component& m) {
    const RandomSource random = [&c](int lo, int hi) { return c.view.random_int(lo, hi); };
    convert_meter_range_form(m, c.display.manual_zeroing, random);
    bool shown_in_dial = false;
    for (const DialWindowBinding& d : c.records.dial_windows)
        if (d.open && d.meter_name == m.name) shown_in_dial = true;
    return shown_in_dial;
}

// Steps a supply to the next family: the high-energy battery to four dry
// cells, dry cells to three accumulators, accumulators to the high-energy
// battery; each of them starts at 6 V without internal resistance.
void step_supply_type(Component& s) {
    const int type = supply_type(s);
    if (type == 0) {
        apply_supply_type(s, 4);
        set_supply_polarity(s, Polarity::PositiveRight);
    } else if (type >= 1 && type <= 4) {
        apply_supply_type(s, 7);
        set_supply_polarity(s, Polarity::PositiveLeft);
    } else if (type > 4) {
        apply_supply_type(s, 0);
        set_supply_polarity(s, Polarity::PositiveRight);
    }
}

// The action of the first row that matches component `i` under (x, y).
// Returns true when the handler ends after it.
bool double_click_component(ApparatusContext& c, int i, int x, int y) {
    Component& comp = c.records.components[static_cast<std::size_t>(i - 1)];
    const KindId kind = comp.kind;
    auto panel_analysis_undo = [&] {
        c.records.selected = i;
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
    };
    if (kind == KindId::Switch) {
        set_switch_state(comp, switch_state(comp) == SwitchState::Open ? SwitchState::Closed : SwitchState::Open);
        panel_analysis_undo();
        return true;
    }
    if (kind == KindId::ChangeOver) {
        // The right half throws to the right contact, the left half to the left one.
        using enum LeverPosition;
        const LeverPosition was = lever_position(comp);
        if (x >= comp.x + 104)
            set_lever_position(comp, was == ClosedRight ? OpenRight : ClosedRight);
        else
            set_lever_position(comp, was == ClosedLeft ? OpenLeft : ClosedLeft);
        panel_analysis_undo();
        return true;
    }
    if (is_meter_with_two_forms(kind)) {
        if (is_apparatus_terminal_wired(c.records.wires, comp.name)) return false;
        const bool shown_in_dial = convert_meter(c, comp);
        c.records.selected = i;
        c.commit({.rebuild_hint = shown_in_dial, .panel = PanelUpdate::ShowSelected, .snapshot = true});
        return true;
    }
    if (kind == KindId::Supply) {
        if (is_apparatus_terminal_wired(c.records.wires, comp.name)) return false;
        step_supply_type(comp);
        c.records.selected = i;
        c.commit(Change::drawing(PanelUpdate::ShowSelected));
        return true;
    }
    if (kind == KindId::Resistor) {
        // An open resistor is mended; a sound or shorted one is broken open.
        set_resistor_fault(comp, resistor_fault(comp) < ResistorFault::Open ? ResistorFault::Open : ResistorFault::None);
        panel_analysis_undo();
        return true;
    }
    if (kind == KindId::Lamp || kind == KindId::VariableLamp) {
        set_lamp_level(comp, lamp_level(comp) < LAMP_OPEN ? LAMP_OPEN : LAMP_UNLIT);
        panel_analysis_undo();
        return true;
    }
    if (kind == KindId::Flask) {
        const int dx = x - comp.x, dy = y - comp.y;
        if (dx >= 30 && dx <= 90 && dy >= 383 && dy <= 400) {
            // The dialog edits the selected component: make it the flask.
            c.records.selected = i;
            c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
            c.view.open_parameter_dialog(ParameterCommand::Resistance);
        }
        return false;  // the search goes on
    }
    return false;
}

}  // namespace

void SelectTool::double_click(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    if (c.gesture.wire.active || !c.view.select_radio_checked()) return;
    const int count = static_cast<int>(lab.components.size());
    for (int i = 1; i <= count && i <= static_cast<int>(lab.components.size()); ++i) {
        if (!hit_test_component_body(lab.components, i, x, y)) continue;
        if (double_click_component(c, i, x, y)) return;
    }
}

}  // namespace vt
