/*
 * Decides the state of every household lamp in two stages. evaluate_household_lamps works on a
 * copy of the conductors in which earth becomes the neutral and closed breakers are joined,
 * indexes each terminal's net, and settles the lamps it can judge at once: shorted or one-sided
 * lamps go off, and lamps between a live net and a neutral net light. The rest are pending; they
 * are set off and handed, with the settled lamps' terminals removed, to
 * reduce_pending_lamp_network. Its shared reduction steps build composites in a table, and
 * mark_dim opens the composite left between the last two conductors down to the lamps it holds.
 */
#include "household/analysis/lamp_states.h"

#include <optional>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/reduction.h"
#include "household/analysis/picture_codes.h"

namespace vt {
namespace {

std::string terminal(std::string_view name, std::string_view mark) { return std::string(name) + std::string(mark); }

// The composite `name` among the first `count` records, made before the
// record `below` (1-based): composites only ever hold earlier ones, so the
// search cannot run in a circle whatever the names say.
const PseudoComponent* composite_named(std::string_view name, const std::vector<PseudoComponent>& table, int count,
                                       int below, int& position) {
    const PseudoComponent* record = find_pseudo_component(name, table);
    // The match is checked again for an exactly equal name, because only an equal name is accepted
    // here.
    if (!record || record->name != name) return nullptr;
    // The position is 1-based from the record's place in the table: the third record gives 3,
    // which passes only when `below` is 4 or more and `count` is 3 or more.
    position = static_cast<int>(record - table.data()) + 1;
    return position <= count && position < below ? record : nullptr;
}

void mark_dim(std::string_view name, const std::vector<PseudoComponent>& table, int count, int below,
              const std::vector<int>& pending, std::vector<Component>& components) {
    int position = 0;
    // A composite is opened member by member, and each member is searched only below the
    // composite's own position, so positions fall on every level and the recursion ends after at
    // most `count` levels.
    if (const PseudoComponent* record = composite_named(name, table, count, below, position)) {
        for (const std::string& member : record->parts)
            mark_dim(terminal_component_name(member), table, count, position, pending, components);
        return;
    }
    // A real name marks every pending lamp of that name; numbers outside the list are skipped.
    for (int number : pending) {
        if (number < 1 || number > static_cast<int>(components.size())) continue;
        Component& lamp = components[static_cast<std::size_t>(number) - 1];
        if (lamp.name == name) lamp.orientation = lamp_code(lamp.orientation, LampLight::Dim);
    }
}

}  // namespace

void switch_off_household_lamps(std::vector<Component>& components) {
    for (Component& c : components)
        if (c.kind == KindId::Lamp) c.orientation = lamp_code(c.orientation, LampLight::Off);
}

int evaluate_household_lamps(const HouseholdNets& nets, std::vector<Component>& components,
                             const HouseholdParts* given_parts) {
    std::optional<HouseholdParts> own_parts;
    // The optional keeps a locally built index alive until the function returns, so the reference
    // stays valid either way.
    const HouseholdParts& parts = given_parts ? *given_parts : own_parts.emplace(components);
    HouseholdNets work = nets;
    // Earth becomes the neutral before merging, so a lamp between live and earth counts as lit.
    replace_earth_terminals(work, parts, SUPPLY_NEUTRAL);
    for (const Component& c : components)
        if (is_closed_breaker(c)) append_pole_links(work, c.name);
    work = merge_household_nets(std::move(work));

    // Passive terminals are taken out after the merge, so the links they made have already joined
    // the conductors.
    remove_terminals_if(work, [&](const std::string& t) { return parts.is_passive_terminal(t); });

    // The merged nets share no terminal, so each terminal has one net.
    std::unordered_map<std::string_view, int> net_of;
    std::vector<char> live(work.size(), 0), neutral(work.size(), 0);
    for (int i = 0; i < static_cast<int>(work.size()); ++i) {
        for (const std::string& t : work[static_cast<std::size_t>(i)].terminals) {
            // net_of holds views into the texts of `work`, so `work` is left unchanged through the
            // lamp loop; remove_terminals runs only after it.
            net_of.emplace(t, i);
            if (t == SUPPLY_LIVE) live[static_cast<std::size_t>(i)] = 1;
            if (t == SUPPLY_NEUTRAL) neutral[static_cast<std::size_t>(i)] = 1;
        }
    }

    std::unordered_set<std::string> decided;  // lamp terminals taken out of their nets
    std::vector<int> pending;
    for (int number = 1; number <= static_cast<int>(components.size()); ++number) {
        Component& lamp = components[static_cast<std::size_t>(number) - 1];
        if (lamp.kind != KindId::Lamp) continue;
        const std::string up = terminal(lamp.name, MARK_UP), down = terminal(lamp.name, MARK_DOWN);
        const auto up_it = net_of.find(up), down_it = net_of.find(down);
        const int up_net = up_it == net_of.end() ? -1 : up_it->second;
        const int down_net = down_it == net_of.end() ? -1 : down_it->second;
        // With both terminals in one net the lamp is bypassed; its terminals are recorded so they
        // can be removed from the pending network.
        if (up_net >= 0 && up_net == down_net) {  // shorted
            lamp.orientation = lamp_code(lamp.orientation, LampLight::Off);
            decided.insert(up);
            decided.insert(down);
            continue;
        }
        // A terminal found in no net was removed as passive or never connected, so only the
        // terminals still present are recorded.
        if (up_net < 0 || down_net < 0) {  // one side, the other side, or unconnected
            lamp.orientation = lamp_code(lamp.orientation, LampLight::Off);
            if (up_net >= 0) decided.insert(up);
            if (down_net >= 0) decided.insert(down);
            continue;
        }
        const auto u = static_cast<std::size_t>(up_net), d = static_cast<std::size_t>(down_net);
        // The lamp is lit in either orientation: live on up and neutral on down, or the reverse.
        if ((live[u] && neutral[d]) || (live[d] && neutral[u])) {
            lamp.orientation = lamp_code(lamp.orientation, LampLight::Lit);
            decided.insert(up);
            decided.insert(down);
            continue;
        }
        // These lamps are left for the joint reduction, for example a lamp in series with another
        // lamp between live and neutral.
        pending.push_back(number);
    }
    if (pending.empty()) return 0;

    // Pending lamps start off, so those the reduction does not fold into the final part stay off.
    // All of them stay off when it answers 1.
    for (int number : pending) {
        Component& lamp = components[static_cast<std::size_t>(number) - 1];
        lamp.orientation = lamp_code(lamp.orientation, LampLight::Off);
    }
    remove_terminals(work, decided);
    // Nets emptied by removing the settled terminals are dropped before the reduction sees them.
    drop_nets_without_terminals(work);
    return reduce_pending_lamp_network(work, pending, components);
}

int reduce_pending_lamp_network(const HouseholdNets& nets, const std::vector<int>& pending,
                                std::vector<Component>& components) {
    NetList reduced = household_terminal_lists(nets);
    std::vector<PseudoComponent> table;
    int counter = 0;
    constexpr AnalysisMode mode = AnalysisMode::HouseholdLamps;
    // True when some net holds nothing but the supply's live or neutral terminal.
    auto lone_supply_terminal = [&] {
        return std::any_of(reduced.begin(), reduced.end(), [](const Net& net) {
            return net.size() == 1 && (net[0] == SUPPLY_LIVE || net[0] == SUPPLY_NEUTRAL);
        });
    };
    int changed = 0;
    // Each pass tries shorts, series and parallel. Bridge runs only when those found nothing, and
    // pruning runs only when bridge also found nothing.
    do {
        changed = 0;
        int shorted_flag = 0;
        if (find_shorted_component(reduced, mode, shorted_flag)) changed = 1;
        if (reduce_series_chain(reduced, mode, table, counter)) changed = 1;
        if (reduce_parallel_group(reduced, mode, table, counter)) changed = 1;
        if (!changed && reduce_bridge(reduced, mode, table, counter)) changed = 1;
        if (!changed && prune_dangling_components(reduced, mode, table, counter)) changed = 1;
        // The chain ends open: what is left cannot carry a current.
        if (lone_supply_terminal()) return 0;
    } while (changed);

    // Three or more remaining conductors cannot be read as one part, so 1 is answered and the
    // pending lamps stay off. Fewer than two leaves nothing between conductors.
    if (reduced.size() > 2) return 1;
    if (reduced.size() < 2) return 0;
    const Net& first = reduced.front();
    std::string_view token;
    // The part is read from the first net: its first text unless that is a supply terminal,
    // otherwise its second. For example {SUPPLY_LIVE, X∧} yields X∧, and the lamps of the part
    // terminal_component_name gives for it are marked.
    if (!first.empty() && first[0] != SUPPLY_LIVE && first[0] != SUPPLY_NEUTRAL) token = first[0];
    else if (first.size() >= 2) token = first[1];
    // A first net holding only a supply terminal gives no token, so no lamp turns dim.
    if (token.empty()) return 0;
    mark_composite_lamps_dim(terminal_component_name(token), table, counter, pending, components);
    return 0;
}

void mark_composite_lamps_dim(std::string_view name, const std::vector<PseudoComponent>& table, int count,
                              const std::vector<int>& pending, std::vector<Component>& components) {
    // Setting `below` one past `count` lets every one of the first `count` records be opened at
    // the top level.
    mark_dim(name, table, count, count + 1, pending, components);
}

}  // namespace vt
