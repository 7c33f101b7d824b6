// The canvas semantics the drawing code of every workbench relies on.
#include <gtest/gtest.h>

#include <QFontInfo>

#include <climits>
#include <set>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour RED = rgb(255, 0, 0);
constexpr Colour BLUE = rgb(0, 0, 255);

// Every painted (non-background) pixel of the canvas.
std::set<std::pair<int, int>> painted(const Canvas& c, Colour background = WHITE) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y) != background) out.insert({x, y});
        }
    }
    return out;
}

std::set<std::pair<int, int>> pixels(std::initializer_list<std::pair<int, int>> list) {
    return std::set<std::pair<int, int>>(list);
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { test::qt_app(); }
    Canvas canvas{40, 40};
};

TEST_F(CanvasTest, ColoursArePackedRedLowAndReadBackExactly) {
    canvas.set_pixel(3, 4, rgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(3, 4), rgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(3, 4), 0x030201);
    EXPECT_EQ(canvas.image().pixel(3, 4), qRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(0, 0), WHITE);
    EXPECT_EQ(canvas.pixel(-1, 0), -1);
    EXPECT_EQ(canvas.pixel(40, 0), -1);
    EXPECT_EQ(canvas.pixel(0, 40), -1);
    EXPECT_EQ(canvas.width(), 40);
    EXPECT_EQ(canvas.height(), 40);
}

struct LineCase {
    const char* what;
    int width;
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> expected;
};

TEST_F(CanvasTest, ThinLinesLeaveTheirEndPointUnpainted) {
    const LineCase cases[] = {
        {"rightwards", 1, 10, 5, 14, 5, pixels({{10, 5}, {11, 5}, {12, 5}, {13, 5}})},
        {"leftwards", 1, 14, 5, 10, 5, pixels({{14, 5}, {13, 5}, {12, 5}, {11, 5}})},
        {"downwards", 1, 7, 30, 7, 33, pixels({{7, 30}, {7, 31}, {7, 32}})},
        {"diagonal", 1, 2, 2, 5, 5, pixels({{2, 2}, {3, 3}, {4, 4}})},
        {"width 0 is one pixel", 0, 10, 5, 12, 5, pixels({{10, 5}, {11, 5}})},
        {"zero length, thin", 1, 20, 20, 20, 20, {}},
        {"zero length, width 0", 0, 20, 20, 20, 20, {}},
    };
    for (const LineCase& c : cases) {
        Canvas k(40, 40);
        k.set_pen(c.width, BLACK);
        k.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(painted(k), c.expected) << c.what;
    }
}

TEST_F(CanvasTest, ZeroLengthWideLineIsARoundDotOfThePenWidth) {
    canvas.set_pen(5, BLACK);
    canvas.line(20, 20, 20, 20);
    const auto dot = painted(canvas);
    // 5 across in both directions, centred on the point, corners cut.
    for (int d = -2; d <= 2; ++d) {
        EXPECT_TRUE(dot.count({20 + d, 20})) << d;
        EXPECT_TRUE(dot.count({20, 20 + d})) << d;
    }
    EXPECT_FALSE(dot.count({22, 22}));
    EXPECT_FALSE(dot.count({18, 18}));
    EXPECT_FALSE(dot.count({23, 20}));
    EXPECT_FALSE(dot.count({20, 17}));
    EXPECT_EQ(dot.size(), 21u);
}

// Stroke widths come from experiment files: an absurd width in a damaged file
// must not make the canvas build (and stamp) a disc billions of pixels across.
TEST_F(CanvasTest, AbsurdPenWidthsAreCapped) {
    canvas.set_pen(2000000000, BLACK);
    EXPECT_EQ(canvas.pen_width(), MAX_PEN_WIDTH);
    canvas.line(20, 20, 21, 20);
    EXPECT_EQ(painted(canvas).size(), 40u * 40u);  // the capped disc still covers the canvas
    canvas.set_pen(MAX_PEN_WIDTH, BLACK);
    EXPECT_EQ(canvas.pen_width(), MAX_PEN_WIDTH);
    canvas.set_pen(-5, BLACK);
    EXPECT_EQ(canvas.pen_width(), 1);
}

