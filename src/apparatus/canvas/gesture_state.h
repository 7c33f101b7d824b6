// Gesture state of the apparatus lab's work area (实物前画板).
//
// One plain struct holds everything a mouse gesture carries from its press over
// the moves to its release: the wire being drawn, the probe being carried, what
// the select tool holds, the arrow or pen stroke being drawn and the note being
// typed. The canvas handlers change it; the redraw reads the shape in progress
// from it. The arrow, the pen and the notes, arrows and pen drawings the
// select tool holds are the gestures every workbench shares
// (workbench/drawing_tools.h). Tool settings (colour, widths, arrow and pen settings), the tool
// itself and `multimeter_index` live in ApparatusLab (core/workbench.h); the
// flask-clock flags live in DisplaySettings::flask_clock_shown and
// ApparatusLab::flask_clock (active, frozen); the zeroing marker is drawn from
// DisplaySettings::manual_zeroing alone. Each tool's state is a struct of its
// own with one way to let it go. A gesture outlives a change of tool, and the
// redraw, the window and the tests read what is under way, so the gestures'
// state lives here rather than in the tool objects (canvas/tools.h), which
// keep only what no one else reads.
//
// Flags are bools; indices are 1-based into the named array, 0 for none.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"
#include "workbench/drawing_tools.h"

namespace vt {

// A wire attached to something being dragged, copied at the press.
struct HeldWireCopy {
    int wire_index = 0;            // 1-based into ApparatusLab::wires
    std::vector<Point> points;     // the wire's points at the press
    TerminalName start;
    TerminalName end;
    friend bool operator==(const HeldWireCopy&, const HeldWireCopy&) = default;
};

// The wire tool's wire being drawn: a terminal point, the press point and one
// point per move.
struct WireDrawing {
    bool active = false;
    std::vector<Point> points;
    TerminalName start;            // "" when none
    void drop() { *this = {}; }
};

// A multimeter probe carried by the pointer.
struct ProbeCarry {
    int probe = 0;                 // 0 none, 1 red ("多用表1∧"), 2 black ("多用表1∨")
    void drop() { probe = 0; }
};

// What the select tool holds from its press to its release. The copies its
// drags start from (the held component's origin, a slider's or clip's
// position, the whole lab) are the select tool's own (canvas/tools.h); what
// is here the tests, the window, the cancel routine and the routines the
// tools share read as well.
struct HeldItem {
    SelectGrab drawing;            // a note, arrow or pen drawing (moved in the records as it is dragged)
    int wire = 0;                  // index into wires; outlives its gesture (see the select tool)
    bool wire_end = false;         // one end of `wire` is detached and follows the pointer
    int wire_point = 0;            // interior point by which `wire` is held, 0 none
    bool wire_moved = false;       // the wire held at an interior point has been bent
    std::vector<Point> wire_points;          // the held wire's points at the press
    bool component = false;        // the body of the selected component is dragged
    bool rheostat_slider = false;
    bool clip_1 = false;           // clip 1 of the 电阻测试 stand
    bool clip_2 = false;           // clip 2
    bool first_move = false;       // set by a body or clip press, cleared by its first move
    std::vector<HeldWireCopy> wires_from;    // start at a moved terminal, other end on a terminal
    std::vector<HeldWireCopy> wires_to;      // end at a moved terminal, other end on a terminal
    std::vector<HeldWireCopy> wires_loose;   // one end at a moved terminal, the other free
    bool whole_lab = false;        // the press hit nothing: the whole lab is dragged from copies
    // What the drag has done to the lab, for the one undo snapshot its
    // release (or the cancel routine) takes: `modified` tells that the last
    // move left what is held away from where it was at the press (a move
    // back to the press point puts everything back and clears it);
    // `lab_changed` that the gesture changed the lab in a way no move undoes
    // (a wire end taken off its terminal by the press, probes lifted off a
    // moved terminal, the multimeter's probes brought home).
    bool modified = false;
    bool lab_changed = false;
    void drop() { *this = {}; }
};

struct ApparatusGesture {
    // --- pointer and buttons ----------------------------------------------
    int press_x = 0;               // last left press; start of an arrow being drawn
    int press_y = 0;
    int last_pointer_x = 0;        // last move over the canvas; the wheel acts here
    int last_pointer_y = 0;
    bool button_down = false;      // left button held after a select, arrow or pen press
    bool right_press_consumed = false;  // the right press cancelled something; the release only clears it
    bool delete_press_hit = false; // the last delete press removed something

    WireDrawing wire;
    ProbeCarry probe;
    HeldItem held;
    ArrowGesture arrow;            // the arrow tool's arrow from its press point
    PenGesture pen;                // the stroke being drawn and the drawing the next stroke may join
    NoteEditorState note;         // the note editor 实物注释编辑框 and the metrics of its font

    // Lets go of everything that names an item of the lab: the lab was
    // emptied, replaced or stepped back, so no gesture may go on with it.
    void drop_lab_items() {
        wire.drop();
        probe.drop();
        held.drop();
        arrow.drop();
        pen.drop();
    }
};

}  // namespace vt
