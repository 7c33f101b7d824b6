/*
 * Checks the per-workbench kind catalogue drawn from the shared kinds table. It covers how many
 * kinds each workbench has, that every kind has a positive slot agreeing with kind_slot and is
 * found again by find_kind, and which apparatus kinds allow one instance, with their refusal
 * texts. It also covers placing offsets and body boxes, first orientation codes, the order of each
 * component box, and names looked up by number. The last test parses the raw table and checks its
 * columns and every row.
 */
#include "catalogue/kinds.h"
#include "core/table.h"
#include "tables/catalogue_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/kinds.h"

namespace vt {
namespace {

// 20 + 14 + 11 = 45, the row count the raw table test expects. The diagram lab has no kinds.
TEST(Kinds, EveryWorkbenchHasItsKindsWithSlotsFromTheSharedTable) {
    EXPECT_EQ(kinds_of(LabType::Apparatus).size(), 20u);
    EXPECT_EQ(kinds_of(LabType::Schematic).size(), 14u);
    EXPECT_EQ(kinds_of(LabType::Household).size(), 11u);
    EXPECT_TRUE(kinds_of(LabType::Diagram).empty());
    for (LabType lab : {LabType::Apparatus, LabType::Schematic, LabType::Household}) {
        std::set<KindId> seen;
        for (const auto& k : kinds_of(lab)) {
            EXPECT_TRUE(seen.insert(k.kind).second) << k.kind;
            EXPECT_GT(k.slot, 0) << k.kind;
            EXPECT_EQ(k.slot, kind_slot(lab, k.kind)) << k.kind;
            EXPECT_FALSE(k.name_word.empty()) << k.kind;
            EXPECT_FALSE(k.label_prefix.empty()) << k.kind;
            // The pointers are compared by address, so find_kind must point into the same storage
            // that kinds_of hands back, not into a copy.
            EXPECT_EQ(find_kind(lab, k.kind), &k);
        }
    }
    // Each of these kinds belongs only to another workbench.
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::AcSupply), nullptr);
    EXPECT_EQ(find_kind(LabType::Schematic, KindId::Multimeter), nullptr);
    EXPECT_EQ(find_kind(LabType::Household, KindId::Supply), nullptr);
    // The converted meters share the dual meters' slots.
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::SingleAmmeter)->slot, 7);
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::SingleVoltmeter)->slot, 8);
}

// Exactly four apparatus kinds are single-instance, each with its own refusal text. No schematic
// kind is single-instance, and the household three-wire entry carries a refusal.
TEST(Kinds, SingleInstanceKindsCarryTheirNotices) {
    std::set<KindId> single;
    for (const auto& k : kinds_of(LabType::Apparatus))
        if (k.single_instance) single.insert(k.kind);
    EXPECT_EQ(single, (std::set<KindId>{KindId::Supply, KindId::Multimeter, KindId::Diode, KindId::VariableLamp}));
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::Supply)->refusal,
              "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。");
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::VariableLamp)->refusal, "程序目前只支持一个变阻电灯的实验。");
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::Multimeter)->refusal, "程序目前只支持一个多用表的实验。");
    EXPECT_EQ(find_kind(LabType::Apparatus, KindId::Diode)->refusal, "程序目前只支持一个二极管的实验。");
    // The schematic board allows several sources.
    for (const auto& k : kinds_of(LabType::Schematic)) EXPECT_FALSE(k.single_instance) << k.kind;
    EXPECT_EQ(find_kind(LabType::Household, KindId::ThreeWireEntry)->refusal, "家电电路图目前只支持一个电源。");
}

