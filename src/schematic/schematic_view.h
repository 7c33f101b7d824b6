// What the schematic board's handlers need from the window around them, and
// the state one handler works on.
//
// The handlers (schematic/canvas_handlers.h) change the board's records and
// gesture state and then say what changed through the board's EditCommit
// (workbench/edit_commit.h), whose steps the window implements:
//
//   redraw(bool)       redraw_schematic_board onto the back canvas 手绘后画板
//                      (which also works out the grid the handlers read
//                      next), then show it on 手绘前画板 and keep the note
//                      editor 手绘注释编辑框 above it when it is visible;
//   update_panel(p)    ShowSelected: show_component_in_settings_panel for the
//                      schematic board and board.selected (its name, kind and
//                      help text on page 0 of 手绘选择夹); Clear: empty those
//                      texts;
//   take_snapshot()    the default: one undo snapshot of the board's records.
//
// The schematic board has no analysis: the commit's analyse step is never
// needed, and a Change::electrical() runs as redraw -> panel -> snapshot.
//
// Everything else a handler needs from the window is SchematicView. The
// handlers never open a message box and never change a pointer; they measure
// with the grid of the last repaint, and only the arrow tool asks for the
// size of the work area (an arrow is stored when it nears an edge).
#pragma once

#include <string>

#include "core/workbench.h"
#include "schematic/gesture_state.h"
#include "schematic/grid.h"
#include "workbench/drawing_tools.h"
#include "workbench/settings_page.h"
#include "workbench/edit_commit.h"

namespace vt {


class SchematicView {
public:
    virtual ~SchematicView() = default;

    // Shows a page of the settings tab 手绘选择夹.
    virtual void show_settings_page(SettingsPage page) = 0;

    // Turns the text of the note editor 手绘注释编辑框 into a note, when the
    // editor is visible and holds more than spaces (the note is appended, the
    // board redrawn and a snapshot taken, through the commit); the editor is
    // hidden and emptied. Does nothing while the editor is hidden.
    virtual void commit_note() = 0;

    // The select tool has become current (board.current_tool already says
    // so): 手绘_选择 checked, 手绘_删除, 手绘_导线 and every component button
    // unchecked, the select pointer over 手绘前画板, page 0 of 手绘选择夹 and
    // the select tool's hint in 手绘提示超级编辑框.
    virtual void show_select_tool() = 0;

    // Shows the note editor 手绘注释编辑框 empty at the place, in the text
    // colour, gives it the focus and returns where its caret stands inside it.
    virtual Point open_note_editor(const NotePlacement& at, Colour text_colour) = 0;

    // The free-curve pen stroke grew: draw it, whose points are relative to
    // the origin, over the picture shown without repainting the board.
    virtual void draw_stroke_over_picture(const PenStroke& stroke, DrawingOrigin origin) = 0;

    // Writes the text into the hint box 手绘提示超级编辑框 unless it shows it already.
    virtual void show_hint(const std::string& text) = 0;

    // Width and height of 手绘前画板 in pixels.
    virtual int work_area_width() const = 0;
    virtual int work_area_height() const = 0;

    // Milliseconds of a monotonic clock (pen strokes are grouped by it).
    virtual long long now_ms() = 0;
};

// The state a handler works on: the board's records, its gesture state, the
// window, the board's edit commit and the grid of the last repaint, in the
// order every workbench's context keeps its fields.
struct SchematicContext {
    SchematicBoard& records;
    SchematicGesture& gesture;
    SchematicView& view;
    EditCommit& edit;
    const SchematicGrid& grid;

    void commit(const Change& change) { edit.commit(change); }
};

}  // namespace vt
