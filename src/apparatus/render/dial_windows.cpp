/*
 * Manages the two enlarged meter dial windows, numbered 1 and 2. The binding of each window (open,
 * meter name, screw hover) lives in lab_.dial_windows. This object holds, by index, the QWidget,
 * its canvas widget, an offscreen back canvas and a held flag. show_meter chooses a window, load
 * creates it through side_windows_, and on_created sizes and places it. Each repaint goes through
 * draw_enlarged_meter_dial, which first reconciles the binding with the lab and then presents the
 * back canvas painted by paint_enlarged_dial. on_closed runs as the window's closing routine and
 * clears both halves of the state.
 */
#include "apparatus/render/dial_windows.h"

#include "apparatus/render/dial_zeroing.h"
#include "apparatus/render/render_geometry.h"
#include "apparatus/render/render_pictures.h"
#include "catalogue/kind_fields.h"
#include "core/settings.h"
#include "platform/canvas_widget.h"
#include "platform/closing_window.h"
#include "workbench/side_windows.h"
#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {
namespace {

// The dial canvas is 441 wide, and the window frame adds DIAL_MARGIN on each side, making it 449
// wide.
constexpr int DIAL_WIDTH = 441;
constexpr int DIAL_BACK_HEIGHT = 451;
constexpr int DIAL_MARGIN = 4;

CanvasFont dial_name_font() {
    CanvasFont f;
    f.face = "宋体";
    f.size = 22;
    f.bold = true;
    return f;
}

}  // namespace

void paint_enlarged_dial(Canvas& back, const Component& meter, const PictureSet& pictures,
                         bool manual_zeroing, bool large_name_shown, int screw_hover) {
    // The canvas is filled white first, so a kind without a face picture still shows a white dial
    // under its needle.
    back.fill(rgb(255, 255, 255));
    if (const QImage* face = meter_dial_picture(pictures, meter.kind)) back.draw_picture(0, 0, *face);
    // The needle is a 2-pixel red line at the angle given by drawn_needle_angle.
    const auto n = dial_needle_line(drawn_needle_angle(meter));
    back.set_pen(2, rgb(255, 0, 0), PenStyle::Solid);
    back.line(n.start.x, n.start.y, n.tip.x, n.tip.y);
    if (large_name_shown) {
        back.set_font(dial_name_font());
        back.set_text_colour(0);
        back.text_out(0, 0, meter.label);
    }
    if (manual_zeroing) {
        // The screw picture is chosen by the meter's screw number, and a number with no picture
        // draws nothing.
        if (const QImage* screw = numbered_picture(pictures.dial_screw_pictures, zero_screw_picture(meter)))
            back.draw_picture(198, 252, *screw);
        // Hover 1 shows the turn-left arrow and hover 2 the turn-right arrow, stretched into 87×77
        // at (178, 237); any other hover shows no arrow.
        const QImage* arrow = screw_hover == 1   ? picture_or_null(pictures.screw_turn_left_picture)
                              : screw_hover == 2 ? picture_or_null(pictures.screw_turn_right_picture)
                                                 : nullptr;
        if (arrow) back.draw_picture_stretched_keyed(178, 237, 87, 77, *arrow);
    }
}

DialWindows::DialWindows(ApparatusLab& lab, DisplaySettings& display, const PictureSet& pictures,
                         SideWindows& side_windows, Host& host)
    : lab_(lab), display_(display), pictures_(pictures), side_windows_(side_windows), host_(host) {}

// Discarding instead of closing keeps on_closed, which writes to the lab and the host, from
// running while this object is destroyed.
DialWindows::~DialWindows() {
    // The program is going: the windows go without their closing routine.
    for (auto& w : windows_) side_windows_.discard(w.data());
}

// Only 1 and 2 name a window, and any other k gives null.
QWidget* DialWindows::window(int k) const { return k == 1 || k == 2 ? windows_[k - 1].data() : nullptr; }
CanvasWidget* DialWindows::front_canvas(int k) const {
    return k == 1 || k == 2 ? fronts_[k - 1].data() : nullptr;
}
// Any k other than 2 maps to the first back canvas.
const Canvas& DialWindows::back_canvas(int k) const { return backs_[k == 2 ? 1 : 0]; }

int DialWindows::screen_width() const {
    return host_.screen_width();
}

void DialWindows::place_at(int k, int left, int top) {
    QWidget* w = window(k);
    if (!w) return;
    // The available area is taken from the owner's screen when there is an owner, and otherwise
    // from the window's own screen.
    place_side_window(w, {left, top}, host_.available_area(side_windows_.owner() ? side_windows_.owner() : w));
}

