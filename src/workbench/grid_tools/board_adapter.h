// What a grid board (the schematic board, the household lab) tells the tools
// it shares with the other board. The shared tools are written once, as
// templates over a board adapter: a class with static members that reach the
// board's own records, gesture state and view, and say what the two boards
// do differently (how a node is found, how a wire end joins, what kind of edit
// a change of the wiring is). No shared tool asks which board it serves.
//
// The gesture state stays in each board's gesture struct: the board drawing,
// the meter clock and the tests read it there. The adapter only says where
// each field lives.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <utility>

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/canvas_tool.h"
#include "workbench/drawing_tools.h"
#include "workbench/edit_commit.h"
#include "workbench/work_area.h"

namespace vt {

// Shows the selected component in the settings panel without a repaint or a snapshot.
inline constexpr Change SHOW_SELECTION{false, false, false, PanelUpdate::ShowSelected, false};

// A board whose work area has the note, arrow and pen tools. `Context` is a
// workbench context (workbench/work_area.h): its work area shows the pages,
// opens the note editor, draws the free curve and gives the time and size.
template <class B>
concept DrawingToolBoard = WorkbenchContext<typename B::Context> && requires(typename B::Context& c) {
    { B::DRAWING_TOOLS } -> std::convertible_to<DrawingToolParams>;
    { B::button_down(c) } -> std::same_as<bool&>;  // the left button is down for the tool
    { B::arrow(c) } -> std::same_as<ArrowGesture&>;
    { B::pen(c) } -> std::same_as<PenGesture&>;
    // The release after an arrow press belongs to the arrow tool from the
    // press on (true: a click that showed no arrow ends there too), or only
    // once the arrow shows (false).
    { B::ARROW_OWNS_RELEASE_FROM_PRESS } -> std::convertible_to<bool>;
};

// A grid board: a drawing-tool board with wires drawn node by node on a grid.
template <class B>
concept GridToolBoard = DrawingToolBoard<B> &&
    requires(typename B::Context& c, typename B::Records& r, GridPoint p, int x, int y, PanelUpdate panel) {
        // The node a pixel snaps to, none off the grid.
        { B::snap(c, x, y) } -> std::same_as<std::optional<GridPoint>>;
        // The terminal on node `p`, "" for none.
        { B::terminal_at(r, p) } -> std::same_as<TerminalName>;
        // Joins the end of wire `number` at `p` to what lies there (as starting there when `starts`).
        B::join_wire_end(r, p, x, true);
        // The component (1-based) under the pixel, 0 for none.
        { B::component_at(c, x, y) } -> std::same_as<int>;
        // The wire (1-based index) the delete tool takes at the pixel, 0 for none.
        { B::wire_to_delete(c, x, y) } -> std::same_as<int>;
        // Takes component `index` off the board; says how the settings panel follows.
        { B::remove_component(c, x) } -> std::same_as<PanelUpdate>;
        // Back to the select tool.
        B::leave_tool(c);
        // The edit a change of the wiring or the parts is on this board.
        { B::edited(panel) } -> std::same_as<Change>;
        // The wire being drawn.
        { B::wire_drawing(c) } -> std::same_as<bool&>;
        { B::wire_in_progress(c) } -> std::same_as<Wire&>;
        { B::last_wire_point(c) } -> std::same_as<GridPoint&>;
        { B::wire_start_dot(c) } -> std::same_as<bool&>;
        // The pointer moved while a wire is drawn: the band from its last node.
        B::rubber_band(c, x, y);
        // A wire press took a node: the band is gone until the pointer moves.
        B::rubber_band_off(c);
        // Whether a wire may end on the terminal it began at.
        { B::WIRE_MAY_END_WHERE_IT_BEGAN } -> std::convertible_to<bool>;
        // The delete tool's press removed something (its double click then clears nothing).
        { B::delete_hit(c) } -> std::same_as<bool&>;
        // The hint line of the wire tool as the pointer moves, none to leave the line alone.
        { B::wire_hint(std::as_const(c)) } -> std::same_as<std::optional<std::string_view>>;
        // The hint lines of the wire and delete tools when they are chosen.
        { B::WIRE_HINT } -> std::convertible_to<std::string_view>;
        { B::DELETE_HINT } -> std::convertible_to<std::string_view>;
        // Whether a wire being drawn is laid where it stands when another
        // tool is chosen (else it goes on with the new tool current).
        { B::WIRE_ENDS_WITH_ITS_TOOL } -> std::convertible_to<bool>;
    };

// What a grid board's tools of the component page (select, place, delete)
// show when chosen: their pointer and hint on page 0, the colour brush over
// its bar; a note is no longer being typed.
constexpr ToolFace component_page_face(ToolPointer pointer, std::string_view hint) {
    return {.pointer = pointer,
            .page = SettingsPage::Component,
            .bar_pointer = ToolPointer::Brush,
            .hint = hint,
            .note_editing = false};
}

// The tool of an id the board does not have: every event passes it by.
template <class Context>
class IdleTool final : public CanvasTool<Context> {
public:
    void press(Context&, int, int) override {}
};

// The order in which a grid board's tools are asked whether a move or a
// release is theirs (ToolDispatch::route_move, route_release): an arrow
// being drawn with its button down, a stroke, a wire being drawn carry on
// with their own tool whatever tool was chosen meanwhile; a stroke, an arrow
// and what the select tool dragged end with theirs.
inline constexpr std::initializer_list<ToolId> GRID_MOVE_ORDER = {ToolId::Arrow, ToolId::Pen, ToolId::Wire};
inline constexpr std::initializer_list<ToolId> GRID_RELEASE_ORDER = {ToolId::Pen, ToolId::Arrow, ToolId::Select};

}  // namespace vt
