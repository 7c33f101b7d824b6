// A note editor that only holds what the widget would: whether it shows,
// where, its text and its font, all set and read by the test.
#pragma once

#include <string>

#include "workbench/drawing_tools.h"

namespace vt::test {

class FakeNoteEditor : public NoteEditorControl {
public:
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;
    FontSpec font;
    bool note_editor_visible() const override { return visible; }
    void hide_note_editor() override { visible = false; }
    int note_editor_left() const override { return left; }
    int note_editor_top() const override { return top; }
    int note_editor_width() const override { return width; }
    int note_editor_height() const override { return height; }
    std::string note_editor_text() const override { return text; }
    void set_note_editor_text(const std::string& t) override { text = t; }
    FontSpec note_editor_font() const override { return font; }
};

}  // namespace vt::test
