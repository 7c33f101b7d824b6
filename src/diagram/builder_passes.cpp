#include "diagram/builder_passes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/table.h"
#include "core/text.h"
#include "diagram/builder_rows.h"
#include "diagram/token_nets.h"
#include "diagram/tokens.h"
#include "tables/builder_tables.h"

namespace vt {
namespace {

// The nets holding each token. It views the nets' own texts, so it serves
// only until the nets change; every pass builds a fresh one at the start of
// each sweep. A token stands in one net at most after the net stage; should
// one stand in several, the questions are answered by a scan of the nets.
class NetIndex {
public:
    explicit NetIndex(const NetList& nets) : nets_(nets), first_(nets) {}
    // True when one and the same net holds both tokens.
    bool together(std::string_view a, std::string_view b) const {
        const int fa = first_.find(a), fb = first_.find(b);
        if (fa < 0 || fb < 0) return false;
        if (fa == fb) return true;
        if (!first_.has_repeats()) return false;
        for (const Net& net : nets_)
            if (std::find(net.begin(), net.end(), a) != net.end() && std::find(net.begin(), net.end(), b) != net.end())
                return true;
        return false;
    }
    // classify_terminal, read from the index.
    int classify(std::string_view token) const {
        if (has_three_terminal_mark(token)) return 3;
        const int n = first_.find(opposite_terminal(token));
        if (n < 0) return 1;
        return nets_[static_cast<std::size_t>(n)].size() == 1 ? 1 : 2;
    }

private:
    const NetList& nets_;
    TokenNetIndex first_;
};

// A terminal of the virtual source, told without making a text.
bool is_virtual_source_token(std::string_view token) {
    return token.starts_with(VIRTUAL_SOURCE) && utf8_chars(token.substr(VIRTUAL_SOURCE.size())) == 1;
}

std::string with_mark(std::string_view name, std::string_view mark) {
    std::string out(name);
    out += mark;
    return out;
}

const PseudoComponent* composite_record(std::string_view name, const CompositeTable& table) {
    return is_composite_name(name) ? find_pseudo_component(name, table) : nullptr;
}

// One candidate's sheet for a table: every slot of its vocabulary, empty until bound.
struct Candidate {
    explicit Candidate(BuilderTable t) : v(builder_vocabulary(t)), table(builder_rows(t)), sheet(v.sheet()) {}
    void bind(std::string_view token, std::string value) { v.bind(sheet, token, std::move(value)); }
    void bind_element(std::string_view element, std::string_view name) { v.bind_element(sheet, element, name); }
    // The first row that holds, with its alternative.
    std::pair<const rows::PatternRow*, int> match() const { return rows::first_match(table, rows::Facts{sheet}); }

