// The household analysis over small boards: each row builds a board and
// states what the analysis must show on it (lamp pictures, breaker pictures,
// the hint and the flames of a short).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/kind_fields.h"
#include "house_builder.h"
#include "household/analysis/household_analysis.h"
#include "household/analysis/lamp_states.h"
#include "household/geometry.h"

namespace vt {
namespace {

using test::House;

// Expected lamp look and breaker position, read back from a component's picture code through
// household_code.
enum class Light { Off, Lit, Dim };
enum class Breaker { Closed, Tripped };

// Maps a picture code to Lit or Dim by its row's shows field; a code with no row (null) or any
// other shows value reads as Off.
Light light_of(int code) {
    const HouseholdCode* row = household_code(code);
    if (row && row->shows == HouseholdShows::Lit) return Light::Lit;
    if (row && row->shows == HouseholdShows::Dim) return Light::Dim;
    return Light::Off;
}

// Only a row that shows Tripped counts as tripped; a code with no row reads as Closed.
Breaker breaker_of(int code) {
    const HouseholdCode* row = household_code(code);
    return row && row->shows == HouseholdShows::Tripped ? Breaker::Tripped : Breaker::Closed;
}

const char* text(Light l) { return l == Light::Lit ? "lit" : l == Light::Dim ? "dim" : "off"; }

// One board case: build wires a fresh House, lamps and breakers list only the parts whose picture
// is checked, and the two counts are the expected live_neutral_short and live_earth_short.
struct BoardRow {
    const char* name;
    std::function<void(House&)> build;
    std::map<std::string, Light> lamps;
    std::map<std::string, Breaker> breakers = {};
    // nullopt: the hint of a board without trouble, empty up to four junctions.
    std::optional<std::string_view> hint = std::nullopt;
    int short_to_neutral = 0;
    int short_to_earth = 0;
};

// Builds the row's board in a new House, runs the analysis once, then checks the pictures, the
// hint, both short counts and that the run left nothing busy.
void check(const BoardRow& row) {
    SCOPED_TRACE(row.name);
    House h;
    row.build(h);
    const HouseholdAnalysis& r = h.analyse();
    for (const auto& [name, light] : row.lamps) EXPECT_STREQ(text(light_of(h.code(name))), text(light)) << name;
    for (const auto& [name, state] : row.breakers)
        EXPECT_EQ(breaker_of(h.code(name)), state) << name << " code " << h.code(name);
    // Default hint when the row gives none: the normal-connections hint past QUIET_JUNCTION_COUNT
    // junctions, else empty. One lamp across the entry makes four junctions (◇, the lamp's ∧ and
    // ∨, □) and expects the empty hint.
    const std::string_view quiet_hint =
        h.lab.junctions.size() > static_cast<std::size_t>(QUIET_JUNCTION_COUNT) ? NORMAL_CONNECTIONS_HINT : "";
    EXPECT_EQ(r.hint, row.hint.value_or(quiet_hint));
    EXPECT_EQ(r.live_neutral_short, row.short_to_neutral);
    EXPECT_EQ(r.live_earth_short, row.short_to_earth);
    // shows_short must be set exactly when either short count is expected non-zero.
    EXPECT_EQ(r.shows_short(), row.short_to_neutral || row.short_to_earth);
    EXPECT_FALSE(r.busy);
    // While a short shows, nothing counts as live: no live terminals or wires, every lamp off and
    // every energy meter at 0, whether or not the row lists them.
    if (r.shows_short()) {
        EXPECT_TRUE(r.live_set.terminals.empty());
        EXPECT_TRUE(r.live_set.wires.empty());
        for (const Component& c : h.lab.components) {
            if (c.kind == KindId::Lamp) {
                EXPECT_EQ(light_of(c.orientation), Light::Off) << c.name;
            }
            if (c.kind == KindId::EnergyMeter) {
                EXPECT_EQ(energy_meter_load(c), 0.0) << c.name;
            }
        }
    }
}

TEST(HouseholdLamps, StatesOfSmallBoards) {
    const std::vector<BoardRow> rows = {
        {"lamp across live and neutral", [](House& h) { h.entry(); h.lamp_across("电灯1", "电源1◇", "电源1□"); },
         {{"电灯1", Light::Lit}}},
        {"lamp the other way round", [](House& h) { h.entry(); h.lamp_across("电灯1", "电源1□", "电源1◇"); },
         {{"电灯1", Light::Lit}}},
        {"vertical lamp lit in its own picture",
         [](House& h) {
             h.entry();
             h.lamp("电灯1", true);
             h.series("电源1◇", {"电灯1"}, "电源1□");
         },
         {{"电灯1", Light::Lit}}},
        {"lamp from live to the supply's earth", [](House& h) { h.entry(); h.lamp_across("电灯1", "电源1◇", "电源1⊥"); },
         {{"电灯1", Light::Lit}}},
        {"lamp from live to an earth part",
         [](House& h) {
             h.entry();
             h.earth("接地1");
             h.lamp_across("电灯1", "电源1◇", "接地1⊥");
         },
         {{"电灯1", Light::Lit}}},
        {"lamp with its terminals wired together",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             h.wire("电源1◇", "电灯1∧");
             // This wire joins the lamp's ∨ to its ∧, so both ends sit on the live side and
             // nothing reaches neutral through the lamp.
             h.wire("电灯1∧", "电灯1∨");
         },
         {{"电灯1", Light::Off}}},
        {"lamp with one terminal unconnected",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             // Only ∧ is wired; ∨ has no junction at all, so the lamp closes no path.
             h.wire("电源1◇", "电灯1∧");
         },
         {{"电灯1", Light::Off}}},
        {"two lamps in series are dim",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             h.lamp("电灯2");
             // The chain runs ◇ to 电灯1∧, 电灯1∨ to 电灯2∧, 电灯2∨ to □, so the two lamps share the
             // supply and both must read dim.
             h.series("电源1◇", {"电灯1", "电灯2"}, "电源1□");
         },
         {{"电灯1", Light::Dim}, {"电灯2", Light::Dim}}},
        {"three lamps in series are dim",
         [](House& h) {
             h.entry();
             for (const char* n : {"电灯1", "电灯2", "电灯3"}) h.lamp(n);
             h.series("电源1◇", {"电灯1", "电灯2", "电灯3"}, "电源1□");
         },
         {{"电灯1", Light::Dim}, {"电灯2", Light::Dim}, {"电灯3", Light::Dim}}},
        {"two in parallel in series with a third",
         [](House& h) {
             h.entry();
             for (const char* n : {"电灯1", "电灯2", "电灯3"}) h.lamp(n);
             // Lamps 1 and 2 both run from ◇ to the one junction of 电灯3∧, so they sit in parallel,
             // and the pair is in series with lamp 3 to □.
             h.wire("电源1◇", "电灯1∧");
             h.wire("电源1◇", "电灯2∧");
             h.wire("电灯1∨", "电灯3∧");
             h.wire("电灯2∨", "电灯3∧");
             h.wire("电灯3∨", "电源1□");
         },
         {{"电灯1", Light::Dim}, {"电灯2", Light::Dim}, {"电灯3", Light::Dim}}},
        {"a third lamp across a dim pair is lit",
         [](House& h) {
             h.entry();
             for (const char* n : {"电灯1", "电灯2", "电灯3"}) h.lamp(n);
             // The second series reuses the entry's two junctions, so lamp 3 lies straight across
             // the supply while the pair shares it.
             h.series("电源1◇", {"电灯1", "电灯2"}, "电源1□");
             h.series("电源1◇", {"电灯3"}, "电源1□");
         },
         {{"电灯1", Light::Dim}, {"电灯2", Light::Dim}, {"电灯3", Light::Lit}}},
        {"two in series from live to an open end",
         [](House& h) {
             h.entry();
             h.lamp("电灯1");
             h.lamp("电灯2");
             h.series("电源1◇", {"电灯1"}, "电灯2∧");
             // Lamp 2's ∨ leads only to a junction without terminals, so the chain never reaches
             // neutral and neither lamp lights.
             h.free_wire("电灯2∨");
         },
         {{"电灯1", Light::Off}, {"电灯2", Light::Off}}},
        {"a lamp behind an open switch is off, behind a closed one lit",
         [](House& h) {
             h.entry();
             h.switch_("开关1", false);
             h.switch_("开关2", true);
             h.lamp("电灯1");
             h.lamp("电灯2");
             h.series("电源1◇", {"开关1", "电灯1"}, "电源1□");
             h.series("电源1◇", {"开关2", "电灯2"}, "电源1□");
         },
         {{"电灯1", Light::Off}, {"电灯2", Light::Lit}}},
        {"a change-over switch conducts on its own throw only",
         [](House& h) {
             h.entry();
             h.change_over("双掷开关1", 1);
             h.change_over("双掷开关2", 3);
             h.change_over("双掷开关3", 0);
             for (const char* n : {"电灯1", "电灯2", "电灯3"}) h.lamp(n);
             // For each i, live goes to the common ◎ and the ∧ throw to lamp i; with state 1
             // joining ◎ to ∧, 3 to ∨ and 0 to neither, only lamp 1 closes its path.
             for (int i = 1; i <= 3; ++i) {
                 const std::string s = "双掷开关" + std::to_string(i), l = "电灯" + std::to_string(i);
                 h.wire("电源1◇", s + "◎");
                 h.wire(s + "∧", l + "∧");
                 h.wire(l + "∨", "电源1□");
             }
         },
         {{"电灯1", Light::Lit}, {"电灯2", Light::Off}, {"电灯3", Light::Off}}},
        {"an energy meter passes its poles through",
         [](House& h) {
             h.entry();
             h.meter("电能表1");
             h.lamp("电灯1");
             h.inputs("电能表1");
             // Supply reaches only the meter's 入∧ and 入∨; the lamp across 出∧ and 出∨ lights only if
             // the meter carries each input pole to its output.
             h.across_outputs("电能表1", {"电灯1"});
         },
         {{"电灯1", Light::Lit}}},
        {"a socket joins nothing",
         [](House& h) {
             h.entry();
             h.socket("插座1", true);
             h.lamp("电灯1");
             // The socket sits in the chain by its ∧ and ∨; the expected Off means the analysis
             // joins nothing through it.
             h.series("电源1◇", {"插座1", "电灯1"}, "电源1□");
         },
         {{"电灯1", Light::Off}}},
        {"a lamp already lit stays lit, a dim one comes on",
         [](House& h) {
             h.entry();
             h.lamp_across("电灯1", "电源1◇", "电源1□");
             h.lamp_across("电灯2", "电源1◇", "电源1□");
             // Pictures overwritten after wiring: the run starts from codes 22 and 35 and must
             // leave both lamps lit.
             h.part("电灯1").orientation = 22;
             h.part("电灯2").orientation = 35;
         },
         {{"电灯1", Light::Lit}, {"电灯2", Light::Lit}}},
    };
    for (const BoardRow& row : rows) check(row);
}

