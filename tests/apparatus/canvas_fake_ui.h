// A recording stand-in for the widgets around the apparatus work area and the
// work area itself, so the canvas handlers can be driven headless. Undo
// snapshots and clearing the lab go through the real core routines; the
// analysis is injectable.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apparatus/canvas/apparatus_canvas.h"
#include "core/undo.h"
#include "core/workbench.h"

namespace vt::testing_support {

// Serves as the UI, the work area, the note editor and the commit path at once. EditCommit is
// built on the same lab. Every counter and list only grows, so tests compare values before and
// after a step.
class FakeApparatusUi : public ApparatusUi, public WorkArea, public NoteEditorControl, public EditCommit {
public:
    // Keeps references only, so the lab and display settings must outlive this object.
    FakeApparatusUi(ApparatusLab& lab, DisplaySettings& display) : EditCommit(lab), lab_(lab), display_(display) {}

    // While this is null, give_up_provisional_gestures and reset_tool_to_select skip all canvas
    // work.
    ApparatusContext* canvas = nullptr;  // set by the fixture; where the workbench calls back into the canvas

    // --- what happened ---
    int redraws = 0;
    // Counts the subset of redraws asked for with the rebuild hint set.
    int rebuild_redraws = 0;
    int analyses = 0;
    // Only the most recent path is kept in `last_path`. Width, colour and origin are not recorded.
    int path_draws = 0;
    std::vector<Point> last_path;
    // A ShowSelected update with nothing selected counts as a clear, not a show.
    std::vector<int> panel_shows;
    int panel_clears = 0;
    std::vector<std::pair<bool, bool>> disabled_fields;
    std::optional<SettingsPage> page;  // none until a page is shown
    // Filled by show_notice_and_reset_tool, which also resets the tool.
    std::vector<std::string> notices;
    // tell_edit_refused also lands here, with a fixed title.
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<ParameterCommand> dialogs;
    std::vector<InstrumentWindow> destroyed_windows;
    std::optional<ToolPointer> pointer;  // none until a tool shows its own
    int colour_shows = 0;
    int tool_resets = 0;
    int tool_state_resets = 0;

    // --- what the widgets report ---
    int width = 621;
    int height = 502;
    std::string hint_box;   // what the hint box shows
    int hint_box_writes = 0;  // times it changed
    bool select_radio = true;
    // Returned as is by screen_colour_under_pointer.
    Colour screen_colour = 0;
    std::vector<int> random_values;  // consumed in order; 0 when exhausted
    // Returned by now_ms. Tests move it by hand to time the gaps between gestures.
    long long clock_ms = 1000;
    // The analysis run by analyse(); by default it only redraws.
    std::function<void()> analysis;
    // What a redraw paints; by default nothing.
    std::function<void(bool rebuild_hint)> painter;

    // Annotation editor.
    bool editor_visible = false;
    std::string editor_text;
    int editor_left = 0, editor_top = 0, editor_width = 0, editor_height = 0;
    Colour editor_colour = 0;
    FontSpec editor_font;
    // Returned both when the note editor opens and when it is focused.
    Point caret{1, 1};
    int margin = 12;        // width of "aaa"
    int line_height = 15;   // height of "f"
    int char_width = 7;     // every character, for measuring

    // Each redraw is logged as a commit step before the painter, if any, runs.
    void redraw(bool rebuild_hint) override {
        steps.push_back(CommitStep::Redraw);
        ++redraws;
        if (rebuild_hint) ++rebuild_redraws;
        if (painter) painter(rebuild_hint);
    }
    // The circuit fixture paints into its own canvas, not this one.
    Canvas& back_canvas() override { return back_; }
    void present_back_canvas() override {}
    void raise_note_editor() override {}
    void draw_path_over_picture(const std::vector<Point>& points, int, Colour, DrawingOrigin) override {
        ++path_draws;
        last_path = points;
    }
    int work_area_width() const override { return width; }
    int work_area_height() const override { return height; }
    // Writing the same text again does not count as a write.
    void show_hint(const std::string& text) override {
        if (text != hint_box) ++hint_box_writes;
        hint_box = text;
    }
    std::string hint() const override { return hint_box; }
    // --- the lab's edit cycle, recorded ---
    std::vector<CommitStep> steps;  // every step of every commit, in order
    int commits = 0;
    // Logs the step before running the injected analysis, so the step order holds even with no
    // analysis set.
    void analyse() override {
        steps.push_back(CommitStep::Analyse);
        ++analyses;
        if (analysis) analysis();
    }
    void update_panel(PanelUpdate update) override {
        steps.push_back(CommitStep::Panel);
        if (update == PanelUpdate::ShowSelected && lab_.selected_component())
            panel_shows.push_back(lab_.selected);
        else
            ++panel_clears;
    }
    // Goes through the core routine, so undo() later restores this lab and display state.
    void take_snapshot() override {
        steps.push_back(CommitStep::Snapshot);
        push_apparatus_undo_snapshot(lab_, display_);
    }
    // As the workbench does before every edit its history records.
    void give_up_provisional_gestures() override {
        if (canvas) give_up_provisional_apparatus_gestures(*canvas);
    }

