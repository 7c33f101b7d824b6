// The frame every workbench window puts round its work area: the menu
// toolbar and the command toolbar above, the tool box and the component box
// on the left, the hint box below. Each window names the controls with its
// own prefix ("实物", "手绘", "家电") and answers their commands itself; the
// builders here make the controls alike, and the window shell
// (window_shell.h) builds and lays them out from the workbench's description.
//
// Connections are made with the window as their receiver, so that a window
// going away takes them with it (release_window_controls).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/toolbar_icons.h"

class QAction;
class QLabel;
class QMenu;
class QObject;
class QRadioButton;
class QTextEdit;
class QToolBar;
class QToolButton;
class QWidget;

namespace vt {

class CanvasWidget;

QColor to_qcolor(Colour c);

// ---- text of the hint box and the note editor --------------------------------------

// The program keeps "\r\n" between lines; the edit controls hold "\n".
QString display_lines(const std::string& text);
std::string program_lines(const QString& text);

// ---- the menu toolbar and its menus ------------------------------------------------

// The menu toolbar stands where a menu bar would: a press on a title calls
// `clicked` with the title's place (from 0).
QToolBar* build_menu_toolbar(QWidget* parent, const QString& name, std::span<const char* const> titles,
                             QObject* receiver, const std::function<void(int)>& clicked);
// Pops `menu` up under the menu toolbar's title at `index`.
void pop_up_menu_under(QToolBar* menu_toolbar, int index, QMenu* menu);

// A menu item that does what a command of the command toolbar does.
struct MenuCommand {
    const char* text;
    int toolbar_index;
};
// Adds the items to the menu, each calling `clicked` with its command, and
// keeps their actions in `actions`.
void add_menu_commands(QMenu* menu, std::span<const MenuCommand> items, QObject* receiver,
                       const std::function<void(int)>& clicked, std::vector<QAction*>& actions);
// The first of `actions` whose text is `text`, or null.
QAction* find_menu_action(const std::vector<QAction*>& actions, const std::string& text);

// ---- the command toolbar -------------------------------------------------------------

// A button of the command toolbar; its control name is the prefix and its index.
struct ToolbarCommand {
    int index;
    const char* caption;
    const char* tooltip;
    ToolbarIcon icon;
};
// The command toolbar, icons over captions, still empty.
QToolBar* build_command_toolbar(QWidget* parent, const QString& name);
// Adds the buttons, a separator before command 6 and before command 10; a press
// calls `clicked` with the command's index. Returns the actions by index (12
// places, null where no command stands).
std::vector<QAction*> add_toolbar_commands(QToolBar* toolbar, const QString& name_prefix,
                                           std::span<const ToolbarCommand> commands, QObject* receiver,
                                           const std::function<void(int)>& clicked);

// A board's command table: the titles of its menu toolbar and the buttons of
// its command toolbar. The toolbars take their names from the prefix:
// "<prefix>菜单工具条", "<prefix>工具条" and its buttons "<prefix>工具条按钮<index>".
struct ToolbarTable {
    const char* prefix;
    std::span<const char* const> menu_titles;
    std::span<const ToolbarCommand> commands;
    // The command toolbar opens with a separator.
    bool opening_separator = false;
    // The menu toolbar's own name, where it is not "<prefix>菜单工具条".
    const char* menu_toolbar_name = nullptr;
    // The command toolbar and its buttons follow the mouse, and a move over
    // them ends a pending gesture of the work area.
    bool ends_gesture_on_move = false;
};
struct WindowToolbars {
    QToolBar* menu = nullptr;
    QToolBar* commands = nullptr;
    std::vector<QAction*> actions;  // by index, as add_toolbar_commands gives them
};
// Builds both toolbars of a workbench window from its table, the menu toolbar
// first, in `parent` (the window itself when none): a title pressed calls
// `menu_clicked` with its place, a button `command_clicked` with its index.
WindowToolbars build_window_toolbars(QWidget* window, const ToolbarTable& table,
                                     const std::function<void(int)>& menu_clicked,
                                     const std::function<void(int)>& command_clicked, QWidget* parent = nullptr);

// ---- the tool box ----------------------------------------------------------------------

// The tool box: its two labels, the radios 选择, 删除 and 导线 (named
// "<prefix>_选择" ...) and the wire colour's swatch under them ("<prefix>导线标签").
struct ToolBox {
    QLabel* bottom = nullptr;
    QLabel* top = nullptr;
    QRadioButton* select = nullptr;
    QRadioButton* erase = nullptr;
    QRadioButton* wire = nullptr;
    QLabel* wire_swatch = nullptr;

