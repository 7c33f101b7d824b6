/*
 * Builds what the apparatus lab's settings panel shows for one component, and routes text typed
 * into a panel field back into the component. panel_field_quantity maps each of the seven fields
 * to the Quantity it edits for a kind. panel_content uses that map to fill and enable fields
 * through quantity_text and quantity_applies, then overrides captions and read-only texts kind by
 * kind. apply_panel_field uses the same map plus the wired lock before handing the text to
 * apply_quantity. A component counts as wired when a wire end is its name followed by one of the
 * terminal marks, and reset_unwired_dual_meters puts dual-range meters whose "∧" terminal no wire
 * uses back on their high range.
 */
#include "catalogue/panel_content.h"

#include <array>
#include <cmath>

#include "catalogue/defaults.h"
#include "catalogue/device_params.h"
#include "catalogue/kinds.h"

namespace vt {
namespace {

namespace dev = vt::device;

// One help text per kind. apparatus_help_text returns the first entry whose kind matches, so a
// later entry for the same kind would never be shown.
struct HelpEntry {
    KindId kind;
    std::string_view text;
};

// Kinds without an entry here get an empty help text. Paragraphs inside a text are separated by
// "\r\n" followed by two spaces of indent.
constexpr std::array<HelpEntry, 20> kHelp{{
    {KindId::Supply,
     "  电源：干电池每节1.5V，蓄电池每节2V，高能电池的电压和内阻可在上方修改。\r\n"
     "  双击未接线的电源可依次换成干电池、蓄电池、高能电池；也可在“类别”栏输入类别号0～7。"
     "接线后不能更换类别和正极位置。"},
    {KindId::Switch, "  开关：用选择工具双击开关可使其闭合或断开，也可在“开关状态”栏输入“闭合”或“断开”。"},
    {KindId::ChangeOver,
     "  双掷开关：双击开关左半部可把刀闸合到左侧或拉开，双击右半部可合到右侧或拉开。"},
    {KindId::Lamp,
     "  电灯：小灯泡的亮度随实际电压变化，实际电压远超额定电压时灯丝烧断。\r\n"
     "  双击电灯可使其断路或恢复，右击可使其短路或恢复。修改额定电压、额定电流后电阻随之改变。"},
    {KindId::VariableLamp,
     "  变阻电灯：灯丝温度随电流升高，电阻也随之增大，电流为零时的电阻即冷态电阻。\r\n"
     "  双击可使其断路或恢复，右击可使其短路或恢复。"},
    {KindId::Resistor,
     "  定值电阻：电阻值可在上方修改。双击电阻可使其断路或恢复，右击可使其短路或恢复。"},
    {KindId::Rheostat,
     "  滑动变阻器：拖动滑片或在滑片上滚动鼠标滚轮可改变触点位置。"
     "触点位置0%时滑片在左下接线柱一端，100%时在右下接线柱一端；上方两个接线柱与滑片相通。"},
    {KindId::Motor,
     "  电动机：通电后转动，电流越大转得越快，电流方向改变时转向也改变。"},
    {KindId::DualAmmeter,
     "  电流表：“-”接线柱为公共端，中间接线柱为0～0.6A量程，右侧接线柱为0～3A量程。"
     "电流须从“+”接线柱流入。\r\n  右击电流表可放大表盘；双击未接线的电流表可换成单量程理想电流表。"},
    {KindId::DualVoltmeter,
     "  电压表：“-”接线柱为公共端，中间接线柱为0～3V量程，右侧接线柱为0～15V量程。"
     "“+”接线柱须接电势高的一端。\r\n  右击电压表可放大表盘；双击未接线的电压表可换成单量程理想电压表。"},
    {KindId::Galvanometer,
     "  电流计：零点在表盘中央，可指示电流的方向，满偏电流很小，须与大电阻串联使用。\r\n"
     "  右击电流计可放大表盘。"},
    {KindId::SingleAmmeter,
     "  理想电流表：内阻为零，量程0～1A。右击可放大表盘；双击未接线的电流表可换成双量程电流表。"},
    {KindId::SingleVoltmeter,
     "  理想电压表：内阻无穷大，量程0～10V。右击可放大表盘；双击未接线的电压表可换成双量程电压表。"},
    {KindId::ResistanceBox,
     "  电阻箱：阻值0～9999.9Ω。右击电阻箱打开其设置面板，拖转旋钮数字可改变电阻值；"
     "也可在上方直接输入阻值。"},
    {KindId::Multimeter,
     "  多用表：右击多用表打开其设置面板选择档位。用选择工具单击表笔拿起，再单击接线柱放下即可测量；"
     "测电阻时被测元件应与电源断开。"},
    {KindId::Bell, "  电铃：通过的电流足够大时电铃发声。"},
    {KindId::Diode,
     "  发光二极管：电流只能从正极流入，正向电压达到导通电压后发光。颜色可在“类别”栏修改，"
     "接线后不能改变正极位置。"},
    {KindId::Post, "  接线柱：用于连接多根导线。"},
    {KindId::TestStand,
     "  电阻丝测试：拖动两个夹子可改变接入电路的导线长度；在上方可修改材料、直径和长度，"
     "用以探究导体电阻与材料、长度、横截面积的关系。"},
    {KindId::Flask,
     "  电热烧瓶：通电后电热丝加热瓶中液体，温度计显示温度。双击瓶下的电阻值可修改电热丝的电阻，"
     "右击烧瓶可显示或隐藏温度计的放大图。"},
}};

// Only the two voltmeter kinds count here. In panel_content the galvanometer and both ammeters
// therefore get the full-scale current row rather than the full-scale voltage row.
bool is_voltmeter(KindId k) { return k == KindId::SingleVoltmeter || k == KindId::DualVoltmeter; }

// The category text of kinds whose category is not editable.
std::string kind_caption(KindId kind) {
    // The caption comes from the apparatus component box entry whose tool places this kind. Kinds
    // that are not in the box use the fixed meter texts below or, failing those, kind_text.
    for (const auto& e : component_box(LabType::Apparatus))
        if (e.tool == Tool::place(kind)) return std::string(e.caption);
    if (kind == KindId::SingleAmmeter) return "理想电流表";
    if (kind == KindId::SingleVoltmeter) return "理想电压表";
    return std::string(kind_text(kind));
}

// For a voltmeter an internal resistance of 0 is shown as "∞", matching the ideal voltmeter whose
// help text gives it infinite internal resistance. A 0 on any other meter is shown as the number.
std::string ohms_text(double r, bool voltmeter) {
    if (r == 0 && voltmeter) return "∞";
    return decimal_text(r);
}

// Internal resistance of a meter on its present range.
double meter_resistance_now(const Component& c) {
    if (c.kind == KindId::DualAmmeter) return dev::dual_ammeter_resistance(c.resistance, c.state_a);
    if (c.kind == KindId::DualVoltmeter) return dev::dual_voltmeter_resistance(c.resistance, c.state_a);
    return c.resistance;
}

// Indexed by state_a − 1, so a multimeter state of 1..20 picks an entry. For example, state 6
// shows "Ω×1", while state 0 or any out-of-range value leaves the text empty.
constexpr std::array<std::string_view, 20> kMultimeterRanges{
    "OFF",      "Ω×10K",   "Ω×1K",    "Ω×100",   "Ω×10",    "Ω×1",      "交流2.5V",
    "交流10V",  "交流50V", "交流250V", "交流500V", "直流500V", "直流250V", "直流50V",
    "直流10V",  "直流2.5V", "直流1mA", "直流10mA", "直流100mA", "直流1000mA",
};

// Terminal marks that may follow an instance name.
constexpr std::array<std::string_view, 14> kMarks{
    "∧", "∨", "左∧", "左∨", "右∧", "右∨", "入∧", "入∨", "出∧", "出∨", "◇", "□", "⊥", "◎",
};

// The terminal must be longer than the name, start with it, and continue with exactly one mark.
// For name "电阻1", "电阻1左∧" matches because "左∧" is a mark, and the name alone does not match.
bool is_terminal_of(std::string_view terminal, std::string_view name) {
    if (terminal.size() <= name.size() || terminal.substr(0, name.size()) != name) return false;
    const std::string_view mark = terminal.substr(name.size());
    for (auto m : kMarks)
        if (mark == m) return true;
    return false;
}

}  // namespace

// The switch covers all seven fields. The final return is reached only for a value outside the
// enum.
PanelFieldContent& PanelContent::field(PanelField f) {
    switch (f) {
        case PanelField::Name: return name;
        case PanelField::Category: return category;
        case PanelField::Voltage: return voltage;
        case PanelField::Resistance: return resistance;
        case PanelField::Contact: return contact;
        case PanelField::RatedCurrent: return rated_current;
        case PanelField::RatedVoltage: return rated_voltage;
    }
    return name;
}

// Returns the same member as the non-const overload, without writing through it.
const PanelFieldContent& PanelContent::field(PanelField f) const {
    return const_cast<PanelContent*>(this)->field(f);
}

// Only the captions are set. Texts stay empty, enabled stays false, help stays empty and
// resistance_opens_box stays false, all from the member defaults.
PanelContent empty_panel_content() {
    PanelContent p;
    p.name.caption = CAPTION_NAME;
    p.category.caption = CAPTION_CATEGORY;
    p.voltage.caption = CAPTION_VOLTAGE;
    p.resistance.caption = CAPTION_RESISTANCE;
    p.contact.caption = CAPTION_CONTACT;
    p.rated_current.caption = CAPTION_RATED_CURRENT;
    p.rated_voltage.caption = CAPTION_RATED_VOLTAGE;
    return p;
}

// Returns an empty view for a kind that has no kHelp entry.
std::string_view apparatus_help_text(KindId kind) {
    for (const auto& e : kHelp)
        if (e.kind == kind) return e.text;
    return {};
}

// Dual meters show the full scale the device functions give for state_a. Single meters show their
// rating as the range. The galvanometer shows a range symmetric about zero in milliamperes, so a
// rated_current of 0.001 A reads about "-1mA～1mA".
std::string meter_range_description(const Component& c) {
    const KindId k = c.kind;
    if (k == KindId::DualAmmeter || k == KindId::DualVoltmeter) {
        const bool ammeter = k == KindId::DualAmmeter;
        const std::string scale =
            "0～" + decimal_text(ammeter ? dev::dual_ammeter_full_scale(c.state_a)
                                         : dev::dual_voltmeter_full_scale(c.state_a)) +
            (ammeter ? "A" : "V");
        // Only states 1 and 2 are ranges selected by wiring. Any other state, such as the 0 set by
        // reset_unwired_dual_meters, is labelled as no range connected, with the scale the dial
        // uses.
        return c.state_a == 1 || c.state_a == 2 ? scale : "未接量程（按" + scale + "显示）";
    }
    if (k == KindId::SingleAmmeter) return "0～" + decimal_text(c.rated_current) + "A";
    if (k == KindId::SingleVoltmeter) return "0～" + decimal_text(c.rated_voltage) + "V";
    if (k == KindId::Galvanometer) {
        const std::string ma = decimal_text(c.rated_current * 1000.0);
        return "-" + ma + "mA～" + ma + "mA";
    }
    return {};
}

// Only the supply and the diode have locked fields. Every other kind and field stays editable
// while wired.
bool field_locked_when_wired(KindId kind, PanelField f) {
    if (kind == KindId::Supply)
        return f == PanelField::Category || f == PanelField::Contact || f == PanelField::Voltage;
    if (kind == KindId::Diode) return f == PanelField::Contact;
    return false;
}

// Name maps to Label for every kind. Category, Voltage and the rating fields map only for the
// kinds listed. A false result leaves out untouched, and panel_content then shows the field
// disabled, or fills a read-only text for it itself.
bool panel_field_quantity(const Component& c, PanelField f, Quantity& out) {
    const KindId k = c.kind;
    // Writes the quantity and returns true, so each case can answer in one statement.
    auto set = [&](Quantity q) {
        out = q;
        return true;
    };
    switch (f) {
        case PanelField::Name: return set(Quantity::Label);
        case PanelField::Category:
            if (k == KindId::Supply) return set(Quantity::SupplyType);
            if (k == KindId::Diode) return set(Quantity::DiodeColour);
            if (k == KindId::TestStand) return set(Quantity::WireMetal);
            return false;
        case PanelField::Voltage:
            if (k == KindId::Supply) return set(Quantity::Voltage);
            return false;
        case PanelField::Resistance:
            if (k == KindId::Supply) return set(Quantity::InternalResistance);
            if (k == KindId::Resistor || k == KindId::Rheostat || k == KindId::Lamp || k == KindId::VariableLamp || k == KindId::Motor ||
                k == KindId::Bell || k == KindId::ResistanceBox || k == KindId::Flask)
                return set(Quantity::Resistance);
            return false;
        case PanelField::Contact:
            if (k == KindId::Supply) return set(Quantity::Polarity);
            if (k == KindId::Switch) return set(Quantity::SwitchState);
            if (k == KindId::ChangeOver) return set(Quantity::ChangeOverPosition);
            if (k == KindId::Lamp || k == KindId::VariableLamp || k == KindId::Resistor) return set(Quantity::FaultState);
            if (k == KindId::Rheostat) return set(Quantity::SliderPosition);
            if (k == KindId::Diode) return set(Quantity::DiodeOrientation);
            return false;
        case PanelField::RatedCurrent:
            if (k == KindId::Lamp || k == KindId::VariableLamp || k == KindId::Rheostat) return set(Quantity::RatedCurrent);
            if (k == KindId::TestStand) return set(Quantity::WireDiameter);
            return false;
        case PanelField::RatedVoltage:
            if (k == KindId::Lamp || k == KindId::VariableLamp) return set(Quantity::RatedVoltage);
            if (k == KindId::TestStand) return set(Quantity::WireLength);
            return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

// The order matters. The editable pass runs first, then the per-kind block may replace texts
// (meters, test stand) and captions, and may clear texts of hidden parameters.
PanelContent panel_content(const Component& c, bool wired) {
    PanelContent p = empty_panel_content();
    const KindId k = c.kind;

    // Editable fields show their quantity; the lock of a wired component and the
    // fixed values of the cell supplies disable them.
    static constexpr std::array<PanelField, 7> kFields{
        PanelField::Name,    PanelField::Category,     PanelField::Voltage,     PanelField::Resistance,
        PanelField::Contact, PanelField::RatedCurrent, PanelField::RatedVoltage,
    };
    // Fields without a quantity keep empty text and stay disabled. Fields with one show
    // quantity_text and are enabled only when the quantity applies and no wiring lock holds.
    for (PanelField f : kFields) {
        Quantity q{};
        if (!panel_field_quantity(c, f, q)) continue;
        auto& fc = p.field(f);
        fc.text = quantity_text(q, c);
        // For example, a dry-cell supply shows its voltage but the field is disabled, because
        // quantity_applies rejects Voltage for a supply type whose values are fixed.
        fc.enabled = quantity_applies(q, c, LabType::Apparatus) && !(wired && field_locked_when_wired(k, f));
    }

    // Read-only texts and the captions that differ from the defaults.
    if (p.category.text.empty()) p.category.text = kind_caption(k);
    if (k == KindId::Supply) {
        p.resistance.caption = "内阻(Ω)：";
        p.contact.caption = "正极位置：";
    } else if (k == KindId::Switch) {
        p.contact.caption = "开关状态：";
    } else if (k == KindId::ChangeOver) {
        p.contact.caption = "刀闸位置：";
    } else if (k == KindId::Lamp || k == KindId::VariableLamp) {
        p.contact.caption = "灯泡状态：";
        if (k == KindId::VariableLamp) p.resistance.caption = "冷态电阻(Ω)：";
        // A lamp whose parameters are hidden shows no state.
        if (c.params_hidden) p.contact.text.clear();
    } else if (k == KindId::Resistor) {
        p.contact.caption = "电阻状态：";
    } else if (k == KindId::Rheostat) {
        p.resistance.caption = "最大电阻(Ω)：";
    } else if (is_apparatus_meter_kind(k)) {
        const bool volt = is_voltmeter(k);
        p.resistance.caption = "内阻(Ω)：";
        p.resistance.text = ohms_text(meter_resistance_now(c), volt);
        p.contact.caption = "量程：";
        p.contact.text = meter_range_description(c);
        if (volt) {
            p.rated_voltage.caption = "满偏电压(V)：";
            p.rated_voltage.text = decimal_text(c.rated_voltage);
        } else {
            p.rated_current.caption = "满偏电流(A)：";
            p.rated_current.text = decimal_text(c.rated_current);
        }
    } else if (k == KindId::Multimeter) {
        p.contact.caption = "档位：";
        // The range text is filled only for states 1..20. Any other state leaves it empty.
        if (c.state_a >= 1 && c.state_a <= 20)
            p.contact.text = std::string(kMultimeterRanges[static_cast<std::size_t>(c.state_a - 1)]);
    } else if (k == KindId::ResistanceBox) {
        // The resistance field stays editable for the resistance box. The flag also lets the
        // window open the box's own setting window from this row.
        p.resistance_opens_box = true;
    } else if (k == KindId::Diode) {
        p.category.caption = "颜色：";
        p.contact.caption = "正极位置：";
    } else if (k == KindId::TestStand) {
        p.category.caption = "材料：";
        // The test stand's resistance follows from its metal, length and diameter, which the wire
        // appliers set. It is shown read-only because TestStand has no Resistance mapping.
        p.resistance.text = decimal_text(c.resistance);
        p.rated_current.caption = "直径(mm)：";
        p.rated_voltage.caption = "长度(cm)：";
    } else if (k == KindId::Flask) {
        p.resistance.caption = "电热丝(Ω)：";
        // Only the text is cleared. The enabled state from the first pass is left as it was.
        if (c.params_hidden) p.resistance.text.clear();
    }
    p.help = std::string(apparatus_help_text(k));
    return p;
}

// The field must edit something for this kind, and must not be locked by wiring. After that,
// apply_quantity makes its own applicability check and restores the component if it refuses.
EditResult apply_panel_field(PanelField f, std::string_view text, Component& c, bool wired) {
    Quantity q{};
    EditResult r;
    if (!panel_field_quantity(c, f, q)) {
        r.message = REFUSAL_NOT_APPLICABLE;
        return r;
    }
    if (wired && field_locked_when_wired(c.kind, f)) {
        r.message = "元件已接入电路，请先拆除与它相连的导线再修改此项。";
        return r;
    }
    return apply_quantity(q, text, c, LabType::Apparatus);
}

// A wire counts when either its start or its end names a terminal of the component.
bool component_is_wired(std::string_view name, const std::vector<Wire>& wires) {
    for (const auto& w : wires)
        if (is_terminal_of(w.start, name) || is_terminal_of(w.end, name)) return true;
    return false;
}

// Only exact use of the "∧" terminal counts here, not the other marks. A meter that is already
// reset adds nothing to the result, so a second call returns false. For example, an unwired
// ammeter with state_a 1 gets state_a 0 and AMMETER_HIGH_RANGE, and the call returns true.
bool reset_unwired_dual_meters(std::vector<Component>& components, const std::vector<Wire>& wires) {
    bool changed = false;
    for (auto& c : components) {
        const bool ammeter = c.kind == KindId::DualAmmeter;
        if (!ammeter && c.kind != KindId::DualVoltmeter) continue;
        const std::string plus = c.name + "∧";
        bool used = false;
        // The loop runs over all wires without stopping early; used only ever turns true.
        for (const auto& w : wires) used = used || w.start == plus || w.end == plus;
        if (used) continue;
        double& full = ammeter ? c.rated_current : c.rated_voltage;
        const double reset = ammeter ? dev::AMMETER_HIGH_RANGE : dev::VOLTMETER_HIGH_RANGE;
        // The comparison runs before the reset, with exact equality on the full-scale value.
        if (c.state_a != 0 || full != reset) changed = true;
        c.state_a = 0;
        full = reset;
    }
    return changed;
}

}  // namespace vt
