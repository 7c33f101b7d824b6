/*
 * Builds the schematic board's window and forwards its input to a SchematicWorkbench, which does
 * the editing on the shared state_.schematic board. The constructor has the shell build the
 * frame's pieces: work area, toolbars, menus, tool box, component box, settings panel and hint
 * box. Each piece gets callbacks into the workbench. Almost every handler first checks
 * shell_.closing(), so input arriving while the window goes leaves the board alone. Files pass
 * through ExperimentFiles. Closing asks whether unsaved work may be dropped, then discards the
 * board and tells the application.
 */
#include "schematic/window/schematic_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "catalogue/kinds.h"
#include "catalogue/parameters.h"
#include "core/lab_text.h"
#include "core/settings.h"
#include "platform/canvas_widget.h"
#include "platform/draw_helpers.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/settings_file.h"
#include "platform/windows.h"
#include "schematic/hints.h"
#include "schematic/window/box_icons.h"
#include "schematic/window/schematic_panel.h"
#include "workbench/file_commands.h"
#include "workbench/note_editor_box.h"
#include "workbench/parameter_dialog.h"
#include "workbench/toolbar_icons.h"
#include "workbench/window_frame.h"

namespace vt {

namespace {

// The board's frame: the right and lower controls follow the client size
// as on every board window.
constexpr FrameGeometry SCHEMATIC_FRAME = board_frame({
    .menu_toolbar_height = 20,
    .command_toolbar_top = 20,
    .command_toolbar_height = 48,
    .tool_box = {.bottom = QRect(0, 70, 83, 108),
                 .top = QRect(4, 73, 75, 22),
                 .first_radio = QRect(5, 98, BOX_BUTTON_WIDTH, 24),
                 .wire_swatch = QRect(24, 169, 36, 3)},
    .work_area = QPoint(84, 68),
    .panel_top = 62,
    .panel_width = 135,
    .box_top = 190,
    .box_title = QRect(4, 193, 75, 24),
    .page_label = QRect(62, 194, 19, 22),
    .box_button_left = 5,
});

}  // namespace

const std::vector<Tool>& schematic_component_box_entries() { return component_box_tools(LabType::Schematic); }

std::string schematic_box_caption(Tool entry) { return component_box_caption(LabType::Schematic, entry); }

// ---- construction -------------------------------------------------------------

SchematicWindow::SchematicWindow(AppState& state, SettingsFile& settings, SchematicCommands& commands,
                                 const SchematicWindowPictures& pictures)
    : QWidget(nullptr),
      state_(state),
      settings_(settings),
      commands_(commands),
      pictures_(pictures),
      shell_(this, this, SCHEMATIC_FRAME, state.schematic) {
    setObjectName(QStringLiteral("电路图手绘板"));
    setWindowTitle(QStringLiteral("电路图手绘板"));
    // With WA_DeleteOnClose, Qt deletes the window once a close is accepted, so each accepted
    // close also runs the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(226, 231, 236));
        setPalette(pal);
    }

    SchematicBoard& board = state_.schematic;
    // state_.schematic is the application's board, taken by reference, so these defaults change
    // the shared board itself.
    board.window_open = true;
    // A new window starts in black, the pen 3 px wide drawing free curves.
    board.current_colour = 0;
    board.pen_width = 3;
    board.pen_line_style = std::string(PEN_FREE_CURVE);

