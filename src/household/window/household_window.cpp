/*
 * Builds and runs the household lab window. A window shell lays out the work area, toolbars,
 * menus, tool box, component box, settings panel and hint box. Unless the shell is closing, each
 * control's event goes to a HouseholdWorkbench that owns the board and its edit cycle. The window
 * in turn serves that workbench as its HouseholdView: it draws on the front canvas, fills the
 * settings panel and swaps the test-pen pointers and pictures. ExperimentFiles handles opening and
 * saving, a QTimer drives the energy-meter clock, and closing passes through the shell's policy to
 * on_closing, which discards the board and deletes the window.
 */
#include "household/window/household_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "catalogue/kinds.h"
#include "catalogue/parameters.h"
#include "core/experiment_file.h"
#include "core/kinds.h"
#include "core/settings.h"
#include "household/analysis/meter_clock.h"
#include "household/household_workbench.h"
#include "household/window/household_panel.h"
#include "platform/canvas_widget.h"
#include "platform/cursor_size.h"
#include "platform/draw_helpers.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/settings_file.h"
#include "workbench/drawing_tools.h"
#include "workbench/file_commands.h"
#include "workbench/note_editor_box.h"
#include "workbench/parameter_dialog.h"
#include "workbench/settings_menus.h"
#include "workbench/toolbar_icons.h"
#include "workbench/window_frame.h"

