/*
 * Reads the text cells of pattern rows (conditions, sizes, token lists and rewrites) into the row
 * engine's structures, and later reads token texts and sizes back from a filled token sheet. A
 * cell goes through lex, which splits UTF-8 text into lexemes, and then through the
 * recursive-descent Parser. The run helper drives the Parser and returns nothing if lexing or any
 * parse step failed. The Parser turns names into sheet slots through a Vocabulary. NamedVocabulary
 * numbers its given token names first, then each element's name joined with each of its marks, and
 * binds values into a sheet by those same slots.
 */
#include "diagram/rows/row_language.h"

#include <charconv>

#include "analysis/nets.h"
#include "core/text.h"
#include "diagram/tokens.h"

namespace vt::rows {
namespace {

// And and Or are never made by symbol(); they come from words equal to MARK_UP or MARK_DOWN. End
// always closes a lexeme list.
enum class Lex {
    Word, Open, Close, Comma, Tilde, Plus, Minus, Equal, NotEqual, Swap, Not, Arrow, Holds, Dash,
    Text, And, Or, Semicolon, Bar, BracketOpen, BracketClose, End,
};

struct Lexeme {
    Lex kind = Lex::End;
    std::string text;
};

// Blanks are space, tab and the ideographic space U+3000; each one ends a word.
bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Each of these characters is a lexeme of its own, even inside a run of letters, so "a-b" splits
// into three lexemes; any other character joins the current word.
std::optional<Lex> symbol(char32_t c) {
    switch (c) {
        case U'(': return Lex::Open;
        case U')': return Lex::Close;
        case U',': return Lex::Comma;
        case U'~': return Lex::Tilde;
        case U'+': return Lex::Plus;
        case U'-': return Lex::Minus;
        case U'[': return Lex::BracketOpen;
        case U']': return Lex::BracketClose;
        case U'=': return Lex::Equal;
        case U';': return Lex::Semicolon;
        case U'|': return Lex::Bar;
        case U'\u2260': return Lex::NotEqual;  // ≠
        case U'\u21C4': return Lex::Swap;      // ⇄
        case U'\u00AC': return Lex::Not;       // ¬
        case U'\u2192': return Lex::Arrow;     // →
        case U'\u220B': return Lex::Holds;     // ∋
        case U'\u2014': return Lex::Dash;      // —
        default: return std::nullopt;
    }
}

// Splits a cell into lexemes. A word is a run of characters that are neither
// blanks nor symbols; a word that is a lone "∧" or "∨" joins literals, while
// "C∧" stays one word. A quoted text is one lexeme, its quotes taken off.
std::optional<std::vector<Lexeme>> lex(std::string_view text, std::string* error) {
    std::vector<Lexeme> out;
    std::string word;
    // The current word is flushed before each blank, quote and symbol, and once at the end, so an
    // empty word never becomes a lexeme.
    auto flush = [&] {
        if (word.empty()) return;
        Lexeme l{Lex::Word, word};
        if (word == MARK_UP) l.kind = Lex::And;
        if (word == MARK_DOWN) l.kind = Lex::Or;
        out.push_back(std::move(l));
        word.clear();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t len = 1;
        // The decoder gives the code point and sets len to its byte length; one bad sequence
        // rejects the whole cell.
        const std::optional<char32_t> c = decode_utf8_char(text, pos, len);
        if (!c) {
            if (error) *error = "not UTF-8";
            return std::nullopt;
        }
        if (is_space(*c)) {
            flush();
        } else if (*c == U'"') {
            flush();
            // A quoted text runs to the next quote byte with no escape, so it cannot hold a quote
            // itself. Two quotes in a row give an empty Text lexeme, which is the form literal()
            // expects after ≠.
            const std::size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) {
                if (error) *error = "a quote that is never closed";
                return std::nullopt;
            }
            out.push_back({Lex::Text, std::string(text.substr(pos + 1, close - pos - 1))});
            // len is set to span from the opening quote through the closing one, so pos moves past
            // the whole text.
            len = close + 1 - pos;
        } else if (const std::optional<Lex> s = symbol(*c)) {
            flush();
            out.push_back({*s, std::string(text.substr(pos, len))});
        } else {
            word += text.substr(pos, len);
        }
        pos += len;
    }
    flush();
    // at() and next() rely on this End lexeme: reading stops there and never runs past the vector.
    out.push_back({Lex::End, ""});
    return out;
}

// Recursive descent over the lexemes, with pos_ as the read position. Each reader returns nullopt
// on failure, and failed_ stays set so that run drops the result.
class Parser {
public:
    Parser(std::vector<Lexeme> lexemes, const Vocabulary* v, std::string* error)
        : l_(std::move(lexemes)), v_(v), error_(error) {}

