// The edits the tools share: removing and recolouring wires, removing a
// component with its wires, and emptying the lab.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/canvas/hit_tests.h"
#include "catalogue/kinds.h"
#include "catalogue/panel_content.h"
#include "core/kinds.h"
#include "core/undo.h"

namespace vt {

namespace {

// Reach of the tools from a wire's path points, in x and in y.
constexpr int DELETE_REACH = 10;
constexpr int COLOUR_REACH = 15;

// 1-based index of the first wire with a path point within `reach` of the point, 0 none.
int wire_with_point_near(const std::vector<Wire>& wires, int px, int py, int reach) {
    for (std::size_t i = 0; i < wires.size(); ++i)
        for (const Point& p : wires[i].points)
            if (std::abs(p.x - px) <= reach && std::abs(p.y - py) <= reach)
                return static_cast<int>(i) + 1;
    return 0;
}

template <class T>
void erase_at(std::vector<T>& v, int index) {
    v.erase(v.begin() + (index - 1));
}

// Closes an instrument window bound to a component that is going away.
void close_window(ApparatusUi& ui, bool& open, std::string& bound_name, InstrumentWindow which) {
    bound_name.clear();
    open = false;
    ui.destroy_instrument_window(which);
}

// The lab just lost its last component. Without notes and arrows the whole
// lab and the tool state are reset; pen drawings (and any wire with no end
// left on a terminal) stay, so nothing the user drew is lost with it.
Change after_last_component_deleted(ApparatusContext& c) {
    ApparatusLab& lab = c.records;
    if (!lab.annotations.empty() || !lab.arrows.empty() || !lab.wires.empty())
        return Change::drawing(PanelUpdate::Clear);
    std::vector<PenDrawing> drawings = std::move(lab.pen_drawings);
    const int current_drawing = c.gesture.pen.current_drawing;
    empty_apparatus_lab(c);
    c.view.reset_tool_state();
    // The drawings come back as they were, with the one a new stroke may join.
    lab.pen_drawings = std::move(drawings);
    c.gesture.pen.current_drawing = lab.pen_drawings.empty() ? 0 : current_drawing;
    return Change::drawing(PanelUpdate::Clear);
}

}  // namespace

// Removes component `index` with its wires and lets go of what names it;
// returns what the removal changed, for the caller to commit.
Change remove_apparatus_component(ApparatusContext& c, int index) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    const std::string name = lab.components[static_cast<std::size_t>(index - 1)].name;
    const KindId kind = lab.components[static_cast<std::size_t>(index - 1)].kind;

    // Its wires go with it; the others keep their order.
    erase_apparatus_wires(c, [&](const Wire& w) {
        return terminal_name_to_component_name(w.start) == name ||
               terminal_name_to_component_name(w.end) == name;
    });

    for (int k = 0; k < 2; ++k) {
        DialWindowBinding& d = lab.dial_windows[static_cast<std::size_t>(k)];
        if (d.open && d.meter_name == name)
            close_window(c.view, d.open, d.meter_name, k == 0 ? InstrumentWindow::Dial1 : InstrumentWindow::Dial2);
    }
    if (lab.resistance_box_window.open && lab.resistance_box_window.box_name == name)
        close_window(c.view, lab.resistance_box_window.open, lab.resistance_box_window.box_name,
                     InstrumentWindow::ResistanceBox);

    if (index == multimeter_index(lab)) {
        g.probe.drop();
        lab.counters[kind_slot(LabType::Apparatus, KindId::Multimeter)] = 0;
        if (lab.multimeter_window.open) {
            lab.multimeter_window.open = false;
            c.view.destroy_instrument_window(InstrumentWindow::Multimeter);
        }
    }

    PanelUpdate panel = PanelUpdate::ShowSelected;
    if (index == lab.selected) {
        lab.selected = 0;
        panel = PanelUpdate::Clear;
    } else if (index < lab.selected) {
        --lab.selected;
    }

    // The other single-instance kinds may be placed again once their one
    // component is gone (the multimeter's slot goes with its index above).
    if (const KindInfo* info = find_kind(LabType::Apparatus, kind);
        info && info->single_instance && kind != KindId::Multimeter)
        lab.counters[info->slot] = 0;

    erase_at(lab.components, index);

    if (lab.components.empty()) return after_last_component_deleted(c);
    reset_unwired_dual_meters(lab.components, lab.wires);
    return Change::electrical(panel);
}

void empty_apparatus_lab(ApparatusContext& c) {
    ApparatusLab& lab = c.records;
    for (int k = 0; k < 2; ++k) {
        DialWindowBinding& d = lab.dial_windows[static_cast<std::size_t>(k)];
        if (d.open) close_window(c.view, d.open, d.meter_name, k == 0 ? InstrumentWindow::Dial1 : InstrumentWindow::Dial2);
    }
    if (lab.resistance_box_window.open)
        close_window(c.view, lab.resistance_box_window.open, lab.resistance_box_window.box_name,
                     InstrumentWindow::ResistanceBox);
    if (lab.multimeter_window.open) {
        lab.multimeter_window.open = false;
        c.view.destroy_instrument_window(InstrumentWindow::Multimeter);
    }
    clear_records(lab);
    // A wire in progress starts at a terminal of the old lab, a carried probe
    // belongs to its multimeter: nothing may go on with what is gone.
    c.gesture.drop_lab_items();
    c.area.note_editor().hide_note_editor();
    c.area.note_editor().set_note_editor_text("");
}

int delete_wire_at_point(ApparatusContext& c, int px, int py) {
    const int i = wire_with_point_near(c.records.wires, px, py, DELETE_REACH);
    if (i == 0) return 0;
    const Wire* gone = &c.records.wires[static_cast<std::size_t>(i - 1)];
    erase_apparatus_wires(c, [gone](const Wire& w) { return &w == gone; });
    reset_unwired_dual_meters(c.records.components, c.records.wires);
    return 1;
}

int recolour_wire_at_point(ApparatusContext& c, int px, int py) {
    const int i = wire_with_point_near(c.records.wires, px, py, COLOUR_REACH);
    if (i == 0) return 0;
    c.records.wires[static_cast<std::size_t>(i - 1)].colour = c.records.current_colour;
    return 1;
}

void delete_apparatus_component(ApparatusContext& c, int index) {
    if (index < 1 || index > static_cast<int>(c.records.components.size())) return;
    c.commit(remove_apparatus_component(c, index));
}

}  // namespace vt
