#include "diagram/three_terminal_passes.h"

namespace vt {

// The pattern tables of these two passes are not in the program yet: both
// passes find nothing to merge, and the loop goes on with its other steps.
bool reduce_single_three_terminal_patterns(DiagramWork&) { return false; }
bool reduce_three_terminal_pair_patterns(DiagramWork&) { return false; }

}  // namespace vt
