/*
 * Resolves a composite or virtual-source terminal token to a real element's terminal, using rules
 * read from a table. A recursive-descent Parser turns each rule text into an Expr tree once. On
 * first use, rule_table maps each merge operator and mark to those trees and collects any
 * problems. resolve finds the token's record and picks the rule by the record's operator and the
 * token's last character. It then evaluates that rule on the record's parts and directions, and
 * repeats on the result until the token is no longer a composite one.
 */
#include "diagram/terminal_resolution.h"

#include <map>
#include <memory>
#include <optional>

#include "analysis/nets.h"
#include "core/table.h"
#include "core/text.h"
#include "diagram/tokens.h"
#include "tables/draw_tables.h"

namespace vt {

namespace {

// One rule, parsed once when the table is read.
struct Expr {
    // Op decides which fields count: Part reads part, Replace reads from and to, and NameMark
    // keeps its mark in from. ByDirection compares left_word and right_word with the record's
    // first direction, and the other ops act on args alone.
    enum class Op { Part, Opposite, Swap, NameMark, Replace, ByDirection, FirstOf };
    Op op = Op::Part;
    std::size_t part = 0;          // Part: 1-based; 0 stands for the last part (Pn)
    std::string from, to;          // Replace: every character of `from` becomes `to`; NameMark: the mark
    std::string left_word, right_word;
    std::vector<std::unique_ptr<Expr>> args;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // A rule is accepted only when its whole text is consumed; "P1x" parses P1 but leaves text
    // behind, so the answer is null.
    std::unique_ptr<Expr> parse() {
        std::unique_ptr<Expr> e = choice();
        if (!e || pos_ != text_.size()) return nullptr;
        return e;
    }

private:
    bool eat(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }

    // 左:a;右:b, or an alternative.
    std::unique_ptr<Expr> choice() {
        const std::size_t start = pos_;
        if (eat(SIDE_LEFT) && eat(":")) {
            auto e = std::make_unique<Expr>();
            e->op = Expr::Op::ByDirection;
            e->left_word = std::string(SIDE_LEFT);
            e->right_word = std::string(SIDE_RIGHT);
            auto a = alternative();
            if (!a || !eat(";") || !eat(SIDE_RIGHT) || !eat(":")) return nullptr;
            auto b = alternative();
            if (!b) return nullptr;
            e->args.push_back(std::move(a));
            e->args.push_back(std::move(b));
            return e;
        }
        // Backtracks when the left word is not followed by its colon, reading the text again from
        // its start as a plain alternative.
        pos_ = start;
        return alternative();
    }

    std::unique_ptr<Expr> alternative() {
        auto first = term();
        // One term with no bar comes back as it is; "P1|P3" gives FirstOf with two Part children.
        if (!first || !eat("|")) return first;
        auto e = std::make_unique<Expr>();
        e->op = Expr::Op::FirstOf;
        e->args.push_back(std::move(first));
        do {
            auto next = term();
            if (!next) return nullptr;
            e->args.push_back(std::move(next));
        } while (eat("|"));
        return e;
    }

    std::unique_ptr<Expr> term() {
        // Prefixes nest, so "~~P1" is Opposite twice; wrap turns a failed inner parse into null.
        if (eat("~")) return wrap(Expr::Op::Opposite, term());
        if (eat("swap(")) {
            auto inner = term();
            if (!inner || !eat(")")) return nullptr;
            return wrap(Expr::Op::Swap, std::move(inner));
        }
        if (eat("name(")) {
            auto inner = term();
            if (!inner || !eat(")+")) return nullptr;
            auto e = wrap(Expr::Op::NameMark, std::move(inner));
            e->from = mark();
            return e->from.empty() ? nullptr : std::move(e);
        }
        auto e = part();
        if (!e || !eat("[")) return e;
        auto r = wrap(Expr::Op::Replace, std::move(e));
        // Gathers one or more marks before the arrow into from; "P2[∧∨→∨]" maps both the up and
        // down marks of part 2 to the down mark.
        while (!eat("→")) {
            const std::string m = mark();
            if (m.empty()) return nullptr;
            r->from += m;
        }
        r->to = mark();
        if (r->from.empty() || r->to.empty() || !eat("]")) return nullptr;
        return r;
    }

    std::unique_ptr<Expr> part() {
        if (!eat("P")) return nullptr;
        auto e = std::make_unique<Expr>();
        e->op = Expr::Op::Part;
        // Pn leaves part at 0, meaning the last part; "P" without digits and "P0" are rejected
        // because k stays 0.
        if (eat("n")) return e;
        std::size_t k = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') k = k * 10 + (text_[pos_++] - '0');
        if (k == 0) return nullptr;
        e->part = k;
        return e;
    }

    // One of the five terminal marks.
    std::string mark() {
        for (std::string_view m : {std::string_view("∧"), std::string_view("∨"), PORT_END, PORT_COMMON, PORT_OTHER_END})
            if (eat(m)) return std::string(m);
        return {};
    }

