// Pure geometry of the apparatus-lab drawing: which picture a component shows
// in which state, where flames, labels, needles, leads, liquid columns and the
// test-stand wire go. Kept free of any canvas so that every rule can be tested
// on its own and the redraw only puts the results on screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Number of pictures in the apparatus picture table (slots 0 .. 70).
inline constexpr int APPARATUS_PICTURE_COUNT = 71;

// Slots of the apparatus picture table that the drawing code addresses by name.
namespace slot {
inline constexpr int LAMP_BASE = 4;
inline constexpr int LAMP_BURNT = 11;
inline constexpr int RESISTOR = 12;
inline constexpr int RHEOSTAT_BODY = 13;
inline constexpr int RHEOSTAT_SLIDER = 14;
inline constexpr int RESISTANCE_BOX = 32;
inline constexpr int MULTIMETER_BODY = 33;
inline constexpr int BELL = 38;
inline constexpr int TERMINAL_POST = 57;
inline constexpr int VARIABLE_LAMP_BASE = 58;
inline constexpr int VARIABLE_LAMP_BURNT = 65;
inline constexpr int TEST_STAND_RAIL = 66;
inline constexpr int TEST_STAND_CLIP_1 = 67;
inline constexpr int TEST_STAND_CLIP_2 = 68;
inline constexpr int FLASK = 69;
inline constexpr int FLASK_LIQUID = 70;
}  // namespace slot

// Truncates a real pixel value toward zero. Values beyond any canvas (and NaN)
// are pinned so that a wild reading can never overflow the conversion.
int trunc_px(double v);

// Floor in which a value within 1e-12 of a whole number counts as that number.
double floor_tolerant(double v);

// ---- Component pictures ---------------------------------------------------

// The power supply: picture slot and the two flames of a short circuit.
struct SupplyPicture {
    int slot = 0;
    std::array<Point, 2> flames{};  // offsets from the supply's position
    bool flames_before_picture = false;  // dry cells cover the lower part of their flames
};
// Nothing for a supply type outside 0 .. 7 or a polarity other than 0 and 1.
std::optional<SupplyPicture> power_supply_picture(int supply_type, int polarity);

// A lamp: the picture shown and the level it keeps after this redraw.
struct LampPicture {
    int slot = 0;
    int state_a = 0;
};
// base_slot 4 ("电灯") or 58 ("温变电灯"); nothing when the energised flag is
// neither 0 nor 1.
std::optional<LampPicture> lamp_picture(int base_slot, int level, int energised,
                                        int burnt_lamp_unchanged);

// Diode slot from colour (value A: 0 red, 1 yellow, 2 blue), orientation
// (state B 0 or 1) and lit (state A != 0); -1 for a colour or orientation out of range.
int diode_picture_slot(double colour, int orientation, int lit);

// Body picture slot of an analogue meter kind, -1 for another kind.
int meter_body_slot(KindId kind);

// The main picture a component of the apparatus lab shows in its current
// state (the rail for the test stand, the body for the rheostat, meters and
// multimeter), or -1 when none is drawn. A lamp's slot is the one the redraw
// shows, with the level reset that the redraw applies.
int apparatus_picture_slot(const Component& c, int burnt_lamp_unchanged);

// ---- Labels ---------------------------------------------------------------

// Offset of a component's label from its position, by the label table.
// `flames` is true while the supply shows its short-circuit flames.
Point apparatus_label_offset(const Component& c, bool flames, int large_labels);

// Offset of the rheostat's label, which its own picture step draws.
inline constexpr Point RHEOSTAT_LABEL_OFFSET{98, 56};

// Position of a rheostat letter mark ("P", "A", "B", "C", "D") for the given
// marks setting, or nothing when the mark is not shown.
struct RheostatMark {
    std::string letter;
    Point offset;
};
std::vector<RheostatMark> rheostat_marks(int contact, int marks_setting, int large_labels);

// ---- Resistance test stand --------------------------------------------------

struct TestStandWire {
    int pen_width = 1;
    Colour colour = 0;
    Point from;  // offsets from the stand's position
    Point to;
};
// Wire between the clips; a diameter above 3 mm draws 4 px wide and an
// unknown metal in grey, so the wire never inherits another component's pen.
TestStandWire test_stand_wire(int clip_1, int clip_2, double diameter_mm, double metal);
// The wire is drawn within a dark outline this many pixels wide on each side.
inline constexpr int TEST_STAND_WIRE_OUTLINE = 1;
inline constexpr Colour TEST_STAND_WIRE_OUTLINE_COLOUR = rgb(38, 38, 44);

// ---- Heating flask ------------------------------------------------------------

struct FlaskColumn {
    int height = 0;  // pixels of liquid
    int top = 0;     // canvas y of the column's top
};
FlaskColumn flask_column(int flask_y, double temperature);

// Thermometer close-up: scale element (1 .. 6, 0 below 20 degrees), its base
// temperature and the column height.
struct ThermometerBand {
    int element = 0;
    int base = 0;
    int column = 0;
};
ThermometerBand thermometer_band(double t);

// ---- Needles ------------------------------------------------------------------

struct NeedleLine {
    Point start;
    Point tip;
};

// Angle in degrees of an analogue meter's needle: rest + 77.7 x fraction of
// full scale, stopped 7 degrees beyond either end. A full scale of 0 reads
// zero as zero and anything else as off the scale in its direction.
double meter_needle_degrees(KindId kind, double rest, double current, double voltage,
                            double rated_current, double rated_voltage);

// Needle of the meter on the lab: pivot (x + 73, y + 95), length 76, drawn
// from the tail line y + 68.
NeedleLine meter_needle_line(int x, int y, double radians);

// Multimeter deflection in degrees for a range code, before the rest angle.
double multimeter_deflection(int range_code, double voltage, double current, double reading,
                             double ohm_span);
// Needle angle in degrees, stopped at 219 and 321.
double multimeter_needle_degrees(int range_code, double rest, double voltage, double current,
                                 double reading, double ohm_span);
// Needle of the multimeter: pivot (x + 69, y + 85), length 65, tail line y + 73.
NeedleLine multimeter_needle_line(int x, int y, double radians);

// Needle of an enlarged dial: pivot (222, 273), length 223, tail line y 232.
NeedleLine dial_needle_line(double radians);

// ---- Probe leads --------------------------------------------------------------

// The lead from its socket to a probe whose reference tip is `reference`:
// every point of the rest curve moves by its share of the probe's displacement.
std::vector<Point> probe_lead_points(const std::vector<Point>& curve, Point socket,
                                     Point reference, Point tip);

}  // namespace vt
