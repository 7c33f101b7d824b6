// The flask run clock drawn with the fonts the program installs: whatever face
// stands in for the designed one, the digits stay in their places on the clock
// face and clear of the freeze button. Set VELTRANE_CLOCK_PNG to a file path
// to keep the picture of the first case (a heating flask with its clock).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "apparatus/art/pictures.h"
#include "apparatus/render/apparatus_redraw.h"
#include "catalogue/kind_fields.h"
#include "catalogue/defaults.h"
#include "platform/services.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

constexpr Colour DIGITS = rgb(96, 96, 96);
constexpr int W = 840;

void ensure_app() {
    ensure_test_app();
    install_font_substitutions();  // as the application does at start-up
}

struct Cell {
    int left, top, right, bottom;  // right and bottom excluded
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

TEST(RenderFlaskClock, DigitsKeepToTheirCellsAboveTheButton) {
    ensure_app();
    // Minutes, colon and seconds: the designed 24-px cells at the clock's positions.
    const Cell minutes{W - 135, 5, W - 87, 53}, colon{W - 85, 0, W - 61, 48}, seconds{W - 60, 5, W - 12, 53};
    const struct {
        int minutes, seconds, frozen;
    } cases[] = {{5, 7, 0}, {59, 59, 0}, {60, 0, 1}, {8, 18, 1}, {100, 44, 0}};
    bool first = true;
    for (const auto& k : cases) {
        ApparatusLab lab;
        DisplaySettings display;
        const RandomSource random = [](int lo, int) { return lo; };
        lab.components.push_back(
            init_component_defaults(KindId::Flask, lab.components, LabType::Apparatus, 1, 500, 120, display, random));
        lab.components.back().state_b = 1;  // the thermometer close-up is shown
        set_flask_temperature(lab.components.back(), 34.5);
        display.flask_clock_shown = 1;
        lab.flask_clock.active = true;
        lab.flask_clock.minutes = k.minutes;
        lab.flask_clock.seconds = k.seconds;
        lab.flask_clock.frozen = k.frozen;
        Canvas back(W, 560);
        ApparatusGesture gesture;
        NoApparatusRenderView nowhere;
        redraw_apparatus_lab(back, lab, display, gesture, vt::pictures(), nowhere, false);
        if (const char* out = std::getenv("VELTRANE_CLOCK_PNG"); out && first)
            back.image().save(QString::fromUtf8(out));
        first = false;

        SCOPED_TRACE(std::to_string(k.minutes) + ":" + std::to_string(k.seconds));
        int ink[3] = {0, 0, 0}, stray = 0, lowest = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = W - 200; x < W; ++x) {
                if (back.pixel(x, y) != DIGITS) continue;
                lowest = std::max(lowest, y);
                if (minutes.holds(x, y))
                    ++ink[0];
                else if (colon.holds(x, y))
                    ++ink[1];
                else if (seconds.holds(x, y))
                    ++ink[2];
                else
                    ++stray;
            }
        EXPECT_GT(ink[0], 100);
        EXPECT_GT(ink[1], 10);
        EXPECT_GT(ink[2], 100);
        EXPECT_EQ(stray, 0);
        // At least one clear row between the digits and the button's frame at y 53.
        EXPECT_LE(lowest, 51);
        EXPECT_EQ(back.pixel(W - 70, 53), rgb(128, 128, 128));
    }
}

}  // namespace
}  // namespace vt