// Nets live, neutral, a, b, c with a lamp between every two of them except
// live and neutral: every net holds four terminals, so no step reduces it.
void lamp_mesh(House& h) {
    h.entry();
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"电源1◇", "a"}, {"电源1◇", "b"}, {"电源1◇", "c"}, {"a", "b"}, {"b", "c"},
        {"c", "a"},       {"a", "电源1□"}, {"b", "电源1□"}, {"c", "电源1□"}};
    // Nodes a, b and c are no terminals: the first lamp terminal seen at one stands for it, and
    // each later terminal there gets a wire to that one, so the node becomes one net.
    std::map<std::string, std::string> node_terminal;  // first terminal seen at a node
    int n = 0;
    for (const auto& [from, to] : pairs) {
        const std::string lamp = "电灯" + std::to_string(++n);
        h.lamp(lamp);
        for (const auto& [node, mark] : {std::pair{from, "∧"}, std::pair{to, "∨"}}) {
            const std::string t = lamp + mark;
            // Supply nodes are real terminals and are wired directly. Net a, for instance,
            // collects 电灯1∨, 电灯4∧, 电灯6∨ and 电灯7∧: four terminals.
            if (node.starts_with("电源1")) h.wire(node, t);
            else if (!node_terminal.count(node)) node_terminal[node] = t;
            else h.wire(node_terminal[node], t);
        }
    }
}