    const rows::NamedVocabulary& v;
    const std::vector<rows::PatternRow>& table;
    std::vector<std::string> sheet;
};

struct BridgeRule {
    std::string port1, mark1, port2, mark2, bridge, token_mark;
};
const std::vector<BridgeRule>& bridge_rules() {
    static const std::vector<BridgeRule> rules = [] {
        const Table t = Table::parse_or_die("cross_bridges", tables::cross_bridges());
        std::vector<BridgeRule> out;
        for (const Table::Row& row : t.rows())
            out.push_back({t.cell(row, "port1"), t.cell(row, "mark1"), t.cell(row, "port2"), t.cell(row, "mark2"),
                           t.cell(row, "bridge"), t.cell(row, "token")});
        return out;
    }();
    return rules;
}

// Makes a new composite from a row: the record from the row on the
// candidate's sheet, appended with the next number; then C is bound to its
// name and every net rewritten.
std::string make_composite(DiagramWork& w, const rows::PatternRow& row, int alternative, Candidate& c) {
    PseudoComponent record;
    rows::fill_record(row, alternative, c.sheet, w.table, record);
    const std::string name = append_composite(w, std::move(record));
    c.bind_element("C", name);
    rows::rewrite_nets(rows::rewrite_texts(row, c.sheet), w.nets);
    return name;
}

// Makes the composite of the row the candidate matches; false when it
// matches none.
bool merge_matched(DiagramWork& w, Candidate& c) {
    const auto [row, alternative] = c.match();
    if (!row) return false;
    make_composite(w, *row, alternative, c);
    return true;
}

// Runs a pass's single merge again while it merges something (each merge
// changes the nets the next one looks at); true when one did.
template <class MergeOnce>
bool while_merging(MergeOnce merge_once) {
    bool merged = false;
    while (merge_once()) merged = true;
    return merged;
}

// ---- The degenerate pass ------------------------------------------------------

// Phase 2 on one "≡" composite made in this call.
void settle_dangling_ports(DiagramWork& w, const std::string& c) {
    const std::string ports[3] = {with_mark(c, PORT_COMMON), with_mark(c, PORT_END), with_mark(c, PORT_OTHER_END)};
    bool alone[3] = {false, false, false};
    int last_net[3] = {-1, -1, -1};
    for (int n = 0; n < static_cast<int>(w.nets.size()); ++n) {
        const Net& net = w.nets[static_cast<std::size_t>(n)];
        for (int p = 0; p < 3; ++p) {
            if (std::find(net.begin(), net.end(), ports[p]) == net.end()) continue;
            last_net[p] = n;
            if (net.size() == 1) alone[p] = true;
        }
    }
    Candidate b(BuilderTable::DegenerateDangling);
    b.bind("common", alone[0] ? "1" : "0");
    b.bind("end", alone[1] ? "1" : "0");
    b.bind("other", alone[2] ? "1" : "0");
    b.bind_element("C", c);
    const auto [row, alternative] = b.match();
    if (!row) return;
    const PseudoComponent* found = composite_record(c, w.table);
    if (!found) return;
    PseudoComponent* record = &w.table[static_cast<std::size_t>(found - w.table.data())];
    // Both sizes are read from the record before either is changed.
    PseudoComponent changed = *record;
    rows::fill_record(*row, alternative, b.sheet, w.table, changed);
    record->merge_operator = changed.merge_operator;
    record->dirs = changed.dirs;
    record->width = changed.width;
    record->height = changed.height;

    // Each action acts on the last net holding its port.
    for (const std::string& action : split_words(row->cell("nets"))) {
        const std::string_view item = action;
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view port = item.substr(0, colon), what = item.substr(colon + 1);
        const int p = port == PORT_COMMON ? 0 : port == PORT_END ? 1 : 2;
        if (last_net[p] < 0) continue;
        Net& net = w.nets[static_cast<std::size_t>(last_net[p])];
        if (what == "empty")
            net.clear();
        else
            substitute_terminal_names(net, ports[p], with_mark(c, what));
    }
}

}  // namespace

bool reduce_degenerate_three_terminal(DiagramWork& w) {
    bool result = false;
    TextList made;
    // Every merge takes the tokens of one member out of the nets, so the list
    // of three-terminal names shrinks by one each time.
    for (;;) {
        const TextList list = three_terminal_elements(w);
        if (list.size() < 2) break;
        const NetIndex index(w.nets);
        // Only members whose common ports share a net can merge: the partners
        // of each element, found through the nets holding its common port.
        const TokenNets holders(w.nets);
        std::unordered_map<std::string_view, std::size_t> position;
        for (std::size_t i = 0; i < list.size(); ++i) position.emplace(list[i], i);
        std::vector<std::size_t> partners;
        bool merged = false;
        for (std::size_t i = 0; i < list.size() && !merged; ++i) {
            partners.clear();
            for (int n : holders.holding(with_mark(list[i], PORT_COMMON)))
                for (const std::string& t : w.nets[static_cast<std::size_t>(n)]) {
                    if (!t.ends_with(PORT_COMMON)) continue;
                    auto it = position.find(std::string_view(t).substr(0, t.size() - PORT_COMMON.size()));
                    if (it != position.end() && it->second > i) partners.push_back(it->second);
                }
            std::sort(partners.begin(), partners.end());
            partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
            for (std::size_t j : partners) {
                if (merged) break;
                const std::string& ei = list[i];
                const std::string& ej = list[j];
                auto meet = [&](std::string_view mi, std::string_view mj) {
                    return index.together(with_mark(ei, mi), with_mark(ej, mj));
                };
                const bool common = meet(PORT_COMMON, PORT_COMMON);
                const bool straight_end = meet(PORT_END, PORT_END);
                const bool straight_other = meet(PORT_OTHER_END, PORT_OTHER_END);
                const bool crossed_end = meet(PORT_END, PORT_OTHER_END);
                const bool crossed_other = meet(PORT_OTHER_END, PORT_END);
                if (!common || !((straight_end && straight_other) || (crossed_end && crossed_other))) continue;
                merged = true;

                const PseudoComponent* ri = composite_record(ei, w.table);
                const PseudoComponent* rj = composite_record(ej, w.table);
                Candidate b(BuilderTable::DegenerateSizes);
                b.bind("ei", ri ? "composite" : "plain");
                b.bind("ej", rj ? "composite" : "plain");
                b.bind_element("Ei", ei);
                b.bind_element("Ej", ej);
                PseudoComponent record;
                if (const auto [row, alternative] = b.match(); row)
                    rows::fill_record(*row, alternative, b.sheet, w.table, record);
                record.merge_operator = std::string(merge_op::PARALLEL_THREE_TERMINAL);
                record.dirs = {std::string()};
                record.parts.clear();
                if (ri)
                    record.parts = ri->parts;
                else
                    record.parts.push_back(with_mark(ei, PORT_END));
                if (rj) {
                    // A composite member met crossed has its own ends exchanged, in the table.
                    PseudoComponent& mj = w.table[static_cast<std::size_t>(rj - w.table.data())];
                    if (!straight_end) swap_end_ports_in_list(mj.parts);
                    record.parts.insert(record.parts.end(), mj.parts.begin(), mj.parts.end());
                } else {
                    record.parts.push_back(with_mark(ej, straight_end ? PORT_END : PORT_OTHER_END));
                }
                const std::string c = append_composite(w, std::move(record));
                made.push_back(c);
                result = true;
                for (Net& net : w.nets) {
                    substitute_terminal_names(net, with_mark(ei, PORT_END), with_mark(c, PORT_END),
                                              with_mark(ej, PORT_END), {}, with_mark(ei, PORT_COMMON),
                                              with_mark(c, PORT_COMMON), with_mark(ej, PORT_COMMON), {});
                    substitute_terminal_names(net, with_mark(ei, PORT_OTHER_END), with_mark(c, PORT_OTHER_END),
                                              with_mark(ej, PORT_OTHER_END), {});
                }
            }
        }
        if (!merged) break;
    }
    if (result)
        for (const std::string& c : made) settle_dangling_ports(w, c);
    return result;
}

bool reduce_self_looped_element(DiagramWork& w) {
    // Which parts have both terminals in one net, found in one scan: wrapping
    // one part touches no other part's tokens, so the set does not change
    // while the names are worked through.
    std::unordered_set<std::string> looped;
    for (const Net& net : w.nets) {
        if (net.size() < 2) continue;
        for (const std::string& t : net) {
            if (!t.ends_with(MARK_UP)) continue;
            const std::string down = opposite_terminal(t);
            if (std::find(net.begin(), net.end(), down) != net.end()) looped.insert(terminal_component_name(t));
        }
    }
    if (looped.empty()) return false;

    TextList names;
    collect_net_component_names(w.nets, names);
    bool result = false;
    for (const std::string& n : names) {
        if (n == VIRTUAL_SOURCE || n.empty() || !looped.count(n)) continue;
        const std::string up = with_mark(n, MARK_UP), down = with_mark(n, MARK_DOWN);
        PseudoComponent record;
        record.merge_operator = std::string(merge_op::SELF_LOOP);
        record.width = pseudo_component_width(n, w.table) + 0.25;
        record.height = pseudo_component_height(n, w.table) + 0.125;
        record.parts = {up};
        record.dirs = {std::string()};
        const std::string c = append_composite(w, std::move(record));
        for (Net& net : w.nets) substitute_terminal_names(net, up, with_mark(c, MARK_UP), down, {});
        result = true;
    }
    return result;
}

bool prune_parts_with_a_lone_terminal(DiagramWork& w) {
    const TokenNetIndex index(w.nets);
    std::unordered_set<std::string> doomed;
    for (const Net& net : w.nets) {
        if (net.size() != 1) continue;
        const std::string& lone = net[0];
        if (lone.empty() || has_three_terminal_mark(lone) || is_virtual_source_token(lone)) continue;
        const std::string kept = opposite_terminal(lone);
        const int at = index.find(kept);
        if (at < 0 || w.nets[static_cast<std::size_t>(at)].size() < 2 || doomed.count(kept) != 0) continue;
        w.floating.push_back({kept, token_width(kept, w.table), token_height(kept, w.table)});
        doomed.insert(kept);
        doomed.insert(lone);
    }
    if (doomed.empty()) return false;
    for (Net& net : w.nets)
        std::erase_if(net, [&](const std::string& t) { return doomed.count(t) != 0; });
    return true;
}

bool reduce_dangling_element(DiagramWork& w) {
    auto may_dangle = [](const std::string& t) {
        return !t.empty() && !is_virtual_source_token(t) && !has_three_terminal_mark(t);
    };
    // Every merge takes at least one token out of the nets.
    return while_merging([&] {
        // Most cycles have no net of three or more entries with two parts that
        // could dangle; the index is built only when one has.
        bool worth_a_look = false;
        for (const Net& net : w.nets) {
            if (net.size() <= 2) continue;
            if (std::count_if(net.begin(), net.end(), may_dangle) >= 2) {
                worth_a_look = true;
                break;
            }
        }
        if (!worth_a_look) return false;

        const NetIndex index(w.nets);
        TextList candidates;
        for (const Net& net : w.nets) {
            if (net.size() <= 2) continue;
            candidates.clear();
            // A terminal a net holds twice (left so by an earlier merge) is one
            // part: counted twice it would be merged with itself, take no token
            // out and be found again forever.
            for (const std::string& t : net)
                if (may_dangle(t) && index.classify(t) == 1 &&
                    std::find(candidates.begin(), candidates.end(), t) == candidates.end())
                    candidates.push_back(t);
            if (candidates.size() >= 2) break;
        }
        if (candidates.size() < 2) return false;

        PseudoComponent record;
        double widest = 0.0, height = 0.0;
        for (const std::string& t : candidates) {
            widest = max_with_tolerance(widest, token_width(t, w.table));
            height += token_height(t, w.table);
        }
        record.merge_operator = std::string(merge_op::DANGLING_GROUP);
        record.width = widest + 0.25;
        record.height = height;
        record.parts = candidates;
        record.dirs = {std::string()};
        const std::string c = append_composite(w, std::move(record));
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const std::string far = opposite_terminal(candidates[k]);
            for (Net& net : w.nets)
                substitute_terminal_names(net, candidates[k], k == 0 ? with_mark(c, MARK_UP) : std::string(), far,
                                          {});
        }
        return true;
    });
}

