// The frame every workbench window stands in, built and laid out once: the
// menu toolbar and the command toolbar above, the tool box and the paged
// component box on the left, the work area with its back canvas and note
// editor, the hint box below, and the place of the settings panel on the
// right. A workbench window describes itself (its frame's places, its
// command table, its box entries) and adds only what it alone has: its
// panel, its menus' own items, its clocks and what its commands do.
//
// The shell is a member of the window, not a base: the apparatus lab's
// window is a main window with a central widget, the boards' windows are
// plain windows, and the frame is the same in both. So the window's own
// close, resize and state-change handlers are one-line forwards to the
// shell, which runs them by the workbench's `WindowPolicy`.
//
// The shell is also the work area its workbench's handlers and controller
// talk to (WorkArea): the picture, the hint box, the pages of the settings
// panels, the tool controls and pointers, the note editor, message boxes and
// the clock, the same for every workbench.
#pragma once

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "workbench/drawing_pages.h"
#include "workbench/drawing_tools.h"
#include "workbench/side_windows.h"
#include "workbench/window_frame.h"
#include "workbench/work_area.h"

class QAction;
class QCloseEvent;
class QEvent;
class QLabel;
class QMenu;
class QObject;
class QTextEdit;
class QToolBar;
class QToolButton;
class QWidget;

