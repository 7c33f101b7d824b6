// Worked examples of both three-terminal passes: circuits written as nets,
// the block that merges first, the composite it makes and the nets afterwards.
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

// One worked example of a pass, given as text nets and checked against the first merge the pass
// makes. A negative block turns the entry into a check that nothing changes, and then only what
// and nets are read.
struct Example {
    // Label passed to SCOPED_TRACE, so a failed expectation names the example it came from.
    const char* what;
    // Input nets as text, with nets split by " | " and tokens by spaces. When block is negative,
    // the same string is also the expected text afterwards, since check_examples compares
    // text_of(w.nets) with it.
    const char* nets;
    std::vector<std::pair<double, double>> composites;  // sizes of 拟组件2, 拟组件3, ... named in the nets
    int block;         // the first merge; -1: nothing merges and the nets stay
    const char* pair;  // "E1,E2": the elements merged first, in the pass's order
    // Expected merge_operator of the first new record, compared as a string with the row's
    // operator symbol.
    const char* op;
    // Expected parts of the new record, joined by ", " as the fixture's joined does; the order is
    // the one the pass writes.
    const char* parts;
    // Expected dirs of the new record, joined the same way; a pair merge gives two entries and a
    // single merge gives one.
    const char* dirs;
    // Width and height are compared with EXPECT_DOUBLE_EQ, so values such as 2.125 or 3.125 must
    // match to within a few ulps.
    double width;
    double height;
    // Expected text of all nets after the whole call. Nets emptied by the merge stay in place as
    // "-", so the net count and order match the input.
    const char* after;
    int padding = 0;   // further records before the first new one
};

// Runs the pass and compares the first merge and the nets afterwards.
template <class Pass>
void check_examples(const std::vector<Example>& examples, Pass pass) {
    // Every example gets a fresh DiagramWork, so no merge or counter carries over from one entry
    // to the next.
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        // Builds the work from the net text. Each size in composites belongs to an existing
        // record, and padding adds further records, all before the first new one.
        DiagramWork w = work_on(e.nets, e.composites, e.padding);
        // Read before the pass runs, because the first composite the pass makes is appended at
        // this index. With no composites and no padding the table holds one record, so first_new
        // is 1.
        const std::size_t first_new = w.table.size();
        std::vector<MergeTrace> trace;
        // The pass reports whether anything merged and appends one MergeTrace for each merge, in
        // the order the merges happen.
        const bool merged = pass(w, trace);
        // Negative example: the nets must read exactly as given and the table must not grow, so a
        // pass that rewrote nets without reporting a merge still fails here.
        if (e.block < 0) {
            EXPECT_FALSE(merged);
            EXPECT_EQ(text_of(w.nets), e.nets);
            EXPECT_EQ(w.table.size(), first_new);
            continue;
        }
        // An ASSERT returns from check_examples itself, so a failure here also skips every later
        // example in the list.
        ASSERT_TRUE(merged);
        // Guards the trace[0] reads below. When one call makes several merges, as in "two merges",
        // only the first is checked directly, and the rest only through the after text.
        ASSERT_FALSE(trace.empty());
        // The block is the index of the matching row in the pass's table.
        EXPECT_EQ(trace[0].block, e.block);
        // The single pass leaves second empty, so the pair reads "E". The pair pass gives "E1,E2",
        // or "E2,E1" when it finds the other element first.
        EXPECT_EQ(trace[0].first + (trace[0].second.empty() ? "" : "," + trace[0].second), e.pair);
        // Reference to the first record this call appended; any later merges append after it.
        const PseudoComponent& c = w.table[first_new];
        // The name is the prefix plus first_new + 1. A table of one record gives 拟组件2, one
        // composite already present gives 拟组件3, and in "┗ 390" a padding of 6 gives a table of 7
        // and so 拟组件8.
        EXPECT_EQ(c.name, std::string(COMPOSITE_PREFIX) + std::to_string(first_new + 1));
        EXPECT_EQ(c.merge_operator, e.op);
        EXPECT_EQ(joined(c.parts), e.parts);
        EXPECT_EQ(joined(c.dirs), e.dirs);
        EXPECT_DOUBLE_EQ(c.width, e.width);
        EXPECT_DOUBLE_EQ(c.height, e.height);
        // Compared exactly with EXPECT_EQ, since a new composite is expected to carry a resistance
        // of exactly zero.
        EXPECT_EQ(c.resistance, 0.0);
        EXPECT_EQ(text_of(w.nets), e.after);
        // The counter must equal the table size after every merge. For example, "two merges"
        // leaves the table at 3 records and the counter at 3.
        EXPECT_EQ(w.counter, static_cast<int>(w.table.size()));
    }
}

// Adapter giving the single pass the (work, trace) signature check_examples calls; it always uses
// the built-in single table and records the trace.
bool single_pass(DiagramWork& w, std::vector<MergeTrace>& trace) {
    return reduce_single_patterns(w, single_pattern_table(), &trace);
}

