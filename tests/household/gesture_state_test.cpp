/*
 * Sets every gesture field of a HouseholdGesture away from its default, calls
 * end_household_gestures once, and checks that each gesture in progress is cleared while the note
 * margin, line height and pen cursor keep what was set.
 */
#include "household/gesture_state.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(HouseholdGesture, EndingTheGesturesLeavesNothingInProgress) {
    HouseholdGesture ui;
    ui.button_down = ui.board_scrolling = true;
    ui.arrow.armed = ui.arrow.in_progress = true;
    ui.grab.component = 2;
    ui.grab.moved = ui.grab.component_detached = true;
    ui.scroll_offset = {30, -30};
    ui.wire_drawing = true;
    ui.wire_in_progress.number = 7;
    ui.wire_in_progress.points = {{1, 1}, {4, 1}};
    ui.pen.stroke_in_progress = true;
    ui.pen.stroke.points = {{3, 3}};
    ui.pen.current_drawing = 3;
    ui.note.editing = true;
    ui.delete_hit = true;
    // What the tool and the annotation font set survives.
    ui.note.margin = 21;
    ui.note.line_height = 12;
    ui.pen_cursor = PenCursor::RightUnlit;

    end_household_gestures(ui);

    HouseholdGesture expected;
    EXPECT_FALSE(ui.wire_drawing);
    EXPECT_TRUE(ui.wire_in_progress.points.empty());
    // Comparing with a default-built gesture also checks that the wire number 7 is reset, not only
    // the wire's points.
    EXPECT_EQ(ui.wire_in_progress, expected.wire_in_progress);
    EXPECT_EQ(ui.scroll_offset, (Point{0, 0}));
    EXPECT_EQ(ui.pen.current_drawing, 0);
    // Booleans add as 0 or 1, so the sum counts the flags still set and any non-zero total fails.
    EXPECT_EQ(ui.button_down + ui.component_moved() + ui.board_scrolling + ui.grab.component_detached +
                  ui.pen.stroke_in_progress + ui.note.editing + ui.arrow.in_progress + ui.delete_hit,
              0);
    EXPECT_FALSE(ui.grab.holds_something());
    EXPECT_EQ(ui.note.margin, 21);
    EXPECT_EQ(ui.note.line_height, 12);
    EXPECT_EQ(ui.pen_cursor, PenCursor::RightUnlit);
}

}  // namespace
}  // namespace vt
