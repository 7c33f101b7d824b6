#include "diagram/patterns/pattern_passes.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/nets.h"
#include "diagram/patterns/pair_signature.h"
#include "diagram/token_nets.h"
#include "diagram/tokens.h"

namespace vt::patterns {
namespace {

// The candidates (an element, or an ordered pair of elements) of which a
// sweep of this call found that no row matches, with the nets the trial
// looked at. A merge changes some nets; a trial that looked at none of them
// would find again what it found, so the candidate is passed over until one
// of its nets changes. The passes start over after every merge, and this
// keeps them from trying every candidate again each time.
class NoMatchMemo {
public:
    bool known(const std::string& key) const { return entries_.count(key) > 0; }
    void remember(const std::string& key, std::vector<int> nets) {
        std::sort(nets.begin(), nets.end());
        nets.erase(std::unique(nets.begin(), nets.end()), nets.end());
        entries_[key] = std::move(nets);
    }
    void forget_touching(const std::vector<int>& changed) {
        if (changed.empty() || entries_.empty()) return;
        std::vector<char> hit;
        for (int n : changed) {
            if (static_cast<std::size_t>(n) >= hit.size()) hit.resize(static_cast<std::size_t>(n) + 1, 0);
            hit[static_cast<std::size_t>(n)] = 1;
        }
        std::erase_if(entries_, [&](const auto& entry) {
            for (int n : entry.second)
                if (static_cast<std::size_t>(n) < hit.size() && hit[static_cast<std::size_t>(n)]) return true;
            return false;
        });
    }

private:
    std::unordered_map<std::string, std::vector<int>> entries_;
};

// The common merge of both passes. `new_mark` gives the mark of each slot of a
// new terminal. Answers false, and changes nothing but w.beyond_drawing, when a
// terminal of the new composite would stand in no net: the group would then
// fall out of the circuit without a trace.
template <class NewMark>
bool merge(DiagramWork& w, const TokenNets& index, const PatternRow& row, int alternative,
           std::vector<std::string>& sheet, NewMark new_mark, std::string_view first, std::string_view second,
           std::vector<MergeTrace>* trace, std::vector<int>& changed) {
    for (const RewriteCall& call : row.rewrite)
        for (const Substitution& s : call)
            if (!s.removes() && index.holding(token_text(s.old_token, sheet)).empty()) {
                w.beyond_drawing = true;
                return false;
            }

    PseudoComponent record;
    rows::fill_record(row, alternative, sheet, w.table, record);
    const std::string name = append_composite(w, std::move(record));
    for (int slot = 0; slot < static_cast<int>(sheet.size()); ++slot) {
        const std::string_view mark = new_mark(slot);
        if (!mark.empty()) sheet[static_cast<std::size_t>(slot)] = name + std::string(mark);
    }
    rows::RewriteTexts calls = rows::rewrite_texts(row, sheet);
    // Only the nets holding an old text can change.
    std::vector<int> holders;
    for (const auto& call : calls)
        for (const auto& pair : call)
            if (!pair.first.empty())
                for (int n : index.holding(pair.first)) holders.push_back(n);
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    changed.clear();
    rows::rewrite_nets(calls, w.nets, &changed, &holders);
    if (trace) trace->push_back(MergeTrace{row.block, std::string(first), std::string(second), std::move(calls)});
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

// The far token of a port: the other token of a two-token net that holds the
// port, when it is a two-terminal token of anything but the virtual source;
// the last such net decides ("" when there is none).
std::string far_token(const NetList& nets, const TokenNets& index, const std::string& port) {
    return last_far_token(nets, index, port, plain_two_terminal);
}

// Tries the rows on net k; the matching row and alternative, or {nullptr, -1}.
std::pair<const PatternRow*, int> try_net(const TokenNets& index, const PatternTable& table, const Net& net_k,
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
            // The section's meet flags: whether some net holds both texts.
            meets.assign(section.meets.size(), 0);
            for (std::size_t i = 0; i < section.meets.size(); ++i)
                meets[i] = index.together(token_text(section.meets[i].first, sheet),
                                          token_text(section.meets[i].second, sheet));
        }
        const rows::Facts facts{sheet, {}, {meets.data(), meets.size()}, &net_k};
        const auto match =
            rows::first_match(std::span(table.rows).subspan(section.first, section.end - section.first), facts);
        if (match.first) return match;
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

bool reduce_single_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace,
                            PassShortcuts shortcuts) {
    bool result = false;
    std::vector<std::string> sheet(single_slot::COUNT);
    std::vector<int> candidates, reads, changed;
    NoMatchMemo memo;
    while (true) {
        const TextList elements = three_terminal_elements(w);
        if (elements.empty()) return result;
        const TokenNets index(w.nets);
        bool merged = false;
        for (const std::string& e : elements) {
            if (shortcuts.by_memory && memo.known(e)) continue;
            reads.clear();
            index.log_to(&reads);
            std::fill(sheet.begin(), sheet.end(), std::string());
            for (int p = 0; p < 3; ++p) sheet[static_cast<std::size_t>(single_slot::PORT + p)] = e + std::string(port_mark(p));
            for (int p = 0; p < 3; ++p)
                sheet[static_cast<std::size_t>(single_slot::FAR + p)] =
                    far_token(w.nets, index, sheet[static_cast<std::size_t>(single_slot::PORT + p)]);
            // The nets to try, in order: when every row needs net k to hold a
            // key, the nets holding one; otherwise every net.
            candidates.clear();
            if (shortcuts.by_table && table.keyed) {
                for (const TokenExpr& key : table.net_keys)
                    for (int n : index.holding(token_text(key, sheet))) candidates.push_back(n);
                std::sort(candidates.begin(), candidates.end());
                candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            } else {
                for (int n = 0; n < static_cast<int>(w.nets.size()); ++n) candidates.push_back(n);
                reads.insert(reads.end(), candidates.begin(), candidates.end());
            }
            std::pair<const PatternRow*, int> match{nullptr, -1};
            for (int k : candidates) {
                match = try_net(index, table, w.nets[static_cast<std::size_t>(k)], sheet);
                if (match.first) break;
            }
            index.log_to(nullptr);
            if (!match.first) {
                memo.remember(e, reads);
                continue;
            }
            if (!merge(w, index, *match.first, match.second, sheet, single_new_mark, e, {}, trace, changed))
                return result;
            memo.forget_touching(changed);
            merged = true;
            break;
        }
        if (!merged) return result;
        result = true;
    }
}

bool reduce_pair_patterns(DiagramWork& w, const PatternTable& table, std::vector<MergeTrace>* trace,
                          PassShortcuts shortcuts) {
    bool result = false;
    std::vector<std::string> sheet;
    std::vector<int> reads, changed;
    NoMatchMemo memo;
    while (true) {
        const TextList elements = three_terminal_elements(w);
        const std::size_t n = elements.size();
        if (n < 2) return result;
        const TokenNets index(w.nets);

        // related[i * n + j]: some net holds a port of one element and a port
        // or far end of the other, or a net of three tokens holds a far end of each.
        const bool only_related = shortcuts.by_table && table.related_pairs_only;
        std::vector<char> related(n * n, only_related ? 0 : 1);
        if (only_related) {
            // Per net, the elements of which it holds a port, and those of
            // which it holds a far end.
            std::vector<std::vector<std::size_t>> at_port(w.nets.size()), at_far(w.nets.size());
            auto reaches = [&](std::vector<std::vector<std::size_t>>& reach, std::size_t i, const std::string& token) {
                for (int k : index.holding(token)) {
                    std::vector<std::size_t>& r = reach[static_cast<std::size_t>(k)];
                    if (r.empty() || r.back() != i) r.push_back(i);
                }
            };
            for (std::size_t i = 0; i < n; ++i)
                for (int p = 0; p < 3; ++p) {
                    const std::string port = elements[i] + std::string(port_mark(p));
                    reaches(at_port, i, port);
                    // The far token of a pair differs from this one only where
                    // a net holds a port of both elements: a related pair.
                    const std::string far = lone_far_token(w.nets, index, port);
                    if (!far.empty()) reaches(at_far, i, opposite_terminal(far));
                }
            auto relate = [&](const std::vector<std::size_t>& r1, const std::vector<std::size_t>& r2) {
                for (std::size_t a : r1)
                    for (std::size_t b : r2)
                        if (a != b) related[a * n + b] = related[b * n + a] = 1;
            };
            for (std::size_t k = 0; k < w.nets.size(); ++k) {
                relate(at_port[k], at_port[k]);
                relate(at_port[k], at_far[k]);
                if (w.nets[k].size() == 3) relate(at_far[k], at_far[k]);
            }
        }

        bool merged = false;
        for (std::size_t i = 0; i < n && !merged; ++i)
            for (std::size_t j = 0; j < n && !merged; ++j) {
                if (j == i || !related[i * n + j]) continue;
                std::string key = elements[i];
                key += '\0';
                key += elements[j];
                if (shortcuts.by_memory && memo.known(key)) continue;
                reads.clear();
                index.log_to(&reads);
                const PairSignature signature = compute_pair_signature(w.nets, index, elements[i], elements[j]);
                index.log_to(nullptr);
                fill_pair_sheet(signature, elements[i], elements[j], sheet);
                const std::array<bool, PAIR_FLAG_COUNT> flags = signature.flags();
                const rows::Facts facts{sheet, flags, {}, nullptr};
                const auto [row, alternative] = rows::first_match(table.rows, facts);
                if (!row) {
                    memo.remember(key, reads);
                    continue;
                }
                if (!merge(w, index, *row, alternative, sheet, pair_new_mark, elements[i], elements[j], trace, changed))
                    return result;
                memo.forget_touching(changed);
                merged = true;
            }
        if (!merged) return result;
        result = true;
    }
}

}  // namespace vt::patterns