    // The radio of the tool checked, the others not (none checked with `none`).
    void show_tool(Tool tool, bool none = false) const;
    void show_colour(Colour c) const;
};
// A click on a radio calls `chosen` with its tool.
ToolBox build_tool_box(QWidget* parent, const char* prefix, QObject* receiver,
                       const std::function<void(Tool)>& chosen);

// ---- the component box -------------------------------------------------------------

// Where the box's buttons stand: the first at this height, one under another.
inline constexpr int BOX_BUTTON_TOP = 220;
inline constexpr int BOX_BUTTON_HEIGHT = 24;
inline constexpr int BOX_BUTTON_WIDTH = 77;

// The tools of a workbench's component box in box order, and an entry's caption.
const std::vector<Tool>& component_box_tools(LabType lab);
std::string component_box_caption(LabType lab, Tool entry);

struct ComponentBoxLabels {
    QLabel* bottom = nullptr;
    QLabel* top = nullptr;
};
ComponentBoxLabels build_component_box_labels(QWidget* parent);
// The label that pages the box, showing "▼" (first page) or "▲"; hidden until
// the box is too short for its entries.
QLabel* build_page_label(QWidget* parent, const QString& name);

// Buttons of the box beside a work area of this height: at least one, a
// window too low for the box still pages through it.
int box_buttons_fitting(int work_area_height, int entries);
// Deletes buttons from the end, or makes and shows new ones with `make`
// (given the new button's position, from 1), until `count` remain.
void fit_box_buttons(std::vector<QToolButton*>& buttons, int count,
                     const std::function<QToolButton*(int position)>& make);
// Puts the buttons one under another at `left`.
void stack_box_buttons(const std::vector<QToolButton*>& buttons, int left);
// A button of the box with its caption beside its picture.
QToolButton* make_box_button(QWidget* parent, const QString& name, QSize icon_size);
// What a button of the box shows for its entry; without an icon it keeps the
// one it has.
struct BoxButtonFace {
    QString caption;
    std::optional<QIcon> icon;
    bool checked = false;
};
// Shows the box's page from `page_offset` on: each button shows the face of
// its entry (caption also as its tip); buttons past the last entry hide.
void show_box_page(const std::vector<QToolButton*>& buttons, int page_offset, std::size_t entries,
                   const std::function<BoxButtonFace(std::size_t entry)>& face);
// The entry (from 0) that the button at `position` (from 1) shows on the page
// from `page_offset` on; none past the last entry.
std::optional<std::size_t> box_entry_at(int position, int page_offset, std::size_t entries);
// What the page label shows on the first page (pointing down) and on the
// second (pointing up): the texts "▼" and "▲", or the workbench's own
// pictures for them.
struct PageLabelFaces {
    QPixmap down;
    QPixmap up;
};
// After the box was fitted: the page label shows while the buttons hold
// fewer than the entries. Returns the new page offset: a box on its second
// page keeps showing the last entries; a box that holds them all has one page
// (and its hidden label points down again).
int fit_page_label(QLabel* page_label, int fit, int entries, int page_offset, const PageLabelFaces& faces = {});
// A press on the page label: turns to the other page. Returns the new offset.
int turn_box_page(QLabel* page_label, int page_offset, int entries, int buttons, const PageLabelFaces& faces = {});

// ---- the size of the board windows ---------------------------------------------------

// The schematic board and the household lab follow their size alike. Their
// forms are 850 × 655 and may not be made smaller than 840 × 648; in client
// terms, with the frame the layout counts taken off, that is a client area
// designed at 847 × 650 and never smaller than 837 × 643. The work area is
// as much narrower and lower than the client area on both, so at the same
// size both boards show the same grid (621 × 502 as designed).
inline constexpr int BOARD_DESIGN_WIDTH = 847;
inline constexpr int BOARD_DESIGN_HEIGHT = 650;
inline constexpr int BOARD_MIN_WIDTH = 837;
inline constexpr int BOARD_MIN_HEIGHT = 643;
inline constexpr int BOARD_CANVAS_RIGHT_ROOM = 226;  // work area width = client width - this
inline constexpr int BOARD_CANVAS_BELOW_ROOM = 148;  // work area height = client height - this
inline constexpr int BOARD_PANEL_FROM_RIGHT = 140;   // the settings tab's left = client width - this
inline constexpr int BOARD_PANEL_BELOW_ROOM = 143;   // its height = client height - this
inline constexpr int BOARD_HINT_FROM_BOTTOM = 77;    // the hint box's top = client height - this
inline constexpr int BOARD_HINT_RIGHT_ROOM = 15;     // its width = client width - this

// ---- the hint box and the work area ---------------------------------------------

QTextEdit* build_hint_box(QWidget* parent, const QString& name);
// Shows the text (with the program's line breaks), leaving the box alone when
// it shows it already.
void show_hint_text(QTextEdit* hint_box, const std::string& text);

// What the work area's mouse does: `active` says whether the window takes
// events at all; a handler left empty ignores its event. The second press of
// a right double click is an ordinary right press.
struct CanvasMouse {
    std::function<bool()> active;
    std::function<void(int x, int y)> left_pressed;
    std::function<void(int x, int y)> left_released;
    std::function<void(int x, int y)> right_pressed;
    std::function<void(int x, int y)> right_released;
    std::function<void(int x, int y)> double_clicked;
    std::function<void(int x, int y)> moved;
};
void route_canvas_mouse(CanvasWidget* canvas, CanvasMouse mouse);

// Called first in a window's destructor: the controls are destroyed after the
// window's own members, and nothing they report on their way out (a lost
// focus, a finished edit) may reach the window. The canvas's handlers are
// dropped (when there is one), and every child's connections to the window
// and its event filter.
void release_window_controls(QWidget* window, CanvasWidget* canvas);

}  // namespace vt
