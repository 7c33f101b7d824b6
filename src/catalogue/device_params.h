// Electrical parameters of the apparatus-lab devices: the values a new
// component starts with, the limits the panel and the parameter dialog hold
// them to, and the small device laws the circuit analysis applies. The table
// in docs/components.md lists the same values with their units; keep the two
// in step.
//
// Conventions shared with the analysis:
// - A component's current is positive when it enters the component at its
//   "∧" terminal and leaves at "∨" (for a supply: "∧" is the positive pole).
// - A meter whose resistance field is 0 is an ideal meter: an ammeter of 0 Ω,
//   a voltmeter of infinite resistance (an open branch). Converted meters are
//   ideal and carry "理想" at the front of their name.
// Header only: plain constants and inline functions, no state.
#pragma once

#include <cmath>

namespace vt::device {

// ---- Power supply ("电源") --------------------------------------------------
// state_a = supply type 0..7, state_b = polarity (0: positive pole left),
// value_a = EMF in volts, resistance = internal resistance in ohms.
//   type 0      high-energy battery: EMF and internal resistance set freely
//   types 1..4  1..4 dry cells in series, 1.5 V each
//   types 5..7  1..3 accumulator cells in series, 2 V each
// Every built-in type is an ideal source (internal resistance 0), matching
// the double click that steps a supply through the types.
inline constexpr int SUPPLY_TYPE_MIN = 0;
inline constexpr int SUPPLY_TYPE_MAX = 7;
inline constexpr int SUPPLY_DEFAULT_TYPE = 2;        // two dry cells, 3 V
inline constexpr int SUPPLY_DEFAULT_POLARITY = 0;
inline constexpr double DRY_CELL_EMF = 1.5;          // V per dry cell
inline constexpr double ACCUMULATOR_CELL_EMF = 2.0;  // V per accumulator cell
inline constexpr double HIGH_ENERGY_DEFAULT_EMF = 6.0;
inline constexpr double HIGH_ENERGY_EMF_MAX = 1000.0;           // V, limits 0..max
inline constexpr double HIGH_ENERGY_INTERNAL_R_MAX = 10000.0;   // Ω, limits 0..max

// EMF a supply of the given type has when it is chosen (0 for an unknown type).
inline constexpr double supply_type_emf(int type) {
    if (type == 0) return HIGH_ENERGY_DEFAULT_EMF;
    if (type >= 1 && type <= 4) return DRY_CELL_EMF * type;
    if (type >= 5 && type <= 7) return ACCUMULATOR_CELL_EMF * (type - 4);
    return 0.0;
}

// Internal resistance a supply of the given type has when it is chosen.
inline constexpr double supply_type_internal_resistance(int /*type*/) { return 0.0; }

// Only the high-energy battery's EMF and internal resistance may be edited;
// the cell types keep the values of their cells.
inline constexpr bool supply_values_editable(int type) { return type == 0; }

// ---- Lamp ("电灯") ------------------------------------------------------------
// state_a = level (-1 shorted, 0 unlit, 1..6 lit, 7 open / burnt out),
// resistance = lamp resistance (Ω, constant), rated_voltage (V),
// rated_current (A), rated_power = rated_voltage * rated_current (W).
// A small torch bulb of the school kit: "2.5 V 0.3 A".
inline constexpr double LAMP_RATED_VOLTAGE = 2.5;
inline constexpr double LAMP_RATED_CURRENT = 0.3;
inline constexpr double LAMP_RESISTANCE = 8.33;      // 2.5 V / 0.3 A to three figures
inline constexpr double LAMP_RATED_POWER = LAMP_RATED_VOLTAGE * LAMP_RATED_CURRENT;

// ---- Variable-resistance lamp ("温变电灯") --------------------------------------
// The filament heats with the current, so its resistance rises:
//     R(I) = R0 + (Uₙ/Iₙ − R0) · (I/Iₙ)²
// R0 is the cold resistance (the resistance field), Uₙ and Iₙ the rated
// voltage and current. At I = 0 the lamp has R0, at the rated current exactly
// Uₙ/Iₙ, so it reaches its rated voltage at its rated current. U(I) = I·R(I)
// rises strictly with I, so every voltage has exactly one current.
inline constexpr double VARIABLE_LAMP_RATED_VOLTAGE = 2.5;
inline constexpr double VARIABLE_LAMP_RATED_CURRENT = 0.3;
inline constexpr double VARIABLE_LAMP_COLD_RESISTANCE = 2.0;  // R0, Ω

// The law's coefficient k = (Uₙ/Iₙ − R0)/Iₙ², so that R(I) = R0 + k·I² and
// U = R0·I + k·I³; 0 without a rated current.
inline constexpr double variable_lamp_heating(double cold_r, double rated_u, double rated_i) {
    return rated_i > 0 ? (rated_u / rated_i - cold_r) / (rated_i * rated_i) : 0.0;
}

inline constexpr double variable_lamp_resistance(double cold_r, double rated_u, double rated_i,
                                                 double current) {
    return cold_r + variable_lamp_heating(cold_r, rated_u, rated_i) * current * current;
}

// The current (same sign as the voltage) at which the lamp carries `voltage`:
// solves U = I·R(I), a cubic rising strictly in |I|, by bisection.
inline double variable_lamp_current(double cold_r, double rated_u, double rated_i,
                                    double voltage) {
    const double u = std::fabs(voltage);
    if (u == 0) return 0.0;
    double lo = 0, hi = 1;
    auto volts = [&](double i) { return i * variable_lamp_resistance(cold_r, rated_u, rated_i, i); };
    for (int k = 0; k < 200 && volts(hi) < u; ++k) hi *= 2;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (volts(mid) < u) lo = mid; else hi = mid;
    }
    const double i = 0.5 * (lo + hi);
    return voltage < 0 ? -i : i;
}

