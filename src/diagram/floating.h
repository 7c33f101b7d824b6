// Parts of a circuit that hang from the rest by one terminal: the pruning step
// cuts each off as a FloatingSubcircuit; the diagram draws them in a numbered
// band below the drawing and tags the place where each hung.
#pragma once

#include <vector>

#include "diagram/diagram_types.h"

namespace vt {

// Appends copies of the source's records to the destination, last record
// first: the destination's order is the numbering 1 … n of the band and tags.
void copy_floating_circuit_records(const std::vector<FloatingSubcircuit>& source,
                                   std::vector<FloatingSubcircuit>& destination);

// For each floating record in order: its token resolved down to a real
// element's terminal (resolve_composite_terminal); a copy of the first net of
// `nets` (the nets before reduction) holding that terminal is appended to
// `tags`, or an empty net when no net holds it, so that tag number i always
// belongs to band row i (an empty entry draws no tag).
void map_floating_circuits_to_nodes(const std::vector<FloatingSubcircuit>& floating, const NetList& nets,
                                    const CompositeTable& table, NetList& tags);

}  // namespace vt
