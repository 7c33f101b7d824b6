// The arrow and the pen on the apparatus lab, through the work area's
// handlers: an arrow drawn from its press, stored at the release or at the
// margin; strokes in the four line styles, grouped into one drawing when the
// next begins within 1,500 ms of the last one's end.
#include <gtest/gtest.h>

#include "apparatus/canvas_fixture.h"

namespace vt::testing_support {
namespace {

class ArrowAndPen : public CanvasFixture {};

TEST_F(ArrowAndPen, AnArrowIsStoredFromItsPressToItsReleaseOrTheMargin) {
    lab.current_tool = TOOL_ARROW;
    lab.arrow = {1, 20, 5};
    lab.current_colour = rgb(0, 0, 255);
    // A click, and a move of less than 2 px, store nothing.
    click(100, 100);
    press(100, 100);
    move(101, 99);
    release(101, 99);
    EXPECT_TRUE(lab.arrows.empty());
    EXPECT_EQ(ui.page, SettingsPage::Arrow);

    press(100, 100);
    move(102, 100);
    EXPECT_TRUE(gesture.arrow.in_progress);
    move(250, 180);
    EXPECT_TRUE(lab.arrows.empty());  // only shown while the button is down
    const int snaps = snapshots();
    release(260, 190);
    ASSERT_EQ(lab.arrows.size(), 1u);
    const Arrow& a = lab.arrows[0];
    EXPECT_EQ((std::array<int, 7>{a.type, a.head_length, a.shaft_width, a.start_x, a.start_y, a.dx, a.dy}),
              (std::array<int, 7>{1, 20, 5, 100, 100, 160, 90}));
    EXPECT_EQ(a.colour, rgb(0, 0, 255));
    EXPECT_EQ(snapshots(), snaps + 1);

    // Dragged out of the work area: stored at the first point in the margin.
    press(300, 300);
    move(400, 400);
    move(ui.width - 14, 420);
    ASSERT_EQ(lab.arrows.size(), 2u);
    EXPECT_EQ(lab.arrows[1].dx, ui.width - 14 - 300);
    EXPECT_FALSE(gesture.button_down);
    move(ui.width + 40, 430);
    release(ui.width + 40, 430);
    EXPECT_EQ(lab.arrows.size(), 2u);
    EXPECT_EQ(snapshots(), snaps + 2);
}

TEST_F(ArrowAndPen, TheFourLineStyles) {
    lab.current_tool = TOOL_PEN;
    lab.pen_width = 2;
    struct Style {
        const char* style;
        std::vector<Point> points;
    };
    const std::vector<Style> styles = {
        {"自由曲线", {{10, 10}, {20, 15}, {35, 12}, {50, 40}}},
        {"自由直线", {{10, 10}, {50, 40}}},
        {"垂直线", {{10, 10}, {10, 40}}},
        {"水平线", {{10, 10}, {50, 10}}},
    };
    for (const Style& s : styles) {
        SCOPED_TRACE(s.style);
        lab.pen_drawings.clear();
        gesture.pen.drop();
        lab.pen_line_style = s.style;
        const int draws = ui.path_draws, redraws = ui.redraws;
        press(10, 10);
        EXPECT_EQ(ui.page, SettingsPage::Pen);
        move(20, 15);
        move(35, 12);
        move(50, 40);
        if (std::string(s.style) == "自由曲线") {
            // Every position is kept, drawn over the picture without a full redraw.
            EXPECT_EQ(ui.path_draws, draws + 3);
            EXPECT_EQ(ui.redraws, redraws);
        } else {
            EXPECT_EQ(ui.redraws, redraws + 3);
        }
        release(50, 40);
        ASSERT_EQ(lab.pen_drawings.size(), 1u);
        EXPECT_EQ(lab.pen_drawings[0].strokes[0].points, s.points);
        EXPECT_EQ(lab.pen_drawings[0].strokes[0].width, 2);
    }
    // A click with the pen stores a stroke of one point.
    lab.pen_drawings.clear();
    click(70, 70);
    ASSERT_EQ(lab.pen_drawings.size(), 1u);
    EXPECT_EQ(lab.pen_drawings[0].strokes[0].points, (std::vector<Point>{{70, 70}}));
}

TEST_F(ArrowAndPen, StrokesBegunWithin1500msOfTheLastEndJoinItsDrawing) {
    lab.current_tool = TOOL_PEN;
    lab.pen_line_style = "自由直线";
    struct Gap {
        long long ms;
        std::size_t drawings;  // after the second stroke
    };
    for (const Gap& gap : {Gap{1499, 1}, Gap{1500, 1}, Gap{1501, 2}}) {
        SCOPED_TRACE(gap.ms);
        lab.pen_drawings.clear();
        gesture.pen.drop();
        ui.clock_ms = 10000;
        press(10, 10);
        move(60, 10);
        ui.clock_ms = 10400;
        release(60, 10);  // the stroke ends at 10,400 ms
        ui.clock_ms = 10400 + gap.ms;
        press(10, 30);
        move(60, 30);
        ui.clock_ms += 300;
        release(60, 30);
        EXPECT_EQ(lab.pen_drawings.size(), gap.drawings);
    }
    // The drawing of two strokes moves as one with the select tool.
    lab.pen_drawings.clear();
    gesture.pen.drop();
    press(10, 10);
    move(60, 10);
    release(60, 10);
    press(10, 30);
    move(60, 30);
    release(60, 30);
    ASSERT_EQ(lab.pen_drawings.size(), 1u);
    lab.current_tool = TOOL_SELECT;
    press(30, 12);
    move(40, 52);
    release(40, 52);
    EXPECT_EQ(lab.pen_drawings[0].strokes[0].points, (std::vector<Point>{{20, 50}, {70, 50}}));
    EXPECT_EQ(lab.pen_drawings[0].strokes[1].points, (std::vector<Point>{{20, 70}, {70, 70}}));
}

}  // namespace
}  // namespace vt::testing_support
