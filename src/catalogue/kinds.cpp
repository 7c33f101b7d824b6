#include "catalogue/kinds.h"

#include <array>
#include <vector>

#include "core/kinds.h"

namespace vt {
namespace {

constexpr std::string_view kRefuseSupply =
    "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。";
constexpr std::string_view kRefuseVariableLamp = "程序目前只支持一个变阻电灯的实验。";
constexpr std::string_view kRefuseMultimeter = "程序目前只支持一个多用表的实验。";
constexpr std::string_view kRefuseDiode = "程序目前只支持一个二极管的实验。";

// Rows without the slot; it is filled from the shared slot table so the reader
// of lab texts and the placing code cannot disagree.
std::vector<KindInfo> with_slots(LabType lab, std::vector<KindInfo> rows) {
    for (auto& r : rows) r.slot = kind_slot(lab, r.kind);
    return rows;
}

const std::vector<KindInfo>& apparatus_kinds() {
    //  kind, name word, label prefix, slot, single, refusal, W, H, top, dx, dy, code
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Apparatus,
        {
            {KindId::Supply, "电源", "E", 0, true, kRefuseSupply, 144, 34, 0, 110, 17, 0},
            {KindId::Switch, "开关", "S", 0, false, "", 153, 80, 0, 77, 40, 0},
            {KindId::Lamp, "电灯", "L", 0, false, "", 153, 113, 30, 77, 57, 0},
            {KindId::Resistor, "电阻", "R", 0, false, "", 150, 45, 0, 75, 23, 0},
            {KindId::Rheostat, "变阻器", "R", 0, false, "", 210, 74, 0, 104, 37, 0},
            {KindId::Motor, "电动机", "M", 0, false, "", 165, 118, 0, 83, 59, 0},
            {KindId::DualAmmeter, "电流表", "A", 0, false, "", 149, 180, 0, 74, 90, 0},
            {KindId::DualVoltmeter, "电压表", "V", 0, false, "", 149, 180, 0, 74, 90, 0},
            {KindId::Galvanometer, "电流计", "G", 0, false, "", 149, 180, 0, 74, 90, 0},
            {KindId::ResistanceBox, "电阻箱", "R", 0, false, "", 175, 112, 0, 88, 56, 0},
            {KindId::Multimeter, "多用表", "多用表", 0, true, kRefuseMultimeter, 140, 251, 0, 70, 126, 0},
            {KindId::ChangeOver, "双掷开关", "S", 0, false, "", 206, 80, 0, 103, 40, 0},
            {KindId::Bell, "电铃", "电铃", 0, false, "", 154, 121, 0, 77, 61, 0},
            {KindId::Diode, "二极管", "D", 0, true, kRefuseDiode, 100, 158, 0, 50, 79, 0},
            {KindId::Post, "接线柱", "接线柱", 0, false, "", 99, 44, 0, 50, 22, 0},
            {KindId::VariableLamp, "温变电灯", "L", 0, true, kRefuseVariableLamp, 153, 113, 30, 77, 57, 0},
            {KindId::TestStand, "电阻测试", "R", 0, false, "", 578, 48, 0, 289, 24, 0},
            {KindId::Flask, "电热烧瓶", "R", 0, false, "", 120, 416, 0, 60, 315, 0},
            // Reached only by converting an unwired dual-range meter; they share
            // the dual meters' slots and keep their names.
            {KindId::SingleAmmeter, "电流表", "A", 0, false, "", 149, 180, 0, 74, 90, 0},
            {KindId::SingleVoltmeter, "电压表", "V", 0, false, "", 149, 180, 0, 74, 90, 0},
        });
    return rows;
}

const std::vector<KindInfo>& schematic_kinds() {
    // Every symbol is a 2×2-cell box; the pressed node becomes its centre.
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Schematic,
        {
            {KindId::Supply, "电源", "E", 0, false, "", 60, 60, 0, 1, 1, 1},
            {KindId::Switch, "开关", "S", 0, false, "", 60, 60, 0, 1, 1, 5},
            {KindId::Lamp, "电灯", "L", 0, false, "", 60, 60, 0, 1, 1, 21},
            {KindId::Resistor, "电阻", "R", 0, false, "", 60, 60, 0, 1, 1, 25},
            {KindId::Rheostat, "变阻器", "R", 0, false, "", 60, 60, 0, 1, 1, 29},
            {KindId::Motor, "电动机", "M", 0, false, "", 60, 60, 0, 1, 1, 45},
            {KindId::DualAmmeter, "电流表", "A", 0, false, "", 60, 60, 0, 1, 1, 45},
            {KindId::DualVoltmeter, "电压表", "V", 0, false, "", 60, 60, 0, 1, 1, 45},
            {KindId::Galvanometer, "电流计", "G", 0, false, "", 60, 60, 0, 1, 1, 45},
            {KindId::ResistanceBox, "电阻箱", "R", 0, false, "", 60, 60, 0, 1, 1, 27},
            {KindId::ChangeOver, "双掷开关", "S", 0, false, "", 60, 60, 0, 1, 1, 9},
            {KindId::Bell, "电铃", "电铃", 0, false, "", 60, 60, 0, 1, 1, 23},
            {KindId::Diode, "二极管", "D", 0, false, "", 60, 60, 0, 1, 1, 33},
            {KindId::AcSupply, "交流电源", "E", 0, false, "", 60, 60, 0, 1, 1, 47},
        });
    return rows;
}