TEST_F(CanvasTest, AbsurdFontSizesAreCapped) {
    // A note's font size is read from files: a size of a billion points must
    // draw as the largest size, not ask for a glyph a billion pixels high.
    CanvasFont font;
    font.face = "Arial";
    font.size = MAX_FONT_POINTS;
    canvas.set_font(font);
    const Point largest = canvas.text_extent("W");
    font.size = 1000000000;
    canvas.set_font(font);
    EXPECT_EQ(canvas.text_extent("W"), largest);
    canvas.text_out(0, 0, "W");
    EXPECT_GT(largest.y, 500);
}

TEST_F(CanvasTest, WideLinesCoverThePenWidthAndPaintRoundEnds) {
    canvas.set_pen(3, RED);
    canvas.line(10, 20, 30, 20);
    for (int x = 10; x <= 30; ++x) {
        for (int y = 19; y <= 21; ++y) EXPECT_EQ(canvas.pixel(x, y), RED) << x << "," << y;
        EXPECT_EQ(canvas.pixel(x, 18), WHITE) << x;
        EXPECT_EQ(canvas.pixel(x, 22), WHITE) << x;
    }
    EXPECT_EQ(canvas.pixel(31, 20), RED);  // the round end reaches past the end point
    EXPECT_EQ(canvas.pixel(33, 20), WHITE);

    Canvas even(40, 40);
    even.set_pen(4, RED);
    even.line(10, 20, 30, 20);
    int rows = 0;
    for (int y = 10; y < 30; ++y) rows += even.pixel(20, y) == RED;
    EXPECT_EQ(rows, 4);
}

TEST_F(CanvasTest, PolylineJoinsItsPointsAndLeavesOnlyTheLastOneUnpainted) {
    canvas.set_pen(1, BLACK);
    canvas.polyline({{5, 5}, {8, 5}, {8, 8}});
    EXPECT_EQ(painted(canvas), pixels({{5, 5}, {6, 5}, {7, 5}, {8, 5}, {8, 6}, {8, 7}}));

    Canvas single(10, 10);
    single.set_pen(5, BLACK);
    single.polyline({{5, 5}});
    EXPECT_TRUE(painted(single).empty());
}

TEST_F(CanvasTest, StyledPensLeaveGapsAndSolidDoesNot) {
    const std::pair<PenStyle, bool> styles[] = {
        {PenStyle::Solid, false}, {PenStyle::Dash, true},        {PenStyle::Dot, true},
        {PenStyle::DashDot, true}, {PenStyle::DashDotDot, true},
    };
    for (const auto& [style, gaps] : styles) {
        Canvas k(120, 10);
        k.set_pen(1, BLACK, style);
        k.line(0, 5, 100, 5);
        int on = 0;
        for (int x = 0; x < 100; ++x) on += k.pixel(x, 5) == BLACK;
        if (gaps) {
            EXPECT_GT(on, 20) << static_cast<int>(style);
            EXPECT_LT(on, 90) << static_cast<int>(style);
        } else {
            EXPECT_EQ(on, 100);
        }
    }
    // The dot pattern and the dash pattern differ.
    Canvas dot(120, 10), dash(120, 10);
    dot.set_pen(1, BLACK, PenStyle::Dot);
    dash.set_pen(1, BLACK, PenStyle::Dash);
    dot.line(0, 5, 100, 5);
    dash.line(0, 5, 100, 5);
    EXPECT_NE(painted(dot), painted(dash));
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartRayToEndRay) {
    // The range-switch arrows of the multimeter panel: box (142,409)-(278,544).
    Canvas k(420, 612);
    k.set_pen(1, BLUE);
    k.arc(142, 409, 278, 544, 271, 446, 150, 446);  // right to left over the top
    const auto upper = painted(k);
    ASSERT_FALSE(upper.empty());
    int top = 10000, bottom = -1;
    for (const auto& [x, y] : upper) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        EXPECT_GE(x, 142);
        EXPECT_LT(x, 278);
    }
    EXPECT_EQ(top, 409);        // reaches the top of the box
    EXPECT_LE(bottom, 447);     // and stays above the rays' ends

    Canvas l(420, 612);
    l.set_pen(1, BLUE);
    l.arc(142, 409, 278, 544, 150, 507, 271, 507);  // left to right under the bottom
    int ltop = 10000, lbottom = -1;
    for (const auto& [x, y] : painted(l)) {
        ltop = std::min(ltop, y);
        lbottom = std::max(lbottom, y);
    }
    EXPECT_GE(ltop, 506);
    EXPECT_EQ(lbottom, 543);

    // Swapping the ends takes the other side.
    Canvas m(420, 612);
    m.set_pen(1, BLUE);
    m.arc(142, 409, 278, 544, 150, 446, 271, 446);
    int mbottom = -1;
    for (const auto& [x, y] : painted(m)) mbottom = std::max(mbottom, y);
    EXPECT_EQ(mbottom, 543);
}

