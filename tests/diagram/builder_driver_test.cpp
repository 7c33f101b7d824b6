// The builder as the window calls it: small circuits built in code, their
// status, composites and every number of the drawing's layout.
#include <gtest/gtest.h>

#include <set>

#include "builder_fixtures.h"
#include "drawing_fingerprint.h"
#include "large_labs.h"
#include "diagram/tokens.h"

namespace vt {
namespace {

using testing::DiagramLab;

// A source between nodes p and n with 电灯1 straight across it.
DiagramLab battery_and_lamp(LabType where = LabType::Apparatus) {
    DiagramLab lab(where);
    lab.source("p", "n");
    lab.lamp("电灯1", "p", "n");
    return lab;
}

// The same with 开关1 between the source's p end and the lamp.
DiagramLab switched_lamp() {
    DiagramLab lab;
    lab.source("p", "n");
    lab.switch_("开关1", "p", "q");
    lab.lamp("电灯1", "q", "n");
    return lab;
}

TEST(DiagramBuilder, BatteryAndOneLamp) {
    DiagramLab lab = battery_and_lamp();
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.layout, DiagramLayout::TwoNets);
    EXPECT_EQ(r.root_token, "电灯1∧");
    EXPECT_EQ(r.source_token, "拟电源1∧");
    EXPECT_EQ(r.canvas_width, 348);  // floor(96 + 60) = 156 is raised
    EXPECT_EQ(r.canvas_height, 200);  // floor(2 × 56 + 80) = 192 is raised
    EXPECT_EQ(r.window_width, 363);
    EXPECT_EQ(r.window_height, 277);
    EXPECT_EQ(r.root, (DiagramCall{"电灯1∧", 30, 30, 288, 56, 0}));
    EXPECT_EQ(r.lines, (std::vector<DiagramLine>{{30, 58, 30, 134}, {318, 58, 318, 134}}));
    EXPECT_EQ(r.source_band, (DiagramCall{"拟电源1∧", 30, 106, 288, 56, 0}));
    EXPECT_TRUE(r.floating_rows.empty());
    EXPECT_TRUE(r.tags.empty());
    EXPECT_EQ(r.direction_caption, "电源正极指向：");
    EXPECT_EQ(r.work.counter, 1);
    EXPECT_EQ(r.work.table.size(), 1u);
    EXPECT_EQ(r.work.components.size(), 2u);
    EXPECT_EQ(r.work.nets_before_reduction, (NetList{{"电源1∧", "电灯1∧"}, {"电源1∨", "电灯1∨"}}));
}

TEST(DiagramBuilder, PowerDirectionTakesTheRootFromTheOtherSide) {
    DiagramLab lab;
    lab.source("p", "n");
    lab.lamp("电灯1", "p", "m");
    lab.resistor("电阻1", "m", "n");
    const DiagramResult left = lab.build(0);
    ASSERT_EQ(left.status, DiagramStatus::Drawn);
    const PseudoComponent* chain = testing::composite(left, left.root_token);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->merge_operator, "-");
    EXPECT_EQ(chain->parts, (TextList{"电灯1∧", "电阻1∧"}));
    EXPECT_EQ(left.root_token, "拟组件2∧");
    EXPECT_EQ(left.canvas_width, 348);  // floor(2 × 96 + 60) = 252 is raised

    const DiagramResult right = lab.build(1);
    ASSERT_EQ(right.status, DiagramStatus::Drawn);
    EXPECT_EQ(right.root_token, "拟组件2∨");
    EXPECT_EQ(right.source_token, "拟电源1∨");
    EXPECT_EQ(right.source_band.token, "拟电源1∨");
    EXPECT_EQ(right.root.token, "拟组件2∨");
}

TEST(DiagramBuilder, WideRootWidensTheWindow) {
    DiagramLab lab;
    lab.source("a", "z");
    const char* nodes[] = {"a", "b", "c", "d", "e", "z"};
    for (int i = 0; i < 5; ++i) lab.resistor("电阻" + std::to_string(i + 1), nodes[i], nodes[i + 1]);
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    EXPECT_EQ(r.root_width, 5);
    EXPECT_EQ(r.canvas_width, 540);  // floor(5 × 96 + 60)
    EXPECT_EQ(r.root.w, 480);
    EXPECT_EQ(r.lines[1], (DiagramLine{510, 58, 510, 134}));
}

