/*
 * Builds a workbench window's frame controls into the client widget, places them from a
 * FrameGeometry against the client size, and serves as the WorkArea the workbench draws and
 * reports through. Building has an order: the work area and note editor come first, because
 * attach_panels hands the note editor to DrawingPages, and the toolbars must exist before lay_out
 * places them. lay_out places everything else, then refits the component box to the work area's
 * new height, which rebuilds the buttons and reclamps the page offset. Two flags are shared across
 * the methods: closing_ silences panel signals, colour picks and the drawing pages, and
 * turning_pages_ keeps programmatic tab changes from echoing back. Close, resize and state-change
 * handling follows the WindowPolicy set last.
 */
#include "workbench/window_shell.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/canvas_widget.h"
#include "platform/draw_helpers.h"
#include "platform/services.h"
#include "workbench/note_editor_box.h"
#include "workbench/panel_pages.h"

namespace vt {

// records_ is held by reference, so the workbench's records must outlive the shell.
WindowShell::WindowShell(QWidget* window, QWidget* client, const FrameGeometry& geometry, WorkbenchRecords& records)
    : window_(window), client_(client), geometry_(geometry), records_(records), side_windows_(window) {
    // The designed work area; it follows the control's size from its first layout on.
    back_canvas_.resize(621, 502);
}

// ---- building ----------------------------------------------------------------------------

void WindowShell::build_work_area(const char* name, const QString& note_editor_name, CanvasMouse mouse) {
    work_area_ = new CanvasWidget(client_, name);
    work_area_->setMouseTracking(true);
    work_area_->setFocusPolicy(Qt::ClickFocus);
    route_canvas_mouse(work_area_, std::move(mouse));
    // The note editor is a child of the work area, so it sits over the picture; every note-editor
    // method dereferences note_editor_, so this must run before attach_panels or any WorkArea
    // call.
    note_editor_ = new NoteEditorBox(work_area_, note_editor_name);
}

void WindowShell::build_toolbars(const ToolbarTable& table, const std::function<void(int)>& menu_clicked,
                                 const std::function<void(int)>& command_clicked) {
    // Kept before the toolbars are built because add_menu hands it to every menu item; a menu
    // added before build_toolbars would get an empty function.
    command_clicked_ = command_clicked;
    WindowToolbars bars = build_window_toolbars(window_, table, menu_clicked, command_clicked, client_);
    menu_toolbar_ = bars.menu;
    command_toolbar_ = bars.commands;
    command_actions_ = std::move(bars.actions);
}

QMenu* WindowShell::add_menu(const char* title, const QString& name, std::span<const MenuCommand> items) {
    auto* menu = new QMenu(QString::fromUtf8(title), window_);
    menu->setObjectName(name);
    // Items go in one at a time through a one-element span so separators keep their place: {A, no
    // text, B} gives A, a separator, B.
    for (const MenuCommand& item : items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        add_menu_commands(menu, std::span(&item, 1), window_, command_clicked_, menu_actions_);
    }
    // The index into menus_ is the menu toolbar title's index that pop_up_menu receives.
    menus_.push_back(menu);
    return menu;
}

void WindowShell::build_tool_box(const char* prefix, const std::function<void(Tool)>& chosen) {
    tool_box_ = vt::build_tool_box(client_, prefix, window_, chosen);
}

void WindowShell::build_component_box(const QString& page_label_name, ComponentBoxEntries entries) {
    entries_ = std::move(entries);
    box_labels_ = build_component_box_labels(client_);
    // A null down picture means the workbench has none, so the text page label is built instead.
    if (entries_.page_faces.down.isNull()) {
        page_label_ = build_page_label(client_, page_label_name);
        return;
    }
    // A workbench with pictures for the page label shows them, plain, instead of the texts.
    page_label_ = new QLabel(client_);
    page_label_->setObjectName(page_label_name);
    page_label_->setPixmap(entries_.page_faces.down);
    page_label_->setToolTip(QStringLiteral("元件箱翻页"));
    // Hidden here; fit_component_box passes it to fit_page_label on each layout.
    page_label_->hide();
}

void WindowShell::build_hint_box(const QString& name) {
    hint_box_ = vt::build_hint_box(client_, name);
}

void WindowShell::attach_panels(std::vector<WorkbenchPanel*> panels, PanelWiring wiring) {
    panels_ = std::move(panels);
    colour_picked_ = std::move(wiring.colour_picked);
    drawing_pages_ = std::make_unique<DrawingPages>(panels_, records_, *note_editor_, *this, std::move(wiring.drawing));
    // Read at each call, so once closing_ is set the drawing pages' controls stop reaching the
    // workbench.
    const auto active = [this] { return !closing_; };
    drawing_pages_->connect_controls(window_, active);
    for (WorkbenchPanel* p : panels_) {
        // A page turned by its tab turns every panel's.
        QObject::connect(p, &QTabWidget::currentChanged, window_, [this](int page) {
            // The tab index is cast to SettingsPage unchecked; nothing is done once closing has
            // begun.
            if (!turning_pages_ && !closing_) show_settings_page(static_cast<SettingsPage>(page));
        });
        for (ColourBar* bar : p->colour_bars())
            QObject::connect(bar, &ColourBar::picked, window_, [this](int x, int y) { pick_colour(x, y); });
    }
}

void WindowShell::pick_colour(int x, int y) {
    if (closing_ || panels_.empty()) return;
    // Every bar shows the same strip.
    const QImage& strip = panels_.front()->component_colour_bar->bitmap();
    // A null strip or a point outside it is ignored: on a 100 px wide strip, x = 100 is already
    // outside.
    if (strip.isNull() || !strip.rect().contains(x, y)) return;
    const QColor c = strip.pixelColor(x, y);
    // Only red, green and blue are passed on; the alpha is dropped.
    if (colour_picked_) colour_picked_(rgb(c.red(), c.green(), c.blue()));
}

// ---- layout ----------------------------------------------------------------------------

QSize WindowShell::laid_out_size(int client_width, int client_height) const {
    // Each side is clamped on its own: with smallest 640×480, a client of 800×300 lays out at
    // 800×480.
    return {std::max(client_width, geometry_.smallest_client.width()),
            std::max(client_height, geometry_.smallest_client.height())};
}

void WindowShell::lay_out(int client_width, int client_height, const std::function<void(QRect)>& place_panel) {
    const QSize size = laid_out_size(client_width, client_height);
    const int cw = size.width();
    const int ch = size.height();
    const FrameGeometry& g = geometry_;
    menu_toolbar_->setGeometry(0, 0, cw, g.menu_toolbar_height);
    command_toolbar_->setGeometry(0, g.command_toolbar_top, cw, g.command_toolbar_height);

    const ToolBoxPlaces& t = g.tool_box;
    tool_box_.bottom->setGeometry(t.bottom);
    tool_box_.top->setGeometry(t.top);
    tool_box_.select->setGeometry(t.first_radio);
    // The radios stand BOX_BUTTON_HEIGHT apart, each moved down from first_radio.
    tool_box_.erase->setGeometry(t.first_radio.translated(0, BOX_BUTTON_HEIGHT));
    tool_box_.wire->setGeometry(t.first_radio.translated(0, 2 * BOX_BUTTON_HEIGHT));
    tool_box_.wire_swatch->setGeometry(t.wire_swatch);

    // The work area shrinks with the rooms: a laid-out width of 800 with work_area_right_room 200
    // and x 84 gives 600 wide from x 84.
    work_area_->setGeometry(g.work_area.x(), g.work_area.y(), cw - g.work_area_right_room,
                            ch - g.work_area_below_room);
    // The panel keeps its width and stays panel_from_right from the right edge; with no
    // place_panel nothing is placed.
    if (place_panel) place_panel(QRect(cw - g.panel_from_right, g.panel_top, g.panel_width, ch - g.panel_below_room));
    // The hint box stays a fixed distance from the bottom as the height changes.
    hint_box_->setGeometry(g.hint_left, ch - g.hint_from_bottom, cw - g.hint_right_room, g.hint_height);
    // Last, because it reads the work area's height that the setGeometry above has just set.
    fit_component_box();
}

void WindowShell::fit_component_box() {
    const FrameGeometry& g = geometry_;
    const int entries = static_cast<int>(entries_.count);
    // How many buttons fit is judged from the work area's current height and the entry count.
    const int fit = box_buttons_fitting(work_area_->height(), entries);
    // The bottom label ends one pixel left of the work area; with box_room 36 and five buttons
    // fitting it is 5 × BOX_BUTTON_HEIGHT + 36 high.
    box_labels_.bottom->setGeometry(0, g.box_top, g.work_area.x() - 1, fit * BOX_BUTTON_HEIGHT + g.box_room);
    box_labels_.top->setGeometry(g.box_title);
    page_label_->setGeometry(g.page_label);

    fit_box_buttons(box_buttons_, fit, [this](int position) {
        QToolButton* b = entries_.make_button(position);
        // The click captures the position, not an entry, so the entry is worked out at click time
        // from the page offset then current.
        QObject::connect(b, &QToolButton::clicked, window_, [this, position] {
            // box_entry_at gives nothing for a position past the last entry on this page, and such
            // a click does nothing.
            if (const std::optional<std::size_t> entry = box_entry_at(position, box_page_offset_, entries_.count))
                entries_.chosen(*entry);
        });
        return b;
    });
    stack_box_buttons(box_buttons_, g.box_button_left);
    // The page offset is refitted because the number of buttons may have changed, and the page
    // label set to match.
    box_page_offset_ = fit_page_label(page_label_, fit, entries, box_page_offset_, entries_.page_faces);
    refresh_component_box();
}

// ---- the component box -----------------------------------------------------------------

void WindowShell::turn_box_page() {
    work_area_->setFocus();
    // The new offset depends on the entry count and on how many buttons are currently standing.
    box_page_offset_ = vt::turn_box_page(page_label_, box_page_offset_, static_cast<int>(entries_.count),
                                         static_cast<int>(box_buttons_.size()), entries_.page_faces);
    refresh_component_box();
}

std::optional<bool> WindowShell::frame_event(QObject* watched, QEvent* event, const FrameEvents& events) {
    const QEvent::Type type = event->type();
    // The cast is made only once the type is known to be a mouse press.
    const bool left_press =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Checked before the press test because a focus-out is not a mouse event; false lets the work
    // area still handle it.
    if (watched == work_area_ && type == QEvent::FocusOut) {
        if (events.work_area_lost_focus) events.work_area_lost_focus();
        return false;
    }
    // Any other event, including right or middle presses, is left to the window.
    if (!left_press) return std::nullopt;
    // hint_box_ is tested for null before its viewport is read.
    if (hint_box_ && watched == hint_box_->viewport()) {
        if (events.hint_box_pressed) events.hint_box_pressed();
        return false;
    }
    if (watched == page_label_) {
        turn_box_page();
        return true;
    }
    if (watched == tool_box_.wire_swatch) {
        if (events.wire_swatch_pressed) events.wire_swatch_pressed();
        return true;
    }
    return std::nullopt;
}

void WindowShell::refresh_component_box() { show_box_page(box_buttons_, box_page_offset_, entries_.count, entries_.face); }

// ---- menus -------------------------------------------------------------------------------

void WindowShell::pop_up_menu(int index) const {
    // A negative index or one past the last added menu pops nothing up.
    if (index < 0 || index >= static_cast<int>(menus_.size())) return;
    pop_up_menu_under(menu_toolbar_, index, menus_[static_cast<std::size_t>(index)]);
}

QAction* WindowShell::menu_action(const std::string& text) const { return find_menu_action(menu_actions_, text); }

// ---- the work area, the hint box and the note editor ------------------------------------

bool WindowShell::fit_back_canvas(int width, int height) {
    // An unchanged size leaves the canvas and its contents alone.
    if (back_canvas_.width() == width && back_canvas_.height() == height) return false;
    // Each side is kept at least 1: a 0×0 work area gives a 1×1 canvas.
    back_canvas_.resize(std::max(width, 1), std::max(height, 1));
    return true;
}

QImage WindowShell::front_image() const { return work_area_->front().image(); }

// ---- WorkArea ------------------------------------------------------------------------------

void WindowShell::present_back_canvas() { work_area_->present(back_canvas_); }

void WindowShell::raise_note_editor() {
    // A hidden note editor is neither raised nor repainted.
    if (!note_editor_->note_editor_visible()) return;
    note_editor_->raise();
    note_editor_->update();
}

void WindowShell::draw_path_over_picture(const std::vector<Point>& points, int width, Colour colour,
                                         DrawingOrigin origin) {
    // The path is drawn into the back canvas offset by the origin and shown at once.
    draw_polyline(back_canvas_, points, width, colour, origin.x, origin.y);
    present_back_canvas();
}

int WindowShell::work_area_width() const { return work_area_->width(); }
int WindowShell::work_area_height() const { return work_area_->height(); }

void WindowShell::show_hint(const std::string& text) { show_hint_text(hint_box_, text); }

std::string WindowShell::hint() const { return program_lines(hint_box_->toPlainText()); }

void WindowShell::show_settings_page(SettingsPage page) {
    // Setting each panel's index emits currentChanged; the flag makes the connected handler skip
    // it, so this does not recurse once per panel.
    turning_pages_ = true;
    for (WorkbenchPanel* p : panels_) p->setCurrentIndex(static_cast<int>(page));
    turning_pages_ = false;
    // Only the arrow page refreshes its preview when shown.
    if (page == SettingsPage::Arrow && drawing_pages_) drawing_pages_->show_arrow_preview();
}

SettingsPage WindowShell::settings_page() const {
    // No panels reads as page 0; an index outside the enum, such as −1 from a tab widget with no
    // pages, falls back to Component.
    const int page = panels_.empty() ? 0 : panels_.front()->currentIndex();
    return page >= 0 && page <= static_cast<int>(SettingsPage::TestPen) ? static_cast<SettingsPage>(page)
                                                                        : SettingsPage::Component;
}

void WindowShell::show_current_colour() {
    // The current colour goes to the tool box swatch, the note editor's text and the arrow preview
    // together.
    tool_box_.show_colour(records_.current_colour);
    note_editor_->set_text_colour(records_.current_colour);
    if (drawing_pages_) drawing_pages_->show_arrow_preview();
}

void WindowShell::show_tool(Tool tool, const ToolFace& face) {
    // The component box is refreshed because its buttons' faces may depend on the current tool;
    // each optional part of the face is applied only when set.
    tool_box_.show_tool(tool);
    refresh_component_box();
    if (face.pointer) work_area_->setCursor(cursor_of(*face.pointer));
    if (face.page) {
        show_settings_page(*face.page);
        // A bar pointer applies only with a page, and only on panels that have a colour bar for
        // that page.
        if (face.bar_pointer)
            for (WorkbenchPanel* p : panels_)
                if (ColourBar* bar = p->colour_bar(*face.page)) bar->setCursor(cursor_of(*face.bar_pointer));
    }
    if (face.hint) show_hint(std::string(*face.hint));
}

QCursor WindowShell::cursor_of(ToolPointer pointer) const {
    // A function given by set_pointers overrides these defaults; any pointer other than IBeam or
    // Cross gets the arrow.
    if (cursor_of_) return cursor_of_(pointer);
    return QCursor(pointer == ToolPointer::IBeam ? Qt::IBeamCursor
                   : pointer == ToolPointer::Cross ? Qt::CrossCursor
                                                   : Qt::ArrowCursor);
}

NoteEditorControl& WindowShell::note_editor() { return *note_editor_; }

Point WindowShell::open_note_editor(const NotePlacement& at, Colour text_colour) {
    // Cleared first so a previous note's text is not shown in the new one.
    note_editor_->set_note_editor_text("");
    note_editor_->show_at(at.left, at.top, at.width, at.height, text_colour);
    return note_editor_->focus_and_caret();
}

void WindowShell::resize_note_editor(int width, int height) { note_editor_->resize(width, height); }

Point WindowShell::focus_note_editor() { return note_editor_->focus_and_caret(); }

NoteEditorMetrics WindowShell::measure_note_editor(const std::string& text) {
    const AnnotationMetrics m = note_editor_->measure(text);
    return {m.width, m.height, m.margin, m.line_height};
}

void WindowShell::message_box(const std::string& title, const std::string& text) {
    vt::message_box(window_, title, text, BoxIcon::Information, BoxButtons::Ok);
}

long long WindowShell::now_ms() { return static_cast<long long>(uptime_ms()); }

// ---- close, resize and state changes -------------------------------------------------------

bool WindowShell::close_request(QCloseEvent* event) {
    const bool once = policy_.ends == ClosingEnds::Window;
    // The question is skipped only for a window-ending close already under way; with no may_close
    // the close is always taken. A program-ending window asks every time.
    if (!(once && closing_) && policy_.may_close && !policy_.may_close()) {
        event->ignore();
        return false;
    }
    event->accept();
    // close_now runs closing at most once; a program-ending window runs closing on every close
    // taken.
    if (once) {
        close_now();
    } else if (policy_.closing) {
        policy_.closing();
    }
    return true;
}

void WindowShell::close_unasked() {
    // Run before close() so the closeEvent that follows finds closing_ set and, for a
    // window-ending policy, accepts without asking.
    close_now();
    window_->close();
}

void WindowShell::close_now() {
    // Makes closing idempotent between close_request, close_unasked and the destructor path.
    if (closing_) return;
    closing_ = true;
    // What the side windows say on closing still reaches a workbench that stands.
    side_windows_.close_all();
    if (policy_.closing) policy_.closing();
}

namespace {

// A window made smaller than `smallest` (where the window system lets it)
// snaps back, the height first and the width at the next size event. True
// when it asked for a new size: the layout waits for that event.
bool snap_to_smallest(QWidget* window, QSize smallest) {
    // With both sides too small only the height is fixed; the resize that follows fixes the width.
    if (window->height() < smallest.height()) {
        window->resize(window->width(), smallest.height());
        return true;
    }
    if (window->width() < smallest.width()) {
        window->resize(smallest.width(), window->height());
        return true;
    }
    return false;
}

}  // namespace

void WindowShell::resized() {
    // While minimised under this policy the layout is left as it is.
    if (policy_.wait_while_minimised && !restored_) return;
    // The layout waits for the size event the snap asked for.
    if (policy_.snap_to_smallest && snap_to_smallest(window_, geometry_.smallest_client)) return;
    if (policy_.lay_out) policy_.lay_out(client_->width(), client_->height());
}

void WindowShell::state_changed(QEvent* event) {
    // Other change events are ignored.
    if (event->type() != QEvent::WindowStateChange) return;
    const Qt::WindowStates state = window_->windowState();
    const bool minimised = state & Qt::WindowMinimized;
    // Only non-minimised states are remembered, so bring_to_front returns to the state before
    // minimising; it starts as maximised.
    if (!minimised) last_state_ = state;
    if (!policy_.wait_while_minimised) return;
    restored_ = !minimised;
    // Restoring lays the window out again to catch up on sizes missed while minimised.
    if (restored_) resized();
}

void WindowShell::bring_to_front() {
    // Only a minimised window has its state set back.
    if (window_->windowState() & Qt::WindowMinimized) window_->setWindowState(last_state_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void WindowShell::release() {
    // The window is being taken down: nothing reaches its workbench any more,
    // and closing, which did not run, does not run now.
    closing_ = true;
    // Discarded rather than closed, so the side windows' closing routines do not run.
    side_windows_.discard_all();
    release_window_controls(window_, work_area_);
}

}  // namespace vt
