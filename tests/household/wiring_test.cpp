#include "household/wiring.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace vt {
namespace {

using test::household_part;
using test::household_wire;

using Points = std::vector<Point>;

Junction junction(GridPoint p, std::vector<int> s, std::vector<int> e, std::vector<TerminalName> n) {
    Junction j;
    j.point = p;
    j.starting_wires = std::move(s);
    j.ending_wires = std::move(e);
    j.terminals = std::move(n);
    j.dot = j.starting_wires.size() + j.ending_wires.size() + j.terminals.size() >= 3 ? 1 : 0;
    return j;
}

std::vector<int> numbers(const HouseholdLab& lab) {
    std::vector<int> out;
    for (const Wire& w : lab.wires) out.push_back(w.number);
    return out;
}

TEST(GridWireAt, PointsAndSegmentInteriors) {
    HouseholdLab lab;
    lab.wires = {household_wire(1, {{9, 9}}),  // too short to be wired
                 household_wire(2, {{0, 5}, {4, 5}, {4, 1}}),
                 household_wire(3, {{2, 0}, {2, 8}})};
    struct Case {
        GridPoint p;
        GridWireAt at;
    };
    const Case cases[] = {
        {{0, 5}, {2, 1, 1}},   // first point
        {{2, 5}, {2, 2, 0}},   // inside the first segment: the point that ends it
        {{4, 5}, {2, 2, 1}},   // the bend
        {{4, 3}, {2, 3, 0}},
        {{4, 1}, {2, 3, 1}},   // last point
        {{2, 3}, {3, 2, 0}},   // only wire 3 runs there
        {{5, 5}, {}},          // beyond wire 2's first segment
        {{9, 9}, {}},          // the one-point wire is passed over
    };
    for (const Case& c : cases) EXPECT_EQ(find_grid_wire_at(lab.wires, c.p), c.at) << c.p.col << "," << c.p.row;
}

TEST(HouseholdWireSplit, EndsJoinWithoutCuttingInnerPointsCut) {
    HouseholdLab lab;
    lab.next_wire_id = 5;
    lab.wires = {household_wire(5, {{0, 2}, {6, 2}, {6, 6}}, 255)};
    lab.junctions = {junction({6, 6}, {}, {5}, {"电灯1∧"})};

    // At the first point: the wire starts there.
    split_grid_wire(lab, 0, 0, "开关1∨", find_grid_wire_at(lab.wires, {0, 2}), {0, 2});
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.junctions.back(), junction({0, 2}, {5}, {}, {"开关1∨"}));

    // At the bend: two wires meeting there, the second with the next number,
    // which also takes over the old end.
    split_grid_wire(lab, 0, 0, "", find_grid_wire_at(lab.wires, {6, 2}), {6, 2});
    ASSERT_EQ(numbers(lab), (std::vector<int>{5, 6}));
    EXPECT_EQ(lab.wires[0].points, (Points{{0, 2}, {6, 2}}));
    EXPECT_EQ(lab.wires[1].points, (Points{{6, 2}, {6, 6}}));
    EXPECT_EQ(lab.wires[1].colour, 255);
    EXPECT_EQ(lab.wires[1].start, "");
    EXPECT_EQ(lab.junctions[0], junction({6, 6}, {}, {6}, {"电灯1∧"}));
    EXPECT_EQ(lab.junctions.back(), junction({6, 2}, {6}, {5}, {}));

    // Inside a segment, with a wire of the wire tool starting there.
    split_grid_wire(lab, 9, 0, "", find_grid_wire_at(lab.wires, {6, 4}), {6, 4});
    ASSERT_EQ(numbers(lab), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(lab.wires[1].points, (Points{{6, 2}, {6, 4}}));
    EXPECT_EQ(lab.wires[2].points, (Points{{6, 4}, {6, 6}}));
    EXPECT_EQ(lab.junctions.back(), junction({6, 4}, {7, 9}, {6}, {}));
    EXPECT_EQ(lab.junctions[0], junction({6, 6}, {}, {7}, {"电灯1∧"}));

    // At the last point: the wire ends there.
    split_grid_wire(lab, 0, 8, "", find_grid_wire_at(lab.wires, {6, 6}), {6, 6});
    EXPECT_EQ(lab.junctions[0], junction({6, 6}, {}, {7, 8}, {"电灯1∧"}));
    EXPECT_EQ(lab.wires.size(), 3u);

    // A stale find changes nothing.
    const HouseholdLab before = lab;
    split_grid_wire(lab, 0, 0, "x", GridWireAt{4, 1, 1}, {0, 0});
    split_grid_wire(lab, 0, 0, "x", GridWireAt{1, 9, 0}, {0, 0});
    split_grid_wire(lab, 0, 0, "x", GridWireAt{}, {0, 0});
    EXPECT_EQ(lab.wires, before.wires);
    EXPECT_EQ(lab.junctions, before.junctions);
}

class HouseholdAttach : public ::testing::Test {
protected:
    HouseholdLab lab;
    int add(Component c) {
        lab.components.push_back(std::move(c));
        return static_cast<int>(lab.components.size());
    }
};

TEST_F(HouseholdAttach, LampOnAStraightWireIsInsertedIntoIt) {
    lab.next_wire_id = 1;
    lab.wires = {household_wire(1, {{0, 5}, {10, 5}}, 255)};
    attach_household_component(lab, add(household_part(KindId::Lamp, "电灯1", 21, 3, 4)));
    // Cut at both terminals; the piece between them ran into the body and went.
    ASSERT_EQ(numbers(lab), (std::vector<int>{1, 3}));
    EXPECT_EQ(lab.wires[0].points, (Points{{0, 5}, {3, 5}}));
    EXPECT_EQ(lab.wires[1].points, (Points{{5, 5}, {10, 5}}));
    EXPECT_EQ(lab.wires[1].colour, 255);
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({3, 5}, {}, {1}, {"电灯1∧"}),
                                                    junction({5, 5}, {3}, {}, {"电灯1∨"})}));
    EXPECT_EQ(lab.next_wire_id, 3);
}

