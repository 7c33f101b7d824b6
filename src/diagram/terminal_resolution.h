// Resolution of a composite's terminal down to the terminal of a real element.
//
// A floating part is recorded by the token through which it hung on the
// circuit; that token often names a composite, which the circuit before the
// reduction does not hold. resolve_composite_terminal follows the token
// through the composite's parts, by the composite's merge operator and the
// token's mark (the rules of tables/composite_terminal_rules.tsv), until it
// reaches a real element's terminal, so that the builder can find the net
// where the part hung.
#pragma once

#include <string>
#include <string_view>

#include "diagram/diagram_types.h"

namespace vt {

// A token of a real element and the empty text come back unchanged. A token
// of a composite ("拟组件" + N) or of the virtual source ("拟电源1") gives the
// real element terminal its rules lead to: through the source band to the
// source's own terminal or to the far terminal of the switch beside it. It
// gives "" when no record carries the name, or when the operator has no rule
// for the mark. The first record of a name is used; the table is only read,
// and the recursion is bounded by the table's length.
std::string resolve_composite_terminal(std::string_view token, const CompositeTable& table);

// Checks the rule table (every rule parses, every operator once); an empty
// text when it is sound, otherwise what is wrong.
std::string check_composite_terminal_rules();

}  // namespace vt