    // The workbench is created before the work area and boxes are built, so it exists before any
    // of their callbacks can reach it.
    workbench_ = std::make_unique<SchematicWorkbench>(state_, shell_, *this, schematic_pictures());
    // The grid starts shown, matching the panel's grid icon, which starts as a check mark.
    workbench_->grid().shown = true;
    // The key is asked of the application each time ExperimentFiles calls the lambda, rather than
    // read once here.
    files_ = std::make_unique<ExperimentFiles>(board, [this] { return commands_.cipher_key(); });
    // One icon per box entry, in entry order, so box_icons_[entry] in the button faces lines up
    // with schematic_component_box_entries(). An entry without a picture gets an empty QIcon.
    for (Tool entry : schematic_component_box_entries()) {
        const QImage icon = schematic_box_icon(entry);
        box_icons_.push_back(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon)));
    }

    shell_.build_work_area("手绘前画板", QStringLiteral("手绘注释编辑框"),
                           {
                               .active = [this] { return !shell_.closing(); },
                               .left_pressed = [this](int x, int y) { workbench_->left_pressed(x, y); },
                               .left_released = [this](int x, int y) { workbench_->left_released(x, y); },
                               .right_pressed = [this](int x, int y) { workbench_->right_pressed(x, y); },
                               .right_released = {},
                               .double_clicked = [this](int x, int y) { workbench_->double_clicked(x, y); },
                               .moved = [this](int x, int y) { workbench_->mouse_moved(x, y); },
                           });
    shell_.work_area()->installEventFilter(this);
    // A resize repaints only when fit_back_canvas returns true, and never while closing.
    shell_.work_area()->on_resize = [this](int w, int h) {
        if (!shell_.closing() && shell_.fit_back_canvas(w, h)) workbench_->commit(Change::view_only());
    };
    connect(shell_.note_editor_box(), &QPlainTextEdit::textChanged, this, [this] {
        if (!shell_.closing()) workbench_->note_text_changed();
    });
    // A right press inside the note box commits the note being typed.
    connect(shell_.note_editor_box(), &NoteEditorBox::right_pressed, this, [this] {
        if (!shell_.closing()) workbench_->commit_note(true);
    });

    // The order matters. build_menus creates settings_menus_ and build_panel attaches the drawing
    // pages, and read_board_settings and init_annotation_font below use both. The component box
    // also reads box_icons_, which was filled above.
    build_toolbars();
    build_menus();
    build_tool_box();
    build_component_box();
    build_panel();
    build_hint_box();
    // Maps each pointer shape a tool asks for to a cursor. Shapes without a case fall back to the
    // standard arrow cursor.
    shell_.set_pointers([this](ToolPointer pointer) {
        switch (pointer) {
            case ToolPointer::Hand: return pictures_.select_hand;
            case ToolPointer::Brush: return pictures_.colour_brush;
            case ToolPointer::Eraser: return pictures_.eraser;
            case ToolPointer::IBeam: return QCursor(Qt::IBeamCursor);
            case ToolPointer::Cross: return QCursor(Qt::CrossCursor);
            default: return QCursor(Qt::ArrowCursor);
        }
    });

    // Settings are read only once the menus and panel exist, since reading them syncs both.
    read_board_settings();
    init_annotation_font();
    shell_.show_current_colour();
    // A new window starts placing a DC source.
    workbench_->choose_tool(Tool::place(KindId::Supply));

    setMinimumSize(SCHEMATIC_MIN_WIDTH, SCHEMATIC_MIN_HEIGHT);
    resize(SCHEMATIC_DESIGN_WIDTH, SCHEMATIC_DESIGN_HEIGHT);
    lay_out(SCHEMATIC_DESIGN_WIDTH, SCHEMATIC_DESIGN_HEIGHT);
    // Centred a little right of the middle of the screen, at the top.
    const int left = screen_width() / 2 - SCHEMATIC_DESIGN_WIDTH / 2 + 50;
    move(std::max(left, 0), 0);
    // The first repaint works the grid out, which every press measures with.
    shell_.fit_back_canvas(shell_.work_area()->width(), shell_.work_area()->height());
    workbench_->commit(Change::view_only());

    // Closing asks to keep unsaved work, then the board and its history go
    // with the window (its settings stay in the settings file); a window made
    // too small grows back to the board's smallest size.
    shell_.set_policy({.may_close = [this] { return may_discard_board(); },
                       .closing =
                           [this] {
                               // The board and its history are discarded before the application is
                               // told the window is going.
                               workbench_->discard();
                               commands_.schematic_window_closing();
                           },
                       .ends = ClosingEnds::Window,
                       .lay_out = [this](int cw, int ch) { lay_out(cw, ch); },
                       .snap_to_smallest = true,
                       .wait_while_minimised = false});
}

