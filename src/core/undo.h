// Undo history of the three workbenches. Each stack holds the current state on
// top; an undo step drops the top and re-reads the snapshot below it, which
// stays on the stack as the new top.
#pragma once

#include <optional>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Snapshot keys.
inline constexpr const char* UNDO_LAB_TEXT = "操作文本";
inline constexpr const char* UNDO_BURNT_LAMP_UNCHANGED = "灯坏效果";
inline constexpr const char* UNDO_MANUAL_ZEROING = "是否调零";
inline constexpr const char* UNDO_APPARATUS_SELECTED = "当前实物元件号";
inline constexpr const char* UNDO_DIAL_METER_1 = "右击电表名1";
inline constexpr const char* UNDO_DIAL_METER_2 = "右击电表名2";
inline constexpr const char* UNDO_LAST_DIAL_WINDOW = "当前表盘窗号";
inline constexpr const char* UNDO_RESISTANCE_BOX = "右击电阻箱名";
inline constexpr const char* UNDO_MULTIMETER_WINDOW = "有多用表窗";
inline constexpr const char* UNDO_SCHEMATIC_SELECTED = "当前手绘元件号";
inline constexpr const char* UNDO_HOUSEHOLD_SELECTED = "当前家电元件号";

// The key under which a snapshot of the workbench keeps its selected component.
const char* undo_selected_key(LabType lab);

// Pushes the workbench's current state: its lab text, its selected component
// and the entries the workbench adds of its own. It cannot fail.
using UndoEntries = std::vector<std::pair<std::string, std::string>>;
void push_undo_snapshot(WorkbenchRecords& records, const UndoEntries& extra = {});

// The apparatus lab also keeps the display flags that undo restores and the
// names bound to the open instrument windows (the empty text for a window
// that is closed).
UndoEntries apparatus_undo_entries(const ApparatusLab& lab, const DisplaySettings& display);
void push_apparatus_undo_snapshot(ApparatusLab& lab, const DisplaySettings& display);

// One undo step: clears the workbench, drops the top snapshot and reads the one
// below, which stays as the new top; the selected component is restored from
// it (0 when the index no longer fits). Returns that snapshot, for the caller
// to restore what lies outside the workbench records (display flags,
// instrument windows, analysis, panel). Undoing the only snapshot leaves the
// workbench and the stack empty and returns nullopt; with an empty stack
// nothing changes and nullopt is returned. A snapshot that cannot be read
// back is never stepped to: it leaves the history, and the step goes on to
// the one below it.
std::optional<UndoRecord> undo_step(WorkbenchRecords& records);

// The snapshot the next undo step reads back (the one below the top), null
// when that step would use the history up.
const UndoRecord* snapshot_below_top(const WorkbenchRecords& records);

// Reads the history's top back into the workbench, which the caller has
// emptied (clear_records), as undo_step does after dropping the top: an edit
// that cannot be kept is taken back this way. Unreadable snapshots on top are
// dropped as in undo_step; nullopt when the history holds none.
std::optional<UndoRecord> reread_undo_top(WorkbenchRecords& records);

// Empties the workbench's arrays, zeroes its kind counters, its selection, its
// last wire number and its modified flag. It does not touch the undo stack,
// the current tool, the folder and file name, or any setting.
void clear_records(WorkbenchRecords& records);

}  // namespace vt
