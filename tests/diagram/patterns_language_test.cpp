// The notation of the pattern rows: what it reads, what it refuses, and how
// its sizes keep the written order of sums and maxima.
#include <gtest/gtest.h>

#include "diagram/rows/row_language.h"
#include "diagram/patterns/pattern_tables.h"
#include "patterns_fixtures.h"

namespace vt::patterns {
namespace {

TEST(PatternLanguage, ReadsTheRowsNotation) {
    const Vocabulary& v = pair_vocabulary();
    std::string error;
    const auto c = parse_condition("(wire(E1○,E2○) ∧ wire(E1●,E2●)) ∨ (wire(E1○,E2●) ∧ ¬same(E1●,E2○))", v, &error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->alternatives.size(), 2u);
    EXPECT_EQ(c->alternatives[1][1].kind, LiteralKind::Flag);
    EXPECT_EQ(c->alternatives[1][1].flag, pair_flag(PairFlag::Same, PORT_B, PORT_O));
    EXPECT_FALSE(c->alternatives[1][1].expected);

    const auto t = parse_condition("X(E1◎)≠\"\" ∧ X(E2○)=~X(E1◎) ∧ T(E2◎,~X(E1●)) ⇄ T(~X(E1○),E2●)", v, &error);
    ASSERT_TRUE(t) << error;
    const Conjunction& lits = t->alternatives[0];
    ASSERT_EQ(lits.size(), 3u);
    EXPECT_EQ(lits[0].kind, LiteralKind::NotEmpty);
    EXPECT_EQ(lits[0].a, (TokenExpr{pair_slot::far(0, PORT_C), 0}));
    EXPECT_EQ(lits[1].b, (TokenExpr{pair_slot::far(0, PORT_C), 1}));
    EXPECT_EQ(lits[2].kind, LiteralKind::Opposites);
    // A third token names the same fact whichever argument comes first.
    EXPECT_EQ(lits[2].a.slot, pair_slot::third(2, PORT_B, PORT_C));
    EXPECT_EQ(lits[2].b.slot, pair_slot::third(2, PORT_O, PORT_B));

    const auto rw = parse_rewrite("E1○→C∧, E1●→C∨, E1◎→—, E2○→—, E2●→—, E2◎→—, X(E1○)→—; X(E2○)→—", v, &error);
    ASSERT_TRUE(rw) << error;
    ASSERT_EQ(rw->size(), 3u);  // seven pairs make calls of five and two, then the second group
    EXPECT_EQ((*rw)[0].size(), 5u);
    EXPECT_EQ((*rw)[1].size(), 2u);
    EXPECT_EQ((*rw)[0][1].new_token.slot, pair_slot::C_DOWN);
    EXPECT_TRUE((*rw)[1][0].removes());
}

TEST(PatternLanguage, RefusesWhatItCannotRead) {
    const char* conditions[] = {
        "X(E3○)≠\"\"",             // no such element
        "wire(E2○,E1○)",            // flags name E1's port first
        "T(E1○,E1●)≠\"\"",          // a third token between the ports of one element
        "wire(E1○,E2○",             // an open bracket
        "wire(E1○,E2○) ∧",          // a dangling conjunction
        "¬X(E1○)",                  // ¬ before no flag
        "k∋E1○",                    // the pair pass has no net under test
        "X(E1○)≠\"",                // a lone quote
        "(wire(E1○,E2○)) ∨ wire(E1●,E2●)",  // an alternative without brackets
    };
    for (const char* c : conditions) {
        std::string error;
        EXPECT_FALSE(parse_condition(c, pair_vocabulary(), &error)) << c;
        EXPECT_FALSE(error.empty()) << c;
    }
    std::string error;
    EXPECT_FALSE(parse_size("W(E1) + max(W(E2))", pair_vocabulary(), &error));           // a max of one value
    EXPECT_FALSE(parse_size("max(1, 2, 3, 4, 5, 6)", pair_vocabulary(), &error));        // of six
    EXPECT_FALSE(parse_size("W(E1) +", pair_vocabulary(), &error));
    EXPECT_FALSE(parse_rewrite("C∧→E1○", pair_vocabulary(), &error));                     // new on the old side
    EXPECT_FALSE(parse_rewrite("E1○→E2○", pair_vocabulary(), &error));                    // an old token as new
    EXPECT_FALSE(parse_token("meet(~A,E○)", single_vocabulary(), &error));
    EXPECT_TRUE(parse_condition("k∋~X(E○) ∧ meet(~A,E○)", single_vocabulary(), &error)) << error;
}

TEST(PatternLanguage, SizesKeepTheWrittenOrderOfSumsAndMaxima) {
    const Vocabulary& v = pair_vocabulary();
    // E1 is 拟组件2 (1.0 × 1.0), E2 is 拟组件3 (1.00000005 × 1.0000002).
    DiagramWork w = fixtures::work_on("", {{1.0, 1.0}, {1.00000005, 1.0000002}, {1.00000025, 1.0}});
    std::vector<std::string> sheet(pair_slot::COUNT);
    sheet[pair_slot::port(0, PORT_O)] = "拟组件2○";
    sheet[pair_slot::port(1, PORT_O)] = "拟组件3○";
    sheet[pair_slot::far(0, PORT_O)] = "拟组件4∧";
    auto value = [&](const char* text) {
        std::string error;
        const auto e = parse_size(text, v, &error);
        EXPECT_TRUE(e) << text << ": " << error;
        return e ? evaluate_size(*e, sheet, w.table) : -1.0;
    };
    // Within 1e-7 the first operand wins; beyond it the larger one.
    EXPECT_DOUBLE_EQ(value("max(W(E1), W(E2))"), 1.0);
    EXPECT_DOUBLE_EQ(value("max(W(E2), W(E1))"), 1.00000005);
    EXPECT_DOUBLE_EQ(value("max(H(E1), H(E2))"), 1.0000002);
    // Three to five operands scan in order: 1.00000025 is within 1e-7 of 1.0000002.
    EXPECT_DOUBLE_EQ(value("max(H(E1), H(E2), W(X(E1○)))"), 1.0000002);
    EXPECT_DOUBLE_EQ(value("max(H(E1), H(E2), W(X(E1○)), 0, 0)"), 1.0000002);
    // Sums run left to right, the constant last as written.
    EXPECT_DOUBLE_EQ(value("W(E1) + W(E2) + 0.5"), (1.0 + 1.00000005) + 0.5);
    // An empty token and a port's opposite measure as a real element.
    EXPECT_DOUBLE_EQ(value("W(X(E2○)) + W(~E1○)"), 2.0);
}

TEST(PatternLanguage, TheOppositeOfAnEmptyTextOrAPortIsHeldByNoNet) {
    std::vector<std::string> sheet(pair_slot::COUNT);
    sheet[pair_slot::port(0, PORT_O)] = "E1○";
    sheet[pair_slot::far(0, PORT_O)] = "K∨";
    EXPECT_EQ(token_text({pair_slot::port(0, PORT_O), 1}, sheet), NO_TERMINAL);
    EXPECT_EQ(token_text({pair_slot::far(0, PORT_B), 1}, sheet), NO_TERMINAL);
    EXPECT_EQ(token_text({pair_slot::far(0, PORT_O), 1}, sheet), "K∧");
    EXPECT_EQ(token_text({pair_slot::far(0, PORT_O), 2}, sheet), "K∨");
}

}  // namespace
}  // namespace vt::patterns
