// A work area that only records what it is asked to show, for driving a
// board's handlers headless: a back canvas of the form's size (621×502), a
// note editor that holds what it is given, a clock the test sets and an
// editor font of fixed measures.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "workbench/fake_note_editor.h"
#include "workbench/work_area.h"

namespace vt::test {

class RecordingWorkArea : public WorkArea {
public:
    Canvas back{621, 502};
    FakeNoteEditor editor;
    Point caret{2, 0};  // where the editor's caret stands inside it
    long long clock = 100000;

    // What was shown, the last of each and the pages and hints in order (a
    // hint is not written again while it shows).
    std::vector<SettingsPage> pages;
    SettingsPage page = SettingsPage::Component;
    std::vector<std::string> hints;
    std::string hint_text;
    Tool controls_tool;
    ToolPointer pointer = ToolPointer::Arrow;
    int select_tool_shown = 0;
    std::vector<NotePlacement> note_editors;
    int strokes_drawn = 0;
    int colour_shows = 0;
    std::vector<std::string> messages;
    // The note commit asks for the editor once: the commits tried.
    int annotation_commits = 0;

    Canvas& back_canvas() override { return back; }
    void present_back_canvas() override {}
    void raise_note_editor() override {}
    void draw_path_over_picture(const std::vector<Point>&, int, Colour, DrawingOrigin) override { ++strokes_drawn; }
    int work_area_width() const override { return back.width(); }
    int work_area_height() const override { return back.height(); }
    void show_hint(const std::string& text) override {
        if (hints.empty() || hints.back() != text) hints.push_back(text);
        hint_text = text;
    }
    std::string hint() const override { return hint_text; }
    void show_settings_page(SettingsPage p) override {
        pages.push_back(p);
        page = p;
    }
    SettingsPage settings_page() const override { return page; }
    void show_current_colour() override { ++colour_shows; }
    void show_tool(Tool tool, const ToolFace& face) override {
        controls_tool = tool;
        if (tool == TOOL_SELECT) ++select_tool_shown;
        if (face.pointer) pointer = *face.pointer;
        if (face.page) show_settings_page(*face.page);
        if (face.hint) show_hint(std::string(*face.hint));
    }
    NoteEditorControl& note_editor() override {
        ++annotation_commits;
        return editor;
    }
    Point open_note_editor(const NotePlacement& at, Colour) override {
        note_editors.push_back(at);
        editor.visible = true;
        editor.text.clear();
        editor.left = at.left;
        editor.top = at.top;
        editor.width = at.width;
        editor.height = at.height;
        return caret;
    }
    void resize_note_editor(int width, int height) override {
        editor.width = width;
        editor.height = height;
    }
    Point focus_note_editor() override { return caret; }
    // 6 px a character, lines 12 px high, "aaa" 18 px.
    NoteEditorMetrics measure_note_editor(const std::string& text) override {
        int lines = 1, longest = 0, run = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++lines;
                run = 0;
            } else if (text[i] != '\r') {
                longest = std::max(longest, ++run);
            }
        }
        return {18 + 6 * longest, 12 * lines + 8, 18, 12};
    }
    void message_box(const std::string&, const std::string& text) override { messages.push_back(text); }
    long long now_ms() override { return clock; }
};

}  // namespace vt::test
