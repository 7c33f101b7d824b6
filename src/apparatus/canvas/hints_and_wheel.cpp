// The hint box as the pointer moves over the work area, and the mouse wheel
// on a rheostat's slider.
#include <algorithm>

#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/render/hint_lines.h"
#include "catalogue/kind_fields.h"
#include "core/records.h"

namespace vt {

namespace {

const char* const WIRE_TOOL_HINT =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。";

const char* const DELETE_TOOL_HINT =
    "删除工具用法：单击某元件、导线、注释文字、箭头、画笔画的线，可将其删除。删元件时与之相连的导线也一并删除。    "
    "双击空白区可删除所有导线、注释文字、箭头、画笔画的线。    取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";

}  // namespace

void update_apparatus_hint_box(ApparatusContext& c) {
    const ApparatusLab& lab = c.records;
    if (c.gesture.wire.active == 1)
        c.view.show_hint_box_text(WIRE_TOOL_HINT);
    else if (lab.current_tool == TOOL_DELETE)
        c.view.show_hint_box_text(DELETE_TOOL_HINT);
    else if (lab.wires.empty())
        c.view.show_hint_box_text(DEFAULT_HINT_TEXT);
    else if (!lab.hint_text.empty())
        c.view.show_hint_box_text(filter_hint_text(lab.circuit_hints_hidden == 1, lab.hint_text));
}

void on_apparatus_front_canvas_wheel_scrolled(ApparatusContext& c, int notches) {
    ApparatusLab& lab = c.records;
    const ApparatusGesture& g = c.gesture;
    if (lab.current_tool != TOOL_SELECT || g.button_down != 0) return;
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
