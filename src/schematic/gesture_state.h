// Gesture state of the schematic board's drawing area (手绘前画板).
//
// One plain struct holds what a mouse gesture carries from its press over the
// moves to its release: the wire being drawn with its rubber band, what the
// select tool holds and where it is dragged, the scroll of the whole drawing,
// the arrow and pen stroke being drawn and the note being typed. The canvas
// handlers change it; the board drawing reads the shapes in progress from it.
// The tool, the current colour and the tool settings live in the board's
// records (core/workbench.h).
//
// Each gesture has one way to be dropped; `reset` drops them all (the board is
// cleared, closed or read anew). Dropping only forgets the gesture: what the
// gesture already did to the board stays (a wire's number recorded where it
// started, a held component detached on its first move). The handlers that
// end a gesture properly (finish_schematic_wire, the drops of the select
// tool) put the board in order themselves.
//
// Flags are ints 0 or 1; indices are 1-based into the named list, 0 for none;
// pixel positions are those of the drawing area.
#pragma once

#include "core/model.h"

namespace vt {

struct SchematicGesture {
    // --- pointer and buttons ----------------------------------------------
    int press_x = 0;               // last left press; start of an arrow and reference of every drag
    int press_y = 0;
    int button_down = 0;           // left button went down with the select, arrow or pen tool

    // --- wire in progress --------------------------------------------------
    int wire_drawing = 0;
    Wire wire_in_progress;         // number, grid points, colour; its end names stay empty
    GridPoint last_wire_point;     // last node the wire tool accepted
    int rubber_band = 0;           // the pointer has moved since the last wire press
    int pointer_x = 0;             // where the rubber band ends (before its axis correction)
    int pointer_y = 0;

    // --- what the select tool holds ---------------------------------------
    int held_component = 0;        // at most one of the four is non-zero
    int held_annotation = 0;
    int held_arrow = 0;
    int held_pen_drawing = 0;
    PenDrawing held_pen_copy;      // the held drawing as it was at the press
    int held_origin_x = 0;         // the held item's position at the press
    int held_origin_y = 0;
    int drag_x = 0;                // where the held arrow, note or component is drawn while dragged
    int drag_y = 0;
    int component_moved = 0;
    int annotation_moved = 0;
    int arrow_moved = 0;
    int pen_drawing_moved = 0;
    int component_detached = 0;    // the held component let go of its junctions on its first move

    // --- scrolling the whole drawing --------------------------------------
    int scrolling = 0;
    int scroll_dx = 0;             // added to everything drawn but the grid
    int scroll_dy = 0;

    // --- arrows and pen strokes -------------------------------------------
    int arrow_in_progress = 0;
    int arrow_end_x = 0;
    int arrow_end_y = 0;
    int stroke_in_progress = 0;
    PenStroke stroke_record;       // points relative to the grid origin
    long long stroke_press_time = 0;
    long long last_stroke_end_time = 0;
    int current_pen_drawing = 0;   // drawing the next stroke may join, 0 none

    // --- other -------------------------------------------------------------
    int delete_press_hit = 0;      // the last delete press removed something
    int annotation_editing = 0;    // the note editor was opened by a press and not yet closed

    // Forgets the wire being drawn and its rubber band.
    void drop_wire();
    // Forgets what the select tool holds and how far it was dragged.
    void drop_held();
    // Ends a scroll: the drawing is shown where it stands.
    void drop_scroll();
    // Forgets an arrow being drawn.
    void drop_arrow();
    // Forgets a pen stroke being drawn.
    void drop_stroke();
    // Drops every gesture and forgets the pen drawing the next stroke would join.
    void reset();
};

}  // namespace vt
