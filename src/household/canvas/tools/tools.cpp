/*
 * Builds the household lab's single shared tool table and supplies the two board hooks of
 * HouseholdGridBoard that need more than one line. The table is made on first use. The shared grid
 * tools are added first, then the lab's own select, place and test-pen tools, with the eyedropper
 * given an idle tool.
 */
#include "household/canvas/tools/tools.h"

#include <cstdlib>

#include "workbench/grid_tools/shared_tools.h"

namespace vt {

namespace {

// A pixel distance, handed to find_household_wire_near_point when choosing the wire under the
// delete tool.
constexpr int DELETE_WIRE_TOLERANCE = 5;

}  // namespace

void HouseholdGridBoard::rubber_band(Context& c, int x, int y) {
    // The board is redrawn first, so the band drawn on the front afterwards sits over it.
    c.commit(Change::view_only());
    const HouseholdGesture& gesture = c.gesture;
    const Point last = household_node_pixel(c.grid, gesture.last_wire_point);
    Point q{x, y};
    // Once the wire has a point, the band bends to the longer axis, with ties going horizontal.
    // Example: last (100,100) and pointer (130,110) give |30| >= |10|, so q becomes (130,100).
    if (!gesture.wire_in_progress.points.empty() && q.x != last.x && q.y != last.y) {
        if (std::abs(q.x - last.x) >= std::abs(q.y - last.y))
            q.y = last.y;
        else
            q.x = last.x;
    }
    c.view.draw_on_front(last, q, 2, gesture.wire_in_progress.colour);
}

int HouseholdGridBoard::wire_to_delete(const Context& c, int x, int y) {
    const HouseholdWireHit w = find_household_wire_near_point(c.records, c.grid, x, y, DELETE_WIRE_TOLERANCE);
    // Gives the hit wire's 1-based index, or 0 when the hit carries no positive wire number.
    return w.number > 0 ? w.index : 0;
}

const ToolDispatch<HouseholdContext>& household_tools() {
    // Built once; every board of every window shares these stateless tool objects.
    static const ToolDispatch<HouseholdContext> tools = [] {
        ToolDispatch<HouseholdContext> d;
        add_shared_grid_tools<HouseholdGridBoard>(d);
        d.add(ToolId::Select, std::make_unique<HouseholdSelectTool>());
        d.add(ToolId::Place, std::make_unique<HouseholdPlaceTool>());
        d.add(ToolId::TestPen, std::make_unique<HouseholdTestPenTool>());
        d.add(ToolId::Eyedropper, std::make_unique<IdleTool<HouseholdContext>>());  // not a tool of this lab
        return d;
    }();
    return tools;
}

}  // namespace vt
