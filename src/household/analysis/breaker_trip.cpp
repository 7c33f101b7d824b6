#include "household/analysis/breaker_trip.h"

#include "core/table.h"
#include "household/analysis/picture_codes.h"
#include "tables/household_analysis_tables.h"

namespace vt {

std::span<const BreakerTripCase> breaker_trip_cases() {
    static const std::vector<BreakerTripCase> cases = [] {
        const Table table = Table::parse_or_die("breaker_trip", tables::breaker_trip());
        std::vector<BreakerTripCase> out;
        for (const Table::Row& row : table.rows()) {
            BreakerTripCase c;
            c.number = table.integer(row, "case").value_or(0);
            c.when = TerminalCondition::parse_or_die("breaker_trip", row.line, table.cell(row, "when"));
            out.push_back(std::move(c));
        }
        return out;
    }();
    return cases;
}

int breaker_trip_case(const FourTerminalNets& f) {
    ConditionFacts facts;
    facts.nets = &f;
    for (const BreakerTripCase& c : breaker_trip_cases())
        if (c.when.holds(facts)) return c.number;
    return 0;
}

int breaker_trips_on_closing(const HouseholdNets& nets, const std::vector<Component>& components, int number) {
    if (number < 1 || number > static_cast<int>(components.size())) return 0;
    HouseholdNets work = nets;
    for (int i = 1; i <= static_cast<int>(components.size()); ++i) {
        const Component& c = components[static_cast<std::size_t>(i) - 1];
        if (i != number && is_closed_breaker(c)) append_pole_links(work, c.name);
    }
    const NetList merged = household_terminal_lists(merge_household_nets(work));
    const FourTerminalNets f =
        classify_four_terminal_nets(merged, components[static_cast<std::size_t>(number) - 1].name, 1);
    return breaker_trip_case(f) != 0 ? 1 : 0;
}

void trip_breaker(std::vector<Component>& components, int number) {
    if (number < 1 || number > static_cast<int>(components.size())) return;
    Component& c = components[static_cast<std::size_t>(number) - 1];
    c.orientation = tripped_code(c.orientation);
}

}  // namespace vt
