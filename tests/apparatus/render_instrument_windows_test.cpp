// The multimeter window and the resistance-box window on their own: opening,
// placing, the face, clicks and drags on the controls, the arrows, and
// following the component they are bound to.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "apparatus/render/multimeter_window.h"
#include "apparatus/render/resistance_box_window.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "render_test_pictures.h"
#include "platform/qt_app.h"
#include "workbench/side_windows.h"

namespace vt {
namespace {

using namespace testpics;

const PictureSet& shared_pictures() {
    static const PictureSet set = testpics::make();
    return set;
}

const QRect WORK_AREA(100, 50, 800, 600);
// The screen the windows are placed on, less a panel along its top.
const QRect SCREEN_AREA(0, 24, 1600, 976);

// ---- resistance-box window -------------------------------------------------------------

// A point on the ring of knob k (0 tenths .. 4 thousands) at ring position p, radius 45.
Point ring_point(int k, int p) {
    const ResistanceBoxKnob& knob = resistance_box_knobs()[static_cast<std::size_t>(k)];
    const double a = (90.0 - 36.0 * p) * M_PI / 180.0;
    return {knob.centre.x + static_cast<int>(std::lround(45 * std::cos(a))),
            knob.centre.y + static_cast<int>(std::lround(45 * std::sin(a)))};
}

constexpr int TENTHS = 0, UNITS = 1, TENS = 2, HUNDREDS = 3, THOUSANDS = 4;

class ResistanceBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_test_app();
        for (int i = 1; i <= 2; ++i) {
            Component box;
            box.kind = KindId::ResistanceBox;
            box.name = "电阻箱" + std::to_string(i);
            box.label = "R" + std::to_string(i);
            box.resistance = 10;
            lab.components.push_back(box);
        }
        // The window's owner stands for the main window, framed as it is.
        owner = std::make_unique<QWidget>();
        owner->show();
        side_windows = std::make_unique<SideWindows>(owner.get());
        win = std::make_unique<ResistanceBoxWindow>(lab, shared_pictures(), *side_windows, host);
    }
    void TearDown() override { win.reset(); }

    // Records what the window asks of the lab's controller.
    struct RecordingHost : ResistanceBoxWindow::Host {
        explicit RecordingHost(ResistanceBoxWindowTest& t) : test(t) {}
        void resistance_box_turned(int index) override { test.changes.push_back(index); }
        void focus_work_area() override { ++test.focus_returns; }
        QRect work_area_on_screen() override { return test.work_area; }
        QRect available_area(QWidget*) override { return SCREEN_AREA; }
        ResistanceBoxWindowTest& test;
    };

    Colour knob_pixel(int k) const {
        const Point c = resistance_box_knobs()[static_cast<std::size_t>(k)].centre;
        return win->canvas()->front().pixel(c.x, c.y);
    }
    void drag(int k, int from, int to) {
        const Point a = ring_point(k, from), b = ring_point(k, to);
        win->canvas()->on_press(LEFT_BUTTON, a.x, a.y);
        win->canvas()->on_release(LEFT_BUTTON, b.x, b.y);
    }
    double box_value(int i = 1) const { return lab.components[static_cast<std::size_t>(i - 1)].resistance; }

    ApparatusLab lab;
    QRect work_area = WORK_AREA;
    std::unique_ptr<QWidget> owner;  // made once the application exists
    std::unique_ptr<SideWindows> side_windows;  // the owner's frame keeps the windows
    RecordingHost host{*this};
    std::unique_ptr<ResistanceBoxWindow> win;
    std::vector<int> changes;
    int focus_returns = 0;
};

