/*
 * Parses the cells of the pattern tables into compiled forms, and evaluates token and size
 * expressions against a token sheet. Text first goes through lex, which splits it into word and
 * symbol lexemes and ends them with a single End lexeme. Parser walks those lexemes by recursive
 * descent, resolves names to sheet slots through the Vocabulary and records only the first error.
 * run joins the two for each public parse_* entry and rejects the result once the parser has
 * failed. token_text, evaluate_size and size_tokens then read the compiled expressions, taking
 * each slot's text from the sheet.
 */
#include "diagram/patterns/pattern_language.h"

#include <charconv>

#include "analysis/nets.h"
#include "core/text.h"
#include "diagram/tokens.h"

namespace vt::patterns {
namespace {

enum class Lex {
    Word, Open, Close, Comma, Tilde, Plus, Equal, NotEqual, Swap, Not, Arrow, Holds, Dash,
    Empty, And, Or, Semicolon, Bar, End,
};

struct Lexeme {
    Lex kind = Lex::End;
    std::string text;
};

// Blanks separate words: the ASCII space, the tab and the ideographic space U+3000.
bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Maps one character to its lexeme kind; every character not listed continues the current word.
std::optional<Lex> symbol(char32_t c) {
    switch (c) {
        case U'(': return Lex::Open;
        case U')': return Lex::Close;
        case U',': return Lex::Comma;
        case U'~': return Lex::Tilde;
        case U'+': return Lex::Plus;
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
// "C∧" stays one word.
std::optional<std::vector<Lexeme>> lex(std::string_view text, std::string* error) {
    std::vector<Lexeme> out;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        Lexeme l{Lex::Word, word};
        if (word == MARK_UP) l.kind = Lex::And;
        if (word == MARK_DOWN) l.kind = Lex::Or;
        out.push_back(std::move(l));
        word.clear();
    };
    // Each step decodes one UTF-8 character and sets len to its byte count; bytes that fail to
    // decode stop the lex with an error.
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t len = 1;
        const std::optional<char32_t> c = decode_utf8_char(text, pos, len);
        if (!c) {
            if (error) *error = "not UTF-8";
            return std::nullopt;
        }
        if (is_space(*c)) {
            flush();
        } else if (*c == U'"') {
            // A quote is accepted only as the two-character empty text "\"\"", read as one Empty
            // lexeme; a lone quote or a quoted word is an error.
            flush();
            if (text.substr(pos, 2) != "\"\"") {
                if (error) *error = "a quote that opens no empty text";
                return std::nullopt;
            }
            out.push_back({Lex::Empty, "\"\""});
            len = 2;
        } else if (const std::optional<Lex> s = symbol(*c)) {
            flush();
            out.push_back({*s, std::string(text.substr(pos, len))});
        } else {
            word += text.substr(pos, len);
        }
        pos += len;
    }
    flush();
    // The trailing End lexeme lets the parser read the current lexeme without a bounds check,
    // because next never moves past it.
    out.push_back({Lex::End, ""});
    return out;
}

class Parser {
public:
    Parser(std::vector<Lexeme> lexemes, const Vocabulary* v, std::string* error)
        : l_(std::move(lexemes)), v_(v), error_(error) {}

    bool failed() const { return failed_; }

    bool at(Lex k) const { return l_[pos_].kind == k; }
    bool at_word(std::string_view w) const { return at(Lex::Word) && l_[pos_].text == w; }
    // Returns the current lexeme and advances, except at the last lexeme (End), where it stays, so
    // repeated reads at the end keep returning End.
    const Lexeme& next() { return l_[pos_ < l_.size() - 1 ? pos_++ : pos_]; }

    bool expect(Lex k, std::string_view what) {
        if (at(k)) {
            next();
            return true;
        }
        return fail(std::string("expected ") + std::string(what));
    }

    // Only the first failure writes the message, so the reported place is where parsing first went
    // wrong; failed_ stays set, and run discards any result once it is.
    bool fail(std::string why) {
        if (!failed_ && error_) {
            *error_ = why + " at \"" + l_[pos_].text + "\"";
        }
        failed_ = true;
        return false;
    }

    // Succeeds only at End; any leftover lexeme, such as a second token after a complete one,
    // fails with "unexpected text".
    bool end() { return at(Lex::End) || fail("unexpected text"); }

    // Reads any leading tildes into flips, then a name, and after "(" a comma-separated list of
    // nested terms: "~~X" gives flips 2, and "f(a, b)" gives call with two args.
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
            while (true) {
                std::optional<Term> arg = term();
                if (!arg) return std::nullopt;
                t.args.push_back(std::move(*arg));
                if (at(Lex::Comma)) {
                    next();
                    continue;
                }
                if (!expect(Lex::Close, "\")\"")) return std::nullopt;
                break;
            }
        }
        return t;
    }

