// The grid boards' shared wiring: what both boards now do alike where they
// used to differ (a wire of one point, the wire number after the largest).
#include "workbench/grid_wiring.h"

#include <gtest/gtest.h>

#include <climits>

#include "workbench/grid_junctions.h"

namespace vt {
namespace {

Wire wire(int number, std::vector<Point> points) {
    Wire w;
    w.number = number;
    w.points = std::move(points);
    return w;
}

template <class Board>
class GridWiring : public testing::Test {};
using Boards = testing::Types<SchematicBoard, HouseholdLab>;
TYPED_TEST_SUITE(GridWiring, Boards);

TYPED_TEST(GridWiring, AWireOfOnePointRunsNowhereSoAnEndThereJoinsTheTerminal) {
    TypeParam board;
    // As only a damaged file holds it: a "wire" of one point on the node.
    board.wires = {wire(1, {{3, 4}}), wire(2, {{0, 0}, {0, 6}})};
    board.next_wire_id = 2;
    EXPECT_EQ(find_grid_wire_at(board.wires, {3, 4}), GridWireAt{});
    EXPECT_EQ(find_grid_wire_at(board.wires, {0, 4}), (GridWireAt{2, 2, 0}));
    join_grid_wire_end(board, {3, 4}, 7, true, [](GridPoint) { return TerminalName("电灯1∧"); });
    ASSERT_EQ(board.junctions.size(), 1u);
    EXPECT_EQ(board.junctions[0].starting_wires, std::vector<int>{7});
    EXPECT_EQ(board.junctions[0].terminals, std::vector<TerminalName>{"电灯1∧"});
    EXPECT_EQ(board.wires.size(), 2u);
}

TYPED_TEST(GridWiring, ACutAfterTheLargestNumberTakesTheSmallestFreeOne) {
    TypeParam board;
    board.wires = {wire(1, {{0, 0}, {8, 0}}), wire(INT_MAX, {{0, 2}, {4, 2}})};
    upsert_junction(board.junctions, {4, 2}, 0, 0, INT_MAX, 0, "", "甲");
    board.next_wire_id = INT_MAX;
    split_grid_wire(board, 5, 0, "", find_grid_wire_at(board.wires, {3, 0}), {3, 0});
    ASSERT_EQ(board.wires.size(), 3u);
    EXPECT_EQ(board.wires[1].number, 2);  // 1 and the largest are taken
    EXPECT_EQ(board.wires[0].points, (std::vector<Point>{{0, 0}, {3, 0}}));
    EXPECT_EQ(board.wires[1].points, (std::vector<Point>{{3, 0}, {8, 0}}));
    EXPECT_EQ(board.next_wire_id, INT_MAX);
}

}  // namespace
}  // namespace vt
