#include "diagram/patterns/pattern_passes.h"

#include <algorithm>

#include "analysis/nets.h"
#include "diagram/patterns/pair_signature.h"
#include "diagram/tokens.h"

namespace vt::patterns {
namespace {

// What a row's literals are tested against.
struct Facts {
    const std::vector<std::string>& sheet;
    const PairSignature* pair = nullptr;      // pair pass
    const std::vector<char>* meets = nullptr;  // single pass, inside a section
    const Net* net_k = nullptr;               // single pass
};

bool net_holds(const Net& net, std::string_view text) {
    return std::find(net.begin(), net.end(), text) != net.end();
}

// A token expression's text, copied only when it goes through ~ (the rows
// test hundreds of literals for every pair).
class Text {
public:
    Text(const TokenExpr& t, const std::vector<std::string>& sheet) {
        if (t.flips == 0 && t.slot >= 0 && static_cast<std::size_t>(t.slot) < sheet.size())
            ref_ = &sheet[static_cast<std::size_t>(t.slot)];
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
        case LiteralKind::NotEmpty: return !Text(lit.a, f.sheet).get().empty();
        case LiteralKind::Equal: return Text(lit.a, f.sheet).get() == Text(lit.b, f.sheet).get();
        case LiteralKind::Opposites: {
            const Text a(lit.a, f.sheet);
            if (a.get().empty()) return false;
            const Text b(lit.b, f.sheet);
            if (b.get().empty()) return false;
            return opposite_terminal(a.get()) == b.get();
        }
        case LiteralKind::Flag: return f.pair && f.pair->flag(lit.flag) == lit.expected;
        case LiteralKind::NetHolds: return f.net_k && net_holds(*f.net_k, Text(lit.a, f.sheet).get());
        case LiteralKind::Meet:
            return f.meets && lit.flag >= 0 && static_cast<std::size_t>(lit.flag) < f.meets->size() &&
                   (*f.meets)[static_cast<std::size_t>(lit.flag)] != 0;
    }
    return false;
}

// The first alternative of the row's condition that holds (its literals in
// order, the first that fails ending it), or -1.
int matching_alternative(const PatternRow& row, const Facts& f) {
    for (std::size_t i = 0; i < row.condition.alternatives.size(); ++i) {
        bool all = true;
        for (const Literal& lit : row.condition.alternatives[i])
            if (!literal_holds(lit, f)) {
                all = false;
                break;
            }
        if (all) return static_cast<int>(i);
    }
    return -1;
}

bool held_by_some_net(const NetList& nets, std::string_view text) {
    for (const Net& net : nets)
        if (net_holds(net, text)) return true;
    return false;
}

// The common merge of both passes. `new_mark` gives the mark of each slot of a
// new terminal. Answers false, and changes nothing but w.beyond_drawing, when a
// terminal of the new composite would stand in no net: the group would then
// fall out of the circuit without a trace.
template <class NewMark>
bool merge(DiagramWork& w, const PatternRow& row, int alternative, std::vector<std::string>& sheet,
           NewMark new_mark, std::string_view first, std::string_view second, std::vector<MergeTrace>* trace) {
    for (const RewriteCall& call : row.rewrite)
        for (const Substitution& s : call)
            if (s.new_slot >= 0 && !held_by_some_net(w.nets, token_text(s.old_token, sheet))) {
                w.beyond_drawing = true;
                return false;
            }

    PseudoComponent record;
    record.merge_operator = row.op;
    record.width = evaluate_size(row.width, sheet, w.table);
    record.height = evaluate_size(row.height, sheet, w.table);
    for (const TokenExpr& part : row.parts) {
        std::string text = token_text(part, sheet);
        if (text.empty()) break;
        record.parts.push_back(std::move(text));
    }
    record.dirs = row.dirs[static_cast<std::size_t>(alternative)];
    const std::string name = append_composite(w, std::move(record));

    std::vector<std::string> new_terminals;
    for (int slot = 0; slot < static_cast<int>(sheet.size()); ++slot) {
        const std::string_view mark = new_mark(slot);
        if (mark.empty()) continue;
        sheet[static_cast<std::size_t>(slot)] = name + std::string(mark);
        new_terminals.push_back(sheet[static_cast<std::size_t>(slot)]);
    }

    std::vector<std::vector<std::pair<std::string, std::string>>> calls;
    for (const RewriteCall& call : row.rewrite) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const Substitution& s : call)
            pairs.emplace_back(token_text(s.old_token, sheet),
                               s.new_slot >= 0 ? sheet[static_cast<std::size_t>(s.new_slot)] : std::string());
        pairs.resize(MAX_PAIRS_PER_CALL);
        calls.push_back(std::move(pairs));
    }
    for (Net& net : w.nets) {
        for (const auto& c : calls)
            substitute_terminal_names(net, c[0].first, c[0].second, c[1].first, c[1].second, c[2].first,
                                      c[2].second, c[3].first, c[3].second, c[4].first, c[4].second);
        // A token stands in one net at most, and once in it: two tokens of the
        // group that share a net and both become the same new terminal leave it once.
        for (const std::string& t : new_terminals) {
            auto it = std::find(net.begin(), net.end(), t);
            if (it != net.end()) net.erase(std::remove(it + 1, net.end(), t), net.end());
        }
    }

    if (trace) {
        MergeTrace m{row.block, std::string(first), std::string(second), {}};
        for (std::size_t i = 0; i < calls.size(); ++i) {
            auto c = calls[i];
            c.resize(row.rewrite[i].size());
            m.calls.push_back(std::move(c));
        }
        trace->push_back(std::move(m));
    }
    return true;
}

