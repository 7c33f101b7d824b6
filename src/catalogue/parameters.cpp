/*
 * Checks and applies the values users type for component quantities, shared by the settings panel
 * and the parameter dialog. Limits, units, prompts and choice lists come from the value_rules
 * table, parsed once on first use. A quantity other than the label applies only on the apparatus
 * lab, and only when the table has a row for the kind; the label applies on every lab except the
 * diagram. apply_quantity checks applicability, dispatches to one applier per quantity, restores
 * the component when an applier refuses, and reports whether saved fields changed. Dialog commands
 * reach the same appliers through command_quantity. Typed numbers pass through parse_user_number,
 * which folds full-width digits and signs to ASCII.
 */
#include "catalogue/parameters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "catalogue/defaults.h"
#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/kinds.h"
#include "core/table.h"
#include "core/text.h"
#include "tables/catalogue_tables.h"

namespace vt {
namespace {

namespace dev = vt::device;

using Cmd = ParameterCommand;

// The ten dialog commands in the order parameter_dialog_commands returns them.
constexpr std::array<ParameterCommand, 10> kCommands{
    Cmd::Resistance,   Cmd::Name,    Cmd::Voltage,    Cmd::InternalResistance, Cmd::RatedVoltage,
    Cmd::RatedCurrent, Cmd::Contact, Cmd::WireLength, Cmd::WireDiameter,       Cmd::WireMetal,
};

// The refusal for voltage or internal resistance on a supply type whose values
// supply_values_editable reports as fixed.
constexpr std::string_view kCellsFixed =
    "干电池和蓄电池的电压和内阻由电池节数决定，只有高能电池可以修改。";

bool is_apparatus(LabType lab) { return lab == LabType::Apparatus; }

// A refusal carries only the message. ok stays false, and the component is restored by
// apply_quantity.
EditResult refuse(std::string message) {
    EditResult r;
    r.message = std::move(message);
    return r;
}

// An accepted edit; apply_quantity fills in what changed.
EditResult accepted() {
    // Only ok is set here. changed and electrical are filled in by apply_quantity after comparing
    // the component with its earlier copy.
    EditResult r;
    r.ok = true;
    return r;
}

// Rounds to `digits` significant figures: lamp resistances from ratings read
// "8.33" rather than "8.333333333333".
double round_significant(double v, int digits) {
    if (v == 0 || !std::isfinite(v)) return v;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    const double scale = std::pow(10.0, digits - magnitude);
    return std::round(v * scale) / scale;
}

// "0～1000000Ω" style range text.
std::string range_text(double lo, double hi, std::string_view unit) {
    return decimal_text(lo) + "～" + decimal_text(hi) + std::string(unit);
}

// Message for a number outside a closed range [lo, hi].
std::string closed_range_message(std::string_view what, double lo, double hi, std::string_view unit) {
    return std::string(what) + "必须是" + range_text(lo, hi, unit) + "之间的数值。";
}

// Message for a number outside (0, hi].
std::string positive_range_message(std::string_view what, double hi, std::string_view unit) {
    return std::string(what) + "必须大于0且不超过" + decimal_text(hi) + std::string(unit) + "。";
}

// Parses and checks a number against [lo, hi] (lo excluded when lo_open).
std::optional<double> number_in(std::string_view text, double lo, bool lo_open, double hi) {
    auto v = parse_user_number(text);
    if (!v) return std::nullopt;
    if (lo_open ? !(*v > lo) : *v < lo - TOLERANCE) return std::nullopt;
    if (*v > hi + TOLERANCE) return std::nullopt;
    if (*v < lo) v = lo;
    if (*v > hi) v = hi;
    return v;
}

// Blanks and full-width blanks trimmed at both ends.
std::string trim_blanks(std::string_view text) {
    const std::string_view ideographic_space = "\u3000";
    bool again = true;
    while (again && !text.empty()) {
        again = false;
        if (text.front() == ' ' || text.front() == '\t') { text.remove_prefix(1); again = true; }
        else if (text.substr(0, ideographic_space.size()) == ideographic_space) {
            text.remove_prefix(ideographic_space.size()); again = true;
        }
        if (text.empty()) break;
        if (text.back() == ' ' || text.back() == '\t') { text.remove_suffix(1); again = true; }
        else if (text.size() >= ideographic_space.size() &&
                 text.substr(text.size() - ideographic_space.size()) == ideographic_space) {
            text.remove_suffix(ideographic_space.size()); again = true;
        }
    }
    return std::string(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A whole number typed alone (after the usual cleaning), e.g. a type or a position.
std::optional<int> whole_number(std::string_view text) {
    auto v = parse_user_number(text);
    if (!v || std::fabs(*v - std::round(*v)) > TOLERANCE || std::fabs(*v) > 1e9) return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

bool is_lamp(const Component& c) { return c.kind == KindId::Lamp || c.kind == KindId::VariableLamp; }

// Maps the text in the table's quantity column to the enum. A row whose text matches no entry
// keeps ValueRule's default quantity.
constexpr std::pair<std::string_view, Quantity> kQuantityNames[] = {
    {"Label", Quantity::Label},
    {"Resistance", Quantity::Resistance},
    {"InternalResistance", Quantity::InternalResistance},
    {"Voltage", Quantity::Voltage},
    {"RatedVoltage", Quantity::RatedVoltage},
    {"RatedCurrent", Quantity::RatedCurrent},
    {"SliderPosition", Quantity::SliderPosition},
    {"WireLength", Quantity::WireLength},
    {"WireDiameter", Quantity::WireDiameter},
    {"WireMetal", Quantity::WireMetal},
    {"SupplyType", Quantity::SupplyType},
    {"Polarity", Quantity::Polarity},
    {"SwitchState", Quantity::SwitchState},
    {"ChangeOverPosition", Quantity::ChangeOverPosition},
    {"FaultState", Quantity::FaultState},
    {"DiodeColour", Quantity::DiodeColour},
    {"DiodeOrientation", Quantity::DiodeOrientation},
};

// Built once, on the first call; the language makes this initialisation of a function-local static
// run once even with several threads. An unknown kind text becomes KindId::None, a missing min
// becomes 0, and min_open is any nonzero integer. max stays optional, and the appliers dereference
// it.
const std::vector<ValueRule>& value_rules() {
    static const std::vector<ValueRule> rules = [] {
        const Table t = Table::parse_or_die("value_rules", tables::value_rules());
        std::vector<ValueRule> out;
        for (const Table::Row& row : t.rows()) {
            ValueRule r;
            r.kind = kind_from_text(t.cell(row, "kind")).value_or(KindId::None);
            for (const auto& [name, q] : kQuantityNames)
                if (t.cell(row, "quantity") == name) r.quantity = q;
            r.what = t.cell(row, "what");
            r.unit = t.cell(row, "unit");
            r.min = t.real(row, "min").value_or(0);
            r.min_open = t.integer(row, "min_open").value_or(0) != 0;
            r.max = t.real(row, "max");
            r.prompt = t.cell(row, "prompt");
            r.choices = split_words(t.cell(row, "choices"));
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rules;
}

// The rule's refusal for a number outside its range up to `max`.
std::string range_message(const ValueRule& r, double max) {
    return r.min_open ? positive_range_message(r.what, max, r.unit) : closed_range_message(r.what, r.min, max, r.unit);
}

// `text` as a number within the rule's range (up to `max`), or the refusal.
std::optional<double> number_for(const ValueRule& r, std::string_view text, double max, std::string& refusal) {
    auto v = number_in(text, r.min, r.min_open, max);
    if (!v) refusal = range_message(r, max);
    return v;
}

// A rule every caller has made sure exists.
const ValueRule& rule_of(const Component& c, Quantity q) { return *value_rule(c.kind, q); }

// ---- Appliers (the component is known to carry the quantity) -------------------

EditResult apply_label(std::string_view text, Component& c) {
    std::string message;
    auto label = clean_user_label(text, message);
    if (!label) return refuse(message);
    set_component_label(c, *label);
    return accepted();
}

// Three paths. The resistance box keeps at most one decimal. The variable lamp's upper limit comes
// from its ratings. Every other kind uses the rule's range. A supply is checked against its
// InternalResistance rule.
EditResult apply_resistance(std::string_view text, Component& c) {
    const bool supply = c.kind == KindId::Supply;
    // Cell-type supplies are refused with the same message apply_quantity gives.
    if (supply && !dev::supply_values_editable(c.state_a)) return refuse(std::string(kCellsFixed));
    const ValueRule& r = rule_of(c, supply ? Quantity::InternalResistance : Quantity::Resistance);
    std::string refusal;
    if (c.kind == KindId::ResistanceBox) {
        // The five knobs show tenths at most.
        auto v = number_in(text, r.min, r.min_open, *r.max);
        const std::string message = r.what + "必须是" + range_text(r.min, *r.max, r.unit) + "之间的数值，最多一位小数。";
        if (!v) return refuse(message);
        const double tenths = *v * 10.0;
        // For example, "12.34" gives 123.4 tenths, whose fractional part 0.4 exceeds 1e-6, so it
        // is refused. "12.3" gives 123 tenths and is stored as 12.3.
        if (std::fabs(tenths - std::round(tenths)) > 1e-6) return refuse(message);
        c.resistance = std::round(tenths) / 10.0;
    } else if (c.kind == KindId::VariableLamp) {
        // The cold resistance stays at or below the hot one the ratings give.
        const double hot = c.rated_current > 0 ? c.rated_voltage / c.rated_current : dev::RESISTANCE_MAX;
        auto v = number_in(text, r.min, r.min_open, hot);
        if (!v)
            return refuse("冷态电阻必须大于0且不超过额定电压与额定电流之比（" +
                          decimal_text(round_significant(hot, 3)) + "Ω）。");
        c.resistance = *v;
    } else {
        auto v = number_for(r, text, *r.max, refusal);
        if (!v) return refuse(refusal);
        c.resistance = *v;
    }
    return accepted();
}

// The supply's voltage is kept in value_a. Cell types are refused, as in apply_resistance.
EditResult apply_voltage(std::string_view text, Component& c) {
    if (!dev::supply_values_editable(c.state_a)) return refuse(std::string(kCellsFixed));
    const ValueRule& r = rule_of(c, Quantity::Voltage);
    std::string refusal;
    auto v = number_for(r, text, *r.max, refusal);
    if (!v) return refuse(refusal);
    c.value_a = *v;
    return accepted();
}

// A lamp's rating. The plain lamp's resistance follows its ratings; the
// variable lamp keeps its cold resistance, which must stay at or below the
// hot resistance the ratings give.
EditResult apply_rating(bool voltage, std::string_view text, Component& c) {
    const ValueRule& r = rule_of(c, voltage ? Quantity::RatedVoltage : Quantity::RatedCurrent);
    std::string refusal;
    auto v = number_for(r, text, *r.max, refusal);
    if (!v) return refuse(refusal);
    if (c.kind == KindId::Rheostat) {
        c.rated_current = *v;
        return accepted();
    }
    const double u = voltage ? *v : c.rated_voltage;
    const double i = voltage ? c.rated_current : *v;
    // The variable lamp is refused when the new ratings give no current, or a hot resistance below
    // its cold resistance; nothing has been written at that point.
    if (c.kind == KindId::VariableLamp && (i <= 0 || u / i < c.resistance - TOLERANCE))
        return refuse("额定电压与额定电流之比不能小于冷态电阻（" + decimal_text(c.resistance) + "Ω）。");
    (voltage ? c.rated_voltage : c.rated_current) = *v;
    c.rated_power = u * i;
    if (c.kind == KindId::Lamp && i > 0) c.resistance = round_significant(u / i, 3);
    return accepted();
}

EditResult apply_slider(std::string_view text, Component& c) {
    auto v = whole_number(text);
    // Accepts only whole numbers from 0 to 100, so "50.0" is taken and "50.5" is refused.
    if (!v || *v < 0 || *v > 100) return refuse("触点位置必须是0～100之间的整数。");
    c.state_a = *v;
    return accepted();
}

// The length is rounded to 0.1. Clip 1 stays put and clip 2 is placed one span to its right; if
// that passes the rail's maximum, clip 2 is pinned there and clip 1 moves left. For example, with
// clip 1 at 300, a span of 200 and a maximum of 400, the clips become 200 and 400. The shifts tell
// the caller how far each clip moved.
EditResult apply_wire_length(std::string_view text, Component& c) {
    std::string refusal;
    auto v = number_for(rule_of(c, Quantity::WireLength), text, test_stand_max_length(), refusal);
    if (!v) return refuse(refusal);
    const double length = std::round(*v * 10.0) / 10.0;
    const int old1 = c.state_a, old2 = c.state_b;
    const int span = test_stand_clip2_for_length(0, length);  // clip gap for this length
    int clip1 = old1;
    int clip2 = clip1 + span;
    if (clip2 > dev::TEST_STAND_CLIP_MAX) {
        // Too long for the rail from here: slide clip 1 towards the left end.
        clip2 = dev::TEST_STAND_CLIP_MAX;
        clip1 = clip2 - span;
    }
    if (clip1 < dev::TEST_STAND_CLIP_MIN) clip1 = dev::TEST_STAND_CLIP_MIN;
    c.state_a = clip1;
    c.state_b = clip2;
    set_wire_length(c, length);
    // The resistance is recomputed from the stored metal and diameter with the new length.
    c.resistance = metal_wire_resistance(static_cast<int>(wire_metal(c)), length, wire_diameter(c));
    EditResult r = accepted();
    r.clip1_shift = clip1 - old1;
    r.clip2_shift = clip2 - old2;
    return r;
}

// The resistance is recomputed from the stored metal and length with the new diameter.
EditResult apply_wire_diameter(std::string_view text, Component& c) {
    const ValueRule& r = rule_of(c, Quantity::WireDiameter);
    std::string refusal;
    auto v = number_for(r, text, *r.max, refusal);
    if (!v) return refuse(refusal);
    set_wire_diameter(c, *v);
    c.resistance = metal_wire_resistance(static_cast<int>(wire_metal(c)), wire_length(c), wire_diameter(c));
    return accepted();
}

// Three tries in turn: an exact full metal name for 1..5, then the short forms, then a number from
// 1 to 5. The two alloy short forms match anywhere in the text, while the single metals must match
// the whole text. The metal number is stored in value_a.
EditResult apply_wire_metal(std::string_view text, Component& c) {
    const std::string t = trim_blanks(text);
    int metal = 0;
    for (int m = 1; m <= 5 && metal == 0; ++m)
        if (!t.empty() && t == test_stand_metal_name(m)) metal = m;
    // Short forms: "镍铬", "铜镍", "铁", "铝", "铜".
    if (metal == 0) {
        if (contains(t, "镍铬")) metal = 1;
        else if (contains(t, "铜镍")) metal = 2;
        else if (t == "铁") metal = 3;
        else if (t == "铝") metal = 4;
        else if (t == "铜") metal = 5;
    }
    if (metal == 0) {
        auto n = whole_number(t);
        if (n && *n >= 1 && *n <= 5) metal = *n;
    }
    if (metal == 0)
        return refuse("请输入导线材料：镍铬合金丝、铜镍合金丝、铁丝、铝丝、铜丝，或其编号1～5。");
    c.value_a = metal;
    c.resistance = metal_wire_resistance(metal, wire_length(c), wire_diameter(c));
    return accepted();
}

// Tries the type names from SUPPLY_TYPE_MIN to SUPPLY_TYPE_MAX, then a number in that range. Only
// a different type calls apply_supply_type.
EditResult apply_supply_type_text(std::string_view text, Component& c) {
    const std::string t = trim_blanks(text);
    int type = -1;
    for (int k = dev::SUPPLY_TYPE_MIN; k <= dev::SUPPLY_TYPE_MAX && type < 0; ++k)
        if (t == supply_type_name(k)) type = k;
    if (type < 0) {
        auto n = whole_number(t);
        if (n && *n >= dev::SUPPLY_TYPE_MIN && *n <= dev::SUPPLY_TYPE_MAX) type = *n;
    }
    if (type < 0)
        return refuse("请输入电源类别：0 高能电池，1～4 为1～4节干电池，5～7 为1～3节蓄电池。");
    // Choosing the type it already is keeps the values the user set.
    if (type != c.state_a) apply_supply_type(c, type);
    return accepted();
}

// Picks one of a few named states: each entry is (text, value); a digit typed
// alone picks by value. Returns nullopt when nothing fits.
std::optional<int> pick_state(std::string_view text,
                              std::initializer_list<std::pair<std::string_view, int>> names,
                              std::initializer_list<int> digits) {
    const std::string t = trim_blanks(text);
    for (const auto& [name, value] : names)
        if (t == name) return value;
    auto n = whole_number(t);
    if (n)
        for (int d : digits)
            if (*n == d) return d;
    return std::nullopt;
}

// Position 0 is left and 1 is right, stored in state_b.
EditResult apply_polarity(std::string_view text, Component& c) {
    auto v = pick_state(text, {{"左", 0}, {"正极在左", 0}, {"右", 1}, {"正极在右", 1}}, {0, 1});
    if (!v) return refuse("请输入正极位置：“左”或“右”。");
    c.state_b = *v;
    return accepted();
}

EditResult apply_switch_state(std::string_view text, Component& c) {
    auto v = pick_state(text, {{"断开", 0}, {"闭合", 1}}, {0, 1});
    if (!v) return refuse("请输入开关状态：“断开”或“闭合”。");
    c.state_a = *v;
    return accepted();
}

EditResult apply_changeover(std::string_view text, Component& c) {
    auto v = pick_state(text,
                        {{"左侧断开", 0}, {"左侧闭合", 1}, {"右侧断开", 2}, {"右侧闭合", 3}},
                        {0, 1, 2, 3});
    if (!v) return refuse("请输入刀闸位置：左侧断开、左侧闭合、右侧断开或右侧闭合。");
    c.state_a = *v;
    return accepted();
}

// Open is 7 for lamps and 1 for other kinds; short is −1. Typing "正常" on a component that is
// neither open nor shorted keeps its state_a, so a lamp at state 3 stays at 3. Typing it on an
// open or shorted component writes 0. "断路" and "短路" always write, and numbers are not accepted.
EditResult apply_fault(std::string_view text, Component& c) {
    const int open = is_lamp(c) ? 7 : 1;
    auto v = pick_state(text, {{"正常", 0}, {"断路", open}, {"短路", -1}}, {});
    if (!v) return refuse("请输入元件状态：正常、断路或短路。");
    // A lamp that is lit is already "normal": leave its level to the analysis.
    const bool already_normal = (c.state_a != open && c.state_a >= 0);
    if (!(*v == 0 && already_normal)) c.state_a = *v;
    return accepted();
}

// The colour number goes into value_a, which quantity_text reads back to within TOLERANCE.
EditResult apply_diode_colour(std::string_view text, Component& c) {
    auto v = pick_state(text,
                        {{"红色", 0}, {"红", 0}, {"黄色", 1}, {"黄", 1}, {"蓝色", 2}, {"蓝", 2}},
                        {0, 1, 2});
    if (!v) return refuse("请输入发光二极管的颜色：红色、黄色或蓝色。");
    c.value_a = *v;
    return accepted();
}

EditResult apply_diode_orientation(std::string_view text, Component& c) {
    auto v = pick_state(text, {{"正极在左", 0}, {"左", 0}, {"正极在右", 1}, {"右", 1}}, {0, 1});
    if (!v) return refuse("请输入二极管正极的位置：“正极在左”或“正极在右”。");
    c.state_b = *v;
    return accepted();
}

// The quantity a dialog command edits on this component's kind.
Quantity command_quantity(ParameterCommand command, const Component& c) {
    switch (command) {
        case Cmd::Name: return Quantity::Label;
        case Cmd::Resistance:
            return c.kind == KindId::Supply ? Quantity::InternalResistance : Quantity::Resistance;
        case Cmd::Voltage: return Quantity::Voltage;
        case Cmd::InternalResistance: return Quantity::InternalResistance;
        case Cmd::RatedVoltage: return Quantity::RatedVoltage;
        case Cmd::RatedCurrent: return Quantity::RatedCurrent;
        case Cmd::Contact: return Quantity::SliderPosition;
        case Cmd::WireLength: return Quantity::WireLength;
        case Cmd::WireDiameter: return Quantity::WireDiameter;
        case Cmd::WireMetal: return Quantity::WireMetal;
    }
    return Quantity::Label;
}

}  // namespace

std::string_view parameter_command_text(ParameterCommand command) {
    switch (command) {
        case Cmd::Resistance: return "修改电阻值";
        case Cmd::Name: return "修改名称";
        case Cmd::Voltage: return "修改电压";
        case Cmd::InternalResistance: return "修改内阻";
        case Cmd::RatedVoltage: return "修改额定电压";
        case Cmd::RatedCurrent: return "修改额定电流";
        case Cmd::Contact: return "修改触点位置";
        case Cmd::WireLength: return "修改导线长度";
        case Cmd::WireDiameter: return "修改导线直径";
        case Cmd::WireMetal: return "修改导线材料";
    }
    return {};
}

std::span<const ParameterCommand> parameter_dialog_commands() { return kCommands; }

// Each UTF-8 character is decoded. Full-width digits, points, signs and the ideographic space are
// folded to ASCII, and any other non-ASCII character, or a decoding failure, gives nullopt. The
// text must then be an optional sign followed by 1..15 digits with at most one point, so "1e3",
// "+" and "1.2.3" are refused.
std::optional<double> parse_user_number(std::string_view text) {
    // Full-width forms an input method may produce.
    std::string ascii;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        auto cp = decode_utf8_char(text, i, len);
        if (!cp) return std::nullopt;
        char32_t ch = *cp;
        if (ch >= U'０' && ch <= U'９') ch = U'0' + (ch - U'０');
        else if (ch == U'．' || ch == U'。') ch = U'.';
        else if (ch == U'－') ch = U'-';
        else if (ch == U'＋') ch = U'+';
        else if (ch == U'\u3000') ch = U' ';
        if (ch >= 0x80) return std::nullopt;
        ascii.push_back(static_cast<char>(ch));
        i += len;
    }
    const std::string t = trim_blanks(ascii);
    if (t.empty()) return std::nullopt;
    // Shape check first (digits with at most one point, an optional sign),
    // then the exact conversion, independent of the locale.
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        const char ch = t[k];
        if (ch >= '0' && ch <= '9') ++digits;
        else if (ch == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (digits == 0 || digits > 15) return std::nullopt;
    std::string body = t.substr(i);
    // A leading point gets a zero, so ".5" is converted as "0.5". The sign is applied after
    // from_chars, which only sees the unsigned body.
    if (body.front() == '.') body.insert(body.begin(), '0');
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) {
        // "5." is fine for a user; from_chars may stop before the point.
        if (!(end == body.data() + body.size() - 1 && body.back() == '.')) return std::nullopt;
    }
    return t[0] == '-' ? -value : value;
}

// The label is trimmed first. Empty text, invalid UTF-8, CR, LF, tab and "‖" are refused. The
// limit counts UTF-8 characters, not bytes, and the trimmed text is what gets returned.
std::optional<std::string> clean_user_label(std::string_view text, std::string& message) {
    const std::string t = trim_blanks(text);
    if (t.empty()) {
        message = "名称不能为空。";
        return std::nullopt;
    }
    if (!is_valid_utf8(t) || contains(t, "\r") || contains(t, "\n") || contains(t, "\t") ||
        contains(t, "‖")) {
        message = "名称中不能含有换行符、制表符或“‖”。";
        return std::nullopt;
    }
    if (utf8_chars(t) > LABEL_MAX_CHARS) {
        message = "名称最多" + std::to_string(LABEL_MAX_CHARS) + "个字符。";
        return std::nullopt;
    }
    return t;
}

// Returns the first row with this kind and quantity. The pointer stays valid because the static
// vector is never changed after it is built.
const ValueRule* value_rule(KindId kind, Quantity q) {
    for (const ValueRule& r : value_rules())
        if (r.kind == kind && r.quantity == q) return &r;
    return nullptr;
}

// The label needs no table row. Voltage and InternalResistance also depend on
// supply_values_editable(state_a), and that check is made for any kind that has such a rule.
bool quantity_applies(Quantity q, const Component& c, LabType lab) {
    if (q == Quantity::Label) return lab != LabType::Diagram;
    if (!is_apparatus(lab) || value_rule(c.kind, q) == nullptr) return false;
    // The supply's cells have fixed values; only the high-energy battery's are set.
    if (q == Quantity::InternalResistance || q == Quantity::Voltage) return dev::supply_values_editable(c.state_a);
    return true;
}

// Resistance on a supply is turned into InternalResistance before the rule lookup. A copy is taken
// before the applier runs, and restoring it on refusal undoes anything the applier wrote. changed
// compares the saved fields and the label, so typing "10" into a 10 Ω resistor succeeds with
// changed false. Any change other than to the label counts as electrical.
EditResult apply_quantity(Quantity q, std::string_view text, Component& c, LabType lab) {
    // A supply's resistance is its internal resistance.
    if (q == Quantity::Resistance && c.kind == KindId::Supply) q = Quantity::InternalResistance;
    if (!quantity_applies(q, c, lab)) {
        // The supply's cell types have the quantity but not as an editable one.
        if (is_apparatus(lab) && c.kind == KindId::Supply &&
            (q == Quantity::Voltage || q == Quantity::InternalResistance || q == Quantity::Resistance))
            return refuse(std::string(kCellsFixed));
        return refuse(std::string(REFUSAL_NOT_APPLICABLE));
    }
    const Component before = c;
    EditResult r;
    switch (q) {
        case Quantity::Label: r = apply_label(text, c); break;
        case Quantity::Resistance:
        case Quantity::InternalResistance: r = apply_resistance(text, c); break;
        case Quantity::Voltage: r = apply_voltage(text, c); break;
        case Quantity::RatedVoltage: r = apply_rating(true, text, c); break;
        case Quantity::RatedCurrent: r = apply_rating(false, text, c); break;
        case Quantity::SliderPosition: r = apply_slider(text, c); break;
        case Quantity::WireLength: r = apply_wire_length(text, c); break;
        case Quantity::WireDiameter: r = apply_wire_diameter(text, c); break;
        case Quantity::WireMetal: r = apply_wire_metal(text, c); break;
        case Quantity::SupplyType: r = apply_supply_type_text(text, c); break;
        case Quantity::Polarity: r = apply_polarity(text, c); break;
        case Quantity::SwitchState: r = apply_switch_state(text, c); break;
        case Quantity::ChangeOverPosition: r = apply_changeover(text, c); break;
        case Quantity::FaultState: r = apply_fault(text, c); break;
        case Quantity::DiodeColour: r = apply_diode_colour(text, c); break;
        case Quantity::DiodeOrientation: r = apply_diode_orientation(text, c); break;
    }
    if (!r.ok) {
        c = before;  // a refused edit leaves no trace
        return r;
    }
    r.changed = !c.same_saved_fields(before) || c.label != before.label;
    r.electrical = r.changed && q != Quantity::Label;
    return r;
}

std::string quantity_text(Quantity q, const Component& c) {
    switch (q) {
        case Quantity::Label: return c.label;
        case Quantity::Resistance:
        case Quantity::InternalResistance: return decimal_text(c.resistance);
        case Quantity::Voltage: return decimal_text(c.value_a);
        case Quantity::RatedVoltage: return decimal_text(c.rated_voltage);
        case Quantity::RatedCurrent: return decimal_text(c.rated_current);
        case Quantity::SliderPosition: return std::to_string(c.state_a);
        case Quantity::WireLength: return decimal_text(wire_length(c));
        case Quantity::WireDiameter: return decimal_text(wire_diameter(c));
        case Quantity::WireMetal: return std::string(test_stand_metal_name(static_cast<int>(c.value_a)));
        case Quantity::SupplyType: return std::string(supply_type_name(c.state_a));
        case Quantity::Polarity: return c.state_b == 1 ? "右" : "左";
        case Quantity::SwitchState: return c.state_a == 1 ? "闭合" : "断开";
        case Quantity::ChangeOverPosition: {
            static constexpr std::array<std::string_view, 4> names{"左侧断开", "左侧闭合", "右侧断开", "右侧闭合"};
            return c.state_a >= 0 && c.state_a <= 3 ? std::string(names[static_cast<std::size_t>(c.state_a)]) : "";
        }
        case Quantity::FaultState: {
            const int open = is_lamp(c) ? 7 : 1;
            if (c.state_a == open) return "断路";
            if (c.state_a < 0) return "短路";
            return "正常";
        }
        case Quantity::DiodeColour: {
            const double v = c.value_a;
            const int colour = std::fabs(v - 1) <= TOLERANCE ? 1 : std::fabs(v - 2) <= TOLERANCE ? 2 : 0;
            return std::string(diode_colour_name(colour));
        }
        case Quantity::DiodeOrientation: return c.state_b == 1 ? "正极在右" : "正极在左";
    }
    return {};
}

bool parameter_command_applies(ParameterCommand command, const Component& c, LabType lab) {
    return quantity_applies(command_quantity(command, c), c, lab);
}

// The label prompt is fixed. Any other prompt comes from the rule, with its first "{who}" replaced
// by the label or, when the label is empty, the name. The result is empty when the rule is missing
// or has no prompt.
std::string parameter_dialog_prompt(ParameterCommand command, const Component& c, LabType lab) {
    (void)lab;
    const Quantity q = command_quantity(command, c);
    const std::string who = c.label.empty() ? c.name : c.label;
    if (q == Quantity::Label) return "请输入" + who + "的新名称（最多10个字符）：";
    const ValueRule* r = value_rule(c.kind, q);
    if (!r || r->prompt.empty()) return {};
    std::string prompt = r->prompt;
    const std::string who_mark = "{who}";
    if (const auto at = prompt.find(who_mark); at != std::string::npos) prompt.replace(at, who_mark.size(), who);
    return prompt;
}

std::string parameter_dialog_current_text(ParameterCommand command, const Component& c, LabType lab) {
    (void)lab;
    return quantity_text(command_quantity(command, c), c);
}

// Returns no choices when the quantity does not apply or has no rule.
std::vector<std::string> parameter_dialog_choices(ParameterCommand command, const Component& c,
                                                  LabType lab) {
    const Quantity q = command_quantity(command, c);
    if (!quantity_applies(q, c, lab)) return {};
    const ValueRule* r = value_rule(c.kind, q);
    return r ? r->choices : std::vector<std::string>{};
}

// Dialog input takes the same path as panel input: the command's quantity, then apply_quantity.
EditResult validate_and_apply(ParameterCommand command, std::string_view text, Component& c,
                              LabType lab) {
    return apply_quantity(command_quantity(command, c), text, c, lab);
}

}  // namespace vt