namespace vt {

namespace {

// The lab's frame: the toolbars, the tool box and the work area's place as
// on the main window; the work area's size, the settings tab and the hint box
// follow the client size as on every board window.
constexpr FrameGeometry HOUSEHOLD_FRAME = board_frame(lab_frame_top(
    {
        .panel_top = 63,
        .panel_width = 136,
        .box_top = 188,
        .box_title = QRect(4, 193, 75, 22),
        .page_label = QRect(58, 192, 23, 24),
        .box_button_left = 4,
    },
    30));

// Copied once, on first use, into a function-local static, so each call returns the same vector.
// The face and chosen callbacks index it with the same entry numbers the shell passes.
const std::vector<BoxEntry>& box_entries() {
    static const std::vector<BoxEntry> entries = [] {
        const auto box = component_box(LabType::Household);
        return std::vector<BoxEntry>(box.begin(), box.end());
    }();
    return entries;
}

}  // namespace

// ---- construction ---------------------------------------------------------------------

HouseholdWindow::HouseholdWindow(AppState& state, SettingsFile& settings, HouseholdCommands* commands,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      settings_(settings),
      commands_(commands),
      shell_(this, this, HOUSEHOLD_FRAME, state.household) {
    // The window's object name and title are the same text.
    setObjectName(QStringLiteral("家庭电路"));
    setWindowTitle(QStringLiteral("家庭电路"));
    setAutoFillBackground(true);
    {
        // A flat grey-blue window background, filled automatically because setAutoFillBackground
        // is on.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(226, 231, 236));
        setPalette(pal);
    }
    // All controls are built before the workbench exists. Their callbacks check shell_.closing(),
    // some also check workbench_, and eventFilter returns early while workbench_ is still null.
    build_work_area();
    build_toolbars();
    build_menus();
    build_tool_box();
    build_component_box();
    build_panel();
    build_hint_box();
    // The lab's own brush and eraser; the select tool's hand is the window system's.
    shell_.set_pointers([](ToolPointer pointer) {
        switch (pointer) {
            case ToolPointer::Hand: return QCursor(Qt::PointingHandCursor);
            case ToolPointer::Brush: return household_brush_cursor(household_pictures());
            case ToolPointer::Eraser: return household_eraser_cursor(household_pictures());
            case ToolPointer::IBeam: return QCursor(Qt::IBeamCursor);
            case ToolPointer::Cross: return QCursor(Qt::CrossCursor);
            // Any other pointer falls back to the window system's arrow.
            default: return QCursor(Qt::ArrowCursor);
        }
    });

    // The key callback is evaluated whenever ExperimentFiles asks for it; with no commands object
    // it falls back to DEFAULT_CIPHER_KEY.
    files_ = std::make_unique<ExperimentFiles>(
        state_.household, [this] { return commands_ ? commands_->cipher_key() : std::string(DEFAULT_CIPHER_KEY); });
    // The shell is passed as the work area and this window as the view, so the workbench draws and
    // reports through them.
    workbench_ = std::make_unique<HouseholdWorkbench>(state_, shell_, *this, household_pictures());

    // The window's first state: the grid shown, the two-wire entry's button
    // pressed with its pointers and page but no hint yet, black, the pen 3 px
    // wide drawing free curves, the settings read.
    HouseholdLab& lab = state_.household;
    workbench_->grid().shown = true;
    lab.current_colour = 0;
    lab.pen_width = 3;
    lab.pen_line_style = std::string(PEN_FREE_CURVE);
    workbench_->gesture().wire_in_progress.points.clear();
    workbench_->choose_tool(Tool::place(KindId::TwoWireEntry));
    shell_.show_hint("");
    // Runs after the tool is chosen, so the names-shown flag and the arrow read from the settings
    // override whatever came before.
    apply_settings_at_creation();
    shell_.show_current_colour();
    // Cleared again in on_closing, so it is true only while this window is open.
    state_.household.window_open = true;

    // Each tick is skipped while the shell is closing. The timer is stopped in on_closing before
    // the board is discarded, and stopped again in the destructor.
    meter_clock_ = new QTimer(this);
    meter_clock_->setObjectName(QStringLiteral("电能表时钟"));
    meter_clock_->setInterval(METER_CLOCK_PERIOD_MS);
    connect(meter_clock_, &QTimer::timeout, this, [this] {
        if (!shell_.closing()) workbench_->meter_clock_tick();
    });
    meter_clock_->start();

    setMinimumSize(HOUSEHOLD_MIN_WIDTH, HOUSEHOLD_MIN_HEIGHT);
    resize(HOUSEHOLD_DESIGN_WIDTH, HOUSEHOLD_DESIGN_HEIGHT);
    // Laid out directly at the design size, so every control has its place before the first resize
    // event arrives.
    lay_out(HOUSEHOLD_DESIGN_WIDTH, HOUSEHOLD_DESIGN_HEIGHT);

    // Closing asks to keep unsaved work, then empties the board and deletes
    // the window from the event loop; a window made too small grows back to
    // the board's smallest size, and a minimised one keeps its layout until
    // it is restored.
    shell_.set_policy({.may_close = [this] { return may_discard_board(); },
                       .closing = [this] { on_closing(); },
                       .ends = ClosingEnds::Window,
                       .lay_out = [this](int cw, int ch) { lay_out(cw, ch); },
                       .snap_to_smallest = true,
                       .wait_while_minimised = true});
}

HouseholdWindow::~HouseholdWindow() {
    // Releases the shell, then stops the clock; stopping a QTimer that on_closing already stopped
    // does nothing.
    shell_.release();
    if (meter_clock_) meter_clock_->stop();
}

void HouseholdWindow::build_work_area() {
    // Board mouse events go to the workbench. The active callback returns false while closing, so
    // no handler runs on a board being discarded; a right release has no handler.
    shell_.build_work_area("家电前画板", QStringLiteral("家电注释编辑框"),
                           {
                               .active = [this] { return !shell_.closing(); },
                               .left_pressed = [this](int x, int y) { workbench_->left_pressed(x, y); },
                               .left_released = [this](int x, int y) { workbench_->left_released(x, y); },
                               .right_pressed = [this](int, int) { workbench_->right_pressed(); },
                               .right_released = {},
                               .double_clicked = [this](int x, int y) { workbench_->double_clicked(x, y); },
                               .moved = [this](int x, int y) { workbench_->mouse_moved(x, y); },
                           });
    // Filters the work area's events so eventFilter, through frame_event, can report its loss of
    // focus to the workbench.
    shell_.work_area()->installEventFilter(this);
    shell_.work_area()->on_resize = [this](int w, int h) {
        if (shell_.closing() || !workbench_) return;
        // fit_back_canvas reports whether the back canvas had to change, and the board is redrawn
        // only in that case. Resizes before the workbench exists or while closing are ignored.
        if (shell_.fit_back_canvas(w, h)) workbench_->redraw_board();
    };
    connect(shell_.note_editor_box(), &QPlainTextEdit::textChanged, this, [this] {
        // Each change of the note's text refits the editor box around it.
        if (!shell_.closing() && workbench_) workbench_->note_text_changed();
    });
    // A right press in the editor ends the note.
    connect(shell_.note_editor_box(), &NoteEditorBox::right_pressed, this, [this] {
        if (!shell_.closing() && workbench_) workbench_->commit_note(true);
    });
}

void HouseholdWindow::build_toolbars() {
    static constexpr const char* titles[] = {"文件&F", "帮助&H"};
    // The first number is the command index that on_toolbar_clicked switches on; the file and help
    // menus reuse 1 to 3 and 10 for the same commands.
    static constexpr ToolbarCommand commands[] = {
        {1, "开始", "清空并开始新的家庭电路", ToolbarIcon::New},
        {2, "打开", "打开家庭电路文件", ToolbarIcon::Open},
        {3, "保存", "保存家庭电路文件", ToolbarIcon::Save},
        {4, "后退", "后退一步", ToolbarIcon::Undo},
        {6, "存图片", "保存当前图片", ToolbarIcon::Picture},
        {7, "手绘板", "转到电路图手绘板", ToolbarIcon::Schematic},
        {8, "实验室", "转回实验室", ToolbarIcon::ApparatusLab},
        {10, "帮助", "详细使用帮助", ToolbarIcon::Help},
        {11, "退出", "退出家庭电路", ToolbarIcon::Exit},
    };
    // Menu-title buttons pop up their menu through on_menu_toolbar_clicked; command buttons run
    // through on_toolbar_clicked.
    shell_.build_toolbars({.prefix = "家电", .menu_titles = titles, .commands = commands, .opening_separator = true},
                          [this](int i) { on_menu_toolbar_clicked(i); },
                          [this](int index) { on_toolbar_clicked(index); });
}

void HouseholdWindow::build_menus() {
    static constexpr MenuCommand file_items[] = {
        {"开始新的电路", 1}, {"打开家电文件", 2}, {"保存家电文件", 3}, {nullptr, 0}, {nullptr, 0}};
    file_menu_ = shell_.add_menu("文件&F", QStringLiteral("家电文件菜单"), file_items);
    // Settings changes arrive as a SettingsEffect, passed on as an int to on_setting_changed.
    settings_menus_ = new SettingsMenus(
        state_, settings_, [this](SettingsEffect e) { on_setting_changed(static_cast<int>(e)); }, this);
    settings_menus_->build(file_menu_, household_settings_menus());
    // The settings actions join the shell's menu action list along with the menus' own.
    for (QAction* a : settings_menus_->actions()) shell_.menu_actions().push_back(a);
    static constexpr MenuCommand help_items[] = {{"使用帮助", 10}};
    help_menu_ = shell_.add_menu("帮助&H", QStringLiteral("家电帮助菜单"), help_items);
}

void HouseholdWindow::build_tool_box() {
    shell_.build_tool_box("家电", [this](Tool tool) {
        if (!shell_.closing()) workbench_->choose_tool(tool);
    });
    // The wire colour: a press on the swatch takes the wire tool.
    shell_.tool_box().wire_swatch->installEventFilter(this);
}

void HouseholdWindow::build_component_box() {
    shell_.build_component_box(
        QStringLiteral("家电上下标签"),
        {.count = box_entries().size(),
         .make_button =
             [this](int tag) {
                 auto* b = new QToolButton(this);
                 // Every button of the box is a copy of the first, told apart by its tag.
                 b->setObjectName(QStringLiteral("家电父按钮"));
                 // The tag tells the otherwise identical buttons apart.
                 b->setProperty("tag", tag);
                 b->setCheckable(true);
                 b->setIconSize(QSize(71, 23));
                 b->setToolButtonStyle(Qt::ToolButtonIconOnly);
                 b->setStyleSheet(
                     QStringLiteral("QToolButton { background: #f4f8fb; border: 1px solid #7a9cb8; padding: 0px; }"
                                    "QToolButton:checked { background: #ffe9a8; border: 1px solid #c08000; }"));
                 return b;
             },
         .face =
             [this](std::size_t entry) {
                 const auto& entries = box_entries();
                 const HouseholdPictureSet& pics = household_pictures();
                 // The button shows as checked when its entry's tool is the lab's current tool. It
                 // gets an icon only when the picture set has one at that index; otherwise it
                 // keeps just its caption.
                 BoxButtonFace face{to_qstring(std::string(entries[entry].caption)), std::nullopt,
                                    entries[entry].tool == state_.household.current_tool};
                 if (entry < pics.box_buttons.size()) face.icon = QIcon(QPixmap::fromImage(pics.box_buttons[entry]));
                 return face;
             },
         .chosen =
             [this](std::size_t entry) {
                 // Choosing a button selects the tool of the same box entry.
                 if (!shell_.closing()) workbench_->choose_tool(box_entries()[entry].tool);
             },
         // The box's page label shows the household pictures, not the texts.
         .page_faces = {QPixmap::fromImage(household_pictures().page_down),
                        QPixmap::fromImage(household_pictures().page_up)}});
    // The event filter sees presses on the page label, which turns the box's page.
    shell_.page_label()->installEventFilter(this);
}

void HouseholdWindow::build_panel() {
    panel_ = new HouseholdPanel(this);
    // The page chosen by its tab stays; the tools are not changed by it.
    shell_.attach_panels(
        {panel_},
        {.drawing = {.arrow_keys = {KEY_HOUSEHOLD_ARROW_TYPE, KEY_HOUSEHOLD_ARROW_HEAD, KEY_HOUSEHOLD_ARROW_SHAFT},
                     .write_setting = [this](std::string_view key,
                                             const std::string& text) { write_setting(key, text); },
                     .note_font_changed =
                         [this] {
                             if (workbench_) workbench_->refit_note_editor();
                         }},
         .colour_picked =
             [this](Colour colour) {
                 if (workbench_) workbench_->pick_colour(colour);
             }});
    // Filtering the bars lets eventFilter show the colour hint when the pointer moves over one.
    for (ColourBar* bar : panel_->colour_bars()) bar->installEventFilter(this);
    // The heading jumps to the test-pen page and blanks the hint; the tool is not changed.
    connect(panel_->settings_title, &HouseholdPressLabel::pressed, this, [this] {
        shell_.show_settings_page(SettingsPage::TestPen);
        shell_.show_hint("");
    });
    // Same order as turn_labels in the panel, so label i runs turns[i].
    const HouseholdTurn turns[4] = {HouseholdTurn::Clockwise, HouseholdTurn::CounterClockwise,
                                    HouseholdTurn::FlipVertical, HouseholdTurn::FlipHorizontal};
    for (int i = 0; i < 4; ++i) {
        const HouseholdTurn turn = turns[i];
        connect(panel_->turn_labels[static_cast<std::size_t>(i)], &HouseholdPressLabel::pressed, this, [this, turn] {
            if (!shell_.closing()) workbench_->turn(turn);
        });
    }
    // The icon is set from grid().shown after the toggle, so it follows the board's actual grid
    // state.
    connect(panel_->grid_icon, &PictureBox::double_clicked, this, [this] {
        if (shell_.closing()) return;
        workbench_->toggle_grid();
        const HouseholdPictureSet& pics = household_pictures();
        panel_->grid_icon->set_image(workbench_->grid().shown ? pics.grid_shown_icon : pics.grid_hidden_icon);
    });
    // The grid icon's moves show its hint, and the name box's left presses open the name dialog,
    // both in eventFilter.
    panel_->grid_icon->installEventFilter(this);
    panel_->name_edit->installEventFilter(this);
    connect(panel_->right_grip, &HouseholdPressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->choose_test_pen(true);
    });
    connect(panel_->wrong_grip, &HouseholdPressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->choose_test_pen(false);
    });
    // Moving over the big pen picture hides it and brings back the two grip pictures.
    connect(panel_->big_pen, &HouseholdPressLabel::moved, this, [this] { show_big_pen_picture(false); });
    connect(panel_->grip_title, &HouseholdPressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->leave_test_pen();
    });
}

