// The reduction steps and net queries of the household analysis around one
// four-terminal part S (a residual-current switch or an energy meter), used
// beside the shared series, parallel, bridge and pruning steps.
//
// `protected_name` (and `name` in the queries) is S's instance name. The
// parts S's terminals belong to, as the shared steps see them, are name + "入"
// and name + "出"; they and the supply "电源1" are never dropped as parts.
// Terminals are compared as whole texts: "电灯1∧" never stands for
// "电灯11∧", nor "开关1∧" for "双掷开关1∧".
#pragma once

#include <string_view>

#include <vector>

#include "analysis/nets.h"
#include "analysis/reduction.h"
#include "core/model.h"

namespace vt {

// Drops every part both of whose terminals lie on supply conductors (nets
// holding "电源1◇", "电源1□" or "电源1⊥"): a lamp straight across the supply
// or with both ends on one supply conductor leaves the circuit S sees. The
// names are taken once at the start, in order of first appearance; each drop
// is seen by the names after it. 1 when it dropped anything.
int drop_elements_across_supply(NetList& nets, std::string_view protected_name);

// Drops, net by net, every part with both terminals in that net (the two
// texts name + "∧" and name + "∨"), but never S's pole pairs or the supply.
// 1 when it dropped anything.
int drop_shorted_household_elements(NetList& nets, std::string_view protected_name);

// Removes each of S's four terminals that is alone in its net (its net's size
// taken before any removal; of several nets holding it the last one counts).
// 1 when it removed anything.
int drop_lone_component_terminals(NetList& nets, std::string_view protected_name);

// The texts of net k (1-based; 0 or a position beyond the list gives none),
// in order, without S's four terminals and the supply's terminals.
TextList net_members_except_component(const NetList& nets, std::string_view name, int k);

// How the nets at positions `first` and `second` relate through their
// members M1 and M2 (handed back): -1 only M1 has members, -2 only M2, -3
// neither; 1 some part has one terminal in each; 2 two parts leave them and
// meet in one further net; 0 otherwise.
int relate_two_nets(const NetList& nets, std::string_view name, int first, int second, TextList& m1,
                    TextList& m2);

// The far ends of the parts whose terminals are listed: for each text of the
// list that ends in "∧" or "∨", every net holding the part's other terminal is
// appended to `far_ends` (repeats stay). Answers the stray flag: 1 when one of
// those nets holds neither a terminal of S nor a supply terminal.
int gather_far_end_nets(const NetList& nets, std::string_view name, const TextList& list, TextList& far_ends);

// The reduction loop around S, in the residual-current or the energy-meter
// mode: every pass runs the shared series and parallel steps and the drops
// across the supply and of shorted parts; only a pass in which none of them
// changed anything goes on to the shared bridge step, then the pruning, then
// the drop of S's lone terminals. Passes repeat while something changed. The
// composites made are left in `table` (their number is their position);
// `components` gives the resistances in the energy-meter mode.
void reduce_around_four_terminal_part(NetList& nets, AnalysisMode mode, std::string_view name,
                                      std::vector<PseudoComponent>& table,
                                      const std::vector<Component>* components = nullptr);

}  // namespace vt
