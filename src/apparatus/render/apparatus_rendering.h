// Connects the drawing of the apparatus lab to its main window and to the
// circuit analysis: the window's redraw, the analysis's end-of-solve redraw,
// the dial windows and the lamp state shown in the settings panels all go
// through one object that the application creates once.
#pragma once

#include <functional>
#include <memory>

#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/render/dial_windows.h"

namespace vt {

class ApparatusWindow;

class ApparatusRendering {
public:
    // Installs itself as the window's redraw, its dial-window repaint and its
    // instrument-window closing, and as the analysis's redraw. The window and
    // the gesture state must outlive this object.
    ApparatusRendering(ApparatusWindow& window, const ApparatusGesture& gesture,
                       const PictureSet& pictures);
    ~ApparatusRendering();
    ApparatusRendering(const ApparatusRendering&) = delete;
    ApparatusRendering& operator=(const ApparatusRendering&) = delete;

    // redraw_apparatus_lab on the window's back canvas, shown on its work area.
    void redraw(bool rebuild_hint);

    DialWindows& dials() { return *dials_; }
    // The multimeter panel's repaint, called when a rebuilt hint finds it open.
    void set_multimeter_window_painter(std::function<void()> paint) { paint_multimeter_ = std::move(paint); }

private:
    ApparatusWindow& window_;
    const ApparatusGesture& gesture_;
    const PictureSet& pictures_;
    std::unique_ptr<DialWindows> dials_;
    ApparatusRenderHooks hooks_;
    std::function<void()> paint_multimeter_;
    // What the window's close_instrument_windows did before this object added the dial windows.
    std::function<void()> close_other_windows_;
    int shown_zeroing_mode_ = -1;
};

}  // namespace vt