    bool failed() const { return failed_; }

    bool at(Lex k) const { return l_[pos_].kind == k; }
    bool at_word(std::string_view w) const { return at(Lex::Word) && l_[pos_].text == w; }
    // Returns the current lexeme and moves on, except at the last one (End), where pos_ stays;
    // repeated calls at the end keep returning End.
    const Lexeme& next() { return l_[pos_ < l_.size() - 1 ? pos_++ : pos_]; }

    bool expect(Lex k, std::string_view what) {
        if (at(k)) {
            next();
            return true;
        }
        return fail(std::string("expected ") + std::string(what));
    }

    // Only the first failure writes the message, naming the lexeme where reading stopped; later
    // failures only keep failed_ set.
    bool fail(std::string why) {
        if (!failed_ && error_) {
            *error_ = why + " at \"" + l_[pos_].text + "\"";
        }
        failed_ = true;
        return false;
    }

    // Succeeds only when every lexeme before End has been read.
    bool end() { return at(Lex::End) || fail("unexpected text"); }

    // The items of a bracket after its "(": each read by `item`, separated by
    // commas, up to and with the ")".
    template <class Item, class ReadItem>
    bool comma_list(std::vector<Item>& out, ReadItem item) {
        // For "f(a, b)" this is entered after "(": it reads a, sees the comma, reads b, and then
        // requires ")".
        while (true) {
            std::optional<Item> one = item();
            if (!one) return false;
            out.push_back(std::move(*one));
            if (!at(Lex::Comma)) return expect(Lex::Close, "\")\"");
            next();
        }
    }

    // Reads any number of ~ (counted in flips), a name, optional call arguments, and an optional
    // [from→to] mark replacement. For example, "~~X(E○)[∧→∨]" gives flips 2, name X, a call with
    // the one argument E○, and the marks ∧ and ∨.
    std::optional<Term> term() {
        Term t;
        while (at(Lex::Tilde)) {
            next();
            ++t.flips;
        }
        if (!at(Lex::Word)) {
            fail("expected a name");
            return std::nullopt;
        }
        t.name = next().text;
        if (at(Lex::Open)) {
            next();
            t.call = true;
            if (!comma_list(t.args, [this] { return term(); })) return std::nullopt;
        }
        if (at(Lex::BracketOpen)) {
            next();
            // A lone ∧ or ∨ is read as a joining word elsewhere; here it is a mark.
            auto at_mark = [&] { return at(Lex::Word) || at(Lex::And) || at(Lex::Or); };
            if (!at_mark()) return fail_term("expected the mark to replace");
            t.from_mark = next().text;
            if (!expect(Lex::Arrow, "\"→\"")) return std::nullopt;
            if (!at_mark()) return fail_term("expected the new mark");
            t.to_mark = next().text;
            if (!expect(Lex::BracketClose, "\"]\"")) return std::nullopt;
        }
        return t;
    }

    std::optional<Term> fail_term(std::string why) {
        fail(std::move(why));
        return std::nullopt;
    }

    // The slot of a term as the vocabulary names it, its ~ and replacement set aside.
    int slot_of(const Term& t) const {
        // Only the name and the call shape reach the vocabulary, so a flipped or replaced term
        // finds the same slot as its bare form.
        Term bare = t;
        bare.flips = 0;
        bare.from_mark.clear();
        bare.to_mark.clear();
        return v_->token_slot(bare);
    }

    std::optional<TokenExpr> token_of(const Term& t) {
        const int slot = slot_of(t);
        if (slot < 0) {
            fail("no such token");
            return std::nullopt;
        }
        return TokenExpr{slot, t.flips, false, {}, t.from_mark, t.to_mark};
    }