std::string find_dangling_part(const NetList& nets, std::string_view terminal, bool source_by_name) {
    std::string result;
    for (const Net& net : nets) {
        if (net.size() != 2 || std::find(net.begin(), net.end(), terminal) == net.end()) continue;
        for (const std::string& entry : net) {
            if (entry == terminal) continue;
            const bool source = source_by_name ? terminal_component_name(entry) == VIRTUAL_SOURCE
                                               : entry == VIRTUAL_SOURCE_UP || entry == VIRTUAL_SOURCE_DOWN;
            if (source) break;
            if (classify_terminal(nets, entry) == 1) {
                result = entry;
                break;
            }
        }
    }
    return result;
}

bool reduce_source_three_terminal_patterns(DiagramWork& w) {
    // Every merge takes the element out of the list.
    return while_merging([&w] {
        for (const std::string& e : three_terminal_elements(w)) {
            Candidate b(BuilderTable::DanglingParts);
            b.bind_element("E", e);
            b.bind("X◎", find_dangling_part(w.nets, with_mark(e, PORT_COMMON)));
            b.bind("X○", find_dangling_part(w.nets, with_mark(e, PORT_END)));
            b.bind("X●", find_dangling_part(w.nets, with_mark(e, PORT_OTHER_END)));
            if (merge_matched(w, b)) return true;
        }
        return false;
    });
}

