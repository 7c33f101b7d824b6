// The shared reduction steps in the modes that call them: the diagram (4), the
// household lamps (5), the residual-current switch (6) and the energy meter (7).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/reduction.h"

namespace vt {
namespace {

// A diagram build starts with the virtual source as record 1.
struct DiagramBuild {
    // Holds the records of merged parts; index 0 is always the virtual source, so the composites
    // made in a test start at index 1.
    std::vector<PseudoComponent> table;
    // Counts the records made so far; it starts at 1 for the source. The tests show the next
    // composite is named from the incremented value, so the first one is 拟组件2.
    int counter = 0;
    // Collects the parts pruned as hanging by one terminal; only the pruning test reads it.
    std::vector<FloatingSubcircuit> floating;
    DiagramBuild() {
        PseudoComponent source;
        source.name = "拟电源1";
        // The source counts as a unit-sized member when composite sizes are summed.
        source.width = 1;
        source.height = 1;
        table.push_back(source);
        counter = 1;
    }
};

TEST(SeriesStep, DiagramMergesAWholeChainInChainOrder) {
    DiagramBuild d;
    // Each net links R1, R2 and R3 end to end between the source's two terminals, so the three
    // form one chain.
    NetList nets{{"拟电源1∧", "R1∧"}, {"R1∨", "R2∧"}, {"R3∧", "R2∨"}, {"R3∨", "拟电源1∨"}};
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    ASSERT_EQ(d.table.size(), 2u);
    const PseudoComponent& c = d.table[1];
    EXPECT_EQ(c.name, "拟组件2");  // the first composite of a build
    EXPECT_EQ(c.merge_operator, "-");
    EXPECT_EQ(c.parts, (TextList{"R1∧", "R2∧", "R3∧"}));
    // Three unit-wide parts in series give a width of 1 + 1 + 1 = 3, while the height stays at the
    // tallest member's 1.
    EXPECT_DOUBLE_EQ(c.width, 3);
    EXPECT_DOUBLE_EQ(c.height, 1);
    // The composite's ∧ takes R1∧'s place in the first net, and its ∨ takes R3∨'s place in the
    // last net.
    EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
    // The virtual source is never merged, so nothing more is a chain.
    EXPECT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 0);
}

TEST(SeriesStep, ChainDirectionFollowsTheSeedNetAndWalksBothWays) {
    DiagramBuild d;
    // The first link [R2∧, R1∨] puts R2 before R1; the chain grows both ways.
    NetList nets{{"拟电源1∧", "R3∨", "X∧"}, {"R2∧", "R1∨"}, {"R2∨", "R3∧"}, {"R1∧", "拟电源1∨", "X∨"}};
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    // Each member is listed by the terminal through which the chain enters it, reading from the
    // end at 拟电源1∧: R3∨ first, then R2∨, then R1∨.
    EXPECT_EQ(d.table[1].parts, (TextList{"R3∨", "R2∨", "R1∨"}));
    // The extra X terminals stay where they were, beside the composite's new terminals.
    EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件2∧", "X∧"}, {"拟组件2∨", "拟电源1∨", "X∨"}}));
}

TEST(SeriesStep, SizesOfCompositeMembers) {
    DiagramBuild d;
    PseudoComponent wide;
    wide.name = "拟组件2";
    wide.width = 2.5;
    wide.height = 3;
    d.table.push_back(wide);
    d.counter = 2;
    // 拟组件2 is an earlier composite that now sits in series with R1.
    NetList nets{{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "R1∧"}, {"R1∨", "拟电源1∨"}};
    // Both the table and the counter are passed in, so the new record follows the prefilled one.
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    EXPECT_EQ(d.table[2].name, "拟组件3");
    // The widths add: 2.5 for 拟组件2 plus 1 for R1 gives 3.5. The height is the larger of 3 and 1.
    EXPECT_DOUBLE_EQ(d.table[2].width, 3.5);
    EXPECT_DOUBLE_EQ(d.table[2].height, 3);
}

TEST(SeriesStep, PortTokensAndTheSourceStopAChain) {
    DiagramBuild d;
    // R1 and R2 each sit between the source and a port token of 变阻器1, and R3 has both terminals in
    // one net. No two ordinary parts are linked end to end.
    NetList nets{{"拟电源1∧", "R1∧"}, {"R1∨", "变阻器1○"}, {"变阻器1●", "R2∧"}, {"R2∨", "拟电源1∨"},
                 {"变阻器1◎", "R3∧", "R3∨"}};
    EXPECT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 0);
    // The counter is unchanged, so no composite name was taken.
    EXPECT_EQ(d.counter, 1);
}