// The mesh must raise unusual_connection to 1 with its hint and leave all nine lamps off.
TEST(HouseholdLamps, AMeshBeyondTheAnalysisIsUnusualAndStaysOff) {
    House h;
    lamp_mesh(h);
    const HouseholdAnalysis& r = h.analyse();
    EXPECT_EQ(r.unusual_connection, 1);
    EXPECT_EQ(r.hint, UNUSUAL_CONNECTION_HINT);
    for (const Component& c : h.lab.components) {
        if (c.kind == KindId::Lamp) {
            EXPECT_EQ(light_of(c.orientation), Light::Off) << c.name;
        }
    }
}

// Calls mark_composite_lamps_dim directly on a hand-made table of two pseudo-components and three
// lamps, the third with the vertical code 23.
TEST(HouseholdLamps, DimMarkingOpensOnlyCompositesThatExist) {
    std::vector<Component> lamps(3);
    for (int i = 0; i < 3; ++i) {
        lamps[static_cast<std::size_t>(i)].kind = KindId::Lamp;
        lamps[static_cast<std::size_t>(i)].name = "电灯" + std::to_string(i + 1);
        lamps[static_cast<std::size_t>(i)].orientation = i == 2 ? 23 : 21;
    }
    std::vector<PseudoComponent> table(2);
    table[0].name = "拟组件1";
    table[0].parts = {"电灯1∧", "电灯3∨"};
    table[1].name = "拟组件2";
    // Composite 2 names composite 1, itself and an unmade 拟组件9; marking it must reach lamps 1 and
    // 3 through composite 1 and still return past the self-reference and the unknown name.
    table[1].parts = {"拟组件1∧", "拟组件2∨", "拟组件9∧"};  // itself, and one never made
    const std::vector<int> pending{1, 2, 3};
    // Pending holds the 1-based lamp numbers the call may change; count 2 lets both table rows be
    // searched.
    mark_composite_lamps_dim("拟组件2", table, 2, pending, lamps);
    // Lamp 1 goes from 21 to 35 and the vertical lamp 3 from 23 to 36, while lamp 2, named by
    // neither composite, keeps 21.
    EXPECT_EQ(lamps[0].orientation, 35);
    EXPECT_EQ(lamps[1].orientation, 21);  // not inside
    EXPECT_EQ(lamps[2].orientation, 36);
    // Only the first `count` composites are looked at.
    lamps[0].orientation = 21;
    // With count 0 not even 拟组件1 is found, so lamp 1 keeps the 21 it was reset to.
    mark_composite_lamps_dim("拟组件1", table, 0, pending, lamps);
    EXPECT_EQ(lamps[0].orientation, 21);
    // A plain name marks the pending lamp of that name only.
    mark_composite_lamps_dim("电灯2", table, 2, {1}, lamps);
    // Lamp 2 is missing from the pending list {1}, so naming it changes nothing; with all three
    // pending the next call marks it 35.
    EXPECT_EQ(lamps[1].orientation, 21);
    mark_composite_lamps_dim("电灯2", table, 2, pending, lamps);
    EXPECT_EQ(lamps[1].orientation, 35);
}

