#include <gtest/gtest.h>

#include <QImage>

#include "board_fixture.h"
#include "schematic/art/symbols.h"
#include "schematic/codes.h"

namespace vt {
namespace {


bool ink(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// The picture turned a quarter anticlockwise, or mirrored, pixel for pixel.
QImage turned_ccw(const QImage& img) {
    QImage out(img.size(), img.format());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.setPixel(x, y, img.pixel(img.width() - 1 - y, x));
    return out;
}
QImage mirrored_lr(const QImage& img) { return img.mirrored(true, false); }
QImage mirrored_ud(const QImage& img) { return img.mirrored(false, true); }

int differing_pixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += ink(a, x, y) != ink(b, x, y) ? 1 : 0;
    return n;
}

TEST(SchematicArt, PicturesHaveTheirSizeAndAreInkOnWhite) {
    ensure_test_app();
    const SchematicPictures& pics = schematic_pictures();
    ASSERT_EQ(pics.symbols.size(), 48u);
    for (int code = 1; code <= 48; ++code) {
        const QImage* img = schematic_symbol(pics, code);
        ASSERT_NE(img, nullptr) << code;
        EXPECT_EQ(img->size(), QSize(58, 58)) << code;
        int black = 0;
        for (int y = 0; y < 58; ++y)
            for (int x = 0; x < 58; ++x) {
                const QRgb v = img->pixel(x, y) & 0xFFFFFF;
                EXPECT_TRUE(v == 0 || v == 0xFFFFFF) << code << " at " << x << "," << y;
                black += v == 0 ? 1 : 0;
            }
        EXPECT_GT(black, 60) << code;
    }
    for (const QImage& letter : pics.letters) {
        EXPECT_EQ(letter.size(), QSize(19, 19));
        int black = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) black += ink(letter, x, y) ? 1 : 0;
        EXPECT_GT(black, 20);
    }
    for (int code : {0, 49, -1}) {
        EXPECT_EQ(schematic_symbol(pics, code), nullptr);
        EXPECT_TRUE(draw_schematic_symbol(code).isNull());
    }
}

TEST(SchematicArt, LeadsReachTheEdgeExactlyWhereTheTerminalsAre) {
    ensure_test_app();
    const SchematicPictures& pics = schematic_pictures();
    for (int code = 1; code <= 48; ++code) {
        const QImage& img = *schematic_symbol(pics, code);
        const SymbolCode* s = symbol_code(code);
        // Each lead is two pixels wide on the centre line (rows or columns 28, 29),
        // where the board's lead stubs and wires run.
        struct Edge {
            TerminalSide side;
            int x0, y0, dx, dy;  // first centre pixel on the edge and the step across the lead
        };
        const Edge edges[] = {{TerminalSide::Left, 0, 28, 0, 1}, {TerminalSide::Right, 57, 28, 0, 1},
                              {TerminalSide::Top, 28, 0, 1, 0}, {TerminalSide::Bottom, 28, 57, 1, 0}};
        for (const Edge& e : edges) {
            const bool lead = s->has_terminal(e.side);
            EXPECT_EQ(ink(img, e.x0, e.y0), lead) << code << " side " << static_cast<int>(e.side);
            EXPECT_EQ(ink(img, e.x0 + e.dx, e.y0 + e.dy), lead) << code << " side " << static_cast<int>(e.side);
            EXPECT_FALSE(ink(img, e.x0 - e.dx, e.y0 - e.dy)) << code;
            EXPECT_FALSE(ink(img, e.x0 + 2 * e.dx, e.y0 + 2 * e.dy)) << code;
        }
    }
}

TEST(SchematicArt, TurnedCodesShowTheTurnedPicture) {
    ensure_test_app();
    const SchematicPictures& pics = schematic_pictures();
    const auto pic = [&](int code) { return *schematic_symbol(pics, code); };
    // Codes whose turn and flip are true to the picture. The switch, bell,
    // resistance box and household supply turn to one vertical picture
    // whichever way they turn, so they are left out.
    for (int code = 1; code <= 46; ++code) {
        if ((code >= 5 && code <= 8) || code == 23 || code == 24 || code == 27 || code == 28) continue;
        if (code >= 37 && code <= 44) continue;  // these turn into the full rheostat
        EXPECT_LE(differing_pixels(pic(rotate_schematic_code_ccw(code)), turned_ccw(pic(code))), 4) << code;
        EXPECT_LE(differing_pixels(pic(flip_schematic_code_horizontally(code)), mirrored_lr(pic(code))), 4) << code;
        EXPECT_LE(differing_pixels(pic(flip_schematic_code_vertically(code)), mirrored_ud(pic(code))), 4) << code;
    }
    // A one-ended rheostat is its full rheostat less one lead.
    for (int code = 37; code <= 44; ++code) {
        const int full = 29 + (code - 37) / 2;
        const int missing = differing_pixels(pic(code), pic(full));
        EXPECT_GT(missing, 20) << code;
        EXPECT_LT(missing, 40) << code;
    }
}

}  // namespace
}  // namespace vt
