// The resistance-box window: the five decade knobs of one resistance box of
// the lab (thousands, hundreds, tens, units and tenths of an ohm), set like
// the real instrument. Pressing on a digit of a knob's ring and releasing on
// another place of the same ring turns the knob so that digit moves there;
// the box takes the new value at once, the settings panel shows it and the
// circuit is solved again (one undo snapshot per turn).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "apparatus/art/pictures.h"
#include "apparatus/render/resistance_box_knobs.h"
#include "core/workbench.h"
#include "platform/canvas.h"

class QLabel;

namespace vt {

class CanvasWidget;
class SideWindows;

// Object name of the window.
inline constexpr const char* RESISTANCE_BOX_WINDOW_NAME = "电阻箱设置面板";

class ResistanceBoxWindow {
public:
    // What the window asks of the lab's controller, which owns it.
    class Host {
    public:
        virtual ~Host() = default;
        // The knobs gave box `index` (1-based) a new resistance: solve, redraw,
        // show it in the panels when it is the selected component, one snapshot.
        virtual void resistance_box_turned(int index) = 0;
        // Gives the focus back to the work area 实物前画板.
        virtual void focus_work_area() = 0;
        // Screen rectangle of the work area 实物前画板.
        virtual QRect work_area_on_screen() = 0;
        // The part of the screen the window may take, on the screen of `near`.
        virtual QRect available_area(QWidget* near) = 0;
    };

    // The panel opens among the main window's side windows: it stays above it
    // and goes with it.
    // The host outlives the window.
    ResistanceBoxWindow(ApparatusLab& lab, const PictureSet& pictures, SideWindows& side_windows, Host& host);
    ~ResistanceBoxWindow();
    ResistanceBoxWindow(const ResistanceBoxWindow&) = delete;
    ResistanceBoxWindow& operator=(const ResistanceBoxWindow&) = delete;

    // The openers (a right release on a box, the panel's resistance row, undo):
    // binds the window to the box and shows its value, loading the window or,
    // when it is open, bringing it forward; then places and captions it. A
    // window loaded now is placed with its frame's top-left at `place` when
    // one is given; a window held through an undo step is bound again where
    // it stands. Nothing happens for a name that is no resistance box of the lab.
    void show_box(const std::string& box_name, std::optional<QPoint> place = std::nullopt);
    // Closes the window; its closing clears the binding.
    void close();
    bool is_open() const { return lab_.resistance_box_window.open; }
    const std::string& box_name() const { return lab_.resistance_box_window.box_name; }

    // Through an undo step: the open window stays on the screen, as it is,
    // while the lab is emptied and read back, unbound until show_box binds
    // it again or close closes it.
    void hold();
    bool held() const { return held_; }
    // In the bottom-right corner of the work area, and wholly on the screen.
    void place();

    // Shows a value on the knobs and in the status bar. After the first
    // drawing only the knobs whose digit changed are repainted; returns how many were.
    int draw_knobs(double ohms);

    // Left press and release on 电阻箱画板.
    void press(int x, int y);
    void release(int x, int y);

    // The window follows its box: it closes when the box has left the lab,
    // and its caption and knobs follow the box's label and value.
    void follow_lab();

    // --- for the window system and tests ---------------------------------------
    QWidget* window() const { return window_.data(); }
    CanvasWidget* canvas() const;
    std::string status_text() const;

private:
    void on_created();
    void on_closed();
    // 1-based index of the bound box, 0 when the lab holds no such box.
    int bound_box() const;

    ApparatusLab& lab_;
    const PictureSet& pictures_;
    SideWindows& side_windows_;
    Host& host_;
    QPointer<QWidget> window_;
    QPointer<CanvasWidget> canvas_;
    QPointer<QLabel> status_;
    Canvas face_;          // the panel without knobs: what a repainted knob's square is cleared to
    const Canvas& face();  // the panel, drawn on first use
    double shown_value_ = -1;
    bool held_ = false;
};

}  // namespace vt
