/*
 * Builds the workbench settings panel as a tab widget: the annotation-font, arrow and pen pages
 * each hold a group box with a colour strip beneath it. ColourBar and PictureBox are small widgets
 * that report clicks as signals. A page is made by new_page_group and then completed by
 * finish_page, which finds the page through the group's parent and that parent's layout, so the
 * two calls must come in that order. Object names are built from the panel prefix and a size
 * suffix, so the large and small panels get distinct names. chosen_font reads the annotation
 * controls back into a CanvasFont.
 */
#include "workbench/panel_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/draw_helpers.h"
#include "platform/qt_text.h"

namespace vt {

// Mouse tracking makes the widget receive move events even with no button held, so whatever reads
// the property can react to plain moves.
void cancels_canvas_gesture_on_move(QWidget* w) {
    w->setProperty("cancelsCanvasOperationOnMove", true);
    w->setMouseTracking(true);
}

// Draws a 20 by 20 badge: green with a check mark when shown is true, amber with a full-width
// question mark otherwise. The half-pixel rectangle offset puts the 1 px border on pixel centres,
// so it stays crisp under antialiasing.
QImage check_mark_picture(bool shown) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 140, 160), 1));
    p.setBrush(shown ? QColor(225, 245, 225) : QColor(255, 240, 200));
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(shown ? QColor(0, 140, 0) : QColor(200, 100, 0));
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, shown ? QStringLiteral("√") : QStringLiteral("？"));
    return image;
}

// ---- ColourBar --------------------------------------------------------------

ColourBar::ColourBar(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void ColourBar::set_bitmap(const QImage& bitmap) {
    bitmap_ = bitmap;
    setPixmap(QPixmap::fromImage(bitmap));
    // A null bitmap still gets a fixed 130 by 24 size, so the layout keeps room for the strip.
    // Otherwise the bar is exactly the bitmap's size, and with top-left alignment a click position
    // maps one to one onto a bitmap pixel.
    setFixedSize(bitmap.isNull() ? QSize(130, 24) : bitmap.size());
}

void ColourBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        // The coordinates are widget-local, which here are also bitmap coordinates; the base
        // handler still runs after the signal.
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
    // The image is drawn unscaled from the top-left corner; a null image leaves the box unpainted.
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only left-button double-clicks emit the signal; the base handler runs for every
    // double-click.
    if (event->button() == Qt::LeftButton) emit double_clicked();
    QWidget::mouseDoubleClickEvent(event);
}

// ---- WorkbenchPanel -----------------------------------------------------------

WorkbenchPanel::WorkbenchPanel(const char* prefix, bool large, QWidget* parent)
    : QTabWidget(parent), large_(large), prefix_(QString::fromUtf8(prefix)) {
    setDocumentMode(false);
    setUsesScrollButtons(false);
    // Four tabs side by side even on the narrow panel, each caption clear of
    // its tab's borders: a tab is the caption and its padding, and the
    // style draws the borders over the padding. The rule is the tab bar's
    // alone: a style sheet on the panel itself would restyle every control
    // of every page, and polishing them through it is most of what building
    // the panels costs.
    tabBar()->setStyleSheet(large_ ? QStringLiteral("QTabBar::tab { padding: 3px 10px; }")
                         : QStringLiteral("QTabBar::tab { padding: 3px 4px; font-size: 12px; }"));
}

void WorkbenchPanel::build_shared_pages(int pen_width_max) {
    // The call order fixes the tab order: annotation, then arrow, then pen, each added by its
    // page's finish_page.
    build_annotation_page();
    build_arrow_page();
    build_pen_page(pen_width_max);
}

void WorkbenchPanel::show_arrow_preview(const ArrowSettings& arrow, Colour colour) {
    const QSize size = arrow_preview->size();
    // The canvas is at least 1 by 1, even if the preview box has no size yet.
    Canvas preview(std::max(size.width(), 1), std::max(size.height(), 1));
    draw_arrow(preview, arrow.type, colour, arrow.head_length, arrow.shaft_width, 0, 16, arrow_preview_extent(), 0);
    arrow_preview->set_image(preview.image());
}

ColourBar* WorkbenchPanel::colour_bar(SettingsPage page) const {
    switch (page) {
        case SettingsPage::Component: return component_colour_bar;
        case SettingsPage::Note: return annotation_colour_bar;
        case SettingsPage::Arrow: return arrow_colour_bar;
        case SettingsPage::Pen: return pen_colour_bar;
        // TestPen has no colour strip, so it gives nullptr, as does any value outside the switch;
        // callers must check for null.
        case SettingsPage::TestPen: break;
    }
    return nullptr;
}

