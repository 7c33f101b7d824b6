/*
 * Turns a tab-separated pattern table into PatternRow values and then applies those rows to
 * candidates. parse_rows first checks the table's columns against the TableShape, then parses each
 * row's cells with the row-language parsers, and reports the first failure with its line or number
 * and its column. load_rows does the same but stops the program on failure. At run time,
 * first_match picks the first row with a holding alternative, fill_record turns that row into a
 * record, and rewrite_texts with rewrite_nets carries its net rewrite out on texts.
 */
#include "diagram/rows/row_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "analysis/nets.h"
#include "core/table.h"
#include "core/text.h"

namespace vt::rows {
namespace {

// "左,右" or "左,右 | 左,左": one direction list per alternative; words 左 and
// 右, `per_list` of them in each list unless it is 0.
std::optional<std::vector<TextList>> parse_dirs(std::string_view text, std::size_t per_list) {
    // Splits on " | " into one list per alternative, then each list on commas. For example "左,右 |
    // 左,左" gives two lists of two words. An empty text fails, because "" is neither side word.
    std::vector<TextList> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find(" | ", start);
        std::string_view list = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        TextList dirs;
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = list.find(',', from);
            std::string_view word = list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
            while (word.starts_with(' ')) word.remove_prefix(1);
            // Leading spaces after a comma are dropped, but any other word, including one with a
            // trailing space, rejects the whole text.
            if (word != SIDE_LEFT && word != SIDE_RIGHT) return std::nullopt;
            dirs.emplace_back(word);
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        if (per_list != 0 && dirs.size() != per_list) return std::nullopt;
        out.push_back(std::move(dirs));
        if (bar == std::string_view::npos) break;
        // Skips the three characters of " | ".
        start = bar + 3;
    }
    return out;
}

// True only when the first UTF-8 character decoded spans the whole text: "○" is three bytes and
// decodes with len 3, while "○○" leaves bytes over.
bool one_code_point(std::string_view text) {
    std::size_t len = 0;
    return !text.empty() && decode_utf8_char(text, 0, len).has_value() && len == text.size();
}

// These columns are parsed into the row's own fields, so PatternRow::cells holds only the other
// columns.
bool is_engine_column(std::string_view c) {
    for (std::string_view e : {"condition", "op", "parts", "dirs", "width", "height", "rewrite"})
        if (c == e) return true;
    return false;
}

}  // namespace

const std::string& PatternRow::cell(std::string_view column) const {
    // A static empty string, so the reference returned for a missing column stays valid.
    static const std::string empty;
    auto it = cells.find(column);
    return it == cells.end() ? empty : it->second;
}

