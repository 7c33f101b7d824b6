// What the apparatus canvas asks of the window around it.
//
// The canvas logic works on plain data (ApparatusLab, ApparatusGesture,
// DisplaySettings) and commits its edits through the lab's edit commit
// (analysis, redraw, panel and undo); everything else that touches a widget,
// an instrument window or the clock goes through this interface. The main
// window implements it; tests bind it to a recorder.
#pragma once

#include <string>
#include <vector>

#include "catalogue/parameters.h"
#include "core/model.h"
#include "workbench/drawing_tools.h"
#include "workbench/settings_page.h"

namespace vt {

// Pointer shapes of 实物前画板 that the canvas chooses itself.
enum class CanvasCursor : int {
    Select = 0,
    Colour = 1,  // the colour-brush pointer of the colour bars
};

// Which instrument window a routine closes.
enum class InstrumentWindow : int {
    Dial1 = 1,
    Dial2 = 2,
    ResistanceBox = 3,
    Multimeter = 4,
};

class ApparatusUi {
public:
    virtual ~ApparatusUi() = default;

    // --- drawing (the full redraw goes through the edit commit) ---------------
    // Draws a path (the wire being drawn, a free pen stroke) onto the back
    // canvas, over what is already there, and copies the back canvas to the
    // work area (no full redraw).
    virtual void draw_path_on_back_canvas(const std::vector<Point>& points, int width, Colour colour) = 0;
    // Current width and height of 实物前画板 in pixels.
    virtual int work_area_width() const = 0;
    virtual int work_area_height() const = 0;
    // Shows a text in the hint box 实物提示超级编辑框 (a text it already shows is left alone).
    virtual void show_hint_box_text(const std::string& text) = 0;

    // --- other subsystems ------------------------------------------------------
    // reset_apparatus_tool_state: tool "电源", default pointer and pages, radios unchecked.
    virtual void reset_tool_state() = 0;
    // reset_apparatus_tool_to_select (commits a note being typed first).
    virtual void reset_tool_to_select() = 0;
    // set_flask_clock_display.
    virtual void set_flask_clock_display(int show) = 0;
    // Opens the parameter dialog modally for the selected component.
    virtual void open_parameter_dialog(ParameterCommand command) = 0;
    // Destroys an instrument window (its binding has been cleared by the caller).
    virtual void destroy_instrument_window(InstrumentWindow which) = 0;
    // The right-click openers of the instrument windows. A meter goes to the
    // dial window that shows it already, else to the one other than the
    // window filled last; the multimeter's panel opens or comes forward; the
    // resistance-box panel opens for the box or is bound to it, showing its
    // value. Each places its window; the caller takes the undo snapshot.
    virtual void show_meter_in_dial_window(const std::string& meter_name) = 0;
    virtual void open_multimeter_window() = 0;
    virtual void show_resistance_box_window(const std::string& box_name) = 0;

    // --- settings panel ----------------------------------------------------------
    // Disables the category (类别编辑框) and/or contact-position (触点位编辑框) boxes of both panels.
    virtual void disable_panel_fields(bool category, bool contact_position) = 0;
    // Both tab controls 实物选择夹小 and 实物选择夹大 go to the page.
    virtual void show_settings_page(SettingsPage page) = 0;
    // Shows current_colour in the tool panels (wire swatch, editor text, arrow previews).
    virtual void show_current_colour() = 0;
    // Whether the select radio 实物_选择 is checked.
    virtual bool select_radio_checked() const = 0;

    // --- messages and pointer ------------------------------------------------------
    // show_notice_and_reset_tool: information box "提示：", then the select tool.
    virtual void show_notice_and_reset_tool(const std::string& text) = 0;
    // A modal message box with an OK button.
    virtual void message_box(const std::string& title, const std::string& text) = 0;
    virtual void set_canvas_cursor(CanvasCursor cursor) = 0;
    // Colour of the screen pixel under the pointer (the eyedropper).
    virtual Colour screen_colour_under_pointer() = 0;

    // --- note editor (实物注释编辑框) -------------------------------------------
    virtual bool annotation_editor_visible() const = 0;
    virtual void annotation_editor_show(int left, int top, int width, int height,
                                        Colour text_colour) = 0;
    virtual void annotation_editor_hide() = 0;
    virtual std::string annotation_editor_text() const = 0;
    virtual void annotation_editor_set_text(const std::string& text) = 0;
    virtual void annotation_editor_resize(int width, int height) = 0;
    virtual int annotation_editor_left() const = 0;
    virtual int annotation_editor_top() const = 0;
    virtual int annotation_editor_width() const = 0;
    virtual int annotation_editor_height() const = 0;
    virtual FontSpec annotation_editor_font() const = 0;
    // Gives the editor the focus and returns the caret position inside it.
    virtual Point annotation_editor_focus() = 0;
    // measure_annotation_editor for the text in the editor's font.
    virtual NoteEditorMetrics measure_annotation_editor(const std::string& text) = 0;

    // --- services ------------------------------------------------------------------
    // Milliseconds of a monotonic clock.
    virtual long long now_ms() = 0;
    // A whole number in [low, high], every value equally likely.
    virtual int random_int(int low, int high) = 0;
};

}  // namespace vt