SchematicWindow::~SchematicWindow() {
    // Deleted without a close, the window goes as a closed one does.
    shell_.close_now();
    // settings_menus_ is created here with new and no parent widget, so it is deleted by hand.
    // files_ is reset before workbench_.
    shell_.release();
    delete settings_menus_;
    settings_menus_ = nullptr;
    files_.reset();
    workbench_.reset();
}

// Whether the close goes ahead is left to the shell, through the policy set in the constructor.
void SchematicWindow::closeEvent(QCloseEvent* event) { shell_.close_request(event); }

// Once closing has begun, discarding is already settled. Otherwise files_->may_discard decides,
// with this window as parent.
bool SchematicWindow::may_discard_board() { return shell_.closing() || files_->may_discard(this); }

void SchematicWindow::build_toolbars() {
    static constexpr const char* titles[] = {"文件&F", "帮助&H"};
    // The first number of each command is the index on_toolbar_clicked switches on. Indices 5 and
    // 9 have no button here.
    static constexpr ToolbarCommand commands[] = {
        {1, "开始", "开始新的手绘", ToolbarIcon::New},
        {2, "打开", "打开手绘文件", ToolbarIcon::Open},
        {3, "保存", "保存手绘文件", ToolbarIcon::Save},
        {4, "后退", "后退一步", ToolbarIcon::Undo},
        {6, "存图片", "保存当前图片", ToolbarIcon::Picture},
        {7, "简化图", "显示简化电路图", ToolbarIcon::Diagram},
        {8, "实物实验", "转到实物实验室（主窗口）", ToolbarIcon::ApparatusLab},
        {10, "帮助", "使用帮助", ToolbarIcon::Help},
        {11, "关闭", "关闭手绘板", ToolbarIcon::Exit},
    };
    shell_.build_toolbars({.prefix = "手绘", .menu_titles = titles, .commands = commands},
                          [this](int i) { on_menu_toolbar_clicked(i); },
                          [this](int index) { on_toolbar_clicked(index); });
}

void SchematicWindow::build_menus() {
    static constexpr MenuCommand file_items[] = {
        {"开始新的手绘", 1}, {"打开手绘文件", 2}, {"保存手绘文件", 3}, {nullptr, 0}, {nullptr, 0}};
    file_menu_ = shell_.add_menu("文件&F", QStringLiteral("手绘文件菜单"), file_items);
    QMenu* habits = file_menu_->addMenu(QStringLiteral("手绘习惯设置"));
    settings_menus_ = new SettingsMenus(state_, settings_, [this](SettingsEffect e) { on_setting_changed(e); });
    settings_menus_->build(habits, schematic_settings_menus());
    for (QAction* a : settings_menus_->actions()) shell_.menu_actions().push_back(a);
    static constexpr MenuCommand help_items[] = {{"使用帮助", 10}};
    help_menu_ = shell_.add_menu("帮助&H", QStringLiteral("手绘帮助菜单"), help_items);
}

void SchematicWindow::build_tool_box() {
    // Tool choices made while closing are ignored.
    shell_.build_tool_box("手绘", [this](Tool tool) {
        if (!shell_.closing()) workbench_->choose_tool(tool);
    });
    // 手绘导线标签: the current colour, under the wire tool; a press on it takes the wire tool.
    shell_.tool_box().wire_swatch->installEventFilter(this);
}

