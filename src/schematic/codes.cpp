/*
 * Reads the symbol_codes table once into a vector indexed by code minus one and answers every
 * lookup from it. symbol_code bounds the code, and the turning maps and the terminal listing go
 * through it, so a code outside 1 .. 48 yields 0 or unnamed terminals rather than a bad index.
 * Rows are checked as they are read: codes must run on from 1, label and p cells must parse, and
 * there must be 48 rows, with any breach going to table_fault.
 */
#include "schematic/codes.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/table.h"
#include "tables/schematic_tables.h"

namespace vt {
namespace {

// "x,y" into a point; false on anything else.
bool parse_point(const std::string& text, Point& out) {
    int x = 0, y = 0;
    char tail = 0;
    // Exactly two conversions must succeed; any character after the numbers fills tail and makes
    // the count 3, so "4,5" parses but "4,5x" or "4,5 " fails.
    if (std::sscanf(text.c_str(), "%d,%d%c", &x, &y, &tail) != 2) return false;
    out = {x, y};
    return true;
}

// The code rows, read once; row k - 1 is code k. The texts point into the
// table, which lives for the whole run.
const std::vector<SymbolCode>& code_rows() {
    // The lambda runs once, on the first lookup. The Table is static as well because the
    // string_views stored in each row point into its cells.
    static const std::vector<SymbolCode> rows = [] {
        static const Table t = Table::parse_or_die("symbol_codes", tables::symbol_codes());
        std::vector<SymbolCode> out;
        static constexpr const char* kSides[4] = {"W", "E", "N", "S"};
        for (const Table::Row& row : t.rows()) {
            SymbolCode s;
            s.code = t.integer(row, "code").value_or(0);
            // A code that is not one more than the rows before it is a fault, so row k - 1 holds
            // code k; a missing code reads as 0 and fails here.
            if (s.code != static_cast<int>(out.size()) + 1)
                table_fault("symbol_codes", row.line, "codes must run 1, 2, 3 ...");
            s.symbol = t.cell(row, "symbol");
            for (std::size_t k = 0; k < 4; ++k) {
                const std::string& m = t.cell(row, kSides[k]);
                // A "-" cell becomes an empty view, which has_terminal reads as no terminal on
                // that side.
                s.marks[k] = m == "-" ? std::string_view() : std::string_view(m);
            }
            s.ccw = t.integer(row, "ccw").value_or(0);
            s.cw = t.integer(row, "cw").value_or(0);
            s.flip_ud = t.integer(row, "flip_ud").value_or(0);
            s.flip_lr = t.integer(row, "flip_lr").value_or(0);
            // A missing state reads as -1, unlike the turning codes, which default to 0.
            s.state = t.integer(row, "state").value_or(-1);
            const std::string& label = t.cell(row, "label");
            if (label == "none") {
                s.label = LabelPlace::None;
            } else if (label == "round") {
                s.label = LabelPlace::Round;
            } else if (parse_point(label, s.label_at)) {
                s.label = LabelPlace::At;
            } else {
                table_fault("symbol_codes", row.line, "label must be none, round or x,y");
            }
            const std::string& p = t.cell(row, "p");
            if (p != "-") {
                if (!parse_point(p, s.p_at)) table_fault("symbol_codes", row.line, "p must be - or x,y");
                s.p_mark = true;
            }
            out.push_back(s);
        }
        if (out.size() != SCHEMATIC_CODE_COUNT) table_fault("symbol_codes", 0, "there must be 48 codes");
        return out;
    }();
    return rows;
}

}  // namespace

const SymbolCode* symbol_code(int code) {
    if (code < 1 || code > SCHEMATIC_CODE_COUNT) return nullptr;
    // Code 1 is row 0 and code 48 is row 47.
    return &code_rows()[static_cast<std::size_t>(code - 1)];
}

int rotate_schematic_code_ccw(int code) {
    const SymbolCode* s = symbol_code(code);
    return s ? s->ccw : 0;
}

int rotate_schematic_code_cw(int code) {
    const SymbolCode* s = symbol_code(code);
    return s ? s->cw : 0;
}

int flip_schematic_code_vertically(int code) {
    const SymbolCode* s = symbol_code(code);
    return s ? s->flip_ud : 0;
}

int flip_schematic_code_horizontally(int code) {
    const SymbolCode* s = symbol_code(code);
    return s ? s->flip_lr : 0;
}

GridPoint schematic_side_point(int col, int row, TerminalSide side) {
    switch (side) {
        // The box spans two cells each way from its top-left node: a box at (4, 6) has its left
        // midpoint at (4, 7), right (6, 7), top (5, 6) and bottom (5, 8).
        case TerminalSide::Left: return {col, row + 1};
        case TerminalSide::Right: return {col + 2, row + 1};
        case TerminalSide::Top: return {col + 1, row};
        case TerminalSide::Bottom: return {col + 1, row + 2};
    }
    // Reached only for a value outside the four enumerators; it gives the box's top-left node.
    return {col, row};
}

std::array<SchematicTerminal, 4> list_schematic_terminals(const Component& c) {
    std::array<SchematicTerminal, 4> out;
    const SymbolCode* s = symbol_code(c.orientation);
    for (TerminalSide side : ALL_TERMINAL_SIDES) {
        const auto k = static_cast<std::size_t>(side);
        // Points are filled for every side, terminal or not, so callers can index by side alone.
        out[k].point = schematic_side_point(c.x, c.y, side);
        // The name is the component's name followed by the side's mark, for example "R1" with "左∧"
        // gives "R1左∧".
        if (s && s->has_terminal(side)) out[k].name = c.name + std::string(s->marks[k]);
    }
    return out;
}

}  // namespace vt
