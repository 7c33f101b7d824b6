// Resolution of a composite's terminal down to the terminal of a real element.
//
// A floating part is recorded by the token through which it hung on the
// circuit; that token often names a composite, which the circuit before the
// reduction does not hold. resolve_composite_terminal follows the token
// through the composite's parts, by the composite's merge operator and the
// token's mark, until it reaches a real element's terminal, so that the
// builder can find the net where the part hung.
#pragma once

#include <string>
#include <string_view>

#include "diagram/diagram_types.h"

namespace vt {

// A token whose element name does not begin with "拟组件" comes back
// unchanged (real elements, the virtual source, the empty text). A composite
// token gives the real element terminal its rule leads to, or "" when no
// record carries the name or its operator has no rule for the mark. The
// table is only read; the recursion is bounded by the table's length.
std::string resolve_composite_terminal(std::string_view token, const CompositeTable& table);

}  // namespace vt
