#include "schematic/schematic_workbench.h"

#include "core/lab_text.h"
#include "core/undo.h"
#include "schematic/board_render.h"

namespace vt {

SchematicWorkbench::SchematicWorkbench(AppState& state, SchematicBoardView& view, const SchematicPictures& pictures)
    : EditCommit(state.schematic),
      state_(state),
      view_(view),
      pictures_(pictures),
      context_{state.schematic, gesture_, view, *this, grid_} {}

// ---- the edit cycle --------------------------------------------------------------

void SchematicWorkbench::redraw(bool) {
    redraw_schematic_board(view_.back_canvas(), state_.schematic, gesture_, grid_, state_.display, pictures_);
    view_.present_back_canvas();
}

void SchematicWorkbench::update_panel(PanelUpdate update) { update_component_panel(view_, state_.schematic, update); }

// ---- notes and tools ----------------------------------------------------------------

void SchematicWorkbench::commit_note(bool stop_editing) {
    if (stop_editing) gesture_.note.editing = false;
    commit_note_editor(view_.note_editor(), gesture_.note, *this, origin());
}

void SchematicWorkbench::set_note_measures(int margin, int line_height) {
    gesture_.note.margin = margin;
    gesture_.note.line_height = line_height;
}

void SchematicWorkbench::choose_tool(Tool tool) {
    commit_note(false);
    if (gesture_.wire_drawing && !tool.is(ToolId::Wire)) finish_schematic_wire(context_);
    state_.schematic.current_tool = tool;
}

void SchematicWorkbench::settle_renamed(int index) {
    SchematicBoard& b = state_.schematic;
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
    NoteEditorControl& editor = view_.note_editor();
    editor.hide_note_editor();
    editor.set_note_editor_text("");
    view_.show_settings_page(SettingsPage::Component);
    commit({.panel = PanelUpdate::Clear});
}

void SchematicWorkbench::new_board() {
    clear_board();
    state_.schematic.undo.clear();
    state_.schematic.file_name.clear();
}

void SchematicWorkbench::load_text(const std::string& text) {
    clear_board();
    SchematicBoard& b = state_.schematic;
    b.undo.clear();
    parse_lab_text(text, b);
    reset_tools();
    commit({.panel = PanelUpdate::ShowSelected, .snapshot = true});
    b.modified = false;
}

void SchematicWorkbench::discard() {
    SchematicBoard& b = state_.schematic;
    b.undo.clear();
    clear_records(b);
    gesture_.reset();
    b.window_open = false;
}

}  // namespace vt
