// The load of each energy meter: ten times the resistance of the single load
// between its phase output and its neutral side, as a whole number, or 0 when
// no such single load is found. The meter's clock turns its disc by 200 / load
// per tick, so a smaller resistance turns it faster. The rules are data
// (tables/meter_load.tsv).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/model.h"
#include "household/analysis/four_terminal.h"
#include "household/analysis/household_nets.h"

namespace vt {

// A lamp alone as the load, and what a return through earth adds.
inline constexpr double LONE_LAMP_RESISTANCE = 10.0;
inline constexpr double EARTH_RETURN_RESISTANCE = 2.0;

struct MeterLoadRule {
    enum class Value { Fixed, Single, SingleEarth };
    int number = 0;
    TerminalCondition when;
    Value value = Value::Fixed;
    int fixed = 0;
};
std::span<const MeterLoadRule> meter_load_rules();

// The first rule that holds for the classification, nullptr for none.
const MeterLoadRule* meter_load_rule(const FourTerminalNets& f);

// 10 × R truncated toward zero, defined for every R: a negative, infinite or
// undefined resistance gives 0 (nothing measurable flows), a finite one
// beyond the range of the load value gives its largest value.
int load_value_of_resistance(double resistance);

// Sets meter `number`'s load value (energy_meter_load) from the board's conductors
// without the meters' pass-through links: its neutral pole conducts and its
// phase pole does not; closed breakers, unlit lamps and the other meters join
// their terminals; every part but the lit and dim lamps and the supply is
// then taken out.
// `parts`, when given, indexes `components` (the analysis makes it once).
void compute_energy_meter_load(const HouseholdNets& nets_without_meters, std::vector<Component>& components,
                               int number, const HouseholdParts* parts = nullptr);

// The load value of meter `number` over conductors prepared as above: they are
// reduced in the energy-meter mode (which works out the resistance of every
// merged group) and the rules are applied.
int energy_meter_load_value(const HouseholdNets& nets, const std::vector<Component>& components, int number,
                            const HouseholdParts* parts = nullptr);

}  // namespace vt
