#include "catalogue/kinds.h"

#include <array>
#include <vector>

#include "core/kind_slots.h"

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
    for (auto& r : rows) r.slot = kind_slot(lab, std::string(r.kind));
    return rows;
}

const std::vector<KindInfo>& apparatus_kinds() {
    //  kind, name word, label prefix, slot, single, refusal, W, H, top, dx, dy, code
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Apparatus,
        {
            {"电源", "电源", "E", 0, true, kRefuseSupply, 144, 34, 0, 110, 17, 0},
            {"开关", "开关", "S", 0, false, "", 153, 80, 0, 77, 40, 0},
            {"电灯", "电灯", "L", 0, false, "", 153, 113, 30, 77, 57, 0},
            {"电阻", "电阻", "R", 0, false, "", 150, 45, 0, 75, 23, 0},
            {"变阻器", "变阻器", "R", 0, false, "", 210, 74, 0, 104, 37, 0},
            {"电动机", "电动机", "M", 0, false, "", 165, 118, 0, 83, 59, 0},
            {"流表双", "电流表", "A", 0, false, "", 149, 180, 0, 74, 90, 0},
            {"压表双", "电压表", "V", 0, false, "", 149, 180, 0, 74, 90, 0},
            {"流计单", "电流计", "G", 0, false, "", 149, 180, 0, 74, 90, 0},
            {"电阻箱", "电阻箱", "R", 0, false, "", 175, 112, 0, 88, 56, 0},
            {"多用表", "多用表", "多用表", 0, true, kRefuseMultimeter, 140, 251, 0, 70, 126, 0},
            {"双掷", "双掷开关", "S", 0, false, "", 206, 80, 0, 103, 40, 0},
            {"电铃", "电铃", "电铃", 0, false, "", 154, 121, 0, 77, 61, 0},
            {"二极管", "二极管", "D", 0, true, kRefuseDiode, 100, 158, 0, 50, 79, 0},
            {"接线柱", "接线柱", "接线柱", 0, false, "", 99, 44, 0, 50, 22, 0},
            {"温变电灯", "温变电灯", "L", 0, true, kRefuseVariableLamp, 153, 113, 30, 77, 57, 0},
            {"电阻测试", "电阻测试", "R", 0, false, "", 578, 48, 0, 289, 24, 0},
            {"电热烧瓶", "电热烧瓶", "R", 0, false, "", 120, 416, 0, 60, 315, 0},
            // Reached only by converting an unwired dual-range meter; they share
            // the dual meters' slots and keep their names.
            {"流表单", "电流表", "A", 0, false, "", 149, 180, 0, 74, 90, 0},
            {"压表单", "电压表", "V", 0, false, "", 149, 180, 0, 74, 90, 0},
        });
    return rows;
}

const std::vector<KindInfo>& schematic_kinds() {
    // Every symbol is a 2×2-cell box; the pressed node becomes its centre.
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Schematic,
        {
            {"电源", "电源", "E", 0, false, "", 60, 60, 0, 1, 1, 1},
            {"开关", "开关", "S", 0, false, "", 60, 60, 0, 1, 1, 5},
            {"电灯", "电灯", "L", 0, false, "", 60, 60, 0, 1, 1, 21},
            {"电阻", "电阻", "R", 0, false, "", 60, 60, 0, 1, 1, 25},
            {"变阻器", "变阻器", "R", 0, false, "", 60, 60, 0, 1, 1, 29},
            {"电动机", "电动机", "M", 0, false, "", 60, 60, 0, 1, 1, 45},
            {"流表双", "电流表", "A", 0, false, "", 60, 60, 0, 1, 1, 45},
            {"压表双", "电压表", "V", 0, false, "", 60, 60, 0, 1, 1, 45},
            {"流计单", "电流计", "G", 0, false, "", 60, 60, 0, 1, 1, 45},
            {"电阻箱", "电阻箱", "R", 0, false, "", 60, 60, 0, 1, 1, 27},
            {"双掷", "双掷开关", "S", 0, false, "", 60, 60, 0, 1, 1, 9},
            {"电铃", "电铃", "电铃", 0, false, "", 60, 60, 0, 1, 1, 23},
            {"二极管", "二极管", "D", 0, false, "", 60, 60, 0, 1, 1, 33},
            {"交流电源", "交流电源", "E", 0, false, "", 60, 60, 0, 1, 1, 47},
        });
    return rows;
}

