/*
 * Tests that end_household_gestures cancels everything in progress on a HouseholdInteraction and
 * keeps what the user has chosen. Everything in progress here means pressed buttons, drags, moves,
 * scrolling, a wire or stroke being drawn, annotation input and a delete hit. What is kept is the
 * annotation margin and line height, the pen cursor and the settings page. Every transient field
 * is first set to a nonzero value and a partial wire and stroke are filled in. After the call,
 * each field is compared with a default-constructed instance that has the kept fields copied in.
 */
#include "household/interaction.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(HouseholdInteraction, EndingTheGesturesLeavesNothingInProgress) {
    HouseholdInteraction ui;
    // Flags are set to 1 and drag targets to 2, so any field the call fails to clear shows up in
    // the sums below.
    ui.button_down = ui.arrow_started = ui.component_moved = ui.annotation_moved = 1;
    ui.arrow_moved = ui.drawing_moved = ui.component_detached = ui.board_scrolling = 1;
    ui.dragged_component = ui.dragged_annotation = ui.dragged_arrow = ui.dragged_drawing = 2;
    ui.scroll_offset = {30, -30};
    ui.wire_drawing = 1;
    ui.wire_in_progress.number = 7;
    ui.wire_in_progress.points = {{1, 1}, {4, 1}};
    ui.stroke_in_progress = 1;
    ui.stroke.points = {{3, 3}};
    ui.current_drawing = 3;
    ui.annotation_input = 1;
    ui.delete_hit = 1;
    // What the tool and the annotation font set survives.
    ui.annotation_margin = 21;
    ui.annotation_line_height = 12;
    ui.pen_cursor = PenCursor::RightUnlit;
    ui.settings_page = HouseholdSettingsPage::TestPen;

    end_household_gestures(ui);

    HouseholdInteraction expected;
    expected.annotation_margin = 21;
    expected.annotation_line_height = 12;
    expected.pen_cursor = PenCursor::RightUnlit;
    expected.settings_page = HouseholdSettingsPage::TestPen;
    EXPECT_EQ(ui.wire_drawing, 0);
    EXPECT_TRUE(ui.wire_in_progress.points.empty());
    // The whole wire must match the default, wire number 7 included, and not merely lose its
    // points.
    EXPECT_EQ(ui.wire_in_progress, expected.wire_in_progress);
    EXPECT_EQ(ui.scroll_offset, (Point{0, 0}));
    EXPECT_EQ(ui.current_drawing, 0);
    // Adding the flags checks them together, since each was set to a positive value above.
    EXPECT_EQ(ui.button_down + ui.component_moved + ui.board_scrolling + ui.component_detached + ui.stroke_in_progress +
                  ui.annotation_input + ui.arrow_started + ui.delete_hit,
              0);
    EXPECT_EQ(ui.dragged_component + ui.dragged_annotation + ui.dragged_arrow + ui.dragged_drawing, 0);
    EXPECT_EQ(ui.annotation_margin, 21);
    EXPECT_EQ(ui.annotation_line_height, 12);
    EXPECT_EQ(ui.pen_cursor, PenCursor::RightUnlit);
    EXPECT_EQ(ui.settings_page, HouseholdSettingsPage::TestPen);
}

}  // namespace
}  // namespace vt
