/*
 * Both passes hand the work record to the generic pattern engine, each with its own pattern table,
 * and return its answer unchanged.
 */
#include "diagram/three_terminal_passes.h"

#include "diagram/patterns/pattern_passes.h"
#include "diagram/patterns/pattern_tables.h"

namespace vt {

bool reduce_single_three_terminal_patterns(DiagramWork& w) {
    return patterns::reduce_single_patterns(w, patterns::single_pattern_table());
}

bool reduce_three_terminal_pair_patterns(DiagramWork& w) {
    return patterns::reduce_pair_patterns(w, patterns::pair_pattern_table());
}

}  // namespace vt
