#include "apparatus/window/settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt_text.h"

namespace vt {

namespace {

// Controls whose mouse-moved event ends a pending gesture of the work area.
void cancels_on_move(QWidget* w) {
    w->setProperty("cancelsCanvasOperationOnMove", true);
    w->setMouseTracking(true);
}

const char* const FIELD_LABEL_NAMES[PANEL_FIELD_COUNT] = {
    "名称标签", "类别标签", "电压标签", "电阻标签", "触点位标签", "额流标签", "额压标签"};
const char* const FIELD_EDIT_NAMES[PANEL_FIELD_COUNT] = {
    "名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额流编辑框", "额压编辑框"};

}  // namespace

const std::array<std::string, PANEL_FIELD_COUNT>& default_field_captions() {
    static const std::array<std::string, PANEL_FIELD_COUNT> captions = {
        std::string(CAPTION_NAME),    std::string(CAPTION_CATEGORY),      std::string(CAPTION_VOLTAGE),
        std::string(CAPTION_RESISTANCE), std::string(CAPTION_CONTACT),    std::string(CAPTION_RATED_CURRENT),
        std::string(CAPTION_RATED_VOLTAGE)};
    return captions;
}

// ---- ColourBar --------------------------------------------------------------

ColourBar::ColourBar(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void ColourBar::set_bitmap(const QImage& bitmap) {
    bitmap_ = bitmap;
    setPixmap(QPixmap::fromImage(bitmap));
    setFixedSize(bitmap.isNull() ? QSize(130, 24) : bitmap.size());
}

void ColourBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        emit picked(p.x(), p.y());
    }
    QLabel::mousePressEvent(event);
}

// ---- PictureBox -------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::set_image(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit double_clicked();
    QWidget::mouseDoubleClickEvent(event);
}

// ---- SettingsPanel ----------------------------------------------------------