// The same adapter for the pair pass with the built-in pair table.
bool pair_pass(DiagramWork& w, std::vector<MergeTrace>& trace) {
    return reduce_pair_patterns(w, pair_pattern_table(), &trace);
}

// Single-pass examples. Blocks are rows of the single table, and the negative entries cover the
// conditions that make a section be passed over.
TEST(PatternExamples, SingleThreeTerminalPass) {
    check_examples(
        {
            // A rheostat as a potentiometer: the lamp on the slider comes back to
            // one end and shunts that part; the source's far token is refused.
            {"potentiometer", "拟电源1∧ E○ | E◎ L∧ | L∨ E● 拟电源1∨", {}, 2, "E", "ε", "E○, L∧", "左", 2.5, 2.0,
             "拟电源1∧ 拟组件2∧ | - | 拟组件2∨ 拟电源1∨"},
            // Two potentiometers in series: two merges in one call, numbered in order.
            {"two merges", "拟电源1∧ E○ | E◎ L∧ | L∨ E● F○ | F◎ M∧ | M∨ F● 拟电源1∨", {}, 2, "E", "ε", "E○, L∧", "左",
             2.5, 2.0, "拟电源1∧ 拟组件2∧ | - | 拟组件2∨ 拟组件3∧ | - | 拟组件3∨ 拟电源1∨"},
            // One element across both ends: blocks 0 and 1 both hold; the net
            // that comes first is net k of block 1.
            {"across both ends", "E○ P∧ | P∨ E● | E◎ Z1∧ Z2∧", {}, 1, "E", "α", "E◎, P∨", "左", 2.75, 1.25,
             "拟组件2∨ | - | 拟组件2∧ Z1∧ Z2∧"},
            // Nets before blocks: block 11 holds on net 1, block 0 only on net 3.
            {"nets before blocks", "E◎ A∧ B∧ | E○ P∧ | P∨ E● A∨ B∨", {}, 11, "E", "△", "E○, P∨, A∨, B∧", "左", 3.5, 2.0,
             "- | - | 拟组件2∧ 拟组件2∨"},
            // Both blocks of the pair ☆ hold: the first, A first in net k.
            {"both of a pair", "E◎ A∧ B∧ | E○ E● A∨ B∨ Z∧", {}, 9, "E", "☆", "E○, A∨, B∧", "左", 3.5, 2.0,
             "- | 拟组件2∧ 拟组件2∨ Z∧"},
            // A composite as A counts with its stored size.
            {"composite A", "E◎ 拟组件2∧ B∧ | E○ 拟组件2∨ Z1∧ | E● B∨ Z2∧", {{2.0, 1.5}}, 9, "E", "☆",
             "E○, 拟组件2∨, B∧", "左", 4.5, 2.5, "- | 拟组件3∧ Z1∧ | 拟组件3∨ Z2∧"},
            // The anchor's net with the virtual source in it: the section is passed over.
            {"source beside the anchor", "E◎ A∧ 拟电源1∨ | E○ A∨ Z1∧ | E● Z2∧ Z3∧", {}, -1, "", "", "", "", 0, 0, ""},
            // A fourth token in the anchor's net: the section is passed over.
            {"four tokens at the anchor", "E◎ A∧ B∧ Z∧ | E○ A∨ Z1∧ | E● B∨ Z2∧", {}, -1, "", "", "", "", 0, 0, ""},
            // A port wired to a port of another element gives no far token.
            {"port wired to a port", "E○ F◎ | F○ Z1∧ Z2∧ | F● Z3∧ Z4∧ | E◎ Z5∧ Z6∧ | E● Z7∧ Z8∧", {}, -1, "", "", "", "",
             0, 0, ""},
            // No three-terminal element at all.
            {"no three-terminal element", "拟电源1∧ L∧ | L∨ 拟电源1∨", {}, -1, "", "", "", "", 0, 0, ""},
        },
        single_pass);
}

