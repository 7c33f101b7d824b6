#include "household/analysis/household_nets.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace vt {

std::vector<int> distinct_ints(const std::vector<int>& list) {
    std::vector<int> out;
    out.reserve(list.size());
    std::unordered_set<int> seen;
    for (int v : list)
        if (seen.insert(v).second) out.push_back(v);
    return out;
}

TextList distinct_texts(const TextList& list) {
    TextList out;
    out.reserve(list.size());
    std::unordered_set<std::string_view> seen;
    for (const std::string& t : list)
        if (seen.insert(t).second) out.push_back(t);
    return out;
}

int text_lists_intersect(const TextList& a, const TextList& b) {
    for (const std::string& x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return 1;
    return 0;
}

int int_lists_intersect(const std::vector<int>& a, const std::vector<int>& b) {
    for (int x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return 1;
    return 0;
}

void replace_texts_containing(TextList& list, std::string_view needle, std::string_view replacement) {
    for (std::string& t : list)
        if (t.find(needle) != std::string::npos) t = std::string(replacement);
}

void replace_equal_texts(TextList& list, std::string_view old_text, std::string_view replacement) {
    for (std::string& t : list)
        if (t == old_text) t = std::string(replacement);
}

void remove_text_from_list(TextList& list, std::string_view text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}

int list_has_text_containing(const TextList& list, std::string_view needle) {
    for (const std::string& t : list)
        if (t.find(needle) != std::string::npos) return 1;
    return 0;
}

HouseholdNet component_link(std::string_view name, std::string_view mark_a, std::string_view mark_b) {
    HouseholdNet link;
    link.terminals.push_back(std::string(name) + std::string(mark_a));
    link.terminals.push_back(std::string(name) + std::string(mark_b));
    return link;
}

void append_pole_links(HouseholdNets& nets, std::string_view name) {
    nets.push_back(component_link(name, PHASE_IN, PHASE_OUT));
    nets.push_back(component_link(name, NEUTRAL_IN, NEUTRAL_OUT));
}

HouseholdNets merge_household_nets(const HouseholdNets& nets) {
    const int n = static_cast<int>(nets.size());
    HouseholdNets result;
    if (n == 0) return result;

    // The nets holding each terminal and each wire number, in ascending order.
    std::unordered_map<std::string_view, std::vector<int>> by_terminal;
    std::unordered_map<int, std::vector<int>> by_wire;
    by_terminal.reserve(static_cast<std::size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const HouseholdNet& net = nets[static_cast<std::size_t>(i)];
        for (const std::string& t : net.terminals) {
            std::vector<int>& h = by_terminal[t];
            if (h.empty() || h.back() != i) h.push_back(i);
        }
        for (int w : net.wires) {
            std::vector<int>& h = by_wire[w];
            if (h.empty() || h.back() != i) h.push_back(i);
        }
    }

    // Within one conductor, net j joins F in the earliest pass p(j) whose
    // scan meets, before reaching j, a net already in F: p(j) is the least,
    // over the nets i it shares something with, of p(i) when i comes before j
    // and p(i) + 1 when it comes after (F itself comes before all). Nets are
    // absorbed in the order (pass, position). Taking them from a queue in
    // that order, an entry's nets need to be offered only once: the first net
    // to offer them offers each at least as early as any later one could.
    using Key = std::pair<int, int>;  // (pass, position)
    std::priority_queue<Key, std::vector<Key>, std::greater<Key>> queue;
    std::vector<int> pass(static_cast<std::size_t>(n), -1);
    std::vector<char> done(static_cast<std::size_t>(n), 0);
    std::unordered_set<std::string_view> offered_terminals;
    std::unordered_set<int> offered_wires;
    std::vector<int> order;

    for (int first = 0; first < n; ++first) {
        if (done[static_cast<std::size_t>(first)]) continue;
        order.clear();
        pass[static_cast<std::size_t>(first)] = 0;
        queue.push({0, first});
        while (!queue.empty()) {
            const auto [p, i] = queue.top();
            queue.pop();
            if (done[static_cast<std::size_t>(i)] || p != pass[static_cast<std::size_t>(i)]) continue;
            done[static_cast<std::size_t>(i)] = 1;
            order.push_back(i);
            auto offer = [&](const std::vector<int>& holders) {
                for (int j : holders) {
                    if (done[static_cast<std::size_t>(j)]) continue;
                    const int pj = (i == first || i < j) ? p : p + 1;
                    int& best = pass[static_cast<std::size_t>(j)];
                    if (best < 0 || pj < best) {
                        best = pj;
                        queue.push({pj, j});
                    }
                }
            };
            const HouseholdNet& net = nets[static_cast<std::size_t>(i)];
            for (const std::string& t : net.terminals)
                if (offered_terminals.insert(t).second) offer(by_terminal[t]);
            for (int w : net.wires)
                if (offered_wires.insert(w).second) offer(by_wire[w]);
        }

        if (order.size() == 1) {
            result.push_back(nets[static_cast<std::size_t>(first)]);
            continue;
        }
        HouseholdNet merged;
        std::unordered_set<std::string_view> seen_terminals;
        std::unordered_set<int> seen_wires;
        for (int i : order) {
            const HouseholdNet& net = nets[static_cast<std::size_t>(i)];
            for (const std::string& t : net.terminals)
                if (seen_terminals.insert(t).second) merged.terminals.push_back(t);
            for (int w : net.wires)
                if (seen_wires.insert(w).second) merged.wires.push_back(w);
        }
        result.push_back(std::move(merged));
    }
    return result;
}

NetList household_terminal_lists(const HouseholdNets& nets) {
    NetList out;
    out.reserve(nets.size());
    for (const HouseholdNet& net : nets) out.push_back(net.terminals);
    return out;
}

NetList distinct_terminal_lists(const HouseholdNets& nets) {
    NetList out;
    out.reserve(nets.size());
    for (const HouseholdNet& net : nets) out.push_back(distinct_texts(net.terminals));
    return out;
}

void drop_nets_without_terminals(HouseholdNets& nets) {
    nets.erase(std::remove_if(nets.begin(), nets.end(),
                              [](const HouseholdNet& net) { return net.terminals.empty(); }),
               nets.end());
}

int has_live_neutral_short(const HouseholdNets& nets) {
    for (const HouseholdNet& net : nets)
        if (text_list_contains(net.terminals, SUPPLY_LIVE) && text_list_contains(net.terminals, SUPPLY_NEUTRAL))
            return 1;
    return 0;
}

HouseholdParts::HouseholdParts(const std::vector<Component>& components) : components_(&components) {
    by_name_.reserve(components.size());
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
        by_name_.emplace_back(components[static_cast<std::size_t>(i)].name, i);
    // Stable, so that of two components of one name the first is found.
    std::stable_sort(by_name_.begin(), by_name_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

const Component* HouseholdParts::find(std::string_view name) const {
    auto it = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                               [](const auto& entry, std::string_view key) { return entry.first < key; });
    if (it == by_name_.end() || it->first != name) return nullptr;
    return &(*components_)[static_cast<std::size_t>(it->second)];
}

bool HouseholdParts::is_earth_terminal(std::string_view token) const {
    if (token == SUPPLY_EARTH) return true;
    const Component* owner = find(terminal_component_name(token));
    return owner && owner->kind == KindId::Earth;
}

bool HouseholdParts::is_return_terminal(std::string_view token) const {
    return token == SUPPLY_NEUTRAL || is_earth_terminal(token);
}

void collect_passive_terminals(const Component& c, std::unordered_set<std::string>& terminals) {
    auto add = [&](std::string_view mark) { terminals.insert(c.name + std::string(mark)); };
    switch (c.kind) {
        case KindId::EnergyMeter:
        case KindId::Breaker:
        case KindId::ResidualCurrentSwitch:
            for (std::string_view mark : {PHASE_IN, NEUTRAL_IN, PHASE_OUT, NEUTRAL_OUT}) add(mark);
            break;
        case KindId::Switch:
        case KindId::ChangeOver:
        case KindId::TwoPinSocket:
        case KindId::ThreePinSocket:
            add(MARK_UP);
            add(MARK_DOWN);
            if (c.kind == KindId::ChangeOver) add("◎");
            if (c.kind == KindId::ThreePinSocket) add("⊥");
            break;
        default:
            break;
    }
}

void remove_terminals(HouseholdNets& nets, const std::unordered_set<std::string>& terminals) {
    if (terminals.empty()) return;
    for (HouseholdNet& net : nets)
        net.terminals.erase(std::remove_if(net.terminals.begin(), net.terminals.end(),
                                           [&](const std::string& t) { return terminals.count(t) != 0; }),
                            net.terminals.end());
}

void replace_earth_terminals(HouseholdNets& nets, const HouseholdParts& parts, std::string_view replacement) {
    for (HouseholdNet& net : nets)
        for (std::string& t : net.terminals)
            if (parts.is_earth_terminal(t)) t = std::string(replacement);
}

int has_live_earth_short(const HouseholdNets& nets, const HouseholdParts& parts) {
    for (const HouseholdNet& net : nets) {
        if (!text_list_contains(net.terminals, SUPPLY_LIVE)) continue;
        for (const std::string& t : net.terminals)
            if (parts.is_earth_terminal(t)) return 1;
    }
    return 0;
}

}  // namespace vt
