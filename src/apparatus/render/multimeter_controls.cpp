/*
 * Loads the multimeter window's fixed data from four embedded tables: control circles, turn arcs,
 * range names and ohm-span offsets. Each table is parsed and checked once, on first use, into a
 * function-local static, and a malformed table stops through table_fault. The step functions take
 * the current value and the clicked half and return the next value, wrapping at their ends. The
 * window first picks the control and the half with hit_test_multimeter_control and on_upper_half.
 * The needle and status helpers turn stored values into pixels and words.
 */
#include "apparatus/render/multimeter_controls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "catalogue/device_params.h"
#include "core/table.h"
#include "tables/apparatus_tables.h"

namespace vt {
namespace {

constexpr double TOL = TOLERANCE;
constexpr double STEP = 0.6;

// Any name other than the three controls is a fault at that table line.
MultimeterControl control_named(const std::string& name, std::string_view table, int line) {
    if (name == "range_switch") return MultimeterControl::RangeSwitch;
    if (name == "ohm_knob") return MultimeterControl::OhmKnob;
    if (name == "rest_screw") return MultimeterControl::RestScrew;
    table_fault(table, line, "unknown control " + name);
}

std::size_t control_slot(MultimeterControl c) { return static_cast<std::size_t>(static_cast<int>(c)); }

struct ArcTable {
    std::array<std::array<TurnArc, 2>, MULTIMETER_CONTROL_COUNT> arcs{};  // [control][upper]
};

// Each control needs exactly one upper and one lower arc: a repeat is caught row by row, a missing
// one after all rows; arcs[c][1] is upper, arcs[c][0] lower.
const ArcTable& arc_table() {
    static const ArcTable table = [] {
        static constexpr std::string_view name = "multimeter_arrows";
        const Table t = Table::parse_or_die(name, tables::multimeter_arrows());
        ArcTable out;
        std::array<std::array<bool, 2>, MULTIMETER_CONTROL_COUNT> seen{};
        for (const Table::Row& row : t.rows()) {
            const MultimeterControl c = control_named(t.cell(row, "control"), name, row.line);
            const std::string& half = t.cell(row, "half");
            if (half != "upper" && half != "lower") table_fault(name, row.line, "half is neither upper nor lower");
            const std::size_t u = half == "upper" ? 1 : 0;
            if (seen[control_slot(c)][u]) table_fault(name, row.line, "arc given twice");
            seen[control_slot(c)][u] = true;
            auto n = [&](std::string_view col) { return t.integer_or_die(row, col, name); };
            TurnArc& a = out.arcs[control_slot(c)][u];
            a = {n("left"), n("top"), n("right"), n("bottom"), {n("start_x"), n("start_y")}, {n("end_x"), n("end_y")}, {}};
            a.head[0] = {Point{n("head1_x1"), n("head1_y1")}, Point{n("head1_x2"), n("head1_y2")}};
            a.head[1] = {Point{n("head2_x1"), n("head2_y1")}, Point{n("head2_x2"), n("head2_y2")}};
        }
        for (const auto& s : seen)
            if (!s[0] || !s[1]) table_fault(name, 0, "a control lacks an arc");
        return out;
    }();
    return table;
}

const std::vector<std::string>& range_texts() {
    static const std::vector<std::string> texts = [] {
        static constexpr std::string_view name = "multimeter_ranges";
        const Table t = Table::parse_or_die(name, tables::multimeter_ranges());
        std::vector<std::string> out;
        for (const Table::Row& row : t.rows()) {
            // Row k must carry code k, so texts[code - 1] names switch position code; exactly 20
            // rows are required.
            if (t.integer_or_die(row, "code", name) != static_cast<int>(out.size()) + 1)
                table_fault(name, row.line, "codes out of order");
            out.push_back(t.cell(row, "range"));
        }
        if (out.size() != 20) table_fault(name, 0, "not 20 positions");
        return out;
    }();
    return texts;
}

}  // namespace

const std::array<MultimeterControlCircle, MULTIMETER_CONTROL_COUNT>& multimeter_control_circles() {
    static const std::array<MultimeterControlCircle, MULTIMETER_CONTROL_COUNT> circles = [] {
        static constexpr std::string_view name = "multimeter_controls";
        const Table t = Table::parse_or_die(name, tables::multimeter_controls());
        if (t.size() != MULTIMETER_CONTROL_COUNT) table_fault(name, 0, "not three controls");
        std::array<MultimeterControlCircle, MULTIMETER_CONTROL_COUNT> out{};
        int expected = 0;
        for (const Table::Row& row : t.rows()) {
            const MultimeterControl c = control_named(t.cell(row, "control"), name, row.line);
            // The rows are the hit-test order, which is also the order of the enum.
            if (static_cast<int>(c) != expected++) table_fault(name, row.line, "controls out of order");
            out[control_slot(c)] = {c,
                            {t.integer_or_die(row, "centre_x", name), t.integer_or_die(row, "centre_y", name)},
                            t.integer_or_die(row, "radius", name),
                            t.integer_or_die(row, "upper_below", name)};
        }
        return out;
    }();
    return circles;
}

MultimeterControl hit_test_multimeter_control(int x, int y) {
    for (const MultimeterControlCircle& c : multimeter_control_circles()) {
        const double dx = x - c.centre.x, dy = y - c.centre.y;
        // Squared distances include the rim: radius 10 with dx 6 and dy 8 gives 100 - 100 = 0, a
        // hit. Overlapping circles go to the earliest row.
        if (dx * dx + dy * dy - static_cast<double>(c.radius) * c.radius <= TOL) return c.control;
    }
    return MultimeterControl::None;
}

bool on_upper_half(MultimeterControl control, int y) {
    if (control == MultimeterControl::None) return false;
    // A point at y equal to upper_below is on the lower half.
    return y < multimeter_control_circles()[control_slot(control)].upper_below;
}

int step_range_position(int position, bool upper) {
    // 20 up gives 1, 1 down gives 20, 5 up gives 6.
    if (upper) return position >= 20 ? 1 : position + 1;
    return position <= 1 ? 20 : position - 1;
}

bool is_ohm_range(int position) { return position >= 2 && position <= 6; }

double step_ohm_span(double span, bool upper) {
    // The end tests allow TOL, so a span that reached the maximum through 0.6 steps with rounding
    // error still wraps to MIN on an upper click.
    if (upper) return span - device::MULTIMETER_OHM_SPAN_MAX >= -TOL ? device::MULTIMETER_OHM_SPAN_MIN : span + STEP;
    return span - device::MULTIMETER_OHM_SPAN_MIN <= TOL ? device::MULTIMETER_OHM_SPAN_MAX : span - STEP;
}

RestScrewTurn step_rest_screw(double rest, int screw, bool upper) {
    RestScrewTurn t;
    if (upper) {
        t.rest = rest - device::MULTIMETER_REST_MAX >= -TOL ? device::MULTIMETER_REST_MIN : rest + STEP;
        // The screw picture cycles 1 .. 10 on its own: screw 10 with an upper click gives 1 even
        // when the angle only steps.
        t.screw = screw >= 10 ? 1 : screw + 1;
    } else {
        t.rest = rest - device::MULTIMETER_REST_MIN <= TOL ? device::MULTIMETER_REST_MAX : rest - STEP;
        t.screw = screw <= 1 ? 10 : screw - 1;
    }
    return t;
}

double ohm_span_offset(int draw) {
    static const std::array<double, OHM_SPAN_DRAWS> offsets = [] {
        static constexpr std::string_view name = "ohm_span_offsets";
        const Table t = Table::parse_or_die(name, tables::ohm_span_offsets());
        if (t.size() != OHM_SPAN_DRAWS) table_fault(name, 0, "not eight draws");
        std::array<double, OHM_SPAN_DRAWS> out{};
        int expected = 1;
        for (const Table::Row& row : t.rows()) {
            if (t.integer_or_die(row, "draw", name) != expected++) table_fault(name, row.line, "draws out of order");
            const std::optional<double> v = t.real(row, "offset");
            if (!v) table_fault(name, row.line, "no offset");
            // expected has already been incremented, so expected - 2 equals draw - 1 and the row
            // for draw 1 lands in slot 0.
            out[static_cast<std::size_t>(expected - 2)] = *v;
        }
        return out;
    }();
    // An out-of-range draw still parses the table, then gets offset 0 and so the base span.
    if (draw < 1 || draw > OHM_SPAN_DRAWS) return 0;
    return offsets[static_cast<std::size_t>(draw - 1)];
}

double ohm_span_for_draw(int draw) { return device::MULTIMETER_OHM_SPAN + ohm_span_offset(draw); }

const TurnArc& multimeter_turn_arc(MultimeterControl control, bool upper) {
    const ArcTable& t = arc_table();
    // None falls back to slot 0, the range switch's arcs, so the index never goes negative.
    const std::size_t c = control == MultimeterControl::None ? 0 : control_slot(control);
    return t.arcs[c][upper ? 1 : 0];
}

NeedleLine multimeter_window_needle_line(double r) {
    constexpr int px = 209, py = 256;
    NeedleLine n;
    // The start is where the needle's line crosses y 218, 38 px above the pivot: x = 209 - 38/tan
    // r. For r = -π/4 the start is (247, 218), and the tip lies about 141 px right of the pivot
    // and 141 px above it.
    const double t = std::tan(r);
    // A needle lying flat has no point on the tail line: it starts at the pivot's column.
    n.start = {std::isfinite(t) && std::fabs(t) >= 1e-9 ? trunc_px(px - 38 / t) : px, 218};
    n.tip = {trunc_px(std::cos(r) * 200 + px), trunc_px(std::sin(r) * 200 + py)};
    return n;
}

std::string multimeter_range_text(int code) {
    const std::vector<std::string>& texts = range_texts();
    // Codes outside 1 .. 20 give an empty string, so the status line then names no range.
    if (code < 1 || code > static_cast<int>(texts.size())) return {};
    return texts[static_cast<std::size_t>(code - 1)];
}

std::string multimeter_status_text(int code) {
    return "当前档位：" + multimeter_range_text(code) + "　单击上半部顺时针转，单击下半部逆时针转。";
}

}  // namespace vt
