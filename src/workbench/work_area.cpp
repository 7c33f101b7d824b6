#include "workbench/work_area.h"

namespace vt {

void fit_note_editor_to_text(WorkArea& area, NoteEditorState& note) {
    // Typing only measures and resizes: the margin and line height stay.
    const NoteEditorMetrics m = area.measure_note_editor(area.note_editor().note_editor_text());
    note.width = m.width;
    note.height = m.height;
    area.resize_note_editor(m.width, m.height);
}

void refit_note_editor(WorkArea& area, NoteEditorState& note) {
    NoteEditorControl& editor = area.note_editor();
    const bool shown = editor.note_editor_visible();
    const NoteEditorMetrics m = area.measure_note_editor(shown ? editor.note_editor_text() : std::string());
    note.margin = m.margin;
    note.line_height = m.line_height;
    // A hidden editor is only measured: it is placed and sized when it opens.
    if (!shown) return;
    note.width = m.width;
    note.height = m.height;
    area.resize_note_editor(m.width, m.height);
    // The note is placed by the caret's offset in its first line: read anew for the new font.
    note.caret = area.focus_note_editor();
}

}  // namespace vt