SettingsPanel::SettingsPanel(bool large, QWidget* parent) : QTabWidget(parent), large_(large) {
    setObjectName(named("实物选择夹"));
    setDocumentMode(false);
    setUsesScrollButtons(false);
    // Four tabs side by side even on the narrow panel.
    setStyleSheet(large_ ? QStringLiteral("QTabBar::tab { padding: 3px 10px; }")
                         : QStringLiteral("QTabBar::tab { padding: 3px 2px; font-size: 12px; }"));
    build_component_page();
    build_annotation_page();
    build_arrow_page();
    build_pen_page();
    setCurrentIndex(0);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == help_text && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(help_area->verticalScrollBar(), event);
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

// The colour strip takes the whole width of a narrow page: its side margins
// are one pixel, so the strip sits in the middle instead of running into the
// frame on one side.
void SettingsPanel::set_page_margins(QLayout* page_layout) const {
    const int side = large_ ? 2 : 1;
    page_layout->setContentsMargins(side, 2, side, 2);
}

QGroupBox* SettingsPanel::new_page_group(const char* title, const char* name) {
    auto* page = new QWidget;
    set_page_margins(new QVBoxLayout(page));
    auto* group = new QGroupBox(QString::fromUtf8(title), page);
    group->setObjectName(named(name));
    return group;
}

ColourBar* SettingsPanel::finish_page(QGroupBox* group, const char* bar_name, const char* tab) {
    QWidget* page = group->parentWidget();
    auto* outer = static_cast<QVBoxLayout*>(page->layout());
    outer->addWidget(group, 1);
    auto* bar = new ColourBar(page);
    bar->setObjectName(named(bar_name));
    outer->addWidget(bar, 0, Qt::AlignHCenter);
    addTab(page, QString::fromUtf8(tab));
    return bar;
}

QString SettingsPanel::suffix() const { return large_ ? QStringLiteral("大") : QStringLiteral("小"); }

QString SettingsPanel::named(const char* base) const { return QString::fromUtf8(base) + suffix(); }

void SettingsPanel::build_component_page() {
    component_group = new_page_group("", "元件设置分组框");
    component_group->parentWidget()->layout()->setSpacing(3);
    cancels_on_move(component_group);
    auto* box = new QVBoxLayout(component_group);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(large_ ? 4 : 1);

    settings_title = new QLabel(QStringLiteral("当前元件设置"), component_group);
    settings_title->setObjectName(named("元件设置标签"));
    settings_title->setStyleSheet(QStringLiteral("font-weight: bold; color: #004080;"));
    cancels_on_move(settings_title);
    box->addWidget(settings_title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(large_ ? 5 : 0);
    for (int i = 0; i < PANEL_FIELD_COUNT; ++i) {
        auto* label = new QLabel(to_qstring(default_field_captions()[static_cast<std::size_t>(i)]), component_group);
        label->setObjectName(named(FIELD_LABEL_NAMES[i]));
        if (static_cast<PanelField>(i) == PanelField::Resistance) {
            // The resistance caption ends a pending gesture on a right release.
            label->setProperty("cancelsCanvasOperationOnRightRelease", true);
        } else {
            cancels_on_move(label);
        }
        auto* edit = new QLineEdit(component_group);
        edit->setObjectName(named(FIELD_EDIT_NAMES[i]));
        field_labels[static_cast<std::size_t>(i)] = label;
        field_edits[static_cast<std::size_t>(i)] = edit;
        if (large_) {
            grid->addWidget(label, i, 0);
            grid->addWidget(edit, i, 1);
        } else {
            // Each caption sits on its box; a gap above it parts the rows.
            if (i > 0) label->setContentsMargins(0, 3, 0, 0);
            grid->addWidget(label, 2 * i, 0);
            grid->addWidget(edit, 2 * i + 1, 0);
        }
    }
    if (large_) grid->setColumnStretch(1, 1);
    box->addLayout(grid);

    auto* help_row = new QHBoxLayout;
    help_title = new QLabel(QStringLiteral("元件说明："), component_group);
    help_title->setObjectName(named("元件说明标题标签"));
    help_title->setStyleSheet(QStringLiteral("font-weight: bold; color: #004080;"));
    cancels_on_move(help_title);
    question_box = new PictureBox(component_group);
    question_box->setObjectName(named("实物问对框"));
    question_box->setFixedSize(20, 20);
    help_row->addWidget(help_title);
    help_row->addStretch(1);
    help_row->addWidget(question_box);
    box->addLayout(help_row);

    // The help text takes what the value rows leave and scrolls when it is
    // longer; the rows above always keep their own height.
    help_area = new QScrollArea(component_group);
    help_area->setFrameShape(QFrame::NoFrame);
    help_area->setWidgetResizable(true);
    help_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    help_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    help_area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cancels_on_move(help_area->verticalScrollBar());
    help_text = new QLabel;
    help_text->setObjectName(named("实物元件说明标签"));
    help_text->setWordWrap(true);
    help_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_text->setTextFormat(Qt::PlainText);
    help_text->setContentsMargins(0, 0, 2, 0);
    cancels_on_move(help_text);
    // The label keeps its mouse events to itself (a move over it ends a
    // pending gesture once), so the wheel over it is handed to the scroll bar.
    help_text->installEventFilter(this);
    help_area->setWidget(help_text);
    // The text lies on the group box's own background, as the rows above do.
    help_text->setAutoFillBackground(false);
    help_area->viewport()->setAutoFillBackground(false);
    help_area->setMinimumHeight(2 * help_text->fontMetrics().lineSpacing());
    box->addWidget(help_area, 1);

    component_colour_bar = finish_page(component_group, "实物元件彩条框", "元件");
}

void SettingsPanel::build_annotation_page() {
    annotation_group = new_page_group("注释文字", "实物注释分组框");
    auto* grid = new QGridLayout(annotation_group);
    grid->setContentsMargins(4, 4, 4, 4);

    auto* face_caption = new QLabel(QStringLiteral("字体："), annotation_group);
    face_caption->setObjectName(named("实物字体名项标签"));
    font_face = new QComboBox(annotation_group);
    font_face->setObjectName(named("实物字体名列表框"));
    // The notes start in "宋体", the face every workbench writes its text in;
    // it is offered first even where only a substitute is installed.
    QStringList families = QFontDatabase::families();
    families.removeAll(QStringLiteral("宋体"));
    families.prepend(QStringLiteral("宋体"));
    font_face->addItems(families);
    font_face->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    font_face->setMinimumContentsLength(4);

    auto* size_caption = new QLabel(QStringLiteral("字号："), annotation_group);
    size_caption->setObjectName(named("实物字体大小项标签"));
    font_size = new QComboBox(annotation_group);
    font_size->setObjectName(named("实物字体大小列表框"));
    for (const char* s : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                          "42", "48"})
        font_size->addItem(QString::fromLatin1(s));
    font_size->setCurrentText(QStringLiteral("9"));

    font_bold = new QCheckBox(QStringLiteral("粗体"), annotation_group);
    font_bold->setObjectName(named("实物粗体框"));
    font_italic = new QCheckBox(QStringLiteral("倾斜"), annotation_group);
    font_italic->setObjectName(named("实物倾斜框"));
    font_underline = new QCheckBox(QStringLiteral("下划线"), annotation_group);
    font_underline->setObjectName(named("实物下划线框"));

    int row = 0;
    if (large_) {
        grid->addWidget(face_caption, row, 0);
        grid->addWidget(font_face, row++, 1);
        grid->addWidget(size_caption, row, 0);
        grid->addWidget(font_size, row++, 1);
    } else {
        grid->addWidget(face_caption, row++, 0, 1, 2);
        grid->addWidget(font_face, row++, 0, 1, 2);
        grid->addWidget(size_caption, row++, 0, 1, 2);
        grid->addWidget(font_size, row++, 0, 1, 2);
    }
    grid->addWidget(font_bold, row++, 0, 1, 2);
    grid->addWidget(font_italic, row++, 0, 1, 2);
    grid->addWidget(font_underline, row++, 0, 1, 2);
    auto* tip = new QLabel(QStringLiteral("点击注释按钮后，在实验区单击即可输入文字；点击下方彩条可选文字颜色。"),
                           annotation_group);
    tip->setWordWrap(true);
    tip->setStyleSheet(QStringLiteral("color: #505050;"));
    grid->addWidget(tip, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    annotation_colour_bar = finish_page(annotation_group, "实物注释彩条框", "注释");
}

void SettingsPanel::build_arrow_page() {
    arrow_group = new_page_group("箭头", "实物箭头分组框");
    auto* grid = new QGridLayout(arrow_group);
    grid->setContentsMargins(4, 4, 4, 4);

    arrow_type = new QSpinBox(arrow_group);
    arrow_type->setObjectName(named("实物箭头调节器"));
    arrow_type->setRange(0, 1);
    arrow_type->setWrapping(true);
    arrow_head = new QSpinBox(arrow_group);
    arrow_head->setObjectName(named("实物箭刃调节器"));
    arrow_head->setRange(10, 30);
    arrow_shaft = new QSpinBox(arrow_group);
    arrow_shaft->setObjectName(named("实物箭粗调节器"));
    arrow_shaft->setRange(1, 12);

    const char* captions[3] = {"箭头样式：", "箭刃长：", "箭柄粗："};
    QSpinBox* spins[3] = {arrow_type, arrow_head, arrow_shaft};
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), arrow_group);
        grid->addWidget(caption, row, 0);
        grid->addWidget(spins[i], row++, 1);
    }
    auto* preview_caption = new QLabel(QStringLiteral("预览："), arrow_group);
    grid->addWidget(preview_caption, row++, 0, 1, 2);
    arrow_preview = new PictureBox(arrow_group);
    arrow_preview->setObjectName(named("实物箭头画板"));
    arrow_preview->setFixedSize(large_ ? 100 : 57, 32);
    grid->addWidget(arrow_preview, row++, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    arrow_colour_bar = finish_page(arrow_group, "实物箭头彩条框", "箭头");
}

