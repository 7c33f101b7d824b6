// Junctions of the two grid boards (schematic board and household lab). The
// connectivity of a grid board lives in its junctions, one per grid point
// where wire ends and terminals meet; a wire never passes through one. Both
// boards keep the same invariants: a junction's dot is set exactly when it
// has three members or more, and no member is listed twice.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace vt {

// Finds the junction at `point` or appends one, and adds each wire number of
// 1 or more and each non-empty name that it does not hold yet, in argument
// order; then sets the dot from the member count.
void upsert_junction(std::vector<Junction>& junctions, GridPoint point, int start1, int start2, int end1,
                     int end2, const TerminalName& name1, const TerminalName& name2);

// In every junction, replaces each starting number equal to `old_start` (when
// it is 1 or more) by `new_start`, or drops it when `new_start` is below 1;
// the ending numbers and the names likewise (an empty old name leaves the
// names alone; an empty new name drops the old one). A replacement that the
// junction already holds is not listed twice. Dots are recomputed, and every
// junction left with one member or none is removed.
void replace_in_junctions(std::vector<Junction>& junctions, int old_start, int new_start, int old_end,
                          int new_end, const TerminalName& old_name, const TerminalName& new_name);

// Members of a junction: its starting and ending wire numbers and its names.
int junction_member_count(const Junction& j);

// The junction at `point`, nullptr when there is none.
const Junction* find_junction_at(const std::vector<Junction>& junctions, GridPoint point);

}  // namespace vt
