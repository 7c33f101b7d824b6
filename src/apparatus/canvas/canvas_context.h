// The state one apparatus-canvas handler works on.
#pragma once

#include "apparatus/canvas/apparatus_tool.h"
#include "apparatus/canvas/canvas_ui.h"
#include "apparatus/canvas/gesture_state.h"
#include "core/workbench.h"
#include "workbench/edit_commit.h"
#include "workbench/work_area.h"

namespace vt {

// The fields come in the order every workbench's context keeps.
struct ApparatusContext {
    ApparatusLab& records;
    ApparatusGesture& gesture;
    ApparatusUi& view;
    WorkArea& area;
    // The lab's edit cycle: a handler changes the lab and commits what changed.
    EditCommit& edit;
    DisplaySettings& display;
    // The work area's tools; each keeps what only its own gestures need.
    ApparatusTools tools{};

    void commit(const Change& change) { edit.commit(change); }
    // Notes, arrows and strokes are counted from the work area's corner.
    DrawingOrigin origin() const { return {}; }
};

}  // namespace vt
