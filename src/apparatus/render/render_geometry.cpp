/*
 * Maps each component's state to a slot in the apparatus picture table and works out pixel
 * geometry for labels, supply flames, meter needles, flask and thermometer columns, the test-stand
 * wire and probe leads, returning plain values with no drawing. Real values are compared through
 * one shared tolerance, and every real-to-pixel conversion ends in trunc_px, so NaN or huge inputs
 * become bounded integers. apparatus_picture_slot dispatches on kind to the supply, lamp, diode
 * and meter helpers. Needles take two steps: a *_needle_degrees function gives a clamped angle,
 * then a *_needle_line function turns radians into tip and tail-start points.
 */
#include "apparatus/render/render_geometry.h"

#include <cmath>

#include "core/text.h"
#include "catalogue/kind_fields.h"

namespace vt {
namespace {

constexpr double TOL = TOLERANCE;

// Inclusive absolute comparison, used to match real-valued codes such as diode colour and wire
// metal against whole numbers.
bool near(double a, double b) { return std::fabs(a - b) <= TOL; }

// Offsets of one row of the label table: small labels, then large labels.
struct LabelRow {
    Point small;
    Point large;
};

// Only exactly 1 selects the large offsets; 0, 2, -1 or any other value gives the small ones.
Point pick(const LabelRow& row, int large_labels) { return large_labels == 1 ? row.large : row.small; }

struct KindLabelRow {
    KindId kind;
    LabelRow offsets;
};

// Labels of every kind other than the power supply.
constexpr KindLabelRow kLabelTable[] = {
    {KindId::Switch, {{55, 90}, {50, 90}}},       {KindId::ChangeOver, {{55, 90}, {50, 90}}},
    {KindId::Lamp, {{70, 123}, {65, 123}}},     {KindId::VariableLamp, {{70, 123}, {65, 123}}},
    {KindId::Resistor, {{60, -19}, {55, -29}}},     {KindId::Motor, {{50, 120}, {45, 120}}},
    {KindId::Galvanometer, {{8, -24}, {8, -34}}},     {KindId::SingleAmmeter, {{8, -24}, {8, -34}}},
    {KindId::SingleVoltmeter, {{8, -24}, {8, -34}}},     {KindId::DualAmmeter, {{8, -24}, {8, -34}}},
    {KindId::DualVoltmeter, {{8, -24}, {8, -34}}},     {KindId::Multimeter, {{0, -16}, {0, -26}}},
    {KindId::TestStand, {{280, 52}, {275, 50}}}, {KindId::Diode, {{77, 85}, {77, 85}}},
    {KindId::Post, {{50, -28}, {45, -38}}},   {KindId::Flask, {{55, 420}, {50, 420}}},
};
// Fallback row for kinds absent from kLabelTable, such as Bell, ResistanceBox and Rheostat, and
// for supply types without their own case.
constexpr LabelRow kOtherKindLabel{{0, -13}, {0, -23}};

// Type 0 also depends on a short label and on flames. Types 1 to 4 share one row and ignore
// flames. Types 5 and 7 move only the large label when flames show: type 7 with flames and large 1
// gives (45, -55), and without flames (45, -45).
Point supply_label_offset(int type, bool short_label, bool flames, int large) {
    switch (type) {
        case 0:
            if (short_label)
                return pick(flames ? LabelRow{{29, -50}, {15, -65}} : LabelRow{{29, -45}, {15, -50}}, large);
            return pick(flames ? LabelRow{{20, -50}, {10, -65}} : LabelRow{{20, -45}, {10, -50}}, large);
        case 1:
        case 2:
        case 3:
        case 4: return pick({{30, -45}, {30, -55}}, large);
        case 5: return pick(flames ? LabelRow{{75, -10}, {70, -19}} : LabelRow{{75, -10}, {70, -10}}, large);
        case 6: return pick({{55, -30}, {50, -30}}, large);
        case 7: return pick(flames ? LabelRow{{50, -45}, {45, -55}} : LabelRow{{50, -45}, {45, -45}}, large);
        default: return pick(kOtherKindLabel, large);  // a type without a picture keeps a plain label
    }
}

// Angle clamp with the drawing tolerance: below `low` stops at low, above `high` at high.
double clamp_angle(double a, double low, double high) {
    // A value outside a bound by no more than TOL is returned unchanged, not snapped to the bound.
    if (a - low < -TOL) return low;
    if (a - high > TOL) return high;
    return a;
}

// Fraction reading / full scale. A zero full scale cannot be divided by: a zero
// reading stays at zero and anything else goes off the scale its own way.
double scale_fraction(double reading, double full_scale) {
    // The ±2 results push needles past full scale: an ammeter at +2 gives rest + 155.4, which
    // meter_needle_degrees then stops at rest + 84.7.
    if (std::fabs(full_scale) <= TOL) {
        if (std::fabs(reading) <= TOL) return 0.0;
        return reading > 0 ? 2.0 : -2.0;
    }
    return reading / full_scale;
}

// Start of a needle on its tail line: the point where the needle's line
// crosses it. A horizontal needle never crosses; it then starts at the pivot's x.
int tail_start_x(int pivot_x, double tail_length, double radians) {
    // A point on the needle's line through the pivot that lies tail_length above it has x =
    // pivot_x - tail_length / tan. For example, r = -π/4 (tan -1) with tail 27 gives pivot_x + 27.
    double t = std::tan(radians);
    if (!std::isfinite(t) || std::fabs(t) < 1e-9) return pivot_x;
    return trunc_px(pivot_x - tail_length / t);
}

}  // namespace

// The values are pinned before the cast, because converting a double outside int's range is
// undefined. For example, 1e12 becomes 1000000000 and -3.9 becomes -3.
int trunc_px(double v) {
    if (std::isnan(v)) return 0;
    constexpr double LIMIT = 1e9;
    if (v > LIMIT) return static_cast<int>(LIMIT);
    if (v < -LIMIT) return -static_cast<int>(LIMIT);
    return static_cast<int>(v);  // truncates toward zero
}

// 2.9999999999999 lies within 1e-12 of 3, so it gives 3 where a plain floor gives 2. 2.5 still
// gives 2.
double floor_tolerant(double v) {
    double r = std::round(v);
    if (std::fabs(v - r) < 1e-12) return r;
    return std::floor(v);
}

// Type 0 uses the polarity itself as slot 0 or 1. Types 5 to 7 interleave, with type 5 at 51 or
// 54, 6 at 52 or 55, and 7 at 53 or 56. For these types polarity also swaps which flame point
// comes first.
std::optional<SupplyPicture> power_supply_picture(int type, int p) {
    if (p != 0 && p != 1) return std::nullopt;
    SupplyPicture s;
    switch (type) {
        case 0:
            s.slot = p;
            s.flames = {Point{4, -52}, Point{37, -52}};
            return s;
        case 1:
        case 2:
        case 3:
        case 4: {
            // Polarity 0 gives slots 24 to 27 and polarity 1 gives slots 28 to 31, so the two
            // ranges never overlap. For example, type 3 with polarity 1 gives 30.
            s.slot = (p == 0 ? 23 : 27) + type;
            // The right flame sits over the last cell's terminal: 72 px per cell,
            // one pixel further for four cells.
            static constexpr int kRight[] = {0, 55, 127, 199, 272};
            // kRight[0] is never read, because type 0 returns from its own case.
            s.flames = {Point{-17, -38}, Point{kRight[type], -38}};
            s.flames_before_picture = true;
            return s;
        }
        case 5:
            s.slot = 51 + 3 * p;
            s.flames = p == 0 ? std::array<Point, 2>{Point{98, 3}, Point{21, -9}}
                              : std::array<Point, 2>{Point{22, -6}, Point{99, 6}};
            return s;
        case 6:
            s.slot = 52 + 3 * p;
            s.flames = p == 0 ? std::array<Point, 2>{Point{99, 3}, Point{121, -10}}
                              : std::array<Point, 2>{Point{120, -8}, Point{99, 7}};
            return s;
        case 7:
            s.slot = 53 + 3 * p;
            s.flames = p == 0 ? std::array<Point, 2>{Point{98, 3}, Point{67, -36}}
                              : std::array<Point, 2>{Point{68, -34}, Point{98, 6}};
            return s;
        default: return std::nullopt;
    }
}

// The burnt slot is base + 7, which gives 11 for the lamp and 65 for the variable lamp, matching
// slot::LAMP_BURNT and slot::VARIABLE_LAMP_BURNT. Energised, base 58 at level 3 gives slot 61 at
// level 3. Not energised, the same lamp gives slot 58 at level 0, because levels other than 7 and
// -1 are reset to 0.
std::optional<LampPicture> lamp_picture(int base, int level, int energised, int burnt_unchanged) {
    const int burnt = base + 7;
    // A nonzero burnt_unchanged makes a burnt lamp keep its base picture while its level stays 7.
    auto burnt_slot = [&] { return burnt_unchanged == 0 ? burnt : base; };
    if (energised == 1) {
        if (level == 0 || level == -1) return LampPicture{base, level};
        if (level >= 1 && level <= 6) return LampPicture{base + level, level};
        if (level == 7) return LampPicture{burnt_slot(), 7};
        // A level the analysis never writes: show the lamp unlit.
        return LampPicture{base, level};
    }
    if (energised == 0) {
        if (level == 7) return LampPicture{burnt_slot(), 7};
        if (level == -1) return LampPicture{base, -1};
        return LampPicture{base, 0};
    }
    // An energised flag other than 0 or 1 yields nothing, so apparatus_picture_slot reports -1.
    return std::nullopt;
}

// Colour must lie within TOL of 0, 1 or 2, and any nonzero lit counts as 1, so slots run from 39
// to 50. For example, colour 1, orientation 1, lit gives 39 + 4 + 2 + 1 = 46.
int diode_picture_slot(double colour, int orientation, int lit) {
    int c = -1;
    for (int k = 0; k <= 2; ++k)
        if (near(colour, k)) c = k;
    if (c < 0 || (orientation != 0 && orientation != 1)) return -1;
    return 39 + 4 * c + 2 * orientation + (lit != 0 ? 1 : 0);
}

int meter_body_slot(KindId kind) {
    if (kind == KindId::Galvanometer) return 19;
    if (kind == KindId::SingleAmmeter) return 20;
    if (kind == KindId::DualAmmeter) return 22;
    if (kind == KindId::SingleVoltmeter) return 21;
    if (kind == KindId::DualVoltmeter) return 23;
    return -1;
}

// Each kind takes one branch. Switch gives 2 when open and 3 when closed; ChangeOver lever codes 0
// to 3 give 34 to 37. A kind with no branch, or a state a helper rejects, gives -1.
int apparatus_picture_slot(const Component& c, int burnt_unchanged) {
    const KindId k = c.kind;
    if (k == KindId::Supply) {
        auto s = power_supply_picture(supply_type(c), polarity_code(supply_polarity(c)));
        return s ? s->slot : -1;
    }
    if (k == KindId::Switch) {
        const SwitchState s = switch_state(c);
        return s == SwitchState::Open ? 2 : s == SwitchState::Closed ? 3 : -1;
    }
    if (k == KindId::ChangeOver) {
        const int p = lever_position_code(lever_position(c));
        return p >= 0 && p <= 3 ? 34 + p : -1;
    }
    if (k == KindId::Lamp || k == KindId::VariableLamp) {
        auto l = lamp_picture(k == KindId::Lamp ? slot::LAMP_BASE : slot::VARIABLE_LAMP_BASE, lamp_level(c),
                              c.energised, burnt_unchanged);
        return l ? l->slot : -1;
    }
    if (k == KindId::Bell) return slot::BELL;
    if (k == KindId::Resistor) return slot::RESISTOR;
    if (k == KindId::ResistanceBox) return slot::RESISTANCE_BOX;
    if (k == KindId::Rheostat) return slot::RHEOSTAT_BODY;
    // Orientation 16 to 19 maps to slots 15 to 18. For example, orientation 16 shows slot 15.
    if (k == KindId::Motor) return c.orientation >= 16 && c.orientation <= 19 ? c.orientation - 1 : -1;
    // The meter kinds are checked in one step; meter_body_slot returns -1 for every other kind, so
    // the chain continues.
    if (int m = meter_body_slot(k); m >= 0) return m;
    if (k == KindId::Diode) return diode_picture_slot(diode_colour(c), diode_facing(c), diode_lit_up(c) ? 1 : 0);
    if (k == KindId::Post) return slot::TERMINAL_POST;
    if (k == KindId::TestStand) return slot::TEST_STAND_RAIL;
    if (k == KindId::Flask) return slot::FLASK;
    if (k == KindId::Multimeter) return slot::MULTIMETER_BODY;
    return -1;
}

Point apparatus_label_offset(const Component& c, bool flames, int large) {
    // A supply label counts as short when gbk_length gives at most 2.
    if (c.kind == KindId::Supply) return supply_label_offset(supply_type(c), gbk_length(c.label) <= 2, flames, large);
    // Each kind appears at most once in kLabelTable, so the first match is the only match.
    for (const auto& row : kLabelTable)
        if (c.kind == row.kind) return pick(row.offsets, large);
    return pick(kOtherKindLabel, large);
}

// Setting 1 shows only P, which follows the contact's x at contact + 50. Setting 2 adds A, B, C
// and D at fixed offsets. Any other setting returns no marks.
std::vector<RheostatMark> rheostat_marks(int contact, int marks, int large) {
    std::vector<RheostatMark> out;
    if (marks == 1 || marks == 2) out.push_back({"P", {contact + 50, large == 1 ? -23 : -20}});
    if (marks == 2) {
        out.push_back({"A", {47, 66}});
        out.push_back({"B", {158, 66}});
        out.push_back({"C", {1, large == 1 ? -15 : -10}});
        out.push_back({"D", {203, large == 1 ? -15 : -10}});
    }
    return out;
}

TestStandWire test_stand_wire(int clip_1, int clip_2, double d, double metal) {
    TestStandWire w;
    // Each threshold allows TOL: 0.3 and 1.0 give 1 px, 1.5 gives 2 px, and 2.5 gives 3 px.
    if (d - 1 <= TOL)
        w.pen_width = 1;
    else if (d - 2 <= TOL)
        w.pen_width = 2;
    else if (d - 3 <= TOL)
        w.pen_width = 3;
    else
        w.pen_width = 4;  // thicker than any listed gauge
    struct MetalColour {
        int metal;
        Colour colour;
    };
    static constexpr MetalColour kMetals[] = {
        {1, rgb(96, 98, 110)},    // 镍铬合金丝
        {2, rgb(157, 139, 125)},  // 铜镍合金丝
        {3, rgb(139, 146, 156)},  // 铁丝
        {4, rgb(203, 204, 208)},  // 铝丝
        {5, rgb(190, 141, 108)},  // 铜丝
    };
    w.colour = rgb(128, 128, 128);  // a metal we do not know: plain grey wire
    // The loop has no break, but metal codes are distinct whole numbers, so at most one row can
    // match.
    for (const auto& m : kMetals)
        if (near(metal, m.metal)) w.colour = m.colour;
    // The wire runs on y 17 from 35 px right of the first clip's x to 8 px right of the second
    // clip's x.
    w.from = {clip_1 + 35, 17};
    w.to = {clip_2 + 8, 17};
    return w;
}

// Temperatures at or above 86 - TOL use 86. Height is floor(2t) + 2, so 20 gives 42 px and 86
// gives 174 px. The column's bottom stays at flask_y + 209 while its top rises.
FlaskColumn flask_column(int flask_y, double t) {
    double tt = t < 86 - TOL ? t : 86.0;
    double h = std::floor(2 * tt) + 2;
    if (!(h > 0)) h = 0;  // no column below freezing point of the scale
    FlaskColumn f;
    f.height = trunc_px(h);
    f.top = trunc_px(flask_y + 209 - h);
    return f;
}

// Element e covers [10 + 10e, 20 + 10e), and element 6 has no upper end. A value within TOL below
// a boundary goes to the higher element. For example, 34.5 gives element 2, base 30 and column
// floor(45) + 26 = 71. Below 20 the element and base stay 0.
ThermometerBand thermometer_band(double t) {
    ThermometerBand b;
    for (int e = 1; e <= 6; ++e) {
        int base = 10 + 10 * e;
        bool above = t - base >= -TOL;
        bool below = e == 6 || t - (base + 10) < -TOL;
        if (above && below) {
            b.element = e;
            b.base = base;
            break;
        }
    }
    double c = std::floor((t - b.base) * 10) + 26;
    if (c >= 150) c = 150;
    if (!(c > 0)) c = 0;
    b.column = trunc_px(c);
    return b;
}

// A galvanometer is centre-zero: zero current gives rest + 38.85, and the full negative scale
// gives rest. A kind that is not a meter keeps f = 0 and reads rest. For example, an ammeter at
// 0.3 of 0.6 rated gives rest + 38.85.
double meter_needle_degrees(KindId kind, double rest, double current, double voltage,
                            double rated_current, double rated_voltage) {
    double f = 0;
    if (kind == KindId::Galvanometer)
        f = scale_fraction(current, rated_current) / 2 + 0.5;
    else if (kind == KindId::SingleAmmeter || kind == KindId::DualAmmeter)
        f = scale_fraction(current, rated_current);
    else if (kind == KindId::SingleVoltmeter || kind == KindId::DualVoltmeter)
        f = scale_fraction(voltage, rated_voltage);
    double a = rest + 77.7 * f;
    if (std::isnan(a)) a = rest;
    return clamp_angle(a, rest - 7, rest + 84.7);
}

// The tail line y + 68 lies 27 above the pivot, which matches the tail length of 27 passed to
// tail_start_x. With r = -π/2 the tip is at (x + 73, y + 19).
NeedleLine meter_needle_line(int x, int y, double r) {
    const int px = x + 73, py = y + 95;
    NeedleLine n;
    n.tip = {trunc_px(std::cos(r) * 76 + px), trunc_px(std::sin(r) * 76 + py)};
    n.start = {tail_start_x(px, 27, r), y + 68};
    return n;
}

// Ohm ranges scale by rm / (reading + rm): a reading of 0 gives the full ohm_span, and a reading
// equal to rm gives half. Voltage and current ranges map full scale to 90 degrees, so code 14 at
// 25 V gives 45. Every other code gives 0.
double multimeter_deflection(int code, double u, double i, double reading, double ohm_span) {
    static constexpr double kOhmRm[] = {200000, 20000, 2000, 200, 20};  // codes 2 .. 6
    static constexpr double kVolts[] = {500, 250, 50, 10, 2.5};        // codes 12 .. 16
    static constexpr double kAmps[] = {0.001, 0.01, 0.1, 1};           // codes 17 .. 20
    if (code >= 2 && code <= 6) {
        if (near(reading, INFINITE_READING)) return 0;
        double rm = kOhmRm[code - 2];
        double denom = reading + rm;
        // This guards a reading near -rm, which would otherwise divide by roughly zero.
        if (std::fabs(denom) <= TOL) return 0;
        return rm / denom * ohm_span;
    }
    if (code >= 12 && code <= 16) return u / kVolts[code - 12] * 90;
    if (code >= 17 && code <= 20) return i / kAmps[code - 17] * 90;
    return 0;
}

double multimeter_needle_degrees(int code, double rest, double u, double i, double reading,
                                 double ohm_span) {
    double a = rest + multimeter_deflection(code, u, i, reading, ohm_span);
    if (std::isnan(a)) a = rest;
    // The stops are fixed angles that ignore rest, unlike the meter needle's rest-relative stops.
    return clamp_angle(a, 219, 321);
}

NeedleLine multimeter_needle_line(int x, int y, double r) {
    // The tail line y + 73 lies 12 above the pivot, which matches the tail length of 12.
    const int px = x + 69, py = y + 85;
    NeedleLine n;
    n.tip = {trunc_px(std::cos(r) * 65 + px), trunc_px(std::sin(r) * 65 + py)};
    n.start = {tail_start_x(px, 12, r), y + 73};
    return n;
}

// The coordinates are absolute rather than offset from a position, and the tail line at 232 lies
// 41 above the pivot at 273.
NeedleLine dial_needle_line(double r) {
    NeedleLine n;
    n.start = {tail_start_x(222, 41, r), 232};
    n.tip = {trunc_px(222 + 223 * std::cos(r)), trunc_px(273 + 223 * std::sin(r))};
    return n;
}

// Point k shifts by floor_tolerant(d·k/(n-1)), so for n = 3 and dx = 5 the offsets are 0, 2 and 5.
// A one-point curve moves by the whole, unrounded displacement, and an empty curve gives an empty
// result.
std::vector<Point> probe_lead_points(const std::vector<Point>& curve, Point socket, Point reference,
                                     Point tip) {
    std::vector<Point> out;
    const std::size_t n = curve.size();
    out.reserve(n);
    const double dx = double(tip.x) - reference.x, dy = double(tip.y) - reference.y;
    for (std::size_t k = 0; k < n; ++k) {
        // The last point takes the whole displacement, the socket end none.
        const double kk = static_cast<double>(k);
        const double last = n > 1 ? static_cast<double>(n - 1) : 1.0;
        const double ox = n > 1 ? floor_tolerant(dx * kk / last) : dx;
        const double oy = n > 1 ? floor_tolerant(dy * kk / last) : dy;
        out.push_back({trunc_px(curve[k].x + ox + socket.x), trunc_px(curve[k].y + oy + socket.y)});
    }
    return out;
}

}  // namespace vt
