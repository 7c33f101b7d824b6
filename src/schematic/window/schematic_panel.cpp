/*
 * Builds the schematic board's settings tab and two small pressable controls it uses. The
 * component page is built first, so it becomes page 0. It holds the selected component's name and
 * kind, four turn labels, and a scrolling help area headed by the grid icon. The shared
 * annotation, arrow and pen pages come next from build_shared_pages. Their controls are then
 * renamed with this board's object names, and the tab opens on page 0.
 */
#include "schematic/window/schematic_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vt {

// ---- small controls -------------------------------------------------------------------

PressLabel::PressLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    // The hover rule changes the background and border while the pointer is over the label, so the
    // turn commands react like buttons.
    setStyleSheet(QStringLiteral("QLabel { background: #f4f8fb; border: 1px solid #7a9cb8; padding: 2px; }"
                                 "QLabel:hover { background: #ffe9a8; border: 1px solid #c08000; }"));
}

void PressLabel::mousePressEvent(QMouseEvent* event) {
    // Only a left press emits pressed. Every press still goes on to QLabel's own handling
    // afterwards.
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}

// The box is read-only, so its text changes only through code reacting to pressed, never by
// typing.
PressLineEdit::PressLineEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

// The line edit handles the press first, then pressed is emitted. Any slot therefore runs after
// the box has taken the press.
void PressLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit pressed();
}

// ---- SchematicPanel ---------------------------------------------------------------------

SchematicPanel::SchematicPanel(QWidget* parent) : WorkbenchPanel("手绘", false, parent) {
    setObjectName(QStringLiteral("手绘选择夹"));
    build_component_page();
    // The shared pages are added after the component page, so setCurrentIndex(0) below shows the
    // component page.
    build_shared_pages(SCHEMATIC_PEN_WIDTH_MAX);
    name_shared_controls();
    annotation_tip->setText(QStringLiteral("点击注释按钮后，在绘图区单击即可输入文字；点击下方彩条可选文字颜色。"));
    setCurrentIndex(0);
}

void SchematicPanel::build_component_page() {
    component_group = new_page_group("", QStringLiteral("手绘元件分组框"));
    auto* box = new QVBoxLayout(component_group);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(2);

    auto* title = new QLabel(QStringLiteral("当前元件设置"), component_group);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #004080;"));
    box->addWidget(title);

    box->addWidget(new QLabel(QStringLiteral("名称："), component_group));
    name_edit = new PressLineEdit(component_group);
    name_edit->setObjectName(QStringLiteral("手绘名称编辑框"));
    name_edit->setToolTip(QStringLiteral("单击可修改元件名称"));
    box->addWidget(name_edit);
    box->addWidget(new QLabel(QStringLiteral("类别："), component_group));
    kind_edit = new QLineEdit(component_group);
    kind_edit->setObjectName(QStringLiteral("手绘类别编辑框"));
    kind_edit->setReadOnly(true);
    box->addWidget(kind_edit);

    box->addSpacing(4);
    // Each entry makes one label, names it, adds it to the layout, and stores it through its field
    // pointer. The four public turn members are filled in the order they appear on the page.
    const struct {
        PressLabel** field;
        const char* name;
        const char* text;
    } turns[] = {
        {&rotate_ccw, "手绘逆时针标签", "逆时针旋转90度"},
        {&rotate_cw, "手绘顺时针标签", "顺时针旋转90度"},
        {&flip_vertical, "手绘上下翻标签", "上下翻转"},
        {&flip_horizontal, "手绘左右翻标签", "左右翻转"},
    };
    for (const auto& t : turns) {
        auto* label = new PressLabel(QString::fromUtf8(t.text), component_group);
        label->setObjectName(QString::fromUtf8(t.name));
        box->addWidget(label);
        *t.field = label;
    }

    box->addSpacing(4);
    // The help is long for the narrow page: it scrolls instead of squeezing
    // the rows above it.
    const HelpRows help = add_help_rows(box, component_group, QStringLiteral("使用说明："));
    // The help rows' box serves as the grid icon. Mouse tracking makes plain moves reach the
    // window's event filter with no button held, which is how the grid icon's hint appears.
    grid_icon = help.box;
    grid_icon->setObjectName(QStringLiteral("手绘问对框"));
    grid_icon->setMouseTracking(true);
    grid_icon->setToolTip(QStringLiteral("双击可显示或隐藏虚线网格"));
    help_area = help.area;
    help_text = help.text;
    help_text->setObjectName(QStringLiteral("手绘元说明标签"));
    help_text->setStyleSheet(QStringLiteral("color: #303030;"));
    // Stretch 1 gives the help area all the page's spare height.
    box->addWidget(help_area, 1);

    // The icon starts as a check mark, matching the window, which turns the grid on when it
    // creates the workbench.
    show_grid_icon(true);
    // finish_page adds the page's colour bar and returns it. The window later gives this bar the
    // colour brush cursor.
    component_colour_bar = finish_page(component_group, QStringLiteral("手绘元件彩条框"), "元件");
}

void SchematicPanel::name_shared_controls() {
    const struct {
        QWidget* w;
        const char* name;
    } names[] = {
        {annotation_group, "手绘注释分组框"},   {font_face, "手绘字体名列表框"},
        {font_size, "手绘字体大小列表框"},     {font_bold, "手绘粗体标签"},
        {font_italic, "手绘倾斜标签"},         {font_underline, "手绘下划线标签"},
        {annotation_colour_bar, "手绘注释彩条框"}, {arrow_group, "手绘箭头分组框"},
        {arrow_type, "手绘箭头调节器"},       {arrow_head, "手绘箭刃调节器"},
        {arrow_shaft, "手绘箭粗调节器"},      {arrow_preview, "手绘箭头画板"},
        {arrow_colour_bar, "手绘箭头彩条框"}, {pen_group, "手绘画笔分组框小"},
        {pen_width, "手绘线粗细列表框小"},    {pen_style, "手绘线画法列表框小"},
        {pen_colour_bar, "手绘画笔彩条框小"},
    };
    // Every pointer in the table is dereferenced here, so build_shared_pages must already have
    // created these controls.
    for (const auto& n : names) n.w->setObjectName(QString::fromUtf8(n.name));
    arrow_head_edit()->setObjectName(QStringLiteral("手绘箭刃编辑框"));
    arrow_shaft_edit()->setObjectName(QStringLiteral("手绘箭柄编辑框"));
}

// Each spinner's edit box is found by searching the spinner's children for a QLineEdit.
QLineEdit* SchematicPanel::arrow_head_edit() const { return arrow_head->findChild<QLineEdit*>(); }
QLineEdit* SchematicPanel::arrow_shaft_edit() const { return arrow_shaft->findChild<QLineEdit*>(); }

// The icon keeps no state of its own, so callers pass the grid's current visibility each time.
void SchematicPanel::show_grid_icon(bool shown) { grid_icon->set_image(check_mark_picture(shown)); }

}  // namespace vt
