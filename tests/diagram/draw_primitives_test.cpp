// The diagram's line, dot and direction-word primitives, on a real canvas.
#include <gtest/gtest.h>

#include <set>

#include "diagram/draw/primitives.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects every pixel that is not pure white as an (x, y) pair. Because the set is sorted,
// comparing it with an expected set ignores the order of painting, and after each clear it holds
// only what the last primitive painted.
Pixels painted(const Canvas& c) {
    Pixels out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != rgb(255, 255, 255)) out.insert({x, y});
    return out;
}

class DiagramPrimitives : public ::testing::Test {
protected:
    // Every test first makes sure the shared Qt application exists.
    void SetUp() override { test::qt_app(); }
    Canvas canvas{60, 60};
    CanvasDiagramSurface surface{canvas};
};

// The second argument is the end that stays unpainted, whichever way the line runs. Going 10→20
// paints x 10..19, going 20→10 paints x 11..20, and going 3→9 paints y 3..8. A line from 30 to 30
// paints nothing.
TEST_F(DiagramPrimitives, LinesLeaveTheirEndPointUnpaintedInEitherDirection) {
    surface.set_pen_width(DIAGRAM_LINE_PEN);
    draw_diagram_hline(surface, 10, 20, 5);
    Pixels expected;
    for (int x = 10; x <= 19; ++x) expected.insert({x, 5});
    EXPECT_EQ(painted(canvas), expected);

    surface.clear();
    draw_diagram_hline(surface, 20, 10, 5);
    expected.clear();
    for (int x = 11; x <= 20; ++x) expected.insert({x, 5});
    EXPECT_EQ(painted(canvas), expected);

    surface.clear();
    draw_diagram_vline(surface, 7, 3, 9);
    expected.clear();
    for (int y = 3; y <= 8; ++y) expected.insert({7, y});
    EXPECT_EQ(painted(canvas), expected);

    surface.clear();
    draw_diagram_vline(surface, 7, 30, 30);
    EXPECT_TRUE(painted(canvas).empty());
}

// With the line pen a dot is a zero-length line and leaves no mark. With the dot pen it spans 5
// pixels each way, all pure black. A span of 38..42 gives max + min = 80, which centres it on 40.
// The corner (38, 38) stays white.
TEST_F(DiagramPrimitives, ADotIsAFiveWideDiscWithTheDotPenAndNothingWithTheLinePen) {
    surface.set_pen_width(DIAGRAM_LINE_PEN);
    draw_diagram_dot(surface, 40, 40);
    EXPECT_TRUE(painted(canvas).empty());

    surface.set_pen_width(DIAGRAM_DOT_PEN);
    draw_diagram_dot(surface, 40, 40);
    const Pixels disc = painted(canvas);
    EXPECT_TRUE(disc.count({40, 40}));
    // The starting values lie outside the 60×60 canvas, so the first painted pixel replaces all
    // four.
    int min_x = 99, max_x = -1, min_y = 99, max_y = -1;
    for (auto [x, y] : disc) {
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        EXPECT_EQ(canvas.pixel(x, y), rgb(0, 0, 0));
    }
    EXPECT_EQ(max_x - min_x + 1, 5);
    EXPECT_EQ(max_y - min_y + 1, 5);
    EXPECT_EQ(max_x + min_x, 80);  // centred on the point
    EXPECT_EQ(max_y + min_y, 80);
    EXPECT_FALSE(disc.count({38, 38}));  // round, not square
}

// Only the exact single words swap. The empty text, both words together, a word with a trailing
// space, another direction and a Latin letter all give the empty text.
TEST(DiagramDirectionWords, OnlyTheTwoWordsTurnRound) {
    EXPECT_EQ(swap_left_right("左"), "右");
    EXPECT_EQ(swap_left_right("右"), "左");
    for (const char* other : {"", "左右", "左 ", "右 ", "上", "L"}) EXPECT_EQ(swap_left_right(other), "") << other;
}

}  // namespace
}  // namespace vt
