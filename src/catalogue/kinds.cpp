/*
 * Reads the kinds table once and splits its rows into one list of kind rows per workbench. The
 * lookups answer from those lists: kinds_of and find_kind, then first_orientation_code and
 * apparatus_body_box, which read a row's fields. The fixed tool boxes and the name lists are
 * separate, indexed by the codes a component stores. The diagram has no kinds or box of its own,
 * so it gets empty spans.
 */
#include "catalogue/kinds.h"

#include <array>
#include <vector>

#include "core/kinds.h"
#include "core/table.h"
#include "tables/catalogue_tables.h"

namespace vt {
namespace {

// The kind rows of one workbench, read once from the kinds table. The rows
// and their texts live for the whole run.
struct KindTables {
    // Each list keeps the table's row order, and find_kind returns the first row of a kind.
    std::vector<KindInfo> apparatus, schematic, household;
};

// The function-local static is built on the first call and reused afterwards.
const KindTables& kind_tables() {
    static const KindTables tables = [] {
        // The table is kept static rather than local, so the cells read from it outlive this
        // lambda.
        static const Table t = Table::parse_or_die("kinds", tables::kinds());
        KindTables out;
        for (const Table::Row& row : t.rows()) {
            const std::string& lab_name = t.cell(row, "lab");
            // Any lab name other than "apparatus" or "schematic" files the row under the household
            // list.
            const LabType lab = lab_name == "apparatus"   ? LabType::Apparatus
                                : lab_name == "schematic" ? LabType::Schematic
                                                          : LabType::Household;
            KindInfo k;
            // A kind text that kind_from_text does not know becomes KindId::None, and the row is
            // still stored.
            k.kind = kind_from_text(t.cell(row, "kind")).value_or(KindId::None);
            k.name_word = t.cell(row, "name");
            k.label_prefix = t.cell(row, "label");
            k.slot = kind_slot(lab, k.kind);
            // A missing integer cell reads as 0, so every numeric field defaults to 0 and only a
            // non-zero "single" marks a single-instance kind.
            k.single_instance = t.integer(row, "single").value_or(0) != 0;
            k.refusal = t.cell(row, "refusal");
            k.width = t.integer(row, "width").value_or(0);
            k.height = t.integer(row, "height").value_or(0);
            k.body_top = t.integer(row, "top").value_or(0);
            k.place_dx = t.integer(row, "dx").value_or(0);
            k.place_dy = t.integer(row, "dy").value_or(0);
            k.first_code = t.integer(row, "code").value_or(0);
            (lab == LabType::Apparatus ? out.apparatus : lab == LabType::Schematic ? out.schematic : out.household)
                .push_back(k);
        }
        return out;
    }();
    return tables;
}

// Entries appear in the box in this order; kinds become placing tools, and the last three are the
// drawing tools.
constexpr std::array<BoxEntry, 21> kApparatusBox{{
    {Tool::place(KindId::Supply), "电源"},     {Tool::place(KindId::Switch), "开关"},       {Tool::place(KindId::ChangeOver), "双掷开关"}, {Tool::place(KindId::Lamp), "电灯"},
    {Tool::place(KindId::Bell), "电铃"},     {Tool::place(KindId::Resistor), "电阻"},       {Tool::place(KindId::ResistanceBox), "电阻箱"}, {Tool::place(KindId::Rheostat), "变阻器"},
    {Tool::place(KindId::Motor), "电动机"}, {Tool::place(KindId::Galvanometer), "电流计"},   {Tool::place(KindId::DualAmmeter), "电流表"}, {Tool::place(KindId::DualVoltmeter), "电压表"},
    {Tool::place(KindId::Multimeter), "多用表"}, {Tool::place(KindId::Diode), "二极管"},   {Tool::place(KindId::Post), "接线柱"}, {Tool::place(KindId::VariableLamp), "变阻电灯"},
    {Tool::place(KindId::TestStand), "电阻丝"}, {Tool::place(KindId::Flask), "电热烧瓶"}, {Tool{ToolId::Annotation}, "注释"}, {Tool{ToolId::Arrow}, "箭头"},
    {Tool{ToolId::Pen}, "画笔"},
}};

constexpr std::array<BoxEntry, 17> kSchematicBox{{
    {Tool::place(KindId::Supply), "电源"},   {Tool::place(KindId::AcSupply), "交流"}, {Tool::place(KindId::Switch), "开关"},     {Tool::place(KindId::ChangeOver), "开关"},
    {Tool::place(KindId::Lamp), "电灯"},   {Tool::place(KindId::Bell), "电铃"},     {Tool::place(KindId::Resistor), "电阻"},     {Tool::place(KindId::ResistanceBox), "电阻箱"},
    {Tool::place(KindId::Rheostat), "变阻器"}, {Tool::place(KindId::Motor), "电动机"}, {Tool::place(KindId::Galvanometer), "电流计"}, {Tool::place(KindId::DualAmmeter), "电流表"},
    {Tool::place(KindId::DualVoltmeter), "电压表"}, {Tool::place(KindId::Diode), "二极管"}, {Tool{ToolId::Annotation}, "注释"},     {Tool{ToolId::Arrow}, "箭头"},
    {Tool{ToolId::Pen}, "画笔"},
}};

constexpr std::array<BoxEntry, 14> kHouseholdBox{{
    {Tool::place(KindId::TwoWireEntry), "进户二线"}, {Tool::place(KindId::ThreeWireEntry), "进户三线"}, {Tool::place(KindId::EnergyMeter), "电能表"},
    {Tool::place(KindId::Breaker), "空气开关"}, {Tool::place(KindId::ResidualCurrentSwitch), "漏保开关"}, {Tool::place(KindId::Switch), "开关"},
    {Tool::place(KindId::ChangeOver), "双掷开关"},     {Tool::place(KindId::Lamp), "电灯"},         {Tool::place(KindId::TwoPinSocket), "二孔插座"},
    {Tool::place(KindId::ThreePinSocket), "三孔插座"}, {Tool::place(KindId::Earth), "接地"},         {Tool{ToolId::Annotation}, "注释"},
    {Tool{ToolId::Arrow}, "箭头"},         {Tool{ToolId::Pen}, "画笔"},
}};

// Indexed by the supply type code 0..7 held in state_a.
constexpr std::array<std::string_view, 8> kSupplyTypeNames{
    "高能电池", "1节干电池", "2节干电池", "3节干电池",
    "4节干电池", "1节蓄电池", "2节蓄电池", "3节蓄电池",
};
constexpr std::array<std::string_view, 3> kDiodeColours{"红色", "黄色", "蓝色"};
// Metal codes start at 1, so code m is at index m-1.
constexpr std::array<std::string_view, 5> kMetals{
    "镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝",
};

}  // namespace

// The diagram falls through to an empty span.
std::span<const KindInfo> kinds_of(LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return kind_tables().apparatus;
        case LabType::Schematic: return kind_tables().schematic;
        case LabType::Household: return kind_tables().household;
        case LabType::Diagram: break;
    }
    return {};
}

