// The residual-current switch over small boards, and the household reduction
// steps and net queries it is judged with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "house_builder.h"
#include "household/analysis/household_reduction.h"
#include "household/analysis/residual_current.h"

namespace vt {
namespace {

using test::House;
using Outcome = ResidualCurrentOutcome;

// Gives each outcome a word, so that the EXPECT_STREQ in the table test prints a readable name
// when a row's verdict differs; a value outside the five cases gives "?".
const char* text(Outcome o) {
    switch (o) {
        case Outcome::Quiet: return "quiet";
        case Outcome::Trip: return "trip";
        case Outcome::Energised: return "energised";
        case Outcome::Unusual: return "unusual";
        case Outcome::TripUnusual: return "trip and unusual";
    }
    return "?";
}

// The supply on the inputs, live on 入∧ and neutral on 入∨.
void supplied(House& h) {
    // Adds the service entry, then the switch, then wires the entry to the switch's two inputs
    // with inputs()'s own choice of terminals; every row built on it refers to the switch by the
    // name given here.
    h.entry();
    h.rcd("漏保开关1");
    h.inputs("漏保开关1");
}

// One row of the table below: build lays out a fresh House, case_number is what
// check_residual_current_trip must report for it, and outcome decides both that verdict and the
// driver's code, energised flag and unusual-connection flag the loop expects.
struct SwitchRow {
    const char* name;
    std::function<void(House&)> build;
    int case_number;
    Outcome outcome;
};

TEST(ResidualCurrentSwitch, OutcomesOfSmallBoards) {
    // Each row is built twice, once for the full analysis and once for the direct check, so build
    // must depend on nothing but the House it is handed.
    const std::vector<SwitchRow> rows = {
        {"a lamp across the outputs", [](House& h) {
             supplied(h);
             h.lamp("电灯1");
             h.across_outputs("漏保开关1", {"电灯1"});
         }, 1, Outcome::Energised},
        {"a second conductor on the phase output, to a lamp going to earth", [](House& h) {
             supplied(h);
             h.lamp("电灯1");
             h.lamp("电灯2");
             h.across_outputs("漏保开关1", {"电灯1"});
             h.series("漏保开关1出∧", {"电灯2"}, "电源1⊥");
         }, 1, Outcome::Trip},
        {"the lamp's return taken to earth: a leak", [](House& h) {
             supplied(h);
             h.lamp("电灯1");
             h.series("漏保开关1出∧", {"电灯1"}, "电源1⊥");
         }, 1, Outcome::Trip},
        {"the lamp's return taken to an earth part", [](House& h) {
             supplied(h);
             h.earth("接地1");
             h.lamp("电灯1");
             h.series("漏保开关1出∧", {"电灯1"}, "接地1⊥");
         }, 1, Outcome::Trip},
        {"the lamp's return taken straight to the supply neutral", [](House& h) {
             supplied(h);
             h.lamp("电灯1");
             h.series("漏保开关1出∧", {"电灯1"}, "电源1□");
         }, 1, Outcome::Trip},
        {"outputs joined with live and earth on the inputs", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.inputs("漏保开关1", "电源1◇", "电源1⊥");
             h.wire("漏保开关1出∧", "漏保开关1出∨");
         }, 2, Outcome::Trip},
        {"inputs swapped, a lamp across the outputs", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.lamp("电灯1");
             h.inputs("漏保开关1", "电源1□", "电源1◇");
             h.across_outputs("漏保开关1", {"电灯1"});
         }, 3, Outcome::Energised},
        {"neutral and earth on the inputs, nothing else", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.inputs("漏保开关1", "电源1□", "电源1⊥");
         }, 5, Outcome::Quiet},
        {"only the phase pole wired, its lamp back to the supply neutral", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.lamp("电灯1");
             h.wire("电源1◇", "漏保开关1入∧");
             h.series("漏保开关1出∧", {"电灯1"}, "电源1□");
         }, 12, Outcome::Trip},
        {"one terminal connected", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.wire("电源1◇", "漏保开关1入∧");
         }, 0, Outcome::Quiet},
        {"live in on the phase pole, neutral out of the neutral pole", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.wire("电源1◇", "漏保开关1入∧");
             h.wire("电源1□", "漏保开关1出∨");
         }, 20, Outcome::Energised},
        {"live in, a lamp between the neutral pole's terminals", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.lamp("电灯1");
             h.wire("电源1◇", "漏保开关1入∧");
             h.wire("漏保开关1入∨", "电灯1∧");
             h.wire("电灯1∨", "漏保开关1出∨");
         }, 20, Outcome::Unusual},
        {"live on both inputs, the outputs joined by a lamp", [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.lamp("电灯1");
             h.inputs("漏保开关1", "电源1◇", "电源1◇");
             h.across_outputs("漏保开关1", {"电灯1"});
         }, 9, Outcome::Quiet},
        {"a closed breaker behind the outputs is joined through", [](House& h) {
             supplied(h);
             h.breaker("空气开关1");
             h.lamp("电灯1");
             h.cascade("漏保开关1", "空气开关1");
             h.across_outputs("空气开关1", {"电灯1"});
         }, 1, Outcome::Energised},
    };
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.name);
        House h;
        row.build(h);
        h.analyse();  // the driver's view: code, flag and hint
        // The number is read from the first House and passed to the check on the second; both come
        // from the same build lambda.
        const int number = h.number("漏保开关1");
        // Trip and TripUnusual both count as tripping and call for code 30, every other outcome
        // for 29: the row with the lamp's return taken to earth expects 30, the lamp across the
        // outputs 29.
        const bool trips = row.outcome == Outcome::Trip || row.outcome == Outcome::TripUnusual;
        EXPECT_EQ(h.code("漏保开关1"), trips ? 30 : 29);
        EXPECT_EQ(h.energised("漏保开关1"), row.outcome == Outcome::Energised ? 1 : 0);
        const bool unusual = row.outcome == Outcome::Unusual || row.outcome == Outcome::TripUnusual;
        // Unusual and TripUnusual both raise the analysis flag, and only then is the hint compared
        // with UNUSUAL_CONNECTION_HINT.
        EXPECT_EQ(h.result.unusual_connection, unusual ? 1 : 0);
        if (unusual) {
            EXPECT_EQ(h.result.hint, UNUSUAL_CONNECTION_HINT);
        }
        // The check itself on the board as it was.
        House again;
        row.build(again);
        again.analyse();
        // The switch is set to 29, the code the driver gives a switch that does not trip, before
        // the check reads the components, so every row is judged from that state whatever
        // analyse() left on it.
        again.part("漏保开关1").orientation = 29;
        // trip_list and flag are filled by the check: a tripping verdict must leave exactly the
        // switch's number in the list and an unusual one must set the flag to 1.
        std::vector<int> trip_list;
        int flag = 0;
        const ResidualCurrentVerdict v =
            check_residual_current_trip(again.result.nets, again.lab.components, number, trip_list, flag);
        EXPECT_EQ(v.case_number, row.case_number);
        EXPECT_STREQ(text(v.outcome), text(row.outcome));
        EXPECT_EQ(trip_list, trips ? std::vector<int>{number} : std::vector<int>{});
        EXPECT_EQ(flag, unusual ? 1 : 0);
    }
}

