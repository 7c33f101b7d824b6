// Which symbol and label place each real element of the diagram gets, as one
// table of cases over the element's name, state, end mark, workbench and
// collapse record.
#include <gtest/gtest.h>

#include "diagram/draw/picture_choice.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

struct Case {
    std::string token;
    std::string expected;  // symbol name, "" for none
    int state = 0;
    int lab = 1;
    int ac = 0;
    int code = 0;
    int stub = 0;
    std::string side = "左";
    int up = 0;    // hollow_end_up
    int kept = 0;  // hollow_end_kept
    int meter = 0;  // multimeter position
};

LeafFacts facts_of(const Case& c) {
    LeafFacts f;
    f.token = c.token;
    f.source_lab = static_cast<LabType>(c.lab);
    f.ac_source = c.ac;
    f.state = c.state;
    f.stub_side = c.stub;
    f.side_word = c.side;
    f.collapse_code = c.code;
    f.hollow_end_up = c.up;
    f.hollow_end_kept = c.kept;
    f.multimeter_position = c.meter;
    return f;
}

std::string chosen(const Case& c) {
    const LeafChoice choice = choose_leaf_picture(facts_of(c));
    return choice.symbol ? std::string(diagram_symbol_name(*choice.symbol)) : std::string();
}

TEST(DiagramPictureChoice, TheTablesAreSound) {
    EXPECT_EQ(check_leaf_tables(), "");
    // Every symbol has a name that reads back to it.
    for (int i = 0; i < DIAGRAM_SYMBOL_COUNT; ++i) {
        DiagramSymbol s{};
        ASSERT_TRUE(diagram_symbol_from_name(diagram_symbol_name(static_cast<DiagramSymbol>(i)), s));
        EXPECT_EQ(static_cast<int>(s), i);
    }
}

