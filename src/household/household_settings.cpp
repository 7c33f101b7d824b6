/*
 * Builds the household board's two settings-menu rows: the supply-conductor naming and whether
 * part labels are shown. Each row reads its display field as item value 0 or 1 and writes the
 * chosen value back. The naming row asks for an edit of the board, while the label row asks only
 * for a redraw.
 */
#include "household/household_settings.h"

#include "core/settings.h"

namespace vt {

const std::vector<SettingsMenuRow>& household_settings_menus() {
    // The static is initialised once, on the first call, so every later call returns the same
    // vector.
    static const std::vector<SettingsMenuRow> rows = [] {
        std::vector<SettingsMenuRow> v;
        {
            SettingsMenuRow r;
            r.title = "电源线命名习惯";
            r.key = KEY_PHASE_NAMING;
            r.items = {{"相线、中性线、保护线", 1}, {"火线、零线、地线", 0}};
            // Any nonzero naming reads as 1, so one of the two items is always the current one.
            r.get = [](const AppState& s) { return s.display.phase_naming != 0 ? 1 : 0; };
            r.set = [](AppState& s, int v) { s.display.phase_naming = v; };
            r.setting_text = phase_naming_setting_text;
            // The service entries are drawn with the names of the naming chosen.
            r.effect = SettingsEffect::Edit;
            v.push_back(std::move(r));
        }
        {
            SettingsMenuRow r;
            r.title = "元件名标签显隐";
            r.key = KEY_HOUSEHOLD_NAMES;
            r.items = {{"显示元件名", 1}, {"隐藏元件名", 0}};
            r.get = [](const AppState& s) { return s.display.household_names_shown != 0 ? 1 : 0; };
            r.set = [](AppState& s, int v) { s.display.household_names_shown = v; };
            r.setting_text = flag_setting_text;
            r.effect = SettingsEffect::Redraw;
            v.push_back(std::move(r));
        }
        return v;
    }();
    return rows;
}

}  // namespace vt
