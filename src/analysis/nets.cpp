/*
 * Implements the token and net helpers declared in nets.h: swapping a two-terminal token's mark,
 * rewriting one net's entries, building and searching text lists, spotting three-terminal marks,
 * and finding a composite's record from the number in its name. wire_terminal_pairs turns each
 * wire with both ends named into a two-entry net. merge_nets_sharing_terminals joins nets that
 * share a token, in the same order as a first-pair-first procedure. TokenNetIndex maps each token
 * to the first net holding it, using an open-addressing table whose slots view the nets' own
 * strings, so an index is valid only while those nets stay unchanged.
 */
#include "analysis/nets.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>

#include "analysis/token_table.h"
#include "core/terminal.h"
#include "core/text.h"

namespace vt {

std::string terminal_component_name(std::string_view token) {
    return std::string(Terminal::parse(token).element);
}

std::string opposite_terminal(std::string_view token) {
    auto swap_end = [&](std::string_view from, std::string_view to) {
        // Cuts token.size() − from.size() bytes, so the whole multi-byte mark goes, not just one
        // byte: "电源1∧" becomes "电源1∨".
        std::string out(token.substr(0, token.size() - from.size()));
        out += to;
        return out;
    };
    if (token.ends_with(MARK_UP)) return swap_end(MARK_UP, MARK_DOWN);
    if (token.ends_with(MARK_DOWN)) return swap_end(MARK_DOWN, MARK_UP);
    return std::string(NO_TERMINAL);
}

void substitute_terminal_names(Net& net, std::string_view old1, std::string_view new1,
                               std::string_view old2, std::string_view new2,
                               std::string_view old3, std::string_view new3,
                               std::string_view old4, std::string_view new4,
                               std::string_view old5, std::string_view new5) {
    const std::string_view olds[5] = {old1, old2, old3, old4, old5};
    const std::string_view news[5] = {new1, new2, new3, new4, new5};
    Net out;
    out.reserve(net.size());
    for (std::string& entry : net) {
        int match = -1;
        for (int p = 0; p < 5; ++p) {
            // Skipping an empty old2..old5 keeps the defaulted pairs from matching, and so
            // dropping, empty entries.
            if (p > 0 && olds[p].empty()) continue;
            if (entry == olds[p]) {
                match = p;
                break;
            }
        }
        // Building a fresh net keeps the pass linear and lets a dropped entry vanish without
        // shifting the loop. Unmatched entries are moved out, which is sound because the emptied
        // net is replaced at the end.
        if (match < 0)
            out.push_back(std::move(entry));
        else if (!news[match].empty())
            out.emplace_back(news[match]);
    }
    net = std::move(out);
}

void make_text_list(TextList& list, std::string_view t1, std::string_view t2,
                    std::string_view t3, std::string_view t4, std::string_view t5,
                    std::string_view t6, std::string_view t7) {
    list.clear();
    for (std::string_view t : {t1, t2, t3, t4, t5, t6, t7}) {
        // A nonempty text after an empty one is ignored: ("a", "", "b") gives ["a"].
        if (t.empty()) break;
        list.emplace_back(t);
    }
}

int text_list_contains(const TextList& list, std::string_view text) {
    for (const std::string& entry : list)
        if (entry == text) return 1;
    return 0;
}

int has_three_terminal_mark(std::string_view text) {
    // "○" U+25CB, "◎" U+25CE and "●" U+25CF are E2 97 8B, E2 97 8E and E2 97 8F in
    // UTF-8; one scan for their common lead bytes is the reductions' hottest test.
    // Chinese characters lead with E4 to E9, so the byte E2 is rare in a token
    // and is looked for first.
    for (std::size_t i = text.find('\xE2'); i != std::string_view::npos && i + 2 < text.size();
         i = text.find('\xE2', i + 1)) {
        // The two terminal marks also lead with E2 ("∧" is E2 88 A7), so the second byte 97 is
        // what rejects them. The loop condition stops at an E2 in the last two bytes, where no
        // whole mark fits.
        if (static_cast<unsigned char>(text[i + 1]) != 0x97) continue;
        const unsigned char last = static_cast<unsigned char>(text[i + 2]);
        if (last == 0x8B || last == 0x8E || last == 0x8F) return 1;
    }
    return 0;
}

void collect_net_component_names(const NetList& nets, TextList& names) {
    names.clear();
    std::unordered_map<std::string, int> seen;
    for (const Net& net : nets) {
        for (const std::string& token : net) {
            std::string name = terminal_component_name(token);
            if (name.empty()) continue;
            // emplace's second member reports a new name, so each name is moved into the list only
            // on its first appearance.
            if (seen.emplace(name, 1).second) names.push_back(std::move(name));
        }
    }
}

const PseudoComponent* find_pseudo_component(std::string_view name,
                                             const std::vector<PseudoComponent>& table) {
    // rest starts right after the prefix's bytes: "拟组件12" gives 12 and table[11], "拟组件2.9" gives
    // 2, and "拟组件" or "拟组件x" gives 0 and no record.
    const std::string head = first_chars(name, 3);
    if (head != "拟组件" && head != "拟电源") return nullptr;
    const std::string rest(name.substr(head.size()));
    const double number = std::trunc(std::strtod(rest.c_str(), nullptr));
    // Written as !(number >= 1) so that a NaN from strtod is rejected along with 0 and negatives.
    if (!(number >= 1) || number > static_cast<double>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(number) - 1];
}

double pseudo_component_width(std::string_view name, const std::vector<PseudoComponent>& table) {
    const PseudoComponent* record = find_pseudo_component(name, table);
    return record ? record->width : 1.0;
}

double pseudo_component_height(std::string_view name, const std::vector<PseudoComponent>& table) {
    const PseudoComponent* record = find_pseudo_component(name, table);
    return record ? record->height : 1.0;
}

double max_with_tolerance(double a, double b) {
    return a - b >= -TOLERANCE ? a : b;
}

TokenNetIndex::TokenNetIndex(const NetList& nets) {
    const std::size_t size = token_table_size(token_count(nets), 8);
    slots_.resize(size);
    mask_ = size - 1;
    for (int n = 0; n < static_cast<int>(nets.size()); ++n)
        for (const std::string& token : nets[static_cast<std::size_t>(n)]) {
            Slot& slot = slots_[slot_of(token)];
            // The first net keeps the slot. A later net with the same token only sets repeats_,
            // and a token repeated inside one net is not a repeat.
            if (slot.net < 0) slot = {token, n};
            else if (slot.net != n) repeats_ = true;
        }
}

// The slot holding the token, or the empty slot where it would go.
std::size_t TokenNetIndex::slot_of(std::string_view token) const {
    return token_slot(slots_, mask_, token, [](const Slot& slot) { return slot.net >= 0; });
}

// An empty slot still holds net −1, so a missing token answers −1 with no extra check.
int TokenNetIndex::find(std::string_view token) const { return slots_[slot_of(token)].net; }

void wire_terminal_pairs(const std::vector<Wire>& wires, NetList& nets) {
    for (const Wire& wire : wires)
        if (!wire.start.empty() && !wire.end.empty()) nets.push_back({wire.start, wire.end});
}

void merge_nets_sharing_terminals(NetList& nets) {
    const int net_count = static_cast<int>(nets.size());
    if (net_count < 2) return;

    // Token ids, and for every token the nets holding it in ascending order.
    std::unordered_map<std::string_view, int> ids;
    // The keys of ids view the nets' strings; they stay valid because the nets are not touched
    // until the final assembly, after the last use of ids.
    std::vector<std::vector<int>> token_ids(static_cast<std::size_t>(net_count));
    std::vector<std::vector<int>> holders;
    for (int n = 0; n < net_count; ++n) {
        for (const std::string& token : nets[static_cast<std::size_t>(n)]) {
            auto [it, fresh] = ids.emplace(token, static_cast<int>(holders.size()));
            if (fresh) holders.emplace_back();
            std::vector<int>& h = holders[static_cast<std::size_t>(it->second)];
            // n only grows, so checking the last holder keeps each list ascending and free of
            // repeats, even when one net holds a token twice.
            if (h.empty() || h.back() != n) h.push_back(n);
            token_ids[static_cast<std::size_t>(n)].push_back(it->second);
        }
    }

    // The procedure always grows the earliest net that still shares a token
    // with a later one, absorbing the earliest such later net first. A net
    // that no longer shares anything never shares again (its tokens are not
    // in any other net, and nets only gain tokens of nets they absorb), so one
    // sweep over the nets in order reproduces the procedure exactly.
    std::vector<char> alive(static_cast<std::size_t>(net_count), 1);
    std::vector<int> held_by(holders.size(), -1);  // survivor that holds the token now
    // For each survivor: the (net, entry) pairs appended to it, in order.
    std::vector<std::vector<std::pair<int, int>>> appended(static_cast<std::size_t>(net_count));
    // A min-heap, so the earliest pending later net is absorbed first. A net can be queued more
    // than once; the alive check drops the stale copies.
    std::priority_queue<int, std::vector<int>, std::greater<int>> candidates;

    // For [A,B], [C], [B,C]: net 0 queues net 2 through B. Absorbing net 2 appends C and queues
    // net 1 through C, which adds nothing, so the result is [[A,B,C]], as the pairwise procedure
    // gives.
    for (int i = 0; i < net_count; ++i) {
        if (!alive[static_cast<std::size_t>(i)]) continue;
        // Records that survivor i now holds the token, and queues every later living net that
        // holds it too.
        auto hold = [&](int token) {
            held_by[static_cast<std::size_t>(token)] = i;
            for (int holder : holders[static_cast<std::size_t>(token)])
                if (holder > i && alive[static_cast<std::size_t>(holder)]) candidates.push(holder);
        };
        // Net i keeps all its own entries; a token it repeats is held only once.
        for (int token : token_ids[static_cast<std::size_t>(i)])
            if (held_by[static_cast<std::size_t>(token)] != i) hold(token);
        while (!candidates.empty()) {
            const int j = candidates.top();
            candidates.pop();
            if (!alive[static_cast<std::size_t>(j)]) continue;
            alive[static_cast<std::size_t>(j)] = 0;
            const std::vector<int>& tokens = token_ids[static_cast<std::size_t>(j)];
            for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
                const int token = tokens[static_cast<std::size_t>(k)];
                // Tokens i already holds, including one that j repeats, are skipped, so only j's
                // new entries are appended, in j's order.
                if (held_by[static_cast<std::size_t>(token)] == i) continue;
                appended[static_cast<std::size_t>(i)].emplace_back(j, k);
                hold(token);
            }
        }
    }

    NetList merged;
    for (int i = 0; i < net_count; ++i) {
        if (!alive[static_cast<std::size_t>(i)]) continue;
        // Moving survivor i is sound: every net it absorbed has a larger index and is dead, so
        // that net's entries are still in place when copied below.
        Net net = std::move(nets[static_cast<std::size_t>(i)]);
        for (auto [j, k] : appended[static_cast<std::size_t>(i)])
            net.push_back(nets[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)]);
        merged.push_back(std::move(net));
    }
    nets = std::move(merged);
}

int is_apparatus_terminal_wired(const std::vector<Wire>& wires, std::string_view component_name) {
    if (component_name.empty()) return 0;
    for (const Wire& wire : wires)
        if (Terminal::parse(wire.start).component == component_name ||
            Terminal::parse(wire.end).component == component_name)
            return 1;
    return 0;
}

}  // namespace vt
