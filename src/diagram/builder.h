// The simplified-diagram builder: from the circuit of the apparatus lab or of
// the schematic board to a reduced composite tree and the numbers of its
// drawing. A pure function of its arguments: the workbench is only read, and
// nothing is kept between builds.
#pragma once

#include <string_view>

#include "core/workbench.h"
#include "diagram/diagram_types.h"

namespace vt {

// The texts the window shows when a build is refused.
inline constexpr std::string_view NO_SOURCE_MESSAGE =
    "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr std::string_view NO_SOURCE_TITLE = "提示：";
inline constexpr std::string_view BEYOND_DRAWING_MESSAGE =
    "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline constexpr std::string_view BEYOND_DRAWING_TITLE = "提示";
inline constexpr std::string_view SEVERAL_SOURCES_MESSAGE = "只含一个电源的手绘图，程序才画出简化电路图。";
inline constexpr std::string_view SEVERAL_SOURCES_TITLE = "提示：";
inline constexpr std::string_view CLOSED_BOARD_MESSAGE = "手绘板已关闭，无法根据其生成简化电路图。";
inline constexpr std::string_view CLOSED_BOARD_TITLE = "提示";

// Builds the diagram of `lab` (the apparatus lab's or the schematic board's
// records; any other workbench is refused as having no source).
DiagramResult build_simplified_circuit_diagram(const WorkbenchRecords& lab,
                                               const DiagramOptions& options);

}  // namespace vt
