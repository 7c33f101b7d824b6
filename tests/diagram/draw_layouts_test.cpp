// The drawing frame and the layouts it draws itself: the source band,
// series, parallel, bridge, self-loop and dangling group, as a recording
// surface sees them. Leaves named like no kind draw just their two leads,
// from the left edge of their box to the right edge plus one pixel, on the
// box's middle row, so the lead lines show where each box went.
#include <gtest/gtest.h>

#include "diagram/draw/item.h"
#include "draw_recording_canvas.h"

namespace vt {
namespace {

using test::composite;
using test::element;
using test::RecordingDrawing;
using Log = std::vector<std::string>;

TEST(DiagramFrame, KindsAreTheDiagramsOneHundredAndEightyOneOperatorsInOrder) {
    const auto& kinds = diagram_kinds();
    ASSERT_EQ(kinds.size(), 181u);
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i].position, static_cast<int>(i + 1));
    EXPECT_EQ(kinds.front().kind, "*");
    EXPECT_EQ(kinds[1].kind, "\u03B1");    // Greek alpha
    EXPECT_EQ(kinds[47].kind, "\u043C");   // Cyrillic em, not Latin m
    EXPECT_EQ(kinds[168].kind, "\\");
    EXPECT_EQ(kinds[176].kind, "-");       // hyphen-minus, not the minus sign
    Log own;
    for (const DiagramKind& k : kinds)
        if (k.own) own.push_back(std::to_string(k.position) + k.kind);
    EXPECT_EQ(own, (Log{"1*", "177-", "178|", "179#", "180@", "181&"}));
}

TEST(DiagramSeries, PartsSideBySideAtFullHeightFromEitherEnd) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "-", {"二极管1∧", "电流表1∨"}, 2, 1)};
    d.draw("拟组件2∧", 30, 30, 192, 56);
    EXPECT_EQ(d.canvas.only({"line", "dot", "picture"}),
              (Log{"line 30,58 63,58", "line 93,58 127,58", "picture 61,46 LedRight",
                   "line 126,58 159,58", "line 189,58 223,58", "picture 157,46 AmmeterPlusRight"}));

    RecordingDrawing m;
    m.composites = d.composites;
    m.draw("拟组件2∨", 30, 30, 192, 56);
    // From the far end: the last part first, each turned end for end.
    EXPECT_EQ(m.canvas.only({"picture"}), (Log{"picture 61,46 AmmeterPlusLeft", "picture 157,46 LedLeft"}));
}

TEST(DiagramSeries, AnEndMarkOtherThanUpOrDownDrawsNothing) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "-", {"甲∧", "乙∧"}, 2, 1)};
    d.draw("拟组件2◎", 30, 30, 192, 56);
    EXPECT_TRUE(d.canvas.drawn().empty());
}

TEST(DiagramParallel, PartsOfUnequalHeightsHangBetweenBusesFromTheFirstMiddleToTheLast) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "|", {"甲∧", "拟组件3∧"}, 2, 3),
                    composite("拟组件3", "|", {"乙∧", "丙∧"}, 1.5, 2)};
    d.draw("拟组件2∧", 30, 30, 192, 168);
    EXPECT_EQ(d.canvas.only({"line", "dot"}),
              (Log{// the first part, one row high
                   "line 54,58 111,58", "line 141,58 199,58",
                   // the inner group, two rows high, with its own buses
                   "line 78,114 111,114", "line 141,114 175,114", "line 78,170 111,170", "line 141,170 175,170",
                   "line 54,142 78,142", "line 174,142 199,142", "line 78,114 78,170", "line 174,114 174,170",
                   "dot 78,142", "dot 174,142",
                   // the outer stubs meet the buses at the middle row, the exit one pixel past the box
                   "line 30,114 54,114", "line 198,114 223,114", "line 54,58 54,142", "line 198,58 198,142",
                   "dot 54,114", "dot 198,114"}));
    // Lines with the one-pixel pen, dots with the five-pixel pen, and back.
    EXPECT_EQ(d.canvas.log.back(), "pen 0");
}

