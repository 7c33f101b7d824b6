// When the test pen glows. Held correctly, it glows while its tip touches a
// wire or a terminal of the live set the last analysis left; held wrongly it
// never glows. The grip is the pointer the board shows (PenCursor): choosing a
// grip on the test-pen page sets it, a click on the board swaps it, and a move
// keeps a correctly held pen's glow up to date.
#pragma once

#include <string>

#include "core/workbench.h"
#include "household/analysis/household_nets.h"
#include "household/geometry.h"
#include "household/gesture_state.h"

namespace vt {

// The pointer's tolerance round a wire for the pen's tip.
inline constexpr int TEST_PEN_WIRE_TOLERANCE = 4;

// What the pen's tip touches: a wire (its number, 0 none) and a terminal lead
// (its name, "" none).
struct PenTip {
    int wire = 0;
    TerminalName terminal;
};

// What lies under the tip at pixel (x, y) of 家电前画板.
PenTip pen_tip_at(const HouseholdLab& lab, const HouseholdGrid& grid, int x, int y);

// True when the tip touches a live wire or a live terminal.
bool pen_tip_is_live(const LiveSet& live, const PenTip& tip);

// The pointer for a grip chosen on the test-pen page: 对电笔图片框 gives the
// unlit right grip, 错电笔图片框 the wrong grip.
PenCursor pen_cursor_for_grip(bool held_correctly);

// A click with the pen on the board swaps the grip: a right grip becomes the
// wrong one; the wrong grip becomes the right one, lit when the tip is on
// something live. Any other pointer stays.
PenCursor pen_cursor_after_press(PenCursor shown, const LiveSet& live, const PenTip& tip);

// A move keeps the right grip's glow up to date: lit on something live,
// unlit elsewhere and whenever nothing is live. The wrong grip stays as it is.
PenCursor pen_cursor_after_move(PenCursor shown, const LiveSet& live, const PenTip& tip);

}  // namespace vt
