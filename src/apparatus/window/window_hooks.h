// The seams between the apparatus lab's main window and the code that gives it
// behaviour. The window owns the controls; what happens on the work area, how
// the lab is drawn, how the circuit is solved and what the file commands do
// belong to other parts of the program, which fill these slots when they are
// wired up. Every slot may be left empty: the window then does the least that
// keeps it consistent (a blank redraw, nothing to cancel or commit).
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "core/workbench.h"

class QCursor;

namespace vt {

// Mouse events of the work area 实物前画板, in canvas pixels.
struct ApparatusCanvasHandlers {
    std::function<void(int x, int y)> left_pressed;
    std::function<void(int x, int y)> mouse_moved;
    std::function<void(int x, int y)> left_released;
    std::function<void(int x, int y)> double_clicked;
    std::function<void(int x, int y)> right_pressed;
    std::function<void(int x, int y)> right_released;
    std::function<void(int notches)> wheel_scrolled;  // signed notches (delta / 120)
};

// Behaviour that the window calls but does not own.
struct ApparatusWindowHooks {
    // Repaints the lab onto the back canvas and copies it to the work area;
    // with rebuild_hint the meter hint lines are recomposed. It also sets the
    // hint box (the usage hint while the lab has no wire); empty, the window
    // shows a blank lab and the hint text.
    std::function<void(bool rebuild_hint)> redraw;
    // Solves the circuit again (it ends with a redraw).
    std::function<void()> analyse;
    // Ends a pending gesture of the work area when the pointer leaves it.
    std::function<void()> cancel_pending_canvas_operation;
    // Turns the note being typed in 实物注释编辑框 into an annotation. With
    // stop_editing the annotation tool's editing flag is cleared first.
    std::function<void(bool stop_editing)> commit_annotation_edit_box;
    // The annotation font controls changed the editor's font: re-measure the
    // editor (margin, line height, caret) and resize it when it is shown.
    std::function<void()> refit_annotation_editor;
    // push_apparatus_undo_snapshot.
    std::function<void()> push_undo_snapshot;
    // The lab was emptied by reset_apparatus_lab: a carried probe and other
    // gesture state that names lab items must be let go.
    std::function<void()> lab_was_reset;
    // One tick of the 100 ms timer 电机时钟.
    std::function<void()> timer_tick;
    // reset_apparatus_lab: stop every sound, close the instrument windows.
    std::function<void()> stop_sounds;
    std::function<void()> close_instrument_windows;
    // set_large_meter_name_display: repaint the open dial windows, 1 then 2.
    std::function<void()> redraw_dial_windows;
    // set_r_letter_slant: rebuild the simplified diagram when it is open.
    std::function<void()> rebuild_open_diagram;
    // A new test-stand wire length moved its clips by these pixels: the wires
    // and probes on the clip terminals follow (component index 1-based).
    std::function<void(int index, int clip1_shift, int clip2_shift)> follow_moved_clips;
    // set_meter_zeroing_mode (1 manual, 0 pre-zeroed) when the dial windows
    // take it over; empty: the window switches the mode itself.
    std::function<void(int mode)> set_meter_zeroing_mode;
    // The resistance row of the panel was used on a selected 电阻箱.
    std::function<void()> open_resistance_box_window;
    // Pointer of the work area for a tool; an empty slot gives the standard ones.
    std::function<QCursor(Tool tool)> cursor_for_tool;
    // Writes one key of the settings file (section qorvantis).
    std::function<void(const std::string& key, const std::string& value)> write_setting;
};

// Commands of the menus and the toolbar that work on more than the window.
struct ApparatusWindowCommands {
    std::function<void()> new_lab;
    std::function<void()> open_file;
    std::function<void()> save_file;
    std::function<void()> undo;
    std::function<void()> export_picture;
    std::function<void()> open_diagram;
    std::function<void()> open_schematic_board;
    std::function<void()> open_household_lab;
    std::function<void()> help;
    std::function<void()> about;
    std::function<void()> exit;
};

}  // namespace vt
