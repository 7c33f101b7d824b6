// The drawing behind the main window: redraws reach the work area, and
// emptying the lab closes the instrument windows.
#include <gtest/gtest.h>

#include "apparatus/window/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/qt_app.h"
#include "window_rig.h"

namespace vt {
namespace {

TEST(RenderRendering, TheWorkAreaShowsTheLabAndEmptyingItClosesADialWindow) {
    ensure_test_app();
    testing_support::WindowRig rig;
    ApparatusWindow& window = *rig.window;
    Component lamp;
    lamp.kind = KindId::Lamp;
    lamp.name = "电灯1";
    lamp.x = 100;
    lamp.y = 100;
    rig.state.apparatus.components.push_back(lamp);
    window.redraw_apparatus_lab(false);
    bool drawn = false;
    const QImage& front = window.front_image();
    for (int y = 100; y < 213 && !drawn; ++y)
        for (int x = 100; x < 253 && !drawn; ++x) drawn = (front.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(drawn);

    // Emptying the lab closes a dial window bound to one of its meters.
    Component meter;
    meter.kind = KindId::DualAmmeter;
    meter.name = "电流表1";
    rig.state.apparatus.components.push_back(meter);
    rig.state.apparatus.dial_windows[0].meter_name = "电流表1";
    rig.workbench->dials().load(1);
    ASSERT_EQ(rig.state.apparatus.dial_windows[0].open, 1);
    rig.workbench->reset_lab();
    EXPECT_EQ(rig.state.apparatus.dial_windows[0].open, 0);
    EXPECT_TRUE(rig.state.apparatus.components.empty());
}

}  // namespace
}  // namespace vt
