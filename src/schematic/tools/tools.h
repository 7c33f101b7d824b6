// The schematic board's tools as objects: one per tool, each taking the
// events of the work area while it is the current tool (workbench/canvas_tool.h).
// The wire tool, the delete tool, the colour brush and the note, arrow and pen
// tools are the grid boards' shared ones (workbench/grid_tools), given the
// board through SchematicGridBoard; placing and the select tool are the
// board's own.
#pragma once

#include <optional>
#include <string_view>

#include "schematic/canvas_handlers.h"
#include "schematic/grid.h"
#include "schematic/hints.h"
#include "schematic/wiring.h"
#include "workbench/canvas_tool.h"
#include "workbench/grid_tools/board_adapter.h"

namespace vt {

// What the shared tools reach on the schematic board.
struct SchematicGridBoard {
    using Context = SchematicContext;
    using Records = SchematicBoard;

    static constexpr DrawingToolParams DRAWING_TOOLS = SCHEMATIC_DRAWING_TOOLS;
    static constexpr bool WIRE_MAY_END_WHERE_IT_BEGAN = true;
    // A release belongs to the arrow tool only once the arrow shows.
    static constexpr bool ARROW_OWNS_RELEASE_FROM_PRESS = false;
    static constexpr std::string_view WIRE_HINT = SCHEMATIC_WIRE_HINT;
    static constexpr std::string_view DELETE_HINT = SCHEMATIC_DELETE_HINT;
    // Choosing another tool lays the wire being drawn where it stands.
    static constexpr bool WIRE_ENDS_WITH_ITS_TOOL = true;

    static bool& button_down(Context& c) { return c.gesture.button_down; }
    static ArrowGesture& arrow(Context& c) { return c.gesture.arrow; }
    static PenGesture& pen(Context& c) { return c.gesture.pen; }

    static std::optional<GridPoint> snap(const Context& c, int x, int y) { return snap_to_schematic_grid(c.grid, x, y); }
    static TerminalName terminal_at(const Records& b, GridPoint p) { return schematic_terminal_at_grid_point(b, p); }
    static void join_wire_end(Records& b, GridPoint p, int number, bool starts) {
        join_schematic_wire_end(b, p, number, starts);
    }
    static int component_at(const Context& c, int x, int y) {
        return find_schematic_component_at_point(c.records, c.grid, x, y);
    }
    // The wire through the node the pixel snaps to.
    static int wire_to_delete(const Context& c, int x, int y);
    static PanelUpdate remove_component(Context& c, int index);
    static void leave_tool(Context& c) { reset_schematic_tools(c); }
    // Nothing on this board is analysed: every change is a drawing edit.
    static Change edited(PanelUpdate panel) { return Change::drawing(panel); }

    static bool& wire_drawing(Context& c) { return c.gesture.wire_drawing; }
    static Wire& wire_in_progress(Context& c) { return c.gesture.wire_in_progress; }
    static GridPoint& last_wire_point(Context& c) { return c.gesture.last_wire_point; }
    static bool& wire_start_dot(Context& c) { return c.gesture.wire_start_dot; }
    // The band is painted by the repaint, from the pointer kept here.
    static void rubber_band(Context& c, int x, int y) {
        c.gesture.pointer_x = x;
        c.gesture.pointer_y = y;
        c.gesture.rubber_band = true;
        c.edit.commit(Change::view_only());
    }
    static void rubber_band_off(Context& c) { c.gesture.rubber_band = false; }
    static bool& delete_hit(Context& c) { return c.gesture.delete_press_hit; }
    // The wire tool's words show while it is the current tool.
    static std::optional<std::string_view> wire_hint(const Context&) { return SCHEMATIC_WIRE_HINT; }
};
static_assert(GridToolBoard<SchematicGridBoard>);

// Places a component of the current tool's kind with its symbol centred on
// the node nearest the press, kept inside the grid; a press on an existing
// symbol selects that one and returns to the select tool instead.
class SchematicPlaceTool final : public CanvasTool<SchematicContext> {
public:
    void press(SchematicContext& c, int x, int y) override;
    ToolFace face(const SchematicContext&) const override {
        return component_page_face(ToolPointer::Arrow, SCHEMATIC_PLACING_HINT);
    }
};

// The select tool: picks up the pen drawing, arrow, note or symbol under the
// pointer (in that order) and drags it; on empty board a drag scrolls the
// whole drawing by whole cells. A double click operates the switch,
// change-over switch or rheostat under the pointer.
class SchematicSelectTool final : public CanvasTool<SchematicContext> {
public:
    void press(SchematicContext& c, int x, int y) override;
    void move(SchematicContext& c, int x, int y) override;
    void release(SchematicContext& c, int x, int y) override;
    // A drag that moved what it picked up, or the drawing, drops at the
    // release whatever tool is current.
    bool finish(SchematicContext& c, int x, int y) override;
    std::optional<std::string_view> hint(const SchematicContext&) const override { return SCHEMATIC_SELECT_HINT; }
    void double_click(SchematicContext& c, int x, int y) override;
    // The select tool stays.
    bool right_press(SchematicContext&, int, int) override { return true; }
    ToolFace face(const SchematicContext&) const override {
        return component_page_face(ToolPointer::Hand, SCHEMATIC_SELECT_HINT);
    }
};

// One tool object per tool of the board. The tools keep no state of their
// own (every gesture lives in SchematicGesture, where the repaint and the
// tests read it), so the boards of every window share them.
const ToolDispatch<SchematicContext>& schematic_tools();

}  // namespace vt