// Each expected row holds a kind's placing offset and its body box width, top and height. A
// default Component is used, so the box depends on the kind alone.
TEST(Kinds, PlacingOffsetsAndBodyBoxes) {
    struct Row {
        KindId kind;
        int dx, dy, w, top, h;
    };
    const Row rows[] = {
        {KindId::Switch, 77, 40, 153, 0, 80},       {KindId::Lamp, 77, 57, 153, 30, 113},
        {KindId::Rheostat, 104, 37, 210, 0, 74},   {KindId::Multimeter, 70, 126, 140, 0, 251},
        {KindId::TestStand, 289, 24, 578, 0, 48}, {KindId::Flask, 60, 315, 120, 0, 416},
        {KindId::SingleAmmeter, 74, 90, 149, 0, 180},
    };
    for (const auto& r : rows) {
        const KindInfo* k = find_kind(LabType::Apparatus, r.kind);
        ASSERT_NE(k, nullptr) << r.kind;
        EXPECT_EQ(k->place_dx, r.dx) << r.kind;
        EXPECT_EQ(k->place_dy, r.dy) << r.kind;
        Component c;
        c.kind = r.kind;
        const BodyBox b = apparatus_body_box(c);
        EXPECT_EQ(b.width, r.w) << r.kind;
        EXPECT_EQ(b.top, r.top) << r.kind;
        EXPECT_EQ(b.height, r.h) << r.kind;
    }
    // The supply's box follows its type.
    Component s;
    s.kind = KindId::Supply;
    // Indexed by supply type state_a, 0..7. Only types 5 and 6 start below the top.
    const int widths[] = {75, 72, 144, 216, 288, 150, 171, 200};
    const int tops[] = {0, 0, 0, 0, 0, 30, 20, 0};
    for (int t = 0; t <= 7; ++t) {
        s.state_a = t;
        EXPECT_EQ(apparatus_body_box(s).width, widths[t]) << t;
        EXPECT_EQ(apparatus_body_box(s).top, tops[t]) << t;
    }
    // Type 8 is outside the eight types, and its box width is 0.
    s.state_a = 8;
    EXPECT_EQ(apparatus_body_box(s).width, 0);
}

// The code depends on lab, kind and the third argument. Household entries give 38 and 39 with 1,
// but 1 and 2 with 0. Kinds without a code of their own give 0.
TEST(Kinds, FirstOrientationCodes) {
    EXPECT_EQ(first_orientation_code(LabType::Schematic, KindId::Supply, 1), 1);
    EXPECT_EQ(first_orientation_code(LabType::Schematic, KindId::AcSupply, 1), 47);
    EXPECT_EQ(first_orientation_code(LabType::Schematic, KindId::Galvanometer, 1), 45);
    EXPECT_EQ(first_orientation_code(LabType::Schematic, KindId::Diode, 1), 33);
    EXPECT_EQ(first_orientation_code(LabType::Household, KindId::TwoWireEntry, 1), 38);
    EXPECT_EQ(first_orientation_code(LabType::Household, KindId::TwoWireEntry, 0), 1);
    EXPECT_EQ(first_orientation_code(LabType::Household, KindId::ThreeWireEntry, 1), 39);
    EXPECT_EQ(first_orientation_code(LabType::Household, KindId::ThreeWireEntry, 0), 2);
    EXPECT_EQ(first_orientation_code(LabType::Household, KindId::ThreePinSocket, 0), 34);
    EXPECT_EQ(first_orientation_code(LabType::Apparatus, KindId::Supply, 1), 0);
    EXPECT_EQ(first_orientation_code(LabType::Schematic, KindId::Post, 1), 0);
}

