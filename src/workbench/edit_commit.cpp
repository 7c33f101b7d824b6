#include "workbench/edit_commit.h"

#include <optional>
#include <string>

#include "core/lab_text.h"
#include "core/undo.h"
#include "workbench/file_commands.h"

namespace vt {
namespace {

bool differs_from_history_top(const WorkbenchRecords& r) {
    return r.undo.empty() || write_lab_text(r) != r.undo.back().get(UNDO_LAB_TEXT);
}

}  // namespace

void update_component_panel(ComponentPanelView& view, const WorkbenchRecords& records, PanelUpdate update) {
    if (update == PanelUpdate::Keep) return;
    if (update == PanelUpdate::ShowSelected && records.selected_component())
        view.show_component_in_settings_panel(records.selected);
    else
        view.clear_settings_panel();
}

void EditCommit::commit(const Change& change) {
    const bool was_modified = records_.modified;
    if (change.snapshot || change.snapshot_when_changed) {
        give_up_provisional_gestures();
        // Only an edit that grew the records can be beyond what a snapshot
        // holds; it is caught before anything is analysed or drawn.
        if (std::optional<std::string> why = refusal_of_edited_records(records_)) {
            take_back_edit(was_modified, *why);
            return;
        }
    }
    if (change.circuit) analyse();
    if (change.circuit || change.redraw || change.rebuild_hint) redraw(change.circuit || change.rebuild_hint);
    if (change.panel != PanelUpdate::Keep) update_panel(change.panel);
    if (change.snapshot || (change.snapshot_when_changed && differs_from_history_top(records_))) {
        records_.modified = true;
        take_snapshot();
        if (std::optional<std::string> why = refusal_of_edited_text(records_.undo.back().get(UNDO_LAB_TEXT))) {
            records_.undo.pop_back();
            take_back_edit(was_modified, *why);
        }
    }
}

void EditCommit::take_back_edit(bool was_modified, const std::string& why) {
    empty_for_undo();
    const std::optional<UndoRecord> record = reread_undo_top(records_);
    records_.modified = was_modified;
    if (record) restore_from_snapshot(*record);
    commit(Change::restored());
    tell_edit_refused(why);
}

bool EditCommit::step_back() {
    // Nothing to step back over: the workbench, its windows and its flag stay as they are.
    if (records_.undo.empty()) return false;
    const bool was_modified = records_.modified;
    const std::string taken_back = records_.undo.back().get(UNDO_LAB_TEXT);
    empty_for_undo();
    const std::optional<UndoRecord> record = undo_step(records_);
    // The workbench is no longer what was saved once the step changed its
    // records; a step over a snapshot that only bound an instrument window
    // leaves a saved workbench saved.
    const std::string read_back = record ? record->get(UNDO_LAB_TEXT) : write_lab_text(records_);
    records_.modified = was_modified || read_back != taken_back;
    if (!record) return false;
    restore_from_snapshot(*record);
    commit(Change::restored());
    return true;
}

void EditCommit::take_snapshot() { push_undo_snapshot(records_); }

}  // namespace vt