// ---- Resistor ("电阻") ----------------------------------------------------------
// resistance (Ω); state_a 0 normal, 1 open (double click), -1 shorted.
inline constexpr double RESISTOR_RESISTANCE = 10.0;

// ---- Rheostat ("变阻器") --------------------------------------------------------
// resistance = total coil resistance (Ω), rated_current = its rating (A),
// state_a = slider position 0..100 (%). Position 0 puts the slider at the
// coil end of the lower left post "左∧", 100 at the lower right post "右∨".
// The two upper posts "左∨" and "右∧" sit on the slider bar and are joined to
// the slider without resistance.
inline constexpr double RHEOSTAT_RESISTANCE = 20.0;     // "20 Ω 2 A"
inline constexpr double RHEOSTAT_RATED_CURRENT = 2.0;
inline constexpr int RHEOSTAT_DEFAULT_POSITION = 50;
// Resistance between "左∧" and the slider, and between the slider and "右∨".
inline constexpr double rheostat_left_part(double total, int position) {
    return total * position / 100.0;
}
inline constexpr double rheostat_right_part(double total, int position) {
    return total * (100 - position) / 100.0;
}

// ---- Motor ("电动机") -------------------------------------------------------------
// resistance (Ω); state_a speed class (0 stopped, 1 fast, 3 medium, 6 slow:
// timer ticks per picture frame); state_b direction: 1 when the current enters
// at "∧", 2 when it enters at "∨".
inline constexpr double MOTOR_RESISTANCE = 4.0;
inline constexpr double MOTOR_START_CURRENT = 0.05;   // A: below this it stands still
inline constexpr double MOTOR_MEDIUM_CURRENT = 0.2;   // A: from here medium
inline constexpr double MOTOR_FAST_CURRENT = 0.5;     // A: from here fast
inline constexpr int motor_speed_class(double current) {
    const double i = current < 0 ? -current : current;
    if (i < MOTOR_START_CURRENT) return 0;
    if (i < MOTOR_MEDIUM_CURRENT) return 6;
    if (i < MOTOR_FAST_CURRENT) return 3;
    return 1;
}
inline constexpr int motor_direction(double current) { return current < 0 ? 2 : 1; }

// ---- Electric bell ("电铃") --------------------------------------------------------
// resistance (Ω); state_a 1 while ringing.
inline constexpr double BELL_RESISTANCE = 5.0;
inline constexpr double BELL_RING_CURRENT = 0.1;       // A, either direction
inline constexpr bool bell_rings(double current) {
    return (current < 0 ? -current : current) >= BELL_RING_CURRENT;
}

// ---- Light-emitting diode ("二极管") ----------------------------------------------
// value_a colour (0 red, 1 yellow, 2 blue); state_b picture orientation only;
// state_a 1 while lit. "∧" is the anode. Model: blocks when the forward
// voltage is below the colour's forward drop; above it, it conducts as the
// drop in series with a small on-resistance. Lit at a forward current of at
// least 1 mA.
inline constexpr int DIODE_DEFAULT_COLOUR = 0;
inline constexpr int DIODE_DEFAULT_ORIENTATION = 0;
inline constexpr double DIODE_ON_RESISTANCE = 10.0;   // Ω
inline constexpr double DIODE_LIT_CURRENT = 0.001;    // A
inline constexpr double diode_forward_drop(int colour) {
    switch (colour) {
        case 1: return 2.0;   // yellow
        case 2: return 2.8;   // blue
        default: return 1.8;  // red
    }
}
inline constexpr bool diode_lit(double forward_current) {
    return forward_current >= DIODE_LIT_CURRENT;
}