    // A token: a term of the vocabulary or a quoted text, each after any ~.
    std::optional<TokenExpr> token() {
        // Looks past the tildes without consuming them, to see whether a quoted text follows. Only
        // in that case are the tildes counted here; otherwise term() reads them itself.
        std::size_t tildes = pos_;
        while (l_[tildes].kind == Lex::Tilde) ++tildes;
        if (l_[tildes].kind == Lex::Text) {
            TokenExpr t;
            t.flips = static_cast<int>(tildes - pos_);
            pos_ = tildes;
            t.literal = true;
            t.text = next().text;
            return t;
        }
        std::optional<Term> t = term();
        if (!t) return std::nullopt;
        return token_of(*t);
    }

    // The literal forms are: ¬ followed by a flag, k ∋ token, term ≠ "", term = token, term ⇄
    // token, and otherwise a flag named by the term.
    std::optional<Literal> literal() {
        if (at(Lex::Not)) {
            next();
            std::optional<Term> t = term();
            if (!t) return std::nullopt;
            std::optional<Literal> f = v_->flag(*t);
            if (!f || f->kind != LiteralKind::Flag) {
                fail("¬ before no flag");
                return std::nullopt;
            }
            f->expected = false;
            return f;
        }
        // "k" means the net under test only when ∋ follows. Reading l_[pos_ + 1] stays in range
        // because the current lexeme is a Word, so End still lies ahead.
        if (at_word("k") && l_[pos_ + 1].kind == Lex::Holds) {
            if (!v_->has_net_under_test()) {
                fail("no net under test");
                return std::nullopt;
            }
            next();
            next();
            std::optional<TokenExpr> a = token();
            if (!a) return std::nullopt;
            return Literal{LiteralKind::NetHolds, *a, {}, -1, true};
        }
        std::optional<Term> t = term();
        if (!t) return std::nullopt;
        if (at(Lex::NotEqual)) {
            next();
            // Only the empty quoted text may follow ≠; for example, "E○ ≠ x" fails here.
            if (!at(Lex::Text) || !l_[pos_].text.empty()) {
                fail("expected \"\"");
                return std::nullopt;
            }
            next();
            std::optional<TokenExpr> a = token_of(*t);
            if (!a) return std::nullopt;
            return Literal{LiteralKind::NotEmpty, *a, {}, -1, true};
        }
        if (at(Lex::Equal) || at(Lex::Swap)) {
            const LiteralKind kind = at(Lex::Equal) ? LiteralKind::Equal : LiteralKind::Opposites;
            next();
            std::optional<TokenExpr> a = token_of(*t);
            if (!a) return std::nullopt;
            std::optional<TokenExpr> b = token();
            if (!b) return std::nullopt;
            return Literal{kind, *a, *b, -1, true};
        }
        // Any term that is not followed by a comparison must be a flag of the vocabulary. The
        // failure is recorded, so run discards the result.
        std::optional<Literal> f = v_->flag(*t);
        if (!f) fail("no such flag");
        return f;
    }

    // A conjunction is a run of literals joined by lone ∧ words.
    std::optional<Conjunction> conjunction() {
        Conjunction c;
        while (true) {
            std::optional<Literal> lit = literal();
            if (!lit) return std::nullopt;
            c.push_back(*lit);
            if (!at(Lex::And)) return c;
            next();
        }
    }

    // A condition is either one bare conjunction, or parenthesised alternatives joined by ∨. "(a ∧
    // b) ∨ (c)" gives two alternatives, while "a ∨ b" fails at end() with "unexpected text".
    std::optional<Condition> condition() {
        Condition c;
        if (!at(Lex::Open)) {
            std::optional<Conjunction> only = conjunction();
            if (!only) return std::nullopt;
            c.alternatives.push_back(std::move(*only));
            if (!end()) return std::nullopt;
            return c;
        }
        while (true) {
            if (!expect(Lex::Open, "\"(\"")) return std::nullopt;
            std::optional<Conjunction> alt = conjunction();
            if (!alt) return std::nullopt;
            if (!expect(Lex::Close, "\")\"")) return std::nullopt;
            c.alternatives.push_back(std::move(*alt));
            if (!at(Lex::Or)) break;
            next();
        }
        if (!end()) return std::nullopt;
        return c;
    }

