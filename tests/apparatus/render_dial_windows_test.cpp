// The enlarged dial windows: opening, placing, closing, zeroing and the dial picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <map>
#include <memory>

#include "apparatus/render/dial_windows.h"
#include "apparatus/render/dial_zeroing.h"
#include "apparatus/render/render_geometry.h"
#include "catalogue/kind_fields.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "render_test_pictures.h"
#include "platform/qt_app.h"
#include "workbench/side_windows.h"

namespace vt {
namespace {

using namespace testpics;

class RenderDialWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_test_app();
        static const PictureSet shared = testpics::make();
        for (int i = 1; i <= 3; ++i) {
            Component m;
            m.kind = i == 3 ? KindId::DualVoltmeter : KindId::DualAmmeter;
            m.name = "表" + std::to_string(i);
            m.label = "A" + std::to_string(i);
            m.value_a = 230.8;
            m.state_b = 1;
            set_drawn_needle_angle(m, 270 * DEG_TO_RAD);
            lab.components.push_back(m);
        }
        // The windows' owner stands for the main window, framed as it is.
        owner = std::make_unique<QWidget>();
        owner->show();
        side_windows = std::make_unique<SideWindows>(owner.get());
        dials = std::make_unique<DialWindows>(lab, display, shared, *side_windows, host);
    }
    void TearDown() override { dials.reset(); }

    // Records what the windows ask of the lab's controller.
    struct RecordingHost : DialWindows::Host {
        explicit RecordingHost(RenderDialWindows& t) : test(t) {}
        void redraw_lab() override { ++test.redraws; }
        void write_setting(const std::string& k, const std::string& v) override { test.settings[k] = v; }
        void check_zeroing_menu(bool manual) override { test.menu_manual = manual ? 1 : 0; }
        void focus_work_area() override { ++test.focus_returns; }
        int screen_width() override { return test.screen_area.width(); }
        QRect available_area(QWidget*) override { return test.screen_area; }
        RenderDialWindows& test;
    };

    ApparatusLab lab;
    QRect screen_area{0, 0, 1280, 1024};
    std::unique_ptr<QWidget> owner;  // made once the application exists
    std::unique_ptr<SideWindows> side_windows;  // the owner's frame keeps the windows
    DisplaySettings display;
    RecordingHost host{*this};
    std::unique_ptr<DialWindows> dials;
    int redraws = 0;
    int focus_returns = 0;
    int menu_manual = -1;
    std::map<std::string, std::string> settings;
};

TEST_F(RenderDialWindows, ThreeMetersFillTheWindowsInTurn) {
    dials->show_meter("表1");
    EXPECT_EQ(lab.dial_windows[0].open, 1);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "表1");
    EXPECT_EQ(dials->window(1)->objectName(), to_qstring("表盘窗口1"));
    EXPECT_EQ(dials->window(1)->windowTitle(), to_qstring("A1"));
    EXPECT_EQ(dials->window(1)->x(), 640 - 228);
    EXPECT_EQ(dials->front_canvas(1)->objectName(), to_qstring("前面画板1"));
    EXPECT_EQ(dials->front_canvas(1)->height(), 232);

    dials->show_meter("表2");
    EXPECT_EQ(lab.dial_windows[1].meter_name, "表2");
    EXPECT_EQ(lab.last_dial_window, 2);
    EXPECT_EQ(dials->window(1)->x(), 640 - 462);
    EXPECT_EQ(dials->window(2)->x(), 646);

    dials->show_meter("表3");  // replaces the meter in window 1
    EXPECT_EQ(lab.dial_windows[0].meter_name, "表3");
    EXPECT_EQ(lab.last_dial_window, 1);
    EXPECT_EQ(dials->window(1)->windowTitle(), to_qstring("A3"));

    dials->show_meter("表2");  // already shown: window 2 becomes the last one filled
    EXPECT_EQ(lab.last_dial_window, 2);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "表3");
}

TEST_F(RenderDialWindows, ClosingRecentresTheOther) {
    dials->show_meter("表1");
    dials->show_meter("表2");
    dials->close(1);
    EXPECT_EQ(lab.dial_windows[0].open, 0);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "");
    EXPECT_EQ(dials->window(1), nullptr);
    EXPECT_EQ(dials->window(2)->x(), 640 - 228);
    EXPECT_EQ(lab.last_dial_window, 2);
    EXPECT_EQ(focus_returns, 1);
    dials->show_meter("表3");  // the next new meter opens in window 1
    EXPECT_EQ(lab.dial_windows[0].meter_name, "表3");
    dials->close_all();
    EXPECT_EQ(lab.last_dial_window, 0);
}

TEST_F(RenderDialWindows, OnANarrowScreenBothWindowsStayWhollyOnIt) {
    // 800 pixels wide, with a panel of 24 along the top: side by side the
    // windows would start at 400 − 462 and end at 406 + 456.
    screen_area = QRect(0, 24, 800, 576);
    dials->show_meter("表1");
    EXPECT_EQ(dials->window(1)->frameGeometry().topLeft(), QPoint(400 - 228, 24));
    dials->show_meter("表2");
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(screen_area.contains(dials->window(k)->frameGeometry())) << k;
    EXPECT_EQ(dials->window(1)->x(), 0);
    EXPECT_EQ(dials->window(2)->frameGeometry().right(), 799);
    // Manual zeroing grows them; they stay on the screen.
    dials->set_meter_zeroing_mode(1);
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(screen_area.contains(dials->window(k)->frameGeometry())) << k;
    dials->close(1);
    EXPECT_EQ(dials->window(2)->frameGeometry().topLeft(), QPoint(400 - 228, 24));
}

