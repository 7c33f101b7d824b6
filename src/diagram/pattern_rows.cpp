/*
 * Compiles the rows of a pattern table and applies them: each row's cells are parsed once into
 * conditions, token expressions, size expressions and rewrite groups, which are kept in a
 * PatternRow. A caller fills PatternBindings, asks first_match for the first row whose conditions
 * hold, then uses that row with the same bindings in fill_record, to build a PseudoComponent's
 * operator, parts, directions and sizes, and in rewrite_nets, to rename or drop tokens in the
 * nets. Tokens and sizes are evaluated only at that point, so one compiled table serves every
 * binding.
 */
#include "diagram/pattern_rows.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/text.h"
#include "diagram/tokens.h"

namespace vt {

// A token as written in a row: a leading "~" sets opposite, quoted text is a literal, and an
// optional "[from→to]" suffix replaces marks in the value.
struct TokenExpr {
    bool opposite = false;
    bool literal = false;
    std::string name;  // the bound name, or the literal text
    std::string from_mark, to_mark;
};

// A parsed size tree; a Sum with a single term is never built, because the parser returns that
// term itself.
struct SizeExpr {
    enum class Kind { Number, Width, Height, Max, Sum } kind = Kind::Number;
    double number = 0;
    std::string name;                                   // Width, Height
    std::vector<std::shared_ptr<const SizeExpr>> args;  // Max: two; Sum: the terms
    std::vector<int> signs;                             // Sum: +1 or -1 per term (the first +1)
};

namespace {

constexpr std::string_view EMPTY_SET = "\u2205";  // ∅
constexpr std::string_view NOT_EQUAL = "\u2260";  // ≠
constexpr std::string_view ARROW = "\u2192";      // →

// The marks that evaluate_token accepts after an element name when the whole name is not bound.
bool is_mark(std::string_view c) {
    return c == MARK_UP || c == MARK_DOWN || c == PORT_END || c == PORT_COMMON || c == PORT_OTHER_END;
}

// Only spaces are trimmed; tabs and other blanks stay in the text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
    return s;
}

// Splits at every occurrence of the separator (the pieces trimmed); an empty
// text gives no piece.
std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
    // A text of spaces alone gives no piece, but with separator " " a run of spaces gives empty
    // pieces, which compile_row skips. Example: "a, b" split at ", " gives {"a", "b"}.
    std::vector<std::string_view> out;
    if (trim(s).empty()) return out;
    for (;;) {
        const std::size_t at = s.find(sep);
        out.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + sep.size());
    }
    return out;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position and never advance, so the text is returned as
    // is.
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Searching resumes after the inserted text, so a replacement that contains the pattern (x
        // → xx) cannot loop forever.
        at += to.size();
    }
    return text;
}

// Example: "~C∧[∧→∨]" gives opposite, name "C∧", from_mark "∧", to_mark "∨". The literal "\"ab\""
// gives name "ab".
std::optional<TokenExpr> parse_token(std::string_view s, std::string& error) {
    TokenExpr e;
    s = trim(s);
    if (s.starts_with("~")) {
        e.opposite = true;
        s.remove_prefix(1);
    }
    if (s.starts_with("\"")) {
        // There are no escapes: the literal ends at the next quote.
        const std::size_t close = s.find('"', 1);
        if (close == std::string_view::npos) {
            error = "unclosed literal";
            return std::nullopt;
        }
        e.literal = true;
        e.name = std::string(s.substr(1, close - 1));
        s.remove_prefix(close + 1);
    } else {
        // A bare name runs up to the first "["; with none, the whole remaining text is the name.
        const std::size_t open = s.find('[');
        e.name = std::string(trim(s.substr(0, open)));
        s.remove_prefix(open == std::string_view::npos ? s.size() : open);
    }
    s = trim(s);
    // Whatever follows the name must be exactly one bracketed replacement, with the arrow inside
    // it.
    if (!s.empty()) {
        if (!s.starts_with("[") || !s.ends_with("]")) {
            error = "bad mark replacement";
            return std::nullopt;
        }
        const std::string_view inner = s.substr(1, s.size() - 2);
        const std::size_t arrow = inner.find(ARROW);
        if (arrow == std::string_view::npos) {
            error = "mark replacement without an arrow";
            return std::nullopt;
        }
        e.from_mark = std::string(trim(inner.substr(0, arrow)));
        e.to_mark = std::string(trim(inner.substr(arrow + ARROW.size())));
    }
    // This also rejects an empty literal "\"\"".
    if (e.name.empty()) {
        error = "empty token";
        return std::nullopt;
    }
    return e;
}

