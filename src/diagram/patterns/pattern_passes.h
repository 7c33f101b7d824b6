// The engines of the two three-terminal pattern passes: each tries the rows
// of its table in order and carries out the first that matches with one
// common merge. three_terminal_passes.cpp runs them on the program's tables;
// the tests run them on tables of their own as well.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "diagram/diagram_types.h"
#include "diagram/patterns/pattern_tables.h"

namespace vt::patterns {

// What one merge did, for tests: the block that matched, the element (and the
// second element of a pair), and the substitution calls as made on every net.
struct MergeTrace {
    int block = -1;
    std::string first;
    std::string second;
    std::vector<std::vector<std::pair<std::string, std::string>>> calls;  // (old, new), "" new: removed
};

// What a pass may pass over without trying it, all of which no row can match:
// candidates its table rules out (PatternTable's last fields), and candidates
// an earlier sweep of the call found matching nothing, while none of the nets
// their trial looked at has changed since. The program uses both; with both
// off a pass tries every candidate on every sweep, as the tests do to see
// that the result is the same.
struct PassShortcuts {
    bool by_table = true;
    bool by_memory = true;
};

// The single three-terminal pass: element by element (in order of first
// appearance in the nets), net by net, section by section and row by row; the
// first match merges, and the pass starts over. True when it merged at least once.
bool reduce_single_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace = nullptr,
                            PassShortcuts shortcuts = {});

// The pair pass: ordered pairs (i, then j), the pair's facts, rows in order;
// the first match merges, and the pass starts over from the first pair.
bool reduce_pair_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace = nullptr,
                          PassShortcuts shortcuts = {});

}  // namespace vt::patterns