    // A size term is a number, W(term), H(term), or max(...) over two to five sums.
    std::optional<SizeExpr> size_term() {
        if (!at(Lex::Word)) {
            fail("expected a size term");
            return std::nullopt;
        }
        const std::string word = l_[pos_].text;
        double value = 0;
        // The whole word must read as a double: "1.5" becomes the constant 1.5, while "2px" falls
        // through to the checks below. A leading minus is lexed as Minus, so a negative value can
        // only come from subtracting within a sum.
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec == std::errc() && ptr == word.data() + word.size()) {
            next();
            SizeExpr e;
            e.kind = SizeExpr::Kind::Constant;
            e.constant = value;
            return e;
        }
        if (word == "W" || word == "H") {
            next();
            if (!expect(Lex::Open, "\"(\"")) return std::nullopt;
            std::optional<Term> t = term();
            if (!t) return std::nullopt;
            if (!expect(Lex::Close, "\")\"")) return std::nullopt;
            SizeExpr e;
            e.kind = word == "W" ? SizeExpr::Kind::Width : SizeExpr::Kind::Height;
            int slot = slot_of(*t);
            // If a plain name names no token but does name an element, the slot of that element's
            // first mark is measured.
            if (slot < 0 && t->flips == 0 && !t->call && t->from_mark.empty()) slot = v_->element_slot(t->name);
            if (slot < 0) {
                fail("nothing to measure");
                return std::nullopt;
            }
            e.token = TokenExpr{slot, t->flips, false, {}, t->from_mark, t->to_mark};
            return e;
        }
        if (word == "max") {
            next();
            if (!expect(Lex::Open, "\"(\"")) return std::nullopt;
            SizeExpr e;
            e.kind = SizeExpr::Kind::Max;
            if (!comma_list(e.operands, [this] { return sum(); })) return std::nullopt;
            // evaluate_size keeps at most five values for a max, which is why the count is bounded
            // here.
            if (e.operands.size() < 2 || e.operands.size() > 5) {
                fail("a max of two to five values");
                return std::nullopt;
            }
            return e;
        }
        fail("expected W, H, max or a number");
        return std::nullopt;
    }

    // "W(A) + 2 - H(B)" gives a Sum of three operands with only the last one subtracted; the first
    // operand is never subtracted. A sum of a single term is returned as that term itself.
    std::optional<SizeExpr> sum() {
        SizeExpr e;
        e.kind = SizeExpr::Kind::Sum;
        bool subtracted = false;
        while (true) {
            std::optional<SizeExpr> t = size_term();
            if (!t) return std::nullopt;
            t->subtracted = subtracted;
            e.operands.push_back(std::move(*t));
            if (!at(Lex::Plus) && !at(Lex::Minus)) break;
            subtracted = at(Lex::Minus);
            next();
        }
        if (e.operands.size() == 1) return std::move(e.operands.front());
        return e;
    }

    // The token list must fill the whole cell, as comma-separated tokens.
    std::optional<std::vector<TokenExpr>> token_list() {
        std::vector<TokenExpr> out;
        while (true) {
            std::optional<TokenExpr> t = token();
            if (!t) return std::nullopt;
            out.push_back(*t);
            if (!at(Lex::Comma)) break;
            next();
        }
        if (!end()) return std::nullopt;
        return out;
    }