TEST(ResidualCurrentSwitch, TestButtonTripsAnEnergisedSwitch) {
    House h;
    supplied(h);
    h.lamp("电灯1");
    h.across_outputs("漏保开关1", {"电灯1"});
    h.analyse();
    // The lamp must be lit (code 22) before the press, so that its drop afterwards shows the press
    // took effect.
    ASSERT_EQ(h.energised("漏保开关1"), 1);
    EXPECT_EQ(h.code("电灯1"), 22);
    // What the press on the test button does to an energised switch.
    h.part("漏保开关1").orientation = 30;
    h.analyse();
    // After the rerun the switch keeps code 30 and reports no energy, so the lamp behind it falls
    // from 22 to 21 and its 电灯1∧ terminal leaves the live set.
    EXPECT_EQ(h.code("漏保开关1"), 30);
    EXPECT_EQ(h.energised("漏保开关1"), 0);
    EXPECT_EQ(h.code("电灯1"), 21);
    EXPECT_FALSE(h.live_terminal("电灯1∧"));
}

// Two switches in cascade, the lamp across the second one's outputs; each must be judged with the
// other closed for the leak below to reach both.
TEST(ResidualCurrentSwitch, TwoInSeriesAreEachJudgedWithTheOtherJoined) {
    House h;
    h.entry();
    h.rcd("漏保开关1");
    h.rcd("漏保开关2", true);
    h.lamp("电灯1");
    h.inputs("漏保开关1");
    h.cascade("漏保开关1", "漏保开关2");
    h.across_outputs("漏保开关2", {"电灯1"});
    // With no leak both switches pass power on: both energised and the lamp lit.
    h.analyse();
    EXPECT_EQ(h.energised("漏保开关1"), 1);
    EXPECT_EQ(h.energised("漏保开关2"), 1);
    EXPECT_EQ(h.code("电灯1"), 22);

    // A leak behind the second trips both: the first still sees the second
    // closed in the same run.
    h.wire("电灯1∨", "电源1⊥");
    h.analyse();
    EXPECT_EQ(h.code("漏保开关1"), 30);
    EXPECT_EQ(h.code("漏保开关2"), 32);
    // Both switches land on the trip list, 2 then 3, although their codes differ (30 and 32).
    EXPECT_EQ(h.result.trip_list, (std::vector<int>{2, 3}));
}

