/*
 * Maps a component kind text to its counter slot on each workbench by scanning a fixed table per
 * lab, and takes the trailing number from an instance name. Callers use the two together: the slot
 * picks the counter a component feeds, and the number is the value compared there.
 */
#include "core/kind_slots.h"

#include <array>
#include <string_view>

namespace vt {
namespace {

struct SlotEntry {
    std::string_view kind;
    int slot;
};

// The last two entries reuse slots 7 and 8, so a single-range meter is counted with its dual-range
// twin.
constexpr std::array<SlotEntry, 20> kApparatusSlots{{
    {"电源", 1},     {"开关", 2},     {"电灯", 3},       {"电阻", 4},       {"变阻器", 5},
    {"电动机", 6},   {"流表双", 7},   {"压表双", 8},     {"流计单", 9},     {"电阻箱", 10},
    {"多用表", 11},  {"双掷", 12},    {"电铃", 13},      {"二极管", 14},    {"接线柱", 15},
    {"温变电灯", 16}, {"电阻测试", 17}, {"电热烧瓶", 18}, {"流表单", 7},     {"压表单", 8},
}};

// Slot 11 is unused on the schematic board.
constexpr std::array<SlotEntry, 14> kSchematicSlots{{
    {"电源", 1},   {"开关", 2},   {"电灯", 3},   {"电阻", 4},   {"变阻器", 5},
    {"电动机", 6}, {"流表双", 7}, {"压表双", 8}, {"流计单", 9}, {"电阻箱", 10},
    {"双掷", 12},  {"电铃", 13},  {"二极管", 14}, {"交流电源", 15},
}};

constexpr std::array<SlotEntry, 11> kHouseholdSlots{{
    {"进户二线", 1}, {"进户三线", 2}, {"电能表", 3},   {"接地", 4},     {"开关", 5},     {"双掷", 6},
    {"电灯", 7},     {"空气开关", 8}, {"漏保开关", 9}, {"二孔插座", 10}, {"三孔插座", 11},
}};

// Linear scan that returns the first matching entry's slot, and 0 when the kind is not in the
// table.
template <std::size_t N>
int find_slot(const std::array<SlotEntry, N>& table, const std::string& kind) {
    for (const auto& e : table)
        if (e.kind == kind) return e.slot;
    return 0;
}

}  // namespace

int kind_slot(LabType lab, const std::string& kind) {
    switch (lab) {
        case LabType::Apparatus: return find_slot(kApparatusSlots, kind);
        case LabType::Schematic: return find_slot(kSchematicSlots, kind);
        case LabType::Household: return find_slot(kHouseholdSlots, kind);
        // The diagram workbench has no table, so every kind gets 0 there.
        case LabType::Diagram: return 0;
    }
    return 0;
}

int instance_number(const std::string& name) {
    std::size_t end = name.size();
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == end) return 0;
    // Names are short; guard against absurd digit runs rather than overflow.
    int n = 0;
    for (std::size_t i = start; i < end; ++i) {
        // Once n passes 100000000 the remaining digits are dropped, because one more step reaches
        // at most 1000000009 and still fits an int; "电源12" walks back over "12" and gives 12.
        if (n > 100000000) return n;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace vt