bool rework_bang_dollar_composites(DiagramWork& w) {
    // A reworked composite is "^" or "~" and is not looked at again.
    return while_merging([&w] {
        const std::size_t count = w.table.size();
        for (std::size_t i = 0; i < count; ++i) {
            const PseudoComponent& cm = w.table[i];
            if (cm.merge_operator != merge_op::ONE_END_PART && cm.merge_operator != merge_op::COMMON_PART) continue;
            Candidate b(BuilderTable::BangDollarRework);
            b.bind_element("C", cm.name);
            b.bind("op", cm.merge_operator);
            b.bind("D1", cm.dirs.empty() ? std::string() : cm.dirs[0]);
            b.bind("P1", cm.parts.size() > 0 ? cm.parts[0] : std::string());
            b.bind("P2", cm.parts.size() > 1 ? cm.parts[1] : std::string());
            b.bind("A", find_dangling_part(w.nets, with_mark(cm.name, MARK_UP), true));
            b.bind("B", find_dangling_part(w.nets, with_mark(cm.name, MARK_DOWN), true));
            const auto [row, alternative] = b.match();
            if (!row) continue;
            PseudoComponent changed = cm;
            rows::fill_record(*row, alternative, b.sheet, w.table, changed);
            w.table[i] = std::move(changed);
            rows::rewrite_nets(rows::rewrite_texts(*row, b.sheet), w.nets);
            return true;
        }
        return false;
    });
}

