// Gesture state of the household board's work area (家电前画板).
//
// A press begins a drag, a wire, an arrow, a pen stroke or a note, the moves
// carry it on and the release (or a right press, a double click or a loss of
// focus) ends it; in between it lives here. The canvas handlers change it, the
// board drawing shows the gesture in progress from it, the double click and
// the energy-meter clock read it.
//
// The drawing-tool settings that the other workbenches share (the current
// colour, pen width and line style, arrow type, head and shaft) and the wire
// numbers (next_wire_id) live in HouseholdLab (core/workbench.h). The arrow,
// pen, note and select gestures are those of the shared drawing tools; the
// note editor's font measures are kept in `note`.
//
// Flags are bools; indices are 1-based into the named array, 0 none.
// Pixel positions are canvas pixels unless a comment says otherwise.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model.h"
#include "workbench/drawing_tools.h"

namespace vt {

// The pointers of the test pen. Which one the board shows is the grip the user
// chose and whether the pen lights: the handlers decide by this value, never by
// comparing pointer objects.
enum class PenCursor : std::uint8_t {
    None,        // the board shows a tool pointer, not the pen
    WrongGrip,   // held without touching the pen's end cap: it never lights
    RightUnlit,  // held correctly, the tip on nothing live
    RightLit,    // held correctly, the tip on a live wire or terminal: the lamp glows
};

// The tool text of the test pen.
inline constexpr std::string_view TEST_PEN_TOOL_TEXT = "测电笔";


struct HouseholdGesture {
    // --- pointer and buttons ------------------------------------------------
    Point press_point;        // last left press; drags of the select tool are measured from it
    bool button_down = false; // after a press of the select, arrow or pen tool until the release

    // --- the shared drawing tools (workbench/drawing_tools.h) -------------------
    ArrowGesture arrow;       // the arrow being drawn from its press point
    PenGesture pen;           // the stroke being drawn, and the drawing the next stroke may join
    NoteEditorState note;     // the note editor 家电注释编辑框: `editing` while the note tool takes text
    // What the select tool holds: a pen drawing, an arrow, a note or a part,
    // where it was at the press and where it is dragged.
    SelectGrab grab;

    // --- the whole board dragged ---------------------------------------------------
    bool board_scrolling = false;  // the select tool drags the whole board
    Point scroll_offset;           // the pointer offset of that drag; the board is drawn shifted by it

    // --- wire in progress -----------------------------------------------------
    bool wire_drawing = false;     // a wire is begun and not yet finished
    Wire wire_in_progress;         // its number, grid points and colour (no end names)
    GridPoint last_wire_point;     // the last point taken into it
    // The wire is laid on the board only when it is finished; while it is
    // drawn the board is untouched. Set when the node where it began will get
    // a dot then, which the drawing shows meanwhile.
    bool wire_start_dot = false;

    // --- other ------------------------------------------------------------------
    bool delete_hit = false;       // the last delete press removed something
    PenCursor pen_cursor = PenCursor::None;

    // What the select tool has moved since its press (the drawing shows a
    // moved note, arrow or part at its drag position; the meter clock waits).
    bool component_moved() const { return grab.moved && grab.component > 0; }
    bool annotation_moved() const { return grab.moved && grab.annotation > 0; }
    bool arrow_moved() const { return grab.moved && grab.arrow > 0; }
    bool drawing_moved() const { return grab.moved && grab.pen_drawing > 0; }
};

// Ends every gesture and forgets what was held, as clearing the board and
// closing the window require: no drag, wire, board scroll, stroke or note is
// left in progress, and a wire being drawn is dropped with its points. The
// annotation font's measures, the pen pointer and the settings page are kept.
void end_household_gestures(HouseholdGesture& gesture);

}  // namespace vt
