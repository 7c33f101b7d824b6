// The small language in which the three-terminal pattern tables write their
// rows: token expressions, conditions, width and height formulas, parts and
// rewrites. A row is parsed once, when its table is read, into the structures
// below; the passes then only evaluate them.
//
// Token expressions name the texts a pass computes for the element (or pair)
// under test: ports such as E1○, far tokens X(E1○), third tokens T(a,b), the
// new composite's terminals C∧ and C∨, and ~t, the other terminal of t's
// element. Which names exist is the pass's own vocabulary: every computed
// text sits in one numbered slot of the pass's token sheet, and a parsed
// expression is a slot plus the number of ~ applied to it.
//
// Notation (one pass may leave some of it out):
//   condition  literals joined by " ∧ ", or bracketed conjunctions joined by " ∨ "
//   literal    t≠""  s=t  s⇄t (s≠"", t≠"" and ~s=t)  k∋t (net k holds t)
//              a flag such as wire(E1○,E2○) or meet(~A,E○), ¬ before a flag for 0
//   size       sum of W(t), H(t), max(size, size, ...) and numbers, left to right
//   parts      token expressions separated by ","
//   rewrite    old→new pairs separated by ","; calls separated by ";"; new is a
//              new terminal (C∧ ...) or "—" for a removal
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram_types.h"

namespace vt::patterns {

// A parsed term: a name with optional bracketed arguments, after `flips`
// applications of ~. "~X(E1○)" is {flips 1, "X", [{0, "E1○"}]}.
struct Term {
    int flips = 0;
    std::string name;
    std::vector<Term> args;
    bool call = false;  // written with brackets
};

// A token expression: the text in `slot` of the sheet, through `flips` ~.
struct TokenExpr {
    int slot = -1;
    int flips = 0;
    friend bool operator==(const TokenExpr&, const TokenExpr&) = default;
};

enum class LiteralKind {
    NotEmpty,   // a≠""
    Equal,      // a=b
    Opposites,  // a⇄b: a≠"", b≠"", ~a=b, tested in that order
    Flag,       // a flag of the pass's facts, by number
    NetHolds,   // k∋a: the net under test holds a
    Meet,       // meet(a,b): some net holds both
};

struct Literal {
    LiteralKind kind = LiteralKind::NotEmpty;
    TokenExpr a, b;
    int flag = -1;         // Flag: the fact's number; Meet: the section's flag number
    bool expected = true;  // Flag: false when written with ¬
    friend bool operator==(const Literal&, const Literal&) = default;
};

using Conjunction = std::vector<Literal>;

// One conjunction, or (in a few rows) alternatives tried in order.
struct Condition {
    std::vector<Conjunction> alternatives;
    friend bool operator==(const Condition&, const Condition&) = default;
};

struct SizeExpr {
    enum class Kind { Constant, Width, Height, Sum, Max };
    Kind kind = Kind::Constant;
    double constant = 0;
    TokenExpr token;                 // Width, Height
    std::vector<SizeExpr> operands;  // Sum, Max
    friend bool operator==(const SizeExpr&, const SizeExpr&) = default;
};

struct Substitution {
    TokenExpr old_token;
    int new_slot = -1;  // -1: the token is removed
    friend bool operator==(const Substitution&, const Substitution&) = default;
};

// One call of the substitution: at most five pairs.
using RewriteCall = std::vector<Substitution>;
inline constexpr std::size_t MAX_PAIRS_PER_CALL = 5;

// What a pass's rows may name.
class Vocabulary {
public:
    virtual ~Vocabulary() = default;
    // The slot of a token term (its ~ already taken off), or -1.
    virtual int token_slot(const Term& term) const = 0;
    // The slot of a token whose element is the one named ("E1" in W(E1)): its
    // size is the element's size. -1 when the name is no element of the pass.
    virtual int element_slot(std::string_view name) const = 0;
    // A flag literal (Flag or Meet) for a term such as wire(E1○,E2○), or nullopt.
    virtual std::optional<Literal> flag(const Term& term) const = 0;
    // True for the slots of the new composite's terminals (the new side of a rewrite).
    virtual bool is_new_terminal(int slot) const = 0;
    // Whether rows may test the net under test (k∋t).
    virtual bool has_net_under_test() const { return false; }
};

// Parsers. Each answers nullopt on a text it cannot read and says why in `error`.
std::optional<Term> parse_term(std::string_view text, std::string* error = nullptr);
std::optional<TokenExpr> parse_token(std::string_view text, const Vocabulary& v, std::string* error = nullptr);
std::optional<Condition> parse_condition(std::string_view text, const Vocabulary& v, std::string* error = nullptr);
std::optional<SizeExpr> parse_size(std::string_view text, const Vocabulary& v, std::string* error = nullptr);
std::optional<std::vector<TokenExpr>> parse_token_list(std::string_view text, const Vocabulary& v,
                                                       std::string* error = nullptr);
// Calls longer than five pairs are split, in order, into calls of five.
std::optional<std::vector<RewriteCall>> parse_rewrite(std::string_view text, const Vocabulary& v,
                                                      std::string* error = nullptr);

// The text of a token expression on a sheet: the slot's text through ~ as often
// as written (opposite_terminal; "※§※" for an empty text or a port).
std::string token_text(const TokenExpr& t, const std::vector<std::string>& sheet);

// The value of a size formula: W and H of a token look its element up in the
// table (1 for a real element), sums run left to right, a max of two values
// keeps the first unless the second is larger by more than 1e-7, and a max of
// three to five scans them in order in the same way.
double evaluate_size(const SizeExpr& e, const std::vector<std::string>& sheet, const CompositeTable& table);

// Every token expression the formula measures, in order of writing.
void size_tokens(const SizeExpr& e, std::vector<TokenExpr>& out);

}  // namespace vt::patterns
