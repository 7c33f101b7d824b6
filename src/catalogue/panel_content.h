// What the apparatus lab's settings panel shows for a component and what
// typing into its fields does. The panel exists twice (small and large); both
// twins show the same PanelContent. Pure functions: the window copies the
// result into its controls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/parameters.h"
#include "core/model.h"

namespace vt {

// The seven edit fields of page 0, in their order on the panel.
enum class PanelField { Name, Category, Voltage, Resistance, Contact, RatedCurrent, RatedVoltage };

// Default captions of the labels beside the fields (restored when the panel is cleared).
inline constexpr std::string_view CAPTION_NAME = "名称：";
inline constexpr std::string_view CAPTION_CATEGORY = "类别：";
inline constexpr std::string_view CAPTION_VOLTAGE = "电压(Ⅴ)：";
inline constexpr std::string_view CAPTION_RESISTANCE = "电阻(Ω)：";
inline constexpr std::string_view CAPTION_CONTACT = "触点位置(%)：";
inline constexpr std::string_view CAPTION_RATED_CURRENT = "额定电流(A)：";
inline constexpr std::string_view CAPTION_RATED_VOLTAGE = "额定电压(V)：";

struct PanelFieldContent {
    std::string caption;
    std::string text;
    bool enabled = false;
};

struct PanelContent {
    PanelFieldContent name, category, voltage, resistance, contact, rated_current, rated_voltage;
    std::string help;                 // 实物元件说明标签
    bool resistance_opens_box = false;  // the resistance row opens the resistance-box window

    PanelFieldContent& field(PanelField f);
    const PanelFieldContent& field(PanelField f) const;
};

// The empty panel: default captions, empty texts, every field disabled, no help.
PanelContent empty_panel_content();

// The panel for component `c` of the apparatus lab. `wired`: some wire of the
// lab ends on a terminal of the component (its locked fields are disabled).
PanelContent panel_content(const Component& c, bool wired);

// Whether a field of a wired component of this kind is locked: the supply's
// type, polarity and voltage (type and polarity move or swap its terminals;
// its voltage is set before it is wired), the diode's orientation.
bool field_locked_when_wired(KindId kind, PanelField f);

// The quantity a panel field edits for this component, false when the field
// edits nothing for it.
bool panel_field_quantity(const Component& c, PanelField f, Quantity& out);

// Typing `text` into field `f` (the user confirmed the field). A locked or
// disabled field refuses. On refusal the component is unchanged and the field
// should show panel_content(...).field(f).text again.
EditResult apply_panel_field(PanelField f, std::string_view text, Component& c, bool wired);

// Help text of a kind for 实物元件说明标签 ("" for an unknown kind).
std::string_view apparatus_help_text(KindId kind);

// Range description of a meter ("0～0.6A" ...), "" for other kinds.
std::string meter_range_description(const Component& c);

// True when a wire of `wires` starts or ends on a terminal of the component
// named `name` (name + a terminal mark; "电阻1" is not wired by "电阻10∧").
bool component_is_wired(std::string_view name, const std::vector<Wire>& wires);

// The data part of refresh_apparatus_panel_locks: every "流表双"/"压表双" whose
// "∧" terminal is used by no wire goes back to range 0 with full scale 3 A or
// 15 V. Returns true when some meter changed.
bool reset_unwired_dual_meters(std::vector<Component>& components, const std::vector<Wire>& wires);

}  // namespace vt
