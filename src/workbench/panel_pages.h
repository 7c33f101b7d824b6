// The pages every workbench's settings panel shares: the annotation font,
// the arrow and the pen, each over a colour strip, and the small widgets they
// are made of. A workbench's panel adds its component page first and then
// these three (build_shared_pages); every control is named with the
// workbench's prefix ("实物", ...) and the panel's suffix ("小" or "大").
#pragma once

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "platform/canvas.h"
#include "workbench/settings_page.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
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

// Controls whose mouse-moved event ends a pending gesture of the work area.
void cancels_canvas_gesture_on_move(QWidget* w);


// The 20×20 sign beside the component page's help: "√" while shown, "？" not.
QImage check_mark_picture(bool shown);

class WorkbenchPanel : public QTabWidget {
    Q_OBJECT
public:
    // large selects the wide layout (captions beside the boxes, wide preview).
    WorkbenchPanel(const char* prefix, bool large, QWidget* parent = nullptr);

    bool large() const { return large_; }
    // "小" or "大": the suffix of every control name of this panel.
    QString suffix() const;

    // Page 0, the workbench's own, ends with this bar too.
    ColourBar* component_colour_bar = nullptr;

    // Page 1: the annotation font.
    QGroupBox* annotation_group = nullptr;
    QComboBox* font_face = nullptr;
    QComboBox* font_size = nullptr;
    QCheckBox* font_bold = nullptr;
    QCheckBox* font_italic = nullptr;
    QCheckBox* font_underline = nullptr;
    QLabel* annotation_tip = nullptr;   // how a note is typed, in the workbench's words
    ColourBar* annotation_colour_bar = nullptr;

    // Page 2: the arrow.
    QGroupBox* arrow_group = nullptr;
    QSpinBox* arrow_type = nullptr;
    QSpinBox* arrow_head = nullptr;
    QSpinBox* arrow_shaft = nullptr;
    PictureBox* arrow_preview = nullptr;           // …箭头画板
    ColourBar* arrow_colour_bar = nullptr;

    // Page 3: the pen.
    QGroupBox* pen_group = nullptr;
    QComboBox* pen_width = nullptr;
    QComboBox* pen_style = nullptr;
    ColourBar* pen_colour_bar = nullptr;

    // The colour bar at the foot of a page; null for a page without one.
    ColourBar* colour_bar(SettingsPage page) const;
    // Every colour bar of the panel, the component page's first: a press on
    // any of them picks a colour.
    virtual std::vector<ColourBar*> colour_bars() const;

    // Arrow preview extent: 48 on the small panel, 90 on the large one.
    int arrow_preview_extent() const { return large_ ? 90 : 48; }
    // Draws the arrow with these settings and colour into the preview.
    void show_arrow_preview(const ArrowSettings& arrow, Colour colour);
    // The font the annotation page shows chosen.
    CanvasFont chosen_font() const;

protected:
    // Adds the annotation, arrow and pen pages after the workbench's own page;
    // the pen's width list offers 1 .. pen_width_max, each item's value its width.
    void build_shared_pages(int pen_width_max = 4);
    // Name of a control: base + suffix ("元件设置分组框" -> "元件设置分组框小").
    QString named(const char* base) const;
    // The same with the workbench's prefix in front ("注释分组框" -> "实物注释分组框小").
    QString prefixed(const char* base) const;
    // Every page is its group box over its colour strip, centred: the group
    // is made on a new page, and finishing the page adds the strip and the tab.
    QGroupBox* new_page_group(const char* title, const QString& name);
    ColourBar* finish_page(QGroupBox* group, const QString& bar_name, const char* tab);
    void set_page_margins(QLayout* page_layout) const;
    // The component page's help under its rows: a bold title with a small
    // picture box at its right, over a plain text that scrolls when it is
    // longer than the room the rows leave. The caller names the controls and
    // adds `area` to the page.
    struct HelpRows {
        QLabel* title = nullptr;
        PictureBox* box = nullptr;
        QScrollArea* area = nullptr;
        QLabel* text = nullptr;
    };
    HelpRows add_help_rows(QBoxLayout* box, QWidget* group, const QString& title);

    bool large_;

private:
    void build_annotation_page();
    void build_arrow_page();
    void build_pen_page(int pen_width_max);

    QString prefix_;
};

}  // namespace vt
