/*
 * Connects the apparatus lab's drawing to its main window. The constructor builds the dial-window
 * hooks and the render hooks as lambdas that capture `this`. It then replaces the window's redraw,
 * dial-repaint and instrument-closing hooks with calls into this object, keeping the previous
 * closing hook so it can chain to it, and it sets the analysis's redraw hook. The destructor
 * removes or restores every one of these hooks. `redraw` draws the lab onto the back canvas
 * through `hooks_`, then refits the dial windows when the zeroing mode has changed since the last
 * draw.
 */
#include "apparatus/render/apparatus_rendering.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "analysis/apparatus_analysis.h"
#include "apparatus/window/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {

ApparatusRendering::ApparatusRendering(ApparatusWindow& window, const ApparatusGesture& gesture,
                                       const PictureSet& pictures)
    : window_(window), gesture_(gesture), pictures_(pictures) {
    AppState& state = window.state();

    DialWindows::Hooks dial_hooks;
    // Redraws requested by the dial windows always pass false, so they never rebuild the hint.
    dial_hooks.redraw = [this] { window_.redraw_apparatus_lab(false); };
    dial_hooks.write_setting = [this](const std::string& key, const std::string& value) {
        if (window_.hooks.write_setting) window_.hooks.write_setting(key, value);
    };
    // The bool is ignored: the menu checks are taken again from the whole state by
    // sync_controls_with_state.
    dial_hooks.check_zeroing_menu = [this](bool) { window_.sync_controls_with_state(); };
    dial_hooks.focus_work_area = [this] {
        if (CanvasWidget* front = window_.front_canvas()) front->setFocus();
    };
    // dials_ must exist before any of the hooks_ lambdas below run, because several of them
    // dereference it without checking.
    dials_ = std::make_unique<DialWindows>(state.apparatus, state.display, pictures, &window, dial_hooks);

    hooks_.present = [this](const Canvas&) { window_.present_back_canvas(); };
    hooks_.repaint_annotation_editor = [this] {
        if (QPlainTextEdit* editor = window_.annotation_editor(); editor && editor->isVisible()) {
            editor->raise();
            editor->update();
        }
    };
    hooks_.set_hint_box = [this](const std::string& text) { window_.show_hint_box_text(text); };
    hooks_.draw_enlarged_meter_dial = [this](int k) { dials_->draw_enlarged_meter_dial(k); };
    hooks_.close_dial_window = [this](int k) { dials_->close(k); };
    hooks_.draw_multimeter_window = [this] {
        if (paint_multimeter_) paint_multimeter_();
    };
    hooks_.set_lamp_state_text = [this](const std::string& text) {
        // The same text goes to both the small and the large lamp-state box, and a box that cannot
        // be found is skipped.
        for (const char* name : {"触点位编辑框小", "触点位编辑框大"})
            if (auto* edit = find_control<QLineEdit>(&window_, name)) edit->setText(to_qstring(text));
    };

    window.hooks.redraw = [this](bool rebuild_hint) { redraw(rebuild_hint); };
    window.hooks.redraw_dial_windows = [this] { dials_->draw_open_dials(); };
    // The old hook is saved before it is overwritten, so the new hook can call it after closing
    // the dials and the destructor can put it back.
    close_other_windows_ = window.hooks.close_instrument_windows;
    window.hooks.close_instrument_windows = [this] {
        dials_->close_all();
        if (close_other_windows_) close_other_windows_();
    };
    // The analysis's redraw goes through the window's redraw_apparatus_lab and keeps its
    // rebuild_hint argument.
    set_apparatus_redraw_hook([this](bool rebuild_hint) { window_.redraw_apparatus_lab(rebuild_hint); });
}

ApparatusRendering::~ApparatusRendering() {
    // Each hook set by the constructor captures `this`, so each is cleared or restored here.
    set_apparatus_redraw_hook(nullptr);
    window_.hooks.redraw = nullptr;
    window_.hooks.redraw_dial_windows = nullptr;
    // The window may outlive this object: its hooks must not reach it any more.
    window_.hooks.close_instrument_windows = std::move(close_other_windows_);
}

void ApparatusRendering::redraw(bool rebuild_hint) {
    AppState& state = window_.state();
    redraw_apparatus_lab(window_.back_canvas(), state.apparatus, state.display, gesture_, pictures_, hooks_,
                         rebuild_hint);
    // Whatever switched the zeroing mode (menu or undo), the dial windows grow
    // or shrink with it and show or hide their screw.
    if (shown_zeroing_mode_ != state.display.manual_zeroing) {
        // shown_zeroing_mode_ starts at -1 and manual_zeroing compares as 0 or 1, so the first
        // redraw always fits the dial windows.
        shown_zeroing_mode_ = state.display.manual_zeroing;
        dials_->fit_zeroing_mode();
    }
}

}  // namespace vt