TEST(DiagramParallel, DrawnFromItsDownTokenTheRowsStayButEachPartTurns) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "|", {"二极管1∧", "二极管2∨"}, 1.5, 2)};
    d.draw("拟组件2∨", 30, 30, 144, 112);
    EXPECT_EQ(d.canvas.only({"picture"}), (Log{"picture 85,46 LedLeft", "picture 85,102 LedRight"}));
}

TEST(DiagramBridge, DrawnFromItsDownTokenTheBranchesAndRowsTurnButTheCrossElementDoesNot) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "#", {"二极管1∧", "二极管2∧", "二极管3∧", "二极管4∧", "二极管5∧"}, 4, 3)};
    for (int k = 1; k <= 5; ++k) d.elements.push_back(element("二极管" + std::to_string(k), "D" + std::to_string(k)));
    d.draw("拟组件2∨", 30, 30, 384, 168);
    EXPECT_EQ(d.canvas.only({"line", "dot", "label", "picture"}),
              (Log{"line 30,114 54,114", "line 390,114 414,114",
                   // top row: P2 then P1, each from its ∨ side
                   "line 54,58 87,58", "line 117,58 151,58", "label 95,32 D2 1", "picture 85,46 LedLeft",
                   "line 294,58 327,58", "line 357,58 391,58", "label 335,32 D1 1", "picture 325,46 LedLeft",
                   "line 150,58 294,58",
                   // the cross element as stored, wired up on its left and down on its right
                   "line 174,114 207,114", "line 237,114 271,114", "label 215,88 D3 1", "picture 205,102 LedRight",
                   "line 174,58 174,114", "line 270,114 270,170",
                   // bottom row: P5 then P4
                   "line 54,170 87,170", "line 117,170 151,170", "label 95,144 D5 1", "picture 85,158 LedLeft",
                   "line 294,170 327,170", "line 357,170 391,170", "label 335,144 D4 1", "picture 325,158 LedLeft",
                   "line 150,170 294,170",
                   // the buses, and a dot at every joint of three
                   "line 54,58 54,170", "line 390,58 390,170",
                   "dot 54,114", "dot 390,114", "dot 174,58", "dot 270,170"}));
}

TEST(DiagramBridge, ANarrowTopLeftPartTakesTheWiderColumnOfItsBranch) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "#", {"甲∧", "乙∧", "丙∧", "拟组件3∧", "丁∧"}, 5, 3),
                    composite("拟组件3", "-", {"戊∧", "己∧"}, 2, 1)};
    d.draw("拟组件2∧", 30, 30, 480, 168);
    const Log lines = d.canvas.only({"line"});
    // P1 gets the column max(W1, W4) = 2 wide; the top row's line starts at its right edge.
    EXPECT_EQ(lines[2], "line 54,58 135,58");
    EXPECT_EQ(lines[6], "line 246,58 390,58");
}

TEST(DiagramSourceBand, PowerDirectionOneDrawsFromTheSwitchSideEachPartTurned) {
    for (int direction : {0, 1}) {
        RecordingDrawing d;
        d.composites = {composite("拟电源1", "*", {"开关1∨", "电源1∧", ""}, 2, 1)};
        d.elements = {element("开关1", "S1", 1), element("电源1", "E")};
        d.ctx.power_direction = direction;
        d.draw(direction == 0 ? "拟电源1∧" : "拟电源1∨", 30, 106, 288, 56);
        if (direction == 0)
            EXPECT_EQ(d.canvas.only({"line", "picture"}),
                      (Log{"line 30,134 87,134", "line 117,134 175,134", "picture 85,122 SwitchClosed",
                           "line 174,134 231,134", "line 261,134 319,134", "picture 229,122 CellLongPlateLeft"}));
        else
            EXPECT_EQ(d.canvas.only({"line", "picture"}),
                      (Log{"line 30,134 87,134", "line 117,134 175,134", "picture 85,122 CellLongPlateRight",
                           "line 174,134 231,134", "line 261,134 319,134", "picture 229,122 SwitchClosed"}));
    }
}

