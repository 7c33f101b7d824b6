// The kinds of component of every workbench, as tables: kind text, the word
// instance names are made of, the label prefix, the counter slot, the
// single-instance rule, body size and placing offsets, and the component box
// of each workbench in its order.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/kinds.h"
#include "core/model.h"
#include "core/workbench.h"

namespace vt {

struct KindInfo {
    KindId kind = KindId::None;
    std::string_view name_word;     // instance names are name_word + number ("电流表1")
    std::string_view label_prefix;  // labels are prefix + number ("A1")
    int slot = 0;                   // KindCounters slot (core/kinds.h kind_slot), 0 none
    bool single_instance = false;   // a second one is refused while the slot is not 0
    std::string_view refusal;       // notice shown when a second one is refused
    // Size in pixels. Apparatus: the body box is x .. x + width, y + body_top ..
    // y + height (the supply's box depends on its type: apparatus_body_box).
    // Schematic: the 2×2-cell symbol box. Household: width and height stored
    // in the component.
    int width = 0;
    int height = 0;
    int body_top = 0;
    // Placing: apparatus position = press point − (place_dx, place_dy) pixels;
    // grid boards: top-left cell = pressed node − (place_dx, place_dy) cells.
    int place_dx = 0;
    int place_dy = 0;
    // Grid boards: the OrientationCode a new component gets (household service
    // entries: the code used while phase naming is on; see first_orientation_code).
    int first_code = 0;
};

// The kind's entry for a workbench, nullptr when the workbench has no such kind.
// The apparatus lab also knows "流表单" and "压表单" (reached only by conversion).
const KindInfo* find_kind(LabType lab, KindId kind);

// Every kind of a workbench in slot order (apparatus: the two converted meter
// kinds last). Empty for the diagram.
std::span<const KindInfo> kinds_of(LabType lab);

// The first OrientationCode of a kind on a grid board (0 on the apparatus lab and
// for unknown kinds); the household service entries depend on phase naming.
int first_orientation_code(LabType lab, KindId kind, bool phase_naming);

// Body box of an apparatus component in pixels relative to its position, both
// bounds inclusive: x .. x + width, y + top .. y + height. Unknown kinds: all 0.
struct BodyBox {
    int width = 0;
    int top = 0;
    int height = 0;
};
BodyBox apparatus_body_box(const Component& c);

// One entry of a component box: the tool text it selects and its caption.
struct BoxEntry {
    Tool tool;
    std::string_view caption;
};
// The component box of a workbench in display order (apparatus 21 entries,
// schematic 17, household 14).
std::span<const BoxEntry> component_box(LabType lab);

// Notice of the household lab when a second service entry of the same kind is placed.
inline constexpr std::string_view HOUSEHOLD_SECOND_SUPPLY_REFUSAL = "家电电路图目前只支持一个电源。";

// True for the five meter kinds of the apparatus lab: "流计单", "流表单", "流表双",
// "压表单" and "压表双" (the multimeter is not one of them).
bool is_apparatus_meter_kind(KindId kind);

// Text names of the supply types, diode colours and test-stand metals.
std::string_view supply_type_name(int type);          // "" outside 0..7
std::string_view diode_colour_name(int colour);       // "" outside 0..2
std::string_view test_stand_metal_name(int metal);    // "" outside 1..5

}  // namespace vt
