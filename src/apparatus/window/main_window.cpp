#include "apparatus/window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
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

#include "apparatus/apparatus_workbench.h"
#include "apparatus/art/pictures.h"
#include "apparatus/render/dial_zeroing.h"
#include "apparatus/render/hint_lines.h"
#include "apparatus/window/box_pictures.h"
#include "workbench/toolbar_icons.h"
#include "catalogue/kinds.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/undo.h"
#include "platform/canvas_widget.h"
#include "platform/draw_helpers.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/settings_file.h"
#include "workbench/note_editor_box.h"
#include "workbench/settings_menus.h"
#include "workbench/window_frame.h"

namespace vt {

namespace {

// The lab's frame at the designed client size 842×621: the work area at
// (84, 69), 621×502, with the narrow settings panel 1 px right of it and the
// hint box under both; everything right and below follows the client size.
constexpr int SMALL_PANEL_WIDTH = 136;
constexpr int LARGE_PANEL_WIDTH = 226;
constexpr FrameGeometry APPARATUS_FRAME = lab_frame_top(
    {
        .smallest_client = QSize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT),
        .work_area_right_room = 84 + SMALL_PANEL_WIDTH + 1,
        .work_area_below_room = 69 + 50,  // the hint box and the gaps round it
        .panel_from_right = SMALL_PANEL_WIDTH,
        .panel_top = 63,
        .panel_width = SMALL_PANEL_WIDTH,
        .panel_below_room = 63 + 50,
        .hint_left = 4,
        .hint_from_bottom = 42 + 4,
        .hint_right_room = 8,
        .hint_height = 42,
        .box_top = 188,
        .box_room = 38,
        .box_title = QRect(4, 193, 75, 22),
        .page_label = QRect(60, 193, 19, 22),
        .box_button_left = 4,
    },
    40);
// The same with the wide settings panel, which takes its room from the work area.
constexpr FrameGeometry APPARATUS_WIDE_PANEL_FRAME = [] {
    FrameGeometry g = APPARATUS_FRAME;
    g.work_area_right_room = 84 + LARGE_PANEL_WIDTH + 1;
    g.panel_from_right = LARGE_PANEL_WIDTH;
    g.panel_width = LARGE_PANEL_WIDTH;
    return g;
}();


// Wire widths by the key DXCX: "X" 3, "" 4, "C" 5, "T" 6.
struct WireWidthChoice {
    const char* text;
    int width;
};
constexpr WireWidthChoice WIRE_WIDTHS[] = {{"细导线", 3}, {"中导线", 4}, {"粗导线", 5}, {"特粗导线", 6}};

}  // namespace

const std::vector<Tool>& apparatus_component_box_entries() { return component_box_tools(LabType::Apparatus); }

std::string apparatus_box_caption(Tool entry) { return component_box_caption(LabType::Apparatus, entry); }

// ---- construction -------------------------------------------------------------

