// The right-button release on the work area with the select tool: the
// instruments open their windows, the flask shows or hides its thermometer
// close-up, resistors and lamps are shorted or mended.
#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/tools.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"

namespace vt {

namespace {

// The kinds a right release acts on; every other component is passed over.
bool answers_right_release(KindId k) {
    switch (k) {
        case KindId::Lamp:
        case KindId::VariableLamp:
        case KindId::Resistor:
        case KindId::ResistanceBox:
        case KindId::Galvanometer:
        case KindId::SingleAmmeter:
        case KindId::SingleVoltmeter:
        case KindId::DualAmmeter:
        case KindId::DualVoltmeter:
        case KindId::Multimeter:
        case KindId::Flask:
            return true;
        default:
            return false;
    }
}

// Opening or rebinding a window changes what undo brings back (the bindings
// are part of every snapshot) but neither the drawing of the lab nor what a
// file of it holds: a lab that was saved stays saved.
void commit_window_change(ApparatusContext& c) {
    const bool modified = c.records.modified;
    c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected, .snapshot = true});
    c.records.modified = modified;
}

void right_release_on(ApparatusContext& c, int i) {
    ApparatusLab& lab = c.records;
    Component& comp = lab.components[static_cast<std::size_t>(i - 1)];
    // The component becomes the selected one and fills the panels.
    lab.selected = i;
    const KindId kind = comp.kind;
    if (kind == KindId::ResistanceBox) {
        ResistanceBoxWindowState& box = lab.resistance_box_window;
        if (box.open && box.box_name == comp.name) {
            // A second right release on the box shown closes its panel.
            box.box_name.clear();
            box.open = false;
            c.view.destroy_instrument_window(InstrumentWindow::ResistanceBox);
        } else {
            c.view.show_resistance_box_window(comp.name);
        }
        commit_window_change(c);
    } else if (is_apparatus_meter_kind(kind)) {
        c.view.show_meter_in_dial_window(comp.name);
        commit_window_change(c);
    } else if (kind == KindId::Multimeter) {
        c.view.open_multimeter_window();
        commit_window_change(c);
    } else if (kind == KindId::Flask) {
        // Only the view changes: undo does not step back over the close-up.
        toggle_flask_close_up(comp);
        c.commit({.panel = PanelUpdate::ShowSelected});
    } else {  // resistors and lamps: a short circuit across them, or mended
        toggle_short_circuit(comp);
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
    }
}

}  // namespace

void SelectTool::right_release(ApparatusContext& c, int x, int y) {
    ApparatusLab& lab = c.records;
    if (c.gesture.wire.active || !c.view.select_radio_checked()) return;
    // Over overlapping components the first in the array answers.
    const int count = static_cast<int>(lab.components.size());
    for (int i = 1; i <= count; ++i) {
        if (!answers_right_release(lab.components[static_cast<std::size_t>(i - 1)].kind)) continue;
        if (!hit_test_component_body(lab.components, i, x, y)) continue;
        right_release_on(c, i);
        return;
    }
}

}  // namespace vt
