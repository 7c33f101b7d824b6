/*
 * Tests the drawing helpers (component labels, polylines, arrows and the annotation editor's
 * measure) by drawing on Canvas objects and checking both the pixels and the font and pen state
 * each call leaves behind. The helpers `ink` and `lowest_row` read a drawing without fixing exact
 * glyph shapes; white counts as unpainted. Many checks read the canvas state after a call, because
 * the helpers leave their last font, colour or pen set on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/draw_helpers.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour GREEN = rgb(0, 128, 0);

// Counts the pixels that are not white, so zero means the call painted nothing at all.
int ink(const Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) != WHITE;
    return n;
}

// Lowest painted row, -1 when nothing is painted.
int lowest_row(const Canvas& c) {
    // Scanning from the bottom row upward makes the first painted pixel found the lowest one.
    for (int y = c.height() - 1; y >= 0; --y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != WHITE) return y;
    return -1;
}

class DrawHelpersTest : public ::testing::Test {
protected:
    // Makes sure the Qt application exists before any canvas is built or drawn on in a test.
    void SetUp() override { test::qt_app(); }
};

TEST_F(DrawHelpersTest, LabelSplitFollowsEachWorkbenchsRule) {
    struct Case {
        LabType lab;
        const char* label;
        LabelParts parts;
    };
    // The table expects diagram labels to split at the first digit, unless they end in a letter,
    // which alone becomes the subscript in lower case ("R1x" gives "R1", "x"). The other kinds
    // split off the trailing digits ("R1a2" gives "R1a", "2") or a final letter kept as written. A
    // single character such as "L" stays wholly in the base.
    const Case cases[] = {
        {LabType::Apparatus, "R1", {"R", "1"}},
        {LabType::Apparatus, "R12", {"R", "12"}},
        {LabType::Apparatus, "Rx", {"R", "x"}},
        {LabType::Schematic, "RX", {"R", "X"}},
        {LabType::Household, "R1a2", {"R1a", "2"}},
        {LabType::Apparatus, "电阻3", {"电阻", "3"}},
        {LabType::Apparatus, "L", {"L", ""}},
        {LabType::Apparatus, "", {"", ""}},
        {LabType::Diagram, "R1a2", {"R", "1a2"}},
        {LabType::Diagram, "RX", {"R", "x"}},
        {LabType::Diagram, "R1x", {"R1", "x"}},
        {LabType::Diagram, "多用表1", {"多用表", "1"}},
        {LabType::Diagram, "电灯", {"电灯", ""}},
        {LabType::Diagram, "7", {"", "7"}},
    };
    for (const Case& c : cases) {
        // The kind is streamed as an int so that a failure names the case.
        EXPECT_EQ(split_component_label(c.lab, c.label), c.parts)
            << static_cast<int>(c.lab) << " " << c.label;
    }
}

TEST_F(DrawHelpersTest, BoardLabelsSetSongTiAndLeaveTheLastFontSet) {
    Canvas c(200, 80);
    c.set_font_face("Arial");
    // With a fourth argument of 1 and the default variant, the board label leaves 宋体 at 14 points
    // bold, replacing the face set above.
    draw_component_label(c, LabType::Apparatus, "L", 1, 10, 10);
    EXPECT_EQ(c.font().face, "宋体");
    EXPECT_EQ(c.font().size, 14);
    EXPECT_TRUE(c.font().bold);

    // With 0 and variant 1 an apparatus label ends on an 18-point plain font.
    draw_component_label(c, LabType::Apparatus, "电灯2", 0, 10, 10, 1);
    EXPECT_EQ(c.font().size, 18);  // the large subscript
    EXPECT_FALSE(c.font().bold);

    draw_component_label(c, LabType::Schematic, "电灯", 0, 10, 10, 1);
    EXPECT_EQ(c.font().size, 11);  // boards ignore the large variant
    EXPECT_FALSE(c.font().bold);
}

TEST_F(DrawHelpersTest, SubscriptIsWrittenAfterTheBaseAndLower) {
    Canvas base_only(200, 80), with_sub(200, 80);
    draw_component_label(base_only, LabType::Apparatus, "R", 1, 10, 10);
    draw_component_label(with_sub, LabType::Apparatus, "R1", 1, 10, 10);
    EXPECT_GT(lowest_row(with_sub), lowest_row(base_only));
    // The width of "R" is measured on a scratch canvas with a 14-point bold font, the size this
    // label is drawn at.
    const int base_width = [] {
        Canvas m;
        CanvasFont f;
        f.size = 14;
        f.bold = true;
        m.set_font(f);
        return m.text_extent("R").x;
    }();
    // Nothing of the subscript left of the base's end.
    int first_sub_column = 1000;
    // The two drawings differ only where the subscript was added, so the leftmost differing column
    // is where it begins. The start value of 1000 lies beyond the 200-pixel width.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (with_sub.pixel(x, y) != base_only.pixel(x, y)) first_sub_column = std::min(first_sub_column, x);
    // The subscript must start at or beyond the label's x of 10 plus the measured width of "R".
    EXPECT_GE(first_sub_column, 10 + base_width);
}

TEST_F(DrawHelpersTest, RSlantWritesASingleByteRItalicOneOrTwoPixelsLeft) {
    Canvas c(100, 60);
    // The final true asks for the slant. It turns italic on only for "R" with a fourth argument of
    // 1.
    draw_component_label(c, LabType::Apparatus, "R", 1, 20, 10, 0, true);
    EXPECT_TRUE(c.font().italic);
    draw_component_label(c, LabType::Apparatus, "R", 0, 20, 10, 0, true);
    EXPECT_FALSE(c.font().italic);  // not for double-byte labels
    draw_component_label(c, LabType::Apparatus, "Rx", 1, 20, 10, 0, false);
    EXPECT_FALSE(c.font().italic);

    // The slanted R is written exactly where an italic R 2 px (large) or
    // 1 px (small) further left would be.
    for (const auto& [variant, size, shift] : {std::tuple{1, 24, 2}, std::tuple{0, 14, 1}}) {
        // For each variant, the expected canvas writes an italic bold "R" directly at x minus the
        // shift. Variant 1 uses 24 points and 2 px (x 18), variant 0 uses 14 points and 1 px (x
        // 19). The whole images must match.
        Canvas slanted(100, 60), expected(100, 60);
        draw_component_label(slanted, LabType::Apparatus, "R", 1, 20, 10, variant, true);
        CanvasFont f;
        f.size = size;
        f.bold = true;
        f.italic = true;
        expected.set_font(f);
        expected.text_out(20 - shift, 10, "R");
        EXPECT_EQ(slanted.image(), expected.image()) << variant;
    }
}

TEST_F(DrawHelpersTest, DiagramLabelsKeepFaceAndColourAndRefuseOtherFlags) {
    Canvas c(200, 60);
    c.set_font_face("Arial");
    c.set_text_colour(GREEN);
    c.set_font_bold(true);

    // A fourth argument of 2 is refused: nothing is painted and the bold set above survives.
    draw_component_label(c, LabType::Diagram, "R1", 2, 10, 10);
    EXPECT_EQ(ink(c), 0);
    EXPECT_TRUE(c.font().bold);  // nothing was touched

    draw_component_label(c, LabType::Diagram, "R", 1, 10, 10);
    EXPECT_EQ(c.font().face, "Arial");
    EXPECT_EQ(c.font().size, 11);
    EXPECT_FALSE(c.font().bold);
    EXPECT_EQ(c.text_colour(), GREEN);

    // Diagram sizes seen here are 11 points for 1, 9 for 0 without a subscript and 8 for 0 with
    // one.
    draw_component_label(c, LabType::Diagram, "开关", 0, 10, 30);
    EXPECT_EQ(c.font().size, 9);
    draw_component_label(c, LabType::Diagram, "开关1", 0, 10, 30);
    EXPECT_EQ(c.font().size, 8);
    EXPECT_GT(ink(c), 0);
    // Every pixel must be either background or exactly the kept text colour, so no other colour is
    // introduced.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Colour v = c.pixel(x, y);
            ASSERT_TRUE(v == WHITE || v == GREEN) << x << "," << y;
        }
    }
}

TEST_F(DrawHelpersTest, PolylineSetsASolidPenAndShiftsByBothOffsets) {
    Canvas c(60, 60);
    c.set_pen(1, BLACK, PenStyle::Dot);
    // The two offset pairs add up: (5+1, 6+2) moves the segment from (0,0)–(10,0) to start at
    // (6,8), painting x 6 to 15 but not 16.
    draw_polyline(c, {{0, 0}, {10, 0}}, 1, GREEN, 5, 6, 1, 2);
    for (int x = 6; x < 16; ++x) EXPECT_EQ(c.pixel(x, 8), GREEN) << x;  // solid, shifted (6, 8)
    EXPECT_EQ(c.pixel(16, 8), WHITE);
    EXPECT_EQ(c.pen_style(), PenStyle::Solid);

    Canvas one(60, 60);
    // A single point draws no segment.
    draw_polyline(one, {{30, 30}}, 5, GREEN);
    EXPECT_EQ(ink(one), 0);
    EXPECT_EQ(one.pen_width(), 5);  // the pen is set all the same
    EXPECT_EQ(one.pen_colour(), GREEN);
}

double degrees_between(Point from, Point a, Point b) {
    // The angle at `from` between the rays to `a` and `b` is the arccos of their dot product over
    // the product of their lengths, converted to degrees.
    const double ax = a.x - from.x, ay = a.y - from.y, bx = b.x - from.x, by = b.y - from.y;
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180.0 /
           3.14159265358979323846;
}

TEST_F(DrawHelpersTest, ArrowHeadsOpenAtTwentyOrThirtyDegrees) {
    for (const auto& [type, angle] : {std::pair{0, 20.0}, std::pair{1, 30.0}}) {
        // The arrow starts at x 10, y 100 with length 200, so the tip is (210,100). The head is 30
        // long and the shaft 5 wide. Of the seven points, 2 and 4 are the barbs and 3 is the tip.
        // Type 0 should open at 20° and type 1 at 30°, within 1.5° for integer rounding.
        const auto poly = arrow_polygon(type, 30, 5, 10, 100, 200, 0);
        ASSERT_EQ(poly.size(), 7u);
        const Point tip = poly[3];
        EXPECT_EQ(tip, (Point{210, 100}));
        const Point back{10, 100};
        EXPECT_NEAR(degrees_between(tip, poly[2], back), angle, 1.5) << type;
        EXPECT_NEAR(degrees_between(tip, poly[4], back), angle, 1.5) << type;
        EXPECT_NEAR(std::hypot(poly[2].x - tip.x, poly[2].y - tip.y), 30, 1.0);
        // The shaft is 5 pixels across: edges 2 either side of its line.
        EXPECT_EQ(poly[0], (Point{10, 102}));
        EXPECT_EQ(poly[6], (Point{10, 98}));
    }
    // A zero length yields no polygon at all.
    EXPECT_TRUE(arrow_polygon(0, 15, 3, 5, 5, 0, 0).empty());
    EXPECT_EQ(arrow_polygon(0, 15, 3, 5, 5, 3, 0).size(), 3u);  // shorter than its head
}

TEST_F(DrawHelpersTest, ArrowIsPaintedFromStartToTipOnly) {
    Canvas c(120, 60);
    // The tip lands at 10+80 = 90. The 3-wide shaft covers rows 29 to 31, so row 33 stays white,
    // while 10 px back from the tip the head still reaches row 34.
    draw_arrow(c, 0, GREEN, 15, 3, 10, 30, 80, 0);
    EXPECT_EQ(c.pixel(10, 30), GREEN);
    EXPECT_EQ(c.pixel(50, 29), GREEN);
    EXPECT_EQ(c.pixel(50, 31), GREEN);
    EXPECT_EQ(c.pixel(50, 33), WHITE);
    EXPECT_EQ(c.pixel(90, 30), GREEN);   // tip
    EXPECT_EQ(c.pixel(91, 30), WHITE);
    EXPECT_EQ(c.pixel(9, 30), WHITE);
    EXPECT_EQ(c.pixel(80, 34), GREEN);   // the head is wider than the shaft

    Canvas none(60, 60);
    // A zero-length arrow paints nothing.
    draw_arrow(none, 1, GREEN, 15, 3, 30, 30, 0, 0);
    EXPECT_EQ(ink(none), 0);
}

TEST_F(DrawHelpersTest, AnnotationEditorIsMeasuredByLinesAndLongestLineInCharacters) {
    CanvasFont f;
    f.face = "宋体";
    f.size = 12;
    Canvas m;
    m.set_font(f);
    // The expected margin is the width of "aaa" and a line is as tall as "f". The height is lines
    // times that plus 8.
    const int margin = m.text_extent("aaa").x;
    const int lh = m.text_extent("f").y;
    auto w = [&](const char* s) { return m.text_extent(s).x; };

    struct Case {
        const char* text;
        int lines;
        int width;
    };
    // A trailing CRLF opens a further empty line ("ab\r\n" is 2 lines), and empty text still
    // counts as 1. The width is the margin plus the width of the line with the most characters.
    const Case cases[] = {
        {"", 1, margin},
        {"ab", 1, margin + w("ab")},
        {"ab\r\ncde", 2, margin + w("cde")},
        {"ab\r\n", 2, margin + w("ab")},
        {"\r\n", 2, margin},
        {"\r\n\r\n", 3, margin},
        {"a\r\n\r\nb\r\n", 4, margin + w("a")},
        // Characters, not bytes: "abc" is longer than "电电" (6 bytes in UTF-8).
        {"电电\r\nabc", 2, margin + w("abc")},
        // The first of equally long lines counts, wider or not.
        {"iii\r\nWWW", 2, margin + w("iii")},
    };
    for (const Case& c : cases) {
        const AnnotationMetrics a = measure_annotation_editor(c.text, f);
        EXPECT_EQ(a.margin, margin) << c.text;
        EXPECT_EQ(a.line_height, lh) << c.text;
        EXPECT_EQ(a.height, c.lines * lh + 8) << c.text;
        EXPECT_EQ(a.width, c.width) << c.text;
    }

    Canvas target;
    // The overload taking a canvas leaves the measuring font set on it.
    measure_annotation_editor(target, "x", f);
    EXPECT_EQ(target.font(), f);
}

}  // namespace
}  // namespace vt
