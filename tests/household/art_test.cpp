/*
 * Checks the shared household picture set once a Qt application exists. Each part picture must be
 * its cell box less two pixels, the small images and pointers must have fixed sizes and hot spots,
 * and sampled pixels must show leads, socket slots, test buttons, the meter drum, the disc window
 * and the lamp where the program looks for them. The fixture reads pixels in part-box coordinates
 * and judges them with colour thresholds. The last test covers the choice between the large and
 * small pen pointer for a given largest allowed size.
 */
#include "household/art/household_pictures.h"

#include <gtest/gtest.h>

#include <QColor>

#include "household/geometry.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

class HouseholdArt : public ::testing::Test {
protected:
    // The comma operator creates the application before the pictures are fetched. The set is held
    // by reference.
    HouseholdArt() : s((test::qt_app(), household_pictures())) {}
    const HouseholdPictureSet& s;

    // A picture's pixel at (x, y) of the part's box (the picture starts one pixel in).
    static QColor box_pixel(const QImage& picture, int x, int y) { return QColor(picture.pixel(x - 1, y - 1)); }
    // dark accepts any channel below 80, black only exact zero, and yellow a bright red and green
    // with little blue.
    static bool dark(const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }
    static bool black(const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; }
    static bool yellow(const QColor& c) { return c.red() > 200 && c.green() > 140 && c.blue() < 120; }
};

TEST_F(HouseholdArt, EveryPictureAtItsSize) {
    // 39 part pictures, indexed by code minus one.
    ASSERT_EQ(s.parts.size(), 39u);
    for (const HouseholdCode& h : household_codes()) {
        const QImage& p = s.parts[static_cast<std::size_t>(h.code - 1)];
        // Each picture is two pixels smaller than its box in each direction, which matches the
        // one-pixel inset in box_pixel.
        EXPECT_EQ(p.width(), HOUSEHOLD_CELL * h.columns - 2) << h.code;
        EXPECT_EQ(p.height(), HOUSEHOLD_CELL * h.rows - 2) << h.code;
    }
    ASSERT_EQ(s.meter_digits.size(), 5u);
    for (const QImage& d : s.meter_digits) EXPECT_EQ(d.size(), QSize(19, 19));
    EXPECT_EQ(s.meter_lamp.size(), QSize(15, 15));
    EXPECT_EQ(s.flame.size(), QSize(35, 57));
    ASSERT_EQ(s.box_buttons.size(), 14u);
    for (const QImage& b : s.box_buttons) EXPECT_EQ(b.size(), QSize(71, 23));
    EXPECT_EQ(s.page_down.size(), QSize(23, 24));
    EXPECT_EQ(s.page_up.size(), QSize(23, 24));
    EXPECT_EQ(s.grid_shown_icon.size(), QSize(12, 12));
    EXPECT_EQ(s.grid_hidden_icon.size(), QSize(12, 12));
    EXPECT_EQ(s.brush_cursor.image.size(), QSize(32, 32));
    EXPECT_EQ(s.brush_cursor.hot_spot, QPoint(11, 26));
    EXPECT_EQ(s.eraser_cursor.image.size(), QSize(32, 32));
    EXPECT_EQ(s.eraser_cursor.hot_spot, QPoint(6, 16));
    for (const TestPenPictures& pen : s.pens) {
        EXPECT_EQ(pen.cursor.image.size(), QSize(128, 128));
        EXPECT_EQ(pen.cursor.hot_spot, QPoint(3, 118));
        EXPECT_EQ(pen.small_cursor.image.size(), QSize(32, 32));
        EXPECT_EQ(pen.big.size(), QSize(124, 232));
    }
    EXPECT_EQ(s.right_grip.size(), QSize(124, 116));
    EXPECT_EQ(s.wrong_grip.size(), QSize(124, 116));
}