    static std::unique_ptr<Expr> wrap(Expr::Op op, std::unique_ptr<Expr> inner) {
        if (!inner) return nullptr;
        auto e = std::make_unique<Expr>();
        e->op = op;
        e->args.push_back(std::move(inner));
        return e;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The columns of the table by mark, in the order the marks are tested.
constexpr std::string_view MARK_COLUMNS[][2] = {
    {"∧", "up"}, {"∨", "down"}, {PORT_COMMON, "common"}, {PORT_END, "end"}, {PORT_OTHER_END, "other_end"}};

struct RuleTable {
    // operator -> mark -> rule
    std::map<std::string, std::map<std::string, std::unique_ptr<Expr>>> rules;
    std::string problems;
};

const RuleTable& rule_table() {
    static const RuleTable table = [] {
        RuleTable t;
        const Table text = Table::parse_or_die("composite_terminal_rules", tables::composite_terminal_rules());
        for (const Table::Row& row : text.rows()) {
            const std::string& op = text.cell(row, "operator");
            // A repeated operator is reported but still read: t.rules[op] returns the earlier map,
            // whose rules are then overwritten mark by mark.
            if (op.empty() || t.rules.count(op)) t.problems += "operator '" + op + "' empty or repeated; ";
            auto& by_mark = t.rules[op];
            for (const auto& [mark, column] : MARK_COLUMNS) {
                const std::string& rule = text.cell(row, column);
                // A dash means there is no rule for that mark, and an unreadable rule is also left
                // out; either way, resolve answers empty for that mark.
                if (rule == "—") continue;
                auto e = Parser(rule).parse();
                if (!e)
                    t.problems += "operator '" + op + "': cannot read '" + rule + "'; ";
                else
                    by_mark[std::string(mark)] = std::move(e);
            }
        }
        return t;
    }();
    return table;
}

// Steps through the token one UTF-8 character at a time, taking len from decode_utf8_char, and
// replaces each character found inside from_marks by to. The marks are whole characters, so a
// search in their concatenation matches one of them.
std::string replace_marks(std::string_view token, std::string_view from_marks, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    while (pos < token.size()) {
        std::size_t len = 1;
        decode_utf8_char(token, pos, len);
        const std::string_view ch = token.substr(pos, len);
        out += from_marks.find(ch) != std::string_view::npos ? std::string(to) : std::string(ch);
        pos += len;
    }
    return out;
}

// The value of a rule on the record's lists, and whether the part it starts
// from was there at all (for the first-of choice).
struct Value {
    std::string text;
    // True only when the starting Part exists and is non-empty; the wrapping ops pass it on
    // unchanged, and FirstOf chooses by it.
    bool present = false;
};

Value evaluate(const Expr& e, const PseudoComponent& record) {
    switch (e.op) {
        case Expr::Op::Part: {
            const TextList& parts = record.parts;
            // Example: with parts [a, b, c], P2 gives b, Pn gives c and P4 gives an absent empty
            // value; with no parts, Pn gives k of 0, which is also absent.
            const std::size_t k = e.part == 0 ? parts.size() : e.part;
            if (k == 0 || k > parts.size()) return {};
            return {parts[k - 1], !parts[k - 1].empty()};
        }
        case Expr::Op::Opposite: {
            Value v = evaluate(*e.args[0], record);
            return {opposite_terminal(v.text), v.present};
        }
        case Expr::Op::Swap: {
            Value v = evaluate(*e.args[0], record);
            return {swap_end_port(v.text), v.present};
        }
        case Expr::Op::NameMark: {
            Value v = evaluate(*e.args[0], record);
            // The text with its last character replaced by the rule's mark.
            return {drop_last_chars(v.text, 1) + e.from, v.present};
        }
        case Expr::Op::Replace: {
            Value v = evaluate(*e.args[0], record);
            return {replace_marks(v.text, e.from, e.to), v.present};
        }
        case Expr::Op::ByDirection: {
            // Only the first direction decides; no directions, or a word matching neither side,
            // gives an empty value.
            const std::string d1 = record.dirs.empty() ? std::string() : record.dirs.front();
            if (d1 == e.left_word) return evaluate(*e.args[0], record);
            if (d1 == e.right_word) return evaluate(*e.args[1], record);
            return {};
        }
        case Expr::Op::FirstOf:
            // Alternatives are tried in written order and the first present one wins; if none is
            // present, the value is empty.
            for (const auto& alternative : e.args) {
                Value v = evaluate(*alternative, record);
                if (v.present) return v;
            }
            return {};
    }
    return {};
}

bool resolvable(std::string_view token) {
    const std::string head = first_chars(token, 3);
    return head == COMPOSITE_PREFIX || head == SOURCE_COMPOSITE_PREFIX;
}

std::string resolve(std::string_view token, const CompositeTable& table, std::size_t depth) {
    // Ends the recursion: real tokens and an empty result come back as they are. For a table of N
    // records, calls at depths 0 to N run and depth N+1 answers empty.
    if (!resolvable(token)) return std::string(token);
    // Every composite is made of parts that existed before it, so a sound
    // table never leads deeper than its length.
    if (depth > table.size()) return {};
    // All but the last character name the record; that last character is the mark used to pick the
    // rule.
    const std::string name = drop_last_chars(token, 1);
    const PseudoComponent* record = nullptr;
    for (const PseudoComponent& r : table) {
        if (r.name == name) {
            record = &r;
            break;
        }
    }
    if (!record) return {};
    const RuleTable& rules = rule_table();
    const auto op = rules.rules.find(record->merge_operator);
    if (op == rules.rules.end()) return {};
    const auto rule = op->second.find(last_chars(token, 1));
    if (rule == op->second.end()) return {};
    // Resolves the rule's text one level deeper, so composites built from composites unwind step
    // by step.
    return resolve(evaluate(*rule->second, *record).text, table, depth + 1);
}

}  // namespace

std::string resolve_composite_terminal(std::string_view token, const CompositeTable& table) {
    return resolve(token, table, 0);
}

// Calling this builds the rule table on first use, the same table that resolution reads.
std::string check_composite_terminal_rules() { return rule_table().problems; }

}  // namespace vt
