/*
 * Resets a household gesture to defaults, keeping only the note editor's margin, line height and
 * pen pointer.
 */
#include "household/gesture_state.h"

namespace vt {

void end_household_gestures(HouseholdGesture& gesture) {
    HouseholdGesture fresh;
    fresh.note.margin = gesture.note.margin;
    fresh.note.line_height = gesture.note.line_height;
    fresh.pen_cursor = gesture.pen_cursor;
    gesture = std::move(fresh);
}

}  // namespace vt