void SchematicWindow::build_component_box() {
    shell_.build_component_box(
        QStringLiteral("手绘上下标签"),
        {.count = schematic_component_box_entries().size(),
         .make_button =
             [this](int position) {
                 // Every button of the box is a copy of the first, 手绘父按钮, told apart by its position.
                 QToolButton* b = make_box_button(this, QStringLiteral("手绘父按钮"),
                                                  QSize(SCHEMATIC_BOX_ICON_WIDTH, SCHEMATIC_BOX_ICON_HEIGHT));
                 b->setProperty("boxPosition", position);
                 return b;
             },
         .face =
             [this](std::size_t entry) {
                 const auto& entries = schematic_component_box_entries();
                 // A face is the entry's caption, its icon from box_icons_, and a flag set when
                 // the entry equals the board's current tool.
                 return BoxButtonFace{to_qstring(schematic_box_caption(entries[entry])), box_icons_[entry],
                                      entries[entry] == state_.schematic.current_tool};
             },
         .chosen =
             [this](std::size_t entry) {
                 if (!shell_.closing()) workbench_->choose_tool(schematic_component_box_entries()[entry]);
             },
         .page_faces = {}});
    shell_.page_label()->installEventFilter(this);
}

void SchematicWindow::build_panel() {
    panel_ = new SchematicPanel(this);
    SchematicPanel* p = panel_;
    shell_.attach_panels(
        {p},
        {.drawing = {.arrow_keys = {KEY_SCHEMATIC_ARROW_TYPE, KEY_SCHEMATIC_ARROW_HEAD, KEY_SCHEMATIC_ARROW_SHAFT},
                     .write_setting = [this](std::string_view key,
                                             const std::string& text) { settings_.write(std::string(key), text); },
                     .note_font_changed = [this] { workbench_->refit_note_editor(); }},
         .colour_picked = [this](Colour colour) { workbench_->pick_colour(colour); }});
    // Every colour bar shows the shared bar picture and sends its events to this window's filter,
    // where mouse moves show a hint.
    for (ColourBar* bar : p->colour_bars()) {
        bar->set_bitmap(pictures_.colour_bar);
        bar->installEventFilter(this);
    }
    p->component_colour_bar->setCursor(pictures_.colour_brush);
    // Pressing the name box opens the rename dialog. Each turn label calls one workbench command,
    // ignored while closing.
    connect(p->name_edit, &PressLineEdit::pressed, this, &SchematicWindow::rename_selected);
    connect(p->rotate_ccw, &PressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->rotate_ccw();
    });
    connect(p->rotate_cw, &PressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->rotate_cw();
    });
    connect(p->flip_vertical, &PressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->flip_vertically();
    });
    connect(p->flip_horizontal, &PressLabel::pressed, this, [this] {
        if (!shell_.closing()) workbench_->flip_horizontally();
    });
    connect(p->grid_icon, &PictureBox::double_clicked, this, &SchematicWindow::on_grid_icon_double_clicked);
    p->grid_icon->installEventFilter(this);
}

void SchematicWindow::build_hint_box() {
    shell_.build_hint_box(QStringLiteral("手绘提示超级编辑框"));
    QTextEdit* hint = shell_.hint_box();
    hint->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter watches the viewport, since that is where a QTextEdit's mouse events arrive.
    hint->viewport()->installEventFilter(this);
}

// The board's settings are read when its window is created: another window
// of the program may have changed them since the program started.
void SchematicWindow::read_board_settings() {
    const ProgramSettings read = read_display_settings(
        [this](const std::string& key, const std::string& fallback) { return settings_.read(key, fallback); });
    // Only the two schematic display flags and the arrow settings are taken from what was read.
    // Other values in read are left unused here.
    state_.display.schematic_names_shown = read.display.schematic_names_shown;
    state_.display.schematic_p_marks_shown = read.display.schematic_p_marks_shown;
    state_.schematic.arrow = read.schematic_arrow;
    // The menus' checks and the panel's arrow page are then redrawn from the new state.
    settings_menus_->sync();
    shell_.drawing_pages().show_arrow_settings();
}

