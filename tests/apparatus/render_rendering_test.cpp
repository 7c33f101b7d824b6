// The drawing bound to the main window: redraws reach the work area, and a
// window that outlives the drawing keeps working without it.
#include <gtest/gtest.h>

#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/apparatus_rendering.h"
#include "apparatus/window/main_window.h"
#include "platform/canvas_widget.h"
#include "render_test_pictures.h"
#include "test_app.h"

namespace vt {
namespace {

TEST(RenderRendering, WindowOutlivesTheDrawing) {
    ensure_test_app();
    static const PictureSet pictures = testpics::make();
    AppState state;
    ApparatusWindow window(state);
    ApparatusGesture gesture;
    int other_closes = 0;
    window.hooks.close_instrument_windows = [&] { ++other_closes; };
    {
        ApparatusRendering rendering(window, gesture, pictures);
        Component lamp;
        lamp.kind = KindId::Lamp;
        lamp.name = "电灯1";
        lamp.x = 100;
        lamp.y = 100;
        state.apparatus.components.push_back(lamp);
        window.redraw_apparatus_lab(false);
        bool drawn = false;
        const QImage& front = window.front_image();
        for (int y = 100; y < 213 && !drawn; ++y)
            for (int x = 100; x < 253 && !drawn; ++x) drawn = (front.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_TRUE(drawn);
        window.reset_apparatus_lab();  // the dial windows close, then the others
        EXPECT_EQ(other_closes, 1);
    }
    // Without the drawing the window closes what it closed before and draws a blank lab.
    window.reset_apparatus_lab();
    EXPECT_EQ(other_closes, 2);
    EXPECT_EQ(window.front_image().pixel(150, 150) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace vt
