// A few hundred seeded random circuits: every build ends, every composite is
// numbered by the counter, and every element connected to the source appears
// exactly once in the drawing: in the tree, in the source band or in the
// floating band.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "builder_fixtures.h"
#include "random_circuits.h"
#include "diagram/tokens.h"

namespace vt {
namespace {

using testing::CircuitWriter;
using testing::DiagramLab;

// The real elements under a token: a composite's parts, followed down to
// elements, each counted; the depth is bounded by the table's length.
void collect_leaves(const std::string& token, const CompositeTable& table, std::map<std::string, int>& leaves,
                    std::size_t depth = 0) {
    const std::string name = terminal_component_name(token);
    if (name.empty()) return;
    ASSERT_LE(depth, table.size()) << "a composite reaches itself: " << token;
    for (const PseudoComponent& c : table)
        if (c.name == name) {
            for (const std::string& part : c.parts)
                if (!part.empty()) collect_leaves(part, table, leaves, depth + 1);
            return;
        }
    ++leaves[name];
}

struct RunCounts {
    int drawn = 0, floating = 0, refused = 0;
};

void check(const DiagramResult& r, unsigned seed, RunCounts& counts) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_NE(r.status, DiagramStatus::NoSource);
    EXPECT_EQ(r.work.counter, static_cast<int>(r.work.table.size()));
    for (std::size_t i = 0; i < r.work.table.size(); ++i)
        EXPECT_EQ(r.work.table[i].name, (i == 0 ? "拟电源" : "拟组件") + std::to_string(i + 1));
    // The loop ends well before its guard.
    std::size_t tokens = 0;
    for (const Net& net : r.work.nets_before_reduction) tokens += net.size();
    EXPECT_LE(static_cast<std::size_t>(r.reduction_cycles), tokens + r.work.nets_before_reduction.size() + 2);

    if (r.status != DiagramStatus::Drawn) {
        EXPECT_EQ(r.status, DiagramStatus::BeyondDrawing);
        ++counts.refused;
        return;
    }
    ++counts.drawn;
    if (!r.floating.empty()) ++counts.floating;
    EXPECT_EQ(r.tags.size(), r.floating.size());
    EXPECT_EQ(r.floating_rows.size(), r.floating.size());

    std::map<std::string, int> leaves;
    if (r.layout == DiagramLayout::TwoNets) {
        EXPECT_EQ(r.work.nets.size(), 2u);
        collect_leaves(r.root_token, r.work.table, leaves);
    }
    collect_leaves(r.source_token, r.work.table, leaves);
    for (const FloatingSubcircuit& f : r.floating) collect_leaves(f.name, r.work.table, leaves);

    TextList connected;
    collect_net_component_names(r.work.nets_before_reduction, connected);
    std::map<std::string, int> expected;
    for (const std::string& name : connected) expected[name] = 1;
    expected[std::string(DIAGRAM_SUPPLY)] = 1;  // the source band, also when nothing is wired to it
    EXPECT_EQ(leaves, expected);
}

TEST(DiagramBuilderProperty, RandomCircuitsOfResistorsLampsAndSwitches) {
    RunCounts counts;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CircuitWriter writer(seed, seed % 5 == 0 ? LabType::Schematic : LabType::Apparatus, false);
        DiagramLab& lab = seed % 2 ? writer.build_nested() : writer.build_mesh();
        const DiagramResult r = lab.build(seed % 3 == 0 ? 1 : 0);
        if (r.status == DiagramStatus::NoSource) continue;  // nothing wired to the source
        check(r, seed, counts);
        if (::testing::Test::HasFailure()) break;
    }
    // The run means something only when most circuits are drawn, some with floating parts.
    EXPECT_GT(counts.drawn, 200);
    EXPECT_GT(counts.floating, 50);
}

TEST(DiagramBuilderProperty, RandomCircuitsWithRheostatsAndChangeOverSwitches) {
    RunCounts counts;
    for (unsigned seed = 1000; seed < 1200; ++seed) {
        CircuitWriter writer(seed, seed % 4 == 0 ? LabType::Schematic : LabType::Apparatus, true);
        DiagramLab& lab = seed % 2 ? writer.build_nested() : writer.build_mesh();
        const DiagramResult r = lab.build(seed % 3 == 0 ? 1 : 0);
        if (r.status == DiagramStatus::NoSource) continue;
        check(r, seed, counts);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(counts.drawn, 80);
}

}  // namespace
}  // namespace vt
