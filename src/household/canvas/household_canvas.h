// The mouse on the household board's work area 家电前画板, the tools and
// the turning of the selected part. Every routine takes the state it works
// on (HouseholdContext); a handler changes the board's records and says what
// it changed through the board's edit commit, whose analyse step runs the
// household analysis before the redraw and the undo snapshot.
//
// Pixel coordinates are those of 家电前画板; grid nodes are those of the
// grid the last redraw left.
#pragma once

#include <string>
#include <string_view>

#include "core/workbench.h"
#include "household/analysis/household_analysis.h"
#include "household/geometry.h"
#include "household/household_view.h"
#include "household/gesture_state.h"
#include "workbench/edit_commit.h"
#include "workbench/work_area.h"

namespace vt {

// Where the board's notes, arrows and strokes are counted from: the grid origin.
inline DrawingOrigin household_drawing_origin(const HouseholdGrid& grid) { return {grid.origin_x, grid.origin_y}; }

// The state one handler works on, in the order every workbench's context
// keeps its fields.
struct HouseholdContext {
    HouseholdLab& records;
    HouseholdGesture& gesture;
    HouseholdView& view;
    WorkArea& area;
    EditCommit& edit;
    DisplaySettings& display;
    HouseholdGrid& grid;          // the grid of the last redraw
    HouseholdAnalysis& analysis;  // the results of the last analysis

    void commit(const Change& change) { edit.commit(change); }
    // Notes, arrows and strokes are counted from the grid origin.
    DrawingOrigin origin() const { return household_drawing_origin(grid); }
};

// ---- hint texts ----------------------------------------------------------------------

inline constexpr std::string_view HOUSEHOLD_SELECT_HINT =
    "选择工具用于选择元件，操作开关开合，也用于移动元件、注释文字、箭头、画笔画的线、作图区。右击作图区可快速切换到选择工具。";
inline constexpr std::string_view HOUSEHOLD_WIRE_HINT =
    "画导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点视为跨过，"
    "右击或双击可结束画线。\r\n停止画线：画线结束右击作图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前点击右下角彩条可预设导线颜色。";
inline constexpr std::string_view HOUSEHOLD_DELETE_HINT =
    "删除工具用法：单击某元件、导线、注释、箭头、画笔画的线，可将其删除。双击空白处可删除所有导线、注释文字、箭头、"
    "画笔画的线。\r\n取消删除工具：在作图区空白处右击鼠标可切换到选择工具。";
inline constexpr std::string_view HOUSEHOLD_PLACE_HINT =
    "放置元件：点击元件按钮，移动鼠标到作图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、"
    "旋转元件。\r\n停止放置：右击作图区可停止放置，并切换到选择工具。";
inline constexpr std::string_view HOUSEHOLD_GRID_ICON_HINT =
    "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标";
inline constexpr std::string_view HOUSEHOLD_COMPONENT_HELP_TEXT =
    "  翻转、旋转元件：用选择工具单击作图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动作图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击作图区可快速切换到选择工具）";

// The hint shown while the pointer is over a colour bar, by the current tool.
std::string_view household_colour_bar_hint(Tool tool);

// ---- canvas events --------------------------------------------------------------------

// Left press: commits a note being typed, records the press point and hands
// the press to the current tool (household/canvas/tools): it places a part,
// draws a wire, deletes, recolours, swaps the test pen's grip, opens a note,
// starts an arrow or a pen stroke, or with the select tool grabs what lies
// under the pointer (or presses a residual-current switch's test button).
void on_household_front_canvas_left_mouse_pressed(HouseholdContext& c, int x, int y);
// Pointer moved: the hint line, then the tool whose gesture is under way (the
// arrow, stroke or rubber band), else the current tool (test pen, drag).
void on_household_front_canvas_mouse_moved(HouseholdContext& c, int x, int y);
// Left release: files a stroke, commits an arrow, drops what was dragged.
void on_household_front_canvas_left_mouse_released(HouseholdContext& c, int x, int y);
// Right press: ends a wire, a note being typed or the tool in use.
void on_household_front_canvas_right_mouse_pressed(HouseholdContext& c);
// 家电前画板 lost the focus: a wire being drawn is finished.
void on_household_front_canvas_lost_focus(HouseholdContext& c);
// Double click: finishes a wire; with the select tool operates the part under
// the pointer; with the delete tool on empty space clears everything but the parts.
void on_household_front_canvas_double_clicked(HouseholdContext& c, int x, int y);

// ---- tools ----------------------------------------------------------------------------------

// Makes `tool` current, as a click on its radio or box button does: a note
// being typed is committed and the tool shows its page, pointers and hint.
void choose_household_tool(HouseholdContext& c, Tool tool);
// Back to the select tool.
void reset_household_tools(HouseholdContext& c);
// A colour taken from a colour bar: the current colour, and any tool but the
// wire, annotation, arrow and pen tools becomes the recolour tool.
void pick_household_colour(HouseholdContext& c, Colour colour);
// A grip chosen on the test-pen page: the test pen becomes the tool with the
// right grip (unlit) or the wrong grip.
void choose_household_test_pen(HouseholdContext& c, bool held_correctly);
// The grip label of the test-pen page: page 0, the select tool and both grip pictures.
void leave_household_test_pen(HouseholdContext& c);
// The grid icon was double-clicked: the dotted grid is shown or hidden.
void toggle_household_grid(HouseholdContext& c);

// ---- turning the selected part -------------------------------------------------------------------

enum class HouseholdTurn { Clockwise, CounterClockwise, FlipVertical, FlipHorizontal };
// The code a turn or flip gives; 0 for a code outside 1 .. 39.
int turned_household_code(HouseholdTurn turn, int code);
// The four labels of the component page: back to the select tool; with a part
// selected, it leaves its junctions, takes its new code and state, joins again
// where its terminals now lie and is analysed, shown and snapshotted once.
void turn_household_component(HouseholdContext& c, HouseholdTurn turn);

// ---- the board as a whole ---------------------------------------------------------------------------

// Empties the board: records, analysis results and every gesture; the panel,
// hint box and note editor are emptied and the board is drawn empty. The tool
// and the undo history stay.
void clear_household_lab(HouseholdContext& c);

// One tick of the energy-meter clock: the loaded meters turn unless the
// analysis or a gesture that paints its own feedback holds them; the board is
// redrawn only when a meter face changed.
void household_meter_clock_tick(HouseholdContext& c);

}  // namespace vt
