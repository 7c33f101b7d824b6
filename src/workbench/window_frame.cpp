/*
 * Builds the controls that frame each workbench window: the menu toolbar, the command toolbar, the
 * tool box, the component box with its paging label, and the hint box. Every signal is connected
 * with the window as its receiver and turns a press into a call to a callback the window supplies,
 * passing a menu place, a command index or a tool. The component box's buttons and page offset are
 * kept by the window. The functions here take those values and return new ones:
 * box_buttons_fitting gives the count, fit_box_buttons and stack_box_buttons make and place the
 * buttons, and fit_page_label or turn_box_page give the offset that show_box_page and box_entry_at
 * then use. route_canvas_mouse installs the canvas handlers, and release_window_controls removes
 * them along with every connection to the window.
 */
#include "workbench/window_frame.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "catalogue/kinds.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"

namespace vt {

// Rebuilds the colour from its red, green and blue parts, fully opaque.
QColor to_qcolor(Colour c) { return QColor(colour_red(c), colour_green(c), colour_blue(c)); }

// Only "\r\n" pairs become "\n"; a lone "\r" stays in the text.
QString display_lines(const std::string& text) {
    QString t = to_qstring(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Puts "\r" before every "\n", so "a\nb" becomes "a\r\nb". The loop works on UTF-8 bytes, and a
// multibyte sequence never holds the byte '\n', so only real line breaks change.
std::string program_lines(const QString& text) {
    std::string out;
    for (char ch : to_std_string(text)) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// ---- the menu toolbar and its menus ------------------------------------------------

QToolBar* build_menu_toolbar(QWidget* parent, const QString& name, std::span<const char* const> titles,
                             QObject* receiver, const std::function<void(int)>& clicked) {
    // The toolbar is fixed in place, shows text only and has tight padding, so it looks like a
    // menu bar.
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setStyleSheet(QStringLiteral("QToolBar { padding: 0px; spacing: 2px; }"
                                      "QToolButton { padding: 0px 6px; }"));
    for (std::size_t i = 0; i < titles.size(); ++i) {
        QAction* a = bar->addAction(QString::fromUtf8(titles[i]));
        const int index = static_cast<int>(i);
        // The lambda copies `clicked` and the index, because the loop counter and the caller's
        // function object no longer exist when the signal fires.
        QObject::connect(a, &QAction::triggered, receiver, [clicked, index] { clicked(index); });
    }
    return bar;
}

void pop_up_menu_under(QToolBar* menu_toolbar, int index, QMenu* menu) {
    const QList<QAction*> actions = menu_toolbar->actions();
    // For an index with no action, value() gives null and no button is found, so the menu opens
    // under the toolbar's left edge instead of under a title.
    QWidget* button = menu_toolbar->widgetForAction(actions.value(index));
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height()))
                             : menu_toolbar->mapToGlobal(QPoint(0, menu_toolbar->height()));
    menu->popup(at);
}

void add_menu_commands(QMenu* menu, std::span<const MenuCommand> items, QObject* receiver,
                       const std::function<void(int)>& clicked, std::vector<QAction*>& actions) {
    for (const MenuCommand& item : items) {
        QAction* a = menu->addAction(QString::fromUtf8(item.text));
        // The item reports the toolbar command index, not its place in the menu, so a menu item
        // and its toolbar button reach the same handler.
        const int index = item.toolbar_index;
        QObject::connect(a, &QAction::triggered, receiver, [clicked, index] { clicked(index); });
        // New actions are added after any already in `actions`; nothing is replaced.
        actions.push_back(a);
    }
}

QAction* find_menu_action(const std::vector<QAction*>& actions, const std::string& text) {
    const QString t = to_qstring(text);
    // An exact match on the whole text; with duplicate texts, the earliest action wins.
    for (QAction* a : actions)
        if (a->text() == t) return a;
    return nullptr;
}

// ---- the command toolbar -------------------------------------------------------------

QToolBar* build_command_toolbar(QWidget* parent, const QString& name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    // The 24-pixel icon size matches the images that toolbar_picture paints.
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 1px; padding: 0px; }"
                                      "QToolButton { font-size: 11px; padding: 0px 3px; min-width: 38px; }"));
    return bar;
}

