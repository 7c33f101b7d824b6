// What every workbench's handlers and controller ask of the frame round the
// work area: the picture and its size, the hint box, the settings panel's
// pages and colour, the tool controls and pointers, the note editor, message
// boxes and the clock. The window shell (window_shell.h) implements it once
// for every workbench window; the tests bind it to recorders. What only one
// workbench asks (its instrument windows, its test pen, its component page)
// stays in that workbench's own view.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "platform/canvas.h"
#include "workbench/canvas_tool.h"
#include "workbench/drawing_tools.h"
#include "workbench/edit_commit.h"
#include "workbench/settings_page.h"

namespace vt {

class WorkArea {
public:
    virtual ~WorkArea() = default;

    // ---- the picture ------------------------------------------------------------------
    // The back canvas the workbench is painted on, and its copy onto the work
    // area (the note editor kept above it).
    virtual Canvas& back_canvas() = 0;
    virtual void present_back_canvas() = 0;
    // Keeps the note editor above a freshly shown picture.
    virtual void raise_note_editor() = 0;
    // A line through the points (relative to `origin`) drawn over the picture
    // shown, and shown without a repaint: the wire being drawn, a free pen stroke.
    virtual void draw_path_over_picture(const std::vector<Point>& points, int width, Colour colour,
                                        DrawingOrigin origin) = 0;
    // Width and height of the work area in pixels.
    virtual int work_area_width() const = 0;
    virtual int work_area_height() const = 0;

    // ---- the hint box -------------------------------------------------------------------
    // Shows the text ("\r\n" between lines); a text shown already is not written again.
    virtual void show_hint(const std::string& text) = 0;
    virtual std::string hint() const = 0;

    // ---- the settings panel -------------------------------------------------------------
    // Every settings panel of the window turns to the page.
    virtual void show_settings_page(SettingsPage page) = 0;
    virtual SettingsPage settings_page() const = 0;
    // The current colour shown: the wire swatch, the note editor's text and
    // the arrow preview.
    virtual void show_current_colour() = 0;

    // ---- the tools --------------------------------------------------------------------------
    // The tool box and the component box show `tool` current (its radio or
    // box button checked, every other released), and what the face names is
    // shown: the pointers, the page, the hint.
    virtual void show_tool(Tool tool, const ToolFace& face) = 0;

    // ---- the note editor -----------------------------------------------------------------------
    // The editor itself (the note commit reads and hides it).
    virtual NoteEditorControl& note_editor() = 0;
    // Shows the editor empty at the place in the text colour, gives it the
    // focus and returns where its caret stands inside it.
    virtual Point open_note_editor(const NotePlacement& at, Colour text_colour) = 0;
    virtual void resize_note_editor(int width, int height) = 0;
    // Gives the shown editor the focus again and returns where the caret
    // stands at the start of its text (it goes on typing at the end).
    virtual Point focus_note_editor() = 0;
    // The editor's size for a text in its font, with the font's margin and line height.
    virtual NoteEditorMetrics measure_note_editor(const std::string& text) = 0;

    // ---- messages and clock ----------------------------------------------------------------------
    // An information box with one OK button.
    virtual void message_box(const std::string& title, const std::string& text) = 0;
    // Milliseconds of a monotonic clock.
    virtual long long now_ms() = 0;
};

// A work area that shows nothing, for driving a workbench's handlers off the
// screen (the benchmarks, the picture tools): its note editor never opens.
class NoWorkArea final : public WorkArea, private NoteEditorControl {
public:
    NoWorkArea(int width, int height) : back_(width, height) {}

    Canvas& back_canvas() override { return back_; }
    void present_back_canvas() override {}
    void raise_note_editor() override {}
    void draw_path_over_picture(const std::vector<Point>&, int, Colour, DrawingOrigin) override {}
    int work_area_width() const override { return back_.width(); }
    int work_area_height() const override { return back_.height(); }
    void show_hint(const std::string&) override {}
    std::string hint() const override { return {}; }
    void show_settings_page(SettingsPage) override {}
    SettingsPage settings_page() const override { return SettingsPage::Component; }
    void show_current_colour() override {}
    void show_tool(Tool, const ToolFace&) override {}
    NoteEditorControl& note_editor() override { return *this; }
    Point open_note_editor(const NotePlacement&, Colour) override { return {}; }
    void resize_note_editor(int, int) override {}
    Point focus_note_editor() override { return {}; }
    NoteEditorMetrics measure_note_editor(const std::string&) override { return {}; }
    void message_box(const std::string&, const std::string&) override {}
    long long now_ms() override { return 0; }

private:
    bool note_editor_visible() const override { return false; }
    void hide_note_editor() override {}
    int note_editor_left() const override { return 0; }
    int note_editor_top() const override { return 0; }
    int note_editor_width() const override { return 0; }
    int note_editor_height() const override { return 0; }
    std::string note_editor_text() const override { return {}; }
    void set_note_editor_text(const std::string&) override {}
    FontSpec note_editor_font() const override { return {}; }

    Canvas back_;
};

// A workbench's canvas context as the layer sees it: its records, its work
// area, its gesture (with the note editor's state), its edit commit and the
// origin its notes, arrows and strokes are counted from.
template <class C>
concept WorkbenchContext = requires(C& c) {
    { c.records.current_tool } -> std::convertible_to<Tool>;
    { c.records.current_colour } -> std::convertible_to<Colour>;
    { c.area } -> std::convertible_to<WorkArea&>;
    { c.gesture.note } -> std::convertible_to<NoteEditorState&>;
    { c.edit } -> std::convertible_to<EditCommit&>;
    { c.origin() } -> std::same_as<DrawingOrigin>;
};

// ---- the note editor ------------------------------------------------------------------------

// The note being typed becomes a note of the workbench (a blank one is
// dropped) and the editor is hidden and emptied; nothing while it is hidden.
template <WorkbenchContext Context>
void commit_note(Context& c) {
    commit_note_editor(c.area.note_editor(), c.gesture.note, c.edit, c.origin());
}

// The editor's text changed: it grows or shrinks round it.
void fit_note_editor_to_text(WorkArea& area, NoteEditorState& note);
template <WorkbenchContext Context>
void fit_note_editor_to_text(Context& c) {
    fit_note_editor_to_text(c.area, c.gesture.note);
}

// The editor's font changed: its margin and line height are measured again
// and, while it is shown, it is fitted round its text and its caret read again.
void refit_note_editor(WorkArea& area, NoteEditorState& note);
template <WorkbenchContext Context>
void refit_note_editor(Context& c) {
    refit_note_editor(c.area, c.gesture.note);
}

}  // namespace vt
