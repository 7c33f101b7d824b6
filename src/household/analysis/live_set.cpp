/*
 * Finds the live conductor for the test pen. Closed breakers are joined and the nets merged, and
 * each net is flagged when it holds a return terminal. A link is then added across every lamp that
 * touches no flagged net, and after a second merge the first net holding the live terminal is the
 * answer.
 */
#include "household/analysis/live_set.h"

#include <optional>
#include <iterator>
#include <unordered_map>

#include "household/analysis/picture_codes.h"

namespace vt {

LiveSet publish_live_set(const HouseholdNets& nets, const std::vector<Component>& components,
                         const HouseholdParts* given_parts) {
    std::optional<HouseholdParts> own_parts;
    const HouseholdParts& parts = given_parts ? *given_parts : own_parts.emplace(components);
    HouseholdNets work = nets;
    for (const Component& c : components)
        if (is_closed_breaker(c)) append_pole_links(work, c.name);
    work = merge_household_nets(std::move(work));

    std::unordered_map<std::string_view, int> net_of;
    std::vector<char> has_return(work.size(), 0);
    for (int i = 0; i < static_cast<int>(work.size()); ++i)
        for (const std::string& t : work[static_cast<std::size_t>(i)].terminals) {
            net_of.emplace(t, i);
            // A net counts as a return when any terminal the parts index calls a return lies in
            // it.
            if (parts.is_return_terminal(t)) has_return[static_cast<std::size_t>(i)] = 1;
        }
    auto tied_to_return = [&](const std::string& t) {
        const auto it = net_of.find(t);
        return it != net_of.end() && has_return[static_cast<std::size_t>(it->second)];
    };

    HouseholdNets bridges;
    for (const Component& c : components) {
        if (c.kind != KindId::Lamp) continue;
        const std::string up = c.name + std::string(MARK_UP), down = c.name + std::string(MARK_DOWN);
        // A lamp with a return on either side gets no link, so the live potential stops at it.
        if (!tied_to_return(up) && !tied_to_return(down)) bridges.push_back(component_link(c.name, MARK_UP, MARK_DOWN));
    }
    net_of.clear();  // it views the texts of `work`, which the links may move
    work.insert(work.end(), std::make_move_iterator(bridges.begin()), std::make_move_iterator(bridges.end()));
    const HouseholdNets bridged = merge_household_nets(std::move(work));

    LiveSet live;
    for (const HouseholdNet& net : bridged)
        if (text_list_contains(net.terminals, SUPPLY_LIVE)) {
            live = net;
            break;
        }
    if (live.terminals.empty()) {
        // When no net holds live, only a two- or three-wire service entry under the supply name
        // still yields the live terminal alone; otherwise the set stays empty.
        const Component* entry = parts.find(SUPPLY_NAME);
        if (entry && (entry->kind == KindId::TwoWireEntry || entry->kind == KindId::ThreeWireEntry))
            live.terminals.emplace_back(SUPPLY_LIVE);
    }
    return live;
}

}  // namespace vt
