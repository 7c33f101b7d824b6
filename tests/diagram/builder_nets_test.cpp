// The net stage: from wires and junctions to nets of tokens connected to the source.
#include <gtest/gtest.h>

#include "diagram/diagram_nets.h"

namespace vt {
namespace {

Wire wire(int number, const std::string& start, const std::string& end) {
    Wire w;
    w.number = number;
    w.start = start;
    w.end = end;
    return w;
}

Junction junction(std::vector<int> starting, std::vector<int> ending, std::vector<std::string> terminals) {
    Junction j;
    j.starting_wires = std::move(starting);
    j.ending_wires = std::move(ending);
    j.terminals = std::move(terminals);
    return j;
}

TEST(DiagramNets, ApparatusWiresPostsAndPorts) {
    const std::vector<Wire> wires = {
        wire(0, "电源1∧", "接线柱1∧"),
        wire(0, "接线柱1∧", "电灯1∧"),
        wire(0, "接线柱1∧", "电灯2∧"),
        wire(0, "电灯1∨", ""),  // a free end joins nothing
        wire(0, "电灯2∨", "变阻器1左∨"),
        wire(0, "变阻器1右∧", "电灯1∨"),  // the two slider posts are one port
        wire(0, "变阻器1右∨", "电源1∨"),
        wire(0, "接线柱2∧", "接线柱3∧"),  // posts only: the net disappears
        wire(0, "电阻9∧", "电阻9∨"),      // never reaches the source
    };
    const NetList nets = build_diagram_nets(LabType::Apparatus, wires, {}, {});
    EXPECT_EQ(nets, (NetList{{"电源1∧", "电灯1∧", "电灯2∧"}, {"电灯2∨", "变阻器1◎", "电灯1∨"}, {"变阻器1●", "电源1∨"}}));
}

TEST(DiagramNets, PortMarks) {
    Net net{"变阻器1左∧", "双掷开关2右∧", "变阻器1左∨", "R∨", "变阻器1右∨", ""};
    map_four_post_suffixes_to_ports(net);
    EXPECT_EQ(net, (Net{"变阻器1○", "双掷开关2◎", "变阻器1◎", "R∨", "变阻器1●", ""}));
}

TEST(DiagramNets, RepeatedTerminalsStandOnce) {
    const std::vector<Wire> wires = {wire(0, "电源1∧", "电灯1∧"), wire(0, "电灯1∧", "电源1∧"),
                                     wire(0, "电灯1∨", "电灯1∨"), wire(0, "电灯1∨", "电源1∨"),
                                     wire(0, "变阻器1左∨", "电源1∨"), wire(0, "变阻器1右∧", "电源1∨")};
    const NetList nets = build_diagram_nets(LabType::Apparatus, wires, {}, {});
    EXPECT_EQ(nets, (NetList{{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨", "变阻器1◎"}}));
}

TEST(DiagramNets, SchematicJunctionsMergeAlongTheirWires) {
    // Wire 7 runs from junction 2 to junction 5: junction 5 merges into 2.
    const std::vector<Junction> junctions = {
        junction({}, {}, {"交流电源1∧", "电灯1∧"}),
        junction({7}, {}, {"电灯1∨"}),
        junction({}, {8}, {}),  // only wires meet here
        junction({}, {}, {"电灯2∧"}),
        junction({}, {7}, {"交流电源1∨"}),
    };
    const std::vector<Wire> wires = {wire(7, "", ""), wire(8, "", "")};
    NetList nets;
    build_schematic_node_lists(wires, junctions, nets, {"交流电源1"});
    EXPECT_EQ(nets, (NetList{{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {}, {"电灯2∧"}}));
    // Only the source's terminals are renamed, not every name that holds "电源".
    nets.clear();
    build_schematic_node_lists({}, {junction({}, {}, {"电源1∧", "电源灯3∧", "交流电源1∨"})}, nets, {"电源1"});
    EXPECT_EQ(nets, (NetList{{"电源1∧", "电源灯3∧", "交流电源1∨"}}));

    const NetList kept = build_diagram_nets(LabType::Schematic, wires, junctions, {"交流电源1"});
    EXPECT_EQ(kept, (NetList{{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
}

TEST(DiagramNets, ReachabilitySpreadsThroughElementsInSweeps) {
    NetList nets{{"A∨", "B∧"}, {"X∧", "Y∧"}, {"B∨", "C∧"}, {"电源1∧", "A∧"}, {}, {"C∨", "电源1∨"}, {"Y∨", "X∨"}};
    keep_source_connected_nodes(nets);
    // First the nets of "电源1" and of what they reach in the same sweep, then the next sweep.
    EXPECT_EQ(nets, (NetList{{"电源1∧", "A∧"}, {"C∨", "电源1∨"}, {"A∨", "B∧"}, {"B∨", "C∧"}}));
}

TEST(DiagramNets, OtherWorkbenchesGiveNoNet) {
    EXPECT_TRUE(build_diagram_nets(LabType::Household, {wire(0, "电源1◇", "电灯1∧")}, {}, {}).empty());
}

}  // namespace
}  // namespace vt
