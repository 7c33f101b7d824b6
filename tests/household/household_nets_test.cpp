// Household conductors: the list operations, the merge and the short tests.
#include <gtest/gtest.h>

#include <random>

#include "household/analysis/household_nets.h"

namespace vt {
namespace {

// Builds a HouseholdNet by aggregate initialisation, which takes wires first, while this helper
// takes terminals first so that most tests can give names alone with no wires.
HouseholdNet net(std::vector<std::string> terminals, std::vector<int> wires = {}) {
    return HouseholdNet{std::move(wires), std::move(terminals)};
}

// The distinct helpers keep the first occurrence of each value in input order, so {3, 1, 3, 2, 1}
// gives {3, 1, 2}. The intersect helpers return 1 or 0, and an empty list intersects nothing.
TEST(HouseholdLists, Operations) {
    EXPECT_EQ(distinct_ints({3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(distinct_ints({7}), (std::vector<int>{7}));
    EXPECT_EQ(distinct_texts({"b", "a", "b"}), (TextList{"b", "a"}));
    EXPECT_EQ(text_lists_intersect({"a", "b"}, {"c", "b"}), 1);
    EXPECT_EQ(text_lists_intersect({"a"}, {}), 0);
    EXPECT_EQ(int_lists_intersect({1, 2}, {3}), 0);
    EXPECT_EQ(int_lists_intersect({1, 2}, {2}), 1);

    TextList list{"接地1⊥", "电灯1∧", "电源1⊥", "电灯1∧"};
    // Each whole entry that contains the substring is replaced: "接地1⊥" and "电源1⊥" both become "E",
    // while the lamp entries stay as they are.
    replace_texts_containing(list, "⊥", "E");
    EXPECT_EQ(list, (TextList{"E", "电灯1∧", "E", "电灯1∧"}));
    replace_equal_texts(list, "电灯1∧", "L");
    EXPECT_EQ(list, (TextList{"E", "L", "E", "L"}));
    remove_text_from_list(list, "E");
    EXPECT_EQ(list, (TextList{"L", "L"}));
    // The match is by substring, so "电源1" is found inside "电源1◇".
    EXPECT_EQ(list_has_text_containing({"电源1◇"}, "电源1"), 1);
    EXPECT_EQ(list_has_text_containing({"电源1◇"}, "□"), 0);
}

TEST(HouseholdMerge, JoinsBySharedTerminalsAndWires) {
    // Joining is transitive. {a, b} and {c} share nothing, but {b, c} links them, so all three
    // become one net with terminals in first-seen order a, b, c.
    EXPECT_EQ(merge_household_nets({net({"a", "b"}), net({"c"}), net({"b", "c"})}),
              (HouseholdNets{net({"a", "b", "c"})}));
    // Nets that share only a wire number are one conductor as well.
    EXPECT_EQ(merge_household_nets({net({"a"}, {1}), net({"b"}, {2}), net({"c"}, {1, 3})}),
              (HouseholdNets{net({"a", "c"}, {1, 3}), net({"b"}, {2})}));
    EXPECT_TRUE(merge_household_nets({}).empty());
    // A net that absorbs nothing keeps its repeats; one that absorbs loses them.
    EXPECT_EQ(merge_household_nets({net({"a", "a"}), net({"b", "b"}, {4}), net({"c"}, {4})}),
              (HouseholdNets{net({"a", "a"}), net({"b", "c"}, {4})}));
}

// The merge exactly as the procedure describes it, pass by pass.
HouseholdNets merge_by_passes(const HouseholdNets& input) {
    // Each pass takes the front net and absorbs every later net that shares a terminal or a wire
    // with it. A front net that absorbed something goes back to the front of the list for another
    // pass. One that absorbed nothing is final and goes to the result. Nets that were not absorbed
    // keep their relative order.
    HouseholdNets work = input, result;
    while (work.size() >= 2) {
        HouseholdNet f = work.front();
        HouseholdNets rest;
        bool absorbed = false;
        for (std::size_t i = 1; i < work.size(); ++i) {
            const HouseholdNet& n = work[i];
            // The test is made against f as it has grown so far in this pass. With [{a}, {a, b},
            // {b}], the net {b} joins in the same pass because {a, b} was absorbed just before it.
            if (text_lists_intersect(n.terminals, f.terminals) || int_lists_intersect(n.wires, f.wires)) {
                f.terminals.insert(f.terminals.end(), n.terminals.begin(), n.terminals.end());
                f.wires.insert(f.wires.end(), n.wires.begin(), n.wires.end());
                // Repeats are removed only after an absorption, which is why a net that never
                // absorbs keeps {"a", "a"}.
                f.terminals = distinct_texts(f.terminals);
                f.wires = distinct_ints(f.wires);
                absorbed = true;
            } else {
                rest.push_back(n);
            }
        }
        if (absorbed) rest.insert(rest.begin(), f);
        else result.push_back(f);
        work = rest;
    }
    // A single leftover net is appended as it stands, and an empty input adds nothing.
    if (work.size() == 1) result.push_back(work.front());
    return result;
}

TEST(HouseholdMerge, GivesTheResultAndOrderOfThePassByPassProcedure) {
    // A fixed seed makes every failing round repeatable. Each net gets 0 to 3 entries, drawn from
    // a pool of 1 to 40 names so that small pools overlap often, and about a third of the entries
    // are wire numbers.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const int nets = 1 + static_cast<int>(random() % 30);
        const int names = 1 + static_cast<int>(random() % 40);
        HouseholdNets input;
        for (int i = 0; i < nets; ++i) {
            HouseholdNet n;
            const int size = static_cast<int>(random() % 4);
            for (int k = 0; k < size; ++k) {
                if (random() % 3 == 0) n.wires.push_back(static_cast<int>(random() % names));
                else n.terminals.push_back("t" + std::to_string(random() % names));
            }
            input.push_back(n);
        }
        // Equality covers the order of the nets and of their members, not just the grouping.
        ASSERT_EQ(merge_household_nets(input), merge_by_passes(input)) << "round " << round;
    }
}

TEST(HouseholdMerge, LongChainsInReverseOrder) {
    // Each net joins the one before it only: the procedure needs one pass per net.
    HouseholdNets input;
    for (int i = 200; i >= 1; --i) input.push_back(net({"t" + std::to_string(i), "t" + std::to_string(i - 1)}));
    // With {t0} in front, each pass absorbs only the last remaining net, because every earlier net
    // is checked before f grows. Pass one takes {t1, t0}, pass two takes {t2, t1}, and so on for
    // 200 passes.
    input.insert(input.begin(), net({"t0"}));
    EXPECT_EQ(merge_household_nets(input), merge_by_passes(input));
}

TEST(HouseholdShortTests, LiveWithNeutralOrEarth) {
    std::vector<Component> parts(3);
    parts[0].name = "电源1";
    parts[0].kind = KindId::ThreeWireEntry;
    parts[1].name = "接地1";
    parts[1].kind = KindId::Earth;
    parts[2].name = "接地灯1";
    parts[2].kind = KindId::Lamp;
    // The board supplies the kind of each named part, and the earth tests below go by that kind.
    const HouseholdParts board(parts);

    // A live-neutral short needs 电源1◇ and 电源1□ in the same net, and splitting them into two nets
    // gives 0.
    EXPECT_EQ(has_live_neutral_short({net({"电源1◇", "x"}), net({"电源1□"})}), 0);
    EXPECT_EQ(has_live_neutral_short({net({"电源1◇", "电源1□"})}), 1);
    // The entry's own ⊥ terminal and the ⊥ of an Earth-kind part both count as earth.
    EXPECT_EQ(has_live_earth_short({net({"电源1◇", "电源1⊥"})}, board), 1);
    EXPECT_EQ(has_live_earth_short({net({"电源1◇", "接地1⊥"})}, board), 1);
    // Only a part of the earth kind is earth, whatever the names say.
    EXPECT_EQ(has_live_earth_short({net({"电源1◇", "接地灯1∧"})}, board), 0);
    EXPECT_EQ(has_live_earth_short({net({"电源1◇"}), net({"电源1⊥"})}, board), 0);

    // Both the entry's □ and an earth part's ⊥ are return terminals, but the live ◇ is not.
    EXPECT_TRUE(board.is_return_terminal("电源1□"));
    EXPECT_TRUE(board.is_return_terminal("接地1⊥"));
    EXPECT_FALSE(board.is_return_terminal("电源1◇"));
    EXPECT_FALSE(board.is_earth_terminal("接地灯1∨"));
    EXPECT_FALSE(board.is_earth_terminal("接地9⊥"));  // no such part
}

}  // namespace
}  // namespace vt