// ---- Meters -------------------------------------------------------------------------
// rated_current = full scale of a galvanometer or ammeter (A), rated_voltage =
// full scale of a voltmeter (V), resistance = internal resistance (0 = ideal).
// state_a of a dual-range meter: 0 no range terminal wired (shows the high
// range), 1 the low range terminal, 2 the high range terminal.
inline constexpr double GALVANOMETER_FULL_SCALE = 0.003;   // A, centre zero: ±3 mA
inline constexpr double GALVANOMETER_RESISTANCE = 10.0;    // Ω
inline constexpr double AMMETER_LOW_RANGE = 0.6;           // A
inline constexpr double AMMETER_HIGH_RANGE = 3.0;          // A
inline constexpr double VOLTMETER_LOW_RANGE = 3.0;         // V
inline constexpr double VOLTMETER_HIGH_RANGE = 15.0;       // V
inline constexpr double SINGLE_AMMETER_FULL_SCALE = 1.0;   // A ("流表单", ideal)
inline constexpr double SINGLE_VOLTMETER_FULL_SCALE = 10.0;  // V ("压表单", ideal)
// Dual-range meters store their low-range resistance; the high range follows
// the way real meters are built: an ammeter keeps its full-scale voltage drop
// (0.1 Ω · 0.6 A = 0.02 Ω · 3 A), a voltmeter its ohms per volt (1 kΩ/V).
inline constexpr double DUAL_AMMETER_RESISTANCE = 0.1;      // Ω on 0.6 A
inline constexpr double DUAL_VOLTMETER_RESISTANCE = 3000.0; // Ω on 3 V

// Internal resistance of a dual-range meter on the given range state
// (0 or 2: the high range, 1: the low range). 0 stays 0 (ideal).
inline constexpr double dual_ammeter_resistance(double stored, int range_state) {
    return range_state == 1 ? stored : stored * (AMMETER_LOW_RANGE / AMMETER_HIGH_RANGE);
}
inline constexpr double dual_voltmeter_resistance(double stored, int range_state) {
    return range_state == 1 ? stored : stored * (VOLTMETER_HIGH_RANGE / VOLTMETER_LOW_RANGE);
}
// Full scale of a dual-range meter on a range state.
inline constexpr double dual_ammeter_full_scale(int range_state) {
    return range_state == 1 ? AMMETER_LOW_RANGE : AMMETER_HIGH_RANGE;
}
inline constexpr double dual_voltmeter_full_scale(int range_state) {
    return range_state == 1 ? VOLTMETER_LOW_RANGE : VOLTMETER_HIGH_RANGE;
}

// Needle rest angles (degrees).
inline constexpr double METER_REST_ANGLE = 230.8;
inline constexpr double METER_REST_MIN = 224.8;
inline constexpr double METER_REST_MAX = 236.8;
inline constexpr double MULTIMETER_REST_ANGLE = 225.0;
inline constexpr double MULTIMETER_REST_MIN = 219.0;
inline constexpr double MULTIMETER_REST_MAX = 231.0;
inline constexpr double MULTIMETER_OHM_SPAN = 90.0;
inline constexpr double MULTIMETER_OHM_SPAN_MIN = 84.0;
inline constexpr double MULTIMETER_OHM_SPAN_MAX = 96.0;

// ---- Resistance box ("电阻箱") -----------------------------------------------------
inline constexpr double RESISTANCE_BOX_DEFAULT = 10.0;
inline constexpr double RESISTANCE_BOX_MAX = 9999.9;      // Ω, in steps of 0.1 Ω

// ---- Wire-resistance test stand ("电阻测试") ------------------------------------
// value_a metal 1..5, rated_current wire diameter (mm), rated_voltage wire
// length (cm), resistance = metal_wire_resistance(metal, length, diameter),
// state_a / state_b x of clip 1 / clip 2 (pixels from the stand's left edge).
inline constexpr int TEST_STAND_DEFAULT_METAL = 1;          // "镍铬合金丝"
inline constexpr double TEST_STAND_DEFAULT_DIAMETER = 0.5;  // mm
inline constexpr double TEST_STAND_DIAMETER_MIN = 0.1;      // mm
inline constexpr double TEST_STAND_DIAMETER_MAX = 3.0;      // mm
inline constexpr int TEST_STAND_CLIP1_DEFAULT = 106;
inline constexpr int TEST_STAND_CLIP2_DEFAULT = 428;
inline constexpr int TEST_STAND_CLIP_MIN = 13;
inline constexpr int TEST_STAND_CLIP_MAX = 525;
inline constexpr int TEST_STAND_CLIP_GAP = 29;              // px between clips at length 0
inline constexpr double TEST_STAND_PX_PER_CM = 5.8625;

// ---- Heating flask ("电热烧瓶") ----------------------------------------------------
// resistance = heater (Ω), rated_power = temperature (°C), state_a 1 while
// heating; the timer adds R·I²·0.1/105 °C per 100 ms tick.
inline constexpr double FLASK_RESISTANCE = 5.0;
inline constexpr double FLASK_START_TEMPERATURE = 20.0;

// ---- Limits shared by the editable resistances ------------------------------------
inline constexpr double RESISTANCE_MAX = 1000000.0;     // Ω
inline constexpr double RATED_VOLTAGE_MAX = 1000.0;     // V
inline constexpr double RATED_CURRENT_MAX = 100.0;      // A

// ---- Household lab --------------------------------------------------------------------
inline constexpr double HOUSEHOLD_LAMP_RESISTANCE = 10.0;

}  // namespace vt::device
