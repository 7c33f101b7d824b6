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

// ---- SettingsPanel ----------------------------------------------------------

SettingsPanel::SettingsPanel(bool large, QWidget* parent) : WorkbenchPanel("实物", large, parent) {
    setObjectName(named("实物选择夹"));
    build_component_page();
    build_shared_pages();
    setCurrentIndex(0);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == help_text && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(help_area->verticalScrollBar(), event);
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

void SettingsPanel::build_component_page() {
    component_group = new_page_group("", named("元件设置分组框"));
    component_group->parentWidget()->layout()->setSpacing(3);
    cancels_canvas_gesture_on_move(component_group);
    auto* box = new QVBoxLayout(component_group);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(large_ ? 4 : 1);

    settings_title = new QLabel(QStringLiteral("当前元件设置"), component_group);
    settings_title->setObjectName(named("元件设置标签"));
    settings_title->setStyleSheet(QStringLiteral("font-weight: bold; color: #004080;"));
    cancels_canvas_gesture_on_move(settings_title);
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
            cancels_canvas_gesture_on_move(label);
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

    // The help text takes what the value rows leave and scrolls when it is
    // longer; the rows above always keep their own height.
    const HelpRows help = add_help_rows(box, component_group, QStringLiteral("元件说明："));
    help_title = help.title;
    help_title->setObjectName(named("元件说明标题标签"));
    cancels_canvas_gesture_on_move(help_title);
    question_box = help.box;
    question_box->setObjectName(named("实物问对框"));
    help_area = help.area;
    cancels_canvas_gesture_on_move(help_area->verticalScrollBar());
    help_text = help.text;
    help_text->setObjectName(named("实物元件说明标签"));
    cancels_canvas_gesture_on_move(help_text);
    // The label keeps its mouse events to itself (a move over it ends a
    // pending gesture once), so the wheel over it is handed to the scroll bar.
    help_text->installEventFilter(this);
    help_area->setMinimumHeight(2 * help_text->fontMetrics().lineSpacing());
    box->addWidget(help_area, 1);

    component_colour_bar = finish_page(component_group, named("实物元件彩条框"), "元件");
}

}  // namespace vt
