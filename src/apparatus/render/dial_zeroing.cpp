/*
 * Stateless helpers for the dial windows: hit-testing the zero screw, turning it with clamping and
 * wrapping of its picture number from 1 to 10, window positions from the screen width, canvas
 * heights, resetting meters, and keeping a window's binding on its meter across a rename. They act
 * only on the values or the ApparatusLab passed in.
 */
#include "apparatus/render/dial_zeroing.h"

#include <cmath>

#include "apparatus/render/render_geometry.h"
#include "catalogue/kinds.h"
#include "catalogue/kind_fields.h"
#include "core/records.h"

namespace vt {

int zero_screw_hover_state(bool manual_zeroing, int x, int y) {
    if (!manual_zeroing) return 0;
    // The screw is centred at (221, 275), and 529 is 23². For example, (230, 280) gives 81 + 25 =
    // 106, which is inside, and since x ≥ 221 it returns 2.
    const double dx = x - 221.0, dy = y - 275.0;
    if (dx * dx + dy * dy - 529 > TOLERANCE) return 0;  // outside the screw's radius of 23
    return x < 221 ? 1 : 2;
}

// Hover 1 lowers the rest angle by one step and hover 2 raises it. A step past a limit clamps the
// angle and returns not accepted with the screw unchanged. Otherwise the screw number steps,
// wrapping from 1 to 10 or from 10 to 1. Any other hover leaves everything unchanged and not
// accepted.
ZeroScrewTurn turn_zero_screw(double rest, int screw, int hover) {
    ZeroScrewTurn t{rest, screw, false};
    if (hover == 1) {
        t.rest = rest - ZERO_SCREW_STEP;
        if (t.rest - ZERO_REST_MIN < -TOLERANCE) {
            t.rest = ZERO_REST_MIN;
            return t;
        }
        t.screw = screw - 1;
        if (t.screw == 0) t.screw = 10;
        t.accepted = true;
    } else if (hover == 2) {
        t.rest = rest + ZERO_SCREW_STEP;
        if (t.rest - ZERO_REST_MAX > TOLERANCE) {
            t.rest = ZERO_REST_MAX;
            return t;
        }
        t.screw = screw + 1;
        if (t.screw == 11) t.screw = 1;
        t.accepted = true;
    }
    // A screw number that came from elsewhere out of 1 .. 10 is brought back
    // into the picture range so the screw can always be drawn.
    if (t.screw < 1 || t.screw > 10) t.screw = ((t.screw - 1) % 10 + 10) % 10 + 1;
    // After the wrap above, a screw number of 0 becomes 10 and 13 becomes 3.
    return t;
}

DialWindowPlacement dial_window_alone(int screen_width) {
    // For a screen 1920 wide the window's left edge is 960 − 228 = 732, at the top.
    return {static_cast<int>(floor_tolerant(screen_width / 2.0)) - 228, 0};
}

DialWindowPlacement dial_window_side_by_side(int window, int screen_width) {
    const int half = static_cast<int>(floor_tolerant(screen_width / 2.0));
    // For a screen 1920 wide, window 1 goes at 498 and window 2 at 966. With 449-wide frames, that
    // leaves a gap of 19 pixels.
    return {window == 1 ? half - 462 : half + 6, 0};
}

int dial_canvas_height(bool manual_zeroing) { return manual_zeroing ? 310 : 232; }

// The result is 1-based, and 0 means not found, as its callers assume.
int find_component_by_name(const std::vector<Component>& components, const std::string& name) {
    return find_record_by_name(components, name);
}

// Only meter kinds are reset; each goes to the zeroed rest angle with screw picture 1.
void reset_meter_zeroing(std::vector<Component>& components) {
    for (auto& c : components)
        if (is_apparatus_meter_kind(c.kind)) {
            set_needle_rest_angle(c, ZEROED_REST_ANGLE);
            set_zero_screw_picture(c, 1);
        }
}

// Returns a bit mask of the open windows rebound: bit 0 for window 1 and bit 1 for window 2. An
// empty or unchanged old name gives 0.
int follow_renamed_meter(ApparatusLab& lab, const std::string& old_name, const std::string& new_name) {
    int changed = 0;
    if (old_name.empty() || old_name == new_name) return 0;
    for (int k = 0; k < 2; ++k) {
        auto& w = lab.dial_windows[static_cast<std::size_t>(k)];
        if (w.open && w.meter_name == old_name) {
            w.meter_name = new_name;
            changed |= 1 << k;
        }
    }
    return changed;
}

// Every occurrence of the prefix is removed and a single one is put in front. A name that already
// begins with the prefix, and contains it nowhere else, therefore comes back unchanged.
std::string converted_meter_name(const std::string& name) {
    static const std::string IDEAL = "理想";
    std::string base;
    for (std::size_t i = 0; i < name.size();) {
        if (name.compare(i, IDEAL.size(), IDEAL) == 0) {
            i += IDEAL.size();
        } else {
            base += name[i];
            ++i;
        }
    }
    return IDEAL + base;
}

// A window that is closed or out of range counts as intact, and so does one whose meter is still
// found. Otherwise the binding moves to the converted name if that names a meter; failing that,
// the meter is gone.
DialBinding reconcile_dial_binding(ApparatusLab& lab, int k) {
    if (k < 1 || k > 2) return DialBinding::Intact;
    auto& w = lab.dial_windows[static_cast<std::size_t>(k - 1)];
    if (!w.open) return DialBinding::Intact;
    auto is_meter = [&](const std::string& name) {
        const int i = find_component_by_name(lab.components, name);
        return i > 0 && is_apparatus_meter_kind(lab.components[static_cast<std::size_t>(i - 1)].kind);
    };
    if (is_meter(w.meter_name)) return DialBinding::Intact;
    const std::string renamed = converted_meter_name(w.meter_name);
    // An empty name, or one that converts to itself, cannot have been renamed by conversion.
    if (!w.meter_name.empty() && renamed != w.meter_name && is_meter(renamed)) {
        w.meter_name = renamed;
        return DialBinding::Followed;
    }
    return DialBinding::Gone;
}

}  // namespace vt
