// The household lab's tools as objects: one per tool, each taking the events
// of 家电前画板 while it is the current tool (workbench/canvas_tool.h). The
// wire tool, the delete tool, the colour brush and the note, arrow and pen
// tools are the grid boards' shared ones (workbench/grid_tools), given the
// board through HouseholdGridBoard; placing, the select tool and the test pen
// are the lab's own.
#pragma once

#include <optional>
#include <string_view>

#include "household/canvas/household_canvas.h"
#include "household/wiring.h"
#include "workbench/canvas_tool.h"
#include "workbench/grid_tools/board_adapter.h"

namespace vt {

inline bool is_household_service_entry(KindId k) { return k == KindId::TwoWireEntry || k == KindId::ThreeWireEntry; }

// Takes component `index` off the board: out of the junctions, its service
// entry slot freed, the selection following it. Returns how the panel follows.
PanelUpdate remove_household_component(HouseholdContext& c, int index);

// What the shared tools reach on the household lab.
struct HouseholdGridBoard {
    using Context = HouseholdContext;
    using Records = HouseholdLab;

    static constexpr DrawingToolParams DRAWING_TOOLS{};
    // A wire may not end at the terminal where it began.
    static constexpr bool WIRE_MAY_END_WHERE_IT_BEGAN = false;
    // A click of the arrow tool (no arrow shown yet) is still the arrow's release.
    static constexpr bool ARROW_OWNS_RELEASE_FROM_PRESS = true;
    static constexpr std::string_view WIRE_HINT = HOUSEHOLD_WIRE_HINT;
    static constexpr std::string_view DELETE_HINT = HOUSEHOLD_DELETE_HINT;
    // A wire being drawn goes on whatever tool is chosen meanwhile.
    static constexpr bool WIRE_ENDS_WITH_ITS_TOOL = false;

    static bool& button_down(Context& c) { return c.gesture.button_down; }
    static ArrowGesture& arrow(Context& c) { return c.gesture.arrow; }
    static PenGesture& pen(Context& c) { return c.gesture.pen; }

    static std::optional<GridPoint> snap(const Context& c, int x, int y) { return snap_to_household_grid(c.grid, x, y); }
    static TerminalName terminal_at(const Records& lab, GridPoint p) { return household_terminal_at_grid_point(lab, p); }
    static void join_wire_end(Records& lab, GridPoint p, int number, bool starts) {
        join_household_wire_end(lab, p, number, starts);
    }
    static int component_at(const Context& c, int x, int y) {
        return find_household_component_at_point(c.records, c.grid, x, y);
    }
    // The wire passing within a few pixels of the pointer.
    static int wire_to_delete(const Context& c, int x, int y);
    static PanelUpdate remove_component(Context& c, int index) { return remove_household_component(c, index); }
    static void leave_tool(Context& c) { reset_household_tools(c); }
    // Every change of the wiring or the parts is analysed again.
    static Change edited(PanelUpdate panel) { return Change::electrical(panel); }

    static bool& wire_drawing(Context& c) { return c.gesture.wire_drawing; }
    static Wire& wire_in_progress(Context& c) { return c.gesture.wire_in_progress; }
    static GridPoint& last_wire_point(Context& c) { return c.gesture.last_wire_point; }
    static bool& wire_start_dot(Context& c) { return c.gesture.wire_start_dot; }
    // The band is drawn on the front of the work area over the redrawn board.
    static void rubber_band(Context& c, int x, int y);
    static void rubber_band_off(Context&) {}
    static bool& delete_hit(Context& c) { return c.gesture.delete_hit; }
    // The wire tool's words show only while a wire is drawn (whatever tool is
    // current then); the wire tool chosen and idle leaves the line as it is.
    static std::optional<std::string_view> wire_hint(const Context& c) {
        if (!c.gesture.wire_drawing) return std::nullopt;
        return HOUSEHOLD_WIRE_HINT;
    }
};
static_assert(GridToolBoard<HouseholdGridBoard>);

// Places a part of the current tool's kind at the node pressed, wholly on the
// grid; a press on a part selects it instead (but a service entry replaces
// the other kind of entry; a second one of the same kind is refused).
class HouseholdPlaceTool final : public CanvasTool<HouseholdContext> {
public:
    void press(HouseholdContext& c, int x, int y) override;
    ToolFace face(const HouseholdContext&) const override {
        return component_page_face(ToolPointer::Arrow, HOUSEHOLD_PLACE_HINT);
    }
};

// The select tool: grabs the pen drawing, arrow, note or part under the
// pointer (or presses a residual-current switch's test button) and drags it;
// on empty space a drag moves the whole board by whole cells. A double click
// operates the part under the pointer.
class HouseholdSelectTool final : public CanvasTool<HouseholdContext> {
public:
    void press(HouseholdContext& c, int x, int y) override;
    void move(HouseholdContext& c, int x, int y) override;
    void release(HouseholdContext& c, int x, int y) override;
    // A drag that moved what it grabbed, or the board, drops at the release
    // whatever tool is current.
    bool finish(HouseholdContext& c, int x, int y) override;
    std::optional<std::string_view> hint(const HouseholdContext&) const override { return HOUSEHOLD_SELECT_HINT; }
    void double_click(HouseholdContext& c, int x, int y) override;
    // The tool stays; only the test-pen page gives way to the component page.
    bool right_press(HouseholdContext& c, int x, int y) override;
    ToolFace face(const HouseholdContext&) const override {
        return component_page_face(ToolPointer::Hand, HOUSEHOLD_SELECT_HINT);
    }
};

// The mains test pen: its tip lights over a live wire or terminal when it is
// held correctly; a click swaps the grip.
class HouseholdTestPenTool final : public CanvasTool<HouseholdContext> {
public:
    void press(HouseholdContext& c, int x, int y) override;
    void move(HouseholdContext& c, int x, int y) override;
    // Chosen by a grip on its own page, which stays with the hint; the
    // pointer is the grip's (activate), the arrow while no grip is known.
    ToolFace face(const HouseholdContext&) const override {
        return {.pointer = ToolPointer::Arrow, .note_editing = false};
    }
    void activate(HouseholdContext& c) override;
};

// One tool object per tool of the lab. The tools keep no state of their own
// (every gesture lives in HouseholdGesture, where the board drawing, the
// meter clock and the tests read it), so the boards of every window share them.
const ToolDispatch<HouseholdContext>& household_tools();

}  // namespace vt
