/*
 * Holds the drops that clear several fields at once and reset, which rebuilds the whole struct
 * from defaults but carries the note editor's font measures across.
 */
#include "schematic/gesture_state.h"

namespace vt {

void SchematicGesture::drop_wire() {
    wire_drawing = false;
    wire_in_progress.points.clear();
    wire_start_dot = false;
    rubber_band = false;
}

void SchematicGesture::drop_scroll() {
    scrolling = false;
    scroll_dx = scroll_dy = 0;
}

void SchematicGesture::reset() {
    NoteEditorState measures;
    measures.margin = note.margin;
    measures.line_height = note.line_height;
    *this = SchematicGesture{};
    note = measures;
}

}  // namespace vt