const std::vector<KindInfo>& household_kinds() {
    // first_code of the service entries is the phase-naming picture (38, 39);
    // without phase naming they use 1 and 2 (first_orientation_code).
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Household,
        {
            {KindId::TwoWireEntry, "电源", "电源", 0, true, HOUSEHOLD_SECOND_SUPPLY_REFUSAL, 90, 90, 0, 1, 2, 38},
            {KindId::ThreeWireEntry, "电源", "电源", 0, true, HOUSEHOLD_SECOND_SUPPLY_REFUSAL, 90, 120, 0, 1, 2, 39},
            {KindId::EnergyMeter, "电能表", "电能表", 0, false, "", 150, 180, 0, 3, 3, 3},
            {KindId::Earth, "接地", "接地", 0, false, "", 60, 60, 0, 1, 1, 4},
            {KindId::Switch, "开关", "S", 0, false, "", 60, 60, 0, 1, 1, 5},
            {KindId::ChangeOver, "双掷开关", "S", 0, false, "", 60, 60, 0, 1, 1, 9},
            {KindId::Lamp, "电灯", "L", 0, false, "", 60, 60, 0, 1, 1, 21},
            {KindId::Breaker, "空气开关", "空气开关", 0, false, "", 90, 90, 0, 2, 2, 25},
            {KindId::ResidualCurrentSwitch, "漏保开关", "漏保开关", 0, false, "", 90, 90, 0, 2, 2, 29},
            {KindId::TwoPinSocket, "二孔插座", "插座", 0, false, "", 60, 60, 0, 1, 1, 33},
            {KindId::ThreePinSocket, "三孔插座", "插座", 0, false, "", 60, 60, 0, 1, 1, 34},
        });
    return rows;
}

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

constexpr std::array<std::string_view, 8> kSupplyTypeNames{
    "高能电池", "1节干电池", "2节干电池", "3节干电池",
    "4节干电池", "1节蓄电池", "2节蓄电池", "3节蓄电池",
};
constexpr std::array<std::string_view, 3> kDiodeColours{"红色", "黄色", "蓝色"};
constexpr std::array<std::string_view, 5> kMetals{
    "镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝",
};

}  // namespace

std::span<const KindInfo> kinds_of(LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return apparatus_kinds();
        case LabType::Schematic: return schematic_kinds();
        case LabType::Household: return household_kinds();
        case LabType::Diagram: break;
    }
    return {};
}

const KindInfo* find_kind(LabType lab, KindId kind) {
    for (const auto& k : kinds_of(lab))
        if (k.kind == kind) return &k;
    return nullptr;
}

int first_orientation_code(LabType lab, KindId kind, int phase_naming) {
    if (lab == LabType::Apparatus || lab == LabType::Diagram) return 0;
    const KindInfo* k = find_kind(lab, kind);
    if (!k) return 0;
    if (lab == LabType::Household && phase_naming != 1) {
        if (kind == KindId::TwoWireEntry) return 1;
        if (kind == KindId::ThreeWireEntry) return 2;
    }
    return k->first_code;
}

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

bool is_apparatus_meter_kind(KindId kind) {
    return kind == KindId::Galvanometer || kind == KindId::SingleAmmeter || kind == KindId::DualAmmeter ||
           kind == KindId::SingleVoltmeter || kind == KindId::DualVoltmeter;
}

std::string_view supply_type_name(int type) {
    if (type < 0 || type >= static_cast<int>(kSupplyTypeNames.size())) return {};
    return kSupplyTypeNames[static_cast<std::size_t>(type)];
}

std::string_view diode_colour_name(int colour) {
    if (colour < 0 || colour >= static_cast<int>(kDiodeColours.size())) return {};
    return kDiodeColours[static_cast<std::size_t>(colour)];
}

std::string_view test_stand_metal_name(int metal) {
    if (metal < 1 || metal > static_cast<int>(kMetals.size())) return {};
    return kMetals[static_cast<std::size_t>(metal - 1)];
}

}  // namespace vt
