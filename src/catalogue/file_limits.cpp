/*
 * Answers what range each saved field may hold, per workbench, record type and component kind, by
 * reading the "file_limits" table, and uses those ranges to check loaded records and to bound how
 * far things may be shifted. A lookup ranks matching rows so the most particular row wins. For the
 * three checked workbenches, every limit is looked up once into a LabLimits cache that the
 * position, probe-tip, shift-bound and value checks read by fixed field index. The diagram
 * workbench has no table name, so every query for it gives no limits and its records are never
 * checked.
 */
#include "catalogue/file_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "core/table.h"
#include "tables/catalogue_tables.h"

namespace vt {
namespace {

// The fields of each record, in the order of their columns below.
constexpr std::array<std::string_view, 14> kComponentFields{
    "state_a", "state_b", "x", "y", "value_a", "resistance", "rated_current",
    "rated_voltage", "rated_power", "orientation", "int1", "int2", "int3", "int4"};
// Later code reads limits by position in these lists: x, y at 2 and 3 for components and wires,
// col/row at 0/1 for junctions, start_x/start_y at 4/5 and dx/dy at 6/7 for arrows, int1..int4 at
// 10..13. Reordering a list changes what those indices mean.
constexpr std::array<std::string_view, 4> kWireFields{"number", "colour", "x", "y"};
constexpr std::array<std::string_view, 3> kJunctionFields{"col", "row", "wire"};
constexpr std::array<std::string_view, 9> kNoteFields{"x",           "y",     "width", "height", "margin",
                                                      "line_height", "angle", "size",  "colour"};
constexpr std::array<std::string_view, 8> kArrowFields{"type",    "colour",  "head_length", "shaft_width",
                                                       "start_x", "start_y", "dx",          "dy"};
constexpr std::array<std::string_view, 4> kPenFields{"colour", "width", "x", "y"};

// The text compared with the table's "record" column. The final return is reached only for a value
// outside the enumerators.
std::string_view record_name(FileRecord r) {
    switch (r) {
        case FileRecord::Component: return "component";
        case FileRecord::Wire: return "wire";
        case FileRecord::Junction: return "junction";
        case FileRecord::Note: return "note";
        case FileRecord::Arrow: return "arrow";
        case FileRecord::Pen: return "pen";
    }
    return "";
}

// The diagram workbench gets an empty name, which file_field_limit reads as "no limits"; limits_of
// returns null for it too.
std::string_view lab_name(LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return "apparatus";
        case LabType::Schematic: return "schematic";
        case LabType::Household: return "household";
        case LabType::Diagram: break;
    }
    return "";
}

// Parsed on the first call and kept in a function-local static, so every later lookup reuses the
// same table.
const Table& limits_table() {
    static const Table t = Table::parse_or_die("file_limits", tables::file_limits());
    return t;
}

// Rank of a row for the asked lab and kind: higher is more particular, -1
// when the row does not apply.
int rank(const Table& t, const Table::Row& row, LabType lab, FileRecord record, KindId kind,
         std::string_view field) {
    // Worked ranks for an apparatus resistor field: a row of lab "*" and kind "*" ranks 0, "*" and
    // the resistor's kind text ranks 1, "apparatus" and "*" ranks 2, and "apparatus" with the kind
    // ranks 4. A lab-specific row therefore beats a kind-specific one.
    if (t.cell(row, "record") != record_name(record) || t.cell(row, "field") != field) return -1;
    const std::string& l = t.cell(row, "lab");
    const std::string& k = t.cell(row, "kind");
    const bool any_lab = l == "*", any_kind = k == "*";
    if (!any_lab && l != lab_name(lab)) return -1;
    if (!any_kind && kind_from_text(k) != kind) return -1;
    return (any_lab ? 0 : 2) + (any_kind ? 0 : 1) + (!any_lab && !any_kind ? 1 : 0);
}

std::optional<FileLimit> look_up(LabType lab, FileRecord record, KindId kind, std::string_view field) {
    const Table& t = limits_table();
    int best = -1;
    std::optional<FileLimit> out;
    for (const Table::Row& row : t.rows()) {
        const int r = rank(t, row, lab, record, kind, field);
        // Only a strictly higher rank replaces the answer, so among rows of equal rank the first
        // in the table is used.
        if (r <= best) continue;
        const auto lo = t.real(row, "min"), hi = t.real(row, "max");
        // A row whose min or max is not a real is skipped without raising best, so a lower-ranked
        // row with usable numbers can still supply the range.
        if (!lo || !hi) continue;
        best = r;
        out = FileLimit{*lo, *hi};
    }
    return out;
}

// Every limit a workbench's records are checked against, looked up once.
struct LabLimits {
    // components[kind][field], in the order of kComponentFields.
    std::vector<std::array<FileLimit, kComponentFields.size()>> components;
    std::array<FileLimit, kWireFields.size()> wire{};
    std::array<FileLimit, kJunctionFields.size()> junction{};
    std::array<FileLimit, kNoteFields.size()> note{};
    std::array<FileLimit, kArrowFields.size()> arrow{};
    std::array<FileLimit, kPenFields.size()> pen{};
};

// A field every record has must have a range; a missing row is a fault of the
// table (its test finds it), and until mended no value passes it.
FileLimit required(LabType lab, FileRecord record, KindId kind, std::string_view field) {
    return look_up(lab, record, kind, field).value_or(FileLimit{0, -1});  // holds nothing
}

template <std::size_t N>
std::array<FileLimit, N> record_limits(LabType lab, FileRecord record, const std::array<std::string_view, N>& fields) {
    std::array<FileLimit, N> out{};
    // Records other than components carry no kind, so each of their fields is looked up with
    // KindId::None.
    for (std::size_t i = 0; i < N; ++i) out[i] = required(lab, record, KindId::None, fields[i]);
    return out;
}

// Every KindId, the last one (core/model.h) included. The reader only lets
// kinds of the workbench through, and each has its row of limits.
constexpr std::size_t kKindCount = static_cast<std::size_t>(KindId::ThreePinSocket) + 1;

// Looks up 14 fields for every kind plus each record list, and every lookup scans the whole table;
// limits_of builds this once per workbench so the checks do not repeat that work.
LabLimits build(LabType lab) {
    LabLimits l;
    l.components.resize(kKindCount);
    for (std::size_t k = 0; k < kKindCount; ++k)
        for (std::size_t f = 0; f < kComponentFields.size(); ++f)
            l.components[k][f] = required(lab, FileRecord::Component, static_cast<KindId>(k), kComponentFields[f]);
    l.wire = record_limits(lab, FileRecord::Wire, kWireFields);
    l.junction = record_limits(lab, FileRecord::Junction, kJunctionFields);
    l.note = record_limits(lab, FileRecord::Note, kNoteFields);
    l.arrow = record_limits(lab, FileRecord::Arrow, kArrowFields);
    l.pen = record_limits(lab, FileRecord::Pen, kPenFields);
    return l;
}

// All three workbenches are built together on the first call. A null result, for the diagram
// workbench, makes each caller return its empty answer.
const LabLimits* limits_of(LabType lab) {
    static const std::array<LabLimits, 3> all{build(LabType::Apparatus), build(LabType::Schematic),
                                              build(LabType::Household)};
    switch (lab) {
        case LabType::Apparatus: return &all[0];
        case LabType::Schematic: return &all[1];
        case LabType::Household: return &all[2];
        case LabType::Diagram: break;
    }
    return nullptr;
}

// Checks values against the limits in field order; the index of the first
// value outside, or -1.
template <std::size_t N>
int first_outside(const std::array<FileLimit, N>& limits, const std::array<double, N>& values) {
    // The returned index also selects the field's name in the matching field list, which is how
    // breaches get their field text.
    for (std::size_t i = 0; i < N; ++i)
        if (!limits[i].holds(values[i])) return static_cast<int>(i);
    return -1;
}

// Numbers from 1 for the user: index 0 with "第" and "根导线" gives "第1根导线".
std::string nth(const char* before, std::size_t index, const char* after) {
    return before + std::to_string(index + 1) + after;
}

}  // namespace