namespace vt {

class CanvasWidget;
class NoteEditorBox;
class WorkbenchPanel;

// What a workbench window's settings panels report beyond the shell's share.
struct PanelWiring {
    DrawingPagesWiring drawing;
    // A colour picked on a colour bar.
    std::function<void(Colour)> colour_picked;
};

// Where the tool box's controls stand; the three radios one under another,
// BOX_BUTTON_HEIGHT apart, from the first.
struct ToolBoxPlaces {
    QRect bottom{};
    QRect top{};
    QRect first_radio{};
    QRect wire_swatch{};
};

// A workbench's frame as data: the places at the designed size and how the
// work area, the settings panel and the hint box follow the client size.
struct FrameGeometry {
    // The layout never goes below this client size.
    QSize smallest_client{};
    int menu_toolbar_height = 0;
    int command_toolbar_top = 0;
    int command_toolbar_height = 0;
    ToolBoxPlaces tool_box{};
    // The work area's top left; its size is the client size less the rooms.
    QPoint work_area{};
    int work_area_right_room = 0;
    int work_area_below_room = 0;
    // The settings panel: its left is the client width less `panel_from_right`,
    // its height the client height less `panel_below_room`.
    int panel_from_right = 0;
    int panel_top = 0;
    int panel_width = 0;
    int panel_below_room = 0;
    // The hint box: its top is the client height less `hint_from_bottom`,
    // its width the client width less `hint_right_room`.
    int hint_left = 0;
    int hint_from_bottom = 0;
    int hint_right_room = 0;
    int hint_height = 0;
    // The component box: its bottom label at `box_top`, as high as the
    // buttons that fit and `box_room` more; its title and its page label;
    // the buttons' left edge.
    int box_top = 0;
    int box_room = 0;
    QRect box_title{};
    QRect page_label{};
    int box_button_left = 0;
};

// The top of the frame as the apparatus lab's window has it, under toolbars
// 68 px high, and the household lab's window with it: the toolbars, the tool
// box (its wire swatch `swatch_width` wide) and the work area's corner.
constexpr FrameGeometry lab_frame_top(FrameGeometry own, int swatch_width) {
    own.menu_toolbar_height = 21;
    own.command_toolbar_top = 21;
    own.command_toolbar_height = 47;
    own.tool_box = {.bottom = QRect(0, 68, 83, 112),
                    .top = QRect(4, 71, 75, 22),
                    .first_radio = QRect(8, 97, 72, 24),
                    .wire_swatch = QRect(27, 170, swatch_width, 3)};
    own.work_area = QPoint(84, 69);
    return own;
}

// A board window's frame: what follows the client size does so alike on
// every board window (window_frame.h), as does the component box's height.
constexpr FrameGeometry board_frame(FrameGeometry own) {
    own.smallest_client = QSize(BOARD_MIN_WIDTH, BOARD_MIN_HEIGHT);
    own.work_area_right_room = BOARD_CANVAS_RIGHT_ROOM;
    own.work_area_below_room = BOARD_CANVAS_BELOW_ROOM;
    own.panel_from_right = BOARD_PANEL_FROM_RIGHT;
    own.panel_below_room = BOARD_PANEL_BELOW_ROOM;
    own.hint_left = 4;
    own.hint_from_bottom = BOARD_HINT_FROM_BOTTOM;
    own.hint_right_room = BOARD_HINT_RIGHT_ROOM;
    own.hint_height = BOARD_HINT_FROM_BOTTOM - 5;
    own.box_room = 36;
    return own;
}

// What a workbench's component box holds and does.
struct ComponentBoxEntries {
    std::size_t count = 0;
    // Makes the button at `position` (from 1); the shell connects its click.
    std::function<QToolButton*(int position)> make_button;
    // What the button showing an entry shows.
    std::function<BoxButtonFace(std::size_t entry)> face;
    // A button showing an entry was clicked.
    std::function<void(std::size_t entry)> chosen;
    // The page label's pictures (the texts "▼" and "▲" when empty).
    PageLabelFaces page_faces{};
};

// What a board does when its frame's own controls are used: the work area
// losing the focus, a left press on the hint box or on the wire swatch.
struct FrameEvents {
    std::function<void()> work_area_lost_focus;
    std::function<void()> hint_box_pressed;
    std::function<void()> wire_swatch_pressed;
};

// What closing a workbench window ends.
enum class ClosingEnds {
    // The window and its workbench: closing runs once, and a close asked for
    // after it is taken without asking again (the boards).
    Window,
    // The program: the window stays as it is until the program has gone, so
    // every close asked for is asked again and, when taken, ends it (the
    // apparatus lab).
    Program,
};

// How a workbench window takes the window system's close, resize and state
// changes: the same protocol for every workbench, its differences as values.
struct WindowPolicy {
    // Asked before the window closes (unsaved work offered for saving); false
    // keeps it open.
    std::function<bool()> may_close;
    // What closing does, once the close was taken.
    std::function<void()> closing;
    ClosingEnds ends = ClosingEnds::Window;
    // Lays the frame out for a client size.
    std::function<void(int client_width, int client_height)> lay_out;
    // A window made smaller than the frame's smallest client size grows back
    // to it (one side at a time, the height first) and is laid out when that
    // resize arrives.
    bool snap_to_smallest = false;
    // Minimised, the window keeps its layout; it is laid out again when
    // restored.
    bool wait_while_minimised = false;
};

class WindowShell final : public WorkArea {
public:
    // `window` is the workbench's window (the receiver of the controls'
    // connections), `client` the widget the frame's controls stand in,
    // `records` the workbench's (its tool, colour and drawing settings).
    WindowShell(QWidget* window, QWidget* client, const FrameGeometry& geometry, WorkbenchRecords& records);

    // The frame stands in another widget (a main window's central widget,
    // made after the shell); before anything is built.
    void set_client(QWidget* client) { client_ = client; }

    // ---- building, in this order -------------------------------------------------

