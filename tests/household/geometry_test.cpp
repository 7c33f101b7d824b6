#include "household/geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board_fixture.h"
#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/geometry.h"

namespace vt {
namespace {

using test::form_grid;
using test::household_part;

TEST(HouseholdGrid, EvenCellCountsCentredWithAMargin) {
    struct Case {
        int w, h;
        HouseholdGrid grid;
    };
    const Case cases[] = {
        {621, 502, {18, 14, 40, 41, 1}},  // the form's canvas: 19 and 15 cells fit, both odd
        {640, 520, {20, 16, 20, 20, 1}},  // 20 and 16 cells fit exactly, even, kept
        {671, 531, {20, 16, 35, 25, 1}},  // 21 and 16 fit: one column dropped, the margin shared
        {40, 40, {0, 0, 20, 20, 1}},      // room for no cell: a single node
        {10, 5, {0, 0, 20, 20, 1}},       // smaller than the margins: still no cell, no negative count
    };
    for (const Case& c : cases) EXPECT_EQ(household_grid_for_canvas(c.w, c.h), c.grid) << c.w << "×" << c.h;
    EXPECT_FALSE(household_grid_for_canvas(621, 502, false).shown);
}

TEST(HouseholdGrid, SnappingWindowsClosedAcrossAndHalfOpenDown) {
    const HouseholdGrid g = form_grid();  // nodes at x = 40 + 30c (c 0..18), y = 41 + 30r (r 0..14)
    struct Case {
        int x, y;
        bool found;
        GridPoint node;
    };
    const Case cases[] = {
        {40, 41, true, {0, 0}},
        {25, 41, true, {0, 0}},     // 15 px left of column 0: still in
        {24, 41, false, {}},        // 16 px left: no column
        {55, 41, true, {0, 0}},     // halfway between columns 0 and 1: the left one
        {56, 41, true, {1, 0}},
        {595, 41, true, {18, 0}},   // 15 px right of the last column
        {596, 41, false, {}},
        {40, 26, true, {0, 0}},     // 15 px above row 0
        {40, 25, false, {}},
        {40, 55, true, {0, 0}},
        {40, 56, true, {0, 1}},     // halfway between rows 0 and 1: the lower row
        {40, 475, true, {0, 14}},
        {40, 476, false, {}},       // 15 px below the last row: open end
        {600, 500, false, {}},
    };
    for (const Case& c : cases) {
        const auto got = snap_to_household_grid(g, c.x, c.y);
        ASSERT_EQ(got.has_value(), c.found) << c.x << "," << c.y;
        if (c.found) {
            EXPECT_EQ(*got, c.node) << c.x << "," << c.y;
        }
    }
}

TEST(HouseholdCodes, TableShapeKindsAndStates) {
    ASSERT_EQ(household_codes().size(), 39u);
    EXPECT_EQ(household_code(0), nullptr);
    EXPECT_EQ(household_code(40), nullptr);
    EXPECT_EQ(household_code(-7), nullptr);
    std::map<KindId, std::set<int>> codes_of;
    for (const HouseholdCode& h : household_codes()) {
        EXPECT_EQ(household_code(h.code), &h);
        codes_of[h.kind].insert(h.code);
        // The state integer a code stands for is the one the turning handlers set.
        EXPECT_EQ(h.state, orientation_code_state(h.code)) << h.code;
        // The footprint is the kind's box in cells.
        const KindInfo* k = find_kind(LabType::Household, h.kind);
        ASSERT_NE(k, nullptr) << h.code;
        EXPECT_EQ(h.columns * HOUSEHOLD_CELL, k->width) << h.code;
        EXPECT_EQ(h.rows * HOUSEHOLD_CELL, k->height) << h.code;
    }
    const std::map<KindId, std::set<int>> expected = {
        {KindId::TwoWireEntry, {1, 38}},
        {KindId::ThreeWireEntry, {2, 39}},
        {KindId::EnergyMeter, {3, 37}},
        {KindId::Earth, {4}},
        {KindId::Switch, {5, 6, 7, 8}},
        {KindId::ChangeOver, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {KindId::Lamp, {21, 22, 23, 24, 35, 36}},
        {KindId::Breaker, {25, 26, 27, 28}},
        {KindId::ResidualCurrentSwitch, {29, 30, 31, 32}},
        {KindId::TwoPinSocket, {33}},
        {KindId::ThreePinSocket, {34}},
    };
    EXPECT_EQ(codes_of, expected);
    // A new component's first code is a code of its own kind.
    for (const KindInfo& k : kinds_of(LabType::Household))
        for (int naming : {0, 1}) {
            const HouseholdCode* h = household_code(first_orientation_code(LabType::Household, k.kind, naming));
            ASSERT_NE(h, nullptr) << k.kind;
            EXPECT_EQ(h->kind, k.kind);
        }
}

// Terminals of a code as "slot:mark@dc,dr" texts.
std::vector<std::string> terminal_texts(int code) {
    std::vector<std::string> out;
    const HouseholdCode* h = household_code(code);
    for (std::size_t s = 0; s < 4; ++s)
        if (!h->terminals[s].mark.empty())
            out.push_back(std::to_string(s + 1) + ":" + std::string(h->terminals[s].mark) + "@" +
                          std::to_string(h->terminals[s].dc) + "," + std::to_string(h->terminals[s].dr));
    return out;
}

TEST(HouseholdCodes, TerminalsOfEachFamily) {
    using V = std::vector<std::string>;
    const std::map<int, V> expected = {
        {1, {"1:◇@3,1", "2:□@3,2"}},
        {39, {"1:◇@3,1", "2:□@3,2", "3:⊥@3,3"}},
        {37, {"1:入∧@1,6", "2:入∨@3,6", "3:出∧@2,6", "4:出∨@4,6"}},
        {4, {"3:⊥@1,0"}},
        {6, {"1:∧@0,1", "2:∨@2,1"}},
        {8, {"3:∧@1,0", "4:∨@1,2"}},
        {11, {"1:∧@0,1", "2:∨@2,1", "3:◎@1,0"}},
        {13, {"1:∧@0,1", "2:∨@2,1", "4:◎@1,2"}},
        {17, {"1:◎@0,1", "3:∧@1,0", "4:∨@1,2"}},
        {18, {"2:◎@2,1", "3:∧@1,0", "4:∨@1,2"}},
        {36, {"3:∧@1,0", "4:∨@1,2"}},
        {26, {"1:入∧@0,1", "2:入∨@0,2", "3:出∧@3,1", "4:出∨@3,2"}},
        {31, {"1:入∧@2,0", "2:入∨@1,0", "3:出∧@2,3", "4:出∨@1,3"}},
        {33, {"1:∨@0,1", "2:∧@2,1"}},
        {34, {"1:∨@0,1", "2:∧@2,1", "3:⊥@1,0"}},
    };
    for (const auto& [code, terms] : expected) EXPECT_EQ(terminal_texts(code), terms) << code;
}

TEST(HouseholdCodes, EveryTerminalHasItsSideLeadAndTick) {
    for (const HouseholdCode& h : household_codes()) {
        const std::optional<HitBox> box = household_hit_box(h.kind);
        ASSERT_TRUE(box) << h.code;
        // The hit box leaves 2 px at the top and left and 3 px at the bottom and right of the box.
        EXPECT_EQ(box->left, 2);
        EXPECT_EQ(box->top, 2);
        EXPECT_EQ(box->right, h.columns * HOUSEHOLD_CELL - 3) << h.code;
        EXPECT_EQ(box->bottom, h.rows * HOUSEHOLD_CELL - 3) << h.code;

        int terminals = 0;
        for (std::size_t s = 0; s < 4; ++s) {
            const HouseholdTerminal& t = h.terminals[s];
            if (t.mark.empty()) continue;
            ++terminals;
            // On a 2×2 part the slot is the side: 1 left, 2 right, 3 top, 4 bottom.
            if (h.columns == 2) {
                EXPECT_EQ(static_cast<std::size_t>(t.side), s) << h.code;
            }
            // The four-pole parts take their inputs on one side and give their outputs on the opposite one.
            const bool input = t.mark.starts_with("入");
            switch (h.kind) {
                case KindId::TwoWireEntry:
                case KindId::ThreeWireEntry: EXPECT_EQ(t.side, TerminalSide::Right); break;
                case KindId::EnergyMeter: EXPECT_EQ(t.side, TerminalSide::Bottom); break;
                case KindId::Breaker:
                case KindId::ResidualCurrentSwitch:
                    if (h.orientation == HouseholdOrientation::Horizontal)
                        EXPECT_EQ(t.side, input ? TerminalSide::Left : TerminalSide::Right) << h.code;
                    else
                        EXPECT_EQ(t.side, input ? TerminalSide::Top : TerminalSide::Bottom) << h.code;
                    break;
                default: break;
            }
            // A lead of the same mark ends within 2 px of the terminal's node.
            const Point node{HOUSEHOLD_CELL * t.dc, HOUSEHOLD_CELL * t.dr};
            bool lead = false;
            for (const HouseholdLead& l : household_leads(h.code))
                for (Point end : {l.a, l.b})
                    lead = lead || (l.mark == t.mark && point_distance(node, end) <= 2);
            EXPECT_TRUE(lead) << h.code << " " << t.mark;
            // A tick is drawn within 2 px of the node.
            bool tick = false;
            for (const HouseholdTick& k : household_ticks(h.code))
                tick = tick || (std::abs(k.x - node.x) <= 2 && std::abs(k.y - node.y) <= 2);
            EXPECT_TRUE(tick) << h.code << " " << t.mark;
        }
        EXPECT_EQ(household_ticks(h.code).size(), static_cast<std::size_t>(terminals)) << h.code;
        // Every lead belongs to a terminal of the code.
        for (const HouseholdLead& l : household_leads(h.code)) {
            bool known = false;
            for (const HouseholdTerminal& t : h.terminals) known = known || (!t.mark.empty() && t.mark == l.mark);
            EXPECT_TRUE(known) << h.code << " " << l.mark;
        }
        // Turning the part keeps its terminal marks: the same as its kind's.
        std::multiset<std::string_view> marks, kind_marks;
        for (const HouseholdTerminal& t : h.terminals)
            if (!t.mark.empty()) marks.insert(t.mark);
        for (std::string_view m : household_terminal_marks(h.kind)) kind_marks.insert(m);
        EXPECT_EQ(marks, kind_marks) << h.code;
    }
    EXPECT_TRUE(household_leads(0).empty());
    EXPECT_TRUE(household_ticks(40).empty());
    EXPECT_FALSE(household_hit_box(KindId::Resistor));
}

TEST(HouseholdCodes, LabelsOnlyOnTheSmallSwitchingAndLightingParts) {
    for (const HouseholdCode& h : household_codes()) {
        const bool labelled = h.kind == KindId::Switch || h.kind == KindId::ChangeOver || h.kind == KindId::Lamp ||
                              h.kind == KindId::TwoPinSocket || h.kind == KindId::ThreePinSocket;
        EXPECT_EQ(household_label_offset(h.code).has_value(), labelled) << h.code;
    }
    EXPECT_EQ(household_label_offset(34), (Point{22, 58}));
    EXPECT_EQ(household_label_offset(36), (Point{41, 1}));
    EXPECT_EQ(household_label_offset(18), (Point{0, 20}));
}

TEST(HouseholdTerminals, NamesOfAComponentByItsKind) {
    using V = std::vector<TerminalName>;
    EXPECT_EQ(household_terminal_names(household_part(KindId::ThreeWireEntry, "电源1", 2, 0, 0)),
              (V{"电源1◇", "电源1□", "电源1⊥"}));
    EXPECT_EQ(household_terminal_names(household_part(KindId::Breaker, "空气开关2", 27, 0, 0)),
              (V{"空气开关2入∧", "空气开关2入∨", "空气开关2出∧", "空气开关2出∨"}));
    EXPECT_EQ(household_terminal_names(household_part(KindId::ChangeOver, "双掷开关1", 15, 0, 0)),
              (V{"双掷开关1∧", "双掷开关1◎", "双掷开关1∨"}));
    EXPECT_EQ(household_terminal_names(household_part(KindId::Earth, "接地1", 4, 0, 0)), (V{"接地1⊥"}));
    EXPECT_EQ(household_terminal_names(household_part(KindId::ThreePinSocket, "三孔插座1", 34, 0, 0)),
              (V{"三孔插座1∧", "三孔插座1∨", "三孔插座1⊥"}));
    EXPECT_EQ(household_terminal_names(household_part(KindId::Lamp, "电灯3", 21, 0, 0)), (V{"电灯3∧", "电灯3∨"}));
}

TEST(HouseholdTerminals, SlotsOfAPlacedComponent) {
    const auto terms = list_household_terminals(household_part(KindId::ChangeOver, "双掷开关1", 13, 4, 2));
    EXPECT_EQ(terms[0], (HouseholdSlot{"双掷开关1∧", {4, 3}, TerminalSide::Left}));
    EXPECT_EQ(terms[1], (HouseholdSlot{"双掷开关1∨", {6, 3}, TerminalSide::Right}));
    EXPECT_TRUE(terms[2].name.empty());
    EXPECT_EQ(terms[3], (HouseholdSlot{"双掷开关1◎", {5, 4}, TerminalSide::Bottom}));
    // Earth: only slot 3; an unknown code: nothing.
    const auto earth = list_household_terminals(household_part(KindId::Earth, "接地1", 4, 0, 0));
    EXPECT_TRUE(earth[0].name.empty() && earth[1].name.empty() && earth[3].name.empty());
    EXPECT_EQ(earth[2].name, "接地1⊥");
    for (const HouseholdSlot& s : list_household_terminals(household_part(KindId::Lamp, "电灯1", 0, 0, 0)))
        EXPECT_TRUE(s.name.empty());
}

class HouseholdQueries : public ::testing::Test {
protected:
    HouseholdLab lab;
    HouseholdGrid g = form_grid();
    // Pixel of a component's top-left corner at node (c, r).
    Point at(int c, int r) const { return household_node_pixel(g, {c, r}); }
};

TEST_F(HouseholdQueries, ComponentHitBoxesAndTheirBands) {
    lab.components = {household_part(KindId::Lamp, "电灯1", 21, 2, 3),
                      household_part(KindId::EnergyMeter, "电能表1", 3, 2, 3),
                      household_part(KindId::ThreeWireEntry, "电源1", 2, 10, 0)};
    const Point l = at(2, 3), e = at(10, 0);
    struct Case {
        int x, y, found;
    };
    const Case cases[] = {
        {l.x + 2, l.y + 2, 1},      // the lamp comes first where the two overlap
        {l.x + 57, l.y + 57, 1},
        {l.x + 1, l.y + 30, 0},     // the 2-px band on the left belongs to nothing
        {l.x + 30, l.y + 1, 0},
        {l.x + 58, l.y + 30, 2},    // past the lamp's box: the meter's
        {l.x + 147, l.y + 177, 2},
        {l.x + 148, l.y + 100, 0},  // the 3-px band on the right
        {l.x + 100, l.y + 178, 0},
        {e.x + 87, e.y + 117, 3},   // the three-wire entry is 120 px high
        {e.x + 87, e.y + 118, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(find_household_component_at_point(lab, g, c.x, c.y), c.found) << c.x << "," << c.y;
    // A kind without a hit box is never found.
    lab.components.insert(lab.components.begin(), household_part(KindId::Resistor, "电阻1", 21, 2, 3));
    EXPECT_EQ(find_household_component_at_point(lab, g, l.x + 10, l.y + 10), 2);
}

TEST_F(HouseholdQueries, NotesFoundLastFirstAndOnlyStrictlyInside) {
    Annotation a;
    a.x = 10, a.y = 10, a.width = 50, a.height = 20;
    Annotation b = a;
    b.x = 40;
    lab.annotations = {a, b};
    const int x0 = g.origin_x, y0 = g.origin_y;
    EXPECT_EQ(find_household_annotation_at_point(lab, g, x0 + 45, y0 + 15), 2);  // both: the later one
    EXPECT_EQ(find_household_annotation_at_point(lab, g, x0 + 20, y0 + 15), 1);
    EXPECT_EQ(find_household_annotation_at_point(lab, g, x0 + 10, y0 + 15), 0);  // on the border
    EXPECT_EQ(find_household_annotation_at_point(lab, g, x0 + 20, y0 + 30), 0);
    EXPECT_EQ(find_household_annotation_at_point(lab, g, x0 + 89, y0 + 29), 2);
}

TEST_F(HouseholdQueries, WiresNearAPointByNumberAndIndex) {
    lab.wires = {test::household_wire(7, {{1, 1}}),  // a lone point is never found
                 test::household_wire(4, {{1, 1}, {5, 1}, {5, 4}}),
                 test::household_wire(9, {{0, 1}, {6, 1}})};
    const Point p = at(3, 1);
    EXPECT_EQ(find_household_wire_near_point(lab, g, p.x, p.y + 3, 3), (HouseholdWireHit{4, 2}));
    EXPECT_EQ(find_household_wire_near_point(lab, g, p.x, p.y + 4, 3), (HouseholdWireHit{}));
    const Point q = at(5, 3);
    EXPECT_EQ(find_household_wire_near_point(lab, g, q.x - 5, q.y, 6), (HouseholdWireHit{4, 2}));
    const Point r = at(0, 1);
    EXPECT_EQ(find_household_wire_near_point(lab, g, r.x + 2, r.y, 3), (HouseholdWireHit{9, 3}));
}

TEST_F(HouseholdQueries, TerminalsOnNodesAndNearLeads) {
    lab.components = {household_part(KindId::ThreePinSocket, "三孔插座1", 34, 2, 2),
                      household_part(KindId::Breaker, "空气开关1", 27, 6, 2),
                      household_part(KindId::Lamp, "电灯1", 21, 4, 2),
                      household_part(KindId::Switch, "开关1", 0, 8, 8)};
    // Nodes: the socket's ∧ at (4,3) is also the lamp's ∧: the earlier component answers.
    EXPECT_EQ(household_terminal_at_grid_point(lab, {4, 3}), "三孔插座1∧");
    EXPECT_EQ(household_terminal_at_grid_point(lab, {3, 2}), "三孔插座1⊥");
    EXPECT_EQ(household_terminal_at_grid_point(lab, {8, 2}), "空气开关1入∧");
    EXPECT_EQ(household_terminal_at_grid_point(lab, {7, 5}), "空气开关1出∨");
    EXPECT_EQ(household_terminal_at_grid_point(lab, {9, 9}), "");  // the unknown code has no terminals

    const Point s = at(2, 2), b = at(6, 2);
    struct Case {
        int x, y;
        const char* name;
    };
    const Case cases[] = {
        {s.x + 30, s.y + 3, "三孔插座1⊥"},    // top lead
        {s.x + 30, s.y + 20, "三孔插座1⊥"},   // inner earth segment
        {s.x + 30, s.y + 10, ""},            // in the gap between the two: past both ends
        {s.x + 20, s.y + 38, "三孔插座1∨"},   // on the slanted inner segment
        {s.x + 3, s.y + 30, "三孔插座1∨"},    // outer lead
        {s.x + 41, s.y + 38, "三孔插座1∧"},
        {s.x + 12, s.y + 30, ""},            // 5 px past the outer lead's inner end
        {s.x - 5, s.y + 30, ""},             // beyond the lead's outer end
        {b.x + 60, b.y - 2, "空气开关1入∧"},  // input leads begin 2 px above the box
        {b.x + 30, b.y + 89, "空气开关1出∨"},
        {b.x + 64, b.y + 86, "空气开关1出∧"},  // 4 px beside the lead
        {b.x + 65, b.y + 86, ""},
        {b.x + 60, b.y + 90, ""},             // 1 px past the lead's end
        {s.x + 60, s.y + 34, "三孔插座1∧"},   // the shared node: the socket's lead comes first
        {at(8, 8).x, at(8, 9).y, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(find_household_terminal_near_point(lab, g, c.x, c.y), c.name) << c.x - s.x << "," << c.y - s.y;
}

}  // namespace
}  // namespace vt
