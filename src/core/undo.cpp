#include "core/undo.h"

#include <string>

#include "core/lab_text.h"

namespace vt {
namespace {

std::string number(int v) { return std::to_string(v); }

int selection_within(int selected, std::size_t count) {
    return selected >= 1 && static_cast<std::size_t>(selected) <= count ? selected : 0;
}

// The shared undo step: Lab is one of the three workbench structs.
template <class Lab, class Clear>
std::optional<UndoRecord> undo_step(Lab& lab, Clear clear, const char* selected_key) {
    if (lab.undo.empty()) return std::nullopt;
    clear(lab);
    lab.undo.pop_back();
    if (lab.undo.empty()) return std::nullopt;
    const UndoRecord& top = lab.undo.back();
    if (!parse_lab_text(top.get(UNDO_LAB_TEXT), lab)) {
        // Snapshots are written by this program, so this does not happen; should
        // it, the workbench stays empty and the next undo steps over the record.
        clear(lab);
        return std::nullopt;
    }
    lab.selected = selection_within(top.get_int(selected_key), lab.components.size());
    return top;
}

}  // namespace

void push_apparatus_undo_snapshot(ApparatusLab& lab, const DisplaySettings& display) {
    UndoRecord r;
    r.set(UNDO_LAB_TEXT, write_lab_text(lab));
    r.set(UNDO_BURNT_LAMP_UNCHANGED, number(display.burnt_lamp_unchanged));
    r.set(UNDO_MANUAL_ZEROING, number(display.manual_zeroing));
    r.set(UNDO_APPARATUS_SELECTED, number(lab.selected));
    r.set(UNDO_DIAL_METER_1, lab.dial_windows[0].open ? lab.dial_windows[0].meter_name : "");
    r.set(UNDO_DIAL_METER_2, lab.dial_windows[1].open ? lab.dial_windows[1].meter_name : "");
    r.set(UNDO_LAST_DIAL_WINDOW, number(lab.last_dial_window));
    r.set(UNDO_RESISTANCE_BOX,
          lab.resistance_box_window.open ? lab.resistance_box_window.box_name : "");
    r.set(UNDO_MULTIMETER_WINDOW, number(lab.multimeter_window.open ? 1 : 0));
    lab.undo.push_back(std::move(r));
}

void push_schematic_undo_snapshot(SchematicBoard& board) {
    UndoRecord r;
    r.set(UNDO_LAB_TEXT, write_lab_text(board));
    r.set(UNDO_SCHEMATIC_SELECTED, number(board.selected));
    board.undo.push_back(std::move(r));
}

void push_household_undo_snapshot(HouseholdLab& lab) {
    UndoRecord r;
    r.set(UNDO_LAB_TEXT, write_lab_text(lab));
    r.set(UNDO_HOUSEHOLD_SELECTED, number(lab.selected));
    lab.undo.push_back(std::move(r));
}

std::optional<UndoRecord> undo_apparatus_step(ApparatusLab& lab) {
    return undo_step(lab, clear_apparatus_data, UNDO_APPARATUS_SELECTED);
}

std::optional<UndoRecord> undo_schematic_step(SchematicBoard& board) {
    return undo_step(board, clear_schematic_data, UNDO_SCHEMATIC_SELECTED);
}

std::optional<UndoRecord> undo_household_step(HouseholdLab& lab) {
    return undo_step(lab, clear_household_data, UNDO_HOUSEHOLD_SELECTED);
}

void clear_apparatus_data(ApparatusLab& lab) {
    lab.components.clear();
    lab.wires.clear();
    lab.annotations.clear();
    lab.arrows.clear();
    lab.pen_drawings.clear();
    lab.counters.clear();
    lab.selected = 0;
    lab.multimeter_index = 0;
    lab.variable_lamp_present = 0;
    lab.modified = 0;
}

void clear_schematic_data(SchematicBoard& board) {
    board.components.clear();
    board.wires.clear();
    board.junctions.clear();
    board.annotations.clear();
    board.arrows.clear();
    board.pen_drawings.clear();
    board.wire_in_progress.points.clear();
    board.counters.clear();
    board.selected = 0;
    board.supply_count = 0;
    board.next_wire_id = 0;
}

void clear_household_data(HouseholdLab& lab) {
    lab.components.clear();
    lab.wires.clear();
    lab.junctions.clear();
    lab.annotations.clear();
    lab.arrows.clear();
    lab.pen_drawings.clear();
    lab.counters.clear();
    lab.selected = 0;
    lab.next_wire_id = 0;
}

}  // namespace vt
