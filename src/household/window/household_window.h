// The household lab's window 家庭电路: the work area 家电前画板 over its back
// canvas, the tool box and the component box on the left, the settings tab
// 家电选择夹 on the right, the hint box below, the menu toolbar and the command
// toolbar above, and the 150 ms energy-meter clock 电能表时钟.
//
// The window owns the household workbench; its shell is the workbench's work
// area and the window the rest of its view (HouseholdView): what happens on
// the board goes to the workbench, whose edit commit analyses, redraws, fills
// the component page and takes the snapshot. The commands that reach other
// windows go to the application (HouseholdCommands).
//
// Closing the window, by its toolbar or its frame, discards the household
// board and its history and deletes the window later, from the event loop:
// nothing that runs while it goes touches a widget that is gone.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/workbench.h"
#include "household/household_view.h"
#include "platform/canvas.h"
#include "workbench/window_frame.h"
#include "workbench/window_shell.h"

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace vt {

class CanvasWidget;
class NoteEditorBox;
class ExperimentFiles;
class HouseholdPanel;
class HouseholdWorkbench;
class SettingsFile;
class SettingsMenus;

// What the household window asks of the application.
class HouseholdCommands {
public:
    virtual ~HouseholdCommands() = default;
    // Opens the schematic board's window beside this one.
    virtual void open_schematic_board() = 0;
    // Brings the main window (the apparatus lab) to the front.
    virtual void show_main_window() = 0;
    virtual void help() = 0;
    // The key the experiment files are enciphered with.
    virtual std::string cipher_key() const = 0;
    // The window is closing: it will be deleted from the event loop.
    virtual void household_window_closing() = 0;
};

// The window's client size as designed and its smallest size, those of
// every board window; the controls follow the client size.
inline constexpr int HOUSEHOLD_DESIGN_WIDTH = BOARD_DESIGN_WIDTH;
inline constexpr int HOUSEHOLD_DESIGN_HEIGHT = BOARD_DESIGN_HEIGHT;
inline constexpr int HOUSEHOLD_MIN_WIDTH = BOARD_MIN_WIDTH;
inline constexpr int HOUSEHOLD_MIN_HEIGHT = BOARD_MIN_HEIGHT;
// Component-box buttons: the box holds 14 entries.
inline constexpr int HOUSEHOLD_BOX_ENTRIES = 14;

class HouseholdWindow : public QWidget, public HouseholdView {
    Q_OBJECT
public:
    // The window builds its workbench on the household records of `state`.
    HouseholdWindow(AppState& state, SettingsFile& settings, HouseholdCommands* commands, QWidget* parent = nullptr);
    ~HouseholdWindow() override;

    HouseholdWorkbench& workbench() { return *workbench_; }
    // The frame and work area: 家电前画板, the tool box, the component box
    // with its page label 家电上下标签, the hint box, the toolbars.
    WindowShell& shell() { return shell_; }
    CanvasWidget* work_area() { return shell_.work_area(); }
    NoteEditorBox* note_editor_box() { return shell_.note_editor_box(); }  // 家电注释编辑框
    HouseholdPanel* panel() { return panel_; }                    // 家电选择夹
    QTimer* meter_clock() { return meter_clock_; }                // 电能表时钟
    // The image shown on the work area (what a picture export saves).
    QImage front_image() const;
    // True once the window has been closed and waits to be deleted.
    bool closing() const { return shell_.closing(); }

    // --- pictures handed over by the application ------------------------------------
    // colour_bar_bitmap, shown by the five colour bars.
    void set_colour_bar_bitmap(const QImage& bitmap);

    // --- commands --------------------------------------------------------------------------
    // A button of 家电工具条 by its index (separators counted).
    void on_toolbar_clicked(int index);
    // A button of 家电菜单工具条: 0 pops up 文件&F, 1 帮助&H.
    void on_menu_toolbar_clicked(int index);
    QMenu* file_menu() { return file_menu_; }
    QMenu* help_menu() { return help_menu_; }
    // A menu item by its text.
    QAction* menu_action(const std::string& text) const { return shell_.menu_action(text); }
    // Open: asks for a file; the board and its history change only when a
    // household file was read. Save: true when saved.
    bool open_file();
    bool open_file_at(const std::string& path);
    // Whether the board may be thrown away now: with unsaved changes the user
    // saves, discards or cancels.
    bool may_discard_board();
    bool save_file();
    bool save_file_at(const std::string& path);
    void export_picture();

    // --- tools and box ---------------------------------------------------------------------------
    QRadioButton* select_radio() { return shell_.tool_box().select; }
    QRadioButton* delete_radio() { return shell_.tool_box().erase; }
    QRadioButton* wire_radio() { return shell_.tool_box().wire; }
    const std::vector<QToolButton*>& component_buttons() const { return shell_.component_buttons(); }
    QLabel* page_label() { return shell_.page_label(); }
    int box_page() const { return shell_.box_page_offset(); }
    // A press on the page label 家电上下标签.
    void on_page_label_pressed();
    // The number of box buttons that fit beside a work area of that height (1 .. 14).
    static int component_buttons_fitting(int work_area_height);

    // Places the controls for a client size.
    void lay_out(int client_width, int client_height);
    // As many box buttons as fit beside the work area (at least one); the
    // page label shows when not all 14 fit.
    void fit_component_box();

    // --- HouseholdView ------------------------------------------------------------------------------
    void draw_on_front(Point from, Point to, int width, Colour colour) override;
    void show_component_in_settings_panel(int index) override;
    void clear_settings_panel() override;
    void set_pen_pointer(PenCursor pen) override;
    void show_big_pen_picture(bool big) override;
    bool big_pen_picture_shown() const override;
    void phase_naming_restored() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_toolbars();
    void build_menus();
    void build_tool_box();
    void build_component_box();
    void build_panel();
    void build_hint_box();
    void build_work_area();
    void apply_settings_at_creation();
    void on_setting_changed(int effect);
    void write_setting(std::string_view key, const std::string& value);
    void on_name_pressed();
    // What closing does: the clock stops, the board goes and the window is
    // deleted from the event loop.
    void on_closing();

    AppState& state_;
    SettingsFile& settings_;
    HouseholdCommands* commands_;
    std::unique_ptr<HouseholdWorkbench> workbench_;
    std::unique_ptr<ExperimentFiles> files_;
    WindowShell shell_;
    QMenu* file_menu_ = nullptr;
    QMenu* help_menu_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;
    HouseholdPanel* panel_ = nullptr;
    QTimer* meter_clock_ = nullptr;
};

}  // namespace vt