TEST_F(CanvasTest, RectangleSpansHalfOpenBoxWithPenOutlineAndBrushFill) {
    canvas.set_pen(1, BLACK);
    canvas.set_brush(RED);
    canvas.rectangle(5, 5, 15, 12);
    EXPECT_EQ(canvas.pixel(5, 5), BLACK);
    EXPECT_EQ(canvas.pixel(14, 11), BLACK);
    EXPECT_EQ(canvas.pixel(14, 5), BLACK);
    EXPECT_EQ(canvas.pixel(5, 11), BLACK);
    EXPECT_EQ(canvas.pixel(10, 8), RED);
    EXPECT_EQ(canvas.pixel(15, 8), WHITE);
    EXPECT_EQ(canvas.pixel(10, 12), WHITE);

    Canvas hollow(40, 40);
    hollow.set_pen(1, BLACK);
    hollow.set_hollow_brush();
    hollow.rectangle(5, 5, 15, 12);
    EXPECT_EQ(hollow.pixel(10, 8), WHITE);
    EXPECT_EQ(painted(hollow).size(), 2u * 10 + 2u * 5);
}

TEST_F(CanvasTest, EllipseAndRoundedRectangleStayInsideTheirBoxAndFill) {
    canvas.set_pen(1, BLACK);
    canvas.set_brush(RED);
    canvas.ellipse(10, 10, 31, 21);
    for (const auto& [x, y] : painted(canvas)) {
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 30);
        EXPECT_GE(y, 10);
        EXPECT_LE(y, 20);
    }
    EXPECT_EQ(canvas.pixel(10, 15), BLACK);  // leftmost
    EXPECT_EQ(canvas.pixel(30, 15), BLACK);  // rightmost
    EXPECT_EQ(canvas.pixel(20, 10), BLACK);  // top
    EXPECT_EQ(canvas.pixel(20, 15), RED);    // inside
    EXPECT_EQ(canvas.pixel(11, 11), WHITE);  // outside, in the box corner

    Canvas r(80, 40);
    r.set_pen(1, BLACK);
    r.set_brush(RED);
    r.rounded_rectangle(10, 5, 61, 30, 20, 20);
    EXPECT_EQ(r.pixel(10, 5), WHITE);  // the corner is rounded off
    EXPECT_EQ(r.pixel(35, 5), BLACK);
    EXPECT_EQ(r.pixel(10, 17), BLACK);
    EXPECT_EQ(r.pixel(35, 17), RED);
    for (const auto& [x, y] : painted(r)) {
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 60);
        EXPECT_GE(y, 5);
        EXPECT_LE(y, 29);
    }
}

TEST_F(CanvasTest, PolygonIsFilledAndOutlined) {
    canvas.set_pen(1, BLACK);
    canvas.set_brush(RED);
    canvas.polygon({{5, 5}, {30, 5}, {30, 30}});
    EXPECT_EQ(canvas.pixel(5, 5), BLACK);
    EXPECT_EQ(canvas.pixel(30, 30), BLACK);
    EXPECT_EQ(canvas.pixel(25, 10), RED);
    EXPECT_EQ(canvas.pixel(10, 25), WHITE);
}

QImage picture_with(QColor background, QColor mark) {
    QImage p(4, 4, QImage::Format_RGB32);
    p.fill(background);
    p.setPixelColor(1, 1, mark);
    return p;
}

