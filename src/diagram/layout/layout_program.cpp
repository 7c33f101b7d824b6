/*
 * Compiles the layout tables into one small program per composite kind, and runs a program against
 * a frame, sending drawing steps to a sink. Each table row names a kind, an optional branch
 * filter, an optional if/else guard, an operation (let, set, H, V, dot, box, for, end) and its
 * argument cells. Parser turns each cell into expression nodes kept in the kind's flat node vector
 * and addressed by index, and Compiler appends one Row per table row. Run walks the rows in order,
 * evaluates nodes against the frame's sizes, parts and directions, and scales grid values into
 * pixels by w/W and h/H. LayoutLibrary compiles the built-in tables once and hands out programs by
 * kind.
 */
#include "diagram/layout/layout_program.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "analysis/nets.h"
#include "core/table.h"
#include "core/text.h"
#include "tables/layouts_tables.h"

namespace vt::layout {
namespace {

// Slack for size comparisons. It is in pixels when the operands carry an axis and in grid units
// otherwise (see Run::truth and MaxPx).
constexpr double kTolerance = 1e-7;
// Branch words: ∧ and ∨ are matched against the frame's end mark, and 左 and 右 against its side.
// The compiler also uses ∧ and ∨ to set has_up and has_down.
constexpr std::string_view kUp = "∧";
constexpr std::string_view kDown = "∨";
constexpr std::string_view kLeft = "左";
constexpr std::string_view kRight = "右";

// The larger of two values; of two within 1e-7 of each other, the first.
double tolerant_max(double a, double b) { return a - b >= -kTolerance ? a : b; }

// Truncates toward zero, so 14.9 becomes 14 and -0.5 becomes 0; column and row apply it once or
// twice per coordinate.
int to_pixel(double v) {
    // Far outside any canvas; keeps the conversion defined for absurd sizes.
    v = std::clamp(v, -1e9, 1e9);
    return static_cast<int>(std::trunc(v));
}

// Steps back over UTF-8 continuation bytes (10xxxxxx), so a multi-byte mark such as 右 comes back
// whole; empty text stays empty.
std::string_view last_char(std::string_view text) {
    if (text.empty()) return text;
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.substr(start);
}

// Mirrors a side word, 左 to 右 and back; any other word, the empty one included, gives empty text.
std::string_view swap_side(std::string_view word) {
    if (word == kLeft) return kRight;
    if (word == kRight) return kLeft;
    return {};
}

// ---- expressions ---------------------------------------------------------------

enum class Type : std::uint8_t { Number, Bool, Text, Token };
// The grid axis a size runs along. It picks sx or sy when comparisons and max_px are judged in
// pixels, and it passes from operands to the nodes built over them.
enum class Axis : std::uint8_t { None, X, Y };

// Part-numbered ops take k from 1, and k == 0 stands for the loop counter i. Comparisons and logic
// yield Bool, Swap and Mark yield Text, and Part and Opp yield Token.
enum class Op : std::uint8_t {
    Num,        // num
    Var,        // numeric or boolean slot
    BigW,       // the composite's W
    BigH,       // the composite's H
    PartCount,  // n
    OwnStub,    // stub
    Index,      // i
    PartW,      // Wk (k == 0: Wi)
    PartH,      // Hk
    Add, Sub, Mul, Div, Neg,
    Max, Max5, MaxPx,
    Lt, Gt, Le, Ge, TextEq, TextNe, And, Or, Not,
    TextLit,    // text
    TextVar,    // text slot
    Dir,        // Dk
    OwnSide,    // side, own
    Swap,
    Mark,
    Part,       // Pk (k == 0: Pi)
    Opp,
};

// One expression node in a kind's node vector. kids are indices into that same vector, -1 where
// unused, and a node is always added after its children.
struct Node {
    Op op = Op::Num;
    Type type = Type::Number;
    Axis axis = Axis::None;
    double num = 0.0;
    int index = 0;  // slot, part or direction number
    int kids[5] = {-1, -1, -1, -1, -1};
    std::string text;
};

// A row's position cell, written "[base] + expr + N px", where base and the pixel part are
// optional; px is added after scaling.
struct Coord {
    int base = -1;   // [base] + expr when >= 0
    int expr = -1;
    double px = 0.0;  // "+ N px"
};

// Lines and boxes end a run of dots, which are drawn with a pen of their own.
enum class RowOp : std::uint8_t { Let, Set, HLine, VLine, Dot, Box, For, End };
// Ditto reuses the previous evaluated guard's outcome without evaluating anything.
enum class Guard : std::uint8_t { None, If, ElseIf, Else, Ditto };

// A row runs only when each non-empty field equals the frame's end mark, stub or side.
struct Branch {
    std::string end;   // "" any
    int stub = -1;     // -1 any
    std::string side;  // "" any
};

// One compiled table row. Which of c, token, w, h, side and stub are filled depends on op; line is
// the table line used in error messages.
struct Row {
    RowOp op = RowOp::HLine;
    Branch branch;
    Guard guard = Guard::None;
    int cond = -1;
    int slot = -1;     // let / set / for target
    int expr = -1;     // let / set value, for: first value
    int expr2 = -1;    // for: last value
    Coord c[3];
    int token = -1;    // box
    int w = -1;
    int h = -1;
    int side = -1;
    int stub = -1;
    int jump = -1;     // for: the row after its end; end: its for
    int line = 0;
};

}  // namespace

// A compiled kind. The slot counts size Run's value vectors. parts_read is the highest numbered
// part (Wk, Hk, Pk) that any expression names. The flags record whether any row's branch filters
// on end mark, stub or side.
struct KindProgram {
    std::string kind;
    std::vector<Node> nodes;
    std::vector<Row> rows;
    int numeric_slots = 0;
    int text_slots = 0;
    int parts_read = 0;
    bool has_up = false;
    bool has_down = false;
    bool by_stub = false;
    bool by_side = false;
};

namespace {

// ---- parsing ---------------------------------------------------------------------

struct Symbol {
    // Where a let or set name lives: text names index the text slots, the others the numeric ones.
    // Axis and type come from the name's first let or set.
    bool text = false;
    int slot = 0;
    Axis axis = Axis::None;
    Type type = Type::Number;
};

// Recursive-descent parser for one cell, binding from loosest to tightest: or, and, not, a single
// comparison, + and -, * and /, unary minus, then primaries. Names resolve through the kind's
// symbols, so a let name is known only to rows compiled after its let.
class Parser {
public:
    Parser(KindProgram& p, std::unordered_map<std::string, Symbol>& symbols) : p_(p), symbols_(symbols) {}

