// The apparatus lab's main window: the work area with its back canvas, the
// tool box and component box on the left, the two settings panels on the
// right, the hint box below, the menu toolbar and the command toolbar above,
// the settings menus and the 100 ms timer 电机时钟.
//
// The window works on the AppState of the application object. It owns the
// apparatus lab's workbench, made with the window; its shell is the
// workbench's work area and the window the rest of its view
// (ApparatusView): what happens on the work area goes to the workbench, whose
// edit commit analyses, redraws, fills the panels and takes the snapshot; the
// file and window commands go to the application (ApparatusCommands).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apparatus/apparatus_view.h"
#include "apparatus/window/apparatus_commands.h"
#include "apparatus/window/settings_panel.h"
#include "core/workbench.h"
#include "platform/canvas.h"
#include "workbench/note_editor_box.h"
#include "workbench/settings_menus.h"
#include "workbench/window_frame.h"
#include "workbench/window_shell.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace vt {

class ApparatusWorkbench;
class CanvasWidget;
class SettingsFile;
struct PictureSet;

// Makes the window's workbench over the window; empty: the plain workbench.
// (The window's tests make one that counts the steps of its edit commit.)
using ApparatusWorkbenchMaker = std::function<std::unique_ptr<ApparatusWorkbench>(
    AppState& state, WorkArea& area, ApparatusView& view, SettingsFile& settings, const PictureSet& pictures)>;

// The entries of the component box, in box order: the 18 placeable kinds, then
// the annotation, arrow and pen tools.
const std::vector<Tool>& apparatus_component_box_entries();
// Caption shown on a component-box button.
std::string apparatus_box_caption(Tool entry);

// Designed client size of the main window and the work area's place in it.
inline constexpr int DESIGN_CLIENT_WIDTH = 842;
inline constexpr int DESIGN_CLIENT_HEIGHT = 621;

class ApparatusWindow : public QMainWindow, public ApparatusView {
    Q_OBJECT
public:
    // The settings file receives what the settings menus and controls choose;
    // the commands (the application) take the file and window commands. The
    // window makes its workbench last, once its controls stand. The state,
    // the settings file, the commands and the pictures outlive the window.
    ApparatusWindow(AppState& state, SettingsFile& settings, ApparatusCommands& commands,
                    const PictureSet& pictures, const ApparatusWorkbenchMaker& make_workbench = {},
                    QWidget* parent = nullptr);
    ~ApparatusWindow() override;

    AppState& state() { return state_; }
    // The workbench behind the work area.
    ApparatusWorkbench& workbench() { return *workbench_; }

    // --- the work area -----------------------------------------------------
    // The frame the lab stands in, and its work area: 实物前画板 over its
    // back canvas 实物后画板, the note editor, the hint box, the panels' pages.
    WindowShell& shell() { return shell_; }
    CanvasWidget* work_area();                           // 实物前画板
    QPlainTextEdit* note_editor_box() { return shell_.note_editor_box(); }  // 实物注释编辑框
    // The image shown on the work area (what a picture export saves).
    QImage front_image() const;

    // --- pictures ------------------------------------------------------------
    // colour_bar_bitmap, shown by the eight colour bars.
    void set_colour_bar_bitmap(const QImage& bitmap);
    // The pointer over the colour bars (the colour brush, whatever the tool).
    void set_colour_bar_cursor(const QCursor& cursor);
    // Button pictures of the component box, by entry; a missing picture leaves
    // the caption alone on the button.
    void set_component_box_pictures(const std::vector<QImage>& pictures);

    // --- routines of the lab -------------------------------------------------
    // Repaints the lab (through the workbench's commit, which also chooses
    // what the hint box shows).
    void redraw_apparatus_lab(bool rebuild_hint = false);
    void reset_apparatus_tool_state();
    void reset_apparatus_tool_to_select();
    void show_notice_and_reset_tool(const std::string& text) override;
    void set_flask_clock_display(int show) override;
    void set_large_meter_name_display(int show);
    void set_r_letter_slant(int slanted);
    void set_meter_zeroing_mode(int mode);
    void commit_note();
    void cancel_pending_canvas_operation();

    // The hint box 实物提示超级编辑框 shows the lab's hint text, filtered when
    // the circuit hints are hidden.
    void set_hint_text(const std::string& text);
    void refresh_hint_box();
    // Makes every menu check and tool control agree with the state (after
    // start-up has read the settings, and after undo restored display flags).
    void sync_controls_with_state() override;

