// Rows of the builder's pattern tables, and the one engine that reads them.
//
// Several steps of the builder are tables: a condition on named tokens, the
// composite a match makes (merge operator, parts, directions, width and
// height) and the rewrite of every net. Each table is a tab-separated data
// file (tables/*.tsv, group "builder") whose rows this engine compiles once and
// then evaluates against the bindings of one candidate. The columns a table
// uses:
//
//   when      literals joined by spaces, all of which must hold:
//             `x=∅` (x unbound or empty), `x≠∅`, `x=text` (exact text)
//   operator  the merge operator, one character
//   parts     token expressions joined by ", "
//   dirs      direction words joined by ", "
//   width,    size expressions in grid units: numbers, W(x), H(x), max(p, q),
//   height    joined by + and -, evaluated left to right exactly as written
//             (the order of a sum and of a maximum's operands is part of the row)
//   rewrite   groups joined by " ; ", each a list of `old→new` pairs joined
//             by ", "; every net is rewritten group after group, each group in
//             one pass in which the first pair whose old token equals an entry
//             replaces it (an empty new token removes it). A pair whose old
//             token evaluates to the empty text takes no part.
//
// A token expression is a bound name (x), a bound element name followed by a
// port or terminal mark (E○, C∧), a quoted literal ("拟电源1∧"), each
// optionally preceded by ~ (the opposite terminal) and followed by [m→n] (every
// m replaced by n). W(x) and H(x) are the width and height in grid units of the
// element x names: a bound element name directly, a bound token through its
// element name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "diagram/diagram_types.h"

namespace vt {

// What a row's names stand for while one candidate is tried.
class PatternBindings {
public:
    // A name bound to a token (a slot such as X○, a bridge a) or to a plain
    // text tested by `when` (op, D1).
    void token(std::string name, std::string value) { tokens_[std::move(name)] = std::move(value); }
    // A name bound to an element or composite name (E, C): its ports are
    // written E○, C∧ and so on, and W(E) is its own width.
    void element(std::string name, std::string value) { elements_[std::move(name)] = std::move(value); }

    // The text bound to a name (a token or an element name), nullptr when unbound.
    const std::string* find(std::string_view name) const;
    const std::string* find_element(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> tokens_;
    std::map<std::string, std::string, std::less<>> elements_;
};

struct TokenExpr;
struct SizeExpr;

// One compiled row. Columns a table does not have stay empty.
struct PatternRow {
    int line = 0;                            // in the table text, for messages
    std::map<std::string, std::string, std::less<>> cells;  // every cell by column name
    struct Literal {
        std::string name;
        enum class Test { Empty, NotEmpty, Equals } test = Test::Empty;
        std::string text;
    };
    std::vector<Literal> when;
    std::string merge_operator;
    std::vector<std::shared_ptr<const TokenExpr>> parts;
    TextList dirs;
    std::shared_ptr<const SizeExpr> width;
    std::shared_ptr<const SizeExpr> height;
    using Pair = std::pair<std::shared_ptr<const TokenExpr>, std::shared_ptr<const TokenExpr>>;
    std::vector<std::vector<Pair>> rewrite;

    // The cell of a column ("" when the table has no such column).
    const std::string& cell(std::string_view column) const;
};

class PatternTable {
public:
    // Compiles a table; a malformed cell stops the program with the table's
    // name and line (the table's own test finds it first).
    static PatternTable load(std::string_view name, std::string_view text);
    // The same, answering false and the reason instead of stopping.
    static bool try_load(std::string_view text, PatternTable& out, std::string* error);

    const std::vector<PatternRow>& rows() const { return rows_; }
    const std::vector<std::string>& columns() const { return columns_; }

    // The first row whose `when` holds, nullptr when none does.
    const PatternRow* first_match(const PatternBindings& b) const;

private:
    std::vector<std::string> columns_;
    std::vector<PatternRow> rows_;
};

// Whether a row's `when` holds.
bool row_matches(const PatternRow& row, const PatternBindings& b);

// A token expression's value ("" when a name it needs is unbound).
std::string evaluate_token(const TokenExpr& expr, const PatternBindings& b);
// A size expression's value; W and H of an unbound name are 1.0.
double evaluate_size(const SizeExpr& expr, const PatternBindings& b, const CompositeTable& table);

// Fills a record's merge operator, parts (stopping before the first empty
// token, as a text list is made), directions, width and height from the row.
void fill_record(const PatternRow& row, const PatternBindings& b, const CompositeTable& table,
                 PseudoComponent& record);

// Rewrites every net by the row's rewrite groups.
void rewrite_nets(const PatternRow& row, const PatternBindings& b, NetList& nets);

}  // namespace vt