    // The slot is looked up with the flips cleared, so ~X and X resolve to the same slot and
    // differ only in flips.
    std::optional<TokenExpr> token_of(const Term& t) {
        Term bare = t;
        bare.flips = 0;
        const int slot = v_->token_slot(bare);
        if (slot < 0) {
            fail("no such token");
            return std::nullopt;
        }
        return TokenExpr{slot, t.flips};
    }

    std::optional<TokenExpr> token() {
        std::optional<Term> t = term();
        if (!t) return std::nullopt;
        return token_of(*t);
    }

    // Tries the literal forms in this order: ¬ before a flag, k ∋ token, term ≠ "", term = token,
    // term ⇄ token, and last a bare flag name.
    std::optional<Literal> literal() {
        if (at(Lex::Not)) {
            next();
            std::optional<Term> t = term();
            if (!t) return std::nullopt;
            std::optional<Literal> f = v_->flag(*t);
            // Only a term that the vocabulary resolves to a Flag literal may be negated, and
            // setting expected to false inverts it.
            if (!f || f->kind != LiteralKind::Flag) {
                fail("¬ before no flag");
                return std::nullopt;
            }
            f->expected = false;
            return f;
        }
        // "k" is special only when the next lexeme is ∋; a word k followed by anything else is
        // parsed as an ordinary term. The lookahead stays in range because a Word is never the
        // final End lexeme.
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
        // The right side of ≠ may only be the empty text, so x ≠ "" is the one inequality a
        // condition can state.
        if (at(Lex::NotEqual)) {
            next();
            if (!expect(Lex::Empty, "\"\"")) return std::nullopt;
            std::optional<TokenExpr> a = token_of(*t);
            if (!a) return std::nullopt;
            return Literal{LiteralKind::NotEmpty, *a, {}, -1, true};
        }
        // The left term is resolved through token_of only after one of these operators is seen, so
        // a term naming a flag is never looked up as a token.
        if (at(Lex::Equal) || at(Lex::Swap)) {
            const LiteralKind kind = at(Lex::Equal) ? LiteralKind::Equal : LiteralKind::Opposites;
            next();
            std::optional<TokenExpr> a = token_of(*t);
            if (!a) return std::nullopt;
            std::optional<TokenExpr> b = token();
            if (!b) return std::nullopt;
            return Literal{kind, *a, *b, -1, true};
        }
        std::optional<Literal> f = v_->flag(*t);
        if (!f) fail("no such flag");
        return f;
    }

    // Literals joined by lone And lexemes form one conjunction; it ends at the first lexeme that
    // is not And and leaves that lexeme for the caller.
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

    // A condition that does not start with "(" is one conjunction that must reach End, so a ∨ b
    // without parentheses fails as unexpected text. Otherwise each alternative is in parentheses
    // and the alternatives are joined by Or, as in (a ∧ b) ∨ (c).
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

