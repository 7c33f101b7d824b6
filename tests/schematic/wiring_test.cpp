#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board_fixture.h"

namespace vt {
namespace {

using testing_support::BoardFixture;
using testing_support::expect_board_invariants;

Wire make_wire(int number, std::vector<Point> points) {
    Wire w;
    w.number = number;
    w.points = std::move(points);
    w.colour = rgb(0, 0, 255);
    return w;
}

Junction make_junction(GridPoint p, std::vector<int> s, std::vector<int> e, std::vector<TerminalName> n) {
    Junction j;
    j.point = p;
    j.starting_wires = std::move(s);
    j.ending_wires = std::move(e);
    j.terminals = std::move(n);
    j.dot = junction_member_count(j) >= 3 ? 1 : 0;
    return j;
}

// Junctions compared as a set: re-attaching may list them in another order.
std::vector<Junction> sorted(std::vector<Junction> js) {
    for (Junction& j : js) {
        std::sort(j.starting_wires.begin(), j.starting_wires.end());
        std::sort(j.ending_wires.begin(), j.ending_wires.end());
        std::sort(j.terminals.begin(), j.terminals.end());
    }
    std::sort(js.begin(), js.end(), [](const Junction& a, const Junction& b) {
        return std::pair(a.point.col, a.point.row) < std::pair(b.point.col, b.point.row);
    });
    return js;
}

TEST(SchematicWiring, AWireIsFoundAtItsVerticesAndInsideItsStraightSegments) {
    const std::vector<Wire> wires = {make_wire(1, {{2, 3}, {6, 3}, {6, 8}}), make_wire(2, {{0, 0}, {2, 2}}),
                                     make_wire(3, {{4, 1}, {4, 5}})};
    struct Case {
        GridPoint p;
        GridWireAt at;
    };
    const Case cases[] = {
        {{4, 3}, {1, 2, 0}},  // inside the first segment
        {{2, 3}, {1, 1, 1}},  // the first point
        {{6, 3}, {1, 2, 1}},  // an inner vertex
        {{6, 5}, {1, 3, 0}},
        {{6, 8}, {1, 3, 1}},  // the last point
        {{7, 3}, {0, 0, 0}},  // beyond the end
        {{1, 1}, {0, 0, 0}},  // on a slanted segment: never found
        {{2, 2}, {2, 2, 1}},
        {{4, 1}, {3, 1, 1}},
    };
    for (const Case& c : cases) {
        const GridWireAt at = find_grid_wire_at(wires, c.p);
        EXPECT_EQ(at.wire, c.at.wire) << c.p.col << "," << c.p.row;
        EXPECT_EQ(at.vertex, c.at.vertex) << c.p.col << "," << c.p.row;
        EXPECT_EQ(at.exact, c.at.exact) << c.p.col << "," << c.p.row;
    }
    // (4, 3) lies on wires 1 and 3: the first in the list wins.
    const std::vector<Wire> crossing = {make_wire(3, {{4, 1}, {4, 5}}), make_wire(1, {{2, 3}, {6, 3}})};
    EXPECT_EQ(find_grid_wire_at(crossing, {4, 3}).wire, 1);
}

TEST(SchematicWiring, CuttingAWireInsideASegmentMakesTwoWiresMeetingAtAJunction) {
    SchematicBoard b;
    b.wires = {make_wire(5, {{2, 3}, {6, 3}}), make_wire(2, {{9, 9}, {9, 1}})};
    b.next_wire_id = 5;
    b.junctions = {make_junction({6, 3}, {}, {5}, {"电灯1∧"})};
    split_grid_wire(b, 0, 0, "", find_grid_wire_at(b.wires, {4, 3}), {4, 3});
    ASSERT_EQ(b.wires.size(), 3u);
    EXPECT_EQ(b.wires[0], make_wire(5, {{2, 3}, {4, 3}}));
    EXPECT_EQ(b.wires[1], make_wire(6, {{4, 3}, {6, 3}}));  // right after the cut wire
    EXPECT_EQ(b.wires[2].number, 2);
    EXPECT_EQ(b.next_wire_id, 6);
    // The far end now names the tail; the cut point holds both, no dot.
    EXPECT_EQ(b.junctions, (std::vector<Junction>{make_junction({6, 3}, {}, {6}, {"电灯1∧"}),
                                                  make_junction({4, 3}, {6}, {5}, {})}));
    expect_board_invariants(b);

    // A name recorded at the cut makes the branching point a dot.
    split_grid_wire(b, 0, 0, "电阻1∨", find_grid_wire_at(b.wires, {3, 3}), {3, 3});
    EXPECT_EQ(b.junctions.back(), make_junction({3, 3}, {7}, {5}, {"电阻1∨"}));
    EXPECT_EQ(b.junctions.back().dot, 1);
    expect_board_invariants(b);
}

TEST(SchematicWiring, AtAWireEndTheWireJoinsTheJunctionUncut) {
    SchematicBoard b;
    b.wires = {make_wire(4, {{1, 1}, {5, 1}, {5, 4}})};
    b.next_wire_id = 4;
    split_grid_wire(b, 9, 0, "", find_grid_wire_at(b.wires, {1, 1}), {1, 1});
    split_grid_wire(b, 0, 8, "开关1∨", find_grid_wire_at(b.wires, {5, 4}), {5, 4});
    ASSERT_EQ(b.wires.size(), 1u);
    EXPECT_EQ(b.next_wire_id, 4);
    EXPECT_EQ(b.junctions, (std::vector<Junction>{make_junction({1, 1}, {4, 9}, {}, {}),
                                                  make_junction({5, 4}, {}, {4, 8}, {"开关1∨"})}));
    // At a bend the wire is cut without adding a point.
    split_grid_wire(b, 0, 0, "", find_grid_wire_at(b.wires, {5, 1}), {5, 1});
    ASSERT_EQ(b.wires.size(), 2u);
    EXPECT_EQ(b.wires[0].points, (std::vector<Point>{{1, 1}, {5, 1}}));
    EXPECT_EQ(b.wires[1].points, (std::vector<Point>{{5, 1}, {5, 4}}));
    EXPECT_EQ(b.junctions[1], make_junction({5, 4}, {}, {5, 8}, {"开关1∨"}));
    // A point on no wire changes nothing.
    const SchematicBoard before = b;
    split_grid_wire(b, 1, 1, "x∧", find_grid_wire_at(b.wires, {0, 0}), {0, 0});
    EXPECT_EQ(b.wires, before.wires);
    EXPECT_EQ(b.junctions, before.junctions);
}

TEST(SchematicWiring, DetachingLetsGoOfEveryTerminalByKind) {
    SchematicBoard b;
    Component rheostat;
    rheostat.kind = KindId::Rheostat;
    rheostat.name = "滑动R";  // renamed: still three terminals
    rheostat.orientation = 29;
    Component lamp;
    lamp.kind = KindId::Lamp;
    lamp.name = "电灯1";
    lamp.orientation = 21;
    b.components = {rheostat, lamp};
    b.wires = {make_wire(1, {{0, 1}, {0, 5}}), make_wire(2, {{2, 1}, {2, 6}}), make_wire(3, {{1, 0}, {1, -3}})};
    b.next_wire_id = 3;
    b.junctions = {make_junction({0, 1}, {1}, {}, {"滑动R左∧"}), make_junction({2, 1}, {2}, {}, {"滑动R右∨", "电灯1∧"}),
                   make_junction({1, 0}, {3}, {}, {"滑动R右∧", "电灯1∨", "其他1∧"})};
    detach_schematic_component(b, 1);
    EXPECT_EQ(b.junctions, (std::vector<Junction>{make_junction({2, 1}, {2}, {}, {"电灯1∧"}),
                                                  make_junction({1, 0}, {3}, {}, {"电灯1∨", "其他1∧"})}));
    detach_schematic_component(b, 2);
    EXPECT_EQ(b.junctions, (std::vector<Junction>{make_junction({1, 0}, {3}, {}, {"其他1∧"})}));
    detach_schematic_component(b, 3);  // no such component
    detach_schematic_component(b, 0);
    EXPECT_EQ(b.junctions.size(), 1u);
}

class SchematicAttach : public BoardFixture {};

TEST_F(SchematicAttach, ALampOnTheMiddleOfAWireSplitsItIntoTwoAttachedWires) {
    board.wires = {make_wire(1, {{0, 6}, {10, 6}})};
    board.next_wire_id = 1;
    place(KindId::Lamp, 4, 6);  // box (3, 5): terminals (3, 6) and (5, 6)
    // The piece through the lamp is gone; the two others end at its terminals.
    ASSERT_EQ(board.wires.size(), 2u);
    EXPECT_EQ(board.wires[0].number, 1);
    EXPECT_EQ(board.wires[0].points, (std::vector<Point>{{0, 6}, {3, 6}}));
    EXPECT_EQ(board.wires[1].points, (std::vector<Point>{{5, 6}, {10, 6}}));
    EXPECT_EQ(board.wires[1].colour, rgb(0, 0, 255));
    EXPECT_EQ(sorted(board.junctions),
              sorted({make_junction({3, 6}, {}, {1}, {"电灯1∧"}),
                      make_junction({5, 6}, {board.wires[1].number}, {}, {"电灯1∨"})}));
    for (const Junction& j : board.junctions) EXPECT_EQ(j.dot, 0);
    expect_board_invariants(board);
}

TEST_F(SchematicAttach, ATerminalOnAWireEndSharesItsJunctionWithoutACut) {
    board.wires = {make_wire(1, {{0, 6}, {3, 6}}), make_wire(2, {{5, 9}, {5, 6}})};
    board.next_wire_id = 2;
    place(KindId::Lamp, 4, 6);
    EXPECT_EQ(board.wires.size(), 2u);
    EXPECT_EQ(board.next_wire_id, 2);
    EXPECT_EQ(sorted(board.junctions),
              sorted({make_junction({3, 6}, {}, {1}, {"电灯1∧"}), make_junction({5, 6}, {}, {2}, {"电灯1∨"})}));
}

TEST_F(SchematicAttach, WiresLeavingATerminalIntoTheBodyAreRemoved) {
    // Wire 1 leaves the west terminal eastwards: its first segment points into
    // the symbol, and only that segment counts, however far the wire goes on.
    // Wire 2 leaves it southwards and stays. Wire 4 reaches the east terminal
    // from inside the symbol; wires 3 and 5 reach it from outside.
    board.wires = {make_wire(1, {{3, 6}, {4, 6}, {4, 12}}), make_wire(2, {{3, 6}, {3, 9}}),
                   make_wire(3, {{5, 2}, {5, 6}}), make_wire(4, {{4, 9}, {4, 6}, {5, 6}}),
                   make_wire(5, {{8, 6}, {6, 6}, {5, 6}})};
    board.next_wire_id = 5;
    board.junctions = {make_junction({3, 6}, {1, 2}, {}, {}), make_junction({5, 6}, {}, {3, 4, 5}, {})};
    place(KindId::Lamp, 4, 6);
    std::vector<int> left;
    for (const Wire& w : board.wires) left.push_back(w.number);
    EXPECT_EQ(left, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(sorted(board.junctions),
              sorted({make_junction({3, 6}, {2}, {}, {"电灯1∧"}), make_junction({5, 6}, {}, {3, 5}, {"电灯1∨"})}));
    expect_board_invariants(board);
}

TEST_F(SchematicAttach, CoincidingTerminalsJoinWithoutAWire) {
    place(KindId::Lamp, 4, 6);     // east terminal (5, 6)
    place(KindId::Resistor, 6, 6);  // west terminal (5, 6)
    EXPECT_TRUE(board.wires.empty());
    EXPECT_EQ(board.junctions, (std::vector<Junction>{make_junction({5, 6}, {}, {}, {"电灯1∨", "电阻1∧"})}));
    // A third symbol on an empty part of the board changes nothing.
    const auto before = board.junctions;
    place(KindId::Bell, 12, 10);
    EXPECT_EQ(board.junctions, before);
}

TEST_F(SchematicAttach, TurningBackReconnectsExactlyWhatWasLetGo) {
    const int lamp = place(KindId::Lamp, 4, 6);
    place(KindId::Switch, 10, 6);
    wire({{5, 6}, {9, 6}});      // lamp east to switch west
    wire({{3, 6}, {3, 10}, {11, 10}, {11, 6}});
    const auto before = sorted(board.junctions);
    const auto wires_before = board.wires;
    board.selected = lamp;
    on_schematic_flip_horizontal_label_pressed(ctx);  // 21 stays 21
    EXPECT_EQ(comp(lamp).orientation, 21);
    EXPECT_EQ(sorted(board.junctions), before);
    EXPECT_EQ(board.wires, wires_before);
    // A quarter turn lets go of both wires; turning back joins them again.
    board.selected = lamp;
    on_schematic_rotate_ccw_label_pressed(ctx);
    EXPECT_EQ(comp(lamp).orientation, 22);
    for (const Junction& j : board.junctions)
        for (const TerminalName& t : j.terminals) EXPECT_EQ(t.rfind("电灯1", 0), std::string::npos) << t;
    board.selected = lamp;
    on_schematic_rotate_cw_label_pressed(ctx);
    EXPECT_EQ(sorted(board.junctions), before);
    expect_board_invariants(board);
}

// Random placing, wiring, turning and right presses through the handlers:
// whatever the order, the board keeps its invariants.
TEST_F(SchematicAttach, RandomEditsKeepTheJunctionInvariants) {
    std::mt19937 rng(20240607);
    const KindId kinds[] = {KindId::Supply, KindId::Lamp, KindId::ChangeOver, KindId::Rheostat, KindId::Diode,
                            KindId::DualAmmeter, KindId::AcSupply};
    void (*turns[])(SchematicContext&) = {on_schematic_rotate_ccw_label_pressed, on_schematic_rotate_cw_label_pressed,
                                          on_schematic_flip_vertical_label_pressed,
                                          on_schematic_flip_horizontal_label_pressed};
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    commit.painting = false;
    for (int step = 0; step < 300; ++step) {
        const int op = pick(10);
        const Point p = node(pick(19), pick(15));
        if (op == 0) {
            on_schematic_front_canvas_lost_focus(ctx);
            board.current_tool = Tool::place(kinds[pick(7)]);
            press(p);
        } else if (op <= 6) {
            board.current_tool = TOOL_WIRE;
            press(p);
        } else if (op == 7) {
            right_press();
        } else if (op == 8 && !board.components.empty()) {
            on_schematic_front_canvas_lost_focus(ctx);
            board.selected = 1 + pick(static_cast<int>(board.components.size()));
            turns[pick(4)](ctx);
        } else {
            move(p);
        }
        if (!gesture.wire_drawing) expect_board_invariants(board);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "after step " << step;
            return;
        }
        // Every terminal a junction names is a terminal of a component at that point.
        for (const Junction& j : board.junctions)
            for (const TerminalName& t : j.terminals) {
                bool found = false;
                for (const Component& c : board.components)
                    for (const SchematicTerminal& s : list_schematic_terminals(c)) found |= s.name == t && s.point == j.point;
                EXPECT_TRUE(found) << t << " at step " << step;
            }
        // Every wire runs along rows and columns.
        for (const Wire& w : board.wires)
            for (std::size_t k = 1; k < w.points.size(); ++k)
                EXPECT_TRUE(w.points[k].x == w.points[k - 1].x || w.points[k].y == w.points[k - 1].y);
    }
    EXPECT_GT(board.wires.size(), 5u);
    EXPECT_GT(board.components.size(), 5u);
}

}  // namespace
}  // namespace vt
