// The mouse on the schematic board's drawing area 手绘前画板, and the turning
// of the selected symbol: the handlers of the canvas events, placing a
// component snapped to the grid, the orthogonal wire tool drawn node by node,
// and the four turn and flip commands of the settings panel.
//
// Pixel coordinates are those of the drawing area; grid node (c, r) lies at
// (origin x + 30c, origin y + 30r) of the grid of the last repaint.
#pragma once

#include "schematic/schematic_view.h"

namespace vt {

// ---- canvas events ------------------------------------------------------------------

// Left press: commits a note being typed, records the press point and
// dispatches on the current tool (placing a kind, the wire tool).
void on_schematic_front_canvas_left_mouse_pressed(SchematicContext& c, int x, int y);
// Pointer moved: while a wire is being drawn, its rubber band follows.
void on_schematic_front_canvas_mouse_moved(SchematicContext& c, int x, int y);
// Right press, for every tool: ends or leaves the wire tool, closes the note
// being typed or leaves a tool for the select tool; nothing with the select tool.
void on_schematic_front_canvas_right_mouse_pressed(SchematicContext& c, int x, int y);
// Double click: ends the wire being drawn.
void on_schematic_front_canvas_double_clicked(SchematicContext& c, int x, int y);
// The drawing area lost the focus: ends the wire being drawn.
void on_schematic_front_canvas_lost_focus(SchematicContext& c);

// ---- tools ----------------------------------------------------------------------------

// The select tool becomes current: a note being typed is committed and the
// tool box follows (SchematicView::show_select_tool).
void reset_schematic_tools(SchematicContext& c);

// Places a component of the current tool's kind with its symbol centred on
// the node nearest the press, kept inside the grid; a press on an existing
// symbol selects that one and returns to the select tool instead.
void place_schematic_component(SchematicContext& c, int x, int y);

// The wire tool's press: starts a wire on a terminal or a wire, adds a bend
// on any other node (straightened to a row or a column), ends the wire on a
// terminal or a wire.
void schematic_wire_tool_press(SchematicContext& c, int x, int y);
// The rubber band from the wire's last node towards the pointer.
void schematic_wire_rubber_band(SchematicContext& c, int x, int y);
// Ends the wire being drawn where it stands: a wire of two points or more
// stays on the board (its last end may be free); a shorter one leaves no
// trace of its number.
void finish_schematic_wire(SchematicContext& c);

// ---- turning the selected symbol -------------------------------------------------------

// The four commands of the component page (手绘逆时针标签, 手绘顺时针标签,
// 手绘上下翻标签, 手绘左右翻标签): back to the select tool; with a component
// selected, it lets go of its connections, takes its new orientation code and
// state, connects again where its terminals now lie and one snapshot is taken.
void on_schematic_rotate_ccw_label_pressed(SchematicContext& c);
void on_schematic_rotate_cw_label_pressed(SchematicContext& c);
void on_schematic_flip_vertical_label_pressed(SchematicContext& c);
void on_schematic_flip_horizontal_label_pressed(SchematicContext& c);

// ---- queries ---------------------------------------------------------------------------

// True when the board holds no component, wire, junction, note or arrow (pen
// drawings are not counted).
bool is_schematic_board_empty(const SchematicBoard& board);

}  // namespace vt
