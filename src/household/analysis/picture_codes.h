// What the analysis reads from and writes into the orientation codes: whether
// a breaker is closed, and the picture of the same part in another state. The
// codes themselves are the board's table (household/geometry.h); a state
// change keeps the part's kind and orientation and picks the code showing the
// new state.
#pragma once

#include "core/model.h"

namespace vt {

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
