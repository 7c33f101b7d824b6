// The settings tab 家电选择夹 of the household window. Pages: 0 the selected
// part (家电元件分组框: its kind and name, the four turn and flip commands,
// the grid icon and the help text), 1 the annotation font, 2 the arrow, 3 the
// pen (the pages every workbench shares), 4 the test pen (家电电笔分组框: the
// two grips and the big picture of the pen in use). Each page stands over a
// colour bar.
#pragma once

#include <QLabel>
#include <array>

#include "household/gesture_state.h"
#include "workbench/panel_pages.h"

class QLineEdit;

namespace vt {

// A label that reports a left press (the turn commands, the headings and the
// grip pictures are worked by pressing them).
class HouseholdPressLabel : public QLabel {
    Q_OBJECT
public:
    explicit HouseholdPressLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void pressed();
    void moved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class HouseholdPanel : public WorkbenchPanel {
    Q_OBJECT
public:
    explicit HouseholdPanel(QWidget* parent = nullptr);

    // Page 0: the selected part.
    QGroupBox* component_group = nullptr;   // 家电元件分组框
    HouseholdPressLabel* settings_title = nullptr;   // 家电元件设置标签: opens the test pen's page
    // (component_colour_bar: 家电元件彩条框)
    QLineEdit* name_edit = nullptr;         // 家电名称编辑框 (a press opens the name dialog)
    QLineEdit* kind_edit = nullptr;         // 家电类别编辑框
    // 家电顺时针标签, 家电逆时针标签, 家电上下翻标签, 家电左右翻标签
    std::array<HouseholdPressLabel*, 4> turn_labels{};
    PictureBox* grid_icon = nullptr;        // 家电问对框
    QLabel* help_title = nullptr;           // 家电元件说明标签
    QLabel* help_text = nullptr;            // 家电元说明标签

    // Page 4: the test pen.
    QGroupBox* test_pen_group = nullptr;    // 家电电笔分组框
    HouseholdPressLabel* grip_title = nullptr;       // 家电测电笔握持标签: back to the select tool
    HouseholdPressLabel* right_grip = nullptr;       // 对电笔图片框
    HouseholdPressLabel* wrong_grip = nullptr;       // 错电笔图片框
    HouseholdPressLabel* big_pen = nullptr;          // 大电笔图片框
    ColourBar* test_pen_colour_bar = nullptr;  // 家电电笔彩条框

    // The four pages' bars and the test pen's.
    std::vector<ColourBar*> colour_bars() const override;

private:
    void build_component_page();
    void build_test_pen_page();
    void name_shared_controls();
};

}  // namespace vt
