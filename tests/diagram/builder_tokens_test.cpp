// The token helpers' edge behaviour, which the pattern passes depend on.
#include <gtest/gtest.h>

#include <functional>

#include "diagram/tokens.h"

namespace vt {
namespace {

// A call wrapped in std::function, run only inside the loop below, paired with the text it must
// return.
struct TextCase {
    const char* what;
    std::function<std::string()> run;
    std::string expected;
};

TEST(TokenHelpers, EdgeCases) {
    const Net two{"X∧", "Y∨"};
    // The [&] cases read two by reference, and two outlives the loop that runs them. Note the
    // edges: other_of_pair returns the first entry for an absent token and empty for a one-entry
    // net, while third_token_of_triple returns the last entry that is neither A nor B, and empty
    // when B is absent or that entry is empty.
    const std::vector<TextCase> cases = {
        {"end port ○ to ●", [] { return swap_end_port("R1○"); }, "R1●"},
        {"composite ● to ○", [] { return swap_end_port("拟组件3●"); }, "拟组件3○"},
        {"common port unchanged", [] { return swap_end_port("R1◎"); }, "R1◎"},
        {"terminal unchanged", [] { return swap_end_port("R1∧"); }, "R1∧"},
        {"empty unchanged", [] { return swap_end_port(""); }, ""},
        {"only the final mark", [] { return swap_end_port("○R●"); }, "○R○"},
        {"other of pair, first given", [&] { return other_of_pair("X∧", two); }, "Y∨"},
        {"other of pair, second given", [&] { return other_of_pair("Y∨", two); }, "X∧"},
        {"other of pair, absent token", [&] { return other_of_pair("Z∧", two); }, "X∧"},
        {"other of pair, one-entry net", [] { return other_of_pair("X∧", Net{"X∧"}); }, ""},
        {"third of A B C", [] { return third_token_of_triple("A", "B", Net{"A", "B", "C"}); }, "C"},
        {"last other of A C B D", [] { return third_token_of_triple("A", "B", Net{"A", "C", "B", "D"}); }, "D"},
        {"empty entry is no third", [] { return third_token_of_triple("A", "B", Net{"A", "B", ""}); }, ""},
        {"B absent", [] { return third_token_of_triple("A", "B", Net{"A", "C"}); }, ""},
        {"A twice, B absent", [] { return third_token_of_triple("A", "B", Net{"A", "A", "C"}); }, ""},
        {"order of A and B free", [] { return third_token_of_triple("B", "A", Net{"A", "B", "C"}); }, "C"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;

    TextList list{"A○", "B●", "C◎", ""};
    // Each entry is swapped in place; ◎ and the empty entry stay unchanged.
    swap_end_ports_in_list(list);
    EXPECT_EQ(list, (TextList{"A●", "B○", "C◎", ""}));

    const Net ports{"R1∧", "K1◎"};
    // The name must match whole and be directly followed by a port mark.
    EXPECT_TRUE(list_has_port_of(ports, "K1"));
    EXPECT_FALSE(list_has_port_of(ports, "K"));   // K◎ is not K1◎
    EXPECT_FALSE(list_has_port_of(ports, "R1"));  // ∧ is no port
    EXPECT_FALSE(list_has_port_of(Net{}, "K1"));
}

TEST(TokenHelpers, MaximumKeepsTheEarliestWithinTheTolerance) {
    struct Case {
        double a, b, c, d, e, expected;
    } cases[] = {
        {2, 3, 0, 0, 0, 3},
        {-1, -2, 0, 0, 0, 0.0},  // the omitted values take part as 0.0
        {1, 1.00000005, 0.5, 0, 0, 1},
        {1.0, 1.0000002, 1.00000025, 0, 0, 1.0000002},
        {1.0, 1.00000005, 0.9, 0, 0, 1.0},
        {0.5, 0.25, 0, 0, 4, 4},
    };
    // In {1.0, 1.0000002, 1.00000025}, 1.0000002 beats 1.0 by more than the tolerance and replaces
    // it, while 1.00000025 is within the tolerance of 1.0000002 and does not.
    for (const Case& c : cases) EXPECT_EQ(max_of_five_doubles(c.a, c.b, c.c, c.d, c.e), c.expected);
    // With two arguments the other three default, so -1 and -2 give 0.0.
    EXPECT_EQ(max_of_five_doubles(-1, -2), 0.0);
}

TEST(TokenHelpers, ThreeTerminalElementsInOrderOfFirstAppearance) {
    const NetList nets{{"电源1∧", "变阻器2◎"}, {"双掷开关1●", "变阻器2○"}, {"拟组件5◎", "R∧", "双掷开关1○"}};
    TextList names{"双掷开关1"};
    // Names already in the list keep their place and are not repeated; new ones follow in order of
    // their first ◎, ○ or ● port, and terminals such as 电源1∧ and R∧ are skipped.
    list_three_terminal_elements(nets, names);
    EXPECT_EQ(names, (TextList{"双掷开关1", "变阻器2", "拟组件5"}));
    list_three_terminal_elements(nets, names);  // a second call adds nothing
    EXPECT_EQ(names.size(), 3u);
    // Starting from an empty list, the order is plain first appearance: 变阻器2◎ comes before 双掷开关1●.
    EXPECT_EQ(three_terminal_elements(nets), (TextList{"变阻器2", "双掷开关1", "拟组件5"}));
}

TEST(TokenHelpers, ClassifyTerminal) {
    const NetList nets{{"A∧", "B∧"}, {"A∨"}, {"B∨", "C∧"}, {}};
    EXPECT_EQ(classify_terminal(nets, "A∧"), 1);  // its other terminal alone in a net
    EXPECT_EQ(classify_terminal(nets, "B∧"), 2);  // shares a net with one other entry
    EXPECT_EQ(classify_terminal(nets, "C∧"), 1);  // C∨ stands in no net
    // Any token ending in a port mark gives 3, even for an element named in no net.
    EXPECT_EQ(classify_terminal(nets, "E◎"), 3);
    EXPECT_EQ(classify_terminal(nets, "E○"), 3);
    EXPECT_EQ(classify_terminal(nets, "E●"), 3);
}

TEST(TokenHelpers, SourceTerminalIsolated) {
    // True only when a 拟电源1 terminal stands alone in a net. A lone plain 电源1 token, two source
    // terminals sharing one net, or no nets at all all give false.
    EXPECT_TRUE(source_terminal_isolated({{"X∧", "Y∧"}, {"拟电源1∧"}}));
    EXPECT_TRUE(source_terminal_isolated({{"拟电源1∨"}}));
    EXPECT_FALSE(source_terminal_isolated({{"拟电源1∧", "R∧"}, {"拟电源1∨", "R∨"}}));
    EXPECT_FALSE(source_terminal_isolated({{"电源1∧"}}));
    EXPECT_FALSE(source_terminal_isolated({{"拟电源1∧", "拟电源1∨"}}));
    EXPECT_FALSE(source_terminal_isolated({}));
}

TEST(TokenHelpers, CompositesAreNumberedByTheCounter) {
    DiagramWork w;
    w.table.push_back({"拟电源1", "*", {}, {""}, 0, 2, 1});
    w.counter = 1;
    PseudoComponent c;
    c.merge_operator = "-";
    c.width = 3;
    c.height = 1.5;
    // The counter is raised first and the name built from it, so 1 becomes 2 and gives 拟组件2,
    // matching the property test's rule that record i is numbered i + 1.
    EXPECT_EQ(append_composite(w, c), "拟组件2");
    EXPECT_EQ(w.counter, 2);
    ASSERT_EQ(w.table.size(), 2u);
    // The size lookup finds the record by the number in the name whatever the trailing mark, ∧, ∨
    // or ○; 拟电源1 is found the same way, with width 2.
    EXPECT_EQ(token_width("拟组件2∨", w.table), 3);
    EXPECT_EQ(token_height("拟组件2○", w.table), 1.5);
    EXPECT_EQ(token_width("拟电源1∧", w.table), 2);
    EXPECT_EQ(token_width("电灯1∧", w.table), 1.0);
    // A number beyond the table names no record: a real element's size.
    EXPECT_EQ(token_width("拟组件9∧", w.table), 1.0);
    // A number too large for an integer, or a negative one, also gives 1.0.
    EXPECT_EQ(token_width("拟组件99999999999999999999∧", w.table), 1.0);
    EXPECT_EQ(token_height("拟组件-1∧", w.table), 1.0);
    EXPECT_TRUE(is_composite_name("拟组件2"));
    // Only 拟组件 names count as composites; the virtual source's name does not.
    EXPECT_FALSE(is_composite_name("拟电源1"));
}

}  // namespace
}  // namespace vt