// Pair-pass examples whose two elements are joined by bare wires or through two-terminal elements;
// several entries repeat a row with a composite member to show its stored size being used.
TEST(PatternExamples, PairPassJoinedByWiresAndElements) {
    check_examples(
        {
            // Staircase lights: two change-over switches with their ends wired straight.
            {"staircase", "拟电源1∧ S1◎ | S1○ S2○ | S1● S2● | S2◎ L∧ | L∨ 拟电源1∨", {}, 0, "S1,S2", "η", "S1◎, S2◎",
             "左, 右", 3.0, 1.25, "拟电源1∧ 拟组件2∧ | - | - | 拟组件2∨ L∧ | L∨ 拟电源1∨"},
            {"staircase crossed", "拟电源1∧ S1◎ | S1○ S2● | S1● S2○ | S2◎ L∧ | L∨ 拟电源1∨", {}, 0, "S1,S2", "η",
             "S1◎, S2◎", "左, 左", 3.0, 1.25, "拟电源1∧ 拟组件2∧ | - | - | 拟组件2∨ L∧ | L∨ 拟电源1∨"},
            // Block 9 takes the dirs of whichever of its two arrangements holds.
            {"κ, E1○ to E2◎", "E1○ E2◎ | E1● E2● | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧", {}, 9, "E1,E2", "κ", "E1◎, E2○",
             "右, 右", 2.75, 2.125, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"κ, E1● to E2◎", "E1● E2◎ | E1○ E2● | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧", {}, 9, "E1,E2", "κ", "E1◎, E2○",
             "左, 右", 2.75, 2.125, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            // ν with E1 a three-terminal composite 2 wide and 1.5 high: the height
            // stacks the joining element on the taller of E1 and E2.
            {"ν with a composite", "拟组件2○ E2○ | 拟组件2◎ R∧ | E2◎ R∨ | 拟组件2● Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.0, 1.5}}, 17, "拟组件2,E2", "ν", "拟组件2●, R∧, E2●", "右, 左", 4.5, 2.5,
             "- | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"ξ 44", "E1○ E2◎ | E1◎ R∧ | E2○ R∨ | E1● Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 44, "E1,E2", "ξ", "E2●, R∨, E1●",
             "右, 左", 3.5, 2.0, "- | - | - | 拟组件2∨ Z1∧ Z2∧ | 拟组件2∧ Z3∧ Z4∧"},
            // Ends joined pairwise by two resistors, common terminals apart.
            {"ρ", "E1○ R∧ | E2○ R∨ | E1● S∧ | E2● S∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 57, "E1,E2", "ρ",
             "E1◎, S∧, R∧, E2◎", "左, 右", 4.0, 2.125, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            // Ends meeting pairwise at busy nodes, common terminals joined by one resistor.
            {"ё", "E1○ E2○ Z1∧ | E1● E2● Z2∧ | E1◎ R∧ | E2◎ R∨", {}, 79, "E1,E2", "ё", "E1○, R∧, E2●", "左, 左", 3.5,
             3.0, "拟组件2∧ Z1∧ | 拟组件2∨ Z2∧ | - | -"},
            {"ё crossed", "E1○ E2● Z1∧ | E1● E2○ Z2∧ | E1◎ R∧ | E2◎ R∨", {}, 80, "E1,E2", "ё", "E1○, R∧, E2○",
             "左, 右", 3.5, 3.0, "拟组件2∧ Z1∧ | 拟组件2∨ Z2∧ | - | -"},
            // A composite member counts with its own size.
            {"э with a composite", "E1◎ R∧ | E2○ R∨ | E1○ 拟组件2∧ | 拟组件2∨ E2◎ Z1∧ | E1● E2● Z2∧", {{2.0, 1.5}},
             197, "E1,E2", "э", "E1○, R∧, 拟组件2∨, E2●", "左, 左", 5.5, 2.625,
             "- | - | - | 拟组件3∧ Z1∧ | 拟组件3∨ Z2∧"},
            {"ㄔ with a composite", "E1● E2○ | E1○ K∧ | K∨ E2◎ Z1∧ | E1◎ 拟组件2∧ | 拟组件2∨ E2● Z2∧", {{2.0, 3.0}},
             265, "E1,E2", "ㄔ", "E1○, K∨, 拟组件2∧, E2●", "左, 左", 4.5, 4.125,
             "- | - | 拟组件3∧ Z1∧ | - | 拟组件3∨ Z2∧"},
            // Seen from the other element: ㄍ with the two exchanged.
            {"ㄍ the other way round", "E1● E2○ | E1○ E2◎ Z1∧ | E2● K∧ | K∨ E1◎ Z2∧", {}, 260, "E2,E1", "ㄍ",
             "E2●, K∨, E1○", "右, 右", 3.5, 1.25, "- | 拟组件2∨ Z1∧ | - | 拟组件2∧ Z2∧"},
        },
        pair_pass);
}

// Pair-pass examples joined at one end or bridged. The first entry pads the table with six records
// to show that numbering follows the table size.
TEST(PatternExamples, PairPassJoinedAtAnEndAndBridged) {
    check_examples(
        {
            // The road of one match: the counter goes from 7 to 8.
            {"┗ 390", "E1○ K1∧ | E2● K1∨ | E1◎ K2∧ | E2◎ K3∧ | E1● K4∧ | K2∨ K3∨ Z1∧ | K4∨ E2○ Z2∧", {}, 390, "E1,E2",
             "┗", "E1○, K1∧, K2∨, K4∧, K3∨, E2○", "左, 右", 4.5, 4.0,
             "- | - | - | - | - | 拟组件8∧ Z1∧ | 拟组件8∨ Z2∧", 6},
            {"┗ with a composite at E2◎", "E1○ K1∧ | E2● K1∨ | E1◎ K2∧ | E2◎ 拟组件2∧ | E1● K4∧ | K2∨ 拟组件2∨ Z1∧ | K4∨ E2○ Z2∧",
             {{2.0, 3.0}}, 390, "E1,E2", "┗", "E1○, K1∧, K2∨, K4∧, 拟组件2∨, E2○", "左, 右", 5.5, 6.0,
             "- | - | - | - | - | 拟组件3∧ Z1∧ | 拟组件3∨ Z2∧"},
            {"┏ 394", "E1○ K1∧ | E2● K1∨ | E1◎ K2∧ | K2∨ E2◎ Z1∧ | E1● K3∧ | E2○ K4∧ | K3∨ K4∨ Z2∧", {}, 394, "E1,E2",
             "┏", "E1○, K1∧, K2∨, K3∧, K4∧, E2○", "左, 右", 4.5, 3.125, "- | - | - | 拟组件2∧ Z1∧ | - | - | 拟组件2∨ Z2∧"},
            {"┏ with a composite at E2b2", "E1○ K1∧ | E2● K1∨ | E1◎ K2∧ | K2∨ E2◎ Z1∧ | E1● K3∧ | E2○ 拟组件2∧ | K3∨ 拟组件2∨ Z2∧",
             {{2.0, 3.0}}, 394, "E1,E2", "┏", "E1○, K1∧, K2∨, K3∧, 拟组件2∧, E2○", "左, 右", 5.5, 5.125,
             "- | - | - | 拟组件3∧ Z1∧ | - | - | 拟组件3∨ Z2∧"},
            {"┘ 397", "E1○ K1∧ | E2○ K1∨ | E1◎ K2∧ | E2◎ K3∧ | E1● K4∧ | E2● K5∧ | K2∨ K3∨ Z1∧ | K4∨ K5∨ Z2∧", {}, 397,
             "E1,E2", "┘", "E1○, K1∧, K2∨, K4∧, K3∨, K5∧, E2●", "左, 左", 4.5, 4.0,
             "- | - | - | - | - | - | 拟组件2∧ Z1∧ | 拟组件2∨ Z2∧"},
            {"┘ with a composite joining element",
             "E1○ 拟组件2∧ | E2○ 拟组件2∨ | E1◎ K2∧ | E2◎ K3∧ | E1● K4∧ | E2● K5∧ | K2∨ K3∨ Z1∧ | K4∨ K5∨ Z2∧",
             {{3.0, 2.0}}, 397, "E1,E2", "┘", "E1○, 拟组件2∧, K2∨, K4∧, K3∨, K5∧, E2●", "左, 左", 6.5, 5.0,
             "- | - | - | - | - | - | 拟组件3∧ Z1∧ | 拟组件3∨ Z2∧"},
            {"┐ 401", "E1○ E2○ R∧ | E1● E2● R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 401, "E1,E2", "┐", "E1○, R∧, E2●",
             "左, 左", 2.0, 3.25, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┐ 401, the bridge the other way", "E1○ E2○ R∨ | E1● E2● R∧ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 401, "E1,E2", "┐",
             "E1○, R∨, E2●", "左, 左", 2.0, 3.25, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┐ 402 with a composite bridge", "E1○ E2● 拟组件2∧ | E1● E2○ 拟组件2∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧",
             {{3.0, 2.0}}, 402, "E1,E2", "┐", "E1○, 拟组件2∧, E2○", "左, 右", 4.0, 4.25,
             "- | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┐ with both common ports in one net", "E1○ E2○ R∧ | E1● E2● R∨ | E1◎ E2◎ Z1∧", {}, 401, "E1,E2", "┐",
             "E1○, R∧, E2●", "左, 左", 2.0, 3.25, "- | - | 拟组件2∧ 拟组件2∨ Z1∧"},
            {"┙ 403", "E1○ S∧ | S∨ E2○ R∧ | E1● E2● R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 403, "E1,E2", "┙",
             "E1○, R∧, S∨, E2●", "左, 左", 3.0, 3.25, "- | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┙ with a composite at E1a1", "E1○ 拟组件2∧ | 拟组件2∨ E2○ R∧ | E1● E2● R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧",
             {{2.0, 3.0}}, 403, "E1,E2", "┙", "E1○, R∧, 拟组件2∨, E2●", "左, 左", 4.0, 5.25,
             "- | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┑ 407", "E1○ A∧ | E1● B∧ | A∨ E2○ R∧ | B∨ E2● R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 407, "E1,E2", "┑",
             "E1○, R∧, A∨, B∧, E2●", "左, 左", 4.0, 3.25, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┑ 408 with a composite bridge", "E1○ A∧ | E1● B∧ | A∨ E2● 拟组件2∧ | B∨ E2○ 拟组件2∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧",
             {{3.0, 2.0}}, 408, "E1,E2", "┑", "E1○, 拟组件2∧, A∨, B∧, E2○", "左, 右", 6.0, 4.25,
             "- | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┛ 409", "E1○ A∧ | E1● B∧ | E2○ C∧ | A∨ C∨ R∧ | B∨ E2● R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 409, "E1,E2",
             "┛", "E1○, R∧, A∨, B∧, C∨, E2●", "左, 左", 4.0, 3.25,
             "- | - | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┛ 410 with a composite at E2●",
             "E1○ A∧ | E1● B∧ | E2● 拟组件2∧ | A∨ 拟组件2∨ R∧ | B∨ E2○ R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {{2.0, 3.0}}, 410,
             "E1,E2", "┛", "E1○, R∧, A∨, B∧, 拟组件2∨, E2○", "左, 右", 5.0, 5.25,
             "- | - | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┓ 411", "E1○ A∧ | E1● B∧ | E2○ C∧ | E2● D∧ | A∨ C∨ R∧ | B∨ D∨ R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧", {}, 411,
             "E1,E2", "┓", "E1○, R∧, A∨, B∧, C∨, D∧, E2●", "左, 左", 4.0, 3.25,
             "- | - | - | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┓ 411 with a composite at E2○",
             "E1○ A∧ | E1● B∧ | E2○ 拟组件2∧ | E2● D∧ | A∨ 拟组件2∨ R∧ | B∨ D∨ R∨ | E1◎ Z1∧ Z2∧ | E2◎ Z3∧ Z4∧",
             {{2.5, 2.0}}, 411, "E1,E2", "┓", "E1○, R∧, A∨, B∧, 拟组件2∨, D∧, E2●", "左, 左", 5.5, 4.25,
             "- | - | - | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┤ 413", "E1○ E2○ R∧ | E1● E2◎ R∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 413, "E1,E2", "┤", "E1○, R∧, E2●",
             "左, 左", 2.75, 3.125, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┤ with a composite bridge", "E1○ E2○ 拟组件2∧ | E1● E2◎ 拟组件2∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.0, 3.0}}, 413, "E1,E2", "┤", "E1○, 拟组件2∧, E2●", "左, 左", 3.75, 5.125,
             "- | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"415", "E1● E2○ J∧ | E1○ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 415, "E1,E2", "┤", "E1●, J∧, E2●", "右, 左",
             2.75, 3.125, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"424", "E1● E2● J∧ | E1○ R∧ | R∨ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧", {}, 424, "E1,E2", "┥",
             "E1●, J∧, R∧, E2○", "右, 右", 3.75, 3.125, "- | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"427", "E2○ S∧ | E1● S∨ J∧ | E1○ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 427, "E1,E2", "┝",
             "E1●, J∧, S∨, E2●", "右, 左", 2.75, 3.125, "- | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"429 with a composite at E2◎", "E1○ E2○ J∧ | E2◎ 拟组件2∧ | E1● 拟组件2∨ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.75, 3.125}}, 429, "E1,E2", "┦", "E1○, J∧, 拟组件2∨, E2●", "左, 左", 5.5, 5.25,
             "- | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"433", "E1○ A∧ | E1● B∧ | A∨ E2○ J∧ | B∨ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 433, "E1,E2", "┞",
             "E1○, J∧, A∨, B∧, E2●", "左, 左", 4.75, 3.125, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"441", "E1○ A∧ | E2◎ U∧ | A∨ E2○ J∧ | E1● U∨ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 441, "E1,E2", "┟",
             "E1○, J∧, A∨, U∨, E2●", "左, 左", 4.75, 3.125, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"445", "E2○ S∧ | E1○ S∨ J∧ | E1● R∧ | R∨ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 445, "E1,E2", "┨",
             "E1○, J∧, R∧, S∨, E2●", "左, 左", 3.75, 3.125, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"447", "E2○ S∧ | E1● S∨ J∧ | E1○ R∧ | R∨ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 447, "E1,E2", "┨",
             "E1●, J∧, R∧, S∨, E2●", "右, 左", 3.75, 3.125, "- | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"462 with a composite joining element",
             "E1○ A∧ | E1● B∧ | E2◎ U∧ | A∨ E2● 拟组件2∧ | B∨ U∨ 拟组件2∨ | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧", {{3.5, 2.0}}, 462,
             "E1,E2", "┪", "E1○, 拟组件2∧, A∨, B∧, U∨, E2○", "左, 右", 6.25, 4.125,
             "- | - | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"476", "E1● A∧ | E1○ B∧ | E2● S∧ | E2◎ U∧ | A∨ S∨ J∧ | B∨ U∨ J∨ | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧", {}, 476,
             "E1,E2", "┣", "E1●, J∧, A∨, B∧, S∨, U∨, E2○", "右, 右", 5.75, 3.125,
             "- | - | - | - | - | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
        },
        pair_pass);
}

