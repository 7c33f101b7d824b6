// Every picture of the apparatus lab, drawn by Veltrane itself in code: the
// component pictures, meters and their dials, the multimeter with its switch,
// screws and probes, the flask's thermometer, the resistance-box knobs, the
// colour strip and the tool cursors.
//
// All pictures are built once, from `begin_drawing_pictures()` or the first
// use of `pictures()` (a QGuiApplication must exist, for the fonts), and live
// until the program ends.
//
// Keyed pictures are made on white: RGB(255,255,255) is their transparent key,
// and white inside an object is always off-white. Pictures that the lab draws
// opaque (screws, switch positions, thermometer scales, dial faces) carry the
// colour of the surface they are drawn on as their background.
//
// Tables addressed "1 .. n" by the program are stored 0-based here: picture
// number k is element [k - 1].
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <array>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// The tool pointers of the apparatus lab.
enum class LabCursor : int {
    Select = 0,       // a pointing hand, hot spot at the finger tip
    Wire,             // a cross hair with a wire end, hot spot at the centre
    Delete,           // an eraser, 32×32, hot spot (6, 16)
    ColourBrush,      // a paint brush, 32×32, hot spot (11, 26) at its tip
    Eyedropper,       // a pipette, hot spot at its tip (bottom left)
    Place,            // an arrow with a small component box
};
inline constexpr int LAB_CURSOR_COUNT = 6;

struct CursorPicture {
    QImage image;  // ARGB with real transparency, 32×32
    QPoint hot_spot;
};

struct PictureSet {
    // The 71 component pictures, slots 0 .. 70 (table of the component pictures).
    std::vector<QImage> apparatus_pictures;
    QImage flame_picture;            // 35×57, keyed
    QImage zeroing_marker_picture;   // 5×5 red dot, keyed

    // [0 .. 5]: 65×150 thermometer scales for the bands from 20, 30, .. 70 °C
    // (band base at row 124, 10 rows per degree); [6]: the 15×1 liquid slice.
    std::vector<QImage> thermometer_pictures;

    std::vector<QImage> meter_screw_pictures;       // 10, 13×13, opaque on the meter plate
    std::vector<QImage> multimeter_switch_pictures; // 20, 65×64, range code k at [k - 1]
    std::vector<QImage> multimeter_screw_pictures;  // 10, 17×16
    std::vector<QImage> dial_screw_pictures;        // 10, 47×47, opaque on white
    QImage screw_turn_left_picture;                 // 87×77, keyed
    QImage screw_turn_right_picture;                // 87×77, keyed
    QImage red_probe_picture;                       // 81×81, tip at the bottom-left corner
    QImage black_probe_picture;                     // 81×81, tip at the bottom-right corner

    // Dial faces 441×232, one per meter kind in the order of the meter body
    // slots 19 .. 23: [0] "流计单", [1] "流表单", [2] "压表单", [3] "流表双", [4] "压表双".
    std::vector<QImage> meter_dial_pictures;

    // Rest shapes of the probe leads, (dx, dy) from the socket.
    std::vector<Point> red_probe_lead_curve;    // 285 pairs
    std::vector<Point> black_probe_lead_curve;  // 295 pairs

    // The 130×24 colour strip: 13 swatches of 10×24, black first; every pixel
    // is a colour the colour bars can pick.
    QImage colour_bar_bitmap;

    // Resistance-box window: knob showing digit d at [d], 100×100, white
    // digits, background RGB(4,0,0) = colour value 4 (its transparent key).
    std::vector<QImage> resistance_box_digit_pictures;
    // The panel the five knobs sit on, 500×330, opaque: labels, index marks,
    // binding posts and name plate, with the knobs' squares left bare.
    QImage resistance_box_panel_picture;

    // Multimeter window: the face 420×612, the range switch at each of the 20
    // positions (186×186, position k at [k - 1]) and the rest screw at each of
    // 10 turns (50×50). All opaque on the face.
    QImage multimeter_panel_picture;
    std::vector<QImage> panel_switch_pictures;
    std::vector<QImage> panel_screw_pictures;

    std::array<CursorPicture, LAB_CURSOR_COUNT> cursors;
};

// Starts drawing the pictures on other threads and returns at once; the
// program calls it as early as it can (after the QGuiApplication exists).
void begin_drawing_pictures();

// The pictures, waiting for the drawing (and beginning it if nobody has).
const PictureSet& pictures();

// Builds a fresh set (for tools and tests; the program uses `pictures()`).
PictureSet build_pictures();

// A pointer for the canvas; needs a QGuiApplication.
QCursor lab_cursor(LabCursor which);
// The work area's pointer for a tool.
QCursor apparatus_tool_cursor(Tool tool);

// Dial face index of a meter kind, -1 for a kind that has none.
int meter_dial_index(KindId kind);

// The key colour of the resistance-box knob pictures (colour value 4).
inline constexpr Colour RESISTANCE_KNOB_KEY = 4;

}  // namespace vt