ApparatusWindow::ApparatusWindow(AppState& state, SettingsFile& settings, ApparatusCommands& commands,
                                 const PictureSet& pictures, const ApparatusWorkbenchMaker& make_workbench,
                                 QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      settings_(settings),
      commands_(commands),
      shell_(this, nullptr, APPARATUS_FRAME, state.apparatus) {
    setObjectName(QStringLiteral("实物实验窗"));
    setWindowTitle(QStringLiteral("Veltrane 电学实验室 — 实物实验"));
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("实物工作区"));
    central_->setMouseTracking(true);
    central_->setAutoFillBackground(true);
    {
        // A quiet grey around the white work area.
        QPalette pal = central_->palette();
        pal.setColor(QPalette::Window, QColor(226, 231, 236));
        central_->setPalette(pal);
    }
    setCentralWidget(central_);
    setMouseTracking(true);
    shell_.set_client(central_);

    // The work area's mouse events go to the workbench as they come.
    shell_.build_work_area("实物前画板", QStringLiteral("实物注释编辑框"),
                           {
                               .active = [] { return true; },
                               .left_pressed = [this](int x, int y) { workbench_->left_pressed(x, y); },
                               .left_released = [this](int x, int y) { workbench_->left_released(x, y); },
                               .right_pressed = [this](int x, int y) { workbench_->right_pressed(x, y); },
                               .right_released = [this](int x, int y) { workbench_->right_released(x, y); },
                               .double_clicked = [this](int x, int y) { workbench_->double_clicked(x, y); },
                               .moved = [this](int x, int y) { workbench_->mouse_moved(x, y); },
                           });
    shell_.work_area()->on_wheel = [this](int notches, int, int) {
        workbench_->wheel_scrolled(notches);
    };
    shell_.work_area()->on_resize = [this](int w, int h) {
        if (shell_.fit_back_canvas(w, h)) redraw_apparatus_lab(false);
    };
    lay_out_editor_events();

    build_toolbars();
    build_menus();
    build_tool_box();
    build_component_box();
    build_panels();
    build_hint_box();
    shell_.set_pointers(apparatus_pointer);

    motor_timer_ = new QTimer(this);
    motor_timer_->setObjectName(QStringLiteral("电机时钟"));
    motor_timer_->setInterval(100);
    connect(motor_timer_, &QTimer::timeout, this, [this] {
        workbench_->timer_tick();
        commands_.main_timer_ticked();
    });
    motor_timer_->start();

    // Every control that ends a pending gesture of the work area reports its
    // mouse events here.
    // A move that one of them ignores is not handed on to its parents, so a
    // move cancels once.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property("cancelsCanvasOperationOnMove").toBool() ||
            w->property("cancelsCanvasOperationOnRightRelease").toBool()) {
            w->installEventFilter(this);
            w->setAttribute(Qt::WA_NoMousePropagation);
        }
    }
    shell_.hint_box()->setAttribute(Qt::WA_NoMousePropagation);
    central_->setAttribute(Qt::WA_NoMousePropagation);
    central_->installEventFilter(this);

    setMinimumSize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
    resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
    lay_out(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
    state_.apparatus.hint_text = DEFAULT_HINT_TEXT;
    sync_controls_with_state();

    // The workbench comes last: its instrument windows are this window's side
    // windows and its note editor measures itself in the window's editor.
    workbench_ = make_workbench ? make_workbench(state_, shell_, *this, settings_, pictures)
                                : std::make_unique<ApparatusWorkbench>(state_, shell_, *this, settings_, pictures);
    workbench_->choose_tool(state_.apparatus.current_tool);

    // Closing the apparatus lab ends the program, board windows included;
    // unsaved changes are offered for saving first. The instrument windows
    // go with the program. The window never goes below its designed size
    // (its minimum), so nothing snaps.
    // Whatever asks to close it (the frame's button, 退出, the system), the
    // work area's gesture under way ends before the lab may be saved: a file
    // is never written with the range a wire still being drawn has taken.
    shell_.set_policy({.may_close =
                           [this] {
                               cancel_pending_canvas_operation();
                               return commands_.may_end_program();
                           },
                       .closing =
                           [this] {
                               commands_.program_ending();
                               QCoreApplication::quit();
                           },
                       .ends = ClosingEnds::Program,
                       .lay_out = [this](int cw, int ch) { lay_out(cw, ch); },
                       .snap_to_smallest = false,
                       .wait_while_minimised = false});
}

ApparatusWindow::~ApparatusWindow() {
    // The controls are destroyed after this window's own members. A value box
    // that has the focus then still reports editingFinished, which must not
    // reach the half-destroyed window (it would apply the value and reach the
    // workbench). The instrument windows go with the frame, without their
    // closing routines; then the workbench goes while the window still stands.
    shell_.release();
    workbench_.reset();
}

CanvasWidget* ApparatusWindow::work_area() { return shell_.work_area(); }

QImage ApparatusWindow::front_image() const { return shell_.front_image(); }