TEST(HouseholdBreakers, TripsOnClosing) {
    // Live into the breaker's phase input and its phase output straight to neutral: nothing lies
    // between live and neutral, and the first row expects a trip.
    auto breaker_to_neutral = [](House& h) {
        h.entry();
        h.breaker("空气开关1");
        h.wire("电源1◇", "空气开关1入∧");
        h.wire("空气开关1出∧", "电源1□");
    };
    const std::vector<BoardRow> rows = {
        {"output wired straight to neutral", breaker_to_neutral, {}, {{"空气开关1", Breaker::Tripped}}},
        {"a lamp between output and neutral",
         [](House& h) {
             h.entry();
             h.breaker("空气开关1");
             h.lamp("电灯1");
             h.inputs("空气开关1");
             h.across_outputs("空气开关1", {"电灯1"});
         },
         {{"电灯1", Light::Lit}},
         {{"空气开关1", Breaker::Closed}}},
        {"two in series between live and neutral both trip",
         [](House& h) {
             h.entry();
             h.breaker("空气开关1");
             h.breaker("空气开关2");
             h.wire("电源1◇", "空气开关1入∧");
             h.wire("空气开关1出∧", "空气开关2入∧");
             h.wire("空气开关2出∧", "电源1□");
         },
         {},
         {{"空气开关1", Breaker::Tripped}, {"空气开关2", Breaker::Tripped}}},
        {"inputs on live and neutral, outputs joined",
         [](House& h) {
             h.entry();
             h.breaker("空气开关1", true);
             h.inputs("空气开关1");
             // Supply on the inputs of a vertical breaker (code 27) whose two outputs are wired
             // together.
             h.wire("空气开关1出∧", "空气开关1出∨");
         },
         {},
         {{"空气开关1", Breaker::Tripped}}},
        {"inputs joined, outputs on live and neutral",
         [](House& h) {
             h.entry();
             h.breaker("空气开关1");
             // Inputs joined and the supply fed in through the outputs; the row still expects a
             // trip.
             h.wire("空气开关1入∧", "空气开关1入∨");
             h.wire("电源1◇", "空气开关1出∧");
             h.wire("电源1□", "空气开关1出∨");
         },
         {},
         {{"空气开关1", Breaker::Tripped}}},
        {"a residual-current switch shorting its own poles trips in the first pass",
         [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.inputs("漏保开关1");
             h.wire("漏保开关1出∧", "漏保开关1出∨");
         },
         {},
         {{"漏保开关1", Breaker::Tripped}}},
        {"a tripped breaker cuts the lamps behind it",
         [](House& h) {
             h.entry();
             // Starts from code 26, which the row requires to read as tripped after the run; the
             // lamp behind it must stay off.
             h.breaker("空气开关1").orientation = 26;
             h.lamp("电灯1");
             h.inputs("空气开关1");
             h.across_outputs("空气开关1", {"电灯1"});
         },
         {{"电灯1", Light::Off}},
         {{"空气开关1", Breaker::Tripped}}},
        {"after a live-neutral short no breaker trips",
         [breaker_to_neutral](House& h) {
             // Adds a closed switch straight across ◇ and □ to the tripping board: the row expects
             // the live-neutral short with its hint and the breaker left closed.
             breaker_to_neutral(h);
             h.switch_("开关1", true);
             h.series("电源1◇", {"开关1"}, "电源1□");
         },
         {},
         {{"空气开关1", Breaker::Closed}},
         LIVE_NEUTRAL_SHORT_HINT,
         1},
    };
    for (const BoardRow& row : rows) check(row);
}

