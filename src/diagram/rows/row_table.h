// The one engine of the diagram's pattern tables: it reads a table's rows in
// the language of row_language.h against the table's vocabulary, finds the
// first row whose condition holds for a candidate, and carries out what the
// row makes: the composite record and the rewrite of every net.
//
// A table is a tab-separated data file (tables/*.tsv). The columns the engine
// reads, each optional unless the table's shape requires it:
//
//   condition  the row's condition (required)
//   op         the merge operator, one exact character
//   parts      the new record's parts
//   dirs       its direction lists
//   width,     its size in grid units (both or neither)
//   height
//   rewrite    the rewrite of every net
//
// Further columns (a row number, a pass's own instructions) are kept as text
// for the pass that reads the table.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagram/diagram_types.h"
#include "diagram/rows/row_language.h"

namespace vt::rows {

struct PatternRow {
    int block = 0;          // the row's number (the table's number column; 0 when it has none)
    int line = 0;           // line in the table text, for messages
    std::string op;         // the merge operator
    Condition condition;
    bool sized = false;     // the table gives width and height
    SizeExpr width, height;
    std::vector<TokenExpr> parts;
    std::vector<TextList> dirs;  // one direction list per alternative of the condition
    std::vector<RewriteCall> rewrite;
    std::map<std::string, std::string, std::less<>> cells;  // the table's other columns

    // The cell of one of the table's other columns ("" when it has none).
    const std::string& cell(std::string_view column) const;
};

// What a table must look like beyond the language itself.
struct TableShape {
    std::string_view number_column;        // the column numbering the rows ("" when none)
    bool numbered_in_order = false;        // the numbers run 0, 1, 2, ... in order
    std::vector<std::string_view> columns; // columns the table must have, besides condition
    std::size_t min_parts = 0, max_parts = 7;
    std::size_t dirs_per_list = 0;         // words in each direction list; 0: any, an empty cell one empty word
};

// Reads a table. A row that does not read says its line (and number), column and why.
std::optional<std::vector<PatternRow>> parse_rows(std::string_view text, const Vocabulary& v, const TableShape& shape,
                                                  std::string* error = nullptr);
// The same for a table compiled into the program: a malformed one stops the
// program with its name and the reason (the table's own test finds it first).
std::vector<PatternRow> load_rows(std::string_view name, std::string_view text, const Vocabulary& v,
                                  const TableShape& shape);

// What a row's literals are tested against.
struct Facts {
    const std::vector<std::string>& sheet;
    std::span<const bool> flags = {};   // Flag literals, by number
    std::span<const char> meets = {};   // Meet literals, by the section's number
    const Net* net_k = nullptr;         // k∋t
};

// The first alternative of the row's condition that holds (all its literals
// hold), or -1.
int matching_alternative(const PatternRow& row, const Facts& facts);

// The first row that holds, with the alternative that holds; {nullptr, -1} when none does.
std::pair<const PatternRow*, int> first_match(std::span<const PatternRow> rows, const Facts& facts);

// Fills a record from a row that matched with that alternative: its operator,
// its parts (stopping before the first empty token, as a text list is made),
// its directions and, when the table gives them, its width and height.
void fill_record(const PatternRow& row, int alternative, const std::vector<std::string>& sheet,
                 const CompositeTable& table, PseudoComponent& record);

// The rewrite of a row as texts: per call, the (old, new) pairs in order ("" new: removed).
using RewriteTexts = std::vector<std::vector<std::pair<std::string, std::string>>>;
RewriteTexts rewrite_texts(const PatternRow& row, const std::vector<std::string>& sheet);

// Rewrites every net, call after call: in one call each entry is replaced by
// the new text of the first pair whose old text it equals (removed for an
// empty new text); a pair whose old text is empty takes no part. A token
// stands once in a net: where two entries of one net become the same new
// text, the first stays. When `changed` is given, the numbers of the nets
// whose entries changed are appended to it. When `only` is given, just those
// nets are looked at: a caller that knows which nets hold the old texts
// spares the scan of the others, which the rewrite would leave as they are.
void rewrite_nets(const RewriteTexts& calls, NetList& nets, std::vector<int>* changed = nullptr,
                  const std::vector<int>* only = nullptr);

}  // namespace vt::rows