TEST(HouseholdReductionSteps, DropElementsAcrossSupply) {
    NetList nets{{"电源1◇", "L1∧", "L2∧", "L3∧"}, {"电源1□", "L1∨"}, {"L3∨", "x"}, {"电源1◇", "L2∨"}};
    // The result is 1 when anything was removed, not a count: two lamps go here and the result is
    // still 1. Terminals leave their nets but every net keeps its place, even one left with a
    // single member.
    EXPECT_EQ(drop_elements_across_supply(nets, "S"), 1);
    // L1 across live and neutral and L2 with both ends on live leave; L3 stays.
    EXPECT_EQ(nets, (NetList{{"电源1◇", "L3∧"}, {"电源1□"}, {"L3∨", "x"}, {"电源1◇"}}));
    // A second pass over the result finds nothing more to remove and returns 0.
    EXPECT_EQ(drop_elements_across_supply(nets, "S"), 0);
    // The switch's own poles stay even across the supply.
    NetList poles{{"电源1◇", "S入∧"}, {"电源1□", "S入∨"}};
    EXPECT_EQ(drop_elements_across_supply(poles, "S"), 0);
    // A name inside another name is not that part: "大电灯1∧" is no terminal of 电灯1.
    NetList similar{{"电源1◇", "大电灯1∧"}, {"电源1□", "电灯1∨"}, {"电灯1∧", "y"}};
    // Neither lamp qualifies: 大电灯1 is a different part, and 电灯1 has only its ∨ end on the supply,
    // its ∧ end on a net without it.
    EXPECT_EQ(drop_elements_across_supply(similar, "S"), 0);
}