TEST_F(CanvasTest, PicturesDrawOpaqueOrWithAKeyColourLeftTransparent) {
    canvas.fill(BLUE);
    canvas.draw_picture(0, 0, picture_with(Qt::white, Qt::red));
    EXPECT_EQ(canvas.pixel(0, 0), WHITE);
    EXPECT_EQ(canvas.pixel(1, 1), RED);

    canvas.fill(BLUE);
    canvas.draw_picture_keyed(10, 10, picture_with(Qt::white, Qt::red));
    EXPECT_EQ(canvas.pixel(10, 10), BLUE);
    EXPECT_EQ(canvas.pixel(11, 11), RED);

    // The resistance-box knobs use the colour value 4 as their key; white is drawn.
    canvas.fill(BLUE);
    canvas.draw_picture_keyed(20, 20, picture_with(QColor(4, 0, 0), Qt::white), rgb(4, 0, 0));
    EXPECT_EQ(canvas.pixel(20, 20), BLUE);
    EXPECT_EQ(canvas.pixel(21, 21), WHITE);

    // Clipped at the edges without harm.
    canvas.draw_picture(38, -2, picture_with(Qt::red, Qt::red));
    EXPECT_EQ(canvas.pixel(39, 0), RED);
    EXPECT_EQ(canvas.pixel(39, 2), BLUE);
}

// A picture drawn keyed again and again is copied by its remembered runs of
// drawn pixels; every drawing must still give what testing each pixel gives,
// wherever it lands, with either key, and after the picture has changed.
TEST_F(CanvasTest, KeyedPicturesDrawnAgainGiveWhatEachPixelTestGives) {
    QImage p(23, 17, QImage::Format_RGB32);
    unsigned seed = 7;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const unsigned r = next() % 4;
            p.setPixel(x, y, r == 0 ? qRgb(255, 255, 255) : r == 1 ? qRgb(4, 0, 0) : qRgb(10 * (x % 20), 5 * y, 100 + r));
        }
    // A drawn pixel whose alpha byte was left at zero reads opaque all the same.
    reinterpret_cast<quint32*>(p.scanLine(3))[5] = 0x00112233u;
    auto model = [&](Canvas& c, int px, int py, const QImage& pic, Colour key) {
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const quint32 v = reinterpret_cast<const quint32*>(pic.constScanLine(y))[x] & 0xFFFFFFu;
                const Colour c_v = rgb(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
                if (c_v != key) c.set_pixel(px + x, py + y, c_v);
            }
    };
    const Point places[] = {{3, 4}, {-5, -3}, {30, 30}, {-22, 10}, {10, -16}, {39, 0}, {0, 39}, {8, 8}};
    for (const Colour key : {WHITE, rgb(4, 0, 0)}) {
        for (int round = 0; round < 3; ++round) {
            for (const Point at : places) {
                Canvas fast(40, 40, BLUE), slow(40, 40, BLUE);
                fast.draw_picture_keyed(at.x, at.y, p, key);
                model(slow, at.x, at.y, p, key);
                ASSERT_EQ(fast.image(), slow.image()) << "key " << key << " round " << round << " at " << at.x << "," << at.y;
            }
        }
    }
    // The picture changes (a new cache key): the new pixel shows.
    p.setPixel(0, 0, qRgb(1, 2, 3));
    p.setPixel(1, 0, qRgb(255, 255, 255));
    for (int round = 0; round < 3; ++round) {
        Canvas fast(40, 40, BLUE), slow(40, 40, BLUE);
        fast.draw_picture_keyed(2, 2, p);
        model(slow, 2, 2, p, WHITE);
        ASSERT_EQ(fast.image(), slow.image()) << round;
    }
}

// A wide solid pen fills a level or upright line row by row; that must be
// exactly the union of its round dots at every pixel of the line, as any
// other line is drawn.
TEST_F(CanvasTest, WideLevelAndUprightLinesAreTheUnionOfTheirDots) {
    for (int width = 2; width <= 9; ++width) {
        for (const auto& [a, b] : std::vector<std::pair<Point, Point>>{
                 {{5, 20}, {30, 20}}, {{30, 7}, {5, 7}}, {{12, 3}, {12, 35}}, {{20, 36}, {20, 2}},
                 {{-3, 1}, {45, 1}}, {{38, 30}, {38, 50}}, {{0, 0}, {0, 5}}, {{10, 10}, {11, 10}}}) {
            Canvas line(40, 40), dots(40, 40);
            line.set_pen(width, RED);
            line.polyline({a, b});
            dots.set_pen(width, RED);
            const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
            for (int k = 0; k <= steps; ++k) {
                const int x = a.x + (b.x - a.x) * k / steps, y = a.y + (b.y - a.y) * k / steps;
                dots.line(x, y, x, y);
            }
            ASSERT_EQ(line.image(), dots.image()) << "width " << width << " from " << a.x << "," << a.y;
        }
    }
}