std::vector<ColourBar*> WorkbenchPanel::colour_bars() const {
    return {component_colour_bar, annotation_colour_bar, arrow_colour_bar, pen_colour_bar};
}

CanvasFont WorkbenchPanel::chosen_font() const {
    CanvasFont f;
    f.face = to_std_string(font_face->currentText());
    // The size list is not editable and holds only numeric entries, so the text converts to one of
    // the listed sizes.
    f.size = font_size->currentText().toInt();
    f.bold = font_bold->isChecked();
    f.italic = font_italic->isChecked();
    f.underline = font_underline->isChecked();
    return f;
}

// Adds a title row with a 20 by 20 picture box at its right end, then a word-wrapped, vertically
// scrolling text area. The area is returned in rows but not added to any layout here, so the
// caller places it. The Ignored size policy makes the area take whatever space the layout gives it
// instead of growing with its text.
WorkbenchPanel::HelpRows WorkbenchPanel::add_help_rows(QBoxLayout* box, QWidget* group, const QString& title) {
    HelpRows rows;
    auto* help_row = new QHBoxLayout;
    rows.title = new QLabel(title, group);
    rows.title->setStyleSheet(QStringLiteral("font-weight: bold; color: #004080;"));
    rows.box = new PictureBox(group);
    rows.box->setFixedSize(20, 20);
    help_row->addWidget(rows.title);
    help_row->addStretch(1);
    help_row->addWidget(rows.box);
    box->addLayout(help_row);

    rows.area = new QScrollArea(group);
    rows.area->setFrameShape(QFrame::NoFrame);
    rows.area->setWidgetResizable(true);
    rows.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows.area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rows.area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The label gets no parent here; setWidget reparents it into the scroll area, which then owns
    // it.
    rows.text = new QLabel;
    rows.text->setWordWrap(true);
    rows.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows.text->setTextFormat(Qt::PlainText);
    rows.text->setContentsMargins(0, 0, 2, 0);
    rows.area->setWidget(rows.text);
    // The text lies on the group box's own background, as the rows above do
    // (the scroll area gives its widget a background of its own).
    rows.text->setAutoFillBackground(false);
    rows.area->viewport()->setAutoFillBackground(false);
    return rows;
}

// For example, prefix "X" and base "箭头分组框" give "X箭头分组框大" on the large panel and "X箭头分组框小" on the
// small one.
QString WorkbenchPanel::suffix() const { return large_ ? QStringLiteral("大") : QStringLiteral("小"); }
QString WorkbenchPanel::named(const char* base) const { return QString::fromUtf8(base) + suffix(); }
QString WorkbenchPanel::prefixed(const char* base) const { return prefix_ + QString::fromUtf8(base) + suffix(); }

// The colour strip takes the whole width of a narrow page: its side margins
// are one pixel, so the strip sits in the middle instead of running into the
// frame on one side.
void WorkbenchPanel::set_page_margins(QLayout* page_layout) const {
    const int side = large_ ? 2 : 1;
    page_layout->setContentsMargins(side, 2, side, 2);
}

// The group is parented to a new page widget but not yet added to the page's layout, which
// finish_page does. The page itself has no parent until addTab.
QGroupBox* WorkbenchPanel::new_page_group(const char* title, const QString& name) {
    auto* page = new QWidget;
    set_page_margins(new QVBoxLayout(page));
    auto* group = new QGroupBox(QString::fromUtf8(title), page);
    group->setObjectName(name);
    return group;
}

ColourBar* WorkbenchPanel::finish_page(QGroupBox* group, const QString& bar_name, const char* tab) {
    QWidget* page = group->parentWidget();
    // The static_cast relies on the page layout being the QVBoxLayout that new_page_group created.
    auto* outer = static_cast<QVBoxLayout*>(page->layout());
    // Stretch 1 gives the group the spare height, so the colour strip keeps its fixed size at the
    // bottom of the page.
    outer->addWidget(group, 1);
    auto* bar = new ColourBar(page);
    bar->setObjectName(bar_name);
    outer->addWidget(bar, 0, Qt::AlignHCenter);
    addTab(page, QString::fromUtf8(tab));
    return bar;
}

