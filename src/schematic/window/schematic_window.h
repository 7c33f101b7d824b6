// The schematic board's window, 电路图手绘板: the menu toolbar and the command
// toolbar above, the tool box and the paged component box on the left, the
// work area 手绘前画板 with its back canvas and note editor, the settings
// tab 手绘选择夹 on the right and the hint box below. Its shell is the work
// area of the board's controller (SchematicWorkbench) and the window shows
// the controller's component page: what happens on the work area goes to the
// controller; the files, undo and pictures are done here through
// the shared file commands; the main window, the diagram and the help go to
// the application (SchematicCommands).
//
// Closing the window (its close button or its frame) discards the board and
// its history; the window is deleted once the event that closed it has
// finished, and from then on no control reaches the controller.
#pragma once

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/workbench.h"
#include "platform/canvas.h"
#include "schematic/schematic_workbench.h"
#include "schematic/window/schematic_commands.h"
#include "workbench/settings_menus.h"
#include "workbench/window_frame.h"
#include "workbench/window_shell.h"

class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace vt {

class CanvasWidget;
class ExperimentFiles;
class NoteEditorBox;
class SchematicPanel;
class SettingsFile;

// The pictures the window shares with the other workbenches: the colour strip
// of the colour bars and the tool pointers.
struct SchematicWindowPictures {
    QImage colour_bar;     // 130 x 24
    QCursor select_hand = QCursor(Qt::PointingHandCursor);
    QCursor colour_brush = QCursor(Qt::PointingHandCursor);
    QCursor eraser = QCursor(Qt::ForbiddenCursor);
};

// The component box: the 14 kinds and the note, arrow and pen tools, in box order.
const std::vector<Tool>& schematic_component_box_entries();
std::string schematic_box_caption(Tool entry);

// The window's client size as designed and its smallest size, those of
// every board window; the controls follow the client size.
inline constexpr int SCHEMATIC_DESIGN_WIDTH = BOARD_DESIGN_WIDTH;
inline constexpr int SCHEMATIC_DESIGN_HEIGHT = BOARD_DESIGN_HEIGHT;
inline constexpr int SCHEMATIC_MIN_WIDTH = BOARD_MIN_WIDTH;
inline constexpr int SCHEMATIC_MIN_HEIGHT = BOARD_MIN_HEIGHT;

class SchematicWindow : public QWidget, public ComponentPanelView {
    Q_OBJECT
public:
    // Creates the window and its controller over state.schematic (marked
    // open); the settings file gives the board's display and arrow settings.
    SchematicWindow(AppState& state, SettingsFile& settings, SchematicCommands& commands,
                    const SchematicWindowPictures& pictures);
    ~SchematicWindow() override;

    SchematicWorkbench& workbench() { return *workbench_; }
    SchematicPanel* panel() { return panel_; }
    // The frame: the work area 手绘前画板, the note editor 手绘注释编辑框, the
    // hint box 手绘提示超级编辑框, the component box with its page label 手绘上下标签.
    WindowShell& shell() { return shell_; }
    CanvasWidget* work_area() { return shell_.work_area(); }
    NoteEditorBox* note_editor_box() { return shell_.note_editor_box(); }
    QTextEdit* hint_box() { return shell_.hint_box(); }
    QLabel* page_label() { return shell_.page_label(); }
    const std::vector<QToolButton*>& component_buttons() const { return shell_.component_buttons(); }
    int box_page_offset() const { return shell_.box_page_offset(); }
    QMenu* file_menu() { return file_menu_; }
    QMenu* help_menu() { return help_menu_; }
    // A menu item by its text.
    QAction* menu_action(const std::string& text) const { return shell_.menu_action(text); }
    // The picture of the work area, as exported.
    QImage front_image() const;

    // --- commands ------------------------------------------------------------------
    // A button of 手绘工具条 by its index (1 new, 2 open, 3 save, 4 undo,
    // 6 picture, 7 diagram, 8 main window, 10 help, 11 close).
    void on_toolbar_clicked(int index);
    // A button of 手绘菜单工具条: 0 pops up 文件, 1 帮助.
    void on_menu_toolbar_clicked(int index);
    // Opens the experiment file at `path` in the board; on failure the user
    // is told and the board and its history stay as they were.
    bool open_file_at(const std::string& path);
    // The same with the text already read from the file at `path` (the
    // command line): refused with a message when it is not a board's text.
    bool open_text(const std::string& path, const std::string& text);
    bool save_file_at(const std::string& path);
    // Before the board is thrown away (new, open, closing): with unsaved
    // changes the user saves them, discards them or cancels. True when the
    // board may go.
    bool may_discard_board();

    // --- the component box and the panel ------------------------------------------------
    void on_page_label_pressed();
    void on_grid_icon_double_clicked();
    // The name box was pressed: the parameter dialog renames the selected symbol.
    void rename_selected();

    // Places the controls for a client size and fits the component box to it.
    void lay_out(int client_width, int client_height);
    // Buttons of the component box that fit beside a work area of this height.
    static int component_buttons_fitting(int work_area_height);

    // --- ComponentPanelView: the component page of 手绘选择夹 ------------------------------
    void show_component_in_settings_panel(int index) override;
    void clear_settings_panel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_toolbars();
    void build_menus();
    void build_tool_box();
    void build_component_box();
    void build_panel();
    void build_hint_box();
    void read_board_settings();
    void init_annotation_font();
    void on_setting_changed(SettingsEffect effect);

    AppState& state_;
    SettingsFile& settings_;
    SchematicCommands& commands_;
    SchematicWindowPictures pictures_;
    std::unique_ptr<SchematicWorkbench> workbench_;
    std::unique_ptr<ExperimentFiles> files_;
    WindowShell shell_;
    QMenu* file_menu_ = nullptr;
    QMenu* help_menu_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;
    std::vector<QIcon> box_icons_;
    SchematicPanel* panel_ = nullptr;
};

}  // namespace vt