// Pair-pass examples joined at both ends or crossing at their common terminals, including the
// reversed-order case that picks another block and the 〓 cases that must not match or that another
// row takes first.
TEST(PatternExamples, PairPassJoinedAtBothOrCrossingCommonPorts) {
    check_examples(
        {
            {"┴ 477", "E1● E2○ t∧ | E1◎ E2◎ t∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 477, "E1,E2", "┴", "E1○, t∨, E2●",
             "左, 左", 3.5, 2.125, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┴ 477 with a composite joining element", "E1● E2○ 拟组件2∧ | E1◎ E2◎ 拟组件2∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.0, 1.5}}, 477, "E1,E2", "┴", "E1○, 拟组件2∨, E2●", "左, 左", 4.5, 2.625,
             "- | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┰ 513 with a composite at E1◎",
             "E1● A∧ | E1◎ 拟组件2∧ | E2○ S∧ | E2◎ U∧ | A∨ S∨ J∧ | 拟组件2∨ U∨ J∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.5, 0.5}}, 513, "E1,E2", "┰", "E1○, J∨, A∧, 拟组件2∧, U∨, S∨, E2●", "左, 左", 7.0, 3.0,
             "- | - | - | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┹ 517", "E1◎ E2○ R∧ | E1● E2◎ R∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 517, "E1,E2", "┹", "E1○, R∧, E2●",
             "左, 左", 3.5, 3.0, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            {"┹ 517, the joining element the other way", "E1◎ E2○ R∨ | E1● E2◎ R∧ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧", {}, 517,
             "E1,E2", "┹", "E1○, R∨, E2●", "左, 左", 3.5, 3.0, "- | - | 拟组件2∧ Z1∧ Z2∧ | 拟组件2∨ Z3∧ Z4∧"},
            // The same circuit with the other element first in the nets: 520.
            {"┹ reversed", "E2○ E1◎ R∧ | E2◎ E1● R∨ | E2● Z3∧ Z4∧ | E1○ Z1∧ Z2∧", {}, 520, "E2,E1", "┹", "E2●, R∨, E1○",
             "右, 右", 3.5, 3.0, "- | - | 拟组件2∧ Z3∧ Z4∧ | 拟组件2∨ Z1∧ Z2∧"},
            {"┹ 517 with E1 a composite", "拟组件2◎ E2○ R∧ | 拟组件2● E2◎ R∨ | 拟组件2○ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.5, 1.75}}, 517, "拟组件2,E2", "┹", "拟组件2○, R∧, E2●", "左, 左", 5.0, 3.75,
             "- | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┻ 533 with a composite at E2○", "E1◎ 拟组件2∨ J∧ | E2○ 拟组件2∧ | E1● B∧ | B∨ E2◎ J∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{1.0, 2.5}}, 533, "E1,E2", "┻", "E1○, J∧, B∧, 拟组件2∨, E2●", "左, 左", 3.5, 4.5,
             "- | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            {"┽ 553 with a composite at E1●",
             "E1◎ A∧ | E2○ S∧ | A∨ S∨ J∧ | E1● 拟组件2∧ | E2◎ U∧ | 拟组件2∨ U∨ J∨ | E1○ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
             {{2.0, 1.5}}, 553, "E1,E2", "┽", "E1○, J∧, 拟组件2∧, A∧, S∨, U∨, E2●", "左, 左", 6.5, 3.5,
             "- | - | - | - | - | - | 拟组件3∧ Z1∧ Z2∧ | 拟组件3∨ Z3∧ Z4∧"},
            // Two elements each of whose ports shares a busy net with a port of the other.
            {"〓 557", "E1○ E2○ Z1∧ | E1● E2◎ Z2∧ | E1◎ E2● Z3∧", {}, 557, "E1,E2", "〓", "E1○, E2●", "左, 左", 1.75, 2.375,
             "拟组件2○ Z1∧ | 拟组件2● Z2∧ | 拟组件2◎ Z3∧"},
            {"〓 common ports together", "E1◎ E2◎ Z1∧ | E1○ E2○ Z2∧ | E1● E2● Z3∧", {}, -1, "", "", "", "", 0, 0, ""},
            // One pair of ports on a bare wire is no 〓: ㄊ takes it, long before.
            {"〓 but one pair a bare wire", "E1○ E2○ | E1● E2◎ Z2∧ | E1◎ E2● Z3∧", {}, 77, "E1,E2", "ㄊ", "E1●, E2●",
             "右, 左", 2.5, 1.25, "- | 拟组件2∧ Z2∧ | 拟组件2∨ Z3∧"},
        },
        pair_pass);
}

