// The facts of a pair, against facts worked out by hand.
#include <gtest/gtest.h>

#include "diagram/patterns/pair_signature.h"
#include "patterns_fixtures.h"

namespace vt::patterns {
namespace {

using fixtures::nets_of;

constexpr std::size_t at(int p, int q) { return static_cast<std::size_t>(3 * p + q); }

TEST(PairSignature, ASmallFixtureGivesTheFactsWorkedOutByHand) {
    // E2○ lies in no net; R joins the net of E1○ and E2● to E1◎, S joins E2◎ to E1●.
    const NetList nets = nets_of("E1○ E2● R∧ | E1◎ R∨ | E2◎ S∧ | S∨ E1●");
    PairSignature expected;
    expected.same[at(PORT_O, PORT_B)] = true;  // the three-token net holds E1○ and E2●; no net is a wire
    expected.x1 = {"", "S∨", "R∨"};            // X(E1○) none (three tokens), X(E1●) S∨, X(E1◎) R∨
    expected.x2 = {"", "", "S∧"};              // E2○ nowhere, E2● in three tokens, X(E2◎) S∧
    expected.xp[at(PORT_C, PORT_B)] = true;    // ~X(E1◎) = R∧ lies with E2●
    expected.xp[at(PORT_B, PORT_C)] = true;    // ~X(E1●) = S∧ lies with E2◎
    expected.px[at(PORT_B, PORT_C)] = true;    // ~X(E2◎) = S∨ lies with E1●
    expected.t0[at(PORT_O, PORT_B)] = "R∧";    // T(E1○,E2●)
    // T(E2●,~X(E1◎)) would be E1○, a port: refused, so no other third token.
    EXPECT_EQ(compute_pair_signature(nets, "E1", "E2"), expected);

    // The other order of the same pair exchanges the roles.
    const PairSignature reverse = compute_pair_signature(nets, "E2", "E1");
    EXPECT_TRUE(reverse.same[at(PORT_B, PORT_O)]);
    EXPECT_EQ(reverse.x1, expected.x2);
    EXPECT_EQ(reverse.x2, expected.x1);
    EXPECT_TRUE(reverse.px[at(PORT_B, PORT_C)]);
    EXPECT_TRUE(reverse.px[at(PORT_C, PORT_B)]);
    EXPECT_TRUE(reverse.xp[at(PORT_C, PORT_B)]);
    EXPECT_EQ(reverse.t0[at(PORT_B, PORT_O)], "R∧");
}

TEST(PairSignature, RefusedNeighboursLeaveTheirFactsEmpty) {
    struct Case {
        const char* what;
        const char* nets;
        bool wire_o_o;      // wire(E1○,E2○)
        bool same_o_o;      // same(E1○,E2○)
        const char* x1_o;   // X(E1○)
        const char* t0_o_o; // T(E1○,E2○)
    };
    const Case cases[] = {
        {"the virtual source", "E1○ 拟电源1∧ | E2○ Z∧", false, false, "", ""},
        {"a wire from port to port", "E1○ E2○", true, true, "", ""},
        {"a wire to a port of a third element", "E1○ E3◎ | E2○ Z∧", false, false, "", ""},
        {"a wire to E1's own other end", "E1○ E1●", false, false, "", ""},
        {"a third token that is a port", "E1○ E2○ E3◎", false, true, "", ""},
        {"a third token of the virtual source", "E1○ E2○ 拟电源1∨", false, true, "", ""},
        {"a plain third token", "E1○ E2○ K∧", false, true, "", "K∧"},
        {"a fourth token", "E1○ E2○ K∧ L∧", false, true, "", ""},
        {"a two-terminal neighbour", "E1○ K∧ | E2○ Z∧", false, false, "K∧", ""},
        // The last qualifying net decides (nets that break the one-net rule on purpose).
        {"two neighbours", "E1○ K∧ | E1○ L∧", false, false, "L∧", ""},
        {"a refused later neighbour", "E1○ K∧ | E1○ 拟电源1∧", false, false, "K∧", ""},
    };
    for (const Case& c : cases) {
        const PairSignature s = compute_pair_signature(nets_of(c.nets), "E1", "E2");
        EXPECT_EQ(s.wire[at(PORT_O, PORT_O)], c.wire_o_o) << c.what;
        EXPECT_EQ(s.same[at(PORT_O, PORT_O)], c.same_o_o) << c.what;
        EXPECT_EQ(s.x1[PORT_O], c.x1_o) << c.what;
        EXPECT_EQ(s.t0[at(PORT_O, PORT_O)], c.t0_o_o) << c.what;
    }
}

TEST(PairSignature, FarEndsMeetThroughXxXpAndPx) {
    // K on E1○, L on E2○ and M on E2● reach one busy net; E1● and E2◎ are
    // wired, E1◎ meets L's far end and a third token through T.
    const NetList nets = nets_of("E1○ K∧ | E2○ L∧ | E2● M∧ | K∨ L∨ M∨ Z∧ | E1● E2◎ | E1◎ J∧ | J∨ Z1∧ Z2∧");
    const PairSignature s = compute_pair_signature(nets, "E1", "E2");
    EXPECT_TRUE(s.xx[at(PORT_O, PORT_O)]);
    EXPECT_TRUE(s.xx[at(PORT_O, PORT_B)]);
    EXPECT_FALSE(s.xx[at(PORT_C, PORT_O)]);  // J∨ meets neither
    EXPECT_TRUE(s.wire[at(PORT_B, PORT_C)]);
    EXPECT_EQ(s.x1[PORT_B], "");  // a wire to a port of E2 gives no far token
    EXPECT_EQ(s.x1[PORT_C], "J∧");

    // Three-token nets over far ends: T1, T2, T3.
    const NetList t = nets_of("E1○ K∧ | E2○ L∧ | K∨ L∨ J∧ | E1● M∨ J∨ | E2● M∧ | E1◎ E2◎ Z∧");
    const PairSignature u = compute_pair_signature(t, "E1", "E2");
    EXPECT_EQ(u.t3[at(PORT_O, PORT_O)], "J∧");  // T(~X(E1○),~X(E2○))
    EXPECT_EQ(u.t1[at(PORT_B, PORT_B)], "J∨");  // T(E1●,~X(E2●))
    EXPECT_EQ(u.t0[at(PORT_C, PORT_C)], "Z∧");  // T(E1◎,E2◎)
    EXPECT_EQ(u.t2[at(PORT_O, PORT_O)], "");    // E2○ is in no three-token net
}

}  // namespace
}  // namespace vt::patterns
