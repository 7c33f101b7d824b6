/*
 * Answers what lies under a point on the apparatus lab and related questions, each as an int: 1 or
 * 0, or a probe number. Indices are 1-based, and any index outside the component list gives 0
 * rather than reading past the array.
 */
#include "apparatus/canvas/hit_tests.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/geometry.h"
#include "core/terminal.h"

namespace vt {

int is_apparatus_lab_empty(const ApparatusLab& lab) {
    return lab.components.empty() && lab.wires.empty() && lab.arrows.empty() &&
                   lab.annotations.empty()
               ? 1
               : 0;
}

int hit_test_component_body(const std::vector<Component>& components, int index, int px, int py) {
    if (index < 1 || index > static_cast<int>(components.size())) return 0;
    const Component& c = components[static_cast<std::size_t>(index - 1)];
    // A kind the lab does not know, or a supply of no known type, has no body.
    if (find_kind(LabType::Apparatus, c.kind) == nullptr) return 0;
    if (c.kind == KindId::Supply && (supply_type(c) < 0 || supply_type(c) > 7)) return 0;
    const BodyBox b = apparatus_body_box(c);
    // The box runs from c.x to c.x+width across, and from c.y+top to c.y+height down. For example,
    // with y 50, top 20 and height 100, rows 70 to 150 hit.
    return px >= c.x && px <= c.x + b.width && py >= c.y + b.top && py <= c.y + b.height ? 1 : 0;
}

std::string terminal_name_to_component_name(const std::string& terminal) {
    return std::string(Terminal::parse(terminal).component);
}

int hit_test_multimeter_probe(const std::vector<Component>& components, int index, int px, int py) {
    if (index < 1 || index > static_cast<int>(components.size())) return 0;
    const Component& m = components[static_cast<std::size_t>(index - 1)];
    const double c = 5.0 * std::cos(0.785398163375);
    // The probe's body: the square turned by 45 degrees with T and B as opposite corners.
    auto inside = [&](Point t, Point b) {
        // The point must lie below T within the cone |dx| ≤ dy, and above B within the mirrored
        // cone.
        return py - t.y >= std::abs(px - t.x) && b.y - py >= std::abs(px - b.x);
    };
    // Uses floor, not truncation, so negative values round down.
    auto fl = [](double v) { return static_cast<int>(std::floor(v)); };
    const Point red = red_probe_tip(m), black = black_probe_tip(m);
    const int x1 = red.x, y1 = red.y, x2 = black.x, y2 = black.y;
    // Red is tested first, so where the squares overlap the red probe wins. Red's square sits
    // up-right of its tip, black's up-left.
    if (inside({fl(x1 + 80 - c), fl(y1 - 80 - c)}, {fl(x1 + 12 + c), fl(y1 - 12 + c)})) return 1;
    if (inside({fl(x2 - 80 + c), fl(y2 - 80 - c)}, {fl(x2 - 12 - c), fl(y2 - 12 + c)})) return 2;
    return 0;
}

}  // namespace vt