TEST(DiagramBuilder, RefusedCircuits) {
    {
        DiagramLab lab;  // no source at all
        lab.lamp("电灯1", "a", "b");
        const DiagramResult r = lab.build();
        EXPECT_EQ(r.status, DiagramStatus::NoSource);
        EXPECT_EQ(r.message, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
        EXPECT_EQ(r.message_title, "提示：");
        EXPECT_TRUE(r.message_icon);
        EXPECT_EQ(r.layout, DiagramLayout::None);
    }
    {
        // Every node of the five joins four parts: no series, parallel or bridge step applies.
        DiagramLab lab;
        const char* nodes[] = {"a", "b", "c", "d", "e"};
        lab.source("a", "b");
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (i != 0 || j != 1) lab.resistor("电阻" + std::to_string(++n), nodes[i], nodes[j]);
        const DiagramResult r = lab.build();
        EXPECT_EQ(r.status, DiagramStatus::BeyondDrawing);
        EXPECT_EQ(r.message, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
        EXPECT_EQ(r.message_title, "提示");
        EXPECT_TRUE(r.message_icon);
        EXPECT_GT(r.work.nets.size(), 2u);
        EXPECT_EQ(r.canvas_width, 0);
    }
}

TEST(DiagramBuilder, ASourceWithNothingWiredIsTheSourceBandAlone) {
    // The source check looks at kinds only: a source and two lamps wired to
    // each other but not to it draw the band alone, at the top, in tag mode 1.
    DiagramLab lab;
    lab.source("", "");
    lab.lamp("电灯1", "a", "b");
    lab.lamp("电灯2", "a", "b");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    EXPECT_EQ(r.layout, DiagramLayout::SourceOnly);
    EXPECT_TRUE(r.work.nets.empty());
    EXPECT_TRUE(r.floating.empty());
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.source_band, (DiagramCall{"拟电源1∧", 30, 30, 288, 56, 1}));
    EXPECT_EQ(r.canvas_width, 348);
    EXPECT_EQ(r.canvas_height, 200);
    EXPECT_EQ(r.window_width, 363);
    EXPECT_EQ(r.window_height, 277);
}

// The real elements under a token.
std::set<std::string> elements_under(const DiagramResult& r, const std::string& token) {
    std::set<std::string> out;
    std::vector<std::string> todo{token};
    while (!todo.empty() && out.size() < 1000) {
        const std::string t = todo.back();
        todo.pop_back();
        if (const PseudoComponent* c = testing::composite(r, t))
            todo.insert(todo.end(), c->parts.begin(), c->parts.end());
        else if (!t.empty())
            out.insert(terminal_component_name(t));
    }
    return out;
}

// Parts hanging from the circuit with nothing but a terminal alone at their
// far end are cut off into the floating band, wherever that lone terminal
// comes from.
TEST(DiagramBuilder, APartWhoseFarTerminalStandsAloneFloats) {
    struct Case {
        std::string what;
        DiagramLab lab;
        std::string root;           // the root token, "" for the source band alone
        std::set<std::string> floating;  // the elements of the one floating part
        std::string tag_holds;      // a terminal of the net where it hangs
    };
    std::vector<Case> cases;
    for (int k : {2, 3, 4}) {
        // A lamp across the source, and k lamps in parallel from the negative
        // terminal to a node of their own (two of them reduce in series).
        DiagramLab lab;
        lab.source("a", "b");
        lab.lamp("电灯1", "a", "b");
        for (int i = 0; i < k; ++i) lab.lamp("电灯" + std::to_string(i + 2), "b", "x");
        std::set<std::string> hanging;
        for (int i = 0; i < k; ++i) hanging.insert("电灯" + std::to_string(i + 2));
        cases.push_back({std::to_string(k) + " lamps to a free node", lab, "电灯1∧", hanging, "电源1∨"});
    }
    {
        DiagramLab lab(LabType::Schematic);  // one end of a lamp on a junction of its own
        lab.source("a", "b");
        lab.lamp("电灯1", "a", "b");
        lab.lamp("电灯2", "a", "free");
        cases.push_back({"a lamp on a free junction", lab, "电灯1∧", {"电灯2"}, "电源1∧"});
    }
    {
        DiagramLab lab;  // a lamp to a terminal post wired to nothing else
        lab.source("a", "b");
        lab.resistor("电阻1", "a", "b");
        lab.lamp("电灯1", "b", "post");
        lab.add(KindId::Post, "接线柱1", {{"∧", "post"}});
        cases.push_back({"a lamp to a lone terminal post", lab, "电阻1∧", {"电灯1"}, "电源1∨"});
    }
    {
        // The source shorted by a wire, three lamps in parallel hanging from it:
        // the band alone with its closing wire, the three lamps floating.
        DiagramLab lab;
        lab.source("a", "a");
        for (int i = 1; i <= 3; ++i) lab.lamp("电灯" + std::to_string(i), "a", "x");
        cases.push_back({"a shorted source", lab, "", {"电灯1", "电灯2", "电灯3"}, "电源1∧"});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DiagramResult r = c.lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
        EXPECT_EQ(r.layout, c.root.empty() ? DiagramLayout::SourceOnly : DiagramLayout::TwoNets);
        EXPECT_EQ(r.root_token, c.root);
        ASSERT_EQ(r.floating.size(), 1u);
        ASSERT_EQ(r.floating_rows.size(), 1u);
        EXPECT_EQ(elements_under(r, r.floating[0].name), c.floating);
        ASSERT_EQ(r.tags.size(), 1u);
        EXPECT_TRUE(text_list_contains(r.tags[0], c.tag_holds)) << r.floating[0].name;
    }
}

TEST(DiagramBuilder, AChainOfChangeOverSwitchesDrawsAlikeOnBothWorkbenches) {
    // The last switch's free contact: unwired on the apparatus lab, on a
    // junction of its own on the schematic board. Counted as wired, that
    // contact keeps the switch three-terminal and the board's chain is beyond
    // the drawing; it is wired to nothing, so both draw the same diagram.
    for (int switches : {1, 3, 40}) {
        SCOPED_TRACE(switches);
        DiagramLab apparatus = testing::change_over_chain_lab(switches);
        DiagramLab board = testing::change_over_chain_lab(switches, LabType::Schematic, true);
        const DiagramResult a = apparatus.build();
        DiagramResult b = board.build();
        ASSERT_EQ(a.status, DiagramStatus::Drawn) << a.message;
        ASSERT_EQ(b.status, DiagramStatus::Drawn) << b.message;
        b.source_lab = a.source_lab;
        EXPECT_EQ(testing::drawing_description(b), testing::drawing_description(a));
    }
}

TEST(DiagramBuilder, PartsDanglingTogetherStayOneGroup) {
    // Two lamps dangle from the same node, one by a lone far terminal, the
    // other by nothing: the "&" group takes both, as it always did, and the
    // group floats as one part.
    DiagramLab lab(LabType::Schematic);
    lab.source("a", "b");
    lab.lamp("电灯1", "a", "b");
    lab.lamp("电灯2", "a", "free");
    lab.lamp("电灯3", "a", "");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
    EXPECT_EQ(r.root_token, "电灯1∧");
    ASSERT_EQ(r.floating.size(), 1u);
    const PseudoComponent* group = testing::composite(r, r.floating[0].name);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->merge_operator, "&");
    EXPECT_EQ(group->parts, (TextList{"电灯2∧", "电灯3∧"}));
}