TEST(DiagramSourceBand, EmptySwitchPlacesLeaveNoGap) {
    RecordingDrawing d;
    d.composites = {composite("拟电源1", "*", {"", "电源1∧", "开关2∧"}, 2, 1)};
    d.draw("拟电源1∧", 30, 30, 192, 56);
    EXPECT_EQ(d.canvas.only({"picture"}), (Log{"picture 61,46 CellLongPlateLeft", "picture 157,46 SwitchOpen"}));
    RecordingDrawing none;
    none.composites = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1)};
    none.draw("拟电源1∧", 30, 30, 96, 56);
    EXPECT_EQ(none.canvas.only({"picture"}), (Log{"picture 61,46 CellLongPlateLeft"}));
}

TEST(DiagramSelfLoopAndDanglingGroup, OnlyTheLeftSideConnectsOutward) {
    RecordingDrawing loop;
    loop.composites = {composite("拟组件2", "@", {"甲∧"}, 1.25, 1.125)};
    loop.draw("拟组件2∨", 0, 0, 120, 72);  // sx 96, sy 64; the end mark is not looked at
    EXPECT_EQ(loop.canvas.only({"line", "dot"}),
              (Log{"line 24,36 57,36", "line 87,36 121,36",  // the part, drawn as stored
                   "line 0,36 24,36", "line 24,36 24,70", "line 120,36 120,70", "line 24,70 120,70", "dot 24,36"}));

    RecordingDrawing group;
    group.composites = {composite("拟组件2", "&", {"甲∧", "乙∨", "丙∧"}, 1.25, 3)};
    for (const char* end : {"拟组件2∧", "拟组件2∨"}) {
        group.canvas.log.clear();
        group.draw(end, 0, 0, 120, 168);
        EXPECT_EQ(group.canvas.only({"line", "dot"}),
                  (Log{"line 24,28 57,28", "line 87,28 121,28", "line 24,84 57,84", "line 87,84 121,84",
                       "line 24,140 57,140", "line 87,140 121,140", "line 0,84 24,84", "line 24,28 24,140",
                       "dot 24,84"}))
            << end;
    }
}

TEST(DiagramFrame, ACompositeWithoutALayoutLeavesItsBoxEmptyAndItsParentDrawsOn) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "-", {"拟组件3∧", "拟组件4∧", "电阻1∧"}, 3, 1),
                    composite("拟组件3", "Q", {"电灯1∧"}, 1, 1),       // no such kind
                    composite("拟组件4", "\u03B1", {"电灯2∧"}, 1, 1)};  // drawn by the layout engine
    d.draw("拟组件2∧", 0, 0, 288, 56);
    EXPECT_EQ(d.canvas.only({"picture"}), (Log{"picture 223,16 Resistor"}));
}

TEST(DiagramFrame, TheFirstRecordOfANameGivesBothTheLayoutAndItsSize) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "-", {"甲∧", "乙∧"}, 2, 1), composite("拟组件2", "-", {"丙∧"}, 5, 1)};
    d.draw("拟组件2∧", 0, 0, 192, 56);
    EXPECT_EQ(d.canvas.only({"line"}), (Log{"line 0,28 33,28", "line 63,28 97,28", "line 96,28 129,28",
                                            "line 159,28 193,28"}));
}

TEST(DiagramFrame, PartsLeadingBackToTheirOwnCompositeStopAtTheDepthBound) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "-", {"拟组件3∧"}, 1, 1), composite("拟组件3", "|", {"拟组件2∧"}, 1, 1)};
    d.draw("拟组件2∧", 0, 0, 96, 56);
    // Each level draws its parallel buses once; the nesting stops after the table's length.
    EXPECT_LE(d.canvas.only({"dot"}).size(), 2u * 3);
    EXPECT_GE(d.canvas.only({"dot"}).size(), 2u);
}

TEST(DiagramFrame, AZeroSizedRecordDrawsWithoutOverflowing) {
    RecordingDrawing d;
    d.composites = {composite("拟组件2", "|", {"甲∧", "乙∧"}, 0, 0)};
    d.draw("拟组件2∧", 0, 0, 96, 56);
    EXPECT_FALSE(d.canvas.only({"line"}).empty());
}

}  // namespace
}  // namespace vt
