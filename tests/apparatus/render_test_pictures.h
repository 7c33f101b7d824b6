// Stand-in pictures for the drawing tests: every picture is a solid block of
// its own colour at its real size, so a pixel read back tells which picture
// was drawn there.
#pragma once

#include <QImage>

#include "apparatus/art/pictures.h"

namespace vt::testpics {

// Colour of apparatus slot s (never white, all distinct).
inline Colour slot_colour(int s) { return rgb(2 + s * 3, 60, 120); }
inline constexpr Colour FLAME = rgb(250, 120, 0);
inline constexpr Colour MARKER = rgb(255, 0, 1);
inline constexpr Colour RED_PROBE = rgb(200, 10, 10);
inline constexpr Colour BLACK_PROBE = rgb(20, 20, 20);
inline Colour screw_colour(int n) { return rgb(100, 100 + n, 10); }
inline Colour switch_colour(int n) { return rgb(100, 10, 100 + n); }
inline Colour thermometer_colour(int n) { return rgb(10, 150 + n, 150); }
inline Colour dial_colour(int n) { return rgb(230, 230, 200 + n); }
// The multimeter window: face, range switch at position n, rest screw n.
inline constexpr Colour PANEL_FACE = rgb(90, 90, 90);
inline Colour panel_switch_colour(int n) { return rgb(60, 100 + n, 60); }
inline Colour panel_screw_colour(int n) { return rgb(60, 60, 100 + n); }
// The resistance-box window: its panel, and the knob showing digit d.
inline constexpr Colour BOX_FACE = rgb(40, 44, 48);
inline Colour knob_colour(int d) { return rgb(200, 150 + d, 50); }

inline QImage block(int w, int h, Colour c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(colour_red(c), colour_green(c), colour_blue(c)));
    return img;
}

inline PictureSet make() {
    struct Size {
        int w, h;
    };
    Size sizes[71];
    auto set = [&](int from, int to, int w, int h) {
        for (int s = from; s <= to; ++s) sizes[s] = {w, h};
    };
    set(0, 1, 75, 110);
    set(2, 3, 153, 80);
    set(4, 11, 153, 113);
    set(12, 12, 150, 45);
    set(13, 13, 210, 74);
    set(14, 14, 28, 33);
    set(15, 18, 165, 118);
    set(19, 23, 149, 180);
    for (int k = 0; k < 4; ++k) {
        sizes[24 + k] = {72 * (k + 1), 34};
        sizes[28 + k] = {72 * (k + 1), 34};
    }
    set(32, 32, 175, 112);
    set(33, 33, 140, 251);
    set(34, 37, 206, 80);
    set(38, 38, 154, 121);
    set(39, 50, 100, 158);
    set(51, 56, 200, 200);
    set(57, 57, 99, 44);
    set(58, 65, 153, 113);
    set(66, 66, 578, 48);
    set(67, 67, 36, 48);
    set(68, 68, 40, 48);
    set(69, 69, 120, 416);
    set(70, 70, 4, 2);
    PictureSet p;
    for (int s = 0; s < 71; ++s) p.apparatus_pictures.push_back(block(sizes[s].w, sizes[s].h, slot_colour(s)));
    p.flame_picture = block(35, 57, FLAME);
    p.zeroing_marker_picture = block(5, 5, MARKER);
    for (int n = 1; n <= 6; ++n) p.thermometer_pictures.push_back(block(65, 150, thermometer_colour(n)));
    p.thermometer_pictures.push_back(block(15, 1, thermometer_colour(7)));
    for (int n = 1; n <= 10; ++n) {
        p.meter_screw_pictures.push_back(block(13, 13, screw_colour(n)));
        p.multimeter_screw_pictures.push_back(block(17, 16, screw_colour(n)));
        p.dial_screw_pictures.push_back(block(47, 47, screw_colour(n)));
    }
    for (int n = 1; n <= 20; ++n) p.multimeter_switch_pictures.push_back(block(65, 64, switch_colour(n)));
    p.screw_turn_left_picture = block(87, 77, rgb(0, 200, 0));
    p.screw_turn_right_picture = block(87, 77, rgb(0, 0, 200));
    p.red_probe_picture = block(81, 81, RED_PROBE);
    p.black_probe_picture = block(81, 81, BLACK_PROBE);
    for (int n = 0; n < 5; ++n) p.meter_dial_pictures.push_back(block(441, 232, dial_colour(n)));
    p.multimeter_panel_picture = block(420, 612, PANEL_FACE);
    for (int n = 1; n <= 20; ++n) p.panel_switch_pictures.push_back(block(186, 186, panel_switch_colour(n)));
    for (int n = 1; n <= 10; ++n) p.panel_screw_pictures.push_back(block(50, 50, panel_screw_colour(n)));
    p.resistance_box_panel_picture = block(500, 330, BOX_FACE);
    for (int d = 0; d < 10; ++d) {
        // A knob with its corners in the key colour, which is not painted.
        QImage knob = block(100, 100, knob_colour(d));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) knob.setPixel(x, y, qRgb(4, 0, 0));
        p.resistance_box_digit_pictures.push_back(knob);
    }
    // Straight stand-in leads: 285 and 295 points dropping from their sockets.
    std::vector<Point> red, black;
    for (int k = 0; k < 285; ++k) red.push_back({0, k * 86 / 284});
    for (int k = 0; k < 295; ++k) black.push_back({0, k * 83 / 294});
    p.red_probe_lead_curve = red;
    p.black_probe_lead_curve = black;
    return p;
}

}  // namespace vt::testpics
