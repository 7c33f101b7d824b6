// The three-terminal passes inside the whole builder: circuits of the
// apparatus lab, built end to end, and a seeded property run over random
// circuits of resistors, lamps, switches, rheostats and change-over switches.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "builder_fixtures.h"
#include "random_circuits.h"
#include "diagram/patterns/pattern_tables.h"
#include "diagram/tokens.h"

namespace vt {
namespace {

using testing::DiagramLab;
using testing::RandomCircuit;

// The real elements under a token, each counted.
void collect_leaves(const std::string& token, const CompositeTable& table, std::map<std::string, int>& leaves,
                    std::size_t depth = 0) {
    const std::string name = terminal_component_name(token);
    if (name.empty() || depth > table.size()) return;
    if (const PseudoComponent* c = find_pseudo_component(name, table)) {
        for (const std::string& part : c->parts) collect_leaves(part, table, leaves, depth + 1);
        return;
    }
    ++leaves[name];
}

// The record of a composite whose parts hold exactly these elements (by the
// leaves under it), nullptr when there is none.
const PseudoComponent* composite_of(const DiagramResult& r, const std::set<std::string>& elements) {
    for (const PseudoComponent& c : r.work.table) {
        std::map<std::string, int> leaves;
        collect_leaves(c.name + "∧", r.work.table, leaves);
        std::set<std::string> names;
        for (const auto& [name, count] : leaves) names.insert(name);
        if (names == elements) return &c;
    }
    return nullptr;
}

TEST(PatternsInTheBuilder, APotentiometerReducesToOneComposite) {
    // The rheostat across the source, the lamp between its slider and one end.
    DiagramLab lab;
    lab.source("n0", "n1");
    lab.rheostat("变阻器1", "n0", "n2", "n1");
    lab.lamp("电灯1", "n2", "n1");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    const PseudoComponent* c = composite_of(r, {"变阻器1", "电灯1"});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->merge_operator, "ε");
    EXPECT_EQ(r.root_token, c->name + "∧");
    EXPECT_DOUBLE_EQ(r.root_width, 2.5);
    EXPECT_DOUBLE_EQ(r.root_height, 2.0);
}

TEST(PatternsInTheBuilder, StaircaseLightsReduceToOneComposite) {
    // Two change-over switches: the source on one pivot, the lamp on the
    // other, the contacts wired straight across.
    DiagramLab lab;
    lab.source("n0", "n1");
    lab.change_over("双掷开关1", "n2", "n0", "n3");
    lab.change_over("双掷开关2", "n2", "n4", "n3");
    lab.lamp("电灯1", "n4", "n1");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    const PseudoComponent* c = composite_of(r, {"双掷开关1", "双掷开关2"});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->merge_operator, "η");
    EXPECT_EQ(c->dirs, (TextList{"左", "右"}));
    EXPECT_DOUBLE_EQ(c->width, 3.0);
    EXPECT_DOUBLE_EQ(c->height, 1.25);
    std::map<std::string, int> leaves;
    collect_leaves(r.root_token, r.work.table, leaves);
    EXPECT_EQ(leaves, (std::map<std::string, int>{{"双掷开关1", 1}, {"双掷开关2", 1}, {"电灯1", 1}}));
}

TEST(PatternsInTheBuilder, ChangeOverSwitchesJoinedByAResistorReduceToOneComposite) {
    // One traveller a wire, the other through a resistor.
    DiagramLab lab;
    lab.source("n0", "n1");
    lab.change_over("双掷开关1", "n2", "n0", "n3");
    lab.resistor("电阻1", "n3", "n5");
    lab.change_over("双掷开关2", "n2", "n4", "n5");
    lab.lamp("电灯1", "n4", "n1");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    const PseudoComponent* c = composite_of(r, {"双掷开关1", "双掷开关2", "电阻1"});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->merge_operator, "λ");
    EXPECT_EQ(c->parts, (TextList{"双掷开关1◎", "电阻1∧", "双掷开关2◎"}));
}

// ---- Property run ----------------------------------------------------------------

struct Tally {
    int built = 0, drawn = 0, beyond = 0, single = 0, pair = 0;
    std::set<std::string> operators;  // of the pattern composites made
};