TEST_F(HouseholdArt, LeadsReachTheEdgeAtEveryTerminal) {
    for (const HouseholdCode& h : household_codes()) {
        const QImage& p = s.parts[static_cast<std::size_t>(h.code - 1)];
        const int w = HOUSEHOLD_CELL * h.columns, ht = HOUSEHOLD_CELL * h.rows;
        for (const HouseholdTerminal& t : h.terminals) {
            // A terminal without a mark has no lead to check.
            if (t.mark.empty()) continue;
            // Terminal offsets are in cells and are turned into box pixels here.
            const int x = HOUSEHOLD_CELL * t.dc, y = HOUSEHOLD_CELL * t.dr;
            // The box's first pixel inside the edge, on the lead's two pixel rows or columns.
            QColor a, b;
            switch (t.side) {
                case TerminalSide::Left: a = box_pixel(p, 1, y - 1), b = box_pixel(p, 1, y); break;
                // w - 2 and ht - 2 are the last box pixels inside the picture on the right and
                // bottom edges.
                case TerminalSide::Right: a = box_pixel(p, w - 2, y - 1), b = box_pixel(p, w - 2, y); break;
                case TerminalSide::Top: a = box_pixel(p, x - 1, 1), b = box_pixel(p, x, 1); break;
                case TerminalSide::Bottom: a = box_pixel(p, x - 1, ht - 2), b = box_pixel(p, x, ht - 2); break;
            }
            EXPECT_TRUE(black(a) && black(b)) << h.code << " " << t.mark;
        }
    }
}

TEST_F(HouseholdArt, SocketSlotsLieOnTheirLeads) {
    // The pen finds live and neutral inside the slots: they are drawn on the inner leads.
    for (int code : {33, 34})
        for (const HouseholdLead& l : household_leads(code)) {
            // Only leads starting inside the plate are slot leads. The others are skipped.
            const bool inner = l.a.x > 10 && l.a.x < 50 && l.a.y > 10;
            if (!inner) continue;
            const int steps = 6;
            for (int k = 1; k < steps; ++k) {
                // k runs from 1 to 5 of 6 steps, so only points strictly between a lead's ends are
                // sampled.
                const int x = l.a.x + (l.b.x - l.a.x) * k / steps, y = l.a.y + (l.b.y - l.a.y) * k / steps;
                EXPECT_TRUE(dark(box_pixel(s.parts[static_cast<std::size_t>(code - 1)], x, y)))
                    << code << " " << l.mark << " at " << x << "," << y;
            }
        }
    // Between the slots the plate is light.
    EXPECT_FALSE(dark(box_pixel(s.parts[32], 30, 30)));
}

TEST_F(HouseholdArt, TestButtonWhereTheDoubleClickLooksForIt) {
    struct Case {
        int code, left, top;
        bool button;
    };
    // Box coordinates where the double click looks for the test button. The residual current
    // switch codes (29 to 32) are yellow there, and the breakers at the same spots are not.
    const Case cases[] = {{29, 69, 10, true}, {30, 69, 10, true}, {31, 69, 69, true}, {32, 69, 69, true},
                          {25, 69, 10, false}, {27, 69, 69, false}};
    for (const Case& c : cases) {
        const QImage& p = s.parts[static_cast<std::size_t>(c.code - 1)];
        EXPECT_EQ(yellow(box_pixel(p, c.left + 3, c.top + 3)), c.button) << c.code;
        EXPECT_EQ(yellow(box_pixel(p, c.left + 8, c.top + 8)), c.button) << c.code;
    }
}

