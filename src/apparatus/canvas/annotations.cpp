// Text notes on the apparatus lab, typed in the editor 实物注释编辑框 that the
// annotation tool opens at the press point.
#include "apparatus/canvas/apparatus_canvas.h"

namespace vt {

void open_note_editor(ApparatusContext& c, int x, int y) {
    NoteEditorState& note = c.gesture.note;
    // The margin and line height of the editor's font, measured here rather
    // than at start: measuring opens the face, which the first frame does not need.
    refit_note_editor(c);
    const NotePlacement at = vt::open_note_editor(note, x, y);
    c.area.show_settings_page(SettingsPage::Note);
    note.caret = c.area.open_note_editor(at, c.records.current_colour);
}

void on_note_editor_right_pressed(ApparatusContext& c) {
    c.gesture.note.editing = false;
    commit_note(c);
}

}  // namespace vt
