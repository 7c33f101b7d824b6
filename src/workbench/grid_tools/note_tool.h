// The note tool of a workbench with drawing tools: a press opens the note
// editor there; a right press while a note is typed puts it on the board.
#pragma once

#include "workbench/grid_tools/board_adapter.h"
#include "workbench/settings_page.h"

namespace vt {

template <DrawingToolBoard B>
class GridNoteTool final : public CanvasTool<typename B::Context> {
public:
    using Context = typename B::Context;

    void press(Context& c, int x, int y) override {
        NoteEditorState& note = c.gesture.note;
        const NotePlacement at = open_note_editor(note, x, y);
        c.area.show_settings_page(SettingsPage::Note);
        note.caret = c.area.open_note_editor(at, c.records.current_colour);
    }

    // Keeps the tool: only the note being typed ends.
    bool right_press(Context& c, int, int) override {
        NoteEditorState& note = c.gesture.note;
        if (!note.editing) return false;
        note.editing = false;
        commit_note(c);
        return true;
    }

    // The drawing tools clear the hint line.
    std::optional<std::string_view> hint(const Context&) const override { return std::string_view(); }

    // Chosen, the tool is editing: a right press before any note is typed
    // still keeps the tool.
    ToolFace face(const Context&) const override {
        return {.pointer = ToolPointer::IBeam,
                .page = SettingsPage::Note,
                .bar_pointer = ToolPointer::Arrow,
                .hint = std::string_view(),
                .note_editing = true,
                .takes_colour = true};
    }
};

}  // namespace vt
