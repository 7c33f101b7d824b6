#include "apparatus/apparatus_workbench.h"

#include <QWidget>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/bell_sound.h"
#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/undo.h"
#include "platform/services.h"
#include "platform/windows.h"
#include "platform/settings_file.h"
#include "workbench/side_windows.h"
#include "workbench/tool_choice.h"

namespace vt {

ApparatusWorkbench::ApparatusWorkbench(AppState& state, WorkArea& area, ApparatusView& view, SettingsFile& settings,
                                       const PictureSet& pictures)
    : EditCommit(state.apparatus),
      state_(state),
      area_(area),
      view_(view),
      settings_(settings),
      pictures_(pictures),
      context_{state.apparatus, gesture_, view, area, *this, state.display} {
    DialWindows::Host& dial_host = *this;
    dials_ = std::make_unique<DialWindows>(state.apparatus, state.display, pictures, view.side_windows(), dial_host);
    MultimeterWindow::Host& meter_host = *this;
    multimeter_window_ = std::make_unique<MultimeterWindow>(state.apparatus, pictures, view.side_windows(), meter_host);
    ResistanceBoxWindow::Host& box_host = *this;
    box_window_ = std::make_unique<ResistanceBoxWindow>(state.apparatus, pictures, view.side_windows(), box_host);
}

ApparatusWorkbench::~ApparatusWorkbench() = default;

// ---- what the drawing, the timer and the instrument windows ask -----------------------

void ApparatusWorkbench::start_bell_sound() {
    if (!bell_sound_) bell_sound_ = std::make_unique<LoopingSound>(bell_sound_wav());
    bell_sound_->play();
}

void ApparatusWorkbench::stop_bell_sound() {
    if (bell_sound_) bell_sound_->stop();
}

void ApparatusWorkbench::write_setting(const std::string& key, const std::string& value) {
    settings_.write(key, value);
}

int ApparatusWorkbench::screen_width() { return vt::screen_width(); }

QRect ApparatusWorkbench::available_area(QWidget* near) { return available_screen_area(near); }

// The range switch changes the circuit: one solve, the panels when they
// show the multimeter (its range), one snapshot.
void ApparatusWorkbench::multimeter_range_changed() {
    const ApparatusLab& lab = state_.apparatus;
    const bool shown = lab.selected >= 1 && lab.selected == multimeter_index(lab);
    commit(Change::electrical(shown ? PanelUpdate::ShowSelected : PanelUpdate::Keep));
}

// A knob turn changes the circuit: one solve, the panels when they show the
// box, one snapshot.
void ApparatusWorkbench::resistance_box_turned(int index) {
    const PanelUpdate panel = state_.apparatus.selected == index ? PanelUpdate::ShowSelected : PanelUpdate::Keep;
    commit(Change::electrical(panel));
}

void ApparatusWorkbench::mouse_moved(int x, int y) {
    // The pointer is back on the lab: no dial window's zero screw is lit.
    dials_->clear_zero_screw_hover();
    on_apparatus_front_canvas_mouse_moved(context_, x, y);
}

void ApparatusWorkbench::timer_tick() { on_motor_timer_periodic_event(state_, *this); }

bool ApparatusWorkbench::bell_sound_playing() const { return bell_sound_ && bell_sound_->playing(); }

// ---- the edit cycle --------------------------------------------------------------

void ApparatusWorkbench::analyse() { analyse_apparatus_circuit(state_.apparatus); }

void ApparatusWorkbench::redraw(bool rebuild_hint) {
    redraw_apparatus_lab(area_.back_canvas(), state_.apparatus, state_.display, gesture_, pictures_, *this,
                         rebuild_hint);
    // Whatever switched the zeroing mode (menu or undo), the dial windows grow
    // or shrink with it and show or hide their screw.
    if (shown_zeroing_mode_ != state_.display.manual_zeroing) {
        shown_zeroing_mode_ = state_.display.manual_zeroing;
        dials_->fit_zeroing_mode();
    }
    // Whatever changed the lab (a panel edit, a deletion, a relabelling), the
    // panels of the multimeter and the resistance box follow their component.
    multimeter_window_->follow_lab();
    box_window_->follow_lab();
}

void ApparatusWorkbench::update_panel(PanelUpdate update) { update_component_panel(view_, state_.apparatus, update); }

void ApparatusWorkbench::take_snapshot() { push_apparatus_undo_snapshot(state_.apparatus, state_.display); }

// ---- notes -------------------------------------------------------------------------

void ApparatusWorkbench::commit_note(bool stop_editing) {
    if (stop_editing) gesture_.note.editing = false;
    vt::commit_note(context_);
}

// ---- tools ------------------------------------------------------------------------------

void ApparatusWorkbench::choose_tool(Tool tool) { vt::choose_tool(context_, context_.tools, tool); }

void ApparatusWorkbench::pick_colour(Colour colour) { vt::pick_colour(context_, context_.tools, colour); }

// ---- the lab as a whole ------------------------------------------------------------------

std::array<QWidget*, 4> ApparatusWorkbench::instrument_windows() const {
    return {dials_->window(1), dials_->window(2), multimeter_window_->window(), box_window_->window()};
}

void ApparatusWorkbench::reset_lab() {
    // A bell of the old lab rings no more.
    if (state_.apparatus.bell_sound_playing) {
        state_.apparatus.bell_sound_playing = false;
        stop_bell_sound();
    }
    const std::array<QWidget*, 4> windows = instrument_windows();
    for (std::size_t i = 0; i < windows.size(); ++i)
        window_places_[i] = windows[i] ? std::optional<QPoint>(windows[i]->pos()) : std::nullopt;
    empty_apparatus_lab(context_);
    // Every instrument window closes with the lab, each clearing its binding
    // on closing, but one held through an undo step; a binding left open
    // without its window (an undo record read into the lab) is cleared as a
    // closing would.
    close_instrument_windows(false);
    area_.show_tool(state_.apparatus.current_tool, {});
    commit({.panel = PanelUpdate::Clear});
}

void ApparatusWorkbench::close_instrument_windows(bool held) {
    for (int k = 1; k <= 2; ++k)
        if (dials_->held(k) == held) dials_->close(k);
    if (multimeter_window_->held() == held) multimeter_window_->close();
    if (box_window_->held() == held) box_window_->close();
}

bool ApparatusWorkbench::undo() {
    // The windows that the snapshot the step reads back binds to the
    // component they show now are held, not closed: re-made, each would
    // flicker and come back where the window system puts a new window, not
    // quite where it stood. (An edit taken back closes and re-makes them all,
    // each where it stood.)
    if (const UndoRecord* next = snapshot_below_top(state_.apparatus)) {
        const ApparatusLab& lab = state_.apparatus;
        const char* keys[2] = {UNDO_DIAL_METER_1, UNDO_DIAL_METER_2};
        for (int k = 1; k <= 2; ++k) {
            const DialWindowBinding& b = lab.dial_windows[static_cast<std::size_t>(k - 1)];
            if (b.open && dials_->window(k) && next->get(keys[k - 1]) == b.meter_name) dials_->hold(k);
        }
        if (multimeter_window_->is_open() && next->get_int(UNDO_MULTIMETER_WINDOW) == 1) multimeter_window_->hold();
        if (box_window_->is_open() && next->get(UNDO_RESISTANCE_BOX) == box_window_->box_name()) box_window_->hold();
        windows_kept_ = {dials_->held(1), dials_->held(2), multimeter_window_->held(), box_window_->held()};
    }
    const bool stepped = step_back();
    // A window held for a snapshot that named its component but could not
    // bind it again closes, as the others did with the emptied lab.
    close_instrument_windows(true);
    windows_kept_ = {};
    return stepped;
}

void ApparatusWorkbench::restore_from_snapshot(const UndoRecord& record) {
    ApparatusLab& lab = state_.apparatus;
    state_.display.burnt_lamp_unchanged = record.get_int(UNDO_BURNT_LAMP_UNCHANGED) != 0;
    set_meter_zeroing_mode(record.get_int(UNDO_MANUAL_ZEROING) != 0 ? 1 : 0);
    view_.sync_controls_with_state();
    const char* keys[2] = {UNDO_DIAL_METER_1, UNDO_DIAL_METER_2};
    for (int k = 1; k <= 2; ++k) {
        const std::string name = record.get(keys[k - 1]);
        // A window whose meter is no longer on the lab stays closed.
        if (name.empty() || find_record_by_name(lab.components, name) == 0) continue;
        lab.dial_windows[static_cast<std::size_t>(k - 1)].meter_name = name;
        // A window made again has its frame placed where it stood before it
        // shows: placed once shown, it would land where the window system's
        // new frame puts it.
        dials_->load(k, window_places_[static_cast<std::size_t>(k - 1)]);
        dials_->draw_enlarged_meter_dial(k);
    }
    // The resistance-box and multimeter panels, when their component is there.
    box_window_->show_box(record.get(UNDO_RESISTANCE_BOX), window_places_[3]);
    if (record.get_int(UNDO_MULTIMETER_WINDOW) == 1) multimeter_window_->open(window_places_[2]);
    // A kept window stays where it stood (a dial made again beside it may
    // have put both side by side); one that stood partly off the screen
    // comes back wholly on it. A window that is already there is not moved.
    const std::array<QWidget*, 4> windows = instrument_windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget* w = windows[i];
        if (!w || !windows_kept_[i] || !window_places_[i]) continue;
        const QRect frame = w->frameGeometry();
        const QRect fitted = fit_into_area(QRect(*window_places_[i], frame.size()), available_screen_area(w));
        if (fitted.topLeft() != frame.topLeft()) w->move(fitted.topLeft());
    }
    window_places_ = {};
    const int last = record.get_int(UNDO_LAST_DIAL_WINDOW);
    if ((last == 1 || last == 2) && lab.dial_windows[static_cast<std::size_t>(last - 1)].open)
        lab.last_dial_window = last;
}