void HouseholdWindow::build_hint_box() {
    shell_.build_hint_box(QStringLiteral("家电提示超级编辑框"));
    QTextEdit* hint = shell_.hint_box();
    hint->setStyleSheet(QStringLiteral("QTextEdit { background: #fffff0; }"));
    // Events go to the viewport, not the QTextEdit, so the filter sits there; a press in the hint
    // box ends any open note.
    hint->viewport()->installEventFilter(this);
}

void HouseholdWindow::apply_settings_at_creation() {
    // The label and arrow keys are read each time the window is made; values
    // out of range read as their defaults or are brought within the limits.
    const ProgramSettings read = read_display_settings(
        [this](const std::string& key, const std::string& fallback) { return settings_.read(key, fallback); });
    state_.display.household_names_shown = read.display.household_names_shown;
    state_.household.arrow = read.household_arrow;
    // Brings the settings menus' checks in line with the values just read.
    settings_menus_->sync();
    DrawingPages& pages = shell_.drawing_pages();
    // The drawing pages show the arrow, pen and note-font values now in the state.
    pages.show_arrow_settings();
    pages.show_pen_settings();
    pages.show_note_font();
}

// ---- layout -------------------------------------------------------------------------------

int HouseholdWindow::component_buttons_fitting(int work_area_height) {
    // At least one button: a window too low for the box still pages through it.
    return box_buttons_fitting(work_area_height, HOUSEHOLD_BOX_ENTRIES);
}

