/*
 * Reads and changes what a part's orientation code says about it, using the board's code table.
 * Every lookup goes through household_code. Every state change scans household_codes for a row
 * with the same kind and orientation but the wanted shows value. A code no row knows, or a code of
 * another kind, comes back unchanged, so callers can pass any code without checking it first.
 */
#include "household/analysis/picture_codes.h"

#include "household/geometry.h"

namespace vt {
namespace {

// The code of the same kind and orientation as `code` showing `shows`; `code`
// itself when there is none.
int code_showing(int code, HouseholdShows shows) {
    // The first matching row in table order wins. When no row has that kind and orientation with
    // `shows`, the loop finds nothing and the input code is returned.
    const HouseholdCode* row = household_code(code);
    if (!row) return code;
    for (const HouseholdCode& other : household_codes())
        if (other.kind == row->kind && other.orientation == row->orientation && other.shows == shows)
            return other.code;
    return code;
}

}  // namespace

bool part_shows(const Component& c, KindId kind, HouseholdShows shows) {
    // Checking the component's kind and the row's kind both rejects a component of `kind` whose
    // code belongs to another kind's row.
    if (c.kind != kind) return false;
    const HouseholdCode* row = household_code(c.orientation);
    return row && row->kind == kind && row->shows == shows;
}

HouseholdOrientation part_lies(const Component& c) {
    const HouseholdCode* row = household_code(c.orientation);
    return row ? row->orientation : HouseholdOrientation::Fixed;
}

int service_entry_code(int code, bool phase_naming) {
    const HouseholdCode* row = household_code(code);
    if (!row || (row->kind != KindId::TwoWireEntry && row->kind != KindId::ThreeWireEntry)) return code;
    // Phase naming picks the Naming1 row and plain naming picks the Naming0 row, both of the same
    // entry kind and orientation.
    return code_showing(code, phase_naming ? HouseholdShows::Naming1 : HouseholdShows::Naming0);
}

bool is_closed_breaker(const Component& c) {
    return part_shows(c, KindId::Breaker, HouseholdShows::Closed) ||
           part_shows(c, KindId::ResidualCurrentSwitch, HouseholdShows::Closed);
}

int tripped_code(int code) {
    const HouseholdCode* row = household_code(code);
    // Only a closed breaker or switch code changes. An already tripped or otherwise shown code, or
    // a code of another kind, stays as given.
    if (!row || row->shows != HouseholdShows::Closed ||
        (row->kind != KindId::Breaker && row->kind != KindId::ResidualCurrentSwitch))
        return code;
    return code_showing(code, HouseholdShows::Tripped);
}

int lamp_code(int code, LampLight light) {
    const HouseholdCode* row = household_code(code);
    if (!row || row->kind != KindId::Lamp) return code;
    // Any light other than Lit or Dim, which here means Off, falls to the Unlit row.
    return code_showing(code, light == LampLight::Lit   ? HouseholdShows::Lit
                              : light == LampLight::Dim ? HouseholdShows::Dim
                                                        : HouseholdShows::Unlit);
}

bool is_unlit_lamp(const Component& c) { return part_shows(c, KindId::Lamp, HouseholdShows::Unlit); }

}  // namespace vt
