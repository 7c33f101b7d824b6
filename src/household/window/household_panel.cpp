/*
 * Builds the household settings tab and the press label its pages use. The base panel supplies the
 * shared annotation, arrow and pen pages. This code adds the selected-part page in front of them
 * and the test-pen page after them, and finish_page closes each one with a colour bar.
 * HouseholdPressLabel turns left presses and pointer moves into signals, which the household
 * window connects to the turn commands, the grips and the headings. The constructor's call order
 * sets the tab order, and name_shared_controls can only run after build_shared_pages has created
 * the widgets it renames.
 */
#include "household/window/household_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "household/art/household_pictures.h"
#include "household/canvas/household_canvas.h"
#include "platform/qt_text.h"

namespace vt {

namespace {

// The headings of the household pages: white on the lab's magenta.
const QString HEADING_STYLE = QStringLiteral("background: #dc0096; color: white; font-weight: bold; padding: 1px;");
// Makes the turn and flip commands look like links: underlined blue text that gets a pale
// highlight while the pointer is over it.
const QString COMMAND_STYLE = QStringLiteral(
    "QLabel { color: #003c96; text-decoration: underline; padding: 1px; } QLabel:hover { background: #fff3c0; }");

}  // namespace

// Mouse tracking delivers move events with no button held, so moved() fires on plain hovering; the
// window relies on this for the big pen picture.
HouseholdPressLabel::HouseholdPressLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setMouseTracking(true); }

void HouseholdPressLabel::mousePressEvent(QMouseEvent* event) {
    // Only the left button emits pressed(), but every press is still passed on to QLabel so its
    // default handling runs.
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}

void HouseholdPressLabel::mouseMoveEvent(QMouseEvent* event) {
    // Fires on every move that reaches the label, with or without a button down.
    emit moved();
    QLabel::mouseMoveEvent(event);
}

HouseholdPanel::HouseholdPanel(QWidget* parent) : WorkbenchPanel("家电", false, parent) {
    // The window and its event filter find the panel's widgets by object names like this one, so
    // these names must stay as they are.
    setObjectName(QStringLiteral("家电选择夹"));
    // Five tabs side by side in the narrow panel, each caption clear of its
    // tab's borders (the right side of a tab takes the wider share).
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px 3px 2px; font-size: 11px; }"));
    // Built first, so it becomes tab 0, which setCurrentIndex(0) shows when the panel opens.
    build_component_page();
    // The pen draws 1 to 10 pixels wide on this board.
    build_shared_pages(10);
    // Built after the shared pages, so the test pen comes last, as tab 4.
    build_test_pen_page();
    // Must follow build_shared_pages, because it renames widgets that call creates.
    name_shared_controls();
    setCurrentIndex(0);
}

