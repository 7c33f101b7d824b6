/*
 * Works out an energy meter's load value. compute_energy_meter_load builds the conductors the
 * meter sees, opening its phase pole and closing its neutral pole, and hands them to
 * energy_meter_load_value. That function reduces them around the meter, classifies its four
 * terminals, and applies the first matching rule of the table that meter_load_rules parses once. A
 * rule either gives a fixed value or asks for the resistance of the single part between the phase
 * output and the neutral input, which load_value_of_resistance turns into a whole number.
 */
#include "household/analysis/meter_load.h"

#include <optional>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "analysis/reduction.h"
#include "catalogue/kind_fields.h"
#include "core/table.h"
#include "household/analysis/household_reduction.h"
#include "household/analysis/picture_codes.h"
#include "tables/household_analysis_tables.h"

namespace vt {
namespace {

// The resistance of the part `part` left alone as the load: a lamp counts as
// a lone lamp, a composite as the resistance its reduction worked out.
double single_load_resistance(std::string_view part, const std::vector<PseudoComponent>& table,
                              const HouseholdParts& parts, bool earth_return) {
    // A lamp gives 10, or 12 with an earth return.
    if (const Component* c = parts.find(part); c && c->kind == KindId::Lamp)
        return earth_return ? LONE_LAMP_RESISTANCE + EARTH_RETURN_RESISTANCE : LONE_LAMP_RESISTANCE;
    // Composites are recognised by their name prefix and must match a table record exactly;
    // anything else gives 0, which becomes load value 0.
    if (part.starts_with("拟组件")) {
        const PseudoComponent* record = find_pseudo_component(part, table);
        if (record && record->name == part)
            return record->resistance + (earth_return ? EARTH_RETURN_RESISTANCE : 0.0);
    }
    return 0.0;
}

}  // namespace

std::span<const MeterLoadRule> meter_load_rules() {
    // The rules are built on the first call only and then reused, so the rule pointers handed out
    // stay valid.
    static const std::vector<MeterLoadRule> rules = [] {
        constexpr std::string_view name = "meter_load";
        const Table table = Table::parse_or_die(name, tables::meter_load());
        std::vector<MeterLoadRule> out;
        for (const Table::Row& row : table.rows()) {
            MeterLoadRule r;
            // A missing rule number becomes 0.
            r.number = table.integer(row, "rule").value_or(0);
            r.when = TerminalCondition::parse_or_die(name, row.line, table.cell(row, "when"));
            const std::string& value = table.cell(row, "value");
            if (value == "single") r.value = MeterLoadRule::Value::Single;
            else if (value == "single-earth") r.value = MeterLoadRule::Value::SingleEarth;
            else r.fixed = table.integer(row, "value").value_or(0);
            // Rows keep the table's order, and that order decides which rule matches first.
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rules;
}

const MeterLoadRule* meter_load_rule(const FourTerminalNets& f) {
    ConditionFacts facts;
    facts.nets = &f;
    for (const MeterLoadRule& r : meter_load_rules())
        if (r.when.holds(facts)) return &r;
    return nullptr;
}

int load_value_of_resistance(double resistance) {
    // For example, R = 12 gives 120, and R = 10.05 gives 100.5, truncated to 100.
    const double value = 10.0 * resistance;
    if (!std::isfinite(value) || value <= 0.0) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::trunc(value));
}

void compute_energy_meter_load(const HouseholdNets& nets_without_meters, std::vector<Component>& components,
                               int number, const HouseholdParts* given_parts) {
    // An out-of-range meter number changes nothing.
    if (number < 1 || number > static_cast<int>(components.size())) return;
    const std::string meter = components[static_cast<std::size_t>(number) - 1].name;
    std::optional<HouseholdParts> own_parts;
    const HouseholdParts& parts = given_parts ? *given_parts : own_parts.emplace(components);
    HouseholdNets work = nets_without_meters;
    // Here earth is merged into the supply earth, not into the neutral as it is for the lamps.
    replace_earth_terminals(work, parts, SUPPLY_EARTH);
    // The meter measures between its phase input and output: its neutral pole
    // conducts, its phase pole does not.
    const std::string neutral_out = meter + std::string(NEUTRAL_OUT), neutral_in = meter + std::string(NEUTRAL_IN);
    // Renaming neutral out to neutral in makes both poles one text, so they share a net as if the
    // pole conducted.
    for (HouseholdNet& net : work) replace_equal_texts(net.terminals, neutral_out, neutral_in);

    for (int i = 1; i <= static_cast<int>(components.size()); ++i) {
        // The meter itself gets no pole links, so its phase pole stays open.
        if (i == number) continue;
        const Component& c = components[static_cast<std::size_t>(i) - 1];
        if (is_closed_breaker(c) || c.kind == KindId::EnergyMeter) append_pole_links(work, c.name);
        else if (is_unlit_lamp(c)) work.push_back(component_link(c.name, MARK_UP, MARK_DOWN));
    }
    work = merge_household_nets(std::move(work));
    // The unlit lamps have joined their conductors like wires; the lit and dim
    // ones are the loads and keep their terminals.
    remove_terminals_if(work, [&](const std::string& t) {
        if (parts.is_passive_terminal(t, number)) return true;
        const Component* c = parts.owner(t);
        return c && is_unlit_lamp(*c) && parts.number_of(*c) != number;
    });
    // Nets emptied by the removals are dropped.
    drop_nets_without_terminals(work);
    set_energy_meter_load(components[static_cast<std::size_t>(number) - 1],
                          static_cast<double>(energy_meter_load_value(work, components, number, &parts)));
}

int energy_meter_load_value(const HouseholdNets& nets, const std::vector<Component>& components, int number,
                            const HouseholdParts* given_parts) {
    if (number < 1 || number > static_cast<int>(components.size())) return 0;
    const std::string name = components[static_cast<std::size_t>(number) - 1].name;
    NetList reduced = distinct_terminal_lists(nets);
    std::vector<PseudoComponent> table;
    // The reduction fills `table` with the composites and their resistances, which
    // single_load_resistance reads back below.
    reduce_around_four_terminal_part(reduced, AnalysisMode::EnergyMeter, name, table, &components);

    const FourTerminalNets f = classify_four_terminal_nets(reduced, name, 0);
    const MeterLoadRule* rule = meter_load_rule(f);
    if (!rule) return 0;
    // A fixed rule answers without looking at any load.
    if (rule->value == MeterLoadRule::Value::Fixed) return rule->fixed;

    TextList m1, m2;
    const int relation = relate_two_nets(reduced, name, f.net[POLE_PHASE_OUT], f.net[POLE_NEUTRAL_IN], m1, m2);
    // The answer is 0 unless some part sits straight between the two nets, the phase-output net
    // has size 2 in the classification, and M1 has members.
    if (relation != 1 || f.size[POLE_PHASE_OUT] != 2 || m1.empty()) return 0;
    std::optional<HouseholdParts> own_parts;
    const HouseholdParts& parts = given_parts ? *given_parts : own_parts.emplace(components);
    // The part named by M1's first text is the load. For example, a lone lamp under a single-earth
    // rule gives 12 and load value 120, so the disc then turns 200 / 120 per tick.
    const double r = single_load_resistance(terminal_component_name(m1.front()), table, parts,
                                            rule->value == MeterLoadRule::Value::SingleEarth);
    return load_value_of_resistance(r);
}

}  // namespace vt
