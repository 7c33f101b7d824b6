#include <gtest/gtest.h>

#include <set>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "schematic/codes.h"

namespace vt {
namespace {

bool full_code(int code) { return (code >= 1 && code <= 36) || code >= 45; }

TEST(SchematicCodes, EveryCodeHasARowWithTerminalsALabelPlaceAndMapsInRange) {
    for (int code = 1; code <= 48; ++code) {
        const SymbolCode* s = symbol_code(code);
        ASSERT_NE(s, nullptr) << code;
        EXPECT_EQ(s->code, code);
        EXPECT_FALSE(s->symbol.empty());
        int terminals = 0;
        for (TerminalSide side : ALL_TERMINAL_SIDES) terminals += s->has_terminal(side) ? 1 : 0;
        EXPECT_TRUE(terminals == 2 || terminals == 3) << code;
        for (int to : {s->ccw, s->cw, s->flip_ud, s->flip_lr}) EXPECT_TRUE(to >= 1 && to <= 48) << code;
        // The state a code implies is the rule both grid boards share.
        EXPECT_EQ(s->state, orientation_code_state(code)) << code;
        // Only the rheostats carry a "P".
        EXPECT_EQ(s->p_mark, (code >= 29 && code <= 32) || (code >= 37 && code <= 44)) << code;
    }
    for (int code : {0, -1, 49, 1000}) EXPECT_EQ(symbol_code(code), nullptr);
}

TEST(SchematicCodes, TurnsAndFlipsKeepTheGroupAndTheirAlgebra) {
    for (int code = 1; code <= 48; ++code) {
        if (!full_code(code)) continue;
        const int ccw = rotate_schematic_code_ccw(code), cw = rotate_schematic_code_cw(code);
        EXPECT_EQ(rotate_schematic_code_cw(ccw), code) << code;
        EXPECT_EQ(rotate_schematic_code_ccw(cw), code) << code;
        int four = code;
        for (int k = 0; k < 4; ++k) four = rotate_schematic_code_ccw(four);
        EXPECT_EQ(four, code) << code;
        EXPECT_EQ(flip_schematic_code_vertically(flip_schematic_code_vertically(code)), code) << code;
        EXPECT_EQ(flip_schematic_code_horizontally(flip_schematic_code_horizontally(code)), code) << code;
        // Turning keeps a switch open or closed; a change-over blade stays on
        // a contact or between them (which contact is called 1 or 3 depends on the side).
        EXPECT_EQ(orientation_code_state(ccw) != 0, orientation_code_state(code) != 0) << code;
        if (code < 9 || code > 20) {
            EXPECT_EQ(orientation_code_state(ccw), orientation_code_state(code)) << code;
        }
        // A turn or flip moves the terminal marks with the sides.
        const auto marks = [](int c) {
            std::multiset<std::string_view> m;
            for (auto mark : symbol_code(c)->marks)
                if (!mark.empty()) m.insert(mark);
            return m;
        };
        EXPECT_EQ(marks(ccw), marks(code)) << code;
        EXPECT_EQ(marks(flip_schematic_code_horizontally(code)), marks(code)) << code;
    }
}

TEST(SchematicCodes, TurningMovesEachTerminalToTheTurnedSide) {
    // Anticlockwise: north goes west, west goes south, south goes east, east
    // goes north; left-right: west and east swap. The sides that carry
    // terminals always follow. So does the mark of a polarised symbol (cell,
    // diode) and the slider or pivot ("右∧") of a three-terminal one; the two
    // ends of a lamp, a rheostat or a change-over are alike and keep their
    // marks by side.
    const auto turned = [](TerminalSide s) {
        switch (s) {
            case TerminalSide::Top: return TerminalSide::Left;
            case TerminalSide::Left: return TerminalSide::Bottom;
            case TerminalSide::Bottom: return TerminalSide::Right;
            case TerminalSide::Right: return TerminalSide::Top;
        }
        return s;
    };
    const auto mirrored = [](TerminalSide s) { return s == TerminalSide::Left ? TerminalSide::Right : s == TerminalSide::Right ? TerminalSide::Left : s; };
    const auto mark = [](int code, TerminalSide side) { return symbol_code(code)->marks[static_cast<std::size_t>(side)]; };
    for (int code = 1; code <= 48; ++code) {
        if (!full_code(code)) continue;
        const bool polarised = code <= 4 || (code >= 33 && code <= 36);
        const int ccw = rotate_schematic_code_ccw(code), lr = flip_schematic_code_horizontally(code);
        for (TerminalSide side : ALL_TERMINAL_SIDES) {
            EXPECT_EQ(mark(ccw, turned(side)).empty(), mark(code, side).empty()) << code;
            EXPECT_EQ(mark(lr, mirrored(side)).empty(), mark(code, side).empty()) << code;
            if (polarised || mark(code, side) == "右∧") {
                EXPECT_EQ(mark(ccw, turned(side)), mark(code, side)) << code;
                EXPECT_EQ(mark(lr, mirrored(side)), mark(code, side)) << code;
            }
        }
    }
}

TEST(SchematicCodes, OneEndedRheostatsFallBackToTheFullRheostat) {
    // 37, 38 are rheostat 29 without an end, 39, 40 of 30, 41, 42 of 31, 43, 44 of 32:
    // every map treats them as their full rheostat.
    for (int code = 37; code <= 44; ++code) {
        const int full = 29 + (code - 37) / 2;
        EXPECT_EQ(rotate_schematic_code_ccw(code), rotate_schematic_code_ccw(full)) << code;
        EXPECT_EQ(rotate_schematic_code_cw(code), rotate_schematic_code_cw(full)) << code;
        EXPECT_EQ(flip_schematic_code_vertically(code), flip_schematic_code_vertically(full)) << code;
        EXPECT_EQ(flip_schematic_code_horizontally(code), flip_schematic_code_horizontally(full)) << code;
        // It lacks exactly one of the full rheostat's ends and keeps its slider.
        int lost = 0;
        for (TerminalSide side : ALL_TERMINAL_SIDES) {
            const auto k = static_cast<std::size_t>(side);
            const auto m = symbol_code(code)->marks[k], fm = symbol_code(full)->marks[k];
            if (m.empty() && !fm.empty()) ++lost;
            if (!m.empty()) {
                EXPECT_EQ(m, fm) << code;
            }
        }
        EXPECT_EQ(lost, 1) << code;
    }
    EXPECT_EQ(rotate_schematic_code_cw(38), 32);
}

TEST(SchematicCodes, EdgeCasesOfTheTurns) {
    EXPECT_EQ(rotate_schematic_code_ccw(1), 4);
    EXPECT_EQ(symbol_code(4)->marks[static_cast<std::size_t>(TerminalSide::Bottom)], "∧");
    EXPECT_EQ(flip_schematic_code_vertically(6), 6);
    EXPECT_EQ(rotate_schematic_code_ccw(6), 8);
    EXPECT_EQ(orientation_code_state(8), 1);
    EXPECT_EQ(rotate_schematic_code_ccw(10), 17);
    EXPECT_EQ(orientation_code_state(17), 3);
    for (int code : {0, -3, 49, 2147483647}) {
        EXPECT_EQ(rotate_schematic_code_ccw(code), 0);
        EXPECT_EQ(rotate_schematic_code_cw(code), 0);
        EXPECT_EQ(flip_schematic_code_vertically(code), 0);
        EXPECT_EQ(flip_schematic_code_horizontally(code), 0);
        EXPECT_EQ(orientation_code_state(code), 0);
    }
}

TEST(SchematicCodes, TerminalsOfAComponent) {
    Component lamp;
    lamp.name = "电灯1";
    lamp.orientation = 21;
    lamp.x = 3;
    lamp.y = 5;
    const auto t = list_schematic_terminals(lamp);
    EXPECT_EQ(t[0].name, "电灯1∧");
    EXPECT_EQ(t[0].point, (GridPoint{3, 6}));
    EXPECT_EQ(t[1].name, "电灯1∨");
    EXPECT_EQ(t[1].point, (GridPoint{5, 6}));
    EXPECT_EQ(t[2].name, "");
    EXPECT_EQ(t[2].point, (GridPoint{4, 5}));
    EXPECT_EQ(t[3].name, "");
    EXPECT_EQ(t[3].point, (GridPoint{4, 7}));
    lamp.orientation = 77;  // from a damaged file: no terminals at all
    for (const auto& s : list_schematic_terminals(lamp)) EXPECT_EQ(s.name, "");
}

TEST(SchematicCodes, EveryKindOfTheBoardStartsWithTheFirstCodeOfItsGroup) {
    const auto kinds = kinds_of(LabType::Schematic);
    EXPECT_EQ(kinds.size(), 14u);
    for (const KindInfo& k : kinds) {
        ASSERT_NE(symbol_code(k.first_code), nullptr) << k.kind;
        const Component c = init_component_defaults(k.kind, {}, LabType::Schematic, 1, 4, 2, DisplaySettings{}, {});
        EXPECT_EQ(c.orientation, k.first_code);
        EXPECT_EQ(c.state_a, 0);
        EXPECT_EQ(c.x, 4);
        EXPECT_EQ(c.y, 2);
        // Three-terminal kinds get a three-terminal symbol.
        const bool three = k.kind == KindId::Rheostat || k.kind == KindId::ChangeOver;
        int sides = 0;
        for (TerminalSide s : ALL_TERMINAL_SIDES) sides += symbol_code(c.orientation)->has_terminal(s) ? 1 : 0;
        EXPECT_EQ(sides, three ? 3 : 2) << k.kind;
    }
    EXPECT_EQ(find_kind(LabType::Schematic, KindId::AcSupply)->first_code, 47);
    EXPECT_EQ(kind_slot(LabType::Schematic, KindId::AcSupply), 15);
}

}  // namespace
}  // namespace vt