TEST_F(ResistanceBoxWindowTest, OpensOnTheBoxWithItsValue) {
    win->show_box("电阻箱1");
    ASSERT_TRUE(win->is_open());
    EXPECT_EQ(lab.resistance_box_window.box_name, "电阻箱1");
    EXPECT_EQ(win->window()->objectName(), to_qstring("电阻箱设置面板"));
    EXPECT_EQ(win->window()->windowTitle(), to_qstring("电阻箱设置面板—R1"));
    EXPECT_EQ(win->canvas()->objectName(), to_qstring("电阻箱画板"));
    EXPECT_EQ(win->canvas()->width(), 500);
    EXPECT_EQ(win->canvas()->height(), 330);
    EXPECT_EQ(win->status_text(), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    // 10 Ω: 0, 0, 1, 0 on the thousands, hundreds, tens and units, 0 tenths.
    EXPECT_EQ(lab.resistance_box_window.digits_shown, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(knob_pixel(TENS), knob_colour(1));
    for (int k : {TENTHS, UNITS, HUNDREDS, THOUSANDS}) EXPECT_EQ(knob_pixel(k), knob_colour(0));
    // The knob's key colour lets the panel show; beyond the knobs the panel.
    const Point corner = resistance_box_knobs()[TENS].picture;
    EXPECT_EQ(win->canvas()->front().pixel(corner.x + 2, corner.y + 2), BOX_FACE);
    EXPECT_EQ(win->canvas()->front().pixel(250, 165), BOX_FACE);
    // In the bottom-right corner of the work area.
    const QRect frame = win->window()->frameGeometry();
    EXPECT_EQ(frame.x() + frame.width(), WORK_AREA.x() + WORK_AREA.width());
    EXPECT_EQ(frame.y() + frame.height(), WORK_AREA.y() + WORK_AREA.height());
    // Not a box: nothing.
    lab.components[1].kind = KindId::Resistor;
    win->show_box("电阻箱2");
    EXPECT_EQ(lab.resistance_box_window.box_name, "电阻箱1");
}

TEST_F(ResistanceBoxWindowTest, AWorkAreaReachingPastTheScreenStillShowsTheWholePanel) {
    // The work area's corner beyond the screen's right and bottom edges.
    work_area = QRect(300, 200, 1500, 900);
    win->show_box("电阻箱1");
    const QRect frame = win->window()->frameGeometry();
    EXPECT_TRUE(SCREEN_AREA.contains(frame));
    EXPECT_EQ(frame.x() + frame.width(), SCREEN_AREA.x() + SCREEN_AREA.width());
    EXPECT_EQ(frame.y() + frame.height(), SCREEN_AREA.y() + SCREEN_AREA.height());
    // Above and left of the screen: its corner on the screen's.
    work_area = QRect(-900, -700, 600, 500);
    win->place();
    EXPECT_EQ(win->window()->frameGeometry().topLeft(), SCREEN_AREA.topLeft());
}

TEST_F(ResistanceBoxWindowTest, DraggingADigitTurnsItsKnobAndOnlyThatKnobIsRepainted) {
    win->show_box("电阻箱1");
    // A mark on the units knob shows whether its square is painted again.
    const Point u = resistance_box_knobs()[UNITS].centre;
    win->canvas()->front().set_pixel(u.x, u.y, rgb(1, 2, 3));
    drag(TENS, 0, 1);  // the tens knob shows 1: 1 + 0 − 1 = 0
    EXPECT_EQ(box_value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(knob_pixel(TENS), knob_colour(0));
    EXPECT_EQ(win->canvas()->front().pixel(u.x, u.y), rgb(1, 2, 3));
    EXPECT_EQ(win->status_text(), "当前阻值为：0Ω， 把旋钮数字拖转到另一位置可改变电阻值。");

    box_value();
    lab.components[0].resistance = 10;
    win->follow_lab();
    drag(TENS, 0, 9);  // 1 + 0 − 9 + 10 = 2
    EXPECT_EQ(box_value(), 20);
    // Digit 7 of the hundreds knob (at ring position 7 while it shows 0) dragged to the bottom.
    drag(HUNDREDS, 7, 0);
    EXPECT_EQ(box_value(), 720);
    drag(TENTHS, 0, 1);  // 0 + 0 − 1: 9 tenths, no carry into the units
    EXPECT_DOUBLE_EQ(box_value(), 720.9);
    drag(TENTHS, 1, 0);  // 9 + 1 − 0: back to 0, still no carry
    EXPECT_DOUBLE_EQ(box_value(), 720);
    drag(THOUSANDS, 1, 0);
    EXPECT_DOUBLE_EQ(box_value(), 1720);
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(win->draw_knobs(1720), 0);  // nothing changed: nothing repainted
    EXPECT_EQ(win->draw_knobs(1725.5), 2);
}

TEST_F(ResistanceBoxWindowTest, ReleasesThatTurnNothing) {
    win->show_box("电阻箱1");
    const Point c = resistance_box_knobs()[TENS].centre;
    const Point from = ring_point(TENS, 0);
    struct Case {
        const char* what;
        Point release;
    };
    const Case cases[] = {
        {"the same ring position", ring_point(TENS, 0)},
        {"inside the knob's centre", {c.x, c.y + 32}},
        {"outside the ring", {c.x, c.y + 57}},
        {"on another knob", ring_point(HUNDREDS, 3)},
        {"on no knob", {250, 165}},
    };
    for (const Case& k : cases) {
        win->canvas()->on_press(LEFT_BUTTON, from.x, from.y);
        win->canvas()->on_release(LEFT_BUTTON, k.release.x, k.release.y);
        EXPECT_EQ(box_value(), 10) << k.what;
    }
    // A press beside the rings starts no turn.
    win->canvas()->on_press(LEFT_BUTTON, 250, 165);
    const Point to = ring_point(TENS, 3);
    win->canvas()->on_release(LEFT_BUTTON, to.x, to.y);
    EXPECT_EQ(box_value(), 10);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ResistanceBoxWindowTest, EachClickActsOnceFromItsOwnPress) {
    win->show_box("电阻箱1");
    drag(UNITS, 0, 9);  // units 0 → 1
    EXPECT_EQ(box_value(), 11);
    // A stray second release does not turn again from the old press.
    const Point p = ring_point(UNITS, 9);
    win->canvas()->on_release(LEFT_BUTTON, p.x, p.y);
    EXPECT_EQ(box_value(), 11);
    // A quick double click: its second press comes as a double click and is
    // a press of its own, so the second release turns from there.
    const Point a = ring_point(UNITS, 0), b = ring_point(UNITS, 8), c = ring_point(UNITS, 9);
    win->canvas()->on_press(LEFT_BUTTON, a.x, a.y);
    win->canvas()->on_release(LEFT_BUTTON, c.x, c.y);  // 1 + 0 − 9 = 2
    EXPECT_EQ(box_value(), 12);
    win->canvas()->on_double_click(LEFT_BUTTON, b.x, b.y);
    win->canvas()->on_release(LEFT_BUTTON, c.x, c.y);  // 2 + 8 − 9 = 1
    EXPECT_EQ(box_value(), 11);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(lab.resistance_box_window.pressed_knob_name, "");
    EXPECT_EQ(lab.resistance_box_window.pressed_knob_position, -1);
}

TEST_F(ResistanceBoxWindowTest, FollowsItsBoxAndRebinds) {
    win->show_box("电阻箱1");
    lab.components[0].resistance = 2468.5;
    lab.components[0].label = "Rx";
    win->follow_lab();
    EXPECT_EQ(lab.resistance_box_window.digits_shown, (std::array<int, 5>{5, 8, 6, 4, 2}));
    EXPECT_EQ(win->window()->windowTitle(), to_qstring("电阻箱设置面板—Rx"));
    EXPECT_EQ(win->status_text(), "当前阻值为：2468.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。");

    // Another box: the same window shows it.
    QWidget* before = win->window();
    win->show_box("电阻箱2");
    EXPECT_EQ(win->window(), before);
    EXPECT_EQ(lab.resistance_box_window.box_name, "电阻箱2");
    EXPECT_EQ(win->window()->windowTitle(), to_qstring("电阻箱设置面板—R2"));
    EXPECT_EQ(knob_pixel(TENS), knob_colour(1));
    drag(TENS, 0, 8);  // 1 + 0 − 8 + 10 = 3
    EXPECT_EQ(box_value(2), 30);
    EXPECT_EQ(box_value(1), 2468.5);
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // The box leaves the lab: the window closes and lets go of it.
    lab.components.pop_back();
    win->follow_lab();
    EXPECT_FALSE(win->is_open());
    EXPECT_EQ(win->window(), nullptr);
    EXPECT_EQ(lab.resistance_box_window.box_name, "");
    EXPECT_EQ(focus_returns, 1);
}

// ---- multimeter window -------------------------------------------------------------------

class MultimeterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_test_app();
        Component supply;
        supply.kind = KindId::Supply;
        supply.name = "电源1";
        lab.components.push_back(supply);
        Component m;
        m.kind = KindId::Multimeter;
        m.name = "多用表1";
        m.label = "多用表1";
        m.state_a = 1;
        m.state_b = 3;
        m.value_a = 226.2;
        m.resistance = 91.2;
        m.rated_power = 270 * DEG_TO_RAD;
        lab.components.push_back(m);
        owner = std::make_unique<QWidget>();
        owner->show();
        side_windows = std::make_unique<SideWindows>(owner.get());
        win = std::make_unique<MultimeterWindow>(lab, shared_pictures(), *side_windows, host);
    }
    void TearDown() override { win.reset(); }

    // Records what the window asks of the lab's controller.
    struct RecordingHost : MultimeterWindow::Host {
        explicit RecordingHost(MultimeterWindowTest& t) : test(t) {}
        void multimeter_range_changed() override {
            ++test.solves;
            test.win->draw();  // what the solve's redraw does
        }
        void redraw_lab() override { ++test.redraws; }
        void focus_work_area() override { ++test.focus_returns; }
        int random_int(int low, int high) override {
            EXPECT_EQ(low, 1);
            EXPECT_EQ(high, 8);
            return test.draws.empty() ? 1 : test.draws[test.draw_index++ % test.draws.size()];
        }
        QRect work_area_on_screen() override { return WORK_AREA; }
        int main_window_top() override { return test.main_window_top; }
        QRect available_area(QWidget*) override { return SCREEN_AREA; }
        MultimeterWindowTest& test;
    };

    Component& meter() { return lab.components[1]; }
    void click(int x, int y) { win->front_canvas()->on_press(LEFT_BUTTON, x, y); }
    void move(int x, int y) { win->front_canvas()->on_move(0, x, y); }
    // Pixels of a colour on the visible canvas, above and below a row.
    std::pair<int, int> count(Colour colour, int split) const {
        const Canvas& f = win->front_canvas()->front();
        int above = 0, below = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.pixel(x, y) == colour) ++(y < split ? above : below);
        return {above, below};
    }

    ApparatusLab lab;
    int main_window_top = 30;
    std::unique_ptr<QWidget> owner;  // made once the application exists
    std::unique_ptr<SideWindows> side_windows;  // the owner's frame keeps the windows
    RecordingHost host{*this};
    std::unique_ptr<MultimeterWindow> win;
    int solves = 0, redraws = 0, focus_returns = 0;
    std::vector<int> draws;
    std::size_t draw_index = 0;
};