    // Leaves the tool on placing a supply.
    void reset_tool_state() override {
        ++tool_state_resets;
        lab_.current_tool = Tool::place(KindId::Supply);
    }
    // Any open note is committed on the canvas, with its editing flag cleared first. The tool then
    // becomes select, and the component page is shown.
    void reset_tool_to_select() override {
        ++tool_resets;
        if (canvas) {
            canvas->gesture.note.editing = false;
            commit_note(*canvas);
        }
        lab_.current_tool = TOOL_SELECT;
        page = SettingsPage::Component;
    }
    // The change goes through EditCommit as a view-only commit, after the clock is unfrozen.
    void set_flask_clock_display(int show) override {
        display_.flask_clock_shown = show;
        lab_.flask_clock.frozen = false;
        commit(Change::view_only());
    }
    // Only recorded; no dialog opens.
    void open_parameter_dialog(ParameterCommand command) override { dialogs.push_back(command); }
    void destroy_instrument_window(InstrumentWindow which) override {
        destroyed_windows.push_back(which);
    }
    // The openers, as "dial 名", "multimeter" and "box 名".
    std::vector<std::string> window_requests;
    void show_meter_in_dial_window(const std::string& name) override { window_requests.push_back("dial " + name); }
    void open_multimeter_window() override { window_requests.push_back("multimeter"); }
    // Also marks the lab's resistance box window as open, with its box name, so lab state reflects
    // the request.
    void show_resistance_box_window(const std::string& name) override {
        window_requests.push_back("box " + name);
        lab_.resistance_box_window.open = true;
        lab_.resistance_box_window.box_name = name;
    }
    void disable_panel_fields(bool category, bool contact) override {
        disabled_fields.emplace_back(category, contact);
    }
    void show_settings_page(SettingsPage p) override { page = p; }
    // Reads as the component page until a page has been shown.
    SettingsPage settings_page() const override { return page.value_or(SettingsPage::Component); }
    void show_current_colour() override { ++colour_shows; }
    // Only the parts the face carries are applied. A hint goes through show_hint, so it is counted
    // like any other write.
    void show_tool(Tool, const ToolFace& face) override {
        if (face.pointer) pointer = *face.pointer;
        if (face.page) page = *face.page;
        if (face.hint) show_hint(std::string(*face.hint));
    }
    bool select_radio_checked() const override { return select_radio; }
    void show_notice_and_reset_tool(const std::string& text) override {
        notices.push_back(text);
        reset_tool_to_select();
    }
    void message_box(const std::string& title, const std::string& text) override {
        messages.emplace_back(title, text);
    }
    void tell_edit_refused(const std::string& why) override { message_box("提示：", why); }
    Colour screen_colour_under_pointer() override { return screen_colour; }

    // The note editor.
    NoteEditorControl& note_editor() override { return *this; }
    // Each opening starts from empty text and takes the placement's geometry and colour.
    Point open_note_editor(const NotePlacement& at, Colour colour) override {
        editor_text.clear();
        editor_visible = true;
        editor_left = at.left;
        editor_top = at.top;
        editor_width = at.width;
        editor_height = at.height;
        editor_colour = colour;
        return caret;
    }
    bool note_editor_visible() const override { return editor_visible; }
    void hide_note_editor() override { editor_visible = false; }
    std::string note_editor_text() const override { return editor_text; }
    void set_note_editor_text(const std::string& text) override { editor_text = text; }
    void resize_note_editor(int w, int h) override {
        editor_width = w;
        editor_height = h;
    }
    int note_editor_left() const override { return editor_left; }
    int note_editor_top() const override { return editor_top; }
    int note_editor_width() const override { return editor_width; }
    int note_editor_height() const override { return editor_height; }
    FontSpec note_editor_font() const override { return editor_font; }
    Point focus_note_editor() override { return caret; }
    // Every character char_width wide, lines line_height high.
    NoteEditorMetrics measure_note_editor(const std::string& text) override {
        // For empty text these starting metrics are returned unchanged.
        NoteEditorMetrics m{margin, line_height + 8, margin, line_height};
        if (text.empty()) return m;
        std::vector<std::string> lines{""};
        for (std::size_t i = 0; i < text.size();) {
            // Only "\r\n" splits lines. A lone "\r" or "\n" is measured as a character, and size
            // counts bytes, so a multi-byte UTF-8 character is several widths wide. For example,
            // "ab\r\ncde" gives lines of 2 and 3, a height of 2·15+8 = 38, and a width of 12+3·7 =
            // 33.
            if (text.compare(i, 2, "\r\n") == 0) {
                lines.emplace_back();
                i += 2;
            } else {
                lines.back() += text[i];
                ++i;
            }
        }
        std::size_t longest = 0;
        for (const auto& l : lines) longest = std::max(longest, l.size());
        m.height = static_cast<int>(lines.size()) * line_height + 8;
        m.width = margin + static_cast<int>(longest) * char_width;
        return m;
    }

    long long now_ms() override { return clock_ms; }
    // Values are handed out front first. When the list is empty the lower bound is returned, and
    // the upper bound is never used.
    int random_int(int low, int) override {
        if (random_values.empty()) return low;
        const int v = random_values.front();
        random_values.erase(random_values.begin());
        return v;
    }

private:
    ApparatusLab& lab_;
    DisplaySettings& display_;
    // The same 621×502 as the default work area size.
    Canvas back_{621, 502};
};

}  // namespace vt::testing_support
