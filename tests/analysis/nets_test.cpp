// Text and net helpers: marks are characters, orders are kept, and the net
// merge gives exactly the result of the pairwise procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "analysis/nets.h"

namespace vt {
namespace {

// terminal_component_name drops exactly one trailing character, whether it is a multibyte mark
// such as ∧ or a plain letter, as "R1x" giving "R1" shows; a lone mark gives "" and the empty text
// stays empty.
TEST(TerminalText, ComponentNameDropsOneCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"电源1∧", "电源1"},          {"变阻器1左∧", "变阻器1左"}, {"拟组件12∨", "拟组件12"},
        {"电能表1入∧", "电能表1入"}, {"电源1◇", "电源1"},         {"变阻器1○", "变阻器1"},
        {"∧", ""},                    {"", ""},                     {"R1x", "R1"},
    };
    for (const auto& [token, name] : cases) EXPECT_EQ(terminal_component_name(token), name) << token;
}

// opposite_terminal flips only a final ∧ or ∨, so "∧∧" becomes "∧∨". A text ending in any other
// mark, in a plain character, or empty gives NO_TERMINAL.
TEST(TerminalText, OppositeTerminalSwapsOnlyTheFinalMark) {
    EXPECT_EQ(opposite_terminal("电阻1∧"), "电阻1∨");
    EXPECT_EQ(opposite_terminal("拟组件3∨"), "拟组件3∧");
    EXPECT_EQ(opposite_terminal("∧∧"), "∧∨");
    for (const char* other : {"变阻器1○", "双掷开关1◎", "电源1◇", "", "左∧x"})
        EXPECT_EQ(opposite_terminal(other), std::string(NO_TERMINAL)) << other;
}

// Each token is matched once against the original texts: A∧ becomes B∧, and that new B∧ is not
// rewritten again to C∧. A pair whose new text is empty removes the token.
TEST(TerminalText, SubstituteRewritesInOnePass) {
    Net net{"A∧", "B∧", "C∧", "A∧", "D∧"};
    // A→B and B→C do not chain; C is dropped; duplicates both stay.
    substitute_terminal_names(net, "A∧", "B∧", "B∧", "C∧", "C∧", "");
    // Traced: A∧→B∧, B∧→C∧, C∧ dropped, the second A∧→B∧, D∧ untouched.
    EXPECT_EQ(net, (Net{"B∧", "C∧", "B∧", "D∧"}));

    // Empty old texts of later pairs are skipped, not matched.
    Net other{"X∧", "Y∧"};
    // The ("", "W∧") pair is ignored, X∧ becomes Z∧, and Y∧ maps to "" and is removed.
    substitute_terminal_names(other, "X∧", "Z∧", "", "W∧", "Y∧", "");
    EXPECT_EQ(other, (Net{"Z∧"}));
}

TEST(TerminalText, TextListsStopAtTheFirstEmptyText) {
    TextList list{"old"};
    // The earlier "old" entry is replaced, and "d" is lost because it comes after the empty
    // argument.
    make_text_list(list, "a", "b", "", "d");
    EXPECT_EQ(list, (TextList{"a", "b"}));
    EXPECT_EQ(text_list_contains(list, "b"), 1);
    EXPECT_EQ(text_list_contains(list, "B"), 0);
    // An empty list contains nothing, not even the empty text.
    EXPECT_EQ(text_list_contains({}, ""), 0);
    EXPECT_EQ(has_three_terminal_mark("变阻器1●"), 1);
    // The mark counts wherever it stands in the text, not only at the end.
    EXPECT_EQ(has_three_terminal_mark("拟组件◎5"), 1);
    EXPECT_EQ(has_three_terminal_mark("电阻1∧"), 0);
    EXPECT_EQ(has_three_terminal_mark("○"), 1);
    EXPECT_EQ(has_three_terminal_mark("R○1"), 1);
    // Marks of the same block that are no ports: ◇ □ ◆ ■.
    EXPECT_EQ(has_three_terminal_mark("电源1◇"), 0);
    EXPECT_EQ(has_three_terminal_mark("电源1□◆■"), 0);
    EXPECT_EQ(has_three_terminal_mark(""), 0);
    // An incomplete byte sequence is not taken as a mark.
    EXPECT_EQ(has_three_terminal_mark("\xE2\x97"), 0);
}