TEST_F(HouseholdArt, MeterFaceDrumDiscWindowAndLampPlace) {
    for (int code : {3, 37}) {
        const QImage& m = s.parts[static_cast<std::size_t>(code - 1)];
        // The printed last drum, where the reading's digit goes: red with a white 0.
        const QColor corner = box_pixel(m, 108, 41);
        EXPECT_GT(corner.red(), 100) << code;
        EXPECT_LT(corner.green(), 60) << code;
        // A white 0 needs more than 10 light pixels in that 19 by 19 square.
        int white = 0;
        for (int y = 40; y < 59; ++y)
            for (int x = 107; x < 126; ++x) white += box_pixel(m, x, y).lightness() > 200;
        EXPECT_GT(white, 10) << code;
    }
    // The disc's edge fills the window the red mark passes: columns 50 .. 99, rows 93 .. 95.
    const QImage& disc = s.parts[2];
    for (int y = 93; y < 96; ++y)
        for (int x = 50; x < 100; ++x) {
            const QColor c = box_pixel(disc, x, y);
            EXPECT_TRUE(c.lightness() > 90 && c.lightness() < 250 && std::abs(c.red() - c.blue()) < 20) << x << "," << y;
        }
    // The electronic face has its dark lamp where the lit one is drawn.
    const QColor unlit = box_pixel(s.parts[36], 74, 97);
    EXPECT_LT(unlit.red(), 180);
    EXPECT_LT(unlit.lightness(), 160);
    const QColor lit(s.meter_lamp.pixel(7, 7));
    EXPECT_GT(lit.red(), 200);
    EXPECT_LT(lit.green(), 120);
}

TEST_F(HouseholdArt, PenPointersKeepTheirTipAtTheHotSpot) {
    for (const TestPenPictures& pen : s.pens) {
        bool tip = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) tip = tip || qAlpha(pen.cursor.image.pixel(3 + dx, 118 + dy)) == 255;
        EXPECT_TRUE(tip);
        const QPoint hs = pen.small_cursor.hot_spot;
        bool small_tip = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                // The small pointer's hot spot can lie near its edge, so points outside the image
                // are skipped.
                const QPoint q = hs + QPoint(dx, dy);
                if (pen.small_cursor.image.rect().contains(q)) small_tip = small_tip || qAlpha(pen.small_cursor.image.pixel(q)) == 255;
            }
        EXPECT_TRUE(small_tip);
        // Pointers have real transparency: the corner far from the pen is clear.
        EXPECT_EQ(qAlpha(pen.cursor.image.pixel(127, 127)), 0);
    }
    // The lit pointer differs from the unlit one only by its lamp.
    EXPECT_NE(s.pens[1].cursor.image, s.pens[2].cursor.image);
    EXPECT_NE(s.pens[0].cursor.image, s.pens[1].cursor.image);
}

TEST_F(HouseholdArt, PenPointerFallsBackToTheSmallTipWhereLargeOnesAreRefused) {
    struct Case {
        PenCursor which;
        int largest;
        int size;
        QPoint hot;
    };
    // The 128 pixel pointer is used when the largest allowed size is at least 128. Below that, the
    // 32 pixel pointer is used with its own hot spot.
    const Case cases[] = {
        {PenCursor::RightLit, 128, 128, {3, 118}},
        {PenCursor::WrongGrip, 256, 128, {3, 118}},
        {PenCursor::RightUnlit, 64, 32, s.pens[1].small_cursor.hot_spot},
        {PenCursor::RightLit, 32, 32, s.pens[2].small_cursor.hot_spot},
    };
    for (const Case& c : cases) {
        const QCursor cursor = household_pen_cursor(s, c.which, c.largest);
        EXPECT_EQ(cursor.pixmap().width(), c.size) << c.largest;
        EXPECT_EQ(cursor.hotSpot(), c.hot) << c.largest;
    }
    // None gives the plain arrow and no pen pictures. RightLit maps to the third pen set.
    EXPECT_EQ(household_pen_cursor(s, PenCursor::None, 128).shape(), Qt::ArrowCursor);
    EXPECT_EQ(test_pen_pictures(s, PenCursor::None), nullptr);
    EXPECT_EQ(test_pen_pictures(s, PenCursor::RightLit), &s.pens[2]);
    EXPECT_EQ(household_brush_cursor(s).hotSpot(), QPoint(11, 26));
    EXPECT_EQ(household_eraser_cursor(s).hotSpot(), QPoint(6, 16));
}

}  // namespace
}  // namespace vt
