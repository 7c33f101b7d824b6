// The household board's geometry: the orientation codes with their terminals,
// the 30-pixel grid, snapping, hit boxes, terminal leads, and the queries that
// find what lies under the pointer or on a grid node. Nothing here changes the
// board; every query reads the board and the grid of the last redraw.
//
// The codes, leads, terminal ticks, label places and hit boxes are data
// (household/tables/*.tsv), read once on first use.
//
// Coordinates: components and wire points are grid nodes (a component's x and
// y are the column and row of its top-left node); the pixel queries take
// canvas pixels of the front canvas 家电前画板. Indices are 1-based, 0 none.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/grid_wiring.h"

namespace vt {

// ---- orientation codes --------------------------------------------------------

inline constexpr int HOUSEHOLD_CODE_COUNT = 39;
inline constexpr int HOUSEHOLD_CELL = 30;  // pixels per grid cell

// How a part lies; for a change-over switch, the side of its common terminal.
enum class HouseholdOrientation : std::uint8_t {
    Fixed,  // one way only (service entries, meters, earth, sockets)
    Horizontal,
    Vertical,
    CommonTop,
    CommonBottom,
    CommonLeft,
    CommonRight,
};

// The state a code's picture shows.
enum class HouseholdShows : std::uint8_t {
    Naming0,     // service entry, live / neutral / earth naming
    Naming1,     // service entry, phase / neutral / protective naming
    Disc,        // energy meter with the turning disc
    Electronic,  // energy meter with the pulse lamp
    Earth,
    Open,        // switch open
    Closed,      // switch, breaker or residual-current switch closed
    Tripped,     // breaker or residual-current switch tripped
    Neither,     // change-over: common terminal on neither throw
    ThrowA,      // change-over: common terminal on the ∧ throw
    ThrowB,      // change-over: common terminal on the ∨ throw
    Unlit,
    Lit,
    Dim,
    Socket,
};

struct HouseholdTerminal {
    std::string_view mark;  // "" for an empty slot
    int dc = 0;             // node offset from the top-left node
    int dr = 0;
    TerminalSide side = TerminalSide::Left;
};

struct HouseholdCode {
    int code = 0;
    KindId kind = KindId::None;
    HouseholdOrientation orientation = HouseholdOrientation::Fixed;
    HouseholdShows shows = HouseholdShows::Naming0;
    int columns = 0;  // footprint in cells
    int rows = 0;
    std::array<HouseholdTerminal, 4> terminals{};  // by slot: slot k at [k - 1]
    int state = 0;    // the first state integer the code stands for
};

// The row of a code, nullptr for a code outside 1 .. 39.
const HouseholdCode* household_code(int code);

// All 39 rows in code order.
std::span<const HouseholdCode> household_codes();

// A 2-pixel terminal tick of a picture (pixels from the box's top-left corner).
struct HouseholdTick {
    int x = 0;
    int y = 0;
    bool vertical = false;  // runs down from the point, else right
};
// The ticks of a code in drawing order (service entries: live, neutral, earth). Empty for an unknown code.
std::span<const HouseholdTick> household_ticks(int code);

// Where the label of a code is written (pixels from the box's top-left corner);
// nullopt for the codes that carry no label.
std::optional<Point> household_label_offset(int code);

// A terminal lead: a short segment (pixels from the box's top-left corner) on
// which the pointer picks up the terminal.
struct HouseholdLead {
    std::string_view mark;
    Point a;
    Point b;
};
// The leads of a code in the order they are tried. Empty for an unknown code.
std::span<const HouseholdLead> household_leads(int code);

// The pointer's tolerance round a lead.
inline constexpr int HOUSEHOLD_LEAD_TOLERANCE = 4;

// The box a press finds a component in, pixels from its top-left corner, both
// bounds included. nullopt for a kind that cannot be hit.
struct HitBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<HitBox> household_hit_box(KindId kind);

// ---- terminal names ----------------------------------------------------------------

// The terminal marks of a kind, in the order the board takes them out of the
// junctions: "进户二线" ◇ □; "进户三线" ◇ □ ⊥; "电能表", "空气开关",
// "漏保开关" 入∧ 入∨ 出∧ 出∨; "三孔插座" ∧ ∨ ⊥; "双掷" ∧ ◎ ∨; "接地" ⊥;
// every other kind ∧ ∨.
std::span<const std::string_view> household_terminal_marks(KindId kind);

// The terminal names of a component: its instance name followed by each mark
// of its kind, in that order.
std::vector<TerminalName> household_terminal_names(const Component& c);

// ---- the grid --------------------------------------------------------------------

// The grid of the household board, recomputed from the canvas size at every
// redraw. Node (c, r) lies at pixel (origin_x + 30c, origin_y + 30r); nodes
// run from column 0 to `columns` and row 0 to `rows`.
struct HouseholdGrid {
    int columns = 0;
    int rows = 0;
    int origin_x = 0;
    int origin_y = 0;
    bool shown = true;  // the dotted grid is drawn
    friend bool operator==(const HouseholdGrid&, const HouseholdGrid&) = default;
};

// The grid of a canvas of that size: an even number of whole cells with a
// margin of at least 20 pixels, centred. `shown` is carried over.
HouseholdGrid household_grid_for_canvas(int width, int height, bool shown = true);

// Pixel of a grid node.
inline Point household_node_pixel(const HouseholdGrid& g, GridPoint p) {
    return {g.origin_x + HOUSEHOLD_CELL * p.col, g.origin_y + HOUSEHOLD_CELL * p.row};
}
// Pixel of a component's top-left corner.
inline Point household_component_pixel(const HouseholdGrid& g, const Component& c) {
    return {g.origin_x + HOUSEHOLD_CELL * c.x, g.origin_y + HOUSEHOLD_CELL * c.y};
}

// The node a pixel snaps to: the first column whose node lies within 15
// pixels across (both ends included) and the first row whose node lies from
// 15 pixels above to less than 15 below. nullopt when either is missing.
std::optional<GridPoint> snap_to_household_grid(const HouseholdGrid& g, int x, int y);

// ---- queries --------------------------------------------------------------------

// The first component (array order) whose hit box holds the pixel.
int find_household_component_at_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y);

