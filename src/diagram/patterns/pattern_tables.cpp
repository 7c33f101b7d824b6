/*
 * Turns the text of the two three-terminal pattern tables into PatternTables for the passes. Two
 * vocabularies map the names a row may write (ports, far tokens X(..), third tokens T(..,..),
 * flags, new terminals) to slots of each pass's token sheet, and rows::parse_rows reads every cell
 * through one of them. parse_table then checks each row, groups consecutive rows with one anchor
 * into sections and numbers their meet literals. find_what_rows_ask derives what a pass may skip
 * (net keys, related pairs only). The program's tables are parsed once, on first use, and one that
 * cannot be read stops the program.
 */
#include "diagram/patterns/pattern_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/text.h"
#include "tables/patterns_tables.h"

namespace vt::patterns {
namespace {

// The index in this array is the port number used by every slot formula: PORT_END is 0,
// PORT_OTHER_END 1, PORT_COMMON 2.
constexpr std::string_view kPortMarks[3] = {PORT_END, PORT_OTHER_END, PORT_COMMON};

// The port of a written port mark, -1 for any other text.
int port_of_mark(std::string_view mark) {
    for (int p = 0; p < 3; ++p)
        if (mark == kPortMarks[p]) return p;
    return -1;
}

// "E1○" with prefix "E1" gives ○'s number; -1 when the text is no port of that prefix.
int port_after(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return -1;
    // The whole remainder must be one mark: "E1○" read with prefix "E" leaves "1○" and gives -1.
    return port_of_mark(text.substr(prefix.size()));
}

// A port written as an argument must be bare like this: no ~ and no brackets.
bool plain(const Term& t) { return t.flips == 0 && !t.call; }

// The single pass's names: the element's ports E○ and so on, their far tokens X(E○), A and B (the
// two tokens of net k besides the section's anchor), and the new terminals C∧ and C∨.
class SingleVocabulary final : public Vocabulary {
public:
    int token_slot(const Term& t) const override {
        // Callers take the ~ off first, as flag does below; a term that still has flips names no
        // slot.
        if (t.flips != 0) return -1;
        if (!t.call) {
            if (const int p = port_after(t.name, "E"); p >= 0) return single_slot::PORT + p;
            if (t.name == "A") return single_slot::A;
            if (t.name == "B") return single_slot::B;
            if (t.name == "C∧") return single_slot::C_UP;
            if (t.name == "C∨") return single_slot::C_DOWN;
            return -1;
        }
        // Only X of a bare port has a slot; X(~E○) or X(X(E○)) gives -1.
        if (t.name == "X" && t.args.size() == 1 && plain(t.args[0]))
            if (const int p = port_after(t.args[0].name, "E"); p >= 0) return single_slot::FAR + p;
        return -1;
    }
    int element_slot(std::string_view name) const override {
        // W(E) and H(E) measure the element through the slot of its PORT_O port.
        return name == "E" ? single_slot::PORT + PORT_O : -1;
    }
    std::optional<Literal> flag(const Term& t) const override {
        // meet takes exactly two token arguments. The ~ on each argument is kept in its TokenExpr,
        // and flag stays -1 until parse_table numbers the meet within its section.
        if (t.flips != 0 || !t.call || t.name != "meet" || t.args.size() != 2) return std::nullopt;
        Literal lit{LiteralKind::Meet, {}, {}, -1, true};
        for (int i = 0; i < 2; ++i) {
            Term bare = t.args[static_cast<std::size_t>(i)];
            bare.flips = 0;
            const int slot = token_slot(bare);
            if (slot < 0) return std::nullopt;
            (i == 0 ? lit.a : lit.b) = TokenExpr{slot, t.args[static_cast<std::size_t>(i)].flips};
        }
        return lit;
    }
    bool is_new_terminal(int slot) const override {
        return slot == single_slot::C_UP || slot == single_slot::C_DOWN;
    }
    // The single pass tests rows against one net at a time (net k in try_net), so k∋t is allowed.
    bool has_net_under_test() const override { return true; }
};

// A port of E1 or E2 as an argument of T: the port itself or the far end ~X(port).
struct TArg {
    // side is 0 for E1 and 1 for E2, port comes from port_of_mark, and far_end is set when written
    // ~X(port).
    int side = -1;
    int port = -1;
    bool far_end = false;
};

// Accepts a bare E1p or E2p, or ~X of one with exactly one ~; ~X(E2p) gives {1, p's number, true}.
// Any other form gives nullopt.
std::optional<TArg> t_arg(const Term& t) {
    auto port_of = [](const Term& p) -> std::optional<TArg> {
        if (!plain(p)) return std::nullopt;
        for (int side = 0; side < 2; ++side)
            if (const int port = port_after(p.name, side == 0 ? "E1" : "E2"); port >= 0)
                return TArg{side, port, false};
        return std::nullopt;
    };
    if (plain(t)) return port_of(t);
    if (t.flips == 1 && t.call && t.name == "X" && t.args.size() == 1) {
        std::optional<TArg> a = port_of(t.args[0]);
        if (a) a->far_end = true;
        return a;
    }
    return std::nullopt;
}

// The pair pass's names: ports of E1 and E2, their far tokens, third tokens T(..,..) and five new
// terminals.
class PairVocabulary final : public Vocabulary {
public:
    int token_slot(const Term& t) const override {
        if (t.flips != 0) return -1;
        if (!t.call) {
            for (int side = 0; side < 2; ++side)
                if (const int p = port_after(t.name, side == 0 ? "E1" : "E2"); p >= 0) return pair_slot::port(side, p);
            if (t.name == "C∧") return pair_slot::C_UP;
            if (t.name == "C∨") return pair_slot::C_DOWN;
            if (t.name == "C○") return pair_slot::C_END;
            if (t.name == "C●") return pair_slot::C_OTHER_END;
            if (t.name == "C◎") return pair_slot::C_COMMON;
            return -1;
        }
        if (t.name == "X" && t.args.size() == 1) {
            const std::optional<TArg> a = t_arg(t.args[0]);
            // X of a far end, such as X(~X(E1○)), has no slot; only X of a bare port does.
            if (a && !a->far_end) return pair_slot::far(a->side, a->port);
            return -1;
        }
        if (t.name == "T" && t.args.size() == 2) {
            const std::optional<TArg> a = t_arg(t.args[0]), b = t_arg(t.args[1]);
            // T needs one argument from each element, in either order; both orders give the same
            // slot.
            if (!a || !b || a->side == b->side) return -1;
            const TArg& e1 = a->side == 0 ? *a : *b;
            const TArg& e2 = a->side == 0 ? *b : *a;
            // The family records which arguments are far ends: T(E1○, ~X(E2○)) is 1, T(~X(E1○),
            // E2○) is 2, both far ends 3.
            const int family = (e1.far_end ? 2 : 0) + (e2.far_end ? 1 : 0);
            return pair_slot::third(family, e1.port, e2.port);
        }
        return -1;
    }
    int element_slot(std::string_view name) const override {
        // W(E1) and H(E1) measure that element through its PORT_O port slot.
        if (name == "E1") return pair_slot::port(0, PORT_O);
        if (name == "E2") return pair_slot::port(1, PORT_O);
        return -1;
    }
    std::optional<Literal> flag(const Term& t) const override {
        // Each of the five flag names takes a bare port of E1 and then a bare port of E2, in that
        // order; pair_flag numbers the flag from its kind and the two ports.
        if (t.flips != 0 || !t.call || t.args.size() != 2) return std::nullopt;
        PairFlag kind;
        if (t.name == "same") kind = PairFlag::Same;
        else if (t.name == "wire") kind = PairFlag::Wire;
        else if (t.name == "XX") kind = PairFlag::XX;
        else if (t.name == "XP") kind = PairFlag::XP;
        else if (t.name == "PX") kind = PairFlag::PX;
        else return std::nullopt;
        if (!plain(t.args[0]) || !plain(t.args[1])) return std::nullopt;
        const int p = port_after(t.args[0].name, "E1"), q = port_after(t.args[1].name, "E2");
        if (p < 0 || q < 0) return std::nullopt;
        return Literal{LiteralKind::Flag, {}, {}, pair_flag(kind, p, q), true};
    }
    // Relies on the new terminals filling the last slots of pair_slot, from C_UP to COUNT - 1.
    bool is_new_terminal(int slot) const override { return slot >= pair_slot::C_UP && slot < pair_slot::COUNT; }
};

// Visits every token a row reads, but never the new side of a rewrite. This covers literal
// operands (b only for the two-token kinds), the tokens measured by width and then height, the
// parts, and each old token.
template <class F>
void for_each_token(const PatternRow& row, F f) {
    for (const Conjunction& c : row.condition.alternatives)
        for (const Literal& lit : c) {
            // A Flag literal carries only a flag number, no tokens.
            if (lit.kind == LiteralKind::Flag) continue;
            f(lit.a);
            if (lit.kind == LiteralKind::Equal || lit.kind == LiteralKind::Opposites || lit.kind == LiteralKind::Meet)
                f(lit.b);
        }
    std::vector<TokenExpr> sized;
    size_tokens(row.width, sized);
    size_tokens(row.height, sized);
    for (const TokenExpr& t : sized) f(t);
    for (const TokenExpr& t : row.parts) f(t);
    for (const RewriteCall& call : row.rewrite)
        for (const Substitution& s : call) f(s.old_token);
}

enum class Pass { Single, Pair };

// Third-token slots lie from THIRD up to C_UP.
bool is_third(const TokenExpr& t) { return !t.literal && t.slot >= pair_slot::THIRD && t.slot < pair_slot::C_UP; }

// The element (0 for E1, 1 for E2) of a plain far token X(E1p) or X(E2q), -1 for any other token.
int far_side(const TokenExpr& t) {
    // Far slots run three per element from FAR, so (slot - FAR) / 3 is the side: FAR + 4 gives 1,
    // E2's port 1.
    if (t.literal || !t.from_mark.empty() || t.slot < pair_slot::FAR || t.slot >= pair_slot::THIRD) return -1;
    return (t.slot - pair_slot::FAR) / 3;
}

// True when the literal holds only for a related pair (see PatternTable). A
// holding flag other than XX names a net with a port of one element and a
// port or far end of the other; XX names only a net of two far ends, of any
// size, and relates no pair by itself. A third token that must be set lies in
// a net of three tokens with a port or far end of each. A far token X(E1p)
// that equals ~X(E2q) stands in E1p's net and is E2q's far end. The other
// terminal of an empty text is "※§※", which equals no text of the sheet, so
// a side through one ~ is never empty when the literal holds.
bool requires_relation(const Literal& lit) {
    const bool third = is_third(lit.a) || is_third(lit.b);
    const bool across = far_side(lit.a) >= 0 && far_side(lit.b) >= 0 && far_side(lit.a) != far_side(lit.b);
    switch (lit.kind) {
        // Flags take nine numbers per kind (three ports of E1 by three of E2), so flag / 9 gives
        // the kind. A ¬ flag needs no net at all and never counts.
        case LiteralKind::Flag: return lit.expected && lit.flag / 9 != static_cast<int>(PairFlag::XX);
        case LiteralKind::NotEmpty: return is_third(lit.a);
        case LiteralKind::Opposites: return third || (across && lit.a.flips == 0 && lit.b.flips == 0);
        case LiteralKind::Equal:
            // One ~ in total: X(E1○)=~X(E2○) counts, but X(E1○)=X(E2○) with no ~ also holds when
            // both are empty, so it does not.
            return lit.a.flips + lit.b.flips == 1 && (third || across);
        // Meet and NetHolds are not counted.
        default: return false;
    }
}

// Fills in what the rows ask of a candidate (PatternTable's last fields).
void find_what_rows_ask(PatternTable& t, Pass pass) {
    // A single table is keyed only when every conjunction names a key, either its section's anchor
    // or a k∋t token. Net k must then hold some key's text, and the pass tries only the nets that
    // do. net_keys keeps the distinct keys in order of first appearance.
    if (pass == Pass::Single) {
        t.keyed = true;
        for (const PatternSection& s : t.sections)
            for (std::size_t r = s.first; r < s.end; ++r)
                for (const Conjunction& c : t.rows[r].condition.alternatives) {
                    std::vector<TokenExpr> keys;
                    if (s.has_anchor) keys.push_back(s.anchor);
                    for (const Literal& lit : c)
                        if (lit.kind == LiteralKind::NetHolds) keys.push_back(lit.a);
                    // One conjunction without a key makes every net a candidate.
                    if (keys.empty()) t.keyed = false;
                    for (const TokenExpr& k : keys)
                        if (std::find(t.net_keys.begin(), t.net_keys.end(), k) == t.net_keys.end()) t.net_keys.push_back(k);
                }
        return;
    }
    // Related pairs only holds when every conjunction has at least one literal that requires
    // relation; an empty conjunction, which always holds, turns it off.
    t.related_pairs_only = true;
    for (const PatternRow& row : t.rows)
        for (const Conjunction& c : row.condition.alternatives)
            if (std::none_of(c.begin(), c.end(), requires_relation)) t.related_pairs_only = false;
}

std::optional<PatternTable> parse_table(std::string_view text, Pass pass, bool numbered_from_zero, std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<PatternTable> {
        if (error) *error = message;
        return std::nullopt;
    };
    rows::TableShape shape;
    shape.number_column = "block";
    shape.numbered_in_order = numbered_from_zero;
    shape.columns = {"op", "width", "height", "parts", "dirs", "rewrite"};
    // Only the single table has an anchor column.
    if (pass == Pass::Single) shape.columns.push_back("anchor");
    shape.min_parts = 2;
    shape.max_parts = 7;
    shape.dirs_per_list = pass == Pass::Single ? 1 : 2;
    const Vocabulary& v = pass == Pass::Single ? single_vocabulary() : pair_vocabulary();
    std::optional<std::vector<PatternRow>> rows = rows::parse_rows(text, v, shape, error);
    if (!rows) return std::nullopt;

    PatternTable out;
    std::vector<std::pair<bool, TokenExpr>> anchors;
    for (PatternRow& row : *rows) {
        const std::string where = "block " + std::to_string(row.block) + ", ";
        // An op cell read as empty is refused, naming the block.
        if (row.op.empty()) return fail(where + "op: not one character");
        std::pair<bool, TokenExpr> anchor{false, {}};
        // "-" in the anchor cell means the row has no anchor.
        if (pass == Pass::Single && row.cell("anchor") != "-") {
            std::string e;
            const std::optional<TokenExpr> a = parse_token(row.cell("anchor"), v, &e);
            if (!a) return fail(where + "anchor: " + e);
            anchor = {true, *a};
        }
        bool misplaced = false;
        for_each_token(row, [&](const TokenExpr& t) {
            // try_net sets A and B and computes meet flags only in anchored sections, so a single
            // row using them without an anchor is refused.
            if (!anchor.first && (t.slot == single_slot::A || t.slot == single_slot::B) && pass == Pass::Single)
                misplaced = true;
        });
        for (const Conjunction& c : row.condition.alternatives)
            for (const Literal& lit : c)
                if (lit.kind == LiteralKind::Meet && !anchor.first) misplaced = true;
        if (misplaced) return fail(where + "A, B and meet(..) belong to rows with an anchor");
        // anchors stays parallel to out.rows, index for index.
        anchors.push_back(anchor);
        out.rows.push_back(std::move(row));
    }

    // Runs of rows with one anchor; their meet literals numbered within the run.
    for (std::size_t i = 0; i < out.rows.size();) {
        PatternSection s;
        s.has_anchor = anchors[i].first;
        s.anchor = anchors[i].second;
        s.first = i;
        // A section is a maximal run of consecutive rows with equal (has anchor, anchor) pairs.
        // Rows without an anchor compare equal to each other, and two runs of one anchor separated
        // by another row become two sections.
        while (i < out.rows.size() && anchors[i] == anchors[s.first]) {
            for (Conjunction& c : out.rows[i].condition.alternatives)
                for (Literal& lit : c) {
                    if (lit.kind != LiteralKind::Meet) continue;
                    const std::pair<TokenExpr, TokenExpr> m{lit.a, lit.b};
                    std::size_t k = 0;
                    while (k < s.meets.size() && s.meets[k] != m) ++k;
                    if (k == s.meets.size()) s.meets.push_back(m);
                    lit.flag = static_cast<int>(k);
                }
            ++i;
        }
        s.end = i;
        out.sections.push_back(std::move(s));
    }
    // Runs after the sections are built, since the single case reads each section's anchor.
    find_what_rows_ask(out, pass);
    return out;
}

PatternTable program_table(std::string_view name, std::string_view text, Pass pass) {
    std::string error;
    std::optional<PatternTable> t = parse_table(text, pass, true, &error);
    if (!t) {
        std::fprintf(stderr, "table %.*s: %s\n", static_cast<int>(name.size()), name.data(), error.c_str());
        // A program table that cannot be read stops the program at first use, after printing the
        // table's name and the parse error.
        std::abort();
    }
    return std::move(*t);
}

}  // namespace

// Ports outside 0..2 give an empty mark.
std::string_view port_mark(int port) { return port >= 0 && port < 3 ? kPortMarks[port] : std::string_view(); }

const Vocabulary& single_vocabulary() {
    // Built on the first call and shared afterwards; the class has no fields.
    static const SingleVocabulary v;
    return v;
}

const Vocabulary& pair_vocabulary() {
    static const PairVocabulary v;
    return v;
}

std::optional<PatternTable> parse_single_pattern_table(std::string_view text, std::string* error) {
    return parse_table(text, Pass::Single, true, error);
}

std::optional<PatternTable> parse_pair_pattern_table(std::string_view text, std::string* error) {
    return parse_table(text, Pass::Pair, true, error);
}

// Differs from parse_pair_pattern_table only in passing false as the shape's numbered_in_order.
std::optional<PatternTable> parse_pair_pattern_rows(std::string_view text, std::string* error) {
    return parse_table(text, Pass::Pair, false, error);
}

const PatternTable& single_pattern_table() {
    // Parsed on the first call; later calls return the same table.
    static const PatternTable t =
        program_table("single_three_terminal_patterns", tables::single_three_terminal_patterns(), Pass::Single);
    return t;
}

const PatternTable& pair_pattern_table() {
    static const PatternTable t =
        program_table("three_terminal_pair_patterns", tables::three_terminal_pair_patterns(), Pass::Pair);
    return t;
}

}  // namespace vt::patterns