    // Parses a whole cell as an expression; -1 and `error` set on failure.
    int parse(std::string_view text, std::string& error) {
        s_ = text;
        pos_ = 0;
        error_.clear();
        const int n = parse_or();
        skip();
        // Leftover text after the top-level expression is an error: "W 3" fails on "3".
        if (error_.empty() && pos_ < s_.size()) fail("unexpected \"" + std::string(s_.substr(pos_)) + "\"");
        if (!error_.empty()) {
            error = error_;
            return -1;
        }
        return n;
    }

private:
    // Keeps only the first error, so the message reports where parsing first went wrong.
    void fail(const std::string& why) {
        if (error_.empty()) error_ = why;
    }
    void skip() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    bool eat(std::string_view t) {
        skip();
        if (s_.substr(pos_, t.size()) == t) {
            pos_ += t.size();
            return true;
        }
        return false;
    }
    // Like eat, but the word must not run on into a letter, digit or underscore, so "order" is not
    // read as or.
    bool eat_word(std::string_view w) {
        skip();
        if (s_.substr(pos_, w.size()) != w) return false;
        const std::size_t end = pos_ + w.size();
        if (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_')) return false;
        pos_ = end;
        return true;
    }
    int add(Node n) {
        p_.nodes.push_back(std::move(n));
        return static_cast<int>(p_.nodes.size()) - 1;
    }
    Node& at(int i) { return p_.nodes[static_cast<std::size_t>(i)]; }
    // A binary node takes the first operand's axis when it has one, otherwise the second's.
    Axis axis_of(int a, int b = -1) {
        if (a >= 0 && at(a).axis != Axis::None) return at(a).axis;
        if (b >= 0) return at(b).axis;
        return Axis::None;
    }
    int binary(Op op, Type type, int a, int b) {
        // A -1 operand means an error is already recorded; the -1 propagates and no node is added.
        if (a < 0 || b < 0) return -1;
        Node n;
        n.op = op;
        n.type = type;
        n.axis = axis_of(a, b);
        n.kids[0] = a;
        n.kids[1] = b;
        return add(std::move(n));
    }
    bool expect_type(int n, Type t, const char* what) {
        if (n < 0) return false;
        if (at(n).type != t) {
            fail(std::string("expected ") + what);
            return false;
        }
        return true;
    }

    int parse_or() {
        int a = parse_and();
        while (a >= 0 && eat_word("or")) {
            const int b = parse_and();
            if (!expect_type(a, Type::Bool, "a condition") || !expect_type(b, Type::Bool, "a condition")) return -1;
            a = binary(Op::Or, Type::Bool, a, b);
        }
        return a;
    }
    int parse_and() {
        int a = parse_not();
        while (a >= 0 && eat_word("and")) {
            const int b = parse_not();
            if (!expect_type(a, Type::Bool, "a condition") || !expect_type(b, Type::Bool, "a condition")) return -1;
            a = binary(Op::And, Type::Bool, a, b);
        }
        return a;
    }
    int parse_not() {
        if (eat_word("not")) {
            const int a = parse_not();
            if (!expect_type(a, Type::Bool, "a condition")) return -1;
            Node n;
            n.op = Op::Not;
            n.type = Type::Bool;
            n.kids[0] = a;
            return add(std::move(n));
        }
        return parse_compare();
    }
    // At most one comparison per level: in "a < b < c" the part "< c" is left unread, and parse
    // then rejects it.
    int parse_compare() {
        const int a = parse_sum();
        if (a < 0) return -1;
        struct Cmp {
            std::string_view text;
            Op op;
        };
        // Two-character operators come first, so "<=" is not taken as "<" followed by "=".
        static constexpr Cmp cmps[] = {{"<=", Op::Le}, {">=", Op::Ge}, {"!=", Op::TextNe},
                                       {"<", Op::Lt},  {">", Op::Gt},  {"=", Op::TextEq}};
        for (const Cmp& c : cmps) {
            if (!eat(c.text)) continue;
            const int b = parse_sum();
            if (b < 0) return -1;
            // = and != compare either two sizes, numerically, or two texts; every other pairing
            // fails.
            if (c.op == Op::TextEq || c.op == Op::TextNe) {
                if (at(a).type == Type::Number && at(b).type == Type::Number)
                    return binary(c.op == Op::TextEq ? Op::TextEq : Op::TextNe, Type::Bool, a, b);
                if (!expect_type(a, Type::Text, "a text") || !expect_type(b, Type::Text, "a text")) return -1;
                return binary(c.op, Type::Bool, a, b);
            }
            // The ordering comparisons accept sizes only.
            if (!expect_type(a, Type::Number, "a size") || !expect_type(b, Type::Number, "a size")) return -1;
            return binary(c.op, Type::Bool, a, b);
        }
        return a;
    }
    int parse_sum() {
        int a = parse_product();
        while (a >= 0) {
            Op op;
            // This minus is binary; a leading minus on an operand is read by parse_unary.
            if (eat("+")) op = Op::Add;
            else if (eat("-")) op = Op::Sub;
            else break;
            const int b = parse_product();
            if (!expect_type(a, Type::Number, "a size") || !expect_type(b, Type::Number, "a size")) return -1;
            a = binary(op, Type::Number, a, b);
        }
        return a;
    }
    int parse_product() {
        int a = parse_unary();
        while (a >= 0) {
            Op op;
            if (eat("*")) op = Op::Mul;
            else if (eat("/")) op = Op::Div;
            else break;
            const int b = parse_unary();
            if (!expect_type(a, Type::Number, "a size") || !expect_type(b, Type::Number, "a size")) return -1;
            a = binary(op, Type::Number, a, b);
        }
        return a;
    }
    int parse_unary() {
        // Neg keeps its operand's axis, so a negated width still scales along x.
        if (eat("-")) {
            const int a = parse_unary();
            if (!expect_type(a, Type::Number, "a size")) return -1;
            Node n;
            n.op = Op::Neg;
            n.axis = at(a).axis;
            n.kids[0] = a;
            return add(std::move(n));
        }
        return parse_primary();
    }
    // Parses "(a, b, ...)" of a function; returns the argument nodes.
    std::vector<int> arguments() {
        std::vector<int> args;
        if (!eat("(")) {
            fail("expected (");
            return args;
        }
        // At least one argument is needed: "f()" fails when ")" is read as a value.
        do {
            const int a = parse_or();
            if (a < 0) return {};
            args.push_back(a);
        } while (eat(","));
        if (!eat(")")) fail("expected )");
        return args;
    }
    int parse_primary() {
        skip();
        if (pos_ >= s_.size()) {
            fail("missing value");
            return -1;
        }
        const char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            const int a = parse_or();
            if (!eat(")")) fail("expected )");
            return error_.empty() ? a : -1;
        }
        // Text runs to the next double quote, with no escapes, and the quotes are dropped.
        if (c == '"') {
            const std::size_t close = s_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {
                fail("unclosed text");
                return -1;
            }
            Node n;
            n.op = Op::TextLit;
            n.type = Type::Text;
            n.text = std::string(s_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            return add(std::move(n));
        }
        // The whole run of digits and dots is consumed and read with strtod; negatives come
        // through parse_unary.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = pos_;
            while (end < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.')) ++end;
            Node n;
            n.op = Op::Num;
            n.num = std::strtod(std::string(s_.substr(pos_, end - pos_)).c_str(), nullptr);
            pos_ = end;
            return add(std::move(n));
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            fail("unexpected \"" + std::string(s_.substr(pos_)) + "\"");
            return -1;
        }
        std::size_t end = pos_;
        while (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_')) ++end;
        const std::string word(s_.substr(pos_, end - pos_));
        pos_ = end;
        return identifier(word);
    }

    // max and max5 pick the largest size with tolerance, max_px compares in pixels, swap mirrors a
    // side word, mark gives a part's last character, and opp stands for a part's opposite
    // terminal. The numeric functions take sizes only and inherit the axis of their first argument
    // that has one.
    int function(const std::string& name) {
        std::vector<int> args = arguments();
        if (!error_.empty()) return -1;
        Node n;
        if (name == "max" || name == "max_px") {
            if (args.size() != 2) {
                fail(name + " takes two values");
                return -1;
            }
            n.op = name == "max" ? Op::Max : Op::MaxPx;
        } else if (name == "max5") {
            if (args.size() != 5) {
                fail("max5 takes five values");
                return -1;
            }
            n.op = Op::Max5;
        } else if (name == "swap") {
            if (args.size() != 1 || !expect_type(args[0], Type::Text, "a text")) return -1;
            n.op = Op::Swap;
            n.type = Type::Text;
            n.kids[0] = args[0];
            return add(std::move(n));
        } else if (name == "mark") {
            if (args.size() != 1 || !expect_type(args[0], Type::Token, "a part")) return -1;
            n.op = Op::Mark;
            n.type = Type::Text;
            n.kids[0] = args[0];
            return add(std::move(n));
        } else if (name == "opp") {
            if (args.size() != 1 || !expect_type(args[0], Type::Token, "a part")) return -1;
            n.op = Op::Opp;
            n.type = Type::Token;
            n.kids[0] = args[0];
            // Opp copies the part number, so Box and Mark can address the part as they would
            // through Pk.
            n.index = at(args[0]).index;
            return add(std::move(n));
        } else {
            fail("unknown function " + name);
            return -1;
        }
        for (std::size_t k = 0; k < args.size(); ++k) {
            if (!expect_type(args[k], Type::Number, "a size")) return -1;
            n.kids[k] = args[k];
        }
        n.axis = Axis::None;
        for (int k : args)
            if (at(k).axis != Axis::None) {
                n.axis = at(k).axis;
                break;
            }
        return add(std::move(n));
    }

    int identifier(const std::string& word) {
        skip();
        // A name followed by "(" is a function call. Otherwise let and set names are looked up
        // before the built-in names.
        if (pos_ < s_.size() && s_[pos_] == '(') return function(word);
        Node n;
        // Accepts letter + digits with a value of at least 1, or letter + "i" for k = 0: W3 gives
        // 3, Wi gives 0, while W0 and a bare W are rejected.
        auto numbered = [&](char letter, int& k) {
            if (word.size() < 2 || word[0] != letter) return false;
            if (word == std::string(1, letter) + "i") {
                k = 0;
                return true;
            }
            for (std::size_t j = 1; j < word.size(); ++j)
                if (!std::isdigit(static_cast<unsigned char>(word[j]))) return false;
            k = std::atoi(word.c_str() + 1);
            return k >= 1;
        };
        int k = 0;
        if (auto it = symbols_.find(word); it != symbols_.end()) {
            n.op = it->second.text ? Op::TextVar : Op::Var;
            n.type = it->second.type;
            n.index = it->second.slot;
            n.axis = it->second.axis;
        } else if (word == "W") {
            n.op = Op::BigW;
            n.axis = Axis::X;
        } else if (word == "H") {
            n.op = Op::BigH;
            n.axis = Axis::Y;
        } else if (word == "n") {
            n.op = Op::PartCount;
        } else if (word == "i") {
            n.op = Op::Index;
        } else if (word == "stub") {
            n.op = Op::OwnStub;
        } else if (word == "side" || word == "own") {
            n.op = Op::OwnSide;
            n.type = Type::Text;
        } else if (numbered('W', k)) {
            n.op = Op::PartW;
            n.index = k;
            n.axis = Axis::X;
            // Only explicit part numbers raise parts_read, so run can refuse frames with fewer
            // parts; Wi counts as 0.
            p_.parts_read = std::max(p_.parts_read, k);
        } else if (numbered('H', k)) {
            n.op = Op::PartH;
            n.index = k;
            n.axis = Axis::Y;
            p_.parts_read = std::max(p_.parts_read, k);
        } else if (numbered('P', k)) {
            n.op = Op::Part;
            n.type = Type::Token;
            n.index = k;
            p_.parts_read = std::max(p_.parts_read, k);
        } else if (numbered('D', k) && k >= 1) {
            n.op = Op::Dir;
            n.type = Type::Text;
            n.index = k;
        } else {
            fail("unknown name " + word);
            return -1;
        }
        return add(std::move(n));
    }

    KindProgram& p_;
    std::unordered_map<std::string, Symbol>& symbols_;
    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Accepts "*" or words among ∧, ∨, stub0, stub1, 左 and 右. A later word of the same sort overrides
// an earlier one, and any other word makes the cell invalid.
std::optional<Branch> parse_branch(std::string_view text) {
    Branch b;
    if (text == "*") return b;
    for (const std::string& word : split_words(text)) {
        if (word == kUp || word == kDown) b.end = word;
        else if (word == "stub0") b.stub = 0;
        else if (word == "stub1") b.stub = 1;
        else if (word == kLeft || word == kRight) b.side = word;
        else return std::nullopt;
    }
    return b;
}

struct Compiler {
    std::string error;

    bool fail(int line, const std::string& why) {
        if (error.empty()) error = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    bool expr(Parser& parser, std::string_view text, int line, int& out) {
        std::string why;
        out = parser.parse(text, why);
        if (out < 0) return fail(line, why + " in \"" + std::string(text) + "\"");
        return true;
    }

    // Example "[x1] + W2 + 3 px": the text between the last + and " px" gives px = 3, the brackets
    // give base x1, and W2 becomes expr. Both parts must be sizes.
    bool coord(KindProgram& p, Parser& parser, std::string_view text, int line, Coord& c) {
        std::string_view t = text;
        // "v + N px"
        const std::size_t px = t.rfind(" px");
        if (px != std::string_view::npos && px + 3 == t.size()) {
            const std::size_t plus = t.rfind('+', px);
            if (plus == std::string_view::npos) return fail(line, "bad pixel offset in \"" + std::string(text) + "\"");
            c.px = std::strtod(std::string(t.substr(plus + 1, px - plus - 1)).c_str(), nullptr);
            t = t.substr(0, plus);
            while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        }
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = t.find(']');
            if (close == std::string_view::npos) return fail(line, "unclosed [ in \"" + std::string(text) + "\"");
            if (!expr(parser, t.substr(1, close - 1), line, c.base)) return false;
            std::string_view rest = t.substr(close + 1);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            if (rest.empty() || rest.front() != '+')
                return fail(line, "expected [a] + b in \"" + std::string(text) + "\"");
            rest.remove_prefix(1);
            t = rest;
        }
        if (!expr(parser, t, line, c.expr)) return false;
        if (p.nodes[static_cast<std::size_t>(c.expr)].type != Type::Number ||
            (c.base >= 0 && p.nodes[static_cast<std::size_t>(c.base)].type != Type::Number))
            return fail(line, "expected a size in \"" + std::string(text) + "\"");
        return true;
    }

    // Rows of one kind accumulate across all tables into one program, sharing its symbols and
    // open-loop stack. order receives each kind at its first row.
    bool compile(std::span<const std::string_view> tables,
                 std::unordered_map<std::string, std::unique_ptr<KindProgram>>& programs,
                 std::vector<std::string>& order) {
        std::unordered_map<std::string, std::unordered_map<std::string, Symbol>> symbols;
        std::unordered_map<std::string, std::vector<int>> loops;
        for (std::string_view text : tables) {
            std::string why;
            std::optional<Table> t = Table::parse(text, &why);
            if (!t) return fail(0, why);
            // Every table must carry all eleven columns, even where a kind leaves them empty.
            for (const char* col : {"kind", "branch", "if", "op", "a", "b", "c", "d", "e", "f", "g"})
                if (t->column(col) < 0) return fail(0, std::string("no column ") + col);
            for (const Table::Row& r : t->rows()) {
                const int line = r.line;
                const std::string& kind = t->cell(r, "kind");
                if (kind.empty()) return fail(line, "no kind");
                auto& slot = programs[kind];
                if (!slot) {
                    slot = std::make_unique<KindProgram>();
                    slot->kind = kind;
                    order.push_back(kind);
                }
                KindProgram& p = *slot;
                auto& syms = symbols[kind];
                Parser parser(p, syms);
                Row row;
                row.line = line;
                std::optional<Branch> br = parse_branch(t->cell(r, "branch"));
                if (!br) return fail(line, "bad branch \"" + t->cell(r, "branch") + "\"");
                row.branch = *br;
                if (row.branch.end == kUp) p.has_up = true;
                if (row.branch.end == kDown) p.has_down = true;
                if (row.branch.stub >= 0) p.by_stub = true;
                if (!row.branch.side.empty()) p.by_side = true;
                // A guard cell is empty, "else", "ditto", "else if" followed by a condition, or
                // else the whole cell is the condition of a new if.
                const std::string& guard = t->cell(r, "if");
                std::string_view cond;
                if (guard.empty()) row.guard = Guard::None;
                else if (guard == "else") row.guard = Guard::Else;
                else if (guard == "ditto") row.guard = Guard::Ditto;
                else if (guard.rfind("else if ", 0) == 0) {
                    row.guard = Guard::ElseIf;
                    cond = std::string_view(guard).substr(8);
                } else {
                    row.guard = Guard::If;
                    cond = guard;
                }
                if (!cond.empty()) {
                    if (!expr(parser, cond, line, row.cond)) return false;
                    // A guard must be a condition; a bare size such as "W" is refused.
                    if (p.nodes[static_cast<std::size_t>(row.cond)].type != Type::Bool)
                        return fail(line, "expected a condition in \"" + std::string(cond) + "\"");
                }
                const std::string& op = t->cell(r, "op");
                auto arg = [&](const char* col) -> const std::string& { return t->cell(r, col); };
                // The first let of a name allocates a numeric slot and fixes its type and axis; a
                // later let must keep the same type.
                if (op == "let") {
                    row.op = RowOp::Let;
                    const std::string name = arg("a");
                    if (name.empty()) return fail(line, "let without a name");
                    if (!expr(parser, arg("b"), line, row.expr)) return false;
                    const Node& v = p.nodes[static_cast<std::size_t>(row.expr)];
                    if (v.type != Type::Number && v.type != Type::Bool)
                        return fail(line, "let takes a size or a condition");
                    auto it = syms.find(name);
                    if (it == syms.end()) {
                        it = syms.emplace(name, Symbol{false, p.numeric_slots++, v.axis, v.type}).first;
                    } else if (it->second.text || it->second.type != v.type) {
                        return fail(line, name + " changes its type");
                    }
                    row.slot = it->second.slot;
                } else if (op == "set") {
                    row.op = RowOp::Set;
                    const std::string name = arg("a");
                    if (name.empty()) return fail(line, "set without a name");
                    if (!expr(parser, arg("b"), line, row.expr)) return false;
                    if (p.nodes[static_cast<std::size_t>(row.expr)].type != Type::Text)
                        return fail(line, "set takes a text");
                    auto it = syms.find(name);
                    if (it == syms.end())
                        it = syms.emplace(name, Symbol{true, p.text_slots++, Axis::None, Type::Text}).first;
                    else if (!it->second.text)
                        return fail(line, name + " changes its type");
                    row.slot = it->second.slot;
                } else if (op == "H" || op == "V") {
                    // H takes a row, then two columns; V takes a column, then two rows.
                    row.op = op == "H" ? RowOp::HLine : RowOp::VLine;
                    for (int k = 0; k < 3; ++k)
                        if (!coord(p, parser, arg(k == 0 ? "a" : k == 1 ? "b" : "c"), line, row.c[k])) return false;
                } else if (op == "dot") {
                    row.op = RowOp::Dot;
                    if (!coord(p, parser, arg("a"), line, row.c[0]) || !coord(p, parser, arg("b"), line, row.c[1]))
                        return false;
                } else if (op == "box") {
                    // box reads the part from a, the position from b and c, the grid size from d
                    // and e, an optional side word from f and an optional stub from g.
                    row.op = RowOp::Box;
                    if (!expr(parser, arg("a"), line, row.token)) return false;
                    if (p.nodes[static_cast<std::size_t>(row.token)].type != Type::Token)
                        return fail(line, "expected a part in \"" + arg("a") + "\"");
                    if (!coord(p, parser, arg("b"), line, row.c[0]) || !coord(p, parser, arg("c"), line, row.c[1]))
                        return false;
                    if (!expr(parser, arg("d"), line, row.w) ||
                        !expr(parser, arg("e"), line, row.h))
                        return false;
                    if (!arg("f").empty()) {
                        if (!expr(parser, arg("f"), line, row.side)) return false;
                        if (p.nodes[static_cast<std::size_t>(row.side)].type != Type::Text)
                            return fail(line, "expected a side word in \"" + arg("f") + "\"");
                    }
                    if (!arg("g").empty() && !expr(parser, arg("g"), line, row.stub))
                        return false;
                } else if (op == "for") {
                    row.op = RowOp::For;
                    if (arg("a") != "i") return fail(line, "a loop counts i");
                    if (!expr(parser, arg("b"), line, row.expr) ||
                        !expr(parser, arg("c"), line, row.expr2))
                        return false;
                    // The for's row index is pushed so its matching end can link back to it.
                    loops[kind].push_back(static_cast<int>(p.rows.size()));
                } else if (op == "end") {
                    row.op = RowOp::End;
                    auto& open = loops[kind];
                    if (open.empty()) return fail(line, "end without for");
                    // Links the pair: the for jumps to the row after this end, and the end jumps
                    // back to the innermost open for, which makes nesting work.
                    row.jump = open.back();
                    p.rows[static_cast<std::size_t>(open.back())].jump = static_cast<int>(p.rows.size()) + 1;
                    open.pop_back();
                } else {
                    return fail(line, "unknown operation \"" + op + "\"");
                }
                // else and else if need a preceding row that carries a guard; if and ditto may
                // stand anywhere.
                if (row.guard != Guard::None && row.guard != Guard::If && row.guard != Guard::Ditto &&
                    (p.rows.empty() || p.rows.back().guard == Guard::None))
                    return fail(line, "else without if");
                p.rows.push_back(std::move(row));
            }
        }
        // A for left open in any kind fails the whole compile.
        for (const auto& [kind, open] : loops)
            if (!open.empty()) return fail(0, "for without end in " + kind);
        return true;
    }
};

// ---- running ------------------------------------------------------------------

struct Run {
    // State for one run over a frame. sx and sy turn grid units into pixels, num and text are the
    // slots, i is the loop counter shared by all loops, and in_dots records whether the dot pen is
    // on.
    Run(const KindProgram& program, const LayoutFrame& frame, LayoutSink& out) : p(program), f(frame), sink(out) {}

    const KindProgram& p;
    const LayoutFrame& f;
    LayoutSink& sink;
    double sx = 1.0;
    double sy = 1.0;
    std::vector<double> num;
    // Views into node texts, fixed side words and frame strings, all of which outlive the run.
    std::vector<std::string_view> text;
    int i = 0;
    bool in_dots = false;

    const Node& node(int k) const { return p.nodes[static_cast<std::size_t>(k)]; }

    double scale(Axis a) const { return a == Axis::X ? sx : a == Axis::Y ? sy : 1.0; }

    // Parts are numbered from 1, and k == 0 means part i; a part beyond the frame's lists counts
    // as 1.0.
    double part_w(int k) const {
        const int idx = (k == 0 ? i : k) - 1;
        return idx >= 0 && idx < static_cast<int>(f.part_widths.size()) ? f.part_widths[static_cast<std::size_t>(idx)]
                                                                          : 1.0;
    }
    double part_h(int k) const {
        const int idx = (k == 0 ? i : k) - 1;
        return idx >= 0 && idx < static_cast<int>(f.part_heights.size())
                   ? f.part_heights[static_cast<std::size_t>(idx)]
                   : 1.0;
    }

    // Evaluates a node to a number; condition nodes come out as 1 or 0.
    double value(int k) {
        const Node& n = node(k);
        switch (n.op) {
            case Op::Num: return n.num;
            case Op::Var: return num[static_cast<std::size_t>(n.index)];
            case Op::BigW: return f.W;
            case Op::BigH: return f.H;
            case Op::PartCount: return static_cast<double>(f.parts.size());
            case Op::OwnStub: return f.stub;
            case Op::Index: return i;
            case Op::PartW: return part_w(n.index);
            case Op::PartH: return part_h(n.index);
            case Op::Add: return value(n.kids[0]) + value(n.kids[1]);
            case Op::Sub: return value(n.kids[0]) - value(n.kids[1]);
            case Op::Mul: return value(n.kids[0]) * value(n.kids[1]);
            case Op::Div: return value(n.kids[0]) / value(n.kids[1]);
            case Op::Neg: return -value(n.kids[0]);
            case Op::Max: return tolerant_max(value(n.kids[0]), value(n.kids[1]));
            // A later value replaces the running maximum only when it is larger by more than the
            // tolerance, so near-ties keep the earliest.
            case Op::Max5: {
                double r = value(n.kids[0]);
                for (int k2 = 1; k2 < 5; ++k2) {
                    const double v = value(n.kids[k2]);
                    if (v - r > kTolerance) r = v;
                }
                return r;
            }
            case Op::MaxPx: {
                const double a = value(n.kids[0]);
                const double b = value(n.kids[1]);
                // Compares in pixels along the node's axis but returns the grid value. With sx =
                // 10, the values 2.0 and 2.000000005 differ by -5e-8 px, within tolerance, so 2.0
                // is kept.
                const double s = scale(n.axis);
                return a * s - b * s >= -kTolerance ? a : b;
            }
            default: return truth(k) ? 1.0 : 0.0;
        }
    }

    // Comparisons scale the difference by the node's axis. Example with sy = 20: 3 < 3.000000004
    // gives -8e-8 px, which is not below -1e-7, so the result is false.
    bool truth(int k) {
        const Node& n = node(k);
        switch (n.op) {
            case Op::Var: return num[static_cast<std::size_t>(n.index)] != 0.0;
            case Op::Lt: return (value(n.kids[0]) - value(n.kids[1])) * scale(n.axis) < -kTolerance;
            case Op::Gt: return (value(n.kids[0]) - value(n.kids[1])) * scale(n.axis) > kTolerance;
            case Op::Le: return !((value(n.kids[0]) - value(n.kids[1])) * scale(n.axis) > kTolerance);
            case Op::Ge: return !((value(n.kids[0]) - value(n.kids[1])) * scale(n.axis) < -kTolerance);
            case Op::TextEq:
                // Numeric = and != are exact, without the tolerance.
                if (node(n.kids[0]).type == Type::Number) return value(n.kids[0]) == value(n.kids[1]);
                return words(n.kids[0]) == words(n.kids[1]);
            case Op::TextNe:
                if (node(n.kids[0]).type == Type::Number) return value(n.kids[0]) != value(n.kids[1]);
                return words(n.kids[0]) != words(n.kids[1]);
            case Op::And: return truth(n.kids[0]) && truth(n.kids[1]);
            case Op::Or: return truth(n.kids[0]) || truth(n.kids[1]);
            case Op::Not: return !truth(n.kids[0]);
            default: return value(k) != 0.0;
        }
    }

    // The part's token, 1-based with 0 meaning part i; empty beyond the frame's parts.
    std::string_view part_token(int k) const {
        const int idx = (k == 0 ? i : k) - 1;
        return idx >= 0 && idx < static_cast<int>(f.parts.size()) ? std::string_view(f.parts[static_cast<std::size_t>(idx)])
                                                                   : std::string_view();
    }

    std::string_view words(int k) {
        const Node& n = node(k);
        switch (n.op) {
            case Op::TextLit: return n.text;
            case Op::TextVar: return text[static_cast<std::size_t>(n.index)];
            case Op::Dir:
                // Dk past the end of the frame's directions gives empty text.
                return n.index <= static_cast<int>(f.directions.size())
                           ? std::string_view(f.directions[static_cast<std::size_t>(n.index - 1)])
                           : std::string_view();
            case Op::OwnSide: return f.side;
            case Op::Swap: return swap_side(words(n.kids[0]));
            // mark reads its operand's part number, so mark(opp(P2)) gives the last character of
            // part 2's own token.
            case Op::Mark: return last_char(part_token(node(n.kids[0]).index));
            default: return {};
        }
    }

    // Returns the pixel column and stores the grid column in `grid`. With a base, the base is
    // truncated to a pixel first: f.x = 10, sx = 1.5, base 3 and expr 1 give 14, then 15.5, so 15,
    // where a plain 4 would give 16.
    int column(const Coord& c, double& grid) {
        const double v = value(c.expr);
        if (c.base >= 0) {
            const double b = value(c.base);
            grid = b + v;
            return to_pixel(to_pixel(f.x + b * sx) + v * sx + c.px);
        }
        grid = v;
        return to_pixel(f.x + v * sx + c.px);
    }
    // Works like column along y, using f.y and sy.
    int row(const Coord& c, double& grid) {
        const double v = value(c.expr);
        if (c.base >= 0) {
            const double b = value(c.base);
            grid = b + v;
            return to_pixel(to_pixel(f.y + b * sy) + v * sy + c.px);
        }
        grid = v;
        return to_pixel(f.y + v * sy + c.px);
    }

    // Sends a pen-width step: width 0 outside dot runs and width 5 during them.
    void pen(int width) {
        LayoutStep s;
        s.kind = LayoutStep::Kind::PenWidth;
        s.a[0] = width;
        sink.step(s);
    }
    void end_dots() {
        if (in_dots) {
            pen(0);
            in_dots = false;
        }
    }

    bool branch_holds(const Branch& b) const {
        if (!b.end.empty() && b.end != f.end_mark) return false;
        if (b.stub >= 0 && b.stub != f.stub) return false;
        if (!b.side.empty() && b.side != f.side) return false;
        return true;
    }

    // Runs the rows once from the top, after zeroing the slots and setting pen 0. A row whose
    // branch fails is skipped without touching the if/else state, and a skipped for also skips its
    // body through jump.
    void execute() {
        num.assign(static_cast<std::size_t>(p.numeric_slots), 0.0);
        text.assign(static_cast<std::size_t>(p.text_slots), std::string_view());
        pen(0);
        // chain_taken records whether some arm of the current if chain ran; arm is the outcome
        // that ditto rows reuse.
        bool chain_taken = false;
        bool arm = true;
        struct Loop {
            int row;
            int last;
        };
        std::vector<Loop> loops;
        const int count = static_cast<int>(p.rows.size());
        for (int pc = 0; pc < count; ++pc) {
            const Row& r = p.rows[static_cast<std::size_t>(pc)];
            // End rows ignore branch and guard. They act only when the innermost active loop is
            // theirs, so the end of a skipped for falls through.
            if (r.op == RowOp::End) {
                if (!loops.empty() && loops.back().row == r.jump) {
                    // Runs through last inclusive: first 1 and last 3 run the body with i = 1, 2,
                    // 3. i keeps its final value afterwards.
                    if (i < loops.back().last) {
                        ++i;
                        pc = r.jump;  // the row after the for
                    } else {
                        loops.pop_back();
                    }
                }
                continue;
            }
            if (!branch_holds(r.branch)) {
                // Setting pc to jump - 1, followed by the loop's ++pc, lands on the row after the
                // matching end.
                if (r.op == RowOp::For) pc = r.jump - 1;
                continue;
            }
            switch (r.guard) {
                case Guard::None: arm = true; break;
                case Guard::If:
                    arm = truth(r.cond);
                    chain_taken = arm;
                    break;
                case Guard::ElseIf:
                    arm = !chain_taken && truth(r.cond);
                    chain_taken = chain_taken || arm;
                    break;
                case Guard::Else:
                    arm = !chain_taken;
                    chain_taken = true;
                    break;
                case Guard::Ditto: break;
            }
            if (!arm) {
                if (r.op == RowOp::For) pc = r.jump - 1;
                continue;
            }
            switch (r.op) {
                case RowOp::Let: num[static_cast<std::size_t>(r.slot)] = value(r.expr); break;
                case RowOp::Set: text[static_cast<std::size_t>(r.slot)] = words(r.expr); break;
                case RowOp::For: {
                    // The bounds are rounded to the nearest integer, and first > last skips the
                    // body.
                    const int first = static_cast<int>(std::lround(value(r.expr)));
                    const int last = static_cast<int>(std::lround(value(r.expr2)));
                    if (first > last) {
                        pc = r.jump - 1;
                        break;
                    }
                    loops.push_back({pc, last});
                    i = first;
                    break;
                }
                case RowOp::HLine:
                case RowOp::VLine: {
                    // A line closes any dot run, so it is drawn with pen 0.
                    end_dots();
                    LayoutStep s;
                    s.kind = r.op == RowOp::HLine ? LayoutStep::Kind::HLine : LayoutStep::Kind::VLine;
                    if (r.op == RowOp::HLine) {
                        // HLine steps carry y in a[2] and the two x ends in a[0] and a[1]; VLine
                        // steps carry x in a[0] and the two ys in a[1] and a[2]. g holds the same
                        // positions in grid units.
                        s.a[2] = row(r.c[0], s.g[2]);
                        s.a[0] = column(r.c[1], s.g[0]);
                        s.a[1] = column(r.c[2], s.g[1]);
                    } else {
                        s.a[0] = column(r.c[0], s.g[0]);
                        s.a[1] = row(r.c[1], s.g[1]);
                        s.a[2] = row(r.c[2], s.g[2]);
                    }
                    sink.step(s);
                    break;
                }
                case RowOp::Dot: {
                    if (!in_dots) {
                        pen(5);
                        in_dots = true;
                    }
                    LayoutStep s;
                    s.kind = LayoutStep::Kind::Dot;
                    s.a[0] = column(r.c[0], s.g[0]);
                    s.a[1] = row(r.c[1], s.g[1]);
                    sink.step(s);
                    break;
                }
                case RowOp::Box: {
                    end_dots();
                    LayoutStep s;
                    s.kind = LayoutStep::Kind::Part;
                    const Node& tok = node(r.token);
                    // Part number 0, from Pi or opp(Pi), resolves to the loop counter.
                    const int index = tok.index == 0 ? i : tok.index;
                    s.part = index;
                    if (tok.op == Op::Opp) s.token = opposite_terminal(part_token(tok.index));
                    else s.token = std::string(part_token(tok.index));
                    s.a[0] = column(r.c[0], s.g[0]);
                    s.a[1] = row(r.c[1], s.g[1]);
                    s.gw = value(r.w);
                    s.gh = value(r.h);
                    // Pixel sizes are scaled but not truncated.
                    s.w = s.gw * sx;
                    s.h = s.gh * sy;
                    if (r.side >= 0) {
                        s.side_given = true;
                        s.side = std::string(words(r.side));
                    }
                    if (r.stub >= 0) {
                        s.stub_given = true;
                        s.stub = static_cast<int>(std::lround(value(r.stub)));
                    }
                    sink.step(s);
                    break;
                }
                case RowOp::End: break;
            }
        }
        // Closes a trailing dot run, so the sink ends with pen 0.
        end_dots();
    }
};

}  // namespace

struct LayoutLibrary::Impl {
    std::unordered_map<std::string, std::unique_ptr<KindProgram>> programs;
};

LayoutLibrary::LayoutLibrary() : impl_(std::make_unique<Impl>()) {}
LayoutLibrary::~LayoutLibrary() = default;

// The built-in tables in compile order; the library's kind order follows each kind's first
// appearance in this list.
std::vector<std::string_view> layout_tables() {
    return {tables::layouts_staircase(),      tables::layouts_single(),       tables::layouts_pair_theta(),
            tables::layouts_pair_a(),         tables::layouts_pair_m(),       tables::layouts_pair_shch(),
            tables::layouts_pair_acute(),     tables::layouts_pair_z(),       tables::layouts_pair_ang(),
            tables::layouts_pair_phi(),       tables::layouts_pair_stacked(), tables::layouts_pair_three_rows(),
            tables::layouts_pair_bottom(),    tables::layouts_pair_meet(),    tables::layouts_side_word()};
}

// Returns nullptr and the first error's message when any table fails to compile.
std::unique_ptr<LayoutLibrary> LayoutLibrary::compile(std::span<const std::string_view> tables, std::string* error) {
    std::unique_ptr<LayoutLibrary> lib(new LayoutLibrary());
    Compiler c;
    if (!c.compile(tables, lib->impl_->programs, lib->kinds_)) {
        if (error) *error = c.error;
        return nullptr;
    }
    return lib;
}

const LayoutLibrary& LayoutLibrary::instance() {
    // Compiled once on first use. A faulty built-in table prints its message to stderr and aborts.
    static const std::unique_ptr<LayoutLibrary> lib = [] {
        const std::vector<std::string_view> tables = layout_tables();
        std::string error;
        std::unique_ptr<LayoutLibrary> l = compile(tables, &error);
        if (!l) {
            std::fprintf(stderr, "layout tables: %s\n", error.c_str());
            std::abort();
        }
        return l;
    }();
    return *lib;
}

const KindProgram* LayoutLibrary::find(std::string_view kind) const {
    auto it = impl_->programs.find(std::string(kind));
    return it == impl_->programs.end() ? nullptr : it->second.get();
}

bool LayoutLibrary::has_kind(std::string_view kind) const { return find(kind) != nullptr; }

// The highest part number any expression of the kind names, or 0 for an unknown kind.
int LayoutLibrary::parts_read(std::string_view kind) const {
    const KindProgram* p = find(kind);
    return p ? p->parts_read : 0;
}

// True when some row filters on ∧ and none filters on ∨.
bool LayoutLibrary::single_ended(std::string_view kind) const {
    const KindProgram* p = find(kind);
    return p && p->has_up && !p->has_down;
}

// Evaluates a lone expression outside any program: no let names exist, and i is 0, so Wi and Hi
// fall back to 1.0. An unparseable or non-size expression gives nullopt.
std::optional<double> evaluate_size(std::string_view expression, const LayoutFrame& frame) {
    KindProgram p;
    std::unordered_map<std::string, Symbol> symbols;
    Parser parser(p, symbols);
    std::string error;
    const int n = parser.parse(expression, error);
    if (n < 0 || p.nodes[static_cast<std::size_t>(n)].type != Type::Number) return std::nullopt;
    struct Nothing : LayoutSink {
        void step(const LayoutStep&) override {}
    } nothing;
    Run run(p, frame, nothing);
    // Grid to pixels: W = 4 and w = 120 give sx = 30; when W is not positive, w itself is the
    // scale.
    run.sx = frame.W > 0.0 ? frame.w / frame.W : frame.w;
    run.sy = frame.H > 0.0 ? frame.h / frame.H : frame.h;
    return run.value(n);
}

// Unknown kinds report a default orientation; otherwise the flags say whether rows filter on end
// marks, stub or side.
LayoutLibrary::Orientation LayoutLibrary::orientation(std::string_view kind) const {
    const KindProgram* p = find(kind);
    if (!p) return {};
    return {p->has_up || p->has_down, p->by_stub, p->by_side};
}

LayoutResult LayoutLibrary::run(std::string_view kind, const LayoutFrame& frame, LayoutSink& sink) const {
    const KindProgram* p = find(kind);
    if (!p) return LayoutResult::UnknownKind;
    // Refuses a frame with fewer parts than parts_read before any step is sent.
    if (static_cast<int>(frame.parts.size()) < p->parts_read) return LayoutResult::TooFewParts;
    Run run(*p, frame, sink);
    run.sx = frame.W > 0.0 ? frame.w / frame.W : frame.w;
    run.sy = frame.H > 0.0 ? frame.h / frame.H : frame.h;
    run.execute();
    return LayoutResult::Drawn;
}

}  // namespace vt::layout