const std::vector<KindInfo>& household_kinds() {
    // first_code of the service entries is the phase-naming picture (38, 39);
    // without phase naming they use 1 and 2 (first_orientation_code).
    static const std::vector<KindInfo> rows = with_slots(
        LabType::Household,
        {
            {"进户二线", "电源", "电源", 0, true, HOUSEHOLD_SECOND_SUPPLY_REFUSAL, 90, 90, 0, 1, 2, 38},
            {"进户三线", "电源", "电源", 0, true, HOUSEHOLD_SECOND_SUPPLY_REFUSAL, 90, 120, 0, 1, 2, 39},
            {"电能表", "电能表", "电能表", 0, false, "", 150, 180, 0, 3, 3, 3},
            {"接地", "接地", "接地", 0, false, "", 60, 60, 0, 1, 1, 4},
            {"开关", "开关", "S", 0, false, "", 60, 60, 0, 1, 1, 5},
            {"双掷", "双掷开关", "S", 0, false, "", 60, 60, 0, 1, 1, 9},
            {"电灯", "电灯", "L", 0, false, "", 60, 60, 0, 1, 1, 21},
            {"空气开关", "空气开关", "空气开关", 0, false, "", 90, 90, 0, 2, 2, 25},
            {"漏保开关", "漏保开关", "漏保开关", 0, false, "", 90, 90, 0, 2, 2, 29},
            {"二孔插座", "二孔插座", "插座", 0, false, "", 60, 60, 0, 1, 1, 33},
            {"三孔插座", "三孔插座", "插座", 0, false, "", 60, 60, 0, 1, 1, 34},
        });
    return rows;
}

constexpr std::array<BoxEntry, 21> kApparatusBox{{
    {"电源", "电源"},     {"开关", "开关"},       {"双掷", "双掷开关"}, {"电灯", "电灯"},
    {"电铃", "电铃"},     {"电阻", "电阻"},       {"电阻箱", "电阻箱"}, {"变阻器", "变阻器"},
    {"电动机", "电动机"}, {"流计单", "电流计"},   {"流表双", "电流表"}, {"压表双", "电压表"},
    {"多用表", "多用表"}, {"二极管", "二极管"},   {"接线柱", "接线柱"}, {"温变电灯", "变阻电灯"},
    {"电阻测试", "电阻丝"}, {"电热烧瓶", "电热烧瓶"}, {"注释", "注释"}, {"箭头", "箭头"},
    {"画笔", "画笔"},
}};

constexpr std::array<BoxEntry, 17> kSchematicBox{{
    {"电源", "电源"},   {"交流电源", "交流"}, {"开关", "开关"},     {"双掷", "开关"},
    {"电灯", "电灯"},   {"电铃", "电铃"},     {"电阻", "电阻"},     {"电阻箱", "电阻箱"},
    {"变阻器", "变阻器"}, {"电动机", "电动机"}, {"流计单", "电流计"}, {"流表双", "电流表"},
    {"压表双", "电压表"}, {"二极管", "二极管"}, {"注释", "注释"},     {"箭头", "箭头"},
    {"画笔", "画笔"},
}};

constexpr std::array<BoxEntry, 14> kHouseholdBox{{
    {"进户二线", "进户二线"}, {"进户三线", "进户三线"}, {"电能表", "电能表"},
    {"空气开关", "空气开关"}, {"漏保开关", "漏保开关"}, {"开关", "开关"},
    {"双掷", "双掷开关"},     {"电灯", "电灯"},         {"二孔插座", "二孔插座"},
    {"三孔插座", "三孔插座"}, {"接地", "接地"},         {"注释", "注释"},
    {"箭头", "箭头"},         {"画笔", "画笔"},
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

const KindInfo* find_kind(LabType lab, std::string_view kind) {
    for (const auto& k : kinds_of(lab))
        if (k.kind == kind) return &k;
    return nullptr;
}

int first_orientation_code(LabType lab, std::string_view kind, int phase_naming) {
    if (lab == LabType::Apparatus || lab == LabType::Diagram) return 0;
    const KindInfo* k = find_kind(lab, kind);
    if (!k) return 0;
    if (lab == LabType::Household && phase_naming != 1) {
        if (kind == "进户二线") return 1;
        if (kind == "进户三线") return 2;
    }
    return k->first_code;
}

BodyBox apparatus_body_box(const Component& c) {
    if (c.kind == "电源") {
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

bool is_apparatus_meter_kind(std::string_view kind) {
    return kind == "流计单" || kind == "流表单" || kind == "流表双" || kind == "压表单" ||
           kind == "压表双";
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
