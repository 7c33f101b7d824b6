// What the apparatus lab's workbench asks of its main window beyond the work
// area (workbench/work_area.h) and the widget operations of the canvas
// (ApparatusUi): the lamp state field, the menus and controls that follow
// the state, and the frame's side windows the instrument windows open among.
// The main window implements it; the workbench never includes the window's
// header.
#pragma once

#include <QRect>
#include <string>

#include "apparatus/canvas/canvas_ui.h"
#include "workbench/edit_commit.h"

namespace vt {

class SideWindows;

class ApparatusView : public ApparatusUi, public ComponentPanelView {
public:
    // The lamp state field of both panels (触点位编辑框小/大) of a selected lamp.
    virtual void show_lamp_state_text(const std::string& text) = 0;

    // (The settings panels show a component through ComponentPanelView.)
    // The radios, the menu checks and the tool pages follow the state again.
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