TEST(HouseholdBreakers, TripsAgainWhenClosedAgain) {
    House h;
    h.entry();
    h.breaker("空气开关1", true);
    h.wire("电源1◇", "空气开关1入∧");
    h.wire("空气开关1出∧", "电源1□");
    // A vertical breaker from live to neutral with no load must turn from code 27 into 28.
    h.analyse();
    EXPECT_EQ(h.code("空气开关1"), 28);
    h.part("空气开关1").orientation = 27;  // the user closes it again
    // Rerunning from 27 must give 28 again: the trip follows anew from the closed picture on each
    // run.
    h.analyse();
    EXPECT_EQ(h.code("空气开关1"), 28);
}

TEST(HouseholdShorts, LiveToNeutralAndLiveToEarth) {
    const std::vector<BoardRow> rows = {
        {"closed switch across live and neutral; every lamp goes out",
         [](House& h) {
             h.entry();
             h.switch_("开关1", true);
             h.series("电源1◇", {"开关1"}, "电源1□");
             h.lamp_across("电灯1", "电源1◇", "电源1□");
             h.part("电灯1").orientation = 22;
             // An unwired meter given a load of 100 and a lamp starting from code 22; the short
             // must leave the lamp off and the load at 0, as check requires.
             set_energy_meter_load(h.meter("电能表1"), 100);
         },
         {{"电灯1", Light::Off}},
         {},
         LIVE_NEUTRAL_SHORT_HINT,
         1},
        {"closed switch from live to the supply's earth",
         [](House& h) {
             h.entry();
             h.switch_("开关1", true);
             h.series("电源1◇", {"开关1"}, "电源1⊥");
             h.lamp_across("电灯1", "电源1◇", "电源1□");
         },
         {{"电灯1", Light::Off}},
         {},
         LIVE_EARTH_SHORT_HINT,
         0,
         1},
        {"closed switch from live to an earth part",
         [](House& h) {
             h.entry();
             h.earth("接地1");
             h.switch_("开关1", true);
             h.series("电源1◇", {"开关1"}, "接地1⊥");
         },
         {},
         {},
         LIVE_EARTH_SHORT_HINT,
         0,
         1},
        {"live to earth behind a residual-current switch trips the switch: no short remains",
         [](House& h) {
             h.entry();
             h.rcd("漏保开关1");
             h.switch_("开关1", true);
             h.inputs("漏保开关1");
             h.series("漏保开关1出∧", {"开关1"}, "电源1⊥");
         },
         {},
         {{"漏保开关1", Breaker::Tripped}}},
        {"an open switch to earth is no short",
         [](House& h) {
             h.entry();
             h.switch_("开关1", false);
             h.series("电源1◇", {"开关1"}, "电源1⊥");
         },
         {}},
    };
    for (const BoardRow& row : rows) check(row);
}

