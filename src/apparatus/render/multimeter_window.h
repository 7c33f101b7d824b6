// The multimeter window: the face of the lab's multimeter at full size, with
// its range switch, ohm-adjust knob and rest screw to turn by clicking and
// the large needle at the angle the lab drawing gave it.
//
// A click on the upper half of a control turns it clockwise, on the lower
// half counter-clockwise; while the pointer is over a control its two turn
// arrows show, the one for the half under the pointer wider. The range
// switch changes the circuit (a new solve and one undo snapshot); the knob
// and the screw only change how the needle is drawn (no snapshot).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "apparatus/art/pictures.h"
#include "apparatus/render/multimeter_controls.h"
#include "core/workbench.h"
#include "platform/canvas.h"

class QLabel;

namespace vt {

class CanvasWidget;
class SideWindows;

// Object name of the window.
inline constexpr const char* MULTIMETER_WINDOW_NAME = "多用表设置面板";

// Paints the window's face for the multimeter: face, rest screw, range
// switch and the needle at the multimeter's last lab angle (rated power, radians).
void paint_multimeter_panel(Canvas& back, const Component& multimeter, const MultimeterWindowState& state,
                            const PictureSet& pictures);
// Draws a control's two turn arrows, the upper or the lower one active.
void paint_turn_arrows(Canvas& canvas, MultimeterControl control, bool upper);

class MultimeterWindow {
public:
    // What the window asks of the lab's controller, which owns it.
    class Host {
    public:
        virtual ~Host() = default;
        // The range switch changed the circuit: solve, redraw the lab with its
        // hints (which repaints this window) and take one undo snapshot.
        virtual void multimeter_range_changed() = 0;
        // redraw_apparatus_lab without rebuilding the hints.
        virtual void redraw_lab() = 0;
        // Gives the focus back to the work area 实物前画板.
        virtual void focus_work_area() = 0;
        // A whole number in [low, high], all equally likely.
        virtual int random_int(int low, int high) = 0;
        // Screen rectangle of the work area 实物前画板 and the main window's top.
        virtual QRect work_area_on_screen() = 0;
        virtual int main_window_top() = 0;
        // The part of the screen the window may take, on the screen of `near`.
        virtual QRect available_area(QWidget* near) = 0;
    };

    // The panel opens among the main window's side windows: it stays above it
    // and goes with it.
    // The host outlives the window.
    MultimeterWindow(ApparatusLab& lab, const PictureSet& pictures, SideWindows& side_windows, Host& host);
    ~MultimeterWindow();
    MultimeterWindow(const MultimeterWindow&) = delete;
    MultimeterWindow& operator=(const MultimeterWindow&) = delete;

    // The right-click opener: loads the window (modeless) or brings the open
    // one forward, then places it; a window loaded now is placed with its
    // frame's top-left at `place` when one is given. A window held through
    // an undo step is bound again where it stands. Nothing happens without a
    // multimeter.
    void open(std::optional<QPoint> place = std::nullopt);
    // At the right edge of the work area, level with the main window's top,
    // and wholly on the screen.
    void place();
    // Closes the window; its closing clears the open flag.
    void close();
    bool is_open() const { return lab_.multimeter_window.open; }

    // Through an undo step: the open window stays on the screen, as it is,
    // while the lab is emptied and read back, unbound until open binds it
    // again or close closes it.
    void hold();
    bool held() const { return held_; }

    // Repaints the window from the multimeter (a window whose multimeter is
    // gone closes). The arrows go until the pointer moves again.
    void draw();
    // Draws a control's turn arrows straight onto the visible canvas.
    void draw_arrows(MultimeterControl control, bool upper);

    // Left press and pointer move on 多用表画板.
    void press(int x, int y);
    void move(int x, int y);

    // Closes a window whose multimeter left the lab.
    void follow_lab();

    // --- for the window system and tests ---------------------------------------
    QWidget* window() const { return window_.data(); }
    CanvasWidget* front_canvas() const;
    const Canvas& back_canvas() const { return back_; }
    std::string status_text() const;

private:
    void on_created();
    void on_closed();
    Component* multimeter();
    // Clears the hover flags of every control but `keep`.
    void clear_other_controls(MultimeterControl keep);
    void clear_all_controls();
    bool any_hover() const;
    ControlHover& hover_of(MultimeterControl c);

    ApparatusLab& lab_;
    const PictureSet& pictures_;
    SideWindows& side_windows_;
    Host& host_;
    QPointer<QWidget> window_;
    QPointer<CanvasWidget> front_;
    QPointer<QLabel> status_;
    Canvas back_;
    bool held_ = false;
};

}  // namespace vt