// ---- Single pass ---------------------------------------------------------------

std::string_view single_new_mark(int slot) {
    if (slot == single_slot::C_UP) return MARK_UP;
    if (slot == single_slot::C_DOWN) return MARK_DOWN;
    return {};
}

bool plain_two_terminal(const std::string& token) {
    return !token.empty() && terminal_component_name(token) != VIRTUAL_SOURCE && !has_three_terminal_mark(token);
}

// The far tokens of E's ports: the other token of a two-token net that holds
// the port, when it is a two-terminal token of anything but the virtual source;
// the last such net decides.
void fill_far_tokens(const NetList& nets, std::vector<std::string>& sheet) {
    for (int p = 0; p < 3; ++p) sheet[static_cast<std::size_t>(single_slot::FAR + p)].clear();
    for (const Net& net : nets) {
        if (net.size() != 2) continue;
        for (int p : {PORT_C, PORT_O, PORT_B}) {
            const std::string& port = sheet[static_cast<std::size_t>(single_slot::PORT + p)];
            if (!net_holds(net, port)) continue;
            std::string other = other_of_pair(port, net);
            if (plain_two_terminal(other)) sheet[static_cast<std::size_t>(single_slot::FAR + p)] = std::move(other);
        }
    }
}

// Tries the rows on net k; the matching row and alternative, or {nullptr, -1}.
std::pair<const PatternRow*, int> try_net(const DiagramWork& w, const PatternTable& table, const Net& net_k,
                                          std::vector<std::string>& sheet) {
    for (const PatternSection& section : table.sections) {
        sheet[single_slot::A].clear();
        sheet[single_slot::B].clear();
        std::vector<char> meets;
        if (section.has_anchor) {
            // The section's preconditions, in order; when one fails the whole
            // section is passed over for this net.
            if (sheet[static_cast<std::size_t>(section.anchor.slot)].empty()) continue;
            const std::string anchor = token_text(section.anchor, sheet);
            auto at = std::find(net_k.begin(), net_k.end(), anchor);
            if (at == net_k.end() || net_k.size() != 3) continue;
            Net rest = net_k;
            rest.erase(rest.begin() + (at - net_k.begin()));
            if (!plain_two_terminal(rest[0]) || !plain_two_terminal(rest[1])) continue;
            sheet[single_slot::A] = rest[0];
            sheet[single_slot::B] = rest[1];
            // The section's meet flags, by one scan over all nets.
            meets.assign(section.meets.size(), 0);
            std::vector<std::pair<std::string, std::string>> texts;
            for (const auto& [x, y] : section.meets) texts.emplace_back(token_text(x, sheet), token_text(y, sheet));
            for (const Net& net : w.nets)
                for (std::size_t i = 0; i < texts.size(); ++i)
                    if (net_holds(net, texts[i].first) && net_holds(net, texts[i].second)) meets[i] = 1;
        }
        const Facts facts{sheet, nullptr, &meets, &net_k};
        for (std::size_t r = section.first; r < section.end; ++r) {
            const int alternative = matching_alternative(table.rows[r], facts);
            if (alternative >= 0) return {&table.rows[r], alternative};
        }
    }
    return {nullptr, -1};
}

// ---- Pair pass -------------------------------------------------------------------

std::string_view pair_new_mark(int slot) {
    switch (slot) {
        case pair_slot::C_UP: return MARK_UP;
        case pair_slot::C_DOWN: return MARK_DOWN;
        case pair_slot::C_END: return PORT_END;
        case pair_slot::C_OTHER_END: return PORT_OTHER_END;
        case pair_slot::C_COMMON: return PORT_COMMON;
        default: return {};
    }
}

}  // namespace

bool reduce_single_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace) {
    bool result = false;
    std::vector<std::string> sheet(single_slot::COUNT);
    while (true) {
        const TextList elements = three_terminal_elements(w.nets);
        bool merged = false;
        for (const std::string& e : elements) {
            std::fill(sheet.begin(), sheet.end(), std::string());
            for (int p = 0; p < 3; ++p) sheet[static_cast<std::size_t>(single_slot::PORT + p)] = e + std::string(port_mark(p));
            fill_far_tokens(w.nets, sheet);
            for (std::size_t k = 0; k < w.nets.size() && !merged; ++k) {
                const auto [row, alternative] = try_net(w, table, w.nets[k], sheet);
                if (!row) continue;
                if (!merge(w, *row, alternative, sheet, single_new_mark, e, {}, trace)) return result;
                merged = true;
            }
            if (merged) break;
        }
        if (!merged) return result;
        result = true;
    }
}

bool reduce_pair_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace) {
    bool result = false;
    std::vector<std::string> sheet;
    while (true) {
        const TextList elements = three_terminal_elements(w.nets);
        const std::size_t n = elements.size();
        if (n < 2) return result;
        bool merged = false;
        for (std::size_t i = 0; i < n && !merged; ++i)
            for (std::size_t j = 0; j < n && !merged; ++j) {
                if (j == i) continue;
                const PairSignature signature = compute_pair_signature(w.nets, elements[i], elements[j]);
                fill_pair_sheet(signature, elements[i], elements[j], sheet);
                const Facts facts{sheet, &signature, nullptr, nullptr};
                for (const PatternRow& row : table.rows) {
                    const int alternative = matching_alternative(row, facts);
                    if (alternative < 0) continue;
                    if (!merge(w, row, alternative, sheet, pair_new_mark, elements[i], elements[j], trace))
                        return result;
                    merged = true;
                    break;
                }
            }
        if (!merged) return result;
        result = true;
    }
}

}  // namespace vt::patterns
