// Arrangements for which a row's own description promises that row, while an
// earlier row matches the same circuit first. The pass order holds: the
// earlier row merges. Each case shows that the described row does hold on its
// own, and which row takes the circuit.
#include <gtest/gtest.h>

#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"
#include "patterns_fixtures.h"

namespace vt::patterns {
namespace {

using fixtures::work_on;

struct Preempted {
    const char* what;
    const char* nets;
    int described;  // the row the arrangement is described under
    int merged;     // the row that takes it, earlier in the pass
};

TEST(PatternPassOrder, AnEarlierRowTakesTheCircuitFirst) {
    const Preempted cases[] = {
        // ┏ whose common node holds only the far end of E1's common-port
        // element and E2◎: that element then joins E1◎ and E2◎ alone, and with
        // the joining element of the ends it is a σ pair, tried long before.
        {"┏ with a bare common node", "E1○ K1∧ | E2○ K1∨ | E1◎ K2∧ | K2∨ E2◎ | E1● K3∧ | E2● K4∧ | K3∨ K4∨ Z∧", 393,
         49},
        // ┗, ┏ and ┘ whose common node and end node are one net: every far end
        // meets every other there, and the crossed pairs joined through an
        // element (ㄈ, ㄌ, ㄏ) come first.
        {"┗ with one node", "E1○ K1∧ | E2○ K1∨ | E1◎ K2∧ | E2◎ K3∧ | E1● K4∧ | K2∨ K3∨ K4∨ E2● Z∧", 389, 319},
        {"┏ with one node", "E1○ K1∧ | E2○ K1∨ | E1◎ K2∧ | E1● K3∧ | E2● K4∧ | K2∨ E2◎ K3∨ K4∨ Z∧", 393, 323},
        {"┘ with one node", "E1○ K1∧ | E2○ K1∨ | E1◎ K2∧ | E2◎ K3∧ | E1● K4∧ | E2● K5∧ | K2∨ K3∨ K4∨ K5∨ Z∧", 397,
         327},
    };
    for (const Preempted& c : cases) {
        SCOPED_TRACE(c.what);
        // The described row alone merges the circuit.
        PatternTable alone;
        alone.rows.push_back(pair_pattern_table().rows[static_cast<std::size_t>(c.described)]);
        alone.sections.push_back(PatternSection{false, {}, 0, 1, {}});
        DiagramWork own = work_on(c.nets);
        EXPECT_TRUE(reduce_pair_patterns(own, alone));
        // The whole table merges it by the earlier row.
        DiagramWork w = work_on(c.nets);
        std::vector<MergeTrace> trace;
        EXPECT_TRUE(reduce_pair_patterns(w, pair_pattern_table(), &trace));
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace[0].block, c.merged);
        EXPECT_LT(c.merged, c.described);
    }
}

}  // namespace
}  // namespace vt::patterns