void HouseholdWindow::lay_out(int cw, int ch) {
    // The window system keeps the window at its minimum size; a smaller size
    // asked for anyway is laid out as the minimum.
    shell_.lay_out(cw, ch, [this](QRect place) { panel_->setGeometry(place); });
    // Skipped while closing or before the workbench exists, such as during the first lay_out in
    // the constructor.
    if (workbench_ && !shell_.closing()) workbench_->redraw_board();
}

void HouseholdWindow::fit_component_box() { shell_.fit_component_box(); }

void HouseholdWindow::on_page_label_pressed() { shell_.turn_box_page(); }

void HouseholdWindow::resizeEvent(QResizeEvent* event) {
    // Qt handles the resize first, then the shell applies its layout policy.
    QWidget::resizeEvent(event);
    shell_.resized();
}

void HouseholdWindow::changeEvent(QEvent* event) {
    // The shell sees state changes, such as minimising, before Qt's default handling.
    shell_.state_changed(event);
    QWidget::changeEvent(event);
}

// The shell asks may_close and, if that passes, runs on_closing as set in its policy.
void HouseholdWindow::closeEvent(QCloseEvent* event) { shell_.close_request(event); }

void HouseholdWindow::on_closing() {
    // Stopped first, so no tick reaches a board that is being discarded.
    meter_clock_->stop();
    // The board, its history, the analysis and every gesture go with the window.
    shell_.note_editor_box()->hide();
    workbench_->discard_board();
    state_.household.window_open = false;
    // Tells the commands object the window is closing before it is deleted.
    if (commands_) commands_->household_window_closing();
    // Deleted from the event loop rather than at once, because the window is still inside its own
    // close handling.
    deleteLater();
}