std::optional<FileLimit> file_field_limit(LabType lab, FileRecord record, KindId kind, std::string_view field) {
    // This path does not use the cache: it searches the table on every call and gives nullopt, not
    // an empty range, when no row matches.
    if (lab_name(lab).empty()) return std::nullopt;
    return look_up(lab, record, kind, field);
}

PositionLimits position_limits(LabType lab, FileRecord record, KindId kind) {
    const LabLimits* limits = limits_of(lab);
    if (!limits) return {};
    switch (record) {
        case FileRecord::Component: {
            const auto k = static_cast<std::size_t>(kind);
            // A kind past the cache gives default limits rather than indexing out of range.
            if (k >= limits->components.size()) return {};
            return {limits->components[k][2], limits->components[k][3]};
        }
        case FileRecord::Wire: return {limits->wire[2], limits->wire[3]};
        case FileRecord::Junction: return {limits->junction[0], limits->junction[1]};
        case FileRecord::Note: return {limits->note[0], limits->note[1]};
        // Arrows are placed by their start point; their dx/dy limits come from
        // arrow_extent_limits.
        case FileRecord::Arrow: return {limits->arrow[4], limits->arrow[5]};
        case FileRecord::Pen: return {limits->pen[2], limits->pen[3]};
    }
    return {};
}

