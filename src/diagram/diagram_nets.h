// The diagram's nets: from the copied wires (and, on the schematic board, its
// junctions) to nets of tokens, restricted to what is connected to the source.
//
// The stage runs in this order: wire pairs (apparatus lab) or junction nets
// (schematic board); port marks of the four-post elements; merging of nets
// that share a token; on the apparatus lab the removal of terminal posts;
// and the reachability filter from "电源1". The nets are never written back
// to a workbench.
#pragma once

#include <vector>

#include "analysis/nets.h"
#include "core/model.h"

namespace vt {

// Appends one net per junction group of the schematic board: all junctions a
// wire touches are merged into the first of them (by position), then each
// junction left gives the net of its terminal names, an empty one included.
// The terminals of the components named in `source_names` (the board's
// source) become "电源1" followed by their mark; no other name is touched.
void build_schematic_node_lists(const std::vector<Wire>& wires, const std::vector<Junction>& junctions,
                                NetList& nets, const TextList& source_names);

// Replaces, in every entry, each "左∧" by "○", then each "左∨" by "◎", each
// "右∧" by "◎" and each "右∨" by "●": the four posts of a rheostat or a
// change-over switch become its three ports.
void map_four_post_suffixes_to_ports(Net& net);

// Replaces the list by the nets reachable from "电源1": a net is kept when
// some token's element is already reached, and then every element of its
// tokens is reached; sweeps repeat while a sweep keeps a net. Kept nets are in
// the order kept; nets never reached, empty ones included, are dropped.
void keep_source_connected_nodes(NetList& nets);

// The whole net stage for a workbench's copy: `lab` 1 the apparatus lab,
// 2 the schematic board (any other value gives no net). `source_names`: the
// instance names of the schematic board's sources. Within a net every token
// stands once.
NetList build_diagram_nets(LabType lab, const std::vector<Wire>& wires,
                           const std::vector<Junction>& junctions, const TextList& source_names);

}  // namespace vt
