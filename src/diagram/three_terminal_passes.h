// The two pattern passes around three-terminal elements that the builder's
// reduction loop calls once in every cycle, in this order, after its own
// degenerate three-terminal pass: the pass over patterns formed around one
// three-terminal element, then the pass over patterns formed around an
// ordered pair of them.
//
// Each pass works on w.nets, w.table and w.counter alone (the other fields of
// the work record are read only): a merge raises the counter, appends one
// record named "拟组件" + counter (append_composite, diagram/tokens.h) and
// rewrites the nets, which keep their number and order (a net emptied stays
// in the list). A pass answers true when it merged at least once.
#pragma once

#include "diagram/diagram_types.h"

namespace vt {

bool reduce_single_three_terminal_patterns(DiagramWork& w);
bool reduce_three_terminal_pair_patterns(DiagramWork& w);

}  // namespace vt