// Recursive descent over sum = term (+|- term)*, term = max(sum, sum) | W(name) | H(name) |
// number; there is no multiplication, division or grouping parenthesis.
class SizeParser {
public:
    explicit SizeParser(std::string_view text) : s_(text) {}

    std::shared_ptr<const SizeExpr> parse(std::string& error) {
        auto e = sum();
        skip();
        // The whole text must be consumed: "1 2" parses the 1, then stops at the 2 and fails.
        if (!e || pos_ != s_.size()) {
            error = "bad size expression: " + std::string(s_);
            return nullptr;
        }
        return e;
    }

private:
    void skip() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    // Matches a prefix after skipping spaces, so "max (" with a space before the parenthesis is
    // not recognized as max.
    bool take(std::string_view word) {
        skip();
        if (s_.substr(pos_).starts_with(word)) {
            pos_ += word.size();
            return true;
        }
        return false;
    }
    // Signs apply term by term from left to right: "W(a) - 1 + H(b)" is stored as terms {W(a), 1,
    // H(b)} with signs {+1, -1, +1}.
    std::shared_ptr<const SizeExpr> sum() {
        auto out = std::make_shared<SizeExpr>();
        out->kind = SizeExpr::Kind::Sum;
        auto first = term();
        if (!first) return nullptr;
        out->args.push_back(first);
        out->signs.push_back(1);
        for (;;) {
            int sign = 0;
            if (take("+")) sign = 1;
            else if (take("-")) sign = -1;
            else break;
            auto next = term();
            if (!next) return nullptr;
            out->args.push_back(next);
            out->signs.push_back(sign);
        }
        // A single term is returned without a Sum around it.
        if (out->args.size() == 1) return out->args.front();
        return out;
    }
    std::shared_ptr<const SizeExpr> term() {
        skip();
        if (take("max(")) {
            auto a = sum();
            if (!a || !take(",")) return nullptr;
            auto b = sum();
            if (!b || !take(")")) return nullptr;
            auto out = std::make_shared<SizeExpr>();
            out->kind = SizeExpr::Kind::Max;
            out->args = {a, b};
            return out;
        }
        for (auto [word, kind] : {std::pair{std::string_view("W("), SizeExpr::Kind::Width},
                                  std::pair{std::string_view("H("), SizeExpr::Kind::Height}}) {
            if (!take(word)) continue;
            // The name is everything up to the next ")", trimmed, so a name cannot itself contain
            // ")".
            const std::size_t close = s_.find(')', pos_);
            if (close == std::string_view::npos) return nullptr;
            auto out = std::make_shared<SizeExpr>();
            out->kind = kind;
            out->name = std::string(trim(s_.substr(pos_, close - pos_)));
            pos_ = close + 1;
            return out->name.empty() ? nullptr : out;
        }
        // Only digits and dots are read, with no sign or exponent, so a negative constant has to
        // be written as a subtraction such as "0 - 1".
        const std::size_t start = pos_;
        while (pos_ < s_.size() && ((s_[pos_] >= '0' && s_[pos_] <= '9') || s_[pos_] == '.')) ++pos_;
        if (pos_ == start) return nullptr;
        auto out = std::make_shared<SizeExpr>();
        out->number = std::strtod(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
        return out;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Every column's cell is copied first, so row.cell answers for any column the table has, including
// those the compiler never reads.
bool compile_row(const Table& table, const Table::Row& raw, PatternRow& row, std::string& error) {
    row.line = raw.line;
    for (const std::string& column : table.columns()) row.cells[column] = table.cell(raw, column);

    // The "when" cell holds space-separated literals NAME≠∅, NAME=∅ or NAME=TEXT, all of which
    // must hold. Example: "a=∅ b≠∅ c=x".
    for (std::string_view literal : split(row.cell("when"), " ")) {
        if (literal.empty()) continue;
        PatternRow::Literal l;
        std::size_t at;
        // The text is split at the first "≠" or, when there is none, at the first "="; everything
        // after that "=" is the value, so a value may itself contain "=".
        if ((at = literal.find(NOT_EQUAL)) != std::string_view::npos) {
            l.test = PatternRow::Literal::Test::NotEmpty;
            if (literal.substr(at + NOT_EQUAL.size()) != EMPTY_SET) {
                error = "only ≠∅ is a test";
                return false;
            }
        } else if ((at = literal.find('=')) != std::string_view::npos) {
            const std::string_view value = literal.substr(at + 1);
            // "=∅" becomes an Empty test rather than an equality test, so an unbound name
            // satisfies it as well.
            l.test = value == EMPTY_SET ? PatternRow::Literal::Test::Empty : PatternRow::Literal::Test::Equals;
            l.text = std::string(value);
        } else {
            error = "a condition without = or ≠: " + std::string(literal);
            return false;
        }
        l.name = std::string(literal.substr(0, at));
        if (l.name.empty()) {
            error = "a condition without a name: " + std::string(literal);
            return false;
        }
        row.when.push_back(std::move(l));
    }

    row.merge_operator = row.cell("operator");
    // Parts are separated by ", " and are kept in order; fill_record stops at the first of them
    // that evaluates to empty.
    for (std::string_view part : split(row.cell("parts"), ", ")) {
        auto e = parse_token(part, error);
        if (!e) return false;
        row.parts.push_back(std::make_shared<const TokenExpr>(std::move(*e)));
    }
    for (std::string_view dir : split(row.cell("dirs"), ", ")) row.dirs.emplace_back(dir);
    // An empty width or height cell leaves the pointer null, and fill_record then keeps the
    // record's previous size.
    for (auto [column, target] : {std::pair{"width", &row.width}, std::pair{"height", &row.height}}) {
        if (row.cell(column).empty()) continue;
        *target = SizeParser(row.cell(column)).parse(error);
        if (!*target) return false;
    }
    // Groups are separated by ";" and the pairs in a group by ", ". Each pair is "old→new", and an
    // empty right side means the old token is to be removed.
    for (std::string_view group_text : split(row.cell("rewrite"), ";")) {
        std::vector<PatternRow::Pair> group;
        for (std::string_view pair : split(group_text, ", ")) {
            const std::size_t arrow = pair.find(ARROW);
            if (arrow == std::string_view::npos) {
                error = "a rewrite pair without an arrow: " + std::string(pair);
                return false;
            }
            auto old_token = parse_token(pair.substr(0, arrow), error);
            if (!old_token) return false;
            std::shared_ptr<const TokenExpr> new_token;
            const std::string_view new_text = trim(pair.substr(arrow + ARROW.size()));
            if (!new_text.empty()) {
                auto parsed = parse_token(new_text, error);
                if (!parsed) return false;
                new_token = std::make_shared<const TokenExpr>(std::move(*parsed));
            }
            group.emplace_back(std::make_shared<const TokenExpr>(std::move(*old_token)), new_token);
        }
        row.rewrite.push_back(std::move(group));
    }
    return true;
}

}  // namespace

// A token binding shadows an element binding of the same name.
const std::string* PatternBindings::find(std::string_view name) const {
    if (auto it = tokens_.find(name); it != tokens_.end()) return &it->second;
    return find_element(name);
}

const std::string* PatternBindings::find_element(std::string_view name) const {
    auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : &it->second;
}

// A missing column gives a function-local static empty string, so the reference a caller receives
// always stays valid.
const std::string& PatternRow::cell(std::string_view column) const {
    static const std::string empty;
    auto it = cells.find(column);
    return it == cells.end() ? empty : it->second;
}

// On failure, out is left untouched and the error, when requested, names the table line of the
// first row that fails to compile.
bool PatternTable::try_load(std::string_view text, PatternTable& out, std::string* error) {
    std::string why;
    std::optional<Table> table = Table::parse(text, &why);
    if (!table) {
        if (error) *error = why;
        return false;
    }
    PatternTable result;
    result.columns_ = table->columns();
    for (const Table::Row& raw : table->rows()) {
        PatternRow row;
        if (!compile_row(*table, raw, row, why)) {
            if (error) *error = "line " + std::to_string(raw.line) + ": " + why;
            return false;
        }
        result.rows_.push_back(std::move(row));
    }
    out = std::move(result);
    return true;
}

// Any fault in the table stops the program, after the table's name and the error have been written
// to standard error.
PatternTable PatternTable::load(std::string_view name, std::string_view text) {
    PatternTable table;
    std::string error;
    if (!try_load(text, table, &error)) {
        std::fprintf(stderr, "table %.*s: %s\n", static_cast<int>(name.size()), name.data(), error.c_str());
        std::abort();
    }
    return table;
}

// An empty condition list matches any bindings. An unbound name counts as empty for the Empty and
// NotEmpty tests, but Equals needs the name to be bound: "x=" matches only when x is bound to the
// empty text, while "x=∅" also matches when x is unbound.
bool row_matches(const PatternRow& row, const PatternBindings& b) {
    for (const PatternRow::Literal& l : row.when) {
        const std::string* value = b.find(l.name);
        const bool empty = !value || value->empty();
        switch (l.test) {
            case PatternRow::Literal::Test::Empty:
                if (!empty) return false;
                break;
            case PatternRow::Literal::Test::NotEmpty:
                if (empty) return false;
                break;
            case PatternRow::Literal::Test::Equals:
                if (!value || *value != l.text) return false;
                break;
        }
    }
    return true;
}

// Rows are tried in table order, so an earlier row takes priority over any later row that would
// also match.
const PatternRow* PatternTable::first_match(const PatternBindings& b) const {
    for (const PatternRow& row : rows_)
        if (row_matches(row, b)) return &row;
    return nullptr;
}

// A name is resolved as a literal, then as a bound name, then as an element name followed by a
// mark. Example: with E bound only as the element "R1", "E○" gives "R1○". The mark replacement is
// applied before "~" takes the opposite terminal.
std::string evaluate_token(const TokenExpr& expr, const PatternBindings& b) {
    std::string value;
    if (expr.literal) {
        value = expr.name;
    } else if (const std::string* bound = b.find(expr.name)) {
        value = *bound;
    } else {
        // An element name followed by a mark: E○, C∧.
        const std::string mark = last_chars(expr.name, 1);
        const std::string* element = is_mark(mark) ? b.find_element(drop_last_chars(expr.name, 1)) : nullptr;
        // An unresolved name gives the empty text, which callers read as "absent".
        if (!element || element->empty()) return {};
        value = *element + mark;
    }
    if (value.empty()) return {};
    if (!expr.from_mark.empty()) value = replace_all(std::move(value), expr.from_mark, expr.to_mark);
    if (expr.opposite) value = opposite_terminal(value);
    return value;
}

double evaluate_size(const SizeExpr& expr, const PatternBindings& b, const CompositeTable& table) {
    switch (expr.kind) {
        case SizeExpr::Kind::Number:
            return expr.number;
        case SizeExpr::Kind::Width:
        case SizeExpr::Kind::Height: {
            const bool width = expr.kind == SizeExpr::Kind::Width;
            // Element bindings come first here, the reverse of the order used by find; a name
            // bound to neither passes the empty text to token_width or token_height.
            if (const std::string* element = b.find_element(expr.name))
                return width ? pseudo_component_width(*element, table) : pseudo_component_height(*element, table);
            const std::string* token = b.find(expr.name);
            const std::string_view t = token ? std::string_view(*token) : std::string_view();
            return width ? token_width(t, table) : token_height(t, table);
        }
        case SizeExpr::Kind::Max:
            return max_with_tolerance(evaluate_size(*expr.args[0], b, table), evaluate_size(*expr.args[1], b, table));
        case SizeExpr::Kind::Sum: {
            double total = 0;
            for (std::size_t i = 0; i < expr.args.size(); ++i) {
                const double v = evaluate_size(*expr.args[i], b, table);
                // The first term is taken as it is, so signs[0] is never read. Example: "W(a) - 1
                // + H(b)" with W(a) = 3 and H(b) = 2 gives 3 - 1 + 2 = 4.
                total = i == 0 ? v : total + expr.signs[i] * v;
            }
            return total;
        }
    }
    return 0;
}

void fill_record(const PatternRow& row, const PatternBindings& b, const CompositeTable& table,
                 PseudoComponent& record) {
    record.merge_operator = row.merge_operator;
    record.parts.clear();
    for (const auto& part : row.parts) {
        std::string token = evaluate_token(*part, b);
        // The parts stop at the first empty token, so a part listed after an unbound one is
        // dropped even when it is bound itself.
        if (token.empty()) break;
        record.parts.push_back(std::move(token));
    }
    // A row without directions still gives a list of one empty direction word, never an empty
    // list.
    record.dirs = row.dirs.empty() ? TextList{std::string()} : row.dirs;
    if (row.width) record.width = evaluate_size(*row.width, b, table);
    if (row.height) record.height = evaluate_size(*row.height, b, table);
}

// Each group is applied to every net before the next group starts, so a later group sees the
// tokens already renamed by earlier ones. Within a group, the first pair whose old token equals an
// entry wins. Example: net {A, B} with the pairs A→C and B→ (empty) becomes {C}.
void rewrite_nets(const PatternRow& row, const PatternBindings& b, NetList& nets) {
    for (const auto& group : row.rewrite) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [old_expr, new_expr] : group) {
            std::string old_token = evaluate_token(*old_expr, b);
            // An old token that does not resolve is left out, so it can never match an entry.
            if (old_token.empty()) continue;
            pairs.emplace_back(std::move(old_token), new_expr ? evaluate_token(*new_expr, b) : std::string());
        }
        if (pairs.empty()) continue;
        for (Net& net : nets) {
            Net out;
            out.reserve(net.size());
            for (std::string& entry : net) {
                const std::pair<std::string, std::string>* match = nullptr;
                for (const auto& pair : pairs)
                    if (entry == pair.first) {
                        match = &pair;
                        break;
                    }
                if (!match) out.push_back(std::move(entry));
                else if (!match->second.empty()) out.push_back(match->second);
            }
            net = std::move(out);
        }
    }
}

}  // namespace vt
