// The mouse interaction of the apparatus lab's work area 实物前画板: the event
// handlers the window calls (each routes its event to a tool, canvas/tools.h)
// and the routines the tools share. Every
// routine takes the state it works on (ApparatusContext: the lab, the gesture
// state, the display settings and the widget callbacks).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "apparatus/canvas/canvas_context.h"

namespace vt {

// ---- event handlers of 实物前画板 ---------------------------------------------------
void on_apparatus_front_canvas_left_mouse_pressed(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_mouse_moved(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_left_mouse_released(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_double_clicked(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_right_mouse_pressed(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_right_mouse_released(ApparatusContext& c, int x, int y);
void on_apparatus_front_canvas_wheel_scrolled(ApparatusContext& c, int notches);

// Ends the gestures that must not go on while the pointer is outside the work
// area: a wire being drawn, a carried probe, a body drag and a wire drag.
void cancel_pending_apparatus_canvas_operation(ApparatusContext& c);

// Gives up what a gesture has changed in the lab only until it is made: a
// wire being drawn, whose press on a dual-range meter's range terminal set
// the meter's range before the wire existed. An edit that the lab's history
// records (whatever tool, panel or window it comes from) calls this first, so
// that its snapshot never keeps a range that no wire holds.
void give_up_provisional_apparatus_gestures(ApparatusContext& c);

// True when (x, y) lies in the flask clock's box at the top right of the work area.
bool in_flask_clock_box(const ApparatusContext& c, int x, int y);

// ---- annotations ---------------------------------------------------------------------
// (The note being typed is committed, and the editor fitted, by the layer's
// routines: workbench/work_area.h.)
// Opens the note editor at the press point, its first line centred on it.
void open_note_editor(ApparatusContext& c, int x, int y);
// A right press in the editor: the note being typed ends.
void on_note_editor_right_pressed(ApparatusContext& c);

// ---- wire tool -------------------------------------------------------------------------
void cancel_wire_drawing(ApparatusContext& c);
// Ends the wire being drawn at `end` (a terminal, or "" for a free end) and
// commits it, with the panel update the press asks for.
void finish_apparatus_wire(ApparatusContext& c, const TerminalName& end, int ex, int ey,
                           PanelUpdate panel = PanelUpdate::Keep);
int wire_exists_between(const ApparatusLab& lab, const TerminalName& a, const TerminalName& b);

// ---- edits the tools share ---------------------------------------------------------
// Remove or recolour the wire near the point; 1 when there was one. The
// caller commits the change (delete: electrical, recolour: drawing).
int delete_wire_at_point(ApparatusContext& c, int px, int py);
int recolour_wire_at_point(ApparatusContext& c, int px, int py);
// Removes component `index` (1-based) with its wires and commits the change
// without a snapshot of its own being left out: one edit, one commit.
void delete_apparatus_component(ApparatusContext& c, int index);
// Removes component `index` (1-based) with its wires and lets go of what
// names it; returns what the removal changed, for the caller to commit.
Change remove_apparatus_component(ApparatusContext& c, int index);

// Empties the lab: the instrument windows bound to it close, its records are
// cleared (undo history, tool and file stay), every gesture lets go of it and
// the note editor is hidden. The caller commits the redraw and panel.
void empty_apparatus_lab(ApparatusContext& c);

// ---- the select tool's routines --------------------------------------------------------
// Takes the wire held or clicked last (gesture.held.wire) by an end or an
// inner point near (px, py), or marks the first wire with a point near it.
void grab_wire_at_point(ApparatusContext& c, int px, int py);
// True when (px, py) lies on the slider of rheostat `r`.
bool rheostat_slider_holds(const Component& r, int px, int py);
// Copies of the wires of component `name`: `loose` also takes the wires with
// both ends on it, which move whole with it.
void collect_wires_of_component(const std::vector<Wire>& wires, const std::string& name,
                                std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                                std::vector<HeldWireCopy>& loose);
// The dragged end of the held wire let go at (x, y): on a terminal, a busy
// meter range, a probe tip or empty space; then short loose wires go.
void drop_held_wire_end(ApparatusContext& c, int x, int y);
// Keeps the points outside the square of half side `reach` around (a, b).
void remove_points_near(std::vector<Point>& points, int a, int b, int reach);

// ---- multimeter probes ----------------------------------------------------------------
// The multimeter is always "多用表1": its red and black probe.
inline constexpr std::string_view RED_PROBE_TERMINAL = "多用表1∧";
inline constexpr std::string_view BLACK_PROBE_TERMINAL = "多用表1∨";
bool is_probe_terminal(const TerminalName& t);
// A probe touching a terminal is a wire without points; the hit tests and
// the wire collectors leave it alone.
bool is_probe_contact(const Wire& w);
// The select press that puts the carried probe down at (x, y).
void drop_carried_probe(ApparatusContext& c, int x, int y);

// ---- hover hints -----------------------------------------------------------------------
// The hint box after a pointer move: the wire tool's or the delete tool's
// instructions, the placing instructions on a lab without wires, or the hint
// of the last solve.
void update_apparatus_hint_box(ApparatusContext& c);

// ---- wires following a moved terminal ----------------------------------------------
// Empties the three lists and fills them with copies of the wires (probe
// contacts left out) that `here` says end on the part being moved: `from`
// starts on it and ends on another terminal, `to` ends on it and starts on
// another terminal, `loose` has one end on it and the other free, and with
// `both_ends_whole` also the wires with both ends on it.
void collect_held_wires(const std::vector<Wire>& wires, const std::function<bool(const TerminalName&)>& here,
                        bool both_ends_whole, std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                        std::vector<HeldWireCopy>& loose);
// Empties the three lists and fills them with copies of the wires at `terminal`
// (probe contacts left out): `from` starts there and ends on another terminal,
// `to` ends there and starts on another terminal, `loose` has its other end free.
void collect_wires_at_terminal(const std::vector<Wire>& wires, const TerminalName& terminal,
                               std::vector<HeldWireCopy>& from, std::vector<HeldWireCopy>& to,
                               std::vector<HeldWireCopy>& loose);
// The terminal moved by dx pixels from where the held wire copies were taken:
// on the first move of a gesture (drag_first_move) the multimeter probes that
// rest on it are lifted off and their wires removed; then the held wires
// follow. Returns 1 when probes were lifted (the circuit changed).
int update_probe_wires_for_moved_terminal(ApparatusContext& c, const TerminalName& terminal, int dx);
// Lifts the probe(s) that wire `wire_index` (1-based) touches and sets the
// matching flag to 1 (never back to 0).
void mark_probe_on_wire(ApparatusContext& c, int wire_index, int& red_marked, int& black_marked);
// Removes every wire of a marked probe; the held copies keep naming their wires.
void rebuild_probe_wires(ApparatusContext& c, int red_marked, int black_marked);
// Removes the wires `remove` picks, the others keeping their order. What the
// gesture state remembers of wires by index (the wire the select tool holds
// or clicked last, the copies of a drag) follows its wire, or lets go of it
// when that wire went, so no later press acts on a wire that is gone or on
// another wire that took its place. Returns how many wires went.
int erase_apparatus_wires(ApparatusContext& c, const std::function<bool(const Wire&)>& remove);
// Sets the held wires from their copies for a move by (dx, dy): loose wires
// move whole, the others stretch with their far end fixed and are smoothed;
// at no offset at all every wire has its press-time path back as it was.
void shift_attached_wire_points(ApparatusContext& c, int dx, int dy);
// A new wire length moved the clips of test stand `index` (1-based) by these
// pixels: the wires on each moved clip follow it, probes on it are lifted off.
void follow_moved_test_stand_clips(ApparatusContext& c, int index, int clip1_shift, int clip2_shift);

}  // namespace vt
