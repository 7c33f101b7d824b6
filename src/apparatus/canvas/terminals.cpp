/*
 * Finds which terminal of a lab component lies under a point, and where a wire end on it is fixed.
 * Each kind's terminals are rectangles held as offsets from the component's x, y. A fixed table
 * serves kinds whose layout never changes. The supply, diode and test stand build their areas from
 * their current state. hit_test_component_terminal turns the point into offsets, tries the areas
 * in order and reports the first one that holds the point.
 */
#include "apparatus/canvas/terminals.h"

#include <array>
#include <string_view>

#include "catalogue/kind_fields.h"

namespace vt {

bool TerminalArea::holds(int dx, int dy) const {
    // Bounds are inclusive on both ends. The diagonal test is applied only after the rectangle
    // test passes.
    if (dx < x0 || dx > x1 || dy < y0 || dy > y1) return false;
    switch (diagonal) {
        case Diagonal::None: return true;
        case Diagonal::AtOrAbove: return dy >= dx - diagonal_c;
        case Diagonal::Below: return dy < dx - diagonal_c;
    }
    // Reached only for a Diagonal value outside the three enumerators.
    return false;
}

namespace {

using D = TerminalArea::Diagonal;

// Leaves diagonal at None, so the area is a plain inclusive rectangle. tx, ty is the wire's fixing
// point, which may lie apart from the rectangle's centre.
TerminalArea box(const char* mark, int x0, int x1, int y0, int y1, int tx, int ty, int part = -1) {
    TerminalArea a;
    a.mark = mark;
    a.x0 = x0;
    a.x1 = x1;
    a.y0 = y0;
    a.y1 = y1;
    a.tx = tx;
    a.ty = ty;
    a.part = part;
    return a;
}

// Kinds whose terminals do not depend on the component's state, in the order
// the kinds are tested.
struct FixedKind {
    std::array<KindId, 3> kinds;
    std::vector<TerminalArea> areas;
};

// The table is built once, on the first call, and later calls return the same vector.
const std::vector<FixedKind>& fixed_kinds() {
    static const std::vector<FixedKind> table = {
        {{KindId::Switch}, {box("∧", 3, 43, 42, 82, 23, 62), box("∨", 109, 149, 42, 82, 129, 62)}},
        {{KindId::ChangeOver},
         {box("左∧", 3, 43, 42, 82, 23, 62), box("左∨", 74, 114, 47, 87, 94, 67),
          box("右∨", 162, 202, 42, 82, 182, 62)}},
        {{KindId::Lamp, KindId::VariableLamp},
         {box("∧", 2, 42, 76, 106, 22, 96), box("∨", 108, 148, 76, 116, 128, 96)}},
        {{KindId::Bell}, {box("∧", 42, 75, 85, 125, 62, 105), box("∨", 76, 109, 85, 126, 89, 105)}},
        {{KindId::Resistor}, {box("∧", 6, 46, 2, 42, 26, 22), box("∨", 103, 143, 2, 42, 123, 22)}},
        {{KindId::ResistanceBox}, {box("∧", 0, 40, 28, 68, 20, 48), box("∨", 134, 174, 28, 68, 154, 48)}},
        {{KindId::Rheostat},
         {box("左∧", 28, 68, 36, 76, 48, 56), box("左∨", -11, 29, -8, 32, 9, 12),
          box("右∧", 180, 220, -8, 32, 200, 12), box("右∨", 140, 180, 37, 76, 160, 56)}},
        {{KindId::Motor}, {box("∨", 8, 48, 69, 109, 28, 89), box("∧", 84, 124, 83, 123, 104, 103)}},
        {{KindId::Galvanometer, KindId::SingleAmmeter, KindId::SingleVoltmeter},
         {box("∨", 9, 49, 119, 159, 29, 139), box("∧", 101, 141, 119, 159, 121, 139)}},
        {{KindId::DualAmmeter, KindId::DualVoltmeter},
         {box("∨", 9, 49, 119, 159, 29, 139, 0), box("∧", 54, 94, 119, 159, 74, 139, 1),
          box("∧", 102, 141, 119, 159, 121, 139, 2)}},
        {{KindId::Post}, {box("∧", 29, 69, 3, 43, 49, 23)}},
    };
    return table;
}

// The power supply: type (state A) 0..7 and polarity (state B).
std::vector<TerminalArea> supply_areas(int type, int polarity) {
    // Types 1..4 share one layout with the right terminal pushed out by type; type 3 gives r =
    // 216, a right box of x 196..236 and a terminal point at (216, 17).
    if (type >= 0 && type <= 4) {
        // Polarity 0 puts "∧" on the left; any other value counts as 1.
        const char* left = polarity == 0 ? "∧" : "∨";
        const char* right = polarity == 0 ? "∨" : "∧";
        if (type == 0) return {box(left, 1, 37, -15, 25, 21, 5), box(right, 38, 74, -15, 25, 54, 5)};
        const int r = 72 * type;  // the right terminal moves 72 px per dry cell
        return {box(left, -20, 20, -3, 37, 0, 17), box(right, r - 20, r + 20, -3, 37, r, 17)};
    }
    // Unlike types 0..4, types 5..7 accept only 0 or 1 and yield no terminal for any other
    // polarity.
    if (polarity != 0 && polarity != 1) return {};
    if (type == 5) {
        if (polarity == 0) return {box("∧", 95, 135, 40, 80, 115, 60), box("∨", 18, 58, 28, 68, 38, 48)};
        return {box("∧", 19, 59, 31, 71, 39, 51), box("∨", 96, 136, 43, 63, 116, 63)};
    }
    if (type == 6) {
        // The terminals sit on a diagonal; a line dy = dx - c bounds each area.
        TerminalArea up, down;
        if (polarity == 0) {
            // INT_MAX and INT_MIN leave those sides open, so only the diagonal and the remaining
            // bounds limit the area. With c = 80, (120, 50) has 50 >= 40 and lands in "∧", while
            // (120, 30) fails that test and falls to "∨", which needs dx <= 158, dy >= 27 and 30 <
            // 40.
            up = box("∧", 96, INT_MAX, INT_MIN, 80, 116, 60);
            up.diagonal = D::AtOrAbove;
            up.diagonal_c = 80;
            down = box("∨", INT_MIN, 158, 27, INT_MAX, 138, 47);
            down.diagonal = D::Below;
            down.diagonal_c = 80;
            return {up, down};
        }
        up = box("∧", INT_MIN, 157, 29, INT_MAX, 137, 49);
        up.diagonal = D::Below;
        up.diagonal_c = 77;
        down = box("∨", 98, INT_MAX, INT_MIN, 84, 116, 64);
        down.diagonal = D::AtOrAbove;
        down.diagonal_c = 77;
        return {up, down};
    }
    if (type == 7) {
        if (polarity == 0) return {box("∧", 95, 135, 40, 80, 115, 60), box("∨", 64, 104, 1, 41, 84, 21)};
        return {box("∧", 65, 105, 3, 43, 85, 23), box("∨", 95, 135, 43, 83, 115, 63)};
    }
    return {};
}

// Orientations other than 0 and 1 give no terminal.
std::vector<TerminalArea> diode_areas(int orientation) {
    if (orientation == 0) return {box("∧", 22, 50, 138, 178, 42, 158), box("∨", 51, 78, 123, 163, 58, 143)};
    if (orientation == 1) return {box("∨", 23, 51, 123, 163, 43, 143), box("∧", 52, 80, 138, 178, 60, 158)};
    return {};
}

}  // namespace

std::vector<TerminalArea> terminal_areas(const Component& c) {
    // The supply and the diode are tested before the table because their areas depend on the
    // component's state.
    if (c.kind == KindId::Supply) return supply_areas(supply_type(c), polarity_code(supply_polarity(c)));
    if (c.kind == KindId::Diode) return diode_areas(diode_facing(c));
    // The first entry listing the kind wins. Slots equal to KindId::None are skipped, so a None
    // component never matches an entry.
    for (const auto& fk : fixed_kinds())
        for (auto k : fk.kinds)
            if (k != KindId::None && c.kind == k) return fk.areas;
    if (c.kind == KindId::TestStand) {
        // The two terminals move with the clips.
        const int a = clip1_x(c), b = clip2_x(c);
        // With clip1_x = 100 the "∧" area spans x 97..137 and its wire point is (117, 17).
        return {box("∧", a - 3, a + 37, -3, 37, a + 17, 17), box("∨", b + 6, b + 46, -3, 37, b + 26, 17)};
    }
    if (c.kind == KindId::Flask) return {box("∧", 20, 60, 205, 245, 40, 225), box("∨", 60, 100, 205, 245, 80, 225)};
    return {};  // "多用表" (its probes are handled apart) and unknown kinds
}

int hit_test_component_terminal(const std::vector<Component>& components, int index, int px,
                                int py, TerminalHit& hit) {
    // The index is 1-based: 0 and anything past the last component miss.
    if (index < 1 || index > static_cast<int>(components.size())) return 0;
    const Component& c = components[static_cast<std::size_t>(index - 1)];
    const int dx = px - c.x, dy = py - c.y;
    // Areas are tried in the returned order, and the first that holds the point decides the hit.
    for (const auto& a : terminal_areas(c)) {
        if (!a.holds(dx, dy)) continue;
        // The terminal's name is the component's name followed by the area's mark.
        hit.name = c.name + a.mark;
        // The stored point is absolute: the component's position plus the area's terminal offset.
        hit.point = {c.x + a.tx, c.y + a.ty};
        if (a.part >= 0) hit.part = a.part;
        return 1;
    }
    return 0;
}

}  // namespace vt
