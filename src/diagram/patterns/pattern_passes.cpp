#include "diagram/patterns/pattern_passes.h"

#include <algorithm>

#include "analysis/nets.h"
#include "diagram/patterns/pair_signature.h"
#include "diagram/tokens.h"

namespace vt::patterns {
namespace {

bool net_holds(const Net& net, std::string_view text) {
    return std::find(net.begin(), net.end(), text) != net.end();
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
            if (!s.removes() && !held_by_some_net(w.nets, token_text(s.old_token, sheet))) {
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
    rows::rewrite_nets(calls, w.nets);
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
                const std::array<bool, PAIR_FLAG_COUNT> flags = signature.flags();
                const rows::Facts facts{sheet, flags, {}, nullptr};
                const auto [row, alternative] = rows::first_match(table.rows, facts);
                if (!row) continue;
                if (!merge(w, *row, alternative, sheet, pair_new_mark, elements[i], elements[j], trace))
                    return result;
                merged = true;
            }
        if (!merged) return result;
        result = true;
    }
}

}  // namespace vt::patterns
