// Blocks 389, 415 and 416 are written twice: in the pair table, and again
// from the role tables of the ┗ and ┤ families. Both writings must make the
// same composite and the same rewrite on every circuit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"
#include "patterns_check.h"
#include "patterns_fixtures.h"
#include "tables/patterns_tables.h"

namespace vt::patterns {
namespace {

using fixtures::text_of;

// The pass run with one row only.
std::string outcome(const PatternRow& row, const NetList& nets, const CompositeTable& table) {
    PatternTable one;
    one.rows.push_back(row);
    one.sections.push_back(PatternSection{false, {}, 0, 1, {}});
    DiagramWork w;
    w.nets = nets;
    w.table = table;
    w.counter = static_cast<int>(table.size());
    if (!reduce_pair_patterns(w, one)) return "no match";
    std::string out;
    for (std::size_t i = table.size(); i < w.table.size(); ++i) {
        const PseudoComponent& c = w.table[i];
        out += c.name + " " + c.merge_operator + " [" + fixtures::joined(c.parts) + "] [" + fixtures::joined(c.dirs) +
               "] " + std::to_string(c.width) + " x " + std::to_string(c.height) + "\n";
    }
    return out + text_of(w.nets);
}

// The circuit with every two-terminal element of the group made a composite
// of a size of its own, so that each size term tells which element it reads.
std::pair<NetList, CompositeTable> with_composites(NetList nets, CompositeTable table) {
    std::map<std::string, std::string> renamed;
    for (Net& net : nets)
        for (std::string& token : net) {
            const std::string name = terminal_component_name(token);
            if (!name.starts_with("电阻")) continue;
            if (!renamed.count(name)) {
                PseudoComponent c;
                c.name = std::string(COMPOSITE_PREFIX) + std::to_string(table.size() + 1);
                c.merge_operator = "-";
                c.width = 1.25 + 0.5 * static_cast<double>(renamed.size());
                c.height = 3.5 - 0.75 * static_cast<double>(renamed.size());
                table.push_back(c);
                renamed[name] = c.name;
            }
            token = renamed[name] + token.substr(name.size());
        }
    return {nets, table};
}

TEST(PatternAgreement, BlocksWrittenTwiceAgree) {
    std::string error;
    const auto again = parse_pair_pattern_rows(tables::three_terminal_pair_patterns_again(), &error);
    ASSERT_TRUE(again) << error;
    std::vector<int> blocks;
    for (const PatternRow& second : again->rows) blocks.push_back(second.block);
    EXPECT_EQ(blocks, (std::vector<int>{389, 415, 416}));

    CompositeTable source(1);
    source[0].name = std::string(VIRTUAL_SOURCE);
    source[0].width = source[0].height = 1;
    for (const PatternRow& second : again->rows) {
        const PatternRow& first = pair_pattern_table().rows[static_cast<std::size_t>(second.block)];
        SCOPED_TRACE(second.block);
        // The data that does not depend on the circuit.
        EXPECT_EQ(first.op, second.op);
        EXPECT_EQ(first.parts, second.parts);
        EXPECT_EQ(first.dirs, second.dirs);
        EXPECT_EQ(first.width, second.width);
        EXPECT_EQ(first.height, second.height);
        std::vector<Substitution> a, b;
        for (const RewriteCall& call : first.rewrite) a.insert(a.end(), call.begin(), call.end());
        for (const RewriteCall& call : second.rewrite) b.insert(b.end(), call.begin(), call.end());
        auto order = [](const Substitution& x, const Substitution& y) {
            return std::tie(x.old_token.slot, x.old_token.flips, x.new_token.slot) <
                   std::tie(y.old_token.slot, y.old_token.flips, y.new_token.slot);
        };
        std::sort(a.begin(), a.end(), order);
        std::sort(b.begin(), b.end(), order);
        EXPECT_EQ(a, b);

        // The conditions, on the row's own circuit and on circuits one token
        // away from it (one more, one less, one other), with real and with
        // composite elements.
        std::string why;
        const auto circuit = check::minimal_pair_circuit(first, 0, &why);
        ASSERT_TRUE(circuit) << why;
        std::vector<NetList> variants = {circuit->nets};
        for (std::size_t n = 0; n < circuit->nets.size(); ++n) {
            NetList more = circuit->nets;
            more[n].push_back("外1∧");
            variants.push_back(more);
            for (std::size_t k = 0; k < circuit->nets[n].size(); ++k) {
                NetList less = circuit->nets;
                less[n].erase(less[n].begin() + static_cast<std::ptrdiff_t>(k));
                variants.push_back(less);
                // A terminal of another element in the place of this one.
                NetList other = circuit->nets;
                other[n][k] = "外2∧";
                variants.push_back(other);
            }
        }
        int matched = 0;
        for (const NetList& nets : variants) {
            const std::string one = outcome(first, nets, source);
            EXPECT_EQ(one, outcome(second, nets, source)) << text_of(nets);
            const auto [composite_nets, composite_table] = with_composites(nets, source);
            EXPECT_EQ(outcome(first, composite_nets, composite_table), outcome(second, composite_nets, composite_table))
                << text_of(composite_nets);
            if (one != "no match") ++matched;
        }
        EXPECT_GE(matched, 1);
        EXPECT_LT(matched, static_cast<int>(variants.size()));
    }
}

}  // namespace
}  // namespace vt::patterns
