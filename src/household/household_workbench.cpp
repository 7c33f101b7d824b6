/*
 * Drives the household board's edit cycle: it analyses the circuit, redraws onto the work area's
 * back canvas, updates the component panel and takes undo snapshots that also record the conductor
 * naming. Board-wide operations clear or load the lab and reset undo. Restoring a snapshot brings
 * back the naming it recorded and tells the view when that naming differs from the current one.
 */
#include "household/household_workbench.h"

#include "core/lab_text.h"
#include "core/undo.h"
#include "household/analysis/picture_codes.h"

namespace vt {

HouseholdWorkbench::HouseholdWorkbench(AppState& state, WorkArea& area, HouseholdView& view,
                                       const HouseholdPictureSet& pictures)
    : EditCommit(state.household),
      state_(state),
      area_(area),
      view_(view),
      pictures_(pictures),
      context_{state.household, gesture_, view, area, *this, state.display, grid_, analysis_} {
    // The editor's margin and line height for its starting font.
    refit_note_editor();
}

// ---- the edit cycle ----------------------------------------------------------------------

void HouseholdWorkbench::analyse() { analyse_household_circuit(state_.household, analysis_); }

void HouseholdWorkbench::redraw(bool rebuild_hint) {
    HouseholdBoardView board;
    board.names_shown = state_.display.household_names_shown;
    board.live_neutral_short = analysis_.shows_short();
    redraw_household_board(area_.back_canvas(), state_.household, grid_, gesture_, board, pictures_, *this);
    // After an analysis the hint box shows what it found (the empty text when
    // it found nothing to say).
    if (rebuild_hint) area_.show_hint(analysis_.hint);
}

void HouseholdWorkbench::update_panel(PanelUpdate update) { update_component_panel(view_, state_.household, update); }

void HouseholdWorkbench::take_snapshot() {
    // The naming is stored as "1" or "0" under its own undo key, so restore_from_snapshot can tell
    // whether an undo crosses a naming change.
    push_undo_snapshot(state_.household, {{UNDO_HOUSEHOLD_PHASE_NAMING, std::to_string(state_.display.phase_naming ? 1 : 0)}});
}

// ---- notes ------------------------------------------------------------------------------------

void HouseholdWorkbench::commit_note(bool stop_editing) {
    if (stop_editing) gesture_.note.editing = false;
    vt::commit_note(context_);
}

// ---- the board as a whole -----------------------------------------------------------------------

void HouseholdWorkbench::new_board() {
    clear_board();
    state_.household.undo.clear();
    state_.household.file_name.clear();
}

void HouseholdWorkbench::load_board(const std::string& lab_text) {
    HouseholdLab& lab = state_.household;
    clear_board();
    reset_tools();
    // Undo is cleared before parsing, so the snapshot taken by the commit below is the loaded
    // board's first record.
    lab.undo.clear();
    parse_lab_text(lab_text, lab);
    commit({.circuit = true, .panel = PanelUpdate::ShowSelected, .snapshot = true});
    // Cleared after the commit so that a board just loaded counts as unmodified.
    lab.modified = false;
}

void HouseholdWorkbench::empty_for_undo() { clear_board(); }

void HouseholdWorkbench::restore_from_snapshot(const UndoRecord& record) {
    // Forgets the pen drawing that the next stroke could join, since the restored board may no
    // longer hold it.
    gesture_.pen.current_drawing = 0;
    const std::string naming = record.get(UNDO_HOUSEHOLD_PHASE_NAMING);
    // An empty value leaves the naming alone, and the view is told only when the restored naming
    // differs from the current one.
    if (!naming.empty() && (naming == "1") != state_.display.phase_naming) {
        state_.display.phase_naming = naming == "1";
        view_.phase_naming_restored();
    }
}

void HouseholdWorkbench::discard_board() {
    HouseholdLab& lab = state_.household;
    clear_records(lab);
    lab.undo.clear();
    lab.file_name.clear();
    analysis_.clear();
    end_household_gestures(gesture_);
}

void HouseholdWorkbench::naming_changed() {
    recode_household_service_entries(state_.household, state_.display.phase_naming);
    // The naming is part of the board's pictures: it is a step undo can go back over.
    commit(Change::drawing(state_.household.selected > 0 ? PanelUpdate::ShowSelected : PanelUpdate::Keep));
}

void HouseholdWorkbench::component_renamed(int index) {
    state_.household.selected = index;
    commit(Change::drawing(PanelUpdate::ShowSelected));
}

// Applies service_entry_code to every component and returns true when at least one code changed,
// so codes it maps to themselves count as unchanged.
bool recode_household_service_entries(HouseholdLab& lab, bool phase_naming) {
    bool changed = false;
    for (Component& c : lab.components) {
        const int before = c.orientation;
        c.orientation = service_entry_code(c.orientation, phase_naming);
        changed = changed || c.orientation != before;
    }
    return changed;
}

}  // namespace vt
