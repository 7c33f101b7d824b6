// The place tool: a press on the work area puts a component of the kind
// picked in the component box there, numbered from the lab's kind counters.
#include "apparatus/canvas/tools.h"
#include "catalogue/defaults.h"
#include "catalogue/kinds.h"

namespace vt {

void PlaceTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Component);
    ApparatusLab& lab = c.records;
    const KindId kind = lab.current_tool.kind;
    const KindInfo* info = find_kind(LabType::Apparatus, kind);
    if (info == nullptr || info->slot == 0) return;  // not a kind the component box offers

    c.area.show_settings_page(SettingsPage::Component);
    // The refusal goes by the counter: after a file holding "电源1" was read,
    // a supply is refused although the user placed none.
    if (info->single_instance && lab.counters[info->slot] != 0) {
        c.view.show_notice_and_reset_tool(std::string(info->refusal));
        return;
    }
    // The one multimeter is always number 1, so its probes are "多用表1∧" and "多用表1∨".
    if (kind == KindId::Multimeter)
        lab.counters[info->slot] = 1;
    else
        ++lab.counters[info->slot];
    const int n = lab.counters[info->slot];

    // The press point falls on a fixed spot of the picture; no clamping.
    const RandomSource random = [&c](int lo, int hi) { return c.view.random_int(lo, hi); };
    lab.components.push_back(init_component_defaults(kind, lab.components, LabType::Apparatus, n,
                                                     x - info->place_dx, y - info->place_dy,
                                                     c.display, random));
    lab.selected = static_cast<int>(lab.components.size());

    c.commit(Change::drawing(PanelUpdate::ShowSelected));
}

}  // namespace vt
