// The hint box as the pointer moves over the work area, and the select
// tool's mouse wheel on a rheostat's slider.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "apparatus/canvas/tools.h"
#include "apparatus/render/hint_lines.h"
#include "catalogue/kind_fields.h"
#include "core/records.h"

namespace vt {

void update_apparatus_hint_box(ApparatusContext& c) {
    const ApparatusLab& lab = c.records;
    // A wire under way shows the wire tool's instructions whatever tool is
    // current; otherwise the current tool may have its own.
    std::optional<std::string_view> tool_hint = c.tools[ToolId::Wire].hint(c);
    if (!tool_hint) tool_hint = c.tools.current(lab).hint(c);
    if (tool_hint)
        c.area.show_hint(std::string(*tool_hint));
    else if (lab.wires.empty())
        c.area.show_hint(DEFAULT_HINT_TEXT);
    else if (!lab.hint_text.empty())
        c.area.show_hint(filter_hint_text(lab.circuit_hints_hidden, lab.hint_text));
}

void SelectTool::wheel(ApparatusContext& c, int notches) {
    ApparatusLab& lab = c.records;
    const ApparatusGesture& g = c.gesture;
    if (g.button_down) return;
    // The slider drawn on top is the one turned.
    for (int i = static_cast<int>(lab.components.size()); i >= 1; --i) {
        Component& r = lab.components[static_cast<std::size_t>(i - 1)];
        if (r.kind != KindId::Rheostat || !rheostat_slider_holds(r, g.last_pointer_x, g.last_pointer_y)) continue;
        // A notch away from the user moves the slider a step towards 0.
        const int was = slider_position(r);
        set_slider_position(r, static_cast<int>(std::clamp(static_cast<long long>(was) - notches, 0LL, 100LL)));
        lab.selected = i;
        // A turn that moved the slider is one step of the history.
        c.commit({.circuit = true, .panel = PanelUpdate::ShowSelected, .snapshot = slider_position(r) != was});
        return;
    }
}

}  // namespace vt
