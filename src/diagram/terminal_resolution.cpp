#include "diagram/terminal_resolution.h"

#include "core/text.h"

namespace vt {

// The rule table that follows a composite's parts is not in the program yet:
// a composite token resolves to nothing, so a part floating from a composite
// gets its number in the band but no tag in the drawing.
std::string resolve_composite_terminal(std::string_view token, const CompositeTable&) {
    if (first_chars(token, 3) == COMPOSITE_PREFIX) return {};
    return std::string(token);
}

}  // namespace vt
