// The household board's display settings as rows of the shared settings
// menus: the naming of the supply conductors (XDYMM) and whether the part
// labels are shown (XSJDM). Each row sets its field and writes its key; the
// household window then redraws, and for the naming recodes the service
// entries as one edit of the board.
#pragma once

#include <vector>

#include "workbench/settings_menus.h"

namespace vt {

// In menu order: "电源线命名习惯" (相线、中性线、保护线 / 火线、零线、地线),
// then "元件名标签显隐" (显示元件名 / 隐藏元件名).
const std::vector<SettingsMenuRow>& household_settings_menus();

}  // namespace vt
