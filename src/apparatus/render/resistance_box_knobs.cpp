/*
 * Parses two tables once each, the knob layout and ten ring sectors, checks their shape, and calls
 * table_fault on any mismatch. A click is hit-tested against each knob's ring, and its offset from
 * that knob's centre is mapped to one of ten digit positions by sign and slope rules. The digit
 * helpers convert between an ohm value and whole tenths split into digits, tenths first, and turn
 * a digit dragged between positions. The settings panel's status and caption strings come last.
 */
#include "apparatus/render/resistance_box_knobs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/defaults.h"
#include "core/table.h"
#include "tables/apparatus_tables.h"

namespace vt {
namespace {

constexpr double TOL = TOLERANCE;
// These are tan 36° and tan 72°, the slopes that the sector table names A and B.
constexpr double TAN_36 = 0.7265425280;
constexpr double TAN_72 = 3.0776835368;

// One row of the sector table: the signs the offset must have, the slope
// looked at and its bounds.
struct SectorRule {
    int position = -1;
    char dx = 'a';             // '+', '-' or 'a' (any)
    char dy = 'a';             // '+', '-', '0' (at least 0) or 'a'
    bool slope_of_abs = false;  // dy / |dx| rather than dy / dx
    std::optional<double> low;
    bool low_closed = false;    // ">=" rather than ">"
    std::optional<double> high;
    bool high_closed = false;   // "<=" rather than "<"
};

double bound_named(const std::string& text, std::string_view table, int line) {
    if (text == "A") return TAN_36;
    if (text == "-A") return -TAN_36;
    if (text == "B") return TAN_72;
    if (text == "-B") return -TAN_72;
    table_fault(table, line, "unknown bound " + text);
}

// The table is parsed on first call and kept. Rows must list positions 0 to 9 in order, so
// rules[i].position equals i. A bound is read only when its operator cell is non-empty, and an
// empty operator leaves that side unbounded.
const std::vector<SectorRule>& sector_rules() {
    static const std::vector<SectorRule> rules = [] {
        static constexpr std::string_view name = "resistance_box_sectors";
        const Table t = Table::parse_or_die(name, tables::resistance_box_sectors());
        std::vector<SectorRule> out;
        for (const Table::Row& row : t.rows()) {
            SectorRule r;
            const std::optional<int> pos = t.integer(row, "position");
            if (!pos || *pos != static_cast<int>(out.size())) table_fault(name, row.line, "positions out of order");
            r.position = *pos;
            const std::string& dx = t.cell(row, "dx");
            const std::string& dy = t.cell(row, "dy");
            if (dx != "+" && dx != "-" && dx != "any") table_fault(name, row.line, "bad dx");
            if (dy != "+" && dy != "-" && dy != "0+" && dy != "any") table_fault(name, row.line, "bad dy");
            r.dx = dx == "any" ? 'a' : dx[0];
            r.dy = dy == "any" ? 'a' : dy == "0+" ? '0' : dy[0];
            const std::string& ratio = t.cell(row, "ratio");
            if (ratio != "dy/dx" && ratio != "dy/|dx|") table_fault(name, row.line, "bad ratio");
            r.slope_of_abs = ratio == "dy/|dx|";
            const std::string& low_op = t.cell(row, "low_op");
            const std::string& high_op = t.cell(row, "high_op");
            if (!low_op.empty()) {
                if (low_op != ">=" && low_op != ">") table_fault(name, row.line, "bad low_op");
                r.low = bound_named(t.cell(row, "low"), name, row.line);
                r.low_closed = low_op == ">=";
            }
            if (!high_op.empty()) {
                if (high_op != "<=" && high_op != "<") table_fault(name, row.line, "bad high_op");
                r.high = bound_named(t.cell(row, "high"), name, row.line);
                r.high_closed = high_op == "<=";
            }
            out.push_back(r);
        }
        if (out.size() != 10) table_fault(name, 0, "not ten positions");
        return out;
    }();
    return rules;
}

// The rule '0' accepts zero as well as positive values; 'a', or any other character, accepts
// everything.
bool sign_holds(char rule, int v) {
    switch (rule) {
        case '+': return v > 0;
        case '-': return v < 0;
        case '0': return v >= 0;
        default: return true;
    }
}

// dy / dx with a division by zero giving an infinite slope of dy's sign.
double slope(double dy, double dx) {
    // The exact comparison is sound because dx arrives as a whole number. A zero offset gives
    // slope 0.
    if (dx == 0) return dy > 0 ? std::numeric_limits<double>::infinity()
                  : dy < 0 ? -std::numeric_limits<double>::infinity()
                           : 0.0;
    return dy / dx;
}

// Sign rules are checked before slope. A closed bound accepts a slope up to TOL past it, while an
// open bound needs the slope more than TOL inside it. So a slope of exactly TAN_36 passes ">= A"
// but fails "> A".
bool rule_holds(const SectorRule& r, int dx, int dy) {
    if (!sign_holds(r.dx, dx) || !sign_holds(r.dy, dy)) return false;
    const double s = slope(dy, r.slope_of_abs ? std::abs(dx) : dx);
    if (r.low) {
        const double d = s - *r.low;
        if (r.low_closed ? !(d >= -TOL) : !(d > TOL)) return false;
    }
    if (r.high) {
        const double d = s - *r.high;
        if (r.high_closed ? !(d <= TOL) : !(d < -TOL)) return false;
    }
    return true;
}

}  // namespace

// This requires exactly RESISTANCE_BOX_KNOB_COUNT rows, checked before out[k++] can index past the
// array. Weights must be 10^(i-1) in row order, so knob i weighs the same as digit i in
// resistance_box_digits.
const std::array<ResistanceBoxKnob, RESISTANCE_BOX_KNOB_COUNT>& resistance_box_knobs() {
    static const std::array<ResistanceBoxKnob, RESISTANCE_BOX_KNOB_COUNT> knobs = [] {
        static constexpr std::string_view name = "resistance_box_knobs";
        const Table t = Table::parse_or_die(name, tables::resistance_box_knobs());
        if (t.size() != RESISTANCE_BOX_KNOB_COUNT) table_fault(name, 0, "not five knobs");
        std::array<ResistanceBoxKnob, RESISTANCE_BOX_KNOB_COUNT> out{};
        std::size_t k = 0;
        for (const Table::Row& row : t.rows()) {
            auto n = [&](std::string_view col) { return t.integer_or_die(row, col, name); };
            const std::optional<double> weight = t.real(row, "weight");
            if (!weight) table_fault(name, row.line, "no weight");
            out[k++] = {t.cell(row, "knob"), *weight, {n("picture_x"), n("picture_y")}, {n("centre_x"), n("centre_y")}};
        }
        // The knobs are the digits from tenths up.
        for (std::size_t i = 0; i < out.size(); ++i)
            if (std::fabs(out[i].weight - std::pow(10.0, static_cast<double>(i) - 1.0)) > 1e-12)
                table_fault(name, 0, "weights are not 0.1, 1, 10, 100, 1000 in order");
        return out;
    }();
    return knobs;
}

int resistance_box_knob_index(const std::string& name) {
    const auto& knobs = resistance_box_knobs();
    for (std::size_t i = 0; i < knobs.size(); ++i)
        if (knobs[i].name == name) return static_cast<int>(i);
    return -1;
}

// Rules are tried in position order and the first that holds wins; an offset that no rule covers
// gives -1.
int knob_ring_position(int dx, int dy) {
    for (const SectorRule& r : sector_rules())
        if (rule_holds(r, dx, dy)) return r.position;
    return -1;
}

// The squares are computed in double so large offsets cannot overflow int. Both radii are
// inclusive within TOL.
bool on_knob_ring(int dx, int dy) {
    const double d2 = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    return d2 - KNOB_RING_OUTER * KNOB_RING_OUTER <= TOL && d2 - KNOB_RING_INNER * KNOB_RING_INNER >= -TOL;
}

// The first knob whose ring holds the point wins; a miss returns a default KnobHit.
KnobHit hit_test_resistance_box_knob(int x, int y) {
    for (const ResistanceBoxKnob& k : resistance_box_knobs()) {
        const int dx = x - k.centre.x, dy = y - k.centre.y;
        if (on_knob_ring(dx, dy)) return {k.name, knob_ring_position(dx, dy)};
    }
    return {};
}

// A drag from position from to position to changes the digit by from - to, and the second modulo
// keeps the result in 0 to 9. For example, digit 3, from 2, to 7 gives -2, which wraps to 8.
int turn_resistance_box_digit(int digit, int from, int to) {
    return (((digit + from - to) % 10) + 10) % 10;
}

KnobDigits resistance_box_digits(double ohms) {
    // Whole tenths, 0 .. 99999: the value the box can hold nearest to it.
    long long tenths = std::llround(resistance_box_value(ohms) * 10.0);
    KnobDigits d{};
    for (int& digit : d) {
        digit = static_cast<int>(tenths % 10);
        tenths /= 10;
    }
    return d;
}

double resistance_box_value_of(const KnobDigits& d) {
    // Summed as whole tenths, so that the value carries no rounding of its own.
    long long tenths = 0;
    // The digits are read from the highest index down, so 5, 4, 3, 2, 1 rebuild 12345 tenths, or
    // 1234.5.
    for (std::size_t i = d.size(); i-- > 0;) tenths = tenths * 10 + d[i];
    return static_cast<double>(tenths) / 10.0;
}

// The ohm value enters the text through decimal_text.
std::string resistance_box_status_text(double ohms) {
    return "当前阻值为：" + decimal_text(ohms) + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。";
}

std::string resistance_box_caption(const std::string& label) { return "电阻箱设置面板—" + label; }

}  // namespace vt
