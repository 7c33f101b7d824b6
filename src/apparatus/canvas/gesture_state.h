// Gesture state of the apparatus lab's work area (实物前画板).
//
// One plain struct holds everything a mouse gesture carries from its press over
// the moves to its release: the wire being drawn, the probe being carried, what
// the select tool holds, the arrow or pen stroke being drawn and the note being
// typed. The canvas handlers change it; the redraw reads the shape in progress
// from it. Tool settings (colour, widths, arrow and pen settings), the tool
// itself and `multimeter_index` live in ApparatusLab (core/workbench.h); the
// flask-clock flags live in DisplaySettings::flask_clock_shown and
// ApparatusLab::flask_clock (active, frozen); the zeroing marker is drawn from
// DisplaySettings::manual_zeroing alone.
//
// Flags are ints 0 or 1; indices are 1-based into the named array, 0 for none.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace vt {

// A wire attached to something being dragged, copied at the press.
struct HeldWireCopy {
    int wire_index = 0;            // 1-based into ApparatusLab::wires
    std::vector<Point> points;     // the wire's points at the press
    TerminalName start;
    TerminalName end;
    friend bool operator==(const HeldWireCopy&, const HeldWireCopy&) = default;
};

// Copies of the five lab arrays, taken by a select press that hits nothing:
// the whole lab is then dragged from them.
struct DragSnapshot {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;
};

struct ApparatusGesture {
    // --- pointer and buttons ----------------------------------------------
    int press_x = 0;               // last left press; start of an arrow being drawn
    int press_y = 0;
    int last_pointer_x = 0;        // last move over the canvas; the wheel acts here
    int last_pointer_y = 0;
    int button_down = 0;           // left button held after a select, arrow or pen press
    int right_press_consumed = 0;  // the right press cancelled something; the release only clears it

    // --- wire in progress --------------------------------------------------
    int wire_in_progress = 0;
    std::vector<Point> wire_in_progress_points;  // terminal point, press point, one per move
    TerminalName wire_start_terminal;             // "" when none

    // --- multimeter probes -------------------------------------------------
    // (multimeter_index lives in ApparatusLab)
    int carried_probe = 0;         // 0 none, 1 red ("多用表1∧"), 2 black ("多用表1∨")

    // --- what the select tool holds ---------------------------------------
    int held_pen_drawing = 0;                     // index into pen_drawings
    std::vector<PenStroke> held_pen_drawing_strokes;  // its strokes at the press
    int held_arrow = 0;                           // index into arrows
    int held_annotation = 0;                      // index into annotations
    Point held_origin;             // start of the held arrow / position of the held note or component
    int held_wire = 0;             // index into wires; outlives its gesture (see the select tool)
    int held_wire_end = 0;         // one end of held_wire is detached and follows the pointer
    int held_wire_point = 0;       // interior point by which held_wire is held, 0 none
    int held_wire_moved = 0;       // the wire held at an interior point has been bent
    std::vector<Point> held_wire_points;          // the held wire's points at the press
    int held_component = 0;        // the body of the selected component is dragged
    int held_rheostat_slider = 0;
    int held_clip_1 = 0;           // clip 1 of the 电阻测试 stand
    int held_clip_2 = 0;           // clip 2
    int held_part_start = 0;       // slider (state A) or clip (state A / state B) at the press
    int drag_first_move = 0;       // set by a body or clip press, cleared by its first move
    std::vector<HeldWireCopy> held_wires_from;    // start at a moved terminal, other end on a terminal
    std::vector<HeldWireCopy> held_wires_to;      // end at a moved terminal, other end on a terminal
    std::vector<HeldWireCopy> held_wires_loose;   // one end at a moved terminal, the other free
    DragSnapshot drag_snapshot;

    // --- arrows and pen strokes -------------------------------------------
    int arrow_in_progress = 0;
    int arrow_end_x = 0;
    int arrow_end_y = 0;
    int stroke_in_progress = 0;
    PenStroke stroke_in_progress_record;          // press point first
    long long stroke_press_time = 0;              // ms of uptime at the pen press
    long long last_stroke_end_time = 0;           // ms when the last stroke was committed, 0 before
    int current_pen_drawing = 0;                  // drawing a new stroke may join, 0 none

    // --- annotation editor (实物注释编辑框) -------------------------------
    int annotation_editing = 0;    // opened by the annotation tool, waiting for text
    int annotation_editor_width = 0;
    int annotation_editor_height = 0;
    int annotation_margin = 0;     // width of "aaa" in the editor's font
    int annotation_line_height = 0;  // height of "f" in the editor's font
    Point annotation_caret;        // caret inside the editor, read when it gets the focus

    // --- other -------------------------------------------------------------
    int delete_press_hit = 0;      // the last delete press removed something
};

}  // namespace vt
