// Every picture of the household lab, drawn by Veltrane itself in code: the 39
// pictures of the orientation codes, the meter's counter digits and pulse
// lamp, the short-circuit flame, the component-box button faces, the page
// arrows and grid icons, the brush and eraser pointers, and the test pen held
// in a hand, with and without its lamp glowing.
//
// All pictures are built once, on first use of `household_pictures()` (a
// QGuiApplication must exist, for the fonts), and live until the program ends.
// Keyed pictures are made on white: RGB(255,255,255) is their transparent key.
// Tables addressed 1 .. n by the program are stored 0-based: entry k is [k - 1].
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <array>
#include <vector>

#include "household/gesture_state.h"

namespace vt {

struct HouseholdCursorPicture {
    QImage image;  // ARGB with real transparency
    QPoint hot_spot;
};

// The pictures of one test-pen pointer.
struct TestPenPictures {
    HouseholdCursorPicture cursor;        // 128×128, hot spot (3, 118) at the pen's tip
    HouseholdCursorPicture small_cursor;  // 32×32, hot spot at the tip, where no 128×128 pointer is taken
    QImage big;                           // 124×232 for 大电笔图片框, keyed
};

struct HouseholdPictureSet {
    // Code k at [k - 1], keyed; two pixels smaller than the part's box: 58×58,
    // 88×88 (1, 25–32, 38), 88×118 (2, 39), 148×178 (3, 37). Drawn at the
    // box's corner plus (1, 1).
    std::vector<QImage> parts;
    // The counter's last digit showing d at [d - 1], d = 1 .. 5: 19×19, opaque,
    // drawn over the printed digit at (107, 40) of the meter's box.
    std::vector<QImage> meter_digits;
    QImage meter_lamp;   // 15×15 lit pulse lamp of the electronic meter, keyed; at (67, 90) of the box
    QImage flame;        // 35×57 short-circuit flame, keyed
    // The component-box button faces, 71×23, in the box's order (entry k at [k - 1]).
    std::vector<QImage> box_buttons;
    QImage page_down;    // 23×24: a downward triangle (box shows its first page)
    QImage page_up;      // 23×24: an upward triangle
    QImage grid_shown_icon;   // 12×12 check mark
    QImage grid_hidden_icon;  // 12×12 question mark
    HouseholdCursorPicture brush_cursor;   // 32×32, hot spot (11, 26) at the brush tip
    HouseholdCursorPicture eraser_cursor;  // 32×32, hot spot (6, 16)
    // The pen pointers in the order of PenCursor: wrong grip, right grip unlit, right grip lit.
    std::array<TestPenPictures, 3> pens;
    QImage right_grip;   // 124×116 for 对电笔图片框: the pen held correctly
    QImage wrong_grip;   // 124×116 for 错电笔图片框: the pen held wrongly
};

// The pictures, built on first call.
const HouseholdPictureSet& household_pictures();
// Builds a fresh set (for tools and tests; the program uses `household_pictures()`).
HouseholdPictureSet build_household_pictures();

// The pictures of a pen pointer; nullptr for PenCursor::None.
const TestPenPictures* test_pen_pictures(const HouseholdPictureSet& set, PenCursor which);

// Where the pen pointer's tip lies in the 128×128 picture.
inline constexpr QPoint PEN_CURSOR_HOT_SPOT{3, 118};

// The pointer for a test-pen grip: the 128×128 picture when the window system
// takes pointers of that size (`largest_cursor` at least 128), otherwise the
// 32×32 pen tip (the grip picture beside the board shows the whole hand).
// PenCursor::None gives the arrow. Needs a QGuiApplication.
QCursor household_pen_cursor(const HouseholdPictureSet& set, PenCursor which, int largest_cursor);

// The brush and eraser pointers. Needs a QGuiApplication.
QCursor household_brush_cursor(const HouseholdPictureSet& set);
QCursor household_eraser_cursor(const HouseholdPictureSet& set);

}  // namespace vt