std::vector<QAction*> add_toolbar_commands(QToolBar* toolbar, const QString& name_prefix,
                                           std::span<const ToolbarCommand> commands, QObject* receiver,
                                           const std::function<void(int)>& clicked) {
    // Slots 0 to 11. A command outside that range still gets its button and connection, but no
    // slot.
    std::vector<QAction*> by_index(12, nullptr);
    for (const ToolbarCommand& c : commands) {
        // The separators follow the command's index, not its place in the table, so a table
        // without command 6 gets no separator there.
        if (c.index == 6 || c.index == 10) toolbar->addSeparator();
        QAction* a = toolbar->addAction(toolbar_icon(c.icon), QString::fromUtf8(c.caption));
        a->setToolTip(QString::fromUtf8(c.tooltip));
        // The name is the prefix followed by the index, so with name prefix P, command 3 is named
        // "P3".
        a->setObjectName(name_prefix + QString::number(c.index));
        const int index = c.index;
        QObject::connect(a, &QAction::triggered, receiver, [clicked, index] { clicked(index); });
        if (index >= 0 && index < static_cast<int>(by_index.size())) by_index[static_cast<std::size_t>(index)] = a;
    }
    return by_index;
}

WindowToolbars build_window_toolbars(QWidget* window, const ToolbarTable& table,
                                     const std::function<void(int)>& menu_clicked,
                                     const std::function<void(int)>& command_clicked, QWidget* parent) {
    // Both toolbars are parented to the window when no other parent is given.
    if (!parent) parent = window;
    const QString prefix = QString::fromUtf8(table.prefix);
    const QString menu_name = table.menu_toolbar_name ? QString::fromUtf8(table.menu_toolbar_name)
                                                      : prefix + QStringLiteral("菜单工具条");
    WindowToolbars bars;
    bars.menu = build_menu_toolbar(parent, menu_name, table.menu_titles, window, menu_clicked);
    bars.commands = build_command_toolbar(parent, prefix + QStringLiteral("工具条"));
    // The property is set on the toolbar and later on its buttons as a marker; this file only sets
    // it and never reads it.
    if (table.ends_gesture_on_move) {
        bars.commands->setMouseTracking(true);
        bars.commands->setProperty("cancelsCanvasOperationOnMove", true);
    }
    if (table.opening_separator) bars.commands->addSeparator();
    bars.actions = add_toolbar_commands(bars.commands, prefix + QStringLiteral("工具条按钮"), table.commands, window,
                                        command_clicked);
    if (table.ends_gesture_on_move) {
        // The buttons can be found only after add_toolbar_commands, because the toolbar creates a
        // QToolButton for each action as it is added; findChildren searches all descendants.
        for (QToolButton* b : bars.commands->findChildren<QToolButton*>()) {
            b->setMouseTracking(true);
            b->setProperty("cancelsCanvasOperationOnMove", true);
        }
    }
    return bars;
}

// ---- the tool box ----------------------------------------------------------------------

