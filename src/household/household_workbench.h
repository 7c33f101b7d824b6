// The household lab's controller: it owns the board's gesture state, its grid
// and the results of its analysis, runs the board's edit cycle (analysis,
// redraw, panel, snapshot: the snapshot always follows the analysis, which
// sets the lamp and breaker pictures it keeps) and is what the household
// window calls for everything that happens on the board. From a mouse event
// to the pixels:
//
//   HouseholdWindow (家电前画板 event) -> HouseholdWorkbench::left_pressed
//     -> on_household_front_canvas_left_mouse_pressed (household/canvas)
//     -> commit(Change) -> analyse_household_circuit -> redraw_household_board
//     -> the window's 家电前画板 -> the component page -> the undo snapshot
#pragma once

#include <optional>
#include <string>

#include "core/workbench.h"
#include "household/analysis/household_analysis.h"
#include "household/art/household_pictures.h"
#include "household/board_drawing.h"
#include "household/canvas/household_canvas.h"
#include "household/geometry.h"
#include "household/household_view.h"
#include "household/gesture_state.h"
#include "workbench/edit_commit.h"

namespace vt {

class HouseholdWorkbench : public EditCommit, private HouseholdRenderView {
public:
    // The work area and the view (the household window's) must outlive the workbench.
    HouseholdWorkbench(AppState& state, WorkArea& area, HouseholdView& view, const HouseholdPictureSet& pictures);

    HouseholdLab& lab() { return state_.household; }
    DisplaySettings& display() { return state_.display; }
    HouseholdGesture& gesture() { return gesture_; }
    HouseholdGrid& grid() { return grid_; }
    HouseholdAnalysis& analysis() { return analysis_; }
    HouseholdContext& context() { return context_; }

    // --- 家电前画板 ----------------------------------------------------------------------
    void left_pressed(int x, int y) { on_household_front_canvas_left_mouse_pressed(context_, x, y); }
    void mouse_moved(int x, int y) { on_household_front_canvas_mouse_moved(context_, x, y); }
    void left_released(int x, int y) { on_household_front_canvas_left_mouse_released(context_, x, y); }
    void double_clicked(int x, int y) { on_household_front_canvas_double_clicked(context_, x, y); }
    void right_pressed() { on_household_front_canvas_right_mouse_pressed(context_); }
    void lost_focus() { on_household_front_canvas_lost_focus(context_); }

    // --- tools --------------------------------------------------------------------------
    void choose_tool(Tool tool) { choose_household_tool(context_, tool); }
    void reset_tools() { reset_household_tools(context_); }
    void pick_colour(Colour colour) { pick_household_colour(context_, colour); }
    void choose_test_pen(bool held_correctly) { choose_household_test_pen(context_, held_correctly); }
    void leave_test_pen() { leave_household_test_pen(context_); }
    void toggle_grid() { toggle_household_grid(context_); }
    void turn(HouseholdTurn turn) { turn_household_component(context_, turn); }
    void commit_note(bool stop_editing);
    void note_text_changed() { fit_note_editor_to_text(context_); }
    void refit_note_editor() { vt::refit_note_editor(context_); }

    // --- the board as a whole ----------------------------------------------------------------
    // Empties the board (records, analysis results, gestures, panel, hint) and
    // draws it empty; the tool and the history stay.
    void clear_board() { clear_household_lab(context_); }
    // New: an empty board with an empty history.
    void new_board();
    // Replaces the board by a lab text already checked to be one: the board is
    // emptied, the tools go back to select, the text is read and analysed, and
    // the history starts again with it.
    void load_board(const std::string& lab_text);
    // One undo step: the board is emptied and the snapshot below the top is
    // read back and analysed, so that the lamps, breakers, hint, flames and
    // the test pen's live set are what the board as restored gives. An
    // exhausted history leaves the board empty.
    bool undo() { return step_back(); }
    // Closing the window: the board, its history, the analysis results and
    // every gesture are discarded, so the next opening starts clean.
    void discard_board();
    // The naming of the supply conductors changed: the service entries take the
    // pictures of the new naming (one snapshot).
    void naming_changed();
    // A label was typed for component `index` (1-based): redraw, panel, snapshot.
    void component_renamed(int index);
    // One tick of the 150 ms energy-meter clock 电能表时钟.
    void meter_clock_tick() { household_meter_clock_tick(context_); }
    // Repaints the board as it stands.
    void redraw_board() { commit(Change::view_only()); }

protected:
    void analyse() override;
    void redraw(bool rebuild_hint) override;
    void update_panel(PanelUpdate update) override;
    // The board's records with the naming of the supply conductors, which
    // undo restores together with the pictures of the service entries.
    void take_snapshot() override;
    void empty_for_undo() override;
    // The naming of the supply conductors, and a new pen stroke starts a new drawing.
    void restore_from_snapshot(const UndoRecord& record) override;
    void tell_edit_refused(const std::string& why) override { area_.message_box("提示：", why); }

private:
    // HouseholdRenderView: the window shows the drawn board.
    void present(const Canvas&) override { area_.present_back_canvas(); }
    void raise_note_editor() override { area_.raise_note_editor(); }

    AppState& state_;
    WorkArea& area_;
    HouseholdView& view_;
    const HouseholdPictureSet& pictures_;
    HouseholdGesture gesture_;
    HouseholdGrid grid_;
    HouseholdAnalysis analysis_;
    HouseholdContext context_;
};

// The undo entry that keeps the naming of the supply conductors ("1" phase,
// neutral, protective; "0" live, neutral, earth).
inline constexpr const char* UNDO_HOUSEHOLD_PHASE_NAMING = "电源线命名习惯";

// The service entries' codes for a naming of the supply conductors (true:
// phase, neutral, protective; false: live, neutral, earth): 1 <-> 38 and
// 2 <-> 39. True when some code changed.
bool recode_household_service_entries(HouseholdLab& lab, bool phase_naming);

}  // namespace vt
