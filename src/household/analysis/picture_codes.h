// What a household part's orientation code says about the part, by name: the
// state its picture shows, how it lies, and the code of the same part in
// another state. The codes themselves are the board's table
// (household/geometry.h); a state change keeps the part's kind and
// orientation and picks the code showing the new state. Nothing outside the
// table compares a code with a bare number.
#pragma once

#include "core/model.h"
#include "household/geometry.h"

namespace vt {

// A part of `kind` whose code shows `shows` (false for another kind or a code
// no table row knows).
bool part_shows(const Component& c, KindId kind, HouseholdShows shows);

// How the part lies by its code (Fixed for a code no table row knows).
HouseholdOrientation part_lies(const Component& c);

// The service entry's code with the conductor naming chosen: phase naming
// (protective earth) or the plain live/neutral/earth naming. Any code that is
// no service entry's is returned unchanged.
int service_entry_code(int code, bool phase_naming);

// A circuit breaker or residual-current switch whose code shows it closed.
bool is_closed_breaker(const Component& c);

// The tripped picture of a closed breaker's or residual-current switch's
// code; any other code is returned unchanged.
int tripped_code(int code);

enum class LampLight { Off, Lit, Dim };

// The lamp code of the same orientation showing `light`; a code that is no
// lamp's is returned unchanged.
int lamp_code(int code, LampLight light);

// A lamp whose code shows it unlit.
bool is_unlit_lamp(const Component& c);

}  // namespace vt