TEST_F(MultimeterWindowTest, OpensWithTheMultimetersFace) {
    win->open();
    ASSERT_TRUE(win->is_open());
    const MultimeterWindowState& st = lab.multimeter_window;
    EXPECT_EQ(st.range_position, 1);
    EXPECT_EQ(st.screw_number, 3);
    EXPECT_DOUBLE_EQ(st.rest_angle, 226.2);
    EXPECT_DOUBLE_EQ(st.ohm_span, 91.2);
    EXPECT_EQ(win->window()->objectName(), to_qstring("多用表设置面板"));
    EXPECT_EQ(win->window()->windowTitle(), to_qstring("多用表1设置面板"));
    EXPECT_EQ(win->front_canvas()->objectName(), to_qstring("多用表画板"));
    EXPECT_EQ(win->status_text().rfind("当前档位：关闭（OFF）", 0), 0u);
    const Canvas& face = win->front_canvas()->front();
    EXPECT_EQ(face.pixel(5, 5), PANEL_FACE);
    EXPECT_EQ(face.pixel(182 + 25, 262 + 40), panel_screw_colour(3));
    EXPECT_EQ(face.pixel(117 + 93, 384 + 150), panel_switch_colour(1));
    EXPECT_EQ(face.pixel(208, 150), rgb(255, 0, 0));  // the needle straight up
    // At the right edge of the work area, level with the main window's top.
    const QRect frame = win->window()->frameGeometry();
    EXPECT_EQ(frame.x() + frame.width(), WORK_AREA.x() + WORK_AREA.width());
    EXPECT_EQ(frame.y(), 30);
    // Opening again brings the same window forward.
    QWidget* w = win->window();
    win->open();
    EXPECT_EQ(win->window(), w);
}