// Three elements share three busy nets. Block 557 merges E1 with E2, then, within the same call,
// merges that composite with E3, so the second size must be built on the first's.
TEST(PatternExamples, TheSecondParallelPairMergeUsesTheFirstsSize) {
    // The defaults of work_on give no composites and no padding, so the table starts with one
    // record.
    DiagramWork w = work_on("E1○ E2○ E3○ Z1∧ | E1● E2◎ E3◎ Z2∧ | E1◎ E2● E3● Z3∧");
    std::vector<MergeTrace> trace;
    EXPECT_TRUE(reduce_pair_patterns(w, pair_pattern_table(), &trace));
    // Exactly two merges happen within one call; a third would mean the final composite was merged
    // with nothing.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].block, 557);
    EXPECT_EQ(trace[1].block, 557);
    // The second merge's first member is the record the first merge made, not a real element.
    EXPECT_EQ(trace[1].first, "拟组件2");
    EXPECT_EQ(trace[1].second, "E3");
    // One starting record plus the two composites.
    ASSERT_EQ(w.table.size(), 3u);
    // The first composite, made from two real elements, is 1.75 wide and 2.375 high.
    EXPECT_DOUBLE_EQ(w.table[1].width, 1.75);
    EXPECT_DOUBLE_EQ(w.table[1].height, 2.375);
    EXPECT_EQ(joined(w.table[2].parts), "拟组件2○, E3●");
    // With the 1.75 by 2.375 composite as one member, the second composite comes out 2.5 wide and
    // 3.75 high, not the real-element size again.
    EXPECT_DOUBLE_EQ(w.table[2].width, 2.5);
    EXPECT_DOUBLE_EQ(w.table[2].height, 3.75);
    // Only composite 3 remains in the three nets, each with its Z token.
    EXPECT_EQ(text_of(w.nets), "拟组件3○ Z1∧ | 拟组件3● Z2∧ | 拟组件3◎ Z3∧");
}

