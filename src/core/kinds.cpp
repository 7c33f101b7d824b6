/*
 * Keeps one table row per component kind, holding its text and its counter slot on the apparatus,
 * schematic and household workbenches, and answers lookups both ways from it. A KindId becomes
 * text or a slot by indexing the row at id minus one, which the compile-time check keeps valid;
 * text goes back to a KindId by a linear search. Streaming a KindId writes its text.
 */
#include "core/kinds.h"

#include <array>
#include <ostream>

namespace vt {
namespace {

using K = KindId;

//  kind, text, apparatus slot, schematic slot, household slot
constexpr std::array<KindRow, 29> kRows{{
    {K::Supply, "电源", 1, 1, 0},
    {K::Switch, "开关", 2, 2, 5},
    {K::Lamp, "电灯", 3, 3, 7},
    {K::Resistor, "电阻", 4, 4, 0},
    {K::Rheostat, "变阻器", 5, 5, 0},
    {K::Motor, "电动机", 6, 6, 0},
    {K::DualAmmeter, "流表双", 7, 7, 0},
    {K::DualVoltmeter, "压表双", 8, 8, 0},
    {K::Galvanometer, "流计单", 9, 9, 0},
    {K::ResistanceBox, "电阻箱", 10, 10, 0},
    {K::Multimeter, "多用表", 11, 0, 0},
    {K::ChangeOver, "双掷", 12, 12, 6},
    {K::Bell, "电铃", 13, 13, 0},
    {K::Diode, "二极管", 14, 14, 0},
    {K::Post, "接线柱", 15, 0, 0},
    {K::VariableLamp, "温变电灯", 16, 0, 0},
    {K::TestStand, "电阻测试", 17, 0, 0},
    {K::Flask, "电热烧瓶", 18, 0, 0},
    {K::SingleAmmeter, "流表单", 7, 0, 0},
    {K::SingleVoltmeter, "压表单", 8, 0, 0},
    {K::AcSupply, "交流电源", 0, 15, 0},
    {K::TwoWireEntry, "进户二线", 0, 0, 1},
    {K::ThreeWireEntry, "进户三线", 0, 0, 2},
    {K::EnergyMeter, "电能表", 0, 0, 3},
    {K::Earth, "接地", 0, 0, 4},
    {K::Breaker, "空气开关", 0, 0, 8},
    {K::ResidualCurrentSwitch, "漏保开关", 0, 0, 9},
    {K::TwoPinSocket, "二孔插座", 0, 0, 10},
    {K::ThreePinSocket, "三孔插座", 0, 0, 11},
}};

// Row i must hold KindId i + 1, because kind_text and kind_slot index kRows[id - 1]; the
// static_assert below stops the build if a row is moved or left out.
constexpr bool rows_in_enum_order() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i + 1) return false;
    return true;
}
static_assert(rows_in_enum_order(), "kRows must list the kinds in KindId order");

}  // namespace

std::span<const KindRow> kind_rows() { return kRows; }

std::string_view kind_text(KindId kind) {
    const auto i = static_cast<std::size_t>(kind);
    // Index 0 (KindId::None) or any value past the last row yields an empty view.
    return i >= 1 && i <= kRows.size() ? kRows[i - 1].text : std::string_view();
}

std::optional<KindId> kind_from_text(std::string_view text) {
    for (const KindRow& r : kRows)
        if (r.text == text) return r.id;
    return std::nullopt;
}

int kind_slot(LabType lab, KindId kind) {
    const auto i = static_cast<std::size_t>(kind);
    // Ids outside the table get 0 before any indexing. For example, Switch on Household reads the
    // household column, 5, and AcSupply on Apparatus reads 0.
    if (i < 1 || i > kRows.size()) return 0;
    const KindRow& r = kRows[i - 1];
    switch (lab) {
        case LabType::Apparatus: return r.apparatus_slot;
        case LabType::Schematic: return r.schematic_slot;
        case LabType::Household: return r.household_slot;
        case LabType::Diagram: return 0;
    }
    return 0;
}

std::ostream& operator<<(std::ostream& os, KindId kind) { return os << kind_text(kind); }

int instance_number(const std::string& name) {
    std::size_t end = name.size();
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == end) return 0;
    // Names are short; guard against absurd digit runs rather than overflow.
    int n = 0;
    for (std::size_t i = start; i < end; ++i) {
        // Stops adding digits once n passes 100000000, so n * 10 + 9 never exceeds an int; "开关007"
        // gives 7.
        if (n > 100000000) return n;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace vt