TEST(DiagramBuilder, SchematicBoardSources) {
    {
        DiagramLab lab(LabType::Schematic);
        lab.two(KindId::AcSupply, "交流电源1", "p", "n");
        lab.lamp("电灯1", "p", "n");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(r.ac_source, 1);
        EXPECT_EQ(r.direction_caption, "相线/火线指向");
        EXPECT_EQ(r.root_token, "电灯1∧");
        EXPECT_EQ(r.work.nets_before_reduction, (NetList{{"电源1∧", "电灯1∧"}, {"电源1∨", "电灯1∨"}}));
    }
    {
        DiagramLab lab(LabType::Schematic);
        lab.source("p", "n", "电源2");
        lab.lamp("电灯1", "p", "n");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(r.ac_source, 0);
        EXPECT_EQ(r.direction_caption, "电源正极指向：");
    }
    {
        // Two sources would become one element: refused on every path that builds.
        DiagramLab lab(LabType::Schematic);
        lab.source("p", "n");
        lab.two(KindId::AcSupply, "交流电源1", "p", "m");
        lab.lamp("电灯1", "m", "n");
        for (int direction : {0, 1}) {
            const DiagramResult r = lab.build(direction);
            EXPECT_EQ(r.status, DiagramStatus::SeveralSources);
            EXPECT_EQ(r.message, "只含一个电源的手绘图，程序才画出简化电路图。");
            EXPECT_EQ(r.message_title, "提示：");
            EXPECT_FALSE(r.message_icon);
        }
    }
    {
        DiagramLab lab = battery_and_lamp(LabType::Schematic);
        DiagramOptions options;
        options.board_closed = true;
        const DiagramResult r = build_simplified_circuit_diagram(lab.records(), options);
        EXPECT_EQ(r.status, DiagramStatus::ClosedBoard);
        EXPECT_EQ(r.message, "手绘板已关闭，无法根据其生成简化电路图。");
        EXPECT_EQ(r.message_title, "提示");
        // The apparatus lab has no window of its own to close.
        DiagramLab apparatus = battery_and_lamp();
        EXPECT_EQ(build_simplified_circuit_diagram(apparatus.records(), options).status, DiagramStatus::Drawn);
    }
}