TEST(DiagramPictureChoice, TwoTerminalKindsByNameStateEndAndWorkbench) {
    const std::vector<Case> cases = {
        // sources: the AC flag counts on the schematic board only
        {.token = "电源1∧", .expected = "CellLongPlateLeft"},
        {.token = "电源1∨", .expected = "CellLongPlateRight"},
        {.token = "电源1∧", .expected = "CellLongPlateLeft", .ac = 1},
        {.token = "电源1∨", .expected = "AcSource", .lab = 2, .ac = 1},
        {.token = "电源1∧", .expected = "CellLongPlateLeft", .lab = 2},
        {.token = "电源1○", .expected = ""},
        // switches by state
        {.token = "开关1∧", .expected = "SwitchOpen", .state = 0},
        {.token = "开关1∨", .expected = "SwitchClosed", .state = 1},
        {.token = "开关1∧", .expected = "", .state = 2},
        // loads by name, whatever the kind
        {.token = "电灯2∨", .expected = "Lamp"},
        {.token = "温变电灯1∧", .expected = "Lamp"},
        {.token = "电铃1∧", .expected = "Bell"},
        {.token = "电阻3∧", .expected = "Resistor"},
        {.token = "电阻测试1∧", .expected = "Resistor"},
        {.token = "电热烧瓶1∨", .expected = "Resistor"},
        {.token = "电阻箱1∧", .expected = "ResistanceBox"},
        {.token = "电动机1∧", .expected = "Motor"},
        // meters: signs on the apparatus lab, the plus sign on the ∧ side
        {.token = "电流计1∧", .expected = "GalvanometerPlusLeft"},
        {.token = "理想电流计1∨", .expected = "GalvanometerPlusRight"},
        {.token = "电流计1∨", .expected = "Galvanometer", .lab = 2},
        {.token = "电流表1∧", .expected = "AmmeterPlusLeft"},
        {.token = "理想电流表2∨", .expected = "AmmeterPlusRight"},
        {.token = "电流表1∨", .expected = "Ammeter", .lab = 2},
        {.token = "电压表1∧", .expected = "VoltmeterPlusLeft"},
        {.token = "电压表1∨", .expected = "VoltmeterPlusRight"},
        {.token = "理想电压表1∧", .expected = "Voltmeter", .lab = 2},
        // the multimeter by its range switch, with signs on either workbench
        {.token = "多用表1∧", .expected = "MeterPlusLeft", .meter = 1},
        {.token = "多用表1∨", .expected = "MeterPlusRight", .meter = 1},
        {.token = "多用表1∧", .expected = "OhmmeterPlusLeft", .meter = 2},
        {.token = "多用表1∧", .expected = "OhmmeterPlusLeft", .meter = 6},
        {.token = "多用表1∨", .expected = "OhmmeterPlusRight", .meter = 4},
        {.token = "多用表1∧", .expected = "VoltmeterPlusLeft", .meter = 7},
        {.token = "多用表1∧", .expected = "VoltmeterPlusLeft", .meter = 16},
        {.token = "多用表1∧", .expected = "AmmeterPlusLeft", .meter = 17},
        {.token = "多用表1∨", .expected = "AmmeterPlusRight", .meter = 20},
        {.token = "多用表1∧", .expected = "VoltmeterPlusLeft", .lab = 2, .meter = 9},
        {.token = "多用表1∧", .expected = "", .meter = 0},  // the lab holds no multimeter
        {.token = "多用表1∧", .expected = "", .meter = 21},
        // diodes: light-emitting on the apparatus lab, plain on the board
        {.token = "二极管1∧", .expected = "LedRight"},
        {.token = "二极管1∨", .expected = "LedLeft"},
        {.token = "二极管1∧", .expected = "DiodeRight", .lab = 2},
        {.token = "二极管1∨", .expected = "DiodeLeft", .lab = 2},
        // names of no kind
        {.token = "接线柱1∧", .expected = ""},
        {.token = "", .expected = ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosen(c), c.expected) << c.token << " state " << c.state << " lab " << c.lab << " meter " << c.meter;
}

TEST(DiagramPictureChoice, ChangeOverSwitchesByCollapseCodeStateEndAndSide) {
    const std::string S = "双掷开关1";
    const std::vector<Case> cases = {
        // still three-terminal: the blade as the side word turns it
        {.token = S + "○", .expected = "ChangeOverTopFree", .state = 0},
        {.token = S + "○", .expected = "ChangeOverTopFree", .state = 2},
        {.token = S + "○", .expected = "ChangeOverTopBladeLeft", .state = 1, .side = "左"},
        {.token = S + "○", .expected = "ChangeOverTopBladeRight", .state = 1, .side = "右"},
        {.token = S + "●", .expected = "ChangeOverTopBladeLeft", .state = 3, .side = "右"},
        {.token = S + "◎", .expected = "ChangeOverBottomFree", .state = 2, .stub = 1},
        {.token = S + "○", .expected = "ChangeOverBottomBladeRight", .state = 1, .stub = 1, .side = "右"},
        {.token = S + "○", .expected = "ChangeOverBottomBladeLeft", .state = 3, .stub = 1, .side = "右"},
        {.token = S + "○", .expected = "ChangeOverTopBladeLeft", .state = 1, .side = ""},  // no word: as 左
        {.token = S + "○", .expected = "", .state = 4},
        // all three ports joined
        {.token = S + "∧", .expected = "ChangeOverPivotToBothFree", .code = 1},
        {.token = S + "∧", .expected = "ChangeOverPivotToBothBladeLeft", .state = 1, .code = 1, .side = "右"},
        {.token = S + "∧", .expected = "ChangeOverPivotToBothBladeRight", .state = 3, .code = 1},
        // the common joined to one end: that end is ∧, drawn joined to the pivot
        {.token = S + "∧", .expected = "ChangeOverPivotToLeftFree", .state = 2, .code = 2},
        {.token = S + "∧", .expected = "ChangeOverPivotToLeftBladeLeft", .state = 1, .code = 2, .up = 1},
        {.token = S + "∧", .expected = "ChangeOverPivotToLeftBladeLeft", .state = 3, .code = 2, .up = 0},
        {.token = S + "∧", .expected = "ChangeOverPivotToLeftBladeRight", .state = 1, .code = 2, .up = 0},
        {.token = S + "∨", .expected = "ChangeOverPivotToRightFree", .code = 2},
        {.token = S + "∨", .expected = "ChangeOverPivotToRightBladeRight", .state = 1, .code = 2, .up = 1},
        {.token = S + "∨", .expected = "ChangeOverPivotToRightBladeLeft", .state = 3, .code = 2, .up = 1},
        // the two ends joined
        {.token = S + "∧", .expected = "ChangeOverJoinedLeftFree", .code = 3},
        {.token = S + "∧", .expected = "ChangeOverJoinedLeftBladeDown", .state = 3, .code = 3},
        {.token = S + "∨", .expected = "ChangeOverJoinedRightBladeDown", .state = 1, .code = 3},
        {.token = S + "∨", .expected = "ChangeOverJoinedRightBladeDown", .state = 7, .code = 3},
        // the common unconnected: the blade on the contact it really touches,
        // whichever end is drawn on the left
        {.token = S + "∧", .expected = "ChangeOverTopFree", .state = 0, .code = 4},
        {.token = S + "∧", .expected = "ChangeOverTopBladeLeft", .state = 1, .code = 4, .up = 1},
        {.token = S + "∧", .expected = "ChangeOverTopBladeRight", .state = 3, .code = 4, .up = 1},
        {.token = S + "∨", .expected = "ChangeOverTopBladeRight", .state = 1, .code = 4, .up = 1},
        {.token = S + "∨", .expected = "ChangeOverTopBladeLeft", .state = 1, .code = 4, .up = 0},
        // one end unconnected: ∧ is the pivot
        {.token = S + "∧", .expected = "ChangeOverWiredRightFree", .code = 5},
        {.token = S + "∧", .expected = "ChangeOverWiredRightBladeUp", .state = 1, .code = 5, .kept = 0},
        {.token = S + "∧", .expected = "ChangeOverWiredRightBladeDown", .state = 1, .code = 5, .kept = 1},
        {.token = S + "∨", .expected = "ChangeOverWiredLeftFree", .state = 2, .code = 5},
        {.token = S + "∨", .expected = "ChangeOverWiredLeftBladeUp", .state = 3, .code = 5, .kept = 1},
        {.token = S + "∨", .expected = "ChangeOverWiredLeftBladeDown", .state = 3, .code = 5, .kept = 0},
        // only the common connected
        {.token = S + "∧", .expected = "ChangeOverPivotOnlyFree", .code = 6},
        {.token = S + "∨", .expected = "ChangeOverPivotOnlyBladeRight", .state = 3, .code = 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosen(c), c.expected) << c.token << " code " << c.code << " state " << c.state << " side " << c.side;
}

TEST(DiagramPictureChoice, RheostatsByCollapseCodeStubAndEnd) {
    const std::string R = "变阻器2";
    const std::vector<Case> cases = {
        {.token = R + "○", .expected = "RheostatSliderAbove", .state = 3, .stub = 0, .side = "右"},
        {.token = R + "◎", .expected = "RheostatSliderBelow", .stub = 1},
        {.token = R + "○", .expected = "", .stub = 2},
        {.token = R + "∧", .expected = "RheostatSliderToBoth", .code = 1},
        {.token = R + "∧", .expected = "RheostatSliderToLeft", .code = 2},
        {.token = R + "∨", .expected = "RheostatSliderToRight", .code = 2},
        {.token = R + "∧", .expected = "RheostatEndsJoinedLeft", .code = 3},
        {.token = R + "∨", .expected = "RheostatEndsJoinedRight", .code = 3},
        {.token = R + "∨", .expected = "RheostatSliderAbove", .code = 4, .stub = 1},
        {.token = R + "∧", .expected = "RheostatSliderIsLeft", .code = 5},
        {.token = R + "∨", .expected = "RheostatSliderIsRight", .code = 5},
        {.token = R + "∧", .expected = "RheostatSliderIsLeft", .code = 6},
        {.token = R + "∨", .expected = "RheostatSliderIsRight", .code = 6},
    };
    for (const Case& c : cases) EXPECT_EQ(chosen(c), c.expected) << c.token << " code " << c.code;
}

TEST(DiagramPictureChoice, LabelsCentreOnTheSymbolByTheirGbkLengthOrStandBesideTheCommonLead) {
    struct LabelCase {
        std::string token;
        std::string label;
        int code;
        int stub;
        int expected_x;  // for a centre at 100
    };
    const std::vector<LabelCase> cases = {
        {"电灯1∧", "", 0, 0, 100},
        {"电灯1∧", "L1", 0, 0, 93},
        {"电灯1∧", "L12", 0, 0, 90},        // floor(10.5)
        {"多用表1∧", "多用表1", 0, 0, 76},  // 7 bytes in GBK
        {"双掷开关1○", "S1234567", 0, 0, 104},  // beside the common lead from above, whatever its length
        {"双掷开关1○", "", 0, 1, 90},
        {"双掷开关1○", "S12", 0, 1, 80},
        {"双掷开关1∧", "S12", 4, 0, 80},
        {"双掷开关1∧", "", 2, 0, 100},
        {"变阻器1○", "R1", 0, 0, 79},
        {"变阻器1○", "R1", 0, 1, 91},
        {"变阻器1∧", "R1", 4, 0, 93},
    };
    for (const LabelCase& c : cases) {
        LeafFacts f;
        f.token = c.token;
        f.collapse_code = c.code;
        f.stub_side = c.stub;
        const LeafChoice choice = choose_leaf_picture(f);
        EXPECT_TRUE(choice.has_label) << c.token;
        EXPECT_EQ(leaf_label_x(choice, 100, c.label), c.expected_x) << c.token << " " << c.label;
    }
}

TEST(DiagramSymbols, EverySymbolIsThirtyFourByTwentyFourWithItsLeadsOnTheMiddleRow) {
    test::qt_app();
    for (int i = 0; i < DIAGRAM_SYMBOL_COUNT; ++i) {
        const auto s = static_cast<DiagramSymbol>(i);
        const QImage& p = diagram_symbol_picture(s);
        ASSERT_EQ(p.width(), SYMBOL_WIDTH);
        ASSERT_EQ(p.height(), SYMBOL_HEIGHT);
        const auto dark = [&](int x, int y) { return qGray(p.pixel(x, y)) < 128; };
        // The diagram's own leads stop at columns 1 and 32; the symbol's leads
        // reach them there, from column 2 or further left and from 31 or further right.
        const std::string name(diagram_symbol_name(s));
        EXPECT_TRUE(dark(0, 12) && dark(1, 12)) << name;
        EXPECT_TRUE(dark(32, 12) && dark(33, 12)) << name;
        // The white around the symbol is pure white, so that it is transparent.
        EXPECT_EQ(p.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << name;
    }
    // Three-terminal symbols carry their common lead to the edge where the
    // diagram's common lead ends (column 17, row 2 from above, row 22 from below).
    for (DiagramSymbol s : {DiagramSymbol::ChangeOverTopFree, DiagramSymbol::RheostatSliderAbove})
        EXPECT_LT(qGray(diagram_symbol_picture(s).pixel(17, 2)), 128);
    for (DiagramSymbol s : {DiagramSymbol::ChangeOverBottomBladeLeft, DiagramSymbol::RheostatSliderBelow})
        EXPECT_LT(qGray(diagram_symbol_picture(s).pixel(17, 22)), 128);
}

TEST(DiagramSymbols, TheClosedSwitchsBladeIsAsBlackAsItsLeadsAndLiesOnTheRightContact) {
    test::qt_app();
    const QImage& closed = diagram_symbol_picture(DiagramSymbol::SwitchClosed);
    const QImage& open = diagram_symbol_picture(DiagramSymbol::SwitchOpen);
    const auto black = [](const QImage& p, int x, int y) { return qGray(p.pixel(x, y)) < 48; };
    // Between the two rings every column holds two black pixels of the blade
    // above the leads: it reads as a solid bar, not a grey hairline.
    for (int x = 11; x <= 22; ++x) {
        int count = 0;
        for (int y = 0; y < 12; ++y) count += black(closed, x, y) ? 1 : 0;
        EXPECT_GE(count, 2) << "column " << x;
    }
    // It comes down onto the right ring (its top edge is row 10), where the
    // open blade stays well clear of it.
    const auto on_the_right_ring = [&](const QImage& p) {
        for (int x = 23; x <= 26; ++x)
            if (black(p, x, 9)) return true;
        return false;
    };
    EXPECT_TRUE(on_the_right_ring(closed));
    EXPECT_FALSE(on_the_right_ring(open));
}

}  // namespace
}  // namespace vt