ToolBox build_tool_box(QWidget* parent, const char* prefix, QObject* receiver,
                       const std::function<void(Tool)>& chosen) {
    ToolBox box;
    // The bottom label is an empty framed panel behind the radios, and the top label is the title
    // strip above it.
    box.bottom = new QLabel(parent);
    box.bottom->setObjectName(QStringLiteral("工具箱底标签"));
    box.bottom->setStyleSheet(QStringLiteral("background: #e8eef4; border: 1px solid #9db4c8;"));
    box.top = new QLabel(QStringLiteral("工具箱"), parent);
    box.top->setObjectName(QStringLiteral("工具箱顶标签"));
    box.top->setAlignment(Qt::AlignCenter);
    box.top->setStyleSheet(QStringLiteral("background: #0080c0; color: white; font-weight: bold;"));

    const QString p = QString::fromUtf8(prefix);
    // This table drives the loop below. Each row's `field` points into `box`, so one loop fills
    // select, erase and wire.
    const struct {
        QRadioButton** field;
        const char* name;
        const char* caption;
        Tool tool;
    } radios[] = {
        {&box.select, "_选择", "选择", TOOL_SELECT},
        {&box.erase, "_删除", "删除", TOOL_DELETE},
        {&box.wire, "_导线", "导线", TOOL_WIRE},
    };
    for (const auto& r : radios) {
        auto* b = new QRadioButton(QString::fromUtf8(r.caption), parent);
        b->setObjectName(p + QString::fromUtf8(r.name));
        // Without auto-exclusion, a click toggles only that radio; show_tool is what sets all
        // three together.
        b->setAutoExclusive(false);
        const Tool tool = r.tool;
        QObject::connect(b, &QRadioButton::clicked, receiver, [chosen, tool] { chosen(tool); });
        *r.field = b;
    }
    box.wire_swatch = new QLabel(parent);
    box.wire_swatch->setObjectName(p + QStringLiteral("导线标签"));
    // The swatch shows its palette's Window colour, which show_colour sets; this only works with
    // background filling turned on.
    box.wire_swatch->setAutoFillBackground(true);
    return box;
}

// A radio is checked only when `none` is false and its tool matches; a tool other than these three
// unchecks all of them.
void ToolBox::show_tool(Tool tool, bool none) const {
    select->setChecked(!none && tool == TOOL_SELECT);
    erase->setChecked(!none && tool == TOOL_DELETE);
    wire->setChecked(!none && tool == TOOL_WIRE);
}

void ToolBox::show_colour(Colour c) const {
    QPalette pal = wire_swatch->palette();
    pal.setColor(QPalette::Window, to_qcolor(c));
    wire_swatch->setPalette(pal);
}

// ---- the component box -------------------------------------------------------------

const std::vector<Tool>& component_box_tools(LabType lab) {
    // Each list is built from component_box once, on the first call, and returned by reference,
    // valid for the rest of the program; any other lab type gets the shared empty list.
    const auto tools_of = [](LabType l) {
        std::vector<Tool> v;
        for (const BoxEntry& e : component_box(l)) v.push_back(e.tool);
        return v;
    };
    static const std::vector<Tool> apparatus = tools_of(LabType::Apparatus);
    static const std::vector<Tool> schematic = tools_of(LabType::Schematic);
    static const std::vector<Tool> household = tools_of(LabType::Household);
    static const std::vector<Tool> none;
    switch (lab) {
        case LabType::Apparatus: return apparatus;
        case LabType::Schematic: return schematic;
        case LabType::Household: return household;
        default: return none;
    }
}

std::string component_box_caption(LabType lab, Tool entry) {
    // The first entry with that tool gives the caption; a tool not in the box gives an empty
    // string.
    for (const BoxEntry& e : component_box(lab))
        if (e.tool == entry) return std::string(e.caption);
    return {};
}

ComponentBoxLabels build_component_box_labels(QWidget* parent) {
    ComponentBoxLabels labels;
    labels.bottom = new QLabel(parent);
    labels.bottom->setObjectName(QStringLiteral("元件箱底标签"));
    labels.bottom->setStyleSheet(QStringLiteral("background: #0080c0;"));
    labels.top = new QLabel(QStringLiteral("元件箱"), parent);
    labels.top->setObjectName(QStringLiteral("元件箱顶标签"));
    labels.top->setAlignment(Qt::AlignCenter);
    labels.top->setStyleSheet(QStringLiteral("background: #0080c0; color: white; font-weight: bold;"));
    return labels;
}