PositionLimits arrow_extent_limits(LabType lab) {
    const LabLimits* limits = limits_of(lab);
    if (!limits) return {};
    return {limits->arrow[6], limits->arrow[7]};
}

PositionLimits probe_tip_limits(LabType lab, int tip) {
    const LabLimits* limits = limits_of(lab);
    const auto k = static_cast<std::size_t>(KindId::Multimeter);
    // Only tip 1 (red) and tip 2 (black) have limits; any other tip gives the default.
    if (!limits || k >= limits->components.size() || (tip != 1 && tip != 2)) return {};
    // int1, int2 for the red tip; int3, int4 for the black.
    const std::size_t x = tip == 1 ? 10 : 12;
    return {limits->components[k][x], limits->components[k][x + 1]};
}

// A non-positive scale leaves the range unchanged. Worked example: position 100, limits 0..500,
// scale 10 gives shifts ceil(−10) = −10 through floor(40) = 40, and low_/high_ narrow to that if
// tighter. Successive calls intersect the ranges of every point kept.
void ShiftRange::keep(int position, FileLimit limit, int scale) {
    if (scale <= 0) return;
    // The shifts s with min <= position + s * scale <= max.
    const double lo = std::ceil((limit.min - position) / scale);
    const double hi = std::floor((limit.max - position) / scale);
    // Capped at ±1e12 before the conversion so very wide limits still fit in long long.
    low_ = std::max(low_, static_cast<long long>(std::max(lo, -1e12)));
    high_ = std::min(high_, static_cast<long long>(std::min(hi, 1e12)));
}

// Widening the range to include 0 keeps lo <= hi for std::clamp even when keep left it empty, and
// a zero shift always passes. For example, range −10..40 turns a shift of 55 into 40. The result
// is the shift itself or a bound lying between it and 0, so the cast back to int cannot overflow.
int ShiftRange::held(int shift) const {
    const long long lo = std::min(low_, 0LL), hi = std::max(high_, 0LL);
    return static_cast<int>(std::clamp(static_cast<long long>(shift), lo, hi));
}