// A short from live to neutral or to earth, made by closing a switch, at each
// place of a supply that feeds a lamp through a breaker, with and without a
// residual-current switch ahead of the breaker. What lies between the entry
// and the short trips, whichever conductor the short returns by; only a short
// that nothing interrupts shows the flames and its hint.
TEST(HouseholdShorts, WhatLiesAheadOfAShortTripsWhetherItGoesToNeutralOrToEarth) {
    // Where the closing switch puts the short: nowhere, across the entry, across the breaker's
    // inputs or across its outputs; the value 0 to 3 appears in the case name.
    enum class Where { None, AtTheEntry, AheadOfTheBreaker, BehindTheBreaker };
    struct Row {
        bool rcd;
        Where where;
        bool to_earth;
        Breaker breaker;
        Breaker rcd_state;  // when there is one
        int flames;         // 1: the short stays, with its hint
    };
    const Breaker C = Breaker::Closed, T = Breaker::Tripped;
    // Reading a row: with a residual-current switch, a short to neutral ahead of the breaker
    // leaves the breaker closed, trips the switch and shows no flames.
    const std::vector<Row> rows = {
        {false, Where::None, false, C, C, 0},
        {false, Where::AtTheEntry, false, C, C, 1},
        {false, Where::AtTheEntry, true, C, C, 1},
        {false, Where::BehindTheBreaker, false, T, C, 0},
        {false, Where::BehindTheBreaker, true, T, C, 0},
        {true, Where::None, false, C, C, 0},
        {true, Where::AtTheEntry, false, C, C, 1},
        {true, Where::AtTheEntry, true, C, C, 1},
        {true, Where::AheadOfTheBreaker, false, C, T, 0},
        {true, Where::AheadOfTheBreaker, true, C, T, 0},
        {true, Where::BehindTheBreaker, false, T, T, 0},
        {true, Where::BehindTheBreaker, true, T, T, 0},
    };
    for (const Row& row : rows) {
        BoardRow board;
        const std::string name = std::string(row.rcd ? "with" : "without") + " a residual-current switch, short " +
                                 (row.to_earth ? "to earth" : "to neutral") + " at place " +
                                 std::to_string(static_cast<int>(row.where));
        board.name = name.c_str();
        board.build = [row](House& h) {
            h.entry();
            h.breaker("空气开关1");
            h.lamp("电灯1");
            // With a residual-current switch, its inputs take the supply and its outputs feed the
            // breaker's inputs; without one, the breaker takes the supply directly.
            if (row.rcd) {
                h.rcd("漏保开关1");
                h.inputs("漏保开关1");
                h.cascade("漏保开关1", "空气开关1");
            } else {
                h.inputs("空气开关1");
            }
            h.across_outputs("空气开关1", {"电灯1"});
            if (row.where == Where::None) return;
            h.switch_("开关1", true);
            // The switch starts on the phase terminal of the chosen place; a short to neutral ends
            // on the neutral-side terminal there, a short to earth on the entry's ⊥.
            const std::string from = row.where == Where::AtTheEntry          ? "电源1◇"
                                     : row.where == Where::AheadOfTheBreaker ? "空气开关1入∧"
                                                                             : "空气开关1出∧";
            const std::string back = row.where == Where::AtTheEntry          ? "电源1□"
                                     : row.where == Where::AheadOfTheBreaker ? "空气开关1入∨"
                                                                             : "空气开关1出∨";
            h.series(from, {"开关1"}, row.to_earth ? "电源1⊥" : back);
        };
        // Every short, whether tripped away or left showing, leaves the lamp off.
        board.lamps = {{"电灯1", row.where == Where::None ? Light::Lit : Light::Off}};
        board.breakers = {{"空气开关1", row.breaker}};
        if (row.rcd) board.breakers["漏保开关1"] = row.rcd_state;
        // Only a row whose short stays sets the hint and the matching count; the others take
        // check's default hint and zero counts.
        if (row.flames) {
            board.hint = row.to_earth ? LIVE_EARTH_SHORT_HINT : LIVE_NEUTRAL_SHORT_HINT;
            (row.to_earth ? board.short_to_earth : board.short_to_neutral) = 1;
        }
        check(board);
    }
}