// Checks that the rewrite calls recorded for the first merge come in the row's order, with the
// pairs of each call in order too.
TEST(PatternExamples, TheRewriteCallsOfARowComeInItsOrder) {
    // One case: the input nets, the block expected to match first, and the expected text of each
    // rewrite call.
    struct Calls {
        const char* nets;
        int block;
        std::vector<const char*> calls;  // each call's pairs as "old→new" joined by ", " ("—" removes)
    };
    // Block 433 makes three calls and block 476 makes four. The third and fourth calls of 476
    // remove only the tokens of the joining elements.
    const Calls cases[] = {
        {"E1○ A∧ | E1● B∧ | A∨ E2○ J∧ | B∨ E2◎ J∨ | E1◎ Z1∧ Z2∧ | E2● Z3∧ Z4∧",
         433,
         {"E1○→—, E1●→—, E1◎→拟组件2∧, A∧→—, A∨→—", "E2○→—, E2●→拟组件2∨, E2◎→—, B∧→—, B∨→—", "J∧→—, J∨→—"}},
        {"E1● A∧ | E1○ B∧ | E2● S∧ | E2◎ U∧ | A∨ S∨ J∧ | B∨ U∨ J∨ | E1◎ Z1∧ Z2∧ | E2○ Z3∧ Z4∧",
         476,
         {"E1○→—, E1●→—, E1◎→拟组件2∧, A∧→—, A∨→—", "E2●→—, E2○→拟组件2∨, E2◎→—, U∧→—, U∨→—",
          "J∧→—, J∨→—, S∧→—, S∨→—", "B∧→—, B∨→—"}},
    };
    for (const Calls& c : cases) {
        DiagramWork w = work_on(c.nets);
        std::vector<MergeTrace> trace;
        // The return value is not checked; trace.empty() below is what shows that a merge
        // happened.
        reduce_pair_patterns(w, pair_pattern_table(), &trace);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace[0].block, c.block);
        std::vector<std::string> made;
        // Each call is a list of (old, new) token pairs. An empty new token is printed as "—", so
        // in block 433 the first call reads with E1◎ renamed to 拟组件2∧ and E1○, E1●, A∧, A∨
        // removed.
        for (const auto& call : trace[0].calls) {
            std::string s;
            for (const auto& [old_token, new_token] : call)
                s += (s.empty() ? "" : ", ") + old_token + "→" + (new_token.empty() ? "—" : new_token);
            made.push_back(s);
        }
        // Comparing whole vectors makes both the number of calls and their order count; the block
        // is streamed so a failure names the case.
        EXPECT_EQ(made, std::vector<std::string>(c.calls.begin(), c.calls.end())) << c.block;
    }
}

