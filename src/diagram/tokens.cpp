#include "diagram/tokens.h"

#include <algorithm>
#include <unordered_set>

#include "core/text.h"

namespace vt {

const CollapsedElement* find_collapsed_element(const std::vector<CollapsedElement>& records,
                                               std::string_view name) {
    for (const CollapsedElement& record : records)
        if (record.name == name) return &record;
    return nullptr;
}

std::string swap_end_port(std::string_view token) {
    auto swapped = [&](std::string_view from, std::string_view to) {
        std::string out(token.substr(0, token.size() - from.size()));
        out += to;
        return out;
    };
    if (token.ends_with(PORT_END)) return swapped(PORT_END, PORT_OTHER_END);
    if (token.ends_with(PORT_OTHER_END)) return swapped(PORT_OTHER_END, PORT_END);
    return std::string(token);
}

void swap_end_ports_in_list(TextList& list) {
    for (std::string& entry : list) entry = swap_end_port(entry);
}

std::string other_of_pair(std::string_view token, const Net& net) {
    if (net.empty()) return {};
    if (net[0] == token) return net.size() > 1 ? net[1] : std::string();
    return net[0];
}

bool list_has_port_of(const Net& net, std::string_view element) {
    for (const std::string& entry : net) {
        if (entry.size() <= element.size() || !entry.starts_with(element)) continue;
        const std::string_view mark = std::string_view(entry).substr(element.size());
        if (mark == PORT_COMMON || mark == PORT_END || mark == PORT_OTHER_END) return true;
    }
    return false;
}

std::string third_token_of_triple(std::string_view a, std::string_view b, const Net& net) {
    bool seen_a = false, seen_b = false;
    const std::string* kept = nullptr;
    for (const std::string& entry : net) {
        const bool is_a = entry == a, is_b = entry == b;
        seen_a = seen_a || is_a;
        seen_b = seen_b || is_b;
        if (!is_a && !is_b && !entry.empty()) kept = &entry;
    }
    return seen_a && seen_b && kept ? *kept : std::string();
}

double max_of_five_doubles(double a, double b, double c, double d, double e) {
    double result = a;
    for (double v : {b, c, d, e})
        if (v - result > TOLERANCE) result = v;
    return result;
}

void list_three_terminal_elements(const NetList& nets, TextList& names) {
    std::unordered_set<std::string> seen(names.begin(), names.end());
    for (const Net& net : nets)
        for (const std::string& token : net) {
            if (!has_three_terminal_mark(token)) continue;
            std::string name = terminal_component_name(token);
            if (seen.insert(name).second) names.push_back(std::move(name));
        }
}

TextList three_terminal_elements(const NetList& nets) {
    TextList names;
    list_three_terminal_elements(nets, names);
    return names;
}

int classify_terminal(const NetList& nets, std::string_view token) {
    if (has_three_terminal_mark(token)) return 3;
    const std::string other = opposite_terminal(token);
    for (const Net& net : nets) {
        if (net.size() == 1 && net[0] == other) return 1;
        if (net.size() >= 2 && std::find(net.begin(), net.end(), other) != net.end()) return 2;
    }
    return 1;
}

bool source_terminal_isolated(const NetList& nets) {
    for (const Net& net : nets)
        if (net.size() == 1 && (net[0] == VIRTUAL_SOURCE_UP || net[0] == VIRTUAL_SOURCE_DOWN))
            return true;
    return false;
}

bool is_composite_name(std::string_view name) { return name.starts_with(COMPOSITE_PREFIX); }

double token_width(std::string_view token, const CompositeTable& table) {
    return pseudo_component_width(terminal_component_name(token), table);
}

double token_height(std::string_view token, const CompositeTable& table) {
    return pseudo_component_height(terminal_component_name(token), table);
}

std::string append_composite(DiagramWork& w, PseudoComponent record) {
    ++w.counter;
    record.name = std::string(COMPOSITE_PREFIX) + std::to_string(w.counter);
    w.table.push_back(std::move(record));
    return w.table.back().name;
}

}  // namespace vt