std::optional<std::vector<PatternRow>> parse_rows(std::string_view text, const Vocabulary& v, const TableShape& shape,
                                                  std::string* error) {
    // Shared with the cell lambda below, which writes a located message here before the caller
    // returns fail(why).
    std::string why;
    const std::optional<Table> table = Table::parse(text, &why);
    auto fail = [&](const std::string& message) -> std::optional<std::vector<PatternRow>> {
        if (error) *error = message;
        return std::nullopt;
    };
    if (!table) return fail(why);
    if (table->column("condition") < 0) return fail("no column condition");
    for (std::string_view c : shape.columns)
        if (table->column(c) < 0) return fail("no column " + std::string(c));
    // A table gives width and height together or not at all, since fill_record sets both under the
    // one flag sized.
    if ((table->column("width") < 0) != (table->column("height") < 0)) return fail("width without height");
    if (!shape.number_column.empty() && table->column(shape.number_column) < 0)
        return fail("no column " + std::string(shape.number_column));

    std::vector<PatternRow> out;
    for (const Table::Row& r : table->rows()) {
        PatternRow row;
        row.line = r.line;
        std::string where = "line " + std::to_string(r.line) + ", ";
        if (!shape.number_column.empty()) {
            const std::optional<int> number = table->integer(r, shape.number_column);
            if (!number) return fail(where + "no " + std::string(shape.number_column) + " number");
            row.block = *number;
            where = std::string(shape.number_column) + " " + std::to_string(row.block) + ", ";
            // The numbers have to equal the count of rows read so far: the third row is accepted
            // only as number 2.
            if (shape.numbered_in_order && row.block != static_cast<int>(out.size())) return fail(where + "out of order");
        }
        for (const std::string& c : table->columns())
            if (!is_engine_column(c)) row.cells[c] = table->cell(r, c);

        // Runs one of the language parsers on the cell. On failure it stores "where column:
        // reason" in why and leaves `into` untouched.
        auto cell = [&](std::string_view column, auto parse, auto& into) -> bool {
            std::string e;
            auto parsed = parse(table->cell(r, column), v, &e);
            if (!parsed) {
                why = where + std::string(column) + ": " + e;
                return false;
            }
            into = std::move(*parsed);
            return true;
        };
        if (!cell("condition", parse_condition, row.condition)) return fail(why);
        if (table->column("op") >= 0) {
            row.op = table->cell(r, "op");
            if (!one_code_point(row.op)) return fail(where + "op: not one character");
        }
        if (table->column("width") >= 0) {
            row.sized = true;
            if (!cell("width", parse_size, row.width) || !cell("height", parse_size, row.height)) return fail(why);
        }
        // An empty parts cell leaves parts empty, and the count check below still applies, so it
        // fails when min_parts is above 0.
        if (table->column("parts") >= 0 && !table->cell(r, "parts").empty() &&
            !cell("parts", parse_token_list, row.parts))
            return fail(why);
        if (row.parts.size() < shape.min_parts || row.parts.size() > shape.max_parts)
            return fail(where + "parts: " + std::to_string(shape.min_parts) + " to " + std::to_string(shape.max_parts) +
                        " tokens");
        if (table->column("rewrite") >= 0 && !table->cell(r, "rewrite").empty() &&
            !cell("rewrite", parse_rewrite, row.rewrite))
            return fail(why);

        // A table with no dirs column is handled as an empty cell.
        const std::string dirs_text = table->column("dirs") >= 0 ? table->cell(r, "dirs") : std::string();
        if (dirs_text.empty() && shape.dirs_per_list == 0) {
            // With no fixed count, an empty cell gives every alternative a list of one empty word,
            // the same default fill_record uses.
            row.dirs.assign(row.condition.alternatives.size(), TextList{std::string()});
        } else {
            const std::optional<std::vector<TextList>> dirs = parse_dirs(dirs_text, shape.dirs_per_list);
            // Exactly one direction list per alternative, so fill_record can index dirs by the
            // matching alternative.
            if (!dirs || dirs->size() != row.condition.alternatives.size())
                return fail(where + "dirs: one list of " +
                            (shape.dirs_per_list ? std::to_string(shape.dirs_per_list) + " " : std::string()) +
                            "words 左/右 per alternative");
            row.dirs = *dirs;
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<PatternRow> load_rows(std::string_view name, std::string_view text, const Vocabulary& v,
                                  const TableShape& shape) {
    std::string error;
    std::optional<std::vector<PatternRow>> rows = parse_rows(text, v, shape, &error);
    if (!rows) {
        // The name is printed with a precision so that the string_view needs no terminating null.
        std::fprintf(stderr, "table %.*s: %s\n", static_cast<int>(name.size()), name.data(), error.c_str());
        std::abort();
    }
    return std::move(*rows);
}

namespace {

bool net_holds(const Net& net, std::string_view text) {
    return std::find(net.begin(), net.end(), text) != net.end();
}

// A token expression's text, copied only when something is done to it (the
// rows test hundreds of literals for every candidate).
class Text {
public:
    Text(const TokenExpr& t, const std::vector<std::string>& sheet) {
        // A plain slot or a plain literal is referred to without copying, and anything with ~ or a
        // mark replacement is computed into own_. The Text therefore has to be dropped before the
        // sheet or the literal it may point into.
        if (t.flips == 0 && !t.literal && t.from_mark.empty() && t.slot >= 0 &&
            static_cast<std::size_t>(t.slot) < sheet.size())
            ref_ = &sheet[static_cast<std::size_t>(t.slot)];
        else if (t.literal && t.flips == 0 && t.from_mark.empty())
            ref_ = &t.text;
        else
            own_ = token_text(t, sheet);
    }
    const std::string& get() const { return ref_ ? *ref_ : own_; }

private:
    const std::string* ref_ = nullptr;
    std::string own_;
};

bool literal_holds(const Literal& lit, const Facts& f) {
    switch (lit.kind) {
        // An out-of-range slot still reaches token_text rather than being read here.
        case LiteralKind::NotEmpty: return !Text(lit.a, f.sheet).get().empty();
        case LiteralKind::Equal: return Text(lit.a, f.sheet).get() == Text(lit.b, f.sheet).get();
        case LiteralKind::Opposites: {
            const Text a(lit.a, f.sheet);
            // The empty checks run before b is computed, so a⇄b costs no second text when a is
            // empty.
            if (a.get().empty()) return false;
            const Text b(lit.b, f.sheet);
            if (b.get().empty()) return false;
            return opposite_terminal(a.get()) == b.get();
        }
        case LiteralKind::Flag:
            // A flag number outside the facts' flags reads as not holding, whatever `expected` is.
            return lit.flag >= 0 && static_cast<std::size_t>(lit.flag) < f.flags.size() &&
                   f.flags[static_cast<std::size_t>(lit.flag)] == lit.expected;
        // Without a net under test, k∋t never holds.
        case LiteralKind::NetHolds: return f.net_k && net_holds(*f.net_k, Text(lit.a, f.sheet).get());
        case LiteralKind::Meet:
            return lit.flag >= 0 && static_cast<std::size_t>(lit.flag) < f.meets.size() &&
                   f.meets[static_cast<std::size_t>(lit.flag)] != 0;
    }
    return false;
}

}  // namespace

namespace {
inline bool is_fact_literal(const Literal& lit) { return lit.kind == LiteralKind::Flag || lit.kind == LiteralKind::Meet; }
}  // namespace

// Alternatives are tried in written order, and a condition with no alternatives returns -1.
int matching_alternative(const PatternRow& row, const Facts& f) {
    for (std::size_t i = 0; i < row.condition.alternatives.size(); ++i) {
        // The literals only read the facts, so the order they are tried in
        // does not change the answer: the precomputed facts, which cost a
        // look-up, go first, and most rows fail on them before any text is
        // compared.
        const Conjunction& all = row.condition.alternatives[i];
        const auto holds = [&](bool facts) {
            for (const Literal& lit : all)
                if (is_fact_literal(lit) == facts && !literal_holds(lit, f)) return false;
            return true;
        };
        // The facts pass runs first and the text pass only if it succeeds. A conjunction with no
        // literals holds.
        if (holds(true) && holds(false)) return static_cast<int>(i);
    }
    return -1;
}

// Row order is priority: an earlier row shadows any later one that would also match.
std::pair<const PatternRow*, int> first_match(std::span<const PatternRow> rows, const Facts& facts) {
    for (const PatternRow& row : rows) {
        const int alternative = matching_alternative(row, facts);
        if (alternative >= 0) return {&row, alternative};
    }
    return {nullptr, -1};
}

void fill_record(const PatternRow& row, int alternative, const std::vector<std::string>& sheet,
                 const CompositeTable& table, PseudoComponent& record) {
    record.merge_operator = row.op;
    // An unsized row leaves the record's width and height as they were.
    if (row.sized) {
        record.width = evaluate_size(row.width, sheet, table);
        record.height = evaluate_size(row.height, sheet, table);
    }
    record.parts.clear();
    for (const TokenExpr& part : row.parts) {
        std::string text = token_text(part, sheet);
        // Tokens after the first empty one are dropped even if they are not empty themselves.
        if (text.empty()) break;
        record.parts.push_back(std::move(text));
    }
    // An alternative outside the row's direction lists gives one empty word.
    record.dirs = alternative >= 0 && static_cast<std::size_t>(alternative) < row.dirs.size()
                      ? row.dirs[static_cast<std::size_t>(alternative)]
                      : TextList{std::string()};
}

RewriteTexts rewrite_texts(const PatternRow& row, const std::vector<std::string>& sheet) {
    RewriteTexts calls;
    for (const RewriteCall& call : row.rewrite) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const Substitution& s : call)
            pairs.emplace_back(token_text(s.old_token, sheet), s.removes() ? std::string() : token_text(s.new_token, sheet));
        calls.push_back(std::move(pairs));
    }
    return calls;
}

void rewrite_nets(const RewriteTexts& calls, NetList& nets, std::vector<int>* changed_nets,
                  const std::vector<int>* only) {
    // Points into `calls` at each distinct non-empty new text of a pair whose old text is not
    // empty. These are the only texts deduplicated after a net changes.
    std::vector<const std::string*> written;
    for (const auto& call : calls)
        for (const auto& pair : call) {
            // The pair's halves by name, not a structured binding: the lambda
            // reads one, and not every compiler we build with lets a lambda capture a binding.
            const std::string& old_text = pair.first;
            const std::string& new_text = pair.second;
            if (!old_text.empty() && !new_text.empty() &&
                std::none_of(written.begin(), written.end(), [&](const std::string* w) { return *w == new_text; }))
                written.push_back(&new_text);
        }
    const std::size_t count = only ? only->size() : nets.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = only ? static_cast<std::size_t>((*only)[i]) : i;
        // Indices in `only` beyond the list are skipped silently.
        if (n >= nets.size()) continue;
        Net& net = nets[n];
        bool changed = false;
        for (const auto& call : calls) {
            // The first pair of this call whose old text equals the entry wins, so pair order
            // within a call decides ties.
            auto replacement = [&](const std::string& entry) -> const std::string* {
                for (const auto& [old_text, new_text] : call)
                    if (!old_text.empty() && entry == old_text) return &new_text;
                return nullptr;
            };
            // A call that touches no entry leaves the net and its storage untouched.
            if (std::none_of(net.begin(), net.end(), [&](const std::string& e) { return replacement(e) != nullptr; }))
                continue;
            Net out;
            out.reserve(net.size());
            // Entries are moved into the new net, which then replaces the old one wholesale.
            for (std::string& entry : net) {
                const std::string* n = replacement(entry);
                if (!n) out.push_back(std::move(entry));
                else if (!n->empty()) out.push_back(*n);
            }
            net = std::move(out);
            changed = true;
        }
        if (!changed) continue;
        // A net is reported once, however many calls changed it.
        if (changed_nets) changed_nets->push_back(static_cast<int>(n));
        // Keeps the first occurrence of each written text and erases later ones. For example,
        // {A,B,C} with A→X and B→X becomes {X,X,C}, then {X,C}. Duplicates of texts no pair wrote
        // are left as they are.
        for (const std::string* t : written) {
            auto it = std::find(net.begin(), net.end(), *t);
            if (it != net.end()) net.erase(std::remove(it + 1, net.end(), *t), net.end());
        }
    }
}

}  // namespace vt::rows
