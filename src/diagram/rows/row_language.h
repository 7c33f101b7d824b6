// The one language in which every pattern table of the diagram writes its
// rows: the builder's own passes (virtual source, degenerate, dangling-part,
// cross and rework tables) and the two three-terminal passes. A row is a
// condition on the texts a pass computes for the candidate under test, and
// what a match makes: the merge operator, the parts, the directions, the
// width and height, and the rewrite of every net. A row is parsed once, when
// its table is read, into the structures below; the passes then only
// evaluate them.
//
// Which names a row may use is its table's vocabulary: every text the pass
// computes sits in one numbered slot of the pass's token sheet, and a parsed
// token expression is a slot plus what is done to its text. The single and
// pair passes compute far tokens X(E1○) and third tokens T(a,b) and offer
// flags such as wire(E1○,E2○); the builder's tables name plain tokens (X○, A,
// op) and elements whose ports they write E○, C∧.
//
// Notation:
//   condition  literals joined by " ∧ ", or bracketed conjunctions joined by " ∨ "
//   literal    t≠"" (t is not empty)  s=t  s="text"  s="" (empty)
//              s⇄t (s≠"", t≠"" and ~s=t)  k∋t (net k holds t)
//              a flag such as wire(E1○,E2○) or meet(~A,E○), ¬ before a flag for 0
//   token      a name of the vocabulary, or "text" (that text itself); ~ before
//              it for the other terminal of its element (∧ and ∨ exchanged;
//              "※§※" for an empty text or a port); [m→n] after it for every
//              m in its text made n, done before the ~
//   size       W(t), H(t) (the size of t's element), max(size, size, ...) of two
//              to five sizes, numbers, joined by + and -; evaluated left to right
//              as written (the order of a sum and of a maximum's operands is
//              part of the row)
//   parts      token expressions separated by ","
//   dirs       direction words separated by ","; one list per alternative of
//              the condition, separated by " | "
//   rewrite    old→new pairs separated by ","; calls separated by ";"; new is a
//              token expression or "—" for a removal
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram_types.h"

namespace vt::rows {

// A parsed term: a name with optional bracketed arguments, after `flips`
// applications of ~. "~X(E1○)" is {flips 1, "X", [{0, "E1○"}]}.
struct Term {
    int flips = 0;
    std::string name;
    std::vector<Term> args;
    bool call = false;  // written with brackets
    std::string from_mark, to_mark;  // [m→n], "" when not written
};

// A token expression: the text in `slot` of the sheet (or the literal text),
// every from_mark in it made to_mark, then through `flips` ~.
struct TokenExpr {
    int slot = -1;
    int flips = 0;
    bool literal = false;
    std::string text = {};           // the literal's text
    std::string from_mark = {}, to_mark = {};  // empty: no replacement
    friend bool operator==(const TokenExpr&, const TokenExpr&) = default;
};

enum class LiteralKind {
    NotEmpty,   // a≠""
    Equal,      // a=b (b may be a literal text, "" among them)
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
    bool subtracted = false;         // an operand of a Sum written after "-"
    friend bool operator==(const SizeExpr&, const SizeExpr&) = default;
};

struct Substitution {
    TokenExpr old_token;
    TokenExpr new_token;  // slot -1 and no literal: the token is removed
    bool removes() const { return new_token.slot < 0 && !new_token.literal; }
    friend bool operator==(const Substitution&, const Substitution&) = default;
};

// One call of the substitution: at most five pairs.
using RewriteCall = std::vector<Substitution>;
inline constexpr std::size_t MAX_PAIRS_PER_CALL = 5;

// What a table's rows may name.
class Vocabulary {
public:
    virtual ~Vocabulary() = default;
    // The slot of a token term (its ~ and [m→n] already taken off), or -1.
    virtual int token_slot(const Term& term) const = 0;
    // The slot of a token whose element is the one named ("E1" in W(E1)): its
    // size is the element's size. -1 when the name is no element of the table.
    virtual int element_slot(std::string_view name) const = 0;
    // A flag literal (Flag or Meet) for a term such as wire(E1○,E2○), or nullopt.
    virtual std::optional<Literal> flag(const Term& term) const = 0;
    // True for the slots of the new composite's terminals, which no old side names.
    virtual bool is_new_terminal(int slot) const = 0;
    // Whether a rewrite may write this token. By default only the new
    // composite's terminals, plain.
    virtual bool may_write(const TokenExpr& t) const {
        return !t.literal && t.flips == 0 && t.from_mark.empty() && is_new_terminal(t.slot);
    }
    // Whether rows may test the net under test (k∋t).
    virtual bool has_net_under_test() const { return false; }
};

// A vocabulary of plain names: tokens the pass binds by name, and elements
// whose terminals the rows write as the element's name followed by a mark
// (E○, C∧). The elements a match makes are new terminals; a rewrite may write
// any token.
class NamedVocabulary final : public Vocabulary {
public:
    struct Element {
        std::string name;
        std::vector<std::string> marks;  // the terminals the rows may name, in slot order
        bool made = false;               // the composite the match makes
    };
    NamedVocabulary(std::vector<std::string> tokens, std::vector<Element> elements);

    int token_slot(const Term& term) const override;
    int element_slot(std::string_view name) const override;
    std::optional<Literal> flag(const Term&) const override { return std::nullopt; }
    bool is_new_terminal(int slot) const override;
    bool may_write(const TokenExpr&) const override { return true; }

    // Slots of the sheet, and the name written for each.
    std::size_t size() const { return names_.size(); }
    int slot(std::string_view name) const;
    const std::string& slot_name(int slot) const { return names_[static_cast<std::size_t>(slot)]; }

    // A fresh sheet, every slot empty.
    std::vector<std::string> sheet() const { return std::vector<std::string>(names_.size()); }
    // Binds a token by name (a name the vocabulary does not hold is a fault of the pass).
    void bind(std::vector<std::string>& sheet, std::string_view token, std::string value) const;
    // Binds an element: each of its terminals is the name followed by its mark
    // (every terminal empty for an empty name).
    void bind_element(std::vector<std::string>& sheet, std::string_view element, std::string_view name) const;

private:
    std::vector<std::string> names_;
    std::vector<Element> elements_;
    std::vector<int> first_slot_;  // per element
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

// The text of a token expression on a sheet: the slot's text (or the literal),
// its marks replaced, then through ~ as often as written (opposite_terminal;
// "※§※" for an empty text or a port).
std::string token_text(const TokenExpr& t, const std::vector<std::string>& sheet);

// The value of a size formula: W and H of a token look its element up in the
// table (1 for a real element), sums run left to right, a max of two values
// keeps the first unless the second is larger by more than 1e-7, and a max of
// three to five scans them in order in the same way.
double evaluate_size(const SizeExpr& e, const std::vector<std::string>& sheet, const CompositeTable& table);

// Every token expression the formula measures, in order of writing.
void size_tokens(const SizeExpr& e, std::vector<TokenExpr>& out);

}  // namespace vt::rows