TEST(DiagramBuilder, SwitchesNextToTheSource) {
    {
        DiagramLab lab = switched_lamp();
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(r.work.table[0].parts, (TextList{"开关1∨", "电源1∧", ""}));
        EXPECT_EQ(r.work.table[0].width, 2);
        EXPECT_EQ(r.root_token, "电灯1∧");
        EXPECT_EQ(r.source_band.token, "拟电源1∧");
    }
    {
        // An open switch straight across the source: the source closes on itself.
        DiagramLab lab;
        lab.source("p", "n");
        lab.switch_("开关1", "p", "n", 0);
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(r.layout, DiagramLayout::SourceOnly);
        EXPECT_EQ(r.work.nets, (NetList{{"拟电源1∨", "拟电源1∧"}}));
        EXPECT_EQ(r.root_token, "");
        EXPECT_EQ(r.canvas_width, 348);
        EXPECT_EQ(r.canvas_height, 200);
        EXPECT_EQ(r.source_band, (DiagramCall{"拟电源1∧", 30, 30, 288, 56, 0}));
        EXPECT_EQ(r.lines, (std::vector<DiagramLine>{{30, 58, 30, 78}, {318, 58, 318, 78}, {30, 78, 318, 78}}));
    }
}

TEST(DiagramBuilder, FloatingPartsAreNumberedAndTagged) {
    {
        DiagramLab lab;
        lab.source("p", "n");
        lab.lamp("电灯1", "p", "n");
        lab.lamp("电灯2", "p", "");  // hangs by one terminal
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        ASSERT_EQ(r.floating.size(), 1u);
        EXPECT_EQ(r.floating[0].name, "电灯2∧");
        EXPECT_EQ(r.tags, (NetList{{"电源1∧", "电灯1∧", "电灯2∧"}}));
        EXPECT_EQ(r.canvas_height, 263);  // floor((1 + 1 + 1) × 56 + 15 + 80)
        EXPECT_EQ(r.floating_caption_y, 151);
        ASSERT_EQ(r.floating_rows.size(), 1u);
        const FloatingBandRow& row = r.floating_rows[0];
        EXPECT_EQ(row.number, 1);
        EXPECT_EQ(row.number_x, 30);
        EXPECT_EQ(row.number_y, 193);
        EXPECT_EQ(row.ellipse_left, 36);
        EXPECT_EQ(row.ellipse_top, 197);
        EXPECT_EQ(row.ellipse_right, 41);
        EXPECT_EQ(row.ellipse_bottom, 202);
        EXPECT_EQ(row.item, (DiagramCall{"电灯2∧", 40, 171, 96, 56, 0}));
    }
    {
        // Found in the order P, Q, R: numbered R 1, Q 2, P 3.
        DiagramLab lab;
        lab.lamp("电灯1", "a", "b");
        lab.lamp("电灯2", "b", "c");
        lab.source("a", "c");
        lab.resistor("P", "a", "");
        lab.resistor("Q", "b", "");
        lab.resistor("R", "c", "");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        ASSERT_EQ(r.floating.size(), 3u);
        EXPECT_EQ(r.floating[0].name, "R∧");
        EXPECT_EQ(r.floating[1].name, "Q∧");
        EXPECT_EQ(r.floating[2].name, "P∧");
        ASSERT_EQ(r.tags.size(), 3u);
        EXPECT_TRUE(text_list_contains(r.tags[0], "R∧"));
        EXPECT_TRUE(text_list_contains(r.tags[1], "Q∧"));
        EXPECT_TRUE(text_list_contains(r.tags[2], "P∧"));
        ASSERT_EQ(r.floating_rows.size(), 3u);
        EXPECT_EQ(r.floating_rows[1].number, 2);
        EXPECT_EQ(r.floating_rows[0].item.y, 171);
        EXPECT_EQ(r.floating_rows[1].item.y, 242);  // each row its height plus 15 pixels
        EXPECT_EQ(r.floating_rows[2].item.y, 313);
    }
    {
        // The source with everything else hanging from it: the band alone, black marks.
        DiagramLab lab;
        lab.source("p", "n");
        lab.lamp("电灯1", "p", "");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(r.layout, DiagramLayout::SourceOnly);
        EXPECT_EQ(r.source_band, (DiagramCall{"拟电源1∧", 30, 30, 288, 56, 1}));
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(r.canvas_height, 200);  // floor(2 × 56 + 15 + 60) = 187 is raised
        EXPECT_EQ(r.floating_caption_y, 95);
        EXPECT_EQ(r.floating_rows[0].item.y, 115);
    }
}