// The last note (array order) whose box holds the pixel strictly inside.
int find_household_annotation_at_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y);

// The first wire with a segment within `tolerance` pixels: its number and its
// 1-based index in lab.wires; both 0 when none. Wires of fewer than two points
// are never found.
struct HouseholdWireHit {
    int number = 0;
    int index = 0;
    friend bool operator==(const HouseholdWireHit&, const HouseholdWireHit&) = default;
};
HouseholdWireHit find_household_wire_near_point(const HouseholdLab& lab, const HouseholdGrid& g, int x,
                                                int y, int tolerance);

// One slot of a component's terminals.
struct HouseholdSlot {
    TerminalName name;  // "" for a slot without a terminal
    GridPoint point;    // its node; meaningful only with a name
    TerminalSide side = TerminalSide::Left;
    friend bool operator==(const HouseholdSlot&, const HouseholdSlot&) = default;
};
// The four terminal slots of a component by its code; all empty for an unknown code.
std::array<HouseholdSlot, 4> list_household_terminals(const Component& c);

// The name of the first terminal (components in array order, slots in order)
// lying exactly on the node; "" when none.
TerminalName household_terminal_at_grid_point(const HouseholdLab& lab, GridPoint p);

// The name of the first terminal whose lead lies within 4 pixels of the pixel
// (components in array order, leads in table order); "" when none.
TerminalName find_household_terminal_near_point(const HouseholdLab& lab, const HouseholdGrid& g, int x,
                                                int y);

}  // namespace vt