TEST_F(MultimeterWindowTest, OpensWithItsTitleBarOnTheScreenWhereverTheMainWindowsTopIs) {
    // A maximised main window's frame may stand above the screen's area.
    for (const int top : {-60, -8, 0, 24}) {
        main_window_top = top;
        win->open();
        const QRect frame = win->window()->frameGeometry();
        EXPECT_EQ(frame.y(), SCREEN_AREA.y()) << top;
        EXPECT_TRUE(SCREEN_AREA.contains(frame)) << top;
        EXPECT_EQ(frame.x() + frame.width(), WORK_AREA.x() + WORK_AREA.width()) << top;
        win->close();
    }
}

TEST_F(MultimeterWindowTest, RangeSwitchSolvesAndEveryArrivalOnAnOhmRangeDrawsASpan) {
    win->open();
    draws = {2, 5, 8};
    click(210, 420);  // upper half: OFF → ×10k
    EXPECT_EQ(meter().state_a, 2);
    EXPECT_DOUBLE_EQ(meter().resistance, 87);  // 90 − 3.0
    EXPECT_DOUBLE_EQ(lab.multimeter_window.ohm_span, 87);
    EXPECT_EQ(solves, 1);
    click(210, 476);  // the centre row still counts as upper: ×1k, a new span
    EXPECT_EQ(meter().state_a, 3);
    EXPECT_DOUBLE_EQ(meter().resistance, 92.4);
    click(210, 477);  // lower half: back to ×10k, yet another span
    EXPECT_EQ(meter().state_a, 2);
    EXPECT_DOUBLE_EQ(meter().resistance, 90.6);
    click(210, 530);  // OFF: the span stays
    EXPECT_EQ(meter().state_a, 1);
    EXPECT_DOUBLE_EQ(meter().resistance, 90.6);
    click(210, 530);  // down from OFF: 1000 mA, not an ohm range
    EXPECT_EQ(meter().state_a, 20);
    EXPECT_DOUBLE_EQ(meter().resistance, 90.6);
    EXPECT_EQ(solves, 5);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(win->status_text().rfind("当前档位：直流电流 1000mA", 0), 0u);
    EXPECT_EQ(win->front_canvas()->front().pixel(117 + 93, 384 + 150), panel_switch_colour(20));
}