void DialWindows::draw_enlarged_meter_dial(int k) {
    if (k != 1 && k != 2) return;
    DialWindowBinding& b = binding(k);
    // A window whose binding is closed or whose widget is already gone is not drawn.
    if (!b.open || !windows_[k - 1]) return;
    // The bound meter may have been renamed by its conversion or deleted
    // behind the window's back: follow it or close.
    if (reconcile_dial_binding(lab_, k) == DialBinding::Gone) {
        close(k);
        return;
    }
    // The index is 1-based; 0 means the meter was not found.
    const int i = find_component_by_name(lab_.components, b.meter_name);
    if (i == 0) return;
    const Component& meter = lab_.components[static_cast<std::size_t>(i - 1)];
    windows_[k - 1]->setWindowTitle(to_qstring(meter.label));
    Canvas& back = backs_[k - 1];
    // A dial's picture is made when its window is first drawn, not when the
    // lab starts: most lessons never enlarge a meter.
    if (back.width() != DIAL_WIDTH || back.height() != DIAL_BACK_HEIGHT) back.resize(DIAL_WIDTH, DIAL_BACK_HEIGHT);
    paint_enlarged_dial(back, meter, pictures_, display_.manual_zeroing, display_.large_meter_name_shown,
                        b.screw_hover);
    // Under manual zeroing the full 451 rows are presented; otherwise only the top 232 rows,
    // without the screw.
    if (CanvasWidget* front = fronts_[k - 1])
        front->present_region(back, 0, 0, DIAL_WIDTH, display_.manual_zeroing ? DIAL_BACK_HEIGHT : 232,
                              0, 0);
}

void DialWindows::draw_open_dials() {
    for (int k = 1; k <= 2; ++k)
        if (binding(k).open) draw_enlarged_meter_dial(k);
}

void DialWindows::load(int k, std::optional<QPoint> place) {
    if (k != 1 && k != 2) return;
    // A held window keeps its widget and position, and only its binding is restored.
    if (windows_[k - 1] && held_[k - 1]) {
        // Kept through an undo step: bound again, sized for the zeroing mode
        // the step may have changed, and left where it stands.
        held_[k - 1] = false;
        binding(k).open = true;
        binding(k).screw_hover = 0;
        resize_for_mode(k);
        return;
    }
    // A window that is already open is raised, not created a second time.
    if (windows_[k - 1]) {
        side_windows_.raise(windows_[k - 1]);
        return;
    }
    // on_closed is registered as the closing routine, so closing a window from any route clears
    // its binding.
    auto* w = side_windows_.open([this, k] { on_closed(k); });
    w->setObjectName(to_qstring(DIAL_WINDOW_NAMES[k - 1]));
    auto* front = new CanvasWidget(w, k == 1 ? "前面画板1" : "前面画板2");
    front->move(DIAL_MARGIN, DIAL_MARGIN);
    // Every pointer move updates the hover state of that window's screw.
    front->on_move = [this, k](int, int x, int y) { track_zero_screw_hover(k, x, y); };
    // The second press of a quick double click turns the screw once more.
    on_left_presses(front, [this, k](int, int) { adjust_meter_zero_on_dial_click(k); });
    // QPointer fields become null on their own if the widget is destroyed.
    windows_[k - 1] = w;
    fronts_[k - 1] = front;
    // The window is sized and placed before show, so it first appears already in place.
    on_created(k, place);
    w->show();
}

void DialWindows::hold(int k) {
    // Only a window that exists and is bound can be held.
    if ((k != 1 && k != 2) || !windows_[k - 1] || !binding(k).open) return;
    held_[k - 1] = true;
    binding(k).open = false;
}

void DialWindows::resize_for_mode(int k) {
    QWidget* w = windows_[k - 1];
    CanvasWidget* front = fronts_[k - 1];
    if (!w || !front) return;
    // The canvas is 310 or 232 tall, so the fixed frame is 449×318 under manual zeroing or 449×240
    // otherwise.
    const int h = dial_canvas_height(display_.manual_zeroing);
    front->resize(DIAL_WIDTH, h);
    w->setFixedSize(DIAL_WIDTH + 2 * DIAL_MARGIN, h + 2 * DIAL_MARGIN);
}

void DialWindows::on_created(int k, std::optional<QPoint> place) {
    // Sized first: a window is placed wholly on the screen by its size.
    resize_for_mode(k);
    // 3 − k maps window 1 to 2 and window 2 to 1.
    const int other = 3 - k;
    // An explicit place wins; otherwise the window goes side by side when the other is open, and
    // centred alone when it is not.
    if (place) {
        place_at(k, place->x(), place->y());
    } else if (binding(other).open && windows_[other - 1]) {
        place_side_by_side();
    } else {
        const auto p = dial_window_alone(screen_width());
        place_at(k, p.left, p.top);
    }
    // open is set after placing, so place_side_by_side places this window by its widget and not by
    // its binding.
    binding(k).screw_hover = 0;
    binding(k).open = true;
}

void DialWindows::close(int k) {
    if (k != 1 && k != 2) return;
    // With a widget, closing it runs on_closed through the closing routine.
    if (QWidget* w = windows_[k - 1]) {
        w->close();  // its closing routine clears the binding
    } else if (binding(k).open) {
        on_closed(k);
    }
}

void DialWindows::close_all() {
    close(1);
    close(2);
}

