/*
 * Holds a table of display-setting rows for each of three workbenches and SettingsMenus, which
 * turns rows into checkable submenus. Each table is built once, on first call, into a
 * function-local static that is never modified afterwards. Row addresses therefore stay valid for
 * the pointers in built_ and the references captured by the menu lambdas. A choice flows through
 * choose: the row's setter changes AppState, its setting_text is written under its key, sync
 * refreshes every check, and the changed callback receives the row's effect.
 */
#include "workbench/settings_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/settings.h"
#include "platform/qt_text.h"
#include "platform/settings_file.h"

namespace vt {

namespace {

// A row for a yes/no field of the display settings: its items are 0 (no) and 1 (yes).
SettingsMenuRow flag_row(std::string_view title, std::string_view key, std::string_view off, std::string_view on,
                         bool DisplaySettings::*field, std::string (*text)(bool),
                         SettingsEffect effect = SettingsEffect::Redraw, bool on_first = false) {
    // A pointer-to-member lets one builder serve every bool field of DisplaySettings.
    SettingsMenuRow r;
    r.title = title;
    r.key = key;
    // on_first only reorders the menu; the values stay fixed, so "on" is always 1 whichever item
    // comes first.
    r.items = on_first ? std::vector<SettingsMenuRow::Item>{{on, 1}, {off, 0}}
                       : std::vector<SettingsMenuRow::Item>{{off, 0}, {on, 1}};
    // get maps the bool to 0 or 1; set treats any nonzero value as true.
    r.get = [field](const AppState& s) { return s.display.*field ? 1 : 0; };
    r.set = [field](AppState& s, int v) { s.display.*field = v != 0; };
    r.setting_text = [text](int v) { return text(v != 0); };
    r.effect = effect;
    return r;
}

}  // namespace

const std::vector<SettingsMenuRow>& apparatus_settings_menus() {
    // The lambda runs only on the first call, and later calls return the same vector.
    static const std::vector<SettingsMenuRow> rows = [] {
        std::vector<SettingsMenuRow> v;
        {
            SettingsMenuRow r;
            r.title = "元件标签显示";
            r.key = KEY_LABEL_DISPLAY;
            // The items' values are the LabelDisplay choices, in the menu's order.
            const std::pair<LabelDisplay, std::string_view> choices[] = {
                {LabelDisplay::AllShown, LABELS_ALL_SHOWN},
                {LabelDisplay::SourcesHidden, LABELS_SOURCES_HIDDEN},
                {LabelDisplay::AllHidden, LABELS_ALL_HIDDEN},
            };
            // Item values are the enum's cast values, not menu positions, so sync checks the item
            // equal to static_cast<int>(label_display).
            for (const auto& [choice, text] : choices) r.items.push_back({text, static_cast<int>(choice)});
            r.get = [](const AppState& s) { return static_cast<int>(s.display.label_display); };
            r.set = [](AppState& s, int i) { s.display.label_display = static_cast<LabelDisplay>(i); };
            r.setting_text = [](int i) { return label_display_setting_text(static_cast<LabelDisplay>(i)); };
            v.push_back(std::move(r));
        }
        v.push_back(flag_row("元件标签大小", KEY_LARGE_LABELS, "小字标签", "大字标签", &DisplaySettings::large_labels,
                             large_labels_setting_text));
        {
            SettingsMenuRow r;
            r.title = "导线粗细";
            r.key = KEY_WIRE_WIDTH;
            // The values are the wire widths themselves (3 to 6), stored directly; a width outside
            // this set leaves no item checked.
            r.items = {{"细导线", 3}, {"中导线", 4}, {"粗导线", 5}, {"特粗导线", 6}};
            r.get = [](const AppState& s) { return s.apparatus.wire_width; };
            r.set = [](AppState& s, int w) { s.apparatus.wire_width = w; };
            r.setting_text = wire_width_setting_text;
            v.push_back(std::move(r));
        }
        v.push_back(flag_row("电源短路显示", KEY_SHORT_CIRCUIT_TEXT, "显示火焰和文字提示", "只显示文字提示",
                             &DisplaySettings::short_circuit_text_only, flag_setting_text));
        v.push_back(flag_row("灯泡烧坏效果", KEY_BURNT_LAMP_UNCHANGED, "烧坏后灯泡发黑", "烧坏后灯泡不变",
                             &DisplaySettings::burnt_lamp_unchanged, flag_setting_text));
        {
            SettingsMenuRow r;
            r.title = "变阻器字母标识";
            r.key = KEY_RHEOSTAT_MARKS;
            // The values 0 to 2 are stored as the rheostat_marks number and written as a plain
            // number.
            r.items = {{"不标字母", 0}, {"只标滑片P", 1}, {"标P、A、B、C、D", 2}};
            r.get = [](const AppState& s) { return s.display.rheostat_marks; };
            r.set = [](AppState& s, int m) { s.display.rheostat_marks = m; };
            r.setting_text = number_setting_text;
            v.push_back(std::move(r));
        }
        // Passing true puts "R字母倾斜" (value 1) above "R字母正体" (value 0).
        v.push_back(flag_row("电阻标签R字体", KEY_R_LETTER_SLANT, "R字母正体", "R字母倾斜",
                             &DisplaySettings::r_letter_slant, r_letter_slant_setting_text,
                             SettingsEffect::RedrawDiagram, true));
        v.push_back(flag_row("烧瓶计时钟", KEY_FLASK_CLOCK, "不显示时钟", "通电显示时钟",
                             &DisplaySettings::flask_clock_shown, flask_clock_setting_text, SettingsEffect::FlaskClock,
                             true));
        v.push_back(flag_row("放大表盘表名", KEY_LARGE_METER_NAME, "隐藏大字表名", "显示大字表名",
                             &DisplaySettings::large_meter_name_shown, flag_setting_text, SettingsEffect::DialWindows,
                             true));
        return v;
    }();
    return rows;
}

const std::vector<SettingsMenuRow>& schematic_settings_menus() {
    static const std::vector<SettingsMenuRow> rows = [] {
        std::vector<SettingsMenuRow> v;
        v.push_back(flag_row("元件名标签显隐", KEY_SCHEMATIC_NAMES, "隐藏元件名", "显示元件名",
                             &DisplaySettings::schematic_names_shown, flag_setting_text, SettingsEffect::Redraw, true));
        v.push_back(flag_row("动触头标识显隐", KEY_SCHEMATIC_P_MARKS, "隐藏标识P", "显示标识P",
                             &DisplaySettings::schematic_p_marks_shown, flag_setting_text));
        return v;
    }();
    return rows;
}

const std::vector<SettingsMenuRow>& household_settings_menus() {
    static const std::vector<SettingsMenuRow> rows = [] {
        std::vector<SettingsMenuRow> v;
        // Putting on first shows "相线、中性线、保护线" above "火线、零线、地线".
        v.push_back(flag_row("电源线命名习惯", KEY_PHASE_NAMING, "火线、零线、地线", "相线、中性线、保护线",
                             &DisplaySettings::phase_naming, phase_naming_setting_text, SettingsEffect::Edit, true));
        v.push_back(flag_row("元件名标签显隐", KEY_HOUSEHOLD_NAMES, "隐藏元件名", "显示元件名",
                             &DisplaySettings::household_names_shown, flag_setting_text, SettingsEffect::Redraw, true));
        return v;
    }();
    return rows;
}

// `changed` may be empty; choose skips it then.
SettingsMenus::SettingsMenus(AppState& state, SettingsFile& settings, Changed changed, QObject* parent)
    : QObject(parent), state_(state), settings_(settings), changed_(std::move(changed)) {}

void SettingsMenus::build(QMenu* menu, const std::vector<SettingsMenuRow>& rows,
                          const std::vector<int>& separator_after) {
    // A separator follows row i for each time i appears in separator_after; an index beyond the
    // last row adds none.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SettingsMenuRow& row = rows[i];
        QMenu* sub = menu->addMenu(to_qstring(std::string(row.title)));
        // The group is owned by the submenu and is exclusive by default, so at most one item per
        // submenu is checked.
        auto* group = new QActionGroup(sub);
        for (const SettingsMenuRow::Item& item : row.items) {
            QAction* a = sub->addAction(to_qstring(std::string(item.text)));
            a->setCheckable(true);
            group->addAction(a);
            const int value = item.value;
            // `row` is captured by reference, so the rows vector must outlive this object; the
            // static tables do.
            connect(a, &QAction::triggered, this, [this, &row, value] { choose(row, value); });
            // built_ accumulates across build calls, so a single sync updates every menu built by
            // this object.
            built_.push_back({&row, value, a});
            actions_.push_back(a);
        }
        for (int s : separator_after)
            if (s == static_cast<int>(i)) menu->addSeparator();
    }
    // Checks the items that match the current state as soon as the menu exists.
    sync();
}

void SettingsMenus::choose(const SettingsMenuRow& row, int value) {
    // The state changes before the write, the sync and the callback, so the callback sees both the
    // new value and the updated checks.
    row.set(state_, value);
    settings_.write(std::string(row.key), row.setting_text(value));
    sync();
    if (changed_) changed_(row.effect);
}

void SettingsMenus::sync() {
    // Uses exact equality: a state value that matches no item leaves every item of that submenu
    // unchecked.
    for (const Built& b : built_) b.action->setChecked(b.row->get(state_) == b.value);
}

}  // namespace vt