// A text written a second time is painted from what its first layout
// painted; both must give the same pixels, in every font style, at every
// place (cut by the canvas's edges too), opaque or not, in any colour.
TEST_F(CanvasTest, TextWrittenAgainPaintsWhatLayingItOutPaints) {
    struct Style {
        const char* face;
        int size;
        bool bold, italic, underline, strike;
    };
    const Style styles[] = {{"宋体", 9, false, false, false, false},  {"宋体", 14, true, false, false, false},
                            {"宋体", 11, false, true, false, false},  {"宋体", 24, true, true, true, true},
                            {"Arial", 12, false, false, true, false}, {"宋体", 36, true, false, false, true}};
    const char* texts[] = {"R12", "灯泡3", "Ω", "Ag: 0.52 A", "fij", "电源1"};
    const Point places[] = {{5, 5}, {-6, 10}, {100, 30}, {60, -9}, {118, 58}, {20, 20}};
    int n = 0;
    for (const Style& st : styles) {
        for (const char* t : texts) {
            for (const bool opaque : {false, true}) {
                const Point at = places[n % 6];
                // A text no other test writes, so that its first writing here lays it out.
                const std::string text = std::string(t) + std::to_string(n++) + "∮";
                CanvasFont f;
                f.face = st.face;
                f.size = st.size;
                f.bold = st.bold;
                f.italic = st.italic;
                f.underline = st.underline;
                f.strike_out = st.strike;
                Canvas first(120, 60, BLUE), again(120, 60, BLUE);
                for (Canvas* c : {&first, &again}) {
                    c->set_font(f);
                    c->set_text_colour(rgb(200, 30, 40));
                    c->set_text_background(opaque, rgb(250, 250, 200));
                    c->text_out(at.x, at.y, text);
                }
                // And a third time in another colour, over what is there.
                Canvas third(120, 60, BLUE), model(120, 60, BLUE);
                for (Canvas* c : {&model, &third}) {
                    c->set_font(f);
                    c->set_text_colour(rgb(10, 220, 30));
                    c->set_text_background(opaque, rgb(0, 0, 0));
                }
                third.text_out(at.x, at.y, text);
                for (int y = 0; y < 60; ++y)
                    for (int x = 0; x < 120; ++x) {
                        // Where the first writing painted text, the third paints its colour;
                        // the cell of an opaque one takes the background.
                        const Colour p = first.pixel(x, y);
                        if (p == rgb(200, 30, 40)) model.set_pixel(x, y, rgb(10, 220, 30));
                        else if (p == rgb(250, 250, 200)) model.set_pixel(x, y, rgb(0, 0, 0));
                    }
                ASSERT_EQ(first.image(), again.image()) << text << " " << st.face << " " << st.size;
                ASSERT_EQ(third.image(), model.image()) << text << " " << st.face << " " << st.size;
            }
        }
    }
}

TEST_F(CanvasTest, StretchedPicturesScaleEveryPixelAndKeepTheKeyExact) {
    QImage p(2, 2, QImage::Format_RGB32);
    p.setPixelColor(0, 0, Qt::red);
    p.setPixelColor(1, 0, Qt::white);
    p.setPixelColor(0, 1, Qt::white);
    p.setPixelColor(1, 1, Qt::black);
    canvas.fill(BLUE);
    canvas.draw_picture_stretched(0, 0, 10, 10, p);
    EXPECT_EQ(canvas.pixel(0, 0), RED);
    EXPECT_EQ(canvas.pixel(4, 4), RED);
    EXPECT_EQ(canvas.pixel(5, 0), WHITE);
    EXPECT_EQ(canvas.pixel(9, 9), BLACK);
    EXPECT_EQ(canvas.pixel(10, 10), BLUE);

    canvas.fill(BLUE);
    canvas.draw_picture_stretched_keyed(0, 0, 10, 10, p);
    EXPECT_EQ(canvas.pixel(7, 2), BLUE);
    EXPECT_EQ(canvas.pixel(2, 7), BLUE);
    EXPECT_EQ(canvas.pixel(2, 2), RED);
    EXPECT_EQ(canvas.pixel(7, 7), BLACK);
}

