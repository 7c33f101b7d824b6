// What the apparatus canvas asks of the window around it beyond its work
// area (workbench/work_area.h).
//
// The canvas logic works on plain data (ApparatusLab, ApparatusGesture,
// DisplaySettings) and commits its edits through the lab's edit commit
// (analysis, redraw, panel and undo); the picture, the hint box, the pages,
// the note editor and the clock are the work area's; what only the apparatus
// lab has (its tool resets, its instrument windows, its panel fields, the
// flask clock, the screen's colour, chance) goes through this interface. The
// main window implements it; tests bind it to a recorder.
#pragma once

#include <string>

#include "catalogue/parameters.h"
#include "core/model.h"

namespace vt {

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

    // --- other subsystems ------------------------------------------------------
    // reset_apparatus_tool_state: tool "电源", its pointer and page 0, the
    // usage hint in the hint box.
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
    // Whether the select radio 实物_选择 is checked.
    virtual bool select_radio_checked() const = 0;

    // --- messages and the screen ----------------------------------------------------
    // show_notice_and_reset_tool: information box "提示：", then the select tool.
    virtual void show_notice_and_reset_tool(const std::string& text) = 0;
    // Colour of the screen pixel under the pointer (the eyedropper).
    virtual Colour screen_colour_under_pointer() = 0;
    // A whole number in [low, high], every value equally likely.
    virtual int random_int(int low, int high) = 0;
};

}  // namespace vt
