// The state one apparatus-canvas handler works on.
#pragma once

#include "apparatus/canvas/canvas_ui.h"
#include "apparatus/canvas/gesture_state.h"
#include "core/workbench.h"

namespace vt {

struct ApparatusCanvas {
    ApparatusLab& lab;
    ApparatusGesture& gesture;
    DisplaySettings& display;
    ApparatusUi& ui;
};

}  // namespace vt
