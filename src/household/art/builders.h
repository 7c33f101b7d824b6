// The household picture builders; household_pictures.cpp puts their results
// into the picture set. Each returns a finished picture at its exact size,
// keyed on white unless its comment says otherwise.
#pragma once

#include <QImage>
#include <QPoint>

#include "household/art/household_pictures.h"

namespace vt::hart {

// The picture of an orientation code 1 .. 39 (an empty image for any other).
QImage part_picture(int code);

QImage meter_digit(int digit);  // 19×19, opaque
QImage meter_lamp();            // 15×15
QImage flame();                 // 35×57

// Component box, toolbox and pointers.
QImage box_button(int entry);   // 71×23, entry 1 .. 14 of the household box
QImage page_arrow(bool down);   // 23×24
QImage grid_icon(bool shown);   // 12×12
HouseholdCursorPicture brush_cursor();
HouseholdCursorPicture eraser_cursor();

// The test pen held in a hand.
enum class Grip { Right, Wrong };
TestPenPictures test_pen(Grip grip, bool lit);
QImage grip_picture(Grip grip);  // 124×116

}  // namespace vt::hart