bool reduce_cross_patterns(DiagramWork& w) {
    // Every merge takes a bridging part's two tokens out of the nets.
    return while_merging([&w] {
        const TextList list = three_terminal_elements(w);
        if (list.empty()) return false;
        TextList names;
        collect_net_component_names(w.nets, names);
        // A part bridges two ports of an element only with tokens in the
        // ports' nets: the names in the nets of each element's ports are
        // the only ones worth asking about (still in the order of names).
        std::unordered_map<std::string, std::vector<int>> port_nets;
        for (int k = 0; k < static_cast<int>(w.nets.size()); ++k)
            for (const std::string& t : w.nets[static_cast<std::size_t>(k)])
                if (has_three_terminal_mark(t)) port_nets[terminal_component_name(t)].push_back(k);
        std::unordered_set<std::string> near;
        const NetIndex index(w.nets);
        for (const std::string& e : list) {
            near.clear();
            if (const auto found = port_nets.find(e); found != port_nets.end())
                for (int k : found->second)
                    for (const std::string& t : w.nets[static_cast<std::size_t>(k)])
                        near.insert(terminal_component_name(t));
            std::string bridge_a, bridge_b, bridge_c;
            for (const std::string& n : names) {
                if (n == VIRTUAL_SOURCE || n == e || near.count(n) == 0) continue;
                for (const BridgeRule& rule : bridge_rules()) {
                    if (!index.together(with_mark(e, rule.port1), with_mark(n, rule.mark1)) ||
                        !index.together(with_mark(e, rule.port2), with_mark(n, rule.mark2)))
                        continue;
                    std::string& bridge = rule.bridge == "a" ? bridge_a : rule.bridge == "b" ? bridge_b : bridge_c;
                    bridge = with_mark(n, rule.token_mark);
                    break;
                }
            }
            if (bridge_a.empty() && bridge_b.empty() && bridge_c.empty()) continue;
            Candidate b(BuilderTable::CrossPatterns);
            b.bind_element("E", e);
            b.bind("a", bridge_a);
            b.bind("b", bridge_b);
            b.bind("c", bridge_c);
            // The index views the nets, which the merge is about to change:
            // nothing reads it after a merge.
            if (merge_matched(w, b)) return true;
        }
        return false;
    });
}

}  // namespace vt
