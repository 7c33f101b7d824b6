#include <gtest/gtest.h>

#include "workbench/grid_junctions.h"

namespace vt {
namespace {

Junction junction(GridPoint p, std::vector<int> s, std::vector<int> e, std::vector<TerminalName> n, int dot) {
    Junction j;
    j.point = p;
    j.starting_wires = std::move(s);
    j.ending_wires = std::move(e);
    j.terminals = std::move(n);
    j.dot = dot;
    return j;
}

TEST(GridJunctions, UpsertAddsMembersOnceAndSetsTheDotFromThree) {
    std::vector<Junction> js;
    upsert_junction(js, {2, 3}, 0, 0, 0, 0, "电灯1∧", "电源1∨");
    ASSERT_EQ(js.size(), 1u);
    EXPECT_EQ(js[0], junction({2, 3}, {}, {}, {"电灯1∧", "电源1∨"}, 0));
    // One more member makes a branching point.
    upsert_junction(js, {2, 3}, 4, 0, 0, 0, "", "");
    EXPECT_EQ(js[0], junction({2, 3}, {4}, {}, {"电灯1∧", "电源1∨"}, 1));
    // What the junction holds already is not added again.
    upsert_junction(js, {2, 3}, 4, 4, 0, 0, "电灯1∧", "");
    EXPECT_EQ(js[0], junction({2, 3}, {4}, {}, {"电灯1∧", "电源1∨"}, 1));
    // Another point gets its own junction, numbers in argument order.
    upsert_junction(js, {5, 3}, 7, 2, 9, 0, "", "");
    ASSERT_EQ(js.size(), 2u);
    EXPECT_EQ(js[1], junction({5, 3}, {7, 2}, {9}, {}, 1));
}

TEST(GridJunctions, ReplaceRenamesDropsAndRemovesJunctionsOfOneMember) {
    std::vector<Junction> js = {
        junction({1, 1}, {5}, {}, {"电灯1∧"}, 0),
        junction({2, 1}, {5, 6}, {3}, {"电阻1∨"}, 1),
        junction({3, 1}, {9}, {5}, {}, 0),
    };
    // The name goes: the two-member junction loses it and is removed; the four-member one keeps three.
    replace_in_junctions(js, 0, 0, 0, 0, "电灯1∧", "");
    ASSERT_EQ(js.size(), 2u);
    replace_in_junctions(js, 0, 0, 0, 0, "电阻1∨", "");
    EXPECT_EQ(js[0], junction({2, 1}, {5, 6}, {3}, {}, 1));
    // Wire 5 becomes wire 9 where it starts; the ending list is left alone.
    replace_in_junctions(js, 5, 9, 0, 0, "", "");
    EXPECT_EQ(js[0], junction({2, 1}, {9, 6}, {3}, {}, 1));
    EXPECT_EQ(js[1], junction({3, 1}, {9}, {5}, {}, 0));
    // Dropping an ending number leaves a junction of one member, which goes.
    replace_in_junctions(js, 0, 0, 5, 0, "", "");
    ASSERT_EQ(js.size(), 1u);
    EXPECT_EQ(js[0].point, (GridPoint{2, 1}));
}

TEST(GridJunctions, AReplacementAlreadyListedIsNotListedTwice) {
    std::vector<Junction> js = {junction({4, 4}, {5, 9, 2}, {}, {}, 1)};
    replace_in_junctions(js, 5, 9, 0, 0, "", "");
    EXPECT_EQ(js[0], junction({4, 4}, {9, 2}, {}, {}, 0));
    js = {junction({4, 4}, {}, {1}, {"a∧", "b∨"}, 1)};
    replace_in_junctions(js, 0, 0, 0, 0, "a∧", "b∨");
    EXPECT_EQ(js[0], junction({4, 4}, {}, {1}, {"b∨"}, 0));
}

}  // namespace
}  // namespace vt
