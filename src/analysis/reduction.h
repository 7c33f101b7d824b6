// The shared reduction steps: series chains, parallel groups and bridges are
// merged into composites ("拟组件" + number), shorted and dangling parts are
// taken out. The household analysis (lamps, residual-current switch, energy
// meter) and the diagram builder call them in loops of their own; every step
// changes the NetList in place and answers 1 when it changed something.
//
// A part, for these steps, is a name whose terminals are name + "∧" and
// name + "∨" (a real two-terminal element, a composite, or one pole pair of a
// four-terminal household part). Tokens with any other mark ("电源1◇", the
// three-terminal ports "○", "●", "◎") are never merged.
//
// Choices the steps make the same way every time, because the diagram's
// composite numbering and layout follow from them:
// - Series: the first net in NetList order that is a link (exactly two tokens,
//   both terminals of two different mergeable parts) seeds the chain, and the
//   chain is extended through links in both directions as far as it goes: one
//   step merges a whole chain. The part of the seed's first token comes before
//   the part of its second token.
// - Parallel: the first net in order holding a mergeable terminal whose other
//   terminal lies in another net, with at least one more mergeable part across
//   the same two nets, gives the group: all such parts, in their order in that
//   first net.
// - Bridge: the first net in order with exactly three tokens that can be a
//   junction, and within it the first token that can be the cross element.
// Nets that a merge leaves empty (the links inside a chain, the two junctions
// of a bridge) are removed at once; the other nets keep their places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/nets.h"
#include "core/model.h"

namespace vt {

// Who calls the shared steps; it selects protections and what a composite records.
enum class AnalysisMode : int {
    ApparatusSolve = 1,
    ResistanceRanges = 2,
    Ammeters = 3,
    Diagram = 4,          // widths and heights; "拟电源1" and three-terminal ports stay
    HouseholdLamps = 5,   // "电源1" stays
    ResidualCurrent = 6,  // "电源1" and the protected part's two pole pairs stay
    EnergyMeter = 7,      // as 6, and equivalent resistances; no bridge
};

// Takes out, from the net that holds them, both terminals of every part whose
// "∧" and "∨" lie in one net. Sets `shorted_flag` to 1 when it took one out in
// modes 1 and 2 only. Protected parts (see reduce_series_chain) stay.
int find_shorted_component(NetList& nets, AnalysisMode mode, int& shorted_flag,
                           std::string_view protected_name = {});

// Merges one chain of parts joined through nets of exactly two tokens into a
// new composite "-" (parts in chain order, each the member's terminal facing
// the composite's "∧" end). The composite's "∧" takes the place of the first
// part's outer terminal, its "∨" that of the last part's outer terminal.
// Mode 4: nets holding a port token are no links, "拟电源1" is never merged;
// width = sum of widths, height = largest height. Mode 5: "电源1" is never
// merged. Modes 6, 7: "电源1", protected_name + "入" and protected_name + "出"
// are never merged. Modes 1, 2, 7: resistance = sum of the members' resistances
// above 1e-7 (a composite's own, else the `resistance` of the component of that
// name in `components`).
int reduce_series_chain(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                        int& counter, std::string_view protected_name = {},
                        const std::vector<Component>* components = nullptr);

// Merges two or more parts whose terminals lie in the same two nets into a
// new composite "|": every part's token lies in the composite's "∧" net and
// its other terminal in the "∨" net. Mode 4: width = largest width + 0.5,
// height = sum of heights. Modes 1, 2, 7: resistance = 1 / Σ 1/R over the
// members; a member of 0 Ω (at most 1e-7) makes the group 0 Ω.
int reduce_parallel_group(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                          int& counter, std::string_view protected_name = {},
                          const std::vector<Component>* components = nullptr);

// Merges five parts forming a bridge on four nets into a new composite "#".
// Parts in bridge order: P1, P2 the upper branch (P1 at the entry), P4, P5 the
// lower branch (P4 at the entry), P3 the cross element, each the terminal on
// the entry side (P2 and P5: at their junction, P3: at the P1–P2 junction).
// The composite's "∧" replaces P1 and P4 in the entry net, its "∨" the far
// terminals of P2 and P5 in the exit net. Mode 4 sizes it as the diagram
// draws it (see the source). Modes 1 and 2 record its equivalent resistance.
// Mode 7 accepts no bridge and answers 0.
int reduce_bridge(NetList& nets, AnalysisMode mode, std::vector<PseudoComponent>& table,
                  int& counter, std::string_view protected_name = {},
                  const std::vector<Component>* components = nullptr);

// Mode 4: every part (other than "拟电源1", in order of first appearance) of
// which exactly one terminal is left in the nets is recorded in `floating`
// as {name + that mark, width, height} and taken out; then empty nets go.
// Modes 5–7 (and 1–3): first every part with a terminal alone in its net,
// then every part with only one terminal left, is taken out, then empty nets
// go; "电源1" is never taken out (its lone terminals stay), nor in modes 6 and 7
// protected_name + "入" / + "出".
int prune_dangling_components(NetList& nets, AnalysisMode mode,
                              std::vector<PseudoComponent>& table, int& counter,
                              std::vector<FloatingSubcircuit>* floating = nullptr,
                              std::string_view protected_name = {});

}  // namespace vt