void settle_opened_apparatus_values(ApparatusLab& lab) {
    for (Component& c : lab.components)
        if (c.kind == KindId::ResistanceBox) c.resistance = resistance_box_value(c.resistance);
}

void ApparatusWorkbench::settle_loaded_lab() {
    settle_opened_apparatus_values(state_.apparatus);
    commit({.circuit = true});
    view_.reset_tool_to_select();
    commit({.redraw = false, .panel = PanelUpdate::ShowSelected, .snapshot = true});
}

// ---- edits from the panels -----------------------------------------------------------------

void ApparatusWorkbench::settle_component_edit(int index, const EditResult& r) {
    ApparatusLab& lab = state_.apparatus;
    if (index < 1 || index > static_cast<int>(lab.components.size())) return;
    const KindId kind = lab.components[static_cast<std::size_t>(index - 1)].kind;
    // A meter's label heads its hint line: a relabelled meter has the hint
    // lines composed again (the dial window showing it is repainted with them).
    const bool meter = is_apparatus_meter_kind(kind) || kind == KindId::Multimeter;
    if (r.clip1_shift != 0 || r.clip2_shift != 0)
        follow_moved_test_stand_clips(context_, index, r.clip1_shift, r.clip2_shift);
    lab.selected = index;
    commit({.circuit = r.electrical, .rebuild_hint = meter, .panel = PanelUpdate::ShowSelected, .snapshot = true});
}

void ApparatusWorkbench::set_meter_zeroing_mode(int mode) { dials_->set_meter_zeroing_mode(mode); }

void ApparatusWorkbench::open_resistance_box_of_selected() {
    const Component* c = state_.apparatus.selected_component();
    if (!c || c->kind != KindId::ResistanceBox) return;
    // A press in the field of the box already shown only brings the window
    // forward: undo has nothing new to step back over.
    const bool rebinds = !box_window_->is_open() || box_window_->box_name() != c->name;
    box_window_->show_box(c->name);
    if (!rebinds) return;
    // The binding is in the snapshot, not in the file: a saved lab stays saved.
    const bool modified = state_.apparatus.modified;
    commit({.redraw = false, .snapshot = true});
    state_.apparatus.modified = modified;
}

}  // namespace vt
