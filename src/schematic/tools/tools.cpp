/*
 * Supplies the two schematic board hooks that the shared grid tools call and that need more than a
 * line, plus the board's single table of tool objects. The table is built on the first call to
 * schematic_tools and shared by every later caller.
 */
#include "schematic/tools/tools.h"

#include "workbench/grid_tools/shared_tools.h"

namespace vt {

// A pixel that snaps to no grid node gives 0. Otherwise the answer is whatever wire number
// find_grid_wire_at reports for that node.
int SchematicGridBoard::wire_to_delete(const Context& c, int x, int y) {
    const std::optional<GridPoint> node = snap(c, x, y);
    return node ? find_grid_wire_at(c.records.wires, *node).wire : 0;
}

// Components are numbered from 1, so index 3 erases element 2. Detaching runs before the erase,
// while the index still names the component. The selection follows the removal: removing the
// selected one clears it and tells the panel to clear. A later selection moves down one (selected
// 5, removed 3 gives 4), so it keeps naming the same component.
PanelUpdate SchematicGridBoard::remove_component(Context& c, int index) {
    SchematicBoard& b = c.records;
    detach_schematic_component(b, index);
    b.components.erase(b.components.begin() + (index - 1));
    if (b.selected == index) {
        b.selected = 0;
        return PanelUpdate::Clear;
    }
    if (b.selected > index) --b.selected;
    return PanelUpdate::Keep;
}

void finish_schematic_wire(SchematicContext& c) { finish_grid_wire<SchematicGridBoard>(c); }

const ToolDispatch<SchematicContext>& schematic_tools() {
    // The lambda runs once, on the first call. The shared grid tools go in first, then the board's
    // own select and place tools and the idle entries.
    static const ToolDispatch<SchematicContext> tools = [] {
        ToolDispatch<SchematicContext> d;
        add_shared_grid_tools<SchematicGridBoard>(d);
        d.add(ToolId::Select, std::make_unique<SchematicSelectTool>());
        d.add(ToolId::Place, std::make_unique<SchematicPlaceTool>());
        // Not tools of this board.
        d.add(ToolId::Eyedropper, std::make_unique<IdleTool<SchematicContext>>());
        d.add(ToolId::TestPen, std::make_unique<IdleTool<SchematicContext>>());
        return d;
    }();
    return tools;
}

}  // namespace vt
