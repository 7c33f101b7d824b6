#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

#include <memory>

#include <QWindow>

#include "platform/canvas_widget.h"
#include "platform/closing_window.h"
#include "platform/qt_app.h"
#include "platform/windows.h"

namespace vt {
namespace {

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour RED = rgb(255, 0, 0);
constexpr Colour BLUE = rgb(0, 0, 255);

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override { test::qt_app(); }
};

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void send_wheel(QWidget* w, QPoint at, int delta) {
    QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(WindowsTest, WheelDeltasCountWholeNotches) {
    const std::pair<int, int> cases[] = {{120, 1}, {-240, -2}, {60, 0}, {-119, 0}, {360, 3}};
    for (const auto& [delta, notches] : cases) EXPECT_EQ(wheel_notches(delta), notches) << delta;
}

TEST_F(WindowsTest, AFrameIsMovedWhollyIntoTheAreaOnEveryEdge) {
    // A screen 1600 x 1000 with a panel of 30 pixels along its top.
    const QRect area(0, 30, 1600, 970);
    struct Case {
        QRect frame;
        QPoint fitted;
    };
    const Case cases[] = {
        {{100, 200, 400, 300}, {100, 200}},     // inside: where it is
        {{-40, 200, 400, 300}, {0, 200}},       // beyond the left edge
        {{100, -60, 400, 300}, {100, 30}},      // above the top: below the panel, its title bar in reach
        {{100, 10, 400, 300}, {100, 30}},       // on the panel
        {{1400, 200, 400, 300}, {1200, 200}},   // beyond the right edge
        {{100, 900, 400, 300}, {100, 700}},     // beyond the bottom
        {{1500, 950, 400, 300}, {1200, 700}},   // beyond both
        {{-500, -500, 400, 300}, {0, 30}},      // far off the top-left corner
        {{300, 200, 2000, 1200}, {0, 30}},      // larger than the area: its corner on the area's
        {{300, 200, 400, 1200}, {300, 30}},     // higher than the area: the top edge wins
    };
    for (const Case& c : cases) {
        const QRect fitted = fit_into_area(c.frame, area);
        EXPECT_EQ(fitted.topLeft(), c.fitted) << c.frame.x() << "," << c.frame.y();
        EXPECT_EQ(fitted.size(), c.frame.size());
    }
    // Without a screen to go by the frame stays where it is.
    EXPECT_EQ(fit_into_area(QRect(-5, -5, 10, 10), QRect()), QRect(-5, -5, 10, 10));
}

TEST_F(WindowsTest, ASideWindowBelongsToItsOwnerAndOpensWhollyOnTheScreen) {
    QWidget owner;
    owner.setGeometry(0, 0, 640, 480);
    owner.show();
    int closed = 0;
    auto* side = new ClosingWindow(&owner, [&] { ++closed; });
    side->resize(300, 200);
    // Asked for a place that is partly above and right of the area.
    const QRect area(0, 24, 800, 576);
    place_side_window(side, {650, -60}, area);
    side->show();
    EXPECT_TRUE(side->isWindow());
    EXPECT_EQ(side->parentWidget(), &owner);
    // A dialog-type window: what the window system keeps above its owner.
    EXPECT_EQ(side->windowType(), Qt::Dialog);
    ASSERT_NE(side->windowHandle(), nullptr);
    EXPECT_EQ(side->windowHandle()->transientParent(), owner.windowHandle());
    const QRect frame = side->frameGeometry();
    EXPECT_EQ(frame.top(), area.top());
    EXPECT_EQ(frame.right(), area.right());
    EXPECT_TRUE(area.contains(frame));

    // Handed to another owner it stays where it is and shown.
    QWidget other;
    other.show();
    set_side_window_owner(side, &other);
    EXPECT_EQ(side->parentWidget(), &other);
    EXPECT_TRUE(side->isVisible());
    EXPECT_EQ(side->frameGeometry(), frame);
    EXPECT_EQ(side->windowType(), Qt::Dialog);
    side->close();
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowsTest, ControlsCarryTheProgramsNames) {
    QWidget window;
    auto* edit = make_control<QLineEdit>(&window, "手绘名称编辑框");
    auto* canvas = new CanvasWidget(&window, "实物前画板");
    EXPECT_EQ(edit->objectName(), QStringLiteral("手绘名称编辑框"));
    EXPECT_EQ(find_control<QLineEdit>(&window, "手绘名称编辑框"), edit);
    EXPECT_EQ(find_control<CanvasWidget>(&window, "实物前画板"), canvas);
    EXPECT_EQ(find_control<QLineEdit>(&window, "实物前画板"), nullptr);
    window.setObjectName(QStringLiteral("简化电路图"));
    EXPECT_EQ(find_control(&window, "简化电路图"), &window);
}

TEST_F(WindowsTest, CanvasWidgetHandsMouseEventsToItsCallbacks) {
    CanvasWidget w(nullptr, "家电前画板");
    w.resize(200, 100);
    std::vector<std::string> log;
    auto rec = [&](const char* what) {
        return [&log, what](int b, int x, int y) {
            log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(x) + "," +
                          std::to_string(y));
        };
    };
    w.on_press = rec("press");
    w.on_release = rec("release");
    w.on_double_click = rec("double");
    w.on_move = rec("move");
    w.on_wheel = rec("wheel");
    w.on_leave = [&] { log.push_back("leave"); };

    send_mouse(&w, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&w, QEvent::MouseMove, {11, 21}, Qt::NoButton, Qt::LeftButton);
    send_mouse(&w, QEvent::MouseButtonRelease, {12, 22}, Qt::LeftButton, Qt::NoButton);
    send_mouse(&w, QEvent::MouseButtonDblClick, {12, 22}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&w, QEvent::MouseButtonPress, {30, 40}, Qt::RightButton, Qt::RightButton);
    send_mouse(&w, QEvent::MouseMove, {31, 41}, Qt::NoButton, Qt::NoButton);
    send_wheel(&w, {5, 6}, -240);
    send_wheel(&w, {5, 6}, 60);   // half a notch: nothing yet
    send_wheel(&w, {5, 6}, 60);   // the second half completes one
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);

