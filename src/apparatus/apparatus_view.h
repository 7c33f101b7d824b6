// What the apparatus lab's workbench asks of its main window, beside the
// widget operations of the canvas (ApparatusUi): the drawing surface, the hint
// box, the settings panels and the frame's side windows the instrument
// windows open among. The main window implements it; the workbench never
// includes the window's header.
#pragma once

#include <QRect>
#include <string>

#include "apparatus/canvas/canvas_ui.h"
#include "platform/canvas.h"
#include "workbench/edit_commit.h"

namespace vt {

class SideWindows;

class ApparatusView : public ApparatusUi, public ComponentPanelView {
public:
    // The back canvas 实物后画板 the lab is painted on, and its copy to the
    // work area 实物前画板.
    virtual Canvas& back_canvas() = 0;
    virtual void present_back_canvas() = 0;
    // Keeps the note editor on top of a freshly shown picture.
    virtual void raise_note_editor() = 0;
    // The lamp state field of both panels (触点位编辑框小/大) of a selected lamp.
    virtual void show_lamp_state_text(const std::string& text) = 0;

    // (The settings panels show a component through ComponentPanelView.)
    // The component box, radios and menu checks follow the state again.
    virtual void refresh_component_box() = 0;
    virtual void sync_controls_with_state() = 0;

    // The frame's side windows the instrument windows open among, and the
    // work area's focus.
    virtual SideWindows& side_windows() = 0;
    virtual void focus_work_area() = 0;
    // Where the instrument windows are placed: the work area's rectangle on
    // the screen and the top of the main window.
    virtual QRect work_area_on_screen() = 0;
    virtual int main_window_top() = 0;
};

}  // namespace vt