// With real elements only, every row of an operator makes the same size, on
// the smallest circuit of each row.
TEST(PatternExamples, SizesWithRealElementsOnly) {
    // Expected composite size for one pair operator, on every row of that operator.
    struct Size {
        const char* op;
        double width, height;
    };
    // One entry per pair operator tested. Every row of the operator must give this size on its own
    // minimal circuit.
    const Size sizes[] = {
        {"ρ", 4.0, 2.125},     {"ё", 3.5, 3.0},       {"э", 4.5, 2.125},     {"ю", 3.5, 2.125},    {"я", 3.5, 3.0},
        {"ㄅ", 4.5, 2.125},    {"ㄉ", 4.5, 2.125},    {"ˇ", 4.5, 3.0},       {"ˋ", 5.5, 2.125},    {"ㄓ", 3.5, 3.0},
        {"ˊ", 4.5, 2.125},     {"˙", 4.5, 3.0},       {"ㄚ", 4.5, 3.0},      {"ㄞ", 5.5, 2.125},   {"ㄢ", 5.5, 3.0},
        {"ㄦ", 4.5, 3.0},      {"ㄆ", 5.5, 3.0},      {"ㄍ", 3.5, 1.25},     {"ㄐ", 2.5, 2.125},   {"ㄔ", 3.5, 2.125},
        {"ㄗ", 3.5, 2.125},    {"ㄧ", 4.5, 1.25},     {"ㄛ", 2.5, 3.0},      {"ㄣ", 3.5, 3.0},     {"ㄇ", 4.5, 2.125},
        {"ㄋ", 4.5, 3.0},      {"┗", 4.5, 4.0},       {"┏", 4.5, 3.125},     {"┘", 4.5, 4.0},      {"┐", 2.0, 3.25},
        {"┙", 3.0, 3.25},      {"┑", 4.0, 3.25},      {"┛", 4.0, 3.25},      {"┓", 4.0, 3.25},     {"┤", 2.75, 3.125},
        {"┥", 3.75, 3.125},    {"┝", 2.75, 3.125},    {"┞", 4.75, 3.125},    {"┟", 4.75, 3.125},   {"┨", 3.75, 3.125},
        {"┠", 4.75, 3.125},    {"┩", 3.75, 3.125},    {"┡", 4.75, 3.125},    {"┪", 5.75, 3.125},   {"┢", 4.75, 3.125},
        {"┫", 4.75, 3.125},    {"┣", 5.75, 3.125},    {"┴", 3.5, 2.125},     {"┬", 4.5, 2.125},    {"┵", 4.5, 3.0},
        {"┭", 4.5, 3.0},       {"┮", 5.5, 2.125},     {"┶", 5.5, 3.0},       {"┷", 5.5, 3.0},      {"┯", 5.5, 3.0},
        {"┸", 5.5, 3.0},       {"┰", 5.5, 3.0},       {"┹", 3.5, 3.0},       {"┱", 3.5, 3.0},      {"┻", 3.5, 3.0},
        {"┺", 4.5, 3.0},       {"┲", 4.5, 3.0},       {"┳", 4.5, 3.0},       {"┼", 4.5, 3.0},      {"╄", 5.5, 3.0},
        {"╅", 5.5, 3.0},       {"┽", 5.5, 3.0},       {"〓", 1.75, 2.375},
    };
    const PatternTable& table = pair_pattern_table();
    // tried counts the rows of the table whose op equals the entry's operator.
    for (const Size& s : sizes) {
        int tried = 0;
        for (const PatternRow& row : table.rows) {
            if (row.op != s.op) continue;
            std::string why;
            // Builds the circuit from alternative 0 of the row; when no circuit can be built, why
            // holds the reason and the ASSERT prints it with the block.
            const auto circuit = check::minimal_pair_circuit(row, 0, &why);
            ASSERT_TRUE(circuit) << row.block << ": " << why;
            // Starts from an empty net text and then puts the minimal circuit's nets in place, so
            // the table holds only the starting record.
            DiagramWork w = work_on("");
            w.nets = circuit->nets;
            reduce_pair_patterns(w, table);
            // Exactly one new record: the minimal circuit must allow one merge and no further
            // merge on the composite it leaves.
            ASSERT_EQ(w.table.size(), 2u) << row.block;
            EXPECT_DOUBLE_EQ(w.table[1].width, s.width) << row.block << " " << s.op;
            EXPECT_DOUBLE_EQ(w.table[1].height, s.height) << row.block << " " << s.op;
            ++tried;
        }
        // At least two rows per operator, so an operator with a single row fails, since it cannot
        // show rows agreeing.
        EXPECT_GE(tried, 2) << s.op;
    }

    // Single-table rows checked one by one. Here block is the row's index in t.rows, and the
    // section is the one whose range [first, end) contains it.
    const struct {
        int block;
        double width, height;
    } single[] = {{0, 2.75, 1.25}, {2, 2.5, 2.0}, {9, 3.5, 2.0}, {25, 2.5, 2.125}, {56, 3.5, 4.0}};
    const PatternTable& t = single_pattern_table();
    for (const auto& s : single) {
        const PatternSection* section = nullptr;
        // Half-open range test; if ranges overlapped, the last section that contains the block
        // would be kept.
        for (const PatternSection& sec : t.sections)
            if (static_cast<std::size_t>(s.block) >= sec.first && static_cast<std::size_t>(s.block) < sec.end) section = &sec;
        std::string why;
        // The single circuit also needs its section, because the check of a single row takes the
        // section into account.
        const auto circuit = check::minimal_single_circuit(t.rows[static_cast<std::size_t>(s.block)], *section, 0, &why);
        ASSERT_TRUE(circuit) << why;
        DiagramWork w = work_on("");
        w.nets = circuit->nets;
        reduce_single_patterns(w, t);
        // As with the pair rows, one merge and one new record on the minimal circuit.
        ASSERT_EQ(w.table.size(), 2u);
        EXPECT_DOUBLE_EQ(w.table[1].width, s.width) << s.block;
        EXPECT_DOUBLE_EQ(w.table[1].height, s.height) << s.block;
    }
}

}  // namespace
}  // namespace vt::patterns
