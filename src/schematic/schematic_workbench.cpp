/*
 * Runs the schematic board's edit cycle and whole-board operations. The constructor binds the
 * context every handler receives to the app's schematic records, the controller's own gesture
 * state and grid, and the controller itself as edit commit. A handler's commit comes back here:
 * redraw paints the back canvas and shows it, and update_panel refreshes the component page.
 */
#include "schematic/schematic_workbench.h"

#include "core/lab_text.h"
#include "core/undo.h"
#include "schematic/board_render.h"

namespace vt {

SchematicWorkbench::SchematicWorkbench(AppState& state, WorkArea& area, ComponentPanelView& panel,
                                       const SchematicPictures& pictures)
    : EditCommit(state.schematic),
      state_(state),
      area_(area),
      panel_(panel),
      pictures_(pictures),
      context_{state.schematic, gesture_, area, *this, grid_} {}

// ---- the edit cycle --------------------------------------------------------------

void SchematicWorkbench::redraw(bool) {
    // Also works out grid_ anew, which the handlers measure with on the next mouse event.
    redraw_schematic_board(area_.back_canvas(), state_.schematic, gesture_, grid_, state_.display, pictures_);
    area_.present_back_canvas();
    // Done after showing the picture, so a visible note editor stays above it.
    area_.raise_note_editor();
}

void SchematicWorkbench::update_panel(PanelUpdate update) { update_component_panel(panel_, state_.schematic, update); }

// ---- notes and tools ----------------------------------------------------------------

void SchematicWorkbench::commit_note(bool stop_editing) {
    if (stop_editing) gesture_.note.editing = false;
    vt::commit_note(context_);
}

void SchematicWorkbench::settle_renamed(int index) {
    SchematicBoard& b = state_.schematic;
    // Indices are 1-based; an index out of range is ignored without a commit.
    if (index < 1 || index > static_cast<int>(b.components.size())) return;
    b.selected = index;
    commit(Change::drawing(PanelUpdate::ShowSelected));
}

// ---- the board as a whole ------------------------------------------------------------

void SchematicWorkbench::clear_board() {
    clear_records(state_.schematic);
    // A wire in progress starts at a terminal of the old board, a held item
    // is an index into it: nothing may go on with what is gone.
    gesture_.reset();
    // Hidden and emptied, so a note half typed on the old board cannot be committed onto the empty
    // one.
    NoteEditorControl& editor = area_.note_editor();
    editor.hide_note_editor();
    editor.set_note_editor_text("");
    area_.show_settings_page(SettingsPage::Component);
    commit({.panel = PanelUpdate::Clear});
}

void SchematicWorkbench::new_board() {
    clear_board();
    // The history is cleared after clear_board, so nothing of the old drawing can be stepped back
    // to.
    state_.schematic.undo.clear();
    state_.schematic.file_name.clear();
}

void SchematicWorkbench::load_text(const std::string& text) {
    clear_board();
    SchematicBoard& b = state_.schematic;
    // Cleared before parsing, so the snapshot of this commit is the first entry of the new
    // history.
    b.undo.clear();
    parse_lab_text(text, b);
    reset_tools();
    commit({.panel = PanelUpdate::ShowSelected, .snapshot = true});
    // Cleared after the commit, so a board just read from its file counts as unmodified.
    b.modified = false;
}

void SchematicWorkbench::discard() {
    // No commit: nothing is redrawn or remembered for a window that is closing.
    SchematicBoard& b = state_.schematic;
    b.undo.clear();
    clear_records(b);
    gesture_.reset();
    b.window_open = false;
}

}  // namespace vt