TEST_F(HouseholdAttach, LampOnABendCutsItIntoTwoWires) {
    lab.next_wire_id = 4;
    lab.wires = {household_wire(4, {{0, 1}, {3, 1}, {3, 6}})};
    // A vertical lamp whose top terminal lies on the bend and whose bottom
    // terminal (3,3) lies on the wire below it: the piece between the two
    // terminals runs into the body and goes; the rest below stays.
    attach_household_component(lab, add(household_part(KindId::Lamp, "电灯1", 23, 2, 1)));
    ASSERT_EQ(numbers(lab), (std::vector<int>{4, 6}));
    EXPECT_EQ(lab.wires[0].points, (Points{{0, 1}, {3, 1}}));
    EXPECT_EQ(lab.wires[1].points, (Points{{3, 3}, {3, 6}}));
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({3, 1}, {}, {4}, {"电灯1∧"}),
                                                    junction({3, 3}, {6}, {}, {"电灯1∨"})}));
}

TEST_F(HouseholdAttach, WiresFromOutsideStayAndOnlyTheFirstWireIsJoined) {
    lab.next_wire_id = 2;
    lab.wires = {household_wire(1, {{0, 3}, {2, 3}}),   // ends at the switch's left terminal from outside
                 household_wire(2, {{2, 0}, {2, 6}})};  // crosses the same node vertically
    attach_household_component(lab, add(household_part(KindId::Switch, "开关1", 5, 2, 2)));
    EXPECT_EQ(numbers(lab), (std::vector<int>{1, 2}));
    EXPECT_EQ(lab.wires[1].points, (Points{{2, 0}, {2, 6}}));  // not cut, not joined
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({2, 3}, {}, {1}, {"开关1∧"})}));
}

TEST_F(HouseholdAttach, EveryWireIntoTheBodyGoesWhole) {
    // Three wires met at (4,2) before the switch came: one starts there and
    // one ends there running left, into where the body will be, and one comes
    // from the right.
    lab.next_wire_id = 7;
    lab.wires = {household_wire(1, {{4, 2}, {3, 2}, {3, 0}}),
                 household_wire(2, {{9, 0}, {9, 2}, {4, 2}}),
                 household_wire(7, {{3, 5}, {3, 2}, {4, 2}})};
    lab.junctions = {junction({4, 2}, {1}, {2, 7}, {})};
    // A horizontal switch at (2,1): terminals (2,2) on the left, (4,2) on the right.
    attach_household_component(lab, add(household_part(KindId::Switch, "开关1", 6, 2, 1)));
    EXPECT_EQ(numbers(lab), (std::vector<int>{2}));
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({4, 2}, {}, {2}, {"开关1∨"})}));
    EXPECT_EQ(lab.next_wire_id, 7);
}

TEST_F(HouseholdAttach, CoincidingTerminalsJoinWithoutAWire) {
    add(household_part(KindId::Lamp, "电灯1", 21, 0, 0));     // ∨ at (2,1)
    add(household_part(KindId::Switch, "开关1", 5, 2, 0));    // ∧ at (2,1)
    attach_household_component(lab, 2);
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({2, 1}, {}, {}, {"电灯1∨", "开关1∧"})}));
    // Detaching the switch leaves a junction of one member: it goes.
    detach_household_component(lab, 2);
    EXPECT_TRUE(lab.junctions.empty());
}

TEST_F(HouseholdAttach, DetachTakesTheNamesOutAndLeavesTheWires) {
    lab.wires = {household_wire(1, {{0, 1}, {2, 1}}), household_wire(2, {{4, 1}, {6, 1}}), household_wire(3, {{4, 1}, {4, 5}})};
    lab.junctions = {junction({2, 1}, {}, {1}, {"开关1∧"}), junction({4, 1}, {2, 3}, {}, {"开关1∨"})};
    add(household_part(KindId::Switch, "开关1", 5, 2, 0));
    detach_household_component(lab, 1);
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({4, 1}, {2, 3}, {}, {})}));
    EXPECT_EQ(lab.wires.size(), 3u);
    // Out-of-range indices change nothing.
    detach_household_component(lab, 0);
    detach_household_component(lab, 2);
    attach_household_component(lab, 7);
    EXPECT_EQ(lab.junctions.size(), 1u);
}

TEST_F(HouseholdAttach, DamagedJunctionsAndShortWiresArePassedOver) {
    // As a damaged file may leave them: a junction naming a wire that is gone,
    // and one naming a wire of a single point, both at the lamp's terminal.
    lab.wires = {household_wire(2, {{2, 1}})};
    lab.junctions = {junction({2, 1}, {99}, {2}, {"电灯1∧"})};
    attach_household_component(lab, add(household_part(KindId::Lamp, "电灯1", 21, 2, 0)));
    EXPECT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(lab.junctions, (std::vector<Junction>{junction({2, 1}, {99}, {2}, {"电灯1∧"})}));
}

}  // namespace
}  // namespace vt