TEST(HouseholdReductionSteps, DropShortedElementsAndLoneTerminals) {
    NetList nets{{"L1∧", "L1∨", "S入∧", "S入∨", "电源1◇"}, {"S出∨"}, {"S出∧", "L2∧"}};
    // L1 has both ends on the first net and leaves it; S's two input poles share that net too but
    // stay, being S's own.
    EXPECT_EQ(drop_shorted_household_elements(nets, "S"), 1);
    EXPECT_EQ(nets[0], (Net{"S入∧", "S入∨", "电源1◇"}));
    EXPECT_EQ(drop_shorted_household_elements(nets, "S"), 0);

    // The net holding only S出∨ is emptied, not removed, so nets[2] keeps its index; unlike the two
    // steps above, S's own terminals are not spared here.
    EXPECT_EQ(drop_lone_component_terminals(nets, "S"), 1);
    EXPECT_EQ(nets[1], Net{});
    EXPECT_EQ(nets[2], (Net{"S出∧", "L2∧"}));
    EXPECT_EQ(drop_lone_component_terminals(nets, "S"), 0);
}

TEST(HouseholdNetQueries, RelateTwoNetsAndFarEnds) {
    TextList m1, m2;
    const NetList one_part{{"S出∧", "电源1◇", "L1∧"}, {"S出∨", "L1∨"}};
    // Net numbers are 1-based: 1 and 2 pick the two nets of one_part. The result 1 says a single
    // part, L1, spans both nets; m1 and m2 receive each net's remaining members.
    EXPECT_EQ(relate_two_nets(one_part, "S", 1, 2, m1, m2), 1);
    EXPECT_EQ(m1, TextList{"L1∧"});  // without S's terminals and the supply's
    EXPECT_EQ(m2, TextList{"L1∨"});
    // A net number of 0 gives -1 in the first place and -2 in the second; 0 first with 9, past the
    // end, second gives -3.
    EXPECT_EQ(relate_two_nets(one_part, "S", 1, 0, m1, m2), -1);
    EXPECT_EQ(relate_two_nets(one_part, "S", 0, 2, m1, m2), -2);
    EXPECT_EQ(relate_two_nets(one_part, "S", 0, 9, m1, m2), -3);  // beyond the list: no members

    const NetList meeting{{"S出∧", "L1∧"}, {"S出∨", "L2∨"}, {"L1∨", "L2∧"}};
    // The result 2: the two nets hold different lamps, L1 and L2, whose other ends meet on a third
    // net. In apart those other ends are on separate nets and the result is 0.
    EXPECT_EQ(relate_two_nets(meeting, "S", 1, 2, m1, m2), 2);
    const NetList apart{{"S出∧", "L1∧"}, {"S出∨", "L2∨"}, {"L1∨", "x"}, {"L2∧", "y"}};
    EXPECT_EQ(relate_two_nets(apart, "S", 1, 2, m1, m2), 0);

    TextList far;
    const NetList stray{{"S出∧", "L1∧"}, {"L1∨", "L2∧"}, {"L2∨", "电源1□"}};
    // From L1∧ the step replaces far with the members of the net at L1's opposite terminal, L1∨
    // and L2∧, and returns 1.
    EXPECT_EQ(gather_far_end_nets(stray, "S", {"L1∧"}, far), 1);
    EXPECT_EQ(far, (TextList{"L1∨", "L2∧"}));
    // The far net for L2∧ holds the supply's 电源1□ and the result is 0; far is overwritten, not
    // appended to.
    EXPECT_EQ(gather_far_end_nets(stray, "S", {"L2∧"}, far), 0);
    EXPECT_EQ(far, (TextList{"L2∨", "电源1□"}));
    EXPECT_EQ(gather_far_end_nets(stray, "S", {"电源1□", "S出∧"}, far), 0);  // no opposite terminals
    EXPECT_TRUE(far.empty());
    // Another switch whose name begins with S's is not S.
    const NetList longer{{"S出∧", "L1∧"}, {"L1∨", "S1出∨"}};
    // S1出∨ belongs to S1, not S, so it stays among the far members and the result is 1 as in the
    // stray case.
    EXPECT_EQ(gather_far_end_nets(longer, "S", {"L1∧"}, far), 1);
    // Net number 2 is the second net; only terminals of S itself are left out of its members.
    EXPECT_EQ(net_members_except_component(longer, "S", 2), (TextList{"L1∨", "S1出∨"}));
}

}  // namespace
}  // namespace vt