    std::optional<SizeExpr> size_term() {
        if (!at(Lex::Word)) {
            fail("expected a size term");
            return std::nullopt;
        }
        const std::string word = l_[pos_].text;
        double value = 0;
        // A word is a number only when from_chars consumes all of it: "2.5" becomes Constant 2.5,
        // while "2x" falls through to the W, H and max tests and fails.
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
            Term bare = *t;
            bare.flips = 0;
            // The measured name is tried first as a token; only when that fails and the term is a
            // plain name with no tildes or arguments is it tried as an element name, so W(E) can
            // measure a bound element directly.
            int slot = v_->token_slot(bare);
            if (slot < 0 && t->flips == 0 && !t->call) slot = v_->element_slot(t->name);
            if (slot < 0) {
                fail("nothing to measure");
                return std::nullopt;
            }
            e.token = TokenExpr{slot, t->flips};
            return e;
        }
        if (word == "max") {
            next();
            if (!expect(Lex::Open, "\"(\"")) return std::nullopt;
            SizeExpr e;
            e.kind = SizeExpr::Kind::Max;
            while (true) {
                // Each max operand is a whole sum, so max(W(a) + 1, H(b)) has two operands; after
                // the closing parenthesis the count must be two to five.
                std::optional<SizeExpr> operand = sum();
                if (!operand) return std::nullopt;
                e.operands.push_back(std::move(*operand));
                if (at(Lex::Comma)) {
                    next();
                    continue;
                }
                if (!expect(Lex::Close, "\")\"")) return std::nullopt;
                break;
            }
            if (e.operands.size() < 2 || e.operands.size() > 5) {
                fail("a max of two to five values");
                return std::nullopt;
            }
            return e;
        }
        fail("expected W, H, max or a number");
        return std::nullopt;
    }

    // Terms joined by + become one Sum whose operands keep the written order; a single term is
    // returned unwrapped, so every Sum this parser builds has at least two operands.
    std::optional<SizeExpr> sum() {
        SizeExpr e;
        e.kind = SizeExpr::Kind::Sum;
        while (true) {
            std::optional<SizeExpr> t = size_term();
            if (!t) return std::nullopt;
            e.operands.push_back(std::move(*t));
            if (!at(Lex::Plus)) break;
            next();
        }
        if (e.operands.size() == 1) return std::move(e.operands.front());
        return e;
    }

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

    // Groups are separated by ";" and pairs within a group by ","; each pair reads old → new or
    // old → —. The old side may not be a new terminal, and the new side must be a new terminal
    // with no tildes.
    std::optional<std::vector<RewriteCall>> rewrite() {
        std::vector<RewriteCall> calls;
        while (true) {
            RewriteCall call;
            while (true) {
                std::optional<TokenExpr> old_token = token();
                if (!old_token) return std::nullopt;
                if (v_->is_new_terminal(old_token->slot)) {
                    fail("a new terminal on the old side");
                    return std::nullopt;
                }
                if (!expect(Lex::Arrow, "\"→\"")) return std::nullopt;
                // new_slot stays -1 for the dash form, marking a pair that names no replacement.
                Substitution s{*old_token, -1};
                if (at(Lex::Dash)) {
                    next();
                } else {
                    std::optional<TokenExpr> n = token();
                    if (!n) return std::nullopt;
                    if (n->flips != 0 || !v_->is_new_terminal(n->slot)) {
                        fail("the new side is no new terminal");
                        return std::nullopt;
                    }
                    s.new_slot = n->slot;
                }
                call.push_back(s);
                if (!at(Lex::Comma)) break;
                next();
            }
            // Each group is cut into consecutive calls of at most MAX_PAIRS_PER_CALL pairs in pair
            // order, so a group longer than that limit becomes several calls in a row.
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

// Lexes, parses with the given callback, and returns nullopt when lexing failed or the parser
// recorded any failure, even if the callback produced a value.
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

// Parses with no vocabulary; term never consults it, so only the shape of the text is checked.
std::optional<Term> parse_term(std::string_view text, std::string* error) {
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

// A slot outside the sheet reads as the empty text; each flip then applies opposite_terminal once,
// so flips 2 applies it twice.
std::string token_text(const TokenExpr& t, const std::vector<std::string>& sheet) {
    std::string text = t.slot >= 0 && t.slot < static_cast<int>(sheet.size()) ? sheet[static_cast<std::size_t>(t.slot)]
                                                                              : std::string();
    for (int i = 0; i < t.flips; ++i) text = opposite_terminal(text);
    return text;
}

double evaluate_size(const SizeExpr& e, const std::vector<std::string>& sheet, const CompositeTable& table) {
    switch (e.kind) {
        case SizeExpr::Kind::Constant: return e.constant;
        case SizeExpr::Kind::Width: return token_width(token_text(e.token, sheet), table);
        case SizeExpr::Kind::Height: return token_height(token_text(e.token, sheet), table);
        case SizeExpr::Kind::Sum: {
            // Adds the operands one after another in written order, starting from the first.
            double total = evaluate_size(e.operands.front(), sheet, table);
            for (std::size_t i = 1; i < e.operands.size(); ++i) total = total + evaluate_size(e.operands[i], sheet, table);
            return total;
        }
        case SizeExpr::Kind::Max: {
            // Reads up to five operand values. Two operands go to max_with_tolerance; three to
            // five go to max_of_five_doubles, with the unused entries left at 0.
            double v[5] = {0, 0, 0, 0, 0};
            for (std::size_t i = 0; i < e.operands.size() && i < 5; ++i) v[i] = evaluate_size(e.operands[i], sheet, table);
            if (e.operands.size() == 2) return max_with_tolerance(v[0], v[1]);
            return max_of_five_doubles(v[0], v[1], v[2], v[3], v[4]);
        }
    }
    return 0;
}

// Appends the token of every W and H term, depth first in written order, including those inside
// sums and maxima; out is not cleared first.
void size_tokens(const SizeExpr& e, std::vector<TokenExpr>& out) {
    if (e.kind == SizeExpr::Kind::Width || e.kind == SizeExpr::Kind::Height) out.push_back(e.token);
    for (const SizeExpr& o : e.operands) size_tokens(o, out);
}

}  // namespace vt::patterns
