// Three-terminal elements before the reduction, and the virtual source.
#include <gtest/gtest.h>

#include "diagram/three_terminal.h"

namespace vt {
namespace {

// One collapse case: its input nets, the single record expected for E, the nets after the call,
// and the returned count.
struct CollapseCase {
    const char* what;
    NetList nets;
    CollapsedElement record;
    NetList after;
    int count;
};

TEST(CollapseThreeTerminal, ShapeAndRewriteByHowThePortsShareNets) {
    // The merged terminal takes the place of the element's first port in its net, so {E○, E◎, A∧}
    // becomes {E∧, A∧}, and a port left on its own becomes the other terminal in its own net. Only
    // the first case keeps the three ports in separate nets, and only it is counted.
    const std::vector<CollapseCase> cases = {
        {"three nets: stays three-terminal",
         {{"E○", "A∧"}, {"E◎", "B∧"}, {"E●", "C∧"}},
         {"E", CollapseShape::None, 0, 0},
         {{"E○", "A∧"}, {"E◎", "B∧"}, {"E●", "C∧"}},
         1},
        {"all three in one net",
         {{"A∧", "E○", "E◎", "E●"}, {"A∨"}},
         {"E", CollapseShape::AllShared, 0, 0},
         {{"A∧", "E∧"}, {"A∨"}},
         0},
        {"common with the ○ end",
         {{"E○", "E◎", "A∧"}, {"E●", "B∧"}},
         {"E", CollapseShape::CommonWithEnd, 1, 0},
         {{"E∧", "A∧"}, {"E∨", "B∧"}},
         0},
        {"common with the ● end",
         {{"E○", "A∧"}, {"E◎", "E●", "B∧"}},
         {"E", CollapseShape::CommonWithEnd, 0, 0},
         {{"E∨", "A∧"}, {"E∧", "B∧"}},
         0},
        {"ends joined, slider elsewhere",
         {{"E◎", "A∧"}, {"E●", "E○", "B∧"}},
         {"E", CollapseShape::EndsShared, 0, 0},
         {{"E∨", "A∧"}, {"E∧", "B∧"}},
         0},
        {"common port unwired",
         {{"E○", "A∧"}, {"E●", "B∧"}},
         {"E", CollapseShape::CommonOpen, 1, 0},
         {{"E∧", "A∧"}, {"E∨", "B∧"}},
         0},
        {"through the ○ end and the slider",
         {{"E○", "A∧"}, {"E◎", "B∧"}},
         {"E", CollapseShape::EndOpen, 0, 1},
         {{"E∨", "A∧"}, {"E∧", "B∧"}},
         0},
        {"through the slider and the ● end",
         {{"E◎", "A∧"}, {"E●", "B∧"}},
         {"E", CollapseShape::EndOpen, 0, 0},
         {{"E∧", "A∧"}, {"E∨", "B∧"}},
         0},
        {"only the common port", {{"E◎", "A∧"}}, {"E", CollapseShape::CommonOnly, 0, 0}, {{"E∧", "A∧"}}, 0},
        {"only the ○ end", {{"E○", "A∧"}}, {"E", CollapseShape::CommonOpen, 1, 0}, {{"E∧", "A∧"}}, 0},
        {"only the ● end", {{"E●", "A∧"}}, {"E", CollapseShape::CommonOpen, 0, 0}, {{"E∧", "A∧"}}, 0},
    };
    // Every case yields exactly one record, even the uncollapsed one, whose nets are left as they
    // were.
    for (const CollapseCase& c : cases) {
        NetList nets = c.nets;
        std::vector<CollapsedElement> records;
        // The return value counts elements that stay three-terminal: 1 for the first case and 0
        // for every collapsed one.
        EXPECT_EQ(collapse_shorted_three_terminal_elements(nets, records), c.count) << c.what;
        ASSERT_EQ(records.size(), 1u) << c.what;
        EXPECT_EQ(records[0], c.record) << c.what;
        EXPECT_EQ(nets, c.after) << c.what;
    }
}

TEST(CollapseThreeTerminal, ElementsInOrderEachOnTheRewrittenNets) {
    // K and E each have one port in each of the first three nets, so neither collapses and the
    // count is 2; F has only its common port.
    NetList nets{{"K○", "E○", "电源1∧"}, {"E◎", "K◎"}, {"E●", "K●", "电源1∨"}, {"F◎", "R∧"}};
    std::vector<CollapsedElement> records;
    EXPECT_EQ(collapse_shorted_three_terminal_elements(nets, records), 2);
    // Records follow first appearance: K○ comes before E○ in the first net, and F comes last.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name, "K");
    EXPECT_EQ(records[1].name, "E");
    EXPECT_EQ(records[2], (CollapsedElement{"F", CollapseShape::CommonOnly, 0, 0}));
    // F's lone ◎ becomes F∧ where it stood, as in the single-port case above.
    EXPECT_EQ(nets[3], (Net{"F∧", "R∧"}));
}

// One virtual-source case: the input nets, the record's expected parts and width, and the nets
// after the call.
struct SourceCase {
    const char* what;
    NetList nets;
    TextList parts;
    double width;
    NetList after;
};

TEST(VirtualSource, AdjacentSwitchesFoldIn) {
    // Parts are the switch on the + side, the source's + terminal and the switch on the − side,
    // each empty where no switch folds in. On the + side the switch's far terminal is kept (开关1∨);
    // on the − side it is the one that shared the source's net (开关2∧ in the third case). Width is
    // 1 plus one for each folded switch.
    const std::vector<SourceCase> cases = {
        {"no switch",
         {{"电源1∧", "L∧"}, {"L∨", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}}},
        {"a switch at the + terminal",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "L∧"}, {"L∨", "电源1∨"}},
         {"开关1∨", "电源1∧", ""},
         2,
         {{}, {"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}}},
        {"a switch at the − terminal, written the other way round",
         {{"电源1∧", "L∧"}, {"L∨", "开关2∨"}, {"开关2∧", "电源1∨"}},
         {"", "电源1∧", "开关2∧"},
         2,
         {{"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}, {}}},
        {"switches at both terminals",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "L∧"}, {"L∨", "开关2∧"}, {"开关2∨", "电源1∨"}},
         {"开关1∨", "电源1∧", "开关2∨"},
         3,
         {{}, {"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}, {}}},
        {"two switches in series: only the adjacent one",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "开关2∧"}, {"开关2∨", "L∧"}, {"L∨", "电源1∨"}},
         {"开关1∨", "电源1∧", ""},
         2,
         {{}, {"拟电源1∧", "开关2∧"}, {"开关2∨", "L∧"}, {"L∨", "拟电源1∨"}}},
        {"a switch straight across the source is taken once",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}},
         {"开关1∨", "电源1∧", ""},
         2,
         {{}, {"拟电源1∧", "拟电源1∨"}}},
        {"across the source, its − net first",
         {{"开关1∨", "电源1∨"}, {"电源1∧", "开关1∧"}},
         {"", "电源1∧", "开关1∨"},
         2,
         {{}, {"拟电源1∧", "拟电源1∨"}}},
        {"a switch in a net of three is not adjacent",
         {{"电源1∧", "开关1∧", "R∧"}, {"开关1∨", "R∨", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "开关1∧", "R∧"}, {"开关1∨", "R∨", "拟电源1∨"}}},
        {"a change-over switch is no switch",
         {{"电源1∧", "双掷开关1○"}, {"双掷开关1●", "电源1∨"}},
         {"", "电源1∧", ""},
         1,
         {{"拟电源1∧", "双掷开关1○"}, {"双掷开关1●", "拟电源1∨"}}},
    };
    for (const SourceCase& c : cases) {
        NetList nets = c.nets;
        CompositeTable table;
        int counter = 0;
        // A fresh table and a counter at 0 each time, so the source is numbered 1 whatever the
        // wiring.
        make_virtual_source(nets, table, counter);
        EXPECT_EQ(counter, 1) << c.what;
        ASSERT_EQ(table.size(), 1u) << c.what;
        EXPECT_EQ(table[0].name, "拟电源1") << c.what;
        EXPECT_EQ(table[0].merge_operator, "*") << c.what;
        EXPECT_EQ(table[0].parts, c.parts) << c.what;
        EXPECT_EQ(table[0].dirs, TextList{""}) << c.what;
        EXPECT_EQ(table[0].width, c.width) << c.what;
        EXPECT_EQ(table[0].height, 1.0) << c.what;
        // A folded switch's net is emptied but kept, so net indices stay put; every remaining 电源1
        // token becomes 拟电源1.
        EXPECT_EQ(nets, c.after) << c.what;
    }
}

}  // namespace
}  // namespace vt
