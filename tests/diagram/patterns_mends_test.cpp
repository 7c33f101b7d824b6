// Where the pattern rows or the passes were mended: each mend and its test.
#include <gtest/gtest.h>

#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"
#include "patterns_check.h"
#include "patterns_fixtures.h"

namespace vt::patterns {
namespace {

using fixtures::joined;
using fixtures::text_of;
using fixtures::work_on;

// The nets with every token of one element renamed.
NetList renamed(NetList nets, const std::string& from, const std::string& to) {
    for (Net& net : nets)
        for (std::string& t : net)
            if (terminal_component_name(t) == from) t = to + t.substr(from.size());
    return nets;
}

// ν stacks the joining element on E1 and E2 side by side: its height is built
// from their heights, so that the box holds what the drawing puts in it.
TEST(PatternMends, TheJoiningElementOfNuStandsOnTheTallerElement) {
    for (int block : {17, 21, 25, 29}) {
        const PatternRow& row = pair_pattern_table().rows[static_cast<std::size_t>(block)];
        ASSERT_EQ(row.op, "ν");
        std::string why;
        const auto circuit = check::minimal_pair_circuit(row, 0, &why);
        ASSERT_TRUE(circuit) << why;
        // E1 a three-terminal composite 2 wide and 1.5 high, E2 one 0.5 wide and 1.75 high.
        DiagramWork w = work_on("", {{2.0, 1.5}, {0.5, 1.75}});
        w.nets = renamed(renamed(circuit->nets, "变阻器1", "拟组件2"), "双掷开关2", "拟组件3");
        std::vector<MergeTrace> trace;
        reduce_pair_patterns(w, pair_pattern_table(), &trace);
        ASSERT_EQ(trace.size(), 1u);
        EXPECT_EQ(trace[0].block, block);
        EXPECT_DOUBLE_EQ(w.table.back().width, 2.0 + 0.5 + 1.0 + 0.5) << block;
        EXPECT_DOUBLE_EQ(w.table.back().height, 1.75 + 1.0) << block;  // widths would give 2 + 1
    }
}

// κ draws P1 (the element of the first part) on top, its right end wired to
// the common terminal of P2, its left end to P2's left end, and P2's right end
// is the composite's ∨ terminal. A change-over switch drawn "左" has its ○
// contact on the left. So the directions follow from the wiring; block 9 now
// agrees with blocks 10 to 12.
TEST(PatternMends, KappaDrawsBothElementsTheWayRoundTheyAreWired) {
    for (int block : {9, 10, 11, 12}) {
        const PatternRow& row = pair_pattern_table().rows[static_cast<std::size_t>(block)];
        for (std::size_t alt = 0; alt < 2; ++alt) {
            std::string why;
            const auto circuit = check::minimal_pair_circuit(row, alt, &why);
            ASSERT_TRUE(circuit) << why;
            DiagramWork w = work_on("");
            w.nets = circuit->nets;
            const NetList before = w.nets;
            reduce_pair_patterns(w, pair_pattern_table());
            ASSERT_EQ(w.table.size(), 2u);
            const PseudoComponent& c = w.table[1];
            const std::string p1 = terminal_component_name(c.parts[0]);
            const std::string& p2_end = c.parts[1];  // P2's end that became C∨
            const std::string p2 = terminal_component_name(p2_end);
            // P1's end wired to P2's common terminal.
            std::string p1_end;
            for (const Net& net : before)
                if (net.size() == 2 && (net[0] == p2 + "◎" || net[1] == p2 + "◎"))
                    p1_end = net[0] == p2 + "◎" ? net[1] : net[0];
            ASSERT_EQ(terminal_component_name(p1_end), p1);
            const std::string d1 = p1_end.ends_with("○") ? "右" : "左";  // that end on the right
            const std::string d2 = p2_end.ends_with("○") ? "右" : "左";
            EXPECT_EQ(joined(c.dirs), d1 + ", " + d2) << block << " alternative " << alt + 1;
        }
    }
}

// Nets that hold a token twice (the builder never makes them): the new
// terminal that takes its place stands once.
TEST(PatternMends, ANewTerminalStandsOnceInItsNet) {
    DiagramWork single = work_on("拟电源1∧ E○ E○ | E◎ L∧ | L∨ E● 拟电源1∨");
    EXPECT_TRUE(reduce_single_patterns(single, single_pattern_table()));
    EXPECT_EQ(text_of(single.nets), "拟电源1∧ 拟组件2∧ | - | 拟组件2∨ 拟电源1∨");

    DiagramWork pair = work_on("E1○ E2○ Z1∧ E1○ | E1● E2● Z2∧ | E1◎ R∧ | E2◎ R∨");
    EXPECT_TRUE(reduce_pair_patterns(pair, pair_pattern_table()));
    EXPECT_EQ(pair.table.back().merge_operator, "ё");
    EXPECT_EQ(text_of(pair.nets), "拟组件2∧ Z1∧ | 拟组件2∨ Z2∧ | - | -");
}

// A merge whose new terminal would stand in no net would drop the group from
// the circuit without a trace. It cannot happen with the builder's nets (an
// element with a port in no net is made two-terminal before the passes); if
// it does, the pass leaves the nets alone and the build is refused.
TEST(PatternMends, AMergeThatWouldCutItsCompositeOffRefusesTheBuild) {
    // ┤ 415 puts C∧ where E1◎ stands, and E1◎ stands nowhere.
    DiagramWork pair = work_on("E1● E2○ J∧ | E1○ E2◎ J∨ | E2● Z3∧ Z4∧");
    EXPECT_FALSE(reduce_pair_patterns(pair, pair_pattern_table()));
    EXPECT_TRUE(pair.beyond_drawing);
    EXPECT_EQ(text_of(pair.nets), "E1● E2○ J∧ | E1○ E2◎ J∨ | E2● Z3∧ Z4∧");
    EXPECT_EQ(pair.table.size(), 1u);
    EXPECT_EQ(pair.counter, 1);

    // ε puts C∧ where E○ stands.
    DiagramWork single = work_on("E◎ L∧ | L∨ E● 拟电源1∨");
    EXPECT_FALSE(reduce_single_patterns(single, single_pattern_table()));
    EXPECT_TRUE(single.beyond_drawing);
    EXPECT_EQ(text_of(single.nets), "E◎ L∧ | L∨ E● 拟电源1∨");

    // A merge before the refusal stays; the pass answers that it merged.
    DiagramWork both = work_on("拟电源1∧ F○ | F◎ M∧ | M∨ F● Z∧ | E◎ L∧ | L∨ E● 拟电源1∨");
    EXPECT_TRUE(reduce_single_patterns(both, single_pattern_table()));
    EXPECT_TRUE(both.beyond_drawing);
    EXPECT_EQ(both.table.size(), 2u);
}

}  // namespace
}  // namespace vt::patterns