// The apparatus box has 18 placing tools (the 20 kinds minus the two single meters) followed by
// annotation, arrow and pen, 21 in all.
TEST(Kinds, ComponentBoxesInTheirOrder) {
    const auto app = component_box(LabType::Apparatus);
    ASSERT_EQ(app.size(), 21u);
    using P = Tool;
    const Tool order[] = {P::place(KindId::Supply), P::place(KindId::Switch), P::place(KindId::ChangeOver),
                          P::place(KindId::Lamp), P::place(KindId::Bell), P::place(KindId::Resistor),
                          P::place(KindId::ResistanceBox), P::place(KindId::Rheostat), P::place(KindId::Motor),
                          P::place(KindId::Galvanometer), P::place(KindId::DualAmmeter), P::place(KindId::DualVoltmeter),
                          P::place(KindId::Multimeter), P::place(KindId::Diode), P::place(KindId::Post),
                          P::place(KindId::VariableLamp), P::place(KindId::TestStand), P::place(KindId::Flask),
                          TOOL_ANNOTATION, TOOL_ARROW, TOOL_PEN};
    // Compared entry by entry, so any reordering shows the first index that moved.
    for (std::size_t i = 0; i < app.size(); ++i) EXPECT_EQ(app[i].tool, order[i]) << i;

    const auto sch = component_box(LabType::Schematic);
    ASSERT_EQ(sch.size(), 17u);
    EXPECT_EQ(sch[1].tool, Tool::place(KindId::AcSupply));
    EXPECT_EQ(sch[1].caption, "交流");
    EXPECT_EQ(sch[3].tool, Tool::place(KindId::ChangeOver));
    EXPECT_EQ(sch[3].caption, "开关");
    EXPECT_EQ(sch[10].caption, "电流计");

    const auto hh = component_box(LabType::Household);
    ASSERT_EQ(hh.size(), 14u);
    EXPECT_EQ(hh[0].tool, Tool::place(KindId::TwoWireEntry));
    EXPECT_EQ(hh[10].tool, Tool::place(KindId::Earth));

    // Every placing entry is a kind of its workbench.
    for (LabType lab : {LabType::Apparatus, LabType::Schematic, LabType::Household})
        for (const auto& e : component_box(lab)) {
            // Annotation, arrow and pen entries place no kind and are skipped.
            if (!e.tool.is(ToolId::Place)) continue;
            EXPECT_NE(find_kind(lab, e.tool.kind), nullptr) << e.tool;
            EXPECT_FALSE(e.caption.empty()) << e.tool;
        }
}

// A number outside a list gives an empty name: 8 for a supply, -1 for a colour, and 0 for a metal,
// whose numbering starts at 1.
TEST(Kinds, NamesOfTypesColoursAndMetals) {
    EXPECT_EQ(supply_type_name(0), "高能电池");
    EXPECT_EQ(supply_type_name(4), "4节干电池");
    EXPECT_EQ(supply_type_name(7), "3节蓄电池");
    EXPECT_EQ(supply_type_name(8), "");
    EXPECT_EQ(diode_colour_name(2), "蓝色");
    EXPECT_EQ(diode_colour_name(-1), "");
    EXPECT_EQ(test_stand_metal_name(1), "镍铬合金丝");
    EXPECT_EQ(test_stand_metal_name(5), "铜丝");
    EXPECT_EQ(test_stand_metal_name(0), "");
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The kinds table itself: its columns, and every row a kind of its workbench
// with a name word, a label prefix and a body.
TEST(Kinds, TheKindsTableHasItsShape) {
    // 45 rows, matching the 20 + 14 + 11 kinds that kinds_of reports.
    const Table t = Table::parse_or_die("kinds", tables::kinds());
    EXPECT_EQ(t.columns(), (std::vector<std::string>{"lab", "kind", "name", "label", "single", "refusal", "width",
                                                     "height", "top", "dx", "dy", "code"}));
    EXPECT_EQ(t.size(), 45u);
    for (const Table::Row& row : t.rows()) {
        SCOPED_TRACE(row.line);
        const std::string& lab = t.cell(row, "lab");
        ASSERT_TRUE(lab == "apparatus" || lab == "schematic" || lab == "household");
        const std::optional<KindId> kind = kind_from_text(t.cell(row, "kind"));
        ASSERT_TRUE(kind);
        // The ASSERT above has already limited lab to these three texts.
        const LabType type = lab == "apparatus" ? LabType::Apparatus
                             : lab == "schematic" ? LabType::Schematic
                                                  : LabType::Household;
        EXPECT_GT(kind_slot(type, *kind), 0);
        for (const char* number : {"single", "width", "height", "top", "dx", "dy", "code"})
            EXPECT_TRUE(t.integer(row, number)) << number;
        // single is 1 exactly when a refusal text is given, and 0 when it is empty.
        EXPECT_EQ(t.integer(row, "single") == 1, !t.cell(row, "refusal").empty());
    }
}

}  // namespace
}  // namespace vt
