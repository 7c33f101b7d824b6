/*
 * Computes the test pen's pointer from the pointer shown, the live set of the last analysis and
 * what lies under the tip. pen_tip_at finds the wire and terminal at a pixel, and pen_tip_is_live
 * matches them against the live set. The press and move functions are plain transitions between
 * PenCursor values, left for the caller to apply.
 */
#include "household/analysis/test_pen.h"

#include <algorithm>

namespace vt {
namespace {

bool is_right_grip(PenCursor c) { return c == PenCursor::RightUnlit || c == PenCursor::RightLit; }

bool live_set_empty(const LiveSet& live) { return live.wires.empty() && live.terminals.empty(); }

}  // namespace

PenTip pen_tip_at(const HouseholdLab& lab, const HouseholdGrid& grid, int x, int y) {
    PenTip tip;
    tip.wire = find_household_wire_near_point(lab, grid, x, y, TEST_PEN_WIRE_TOLERANCE).number;
    tip.terminal = find_household_terminal_near_point(lab, grid, x, y);
    return tip;
}

bool pen_tip_is_live(const LiveSet& live, const PenTip& tip) {
    // An empty live set answers false at once, whatever the tip touches.
    if (live_set_empty(live)) return false;
    // Wire number 0 means no wire, so it never matches. A live wire settles the answer before the
    // terminal is looked at.
    if (tip.wire != 0 && std::find(live.wires.begin(), live.wires.end(), tip.wire) != live.wires.end()) return true;
    return !tip.terminal.empty() && text_list_contains(live.terminals, tip.terminal);
}

PenCursor pen_cursor_for_grip(bool held_correctly) {
    return held_correctly ? PenCursor::RightUnlit : PenCursor::WrongGrip;
}

PenCursor pen_cursor_after_press(PenCursor shown, const LiveSet& live, const PenTip& tip) {
    // A press on a right grip gives the wrong grip whatever the tip touches. PenCursor::None falls
    // through unchanged.
    if (is_right_grip(shown)) return PenCursor::WrongGrip;
    if (shown == PenCursor::WrongGrip) return pen_tip_is_live(live, tip) ? PenCursor::RightLit : PenCursor::RightUnlit;
    return shown;
}

PenCursor pen_cursor_after_move(PenCursor shown, const LiveSet& live, const PenTip& tip) {
    // None and the wrong grip are returned as they are; only the two right grips are recomputed.
    if (!is_right_grip(shown)) return shown;
    // With nothing live (no service entry, a short, a board stepped back to
    // one) the pen has nothing to glow on, wherever it glowed before.
    return pen_tip_is_live(live, tip) ? PenCursor::RightLit : PenCursor::RightUnlit;
}

}  // namespace vt
