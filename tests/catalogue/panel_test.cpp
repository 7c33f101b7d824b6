/*
 * Checks what the settings panel shows for an apparatus component and which edits it takes back.
 * panel_content builds captions, texts and enabled flags from a component and a wired flag.
 * apply_panel_field parses a field's text into the component and reports ok, changed, a message
 * and, for the test stand, a clip shift. The wired flag locks fields that would move terminals or
 * change the supply. component_is_wired decides wiring from wire end names, and
 * reset_unwired_dual_meters returns low-range dual meters whose low-range terminal has no wire to
 * their high range.
 */
#include "catalogue/panel_content.h"

#include <gtest/gtest.h>

#include "catalogue/defaults.h"
#include "catalogue/kinds.h"

namespace vt {
namespace {

// Builds a default apparatus component numbered n at (10, 10). It picks the low end of every
// random range, so results repeat.
Component make(KindId kind, int n = 1) {
    return init_component_defaults(kind, {}, LabType::Apparatus, n, 10, 10, {},
                                   [](int lo, int) { return lo; });
}

// Only the two end names are set, which is all component_is_wired and reset_unwired_dual_meters
// read here.
Wire wire(std::string start, std::string end) {
    Wire w;
    w.start = std::move(start);
    w.end = std::move(end);
    return w;
}

// With no component selected, every field keeps its default caption, help is empty and the name
// cannot be edited.
TEST(Panel, EmptyPanelHasTheDefaultCaptions) {
    const PanelContent p = empty_panel_content();
    EXPECT_EQ(p.voltage.caption, "电压(Ⅴ)：");
    EXPECT_EQ(p.resistance.caption, "电阻(Ω)：");
    EXPECT_EQ(p.contact.caption, "触点位置(%)：");
    EXPECT_EQ(p.rated_voltage.caption, "额定电压(V)：");
    EXPECT_EQ(p.rated_current.caption, "额定电流(A)：");
    EXPECT_TRUE(p.help.empty());
    EXPECT_FALSE(p.name.enabled);
}

// For each apparatus kind, help starts with two spaces and the name is editable whether wired or
// not.
TEST(Panel, EveryKindHasHelpAndAnEditableName) {
    for (const auto& k : kinds_of(LabType::Apparatus)) {
        const Component c = make(k.kind);
        const PanelContent p = panel_content(c, false);
        EXPECT_FALSE(p.help.empty()) << k.kind;
        EXPECT_EQ(p.help.substr(0, 2), "  ") << k.kind;
        EXPECT_EQ(p.name.text, c.label) << k.kind;
        EXPECT_TRUE(p.name.enabled) << k.kind;
        EXPECT_TRUE(panel_content(c, true).name.enabled) << k.kind;
        EXPECT_FALSE(p.category.text.empty()) << k.kind;
        // What an enabled field shows is accepted back unchanged.
        for (PanelField f : {PanelField::Name, PanelField::Category, PanelField::Voltage,
                             PanelField::Resistance, PanelField::Contact, PanelField::RatedCurrent,
                             PanelField::RatedVoltage}) {
            // Disabled fields are skipped. For the rest, writing back the shown text must be
            // accepted and change nothing, so display and parsing agree.
            if (!p.field(f).enabled) continue;
            Component copy = c;
            const EditResult e = apply_panel_field(f, p.field(f).text, copy, false);
            EXPECT_TRUE(e.ok) << k.kind << " field " << static_cast<int>(f) << ": " << e.message;
            EXPECT_FALSE(e.changed) << k.kind << " field " << static_cast<int>(f);
        }
    }
}

// The default supply is the two-cell type, shown with voltage 3 and polarity on the left.
TEST(Panel, SupplyFieldsAndLocks) {
    Component s = make(KindId::Supply);
    PanelContent p = panel_content(s, false);
    EXPECT_EQ(p.category.text, "2节干电池");
    EXPECT_TRUE(p.category.enabled);
    EXPECT_EQ(p.voltage.text, "3");
    EXPECT_FALSE(p.voltage.enabled);  // cells have fixed values
    EXPECT_EQ(p.resistance.caption, "内阻(Ω)：");
    EXPECT_FALSE(p.resistance.enabled);
    EXPECT_EQ(p.contact.caption, "正极位置：");
    EXPECT_EQ(p.contact.text, "左");
    EXPECT_TRUE(p.contact.enabled);
    EXPECT_FALSE(p.rated_current.enabled);

    // Type 0, wired.
    s.state_a = 0;
    p = panel_content(s, true);
    EXPECT_FALSE(p.category.enabled);  // wired: type, polarity and voltage locked
    EXPECT_FALSE(p.contact.enabled);
    EXPECT_FALSE(p.voltage.enabled);
    EXPECT_TRUE(p.resistance.enabled);
    // Voltage is refused while wired, even for a text that parses.
    EXPECT_FALSE(apply_panel_field(PanelField::Voltage, "9", s, true).ok);

    // The refused edit leaves state_a at 0 and returns the wired notice.
    EditResult e = apply_panel_field(PanelField::Category, "4", s, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "元件已接入电路，请先拆除与它相连的导线再修改此项。");
    EXPECT_EQ(s.state_a, 0);

    // Unwired, the type name maps to state_a 7 and its fixed 6 V. "9" is refused as a type, and a
    // polarity word outside the two sides is refused.
    e = apply_panel_field(PanelField::Category, "3节蓄电池", s, false);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(s.state_a, 7);
    EXPECT_DOUBLE_EQ(s.value_a, 6);
    EXPECT_FALSE(apply_panel_field(PanelField::Category, "9", s, false).ok);
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "右", s, false).ok);
    EXPECT_EQ(s.state_b, 1);
    EXPECT_FALSE(apply_panel_field(PanelField::Contact, "上", s, false).ok);
}