    // The work area (mouse tracked, focused by a click) routing its mouse as
    // told, and the note editor over it.
    void build_work_area(const char* name, const QString& note_editor_name, CanvasMouse mouse);
    // Both toolbars from the workbench's command table.
    void build_toolbars(const ToolbarTable& table, const std::function<void(int)>& menu_clicked,
                        const std::function<void(int)>& command_clicked);
    // The menu the next title of the menu toolbar pops up, named `name`:
    // each item does the command of the command toolbar it names (an item
    // without text is a separator). The window adds its own items after.
    QMenu* add_menu(const char* title, const QString& name, std::span<const MenuCommand> items = {});
    void build_tool_box(const char* prefix, const std::function<void(Tool)>& chosen);
    // The component box's labels and page label (named `page_label_name`).
    void build_component_box(const QString& page_label_name, ComponentBoxEntries entries);
    void build_hint_box(const QString& name);
    // The window's settings panels (one, or twins that show the same page):
    // they turn their pages together, their note, arrow and pen pages are the
    // shell's drawing pages, and a press on any of their colour bars picks a
    // colour. Once the note editor stands.
    void attach_panels(std::vector<WorkbenchPanel*> panels, PanelWiring wiring);
    // The cursor a window shows for each tool pointer.
    void set_pointers(std::function<QCursor(ToolPointer)> cursor_of) { cursor_of_ = std::move(cursor_of); }

    // ---- layout ----------------------------------------------------------------------

    // Another description for the next layouts (the apparatus lab's wide panel).
    void set_geometry(const FrameGeometry& geometry) { geometry_ = geometry; }
    const FrameGeometry& geometry() const { return geometry_; }
    // The client size the frame is laid out at: never below the smallest.
    QSize laid_out_size(int client_width, int client_height) const;
    // Places the frame for a client size; `place_panel` places the settings
    // panel at its place, after the work area and before the hint box.
    void lay_out(int client_width, int client_height, const std::function<void(QRect)>& place_panel);
    // Fits the component box to the work area's height.
    void fit_component_box();

    // ---- the component box ----------------------------------------------------------

    // A press on the page label: the work area takes the focus and the box
    // turns to its other page.
    void turn_box_page();
    // Shows the box's current page again (after the current tool changed).
    void refresh_component_box();
    int box_page_offset() const { return box_page_offset_; }
    const std::vector<QToolButton*>& component_buttons() const { return box_buttons_; }
    QLabel* page_label() const { return page_label_; }
    const ComponentBoxLabels& box_labels() const { return box_labels_; }

    // ---- menus -------------------------------------------------------------------------

    // Pops up the menu of the menu toolbar's title at `index` (none out of range).
    void pop_up_menu(int index) const;
    // The menu items the window keeps for finding them by their text.
    std::vector<QAction*>& menu_actions() { return menu_actions_; }
    QAction* menu_action(const std::string& text) const;

    // ---- the work area, the hint box, the panels and the note editor ---------------------

    CanvasWidget* work_area() const { return work_area_; }
    NoteEditorBox* note_editor_box() const { return note_editor_; }
    QTextEdit* hint_box() const { return hint_box_; }
    const std::vector<WorkbenchPanel*>& panels() const { return panels_; }
    DrawingPages& drawing_pages() { return *drawing_pages_; }
    // A press at (x, y) of a colour bar: the colour of the strip there is
    // picked (nothing outside the strip).
    void pick_colour(int x, int y);
    const ToolBox& tool_box() const { return tool_box_; }
    QToolBar* menu_toolbar() const { return menu_toolbar_; }
    QToolBar* command_toolbar() const { return command_toolbar_; }
    const std::vector<QAction*>& command_actions() const { return command_actions_; }

    // The back canvas takes the work area's new size; true when it changed.
    bool fit_back_canvas(int width, int height);
    QImage front_image() const;

    // ---- WorkArea ----------------------------------------------------------------------------

    Canvas& back_canvas() override { return back_canvas_; }
    void present_back_canvas() override;
    void raise_note_editor() override;
    void draw_path_over_picture(const std::vector<Point>& points, int width, Colour colour,
                                DrawingOrigin origin) override;
    int work_area_width() const override;
    int work_area_height() const override;
    void show_hint(const std::string& text) override;
    std::string hint() const override;
    void show_settings_page(SettingsPage page) override;
    SettingsPage settings_page() const override;
    void show_current_colour() override;
    void show_tool(Tool tool, const ToolFace& face) override;
    NoteEditorControl& note_editor() override;
    Point open_note_editor(const NotePlacement& at, Colour text_colour) override;
    void resize_note_editor(int width, int height) override;
    Point focus_note_editor() override;
    NoteEditorMetrics measure_note_editor(const std::string& text) override;
    void message_box(const std::string& title, const std::string& text) override;
    long long now_ms() override;

