// Gesture state of the household board's drawing area (家电前画板).
//
// A press begins a drag, a wire, an arrow, a pen stroke or a note, the moves
// carry it on and the release (or a right press, a double click or a loss of
// focus) ends it; in between it lives here. The canvas handlers change it, the
// board drawing shows the gesture in progress from it, the double click and
// the energy-meter clock read it.
//
// The drawing-tool settings that the other workbenches share (the current
// colour, pen width and line style, arrow type, head and shaft) and the wire
// numbers (next_wire_id) live in HouseholdLab (core/workbench.h); the
// annotation font's measures are kept here.
//
// Flags are ints 0 or 1; indices are 1-based into the named array, 0 none.
// Pixel positions are canvas pixels unless a comment says otherwise.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model.h"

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

// The settings pages of 家电选择夹.
enum class HouseholdSettingsPage : int {
    Component = 0,
    Annotation = 1,
    Arrow = 2,
    Pen = 3,
    TestPen = 4,
};

struct HouseholdInteraction {
    // --- pointer and buttons ------------------------------------------------
    Point press_point;        // last left press; also the start of an arrow being drawn
    Point arrow_end;          // current end of the arrow being drawn
    int button_down = 0;      // after a press of the select, arrow or pen tool until the release
    int arrow_started = 0;    // the arrow drag has left the press point by 2 px or more

    // --- what the select tool holds -------------------------------------------
    int dragged_component = 0;
    int dragged_annotation = 0;
    int dragged_arrow = 0;
    int dragged_drawing = 0;       // pen drawing
    int component_moved = 0;       // the held thing has moved since the press
    int annotation_moved = 0;
    int arrow_moved = 0;
    int drawing_moved = 0;
    int component_detached = 0;    // the dragged component left the junctions at its first move
    Point grab_origin;             // the held thing's position at the press
    Point drag_position;           // where that position is now; the drag preview is drawn there
    PenDrawing drawing_copy;       // the held pen drawing as it was at the press
    int board_scrolling = 0;       // the select tool drags the whole board
    Point scroll_offset;           // the pointer offset of that drag; the board is drawn shifted by it

    // --- wire in progress -----------------------------------------------------
    int wire_drawing = 0;          // a wire is begun and not yet finished
    Wire wire_in_progress;         // its number, grid points and colour (no end names)
    GridPoint last_wire_point;     // the last point taken into it

    // --- pen strokes ------------------------------------------------------------
    int stroke_in_progress = 0;
    PenStroke stroke;              // points in pixels relative to the grid origin
    std::int64_t stroke_press_time = 0;  // uptime (ms) of the press that began the stroke
    std::int64_t last_stroke_end = 0;    // uptime (ms) when the last stroke ended, 0 none
    int current_drawing = 0;       // the pen drawing the next stroke may join

    // --- annotation editor (家电注释编辑框) ------------------------------------
    int annotation_input = 0;      // the annotation tool is taking text
    int annotation_box_width = 0;
    int annotation_box_height = 0;
    Point caret_point;             // caret in the editor, read when it gets the focus
    int annotation_margin = 0;     // width of "aaa" in the annotation font
    int annotation_line_height = 0;  // height of "f" in the annotation font

    // --- other ------------------------------------------------------------------
    int delete_hit = 0;            // the last delete press removed something
    PenCursor pen_cursor = PenCursor::None;
    HouseholdSettingsPage settings_page = HouseholdSettingsPage::Component;
};

// Ends every gesture and forgets what was held, as clearing the board and
// closing the window require: no drag, wire, board scroll, stroke or note is
// left in progress, and a wire being drawn is dropped with its points. The
// annotation font's measures, the pen pointer and the settings page are kept.
void end_household_gestures(HouseholdInteraction& ui);

}  // namespace vt