TEST_F(CanvasTest, CopiesPlaceAnotherCanvasOrARegionOfIt) {
    Canvas back(20, 20, RED);
    back.set_pixel(3, 4, BLACK);
    canvas.copy_from(back, 30, 30);  // clipped to 10 x 10
    EXPECT_EQ(canvas.pixel(29, 29), WHITE);
    EXPECT_EQ(canvas.pixel(30, 30), RED);
    EXPECT_EQ(canvas.pixel(33, 34), BLACK);
    EXPECT_EQ(canvas.pixel(39, 39), RED);

    Canvas front(40, 40);
    front.copy_region(back, 2, 3, 3, 3, 0, 0);
    EXPECT_EQ(front.pixel(1, 1), BLACK);
    EXPECT_EQ(front.pixel(2, 2), RED);
    EXPECT_EQ(front.pixel(3, 3), WHITE);
}

TEST_F(CanvasTest, FontSizesArePointsAt96Dpi) {
    const std::pair<int, int> sizes[] = {{8, 11}, {9, 12}, {11, 15}, {14, 19}, {24, 32}, {36, 48}};
    for (const auto& [points, px] : sizes) {
        CanvasFont f;
        f.size = points;
        EXPECT_EQ(qfont_from_canvas_font(f).pixelSize(), px) << points;
    }
    CanvasFont zero;
    zero.size = 0;
    EXPECT_EQ(qfont_from_canvas_font(zero).pixelSize(), 12);
}

TEST_F(CanvasTest, ChineseTextInSongTiRendersInsideItsCell) {
    EXPECT_EQ(QFontInfo(qfont_from_canvas_font(CanvasFont{})).family(), QStringLiteral("Noto Serif CJK SC"));
    Canvas k(200, 60);
    CanvasFont f;
    f.face = "宋体";
    f.size = 12;
    k.set_font(f);
    k.set_text_colour(RED);
    k.text_out(10, 10, "电源电压");
    const Point extent = k.text_extent("电源电压");
    EXPECT_EQ(extent.x, 4 * 16);
    EXPECT_GE(extent.y, 16);
    const auto ink = painted(k);
    EXPECT_GT(ink.size(), 50u);
    for (const auto& [x, y] : ink) {
        EXPECT_EQ(k.pixel(x, y), RED) << "no anti-aliasing shades";
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 10 + extent.x);
        EXPECT_GE(y, 10);
        EXPECT_LT(y, 10 + extent.y);
    }
}

TEST_F(CanvasTest, OpaqueTextFillsItsCellAndBoldIsWider) {
    Canvas k(200, 40);
    CanvasFont f;
    f.face = "Arial";
    f.size = 12;
    k.set_font(f);
    k.set_text_background(true, BLUE);
    k.text_out(5, 5, "Ab");
    const Point e = k.text_extent("Ab");
    EXPECT_EQ(k.pixel(5, 5), BLUE);
    EXPECT_EQ(k.pixel(5 + e.x - 1, 5 + e.y - 1), BLUE);
    EXPECT_EQ(k.pixel(5 + e.x, 5), WHITE);

    const int plain = k.text_extent("rrrr").x;
    k.set_font_bold(true);
    EXPECT_GT(k.text_extent("rrrr").x, plain);
    EXPECT_TRUE(k.font().bold);
    EXPECT_EQ(k.font().face, "Arial");
}

TEST_F(CanvasTest, TurnedTextRisesToTheRight) {
    Canvas k(200, 200);
    CanvasFont f;
    f.face = "Arial";
    f.size = 14;
    f.angle = 900;  // a quarter turn counter-clockwise: reads bottom to top
    k.set_font(f);
    k.text_out(100, 150, "MMMMMM");
    const auto ink = painted(k);
    ASSERT_FALSE(ink.empty());
    int top = 1000, right = 0;
    for (const auto& [x, y] : ink) {
        top = std::min(top, y);
        right = std::max(right, x);
    }
    EXPECT_LT(top, 100);    // runs upwards from the start point
    EXPECT_LE(right, 130);  // and stays narrow
}

