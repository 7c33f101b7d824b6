// The apparatus lab's controller: it owns the work area's gesture state and
// the instrument windows, runs the lab's edit cycle (analysis, redraw, panel,
// snapshot) and is what the main window calls for everything that happens on
// the lab. The chain from a mouse event to the pixels is short and lives
// here: window event -> handler of apparatus/canvas -> commit() -> solve ->
// redraw_apparatus_lab -> the window's work area. The drawing, the timer and
// the instrument windows reach the windows around them through the
// controller, which implements what each of them asks.
#pragma once

#include <QPoint>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "apparatus/apparatus_view.h"
#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/render/animation_timer.h"
#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/render/dial_windows.h"
#include "apparatus/render/multimeter_window.h"
#include "apparatus/render/resistance_box_window.h"
#include "catalogue/parameters.h"
#include "core/workbench.h"
#include "workbench/edit_commit.h"

namespace vt {

class LoopingSound;
class SettingsFile;
struct UndoRecord;

class ApparatusWorkbench : public EditCommit,
                           private ApparatusRenderView,
                           private AnimationView,
                           private DialWindows::Host,
                           private MultimeterWindow::Host,
                           private ResistanceBoxWindow::Host {
public:
    // The work area, the view (the main window's) and the settings file must
    // outlive the workbench.
    ApparatusWorkbench(AppState& state, WorkArea& area, ApparatusView& view, SettingsFile& settings,
                       const PictureSet& pictures);
    ~ApparatusWorkbench() override;

    ApparatusLab& lab() { return state_.apparatus; }
    DisplaySettings& display() { return state_.display; }
    ApparatusGesture& gesture() { return gesture_; }
    ApparatusContext& context() { return context_; }
    DialWindows& dials() { return *dials_; }
    MultimeterWindow& multimeter_window() { return *multimeter_window_; }
    ResistanceBoxWindow& resistance_box_window() { return *box_window_; }

    // --- the work area 实物前画板 -----------------------------------------------------
    void left_pressed(int x, int y) { on_apparatus_front_canvas_left_mouse_pressed(context_, x, y); }
    void mouse_moved(int x, int y);
    void left_released(int x, int y) { on_apparatus_front_canvas_left_mouse_released(context_, x, y); }
    void double_clicked(int x, int y) { on_apparatus_front_canvas_double_clicked(context_, x, y); }
    void right_pressed(int x, int y) { on_apparatus_front_canvas_right_mouse_pressed(context_, x, y); }
    void right_released(int x, int y) { on_apparatus_front_canvas_right_mouse_released(context_, x, y); }
    void wheel_scrolled(int notches) { on_apparatus_front_canvas_wheel_scrolled(context_, notches); }
    // The pointer left the work area for another control.
    void cancel_pending_operation() { cancel_pending_apparatus_canvas_operation(context_); }

    // --- the note editor 实物注释编辑框 ----------------------------------------
    // Turns the note being typed into an annotation; with `stop_editing` the
    // annotation tool's editing flag is cleared first.
    void commit_note(bool stop_editing);
    void note_text_changed() { fit_note_editor_to_text(context_); }
    void note_right_pressed() { on_note_editor_right_pressed(context_); }
    // The editor's font changed: take its margin and line height anew.
    void refit_note_editor() { vt::refit_note_editor(context_); }

    // --- tools ----------------------------------------------------------------------------
    // The tool chosen in the tool box, the component box or a menu: a note
    // being typed is committed and the tool shows its pointer and page.
    void choose_tool(Tool tool);
    // A colour picked on a colour bar.
    void pick_colour(Colour colour);

    // --- the lab as a whole ------------------------------------------------------------
    // Empties the lab: sounds stop, instrument windows close, every gesture
    // lets go, the panels show no component and the lab is drawn empty.
    void reset_lab();
    // One undo step (the toolbar's 后退): the lab is emptied, the snapshot
    // below the top read back with its display flags and instrument windows,
    // and the lab analysed, drawn and shown as read. An instrument window
    // that the snapshot binds to the component it shows now stays as it is
    // through the step; one the step closes and opens again comes back where
    // it stood.
    bool undo();
    // After a lab text was read into the emptied lab (a file opened): analyse,
    // the select tool, the selected component in the panel, the first snapshot.
    void settle_loaded_lab();

    // --- edits from the panels and the parameter dialog ----------------------------------
    // Component `index` took an accepted edit: moved clips take their wires
    // along, and the lab is analysed (or redrawn), shown and snapshotted once.
    void settle_component_edit(int index, const EditResult& result);
    // Switches the manual zeroing of the meters (1 manual, 0 pre-zeroed).
    void set_meter_zeroing_mode(int mode);
    // Repaints the open dial windows (the large-name setting changed).
    void redraw_dial_windows() { dials_->draw_open_dials(); }
    // The settings panel's resistance row: the selected resistance box shows
    // in the resistance-box window (one undo snapshot, as from a right click,
    // when the window was closed or showed another box).
    void open_resistance_box_of_selected();

    // One tick of the 100 ms timer 电机时钟: motors, bell, flasks and the flask clock.
    void timer_tick();
    // Whether the bell's looping sound is asked to play.
    bool bell_sound_playing() const;

protected:
    void analyse() override;
    void redraw(bool rebuild_hint) override;
    void update_panel(PanelUpdate update) override;
    void take_snapshot() override;
    void give_up_provisional_gestures() override { give_up_provisional_apparatus_gestures(context_); }
    void empty_for_undo() override { reset_lab(); }
    // The display flags and the instrument windows the snapshot names, each
    // window where it stood before the step.
    void restore_from_snapshot(const UndoRecord& record) override;
    void tell_edit_refused(const std::string& why) override { area_.message_box("提示：", why); }

private:
    // ApparatusRenderView: the window shows the picture, the hint and the
    // lamp state; the instrument windows belong to the controller.
    void present(const Canvas&) override { area_.present_back_canvas(); }
    void raise_note_editor() override { area_.raise_note_editor(); }
    void set_hint_box(const std::string& text) override { area_.show_hint(text); }
    void draw_enlarged_meter_dial(int k) override { dials_->draw_enlarged_meter_dial(k); }
    void close_dial_window(int k) override { dials_->close(k); }
    void draw_multimeter_window() override { multimeter_window_->draw(); }
    void set_lamp_state_text(const std::string& text) override { view_.show_lamp_state_text(text); }
    // AnimationView: the bell's sound is made when a bell first rings.
    void start_bell_sound() override;
    void stop_bell_sound() override;
    // What the timer, the dial windows and the multimeter's knob and screw
    // change only shows: a redraw without the hint lines.
    void redraw_lab() override { commit(Change::view_only()); }
    // The instrument windows.
    void write_setting(const std::string& key, const std::string& value) override;
    void check_zeroing_menu(bool) override { view_.sync_controls_with_state(); }
    void focus_work_area() override { view_.focus_work_area(); }
    int screen_width() override;
    QRect available_area(QWidget* near) override;
    void multimeter_range_changed() override;
    int random_int(int low, int high) override { return view_.random_int(low, high); }
    QRect work_area_on_screen() override { return view_.work_area_on_screen(); }
    int main_window_top() override { return view_.main_window_top(); }
    void resistance_box_turned(int index) override;

    AppState& state_;
    WorkArea& area_;
    ApparatusView& view_;
    SettingsFile& settings_;
    const PictureSet& pictures_;
    ApparatusGesture gesture_;
    ApparatusContext context_;
    std::unique_ptr<DialWindows> dials_;
    std::unique_ptr<MultimeterWindow> multimeter_window_;
    std::unique_ptr<ResistanceBoxWindow> box_window_;
    // Made when a bell first rings.
    std::unique_ptr<LoopingSound> bell_sound_;
    // The zeroing mode the dial windows were last fitted to; none before the first redraw.
    std::optional<bool> shown_zeroing_mode_;
    // The instrument windows in the order of window_places_: the two dials,
    // the multimeter, the box.
    std::array<QWidget*, 4> instrument_windows() const;
    // Closes the instrument windows held through an undo step, or the others.
    void close_instrument_windows(bool held);
    // Where the instrument windows stood when the lab was last emptied, so
    // that a step back reopens them where the pupil had put them, and which
    // of them the step keeps open.
    std::array<std::optional<QPoint>, 4> window_places_{};
    std::array<bool, 4> windows_kept_{};
};

// What an opened lab's values become before its first analysis: a resistance
// box holds what its knobs can show, whatever its file says.
void settle_opened_apparatus_values(ApparatusLab& lab);

}  // namespace vt
