// What a kind keeps in the generic fields of a Component, by name.
//
// A Component has the shape of the lab text: two state integers, a few reals
// and four integers whose meaning depends on the kind (docs/components.md).
// The workbenches read and write those fields through the accessors here, so
// that a number such as ints[2] is spelt out in one place only, beside the
// catalogue that gives the fields their starting values.
#pragma once

#include "core/model.h"

namespace vt {

// ---- The multimeter's probes ---------------------------------------------------------
// The tips of its two probes lie on the apparatus lab at (ints[0], ints[1])
// for the red probe and (ints[2], ints[3]) for the black one. The canvas
// numbers the probes 1 (red) and 2 (black).

inline Point probe_tip(const Component& multimeter, int probe) {
    return probe == 1 ? Point{multimeter.ints[0], multimeter.ints[1]}
                      : Point{multimeter.ints[2], multimeter.ints[3]};
}
inline Point red_probe_tip(const Component& multimeter) { return probe_tip(multimeter, 1); }
inline Point black_probe_tip(const Component& multimeter) { return probe_tip(multimeter, 2); }

inline void set_probe_tip(Component& multimeter, int probe, Point tip) {
    const std::size_t at = probe == 1 ? 0 : 2;
    multimeter.ints[at] = tip.x;
    multimeter.ints[at + 1] = tip.y;
}
inline void set_probe_tips(Component& multimeter, Point red, Point black) {
    multimeter.ints = {red.x, red.y, black.x, black.y};
}

// ---- Household parts ------------------------------------------------------------------
// The size of a household part in pixels (60×60, 90×90 …): width ints[0],
// height ints[1].

inline Point household_part_size(const Component& part) { return {part.ints[0], part.ints[1]}; }

}  // namespace vt