// Any int is a valid position or size: a component or a probe tip far off
// the work area, read from a damaged file, must never make a drawing write
// outside the image. What does reach the image is drawn as it should be.
TEST_F(CanvasTest, EveryOperationIsSafeWhateverTheCoordinates) {
    const int far[] = {INT_MIN, INT_MIN + 1, -1000000000, -100, 0, 20, 39, 40, 1000000000, INT_MAX - 1, INT_MAX};
    const QImage picture = picture_with(Qt::white, Qt::red).scaled(81, 81);
    Canvas other(30, 30, RED);
    canvas.set_brush(RED);
    for (int x : far)
        for (int y : far) {
            for (int width : {1, 5}) {
                canvas.set_pen(width, BLACK, width == 1 ? PenStyle::Solid : PenStyle::Dash);
                canvas.line(x, y, x, y);
                canvas.line(x, y, 20, 20);
                canvas.line(x, y, x / -2, y / 3);
                canvas.polyline({{x, y}, {y, x}, {x, x}});
                canvas.polygon({{x, y}, {20, 20}, {y, x}});
                canvas.rectangle(x, y, 10, 10);
                canvas.rectangle(x, y, ~x, ~y);
                canvas.set_pixel(x, y, BLUE);
            }
            canvas.text_out(x, y, "电源1");
            canvas.draw_picture(x, y, picture);
            canvas.draw_picture_keyed(x, y, picture);
            canvas.draw_picture_stretched(x, y, 4, y, picture);
            canvas.draw_picture_stretched_keyed(x, y, x, y, picture);
            canvas.copy_region(other, x, y, 30, 30, y, x);
            canvas.copy_region(other, 0, 0, x, y, x, y);
            canvas.copy_from(other, x, y);
            EXPECT_EQ(canvas.pixel(x, y), x >= 0 && x < 40 && y >= 0 && y < 40 ? canvas.pixel(x, y) : -1);
        }
    // Curved shapes with one far corner or radius (each is sampled along its outline).
    canvas.set_pen(5, BLACK, PenStyle::DashDot);
    for (int v : far) {
        canvas.ellipse(v, 20, 25, 25);
        canvas.ellipse(10, v, v, 25);
        canvas.rounded_rectangle(v, 20, 30, 30, v, 20);
        canvas.arc(20, v, 30, 30, v, 20, 20, v);
    }

    // What lies on the canvas is still drawn exactly.
    canvas.fill(WHITE);
    canvas.draw_picture_keyed(INT_MAX - 5, 0, picture);
    canvas.draw_picture_keyed(INT_MIN, INT_MIN, picture);
    canvas.draw_picture(0, INT_MAX, picture);
    EXPECT_TRUE(painted(canvas).empty());
    QImage red(81, 81, QImage::Format_RGB32);
    red.fill(Qt::red);
    canvas.draw_picture(-80, -80, red);  // only its last pixel shows
    EXPECT_EQ(painted(canvas), pixels({{0, 0}}));

    canvas.fill(WHITE);
    canvas.set_pen(1, BLACK);
    canvas.line(INT_MIN, 20, INT_MAX, 20);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(canvas.pixel(x, 20), BLACK) << x;
    canvas.set_brush(RED);
    canvas.set_pen(1, RED);
    canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(painted(canvas, RED).empty());

    // A picture stretched far beyond the canvas shows its visible part only.
    QImage halves(2, 1, QImage::Format_RGB32);
    halves.setPixelColor(0, 0, Qt::red);
    halves.setPixelColor(1, 0, Qt::blue);
    canvas.fill(WHITE);
    canvas.draw_picture_stretched(20 - (INT_MAX - 1) / 2, 0, INT_MAX - 1, 40, halves);  // halves meet at x = 20
    EXPECT_EQ(canvas.pixel(19, 5), RED);
    EXPECT_EQ(canvas.pixel(20, 5), BLUE);
    canvas.fill(WHITE);
    canvas.draw_picture_stretched(INT_MAX, 0, INT_MIN + 1, 40, halves);  // mirrored, far to the left
    EXPECT_EQ(canvas.pixel(39, 5), BLUE);
}

}  // namespace
}  // namespace vt
