// The floating band's order and the tags where the floating parts hung.
#include <gtest/gtest.h>

#include "diagram/floating.h"

namespace vt {
namespace {

TEST(FloatingParts, BandInTheReverseOfTheOrderFound) {
    const std::vector<FloatingSubcircuit> found{{"P∧", 1, 1}, {"Q∨", 2, 1.5}, {"R∧", 1, 3}};
    std::vector<FloatingSubcircuit> band{{"X∧", 1, 1}};
    copy_floating_circuit_records(found, band);  // appended, not replaced
    ASSERT_EQ(band.size(), 4u);
    EXPECT_EQ(band[1].name, "R∧");
    EXPECT_EQ(band[2].name, "Q∨");
    EXPECT_EQ(band[2].width, 2);
    EXPECT_EQ(band[2].height, 1.5);
    EXPECT_EQ(band[3].name, "P∧");
}

TEST(FloatingParts, OneTagPerBandRow) {
    const NetList before{{"电源1∧", "L1∧", "P∧", "Q∧"}, {"L1∨", "电源1∨"}, {"S∧", "P∧"}};
    const std::vector<FloatingSubcircuit> band{
        {"P∧", 1, 1},     // the first net holding it
        {"Z∧", 1, 1},     // in no net: an empty entry keeps the numbers in step
        {"Q∧", 1, 1},     // at the same node as P: a copy of the same net
        {"", 1, 1},
    };
    NetList tags{{"kept"}};
    map_floating_circuits_to_nodes(band, before, {}, tags);
    EXPECT_EQ(tags, (NetList{{"kept"}, before[0], {}, before[0], {}}));
}

}  // namespace
}  // namespace vt
