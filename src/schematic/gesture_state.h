// Gesture state of the schematic board's work area (手绘前画板).
//
// One plain struct holds what a mouse gesture carries from its press over the
// moves to its release: the wire being drawn with its rubber band, what the
// select tool holds and where it is dragged, the scroll of the whole drawing,
// the arrow and pen stroke being drawn and the note being typed. The canvas
// handlers change it; the board drawing reads the shapes in progress from it.
// The tool, the current colour and the tool settings live in the board's
// records (core/workbench.h). The arrow, the pen, what the select tool holds
// and the note editor are the shared gestures of every workbench
// (workbench/drawing_tools.h).
//
// Each gesture has one way to be dropped; `reset` drops them all (the board is
// cleared, closed or read anew). Dropping only forgets the gesture: what the
// gesture already did to the board stays (a held component detached on its
// first move). A wire being drawn does nothing to the board until it is laid,
// so dropping it leaves the board as it was. The handlers that end a gesture
// properly (finish_schematic_wire, the drops of the select tool) put the
// board in order themselves.
//
// Flags are bools; indices are 1-based into the named list, 0 for none;
// pixel positions are those of the work area.
#pragma once

#include "core/model.h"
#include "workbench/drawing_tools.h"

namespace vt {

struct SchematicGesture {
    // --- pointer and buttons ----------------------------------------------
    int press_x = 0;               // last left press; the reference of every drag
    int press_y = 0;
    bool button_down = false;      // left button went down with the select, arrow or pen tool

    // --- wire in progress --------------------------------------------------
    bool wire_drawing = false;
    Wire wire_in_progress;         // number, grid points, colour; its end names stay empty
    GridPoint last_wire_point;     // last node the wire tool accepted
    bool wire_start_dot = false;   // the node where the wire began gets a dot when it is laid
    bool rubber_band = false;      // the pointer has moved since the last wire press
    int pointer_x = 0;             // where the rubber band ends (before its axis correction)
    int pointer_y = 0;

    // --- what the select tool holds ---------------------------------------
    SelectGrab held;               // the component, note, arrow or pen drawing and its drag

    // --- scrolling the whole drawing --------------------------------------
    bool scrolling = false;
    int scroll_dx = 0;             // added to everything drawn but the grid
    int scroll_dy = 0;

    // --- arrows, pen strokes and notes -------------------------------------
    ArrowGesture arrow;
    PenGesture pen;                // also the pen drawing the next stroke may join
    NoteEditorState note;          // the note being typed and the measures of the editor's font

    // --- other -------------------------------------------------------------
    bool delete_press_hit = false; // the last delete press removed something

    // Forgets the wire being drawn and its rubber band.
    void drop_wire();
    // Forgets what the select tool holds and how far it was dragged.
    void drop_held() { held.drop(); }
    // Ends a scroll: the drawing is shown where it stands.
    void drop_scroll();
    // Forgets an arrow being drawn.
    void drop_arrow() { arrow.drop(); }
    // Forgets a pen stroke being drawn.
    void drop_stroke() { pen.drop_stroke(); }
    // Drops every gesture and forgets the pen drawing the next stroke would
    // join; the measures of the note editor's font are kept.
    void reset();
};

}  // namespace vt
