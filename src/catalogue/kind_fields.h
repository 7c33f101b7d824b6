// What a kind keeps in the generic fields of a Component, by name.
//
// A Component has the shape of the lab text: two state integers, a few reals
// and four integers whose meaning depends on the kind (docs/components.md).
// The workbenches read and write those fields through the accessors here, so
// that a number such as ints[2] is spelt out in one place only, beside the
// catalogue that gives the fields their starting values. So do the kinds that
// keep in a rating field something that is no rating (a needle's angle, a
// flask's temperature, an energy meter's disc): the field keeps its name in
// the lab text, and what it holds for that kind is named here.
#pragma once

#include "core/model.h"

namespace vt {

// Each accessor reads or writes the field exactly as stored: a value a file
// brought in outside the usual codes stays what it was, so a scoped enum
// below may hold a number none of its names spells.

// The state integer of any kind as the picture tables key it (the diagram's
// symbols and the grid boards' codes list their pictures by this number).
inline int picture_state(const Component& c) { return c.state_a; }

// ---- Supply ("电源") -------------------------------------------------------------------
// state_a the supply type 0..7 (device_params.h), state_b the polarity,
// value_a the EMF in volts.

inline int supply_type(const Component& supply) { return supply.state_a; }
// Which post the positive pole is at; also the number of the picture's mirror image.
enum class Polarity : int { PositiveLeft = 0, PositiveRight = 1 };
inline Polarity supply_polarity(const Component& supply) { return static_cast<Polarity>(supply.state_b); }
inline int polarity_code(Polarity p) { return static_cast<int>(p); }
inline void set_supply_polarity(Component& supply, Polarity p) { supply.state_b = polarity_code(p); }
inline double supply_emf(const Component& supply) { return supply.value_a; }

// ---- Switch ("开关", all three workbenches) ------------------------------------------------

enum class SwitchState : int { Open = 0, Closed = 1 };
inline SwitchState switch_state(const Component& sw) { return static_cast<SwitchState>(sw.state_a); }
inline bool switch_closed(const Component& sw) { return switch_state(sw) == SwitchState::Closed; }
inline void set_switch_state(Component& sw, SwitchState s) { sw.state_a = static_cast<int>(s); }

// ---- Change-over switch ("双掷") ---------------------------------------------------------
// The lever is open or closed on the left or on the right; the household lab
// uses OpenLeft, ClosedLeft and ClosedRight.

enum class LeverPosition : int { OpenLeft = 0, ClosedLeft = 1, OpenRight = 2, ClosedRight = 3 };
inline LeverPosition lever_position(const Component& change_over) {
    return static_cast<LeverPosition>(change_over.state_a);
}
inline int lever_position_code(LeverPosition p) { return static_cast<int>(p); }
inline void set_lever_position(Component& change_over, LeverPosition p) {
    change_over.state_a = lever_position_code(p);
}
// The lever rests on (or hovers over) the left contact.
inline bool lever_on_left(const Component& change_over) { return change_over.state_a <= 1; }

// ---- Lamps ("电灯", "温变电灯") -------------------------------------------------------------
// The level: -1 shorted, 0 unlit, 1..6 lit brighter and brighter, 7 open or
// burnt out. The analysis writes the lit levels; a double click or a right
// click writes the faults.

inline constexpr int LAMP_SHORTED = -1;
inline constexpr int LAMP_UNLIT = 0;
inline constexpr int LAMP_BRIGHTEST = 6;
inline constexpr int LAMP_OPEN = 7;
inline int lamp_level(const Component& lamp) { return lamp.state_a; }
inline void set_lamp_level(Component& lamp, int level) { lamp.state_a = level; }
inline bool lamp_shorted(const Component& lamp) { return lamp.state_a == LAMP_SHORTED; }
inline bool lamp_open(const Component& lamp) { return lamp.state_a == LAMP_OPEN; }
// A short circuit laid across a lamp or a resistor, or taken away again: a
// shorted one (any state below 0) is mended to 0, any other is shorted.
inline void toggle_short_circuit(Component& lamp_or_resistor) {
    lamp_or_resistor.state_a = lamp_or_resistor.state_a < 0 ? 0 : LAMP_SHORTED;
}

// ---- Resistor ("电阻") -------------------------------------------------------------------

enum class ResistorFault : int { Shorted = -1, None = 0, Open = 1 };
inline ResistorFault resistor_fault(const Component& resistor) {
    return static_cast<ResistorFault>(resistor.state_a);
}
inline void set_resistor_fault(Component& resistor, ResistorFault f) { resistor.state_a = static_cast<int>(f); }

// ---- Rheostat ("变阻器") -----------------------------------------------------------------
// The slider's position in percent of the coil from the post "左∧" (0) to "右∨" (100).

inline int slider_position(const Component& rheostat) { return rheostat.state_a; }
inline void set_slider_position(Component& rheostat, int percent) { rheostat.state_a = percent; }

// ---- Motor ("电动机") ---------------------------------------------------------------------
// The speed is the number of timer ticks each picture frame stays (0 standing
// still, 1 fast, 3 medium, 6 slow); value_a counts the ticks of the present
// frame; the direction says which way the current goes through it.

inline int motor_ticks_per_frame(const Component& motor) { return motor.state_a; }
inline bool motor_turning(const Component& motor) { return motor.state_a >= 1; }
inline void set_motor_ticks_per_frame(Component& motor, int ticks) { motor.state_a = ticks; }
enum class MotorDirection : int { Forward = 1, Backward = 2 };  // in at "∧" / in at "∨"
inline MotorDirection motor_direction(const Component& motor) {
    return static_cast<MotorDirection>(motor.state_b);
}
inline int motor_direction_code(MotorDirection d) { return static_cast<int>(d); }
inline void set_motor_direction(Component& motor, int direction_code) { motor.state_b = direction_code; }
inline double motor_frame_ticks(const Component& motor) { return motor.value_a; }
inline void set_motor_frame_ticks(Component& motor, double ticks) { motor.value_a = ticks; }

// ---- Bell ("电铃"), light-emitting diode ("二极管"), heating flask ("电热烧瓶") ------------------

inline bool bell_ringing(const Component& bell) { return bell.state_a == 1; }
inline void set_bell_ringing(Component& bell, bool ringing) { bell.state_a = ringing ? 1 : 0; }

// Colour 0 red, 1 yellow, 2 blue, kept as the real the file holds.
inline double diode_colour(const Component& diode) { return diode.value_a; }
inline void set_diode_colour(Component& diode, int colour) { diode.value_a = colour; }
// Which way its picture faces: 0 anode on the left, 1 on the right.
inline int diode_facing(const Component& diode) { return diode.state_b; }
inline void set_diode_facing(Component& diode, int facing) { diode.state_b = facing; }
inline bool diode_lit_up(const Component& diode) { return diode.state_a != 0; }
inline void set_diode_lit_up(Component& diode, bool lit) { diode.state_a = lit ? 1 : 0; }

// The flask keeps its liquid's temperature in °C (rated_power) and the top
// of the liquid column as the lab picture last drew it, in pixels
// (rated_voltage, 0 once the heating stops).
inline double flask_temperature(const Component& flask) { return flask.rated_power; }
inline void set_flask_temperature(Component& flask, double celsius) { flask.rated_power = celsius; }
inline double liquid_column_top(const Component& flask) { return flask.rated_voltage; }
inline void set_liquid_column_top(Component& flask, double y) { flask.rated_voltage = y; }

inline bool flask_heating(const Component& flask) { return flask.state_a == 1; }
inline void set_flask_heating(Component& flask, bool heating) { flask.state_a = heating ? 1 : 0; }
// Whether the thermometer close-up is shown beside the flask.
inline bool flask_close_up_shown(const Component& flask) { return flask.state_b == 1; }
inline void set_flask_close_up_shown(Component& flask, bool shown) { flask.state_b = shown ? 1 : 0; }
// Shown from hidden (0), hidden from anything else.
inline void toggle_flask_close_up(Component& flask) { set_flask_close_up_shown(flask, flask.state_b == 0); }

// ---- Meters: galvanometer, ammeters, voltmeters and the multimeter -------------------
// Every needle meter keeps its needle's rest angle in degrees (value_a) and
// the picture of its zero screw 1..10 (state_b).

inline double needle_rest_angle(const Component& meter) { return meter.value_a; }
inline void set_needle_rest_angle(Component& meter, double degrees) { meter.value_a = degrees; }
// The needle's angle in radians as the lab picture last drew it (rated_power):
// the dial windows and the multimeter's panel draw the same needle from it.
inline double drawn_needle_angle(const Component& meter) { return meter.rated_power; }
inline void set_drawn_needle_angle(Component& meter, double radians) { meter.rated_power = radians; }
inline int zero_screw_picture(const Component& meter) { return meter.state_b; }
inline void set_zero_screw_picture(Component& meter, int picture) { meter.state_b = picture; }

// A dual-range meter's range: the range terminal a wire or probe is on, the
// high range shown while neither is.
enum class MeterRange : int { Unwired = 0, Low = 1, High = 2 };
inline MeterRange meter_range(const Component& meter) { return static_cast<MeterRange>(meter.state_a); }
inline int meter_range_code(MeterRange r) { return static_cast<int>(r); }
inline int meter_range_code(const Component& meter) { return meter.state_a; }
inline void set_meter_range_code(Component& meter, int range) { meter.state_a = range; }
// A range terminal (1 low, 2 high) may be taken when no other range is in use.
inline bool meter_range_free_for(const Component& meter, int range) {
    return meter.state_a == 0 || meter.state_a == range;
}

// The multimeter's rotary switch: range code 1 (off) .. 20 (catalogue tables).
inline int multimeter_range(const Component& multimeter) { return multimeter.state_a; }
inline void set_multimeter_range(Component& multimeter, int range) { multimeter.state_a = range; }
// The angle in degrees its needle swings over from no current to a short on
// an ohm range (resistance); drawn anew at each arrival on an ohm range.
inline double ohm_span(const Component& multimeter) { return multimeter.resistance; }
inline void set_ohm_span(Component& multimeter, double degrees) { multimeter.resistance = degrees; }

// ---- Wire-resistance test stand ("电阻测试") ---------------------------------------------
// The x of each clip in pixels from the stand's left edge (clip 1 at "∧",
// clip 2 at "∨"), and the metal 1..5 as the real the file holds.

inline int clip_x(const Component& stand, int clip) { return clip == 1 ? stand.state_a : stand.state_b; }
inline int clip1_x(const Component& stand) { return stand.state_a; }
inline int clip2_x(const Component& stand) { return stand.state_b; }
inline void set_clip_x(Component& stand, int clip, int x) { (clip == 1 ? stand.state_a : stand.state_b) = x; }
inline double wire_metal(const Component& stand) { return stand.value_a; }
// The stretched wire's diameter in mm (rated_current) and its length between
// the clips in cm (rated_voltage).
inline double wire_diameter(const Component& stand) { return stand.rated_current; }
inline void set_wire_diameter(Component& stand, double mm) { stand.rated_current = mm; }
inline double wire_length(const Component& stand) { return stand.rated_voltage; }
inline void set_wire_length(Component& stand, double cm) { stand.rated_voltage = cm; }

// ---- Household energy meter ("电能表") ---------------------------------------------------

// The reading on the counter's last drum (value_a); the disc's position in
// its turn, 0 .. 200 (rated_current); the whole turns since the reading last
// stepped, 0 .. 250 (rated_voltage); and the load the analysis found, which
// sets the disc's speed, 0 for none (rated_power).
inline double energy_meter_reading(const Component& meter) { return meter.value_a; }
inline void set_energy_meter_reading(Component& meter, double reading) { meter.value_a = reading; }
inline double meter_disc_position(const Component& meter) { return meter.rated_current; }
inline void set_meter_disc_position(Component& meter, double position) { meter.rated_current = position; }
inline double meter_revolutions(const Component& meter) { return meter.rated_voltage; }
inline void set_meter_revolutions(Component& meter, double turns) { meter.rated_voltage = turns; }
inline double energy_meter_load(const Component& meter) { return meter.rated_power; }
inline void set_energy_meter_load(Component& meter, double load) { meter.rated_power = load; }

// ---- The multimeter's probes ---------------------------------------------------------
// The tips of its two probes lie on the apparatus lab at (ints[0], ints[1])
// for the red probe and (ints[2], ints[3]) for the black one. The canvas
// numbers the probes 1 (red) and 2 (black).

inline Point probe_tip(const Component& multimeter, int probe) {
    return probe == 1 ? Point{multimeter.ints[0], multimeter.ints[1]}
                      : Point{multimeter.ints[2], multimeter.ints[3]};
}
inline Point red_probe_tip(const Component& multimeter) { return probe_tip(multimeter, 1); }
inline Point black_probe_tip(const Component& multimeter) { return probe_tip(multimeter, 2); }

inline void set_probe_tip(Component& multimeter, int probe, Point tip) {
    const std::size_t at = probe == 1 ? 0 : 2;
    multimeter.ints[at] = tip.x;
    multimeter.ints[at + 1] = tip.y;
}
inline void set_probe_tips(Component& multimeter, Point red, Point black) {
    multimeter.ints = {red.x, red.y, black.x, black.y};
}

// ---- Household parts ------------------------------------------------------------------
// The size of a household part in pixels (60×60, 90×90 …): width ints[0],
// height ints[1].

inline Point household_part_size(const Component& part) { return {part.ints[0], part.ints[1]}; }

// A residual-current switch is energised when the analysis found it under
// supply (params_hidden): only then does its test button trip it.
inline bool residual_current_switch_energised(const Component& rcd) { return rcd.params_hidden; }
inline void set_residual_current_switch_energised(Component& rcd, bool energised) { rcd.params_hidden = energised; }

}  // namespace vt
