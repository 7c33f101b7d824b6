// The controls of the multimeter window, free of any window so that every
// rule can be tested on its own: which control a point is on and which half,
// how each control steps and wraps round, the ohm span a range switch draws
// when it arrives on an ohm range, where the turn arrows go, the large needle
// and the words of the status line.
#pragma once

#include <array>
#include <string>

#include "apparatus/render/render_geometry.h"
#include "core/model.h"

namespace vt {

// The three controls, in the order a press or a move tests them.
enum class MultimeterControl : int {
    None = -1,
    RangeSwitch = 0,
    OhmKnob = 1,
    RestScrew = 2,
};
inline constexpr int MULTIMETER_CONTROL_COUNT = 3;

struct MultimeterControlCircle {
    MultimeterControl control = MultimeterControl::None;
    Point centre;
    int radius = 0;
    int upper_below = 0;  // a point with y below this counts as the upper half
};
// The three circles, in hit-test order.
const std::array<MultimeterControlCircle, MULTIMETER_CONTROL_COUNT>& multimeter_control_circles();

// The first control whose circle holds the point (its rim included), None
// when the point is on none.
MultimeterControl hit_test_multimeter_control(int x, int y);
// Whether a point at height y lies on the upper half of the control.
bool on_upper_half(MultimeterControl control, int y);

// ---- steps -------------------------------------------------------------------
// A click on the upper half turns a control clockwise, on the lower half
// counter-clockwise; each control wraps round at its ends.

// Range code 1 .. 20: up from 20 gives 1 (OFF), down from 1 gives 20.
int step_range_position(int position, bool upper);
// Codes 2 .. 6 are the ohm ranges.
bool is_ohm_range(int position);

// The ohm span moves by 0.6 degrees within 84 .. 96: up from 96 (or above)
// wraps to 84, down from 84 (or below) wraps to 96.
double step_ohm_span(double span, bool upper);

// The rest screw moves the needle's rest angle by 0.6 degrees within
// 219 .. 231 (wrapping the same way) and its picture one turn of 1 .. 10 on
// every click, whether or not the angle wrapped.
struct RestScrewTurn {
    double rest = 225;
    int screw = 1;
};
RestScrewTurn step_rest_screw(double rest, int screw, bool upper);

// ---- the ohm span on arrival at an ohm range ------------------------------------

// Draws are whole numbers 1 .. OHM_SPAN_DRAWS, all equally likely.
inline constexpr int OHM_SPAN_DRAWS = 8;
// The offset of a draw (0 for a number outside 1 .. 8).
double ohm_span_offset(int draw);
// 90 degrees plus the draw's offset.
double ohm_span_for_draw(int draw);

// ---- turn arrows -------------------------------------------------------------------

// One arc of a control's turn arrows: part of the ellipse inside the box,
// counter-clockwise from start to end, with a head of two lines.
struct TurnArc {
    int left = 0, top = 0, right = 0, bottom = 0;
    Point start, end;
    std::array<std::array<Point, 2>, 2> head{};
};
const TurnArc& multimeter_turn_arc(MultimeterControl control, bool upper);

// The active arc (the half under the pointer) is drawn wide and bright, the
// other thin and dark, both dash-dot-dot.
inline constexpr Colour ACTIVE_ARROW_COLOUR = rgb(0, 136, 255);
inline constexpr Colour IDLE_ARROW_COLOUR = rgb(0, 96, 192);
inline constexpr int ACTIVE_ARROW_WIDTH = 3;
inline constexpr int IDLE_ARROW_WIDTH = 1;

// ---- the face -----------------------------------------------------------------------

// Where the screw and switch pictures sit on the face.
inline constexpr Point PANEL_SCREW_AT{182, 262};
inline constexpr Point PANEL_SWITCH_AT{117, 384};
inline constexpr int PANEL_SWITCH_SIZE = 186;
// The large needle: pivot (209, 256), length 200, drawn from the tail line y 218.
NeedleLine multimeter_window_needle_line(double radians);

// The range of a switch position in words ("直流电压 10V"), empty outside 1 .. 20.
std::string multimeter_range_text(int code);
// The status line of the window for a switch position.
std::string multimeter_status_text(int code);

}  // namespace vt