QLabel* build_page_label(QWidget* parent, const QString& name) {
    // The label starts with "▼", the first page's face, and stays hidden until fit_page_label
    // shows it.
    auto* label = new QLabel(QStringLiteral("▼"), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: #0080c0; color: yellow; font-weight: bold;"));
    label->setToolTip(QStringLiteral("元件箱翻页"));
    label->hide();
    return label;
}

int box_buttons_fitting(int work_area_height, int entries) {
    // (height - 160) / 24, kept between 1 and `entries`. A height of 502 gives 342 / 24 = 14
    // buttons, or 10 when there are only 10 entries; a height of 100 gives -60 / 24 = -2, raised
    // to 1. `entries` must be at least 1, since std::clamp needs its low bound no higher than its
    // high bound.
    return std::clamp((work_area_height - 160) / BOX_BUTTON_HEIGHT, 1, entries);
}

void fit_box_buttons(std::vector<QToolButton*>& buttons, int count,
                     const std::function<QToolButton*(int position)>& make) {
    // Extra buttons are deleted from the end, and the end is also where new ones are added.
    while (static_cast<int>(buttons.size()) > count) {
        delete buttons.back();
        buttons.pop_back();
    }
    while (static_cast<int>(buttons.size()) < count) {
        // `make` receives the new button's position counted from 1. The button is shown
        // explicitly, because a widget added to an already visible parent stays hidden otherwise.
        QToolButton* b = make(static_cast<int>(buttons.size()) + 1);
        b->show();
        buttons.push_back(b);
    }
}

void stack_box_buttons(const std::vector<QToolButton*>& buttons, int left) {
    for (std::size_t k = 0; k < buttons.size(); ++k)
        buttons[k]->setGeometry(left, BOX_BUTTON_TOP + BOX_BUTTON_HEIGHT * static_cast<int>(k), BOX_BUTTON_WIDTH,
                                BOX_BUTTON_HEIGHT - 1);
}

QToolButton* make_box_button(QWidget* parent, const QString& name, QSize icon_size) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    // Checkable, so the chosen component's button stays pressed and takes the `:checked` style.
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIconSize(icon_size);
    b->setStyleSheet(QStringLiteral(
        "QToolButton { background: #f4f8fb; border: 1px solid #7a9cb8; padding-left: 1px; font-size: 11px; }"
        "QToolButton:checked { background: #ffe9a8; border: 1px solid #c08000; }"
        "QToolButton:hover { background: #ffffff; }"));
    return b;
}

void show_box_page(const std::vector<QToolButton*>& buttons, int page_offset, std::size_t entries,
                   const std::function<BoxButtonFace(std::size_t entry)>& face) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        // Button k shows entry k + page_offset. With 14 buttons, offset 6 and 20 entries, the
        // buttons show entries 6 to 19; `face` is called only for entries that exist.
        const std::size_t entry = k + static_cast<std::size_t>(page_offset);
        QToolButton* b = buttons[k];
        if (entry >= entries) {
            b->hide();
            continue;
        }
        const BoxButtonFace f = face(entry);
        b->setText(f.caption);
        b->setToolTip(f.caption);
        // With no icon in the face, the button keeps the icon it already had.
        if (f.icon) b->setIcon(*f.icon);
        b->setChecked(f.checked);
        b->show();
    }
}

std::optional<std::size_t> box_entry_at(int position, int page_offset, std::size_t entries) {
    // Positions count from 1 and entries from 0: position 1 with offset 6 gives entry 6, matching
    // show_box_page's first button.
    const int entry = position + page_offset;
    if (entry < 1 || entry > static_cast<int>(entries)) return std::nullopt;
    return static_cast<std::size_t>(entry - 1);
}

namespace {

void show_page_face(QLabel* page_label, bool up, const PageLabelFaces& faces) {
    const QPixmap& picture = up ? faces.up : faces.down;
    // A null pixmap falls back to the arrow text; setting either text or pixmap on a QLabel
    // replaces whatever it showed before.
    if (picture.isNull())
        page_label->setText(up ? QStringLiteral("▲") : QStringLiteral("▼"));
    else
        page_label->setPixmap(picture);
}

}  // namespace