// A diode's colour can change while wired, and "蓝色" stores 2, the number diode_colour_name maps to
// it. Its orientation changes only when unwired.
TEST(Panel, DiodeLampSwitchAndResistorStates) {
    Component d = make(KindId::Diode);
    PanelContent p = panel_content(d, true);
    EXPECT_EQ(p.category.caption, "颜色：");
    EXPECT_TRUE(p.category.enabled);   // colour may change while wired
    EXPECT_FALSE(p.contact.enabled);   // orientation moves the terminals
    EXPECT_TRUE(apply_panel_field(PanelField::Category, "蓝色", d, true).ok);
    EXPECT_EQ(d.value_a, 2);
    EXPECT_FALSE(apply_panel_field(PanelField::Contact, "正极在右", d, true).ok);
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "正极在右", d, false).ok);
    EXPECT_EQ(d.state_b, 1);

    // A lit lamp (4) already reads as normal, so choosing normal changes nothing. Open gives 7,
    // short gives -1, and hidden parameters blank the text.
    Component lamp = make(KindId::Lamp);
    lamp.state_a = 4;  // lit
    EXPECT_EQ(panel_content(lamp, true).contact.text, "正常");
    EditResult e = apply_panel_field(PanelField::Contact, "正常", lamp, true);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.changed);  // a lit lamp is already normal
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "断路", lamp, true).ok);
    EXPECT_EQ(lamp.state_a, 7);
    EXPECT_EQ(panel_content(lamp, true).contact.text, "断路");
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "短路", lamp, true).ok);
    EXPECT_EQ(lamp.state_a, -1);
    EXPECT_EQ(panel_content(lamp, true).contact.text, "短路");
    lamp.params_hidden = true;
    EXPECT_EQ(panel_content(lamp, true).contact.text, "");

    // A resistor set open stores state_a 1, and its category is never enabled.
    Component r = make(KindId::Resistor);
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "断路", r, true).ok);
    EXPECT_EQ(r.state_a, 1);
    EXPECT_FALSE(panel_content(r, false).category.enabled);

    // A change-over text maps to state_a 3, while the bare number "4" is refused.
    Component sw = make(KindId::ChangeOver);
    EXPECT_TRUE(apply_panel_field(PanelField::Contact, "右侧闭合", sw, true).ok);
    EXPECT_EQ(sw.state_a, 3);
    EXPECT_EQ(panel_content(sw, true).contact.text, "右侧闭合");
    EXPECT_FALSE(apply_panel_field(PanelField::Contact, "4", sw, true).ok);
}

// An unconnected dual ammeter shows its high range (3 A, 0.02 Ω). With state_a 1 and 0.6 A, its
// resistance reads 0.1. Resistance is read-only either way.
TEST(Panel, MetersShowRangeAndFullScaleReadOnly) {
    Component a = make(KindId::DualAmmeter);
    PanelContent p = panel_content(a, false);
    EXPECT_EQ(p.contact.caption, "量程：");
    EXPECT_EQ(p.contact.text, "未接量程（按0～3A显示）");
    EXPECT_EQ(p.rated_current.text, "3");
    EXPECT_EQ(p.resistance.text, "0.02");
    EXPECT_FALSE(p.resistance.enabled);
    EXPECT_FALSE(p.contact.enabled);
    a.state_a = 1;
    a.rated_current = 0.6;
    p = panel_content(a, true);
    EXPECT_EQ(p.contact.text, "0～0.6A");
    EXPECT_EQ(p.resistance.text, "0.1");
    EXPECT_FALSE(apply_panel_field(PanelField::Resistance, "1", a, false).ok);

    // Voltmeter state 0 shows 15 V as unconnected, 1 shows 3 V and 2 shows 15 V, with 15000 Ω.
    // After conversion it reads 0..10 V with infinite resistance.
    Component v = make(KindId::DualVoltmeter);
    EXPECT_EQ(meter_range_description(v), "未接量程（按0～15V显示）");
    v.state_a = 1;
    EXPECT_EQ(meter_range_description(v), "0～3V");
    v.state_a = 2;
    EXPECT_EQ(meter_range_description(v), "0～15V");
    a.state_a = 2;
    EXPECT_EQ(meter_range_description(a), "0～3A");
    EXPECT_EQ(meter_range_description(make(KindId::Resistor)), "");
    EXPECT_EQ(panel_content(v, true).resistance.text, "15000");
    convert_meter_range_form(v, 0, nullptr);
    p = panel_content(v, false);
    EXPECT_EQ(p.contact.text, "0～10V");
    EXPECT_EQ(p.resistance.text, "∞");  // ideal voltmeter
    EXPECT_EQ(p.rated_voltage.caption, "满偏电压(V)：");
    EXPECT_EQ(meter_range_description(make(KindId::Galvanometer)), "-3mA～3mA");

    // Multimeter state 0 reads OFF, and 20 reads as a DC current range.
    Component m = make(KindId::Multimeter);
    EXPECT_EQ(panel_content(m, false).contact.text, "OFF");
    m.state_a = 20;
    EXPECT_EQ(panel_content(m, false).contact.text, "直流1000mA");
}

