/*
 * Schematic wiring passes the board's terminals to the shared grid wiring routines: wire ends and
 * components are joined through lookups of schematic terminals by grid point, components are
 * detached by removing their terminal names from the junctions, and a pixel hit test finds the
 * component under the pointer.
 */
#include "schematic/wiring.h"

#include <string>
#include <vector>

#include "schematic/codes.h"
#include "workbench/grid_junctions.h"
#include "workbench/grid_wiring.h"

namespace vt {
namespace {

// One grid terminal per side, in ALL_TERMINAL_SIDES order; the side's value indexes the schematic
// terminal list.
std::vector<GridTerminal> schematic_grid_terminals(const Component& c) {
    const auto terminals = list_schematic_terminals(c);
    std::vector<GridTerminal> out;
    for (TerminalSide side : ALL_TERMINAL_SIDES) {
        const SchematicTerminal& t = terminals[static_cast<std::size_t>(side)];
        out.push_back({t.name, t.point, side});
    }
    return out;
}

}  // namespace

void join_schematic_wire_end(SchematicBoard& board, GridPoint p, int number, bool starts) {
    join_grid_wire_end(board, p, number, starts,
                       [&board](GridPoint q) { return schematic_terminal_at_grid_point(board, q); });
}

void detach_schematic_component(SchematicBoard& board, int index) {
    if (index < 1 || index > static_cast<int>(board.components.size())) return;
    const Component& c = board.components[static_cast<std::size_t>(index - 1)];
    // Taken from the kind rather than the name, so a renamed rheostat still
    // lets go of all three of its terminals.
    const bool three_terminals = c.kind == KindId::Rheostat || c.kind == KindId::ChangeOver;
    static const std::vector<std::string> kThree{"左∧", "右∧", "右∨"};
    static const std::vector<std::string> kTwo{"∧", "∨"};
    const std::string name = c.name;
    // A terminal's name is the component name plus a mark, so a component "R1" of three terminals
    // has "R1左∧", "R1右∧" and "R1右∨"; each is replaced by an empty name.
    for (const std::string& mark : three_terminals ? kThree : kTwo)
        replace_in_junctions(board.junctions, 0, 0, 0, 0, name + mark, "");
}

void attach_schematic_component(SchematicBoard& board, int index) {
    attach_grid_component(board, index, schematic_grid_terminals);
}

TerminalName schematic_terminal_at_grid_point(const SchematicBoard& board, GridPoint p) {
    // Terminals with an empty name are skipped; the first match in list order wins.
    for (const Component& c : board.components)
        for (const SchematicTerminal& t : list_schematic_terminals(c))
            if (!t.name.empty() && t.point == p) return t.name;
    return {};
}

int find_schematic_component_at_point(const SchematicBoard& board, const SchematicGrid& grid, int x, int y) {
    for (std::size_t i = 0; i < board.components.size(); ++i) {
        const Component& c = board.components[i];
        const Point corner = schematic_node_pixel(grid, {c.x, c.y});
        // With a cell corner at (120, 60), x from 122 to 177 and y from 62 to 117 hit.
        if (corner.x + 2 <= x && x <= corner.x + 57 && corner.y + 2 <= y && y <= corner.y + 57)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace vt
