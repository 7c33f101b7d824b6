// The integrity check of the pattern tables: every row is read back as a
// small circuit built from its own condition, and the pass is run on it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagram/diagram_types.h"
#include "diagram/patterns/pattern_tables.h"

namespace vt::patterns::check {

// The smallest circuit in which a row's condition (one of its alternatives)
// holds: the element(s) under test, the two-terminal elements the condition
// names (the group), and two further tokens of the rest of the circuit in
// every net the condition leaves open (so that no open net is a bare wire or
// a three-token net). Nets come in order of their first token; the net under
// test of the single pass comes first.
struct MinimalCircuit {
    NetList nets;
    std::set<std::string> group;           // element names of the group, the three-terminal ones included
    std::multiset<std::string> outside;    // tokens of the rest of the circuit
};

std::optional<MinimalCircuit> minimal_pair_circuit(const PatternRow& row, std::size_t alternative,
                                                   std::string* why);
std::optional<MinimalCircuit> minimal_single_circuit(const PatternRow& row, const PatternSection& section,
                                                     std::size_t alternative, std::string* why);

// Block → operator, from a list such as "η 0;θ 1-4;ν 17,21,25,29".
std::map<int, std::string> operator_blocks(std::string_view list);

// Every fault found in one row of a table (empty when the row is sound):
// its operator against `ops`; tokens of the parts, sizes and rewrite that its
// condition does not guarantee; a rewrite that does not name every port once
// and each new terminal once; and, on the row's minimal circuit, a first match
// that is not this row, a token of the group left in a net or a token of the
// rest removed, a new terminal that does not stand once beside the rest of the
// circuit, and parts that do not name every element of the group once.
std::vector<std::string> check_pair_row(const PatternTable& table, std::size_t index,
                                        const std::map<int, std::string>& ops);
std::vector<std::string> check_single_row(const PatternTable& table, std::size_t index,
                                          const std::map<int, std::string>& ops);

// The operator lists of the two tables.
extern const char* const SINGLE_OPERATORS;
extern const char* const PAIR_OPERATORS;

}  // namespace vt::patterns::check