    // Calls are separated by ";" and each call is a comma list of substitutions: "old → new", or
    // "old → —" for a substitution with no new token.
    std::optional<std::vector<RewriteCall>> rewrite() {
        std::vector<RewriteCall> calls;
        while (true) {
            RewriteCall call;
            while (true) {
                std::optional<TokenExpr> old_token = token();
                if (!old_token) return std::nullopt;
                // A slot of a made element may appear only on the new side of a substitution; a
                // quoted text is not checked here.
                if (!old_token->literal && v_->is_new_terminal(old_token->slot)) {
                    fail("a new terminal on the old side");
                    return std::nullopt;
                }
                if (!expect(Lex::Arrow, "\"→\"")) return std::nullopt;
                Substitution s{*old_token, {}};
                if (at(Lex::Dash)) {
                    next();
                } else {
                    std::optional<TokenExpr> n = token();
                    if (!n) return std::nullopt;
                    if (!v_->may_write(*n)) {
                        fail("the new side is no token a rewrite may write");
                        return std::nullopt;
                    }
                    s.new_token = std::move(*n);
                }
                call.push_back(s);
                if (!at(Lex::Comma)) break;
                next();
            }
            // A long call is cut into consecutive calls of at most MAX_PAIRS_PER_CALL
            // substitutions each. With a limit of n, a call of 2n + 1 substitutions becomes calls
            // of n, n and 1.
            for (std::size_t i = 0; i < call.size(); i += MAX_PAIRS_PER_CALL)
                calls.emplace_back(call.begin() + static_cast<std::ptrdiff_t>(i),
                                   call.begin() + static_cast<std::ptrdiff_t>(std::min(call.size(), i + MAX_PAIRS_PER_CALL)));
            if (!at(Lex::Semicolon)) break;
            next();
        }
        if (!end()) return std::nullopt;
        return calls;
    }

private:
    std::vector<Lexeme> l_;
    std::size_t pos_ = 0;
    const Vocabulary* v_;
    std::string* error_;
    bool failed_ = false;
};

// Lexes, then parses. The result is dropped whenever any failure was recorded, even if the parse
// function still returned a value.
template <class F>
auto run(std::string_view text, const Vocabulary* v, std::string* error, F parse) -> decltype(parse(std::declval<Parser&>())) {
    std::optional<std::vector<Lexeme>> l = lex(text, error);
    if (!l) return std::nullopt;
    Parser p(std::move(*l), v, error);
    auto result = parse(p);
    if (p.failed()) return std::nullopt;
    return result;
}

}  // namespace

std::optional<Term> parse_term(std::string_view text, std::string* error) {
    // A bare term never consults the vocabulary, so none is given here.
    return run(text, nullptr, error, [](Parser& p) -> std::optional<Term> {
        std::optional<Term> t = p.term();
        if (!t || !p.end()) return std::nullopt;
        return t;
    });
}

std::optional<TokenExpr> parse_token(std::string_view text, const Vocabulary& v, std::string* error) {
    return run(text, &v, error, [](Parser& p) -> std::optional<TokenExpr> {
        std::optional<TokenExpr> t = p.token();
        if (!t || !p.end()) return std::nullopt;
        return t;
    });
}

std::optional<Condition> parse_condition(std::string_view text, const Vocabulary& v, std::string* error) {
    return run(text, &v, error, [](Parser& p) { return p.condition(); });
}

std::optional<SizeExpr> parse_size(std::string_view text, const Vocabulary& v, std::string* error) {
    return run(text, &v, error, [](Parser& p) -> std::optional<SizeExpr> {
        std::optional<SizeExpr> e = p.sum();
        if (!e || !p.end()) return std::nullopt;
        return e;
    });
}

std::optional<std::vector<TokenExpr>> parse_token_list(std::string_view text, const Vocabulary& v,
                                                       std::string* error) {
    return run(text, &v, error, [](Parser& p) { return p.token_list(); });
}

std::optional<std::vector<RewriteCall>> parse_rewrite(std::string_view text, const Vocabulary& v,
                                                      std::string* error) {
    return run(text, &v, error, [](Parser& p) { return p.rewrite(); });
}

// The text comes from the literal, or from the sheet slot; a slot outside the sheet gives an empty
// text. The mark replacement is applied first and the flips after it, one opposite_terminal call
// per flip.
std::string token_text(const TokenExpr& t, const std::vector<std::string>& sheet) {
    std::string text = t.literal ? t.text
                       : t.slot >= 0 && t.slot < static_cast<int>(sheet.size()) ? sheet[static_cast<std::size_t>(t.slot)]
                                                                                : std::string();
    if (!t.from_mark.empty()) {
        // The search resumes after each inserted to_mark, so a to_mark that contains from_mark is
        // not replaced again. An empty from_mark is skipped by the check above.
        for (std::size_t at = 0; (at = text.find(t.from_mark, at)) != std::string::npos; at += t.to_mark.size())
            text.replace(at, t.from_mark.size(), t.to_mark);
    }
    for (int i = 0; i < t.flips; ++i) text = opposite_terminal(text);
    return text;
}