void DialWindows::on_closed(int k) {
    windows_[k - 1] = nullptr;
    fronts_[k - 1] = nullptr;
    held_[k - 1] = false;
    DialWindowBinding& b = binding(k);
    b.open = false;
    b.meter_name.clear();
    b.screw_hover = 0;
    const int other = 3 - k;
    // The window that stays is moved to the centred-alone column at the top, and it takes over
    // last_dial_window if that pointed at the closed window; with none open it becomes 0.
    if (binding(other).open) {
        place_at(other, dial_window_alone(screen_width()).left, 0);
        if (lab_.last_dial_window == k) lab_.last_dial_window = other;
    } else {
        lab_.last_dial_window = 0;
    }
    host_.focus_work_area();
}

void DialWindows::close_windows_of(const std::string& meter_name) {
    // Both windows are checked, so two windows bound to the same meter are both closed.
    for (int k = 1; k <= 2; ++k)
        if (binding(k).open && binding(k).meter_name == meter_name) close(k);
}

void DialWindows::place_alone(int k) {
    if (QWidget* w = window(k)) place_at(k, dial_window_alone(screen_width()).left, w->y());
}

void DialWindows::place_side_by_side() {
    for (int k = 1; k <= 2; ++k) {
        const auto p = dial_window_side_by_side(k, screen_width());
        place_at(k, p.left, p.top);
    }
}

void DialWindows::show_meter(const std::string& name) {
    auto place = [this](int k) {
        if (binding(3 - k).open)
            place_side_by_side();
        else
            place_alone(k);
    };
    // A window already bound to this meter and open is reused, becomes the last window filled, and
    // is re-placed.
    for (int k = 1; k <= 2; ++k)
        if (binding(k).meter_name == name && binding(k).open) {
            lab_.last_dial_window = k;
            place(k);
            binding(k).screw_hover = 0;
            return;
        }
    // Windows alternate: after window 1 comes 2, and after 0 or 2 comes 1.
    const int k = lab_.last_dial_window == 1 ? 2 : 1;
    lab_.last_dial_window = k;
    binding(k).meter_name = name;
    // An open window is rebound to the new meter where it stands and raised; otherwise it is
    // loaded.
    if (binding(k).open && windows_[k - 1]) {
        place(k);
        side_windows_.raise(windows_[k - 1]);
    } else {
        load(k);
    }
    draw_enlarged_meter_dial(k);
}

void DialWindows::set_meter_zeroing_mode(int mode) {
    // Only mode 1 is manual, and any other value resets every meter and selects pre-zeroed.
    if (mode == 1) {
        display_.manual_zeroing = true;
    } else {
        reset_meter_zeroing(lab_.components);
        display_.manual_zeroing = false;
    }
    // After the mode is set, the menu, the setting, the lab drawing and the open dials follow in
    // that order.
    host_.check_zeroing_menu(mode == 1);
    host_.write_setting(std::string(KEY_MANUAL_ZEROING), flag_setting_text(mode == 1));
    host_.redraw_lab();
    fit_zeroing_mode();
}

void DialWindows::fit_zeroing_mode() {
    for (int k = 1; k <= 2; ++k)
        if (binding(k).open) {
            resize_for_mode(k);
            // A window grown by the screw stays wholly on the screen.
            if (QWidget* w = window(k)) place_at(k, w->x(), w->y());
            draw_enlarged_meter_dial(k);
        }
}

void DialWindows::track_zero_screw_hover(int k, int x, int y) {
    if (k != 1 && k != 2) return;
    DialWindowBinding& b = binding(k);
    if (!b.open) return;
    const int state = zero_screw_hover_state(display_.manual_zeroing, x, y);
    // Nothing is repainted unless the hover state changes; without manual zeroing the state is
    // always 0.
    if (state == b.screw_hover) return;
    b.screw_hover = state;
    if (display_.manual_zeroing) draw_enlarged_meter_dial(k);
}

void DialWindows::clear_zero_screw_hover() {
    for (int k = 1; k <= 2; ++k) {
        DialWindowBinding& b = binding(k);
        // Windows with no lit half are skipped, so nothing is repainted needlessly.
        if (!b.open || b.screw_hover == 0) continue;
        b.screw_hover = 0;
        draw_enlarged_meter_dial(k);
    }
}

void DialWindows::adjust_meter_zero_on_dial_click(int k) {
    if (k != 1 && k != 2) return;
    DialWindowBinding& b = binding(k);
    // A click turns the screw only under manual zeroing with a half of the screw lit.
    if (!b.open || !display_.manual_zeroing || (b.screw_hover != 1 && b.screw_hover != 2)) return;
    if (reconcile_dial_binding(lab_, k) == DialBinding::Gone) {
        close(k);
        return;
    }
    const int i = find_component_by_name(lab_.components, b.meter_name);
    if (i == 0) return;
    Component& meter = lab_.components[static_cast<std::size_t>(i - 1)];
    // The rest angle is stored even when the turn is refused, because it then holds the clamped
    // limit. The screw and the redraws change only when the turn is accepted.
    const auto turn = turn_zero_screw(needle_rest_angle(meter), zero_screw_picture(meter), b.screw_hover);
    set_needle_rest_angle(meter, turn.rest);
    if (!turn.accepted) return;
    set_zero_screw_picture(meter, turn.screw);
    host_.redraw_lab();
    draw_enlarged_meter_dial(k);
}

}  // namespace vt
