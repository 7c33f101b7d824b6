// The delete tool: a press removes the note, arrow, pen drawing, wire or
// component it hits (a component with its wires); a double click that
// removed nothing with its press clears every wire, note, arrow and pen
// drawing.
#include <optional>

#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/tools.h"
#include "catalogue/panel_content.h"

namespace vt {

namespace {

const char* const DELETE_TOOL_HINT =
    "删除工具用法：单击某元件、导线、注释文字、箭头、画笔画的线，可将其删除。删元件时与之相连的导线也一并删除。    "
    "双击空白区可删除所有导线、注释文字、箭头、画笔画的线。    取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";

}  // namespace

void DeleteTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Component);
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    g.delete_press_hit = false;
    if (delete_drawing_item_at(lab, c.edit, x, y, {}, g.pen.current_drawing)) {
        g.delete_press_hit = true;
        return;
    }

    std::optional<Change> change;
    if (delete_wire_at_point(c, x, y)) {
        change = Change::electrical(PanelUpdate::ShowSelected);
    } else {
        const int count = static_cast<int>(lab.components.size());
        for (int i = 1; i <= count && !change; ++i)
            if (hit_test_component_body(lab.components, i, x, y)) change = remove_apparatus_component(c, i);
    }

    if (!change) return;
    g.delete_press_hit = true;
    // Also when the lab is now empty the history stays: the empty lab is one
    // more step that undo can go back over.
    c.commit(*change);
}

void DeleteTool::double_click(ApparatusContext& c, int, int) {
    ApparatusLab& lab = c.records;
    ApparatusGesture& g = c.gesture;
    if (g.delete_press_hit || (lab.wires.empty() && lab.annotations.empty() && lab.arrows.empty())) return;
    erase_apparatus_wires(c, [](const Wire&) { return true; });
    lab.annotations.clear();
    lab.arrows.clear();
    lab.pen_drawings.clear();
    g.pen.current_drawing = 0;
    reset_unwired_dual_meters(lab.components, lab.wires);
    // An emptied lab keeps its history: the snapshot of the empty lab is
    // one more step that undo goes back over.
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

std::optional<std::string_view> DeleteTool::hint(const ApparatusContext&) const { return DELETE_TOOL_HINT; }

}  // namespace vt