// The test stand shows its metal, a 50 cm length and 0.5, with resistance read-only.
TEST(Panel, TestStandAndResistanceBox) {
    Component s = make(KindId::TestStand);
    PanelContent p = panel_content(s, true);
    EXPECT_EQ(p.category.text, "镍铬合金丝");
    EXPECT_EQ(p.rated_voltage.caption, "长度(cm)：");
    EXPECT_EQ(p.rated_voltage.text, "50");
    EXPECT_EQ(p.rated_current.text, "0.5");
    EXPECT_FALSE(p.resistance.enabled);
    // Shortening to 20 cm moves the second clip back. state_b started at 428 and ends at 428 plus
    // the negative shift.
    const EditResult e = apply_panel_field(PanelField::RatedVoltage, "20", s, true);
    ASSERT_TRUE(e.ok);
    EXPECT_LT(e.clip2_shift, 0);
    EXPECT_EQ(s.state_b, 428 + e.clip2_shift);

    // The resistance box's value is chosen in the box itself, which the panel flags.
    Component box = make(KindId::ResistanceBox);
    p = panel_content(box, false);
    EXPECT_TRUE(p.resistance_opens_box);
    EXPECT_EQ(p.resistance.text, "10");
}

// Names match exactly up to the terminal mark, so "电阻10" counts as wired but "电阻1" does not. A
// word between name and mark still counts, and an empty end matches nothing.
TEST(Panel, WiredTestIsExactOnNames) {
    const std::vector<Wire> wires{wire("电阻10∧", "电灯1∨"), wire("多用表1∧", "")};
    EXPECT_TRUE(component_is_wired("电阻10", wires));
    EXPECT_FALSE(component_is_wired("电阻1", wires));
    EXPECT_TRUE(component_is_wired("电灯1", wires));
    EXPECT_TRUE(component_is_wired("多用表1", wires));
    EXPECT_FALSE(component_is_wired("电源1", wires));
    EXPECT_TRUE(component_is_wired("变阻器1", {wire("变阻器1右∧", "开关1∧")}));
}

// Every dual meter starts on its low range: ammeters at 0.6 A, the voltmeter at 3 V. The resistor
// is set to state 1 too, to show that other kinds are left alone.
TEST(Panel, UnwiredDualMetersReturnToTheirHighRange) {
    std::vector<Component> lab{make(KindId::DualAmmeter, 1), make(KindId::DualVoltmeter, 1), make(KindId::DualAmmeter, 2), make(KindId::Resistor, 1)};
    for (auto& c : lab) {
        c.state_a = 1;
        c.rated_current = c.kind == KindId::DualAmmeter ? 0.6 : c.rated_current;
        c.rated_voltage = c.kind == KindId::DualVoltmeter ? 3 : c.rated_voltage;
    }
    // Ammeter 2 keeps its low range terminal wired; the voltmeter is wired only
    // at its "∨" terminal; ammeter 1 has nothing.
    const std::vector<Wire> wires{wire("电流表2∧", "电阻1∨"), wire("电压表1∨", "电阻1∧")};
    // Returns true because at least one meter changed.
    EXPECT_TRUE(reset_unwired_dual_meters(lab, wires));
    EXPECT_EQ(lab[0].state_a, 0);
    EXPECT_DOUBLE_EQ(lab[0].rated_current, 3);
    EXPECT_EQ(lab[1].state_a, 0);
    EXPECT_DOUBLE_EQ(lab[1].rated_voltage, 15);
    EXPECT_EQ(lab[2].state_a, 1);
    EXPECT_DOUBLE_EQ(lab[2].rated_current, 0.6);
    EXPECT_EQ(lab[3].state_a, 1);  // other kinds untouched
    // A second pass finds nothing to reset and returns false.
    EXPECT_FALSE(reset_unwired_dual_meters(lab, wires));  // nothing left to change
}

}  // namespace
}  // namespace vt
