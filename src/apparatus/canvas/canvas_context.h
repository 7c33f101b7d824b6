// The state one apparatus-canvas handler works on.
#pragma once

#include "apparatus/canvas/canvas_ui.h"
#include "apparatus/canvas/gesture_state.h"
#include "core/workbench.h"
#include "workbench/edit_commit.h"

namespace vt {

struct ApparatusCanvas {
    ApparatusLab& lab;
    ApparatusGesture& gesture;
    DisplaySettings& display;
    ApparatusUi& ui;
    // The lab's edit cycle: a handler changes the lab and commits what changed.
    EditCommit& edit;

    void commit(const Change& change) { edit.commit(change); }
};

}  // namespace vt
