// Orientation codes of the schematic symbols. One number, 1 .. 48, says
// which symbol a component shows, which way it faces and, for switches, where
// the blade stands; it chooses the picture, the lead stubs, the place of the
// name label, the terminals with their marks and the turning. The codes are
// a data table (tables/symbol_codes.tsv); a code outside 1 .. 48 (from a
// damaged file) is a symbol with no picture, no label and no terminals.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/model.h"
#include "workbench/grid_wiring.h"

namespace vt {

inline constexpr int SCHEMATIC_CODE_COUNT = 48;

// Where a symbol's name label goes.
enum class LabelPlace { None, At, Round };

struct SymbolCode {
    int code = 0;
    std::string_view symbol;                 // what the picture shows
    std::array<std::string_view, 4> marks;   // terminal mark per TerminalSide, "" for none
    int ccw = 0, cw = 0, flip_ud = 0, flip_lr = 0;
    int state = 0;                           // the state the code implies
    LabelPlace label = LabelPlace::None;
    Point label_at;                          // with LabelPlace::At, from the box's top-left node
    bool p_mark = false;                     // rheostats: the "P" of the slider
    Point p_at;

    bool has_terminal(TerminalSide s) const { return !marks[static_cast<std::size_t>(s)].empty(); }
};

// The row of a code, nullptr outside 1 .. 48.
const SymbolCode* symbol_code(int code);

// The turning maps: the new code, 0 for a code outside 1 .. 48.
int rotate_schematic_code_ccw(int code);
int rotate_schematic_code_cw(int code);
int flip_schematic_code_vertically(int code);    // up-down
int flip_schematic_code_horizontally(int code);  // left-right

// Grid point of a side's midpoint for a symbol box whose top-left node is (col, row).
GridPoint schematic_side_point(int col, int row, TerminalSide side);

// One side of a component: its terminal name ("" when the side has none) and
// the grid point of the side's midpoint.
struct SchematicTerminal {
    TerminalName name;
    GridPoint point;
};

// The four sides of a component in the order W, E, N, S. Every point is
// filled from the box position; a side without a terminal (and every side of
// a code outside 1 .. 48) has the empty name.
std::array<SchematicTerminal, 4> list_schematic_terminals(const Component& c);

}  // namespace vt