void ApparatusWindow::build_toolbars() {
    // The menu toolbar stands where a menu bar would: its buttons pop up the menus.
    static constexpr const char* titles[] = {"文件&F", "设置&S", "帮助&H"};
    static constexpr ToolbarCommand commands[] = {
        {1, "开始", "清空并开始新的实验", ToolbarIcon::New},
        {2, "打开", "打开电路实验文件", ToolbarIcon::Open},
        {3, "保存", "保存电路实验文件", ToolbarIcon::Save},
        {4, "后退", "后退一步", ToolbarIcon::Undo},
        {6, "存图片", "保存当前图片", ToolbarIcon::Picture},
        {7, "简化图", "显示简化电路图", ToolbarIcon::Diagram},
        {8, "手绘板", "转到电路图手绘板", ToolbarIcon::Schematic},
        {9, "家庭电路", "转到家庭电路实验室", ToolbarIcon::Household},
        {10, "帮助", "详细使用帮助", ToolbarIcon::Help},
        {11, "退出", "退出电学实验室", ToolbarIcon::Exit},
    };
    shell_.build_toolbars({.prefix = "实物",
                           .menu_titles = titles,
                           .commands = commands,
                           .menu_toolbar_name = "菜单工具条",
                           .ends_gesture_on_move = true},
                          [this](int i) { on_menu_toolbar_clicked(i); },
                          [this](int index) { on_toolbar_clicked(index); });
}

QAction* ApparatusWindow::add_choice(QMenu* menu, QActionGroup* group, const char* text) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setCheckable(true);
    if (group) group->addAction(a);
    shell_.menu_actions().push_back(a);
    return a;
}

void ApparatusWindow::build_menus() {
    std::vector<QAction*>& menu_actions = shell_.menu_actions();
    static constexpr MenuCommand file_items[] = {{"开始新的实验", 1}, {"打开实验文件", 2}, {"保存实验文件", 3},
                                                 {"保存当前图片", 6}, {nullptr, 0},         {"退出", 11}};
    file_menu_ = shell_.add_menu("文件&F", QStringLiteral("实物文件菜单"), file_items);
    settings_menu_ = shell_.add_menu("设置&S", QStringLiteral("实物设置菜单"));

    // The display settings, one row of the shared table each.
    settings_menus_ = new SettingsMenus(state_, settings_, [this](SettingsEffect e) { on_setting_changed(e); }, this);
    settings_menus_->build(settings_menu_, apparatus_settings_menus(), {2, 6});
    for (QAction* a : settings_menus_->actions()) menu_actions.push_back(a);
    QMenu* zeroing = settings_menu_->addMenu(QStringLiteral("指针调零与否"));
    auto* zero_group = new QActionGroup(this);
    connect(add_choice(zeroing, zero_group, "需手动调零"), &QAction::triggered, this, [this] {
        // Switching to manual zeroing acts only while it is off.
        if (!state_.display.manual_zeroing) {
            set_meter_zeroing_mode(1);
            workbench_->commit({.redraw = false, .snapshot = true});
        }
        sync_controls_with_state();
    });
    connect(add_choice(zeroing, zero_group, "已调零免操作"), &QAction::triggered, this, [this] {
        set_meter_zeroing_mode(0);
        workbench_->commit({.redraw = false, .snapshot = true});
    });
    settings_menu_->addSeparator();
    {
        QAction* a = settings_menu_->addAction(QStringLiteral("背景吸管"));
        menu_actions.push_back(a);
        connect(a, &QAction::triggered, this, [this] { workbench_->choose_tool(TOOL_EYEDROPPER); });
    }

    static constexpr MenuCommand help_items[] = {{"使用帮助", 10}};
    help_menu_ = shell_.add_menu("帮助&H", QStringLiteral("实物帮助菜单"), help_items);
    QAction* about = help_menu_->addAction(QStringLiteral("关于本软件"));
    menu_actions.push_back(about);
    connect(about, &QAction::triggered, this, [this] { commands_.about(); });
}

void ApparatusWindow::build_tool_box() {
    shell_.build_tool_box("实物", [this](Tool tool) { workbench_->choose_tool(tool); });
    const ToolBox& box = shell_.tool_box();
    box.bottom->setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(box.bottom), static_cast<QWidget*>(box.top),
                       static_cast<QWidget*>(box.select), static_cast<QWidget*>(box.erase),
                       static_cast<QWidget*>(box.wire)})
        cancels_canvas_gesture_on_move(w);
}