TEST(HouseholdShorts, PartsAreClassifiedByKindNotByName) {
    const std::vector<BoardRow> rows = {
        // A lamp whose name holds the earth word is a lamp: it lights, and its
        // terminals are no earth, so the live wire to it is no short.
        {"a lamp named like earth",
         [](House& h) { h.entry(); h.lamp_across("接地灯1", "电源1◇", "电源1□"); },
         {{"接地灯1", Light::Lit}}},
        // An earth part is earth whatever its name.
        {"an earth part named otherwise",
         [](House& h) {
             h.entry();
             // An earth part named otherwise: a closed switch from live to its ⊥ is still a
             // live-earth short, so the kind decides.
             h.earth("地桩1");
             h.switch_("开关1", true);
             h.series("电源1◇", {"开关1"}, "地桩1⊥");
         },
         {},
         {},
         LIVE_EARTH_SHORT_HINT,
         0,
         1},
        {"a lamp to an earth part named otherwise is lit",
         [](House& h) {
             h.entry();
             h.earth("地桩1");
             h.lamp_across("电灯1", "电源1◇", "地桩1⊥");
         },
         {{"电灯1", Light::Lit}}},
    };
    for (const BoardRow& row : rows) check(row);
}

// Every run of the analysis starts from the board as it stands, with the
// pictures the last run left. A board analysed again (an undo step, a file
// opened) must show what it showed: the trips settle within one run.
void expect_a_second_run_to_change_nothing(House& h) {
    h.analyse();
    // Copies taken after the first run; the second run must leave each component's saved fields,
    // the live set, the hint and the short flag as they were.
    const HouseholdLab once = h.lab;
    const HouseholdAnalysis first = h.result;
    h.analyse();
    for (std::size_t i = 0; i < once.components.size(); ++i)
        EXPECT_TRUE(once.components[i].same_saved_fields(h.lab.components[i]))
            << once.components[i].name << " code " << once.components[i].orientation << " then "
            << h.lab.components[i].orientation;
    EXPECT_EQ(first.live_set, h.result.live_set);
    EXPECT_EQ(first.hint, h.result.hint);
    EXPECT_EQ(first.shows_short(), h.result.shows_short());
}