TEST(SeriesStep, RingOfPartsBecomesASelfLoopedComposite) {
    std::vector<PseudoComponent> table;
    int counter = 0;
    // Three nets of two terminals close A, B and C into a ring, with no source in the path.
    NetList nets{{"A∨", "B∧"}, {"B∨", "C∧"}, {"C∨", "A∧"}};
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::HouseholdLamps, table, counter), 1);
    EXPECT_EQ(table[0].parts, (TextList{"A∧", "B∧", "C∧"}));
    // The composite's two terminals end up sharing the one remaining net, ∨ before ∧.
    EXPECT_EQ(nets, (NetList{{"拟组件1∨", "拟组件1∧"}}));
}

TEST(ParallelStep, DiagramGroupInOrderOfTheFirstNet) {
    DiagramBuild d;
    // Both nets hold one terminal of each of R1, R2 and R3, so the three are parallel between the
    // source's terminals.
    NetList nets{{"拟电源1∧", "R2∨", "R1∧", "R3∧"}, {"R1∨", "R3∨", "拟电源1∨", "R2∧"}};
    ASSERT_EQ(reduce_parallel_group(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    const PseudoComponent& c = d.table[1];
    EXPECT_EQ(c.merge_operator, "|");
    // The members follow their order in the first net, each named by the terminal found there, so
    // R2 appears as R2∨.
    EXPECT_EQ(c.parts, (TextList{"R2∨", "R1∧", "R3∧"}));
    // For three unit parts the step gives a stacked height of 3 and a width of 1.5.
    EXPECT_DOUBLE_EQ(c.width, 1.5);
    EXPECT_DOUBLE_EQ(c.height, 3);
    EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
    EXPECT_EQ(reduce_parallel_group(nets, AnalysisMode::Diagram, d.table, d.counter), 0);
}

TEST(BridgeStep, DiagramBridgeOrderAndSize) {
    DiagramBuild d;
    // Entry net E, exit net X, junctions J1 (R1, R2, R3) and J2 (R3, R4, R5).
    NetList nets{{"拟电源1∧", "R1∧", "R4∧"},
                 {"R1∨", "R2∧", "R3∧"},
                 {"R4∨", "R3∨", "R5∧"},
                 {"R2∨", "R5∨", "拟电源1∨"}};
    // Every junction net holds three terminals, so no series chain exists.
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::Diagram, d.table, d.counter), 0);
    // No two nets share the same set of parts, so no parallel group exists either. Only the bridge
    // step applies.
    ASSERT_EQ(reduce_parallel_group(nets, AnalysisMode::Diagram, d.table, d.counter), 0);
    ASSERT_EQ(reduce_bridge(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    const PseudoComponent& c = d.table[1];
    EXPECT_EQ(c.merge_operator, "#");
    // P1, P2 upper branch; P3 cross at the P1–P2 junction; P4, P5 lower branch.
    EXPECT_EQ(c.parts, (TextList{"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"}));
    // For five unit parts the bridge is 4 wide and 3 high. The next test spells out the formula.
    EXPECT_DOUBLE_EQ(c.width, 4);
    EXPECT_DOUBLE_EQ(c.height, 3);
    EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
}

TEST(BridgeStep, DiagramSizeFollowsItsMembers) {
    DiagramBuild d;
    PseudoComponent tall;  // 拟组件2: 2 wide, 3 high, as the cross element
    tall.name = "拟组件2";
    tall.width = 2;
    tall.height = 3;
    d.table.push_back(tall);
    d.counter = 2;
    NetList nets{{"拟电源1∧", "R1∧", "R4∧"},
                 {"R1∨", "R2∧", "拟组件2∧"},
                 {"R4∨", "拟组件2∨", "R5∧"},
                 {"R2∨", "R5∨", "拟电源1∨"}};
    ASSERT_EQ(reduce_bridge(nets, AnalysisMode::Diagram, d.table, d.counter), 1);
    // This works out as 1 + 1 + 2 + 1 = 5, where the cross member's width of 2 replaces R3's 1.
    EXPECT_DOUBLE_EQ(d.table[2].width, 1 + 1 + 2 + 1);      // A + B + W3 + 1
    // This works out as (1 + 1)/2 + 3 + 1 = 5, where the cross member's height of 3 dominates.
    EXPECT_DOUBLE_EQ(d.table[2].height, (1 + 1) / 2.0 + 3 + 1);  // (T + U)/2 + H3 + 1
}

TEST(BridgeStep, RefusesTheSourceAndPortsAndNeverMergesForTheEnergyMeter) {
    DiagramBuild d;
    NetList with_source{{"A∧", "R1∧", "R4∧"},
                        {"R1∨", "R2∧", "拟电源1∧"},
                        {"R4∨", "拟电源1∨", "R5∧"},
                        {"R2∨", "R5∨", "B∧"}};
    // 拟电源1 takes the cross position, so the bridge is refused.
    EXPECT_EQ(reduce_bridge(with_source, AnalysisMode::Diagram, d.table, d.counter), 0);

    std::vector<PseudoComponent> table;
    int counter = 0;
    // The supply's ◇ and □ tokens close the entry and exit nets, and R3 is an ordinary cross
    // element.
    NetList plain{{"电源1◇", "R1∧", "R4∧"}, {"R1∨", "R2∧", "R3∧"}, {"R4∨", "R3∨", "R5∧"}, {"R2∨", "R5∨", "电源1□"}};
    // The same plain bridge is left unmerged in energy-meter mode but merged in household mode.
    EXPECT_EQ(reduce_bridge(plain, AnalysisMode::EnergyMeter, table, counter, "电能表1"), 0);
    EXPECT_EQ(reduce_bridge(plain, AnalysisMode::HouseholdLamps, table, counter), 1);
}

TEST(PruneStep, DiagramRecordsFloatingParts) {
    DiagramBuild d;
    PseudoComponent chain;
    chain.name = "拟组件2";
    chain.width = 2;
    chain.height = 1;
    d.table.push_back(chain);
    d.counter = 2;
    // 拟组件2 hangs by its ∧ only, R9 by its ∨; the source's lone terminal is kept.
    NetList nets{{"拟电源1∧", "R1∧", "拟组件2∧"}, {"R1∨", "拟电源1∨", "R9∨"}, {}};
    ASSERT_EQ(prune_dangling_components(nets, AnalysisMode::Diagram, d.table, d.counter, &d.floating), 1);
    ASSERT_EQ(d.floating.size(), 2u);
    EXPECT_EQ(d.floating[0].name, "拟组件2∧");
    // The floating record keeps the composite's own width of 2, while R9 gets the unit width.
    EXPECT_DOUBLE_EQ(d.floating[0].width, 2);
    EXPECT_EQ(d.floating[1].name, "R9∨");
    EXPECT_DOUBLE_EQ(d.floating[1].width, 1);
    EXPECT_EQ(nets, (NetList{{"拟电源1∧", "R1∧"}, {"R1∨", "拟电源1∨"}}));
}

// The pruning step part by part, taking each part out before looking at the next.
int prune_one_by_one(NetList& nets, AnalysisMode mode, std::vector<FloatingSubcircuit>* floating) {
    // Scans every net, so a terminal counts as present wherever it appears.
    auto present = [&](const std::string& t) {
        for (const Net& net : nets)
            if (std::find(net.begin(), net.end(), t) != net.end()) return true;
        return false;
    };
    auto remove = [&](const std::string& name) {
        // Passes empty replacements for both of the part's terminal names in every net.
        for (Net& net : nets) substitute_terminal_names(net, name + "∧", {}, name + "∨", {});
    };
    auto is_protected = [&](const std::string& name) {
        // In the diagram the virtual source is kept; in the other modes the supply 电源1 is kept.
        return mode == AnalysisMode::Diagram ? name == "拟电源1" : name == "电源1";
    };
    int changed = 0;
    // Outside the diagram, parts whose terminal stands alone in a net go first. Their names are
    // gathered before any removal, so the scan sees the nets unchanged.
    if (mode != AnalysisMode::Diagram) {
        TextList lone;
        for (const Net& net : nets)
            if (net.size() == 1 && (net[0].ends_with("∧") || net[0].ends_with("∨")) &&
                !is_protected(terminal_component_name(net[0])))
                lone.push_back(terminal_component_name(net[0]));
        for (const std::string& name : lone) remove(name), changed = 1;
    }
    TextList names;
    // Names are collected after the lone-terminal pass, so parts already removed still appear but
    // are found absent.
    collect_net_component_names(nets, names);
    for (const std::string& name : names) {
        if (is_protected(name)) continue;
        const bool up = present(name + "∧"), down = present(name + "∨");
        // This skips parts with both terminals present, and also parts with neither, which an
        // earlier removal in this loop has already taken out.
        if (up == down) continue;
        // The model records unit sizes. The random nets contain no composites, so this matches the
        // real step there.
        if (floating) floating->push_back({name + (up ? "∧" : "∨"), 1.0, 1.0});
        remove(name);
        changed = 1;
    }
    const auto before = nets.size();
    std::erase_if(nets, [](const Net& net) { return net.empty(); });
    // Dropping empty nets alone also counts as a change.
    return changed || nets.size() != before;
}

TEST(PruneStep, TakesOutPartsAsIfOneByOne) {
    // A fixed seed keeps each of the 500 rounds reproducible.
    std::mt19937 random(3);
    const std::vector<std::string> tokens{"R1∧", "R1∨", "R2∧", "R2∨", "R3∧", "R3∨", "R4∧", "R4∨",
                                          "电源1◇", "电源1□", "拟电源1∧", "拟电源1∨", "变阻器1○", "R5∧"};
    for (int round = 0; round < 500; ++round) {
        NetList nets;
        // Zero to five nets of zero to three tokens each, so empty nets, repeated tokens and port
        // tokens all occur.
        const int count = static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i) {
            Net net;
            const int size = static_cast<int>(random() % 4);
            for (int k = 0; k < size; ++k) net.push_back(tokens[random() % tokens.size()]);
            nets.push_back(net);
        }
        for (AnalysisMode mode : {AnalysisMode::Diagram, AnalysisMode::HouseholdLamps}) {
            NetList ours = nets, theirs = nets;
            std::vector<PseudoComponent> table;
            int counter = 0;
            std::vector<FloatingSubcircuit> our_floating, their_floating;
            const int a = prune_dangling_components(ours, mode, table, counter, &our_floating);
            // The model gets a floating list only in the diagram; household pruning is expected to
            // leave our_floating empty.
            const int b = prune_one_by_one(theirs, mode, mode == AnalysisMode::Diagram ? &their_floating : nullptr);
            ASSERT_EQ(ours, theirs) << "round " << round;
            ASSERT_EQ(a, b) << "round " << round;
            ASSERT_EQ(our_floating.size(), mode == AnalysisMode::Diagram ? their_floating.size() : 0u);
            for (std::size_t i = 0; i < their_floating.size() && mode == AnalysisMode::Diagram; ++i)
                EXPECT_EQ(our_floating[i].name, their_floating[i].name);
        }
    }
}

TEST(ShortedStep, HouseholdRemovesBothTerminalsWithoutTheFlag) {
    NetList nets{{"电源1◇", "L1∧", "L1∨", "L2∧"}, {"L2∨", "电源1□"}};
    int flag = 0;
    // In household mode the shorted L1 loses both terminals and the flag stays 0.
    EXPECT_EQ(find_shorted_component(nets, AnalysisMode::HouseholdLamps, flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(nets, (NetList{{"电源1◇", "L2∧"}, {"L2∨", "电源1□"}}));
    // With no part shorted left, the step reports no change.
    EXPECT_EQ(find_shorted_component(nets, AnalysisMode::HouseholdLamps, flag), 0);

    NetList apparatus{{"R1∧", "R1∨"}};
    EXPECT_EQ(find_shorted_component(apparatus, AnalysisMode::ApparatusSolve, flag), 1);
    // In apparatus-solve mode the same short sets the flag instead.
    EXPECT_EQ(flag, 1);
}

// The household lamp loop as the lamp analysis runs it.
int reduce_lamps(NetList& nets, std::vector<PseudoComponent>& table, int& counter) {
    int flag = 0;
    for (;;) {
        // The shorted, series and parallel steps each run on every pass.
        int changed = find_shorted_component(nets, AnalysisMode::HouseholdLamps, flag);
        changed |= reduce_series_chain(nets, AnalysisMode::HouseholdLamps, table, counter);
        changed |= reduce_parallel_group(nets, AnalysisMode::HouseholdLamps, table, counter);
        // The bridge step runs only when none of them changed anything.
        if (!changed) changed = reduce_bridge(nets, AnalysisMode::HouseholdLamps, table, counter);
        // Pruning is the last resort. The loop ends at the first pass where nothing changes,
        // returning the number of nets left.
        if (!changed) changed = prune_dangling_components(nets, AnalysisMode::HouseholdLamps, table, counter);
        if (!changed) return static_cast<int>(nets.size());
    }
}

TEST(HouseholdLamps, SeriesAndParallelLampsFoldIntoOnePart) {
    std::vector<PseudoComponent> table;
    int counter = 0;
    // L1 and L2 in parallel, in series with L3, from live to neutral.
    NetList nets{{"电源1◇", "L1∧", "L2∧"}, {"L1∨", "L2∨", "L3∧"}, {"L3∨", "电源1□"}};
    // Two nets remain: supply live to 拟组件2, and 拟组件2 to neutral.
    EXPECT_EQ(reduce_lamps(nets, table, counter), 2);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].parts, (TextList{"L1∧", "L2∧"}));
    // The parallel pair becomes 拟组件1 first; it then joins L3 in series as 拟组件2.
    EXPECT_EQ(table[1].parts, (TextList{"拟组件1∧", "L3∧"}));
    EXPECT_EQ(nets, (NetList{{"电源1◇", "拟组件2∧"}, {"拟组件2∨", "电源1□"}}));
}

TEST(HouseholdLamps, ChainToAnOpenEndIsPrunedAndTheSupplyStays) {
    std::vector<PseudoComponent> table;
    int counter = 0;
    // The net holding only L2∨ leaves the chain open at one end.
    NetList nets{{"电源1◇", "L1∧"}, {"L1∨", "L2∧"}, {"L2∨"}, {"电源1□"}};
    reduce_lamps(nets, table, counter);
    // L1 and L2 are pruned, while the supply's two terminals stay, each alone, because the supply
    // is protected.
    EXPECT_EQ(nets, (NetList{{"电源1◇"}, {"电源1□"}}));
}

TEST(ResidualCurrent, ProtectedPolesAreNeverMergedOrPruned) {
    std::vector<PseudoComponent> table;
    int counter = 0;
    // The switch's output pole "漏保1出" (出∧ / 出∨) with two lamps in series across it.
    NetList nets{{"漏保1出∧", "L1∧"}, {"L1∨", "L2∧"}, {"L2∨", "漏保1出∨"}, {"漏保1入∧", "电源1◇"}, {"漏保1入∨"}};
    // "漏保1" is passed as the name whose poles are protected.
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::ResidualCurrent, table, counter, "漏保1"), 1);
    EXPECT_EQ(table[0].parts, (TextList{"L1∧", "L2∧"}));
    // Now [漏保1出∧, 拟组件1∧] and [拟组件1∨, 漏保1出∨] would be a ring with the pole.
    EXPECT_EQ(reduce_series_chain(nets, AnalysisMode::ResidualCurrent, table, counter, "漏保1"), 0);
    EXPECT_EQ(reduce_parallel_group(nets, AnalysisMode::ResidualCurrent, table, counter, "漏保1"), 0);
    // "漏保1入∨" alone in its net stays: the pole is protected.
    EXPECT_EQ(prune_dangling_components(nets, AnalysisMode::ResidualCurrent, table, counter, nullptr, "漏保1"), 0);
    // Four nets remain: the two around 拟组件1, plus the input pole's two nets.
    EXPECT_EQ(nets.size(), 4u);
    EXPECT_DOUBLE_EQ(table[0].resistance, 0);  // no resistances in this mode
}

