/*
 * Gives a newly placed component its name, its label and the defaults of its kind for the lab it
 * is placed in, and holds the rules that later edits reuse. init_component_defaults builds the
 * name from the kind word and n, picks the lowest free label number, then hands off to the
 * apparatus, schematic or household setup. The test-stand helpers convert between clip pixel
 * positions and wire length, and refresh_test_stand_wire turns length, metal and diameter into
 * resistance. Meter rest angles take a random offset only when manual zeroing is on, through the
 * injected RandomSource.
 */
#include "catalogue/defaults.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/text.h"

namespace vt {
namespace {

namespace dev = vt::device;

// Picks one entry of an offset list with the injected random source; a
// source that answers outside the range is held to it.
template <std::size_t N>
double pick(const double (&list)[N], const RandomSource& random) {
    // With no random source the first entry is used. Worked case: N = 3 and a source answering 5
    // gives i = 2, the last entry.
    int i = random ? random(0, static_cast<int>(N) - 1) : 0;
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return list[static_cast<std::size_t>(i)];
}

// Meters always start with state_b = 1 at the rest angle. Each meter kind then gets its own range
// and resistance, and the last else gives any remaining meter kind the single-voltmeter full
// scale.
void apparatus_defaults(Component& c, const DisplaySettings& display, const RandomSource& random) {
    const KindId k = c.kind;
    if (is_apparatus_meter_kind(k)) {
        c.state_b = 1;
        c.value_a = dev::METER_REST_ANGLE;
        if (display.manual_zeroing) c.value_a += pick(PLACED_METER_REST_OFFSETS, random);
        if (k == KindId::Galvanometer) {
            c.rated_current = dev::GALVANOMETER_FULL_SCALE;
            c.resistance = dev::GALVANOMETER_RESISTANCE;
        } else if (k == KindId::DualAmmeter) {
            c.rated_current = dev::AMMETER_HIGH_RANGE;
            c.resistance = dev::DUAL_AMMETER_RESISTANCE;
        } else if (k == KindId::DualVoltmeter) {
            c.rated_voltage = dev::VOLTMETER_HIGH_RANGE;
            c.resistance = dev::DUAL_VOLTMETER_RESISTANCE;
        } else if (k == KindId::SingleAmmeter) {
            c.rated_current = dev::SINGLE_AMMETER_FULL_SCALE;
        } else {
            c.rated_voltage = dev::SINGLE_VOLTMETER_FULL_SCALE;
        }
    } else if (k == KindId::Supply) {
        c.state_a = dev::SUPPLY_DEFAULT_TYPE;
        c.state_b = dev::SUPPLY_DEFAULT_POLARITY;
        c.value_a = dev::supply_type_emf(dev::SUPPLY_DEFAULT_TYPE);
        c.resistance = dev::supply_type_internal_resistance(dev::SUPPLY_DEFAULT_TYPE);
    } else if (k == KindId::Lamp) {
        c.rated_voltage = dev::LAMP_RATED_VOLTAGE;
        c.rated_current = dev::LAMP_RATED_CURRENT;
        c.rated_power = dev::LAMP_RATED_POWER;
        c.resistance = dev::LAMP_RESISTANCE;
    } else if (k == KindId::VariableLamp) {
        c.rated_voltage = dev::VARIABLE_LAMP_RATED_VOLTAGE;
        c.rated_current = dev::VARIABLE_LAMP_RATED_CURRENT;
        c.rated_power = dev::VARIABLE_LAMP_RATED_VOLTAGE * dev::VARIABLE_LAMP_RATED_CURRENT;
        c.resistance = dev::VARIABLE_LAMP_COLD_RESISTANCE;
    } else if (k == KindId::Resistor) {
        c.resistance = dev::RESISTOR_RESISTANCE;
    } else if (k == KindId::Rheostat) {
        c.resistance = dev::RHEOSTAT_RESISTANCE;
        c.rated_current = dev::RHEOSTAT_RATED_CURRENT;
        c.state_a = dev::RHEOSTAT_DEFAULT_POSITION;
    } else if (k == KindId::Motor) {
        c.resistance = dev::MOTOR_RESISTANCE;
        c.orientation = 16;
        c.state_b = 1;
    } else if (k == KindId::Bell) {
        c.resistance = dev::BELL_RESISTANCE;
    } else if (k == KindId::Diode) {
        c.value_a = dev::DIODE_DEFAULT_COLOUR;
        c.state_b = dev::DIODE_DEFAULT_ORIENTATION;
    } else if (k == KindId::ResistanceBox) {
        c.resistance = dev::RESISTANCE_BOX_DEFAULT;
    } else if (k == KindId::Multimeter) {
        c.state_a = 1;  // OFF
        c.state_b = 1;
        c.value_a = dev::MULTIMETER_REST_ANGLE + pick(MULTIMETER_REST_OFFSETS, random);
        set_ohm_span(c, dev::MULTIMETER_OHM_SPAN);
        // Four coordinates measured from the multimeter's own position.
        c.ints = {c.x - 1, c.y + 348, c.x + 77, c.y + 348};
        c.reading = INFINITE_READING;
    } else if (k == KindId::TestStand) {
        c.state_a = dev::TEST_STAND_CLIP1_DEFAULT;
        c.state_b = dev::TEST_STAND_CLIP2_DEFAULT;
        c.value_a = dev::TEST_STAND_DEFAULT_METAL;
        set_wire_diameter(c, dev::TEST_STAND_DEFAULT_DIAMETER);
        // Must come after the clips, metal and diameter are set, because it derives length and
        // resistance from them.
        refresh_test_stand_wire(c);
    } else if (k == KindId::Flask) {
        c.resistance = dev::FLASK_RESISTANCE;
        set_flask_temperature(c, dev::FLASK_START_TEMPERATURE);
    }
}

// Without kind info nothing is set. ints[0] and ints[1] take the kind's width and height, and
// state_a follows the first orientation code, except that breakers and residual-current switches
// always start at 1.
void household_defaults(Component& c, const KindInfo* info, const DisplaySettings& display) {
    if (!info) return;
    c.ints[0] = info->width;
    c.ints[1] = info->height;
    c.orientation = first_orientation_code(LabType::Household, c.kind, display.phase_naming);
    c.state_a = orientation_code_state(c.orientation);
    if (c.kind == KindId::Breaker || c.kind == KindId::ResidualCurrentSwitch) c.state_a = 1;
    if (c.kind == KindId::Lamp) c.resistance = dev::HOUSEHOLD_LAMP_RESISTANCE;
}

}  // namespace

// Maps a drawing orientation code to the state_a that goes with it: the listed codes give 1 or 3,
// and every other code gives 0.
int orientation_code_state(int code) {
    switch (code) {
        case 6: case 8: case 10: case 13: case 16: case 19: case 37: return 1;
        case 11: case 14: case 17: case 20: return 3;
        default: return 0;
    }
}

// Setting the code through here keeps state_a in step with orientation.
void set_orientation_code(Component& part, int code) {
    part.orientation = code;
    part.state_a = orientation_code_state(code);
}

// Only labels that are the prefix followed by 1 to 9 digits count, so the sum cannot overflow.
// Worked case: prefix "R" with labels R1, R3 and R2x gives used of size 5, marks 1 and 3, skips
// R2x, and returns 2. A label equal to the bare prefix, or a number of 0, marks nothing.
int next_free_label_number(std::string_view prefix, const std::vector<Component>& existing) {
    std::vector<bool> used(existing.size() + 2, false);
    for (const auto& c : existing) {
        std::string_view label = c.label;
        if (label.size() <= prefix.size() || label.substr(0, prefix.size()) != prefix) continue;
        std::string_view digits = label.substr(prefix.size());
        bool all_digits = true;
        for (char ch : digits) all_digits = all_digits && ch >= '0' && ch <= '9';
        if (!all_digits || digits.size() > 9) continue;
        std::size_t k = 0;
        for (char ch : digits) k = k * 10 + static_cast<std::size_t>(ch - '0');
        // Only numbers up to count + 1 can block the lowest free one.
        if (k >= 1 && k < used.size()) used[k] = true;
    }
    for (std::size_t k = 1; k < used.size(); ++k)
        if (!used[k]) return static_cast<int>(k);
    return static_cast<int>(used.size());
}

void set_component_label(Component& c, std::string label) {
    c.label = std::move(label);
    // The single-byte flag is cached with the label, so the label should always be set through
    // here.
    c.label_single_byte = is_single_byte(c.label);
}

Component init_component_defaults(KindId kind, const std::vector<Component>& existing,
                                  LabType lab, int n, int x, int y,
                                  const DisplaySettings& display, const RandomSource& random) {
    Component c;
    c.kind = kind;
    c.x = x;
    c.y = y;

    const KindInfo* info = find_kind(lab, kind);
    // Without kind info for this lab, both the name word and the label prefix fall back to
    // kind_text.
    std::string_view word = info ? info->name_word : kind_text(kind);
    std::string_view prefix = info ? info->label_prefix : kind_text(kind);

    // The multimeter's probes and the household service entry are found by
    // their fixed names ("多用表1∧", "电源1◇"), so those are always number 1.
    if ((lab == LabType::Apparatus && kind == KindId::Multimeter) ||
        (lab == LabType::Household && (kind == KindId::TwoWireEntry || kind == KindId::ThreeWireEntry)))
        n = 1;
    // The name carries n, the caller's number, while the label number comes from
    // next_free_label_number; the two can differ.
    c.name = std::string(word) + std::to_string(n);
    // Single-range meters exist only as ideal meters.
    if (lab == LabType::Apparatus && (kind == KindId::SingleAmmeter || kind == KindId::SingleVoltmeter)) c.name = "理想" + c.name;
    set_component_label(c, std::string(prefix) + std::to_string(next_free_label_number(prefix, existing)));

    switch (lab) {
        case LabType::Apparatus:
            apparatus_defaults(c, display, random);
            break;
        case LabType::Schematic:
            c.orientation = first_orientation_code(lab, kind, display.phase_naming);
            c.state_a = orientation_code_state(c.orientation);
            break;
        case LabType::Household:
            household_defaults(c, info, display);
            break;
        case LabType::Diagram:
            // Diagram components keep only the name, label and position.
            break;
    }
    return c;
}

// A type outside SUPPLY_TYPE_MIN..SUPPLY_TYPE_MAX returns false and leaves the supply untouched. A
// valid type sets the EMF and internal resistance from the type table and shows the parameters
// again.
bool apply_supply_type(Component& supply, int type) {
    if (type < dev::SUPPLY_TYPE_MIN || type > dev::SUPPLY_TYPE_MAX) return false;
    supply.state_a = type;
    supply.value_a = dev::supply_type_emf(type);
    supply.resistance = dev::supply_type_internal_resistance(type);
    supply.params_hidden = false;
    return true;
}

// Swaps a meter between its dual-range and single-range form. Any other kind returns false and is
// left as it was. A converted meter loses its resistance and range state, takes the new form's
// full scale and returns to the rest angle.
bool convert_meter_range_form(Component& meter, bool manual_zeroing, const RandomSource& random) {
    KindId to;
    if (meter.kind == KindId::DualAmmeter) to = KindId::SingleAmmeter;
    else if (meter.kind == KindId::SingleAmmeter) to = KindId::DualAmmeter;
    else if (meter.kind == KindId::DualVoltmeter) to = KindId::SingleVoltmeter;
    else if (meter.kind == KindId::SingleVoltmeter) to = KindId::DualVoltmeter;
    else return false;

    // Exactly one "理想" in front, whatever the name held before.
    const std::string ideal = "理想";
    std::string name = meter.name;
    // Removes every "理想", so a name holding it twice still ends with exactly one in front.
    for (std::size_t p; (p = name.find(ideal)) != std::string::npos;) name.erase(p, ideal.size());
    meter.name = ideal + name;

    meter.kind = to;
    meter.state_a = 0;
    meter.resistance = 0;
    if (to == KindId::SingleAmmeter) meter.rated_current = dev::SINGLE_AMMETER_FULL_SCALE;
    if (to == KindId::DualAmmeter) meter.rated_current = dev::AMMETER_HIGH_RANGE;
    if (to == KindId::SingleVoltmeter) meter.rated_voltage = dev::SINGLE_VOLTMETER_FULL_SCALE;
    if (to == KindId::DualVoltmeter) meter.rated_voltage = dev::VOLTMETER_HIGH_RANGE;
    meter.params_hidden = false;
    meter.state_b = 1;
    meter.value_a = dev::METER_REST_ANGLE;
    if (manual_zeroing) meter.value_a += pick(CONVERTED_METER_REST_OFFSETS, random);
    return true;
}

double metal_wire_resistance(int metal, double length_cm, double diameter_mm) {
    static constexpr double kResistivity[] = {1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};
    if (metal < 1 || metal > 5) return 0.0;
    const double d = diameter_mm / 1000.0;
    return kResistivity[metal - 1] * length_cm / 100.0 / (3.1415926535 * d * d / 4.0);
}

double test_stand_length_from_clips(int clip1, int clip2) {
    // The pixel distance between the clips, less the fixed clip gap, is converted to centimetres
    // and rounded to tenths. Worked case: 129 tenths becomes 130, so the length reads 13.0 rather
    // than 12.9.
    const double gap = static_cast<double>(clip2 - clip1 - dev::TEST_STAND_CLIP_GAP);
    long tenths = std::lround(gap / dev::TEST_STAND_PX_PER_CM * 10.0);  // halves away from zero
    if (std::labs(tenths) % 10 == 9) tenths += 1;  // the text ends in ".9"
    return static_cast<double>(tenths) / 10.0;
}

// Goes from a length back to pixels with rounding, so a round trip through
// test_stand_length_from_clips need not give the same length back, because of the .9 step.
int test_stand_clip2_for_length(int clip1, double length_cm) {
    return clip1 + dev::TEST_STAND_CLIP_GAP +
           static_cast<int>(std::lround(dev::TEST_STAND_PX_PER_CM * length_cm));
}

double test_stand_max_length() {
    return test_stand_length_from_clips(dev::TEST_STAND_CLIP_MIN, dev::TEST_STAND_CLIP_MAX);
}

// Keeps clip 1 at or above CLIP_MIN and at least CLIP_GAP left of clip2.
int clamp_test_stand_clip1(int wanted, int clip2) {
    if (wanted <= dev::TEST_STAND_CLIP_MIN) return dev::TEST_STAND_CLIP_MIN;
    if (wanted < clip2 - dev::TEST_STAND_CLIP_GAP) return wanted;
    return clip2 - dev::TEST_STAND_CLIP_GAP;
}

// The lower bound is checked first: clip 2 always stays at least CLIP_GAP right of clip1, even
// when that passes CLIP_MAX.
int clamp_test_stand_clip2(int wanted, int clip1) {
    if (wanted <= clip1 + dev::TEST_STAND_CLIP_GAP) return clip1 + dev::TEST_STAND_CLIP_GAP;
    if (wanted >= dev::TEST_STAND_CLIP_MAX) return dev::TEST_STAND_CLIP_MAX;
    return wanted;
}

void refresh_test_stand_wire(Component& stand) {
    // The length is stored first because the resistance line reads it back through wire_length.
    set_wire_length(stand, test_stand_length_from_clips(clip1_x(stand), clip2_x(stand)));
    stand.resistance = metal_wire_resistance(static_cast<int>(wire_metal(stand)), wire_length(stand),
                                             wire_diameter(stand));
}

// Snaps a value to what the box can be set to: NaN or non-positive gives 0, anything at or above
// the maximum gives the maximum, and the rest rounds to 0.1 Ω, so 12.36 gives 12.4.
double resistance_box_value(double ohms) {
    if (std::isnan(ohms) || ohms <= 0) return 0;
    if (ohms >= device::RESISTANCE_BOX_MAX) return device::RESISTANCE_BOX_MAX;
    return std::round(ohms * 10.0) / 10.0;
}

bool resistance_box_value_fits(double ohms) {
    // True only for values already on the box's 0.1 Ω grid and inside its range, plus 0. A
    // negative value or infinity snaps elsewhere and fails.
    return !std::isnan(ohms) && std::fabs(resistance_box_value(ohms) - ohms) <= 1e-9;
}

std::string decimal_text(double value) {
    if (std::isnan(value)) return "0";
    char buf[64];
    // Keeps 13 significant digits, so 0.1 + 0.2 prints as "0.3". %g drops trailing zeros.
    std::snprintf(buf, sizeof buf, "%.13g", value);
    std::string s = buf;
    // Negative zero and NaN both print as "0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace vt
