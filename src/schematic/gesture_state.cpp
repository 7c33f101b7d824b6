#include "schematic/gesture_state.h"

namespace vt {

void SchematicGesture::drop_wire() {
    wire_drawing = 0;
    wire_in_progress.points.clear();
    rubber_band = 0;
}

void SchematicGesture::drop_held() {
    held_component = held_annotation = held_arrow = held_pen_drawing = 0;
    held_pen_copy = {};
    component_moved = annotation_moved = arrow_moved = pen_drawing_moved = 0;
    component_detached = 0;
}

void SchematicGesture::drop_scroll() {
    scrolling = 0;
    scroll_dx = scroll_dy = 0;
}

void SchematicGesture::drop_arrow() {
    arrow_in_progress = 0;
    arrow_end_x = arrow_end_y = 0;
}

void SchematicGesture::drop_stroke() {
    stroke_in_progress = 0;
    stroke_record = {};
}

void SchematicGesture::reset() { *this = SchematicGesture{}; }

}  // namespace vt
