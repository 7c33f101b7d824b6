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

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace vt {

// A strip that shows colour_bar_bitmap; a left press reports the pixel
// position inside the strip.
class ColourBar : public QLabel {
    Q_OBJECT
public:
    explicit ColourBar(QWidget* parent = nullptr);
    void set_bitmap(const QImage& bitmap);
    const QImage& bitmap() const { return bitmap_; }

signals:
    void picked(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage bitmap_;
};

// A small picture control that shows an image copied into it (the arrow
// previews draw on a canvas and hand its image over).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void set_image(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// The seven value rows of the component page (PanelField), in panel order.
inline constexpr int PANEL_FIELD_COUNT = 7;

// Default captions of the value rows.
const std::array<std::string, PANEL_FIELD_COUNT>& default_field_captions();

class SettingsPanel : public QTabWidget {
    Q_OBJECT
public:
    // large selects the wide layout (captions beside the boxes, wide preview).
    SettingsPanel(bool large, QWidget* parent = nullptr);

    bool large() const { return large_; }
    // "小" or "大": the suffix of every control name of this panel.
    QString suffix() const;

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
    ColourBar* component_colour_bar = nullptr;     // 实物元件彩条框

    // Page 1: the annotation font.
    QGroupBox* annotation_group = nullptr;
    QComboBox* font_face = nullptr;
    QComboBox* font_size = nullptr;
    QCheckBox* font_bold = nullptr;
    QCheckBox* font_italic = nullptr;
    QCheckBox* font_underline = nullptr;
    ColourBar* annotation_colour_bar = nullptr;

    // Page 2: the arrow.
    QGroupBox* arrow_group = nullptr;
    QSpinBox* arrow_type = nullptr;
    QSpinBox* arrow_head = nullptr;
    QSpinBox* arrow_shaft = nullptr;
    PictureBox* arrow_preview = nullptr;           // 实物箭头画板
    ColourBar* arrow_colour_bar = nullptr;

    // Page 3: the pen.
    QGroupBox* pen_group = nullptr;
    QComboBox* pen_width = nullptr;
    QComboBox* pen_style = nullptr;
    ColourBar* pen_colour_bar = nullptr;

    std::array<ColourBar*, 4> colour_bars() const {
        return {component_colour_bar, annotation_colour_bar, arrow_colour_bar, pen_colour_bar};
    }

    // Arrow preview extent: 48 on the small panel, 90 on the large one.
    int arrow_preview_extent() const { return large_ ? 90 : 48; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_component_page();
    void build_annotation_page();
    void build_arrow_page();
    void build_pen_page();
    QString named(const char* base) const;
    // Every page is its group box over its colour strip, centred: the group
    // is made on a new page, and finishing the page adds the strip and the tab.
    QGroupBox* new_page_group(const char* title, const char* name);
    ColourBar* finish_page(QGroupBox* group, const char* bar_name, const char* tab);
    void set_page_margins(QLayout* page_layout) const;

    bool large_;
};

}  // namespace vt