TEST_F(RenderDialWindows, DialPictureAndNeedle) {
    dials->show_meter("表3");
    const Canvas& back = dials->back_canvas(1);
    EXPECT_EQ(back.pixel(430, 200), dial_colour(4));  // "压表双" face
    const auto n = dial_needle_line(270 * DEG_TO_RAD);
    EXPECT_EQ(back.pixel(n.start.x, (n.start.y + n.tip.y) / 2), rgb(255, 0, 0));
    // Shown on the front canvas of the window.
    EXPECT_EQ(dials->front_canvas(1)->front().pixel(430, 200), dial_colour(4));
}

TEST_F(RenderDialWindows, ZeroingModeSwitch) {
    dials->show_meter("表1");
    dials->show_meter("表2");
    // (The menus that switch the mode, with their undo snapshot, are the
    // main window's.)
    dials->set_meter_zeroing_mode(1);
    EXPECT_EQ(display.manual_zeroing, 1);
    EXPECT_EQ(settings["SDTL"], "Z");
    EXPECT_EQ(menu_manual, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(dials->front_canvas(1)->height(), 310);
    EXPECT_EQ(dials->front_canvas(2)->height(), 310);
    // The screw is drawn below the dial.
    EXPECT_EQ(dials->back_canvas(1).pixel(200, 254), screw_colour(1));

    lab.components[0].value_a = 228.4;
    lab.components[0].state_b = 5;
    lab.components[2].value_a = 233.2;
    dials->set_meter_zeroing_mode(0);
    EXPECT_EQ(display.manual_zeroing, 0);
    EXPECT_EQ(settings["SDTL"], "");
    EXPECT_EQ(menu_manual, 0);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(lab.components[0].value_a, 230.8);
    EXPECT_EQ(lab.components[0].state_b, 1);
    EXPECT_EQ(lab.components[2].value_a, 230.8);
    EXPECT_EQ(dials->front_canvas(1)->height(), 232);
}

TEST_F(RenderDialWindows, ScrewHoverAndClicks) {
    dials->show_meter("表1");
    // Pre-zeroed: hovering and clicking do nothing.
    dials->track_zero_screw_hover(1, 215, 275);
    EXPECT_EQ(lab.dial_windows[0].screw_hover, 0);
    dials->adjust_meter_zero_on_dial_click(1);
    EXPECT_EQ(lab.components[0].value_a, 230.8);

    dials->set_meter_zeroing_mode(1);
    dials->track_zero_screw_hover(1, 215, 275);
    EXPECT_EQ(lab.dial_windows[0].screw_hover, 1);
    EXPECT_EQ(dials->back_canvas(1).pixel(180, 239), rgb(0, 200, 0));  // left turn arrow
    const int before = redraws;
    for (int i = 0; i < 12; ++i) dials->adjust_meter_zero_on_dial_click(1);
    EXPECT_NEAR(lab.components[0].value_a, 224.8, 1e-9);
    EXPECT_EQ(lab.components[0].state_b, 1);
    EXPECT_EQ(redraws - before, 10);  // clicks at the limit change nothing
    dials->track_zero_screw_hover(1, 230, 280);
    EXPECT_EQ(lab.dial_windows[0].screw_hover, 2);
    dials->adjust_meter_zero_on_dial_click(1);
    EXPECT_NEAR(lab.components[0].value_a, 225.4, 1e-9);
    EXPECT_EQ(lab.components[0].state_b, 2);
    // Two quick clicks through the window are two turns: the second arrives
    // as a double click.
    CanvasWidget* front = dials->front_canvas(1);
    front->on_press(LEFT_BUTTON, 230, 280);
    front->on_double_click(LEFT_BUTTON, 230, 280);
    EXPECT_NEAR(lab.components[0].value_a, 226.6, 1e-9);
    dials->track_zero_screw_hover(1, 10, 10);
    EXPECT_EQ(lab.dial_windows[0].screw_hover, 0);
}

TEST_F(RenderDialWindows, RenamedMeterIsFollowedDeletedMeterCloses) {
    dials->show_meter("表1");
    dials->show_meter("表2");
    lab.components[0].name = converted_meter_name("表1");  // the conversion renames it
    dials->draw_enlarged_meter_dial(1);
    EXPECT_EQ(lab.dial_windows[0].open, 1);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "理想表1");

    dials->set_meter_zeroing_mode(1);
    dials->track_zero_screw_hover(2, 215, 275);
    lab.components.erase(lab.components.begin() + 1);  // meter 2 is deleted under the pointer
    dials->adjust_meter_zero_on_dial_click(2);
    EXPECT_EQ(lab.dial_windows[1].open, 0);
    EXPECT_EQ(dials->window(2), nullptr);
    EXPECT_EQ(lab.dial_windows[0].open, 1);

    dials->close_windows_of("理想表1");
    EXPECT_EQ(lab.dial_windows[0].open, 0);
}

}  // namespace
}  // namespace vt
