// Needle zeroing of the analogue meters and the arithmetic of the enlarged
// dial windows, free of any window so that it can be tested directly.
#pragma once

#include <string>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Rest angle of a zeroed meter needle, degrees.
inline constexpr double ZEROED_REST_ANGLE = 230.8;
// The zero screw moves the rest angle in these steps, within these limits.
inline constexpr double ZERO_SCREW_STEP = 0.6;
inline constexpr double ZERO_REST_MIN = 224.8;
inline constexpr double ZERO_REST_MAX = 236.8;

// Which half of the dial's zero screw the pointer is over: 0 none, 1 left, 2 right.
// Always 0 while meters come pre-zeroed.
int zero_screw_hover_state(bool manual_zeroing, int x, int y);

// One click on the zero screw. `accepted` is false when the click only
// pinned the rest angle at its limit (screw picture unchanged, no redraw).
struct ZeroScrewTurn {
    double rest = ZEROED_REST_ANGLE;
    int screw = 1;
    bool accepted = false;
};
ZeroScrewTurn turn_zero_screw(double rest, int screw, int hover_state);

// Screen position of a dial window: side by side (both open) or centred alone.
struct DialWindowPlacement {
    int left = 0;
    int top = 0;
};
DialWindowPlacement dial_window_alone(int screen_width);
DialWindowPlacement dial_window_side_by_side(int window, int screen_width);  // window 1 or 2

// Height of a dial window's front canvas by the zeroing mode: the screw
// below the dial needs the taller canvas.
int dial_canvas_height(bool manual_zeroing);

// Index (1-based) of the first component named `name`, 0 if none.
int find_component_by_name(const std::vector<Component>& components, const std::string& name);

// Pre-zeroed mode puts every analogue meter back on zero with screw 1; the
// multimeter has its own rest screw and is left alone.
void reset_meter_zeroing(std::vector<Component>& components);

// Keeps the dial bindings with the meters they show: a meter renamed by its
// range conversion is followed under its new name. Returns the windows (bit 1
// for window 1, bit 2 for window 2) whose binding changed.
int follow_renamed_meter(ApparatusLab& lab, const std::string& old_name, const std::string& new_name);

// The name a meter gets from its range conversion: every "理想" taken out,
// one put in front.
std::string converted_meter_name(const std::string& name);

// What became of an open dial window's meter.
enum class DialBinding : int {
    Intact = 0,    // the bound name names an analogue meter
    Followed = 1,  // the meter was renamed by its conversion; the binding now names it
    Gone = 2,      // no such meter any more: the window must close
};
// Checks dial window k (1 or 2); a closed window is always Intact.
DialBinding reconcile_dial_binding(ApparatusLab& lab, int k);

}  // namespace vt