// The size is computed recursively from the texts of the sheet. In a Sum, each operand after the
// first is added or subtracted according to its own flag.
double evaluate_size(const SizeExpr& e, const std::vector<std::string>& sheet, const CompositeTable& table) {
    switch (e.kind) {
        case SizeExpr::Kind::Constant: return e.constant;
        case SizeExpr::Kind::Width: return token_width(token_text(e.token, sheet), table);
        case SizeExpr::Kind::Height: return token_height(token_text(e.token, sheet), table);
        case SizeExpr::Kind::Sum: {
            double total = evaluate_size(e.operands.front(), sheet, table);
            for (std::size_t i = 1; i < e.operands.size(); ++i) {
                const double v = evaluate_size(e.operands[i], sheet, table);
                total = e.operands[i].subtracted ? total - v : total + v;
            }
            return total;
        }
        case SizeExpr::Kind::Max: {
            // Unused places stay 0. Two operands go to max_with_tolerance, and three to five
            // operands go to max_of_five_doubles, padded with those zeros.
            double v[5] = {0, 0, 0, 0, 0};
            for (std::size_t i = 0; i < e.operands.size() && i < 5; ++i) v[i] = evaluate_size(e.operands[i], sheet, table);
            if (e.operands.size() == 2) return max_with_tolerance(v[0], v[1]);
            return max_of_five_doubles(v[0], v[1], v[2], v[3], v[4]);
        }
    }
    return 0;
}

// Appends every measured token, in depth-first order of the expression.
void size_tokens(const SizeExpr& e, std::vector<TokenExpr>& out) {
    if (e.kind == SizeExpr::Kind::Width || e.kind == SizeExpr::Kind::Height) out.push_back(e.token);
    for (const SizeExpr& o : e.operands) size_tokens(o, out);
}


// ---- NamedVocabulary ---------------------------------------------------------------

NamedVocabulary::NamedVocabulary(std::vector<std::string> tokens, std::vector<Element> elements)
    : names_(std::move(tokens)), elements_(std::move(elements)) {
    // The given tokens come first, then each element's marks in order. For example, tokens {A, B}
    // and an element E with marks ○ ● ◎ give A=0, B=1, E○=2, E●=3, E◎=4, with a first slot of 2
    // for E.
    for (const Element& e : elements_) {
        first_slot_.push_back(static_cast<int>(names_.size()));
        for (const std::string& mark : e.marks) names_.push_back(e.name + mark);
    }
}

// This is a linear search, so with duplicate names the first one wins.
int NamedVocabulary::slot(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int NamedVocabulary::token_slot(const Term& term) const {
    if (term.flips != 0 || term.call) return -1;
    return slot(term.name);
}

// An element without marks has no slots, so it gives -1 like an unknown name.
int NamedVocabulary::element_slot(std::string_view name) const {
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].name == name && !elements_[i].marks.empty()) return first_slot_[i];
    return -1;
}

// A slot counts as a new terminal when it falls within the marks of an element flagged made.
bool NamedVocabulary::is_new_terminal(int slot) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const int first = first_slot_[i];
        if (elements_[i].made && slot >= first && slot < first + static_cast<int>(elements_[i].marks.size()))
            return true;
    }
    return false;
}

// An unknown name, or a slot beyond the sheet, leaves the sheet unchanged.
void NamedVocabulary::bind(std::vector<std::string>& sheet, std::string_view token, std::string value) const {
    const int s = slot(token);
    if (s >= 0 && static_cast<std::size_t>(s) < sheet.size()) sheet[static_cast<std::size_t>(s)] = std::move(value);
}

// Every element with this name is bound; an empty name clears all of its slots instead of writing
// bare marks.
void NamedVocabulary::bind_element(std::vector<std::string>& sheet, std::string_view element,
                                   std::string_view name) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].name != element) continue;
        for (std::size_t m = 0; m < elements_[i].marks.size(); ++m) {
            const std::size_t s = static_cast<std::size_t>(first_slot_[i]) + m;
            if (s >= sheet.size()) continue;
            sheet[s] = name.empty() ? std::string() : std::string(name) + elements_[i].marks[m];
        }
    }
}

}  // namespace vt::rows
