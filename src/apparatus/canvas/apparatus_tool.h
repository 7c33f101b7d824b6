// The apparatus lab's tools as objects: the interface every tool of the work
// area 实物前画板 answers and the set of them the canvas context owns.
//
// A mouse event goes to the tool that is current, with two exceptions that
// belong to the lab rather than to any tool: a gesture under way outlives a
// change of tool (the wire being drawn, a pen stroke, an arrow being drawn,
// what the select tool holds), so the moves, the release and the cancel reach
// the tool that began it whatever tool is current now; and the right press
// ends the current tool's gesture or gives the work area back to the select
// tool.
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

    // A gesture this tool began and that goes on whatever tool is current:
    // follows the pointer to (x, y) and returns true, or returns false when
    // the tool has none under way.
    virtual bool follow(ApparatusContext&, int, int) { return false; }
    // Ends such a gesture at the left release; false when there is none.
    virtual bool finish(ApparatusContext&, int, int) { return false; }
    // The right button came up (after a right press the tool left alone).
    virtual void right_release(ApparatusContext&, int, int) {}
    // The mouse wheel turned by `notches` over the work area.
    virtual void wheel(ApparatusContext&, int) {}
    // The tool's instructions for the hint box while the pointer moves, or
    // nullptr for the lab's own hint.
    virtual const char* hint(const ApparatusContext&) const { return nullptr; }
};

// One tool object per tool of the apparatus lab; the canvas context owns it.
class ApparatusTools {
public:
    ApparatusTools();

    ApparatusTool& operator[](ToolId id) const { return static_cast<ApparatusTool&>(dispatch_[id]); }
    ApparatusTool& current(const ApparatusLab& lab) const { return (*this)[lab.current_tool.id]; }

private:
    // Only ApparatusTool objects are added, which makes the cast above sound.
    ToolDispatch<ApparatusContext> dispatch_;
};

}  // namespace vt