TEST(ResidualCurrent, PruneTakesLoneTerminalsFirstThenHalfPresentParts) {
    std::vector<PseudoComponent> table;
    int counter = 0;
    // L1∨ sits alone, L2 has only its ∧, and L3 has both terminals.
    NetList nets{{"电源1◇", "L1∧", "L3∧"}, {"L1∨"}, {"L2∧", "电源1□"}, {"L3∨", "漏保1入∧"}};
    // L1 goes in the lone-terminal pass. L2 then goes as half present, with nothing recorded
    // because the floating list is null.
    EXPECT_EQ(prune_dangling_components(nets, AnalysisMode::ResidualCurrent, table, counter, nullptr, "漏保1"), 1);
    EXPECT_EQ(nets, (NetList{{"电源1◇", "L3∧"}, {"电源1□"}, {"L3∨", "漏保1入∧"}}));
}

TEST(EnergyMeter, EquivalentResistancesOfSeriesAndParallelGroups) {
    std::vector<Component> lab(4);
    const char* names[] = {"L1", "L2", "L3", "L4"};
    // Each lamp gets resistance 10, and the list is passed to the steps as &lab.
    for (int i = 0; i < 4; ++i) lab[static_cast<std::size_t>(i)].name = names[i], lab[static_cast<std::size_t>(i)].resistance = 10;
    std::vector<PseudoComponent> table;
    int counter = 0;
    // (L1 ∥ L2) in series with L3, all in parallel with L4, across the meter's output.
    NetList nets{{"电能表1出∧", "L1∧", "L2∧", "L4∧"}, {"L1∨", "L2∨", "L3∧"}, {"L3∨", "L4∨", "电源1□"}};
    ASSERT_EQ(reduce_parallel_group(nets, AnalysisMode::EnergyMeter, table, counter, "电能表1", &lab), 1);
    // L1 in parallel with L2: 10·10/(10+10) = 5.
    EXPECT_DOUBLE_EQ(table[0].resistance, 5);
    ASSERT_EQ(reduce_series_chain(nets, AnalysisMode::EnergyMeter, table, counter, "电能表1", &lab), 1);
    // That composite in series with L3: 5 + 10 = 15.
    EXPECT_DOUBLE_EQ(table[1].resistance, 15);
    ASSERT_EQ(reduce_parallel_group(nets, AnalysisMode::EnergyMeter, table, counter, "电能表1", &lab), 1);
    // The chain in parallel with L4: 15·10/(15+10) = 6.
    EXPECT_DOUBLE_EQ(table[2].resistance, 6);
    // The final composite spans the meter's output and the supply's □ terminal.
    EXPECT_EQ(nets, (NetList{{"电能表1出∧", "拟组件3∧"}, {"拟组件3∨", "电源1□"}}));
    EXPECT_DOUBLE_EQ(table[2].width, 0);  // sizes only in the diagram
}

}  // namespace
}  // namespace vt