void ApparatusWindow::build_component_box() {
    // The page label pages the component box when the window is too low for every entry.
    shell_.build_component_box(
        QStringLiteral("实物上下标签"),
        {.count = apparatus_component_box_entries().size(),
         .make_button =
             [this](int position) {
                 // Every button of the box is a copy of the first, 实物父按钮, told apart by its position.
                 QToolButton* b = make_box_button(central_, QStringLiteral("实物父按钮"),
                                                  QSize(BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT));
                 b->setProperty("boxPosition", position);
                 b->setAutoRaise(false);
                 cancels_canvas_gesture_on_move(b);
                 b->setAttribute(Qt::WA_NoMousePropagation);
                 b->installEventFilter(this);
                 return b;
             },
         .face =
             [this](std::size_t entry) {
                 const auto& entries = apparatus_component_box_entries();
                 return BoxButtonFace{to_qstring(apparatus_box_caption(entries[entry])),
                                      entry < box_pictures_.size() && !box_pictures_[entry].isNull()
                                          ? QIcon(QPixmap::fromImage(box_pictures_[entry]))
                                          : QIcon(),
                                      entries[entry] == state_.apparatus.current_tool};
             },
         .chosen = [this](std::size_t entry) { workbench_->choose_tool(apparatus_component_box_entries()[entry]); },
         .page_faces = {}});
    cancels_canvas_gesture_on_move(shell_.box_labels().bottom);
    cancels_canvas_gesture_on_move(shell_.box_labels().top);
    shell_.page_label()->installEventFilter(this);
}

void ApparatusWindow::build_panels() {
    for (int i = 0; i < 2; ++i) {
        auto* p = new SettingsPanel(i == 1, central_);
        panels_[static_cast<std::size_t>(i)] = p;
        connect_panel(p);
    }
    // The twins show the same page and the same settings: a control moved on one moves on both.
    shell_.attach_panels(
        {panels_[0], panels_[1]},
        {.drawing = {.arrow_keys = {KEY_APPARATUS_ARROW_TYPE, KEY_APPARATUS_ARROW_HEAD, KEY_APPARATUS_ARROW_SHAFT},
                     .write_setting = [this](std::string_view key,
                                             const std::string& text) { write_setting(std::string(key), text); },
                     .note_font_changed = [this] { workbench_->refit_note_editor(); }},
         .colour_picked = [this](Colour colour) { workbench_->pick_colour(colour); }});
}

void ApparatusWindow::build_hint_box() {
    shell_.build_hint_box(QStringLiteral("实物提示超级编辑框"));
    QTextEdit* hint = shell_.hint_box();
    hint->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    hint->setStyleSheet(QStringLiteral("QTextEdit { background: #fffff0; }"));
    hint->viewport()->setMouseTracking(true);
    hint->viewport()->installEventFilter(this);
    hint->setMouseTracking(true);
}

void ApparatusWindow::connect_panel(SettingsPanel* p) {
    for (int i = 0; i < PANEL_FIELD_COUNT; ++i) {
        QLineEdit* e = p->field_edits[static_cast<std::size_t>(i)];
        const auto field = static_cast<PanelField>(i);
        connect(e, &QLineEdit::editingFinished, this, [this, field, p] { on_panel_field_edited(field, p); });
    }
    connect(p->question_box, &PictureBox::double_clicked, this, [this] { on_question_box_double_clicked(); });
    const auto resistance = static_cast<std::size_t>(PanelField::Resistance);
    for (QWidget* w : {static_cast<QWidget*>(p->field_edits[resistance]), static_cast<QWidget*>(p->field_labels[resistance])}) {
        w->setProperty("opensResistanceBox", true);
        w->installEventFilter(this);
    }
}

// ---- layout -------------------------------------------------------------------

bool ApparatusWindow::large_panel_suits(int client_width, int client_height) {
    // The wide panel takes room from the work area: only when the window is
    // large enough that the work area keeps more than its designed size.
    return client_width >= 1100 && client_height >= 700;
}

int ApparatusWindow::component_buttons_fitting(int work_area_height) {
    return box_buttons_fitting(work_area_height, static_cast<int>(apparatus_component_box_entries().size()));
}

