// Device laws only the circuit analysis applies, beside the catalogue's
// parameter table (catalogue/device_params.h): how bright a lamp glows and
// when it burns out, and the multimeter's internal resistance on each range.
// docs/device-models.md gives the reasons for every value.
#pragma once

#include "core/model.h"

namespace vt::device {

// ---- Lamp brightness ("电灯", "温变电灯") -------------------------------------------
// Level from the lamp voltage against its rated voltage, x = |U| / U_rated:
//   below 0.1      0  (the filament does not glow visibly)
//   0.1 .. 0.3     1
//   0.3 .. 0.5     2
//   0.5 .. 0.7     3
//   0.7 .. 0.9     4
//   0.9 .. 1.1     5  (normal brightness around the rating)
//   1.1 .. 1.5     6  (brighter than normal)
//   above 1.5      7  burnt out: the filament breaks and the lamp is open
// Each bound between two bands belongs to the lower band, with the analyses'
// tolerance of 1e-7; only the glow starts at 0.1 itself.
inline constexpr double LAMP_GLOW_RATIO = 0.1;
inline constexpr double LAMP_BURN_RATIO = 1.5;
// Upper bounds of levels 1..6; above the last one the lamp burns out.
inline constexpr double LAMP_LEVEL_BOUNDS[] = {0.3, 0.5, 0.7, 0.9, 1.1, LAMP_BURN_RATIO};

// A rated voltage that is no positive number lights nothing.
inline constexpr int lamp_level(double voltage, double rated_voltage) {
    if (!(rated_voltage > 0)) return 0;
    const double x = (voltage < 0 ? -voltage : voltage) / rated_voltage;
    if (!(x >= LAMP_GLOW_RATIO - TOLERANCE)) return 0;
    int level = 1;
    for (double bound : LAMP_LEVEL_BOUNDS) {
        if (x <= bound + TOLERANCE) return level;
        ++level;
    }
    return 7;
}

// ---- Multimeter ("多用表") ---------------------------------------------------------
// Range codes 12..16: DC 500, 250, 50, 10, 2.5 V; 17..20: DC 1, 10, 100, 1000 mA.
// Voltage ranges draw 50 µA at full scale (20 kΩ per volt, the figure of the
// school's analogue multimeters); current ranges drop 0.25 V at full scale.
inline constexpr double MULTIMETER_OHMS_PER_VOLT = 20000.0;
inline constexpr double MULTIMETER_CURRENT_RANGE_DROP = 0.25;  // V at full scale

inline constexpr bool multimeter_measures_resistance(int range) { return range >= 2 && range <= 6; }
inline constexpr bool multimeter_measures_voltage(int range) { return range >= 12 && range <= 16; }
inline constexpr bool multimeter_measures_current(int range) { return range >= 17 && range <= 20; }

inline constexpr double multimeter_voltage_full_scale(int range) {
    constexpr double scales[] = {500, 250, 50, 10, 2.5};
    return multimeter_measures_voltage(range) ? scales[range - 12] : 0.0;
}
inline constexpr double multimeter_current_full_scale(int range) {
    constexpr double scales[] = {0.001, 0.01, 0.1, 1.0};
    return multimeter_measures_current(range) ? scales[range - 17] : 0.0;
}

// Internal resistance of the multimeter on a voltage or current range; 0 on
// the other ranges, where it takes no part in the circuit.
inline constexpr double multimeter_resistance(int range) {
    if (multimeter_measures_voltage(range))
        return MULTIMETER_OHMS_PER_VOLT * multimeter_voltage_full_scale(range);
    if (multimeter_measures_current(range))
        return MULTIMETER_CURRENT_RANGE_DROP / multimeter_current_full_scale(range);
    return 0.0;
}

}  // namespace vt::device
