/*
 * Saves and restores snapshots of a workbench on its own undo stack. A push writes the records as
 * lab text, the selection under a key chosen per lab, and any extra entries the caller adds. The
 * apparatus lab's extras are its display flags and its open instrument windows. An undo step
 * empties the records, pops the top and re-parses the new top. Snapshots that fail to parse are
 * discarded until one parses or the stack is empty.
 */
#include "core/undo.h"

#include <string>

#include "core/lab_text.h"

namespace vt {
namespace {

std::string number(int v) { return std::to_string(v); }

// Keeps a restored 1-based index only if it still names a component: with 3 components, 2 stays 2,
// while 5, 0 or -1 become 0.
int selection_within(int selected, std::size_t count) {
    return selected >= 1 && static_cast<std::size_t>(selected) <= count ? selected : 0;
}

}  // namespace

// Apparatus and Diagram both fall through to the apparatus key.
const char* undo_selected_key(LabType lab) {
    switch (lab) {
        case LabType::Schematic: return UNDO_SCHEMATIC_SELECTED;
        case LabType::Household: return UNDO_HOUSEHOLD_SELECTED;
        case LabType::Apparatus:
        case LabType::Diagram: break;
    }
    return UNDO_APPARATUS_SELECTED;
}

void push_undo_snapshot(WorkbenchRecords& records, const UndoEntries& extra) {
    UndoRecord r;
    r.set(UNDO_LAB_TEXT, write_lab_text(records));
    r.set(undo_selected_key(records.lab), number(records.selected));
    // The extra entries are set after the lab text and the selection.
    for (const auto& [key, value] : extra) r.set(key, value);
    records.undo.push_back(std::move(r));
}

// Flags are stored as "1" or "0", and a closed window stores empty text.
UndoEntries apparatus_undo_entries(const ApparatusLab& lab, const DisplaySettings& display) {
    return {
        {UNDO_BURNT_LAMP_UNCHANGED, number(display.burnt_lamp_unchanged ? 1 : 0)},
        {UNDO_MANUAL_ZEROING, number(display.manual_zeroing ? 1 : 0)},
        {UNDO_DIAL_METER_1, lab.dial_windows[0].open ? lab.dial_windows[0].meter_name : ""},
        {UNDO_DIAL_METER_2, lab.dial_windows[1].open ? lab.dial_windows[1].meter_name : ""},
        {UNDO_LAST_DIAL_WINDOW, number(lab.last_dial_window)},
        {UNDO_RESISTANCE_BOX, lab.resistance_box_window.open ? lab.resistance_box_window.box_name : ""},
        {UNDO_MULTIMETER_WINDOW, number(lab.multimeter_window.open ? 1 : 0)},
    };
}

void push_apparatus_undo_snapshot(ApparatusLab& lab, const DisplaySettings& display) {
    push_undo_snapshot(lab, apparatus_undo_entries(lab, display));
}

std::optional<UndoRecord> undo_step(WorkbenchRecords& records) {
    if (records.undo.empty()) return std::nullopt;
    // Clearing first means the parse fills empty records, and an emptied stack leaves the
    // workbench empty.
    clear_records(records);
    records.undo.pop_back();
    return reread_undo_top(records);
}

std::optional<UndoRecord> reread_undo_top(WorkbenchRecords& records) {
    while (!records.undo.empty()) {
        const UndoRecord& top = records.undo.back();
        // A failed read changes nothing: the workbench is still empty.
        if (parse_lab_text(top.get(UNDO_LAB_TEXT), records)) {
            // The key follows records.lab, and the bound is the component count the parse just
            // produced.
            records.selected =
                selection_within(top.get_int(undo_selected_key(records.lab)), records.components.size());
            return top;
        }
        // Dropping the failed top lets the loop try the snapshot below it on the same cleared
        // records.
        records.undo.pop_back();
    }
    return std::nullopt;
}

const UndoRecord* snapshot_below_top(const WorkbenchRecords& records) {
    const UndoStack& h = records.undo;
    // With a single snapshot there is nothing below it, so this gives null.
    return h.size() >= 2 ? &h[h.size() - 2] : nullptr;
}

void clear_records(WorkbenchRecords& records) {
    records.components.clear();
    records.wires.clear();
    records.junctions.clear();
    records.annotations.clear();
    records.arrows.clear();
    records.pen_drawings.clear();
    records.counters.clear();
    records.selected = 0;
    // Wire numbering starts again from zero once the records are read back.
    records.next_wire_id = 0;
    records.modified = false;
}

}  // namespace vt
