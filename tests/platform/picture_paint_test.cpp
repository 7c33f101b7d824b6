// The picture kit's keying, hardening and glow, and the side windows'
// closing report, status line and press routing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

#include "platform/canvas_widget.h"
#include "platform/closing_window.h"
#include "platform/picture_paint.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

// A one-pixel premultiplied drawing of the colour at the coverage.
QImage pixel(QRgb colour, int alpha) {
    // In the premultiplied format, setPixel stores channels already scaled by alpha. For example,
    // red 200 at alpha 128 is stored as about 100, which is what the keying must undo.
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.setPixel(0, 0, qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha)));
    return img;
}

TEST(PicturePaint, KeyingMakesEveryPixelTheKeyOrItsObjectsFullColour) {
    struct Case {
        const char* what;
        QRgb colour;
        int alpha;
        QRgb key;
        QRgb out;
        int slack = 0;  // undoing the premultiplication rounds
    };
    const QRgb white = qRgb(255, 255, 255), dark_key = qRgb(4, 0, 0);
    // Under half coverage (alpha 127) a pixel becomes the key; from 128 it gets back its full
    // colour, within 2 for rounding. Inside an object, a colour equal to the key is moved off it:
    // white becomes 250 grey and the key (4,0,0) becomes (9,5,5).
    const Case cases[] = {
        {"less than half covered", qRgb(200, 30, 30), 127, white, white},
        {"half covered keeps its full colour", qRgb(200, 30, 30), 128, white, qRgb(200, 30, 30), 2},
        {"white inside an object", white, 255, white, qRgb(250, 250, 250)},
        {"the key colour inside an object", dark_key, 255, dark_key, qRgb(9, 5, 5)},
        {"uncovered on another key", qRgb(10, 10, 10), 0, dark_key, dark_key},
    };
    for (const Case& c : cases) {
        const QRgb out = paint::keyed(pixel(c.colour, c.alpha), c.key).pixel(0, 0);
        EXPECT_NEAR(qRed(out), qRed(c.out), c.slack) << c.what;
        EXPECT_NEAR(qGreen(out), qGreen(c.out), c.slack) << c.what;
        EXPECT_NEAR(qBlue(out), qBlue(c.out), c.slack) << c.what;
    }
}

TEST(PicturePaint, HardenedPointersAreClearOrOpaque) {
    // Hardening makes alpha 100 fully clear and 130 fully opaque with the colour unchanged.
    EXPECT_EQ(qAlpha(paint::hardened(pixel(qRgb(0, 0, 200), 100)).pixel(0, 0)), 0);
    EXPECT_EQ(paint::hardened(pixel(qRgb(0, 0, 200), 130)).pixel(0, 0), qRgba(0, 0, 200, 255));
}

TEST(PicturePaint, AGlowIsFullInsideAndFadesOutAtItsEllipse) {
    // The centre gets 0.8 × 255 = 204. With the 20 by 10 extents, the point (20,0) lies 10.5 from
    // the centre on the narrow axis and (0,10) lies 20.5 away on the wide one, so both are clear.
    // Meanwhile (28,10) still shows, though fainter than (24,10).
    const QImage g = paint::glow_layer(41, 21, {QPointF(20.5, 10.5), 2, 20, 10, QColor(255, 200, 0), 0.8});
    EXPECT_EQ(qAlpha(g.pixel(20, 10)), 204);
    // Along the wide axis the glow still shows where it has run out along the narrow one.
    EXPECT_GT(qAlpha(g.pixel(28, 10)), 0);
    EXPECT_EQ(qAlpha(g.pixel(20, 0)), 0);
    EXPECT_LT(qAlpha(g.pixel(28, 10)), qAlpha(g.pixel(24, 10)));
    EXPECT_EQ(qAlpha(g.pixel(0, 10)), 0);
}

TEST(ClosingWindow, ReportsItsClosingOnceAndGoesSilentlyWhenDiscarded) {
    test::qt_app();
    int closings = 0;
    auto* w = new ClosingWindow(nullptr, [&] { ++closings; });
    w->show();
    w->close();  // deletes itself
    EXPECT_EQ(closings, 1);
    auto* other = new ClosingWindow(nullptr, [&] { ++closings; });
    other->show();
    // Discarding removes the window without firing its callback, and a null pointer is accepted.
    ClosingWindow::discard(other);
    ClosingWindow::discard(nullptr);
    EXPECT_EQ(closings, 1);
}

TEST(ClosingWindow, StatusLineAndLeftPressesReachTheirOwner) {
    test::qt_app();
    QWidget window;
    // The label returned by `add_status_line` lives in a QStatusBar named after the given text.
    // The bar is placed at the rectangle and has no size grip.
    QLabel* text = add_status_line(&window, "状态条1", QRect(0, 100, 200, 20));
    auto* bar = window.findChild<QStatusBar*>(QStringLiteral("状态条1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text->parent(), bar);
    EXPECT_EQ(bar->geometry(), QRect(0, 100, 200, 20));
    EXPECT_FALSE(bar->isSizeGripEnabled());

    auto* canvas = new CanvasWidget(&window, "画板");
    canvas->setGeometry(0, 0, 100, 100);
    std::vector<QPoint> presses;
    on_left_presses(canvas, [&](int x, int y) { presses.push_back(QPoint(x, y)); });
    // Left presses and left double clicks both reach the callback with their coordinates; the
    // right press does not.
    canvas->on_press(LEFT_BUTTON, 3, 4);
    canvas->on_double_click(LEFT_BUTTON, 5, 6);
    canvas->on_press(RIGHT_BUTTON, 7, 8);
    EXPECT_EQ(presses, (std::vector<QPoint>{{3, 4}, {5, 6}}));
}

}  // namespace
}  // namespace vt
