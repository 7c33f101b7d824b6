// One of the two settings panels of the apparatus lab (实物选择夹小 and
// 实物选择夹大). Both hold the same controls with the suffix "小" or "大" in
// their names; the main window writes both and shows the one that suits the
// window's size. Pages: 0 component, 1 annotation, 2 arrow, 3 pen.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <string>

#include "catalogue/panel_content.h"
#include "workbench/panel_pages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace vt {

// The seven value rows of the component page (PanelField), in panel order.
inline constexpr int PANEL_FIELD_COUNT = 7;

// Default captions of the value rows.
const std::array<std::string, PANEL_FIELD_COUNT>& default_field_captions();

class SettingsPanel : public WorkbenchPanel {
    Q_OBJECT
public:
    // large selects the wide layout (captions beside the boxes, wide preview).
    SettingsPanel(bool large, QWidget* parent = nullptr);

    // Page 0: the component.
    QGroupBox* component_group = nullptr;          // 元件设置分组框
    QLabel* settings_title = nullptr;              // 元件设置标签
    std::array<QLabel*, PANEL_FIELD_COUNT> field_labels{};
    std::array<QLineEdit*, PANEL_FIELD_COUNT> field_edits{};
    QLabel* help_title = nullptr;                  // 元件说明标题标签
    QLabel* help_text = nullptr;                   // 实物元件说明标签
    // Holds help_text: a long help text scrolls instead of squeezing the value
    // rows above it.
    QScrollArea* help_area = nullptr;
    PictureBox* question_box = nullptr;            // 实物问对框


protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_component_page();
};

}  // namespace vt