void ApparatusWindow::lay_out(int cw, int ch) {
    const QSize size = shell_.laid_out_size(cw, ch);
    const bool large = large_panel_suits(size.width(), size.height());
    shell_.set_geometry(large ? APPARATUS_WIDE_PANEL_FRAME : APPARATUS_FRAME);
    shell_.lay_out(cw, ch, [this, large](QRect place) {
        for (SettingsPanel* p : panels_) {
            p->setGeometry(place);
            p->setVisible(p->large() == large);
        }
    });
}

void ApparatusWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    shell_.resized();
}

void ApparatusWindow::changeEvent(QEvent* event) {
    shell_.state_changed(event);
    QMainWindow::changeEvent(event);
}

void ApparatusWindow::closeEvent(QCloseEvent* event) { shell_.close_request(event); }

void ApparatusWindow::bring_to_front() { shell_.bring_to_front(); }

int ApparatusWindow::frame_delta_x() const { return frameGeometry().width() - width(); }
int ApparatusWindow::frame_delta_y() const { return frameGeometry().height() - height(); }

// ---- events -------------------------------------------------------------------

void ApparatusWindow::mouseMoveEvent(QMouseEvent* event) {
    cancel_pending_canvas_operation();
    QMainWindow::mouseMoveEvent(event);
}

bool ApparatusWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (shell_.hint_box() && watched == shell_.hint_box()->viewport()) {
        if (type == QEvent::MouseMove) {
            cancel_pending_canvas_operation();
        } else if (type == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            commit_note();
        } else if (type == QEvent::MouseButtonDblClick &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            commit_note();
            on_hint_box_double_clicked();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        watched->property("opensResistanceBox").toBool()) {
        on_resistance_row_pressed();
        return false;
    }
    if (watched == shell_.page_label() && type == QEvent::MouseButtonPress) {
        shell_.turn_box_page();
        return true;
    }
    if (watched == central_ && type == QEvent::MouseMove) {
        cancel_pending_canvas_operation();
        return false;
    }
    if (auto* w = qobject_cast<QWidget*>(watched)) {
        if (type == QEvent::MouseMove && w->property("cancelsCanvasOperationOnMove").toBool())
            cancel_pending_canvas_operation();
        else if (type == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
                 w->property("cancelsCanvasOperationOnRightRelease").toBool())
            cancel_pending_canvas_operation();
    }
    return QMainWindow::eventFilter(watched, event);
}

void ApparatusWindow::cancel_pending_canvas_operation() { workbench_->cancel_pending_operation(); }

void ApparatusWindow::commit_note() { workbench_->commit_note(false); }

// ---- drawing and hints ----------------------------------------------------------

void ApparatusWindow::redraw_apparatus_lab(bool rebuild_hint) { workbench_->commit({.rebuild_hint = rebuild_hint}); }

void ApparatusWindow::set_hint_text(const std::string& text) {
    state_.apparatus.hint_text = text;
    refresh_hint_box();
}

void ApparatusWindow::refresh_hint_box() {
    shell_.show_hint(filter_hint_text(state_.apparatus.circuit_hints_hidden, state_.apparatus.hint_text));
}

void ApparatusWindow::on_hint_box_double_clicked() {
    ApparatusLab& lab = state_.apparatus;
    lab.circuit_hints_hidden = !lab.circuit_hints_hidden;
    refresh_hint_box();
}

// ---- the component box ----------------------------------------------------------