    // The frame's share of a board window's event filter (the window installs
    // itself as the filter of the work area, the hint box's viewport, the page
    // label and the wire swatch). A left press on the page label turns the
    // box's page and one on the wire swatch is taken: both give true; the
    // focus leaving the work area and a left press on the hint box are
    // reported and passed on: false. Any other event is the window's: nothing.
    std::optional<bool> frame_event(QObject* watched, QEvent* event, const FrameEvents& events);

    // ---- close, resize and state changes ---------------------------------------------

    // The window's close, resize and state-change protocol; set once the
    // controls the layout places stand (no resize reaches a hidden window).
    void set_policy(WindowPolicy policy) { policy_ = std::move(policy); }
    // The window's closeEvent: asks (unless closing is under way), then takes
    // the close and runs what closing does. When closing ends the window, its
    // side windows close first, and closing runs once. True when taken.
    bool close_request(QCloseEvent* event);
    // Closing without asking, as when the window is deleted without a close:
    // runs what closing does unless it has run.
    void close_now();
    // Closes a window whose closing ends it, its unsaved work having been
    // offered for saving already (the program is ending): closing runs once
    // and the window's close is taken without asking.
    void close_unasked();
    // From the first close taken on (a window whose closing ends it): no
    // control reaches the workbench any more.
    bool closing() const { return closing_; }
    // The window's resizeEvent, after the base class's.
    void resized();
    // The window's changeEvent, before the base class's.
    void state_changed(QEvent* event);
    // The window's state before it was last minimised, and the window brought
    // back to it, shown, raised and focused.
    Qt::WindowStates last_window_state() const { return last_state_; }
    void bring_to_front();

    // ---- side windows ------------------------------------------------------------------

    SideWindows& side_windows() { return side_windows_; }

    // Called first in the window's destructor (after close_now where the
    // window's deletion closes it): closing() holds from here on, the side
    // windows go without their closing routines and the controls stop
    // reaching the window (release_window_controls).
    void release();

private:
    QCursor cursor_of(ToolPointer pointer) const;

    QWidget* window_;
    QWidget* client_;
    FrameGeometry geometry_;
    WorkbenchRecords& records_;
    Canvas back_canvas_;
    CanvasWidget* work_area_ = nullptr;
    NoteEditorBox* note_editor_ = nullptr;
    QTextEdit* hint_box_ = nullptr;
    QToolBar* menu_toolbar_ = nullptr;
    QToolBar* command_toolbar_ = nullptr;
    std::vector<QAction*> command_actions_;
    std::function<void(int)> command_clicked_;
    std::vector<QMenu*> menus_;
    std::vector<QAction*> menu_actions_;
    ToolBox tool_box_;
    ComponentBoxLabels box_labels_;
    QLabel* page_label_ = nullptr;
    ComponentBoxEntries entries_;
    std::vector<QToolButton*> box_buttons_;
    int box_page_offset_ = 0;
    std::vector<WorkbenchPanel*> panels_;
    std::unique_ptr<DrawingPages> drawing_pages_;
    std::function<void(Colour)> colour_picked_;
    std::function<QCursor(ToolPointer)> cursor_of_;
    // The panels are being turned to a page: their tab changes are not the user's.
    bool turning_pages_ = false;
    SideWindows side_windows_;
    WindowPolicy policy_;
    bool closing_ = false;
    // Not minimised (the layout follows the size), as far as the policy waits.
    bool restored_ = true;
    Qt::WindowStates last_state_ = Qt::WindowMaximized;
};

}  // namespace vt