void WorkbenchPanel::build_annotation_page() {
    annotation_group = new_page_group("注释文字", prefixed("注释分组框"));
    auto* grid = new QGridLayout(annotation_group);
    grid->setContentsMargins(4, 4, 4, 4);

    auto* face_caption = new QLabel(QStringLiteral("字体："), annotation_group);
    face_caption->setObjectName(prefixed("字体名项标签"));
    font_face = new QComboBox(annotation_group);
    font_face->setObjectName(prefixed("字体名列表框"));
    // The notes start in "宋体", the face every workbench writes its text in;
    // it is offered first even where only a substitute is installed.
    QStringList families = QFontDatabase::families();
    // Removing the face before prepending it keeps it from being listed twice when it is
    // installed.
    families.removeAll(QStringLiteral("宋体"));
    families.prepend(QStringLiteral("宋体"));
    font_face->addItems(families);
    font_face->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    font_face->setMinimumContentsLength(4);

    auto* size_caption = new QLabel(QStringLiteral("字号："), annotation_group);
    size_caption->setObjectName(prefixed("字体大小项标签"));
    font_size = new QComboBox(annotation_group);
    font_size->setObjectName(prefixed("字体大小列表框"));
    for (const char* s : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                          "42", "48"})
        font_size->addItem(QString::fromLatin1(s));
    // "9" is one of the listed sizes, so the starting choice matches an entry.
    font_size->setCurrentText(QStringLiteral("9"));

    font_bold = new QCheckBox(QStringLiteral("粗体"), annotation_group);
    font_bold->setObjectName(prefixed("粗体框"));
    font_italic = new QCheckBox(QStringLiteral("倾斜"), annotation_group);
    font_italic->setObjectName(prefixed("倾斜框"));
    font_underline = new QCheckBox(QStringLiteral("下划线"), annotation_group);
    font_underline->setObjectName(prefixed("下划线框"));

    int row = 0;
    // The large panel puts each caption beside its list; the narrow one stacks each caption above
    // its list, spanning both columns.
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
    annotation_tip = new QLabel(QStringLiteral("点击注释按钮后，在实验区单击即可输入文字；点击下方彩条可选文字颜色。"),
                                annotation_group);
    annotation_tip->setWordWrap(true);
    annotation_tip->setStyleSheet(QStringLiteral("color: #505050;"));
    grid->addWidget(annotation_tip, row++, 0, 1, 2);
    // A stretch row after the last control pushes the controls to the top of the group.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    annotation_colour_bar = finish_page(annotation_group, prefixed("注释彩条框"), "注释");
}

void WorkbenchPanel::build_arrow_page() {
    arrow_group = new_page_group("箭头", prefixed("箭头分组框"));
    auto* grid = new QGridLayout(arrow_group);
    grid->setContentsMargins(4, 4, 4, 4);

    arrow_type = new QSpinBox(arrow_group);
    arrow_type->setObjectName(prefixed("箭头调节器"));
    // Wrapping makes stepping past either end of the 0 to 1 range return to the other value, so
    // the two styles cycle.
    arrow_type->setRange(0, 1);
    arrow_type->setWrapping(true);
    arrow_head = new QSpinBox(arrow_group);
    arrow_head->setObjectName(prefixed("箭刃调节器"));
    arrow_head->setRange(10, 30);
    arrow_shaft = new QSpinBox(arrow_group);
    arrow_shaft->setObjectName(prefixed("箭粗调节器"));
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
    arrow_preview->setObjectName(prefixed("箭头画板"));
    // show_arrow_preview sizes its canvas from this box, so the narrower box on the small panel
    // gives a smaller preview.
    arrow_preview->setFixedSize(large_ ? 100 : 57, 32);
    grid->addWidget(arrow_preview, row++, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    arrow_colour_bar = finish_page(arrow_group, prefixed("箭头彩条框"), "箭头");
}

void WorkbenchPanel::build_pen_page(int pen_width_max) {
    pen_group = new_page_group("画笔", prefixed("画笔分组框"));
    auto* grid = new QGridLayout(pen_group);
    grid->setContentsMargins(4, 4, 4, 4);

    pen_width = new QComboBox(pen_group);
    pen_width->setObjectName(prefixed("线粗细列表框"));
    // Each entry stores its width as item data as well as text. A pen_width_max below 1 leaves the
    // list empty.
    for (int w = 1; w <= pen_width_max; ++w) pen_width->addItem(QString::number(w), w);
    pen_style = new QComboBox(pen_group);
    pen_style->setObjectName(prefixed("线画法列表框"));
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
    // Row 4 is the first free row in both arrangements, so it takes the spare height in either.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    pen_colour_bar = finish_page(pen_group, prefixed("画笔彩条框"), "画笔");
}

}  // namespace vt