TEST(HouseholdAnalysisDriver, ASecondRunChangesNothing) {
    {
        // The residual-current switch shorts live to neutral through its own
        // phase pole; the breaker does the same through its crossed poles,
        // which the switch, as long as it is closed, bridges. Once the switch
        // is out, the breaker trips too, in the same run.
        House h;
        h.entry();
        h.rcd("漏保开关1");
        h.breaker("空气开关1");
        h.wire("电源1◇", "漏保开关1入∧");
        h.wire("漏保开关1出∧", "电源1□");
        h.wire("电源1◇", "空气开关1入∨");
        h.wire("空气开关1出∧", "电源1□");
        h.wire("空气开关1出∨", "空气开关1入∧");
        h.wire("空气开关1入∨", "漏保开关1入∨");
        SCOPED_TRACE("crossed poles behind a shorting residual-current switch");
        expect_a_second_run_to_change_nothing(h);
    }
    // Random boards of every kind of part with random wires.
    std::mt19937 random(20260611);
    for (int round = 0; round < 1500; ++round) {
        House h;
        h.entry();
        std::vector<std::string> terminals{"电源1◇", "电源1□", "电源1⊥"};
        // Each board gets the entry and 1 to 6 parts, and every new terminal joins the pool that
        // wire ends are drawn from.
        const int parts = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < parts; ++i) {
            const std::string n = std::to_string(i);
            auto poles = [&](const std::string& name) {
                for (const char* m : {"入∧", "入∨", "出∧", "出∨"}) terminals.push_back(name + m);
            };
            // Six kinds: lamp, switch (open or closed at random), breaker, residual-current
            // switch, meter and earth; the four-pole kinds add their 入 and 出 terminals.
            switch (random() % 6) {
                case 0: h.lamp("电灯" + n); terminals.push_back("电灯" + n + "∧"); terminals.push_back("电灯" + n + "∨"); break;
                case 1: h.switch_("开关" + n, random() % 2 != 0); terminals.push_back("开关" + n + "∧"); terminals.push_back("开关" + n + "∨"); break;
                case 2: h.breaker("空气开关" + n); poles("空气开关" + n); break;
                case 3: h.rcd("漏保开关" + n); poles("漏保开关" + n); break;
                case 4: h.meter("电能表" + n); poles("电能表" + n); break;
                default: h.earth("接地" + n); terminals.push_back("接地" + n + "⊥"); break;
            }
        }
        // Up to 11 draws of two pool terminals; a draw of one terminal twice is skipped, so a
        // board may get fewer wires.
        const int wires = static_cast<int>(random() % 12);
        for (int i = 0; i < wires; ++i) {
            const std::string a = terminals[random() % terminals.size()], b = terminals[random() % terminals.size()];
            if (a != b) h.wire(a, b);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expect_a_second_run_to_change_nothing(h);
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(HouseholdAnalysisDriver, EmptyBoardAndBoardWithoutSupply) {
    House empty;
    const HouseholdAnalysis& r = empty.analyse();
    EXPECT_EQ(r.hint, "");
    EXPECT_TRUE(r.nets.empty());
    EXPECT_TRUE(r.live_set.terminals.empty());

    House h;
    h.lamp("电灯1").orientation = 22;
    set_energy_meter_load(h.meter("电能表1"), 77);
    set_residual_current_switch_energised(h.rcd("漏保开关1"), true);
    h.breaker("空气开关1");
    h.wire("空气开关1出∧", "空气开关1出∨");
    // With no entry, the lamp must drop from 22 to 21, the meter load from 77 to 0 and the switch
    // be no longer energised, while the breaker with joined outputs keeps its starting code 25.
    h.analyse();
    EXPECT_EQ(h.code("电灯1"), 21);
    EXPECT_EQ(h.load("电能表1"), 0.0);
    EXPECT_EQ(h.energised("漏保开关1"), 0);
    EXPECT_EQ(h.code("空气开关1"), 25);
    EXPECT_EQ(h.result.hint, "");
    EXPECT_TRUE(h.result.live_set.terminals.empty());
    EXPECT_FALSE(h.result.shows_short());
}

TEST(HouseholdAnalysisDriver, HintIsEmptyUpToFourJunctionsAndNormalFromFive) {
    House h;
    h.entry();
    h.lamp_across("电灯1", "电源1◇", "电源1□");  // 4 junctions
    h.analyse();
    EXPECT_EQ(h.result.junction_count, 4);
    EXPECT_EQ(h.result.hint, "");
    h.free_wire("电灯1∧");  // a fifth junction at the free end
    h.analyse();
    EXPECT_EQ(h.result.junction_count, 5);
    EXPECT_EQ(h.result.hint, NORMAL_CONNECTIONS_HINT);
    // The unusual hint wins over the normal-connections one.
    House mesh;
    lamp_mesh(mesh);
    // The mesh has 20 junctions (◇, □ and eighteen lamp terminals), well past four, so only the
    // unusual hint's priority keeps the normal one out.
    ASSERT_GT(mesh.lab.junctions.size(), 4u);
    EXPECT_EQ(mesh.analyse().hint, UNUSUAL_CONNECTION_HINT);
}

TEST(HouseholdAnalysisDriver, NetsJoinSwitchesMetersAndJunctions) {
    House h;
    h.entry();
    h.meter("电能表1");
    h.switch_("开关1", true);
    // Live reaches the meter's 入∧ and its 出∧ is wired to the closed switch's ∧; no wire touches
    // 开关1∨, so only a net passing through both meter and switch holds it with ◇.
    h.wire("电源1◇", "电能表1入∧");
    h.wire("电能表1出∧", "开关1∧");
    h.analyse();
    // With the meters' pass-through the live terminal reaches the switch's far end.
    bool joined = false;
    for (const HouseholdNet& net : h.result.nets)
        if (text_list_contains(net.terminals, "电源1◇") && text_list_contains(net.terminals, "开关1∨")) joined = true;
    EXPECT_TRUE(joined);
    // Without the meters' pass-through, input and output sides stay apart, so no net holds both
    // terminals.
    for (const HouseholdNet& net : h.result.nets_without_meters)
        EXPECT_FALSE(text_list_contains(net.terminals, "电源1◇") && text_list_contains(net.terminals, "开关1∨"));
}

TEST(HouseholdAnalysisDriver, ClearingForgetsEverything) {
    House h;
    h.entry();
    h.switch_("开关1", true);
    h.series("电源1◇", {"开关1"}, "电源1□");
    // A copy of the result, taken while the closed switch shorts ◇ to □, so clear() is tried on a
    // result that shows a short.
    HouseholdAnalysis r = h.analyse();
    ASSERT_TRUE(r.shows_short());
    r.clear();
    EXPECT_EQ(r.hint, "");
    EXPECT_FALSE(r.shows_short());
    EXPECT_TRUE(r.nets.empty());
    EXPECT_TRUE(r.live_set.terminals.empty());
}

}  // namespace
}  // namespace vt