// ---- events of the controls ---------------------------------------------------------------

bool HouseholdWindow::eventFilter(QObject* watched, QEvent* event) {
    // Nothing is handled while the window is being built or taken down.
    if (shell_.closing() || !workbench_) return false;
    // When frame_event handles the event it returns the filter's result, and the lab's own checks
    // below are skipped.
    const std::optional<bool> frame = shell_.frame_event(
        watched, event,
        {.work_area_lost_focus = [this] { workbench_->lost_focus(); },
         .hint_box_pressed = [this] { workbench_->commit_note(true); },
         .wire_swatch_pressed = [this] { workbench_->choose_tool(TOOL_WIRE); }});
    if (frame) return *frame;
    const QEvent::Type type = event->type();
    const bool left_press =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (watched == panel_->name_edit && left_press) {
        on_name_pressed();
        // Returning true swallows the press, so the read-only box never takes it as its own click.
        return true;
    }
    if (watched == panel_->grid_icon && type == QEvent::MouseMove) {
        shell_.show_hint(std::string(HOUSEHOLD_GRID_ICON_HINT));
        // Returns false so the move still reaches the icon.
        return false;
    }
    // A move over any colour bar except the test pen's shows the colour hint for the current tool.
    if (type == QEvent::MouseMove && watched != panel_->test_pen_colour_bar) {
        for (ColourBar* bar : panel_->colour_bars())
            if (watched == bar) shell_.show_hint(std::string(household_colour_bar_hint(state_.household.current_tool)));
    }
    return QWidget::eventFilter(watched, event);
}

