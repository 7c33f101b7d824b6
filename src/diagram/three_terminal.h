// Three-terminal elements and the virtual source, prepared once before the
// reduction loop.
//
// A rheostat or change-over switch whose three ports lie in three different
// nets stays a three-terminal element; one whose ports share nets or are partly
// unconnected is rewritten into "∧"/"∨" tokens, so that the reduction treats it
// as a two-terminal element. Either way it gets a CollapsedElement record that
// tells the drawing which symbol to draw. Then the source and the switch next
// to each of its terminals become the virtual source "拟电源1", record 1 of the
// composite table.
#pragma once

#include <vector>

#include "diagram/diagram_types.h"

namespace vt {

// Classifies every three-terminal element of the nets (in the order of
// three_terminal_elements), appends one record per element and rewrites its
// tokens in every net; the next element is looked at on the rewritten nets.
// Answers the number of elements that stay three-terminal.
int collapse_shorted_three_terminal_elements(NetList& nets, std::vector<CollapsedElement>& records);

// Folds the switch adjacent to each source terminal ("开关…" sharing a net of
// exactly two tokens with "电源1∧" or "电源1∨"; a switch straight across the
// source is taken once, on the side whose net comes first) into "拟电源1":
// raises the counter, appends its record (operator "*", parts [A, "电源1∧", V],
// width switches + 1, height 1) and renames the source's terminals in the
// nets. A net left empty stays in the list.
void make_virtual_source(NetList& nets, CompositeTable& table, int& counter);

}  // namespace vt