TEST(DiagramBuilder, TagNumbersStayInStepWithTheBand) {
    // Two parts hang from node b and become one "&" composite; a third hangs
    // from node a. Whatever the composite's tag finds, the tag of the real part
    // keeps the number of its band row.
    DiagramLab lab;
    lab.source("a", "c");
    lab.lamp("电灯1", "a", "b");
    lab.lamp("电灯2", "b", "c");
    lab.resistor("P", "a", "");
    lab.resistor("Q1", "b", "");
    lab.resistor("Q2", "b", "");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    ASSERT_EQ(r.floating.size(), 2u);
    EXPECT_EQ(testing::composite(r, r.floating[0].name)->merge_operator, "&");
    EXPECT_EQ(r.floating[1].name, "P∧");
    ASSERT_EQ(r.tags.size(), 2u);
    EXPECT_TRUE(text_list_contains(r.tags[1], "P∧"));
    EXPECT_EQ(r.floating_rows[0].item.w, 1.25 * 96);
    EXPECT_EQ(r.floating_rows[0].item.h, 2 * 56);
}

TEST(DiagramBuilder, ThreeTerminalElements) {
    {
        // A rheostat used through one end and its slider is a two-terminal element.
        DiagramLab lab;
        lab.source("p", "n");
        lab.rheostat("变阻器1", "p", "q", "");
        lab.lamp("电灯1", "q", "n");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        ASSERT_EQ(r.work.collapsed.size(), 1u);
        EXPECT_EQ(r.work.collapsed[0], (CollapsedElement{"变阻器1", CollapseShape::EndOpen, 0, 1}));
        const PseudoComponent* root = testing::composite(r, r.root_token);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parts, (TextList{"变阻器1∨", "电灯1∧"}));
    }
    {
        // Two change-over switches in parallel, their pivots joined only to each other.
        DiagramLab lab;
        lab.source("p", "n");
        lab.change_over("双掷开关1", "p", "k", "q");
        lab.change_over("双掷开关2", "p", "k", "q");
        lab.lamp("电灯1", "q", "n");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        const PseudoComponent& pair = r.work.table[1];
        EXPECT_EQ(pair.merge_operator, "\\");
        EXPECT_EQ(pair.dirs, TextList{"左"});
        EXPECT_EQ(pair.parts, (TextList{"双掷开关1○", "双掷开关2○"}));
        EXPECT_EQ(pair.width, 2.5);
        EXPECT_EQ(pair.height, 2.25);
    }
    {
        // The same pair with the pivots on the source: a "≡" of the same size.
        DiagramLab lab;
        lab.source("p", "n");
        lab.change_over("双掷开关1", "q", "p", "r");
        lab.change_over("双掷开关2", "q", "p", "r");
        lab.lamp("电灯1", "q", "n");
        lab.lamp("电灯2", "r", "n");
        const DiagramResult r = lab.build();
        const PseudoComponent& pair = r.work.table[1];
        EXPECT_EQ(pair.merge_operator, "\u2261");
        EXPECT_EQ(pair.width, 2.5);
        EXPECT_EQ(pair.height, 2.25);
        EXPECT_EQ(r.work.counter, static_cast<int>(r.work.table.size()));
    }
    {
        // A resistor across a rheostat's two ends; a wire joins its two slider
        // posts and nothing else. Counted as wired, the slider stands alone in
        // its net and the circuit is beyond the drawing; it is wired to
        // nothing, so the rheostat is drawn as a resistor between its ends,
        // in parallel with the other.
        DiagramLab lab;
        lab.source("a", "b");
        lab.rheostat("变阻器1", "a", "c", "b", "c");
        lab.resistor("电阻1", "a", "b");
        const DiagramResult r = lab.build();
        ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
        ASSERT_EQ(r.work.collapsed.size(), 1u);
        EXPECT_EQ(r.work.collapsed[0].shape, CollapseShape::CommonOpen);
        const PseudoComponent* root = testing::composite(r, r.root_token);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->merge_operator, "|");
        EXPECT_EQ(root->parts, (TextList{"变阻器1∧", "电阻1∧"}));
    }
    {
        // Resistors across all three pairs of a rheostat's terminals; a lamp
        // hangs from one end to a terminal post wired to nothing else.
        DiagramLab lab;
        lab.source("a", "c");
        lab.rheostat("变阻器1", "a", "c", "b");
        lab.resistor("电阻1", "a", "b");
        lab.resistor("电阻2", "a", "c");
        lab.resistor("电阻3", "c", "b");
        lab.lamp("电灯1", "b", "d");
        lab.add(KindId::Post, "接线柱1", {{"∧", "d"}});
        const DiagramResult r = lab.build();
        const PseudoComponent& cross = r.work.table[1];
        EXPECT_EQ(cross.merge_operator, "\u2542");
        EXPECT_EQ(cross.parts, (TextList{"变阻器1○", "电阻1∧", "电阻2∧", "电阻3∧"}));
        EXPECT_EQ(cross.width, 3.5);
        EXPECT_EQ(cross.height, 3.375);
        // The lamp then hangs from the composite's ● end and joins it.
        ASSERT_EQ(r.status, DiagramStatus::Drawn);
        EXPECT_EQ(testing::composite(r, r.root_token)->parts, (TextList{"拟组件2◎", "电灯1∧"}));
    }
}

TEST(DiagramBuilder, TheWorkbenchIsOnlyRead) {
    DiagramLab lab = switched_lamp();
    const WorkbenchRecords before = lab.records();
    const DiagramResult r = build_simplified_circuit_diagram(lab.records(), {});
    EXPECT_EQ(lab.raw().wires, before.wires);
    ASSERT_EQ(lab.raw().components.size(), before.components.size());
    for (std::size_t i = 0; i < before.components.size(); ++i)
        EXPECT_TRUE(lab.raw().components[i].same_saved_fields(before.components[i]));
    EXPECT_EQ(r.work.components.size(), before.components.size());
}

}  // namespace
}  // namespace vt