void SchematicWindow::init_annotation_font() {
    // The notes start in the hint box's face and size; the pen in width 3 and free curves.
    shell_.note_editor_box()->set_canvas_font(CanvasFont{});
    DrawingPages& pages = shell_.drawing_pages();
    pages.show_note_font();
    pages.show_pen_settings();
    workbench_->refit_note_editor();
}

// ---- layout -------------------------------------------------------------------

int SchematicWindow::component_buttons_fitting(int work_area_height) {
    return box_buttons_fitting(work_area_height, static_cast<int>(schematic_component_box_entries().size()));
}

void SchematicWindow::lay_out(int cw, int ch) {
    // The panel gets whatever rectangle the shell's layout assigns to it.
    shell_.lay_out(cw, ch, [this](QRect place) { panel_->setGeometry(place); });
    // The work area's new size repaints the board (its resize event).
}

void SchematicWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shell_.resized();
}

// ---- the component box and the settings panel ------------------------------------------

void SchematicWindow::on_page_label_pressed() { shell_.turn_box_page(); }

void SchematicWindow::on_setting_changed(SettingsEffect) {
    if (!shell_.closing()) workbench_->commit(Change::view_only());
}

void SchematicWindow::on_grid_icon_double_clicked() {
    if (shell_.closing()) return;
    SchematicGrid& grid = workbench_->grid();
    // The icon keeps no state, so the grid's new visibility is passed to it right after the flip.
    // The repaint then draws the grid as it now is.
    grid.shown = !grid.shown;
    panel_->show_grid_icon(grid.shown);
    workbench_->commit(Change::view_only());
}

// ---- the settings panel's component page ------------------------------------------------

void SchematicWindow::show_component_in_settings_panel(int index) {
    SchematicBoard& b = state_.schematic;
    // Indices are 1-based: with three components only 1 to 3 are shown. Any other index leaves the
    // panel and the selection as they were.
    if (index < 1 || index > static_cast<int>(b.components.size())) return;
    // Showing a component also makes it the board's selection.
    b.selected = index;
    const Component& c = b.components[static_cast<std::size_t>(index - 1)];
    panel_->name_edit->setText(to_qstring(c.label));
    // Moving the cursor to 0 keeps the start of a long name in view.
    panel_->name_edit->setCursorPosition(0);
    const KindInfo* info = find_kind(LabType::Schematic, c.kind);
    panel_->kind_edit->setText(info ? to_qstring(std::string(info->name_word)) : QString());
    // Every kind shows the same board help text, scrolled back to the top.
    panel_->help_text->setText(display_lines(std::string(SCHEMATIC_COMPONENT_HELP)));
    panel_->help_area->verticalScrollBar()->setValue(0);
}

void SchematicWindow::clear_settings_panel() {
    panel_->name_edit->clear();
    panel_->kind_edit->clear();
    panel_->help_text->clear();
}

void SchematicWindow::rename_selected() {
    if (shell_.closing()) return;
    SchematicBoard& b = state_.schematic;
    const Component* selected = b.selected_component();
    // With nothing selected, pressing the name box does nothing.
    if (!selected) return;
    const int index = b.selected;
    // The dialog edits a copy; the board takes it only when a name was accepted.
    Component edited = *selected;
    const ParameterDialogResult r = run_parameter_dialog(this, ParameterCommand::Name, edited, LabType::Schematic);
    // The window's state and the index are checked again after the dialog returns, against the
    // board's current size. A cancelled dialog, an unchanged name, or a closing window leaves the
    // board as it was.
    if (shell_.closing() || !r.accepted || !r.edit.changed || index > static_cast<int>(b.components.size())) return;
    // Only now is the edited copy written back, over the component at the 1-based index taken
    // before the dialog.
    b.components[static_cast<std::size_t>(index - 1)] = edited;
    workbench_->settle_renamed(index);
}

QImage SchematicWindow::front_image() const { return shell_.front_image(); }

// ---- commands -------------------------------------------------------------------------------

