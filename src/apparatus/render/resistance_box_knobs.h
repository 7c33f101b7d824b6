// The five decade knobs of the resistance-box window, free of any window: the
// knobs' places and weights, which knob and which ring position a point is
// on, how a drag turns a digit, the digits a value shows and the status text.
#pragma once

#include <array>
#include <string>

#include "core/model.h"

namespace vt {

inline constexpr int RESISTANCE_BOX_KNOB_COUNT = 5;
inline constexpr int KNOB_PICTURE_SIZE = 100;
// A point belongs to a knob's ring between these radii (both included).
inline constexpr int KNOB_RING_INNER = 33;
inline constexpr int KNOB_RING_OUTER = 56;

struct ResistanceBoxKnob {
    std::string name;    // "小数钮", "个位钮", "十位钮", "百位钮", "千位钮"
    double weight = 0;   // ohms per step of its digit
    Point picture;       // top-left corner of its 100×100 picture
    Point centre;        // centre of its ring of digits
};
// The knobs in hit-test order, which is also the digit order: tenths,
// units, tens, hundreds, thousands.
const std::array<ResistanceBoxKnob, RESISTANCE_BOX_KNOB_COUNT>& resistance_box_knobs();
// Index (0 .. 4) of the knob with that name, -1 when none has it.
int resistance_box_knob_index(const std::string& name);

// Ring position 0 .. 9 of an offset (dx, dy) from a ring centre (y grows
// downward): sectors of 36 degrees, 0 straight below, the others following
// counter-clockwise on the screen; -1 for the centre itself. The radius is
// not looked at.
int knob_ring_position(int dx, int dy);
// Whether the offset lies on the ring (radius 33 .. 56, both included).
bool on_knob_ring(int dx, int dy);

struct KnobHit {
    std::string name;   // empty when no ring holds the point
    int position = -1;  // 0 .. 9, -1 with no knob
    friend bool operator==(const KnobHit&, const KnobHit&) = default;
};
// The first knob (in table order) whose ring holds the point, with the ring
// position there.
KnobHit hit_test_resistance_box_knob(int x, int y);

// The knob showing `digit` is dragged from ring position `from` to `to`: the
// digit that then shows, (digit + from − to) mod 10.
int turn_resistance_box_digit(int digit, int from, int to);

// The five digits (tenths, units, tens, hundreds, thousands) of a value as
// the knobs show it: the value a box can hold nearest to it, digit by digit.
using KnobDigits = std::array<int, RESISTANCE_BOX_KNOB_COUNT>;
KnobDigits resistance_box_digits(double ohms);
// The value five digits make: thousands, hundreds, tens, units, tenths / 10.
double resistance_box_value_of(const KnobDigits& digits);

// The text of the status bar 电阻箱状态条 for a value.
std::string resistance_box_status_text(double ohms);

// Caption of the window for a box with this label.
std::string resistance_box_caption(const std::string& label);

}  // namespace vt
