// The display settings menus of the workbenches, as rows of a table: each
// submenu sets one field, writes one key of the settings file and then lets
// its workbench show the change. Building, triggering and checking the items
// is the same for every row of every workbench.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workbench.h"

class QAction;
class QMenu;

namespace vt {

class SettingsFile;

// What a workbench does after a choice changed its field.
enum class SettingsEffect {
    Redraw,          // repaint the work area
    RedrawDiagram,   // repaint, and build an open simplified diagram again
    DialWindows,     // repaint the open dial windows
    FlaskClock,      // the clock starts afresh (unfrozen) and the lab is repainted
    Edit,            // the workbench's records follow the choice: an edit with its own undo step
};

struct SettingsMenuRow {
    std::string_view title;  // submenu caption
    std::string_view key;    // settings key written
    struct Item {
        std::string_view text;  // menu text
        int value;
    };
    std::vector<Item> items;
    std::function<int(const AppState&)> get;
    std::function<void(AppState&, int)> set;
    std::function<std::string(int)> setting_text;  // the key's text for a value
    SettingsEffect effect = SettingsEffect::Redraw;
};

// The apparatus lab's display menus, in menu order (the zeroing switch, which
// also takes an undo snapshot, is built by the window itself).
const std::vector<SettingsMenuRow>& apparatus_settings_menus();

// The schematic board's display menus: the component names (XSSHM) and the
// rheostats' "P" marks (XSPBS).
const std::vector<SettingsMenuRow>& schematic_settings_menus();

// The household lab's display menus: the naming of the supply conductors
// (XDYMM; an edit of the board, whose service entries are drawn with the
// naming's names) and the component names (XSJDM).
const std::vector<SettingsMenuRow>& household_settings_menus();

// Builds submenus for rows of the table and keeps their checks in step with
// the state. On a choice the row's field is set, its key written and
// `changed` called with the row's effect.
class SettingsMenus : public QObject {
public:
    using Changed = std::function<void(SettingsEffect)>;
    SettingsMenus(AppState& state, SettingsFile& settings, Changed changed, QObject* parent = nullptr);

    // Adds a submenu per row to `menu`, separated where `separator_after` holds a row index.
    void build(QMenu* menu, const std::vector<SettingsMenuRow>& rows, const std::vector<int>& separator_after = {});
    // Checks the item of each row that the state holds.
    void sync();
    // Applies item `value` of row `row` as if it were chosen.
    void choose(const SettingsMenuRow& row, int value);
    // The actions made, for finding items by their text.
    const std::vector<QAction*>& actions() const { return actions_; }

private:
    struct Built {
        const SettingsMenuRow* row;
        int value;
        QAction* action;
    };
    AppState& state_;
    SettingsFile& settings_;
    Changed changed_;
    std::vector<Built> built_;
    std::vector<QAction*> actions_;
};

}  // namespace vt