TEST(TerminalText, CollectNamesInOrderOfFirstAppearance) {
    // "R1" appears in two nets but is listed once. The bare "∧" names no component and adds
    // nothing. The "stale" entry is cleared first.
    const NetList nets{{"R2∧", "R1∨", "∧"}, {"R1∧", "变阻器1左∧", "R2∨"}, {"电源1◇"}};
    TextList names{"stale"};
    collect_net_component_names(nets, names);
    EXPECT_EQ(names, (TextList{"R2", "R1", "变阻器1左", "电源1"}));
}

TEST(TerminalText, CompositeSizesAreFoundByNumber) {
    // The number after the prefix picks a record counting from 1: "拟电源1" reads table[0] and "拟组件2"
    // reads table[1].
    std::vector<PseudoComponent> table(3);
    table[0].width = 2, table[0].height = 1.5;
    table[1].width = 3.5, table[1].height = 4;
    EXPECT_DOUBLE_EQ(pseudo_component_width("拟电源1", table), 2);
    EXPECT_DOUBLE_EQ(pseudo_component_height("拟组件2", table), 4);
    EXPECT_DOUBLE_EQ(pseudo_component_width("拟组件2.9", table), 3.5);  // fraction dropped
    // The fallback of 1.0 covers names without the prefix, numbers past the table, and a prefix
    // with no number.
    EXPECT_DOUBLE_EQ(pseudo_component_width("电阻1", table), 1.0);
    EXPECT_DOUBLE_EQ(pseudo_component_width("拟组件9", table), 1.0);  // no such record
    EXPECT_DOUBLE_EQ(pseudo_component_height("拟组件", table), 1.0);
}

TEST(TerminalText, MaxWithToleranceKeepsTheFirstOfNearTies) {
    // A gap of 5e-8 keeps the first argument and a gap of 2e-7 does not, so the tolerance lies
    // between those two.
    EXPECT_EQ(max_with_tolerance(1.0, 1.00000005), 1.0);
    EXPECT_EQ(max_with_tolerance(1.0, 1.0000002), 1.0000002);
    EXPECT_EQ(max_with_tolerance(2.0, 1.0), 2.0);
}

// Each wire with both ends set appends one two-terminal net after the nets already present. A wire
// with an empty end is skipped.
TEST(Nets, WirePairsSkipFreeEndsAndAppend) {
    std::vector<Wire> wires(3);
    wires[0].start = "电源1∧", wires[0].end = "开关1∧";
    wires[1].start = "开关1∨";  // free end
    wires[2].start = "多用表1∧", wires[2].end = "电阻1∨";
    NetList nets{{"x∧"}};
    wire_terminal_pairs(wires, nets);
    EXPECT_EQ(nets, (NetList{{"x∧"}, {"电源1∧", "开关1∧"}, {"多用表1∧", "电阻1∨"}}));
}

// Matching goes by the component name of each end, not by prefix, so "电流表1" does not match
// "电流表12". A side post such as "变阻器1左∧" belongs to "变阻器1".
TEST(Nets, TerminalWiredMatchesTheComponentOfEveryMark) {
    std::vector<Wire> wires(2);
    wires[0].start = "电流表12∧", wires[0].end = "变阻器1左∧";
    wires[1].start = "多用表1∨";
    EXPECT_EQ(is_apparatus_terminal_wired(wires, "电流表12"), 1);
    EXPECT_EQ(is_apparatus_terminal_wired(wires, "电流表1"), 0);
    EXPECT_EQ(is_apparatus_terminal_wired(wires, "变阻器1"), 1);  // a side post is the rheostat's
    EXPECT_EQ(is_apparatus_terminal_wired(wires, "变阻器1左"), 0);
    EXPECT_EQ(is_apparatus_terminal_wired(wires, "多用表1"), 1);
    EXPECT_EQ(is_apparatus_terminal_wired(wires, ""), 0);  // the free end names no component
    EXPECT_EQ(is_apparatus_terminal_wired({}, "多用表1"), 0);
}

