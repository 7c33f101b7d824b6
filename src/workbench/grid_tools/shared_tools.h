// The tools both grid boards take as they are: the wire tool, the delete
// tool, the colour brush and the note, arrow and pen tools.
#pragma once

#include <memory>

#include "workbench/grid_tools/arrow_tool.h"
#include "workbench/grid_tools/delete_tool.h"
#include "workbench/grid_tools/note_tool.h"
#include "workbench/grid_tools/pen_tool.h"
#include "workbench/grid_tools/recolour_tool.h"
#include "workbench/grid_tools/wire_tool.h"

namespace vt {

// Registers the shared tools for board `B`; the board adds its own.
template <GridToolBoard B>
void add_shared_grid_tools(ToolDispatch<typename B::Context>& tools) {
    tools.add(ToolId::Wire, std::make_unique<GridWireTool<B>>());
    tools.add(ToolId::Delete, std::make_unique<GridDeleteTool<B>>());
    tools.add(ToolId::Colour, std::make_unique<GridRecolourTool<B>>());
    tools.add(ToolId::Annotation, std::make_unique<GridNoteTool<B>>());
    tools.add(ToolId::Arrow, std::make_unique<GridArrowTool<B>>());
    tools.add(ToolId::Pen, std::make_unique<GridPenTool<B>>());
}

}  // namespace vt