void HouseholdWindow::on_name_pressed() {
    // The index is read before the modal dialog. The window may close while the dialog is open, so
    // closing is checked before the workbench is used again.
    const int index = state_.household.selected;
    Component* part = state_.household.selected_component();
    if (!part) return;
    const ParameterDialogResult r = run_parameter_dialog(this, ParameterCommand::Name, *part, LabType::Household);
    if (shell_.closing()) return;
    // Only an accepted dialog that changed the name leads to a redraw, panel update and snapshot.
    if (r.accepted && r.edit.changed) workbench_->component_renamed(index);
}

// ---- commands -------------------------------------------------------------------------------

void HouseholdWindow::on_toolbar_clicked(int index) {
    if (shell_.closing()) return;
    // Every command first ends any open note, so file, undo and close work on a board with its
    // note committed.
    workbench_->commit_note(true);
    switch (index) {
        case 1:
            // A new board replaces the current one only after unsaved work has been offered for
            // keeping.
            if (may_discard_board()) workbench_->new_board();
            break;
        case 2: open_file(); break;
        case 3: save_file(); break;
        case 4: workbench_->undo(); break;
        case 6: export_picture(); break;
        case 7:
            if (commands_) commands_->open_schematic_board();
            break;
        case 8:
            if (commands_) commands_->show_main_window();
            break;
        case 10:
            if (commands_) commands_->help();
            break;
        // close() raises closeEvent, which goes through the shell's closing policy.
        case 11: close(); break;
        default: break;
    }
}

void HouseholdWindow::on_menu_toolbar_clicked(int index) {
    if (shell_.closing()) return;
    workbench_->commit_note(true);
    // Any open note is committed before the menu opens, as for the commands.
    shell_.pop_up_menu(index);
}

// While closing, the board may always be discarded, because may_close has already asked the user.
bool HouseholdWindow::may_discard_board() { return shell_.closing() || files_->may_discard(this); }

bool HouseholdWindow::open_file() {
    // Asked before the file dialog, so a refusal leaves the board without showing the dialog.
    if (!may_discard_board()) return false;
    const std::optional<std::string> path = files_->ask_open_path(this);
    // Cancelled: the board and its history stay as they are.
    return path && open_file_at(*path);
}

bool HouseholdWindow::open_file_at(const std::string& path) {
    const std::optional<std::string> text = files_->read_lab_text(this, path);
    if (!text) return false;  // refused with a message; nothing changed
    // The path is remembered only after the text was read and loaded.
    workbench_->load_board(*text);
    files_->remember(path);
    return true;
}

