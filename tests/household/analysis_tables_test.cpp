// The tables of the household analysis: the condition language they are
// written in, their shapes, and that every row is reachable: the smallest
// classification satisfying a row is decided by that row, not an earlier one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "household/analysis/breaker_trip.h"
#include "household/analysis/meter_load.h"
#include "household/analysis/picture_codes.h"
#include "household/analysis/residual_current.h"

namespace vt {
namespace {

// Parses a condition for the tests below. A parse failure fails the test with the parser's message
// and returns an empty default condition, so the remaining checks still run.
TerminalCondition cond(std::string_view text) {
    std::string error;
    auto c = TerminalCondition::parse(text, &error);
    EXPECT_TRUE(c.has_value()) << text << ": " << error;
    return c.value_or(TerminalCondition{});
}

TEST(TerminalConditions, ParseAndEvaluate) {
    FourTerminalNets f;
    // Net sizes per pole, in pole order. A size of 0 means the terminal is in no net.
    f.size = {2, 1, 3, 0};
    f.on_live[POLE_PHASE_IN] = 1;
    f.on_earth[POLE_PHASE_OUT] = 1;
    // Joined is set in both directions, the way the classifier fills it in the next test.
    f.joined[POLE_PHASE_IN][POLE_NEUTRAL_OUT] = f.joined[POLE_NEUTRAL_OUT][POLE_PHASE_IN] = 1;
    ConditionFacts facts;
    facts.nets = &f;

    // The empty text parses to a condition that holds here.
    EXPECT_TRUE(cond("").holds(facts));
    EXPECT_TRUE(cond("入∧ live").holds(facts));
    EXPECT_FALSE(cond("入∧ neutral").holds(facts));
    // Words joined by 'or' are alternatives. Only the second one is true here, and that is enough.
    EXPECT_TRUE(cond("入∧ neutral or 出∧ earth").holds(facts));
    // A comma joins clauses that must all hold. The second clause fails here.
    EXPECT_FALSE(cond("入∧ live, 出∧ live").holds(facts));
    EXPECT_TRUE(cond("入∧+出∨ joined, 入∧+出∧ apart").holds(facts));
    EXPECT_TRUE(cond("入∨ idle, 出∨ idle").holds(facts));
    EXPECT_FALSE(cond("入∧ idle").holds(facts));
    // A size test compares a terminal's net size with = or <= and a number. The size 3 net passes
    // =3 and fails <=2.
    EXPECT_TRUE(cond("|出∧|=3, |入∨|<=1").holds(facts));
    EXPECT_FALSE(cond("|出∧|<=2").holds(facts));
    EXPECT_FALSE(cond("never").holds(facts));
    // A and B need an examined pair.
    EXPECT_FALSE(cond("A live").holds(facts));
    // Once the examined pair is set, A and B name those two poles.
    facts.a = POLE_PHASE_IN;
    facts.b = POLE_PHASE_OUT;
    EXPECT_TRUE(cond("A live, B earth, A+B apart").holds(facts));

    // XA: looks for a mark in the far-end list given for A. XA:needle uses facts.needle in place
    // of a literal mark.
    TextList far{"电灯1∨", "电源1⊥"};
    facts.far_a = &far;
    facts.far_stray_b = 1;
    facts.needle = "□⊥";
    EXPECT_TRUE(cond("XA:□⊥").holds(facts));
    EXPECT_FALSE(cond("XA:◇").holds(facts));
    EXPECT_FALSE(cond("XB:⊥").holds(facts));  // no far-end list of B
    EXPECT_TRUE(cond("XA:needle").holds(facts));
    // fB reads the stray count set for B. Nothing is set for A, so fA fails.
    EXPECT_TRUE(cond("fB").holds(facts));
    EXPECT_FALSE(cond("fA").holds(facts));
    // stray evaluates the condition that facts.stray points to. The named local keeps that
    // condition alive while the facts point at it.
    const TerminalCondition stray = cond("B earth");
    facts.stray = &stray;
    EXPECT_TRUE(cond("stray").holds(facts));
    EXPECT_FALSE(cond("joined-trip").holds(facts));  // the case names none

    // Each string must be rejected outright: parse returns no value rather than a partial
    // condition.
    for (std::string_view bad : {"入∧ hot", "入∧", "入∧+入∧ joined", "|入∧|<1", "|入∧|=x", "XA:Z", "电∧ live",
                                 "入∧ live,入∨ live"}) {
        EXPECT_FALSE(TerminalCondition::parse(bad).has_value()) << bad;
    }
}

TEST(TerminalConditions, ClassificationOfTheFourTerminals) {
    // Four nets. The first holds one of S's terminals and a supply mark, the second two of S's
    // terminals and another supply mark, the third one of S's terminals alone, and the fourth none
    // of S's terminals.
    const NetList nets{{"电源1◇", "S入∧"}, {"S出∧", "S入∨", "电源1⊥"}, {"S出∨"}, {"电源1□", "x"}};
    const FourTerminalNets f = classify_four_terminal_nets(nets, "S", 0);
    // Net numbers are 1-based positions in the list, so both terminals in the second net get 2.
    // Number 0 is kept for no net.
    EXPECT_EQ(f.net, (std::array<int, 4>{1, 2, 2, 3}));
    // Sizes count every member of the net, not just S's terminals: 2, 3, 3, and 1 for the terminal
    // alone.
    EXPECT_EQ(f.size, (std::array<int, 4>{2, 3, 3, 1}));
    EXPECT_EQ(f.on_live[POLE_PHASE_IN], 1);
    EXPECT_EQ(f.on_earth[POLE_PHASE_OUT], 1);
    EXPECT_EQ(f.on_earth[POLE_NEUTRAL_IN], 1);
    EXPECT_EQ(f.joined[POLE_NEUTRAL_IN][POLE_PHASE_OUT], 1);
    EXPECT_EQ(f.joined[POLE_PHASE_OUT][POLE_NEUTRAL_IN], 1);
    // Terminals in different nets are not joined.
    EXPECT_EQ(f.joined[POLE_PHASE_IN][POLE_PHASE_OUT], 0);
    // Earth ignored; a terminal in no net has nothing set.
    const FourTerminalNets g = classify_four_terminal_nets({{"电源1⊥", "S出∧"}}, "S", 1);
    EXPECT_EQ(g.on_earth[POLE_PHASE_OUT], 0);
    EXPECT_EQ(g.net[POLE_PHASE_IN], 0);
    EXPECT_EQ(g.size[POLE_PHASE_IN], 0);
    // A terminal alone in its net is on nothing even in a net that names the supply.
    EXPECT_EQ(classify_four_terminal_nets({{"S入∧"}}, "S", 0).size[POLE_PHASE_IN], 1);
}

// first_witness builds a classification from a case's condition. Feeding it back must give the
// same number, so no earlier case catches it first.
TEST(BreakerTripTable, TwelveCasesEachReachable) {
    const auto cases = breaker_trip_cases();
    ASSERT_EQ(cases.size(), 12u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Cases are numbered 1 to 12 in table order.
        EXPECT_EQ(cases[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(breaker_trip_case(cases[i].when.first_witness()), cases[i].number);
    }
    // An empty classification matches no case and yields 0.
    EXPECT_EQ(breaker_trip_case(FourTerminalNets{}), 0);
    // Live and neutral on the inputs alone trip nothing.
    FourTerminalNets inputs;
    inputs.on_live[POLE_PHASE_IN] = inputs.on_neutral[POLE_NEUTRAL_IN] = 1;
    EXPECT_EQ(breaker_trip_case(inputs), 0);
    // The cases pair up: every case has its mirror with live and neutral swapped.
    for (const BreakerTripCase& c : cases) {
        FourTerminalNets mirrored = c.when.first_witness();
        // Swapping the whole on_live and on_neutral arrays mirrors the witness. The mirror only
        // has to trip some case, not a particular one.
        std::swap(mirrored.on_live, mirrored.on_neutral);
        EXPECT_NE(breaker_trip_case(mirrored), 0) << "case " << c.number;
    }
}

// The breakers' classification from one look at the conductors against the
// classification over the merge with the other breakers' links, on random
// conductors: everything but the net's number must agree.
TEST(BreakerTripTable, ClosedBreakerNetsAgreeWithTheMergeTheyStandFor) {
    // The fixed seed lets a failing round be reproduced from the round number it reports.
    std::mt19937 random(7);
    // Supply marks and two parts' terminals; the four poles of B1 to B4 are added below. Terminals
    // are drawn from this pool into nets.
    std::vector<std::string> pool{"电源1◇", "电源1□", "电源1⊥", "L1∧", "L1∨", "L2∧", "L2∨"};
    for (int b = 1; b <= 4; ++b)
        for (int p = 0; p < POLE_COUNT; ++p) pool.push_back("B" + std::to_string(b) + std::string(pole_mark(p)));
    for (int round = 0; round < 400; ++round) {
        std::vector<Component> components(4);
        for (int b = 0; b < 4; ++b) {
            // Odd slots are residual current switches and even slots are breakers, named B1 to B4.
            components[static_cast<std::size_t>(b)].kind = b % 2 ? KindId::ResidualCurrentSwitch : KindId::Breaker;
            components[static_cast<std::size_t>(b)].name = "B" + std::to_string(b + 1);
            const bool closed = random() % 4 != 0;
            // Codes 25 and 29 are the closed pictures, and one code higher is the tripped one (see
            // the picture test). random() % 4 != 0 leaves about three parts in four closed.
            components[static_cast<std::size_t>(b)].orientation = (b % 2 ? 29 : 25) + (closed ? 0 : 1);
        }
        HouseholdNets raw;
        // One to eight nets of one to three terminals each. The same terminal may be drawn more
        // than once.
        const int count = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            HouseholdNet n;
            const int size = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < size; ++k) n.terminals.push_back(pool[random() % pool.size()]);
            raw.push_back(n);
        }
        const HouseholdNets nets = merge_household_nets(raw);
        // ClosedBreakerNets is built once and answers for every breaker number.
        const ClosedBreakerNets closed(nets, components);
        for (int number = 1; number <= 4; ++number) {
            if (!is_closed_breaker(components[static_cast<std::size_t>(number) - 1])) continue;
            // The expected result is built by hand. This breaker's own links stay out, every other
            // closed breaker's pole links are added, and everything is merged again and
            // classified.
            HouseholdNets work = nets;
            for (int other = 1; other <= 4; ++other)
                if (other != number && is_closed_breaker(components[static_cast<std::size_t>(other) - 1]))
                    append_pole_links(work, components[static_cast<std::size_t>(other) - 1].name);
            FourTerminalNets expected = classify_four_terminal_nets(
                household_terminal_lists(merge_household_nets(work)), components[static_cast<std::size_t>(number) - 1].name, 0);
            FourTerminalNets got = closed.classify(number);
            // Net numbers depend on the order each path builds its nets, so only "in a net or not"
            // is compared. The numbers are then zeroed before the whole structs are compared.
            for (int p = 0; p < POLE_COUNT; ++p) {
                EXPECT_EQ(got.net[static_cast<std::size_t>(p)] != 0, expected.net[static_cast<std::size_t>(p)] != 0);
                got.net[static_cast<std::size_t>(p)] = expected.net[static_cast<std::size_t>(p)] = 0;
            }
            ASSERT_EQ(got, expected) << "round " << round << ", breaker " << number;
        }
    }
}

TEST(ResidualCurrentTables, TwentyCasesEachReachable) {
    const auto cases = residual_current_cases();
    std::set<int> numbers;
    int last = 0;
    for (const ResidualCurrentCase& c : cases) {
        // Numbers never decrease, and several rows may share one number.
        EXPECT_GE(c.number, last);
        last = c.number;
        numbers.insert(c.number);
        // The four pair tests need both A and B, single needs only A, and energised and unusual
        // rows are not checked for poles.
        const bool pair = c.test == "normal" || c.test == "reversed" || c.test == "dead" || c.test == "same";
        EXPECT_TRUE(pair || c.test == "single" || c.test == "energised" || c.test == "unusual") << c.test;
        if (pair || c.test == "single") {
            EXPECT_GE(c.a, 0) << "case " << c.number;
        }
        if (pair) {
            EXPECT_GE(c.b, 0) << "case " << c.number;
        }
    }
    // A set of size 20 with smallest 1 and largest 20 means every number from 1 to 20 appears.
    EXPECT_EQ(numbers.size(), 20u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 20);
    // The last row catches everything.
    EXPECT_EQ(cases.back().test, "unusual");
    // An empty classification falls through to the last row, case 20.
    ASSERT_NE(residual_current_case(FourTerminalNets{}), nullptr);
    EXPECT_EQ(residual_current_case(FourTerminalNets{})->number, 20);
    // The final rule's rows hold only where no earlier case does, so they get
    // examples of their own below.
    for (const ResidualCurrentCase& c : cases) {
        if (c.number == 20) continue;
        const ResidualCurrentCase* found = residual_current_case(c.when.first_witness());
        ASSERT_NE(found, nullptr);
        // Compared by address, so a row only counts as matched by itself, not by another row with
        // the same number.
        EXPECT_EQ(found, &c) << "case " << c.number << " is decided by case " << found->number;
    }
}

TEST(ResidualCurrentTables, TheFinalRule) {
    FourTerminalNets f;
    // Two terminals sit in two-member nets, one on live and one on neutral, and the other two are
    // in no net. No earlier case holds, and the final rule gives energised.
    f.size = {2, 0, 0, 2};
    f.on_live[POLE_PHASE_IN] = f.on_neutral[POLE_NEUTRAL_OUT] = 1;
    ASSERT_NE(residual_current_case(f), nullptr);
    EXPECT_EQ(residual_current_case(f)->number, 20);
    EXPECT_EQ(residual_current_case(f)->test, "energised");
    // Live on one terminal and earth on another is also energised under the final rule.
    FourTerminalNets g;
    g.size = {0, 0, 2, 2};
    g.on_live[POLE_NEUTRAL_OUT] = g.on_earth[POLE_PHASE_OUT] = 1;
    EXPECT_EQ(residual_current_case(g)->test, "energised");
    FourTerminalNets h;
    h.size = {2, 2, 0, 0};
    h.on_live[POLE_PHASE_IN] = 1;  // live in, the other pole on no supply conductor
    EXPECT_EQ(residual_current_case(h)->test, "unusual");
}

TEST(ResidualCurrentTables, EveryTestSituationEndsInAnOutcome) {
    // The situations each pair test can be in, plus the two of the single test. Every row's test
    // and situations must come from this map.
    const std::map<std::string, std::vector<std::string>> situations = {
        {"normal", {"joined", "-3", "-2", "-1", "0", "1", "2"}},
        {"reversed", {"joined", "-3", "-2", "-1", "0", "1", "2"}},
        {"dead", {"joined", "-3", "-2", "-1", "0", "1", "2"}},
        {"same", {"joined", "-3", "-2", "-1", "0", "1", "2"}},
        {"single", {"empty", "members"}},
    };
    for (const ResidualCurrentTestRow& row : residual_current_test_rows()) {
        ASSERT_TRUE(situations.count(row.test)) << row.test;
        for (const std::string& s : row.situations) {
            const auto& known = situations.at(row.test);
            EXPECT_NE(std::find(known.begin(), known.end(), s), known.end()) << row.test << " " << s;
        }
    }
    for (const auto& [test, list] : situations)
        for (const std::string& s : list) {
            // The last row of each situation holds unconditionally.
            const ResidualCurrentTestRow* last = nullptr;
            // last is overwritten on each match, so it ends at the final matching row in table
            // order.
            for (const ResidualCurrentTestRow& row : residual_current_test_rows())
                if (row.test == test && std::find(row.situations.begin(), row.situations.end(), s) !=
                                            row.situations.end())
                    last = &row;
            ASSERT_NE(last, nullptr) << test << " " << s;
            // A condition with no clauses is the unconditional one.
            EXPECT_TRUE(last->check.clauses().empty()) << test << " " << s;
        }
    // No row of the dead and same-conductor tests leaves the switch energised.
    for (const ResidualCurrentTestRow& row : residual_current_test_rows())
        if (row.test == "dead" || row.test == "same" || row.test == "single") {
            EXPECT_NE(row.outcome, ResidualCurrentOutcome::Energised) << row.test;
        }
}

// The drawing, the test button and the naming menu ask a code what it shows by
// name; the names must land on exactly the codes the board's table draws.
TEST(PictureCodes, WhatACodeShowsIsReadByName) {
    // With true, codes 1 and 2 become 38 and 39. With false, 38 and 39 become 1 and 2. Every other
    // code, including 0 and one past the count, passes through unchanged.
    for (int code = 0; code <= HOUSEHOLD_CODE_COUNT + 1; ++code) {
        EXPECT_EQ(service_entry_code(code, true), code == 1 ? 38 : code == 2 ? 39 : code) << code;
        EXPECT_EQ(service_entry_code(code, false), code == 38 ? 1 : code == 39 ? 2 : code) << code;
    }
    using enum HouseholdOrientation;
    constexpr KindId B = KindId::Breaker, R = KindId::ResidualCurrentSwitch, M = KindId::EnergyMeter;
    // One row per code: its kind, what it shows, how it lies, and the code of its tripped picture.
    struct Row {
        int code;
        KindId kind;
        HouseholdShows shows;
        HouseholdOrientation lies;
        int tripped;
    };
    const Row rows[] = {
        {25, B, HouseholdShows::Closed, Horizontal, 26},  {26, B, HouseholdShows::Tripped, Horizontal, 26},
        {27, B, HouseholdShows::Closed, Vertical, 28},    {28, B, HouseholdShows::Tripped, Vertical, 28},
        {29, R, HouseholdShows::Closed, Horizontal, 30},  {30, R, HouseholdShows::Tripped, Horizontal, 30},
        {31, R, HouseholdShows::Closed, Vertical, 32},    {32, R, HouseholdShows::Tripped, Vertical, 32},
        {3, M, HouseholdShows::Disc, Fixed, 3},           {37, M, HouseholdShows::Electronic, Fixed, 37},
    };
    for (const Row& r : rows) {
        Component c;
        c.kind = r.kind;
        c.orientation = r.code;
        EXPECT_TRUE(part_shows(c, r.kind, r.shows)) << r.code;
        EXPECT_EQ(part_lies(c), r.lies) << r.code;
        // A closed breaker or switch code trips to the next code up. Tripped codes and meter codes
        // map to themselves.
        EXPECT_EQ(tripped_code(r.code), r.tripped) << r.code;
    }
    // A part whose kind is not its code's shows nothing, and a code no row
    // knows lies nowhere in particular.
    Component breaker;
    breaker.kind = B;
    // Code 29 is a residual current switch code, so a breaker part carrying it shows as neither.
    breaker.orientation = 29;
    EXPECT_FALSE(part_shows(breaker, B, HouseholdShows::Closed));
    EXPECT_FALSE(part_shows(breaker, R, HouseholdShows::Closed));
    breaker.orientation = HOUSEHOLD_CODE_COUNT + 1;
    EXPECT_EQ(part_lies(breaker), Fixed);
}

TEST(MeterLoadTable, SevenRulesEachReachable) {
    const auto rules = meter_load_rules();
    ASSERT_EQ(rules.size(), 7u);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].number, static_cast<int>(i) + 1);
        FourTerminalNets f = rules[i].when.first_witness();
        // Past the first rule every terminal needs company.
        if (i > 0)
            for (int& size : f.size) size = std::max(size, 3);
        const MeterLoadRule* found = meter_load_rule(f);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->number, rules[i].number);
    }
    // Rules 5 and 7 carry fixed values (20 and 0). Rules 3 and 6 take the Single and SingleEarth
    // values.
    EXPECT_EQ(rules[4].fixed, 20);
    EXPECT_EQ(rules[2].value, MeterLoadRule::Value::Single);
    EXPECT_EQ(rules[5].value, MeterLoadRule::Value::SingleEarth);
    EXPECT_EQ(rules[6].fixed, 0);
}

}  // namespace
}  // namespace vt
