// The builder's own reduction passes, each on small nets written out by hand.
#include <gtest/gtest.h>

#include "diagram/builder_passes.h"
#include "diagram/tokens.h"

namespace vt {
namespace {

// A work record whose table holds the virtual source and `filler` plain
// composites "拟组件2" … before any composite the test adds itself.
DiagramWork work(NetList nets, int filler = 0) {
    DiagramWork w;
    w.nets = std::move(nets);
    w.table.push_back({"拟电源1", "*", {"", "电源1∧", ""}, {""}, 0, 1, 1});
    w.counter = 1;
    for (int i = 0; i < filler; ++i) {
        PseudoComponent c;
        c.merge_operator = "-";
        c.width = 1;
        c.height = 1;
        append_composite(w, c);
    }
    return w;
}

// Appends a composite with the given fields and answers its name.
std::string add(DiagramWork& w, const std::string& op, TextList parts, TextList dirs, double width, double height) {
    PseudoComponent c;
    c.merge_operator = op;
    c.parts = std::move(parts);
    c.dirs = std::move(dirs);
    c.width = width;
    c.height = height;
    return append_composite(w, c);
}

const PseudoComponent& last(const DiagramWork& w) { return w.table.back(); }

// ---- Degenerate three-terminal pass ------------------------------------------------

TEST(DegeneratePass, ParallelSwitchesStraightAndCrossed) {
    DiagramWork w = work({{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●", "C∧"}});
    ASSERT_TRUE(reduce_degenerate_three_terminal(w));
    ASSERT_EQ(w.counter, 2);
    EXPECT_EQ(last(w).name, "拟组件2");
    EXPECT_EQ(last(w).merge_operator, "\u2261");
    EXPECT_EQ(last(w).parts, (TextList{"K1○", "K2○"}));
    EXPECT_EQ(last(w).dirs, TextList{""});
    EXPECT_EQ(last(w).width, 2.5);
    EXPECT_EQ(last(w).height, 2.25);
    EXPECT_EQ(w.nets, (NetList{{"拟组件2◎", "A∧"}, {"拟组件2○", "B∧"}, {"拟组件2●", "C∧"}}));

    DiagramWork crossed = work({{"K1◎", "K2◎", "A∧"}, {"K1○", "K2●", "B∧"}, {"K1●", "K2○", "C∧"}});
    ASSERT_TRUE(reduce_degenerate_three_terminal(crossed));
    EXPECT_EQ(last(crossed).parts, (TextList{"K1○", "K2●"}));
    EXPECT_EQ(crossed.nets, (NetList{{"拟组件2◎", "A∧"}, {"拟组件2○", "B∧"}, {"拟组件2●", "C∧"}}));
}

TEST(DegeneratePass, AThirdMemberMergesAfterTheRestart) {
    // The first composite comes before K3 in the list of names.
    DiagramWork w = work({{"K1◎", "K2◎", "K3◎", "A∧"}, {"K1○", "K2○", "K3○", "B∧"}, {"K1●", "K2●", "K3●", "C∧"}});
    ASSERT_TRUE(reduce_degenerate_three_terminal(w));
    ASSERT_EQ(w.counter, 3);
    EXPECT_EQ(last(w).parts, (TextList{"K1○", "K2○", "K3○"}));
    EXPECT_EQ(last(w).width, 3.5);
    EXPECT_EQ(last(w).height, 3.25);
    EXPECT_EQ(w.nets, (NetList{{"拟组件3◎", "A∧"}, {"拟组件3○", "B∧"}, {"拟组件3●", "C∧"}}));

    // K3 first: the pair (K3, K1) merges first, and K2 joins it.
    DiagramWork k3 = work({{"K3◎", "K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "K3○", "B∧"}, {"K1●", "K2●", "K3●", "C∧"}});
    ASSERT_TRUE(reduce_degenerate_three_terminal(k3));
    EXPECT_EQ(last(k3).parts, (TextList{"K3○", "K1○", "K2○"}));
}

TEST(DegeneratePass, TwoCompositesInParallel) {
    DiagramWork w = work({{"拟组件2◎", "拟组件3◎", "A∧"}, {"拟组件2○", "拟组件3●", "B∧"}, {"拟组件2●", "拟组件3○", "C∧"}});
    add(w, "\u2261", {"K1○", "K2○"}, {""}, 2.5, 2.25);
    add(w, "\u2261", {"K3○", "K4●"}, {""}, 3.5, 3.25);
    ASSERT_TRUE(reduce_degenerate_three_terminal(w));
    EXPECT_EQ(last(w).width, 2.5 + 3.5 - 0.5);
    EXPECT_EQ(last(w).height, 2.25 + 3.25 - 0.25);
    // Met crossed: the second one's ends are exchanged in the table first.
    EXPECT_EQ(w.table[2].parts, (TextList{"K3●", "K4○"}));
    EXPECT_EQ(last(w).parts, (TextList{"K1○", "K2○", "K3●", "K4○"}));

    // A composite and a plain member.
    DiagramWork mixed = work({{"拟组件2◎", "K◎", "A∧"}, {"拟组件2○", "K○", "B∧"}, {"拟组件2●", "K●", "C∧"}});
    add(mixed, "\u2261", {"K1○", "K2○"}, {""}, 2.5, 2.25);
    ASSERT_TRUE(reduce_degenerate_three_terminal(mixed));
    EXPECT_EQ(last(mixed).width, 3.5);
    EXPECT_EQ(last(mixed).height, 3.25);
    EXPECT_EQ(last(mixed).parts, (TextList{"K1○", "K2○", "K○"}));
}

TEST(DegeneratePass, NoMergeChangesNothing) {
    const NetList nets{{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "B∧"}, {"K1●", "C∧"}, {"K2●", "D∧"}};
    DiagramWork w = work(nets);
    EXPECT_FALSE(reduce_degenerate_three_terminal(w));
    EXPECT_EQ(w.nets, nets);
    EXPECT_EQ(w.counter, 1);
}

TEST(DegeneratePass, DanglingPortsTurnTheNewCompositeIntoATwoTerminalOne) {
    struct Case {
        const char* what;
        NetList nets;  // K1 and K2 in parallel; their nets after the merge decide
        std::string op, dir;
        double width, height;
        NetList after;
    } cases[] = {
        {"common alone", {{"K1◎", "K2◎"}, {"K1○", "K2○", "A∧"}, {"K1●", "K2●", "B∧"}}, "\\", "左", 2.5, 2.25,
         {{}, {"拟组件2∧", "A∧"}, {"拟组件2∨", "B∧"}}},
        {"○ alone", {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○"}, {"K1●", "K2●", "B∧"}}, "/", "左", 2.75, 2.375,
         {{"拟组件2∧", "A∧"}, {}, {"拟组件2∨", "B∧"}}},
        {"● alone", {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●"}}, "/", "右", 2.75, 2.375,
         {{"拟组件2∧", "A∧"}, {"拟组件2∨", "B∧"}, {}}},
        {"◎ and ○ alone", {{"K1◎", "K2◎"}, {"K1○", "K2○"}, {"K1●", "K2●", "B∧"}}, "\u2234", "右", 2.5, 2.25,
         {{}, {}, {"拟组件2∧", "B∧"}}},
        {"◎ and ● alone", {{"K1◎", "K2◎"}, {"K1○", "K2○", "A∧"}, {"K1●", "K2●"}}, "\u2234", "左", 2.5, 2.25,
         {{}, {"拟组件2∧", "A∧"}, {}}},
        {"○ and ● alone", {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○"}, {"K1●", "K2●"}}, "\u2235", "左", 2.75, 2.375,
         {{"拟组件2∧", "A∧"}, {}, {}}},
        {"all alone: stays", {{"K1◎", "K2◎"}, {"K1○", "K2○"}, {"K1●", "K2●"}}, "\u2261", "", 2.5, 2.25,
         {{"拟组件2◎"}, {"拟组件2○"}, {"拟组件2●"}}},
    };
    for (const Case& c : cases) {
        DiagramWork w = work(c.nets);
        ASSERT_TRUE(reduce_degenerate_three_terminal(w)) << c.what;
        EXPECT_EQ(w.counter, 2) << c.what;
        EXPECT_EQ(last(w).merge_operator, c.op) << c.what;
        EXPECT_EQ(last(w).dirs, TextList{c.dir}) << c.what;
        EXPECT_EQ(last(w).parts, (TextList{"K1○", "K2○"})) << c.what;
        EXPECT_EQ(last(w).width, c.width) << c.what;
        EXPECT_EQ(last(w).height, c.height) << c.what;
        EXPECT_EQ(w.nets, c.after) << c.what;
    }
}

// ---- Self-loop and dangling passes ------------------------------------------------

TEST(SelfLoopPass, WrapsLoopedElementsInOrder) {
    DiagramWork w = work({{"拟电源1∧", "R1∧", "拟组件2∨", "R1∨"}, {"拟组件2∧", "拟电源1∨", "R2∨", "R2∧"}, {"拟电源1∧", "拟电源1∨"}},
                         0);
    add(w, "-", {"X∧", "Y∧"}, {""}, 2, 1.5);
    // 拟组件2's two terminals lie in different nets: not looped.
    ASSERT_TRUE(reduce_self_looped_element(w));
    ASSERT_EQ(w.counter, 4);
    EXPECT_EQ(w.table[2].name, "拟组件3");
    EXPECT_EQ(w.table[2].merge_operator, "@");
    EXPECT_EQ(w.table[2].parts, TextList{"R1∧"});
    EXPECT_EQ(w.table[2].width, 1.25);
    EXPECT_EQ(w.table[2].height, 1.125);
    EXPECT_EQ(w.table[3].parts, TextList{"R2∧"});
    EXPECT_EQ(w.nets, (NetList{{"拟电源1∧", "拟组件3∧", "拟组件2∨"}, {"拟组件2∧", "拟电源1∨", "拟组件4∧"}, {"拟电源1∧", "拟电源1∨"}}));

    // A looped composite is wrapped with its stored size.
    DiagramWork c = work({{"拟组件2∧", "拟组件2∨", "A∧"}});
    add(c, "|", {"X∧", "Y∧"}, {""}, 1.5, 2);
    ASSERT_TRUE(reduce_self_looped_element(c));
    EXPECT_EQ(last(c).width, 1.75);
    EXPECT_EQ(last(c).height, 2.125);
    EXPECT_FALSE(reduce_self_looped_element(c));
}

TEST(DanglingPass, PartsHangingFromOneNetBecomeOneComposite) {
    DiagramWork w = work({{"拟电源1∧", "R1∧", "R2∨", "R3∧", "X∧"}, {"R1∨"}, {"R3∨", "Y∧"}, {"X∨", "拟电源1∨"}});
    // R1 (far end alone) and R2 (far end nowhere) dangle; R3's far end shares a net.
    ASSERT_TRUE(reduce_dangling_element(w));
    EXPECT_EQ(last(w).merge_operator, "&");
    EXPECT_EQ(last(w).parts, (TextList{"R1∧", "R2∨"}));
    EXPECT_EQ(last(w).width, 1.25);
    EXPECT_EQ(last(w).height, 2.0);
    EXPECT_EQ(w.nets, (NetList{{"拟电源1∧", "拟组件2∧", "R3∧", "X∧"}, {}, {"R3∨", "Y∧"}, {"X∨", "拟电源1∨"}}));

    DiagramWork three = work({{"A∧", "R1∧", "R2∧", "R3∧"}, {"R1∨"}, {"R2∨"}, {"R3∨"}, {"A∨", "B∧"}});
    ASSERT_TRUE(reduce_dangling_element(three));
    EXPECT_EQ(last(three).parts, (TextList{"R1∧", "R2∧", "R3∧"}));
    EXPECT_EQ(last(three).width, 1.25);
    EXPECT_EQ(last(three).height, 3.0);
    EXPECT_EQ(three.nets, (NetList{{"A∧", "拟组件2∧"}, {}, {}, {}, {"A∨", "B∧"}}));

    // A net of exactly two entries is never merged; the source and ports never count.
    const NetList pair{{"R1∧", "R2∧"}, {"R1∨"}, {"R2∨"}};
    DiagramWork two = work(pair);
    EXPECT_FALSE(reduce_dangling_element(two));
    EXPECT_EQ(two.nets, pair);
    DiagramWork source = work({{"拟电源1∧", "R1∧", "E○"}, {"R1∨"}, {"拟电源1∨"}});
    EXPECT_FALSE(reduce_dangling_element(source));

    // A terminal held twice by its net is one part: alone it is no group, and
    // with another it is grouped once (before, the pair of copies merged into
    // a composite held twice again, without end).
    const NetList repeated{{"A∧", "R1∧", "R1∧"}, {"R1∨"}, {"A∨", "B∧"}};
    DiagramWork twice = work(repeated);
    EXPECT_FALSE(reduce_dangling_element(twice));
    EXPECT_EQ(twice.nets, repeated);
    DiagramWork with_another = work({{"A∧", "R1∧", "R1∧", "R2∧"}, {"R1∨"}, {"A∨", "B∧"}});
    ASSERT_TRUE(reduce_dangling_element(with_another));
    EXPECT_EQ(last(with_another).parts, (TextList{"R1∧", "R2∧"}));
}

// ---- Cross-pattern pass --------------------------------------------------------------

TEST(CrossPass, BridgesAcrossTheTerminalPairs) {
    struct Case {
        const char* what;
        NetList nets;
        std::string op;
        TextList parts;
        double width, height;
    } cases[] = {
        {"○–●", {{"E○", "R∧", "A∧"}, {"E●", "R∨", "B∧"}, {"E◎", "C∧"}}, "\u253F", {"E○", "R∧"}, 1.5, 2.0},
        {"○–●, the other way round", {{"E○", "R∨", "A∧"}, {"E●", "R∧", "B∧"}, {"E◎", "C∧"}}, "\u253F", {"E○", "R∨"}, 1.5, 2.0},
        {"○–◎", {{"E○", "R∧", "A∧"}, {"E●", "B∧"}, {"E◎", "R∨", "C∧"}}, "\u253E", {"E○", "R∧"}, 2.5, 2.375},
        {"●–◎, R∧ at ◎", {{"E○", "A∧"}, {"E●", "R∨", "B∧"}, {"E◎", "R∧", "C∧"}}, "\u2546", {"E○", "R∧"}, 2.5, 2.375},
        {"○–◎ and ●–◎",
         {{"E○", "S∧", "A∧"}, {"E●", "R∨", "B∧"}, {"E◎", "R∧", "S∨", "C∧"}},
         "\u2540",
         {"E○", "S∧", "R∧"},
         3.5,
         2.375},
        {"○–● and ○–◎",
         {{"E○", "R∧", "S∧", "A∧"}, {"E●", "R∨", "B∧"}, {"E◎", "S∨", "C∧"}},
         "\u2541",
         {"E○", "R∧", "S∧"},
         2.5,
         3.375},
        {"○–● and ●–◎",
         {{"E○", "R∧", "A∧"}, {"E●", "R∨", "S∨", "B∧"}, {"E◎", "S∧", "C∧"}},
         "\u2549",
         {"E○", "R∧", "S∧"},
         2.5,
         3.375},
        {"all three pairs",
         {{"E○", "R∧", "S∧", "A∧"}, {"E●", "R∨", "T∨", "B∧"}, {"E◎", "S∨", "T∧", "C∧"}},
         "\u2542",
         {"E○", "R∧", "S∧", "T∧"},
         3.5,
         3.375},
    };
    for (const Case& c : cases) {
        DiagramWork w = work(c.nets);
        ASSERT_TRUE(reduce_cross_patterns(w)) << c.what;
        EXPECT_EQ(w.counter, 2) << c.what;
        EXPECT_EQ(last(w).merge_operator, c.op) << c.what;
        EXPECT_EQ(last(w).parts, c.parts) << c.what;
        EXPECT_EQ(last(w).dirs, TextList{"左"}) << c.what;
        EXPECT_EQ(last(w).width, c.width) << c.what;
        EXPECT_EQ(last(w).height, c.height) << c.what;
        EXPECT_EQ(w.nets, (NetList{{"拟组件2○", "A∧"}, {"拟组件2●", "B∧"}, {"拟组件2◎", "C∧"}})) << c.what;
    }
}

TEST(CrossPass, TwoBridgesOnOnePairNestInTwoSweeps) {
    DiagramWork w = work({{"E○", "R∧", "S∧", "A∧"}, {"E●", "R∨", "S∨", "B∧"}, {"E◎", "C∧"}});
    ASSERT_TRUE(reduce_cross_patterns(w));
    ASSERT_EQ(w.counter, 3);
    // S comes later in name order: it is absorbed first.
    EXPECT_EQ(w.table[1].parts, (TextList{"E○", "S∧"}));
    EXPECT_EQ(w.table[2].parts, (TextList{"拟组件2○", "R∧"}));
    EXPECT_EQ(w.table[2].width, 2.0);
    EXPECT_EQ(w.table[2].height, 3.0);
    EXPECT_EQ(w.nets, (NetList{{"拟组件3○", "A∧"}, {"拟组件3●", "B∧"}, {"拟组件3◎", "C∧"}}));
}

TEST(CrossPass, WhatIsNoBridge) {
    const NetList nets{{"E○", "拟电源1∧", "R∧", "R∨"}, {"E●", "拟电源1∨", "F○"}, {"E◎", "F●"}, {"F◎", "A∧"}};
    DiagramWork w = work(nets);
    EXPECT_FALSE(reduce_cross_patterns(w));
    EXPECT_EQ(w.nets, nets);
    EXPECT_EQ(w.counter, 1);
}

// ---- Three-terminal dangling-part pass -----------------------------------------------

TEST(DanglingPartPass, OneOrTwoPartsHangingFromTheTerminals) {
    // A∧ and B∧ sit on E's other terminals; their far ends share a busy net.
    const Net busy{"A∨", "B∨", "Z∧"};
    struct Case {
        const char* what;
        NetList nets;
        std::string op, dir;
        TextList parts;
        double width, height;
        NetList after;
    } cases[] = {
        {"row 1: at ○",
         {{"变阻器1○", "电阻1∧"}, {"电阻1∨"}, {"变阻器1◎", "A∧"}, {"变阻器1●", "B∧"}},
         "!", "左", {"变阻器1◎", "电阻1∧"}, 2, 2.25,
         {{}, {}, {"拟组件2∧", "A∧"}, {"拟组件2∨", "B∧"}}},
        {"row 2: at ●",
         {{"E○", "A∧"}, {"E◎", "B∧"}, {"E●", "R∨"}, {"R∧"}},
         "!", "右", {"E◎", "R∨"}, 2, 2.25,
         {{"拟组件2∨", "A∧"}, {"拟组件2∧", "B∧"}, {}, {}}},
        {"row 3: at ◎",
         {{"E○", "A∧"}, {"E◎", "R∧"}, {"E●", "B∧"}},
         "$", "左", {"E○", "R∧"}, 2.75, 2,
         {{"拟组件2∧", "A∧"}, {}, {"拟组件2∨", "B∧"}}},
        {"row 4: at both ends",
         {{"E○", "R∧"}, {"E◎", "A∧"}, {"E●", "S∧"}, {"R∨"}, {"S∨"}},
         "^", "左", {"E◎", "R∧", "S∧"}, 2.5, 2.125,
         {{}, {"拟组件2∧", "A∧"}, {}, {}, {}}},
        {"row 5: at ◎ and ●",
         {{"E○", "A∧"}, {"E◎", "R∧"}, {"E●", "S∧"}},
         "~", "左", {"E○", "R∧", "S∧"}, 2.25, 2,
         {{"拟组件2∧", "A∧"}, {}, {}}},
        {"row 6: at ◎ and ○",
         {{"E○", "S∧"}, {"E◎", "R∧"}, {"E●", "A∧"}},
         "~", "右", {"E●", "R∧", "S∧"}, 2.25, 2,
         {{}, {}, {"拟组件2∧", "A∧"}}},
    };
    for (Case& c : cases) {
        c.nets.push_back(busy);
        c.after.push_back(busy);
        DiagramWork w = work(c.nets);
        ASSERT_TRUE(reduce_source_three_terminal_patterns(w)) << c.what;
        EXPECT_EQ(w.counter, 2) << c.what;
        EXPECT_EQ(last(w).merge_operator, c.op) << c.what;
        EXPECT_EQ(last(w).dirs, TextList{c.dir}) << c.what;
        EXPECT_EQ(last(w).parts, c.parts) << c.what;
        EXPECT_EQ(last(w).width, c.width) << c.what;
        EXPECT_EQ(last(w).height, c.height) << c.what;
        EXPECT_EQ(w.nets, c.after) << c.what;
    }

    // A one-terminal composite hanging at E○ counts as a dangling part.
    DiagramWork w = work({{"E○", "拟组件2∧"}, {"E◎", "A∧"}, {"E●", "B∧"}, busy}, 1);
    w.table[1].width = 2;
    ASSERT_TRUE(reduce_source_three_terminal_patterns(w));
    EXPECT_EQ(last(w).name, "拟组件3");
    EXPECT_EQ(last(w).parts, (TextList{"E◎", "拟组件2∧"}));
    EXPECT_EQ(last(w).width, 3);
    EXPECT_EQ(last(w).height, 2.25);
}

TEST(DanglingPartPass, WhatIsNoDanglingPart) {
    const Net busy{"A∨", "B∨", "C∨", "D∨", "Z∧"};
    const NetList cases[] = {
        // parts at all three terminals
        {{"E○", "R∧"}, {"E◎", "S∧"}, {"E●", "T∧"}},
        // the virtual source
        {{"E○", "拟电源1∧"}, {"E◎", "A∧"}, {"E●", "B∧"}, busy},
        // a net of three entries
        {{"E○", "R∧", "P∧"}, {"E◎", "A∧"}, {"E●", "B∧"}, busy},
        // the partner's other terminal shares a net
        {{"E○", "R∧"}, {"R∨", "P∧"}, {"E◎", "A∧"}, {"E●", "B∧"}, busy},
        // the partner is a port of another element
        {{"E○", "F◎"}, {"E◎", "A∧"}, {"E●", "B∧"}, {"F○", "C∧"}, {"F●", "D∧"}, busy},
    };
    for (const NetList& nets : cases) {
        DiagramWork w = work(nets);
        EXPECT_FALSE(reduce_source_three_terminal_patterns(w));
        EXPECT_EQ(w.nets, nets);
    }
    EXPECT_EQ(find_dangling_part({{"E○", "R∧"}, {"R∨"}, {"E○", "S∧"}}, "E○"), "S∧");  // the later net wins
    EXPECT_EQ(find_dangling_part({{"E○", "拟电源1∧"}}, "E○"), "");
    EXPECT_EQ(find_dangling_part({{"E○", "拟电源1◎"}}, "E○"), "");  // a port in any case
}

TEST(DanglingPartPass, AfterAMergeTheListStartsAgain) {
    // E1 comes first, but only E2's composite, hanging from E1○, dangles.
    DiagramWork w = work({{"E1○", "E2◎"}, {"E1◎", "A∧", "P∧"}, {"E1●", "B∧", "Q∧"}, {"E2○", "R∧"}, {"R∨"}, {"E2●"}});
    ASSERT_TRUE(reduce_source_three_terminal_patterns(w));
    ASSERT_EQ(w.counter, 3);
    EXPECT_EQ(w.table[1].parts, (TextList{"E2◎", "R∧"}));
    EXPECT_EQ(w.table[2].parts, (TextList{"E1◎", "拟组件2∧"}));
    EXPECT_EQ(w.table[2].width, 3);
    EXPECT_EQ(w.table[2].height, 3.5);
}

// ---- Rework of ! and $ ---------------------------------------------------------------

TEST(ReworkPass, ASecondDanglingPartCompletesTheComposite) {
    // With real elements the sizes are those of a "^" or "~" made at once:
    // 2.5 by 2.125 and 2.25 by 2.
    struct Case {
        const char* what;
        std::string op, dir;
        TextList parts;
        NetList nets;
        std::string new_op, new_dir;
        TextList new_parts;
        double width, height;
        NetList after;
    } cases[] = {
        {"row 1", "!", "左", {"变阻器1◎", "电阻1∧"},
         {{"拟组件4∧", "A∧", "Z∧"}, {"拟组件4∨", "电阻2∧"}, {"电阻2∨"}},
         "^", "左", {"变阻器1◎", "电阻1∧", "电阻2∧"}, 2.5, 2.125,
         {{"拟组件4∧", "A∧", "Z∧"}, {}, {}}},
        {"row 2", "!", "右", {"E◎", "R∨"},
         {{"拟组件4∧", "A∧", "Z∧"}, {"拟组件4∨", "S∧"}, {"S∨"}},
         "^", "左", {"E◎", "S∧", "R∨"}, 2.5, 2.125,
         {{"拟组件4∧", "A∧", "Z∧"}, {}, {}}},
        {"row 3", "$", "左", {"E○", "R∧"},
         {{"拟组件4∧", "A∧", "Z∧"}, {"拟组件4∨", "S∧"}, {"S∨"}},
         "~", "左", {"E○", "R∧", "S∧"}, 2.25, 2,
         {{"拟组件4∧", "A∧", "Z∧"}, {}, {}}},
        {"row 4", "!", "左", {"变阻器1◎", "电阻1∧"},
         {{"拟组件4∧", "电阻2∧"}, {"电阻2∨"}, {"拟组件4∨", "B∧", "Z∧"}},
         "~", "右", {"变阻器1●", "电阻2∧", "电阻1∧"}, 2.25, 2,
         {{}, {}, {"拟组件4∧", "B∧", "Z∧"}}},
        {"row 5", "!", "右", {"E◎", "R∨"},
         {{"拟组件4∧", "S∧"}, {"S∨"}, {"拟组件4∨", "B∧", "Z∧"}},
         "~", "左", {"E○", "S∧", "R∨"}, 2.25, 2,
         {{}, {}, {"拟组件4∧", "B∧", "Z∧"}}},
        {"row 6", "$", "左", {"E○", "R∧"},
         {{"拟组件4∧", "S∧"}, {"S∨"}, {"拟组件4∨", "B∧", "Z∧"}},
         "~", "右", {"E●", "R∧", "S∧"}, 2.25, 2,
         {{}, {}, {"拟组件4∧", "B∧", "Z∧"}}},
    };
    for (const Case& c : cases) {
        DiagramWork w = work(c.nets, 2);
        add(w, c.op, c.parts, {c.dir}, 2, 2.25);
        ASSERT_TRUE(rework_bang_dollar_composites(w)) << c.what;
        EXPECT_EQ(w.counter, 4) << c.what;
        const PseudoComponent& r = w.table[3];
        EXPECT_EQ(r.name, "拟组件4") << c.what;
        EXPECT_EQ(r.merge_operator, c.new_op) << c.what;
        EXPECT_EQ(r.dirs, TextList{c.new_dir}) << c.what;
        EXPECT_EQ(r.parts, c.new_parts) << c.what;
        EXPECT_EQ(r.width, c.width) << c.what;
        EXPECT_EQ(r.height, c.height) << c.what;
        EXPECT_EQ(w.nets, c.after) << c.what;
    }
}

// The element with one part dangling, and a second part dangling later, ends
// as the element with both parts dangling at once: operator, directions,
// parts, width and height alike. The parts are composites of sizes of their
// own, so that every size term shows which part it reads.
TEST(ReworkPass, TheReworkedCompositeIsTheOneMadeAtOnce) {
    struct Case {
        int row;
        std::string first, second;  // the ports the parts dangle at, in the order they turn up
    } cases[] = {{1, "○", "●"}, {2, "●", "○"}, {3, "◎", "●"}, {4, "○", "◎"}, {5, "●", "◎"}, {6, "◎", "○"}};
    const std::string e = "拟组件2", x1 = "拟组件3", x2 = "拟组件4";
    auto sized = [&](NetList nets) {
        DiagramWork w = work(std::move(nets));
        add(w, "-", {}, {""}, 1.75, 1.5);  // the element E, a three-terminal composite
        add(w, "-", {}, {""}, 1.25, 2.5);  // the first part
        add(w, "-", {}, {""}, 2.25, 0.75); // the second part
        return w;
    };
    // A port's net: the dangling part's token, or two tokens of the rest of the circuit.
    auto net_of = [&](const std::string& port, const std::string& part) -> Net {
        if (!part.empty()) return {e + port, part + "∧"};
        return {e + port, "A" + port + "∧", "B" + port + "∧"};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        NetList at_once, one_by_one;
        for (const std::string port : {"○", "◎", "●"}) {
            const std::string part = port == c.first ? x1 : port == c.second ? x2 : "";
            at_once.push_back(net_of(port, part));
            one_by_one.push_back(net_of(port, port == c.first ? x1 : ""));
        }
        at_once.insert(at_once.end(), {{x1 + "∨"}, {x2 + "∨"}});
        one_by_one.push_back({x1 + "∨"});

        DiagramWork direct = sized(at_once);
        ASSERT_TRUE(reduce_source_three_terminal_patterns(direct));
        DiagramWork later = sized(one_by_one);
        ASSERT_TRUE(reduce_source_three_terminal_patterns(later));
        ASSERT_FALSE(rework_bang_dollar_composites(later));
        // The second part turns up beside the composite's terminal that took its port's net.
        for (Net& net : later.nets)
            if (net.size() == 3 && net[1] == "A" + c.second + "∧") net = {net[0], x2 + "∧"};
        later.nets.push_back({x2 + "∨"});
        ASSERT_TRUE(rework_bang_dollar_composites(later));

        const PseudoComponent& made = direct.table.back();
        const PseudoComponent& reworked = later.table.back();
        EXPECT_EQ(reworked.merge_operator, made.merge_operator);
        EXPECT_EQ(reworked.dirs, made.dirs);
        EXPECT_EQ(reworked.parts, made.parts);
        EXPECT_EQ(reworked.width, made.width);
        EXPECT_EQ(reworked.height, made.height);
    }
}

TEST(ReworkPass, WhatIsLeftAlone) {
    struct Case {
        const char* what;
        std::string op;
        NetList nets;
    } cases[] = {
        {"parts at both terminals", "!", {{"拟组件2∧", "R∧"}, {"R∨"}, {"拟组件2∨", "S∧"}, {"S∨"}}},
        {"at neither", "!", {{"拟组件2∧", "A∧", "B∧"}, {"拟组件2∨", "C∧", "D∧"}}},
        {"only the virtual source", "!", {{"拟组件2∧", "A∧", "B∧"}, {"拟组件2∨", "拟电源1∨"}}},
        {"another operator", "&", {{"拟组件2∧", "A∧", "B∧"}, {"拟组件2∨", "S∧"}, {"S∨"}}},
        {"\"$\" facing right", "$", {{"拟组件2∧", "A∧", "B∧"}, {"拟组件2∨", "S∧"}, {"S∨"}}},
    };
    for (const Case& c : cases) {
        DiagramWork w = work(c.nets);
        add(w, c.op, {"E◎", "R∧"}, {std::string(c.op) == "$" ? "右" : "左"}, 2, 2.25);
        const CompositeTable before = w.table;
        EXPECT_FALSE(rework_bang_dollar_composites(w)) << c.what;
        EXPECT_EQ(w.nets, c.nets) << c.what;
        EXPECT_EQ(w.table.back().merge_operator, before.back().merge_operator) << c.what;
        EXPECT_EQ(w.table.back().parts, before.back().parts) << c.what;
    }
}

}  // namespace
}  // namespace vt
