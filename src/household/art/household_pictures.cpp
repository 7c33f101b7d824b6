/*
 * Builds every household picture once and hands out the set and the Qt pointers made from it.
 * household_pictures keeps the set in a function-local static, so the builders run on the first
 * call only. test_pen_pictures maps a PenCursor to one of the three pen entries, and
 * household_pen_cursor turns that entry into a QCursor.
 */
#include "household/art/household_pictures.h"

#include <QPixmap>

#include "catalogue/kinds.h"
#include "household/art/builders.h"
#include "household/geometry.h"

namespace vt {

HouseholdPictureSet build_household_pictures() {
    HouseholdPictureSet s;
    // parts is indexed by code minus one, so parts[0] is code 1.
    for (int code = 1; code <= HOUSEHOLD_CODE_COUNT; ++code) s.parts.push_back(hart::part_picture(code));
    // meter_digits[d - 1] holds digit d.
    for (int d = 1; d <= 5; ++d) s.meter_digits.push_back(hart::meter_digit(d));
    s.meter_lamp = hart::meter_lamp();
    s.flame = hart::flame();
    const int entries = static_cast<int>(component_box(LabType::Household).size());
    // box_buttons[k - 1] holds entry k of the household component box.
    for (int k = 1; k <= entries; ++k) s.box_buttons.push_back(hart::box_button(k));
    s.page_down = hart::page_arrow(true);
    s.page_up = hart::page_arrow(false);
    s.grid_shown_icon = hart::grid_icon(true);
    s.grid_hidden_icon = hart::grid_icon(false);
    s.brush_cursor = hart::brush_cursor();
    s.eraser_cursor = hart::eraser_cursor();
    // The pens order must match test_pen_pictures: 0 is the wrong grip, 1 the unlit right grip, 2
    // the lit right grip.
    s.pens[0] = hart::test_pen(hart::Grip::Wrong, false);
    s.pens[1] = hart::test_pen(hart::Grip::Right, false);
    s.pens[2] = hart::test_pen(hart::Grip::Right, true);
    s.right_grip = hart::grip_picture(hart::Grip::Right);
    s.wrong_grip = hart::grip_picture(hart::Grip::Wrong);
    return s;
}

const HouseholdPictureSet& household_pictures() {
    static const HouseholdPictureSet set = build_household_pictures();
    return set;
}

const TestPenPictures* test_pen_pictures(const HouseholdPictureSet& set, PenCursor which) {
    switch (which) {
        case PenCursor::WrongGrip: return &set.pens[0];
        case PenCursor::RightUnlit: return &set.pens[1];
        case PenCursor::RightLit: return &set.pens[2];
        // None has no pen picture, so callers get nullptr.
        case PenCursor::None: break;
    }
    return nullptr;
}

namespace {

QCursor cursor_of(const HouseholdCursorPicture& c) {
    // Passing the hot spot makes the pointer's click point the picture's marked point.
    return QCursor(QPixmap::fromImage(c.image), c.hot_spot.x(), c.hot_spot.y());
}

}  // namespace

QCursor household_pen_cursor(const HouseholdPictureSet& set, PenCursor which, int largest_cursor) {
    const TestPenPictures* pen = test_pen_pictures(set, which);
    // With no pen chosen, the standard arrow is shown.
    if (!pen) return QCursor(Qt::ArrowCursor);
    // The full pen pointer is used only when the largest allowed pointer is at least its width;
    // otherwise the small one is used.
    return cursor_of(largest_cursor >= pen->cursor.image.width() ? pen->cursor : pen->small_cursor);
}

QCursor household_brush_cursor(const HouseholdPictureSet& set) { return cursor_of(set.brush_cursor); }
QCursor household_eraser_cursor(const HouseholdPictureSet& set) { return cursor_of(set.eraser_cursor); }

}  // namespace vt