TEST_F(MultimeterWindowTest, KnobAndScrewOnlyRedraw) {
    win->open();
    click(335, 350);  // ohm knob, upper half
    EXPECT_NEAR(meter().resistance, 91.8, 1e-9);
    click(335, 371);  // its centre row is lower
    click(335, 390);
    EXPECT_NEAR(meter().resistance, 90.6, 1e-9);
    click(207, 280);  // rest screw, upper half
    EXPECT_NEAR(meter().value_a, 226.8, 1e-9);
    EXPECT_EQ(meter().state_b, 4);
    click(207, 287);  // its centre row is lower
    EXPECT_NEAR(meter().value_a, 226.2, 1e-9);
    EXPECT_EQ(meter().state_b, 3);
    EXPECT_EQ(redraws, 5);
    EXPECT_EQ(solves, 0);
    // The screw's picture in a corner the arrows leave free.
    EXPECT_EQ(win->front_canvas()->front().pixel(182 + 2, 262 + 2), panel_screw_colour(3));
    // A quick second click comes as a double click: it turns again.
    win->front_canvas()->on_double_click(LEFT_BUTTON, 207, 280);
    EXPECT_EQ(meter().state_b, 4);
}

TEST_F(MultimeterWindowTest, HoverArrowsShowTheHalfUnderThePointer) {
    win->open();
    EXPECT_EQ(count(ACTIVE_ARROW_COLOUR, 0).second, 0);
    move(210, 430);  // upper half of the switch
    auto active = count(ACTIVE_ARROW_COLOUR, 477);
    auto idle = count(IDLE_ARROW_COLOUR, 477);
    EXPECT_GT(active.first, 0);
    EXPECT_EQ(active.second, 0);
    EXPECT_GT(idle.second, 0);
    EXPECT_GT(active.first, idle.second);  // the active arc is the wider one
    EXPECT_EQ(lab.multimeter_window.controls[0].hover, 1);
    EXPECT_EQ(lab.multimeter_window.controls[0].upper, 1);

    // Within the same half nothing is repainted: a mark stays.
    win->front_canvas()->front().set_pixel(5, 5, rgb(1, 2, 3));
    move(200, 440);
    EXPECT_EQ(win->front_canvas()->front().pixel(5, 5), rgb(1, 2, 3));
    // Crossing to the other half repaints once and swaps the arcs.
    move(200, 520);
    EXPECT_EQ(win->front_canvas()->front().pixel(5, 5), PANEL_FACE);
    active = count(ACTIVE_ARROW_COLOUR, 477);
    EXPECT_EQ(active.first, 0);
    EXPECT_GT(active.second, 0);
    EXPECT_EQ(lab.multimeter_window.controls[0].upper, 0);

    // Onto the knob: the switch's flags go, the knob's arrows show.
    move(335, 360);
    EXPECT_EQ(lab.multimeter_window.controls[0].hover, 0);
    EXPECT_EQ(lab.multimeter_window.controls[1].hover, 1);
    EXPECT_EQ(count(ACTIVE_ARROW_COLOUR, 477).second, 0);
    // Off every control: the arrows go.
    move(20, 20);
    EXPECT_EQ(count(ACTIVE_ARROW_COLOUR, 0).second, 0);
    EXPECT_EQ(count(IDLE_ARROW_COLOUR, 0).second, 0);
    EXPECT_EQ(lab.multimeter_window.controls[1].hover, 0);
    // A click leaves the arrows of its control in place.
    click(207, 296);
    EXPECT_GT(count(ACTIVE_ARROW_COLOUR, 287).second, 0);
    click(20, 20);
    EXPECT_EQ(count(ACTIVE_ARROW_COLOUR, 0).second, 0);
}

TEST_F(MultimeterWindowTest, ClosesWhenTheMultimeterGoes) {
    win->open();
    lab.components.pop_back();
    win->follow_lab();
    EXPECT_FALSE(win->is_open());
    EXPECT_EQ(win->window(), nullptr);
    EXPECT_EQ(focus_returns, 1);
    win->open();  // no multimeter: nothing opens
    EXPECT_FALSE(win->is_open());
}

}  // namespace
}  // namespace vt
