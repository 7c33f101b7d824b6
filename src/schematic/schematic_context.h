// The state one handler of the schematic board works on.
//
// The handlers (schematic/canvas_handlers.h) change the board's records and
// gesture state and then say what changed through the board's EditCommit
// (workbench/edit_commit.h), whose steps the board's controller runs:
//
//   redraw(bool)       redraw_schematic_board onto the back canvas 手绘后画板
//                      (which also works out the grid the handlers read
//                      next), then show it on 手绘前画板 with the note
//                      editor 手绘注释编辑框 kept above it;
//   update_panel(p)    ShowSelected: show_component_in_settings_panel for the
//                      schematic board and board.selected (its name, kind and
//                      help text on page 0 of 手绘选择夹); Clear: empty those
//                      texts;
//   take_snapshot()    the default: one undo snapshot of the board's records.
//
// The schematic board has no analysis: the commit's analyse step is never
// needed, and a Change::electrical() runs as redraw -> panel -> snapshot.
//
// Everything else a handler needs from the window is its work area
// (workbench/work_area.h): the board asks nothing of its window that the
// other workbenches do not. The handlers never open a message box; they
// measure with the grid of the last repaint, and only the arrow tool asks
// for the size of the work area (an arrow is stored when it nears an edge).
#pragma once

#include "core/workbench.h"
#include "schematic/gesture_state.h"
#include "schematic/grid.h"
#include "workbench/drawing_tools.h"
#include "workbench/edit_commit.h"
#include "workbench/work_area.h"

namespace vt {

// The board's records, its gesture state, the work area, the board's edit
// commit and the grid of the last repaint, in the order every workbench's
// context keeps its fields.
struct SchematicContext {
    SchematicBoard& records;
    SchematicGesture& gesture;
    WorkArea& area;
    EditCommit& edit;
    const SchematicGrid& grid;

    void commit(const Change& change) { edit.commit(change); }
    // Notes, arrows and strokes are counted from the grid origin.
    DrawingOrigin origin() const { return {grid.origin_x, grid.origin_y}; }
};

}  // namespace vt