void ApparatusWindow::set_component_box_pictures(const std::vector<QImage>& pictures) {
    box_pictures_.clear();
    // The pictures are drawn at the buttons' icon size; only a stranger is fitted.
    const QSize icon(BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT);
    for (const QImage& p : pictures)
        box_pictures_.push_back(p.isNull() || p.size() == icon
                                    ? p
                                    : p.scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shell_.refresh_component_box();
}

// ---- resets -------------------------------------------------------------------

void ApparatusWindow::reset_apparatus_tool_state() {
    // No radio checked, the supply's box button pressed, page 0.
    workbench_->choose_tool(Tool::place(KindId::Supply));
    // Only the box shows the usage hint: the circuit's own hint stays and
    // comes back with the next redraw.
    shell_.show_hint(DEFAULT_HINT_TEXT);
}

void ApparatusWindow::reset_apparatus_tool_to_select() {
    workbench_->commit_note(true);
    // The select radio checked, every other tool control released, page 0.
    workbench_->choose_tool(TOOL_SELECT);
    shell_.show_hint(DEFAULT_HINT_TEXT);
}

void ApparatusWindow::show_notice_and_reset_tool(const std::string& text) {
    vt::message_box(this, "提示：", text, BoxIcon::Information);
    reset_apparatus_tool_to_select();
}

// ---- display settings -------------------------------------------------------------

void ApparatusWindow::write_setting(const std::string& key, const std::string& value) { settings_.write(key, value); }

void ApparatusWindow::choose_setting(std::string_view key, int value) {
    for (const SettingsMenuRow& row : apparatus_settings_menus())
        if (row.key == key) settings_menus_->choose(row, value);
}

void ApparatusWindow::on_setting_changed(SettingsEffect effect) {
    switch (effect) {
        case SettingsEffect::FlaskClock:
            state_.apparatus.flask_clock.frozen = false;
            redraw_apparatus_lab(false);
            break;
        case SettingsEffect::DialWindows:
            workbench_->redraw_dial_windows();
            break;
        case SettingsEffect::RedrawDiagram:
            redraw_apparatus_lab(false);
            if (state_.diagram.window_open) commands_.rebuild_open_diagram();
            break;
        case SettingsEffect::Redraw:
        case SettingsEffect::Edit: redraw_apparatus_lab(false); break;
    }
}

void ApparatusWindow::set_flask_clock_display(int show) { choose_setting(KEY_FLASK_CLOCK, show ? 1 : 0); }
void ApparatusWindow::set_large_meter_name_display(int show) { choose_setting(KEY_LARGE_METER_NAME, show ? 1 : 0); }
void ApparatusWindow::set_r_letter_slant(int slanted) { choose_setting(KEY_R_LETTER_SLANT, slanted ? 1 : 0); }

void ApparatusWindow::set_meter_zeroing_mode(int mode) {
    workbench_->set_meter_zeroing_mode(mode);
    sync_controls_with_state();
}

QAction* ApparatusWindow::menu_action(const std::string& text) const { return shell_.menu_action(text); }

void ApparatusWindow::sync_controls_with_state() {
    const DisplaySettings& d = state_.display;
    auto check = [this](const char* text, bool on) {
        if (QAction* a = menu_action(text)) a->setChecked(on);
    };
    settings_menus_->sync();
    check("需手动调零", d.manual_zeroing);
    check("已调零免操作", !d.manual_zeroing);

    // Tool settings in both panels.
    DrawingPages& pages = shell_.drawing_pages();
    pages.show_arrow_settings();
    pages.show_pen_settings();
    shell_.show_current_colour();
}

// ---- colours, arrows, pen, annotation font --------------------------------------------

void ApparatusWindow::set_colour_bar_bitmap(const QImage& bitmap) {
    for (SettingsPanel* p : panels_)
        for (ColourBar* bar : p->colour_bars()) bar->set_bitmap(bitmap);
}

void ApparatusWindow::set_colour_bar_cursor(const QCursor& cursor) {
    for (SettingsPanel* p : panels_)
        for (ColourBar* bar : p->colour_bars()) bar->setCursor(cursor);
}

// ---- commands -----------------------------------------------------------------

void ApparatusWindow::on_toolbar_clicked(int index) {
    commit_note();
    // A command reached by the keyboard ends what the work area has under
    // way, as the pointer's way to the toolbar does: a file is never written
    // with the range a wire still being drawn has taken.
    cancel_pending_canvas_operation();
    switch (index) {
        case 1: commands_.new_lab(); break;
        case 2: commands_.open_file(); break;
        case 3: commands_.save_file(); break;
        case 4: commands_.undo(); break;
        case 6: commands_.export_picture(); break;
        case 7: commands_.open_diagram(); break;
        case 8: commands_.open_schematic_board(); break;
        case 9: commands_.open_household_lab(); break;
        case 10: commands_.help(); break;
        case 11: commands_.exit(); break;
        default: break;
    }
}

void ApparatusWindow::on_menu_toolbar_clicked(int index) {
    commit_note();
    shell_.pop_up_menu(index);
}

}  // namespace vt