    const std::vector<std::string> expected = {
        "press 1 10,20", "move 1 11,21",  "release 1 12,22", "double 1 12,22", "press 2 30,40",
        "move 0 31,41",  "wheel -2 5,6",  "wheel 1 5,6",     "leave",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(WindowsTest, CanvasWidgetShowsTheBackCopyAndDirectDrawingUntilTheNextCopy) {
    CanvasWidget w;
    w.resize(120, 80);
    ASSERT_EQ(w.front().width(), 120);
    ASSERT_EQ(w.front().height(), 80);

    Canvas back(120, 80, BLUE);
    w.present(back);
    EXPECT_EQ(w.front().pixel(60, 40), BLUE);
    EXPECT_EQ(w.grab().toImage().pixelColor(60, 40), QColor(Qt::blue));

    // A rubber band straight onto the visible canvas.
    w.front().set_pen(2, RED);
    w.front().line(10, 10, 100, 10);
    w.refresh();
    EXPECT_EQ(w.grab().toImage().pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(back.pixel(50, 10), BLUE);  // the back canvas knows nothing of it

    w.present(back);
    EXPECT_EQ(w.front().pixel(50, 10), BLUE);

    // A region copy.
    Canvas other(120, 80, RED);
    w.present_region(other, 0, 0, 10, 10, 100, 60);
    EXPECT_EQ(w.front().pixel(105, 65), RED);
    EXPECT_EQ(w.front().pixel(95, 65), BLUE);

    // Growing keeps what was shown and reports the new size (a shown widget
    // gets its resize events at once).
    w.show();
    int reported_w = 0, reported_h = 0;
    w.on_resize = [&](int width, int height) {
        reported_w = width;
        reported_h = height;
    };
    w.resize(150, 90);
    EXPECT_EQ(reported_w, 150);
    EXPECT_EQ(reported_h, 90);
    EXPECT_EQ(w.front().width(), 150);
    EXPECT_EQ(w.front().pixel(60, 40), BLUE);
    EXPECT_EQ(w.front().pixel(140, 85), WHITE);
}

TEST_F(WindowsTest, CaretOfAFocusedEmptyEditIsASmallInnerOffset) {
    QWidget window;
    window.resize(300, 200);
    auto* rich = make_control<QTextEdit>(&window, "实物注释编辑框");
    rich->setGeometry(10, 10, 200, 40);
    auto* plain = make_control<QPlainTextEdit>(&window, "手绘注释编辑框");
    plain->setGeometry(10, 60, 200, 100);
    window.show();
    for (QWidget* edit : {static_cast<QWidget*>(rich), static_cast<QWidget*>(plain)}) {
        edit->setFocus();
        const Point p = caret_position(edit);
        EXPECT_GT(p.x, 0) << edit->objectName().toStdString();
        EXPECT_GT(p.y, 0) << edit->objectName().toStdString();
        EXPECT_LT(p.x, 15) << edit->objectName().toStdString();
        EXPECT_LT(p.y, 25) << edit->objectName().toStdString();
    }
    // After typing, the caret has moved right.
    plain->setPlainText(QStringLiteral("电学"));
    plain->moveCursor(QTextCursor::End);
    EXPECT_GT(caret_position(plain).x, 20);
}

TEST_F(WindowsTest, BringingAWindowForwardShowsItAndTheScreenHasAWidth) {
    QWidget window;
    bring_to_front(&window);
    EXPECT_TRUE(window.isVisible());
    bring_to_front(nullptr);
    EXPECT_GT(screen_width(), 0);
}

}  // namespace
}  // namespace vt
