#include "household/analysis/household_analysis.h"

#include <optional>
#include <unordered_map>

#include "analysis/union_find.h"
#include "catalogue/kind_fields.h"
#include "household/analysis/breaker_trip.h"
#include "household/analysis/lamp_states.h"
#include "household/analysis/live_set.h"
#include "household/analysis/meter_load.h"
#include "household/analysis/picture_codes.h"
#include "household/analysis/residual_current.h"

namespace vt {
namespace {

// Clears the busy flag on every way out of the analysis.
struct BusyScope {
    bool& flag;
    explicit BusyScope(bool& f) : flag(f) { flag = true; }
    ~BusyScope() { flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// A short ends the run: every lamp goes out and nothing else is decided, so
// no meter turns and the test pen finds nothing live.
void end_with_short(HouseholdLab& lab, HouseholdAnalysis& result, bool to_earth) {
    (to_earth ? result.live_earth_short : result.live_neutral_short) = 1;
    switch_off_household_lamps(lab.components);
    result.hint = std::string(to_earth ? LIVE_EARTH_SHORT_HINT : LIVE_NEUTRAL_SHORT_HINT);
}

// Live and earth in one conductor once every closed breaker joins its poles
// through (the conductors are merged already: no terminal in two of them).
bool live_reaches_earth_through_breakers(const HouseholdNets& nets, const HouseholdParts& parts) {
    std::unordered_map<std::string_view, int> net_of;
    for (int i = 0; i < static_cast<int>(nets.size()); ++i)
        for (const std::string& t : nets[static_cast<std::size_t>(i)].terminals) net_of.emplace(t, i);
    std::vector<int> parent(nets.size());
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
    for (const Component& c : parts.components()) {
        if (!is_closed_breaker(c)) continue;
        for (auto [in, out] : {std::pair{PHASE_IN, PHASE_OUT}, std::pair{NEUTRAL_IN, NEUTRAL_OUT}}) {
            const auto a = net_of.find(c.name + std::string(in)), b = net_of.find(c.name + std::string(out));
            if (a != net_of.end() && b != net_of.end()) unite(parent, a->second, b->second);
        }
    }
    std::vector<char> live(nets.size(), 0);
    for (int i = 0; i < static_cast<int>(nets.size()); ++i)
        if (text_list_contains(nets[static_cast<std::size_t>(i)].terminals, SUPPLY_LIVE))
            live[static_cast<std::size_t>(find_root(parent, i))] = 1;
    for (int i = 0; i < static_cast<int>(nets.size()); ++i)
        for (const std::string& t : nets[static_cast<std::size_t>(i)].terminals)
            if (parts.is_earth_terminal(t) && live[static_cast<std::size_t>(find_root(parent, i))]) return true;
    return false;
}

}  // namespace

void analyse_household_circuit(HouseholdLab& lab, HouseholdAnalysis& result) {
    result.clear();
    BusyScope busy(result.busy);
    std::vector<Component>& components = lab.components;
    if (components.empty()) return;

    // What each component contributes before any wire is looked at.
    bool supply = false;
    for (Component& c : components) {
        switch (c.kind) {
            case KindId::TwoWireEntry:
            case KindId::ThreeWireEntry:
                supply = true;
                break;
            case KindId::Switch:
                if (switch_closed(c)) {
                    result.nets.push_back(component_link(c.name, MARK_UP, MARK_DOWN));
                    result.nets_without_meters.push_back(result.nets.back());
                }
                break;
            case KindId::ChangeOver:
                if (const LeverPosition p = lever_position(c); p == LeverPosition::ClosedLeft || p == LeverPosition::ClosedRight) {
                    // The common terminal meets the ∧ throw or the ∨ throw.
                    result.nets.push_back(component_link(c.name, p == LeverPosition::ClosedLeft ? MARK_UP : MARK_DOWN, "◎"));
                    result.nets_without_meters.push_back(result.nets.back());
                }
                break;
            case KindId::EnergyMeter:
                set_energy_meter_load(c, 0.0);
                append_pole_links(result.nets, c.name);
                break;
            case KindId::ResidualCurrentSwitch:
                set_residual_current_switch_energised(c, false);
                break;
            default:
                break;
        }
    }
    if (!supply) {
        switch_off_household_lamps(components);
        return;
    }

    for (const Junction& j : lab.junctions) {
        HouseholdNet net;
        std::vector<int> wires = j.starting_wires;
        wires.insert(wires.end(), j.ending_wires.begin(), j.ending_wires.end());
        net.wires = distinct_ints(wires);
        net.terminals = j.terminals;
        result.nets.push_back(net);
        result.nets_without_meters.push_back(std::move(net));
    }
    result.junction_count = static_cast<int>(lab.junctions.size());
    result.nets = merge_household_nets(std::move(result.nets));
    result.nets_without_meters = merge_household_nets(std::move(result.nets_without_meters));

    const HouseholdParts parts(components);
    if (has_live_neutral_short(result.nets)) return end_with_short(lab, result, false);
    // Live straight to earth is as much a short as live to neutral, however
    // the lamps use earth as a return.
    if (has_live_earth_short(result.nets, parts)) return end_with_short(lab, result, true);

    // The trips settle: a switch that trips changes what the others see, so
    // both passes run again until neither trips anything. Each round only
    // ever trips, so the rounds end; and a board analysed again (after an
    // undo, or opened from its file) keeps the switches it showed.
    for (bool tripped = true; tripped;) {
        // Breakers whose own contacts short live to neutral or to earth, all
        // decided on the codes as they were before any of them trips.
        std::vector<int> trips;
        {
            const ClosedBreakerNets closed(result.nets, components);
            for (int i = 1; i <= static_cast<int>(components.size()); ++i)
                if (is_closed_breaker(components[static_cast<std::size_t>(i) - 1]) &&
                    breaker_trip_case(closed.classify(i)))
                    trips.push_back(i);
        }
        for (int i : trips) trip_breaker(components, i);

        // Each residual-current switch still closed, judged with the others as
        // they were before this pass; whether it is energised is judged anew.
        std::vector<int> residual_trips;
        for (Component& c : components)
            if (c.kind == KindId::ResidualCurrentSwitch) set_residual_current_switch_energised(c, false);
        for (int i = 1; i <= static_cast<int>(components.size()); ++i) {
            const Component& c = components[static_cast<std::size_t>(i) - 1];
            if (c.kind == KindId::ResidualCurrentSwitch && is_closed_breaker(c))
                check_residual_current_trip(result.nets, components, i, residual_trips, result.unusual_connection,
                                            &parts);
        }
        for (int i : residual_trips) trip_breaker(components, i);
        result.trip_list.insert(result.trip_list.end(), residual_trips.begin(), residual_trips.end());
        tripped = !trips.empty() || !residual_trips.empty();
    }

    // A live-earth connection behind closed breakers that no trip cleared.
    if (live_reaches_earth_through_breakers(result.nets, parts)) return end_with_short(lab, result, true);

    if (evaluate_household_lamps(result.nets, components, &parts)) result.unusual_connection = 1;
    for (int i = 1; i <= static_cast<int>(components.size()); ++i)
        if (components[static_cast<std::size_t>(i) - 1].kind == KindId::EnergyMeter)
            compute_energy_meter_load(result.nets_without_meters, components, i, &parts);
    result.live_set = publish_live_set(result.nets, components, &parts);

    if (result.unusual_connection) result.hint = std::string(UNUSUAL_CONNECTION_HINT);
    else if (result.junction_count > QUIET_JUNCTION_COUNT) result.hint = std::string(NORMAL_CONNECTIONS_HINT);
}

HouseholdAnalysis analyse_household_circuit(HouseholdLab& lab) {
    HouseholdAnalysis result;
    analyse_household_circuit(lab, result);
    return result;
}

}  // namespace vt