// The pairwise procedure, literally: the reference for the fast merge.
void merge_reference(NetList& nets) {
    // Each pass merges at most one pair and then rescans from the start. Net j is folded into net
    // i by appending only the terminals i lacks, and j is then erased. Duplicates inside i
    // survive, as {"x","x"} shows, while repeats from j collapse.
    for (;;) {
        bool merged = false;
        for (std::size_t i = 0; i < nets.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < nets.size() && !merged; ++j) {
                bool share = false;
                for (const auto& t : nets[j])
                    if (text_list_contains(nets[i], t)) share = true;
                if (!share) continue;
                for (const auto& t : nets[j])
                    if (!text_list_contains(nets[i], t)) nets[i].push_back(t);
                nets.erase(nets.begin() + static_cast<long>(j));
                merged = true;
            }
        }
        if (!merged) return;
    }
}

// Traced: {a,b} takes {b,c}, then {c,d}, {d,e}, {e,f} and {f,g,g} on successive passes, each only
// once it shares a terminal. {x,x} shares nothing and stays second.
TEST(Nets, MergeKeepsTheOrderOfThePairwiseProcedure) {
    NetList nets{{"a", "b"}, {"c", "d"}, {"e", "f"}, {"d", "e"}, {"b", "c"}, {"x", "x"}, {"f", "g", "g"}};
    NetList expected = nets;
    merge_reference(expected);
    merge_nets_sharing_terminals(nets);
    EXPECT_EQ(nets, expected);
    EXPECT_EQ(nets, (NetList{{"a", "b", "c", "d", "e", "f", "g"}, {"x", "x"}}));
}

TEST(Nets, MergeAgreesWithThePairwiseProcedureOnRandomLabs) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        // A small token pool makes shared terminals frequent. net_count may be 0, which covers an
        // empty list.
        const int tokens = 2 + static_cast<int>(random() % 30);
        const int net_count = static_cast<int>(random() % 25);
        NetList nets;
        for (int n = 0; n < net_count; ++n) {
            Net net;
            const int size = 1 + static_cast<int>(random() % 4);
            for (int k = 0; k < size; ++k) net.push_back("T" + std::to_string(random() % tokens) + "∧");
            nets.push_back(net);
        }
        NetList expected = nets;
        merge_reference(expected);
        merge_nets_sharing_terminals(nets);
        ASSERT_EQ(nets, expected) << "round " << round;
    }
}

// find gives the index of the first net holding the token, or -1 if none does. has_repeats is true
// when any token lies in more than one net.
TEST(TokenNetIndex, FirstNetOfEveryTokenAgainstAScan) {
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        NetList nets;
        const int tokens = 1 + static_cast<int>(random() % 200);
        for (int n = static_cast<int>(random() % 60); n > 0; --n) {
            Net net;
            for (int k = static_cast<int>(random() % 5); k > 0; --k)
                net.push_back("电阻" + std::to_string(random() % tokens) + (random() % 2 ? "∧" : "∨"));
            nets.push_back(net);
        }
        const TokenNetIndex index(nets);
        bool repeats = false;
        for (int t = 0; t < tokens; ++t)
            for (const char* mark : {"∧", "∨"}) {
                const std::string token = "电阻" + std::to_string(t) + mark;
                int first = -1, holders = 0;
                for (int n = 0; n < static_cast<int>(nets.size()); ++n)
                    if (std::find(nets[n].begin(), nets[n].end(), token) != nets[n].end()) {
                        if (first < 0) first = n;
                        ++holders;
                    }
                repeats = repeats || holders > 1;
                ASSERT_EQ(index.find(token), first) << token;
            }
        EXPECT_EQ(index.has_repeats(), repeats);
        EXPECT_EQ(index.find(""), -1);
    }
}

}  // namespace
}  // namespace vt
