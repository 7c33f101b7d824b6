// The two enlarged dial windows of the apparatus lab and needle zeroing.
//
// A meter is bound to a dial window by its instance name; the window shows
// its dial face with the needle at the angle last drawn on the lab. While
// meters need manual zeroing the window is taller and shows the zero screw:
// hovering over a half of it shows a turn arrow, a click turns the needle's
// rest angle by 0.6 degrees.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "apparatus/art/pictures.h"
#include "core/workbench.h"
#include "platform/canvas.h"

namespace vt {

class CanvasWidget;
class SideWindows;

// Object names of the two windows.
inline constexpr const char* DIAL_WINDOW_NAMES[2] = {"表盘窗口1", "表盘窗口2"};

// Paints the dial of a meter on a dial window's back canvas: face, needle at
// the meter's last lab angle (its rated power, radians), the label when large
// names are shown, and under manual zeroing the screw and the hover arrow.
void paint_enlarged_dial(Canvas& back, const Component& meter, const PictureSet& pictures,
                         bool manual_zeroing, bool large_name_shown, int screw_hover);

class DialWindows {
public:
    // What the windows ask of the lab's controller, which owns them.
    class Host {
    public:
        virtual ~Host() = default;
        // redraw_apparatus_lab with rebuild_hint false.
        virtual void redraw_lab() = 0;
        // Writes a key of the settings file.
        virtual void write_setting(const std::string& key, const std::string& value) = 0;
        // Checks "需手动调零" (manual true) or "已调零免操作" (manual false).
        virtual void check_zeroing_menu(bool manual) = 0;
        // Gives the focus back to the work area 实物前画板.
        virtual void focus_work_area() = 0;
        // Screen width in pixels.
        virtual int screen_width() = 0;
        // The part of the screen the windows may take, on the screen of `near`.
        virtual QRect available_area(QWidget* near) = 0;
    };

    // The windows open among the main window's side windows: they stay above
    // it and go with it.
    // The host outlives the windows.
    DialWindows(ApparatusLab& lab, DisplaySettings& display, const PictureSet& pictures,
                SideWindows& side_windows, Host& host);
    ~DialWindows();
    DialWindows(const DialWindows&) = delete;
    DialWindows& operator=(const DialWindows&) = delete;

    // --- drawing -----------------------------------------------------------------
    // Repaints window k for its bound meter; a window whose meter is gone closes.
    void draw_enlarged_meter_dial(int k);
    // Every open window, 1 then 2 (after the large-name setting changed).
    void draw_open_dials();

    // --- opening and closing -----------------------------------------------------------
    // The right-click opener: shows the meter in the window that already shows
    // it, or else in the window other than the one filled last.
    void show_meter(const std::string& meter_name);
    // Loads window k (modeless); its creation sizes it and places it, with
    // its frame's top-left at `place` when one is given. A window held
    // through an undo step is bound again where it stands, as it is.
    void load(int k, std::optional<QPoint> place = std::nullopt);
    // Closes window k; its closing clears the binding and re-centres the other.
    void close(int k);
    void close_all();
    // Closes every window bound to the meter (the meter is being deleted).
    void close_windows_of(const std::string& meter_name);
    void place_alone(int k);
    void place_side_by_side();

    // --- through an undo step ------------------------------------------------------------
    // Window k stays on the screen, as it is, while the lab is emptied and
    // read back: it is unbound, so that nothing the emptied lab does draws or
    // closes it, until load binds it again or close closes it.
    void hold(int k);
    bool held(int k) const { return (k == 1 || k == 2) && held_[k - 1]; }

    // --- zeroing ---------------------------------------------------------------------
    // 1 manual, 0 pre-zeroed (every meter back on zero, screw 1). The main
    // window's zeroing menus call it and take the undo snapshot themselves.
    void set_meter_zeroing_mode(int mode);
    // Resizes and repaints the open windows for the current zeroing mode
    // (after the mode was switched elsewhere, for example by undo).
    void fit_zeroing_mode();
    void track_zero_screw_hover(int k, int x, int y);
    // The pointer left the dials: an open window that lights a half of its
    // zero screw shows it unlit again.
    void clear_zero_screw_hover();
    void adjust_meter_zero_on_dial_click(int k);

    // --- for the window system and tests -------------------------------------------------
    QWidget* window(int k) const;
    CanvasWidget* front_canvas(int k) const;
    const Canvas& back_canvas(int k) const;

private:
    void on_created(int k, std::optional<QPoint> place);
    void on_closed(int k);
    void resize_for_mode(int k);
    int screen_width() const;
    // Puts window k's frame at (left, top), wholly on the screen.
    void place_at(int k, int left, int top);
    DialWindowBinding& binding(int k) { return lab_.dial_windows[static_cast<std::size_t>(k - 1)]; }

    ApparatusLab& lab_;
    DisplaySettings& display_;
    const PictureSet& pictures_;
    SideWindows& side_windows_;
    Host& host_;
    std::array<QPointer<QWidget>, 2> windows_{};
    std::array<QPointer<CanvasWidget>, 2> fronts_{};
    std::array<Canvas, 2> backs_;
    std::array<bool, 2> held_{};
};

}  // namespace vt