namespace {

// Drawings pass drawing_scale to keep. Components, wires and junctions in whole_lab_shift_bounds
// pass no scale argument.
void keep_drawings(ShiftBounds& b, const WorkbenchRecords& r, int scale) {
    const PositionLimits note = position_limits(r.lab, FileRecord::Note);
    for (const Annotation& a : r.annotations) b.keep({a.x, a.y}, note, scale);
    const PositionLimits arrow = position_limits(r.lab, FileRecord::Arrow);
    for (const Arrow& a : r.arrows) b.keep({a.start_x, a.start_y}, arrow, scale);
    const PositionLimits pen = position_limits(r.lab, FileRecord::Pen);
    for (const PenDrawing& d : r.pen_drawings)
        for (const PenStroke& s : d.strokes)
            for (const Point& p : s.points) b.keep(p, pen, scale);
}

}  // namespace

ShiftBounds whole_lab_shift_bounds(const WorkbenchRecords& r, int drawing_scale) {
    ShiftBounds b;
    const LabLimits* limits = limits_of(r.lab);
    if (!limits) return b;
    for (const Component& c : r.components) {
        const auto k = static_cast<std::size_t>(c.kind);
        if (k >= limits->components.size()) continue;
        const auto& f = limits->components[k];
        // f[2] and f[3] are the kind's x and y limits; one shift must keep every item of the
        // workbench inside its own limits.
        b.keep({c.x, c.y}, {f[2], f[3]});
        if (c.kind == KindId::Multimeter) {
            // The probe tips move with the meter.
            b.keep({c.ints[0], c.ints[1]}, probe_tip_limits(r.lab, 1));
            b.keep({c.ints[2], c.ints[3]}, probe_tip_limits(r.lab, 2));
        }
    }
    const PositionLimits wire = position_limits(r.lab, FileRecord::Wire);
    for (const Wire& w : r.wires)
        for (const Point& p : w.points) b.keep(p, wire);
    const PositionLimits junction = position_limits(r.lab, FileRecord::Junction);
    for (const Junction& j : r.junctions) b.keep({j.point.col, j.point.row}, junction);
    keep_drawings(b, r, drawing_scale);
    return b;
}

// These bound the shift of a single item, checked only against its own record's limits.
ShiftBounds note_shift_bounds(LabType lab, const Annotation& note) {
    ShiftBounds b;
    b.keep({note.x, note.y}, position_limits(lab, FileRecord::Note));
    return b;
}

ShiftBounds arrow_shift_bounds(LabType lab, const Arrow& arrow) {
    ShiftBounds b;
    b.keep({arrow.start_x, arrow.start_y}, position_limits(lab, FileRecord::Arrow));
    return b;
}

// Every point of every stroke limits the same shift, so the drawing moves as one piece.
ShiftBounds pen_drawing_shift_bounds(LabType lab, const PenDrawing& drawing) {
    ShiftBounds b;
    const PositionLimits pen = position_limits(lab, FileRecord::Pen);
    for (const PenStroke& s : drawing.strokes)
        for (const Point& p : s.points) b.keep(p, pen);
    return b;
}