// Linear search over the workbench's rows; nullptr when the kind is not on that workbench.
const KindInfo* find_kind(LabType lab, KindId kind) {
    for (const auto& k : kinds_of(lab))
        if (k.kind == kind) return &k;
    return nullptr;
}

// Apparatus and diagram always get 0, as does a kind the workbench lacks.
int first_orientation_code(LabType lab, KindId kind, bool phase_naming) {
    if (lab == LabType::Apparatus || lab == LabType::Diagram) return 0;
    const KindInfo* k = find_kind(lab, kind);
    if (!k) return 0;
    // Without phase naming, the household entries take the fixed codes 1 and 2 instead of the
    // table's first code.
    if (lab == LabType::Household && !phase_naming) {
        if (kind == KindId::TwoWireEntry) return 1;
        if (kind == KindId::ThreeWireEntry) return 2;
    }
    return k->first_code;
}

// A supply's box depends on its type rather than its kind row. For example, type 3 (three dry
// cells) gives width 216, top 0, height 34. An unknown type gives a default BodyBox.
BodyBox apparatus_body_box(const Component& c) {
    if (c.kind == KindId::Supply) {
        switch (c.state_a) {
            case 0: return {75, 0, 110};
            case 1: case 2: case 3: case 4: return {72 * c.state_a, 0, 34};
            case 5: return {150, 30, 200};
            case 6: return {171, 20, 200};
            case 7: return {200, 0, 200};
            default: return {};
        }
    }
    // Other kinds take width, body top and height from their table row; a kind missing from the
    // apparatus rows gives a default BodyBox.
    const KindInfo* k = find_kind(LabType::Apparatus, c.kind);
    if (!k) return {};
    return {k->width, k->body_top, k->height};
}

std::span<const BoxEntry> component_box(LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return kApparatusBox;
        case LabType::Schematic: return kSchematicBox;
        case LabType::Household: return kHouseholdBox;
        case LabType::Diagram: break;
    }
    return {};
}

// The multimeter is not among these kinds.
bool is_apparatus_meter_kind(KindId kind) {
    return kind == KindId::Galvanometer || kind == KindId::SingleAmmeter || kind == KindId::DualAmmeter ||
           kind == KindId::SingleVoltmeter || kind == KindId::DualVoltmeter;
}

// Returns an empty view for a code outside 0..7.
std::string_view supply_type_name(int type) {
    if (type < 0 || type >= static_cast<int>(kSupplyTypeNames.size())) return {};
    return kSupplyTypeNames[static_cast<std::size_t>(type)];
}

std::string_view diode_colour_name(int colour) {
    if (colour < 0 || colour >= static_cast<int>(kDiodeColours.size())) return {};
    return kDiodeColours[static_cast<std::size_t>(colour)];
}

// Valid codes are 1..5; for example, metal 3 reads index 2, and anything else gives an empty view.
std::string_view test_stand_metal_name(int metal) {
    if (metal < 1 || metal > static_cast<int>(kMetals.size())) return {};
    return kMetals[static_cast<std::size_t>(metal - 1)];
}

}  // namespace vt
