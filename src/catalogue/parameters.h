// Value rules of the parameter dialog and of the settings panel's edit
// fields: which field of a component a command or panel field edits, its
// limits, and the refusal texts. Pure functions over one Component; the
// windows apply the result (analysis, panel refresh, undo snapshot).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace vt {

// Commands of the parameter dialog (`parameter_dialog_command`): what it
// edits. Each has its text, the dialog's title, which the user reads.
enum class ParameterCommand : std::uint8_t {
    Resistance,          // 修改电阻值: resistance (supply: internal r)
    Name,                // 修改名称: the label, on every workbench
    Voltage,             // 修改电压: high-energy battery EMF
    InternalResistance,  // 修改内阻: high-energy battery r
    RatedVoltage,        // 修改额定电压: lamps
    RatedCurrent,        // 修改额定电流: lamps, rheostat
    Contact,             // 修改触点位置: rheostat slider 0..100
    WireLength,          // 修改导线长度: test stand (moves clip 2)
    WireDiameter,        // 修改导线直径: test stand
    WireMetal,           // 修改导线材料: test stand
};

// The command's text ("修改电阻值"), the dialog's title.
std::string_view parameter_command_text(ParameterCommand command);

// Every command the dialog knows, in menu order.
std::span<const ParameterCommand> parameter_dialog_commands();

// Outcome of an edit. `ok` false: the text was refused, `message` says why and
// the component is unchanged. `ok` true: `changed` tells whether any field
// moved; `electrical` whether the circuit must be analysed again (a label
// change only needs a redraw). For the test stand a length change moves its
// clips by clip1_shift / clip2_shift pixels: the wires and probes on the
// clip terminals ("∧" clip 1, "∨" clip 2) must follow.
struct EditResult {
    bool ok = false;
    bool changed = false;
    bool electrical = false;
    std::string message;
    int clip1_shift = 0;
    int clip2_shift = 0;
};

// Refusal of an edit the component has no such value for.
inline constexpr std::string_view REFUSAL_NOT_APPLICABLE = "当前元件没有这项参数。";

// Whether a command applies to this component at all (the dialog is not
// opened for one that does not).
bool parameter_command_applies(ParameterCommand command, const Component& c, LabType lab);

// Caption of the dialog's prompt and the current value as text.
std::string parameter_dialog_prompt(ParameterCommand command, const Component& c, LabType lab);
std::string parameter_dialog_current_text(ParameterCommand command, const Component& c, LabType lab);

// Values offered in the dialog's list for a command ("choose or type"): the
// usual values of the component's kind; empty when only typing makes sense.
std::vector<std::string> parameter_dialog_choices(ParameterCommand command, const Component& c,
                                                  LabType lab);

// Checks `text` for `command` and applies it to `c`.
EditResult validate_and_apply(ParameterCommand command, std::string_view text, Component& c,
                              LabType lab);

// ---- Quantities --------------------------------------------------------------------
// What one edit changes. The dialog commands and the panel's fields both map
// onto these, by the component's kind.
enum class Quantity {
    Label,              // every kind, every workbench
    Resistance,         // resistors, lamps (variable lamp: cold R0), rheostat, motor, bell, box, flask
    InternalResistance, // supply, high-energy battery only
    Voltage,            // supply EMF, high-energy battery only
    RatedVoltage,       // lamps
    RatedCurrent,       // lamps, rheostat
    SliderPosition,     // rheostat 0..100
    WireLength,         // test stand, cm (moves the clips)
    WireDiameter,       // test stand, mm
    WireMetal,          // test stand, 1..5 or the metal's name
    SupplyType,         // supply 0..7 or the type's name
    Polarity,           // supply: positive pole 左/右
    SwitchState,        // 开关: 断开/闭合
    ChangeOverPosition, // 双掷: 0..3 or 左侧断开/左侧闭合/右侧断开/右侧闭合
    FaultState,         // lamps and resistors: 正常/断路/短路
    DiodeColour,        // 红色/黄色/蓝色 or 0..2
    DiodeOrientation,   // 正极在左/正极在右
};

// The rule a value of a kind follows (a row of the value-rules table): the
// words of its refusal, its range (an unset max is worked out from the
// component), the dialog's prompt ({who} stands for the component's label)
// and the usual values the dialog offers.
struct ValueRule {
    KindId kind = KindId::None;
    Quantity quantity = Quantity::Label;
    std::string what;
    std::string unit;
    double min = 0;
    bool min_open = false;  // the minimum itself is refused
    std::optional<double> max;
    std::string prompt;
    std::vector<std::string> choices;
};
// The rule of the kind's quantity, null when the kind has no such quantity.
const ValueRule* value_rule(KindId kind, Quantity q);

// Whether the quantity exists for this component (and may be edited at all,
// wired or not: the supply's cells have fixed values).
bool quantity_applies(Quantity q, const Component& c, LabType lab);

// Checks `text` for quantity `q` and applies it to `c`.
EditResult apply_quantity(Quantity q, std::string_view text, Component& c, LabType lab);

// The quantity's current value as the panel and the dialog show it.
std::string quantity_text(Quantity q, const Component& c);

// ---- Shared pieces ---------------------------------------------------------------

// A number typed by the user: surrounding blanks and full-width digits,
// point and sign are accepted; anything else (units, letters, two points,
// "inf", exponents) is not a number.
std::optional<double> parse_user_number(std::string_view text);

// A label the user typed: blanks at both ends are dropped; it must be 1..10
// characters, without line breaks, tabs or "‖". Returns the cleaned label or
// nullopt with the refusal text in `message`.
std::optional<std::string> clean_user_label(std::string_view text, std::string& message);

inline constexpr std::size_t LABEL_MAX_CHARS = 10;

}  // namespace vt
