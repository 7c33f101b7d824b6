// The limits a number read from an experiment file must keep: the table's
// shape, that every value the program itself sets or lets the user type lies
// within them, and that numbers outside are found with their record.
#include "catalogue/file_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"
#include "catalogue/parameters.h"
#include "core/kinds.h"
#include "core/table.h"
#include "tables/catalogue_tables.h"

namespace vt {
namespace {

// The three workbenches that have limits. The diagram lab is left out, and
// TheMostParticularRowWins expects it to have no limit at all.
constexpr LabType kLabs[] = {LabType::Apparatus, LabType::Schematic, LabType::Household};

// Lists each record with the field names the limits table must cover. ShapeAndEveryFieldCovered
// pairs these records by position with its own list of six lowercase names, so both lists must
// keep the same length and order.
const std::vector<std::pair<FileRecord, std::vector<std::string>>>& record_fields() {
    // This function-local static is built once, on the first call, so the many record_fields()
    // calls inside the loops share one vector.
    static const std::vector<std::pair<FileRecord, std::vector<std::string>>> fields = {
        {FileRecord::Component,
         {"state_a", "state_b", "x", "y", "value_a", "resistance", "rated_current", "rated_voltage", "rated_power",
          "orientation", "int1", "int2", "int3", "int4"}},
        {FileRecord::Wire, {"number", "colour", "x", "y"}},
        {FileRecord::Junction, {"col", "row", "wire"}},
        {FileRecord::Note, {"x", "y", "width", "height", "margin", "line_height", "angle", "size", "colour"}},
        {FileRecord::Arrow, {"type", "colour", "head_length", "shaft_width", "start_x", "start_y", "dx", "dy"}},
        {FileRecord::Pen, {"colour", "width", "x", "y"}},
    };
    return fields;
}

// Works from both sides. Each parsed row must name a known lab, record, field and kind, with
// finite ordered bounds. Then every field of every record and kind must get a limit back through
// file_field_limit. Finally, positions must keep a margin from the ends of int.
TEST(FileLimitsTable, ShapeAndEveryFieldCovered) {
    const Table t = Table::parse_or_die("file_limits", tables::file_limits());
    EXPECT_EQ(t.columns(), (std::vector<std::string>{"lab", "record", "kind", "field", "min", "max"}));
    // Besides the three workbench names, the lab column may hold "*".
    const std::set<std::string> labs{"*", "apparatus", "schematic", "household"};
    const std::map<std::string, std::vector<std::string>> records = [] {
        std::map<std::string, std::vector<std::string>> m;
        const char* names[] = {"component", "wire", "junction", "note", "arrow", "pen"};
        // names[i] is paired with record_fields()[i] by index, which gives, for example,
        // "junction" → {"col", "row", "wire"}.
        for (std::size_t i = 0; i < record_fields().size(); ++i) m[names[i]] = record_fields()[i].second;
        return m;
    }();
    std::set<std::string> seen;
    for (const Table::Row& row : t.rows()) {
        const std::string& record = t.cell(row, "record");
        const std::string& kind = t.cell(row, "kind");
        const std::string& field = t.cell(row, "field");
        EXPECT_TRUE(labs.count(t.cell(row, "lab"))) << row.line;
        // This is an ASSERT, not an EXPECT, because records.at(record) on the next line would
        // throw for an unknown record name.
        ASSERT_TRUE(records.count(record)) << row.line;
        const auto& fields = records.at(record);
        EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << row.line;
        // A kind other than "*" is allowed only on component rows, and it must parse as a known
        // kind name.
        EXPECT_TRUE(kind == "*" || (record == "component" && kind_from_text(kind).has_value())) << row.line;
        const auto lo = t.real(row, "min"), hi = t.real(row, "max");
        // Both bounds are dereferenced below, so a min or max that does not parse as a real number
        // ends this test here.
        ASSERT_TRUE(lo && hi) << row.line;
        EXPECT_LE(*lo, *hi) << row.line;
        // An infinite bound would still pass the ordering check above, so finiteness is checked on
        // its own.
        EXPECT_TRUE(std::isfinite(*lo) && std::isfinite(*hi)) << row.line;
        // Each row says something of its own.
        EXPECT_TRUE(seen.insert(t.cell(row, "lab") + "/" + record + "/" + kind + "/" + field).second) << row.line;
    }
    // Every field of every record of every workbench has a range, for every kind.
    for (LabType lab : kLabs)
        for (const auto& [record, fields] : record_fields())
            for (const std::string& field : fields) {
                // Other records have no kind and are looked up once with KindId::None. Components
                // must get a limit for every kind their workbench offers.
                if (record != FileRecord::Component) {
                    EXPECT_TRUE(file_field_limit(lab, record, KindId::None, field)) << field;
                    continue;
                }
                for (const KindInfo& k : kinds_of(lab))
                    EXPECT_TRUE(file_field_limit(lab, record, k.kind, field)) << k.kind << " " << field;
            }
    // Positions stay far from the ends of int, so sums and differences of them never overflow.
    for (LabType lab : kLabs) {
        // The switch serves as the sample kind. The larger magnitude of the two ends must be at
        // most 1e6, so a range of -1e5..1e5 passes and -2e6..0 fails.
        const auto x = file_field_limit(lab, FileRecord::Component, KindId::Switch, "x");
        ASSERT_TRUE(x);
        EXPECT_LE(std::max(-x->min, x->max), 1e6);
    }
}

// When a row names the kind, it decides over a general row. The motor's apparatus orientation is
// 16..19, while the apparatus lamp gets a wide range whose negative minimum only bounds the stored
// value. The same lamp on the schematic board has 1..48, so the lab also selects the row.
TEST(FileLimitsTable, TheMostParticularRowWins) {
    const auto motor = file_field_limit(LabType::Apparatus, FileRecord::Component, KindId::Motor, "orientation");
    const auto lamp = file_field_limit(LabType::Apparatus, FileRecord::Component, KindId::Lamp, "orientation");
    const auto code = file_field_limit(LabType::Schematic, FileRecord::Component, KindId::Lamp, "orientation");
    ASSERT_TRUE(motor && lamp && code);
    EXPECT_EQ(motor->min, 16);
    EXPECT_EQ(motor->max, 19);
    EXPECT_LT(lamp->min, 0);  // no meaning on the apparatus lab: only kept from overflowing
    EXPECT_EQ(code->min, 1);
    EXPECT_EQ(code->max, 48);
    // "thickness" is not among the wire fields, so no row matches it. The diagram lab has no rows
    // at all.
    EXPECT_FALSE(file_field_limit(LabType::Apparatus, FileRecord::Wire, KindId::None, "thickness"));
    EXPECT_FALSE(file_field_limit(LabType::Diagram, FileRecord::Wire, KindId::None, "x"));
}

// ---- Everything the program makes keeps within the limits ------------------

std::string breach_text(const std::optional<FileLimitBreach>& b) {
    // Formats a breach as "record field" for failure messages and for the exact comparisons in the
    // grid-board checks, and as "none" when nothing was found.
    return b ? b->record + " " + b->field : std::string("none");
}

// A workbench holding just this component.
std::optional<FileLimitBreach> breach_of(LabType lab, const Component& c) {
    // The records are built for the given lab, so that lab's limits are the ones applied to the
    // single component.
    WorkbenchRecords r(lab);
    r.components.push_back(c);
    return find_value_out_of_limits(r);
}

// Every new component of every kind, at the corners of a large work area, with
// every random rest angle and both zeroing modes.
TEST(FileLimits, EveryNewComponentIsWithin) {
    // The loops cover 3 labs × each kind × 8 picks × 2 zeroing modes × 3 positions. `at` is a copy
    // on each pass, so the division below never accumulates.
    for (LabType lab : kLabs)
        for (const KindInfo& k : kinds_of(lab))
            for (int pick = 0; pick < 8; ++pick)
                for (int zeroing : {0, 1})
                    for (Point at : {Point{0, 0}, Point{3840, 2160}, Point{-200, -200}}) {
                        DisplaySettings display;
                        display.manual_zeroing = zeroing;
                        // random returns lo + pick, capped at hi. For a range (2, 5), picks 0..7
                        // give 2, 3, 4, 5, 5, 5, 5, 5, so the low end, the values just above it
                        // and the top of every asked-for range are all produced.
                        const auto random = [pick](int lo, int hi) { return std::min(hi, lo + pick); };
                        // The other boards work in cells of 30 pixels. (3840, 2160) becomes (128,
                        // 72), and (-200, -200) becomes (-6, -6) because integer division
                        // truncates toward zero.
                        if (lab != LabType::Apparatus) at = {at.x / 30, at.y / 30};
                        const Component c = init_component_defaults(k.kind, {}, lab, 1, at.x, at.y, display, random);
                        // breach_of is called a second time only to build the failure text. It
                        // runs on the same unchanged component.
                        EXPECT_FALSE(breach_of(lab, c)) << k.kind << " " << breach_text(breach_of(lab, c));
                    }
}

// Every value the settings panel and the parameter dialog accept, at the
// ends of every range, every supply type and every meter conversion.
TEST(FileLimits, EveryValueTheUserCanSetIsWithin) {
    // These are the quantities the panel or dialog can set. quantity_applies drops any that do not
    // fit the current kind or supply type.
    const std::vector<Quantity> quantities = {
        Quantity::Resistance,    Quantity::InternalResistance, Quantity::Voltage,      Quantity::RatedVoltage,
        Quantity::RatedCurrent,  Quantity::SliderPosition,     Quantity::WireLength,   Quantity::WireDiameter,
        Quantity::WireMetal,     Quantity::SupplyType,         Quantity::Polarity,     Quantity::SwitchState,
        Quantity::ChangeOverPosition, Quantity::FaultState,    Quantity::DiodeColour,  Quantity::DiodeOrientation};
    // These texts are tried on every applicable quantity. They include numbers at and beyond
    // typical ends and the choice words the panels accept. Most are refused for most quantities,
    // and only accepted edits are checked against the limits.
    const std::vector<std::string> words = {
        "0", "1", "2", "3", "4", "5", "6", "7", "0.1", "0.000001", "82.4", "100", "9999.9", "1000", "10000",
        "1000000", "左", "右", "断开", "闭合", "正常", "断路", "短路", "红色", "黄色", "蓝色", "正极在左", "正极在右",
        "左侧断开", "左侧闭合", "右侧断开", "右侧闭合", "镍铬合金丝", "铜丝"};
    // Always picks the low end, so every starting component is the same from run to run.
    const auto fixed = [](int lo, int) { return lo; };
    int accepted = 0;
    for (const KindInfo& k : kinds_of(LabType::Apparatus))
        for (Quantity q : quantities)
            for (int supply_type = 0; supply_type <= 7; ++supply_type) {
                Component c = init_component_defaults(k.kind, {}, LabType::Apparatus, 1, 100, 100, {}, fixed);
                // Only the supply is tried with each type 0..7. Other kinds skip supply_type above
                // 0, so each of them is tried once.
                if (k.kind == KindId::Supply) apply_supply_type(c, supply_type);
                else if (supply_type > 0) continue;
                if (!quantity_applies(q, c, LabType::Apparatus)) continue;
                std::vector<std::string> texts = words;
                // A kind's own rule adds its choice words and, when it has a maximum, that maximum
                // as text, so the exact upper end is tried.
                if (const ValueRule* rule = value_rule(k.kind, q)) {
                    texts.insert(texts.end(), rule->choices.begin(), rule->choices.end());
                    if (rule->max) texts.push_back(std::to_string(*rule->max));
                }
                for (const std::string& text : texts) {
                    // The copy is made per text, so edits from one text never carry into the next.
                    Component edited = c;
                    // Several edits in a row: each starts from the one before.
                    for (int again = 0; again < 2; ++again) {
                        // A refused text ends the pair early. Each accepted application is counted
                        // and checked on its own.
                        if (!apply_quantity(q, text, edited, LabType::Apparatus).ok) break;
                        ++accepted;
                        EXPECT_FALSE(breach_of(LabType::Apparatus, edited))
                            << k.kind << " " << text << ": " << breach_text(breach_of(LabType::Apparatus, edited));
                    }
                }
            }
    // Guards against the loops silently accepting nothing and so checking nothing.
    EXPECT_GT(accepted, 100);
    // The meter conversion, both ways, with and without manual zeroing.
    for (KindId kind : {KindId::DualAmmeter, KindId::DualVoltmeter})
        for (int zeroing : {0, 1}) {
            DisplaySettings display;
            display.manual_zeroing = zeroing;
            Component c = init_component_defaults(kind, {}, LabType::Apparatus, 1, 100, 100, display, fixed);
            // Two conversions, the second starting from the result of the first. Here the random
            // picks the upper end of each range, opposite to the low end used at creation.
            for (int i = 0; i < 2; ++i) {
                // This is an ASSERT because a refused conversion leaves nothing new to check.
                ASSERT_TRUE(convert_meter_range_form(c, zeroing, [](int, int hi) { return hi; }));
                EXPECT_FALSE(breach_of(LabType::Apparatus, c)) << breach_text(breach_of(LabType::Apparatus, c));
            }
        }
}

// ---- Numbers outside are found --------------------------------------------

TEST(FileLimits, NumbersOutsideTheirRangeAreFoundWithTheirRecord) {
    // Every case starts from this base, which itself must have no breach. That way the breach each
    // case finds is the one its own change made.
    const auto fixed = [](int lo, int) { return lo; };
    ApparatusLab base;
    // The components are pushed in this order, so components[0] is the supply, [1] the ammeter,
    // [2] the multimeter, [3] the motor and [4] the test stand. The cases below index them that
    // way.
    for (KindId kind : {KindId::Supply, KindId::DualAmmeter, KindId::Multimeter, KindId::Motor, KindId::TestStand})
        base.components.push_back(init_component_defaults(kind, base.components, LabType::Apparatus, 1, 200, 150, {}, fixed));
    Wire w;
    w.points = {{10, 10}, {400, 300}};
    base.wires.push_back(w);
    base.annotations.push_back(Annotation{});
    base.arrows.push_back(Arrow{});
    PenDrawing pen;
    pen.strokes.push_back(PenStroke{{{5, 5}, {6, 7}}, 0, 3});
    base.pen_drawings.push_back(pen);
    ASSERT_FALSE(find_value_out_of_limits(base)) << breach_text(find_value_out_of_limits(base));

    // Each case pairs one change with the record text and field name the breach must report.
    struct Case {
        const char* what;
        std::function<void(ApparatusLab&)> change;
        const char* record;
        const char* field;
    };
    // The record text is a component's label in quotes, or the numbered wire, note, arrow or pen
    // drawing. ints is numbered from 1 in field names, so ints[2] reports as "int3".
    const Case cases[] = {
        {"a supply at x = INT_MAX", [](ApparatusLab& l) { l.components[0].x = INT_MAX; }, "元件“电源1”", "x"},
        {"a supply at y = INT_MIN", [](ApparatusLab& l) { l.components[0].y = INT_MIN; }, "元件“电源1”", "y"},
        {"an EMF of 1e308", [](ApparatusLab& l) { l.components[0].value_a = 1e308; }, "元件“电源1”", "value_a"},
        {"a supply type 8", [](ApparatusLab& l) { l.components[0].state_a = 8; }, "元件“电源1”", "state_a"},
        {"a negative internal resistance", [](ApparatusLab& l) { l.components[0].resistance = -1; }, "元件“电源1”",
         "resistance"},
        {"an ammeter of 1e308 Ω", [](ApparatusLab& l) { l.components[1].resistance = 1e308; }, "元件“电流表1”",
         "resistance"},
        {"a screw picture 11", [](ApparatusLab& l) { l.components[1].state_b = 11; }, "元件“电流表1”", "state_b"},
        {"a probe tip at INT_MIN", [](ApparatusLab& l) { l.components[2].ints[2] = INT_MIN; }, "元件“多用表1”",
         "int3"},
        {"a range code 0", [](ApparatusLab& l) { l.components[2].state_a = 0; }, "元件“多用表1”", "state_a"},
        {"a motor frame 20", [](ApparatusLab& l) { l.components[3].orientation = 20; }, "元件“电动机1”",
         "orientation"},
        {"a clip off the rail", [](ApparatusLab& l) { l.components[4].state_b = 100000; }, "元件“电阻测试1”",
         "state_b"},
        {"a wire point at INT_MIN", [](ApparatusLab& l) { l.wires[0].points[1].x = INT_MIN; }, "第1根导线", "x"},
        {"a wire colour -5", [](ApparatusLab& l) { l.wires[0].colour = -5; }, "第1根导线", "colour"},
        {"a note angle of INT_MIN", [](ApparatusLab& l) { l.annotations[0].font.angle = INT_MIN; }, "第1条注释",
         "angle"},
        {"a note of size 100000", [](ApparatusLab& l) { l.annotations[0].font.size = 100000; }, "第1条注释", "size"},
        {"a note width of INT_MAX", [](ApparatusLab& l) { l.annotations[0].width = INT_MAX; }, "第1条注释", "width"},
        {"an arrow reaching INT_MAX", [](ApparatusLab& l) { l.arrows[0].dx = INT_MAX; }, "第1个箭头", "dx"},
        {"an arrow head of 1000", [](ApparatusLab& l) { l.arrows[0].head_length = 1000; }, "第1个箭头",
         "head_length"},
        {"a pen 100000 wide", [](ApparatusLab& l) { l.pen_drawings[0].strokes[0].width = 100000; }, "第1幅手绘",
         "width"},
        {"a pen point at INT_MAX", [](ApparatusLab& l) { l.pen_drawings[0].strokes[0].points[1].y = INT_MAX; },
         "第1幅手绘", "y"},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy of base, so changes never accumulate.
        ApparatusLab lab = base;
        c.change(lab);
        const auto breach = find_value_out_of_limits(lab);
        // This is an ASSERT because breach-> is dereferenced just below.
        ASSERT_TRUE(breach) << c.what;
        EXPECT_EQ(breach->record, c.record) << c.what;
        EXPECT_EQ(breach->field, c.field) << c.what;
    }

    // The grid boards: positions in cells, orientation codes of their own table.
    SchematicBoard board;
    // A lamp at cell (4, 4) and a junction there whose starting wire 3 is in range, so the board
    // starts without a breach.
    board.components.push_back(init_component_defaults(KindId::Lamp, {}, LabType::Schematic, 1, 4, 4, {}, fixed));
    Junction j;
    j.point = {4, 4};
    j.starting_wires = {3};
    board.junctions.push_back(j);
    ASSERT_FALSE(find_value_out_of_limits(board));
    // 49 is one past the schematic lamp's maximum of 48 shown in TheMostParticularRowWins.
    board.components[0].orientation = 49;
    EXPECT_EQ(breach_text(find_value_out_of_limits(board)), "元件“电灯1” orientation");
    // Orientation 21 lies within 1..48, so the only breach left is the -1 in ending_wires, which
    // is reported under the junction's field "wire".
    board.components[0].orientation = 21;
    board.junctions[0].ending_wires = {-1};
    EXPECT_EQ(breach_text(find_value_out_of_limits(board)), "第1个节点 wire");
    HouseholdLab house;
    house.components.push_back(init_component_defaults(KindId::Lamp, {}, LabType::Household, 1, 4, 4, {}, fixed));
    ASSERT_FALSE(find_value_out_of_limits(house));
    // A column of 50000 lies outside the household board's x range.
    house.components[0].x = 50000;
    EXPECT_EQ(breach_text(find_value_out_of_limits(house)), "元件“电灯1” x");
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A shift of everything together stops where the first position reaches
// its range, axis by axis; a position already outside is neither pushed
// further out nor pulled in.
TEST(FileLimits, AShiftIsHeldWhereThePositionsReachTheirRange) {
    // Each position must stay in -100..100 after the shift times the scale. Worked cases: with
    // {-50, 50} and shift 80, 50 + 80 passes 100, so the shift is held at 50. With scale 30 from
    // position 0, only 3 whole steps fit, since 3 × 30 = 90 and 4 × 30 = 120. A position at 150
    // may move in by 60, but not out by 10, which is held at 0. With no positions, the shift
    // passes unchanged.
    const FileLimit range{-100, 100};
    struct Case {
        const char* what;
        std::vector<int> positions;
        int scale;
        int shift;
        int held;
    };
    const Case cases[] = {
        {"nothing to hold", {}, 1, 5000, 5000},
        {"within", {-50, 50}, 1, 30, 30},
        {"to the upper end", {-50, 50}, 1, 80, 50},
        {"to the lower end", {-50, 50}, 1, -80, -50},
        {"scaled, whole steps only", {0}, 30, 10, 3},
        {"scaled, down", {0}, 30, -10, -3},
        {"one outside: back towards the range", {150, 0}, 1, -60, -60},
        {"one outside: not further out", {150, 0}, 1, 10, 0},
        {"both ends outside", {-150, 150}, 1, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShiftRange r;
        // keep records each position with its range and scale; held then clips the requested shift
        // against every kept position.
        for (int p : c.positions) r.keep(p, range, c.scale);
        EXPECT_EQ(r.held(c.shift), c.held);
    }
}

// The whole lab moves as one: components by their kind's range (the
// multimeter's probe tips with it), wire points, junctions, and notes, arrows
// and strokes by the drawing scale, each by its own range.
TEST(FileLimits, TheWholeLabIsHeldByItsFarthestRecord) {
    constexpr int SCHEMATIC_CELL_PIXELS = 30;  // the board's cell (the catalogue draws no board)
    ApparatusLab lab;
    Component meter;
    meter.kind = KindId::Multimeter;
    meter.x = 1000;
    meter.y = 1000;
    meter.ints = {999, 99'348, 1077, 1348};  // a tip far below the meter
    lab.components.push_back(meter);
    // The result is consistent with a ±100,000 range. On x, the rightmost point is the tip at
    // 1077, and 100,000 − 1,077 = 98,923. On y, the tip at 99,348 leaves 652. Going down, the
    // leftmost x is 999, giving −100,999, and the lowest y is the meter's own 1,000, giving
    // −101,000.
    EXPECT_EQ(whole_lab_shift_bounds(lab, 1).held(200'000, 200'000), (Point{98'923, 652}));
    EXPECT_EQ(whole_lab_shift_bounds(lab, 1).held(-200'000, -200'000), (Point{-100'999, -101'000}));

    SchematicBoard board;  // columns and rows within 10,000, pixels within 100,000
    Component lamp;
    lamp.kind = KindId::Lamp;
    lamp.x = 9'000;
    board.components.push_back(lamp);
    // The lamp at column 9,000 of 10,000 can move only 1,000 more cells.
    EXPECT_EQ(whole_lab_shift_bounds(board, SCHEMATIC_CELL_PIXELS).held(5'000, 0), (Point{1'000, 0}));
    Arrow arrow;
    arrow.start_x = 90'000;  // 10,000 pixels from its end: 333 cells
    board.arrows.push_back(arrow);
    // The arrow has 10,000 pixels left. At 30 pixels a cell that is 333 whole cells, since 333 ×
    // 30 = 9,990, which is nearer than the lamp's 1,000.
    EXPECT_EQ(whole_lab_shift_bounds(board, SCHEMATIC_CELL_PIXELS).held(5'000, 0), (Point{333, 0}));
    // At scale 1 the arrow could move 10,000 cells, so the lamp's 1,000 holds again.
    EXPECT_EQ(whole_lab_shift_bounds(board, 1).held(5'000, 0), (Point{1'000, 0}));
}

// The household board holds one service entry of either kind; the other
// workbenches' sources are counted elsewhere (the schematic board holds
// several and refuses only the diagram of them).
TEST(FilePartCounts, OnlyTheHouseholdBoardRefusesASecondSupply) {
    // The cases cover an empty household board, one entry of either kind (allowed), two entries of
    // mixed or equal kinds (refused), and two supplies plus an AC supply on the schematic board
    // (allowed).
    struct Case {
        LabType lab;
        std::vector<KindId> kinds;
        bool refused;
    };
    const Case cases[] = {
        {LabType::Household, {KindId::TwoWireEntry, KindId::Lamp, KindId::Earth}, false},
        {LabType::Household, {KindId::ThreeWireEntry}, false},
        {LabType::Household, {}, false},
        {LabType::Household, {KindId::TwoWireEntry, KindId::Lamp, KindId::ThreeWireEntry}, true},
        {LabType::Household, {KindId::ThreeWireEntry, KindId::ThreeWireEntry}, true},
        {LabType::Household, {KindId::TwoWireEntry, KindId::TwoWireEntry}, true},
        {LabType::Schematic, {KindId::Supply, KindId::AcSupply, KindId::Supply}, false},
    };
    for (const Case& c : cases) {
        WorkbenchRecords records(c.lab);
        for (KindId k : c.kinds) {
            Component part;
            part.kind = k;
            records.components.push_back(part);
        }
        // Gives back the refusal text, or nullopt. The only text expected here is
        // HOUSEHOLD_SECOND_SUPPLY_REFUSAL.
        const std::optional<std::string> why = find_refused_part_count(records);
        EXPECT_EQ(why.has_value(), c.refused) << records.components.size() << " parts";
        if (why) {
            EXPECT_EQ(*why, HOUSEHOLD_SECOND_SUPPLY_REFUSAL);
        }
    }
}

}  // namespace
}  // namespace vt