// Checks in a fixed order (components, wires, junctions, notes, arrows, pens) and reports only the
// first value out of range, with a location text for the user and the field's name.
std::optional<FileLimitBreach> find_value_out_of_limits(const WorkbenchRecords& records) {
    const LabLimits* limits = limits_of(records.lab);
    if (!limits) return std::nullopt;

    for (const Component& c : records.components) {
        const std::size_t kind = static_cast<std::size_t>(c.kind);
        // A kind index past the cache is reported as field "kind" instead of being checked.
        if (kind >= limits->components.size()) return FileLimitBreach{"元件“" + c.name + "”", "kind"};
        // Integer fields are widened to double so that one limit array covers all 14 fields.
        const std::array<double, kComponentFields.size()> values{
            double(c.state_a),     double(c.state_b),     double(c.x),           double(c.y),
            c.value_a,             c.resistance,          c.rated_current,       c.rated_voltage,
            c.rated_power,         double(c.orientation), double(c.ints[0]),     double(c.ints[1]),
            double(c.ints[2]),     double(c.ints[3])};
        if (const int f = first_outside(limits->components[kind], values); f >= 0)
            return FileLimitBreach{"元件“" + c.name + "”", std::string(kComponentFields[static_cast<std::size_t>(f)])};
    }
    for (std::size_t i = 0; i < records.wires.size(); ++i) {
        const Wire& w = records.wires[i];
        const std::string where = nth("第", i, "根导线");
        // Wires are checked field by field because each holds a variable number of points.
        if (!limits->wire[0].holds(w.number)) return FileLimitBreach{where, "number"};
        if (!limits->wire[1].holds(w.colour)) return FileLimitBreach{where, "colour"};
        for (const Point& p : w.points) {
            if (!limits->wire[2].holds(p.x)) return FileLimitBreach{where, "x"};
            if (!limits->wire[3].holds(p.y)) return FileLimitBreach{where, "y"};
        }
    }
    for (std::size_t i = 0; i < records.junctions.size(); ++i) {
        const Junction& j = records.junctions[i];
        const std::string where = nth("第", i, "个节点");
        if (!limits->junction[0].holds(j.point.col)) return FileLimitBreach{where, "col"};
        if (!limits->junction[1].holds(j.point.row)) return FileLimitBreach{where, "row"};
        // Wire numbers in both the starting and ending lists are checked against the one "wire"
        // limit.
        for (const auto* list : {&j.starting_wires, &j.ending_wires})
            for (int n : *list)
                if (!limits->junction[2].holds(n)) return FileLimitBreach{where, "wire"};
    }
    for (std::size_t i = 0; i < records.annotations.size(); ++i) {
        const Annotation& a = records.annotations[i];
        const std::array<double, kNoteFields.size()> values{
            double(a.x),           double(a.y),          double(a.width),     double(a.height), double(a.margin),
            double(a.line_height), double(a.font.angle), double(a.font.size), double(a.colour)};
        if (const int f = first_outside(limits->note, values); f >= 0)
            return FileLimitBreach{nth("第", i, "条注释"), std::string(kNoteFields[static_cast<std::size_t>(f)])};
    }
    for (std::size_t i = 0; i < records.arrows.size(); ++i) {
        const Arrow& a = records.arrows[i];
        const std::array<double, kArrowFields.size()> values{
            double(a.type),    double(a.colour),  double(a.head_length), double(a.shaft_width),
            double(a.start_x), double(a.start_y), double(a.dx),          double(a.dy)};
        if (const int f = first_outside(limits->arrow, values); f >= 0)
            return FileLimitBreach{nth("第", i, "个箭头"), std::string(kArrowFields[static_cast<std::size_t>(f)])};
    }
    for (std::size_t i = 0; i < records.pen_drawings.size(); ++i) {
        const std::string where = nth("第", i, "幅手绘");
        for (const PenStroke& s : records.pen_drawings[i].strokes) {
            // Colour and width are checked per stroke, and each point's x and y after them.
            if (!limits->pen[0].holds(s.colour)) return FileLimitBreach{where, "colour"};
            if (!limits->pen[1].holds(s.width)) return FileLimitBreach{where, "width"};
            for (const Point& p : s.points) {
                if (!limits->pen[2].holds(p.x)) return FileLimitBreach{where, "x"};
                if (!limits->pen[3].holds(p.y)) return FileLimitBreach{where, "y"};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> find_refused_part_count(const WorkbenchRecords& records) {
    // Only the household workbench has this rule: more than one two- or three-wire entry is
    // refused with the shared refusal text.
    if (records.lab != LabType::Household) return std::nullopt;
    const auto entries = std::count_if(records.components.begin(), records.components.end(), [](const Component& c) {
        return c.kind == KindId::TwoWireEntry || c.kind == KindId::ThreeWireEntry;
    });
    if (entries > 1) return std::string(HOUSEHOLD_SECOND_SUPPLY_REFUSAL);
    return std::nullopt;
}

}  // namespace vt
