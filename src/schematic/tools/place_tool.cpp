// Placing a component on the schematic board.
#include <algorithm>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "schematic/tools/tools.h"

namespace vt {

namespace {

// The column or row of a new symbol box: the pressed node less the kind's
// placing offset, kept so that the whole 2x2 box lies on the grid.
int box_start(int node, int offset, int cells) { return std::clamp(node - offset, 0, std::max(0, cells - 2)); }

}  // namespace

void SchematicPlaceTool::press(SchematicContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Component);
    if (const int hit = find_schematic_component_at_point(c.records, c.grid, x, y)) {
        c.records.selected = hit;
        reset_schematic_tools(c);
        c.edit.commit(SHOW_SELECTION);
        return;
    }
    const KindId kind = c.records.current_tool.kind;
    const KindInfo* info = find_kind(LabType::Schematic, kind);
    if (!info) return;  // not a kind of this board
    const auto node = snap_to_schematic_grid(c.grid, x, y);
    if (!node) return;
    const int col = box_start(node->col, info->place_dx, c.grid.columns);
    const int row = box_start(node->row, info->place_dy, c.grid.rows);

    const int slot = kind_slot(LabType::Schematic, kind);
    const int n = slot > 0 ? ++c.records.counters[slot] : 0;
    c.records.components.push_back(
        init_component_defaults(kind, c.records.components, LabType::Schematic, n, col, row, DisplaySettings{}, {}));
    c.records.selected = static_cast<int>(c.records.components.size());
    attach_schematic_component(c.records, c.records.selected);
    c.edit.commit(Change::drawing(PanelUpdate::ShowSelected));
}

}  // namespace vt
