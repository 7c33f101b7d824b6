// The schematic board's controller: it owns the work area's gesture state
// and the grid of the last repaint, runs the board's edit cycle (redraw,
// panel, snapshot; the board has no analysis) and is what the board window
// calls for everything that happens on the board. The chain from a mouse
// event to the pixels: window event -> handler of schematic/canvas_handlers.h
// -> commit() -> redraw_schematic_board -> the window's work area.
#pragma once

#include <string>

#include "core/workbench.h"
#include "platform/canvas.h"
#include "schematic/art/symbols.h"
#include "schematic/canvas_handlers.h"
#include "schematic/schematic_context.h"
#include "workbench/drawing_tools.h"
#include "workbench/edit_commit.h"

namespace vt {

class SchematicWorkbench : public EditCommit {
public:
    // The work area (the back canvas 手绘后画板 the board is painted on and
    // its copy 手绘前画板, the note editor 手绘注释编辑框), the component page
    // of 手绘选择夹 and the pictures must outlive the controller.
    SchematicWorkbench(AppState& state, WorkArea& area, ComponentPanelView& panel, const SchematicPictures& pictures);

    SchematicBoard& board() { return state_.schematic; }
    DisplaySettings& display() { return state_.display; }
    SchematicGesture& gesture() { return gesture_; }
    SchematicGrid& grid() { return grid_; }
    SchematicContext& context() { return context_; }
    DrawingOrigin origin() const { return schematic_drawing_origin(grid_); }

    // --- the work area 手绘前画板 --------------------------------------------------
    void left_pressed(int x, int y) { on_schematic_front_canvas_left_mouse_pressed(context_, x, y); }
    void mouse_moved(int x, int y) { on_schematic_front_canvas_mouse_moved(context_, x, y); }
    void left_released(int x, int y) { on_schematic_front_canvas_left_mouse_released(context_, x, y); }
    void double_clicked(int x, int y) { on_schematic_front_canvas_double_clicked(context_, x, y); }
    void right_pressed(int x, int y) { on_schematic_front_canvas_right_mouse_pressed(context_, x, y); }
    void lost_focus() { on_schematic_front_canvas_lost_focus(context_); }

    // --- the note editor 手绘注释编辑框 -------------------------------------------------
    // Turns the note being typed into a note; with `stop_editing` the note
    // tool's editing flag is cleared first.
    void commit_note(bool stop_editing);
    // The editor's text changed: it grows or shrinks round it.
    void note_text_changed() { fit_note_editor_to_text(context_); }
    // The editor's font changed: its margin ("aaa") and line height ("f")
    // are measured anew and a shown editor is fitted round its text.
    void refit_note_editor() { vt::refit_note_editor(context_); }

    // --- tools -------------------------------------------------------------------------
    // Back to the select tool.
    void reset_tools() { reset_schematic_tools(context_); }
    // The tool chosen in the tool box or the component box: a note being
    // typed is committed and a wire being drawn is finished first, so neither
    // is left behind by the new tool.
    void choose_tool(Tool tool) { choose_schematic_tool(context_, tool); }
    // A colour picked on a colour bar.
    void pick_colour(Colour colour) { pick_schematic_colour(context_, colour); }

    // --- the selected symbol --------------------------------------------------------------
    void rotate_ccw() { on_schematic_rotate_ccw_label_pressed(context_); }
    void rotate_cw() { on_schematic_rotate_cw_label_pressed(context_); }
    void flip_vertically() { on_schematic_flip_vertical_label_pressed(context_); }
    void flip_horizontally() { on_schematic_flip_horizontal_label_pressed(context_); }
    // Component `index` was renamed by the parameter dialog: drawn, shown and remembered once.
    void settle_renamed(int index);

    // --- the board as a whole ----------------------------------------------------------------
    // Empties the board (records, gestures, note editor, panel) and draws it
    // empty; the history stays.
    void clear_board();
    // A new drawing: the board is emptied and its history with it.
    void new_board();
    // One step back: the snapshot below the top is read (an empty board when
    // there is none), drawn and shown.
    bool undo() { return step_back(); }
    // The board becomes the lab text read from a file (already checked to be
    // a board's): the select tool, the selected symbol shown, and a history
    // that starts with it.
    void load_text(const std::string& text);
    // The window closes: the board and its history go; the settings stay.
    void discard();

protected:
    void redraw(bool rebuild_hint) override;
    void update_panel(PanelUpdate update) override;
    void empty_for_undo() override { clear_board(); }
    void tell_edit_refused(const std::string& why) override { area_.message_box("提示：", why); }

private:
    AppState& state_;
    WorkArea& area_;
    ComponentPanelView& panel_;
    const SchematicPictures& pictures_;
    SchematicGesture gesture_;
    SchematicGrid grid_;
    SchematicContext context_;
};

}  // namespace vt
