// Placing a part on 家电前画板, and taking one off.
#include <algorithm>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "household/canvas/tools/tools.h"

namespace vt {

PanelUpdate remove_household_component(HouseholdContext& c, int index) {
    HouseholdLab& lab = c.records;
    detach_household_component(lab, index);
    const KindId kind = lab.components[static_cast<std::size_t>(index - 1)].kind;
    if (is_household_service_entry(kind)) lab.counters[kind_slot(LabType::Household, kind)] = 0;
    lab.components.erase(lab.components.begin() + (index - 1));
    if (index == lab.selected) {
        lab.selected = 0;
        return PanelUpdate::Clear;
    }
    if (index < lab.selected) --lab.selected;
    return PanelUpdate::Keep;
}

void HouseholdPlaceTool::press(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    const KindId kind = lab.current_tool.kind;
    c.area.show_settings_page(SettingsPage::Component);

    // A press on a part selects it, but a service entry goes on to replace the other kind of entry.
    if (const int hit = find_household_component_at_point(lab, c.grid, x, y); hit > 0) {
        const KindId hit_kind = lab.components[static_cast<std::size_t>(hit - 1)].kind;
        if (!(is_household_service_entry(kind) && is_household_service_entry(hit_kind) && hit_kind != kind)) {
            lab.selected = hit;
            reset_household_tools(c);
            c.commit({.redraw = false, .panel = PanelUpdate::ShowSelected});
            return;
        }
    }

    const std::optional<GridPoint> node = snap_to_household_grid(c.grid, x, y);
    if (!node) return;
    const KindInfo* info = find_kind(LabType::Household, kind);
    if (!info) return;

    // The part lies wholly on the grid: its top-left node is kept within the
    // columns and rows its footprint leaves, on both sides.
    const int cells_across = info->width / HOUSEHOLD_CELL;
    const int cells_down = info->height / HOUSEHOLD_CELL;
    const int left = std::clamp(node->col - info->place_dx, 0, std::max(0, c.grid.columns - cells_across));
    const int top = std::clamp(node->row - info->place_dy, 0, std::max(0, c.grid.rows - cells_down));

    const int slot = kind_slot(LabType::Household, kind);
    int number = 0;
    if (is_household_service_entry(kind)) {
        // One service entry on the board: the other kind gives way to it, the same kind is refused.
        const KindId other_kind = kind == KindId::TwoWireEntry ? KindId::ThreeWireEntry : KindId::TwoWireEntry;
        const int other = kind_slot(LabType::Household, other_kind);
        if (lab.counters[slot] == 0 && lab.counters[other] != 0) {
            for (std::size_t i = 0; i < lab.components.size(); ++i)
                if (lab.components[i].kind == other_kind) {
                    remove_household_component(c, static_cast<int>(i) + 1);
                    break;
                }
            lab.counters[other] = 0;
        } else if (lab.counters[slot] != 0) {
            c.area.message_box("提示：", std::string(HOUSEHOLD_SECOND_SUPPLY_REFUSAL));
            reset_household_tools(c);
            return;
        }
        lab.counters[slot] = 1;
        number = 1;
    } else {
        number = ++lab.counters[slot];
    }

    Component part = init_component_defaults(kind, lab.components, LabType::Household, number, left, top, c.display,
                                             [](int lo, int) { return lo; });
    lab.components.push_back(std::move(part));
    lab.selected = static_cast<int>(lab.components.size());
    attach_household_component(lab, lab.selected);
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

}  // namespace vt
