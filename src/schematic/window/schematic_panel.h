// The settings tab of the schematic board window, 手绘选择夹: the component
// page (name, kind, the four turn commands, the grid icon and the board's
// help) and the shared annotation, arrow and pen pages, each over its colour
// bar. Controls carry the names the board's handlers know them by.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "workbench/panel_pages.h"

class QScrollArea;

namespace vt {

// A caption that reports a left press (the turn commands of the component page).
class PressLabel : public QLabel {
    Q_OBJECT
public:
    PressLabel(const QString& text, QWidget* parent);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A read-only box that reports a left press (the name box opens the parameter dialog).
class PressLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PressLineEdit(QWidget* parent);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The pen's width list of the board offers 1 .. 10.
inline constexpr int SCHEMATIC_PEN_WIDTH_MAX = 10;

class SchematicPanel : public WorkbenchPanel {
    Q_OBJECT
public:
    explicit SchematicPanel(QWidget* parent = nullptr);

    // Page 0: the component.
    QGroupBox* component_group = nullptr;     // 手绘元件分组框
    PressLineEdit* name_edit = nullptr;       // 手绘名称编辑框
    QLineEdit* kind_edit = nullptr;           // 手绘类别编辑框
    PressLabel* rotate_ccw = nullptr;         // 手绘逆时针标签
    PressLabel* rotate_cw = nullptr;          // 手绘顺时针标签
    PressLabel* flip_vertical = nullptr;      // 手绘上下翻标签
    PressLabel* flip_horizontal = nullptr;    // 手绘左右翻标签
    PictureBox* grid_icon = nullptr;          // 手绘问对框
    QLabel* help_text = nullptr;              // 手绘元说明标签
    QScrollArea* help_area = nullptr;

    // The edit boxes of the head and shaft spinners (手绘箭刃编辑框, 手绘箭柄编辑框).
    QLineEdit* arrow_head_edit() const;
    QLineEdit* arrow_shaft_edit() const;

    // The grid icon: "√" while the dotted grid is shown, "？" while it is hidden.
    void show_grid_icon(bool shown);

private:
    void build_component_page();
    void name_shared_controls();
};

}  // namespace vt