// The checks of one build; false when one failed.
bool check_build(const DiagramResult& r, Tally& tally) {
    const DiagramWork& w = r.work;
    ++tally.built;
    // The passes never had to refuse a merge.
    EXPECT_FALSE(w.beyond_drawing);
    EXPECT_EQ(w.counter, static_cast<int>(w.table.size()));
    for (const PseudoComponent& c : w.table) {
        if (static_cast<int>(c.merge_operator.size()) == 0) continue;
        for (const patterns::PatternRow& row : patterns::single_pattern_table().rows)
            if (row.op == c.merge_operator) {
                ++tally.single;
                tally.operators.insert(c.merge_operator);
                break;
            }
        for (const patterns::PatternRow& row : patterns::pair_pattern_table().rows)
            if (row.op == c.merge_operator) {
                ++tally.pair;
                tally.operators.insert(c.merge_operator);
                break;
            }
    }
    if (r.status == DiagramStatus::BeyondDrawing) {
        ++tally.beyond;
        return !::testing::Test::HasFailure();
    }
    EXPECT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    ++tally.drawn;

    // No token is left behind: the root between the source's two terminals, or the source alone.
    std::multiset<std::string> tokens;
    for (const Net& net : w.nets) tokens.insert(net.begin(), net.end());
    if (r.layout == DiagramLayout::TwoNets) {
        EXPECT_EQ(w.nets.size(), 2u);
        EXPECT_EQ(tokens, (std::multiset<std::string>{std::string(VIRTUAL_SOURCE_UP), std::string(VIRTUAL_SOURCE_DOWN),
                                                      r.root_token, opposite_terminal(r.root_token)}));
        for (const Net& net : w.nets) {
            const bool up = text_list_contains(net, VIRTUAL_SOURCE_UP) != 0;
            EXPECT_TRUE(up || text_list_contains(net, VIRTUAL_SOURCE_DOWN));
            EXPECT_TRUE(text_list_contains(net, r.root_token) || text_list_contains(net, opposite_terminal(r.root_token)));
        }
    } else {
        for (const std::string& t : tokens) EXPECT_EQ(terminal_component_name(t), VIRTUAL_SOURCE) << t;
    }

    // Every element connected to the source, once, in the tree, the source band or the floating band.
    std::map<std::string, int> leaves;
    if (r.layout == DiagramLayout::TwoNets) collect_leaves(r.root_token, w.table, leaves);
    collect_leaves(r.source_token, w.table, leaves);
    for (const FloatingSubcircuit& f : r.floating) collect_leaves(f.name, w.table, leaves);
    TextList connected;
    collect_net_component_names(w.nets_before_reduction, connected);
    std::map<std::string, int> expected;
    for (const std::string& name : connected) expected[name] = 1;
    expected[std::string(DIAGRAM_SUPPLY)] = 1;  // the source band, also when nothing is wired to it
    EXPECT_EQ(leaves, expected);
    return !::testing::Test::HasFailure();
}

// A few thousand circuits in the suite; a developer runs many more with
// VELTRANE_PATTERN_CIRCUITS=<count> (and VELTRANE_PATTERN_SEED=<first seed>).
TEST(PatternsInTheBuilder, RandomCircuitsWithRheostatsAndChangeOverSwitches) {
    const char* count_text = std::getenv("VELTRANE_PATTERN_CIRCUITS");
    const char* seed_text = std::getenv("VELTRANE_PATTERN_SEED");
    const unsigned count = count_text ? static_cast<unsigned>(std::strtoul(count_text, nullptr, 10)) : 3000;
    const unsigned first = seed_text ? static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10)) : 1;
    Tally tally;
    for (unsigned seed = first; seed < first + count; ++seed) {
        RandomCircuit circuit(seed);
        DiagramLab& lab = seed % 3 ? circuit.build_knot() : circuit.build();
        const DiagramResult r = lab.build(circuit.pick(2));
        if (r.status == DiagramStatus::NoSource) continue;
        if (!check_build(r, tally)) {
            ADD_FAILURE() << "seed " << seed << " (VELTRANE_PATTERN_SEED=" << seed << " VELTRANE_PATTERN_CIRCUITS=1)";
            break;
        }
    }
    std::printf("%d circuits built: %d drawn, %d beyond the drawing; %d single and %d pair pattern composites of %zu "
                "operators\n",
                tally.built, tally.drawn, tally.beyond, tally.single, tally.pair, tally.operators.size());
    EXPECT_GT(tally.drawn, 0);
    EXPECT_GT(tally.pair, 0);
    EXPECT_GT(tally.single, 0);
}

}  // namespace
}  // namespace vt