void SchematicWindow::on_toolbar_clicked(int index) {
    if (shell_.closing()) return;
    // A note being typed is kept before any command.
    workbench_->commit_note(true);
    switch (index) {
        case 1:
            // New and Open replace the board only when unsaved work may be discarded.
            if (may_discard_board()) workbench_->new_board();
            break;
        case 2:
            // Cancelling the dialog, or a file that cannot be read, leaves the
            // board and its history as they were.
            if (!may_discard_board()) break;
            if (const std::optional<std::string> path = files_->ask_open_path(this)) open_file_at(*path);
            break;
        case 3: files_->save(this); break;
        case 4: workbench_->undo(); break;
        // The exported picture is the shell's front image of the board.
        case 6: export_workbench_picture(this, front_image(), LabType::Schematic); break;
        case 7: commands_.open_schematic_diagram(); break;
        case 8: commands_.show_main_window(); break;
        case 10: commands_.help(); break;
        case 11: close(); break;  // the board goes with the window (after asking), which is deleted afterwards
        default: break;
    }
}

void SchematicWindow::on_menu_toolbar_clicked(int index) {
    // Only indices 0 and 1, the two menu titles, pop up a menu; any other index is ignored. A note
    // being typed is committed first, as before a command.
    if (shell_.closing() || index < 0 || index > 1) return;
    workbench_->commit_note(true);
    shell_.pop_up_menu(index);
}

bool SchematicWindow::open_file_at(const std::string& path) {
    if (shell_.closing()) return false;
    const std::optional<std::string> text = files_->read_lab_text(this, path);
    // Text that cannot be read returns false and leaves the board and files_ untouched.
    if (!text) return false;
    workbench_->load_text(*text);
    // The path is handed to files_ only after the text has loaded.
    files_->remember(path);
    return true;
}

bool SchematicWindow::open_text(const std::string& path, const std::string& text) {
    if (shell_.closing()) return false;
    // The text is first parsed into a throwaway board. Text that does not parse shows a warning
    // naming the file and never reaches the workbench.
    SchematicBoard probe;
    if (!parse_lab_text(text, probe)) {
        message_box(this, "提示：", "无法打开实验文件“" + file_name_of(path) + "”：文件内容不是" +
                                      lab_file_texts(LabType::Schematic).content + "。",
                    BoxIcon::Warning);
        return false;
    }
    workbench_->load_text(text);
    files_->remember(path);
    return true;
}

// Refused while closing; otherwise the answer is whatever save_at reports.
bool SchematicWindow::save_file_at(const std::string& path) { return !shell_.closing() && files_->save_at(this, path); }

// ---- events ---------------------------------------------------------------------------------

bool SchematicWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events come while the window is built and after it closed: only a
    // finished, open window handles them.
    if (shell_.closing() || !shell_.hint_box() || !panel_) return QWidget::eventFilter(watched, event);
    // The shell handles its frame's events first. When it returns a value, it has decided the
    // event, and that value becomes the filter's answer.
    const std::optional<bool> frame =
        shell_.frame_event(watched, event,
                           {.work_area_lost_focus = [this] { workbench_->lost_focus(); },
                            .hint_box_pressed = [this] { workbench_->commit_note(true); },
                            .wire_swatch_pressed = [this] { workbench_->choose_tool(TOOL_WIRE); }});
    if (frame) return *frame;
    const QEvent::Type type = event->type();
    // Mouse moves over the grid icon or a colour bar put a hint in the hint box, and the colour
    // bar's hint depends on the current tool. These events still go on to the base filter
    // afterwards.
    if (watched == panel_->grid_icon && type == QEvent::MouseMove) {
        shell_.show_hint(std::string(SCHEMATIC_GRID_ICON_HINT));
    } else if (type == QEvent::MouseMove) {
        for (ColourBar* bar : panel_->colour_bars())
            if (watched == bar) shell_.show_hint(std::string(schematic_colour_bar_hint(state_.schematic.current_tool)));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vt
