// The candidates a pattern pass passes over without trying them: what the
// tables let it rule out, and what an earlier sweep found matching nothing.
// Passing them over must never change what the pass makes.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"
#include "diagram/token_nets.h"
#include "patterns_fixtures.h"

namespace vt::patterns {
namespace {

using fixtures::text_of;

TEST(PatternShortcuts, TheProgramTablesLetThePassesRuleCandidatesOut) {
    // Every single row needs net k to hold a port of E or a far end of one.
    const PatternTable& single = single_pattern_table();
    EXPECT_TRUE(single.keyed);
    std::vector<std::string> sheet(single_slot::COUNT);
    for (int p = 0; p < 3; ++p) {
        sheet[static_cast<std::size_t>(single_slot::PORT + p)] = "E" + std::string(port_mark(p));
        sheet[static_cast<std::size_t>(single_slot::FAR + p)] = "X" + std::to_string(p) + "∧";
    }
    std::set<std::string> keys;
    for (const TokenExpr& k : single.net_keys) keys.insert(token_text(k, sheet));
    EXPECT_EQ(keys, (std::set<std::string>{"E○", "E●", "E◎", "X0∨", "X1∨", "X2∨"}));
    // Every pair row holds only for two elements that some net joins.
    EXPECT_TRUE(pair_pattern_table().related_pairs_only);

    // A row that needs no such thing turns the shortcut off for its table.
    std::string error;
    const auto loose_single = parse_single_pattern_table(
        "block\top\tanchor\tcondition\twidth\theight\tparts\tdirs\trewrite\n"
        "0\tα\t-\tX(E○)≠\"\"\t1\t1\tE◎, X(E○)\t右\tE◎→C∧, E●→C∨, E○→—, X(E○)→—, ~X(E○)→—\n",
        &error);
    ASSERT_TRUE(loose_single) << error;
    EXPECT_FALSE(loose_single->keyed);
    const char* pair_header = "block\top\tcondition\twidth\theight\tparts\tdirs\trewrite\n";
    const auto loose_pair = parse_pair_pattern_table(
        std::string(pair_header) +
            "0\tη\tX(E1○)≠\"\" ∧ X(E2○)≠\"\"\t1\t1\tE1◎, E2◎\t左,右\tE1◎→C∧, E2◎→C∨, E1○→—, E2○→—, E1●→—, E2●→—\n",
        &error);
    ASSERT_TRUE(loose_pair) << error;
    EXPECT_FALSE(loose_pair->related_pairs_only);
    const auto joined_pair = parse_pair_pattern_table(
        std::string(pair_header) +
            "0\tη\tX(E1○)≠\"\" ∧ X(E1○)=~X(E2○)\t1\t1\tE1◎, E2◎\t左,右\tE1◎→C∧, E2◎→C∨, E1○→—, E2○→—, E1●→—, E2●→—\n",
        &error);
    ASSERT_TRUE(joined_pair) << error;
    EXPECT_TRUE(joined_pair->related_pairs_only);
    // Far ends that meet relate a pair only where the row asks for the third
    // token of their net, which then holds three tokens: XX alone relates none.
    const struct {
        const char* condition;
        bool related_only;
    } far_ends[] = {
        {"XX(E1○,E2○)", false},
        {"XX(E1○,E2○) ∧ XX(E1●,E2●)", false},
        {"XX(E1○,E2○) ∧ XP(E1●,E2●)", true},
        {"T(~X(E1○),~X(E2○))≠\"\"", true},
        {"T(~X(E1○),~X(E2○)) ⇄ T(~X(E1●),~X(E2●))", true},
    };
    for (const auto& c : far_ends) {
        SCOPED_TRACE(c.condition);
        const auto table = parse_pair_pattern_table(std::string(pair_header) + "0\tη\t" + c.condition +
                                                        "\t1\t1\tE1◎, E2◎\t左,右\tE1◎→C∧, E2◎→C∨, E1○→—, E2○→—, "
                                                        "E1●→—, E2●→—\n",
                                                    &error);
        ASSERT_TRUE(table) << error;
        EXPECT_EQ(table->related_pairs_only, c.related_only);
    }
}

TEST(PatternShortcuts, TheIndexListsEveryNetOfAToken) {
    const NetList nets = fixtures::nets_of("A∧ B∧ | C∧ A∧ | - | A∧ A∧ D∧ | B∨");
    const TokenNets index(nets);
    auto holding = [&](std::string_view t) {
        const std::span<const int> s = index.holding(t);
        return std::vector<int>(s.begin(), s.end());
    };
    EXPECT_EQ(holding("A∧"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(holding("B∨"), (std::vector<int>{4}));
    EXPECT_TRUE(holding("Z∧").empty());
    EXPECT_TRUE(index.together("C∧", "A∧"));
    EXPECT_TRUE(index.together("D∧", "A∧"));
    EXPECT_FALSE(index.together("B∧", "D∧"));
    // A log collects the nets every answer looked at.
    std::vector<int> log;
    index.log_to(&log);
    index.together("B∧", "D∧");
    index.log_to(nullptr);
    index.holding("C∧");
    EXPECT_EQ(log, (std::vector<int>{0, 3}));
}

// Random nets of rheostats, change-over switches and two-terminal parts, the
// shapes the passes meet in a pupil's circuit: ports and terminals on shared
// nodes, some on nodes of their own.
DiagramWork random_work(unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int shared = 2 + pick(4);
    std::vector<Net> nodes(static_cast<std::size_t>(shared));
    nodes[0].push_back(std::string(VIRTUAL_SOURCE_UP));
    nodes[1].push_back(std::string(VIRTUAL_SOURCE_DOWN));
    int parts = 0;
    auto part = [&](std::size_t a, std::size_t b) {
        const std::string name = "电阻" + std::to_string(++parts);
        nodes[a].push_back(name + std::string(MARK_UP));
        nodes[b].push_back(name + std::string(MARK_DOWN));
    };
    // A terminal's node: a shared one, or one of its own with a part hanging
    // from it to a shared one.
    auto place = [&]() -> std::size_t {
        const std::size_t target = static_cast<std::size_t>(pick(shared));
        if (pick(2) == 0) return target;
        nodes.emplace_back();
        const std::size_t own = nodes.size() - 1;
        part(own, target);
        return own;
    };
    const int three = 2 + pick(3);
    for (int i = 0; i < three; ++i) {
        const std::string name = (pick(2) ? "变阻器" : "双掷开关") + std::to_string(i + 1);
        for (std::string_view mark : {PORT_END, PORT_COMMON, PORT_OTHER_END}) {
            const std::size_t at = place();
            nodes[at].push_back(name + std::string(mark));
        }
    }
    for (int k = pick(4); k > 0; --k) part(static_cast<std::size_t>(pick(shared)), static_cast<std::size_t>(pick(shared)));
    std::string text;
    for (const Net& n : nodes) {
        if (n.empty()) continue;
        text += (text.empty() ? "" : " | ");
        for (std::size_t k = 0; k < n.size(); ++k) text += (k ? " " : "") + n[k];
    }
    return fixtures::work_on(text);
}

std::string outcome(const DiagramWork& w, const std::vector<MergeTrace>& trace) {
    std::string out = text_of(w.nets) + "\n";
    for (const PseudoComponent& c : w.table)
        out += c.name + " " + c.merge_operator + " [" + fixtures::joined(c.parts) + "] [" + fixtures::joined(c.dirs) +
               "] " + std::to_string(c.width) + " " + std::to_string(c.height) + "\n";
    for (const MergeTrace& m : trace) out += std::to_string(m.block) + " " + m.first + " " + m.second + "\n";
    return out + (w.beyond_drawing ? "beyond" : "");
}

TEST(PatternShortcuts, PairsWhoseFarEndsMeetAreTriedWhereARowCanJoinThem) {
    // Each end of switches 1 and 2 goes through a resistor of its own; the
    // resistors' far ends meet, three tokens to a node, with a resistor
    // between the two nodes: no net holds a port of both switches, and only
    // their far ends relate them, as the rows that join by a node's third
    // token ask. Switch 3's ends return through resistors to one node of four
    // tokens, which relates it to no other switch.
    const char* text =
        "双掷开关1○ 电阻1∧ | 双掷开关2○ 电阻2∧ | 电阻1∨ 电阻2∨ 电阻5∧ | 双掷开关1● 电阻3∧ | 双掷开关2● 电阻4∧ | "
        "电阻3∨ 电阻4∨ 电阻5∨ | 双掷开关1◎ 拟电源1∧ | 双掷开关2◎ 双掷开关3◎ 拟电源1∨ | 双掷开关3○ 电阻6∧ | "
        "双掷开关3● 电阻7∧ | 电阻6∨ 电阻7∨ 电阻8∧ 电阻8∨";
    DiagramWork fast = fixtures::work_on(text), slow = fixtures::work_on(text);
    std::vector<MergeTrace> fast_trace, slow_trace;
    reduce_pair_patterns(fast, pair_pattern_table(), &fast_trace);
    reduce_pair_patterns(slow, pair_pattern_table(), &slow_trace, {false, false});
    EXPECT_EQ(outcome(fast, fast_trace), outcome(slow, slow_trace));
    ASSERT_FALSE(fast_trace.empty());
    EXPECT_EQ(fast_trace[0].first, "双掷开关1");
    EXPECT_EQ(fast_trace[0].second, "双掷开关2");
}

TEST(PatternShortcuts, PassingCandidatesOverChangesNothing) {
    int merges = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        // The two passes in turn, as the loop runs them, with and without shortcuts.
        DiagramWork fast = random_work(seed), slow = random_work(seed);
        std::vector<MergeTrace> fast_trace, slow_trace;
        for (int round = 0; round < 3; ++round) {
            reduce_single_patterns(fast, single_pattern_table(), &fast_trace);
            reduce_single_patterns(slow, single_pattern_table(), &slow_trace, {false, false});
            reduce_pair_patterns(fast, pair_pattern_table(), &fast_trace);
            reduce_pair_patterns(slow, pair_pattern_table(), &slow_trace, {false, false});
        }
        ASSERT_EQ(outcome(fast, fast_trace), outcome(slow, slow_trace)) << "seed " << seed;
        merges += static_cast<int>(fast_trace.size());
    }
    // The run means something only when the passes merge often.
    EXPECT_GT(merges, 200);
}

}  // namespace
}  // namespace vt::patterns
