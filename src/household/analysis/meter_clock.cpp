#include "household/analysis/meter_clock.h"

#include <algorithm>
#include <cmath>

#include "catalogue/kind_fields.h"
#include "household/geometry.h"

namespace vt {
namespace {

// A disc position to the nearest whole number, halves away from zero. Values
// a damaged file may hold are kept in a range where the rounding is defined.
long rounded(double position) {
    if (!std::isfinite(position)) return 0;
    return std::lround(std::clamp(position, -1e9, 1e9));
}

}  // namespace

bool on_energy_meter_clock_tick(std::vector<Component>& components, const MeterClockHold& hold) {
    if (hold.holds()) return false;
    bool changed = false;
    for (Component& meter : components) {
        if (meter.kind != KindId::EnergyMeter || !(energy_meter_load(meter) > TOLERANCE) ||
            !std::isfinite(energy_meter_load(meter)))
            continue;
        // The analysis gives whole loads of at least 1; a smaller one read from
        // a damaged file turns like 1, so that one tick never passes a turn.
        const double load = std::max(energy_meter_load(meter), 1.0);
        const double old_position = std::isfinite(meter_disc_position(meter)) ? meter_disc_position(meter) : 0.0;
        double p = old_position + METER_DISC_TURN / load;
        if (p - METER_DISC_TURN > TOLERANCE) {
            p -= METER_DISC_TURN;
            set_meter_revolutions(meter, meter_revolutions(meter) + 1);
            if (meter_revolutions(meter) - METER_REVOLUTIONS_PER_STEP > TOLERANCE) {
                set_meter_revolutions(meter, 0);
                set_energy_meter_reading(meter, energy_meter_reading(meter) + 1);
                changed = true;
                if (energy_meter_reading(meter) - METER_LAST_READING > TOLERANCE) set_energy_meter_reading(meter, 0);
            }
        }
        const long old_shown = rounded(old_position), new_shown = rounded(p);
        const HouseholdCode* face = household_code(meter.orientation);
        const bool meter_face = face && face->kind == KindId::EnergyMeter;
        if (meter_face && face->shows == HouseholdShows::Disc) {
            // The red mark shows for positions 26 to 95.
            const bool nothing_visible = new_shown == old_shown || (new_shown <= 25 && old_shown <= 25) ||
                                         (new_shown >= 96 && old_shown >= 96);
            if (!nothing_visible && new_shown > old_shown && new_shown >= 25 && old_shown <= 95) changed = true;
        } else if (meter_face && face->shows == HouseholdShows::Electronic) {
            // The lamp goes on past 25 and off past 90.
            if ((new_shown > 25 && old_shown <= 25) || (new_shown > 90 && old_shown <= 90)) changed = true;
        }
        set_meter_disc_position(meter, p);
    }
    return changed;
}

}  // namespace vt
