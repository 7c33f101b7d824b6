// The texts the schematic board shows in its hint box 手绘提示超级编辑框 and
// on its component page, as the program's own words.
#pragma once

#include <string>
#include <string_view>

#include "core/workbench.h"

namespace vt {

inline constexpr std::string_view SCHEMATIC_SELECT_HINT =
    "选择工具用于选择元件，操作开关开合，也用于移动元件、注释文字、箭头、画笔画的线、绘图区。右击绘图区可快速切换到选择工具。";
inline constexpr std::string_view SCHEMATIC_WIRE_HINT =
    "画导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点视为跨过，"
    "右击或双击可结束画线。\r\n停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前点击右下角彩条可预设导线颜色。";
inline constexpr std::string_view SCHEMATIC_DELETE_HINT =
    "删除工具用法：单击某元件、导线、注释、箭头、画笔画的线，可将其删除。双击空白处可删除所有导线、注释文字、箭头、画笔画的线。"
    "\r\n取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。";
inline constexpr std::string_view SCHEMATIC_PLACING_HINT =
    "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、旋转元件。"
    "\r\n停止放置：右击绘图区可停止放置，并切换到选择工具。";
inline constexpr std::string_view SCHEMATIC_GRID_ICON_HINT =
    "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标";

// The help of the component page (手绘元说明标签).
inline constexpr std::string_view SCHEMATIC_COMPONENT_HELP =
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）";

// The hint of a tool when it is chosen.
inline std::string_view schematic_tool_hint(Tool tool) {
    switch (tool.id) {
        case ToolId::Select: return SCHEMATIC_SELECT_HINT;
        case ToolId::Wire: return SCHEMATIC_WIRE_HINT;
        case ToolId::Delete: return SCHEMATIC_DELETE_HINT;
        case ToolId::Place: return SCHEMATIC_PLACING_HINT;
        default: return {};
    }
}

// The hint of the colour bars, by the current tool.
inline std::string_view schematic_colour_bar_hint(Tool tool) {
    switch (tool.id) {
        case ToolId::Arrow: return "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。";
        case ToolId::Annotation: return "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。";
        case ToolId::Wire: return "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。";
        case ToolId::Pen: return "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。";
        default:
            return "颜料刷子用法： 用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。"
                   "\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。";
    }
}

}  // namespace vt
