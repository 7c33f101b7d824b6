// Choosing a tool, the same on every workbench and by every path that
// changes it (the tool box, the component box, a colour bar, the right
// click, the workbench's own resets): the note being typed is kept, the tool
// left lets go of what it must, the new tool becomes current and shows its
// face (canvas_tool.h) through the work area. The current tool is written
// here and nowhere else.
//
// `Context` is a workbench's canvas context (WorkbenchContext, work_area.h).
#pragma once

#include "core/workbench.h"
#include "workbench/canvas_tool.h"
#include "workbench/work_area.h"

namespace vt {

// Makes `tool` current: the note being typed is committed first, the tool
// that was current leaves (when it is another), and the new one shows its
// face and is activated.
template <WorkbenchContext Context>
void choose_tool(Context& c, const ToolDispatch<Context>& tools, Tool tool) {
    commit_note(c);
    Tool& current = c.records.current_tool;
    if (current != tool) tools[current].leave(c);
    current = tool;
    CanvasTool<Context>& chosen = tools[tool];
    const ToolFace face = chosen.face(c);
    if (face.note_editing) c.gesture.note.editing = *face.note_editing;
    c.area.show_tool(tool, face);
    chosen.activate(c);
}

// A colour picked on a colour bar (or by the eyedropper) becomes the current
// colour; a tool that does not take it gives way to the colour brush, which
// gives it to what is pressed next.
template <WorkbenchContext Context>
void pick_colour(Context& c, const ToolDispatch<Context>& tools, Colour colour) {
    c.records.current_colour = colour;
    if (!tools[c.records.current_tool].face(c).takes_colour) choose_tool(c, tools, TOOL_COLOUR);
    c.area.show_current_colour();
}

// The current tool shows its pointer again, as when it was chosen (after
// its gestures were ended).
template <WorkbenchContext Context>
void show_tool_pointer(Context& c, const ToolDispatch<Context>& tools) {
    CanvasTool<Context>& tool = tools[c.records.current_tool];
    c.area.show_tool(c.records.current_tool, {.pointer = tool.face(c).pointer});
    tool.activate(c);
}

}  // namespace vt
