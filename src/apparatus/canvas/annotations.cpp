// Text notes on the apparatus lab, typed in the editor 实物注释编辑框 that the
// annotation tool opens at the press point.
#include <cmath>

#include "apparatus/canvas/apparatus_canvas.h"

namespace vt {

void open_note_editor(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    // The margin and line height of the editor's font, measured here rather
    // than at start: measuring opens the face, which the first frame does not need.
    refit_note_editor(c);
    g.note.editing = true;
    g.note.width = g.note.margin;
    g.note.height = g.note.line_height + 8;
    c.view.show_settings_page(SettingsPage::Note);
    c.view.annotation_editor_set_text("");
    // The first line is centred vertically on the press point.
    const int top = static_cast<int>(std::trunc(y - g.note.line_height / 2.0));
    c.view.annotation_editor_show(x, top, g.note.width, g.note.height,
                                c.records.current_colour);
    g.note.caret = c.view.annotation_editor_focus();
}

void on_note_text_changed(ApparatusContext& c) {
    ApparatusGesture& g = c.gesture;
    const NoteEditorMetrics m = c.view.measure_annotation_editor(c.view.annotation_editor_text());
    g.note.width = m.width;
    g.note.height = m.height;
    c.view.annotation_editor_resize(m.width, m.height);
}

void on_note_editor_right_pressed(ApparatusContext& c) {
    c.gesture.note.editing = false;
    commit_note(c);
}

void commit_note(ApparatusContext& c) {
    ApparatusUi& ui = c.view;
    if (!ui.annotation_editor_visible()) return;
    ui.annotation_editor_hide();
    const ApparatusGesture& g = c.gesture;
    const std::string text = ui.annotation_editor_text();
    if (!is_blank_note(text)) {
        Annotation a;
        a.x = ui.annotation_editor_left() + g.note.caret.x;
        a.y = ui.annotation_editor_top() + g.note.caret.y;
        a.width = ui.annotation_editor_width() - g.note.margin + g.note.caret.x;
        a.height = ui.annotation_editor_height() - 8;
        a.margin = g.note.margin;
        a.line_height = g.note.line_height;
        a.font = ui.annotation_editor_font();
        a.colour = c.records.current_colour;
        a.text = text;
        c.records.annotations.push_back(std::move(a));
        c.commit(Change::drawing());
    }
    ui.annotation_editor_set_text("");
}

void refit_note_editor(ApparatusContext& c) {
    ApparatusGesture& g = c.gesture;
    const bool shown = c.view.annotation_editor_visible();
    const NoteEditorMetrics m =
        c.view.measure_annotation_editor(shown ? c.view.annotation_editor_text() : std::string());
    g.note.margin = m.margin;
    g.note.line_height = m.line_height;
    if (shown) {
        g.note.width = m.width;
        g.note.height = m.height;
        c.view.annotation_editor_resize(m.width, m.height);
        g.note.caret = c.view.annotation_editor_focus();
    }
}

}  // namespace vt