    // --- panels --------------------------------------------------------------
    SettingsPanel* panel(int i) { return panels_[static_cast<std::size_t>(i)]; }
    // Page 0 of both panels.
    void clear_settings_panel() override;
    void show_component_in_settings_panel(int index) override;
    void disable_panel_fields(bool category, bool contact_position) override;
    // parameter_dialog_command is set and the parameter dialog opens modally
    // for the selected component; an accepted change is settled by the workbench.
    void open_parameter_dialog(ParameterCommand command) override;
    std::optional<ParameterCommand> parameter_dialog_command() const { return parameter_dialog_command_; }
    // The user finished typing in a value box: apply it or refuse it.
    void apply_panel_field(PanelField field, const std::string& text);

    // --- commands ------------------------------------------------------------
    // A button of 实物工具条 by its index (separators counted).
    void on_toolbar_clicked(int index);
    // A button of 菜单工具条: 0 pops up 文件, 1 设置, 2 帮助.
    void on_menu_toolbar_clicked(int index);
    QMenu* file_menu() { return file_menu_; }
    QMenu* settings_menu() { return settings_menu_; }
    QMenu* help_menu() { return help_menu_; }
    // A menu item by its text (for the tests and the board windows).
    QAction* menu_action(const std::string& text) const;

    // The window's last state other than minimised; the board windows restore it.
    Qt::WindowStates last_window_state() const { return shell_.last_window_state(); }
    void bring_to_front();
    // frame size minus client size, measured once the window is shown.
    int frame_delta_x() const;
    int frame_delta_y() const;

    // Places the controls for a client size (also called by resizing).
    void lay_out(int client_width, int client_height);
    // Whether the large settings panel suits a client size.
    static bool large_panel_suits(int client_width, int client_height);
    // Number of component-box buttons that fit beside a work area of this height.
    static int component_buttons_fitting(int work_area_height);

    // --- ApparatusUi and ApparatusView -----------------------------------------
    void reset_tool_state() override { reset_apparatus_tool_state(); }
    void reset_tool_to_select() override { reset_apparatus_tool_to_select(); }
    void destroy_instrument_window(InstrumentWindow which) override;
    void show_meter_in_dial_window(const std::string& meter_name) override;
    void open_multimeter_window() override;
    void show_resistance_box_window(const std::string& box_name) override;
    bool select_radio_checked() const override;
    Colour screen_colour_under_pointer() override;
    int random_int(int low, int high) override;
    void show_lamp_state_text(const std::string& text) override;
    SideWindows& side_windows() override { return shell_.side_windows(); }
    void focus_work_area() override;
    QRect work_area_on_screen() override;
    int main_window_top() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void build_toolbars();
    void build_menus();
    void build_tool_box();
    void build_component_box();
    void build_panels();
    void build_hint_box();
    void connect_panel(SettingsPanel* panel);
    void on_hint_box_double_clicked();
    void on_panel_field_edited(PanelField field, SettingsPanel* source);
    void on_question_box_double_clicked();
    void on_resistance_row_pressed();
    void write_setting(const std::string& key, const std::string& value);
    // A display setting chosen in its menu or elsewhere (the clock box of the
    // work area): the row of the settings table with the key takes the value.
    void choose_setting(std::string_view key, int value);
    void on_setting_changed(SettingsEffect effect);
    void fill_panel_from_component(int index);
    // The component the panel shows, null when the selection names none.
    Component* selected_component();
    // After an accepted change of component `index` (panel field or parameter
    // dialog): the workbench settles it (wires on moved clips, analysis or
    // redraw, panel, one snapshot).
    void settle_component_edit(int index, const EditResult& r);
    void lay_out_editor_events();

    // Menu actions that check one item of a group.
    QAction* add_choice(QMenu* menu, QActionGroup* group, const char* text);

    AppState& state_;
    SettingsFile& settings_;
    ApparatusCommands& commands_;
    // Made at the end of the constructor and never empty after it; it goes
    // first in the destructor, once the controls reach the window no more.
    std::unique_ptr<ApparatusWorkbench> workbench_;
    WindowShell shell_;
    QMenu* file_menu_ = nullptr;
    QMenu* settings_menu_ = nullptr;
    QMenu* help_menu_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;
    std::vector<QImage> box_pictures_;
    std::array<SettingsPanel*, 2> panels_{};
    QTimer* motor_timer_ = nullptr;
    QWidget* central_ = nullptr;
    std::string field_before_edit_[PANEL_FIELD_COUNT];
    std::optional<ParameterCommand> parameter_dialog_command_;
};

}  // namespace vt