int fit_page_label(QLabel* page_label, int fit, int entries, int page_offset, const PageLabelFaces& faces) {
    // raise() puts the label above its siblings. On the second page the offset becomes entries -
    // fit, so the page still ends at the last entry: 20 entries and 12 buttons give offset 8. On
    // the first page the offset stays 0.
    if (fit < entries) {
        page_label->show();
        page_label->raise();
        return page_offset != 0 ? entries - fit : 0;
    }
    // Once everything fits, the label hides, returns to its down face and the box goes back to
    // offset 0.
    page_label->hide();
    show_page_face(page_label, false, faces);
    return 0;
}

int turn_box_page(QLabel* page_label, int page_offset, int entries, int buttons, const PageLabelFaces& faces) {
    // From the second page, the box returns to the first page with offset 0 and the down face.
    if (page_offset != 0) {
        show_page_face(page_label, false, faces);
        return 0;
    }
    show_page_face(page_label, true, faces);
    // The second page ends at the last entry: 20 entries and 14 buttons give offset 6, so it shows
    // entries 6 to 19 and repeats 6 to 13 from the first page; the offset is never negative.
    return std::max(entries - buttons, 0);
}

// ---- the hint box and the work area ---------------------------------------------

QTextEdit* build_hint_box(QWidget* parent, const QString& name) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    return box;
}

void show_hint_text(QTextEdit* hint_box, const std::string& text) {
    const QString shown = display_lines(text);
    // Comparing first means showing the same hint again leaves the box's selection and scroll
    // position as they are.
    if (hint_box->toPlainText() != shown) hint_box->setPlainText(shown);
}

void route_canvas_mouse(CanvasWidget* canvas, CanvasMouse mouse) {
    // The callbacks are moved into one shared object that all four handlers hold, so it lives as
    // long as any of them. `active` must be set, because every handler calls it unchecked.
    const auto m = std::make_shared<const CanvasMouse>(std::move(mouse));
    auto call = [](const std::function<void(int, int)>& handler, int x, int y) {
        if (handler) handler(x, y);
    };
    canvas->on_press = [m, call](int button, int x, int y) {
        if (!m->active()) return;
        if (button == LEFT_BUTTON) call(m->left_pressed, x, y);
        if (button == RIGHT_BUTTON) call(m->right_pressed, x, y);
    };
    canvas->on_release = [m, call](int button, int x, int y) {
        if (!m->active()) return;
        if (button == LEFT_BUTTON) call(m->left_released, x, y);
        if (button == RIGHT_BUTTON) call(m->right_released, x, y);
    };
    canvas->on_double_click = [m, call](int button, int x, int y) {
        if (!m->active()) return;
        if (button == LEFT_BUTTON) call(m->double_clicked, x, y);
        // The second press of a right double click is an ordinary right press.
        if (button == RIGHT_BUTTON) call(m->right_pressed, x, y);
    };
    // A move ignores which button is held and reports only the position.
    canvas->on_move = [m, call](int, int x, int y) {
        if (m->active()) call(m->moved, x, y);
    };
}

void release_window_controls(QWidget* window, CanvasWidget* canvas) {
    if (canvas) {
        // on_resize is cleared as well, although route_canvas_mouse does not set it.
        canvas->on_press = nullptr;
        canvas->on_release = nullptr;
        canvas->on_double_click = nullptr;
        canvas->on_move = nullptr;
        canvas->on_resize = nullptr;
    }
    // findChildren reaches every descendant, not only direct children. Each one loses the window
    // as its event filter and every signal it has connected to the window.
    for (QObject* child : window->findChildren<QObject*>()) {
        child->removeEventFilter(window);
        QObject::disconnect(child, nullptr, window, nullptr);
    }
}

}  // namespace vt
