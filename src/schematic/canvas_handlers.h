// The mouse on the schematic board's work area 手绘前画板, and the turning
// of the selected symbol: the handlers of the canvas events, each handing the
// event to the current tool (schematic/tools), and the four turn and flip
// commands of the settings panel.
//
// Pixel coordinates are those of the work area; grid node (c, r) lies at
// (origin x + 30c, origin y + 30r) of the grid of the last repaint.
#pragma once

#include "schematic/schematic_context.h"

namespace vt {

// The numbers of the board's arrow and pen tools.
inline constexpr DrawingToolParams SCHEMATIC_DRAWING_TOOLS{2, 15, 1500};

// The drawing origin of the board's notes, arrows and strokes: the grid origin.
inline DrawingOrigin schematic_drawing_origin(const SchematicGrid& grid) { return {grid.origin_x, grid.origin_y}; }

// ---- canvas events ------------------------------------------------------------------

// Left press: commits a note being typed, records the press point and hands
// the press to the current tool.
void on_schematic_front_canvas_left_mouse_pressed(SchematicContext& c, int x, int y);
// Pointer moved: the hint of the tool, then the move goes to the tool whose
// gesture is under way (the arrow, the pen stroke, the wire's rubber band),
// else to the current tool (the select tool's drag).
void on_schematic_front_canvas_mouse_moved(SchematicContext& c, int x, int y);
// Left release: goes to the tool whose gesture is under way: stores the
// stroke or the arrow, drops what the select tool holds, or moves the whole
// drawing by whole cells after a scroll drag.
void on_schematic_front_canvas_left_mouse_released(SchematicContext& c, int x, int y);
// Right press, for every tool: ends or leaves the wire tool, closes the note
// being typed or leaves a tool for the select tool; nothing with the select tool.
void on_schematic_front_canvas_right_mouse_pressed(SchematicContext& c, int x, int y);
// Double click: ends the wire being drawn; with the delete tool on empty
// board removes every wire, junction, note, arrow and pen drawing; with the
// select tool operates the switch, change-over switch or rheostat under it.
void on_schematic_front_canvas_double_clicked(SchematicContext& c, int x, int y);
// The work area lost the focus: ends the wire being drawn.
void on_schematic_front_canvas_lost_focus(SchematicContext& c);

// ---- tools ----------------------------------------------------------------------------

// Makes `tool` current, as a click on its radio or box button does: a note
// being typed is committed, a wire being drawn is laid where it stands, and
// the tool shows its page, pointers and hint.
void choose_schematic_tool(SchematicContext& c, Tool tool);
// Back to the select tool (choose_schematic_tool).
void reset_schematic_tools(SchematicContext& c);
// A colour taken from a colour bar: the current colour, and any tool but the
// wire, note, arrow and pen tools gives way to the colour brush.
void pick_schematic_colour(SchematicContext& c, Colour colour);

// Ends the wire being drawn where it stands: a wire of two points or more is
// laid (its start joined, its last end free) with one snapshot; a shorter
// one is dropped and the board stays exactly as it was.
void finish_schematic_wire(SchematicContext& c);

// 1 when of a rheostat's two ends only its "右∨" terminal is in some
// junction, 2 when only its "左∧" terminal is, 0 when both or neither are.
int rheostat_variant_from_junctions(const SchematicBoard& board, int index);
// The orientation code a select-tool double click at (x, y) gives component
// `index` (1-based): switches toggle, change-over switches turn their blade
// by the side clicked, rheostats show only the ends in use or all three
// again. The same code when nothing changes.
int double_clicked_code(const SchematicBoard& board, const SchematicGrid& grid, int index, int x, int y);

// ---- turning the selected symbol -------------------------------------------------------

// The four commands of the component page (手绘逆时针标签, 手绘顺时针标签,
// 手绘上下翻标签, 手绘左右翻标签): back to the select tool; with a component
// selected, it lets go of its connections, takes its new orientation code and
// state, connects again where its terminals now lie and one snapshot is taken.
void on_schematic_rotate_ccw_label_pressed(SchematicContext& c);
void on_schematic_rotate_cw_label_pressed(SchematicContext& c);
void on_schematic_flip_vertical_label_pressed(SchematicContext& c);
void on_schematic_flip_horizontal_label_pressed(SchematicContext& c);

}  // namespace vt