bool HouseholdWindow::save_file() { return files_->save(this); }
bool HouseholdWindow::save_file_at(const std::string& path) { return files_->save_at(this, path); }

// The exported picture is the front image the shell holds, not a fresh redraw.
void HouseholdWindow::export_picture() { export_workbench_picture(this, front_image(), LabType::Household); }

void HouseholdWindow::on_setting_changed(int effect) {
    if (shell_.closing()) return;
    // An Edit effect (the supply naming) goes through naming_changed, which recodes and snapshots;
    // other effects only repaint.
    if (static_cast<SettingsEffect>(effect) == SettingsEffect::Edit)
        workbench_->naming_changed();
    else
        workbench_->redraw_board();
}

void HouseholdWindow::phase_naming_restored() {
    // Undo restored a naming, so the setting is written back and the menus synced so they show the
    // restored naming.
    write_setting(KEY_PHASE_NAMING, phase_naming_setting_text(state_.display.phase_naming));
    settings_menus_->sync();
}

void HouseholdWindow::write_setting(std::string_view key, const std::string& value) {
    settings_.write(std::string(key), value);
}

// ---- pictures ---------------------------------------------------------------------------------

QImage HouseholdWindow::front_image() const { return shell_.front_image(); }

void HouseholdWindow::set_colour_bar_bitmap(const QImage& bitmap) {
    // All five colour bars, including the test pen's, get the same bitmap.
    for (ColourBar* bar : panel_->colour_bars()) bar->set_bitmap(bitmap);
}


// ---- HouseholdView ------------------------------------------------------------------------------------

void HouseholdWindow::draw_on_front(Point from, Point to, int width, Colour colour) {
    // Draws straight onto the front canvas and refreshes, without a full board redraw.
    Canvas& front = shell_.work_area()->front();
    front.set_pen(width, colour);
    front.line(from.x, from.y, to.x, to.y);
    shell_.work_area()->refresh();
}

void HouseholdWindow::show_component_in_settings_panel(int index) {
    const HouseholdLab& lab = state_.household;
    // index is 1-based, and 0 means none: with 3 components, index 3 shows components[2], while 0
    // or 4 clears the panel.
    if (index < 1 || index > static_cast<int>(lab.components.size())) {
        clear_settings_panel();
        return;
    }
    const Component& c = lab.components[static_cast<std::size_t>(index - 1)];
    panel_->name_edit->setText(to_qstring(c.label));
    panel_->kind_edit->setText(to_qstring(std::string(kind_text(c.kind))));
    // The help text is the same for every kind of component.
    panel_->help_text->setText(display_lines(std::string(HOUSEHOLD_COMPONENT_HELP_TEXT)));
}

void HouseholdWindow::clear_settings_panel() {
    panel_->name_edit->clear();
    panel_->kind_edit->clear();
    panel_->help_text->clear();
}

void HouseholdWindow::set_pen_pointer(PenCursor pen) {
    // None leaves the pointer as it is, because tool pointers are set elsewhere.
    if (pen == PenCursor::None) return;
    const HouseholdPictureSet& pics = household_pictures();
    shell_.work_area()->setCursor(household_pen_cursor(pics, pen, largest_cursor_size()));
    // The big picture changes only when test_pen_pictures has pictures for this pointer.
    if (const TestPenPictures* p = test_pen_pictures(pics, pen)) panel_->big_pen->setPixmap(QPixmap::fromImage(p->big));
}

void HouseholdWindow::show_big_pen_picture(bool big) {
    // The big picture and the grip pictures take each other's place in the same area.
    panel_->big_pen->setVisible(big);
    panel_->right_grip->setVisible(!big);
    panel_->wrong_grip->setVisible(!big);
}

// isHidden reports the label's own hidden flag, so the answer holds even while the window itself
// is not shown, unlike isVisible.
bool HouseholdWindow::big_pen_picture_shown() const { return !panel_->big_pen->isHidden(); }

}  // namespace vt
