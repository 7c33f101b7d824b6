// A new component of any kind with its name, label and default values, and
// the small value rules that several editors share (supply types, the meter
// conversion, the wire-resistance test stand).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Uniform random integer in the closed range lo..hi. Injected so that tests
// can fix the outcome; the program passes one backed by a real generator.
using RandomSource = std::function<int(int lo, int hi)>;

// Needle rest offsets (degrees) drawn for a meter placed while manual zeroing is on.
inline constexpr double PLACED_METER_REST_OFFSETS[] = {-4.2, -2.4, -3, 2.4, -1.2, 1.8, 3, 3.6};
// Offsets drawn when a meter is converted between its single- and dual-range form.
inline constexpr double CONVERTED_METER_REST_OFFSETS[] = {-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
// The multimeter's rest offsets, drawn for every new multimeter.
inline constexpr double MULTIMETER_REST_OFFSETS[] = {-2.4, -3, 2.4, -1.2, 1.8};

// A filled new component of `kind` for workbench `lab`: position (x, y) as
// given (pixels on the apparatus lab, grid column/row on the grid boards),
// instance name from the kind's name word and n, label from the kind's
// prefix and the lowest number that no label of that prefix in `existing`
// uses, the kind text and the kind's defaults. The component is not added to
// `existing`. An unknown kind gets its kind text as name word and prefix and
// no defaults. Never fails.
Component init_component_defaults(KindId kind, const std::vector<Component>& existing,
                                  LabType lab, int n, int x, int y,
                                  const DisplaySettings& display, const RandomSource& random);

// The state a grid-board component's orientation code implies (both grid
// boards): 1 for the closed codes 6, 8, 10, 13, 16, 19 and 37, 3 for 11, 14,
// 17 and 20, 0 for every other code.
int orientation_code_state(int code);

// Gives a grid-board part the orientation code `code` and the state that code
// implies, so that the two never disagree.
void set_orientation_code(Component& part, int code);

// The lowest number k >= 1 such that no component in `existing` has the label
// prefix + k (the number written in decimal digits right after the prefix).
int next_free_label_number(std::string_view prefix, const std::vector<Component>& existing);

// Sets the label and its single-byte flag together.
void set_component_label(Component& c, std::string label);

// A supply switched to `type` 0..7: the type's EMF (the high-energy battery
// starts at 6 V), internal resistance 0, parameters shown. The polarity is
// left alone. Returns false (and changes nothing) for a type outside 0..7.
bool apply_supply_type(Component& supply, int type);

// Switches an unwired meter between its dual- and single-range form
// ("流表双" <-> "流表单", "压表双" <-> "压表单"): the name gets exactly one
// "理想" in front, range state 0, resistance 0 (ideal), the new form's full
// scale (3 A, 1 A, 15 V, 10 V), parameters shown, screw picture 1 and the
// rest angle 230.8 (plus a random offset when manual zeroing is on).
// Returns false for any other kind. Whether the meter is wired is the caller's test.
bool convert_meter_range_form(Component& meter, bool manual_zeroing, const RandomSource& random);

// ---- Resistance box ---------------------------------------------------------------

// The value a resistance box can hold nearest to `ohms`. Its five knobs show
// whole tenths of an ohm from 0 to 9999.9 Ω and nothing else, so a value is
// rounded to the tenth and kept within that range (a value that is not a
// number gives 0). Typed values outside this are refused where they are
// entered; a value read from a file is brought to this.
double resistance_box_value(double ohms);
// True when the knobs can show the value exactly as it is.
bool resistance_box_value_fits(double ohms);

// ---- Wire-resistance test stand -------------------------------------------------

// Resistance (Ω) of a wire of metal 1..5 ("镍铬合金丝", "铜镍合金丝", "铁丝",
// "铝丝", "铜丝"), length in cm and diameter in mm; 0 for any other metal.
double metal_wire_resistance(int metal, double length_cm, double diameter_mm);

// Wire length in cm between clips at x positions clip1 and clip2: the pixel
// gap (clip2 − clip1 − 29) at 5.8625 px/cm, rounded to one decimal (halves
// away from zero); a length whose one-decimal text ends in ".9" is raised by
// 0.1, so the rail reads 2.8 then 3.0.
double test_stand_length_from_clips(int clip1, int clip2);

// The clip-2 position that gives `length_cm` after clip 1 (rounded to a pixel).
int test_stand_clip2_for_length(int clip1, double length_cm);

// Longest wire the rail can hold: clip 1 at 13, clip 2 at 525 (82.4 cm).
double test_stand_max_length();

// Clamps a dragged clip position: clip 1 within 13 .. clip2 − 29, clip 2 within
// clip1 + 29 .. 525.
int clamp_test_stand_clip1(int wanted, int clip2);
int clamp_test_stand_clip2(int wanted, int clip1);

// Recomputes length and resistance from the clips, metal and diameter.
void refresh_test_stand_wire(Component& stand);

// ---- Text --------------------------------------------------------------------------

// A real as the program writes it in edit boxes and the resistance-box status
// bar: up to 13 significant digits, no trailing zeros ("10", "9999.9", "0.02").
std::string decimal_text(double value);

}  // namespace vt