void SettingsPanel::build_pen_page() {
    pen_group = new_page_group("画笔", "实物画笔分组框");
    auto* grid = new QGridLayout(pen_group);
    grid->setContentsMargins(4, 4, 4, 4);

    pen_width = new QComboBox(pen_group);
    pen_width->setObjectName(named("实物线粗细列表框"));
    for (const char* s : {"1", "2", "3", "4"}) pen_width->addItem(QString::fromLatin1(s));
    pen_style = new QComboBox(pen_group);
    pen_style->setObjectName(named("实物线画法列表框"));
    for (const char* s : {"自由曲线", "自由直线", "垂直线", "水平线"}) pen_style->addItem(QString::fromUtf8(s));

    auto* width_caption = new QLabel(QStringLiteral("线粗细："), pen_group);
    auto* style_caption = new QLabel(QStringLiteral("线画法："), pen_group);
    if (large_) {
        grid->addWidget(width_caption, 0, 0);
        grid->addWidget(pen_width, 0, 1);
        grid->addWidget(style_caption, 1, 0);
        grid->addWidget(pen_style, 1, 1);
    } else {
        grid->addWidget(width_caption, 0, 0);
        grid->addWidget(pen_width, 1, 0);
        grid->addWidget(style_caption, 2, 0);
        grid->addWidget(pen_style, 3, 0);
    }
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    pen_colour_bar = finish_page(pen_group, "实物画笔彩条框", "画笔");
}

}  // namespace vt