void HouseholdPanel::build_component_page() {
    component_group = new_page_group("", QStringLiteral("家电元件分组框"));
    auto* box = new QVBoxLayout(component_group);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(3);

    // The window connects a press on this heading to opening the test-pen page, which is why the
    // tooltip names the test pen.
    settings_title = new HouseholdPressLabel(QStringLiteral("当前元件设置   ↓"), component_group);
    settings_title->setObjectName(QStringLiteral("家电元件设置标签"));
    settings_title->setStyleSheet(HEADING_STYLE);
    settings_title->setToolTip(QStringLiteral("测电笔"));
    box->addWidget(settings_title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    auto* name_caption = new QLabel(QStringLiteral("名称："), component_group);
    name_caption->setObjectName(QStringLiteral("家电名称标签"));
    name_edit = new QLineEdit(component_group);
    name_edit->setObjectName(QStringLiteral("家电名称编辑框"));
    // Read-only because the name is never typed here; the window's event filter catches a left
    // press on this box and opens the name dialog instead.
    name_edit->setReadOnly(true);
    name_edit->setToolTip(QStringLiteral("单击可修改元件名称"));
    auto* kind_caption = new QLabel(QStringLiteral("类别："), component_group);
    kind_caption->setObjectName(QStringLiteral("家电类别标签"));
    kind_edit = new QLineEdit(component_group);
    kind_edit->setObjectName(QStringLiteral("家电类别编辑框"));
    kind_edit->setReadOnly(true);
    grid->addWidget(name_caption, 0, 0);
    grid->addWidget(name_edit, 0, 1);
    grid->addWidget(kind_caption, 1, 0);
    grid->addWidget(kind_edit, 1, 1);
    box->addLayout(grid);

    // The two arrays run in parallel: entry i gives the object name and caption of turn_labels[i].
    // The window maps the labels in the same order to clockwise, counter-clockwise, vertical flip
    // and horizontal flip.
    const char* names[4] = {"家电顺时针标签", "家电逆时针标签", "家电上下翻标签", "家电左右翻标签"};
    const char* texts[4] = {"顺时针旋转90度", "逆时针旋转90度", "上下翻转", "左右翻转"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new HouseholdPressLabel(QString::fromUtf8(texts[i]), component_group);
        l->setObjectName(QString::fromUtf8(names[i]));
        l->setStyleSheet(COMMAND_STYLE);
        l->setCursor(Qt::PointingHandCursor);
        turn_labels[static_cast<std::size_t>(i)] = l;
        box->addWidget(l);
    }

    auto* grid_row = new QHBoxLayout;
    auto* grid_caption = new QLabel(QStringLiteral("虚线网格"), component_group);
    // A 12×12 icon that starts as grid_shown_icon, matching the grid the window shows on opening.
    // The window toggles the grid on a double click, and mouse tracking lets hovering show the
    // grid hint.
    grid_icon = new PictureBox(component_group);
    grid_icon->setObjectName(QStringLiteral("家电问对框"));
    grid_icon->setFixedSize(12, 12);
    grid_icon->setMouseTracking(true);
    grid_icon->set_image(household_pictures().grid_shown_icon);
    grid_row->addWidget(grid_caption);
    grid_row->addWidget(grid_icon);
    grid_row->addStretch(1);
    box->addLayout(grid_row);

    help_title = new QLabel(QStringLiteral("元件操作说明"), component_group);
    help_title->setObjectName(QStringLiteral("家电元件说明标签"));
    help_title->setStyleSheet(HEADING_STYLE);
    box->addWidget(help_title);
    help_text = new QLabel(component_group);
    help_text->setObjectName(QStringLiteral("家电元说明标签"));
    help_text->setWordWrap(true);
    help_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_text->setStyleSheet(QStringLiteral("color: #303030; font-size: 11px;"));
    // Stretch factor 1 gives the help text all spare height, so the controls above keep their
    // natural sizes.
    box->addWidget(help_text, 1);

    // Keep the returned bar, because colour_bars() must list it for the window's loops.
    component_colour_bar = finish_page(component_group, QStringLiteral("家电元件彩条框"), "元件");
}

// The base list covers the four pages built with the base panel's help; the test pen's bar is
// appended, so the window's filter installation and set_bitmap reach all five bars.
std::vector<ColourBar*> HouseholdPanel::colour_bars() const {
    std::vector<ColourBar*> bars = WorkbenchPanel::colour_bars();
    bars.push_back(test_pen_colour_bar);
    return bars;
}

void HouseholdPanel::build_test_pen_page() {
    test_pen_group = new_page_group("", QStringLiteral("家电电笔分组框"));
    auto* box = new QVBoxLayout(test_pen_group);
    box->setContentsMargins(2, 4, 2, 4);
    box->setSpacing(3);

    grip_title = new HouseholdPressLabel(QStringLiteral("测电笔握持   ↑"), test_pen_group);
    grip_title->setObjectName(QStringLiteral("家电测电笔握持标签"));
    grip_title->setStyleSheet(HEADING_STYLE);
    box->addWidget(grip_title);

    // The two grips, or the big picture of the pen in use over both.
    auto* pictures = new QWidget(test_pen_group);
    // The 124×232 area stacks two 124×116 grip pictures: the right grip at y 0 and the wrong grip
    // at y 116. big_pen covers the whole area, and the window shows either it or the two grips.
    pictures->setFixedSize(124, 232);
    const HouseholdPictureSet& set = household_pictures();
    right_grip = new HouseholdPressLabel({}, pictures);
    right_grip->setObjectName(QStringLiteral("对电笔图片框"));
    right_grip->setGeometry(0, 0, 124, 116);
    right_grip->setPixmap(QPixmap::fromImage(set.right_grip));
    right_grip->setToolTip(QStringLiteral("正确握持测电笔"));
    wrong_grip = new HouseholdPressLabel({}, pictures);
    wrong_grip->setObjectName(QStringLiteral("错电笔图片框"));
    wrong_grip->setGeometry(0, 116, 124, 116);
    wrong_grip->setPixmap(QPixmap::fromImage(set.wrong_grip));
    wrong_grip->setToolTip(QStringLiteral("错误握持测电笔"));
    // Starts without a pixmap and hidden; set_pen_pointer gives it the large picture of the chosen
    // grip.
    big_pen = new HouseholdPressLabel({}, pictures);
    big_pen->setObjectName(QStringLiteral("大电笔图片框"));
    big_pen->setGeometry(0, 0, 124, 232);
    big_pen->hide();
    // The area has a fixed size, so centring keeps it in the middle of the narrow page.
    box->addWidget(pictures, 0, Qt::AlignHCenter);

    auto* usage_title = new QLabel(QStringLiteral("测电笔使用"), test_pen_group);
    usage_title->setStyleSheet(HEADING_STYLE);
    box->addWidget(usage_title);
    auto* usage = new QLabel(
        QStringLiteral("  鼠标点击相应测电笔握持图，移动鼠标到作图区，鼠标指针变成测电笔握持图，测电笔下端移至导线上，"
                       "如果握持正确，测电笔可检查导线是否带电。\n  切换测电笔握持：测电笔在作图区单击可切换握持方式。\n"
                       "  结束使用测电笔：鼠标右击作图区或单击测电笔握持标签可切换到选择工具。"),
        test_pen_group);
    usage->setWordWrap(true);
    usage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    usage->setStyleSheet(QStringLiteral("color: #303030; font-size: 11px; background: transparent;"));
    // The text scrolls below the pictures, which keep their size.
    auto* usage_area = new QScrollArea(test_pen_group);
    usage_area->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the label take the viewport's width, so word wrap follows the
    // panel's width; with the horizontal bar off, long lines wrap instead of scrolling sideways.
    usage_area->setWidgetResizable(true);
    usage_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    usage_area->setWidget(usage);
    box->addWidget(usage_area, 1);

    // The test pen's bar is kept in its own field, outside the base panel's list.
    test_pen_colour_bar = finish_page(test_pen_group, QStringLiteral("家电电笔彩条框"), "电笔");
}

// The shared pages name their controls with the panel's suffix; the household
// window knows them by its own names.
void HouseholdPanel::name_shared_controls() {
    annotation_group->setObjectName(QStringLiteral("家电注释分组框"));
    arrow_group->setObjectName(QStringLiteral("家电箭头分组框"));
    pen_group->setObjectName(QStringLiteral("家电画笔分组框小"));
    annotation_colour_bar->setObjectName(QStringLiteral("家电注释彩条框"));
    arrow_colour_bar->setObjectName(QStringLiteral("家电箭头彩条框"));
    pen_colour_bar->setObjectName(QStringLiteral("家电画笔彩条框小"));
    // Renaming the font, arrow and pen controls as well as the groups lets the household window
    // reach each of them by its own name.
    font_face->setObjectName(QStringLiteral("家电字体名列表框"));
    font_size->setObjectName(QStringLiteral("家电字体大小列表框"));
    arrow_type->setObjectName(QStringLiteral("家电箭头调节器"));
    arrow_head->setObjectName(QStringLiteral("家电箭刃调节器"));
    arrow_shaft->setObjectName(QStringLiteral("家电箭粗调节器"));
    arrow_preview->setObjectName(QStringLiteral("家电箭头画板"));
    pen_width->setObjectName(QStringLiteral("家电线粗细列表框小"));
    pen_style->setObjectName(QStringLiteral("家电线画法列表框小"));
}

}  // namespace vt
