/*
 * Tests the parameter dialog's editing layer. parse_user_number and clean_user_label check raw
 * input. validate_and_apply checks one command's text against the component's kind and workbench,
 * writes it into the Component, and reports ok, message, changed, electrical and clip shifts in an
 * EditResult. parameter_command_applies and the prompt, current-text and choice helpers feed the
 * dialog. Each test builds a component with make, drives commands and checks both the result and
 * the component's fields, and a last test checks the value_rules table row by row.
 */
#include "catalogue/parameters.h"

#include <sstream>
#include "core/kinds.h"
#include "core/table.h"
#include "tables/catalogue_tables.h"

#include <gtest/gtest.h>

#include "catalogue/defaults.h"

namespace vt {
namespace {

using Cmd = ParameterCommand;

// The callback receives two bounds and always returns the lower one, so every test starts from the
// same defaults; the refused rows below show some of them, such as a resistor at 10 Ω and a
// rheostat at 20 Ω.
Component make(KindId kind, LabType lab = LabType::Apparatus) {
    return init_component_defaults(kind, {}, lab, 1, 10, 10, {}, [](int lo, int) { return lo; });
}

// A plain decimal is accepted, with an optional sign, a leading or trailing point, and ordinary or
// ideographic spaces around it. Full-width digits, sign and point count as their ASCII forms.
// Exponents, hex, inf and nan, units, repeated signs or points, a lone point or sign, and Chinese
// numerals are all refused.
TEST(UserInput, Numbers) {
    EXPECT_EQ(parse_user_number("10"), 10.0);
    EXPECT_EQ(parse_user_number("  2.5 "), 2.5);
    EXPECT_EQ(parse_user_number(".5"), 0.5);
    EXPECT_EQ(parse_user_number("5."), 5.0);
    EXPECT_EQ(parse_user_number("-3"), -3.0);
    EXPECT_EQ(parse_user_number("＋１２．５"), 12.5);   // full-width, as an input method types
    EXPECT_EQ(parse_user_number("\u3000７\u3000"), 7.0);
    for (const char* bad : {"", " ", "10Ω", "1e3", "inf", "nan", "1.2.3", "--1", "0x10", "十", ".", "+"})
        EXPECT_FALSE(parse_user_number(bad).has_value()) << bad;
}

// The label is trimmed, and its limit counts characters rather than bytes: ten Chinese characters
// (30 UTF-8 bytes) pass and eleven fail. Each refusal overwrites message, so every check reads the
// reason for the call just before it.
TEST(UserInput, Labels) {
    std::string message;
    EXPECT_EQ(clean_user_label("  R1 ", message), "R1");
    EXPECT_EQ(clean_user_label("电阻丝甲", message), "电阻丝甲");
    EXPECT_EQ(clean_user_label("一二三四五六七八九十", message), "一二三四五六七八九十");  // 10 characters
    EXPECT_FALSE(clean_user_label("一二三四五六七八九十一", message));
    EXPECT_EQ(message, "名称最多10个字符。");
    EXPECT_FALSE(clean_user_label("   ", message));
    EXPECT_EQ(message, "名称不能为空。");
    EXPECT_FALSE(clean_user_label("a\r\nb", message));
    EXPECT_FALSE(clean_user_label("a‖b", message));
    EXPECT_EQ(message, "名称中不能含有换行符、制表符或“‖”。");
}

TEST(ParameterDialog, ResistanceLimitsPerKind) {
    struct Row {
        KindId kind;
        const char* text;
        bool ok;
        double value;
    };
    const Row rows[] = {
        {KindId::Resistor, "0", true, 0},           {KindId::Resistor, "1000000", true, 1e6},
        {KindId::Resistor, "1000000.1", false, 10}, {KindId::Resistor, "-1", false, 10},
        {KindId::Resistor, "abc", false, 10},       {KindId::Rheostat, "0", false, 20},
        {KindId::Rheostat, "50", true, 50},       {KindId::Lamp, "12", true, 12},
        {KindId::Motor, "0", false, 4},        {KindId::Bell, "8", true, 8},
        {KindId::Flask, "10", true, 10},     {KindId::Flask, "0", false, 5},
        {KindId::ResistanceBox, "9999.9", true, 9999.9}, {KindId::ResistanceBox, "10000", false, 10},
        {KindId::ResistanceBox, "12.34", false, 10},   {KindId::ResistanceBox, "0", true, 0},
        {KindId::VariableLamp, "8.3", true, 8.3},   {KindId::VariableLamp, "8.4", false, 2},  // above 2.5 V / 0.3 A
    };
    // A copy of the component is taken before the edit so that a refusal can be shown to leave
    // every saved field as it was and to report no change.
    for (const auto& r : rows) {
        Component c = make(r.kind);
        const Component before = c;
        const EditResult e = validate_and_apply(Cmd::Resistance, r.text, c, LabType::Apparatus);
        EXPECT_EQ(e.ok, r.ok) << r.kind << " " << r.text;
        EXPECT_DOUBLE_EQ(c.resistance, r.value) << r.kind << " " << r.text;
        if (!r.ok) {
            EXPECT_FALSE(e.message.empty());
            EXPECT_TRUE(c.same_saved_fields(before));
            EXPECT_FALSE(e.changed);
        }
    }
    Component r = make(KindId::Resistor);
    EXPECT_EQ(validate_and_apply(Cmd::Resistance, "x", r, LabType::Apparatus).message,
              "电阻值必须是0～1000000Ω之间的数值。");
    Component box = make(KindId::ResistanceBox);
    EXPECT_EQ(validate_and_apply(Cmd::Resistance, "0.05", box, LabType::Apparatus).message,
              "电阻箱的阻值必须是0～9999.9Ω之间的数值，最多一位小数。");
}

// changed is false when the new value equals the old one. electrical marks edits that alter the
// circuit, so renaming is a change that is not electrical.
TEST(ParameterDialog, ChangedAndElectricalFlags) {
    Component c = make(KindId::Resistor);
    EditResult e = validate_and_apply(Cmd::Resistance, "10", c, LabType::Apparatus);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.changed);  // same value: no undo snapshot
    e = validate_and_apply(Cmd::Resistance, "15", c, LabType::Apparatus);
    EXPECT_TRUE(e.changed);
    EXPECT_TRUE(e.electrical);
    e = validate_and_apply(Cmd::Name, "R9", c, LabType::Apparatus);
    EXPECT_TRUE(e.changed);
    EXPECT_FALSE(e.electrical);
    EXPECT_EQ(c.label, "R9");
    // An ASCII label such as "R9" sets label_single_byte; the Chinese label in the next test
    // clears it.
    EXPECT_TRUE(c.label_single_byte);
    EXPECT_EQ(c.name, "电阻1");  // the instance name never changes
}

// Naming works on all three workbenches. On the schematic board a resistor has no Resistance
// command, and validate_and_apply refuses it as well.
TEST(ParameterDialog, NamesOnEveryWorkbench) {
    for (LabType lab : {LabType::Apparatus, LabType::Schematic, LabType::Household}) {
        Component c = make(KindId::Switch, lab);
        ASSERT_TRUE(parameter_command_applies(Cmd::Name, c, lab));
        const EditResult e = validate_and_apply(Cmd::Name, "总开关", c, lab);
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(c.label, "总开关");
        EXPECT_FALSE(c.label_single_byte);
    }
    // The grid boards have no electrical values to edit.
    Component s = make(KindId::Resistor, LabType::Schematic);
    EXPECT_FALSE(parameter_command_applies(Cmd::Resistance, s, LabType::Schematic));
    EXPECT_FALSE(validate_and_apply(Cmd::Resistance, "5", s, LabType::Schematic).ok);
}

// By default (two dry cells, per make) the supply's voltage and resistance are refused. Setting
// state_a to 0 makes them editable, and from then on InternalResistance and Resistance both write
// the same resistance field. The voltage accepts 0 and refuses 1000.5.
TEST(ParameterDialog, SupplyValuesOnlyForTheHighEnergyBattery) {
    Component s = make(KindId::Supply);  // two dry cells
    EditResult e = validate_and_apply(Cmd::Voltage, "5", s, LabType::Apparatus);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "干电池和蓄电池的电压和内阻由电池节数决定，只有高能电池可以修改。");
    EXPECT_FALSE(validate_and_apply(Cmd::Resistance, "1", s, LabType::Apparatus).ok);
    s.state_a = 0;
    EXPECT_TRUE(validate_and_apply(Cmd::Voltage, "12", s, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(s.value_a, 12);
    EXPECT_TRUE(validate_and_apply(Cmd::InternalResistance, "0.5", s, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(s.resistance, 0.5);
    EXPECT_TRUE(validate_and_apply(Cmd::Resistance, "1", s, LabType::Apparatus).ok);  // r of a supply
    EXPECT_DOUBLE_EQ(s.resistance, 1);
    EXPECT_FALSE(validate_and_apply(Cmd::Voltage, "1000.5", s, LabType::Apparatus).ok);
    EXPECT_TRUE(validate_and_apply(Cmd::Voltage, "0", s, LabType::Apparatus).ok);
}

TEST(ParameterDialog, LampRatings) {
    Component lamp = make(KindId::Lamp);
    // Setting a lamp rating recomputes resistance as V/I to three significant figures and power as
    // V·I. For 3.8 V at the default 0.3 A that gives 12.67 → 12.7 Ω and 1.14 W; the later 0.5 A
    // gives 3.8/0.5 = 7.6 Ω.
    ASSERT_TRUE(validate_and_apply(Cmd::RatedVoltage, "3.8", lamp, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(lamp.rated_voltage, 3.8);
    EXPECT_DOUBLE_EQ(lamp.resistance, 12.7);  // 3.8 / 0.3 to three figures
    EXPECT_NEAR(lamp.rated_power, 1.14, 1e-12);
    ASSERT_TRUE(validate_and_apply(Cmd::RatedCurrent, "0.5", lamp, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(lamp.resistance, 7.6);
    EXPECT_FALSE(validate_and_apply(Cmd::RatedCurrent, "0", lamp, LabType::Apparatus).ok);
    EXPECT_FALSE(validate_and_apply(Cmd::RatedVoltage, "-2", lamp, LabType::Apparatus).ok);

    // The variable lamp keeps R0 and refuses ratings that would put the hot
    // resistance below it.
    Component v = make(KindId::VariableLamp);
    // For the variable lamp, resistance holds the cold value R0 = 2 Ω, which a new rating leaves
    // alone. A rating is refused when V/I falls below R0, e.g. 6 V / 5 A = 1.2 Ω, and then
    // rated_current stays 0.3.
    ASSERT_TRUE(validate_and_apply(Cmd::RatedVoltage, "6", v, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(v.resistance, 2.0);
    const EditResult e = validate_and_apply(Cmd::RatedCurrent, "5", v, LabType::Apparatus);  // 1.2 Ω < 2 Ω
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "额定电压与额定电流之比不能小于冷态电阻（2Ω）。");
    EXPECT_DOUBLE_EQ(v.rated_current, 0.3);

    // The rheostat takes only a rated current, which changes neither its 20 Ω resistance nor
    // allows a rated voltage.
    Component rheostat = make(KindId::Rheostat);
    ASSERT_TRUE(validate_and_apply(Cmd::RatedCurrent, "1.5", rheostat, LabType::Apparatus).ok);
    EXPECT_DOUBLE_EQ(rheostat.rated_current, 1.5);
    EXPECT_DOUBLE_EQ(rheostat.resistance, 20);
    EXPECT_FALSE(parameter_command_applies(Cmd::RatedVoltage, rheostat, LabType::Apparatus));
}

TEST(ParameterDialog, RheostatSlider) {
    Component r = make(KindId::Rheostat);
    // The slider takes whole numbers from 0 to 100 into state_a. After the refused inputs below,
    // it still holds the last accepted value of 100.
    EXPECT_TRUE(validate_and_apply(Cmd::Contact, "0", r, LabType::Apparatus).ok);
    EXPECT_EQ(r.state_a, 0);
    EXPECT_TRUE(validate_and_apply(Cmd::Contact, "100", r, LabType::Apparatus).ok);
    for (const char* bad : {"101", "-1", "50.5", "半"})
        EXPECT_FALSE(validate_and_apply(Cmd::Contact, bad, r, LabType::Apparatus).ok) << bad;
    EXPECT_EQ(r.state_a, 100);
}

TEST(ParameterDialog, TestStandLengthMovesTheClips) {
    Component s = make(KindId::TestStand);
    EditResult e = validate_and_apply(Cmd::WireLength, "25", s, LabType::Apparatus);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(s.state_a, 106);
    EXPECT_EQ(s.state_b, 106 + 29 + 147);  // 5.8625 × 25 = 146.56 px
    EXPECT_EQ(e.clip1_shift, 0);
    EXPECT_EQ(e.clip2_shift, s.state_b - 428);
    EXPECT_DOUBLE_EQ(s.rated_voltage, 25);
    EXPECT_DOUBLE_EQ(s.resistance, metal_wire_resistance(1, 25, 0.5));

    // Longer than the rail allows from clip 1: clip 1 slides left.
    e = validate_and_apply(Cmd::WireLength, "82.4", s, LabType::Apparatus);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(s.state_a, 13);
    EXPECT_EQ(s.state_b, 525);
    EXPECT_EQ(e.clip1_shift, 13 - 106);
    EXPECT_DOUBLE_EQ(s.rated_voltage, 82.4);

    e = validate_and_apply(Cmd::WireLength, "82.5", s, LabType::Apparatus);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "导线长度必须是0～82.4cm之间的数值。");
    e = validate_and_apply(Cmd::WireLength, "0", s, LabType::Apparatus);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(s.state_b - s.state_a, 29);
    EXPECT_DOUBLE_EQ(s.resistance, 0);

    EXPECT_TRUE(validate_and_apply(Cmd::WireDiameter, "1", s, LabType::Apparatus).ok);
    EXPECT_FALSE(validate_and_apply(Cmd::WireDiameter, "0.05", s, LabType::Apparatus).ok);
    EXPECT_FALSE(validate_and_apply(Cmd::WireDiameter, "3.1", s, LabType::Apparatus).ok);
    // The metal can be given by name (铜丝 → 5, 镍铬 → 1) or by its number (3 is accepted, 6 is
    // refused). The chosen metal is stored in value_a.
    EXPECT_TRUE(validate_and_apply(Cmd::WireMetal, "铜丝", s, LabType::Apparatus).ok);
    EXPECT_EQ(s.value_a, 5);
    EXPECT_TRUE(validate_and_apply(Cmd::WireMetal, "3", s, LabType::Apparatus).ok);
    EXPECT_EQ(s.value_a, 3);
    EXPECT_TRUE(validate_and_apply(Cmd::WireMetal, "镍铬", s, LabType::Apparatus).ok);
    EXPECT_EQ(s.value_a, 1);
    EXPECT_FALSE(validate_and_apply(Cmd::WireMetal, "金", s, LabType::Apparatus).ok);
    EXPECT_FALSE(validate_and_apply(Cmd::WireMetal, "6", s, LabType::Apparatus).ok);
}

// A refused command that does not apply leaves the meter's 0.1 Ω untouched. A Post accepts no
// command from the list except Name.
TEST(ParameterDialog, CommandsThatDoNotApply) {
    Component meter = make(KindId::DualAmmeter);
    EXPECT_FALSE(parameter_command_applies(Cmd::Resistance, meter, LabType::Apparatus));
    EditResult e = validate_and_apply(Cmd::Resistance, "1", meter, LabType::Apparatus);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "当前元件没有这项参数。");
    EXPECT_DOUBLE_EQ(meter.resistance, 0.1);
    for (auto cmd : parameter_dialog_commands()) {
        Component post = make(KindId::Post);
        EXPECT_EQ(parameter_command_applies(cmd, post, LabType::Apparatus), cmd == Cmd::Name)
            << parameter_command_text(cmd);
    }
}

// The commands in menu order with the titles the user reads.
TEST(ParameterDialog, CommandsKeepTheirTextsInMenuOrder) {
    // Order matters: the dialog lists the commands as parameter_dialog_commands returns them.
    const std::pair<Cmd, const char*> expected[] = {
        {Cmd::Resistance, "修改电阻值"},     {Cmd::Name, "修改名称"},
        {Cmd::Voltage, "修改电压"},          {Cmd::InternalResistance, "修改内阻"},
        {Cmd::RatedVoltage, "修改额定电压"}, {Cmd::RatedCurrent, "修改额定电流"},
        {Cmd::Contact, "修改触点位置"},      {Cmd::WireLength, "修改导线长度"},
        {Cmd::WireDiameter, "修改导线直径"}, {Cmd::WireMetal, "修改导线材料"},
    };
    const auto commands = parameter_dialog_commands();
    ASSERT_EQ(commands.size(), std::size(expected));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i], expected[i].first) << i;
        EXPECT_EQ(parameter_command_text(commands[i]), expected[i].second) << i;
    }
}

// The prompt and current text come from the flask's defaults. Every offered choice is applied to a
// copy, so that each check starts from the unedited component and no choice is ever refused. Name
// offers no choices.
TEST(ParameterDialog, PromptsCurrentTextsAndChoices) {
    Component flask = make(KindId::Flask);
    EXPECT_EQ(parameter_dialog_prompt(Cmd::Resistance, flask, LabType::Apparatus),
              "请选择或输入R1中电热丝的电阻（Ω）：");
    EXPECT_EQ(parameter_dialog_current_text(Cmd::Resistance, flask, LabType::Apparatus), "5");
    const auto choices = parameter_dialog_choices(Cmd::Resistance, flask, LabType::Apparatus);
    ASSERT_FALSE(choices.empty());
    // Every offered value is accepted.
    for (const auto& v : choices) {
        Component copy = flask;
        EXPECT_TRUE(validate_and_apply(Cmd::Resistance, v, copy, LabType::Apparatus).ok) << v;
    }
    Component stand = make(KindId::TestStand);
    for (const auto& v : parameter_dialog_choices(Cmd::WireMetal, stand, LabType::Apparatus)) {
        Component copy = stand;
        EXPECT_TRUE(validate_and_apply(Cmd::WireMetal, v, copy, LabType::Apparatus).ok) << v;
    }
    EXPECT_EQ(parameter_dialog_current_text(Cmd::WireMetal, stand, LabType::Apparatus), "镍铬合金丝");
    EXPECT_TRUE(parameter_dialog_choices(Cmd::Name, stand, LabType::Apparatus).empty());
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The value-rules table: every row a kind of the apparatus lab; a ranged
// row has words for its refusal and a range that holds its usual values; the
// dialog's prompt names the component.
TEST(ValueRules, EveryRowIsAKindOfTheLabWithASoundRange) {
    // Parsing aborts on a malformed table, and more than 20 rows are expected. A row with an empty
    // min has no range and skips the range checks. When min_open is 1 the lower bound is
    // exclusive, and an empty max means there is no upper bound. choices is a space-separated list
    // of numbers, each of which must lie in the range.
    const Table t = Table::parse_or_die("value_rules", tables::value_rules());
    ASSERT_GT(t.size(), 20u);
    for (const Table::Row& row : t.rows()) {
        SCOPED_TRACE(row.line);
        const std::optional<KindId> kind = kind_from_text(t.cell(row, "kind"));
        ASSERT_TRUE(kind);
        EXPECT_GT(kind_slot(LabType::Apparatus, *kind), 0);
        const std::string& prompt = t.cell(row, "prompt");
        if (!prompt.empty()) {
            EXPECT_NE(prompt.find("{who}"), std::string::npos);
        }
        if (t.cell(row, "min").empty()) continue;
        EXPECT_FALSE(t.cell(row, "what").empty());
        const double min = *t.real(row, "min");
        const std::optional<double> max = t.real(row, "max");
        const bool open = t.integer(row, "min_open") == 1;
        std::istringstream choices(t.cell(row, "choices"));
        for (double v; choices >> v;) {
            EXPECT_TRUE(open ? v > min : v >= min) << v;
            if (max) {
                EXPECT_LE(v, *max) << v;
            }
        }
    }
    // The rows the editors rely on are there.
    EXPECT_NE(value_rule(KindId::Resistor, Quantity::Resistance), nullptr);
    EXPECT_NE(value_rule(KindId::Supply, Quantity::Voltage), nullptr);
    EXPECT_EQ(value_rule(KindId::Supply, Quantity::Resistance), nullptr);  // its resistance is the internal one
}

}  // namespace
}  // namespace vt
