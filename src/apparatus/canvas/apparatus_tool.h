// The apparatus lab's tools as objects: the interface every tool of the work
// area 实物前画板 answers and the set of them the canvas context owns.
//
// A mouse event goes to the tool that is current, or, for the moves and the
// release, to the tool whose gesture is under way (workbench/canvas_tool.h);
// the cancel reaches the wire and select tools whatever tool is current. The
// right press ends the current tool's gesture or gives the work area back to
// the select tool.
#pragma once

#include "core/workbench.h"
#include "workbench/canvas_tool.h"

namespace vt {

struct ApparatusContext;

class ApparatusTool : public CanvasTool<ApparatusContext> {
public:
    // Every tool but the select tool gives the right press back to the
    // select tool: the release that follows does nothing more.
    bool right_press(ApparatusContext& c, int x, int y) override;
};

// One tool object per tool of the apparatus lab; the canvas context owns it.
class ApparatusTools : public ToolDispatch<ApparatusContext> {
public:
    ApparatusTools();

    CanvasTool<ApparatusContext>& current(const ApparatusLab& lab) const { return (*this)[lab.current_tool]; }
};

}  // namespace vt
