/*
 * Runs the multimeter's settings window. It builds the Qt window among the side windows, paints
 * the face onto an off-screen canvas, presents it, and turns presses and moves on the face into
 * control steps. Lasting state lives in lab_.multimeter_window: the open flag, copies of the
 * multimeter's settings and per-control hover. window_, front_ and status_ are guarded pointers
 * that on_closed clears. Every draw copies the multimeter's values into that state first. The turn
 * arrows go straight onto the visible canvas and vanish at the next draw.
 */
#include "apparatus/render/multimeter_window.h"

#include <QLabel>
#include <algorithm>

#include "apparatus/render/render_pictures.h"
#include "catalogue/kind_fields.h"
#include "platform/canvas_widget.h"
#include "platform/closing_window.h"
#include "workbench/side_windows.h"
#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {
namespace {

constexpr int FACE_WIDTH = 420;
constexpr int FACE_HEIGHT = 612;
constexpr int STATUS_TOP = 609;
constexpr int STATUS_HEIGHT = 20;

}  // namespace

void paint_multimeter_panel(Canvas& back, const Component& m, const MultimeterWindowState& st,
                            const PictureSet& pictures) {
    back.fill(rgb(240, 240, 240));
    // Layers go grey fill, face, rest screw, stretched range switch, then the red needle, so the
    // needle is always on top; a picture that is not found is skipped.
    if (!pictures.multimeter_panel_picture.isNull()) back.draw_picture(0, 0, pictures.multimeter_panel_picture);
    if (const QImage* screw = numbered_picture(pictures.panel_screw_pictures, st.screw_number))
        back.draw_picture(PANEL_SCREW_AT.x, PANEL_SCREW_AT.y, *screw);
    if (const QImage* sw = numbered_picture(pictures.panel_switch_pictures, st.range_position))
        back.draw_picture_stretched(PANEL_SWITCH_AT.x, PANEL_SWITCH_AT.y, PANEL_SWITCH_SIZE, PANEL_SWITCH_SIZE, *sw);
    const NeedleLine n = multimeter_window_needle_line(drawn_needle_angle(m));
    back.set_pen(1, rgb(255, 0, 0), PenStyle::Solid);
    back.line(n.start.x, n.start.y, n.tip.x, n.tip.y);
}

void paint_turn_arrows(Canvas& canvas, MultimeterControl control, bool upper) {
    if (control == MultimeterControl::None) return;
    // The idle arc first, so that the active one lies on top where they meet.
    for (const bool half : {!upper, upper}) {
        const TurnArc& a = multimeter_turn_arc(control, half);
        const bool active = half == upper;
        canvas.set_pen(active ? ACTIVE_ARROW_WIDTH : IDLE_ARROW_WIDTH, active ? ACTIVE_ARROW_COLOUR : IDLE_ARROW_COLOUR,
                       PenStyle::DashDotDot);
        canvas.arc(a.left, a.top, a.right, a.bottom, a.start.x, a.start.y, a.end.x, a.end.y);
        for (const auto& line : a.head) canvas.line(line[0].x, line[0].y, line[1].x, line[1].y);
    }
}

MultimeterWindow::MultimeterWindow(ApparatusLab& lab, const PictureSet& pictures, SideWindows& side_windows, Host& host)
    : lab_(lab), pictures_(pictures), side_windows_(side_windows), host_(host) {}

MultimeterWindow::~MultimeterWindow() {
    // The program is going: the window goes without its closing routine.
    side_windows_.discard(window_.data());
}

Component* MultimeterWindow::multimeter() {
    // multimeter_index is 1-based. An index out of range, or one naming a non-multimeter, gives
    // null, which every caller checks.
    const int i = multimeter_index(lab_);
    if (i < 1 || i > static_cast<int>(lab_.components.size())) return nullptr;
    Component& m = lab_.components[static_cast<std::size_t>(i - 1)];
    return m.kind == KindId::Multimeter ? &m : nullptr;
}

CanvasWidget* MultimeterWindow::front_canvas() const { return front_.data(); }

std::string MultimeterWindow::status_text() const {
    return status_ ? to_std_string(status_->text()) : std::string();
}

void MultimeterWindow::open(std::optional<QPoint> place_at) {
    if (!multimeter()) return;
    if (window_ && held_) {
        // Kept through an undo step: bound again and drawn where it stands.
        held_ = false;
        on_created();
        return;
    }
    // Already open: bring it forward, then place() at the end.
    if (window_) {
        side_windows_.raise(window_);
    } else {
        // The closing callback is on_closed, so a user's close and close() take the same path.
        auto* w = side_windows_.open([this] { on_closed(); });
        w->setObjectName(to_qstring(MULTIMETER_WINDOW_NAME));
        auto* front = new CanvasWidget(w, "多用表画板");
        front->setGeometry(0, 0, FACE_WIDTH, FACE_HEIGHT);
        on_left_presses(front, [this](int x, int y) { press(x, y); });
        front->on_move = [this](int, int x, int y) { move(x, y); };
        QLabel* text = add_status_line(w, "状态条1", QRect(0, STATUS_TOP, FACE_WIDTH + 1, STATUS_HEIGHT));
        w->setFixedSize(FACE_WIDTH, STATUS_TOP + STATUS_HEIGHT);
        window_ = w;
        front_ = front;
        status_ = text;
        // on_created sets the open flag that place() requires, so it must come before the
        // placement below.
        on_created();
        // Placed before it is shown, so that the window manager puts its frame there.
        if (place_at)
            place_side_window(w, *place_at, host_.available_area(side_windows_.owner() ? side_windows_.owner() : w));
        else
            place();
        w->show();
        return;
    }
    place();
}

void MultimeterWindow::on_created() {
    MultimeterWindowState& st = lab_.multimeter_window;
    st.open = true;
    st.controls = {};
    if (const Component* m = multimeter()) {
        st.range_position = multimeter_range(*m);
        st.screw_number = zero_screw_picture(*m);
        st.rest_angle = needle_rest_angle(*m);
        st.ohm_span = ohm_span(*m);
    }
    draw();
}

void MultimeterWindow::place() {
    QWidget* w = window_;
    if (!is_open() || !w) return;
    const QRect area = host_.work_area_on_screen();
    // The frame's right edge meets the work area's right edge. available_area keeps it on the
    // owner's screen, or on the window's own screen without an owner.
    const int left = area.x() + area.width() - side_window_frame_size(w).width();
    place_side_window(w, {left, host_.main_window_top()}, host_.available_area(side_windows_.owner() ? side_windows_.owner() : w));
}

void MultimeterWindow::hold() {
    if (!window_ || !is_open()) return;
    held_ = true;
    // window_ stays set while open is false, so press, move and draw do nothing while held, and
    // the next open() takes the held path.
    lab_.multimeter_window.open = false;
}

void MultimeterWindow::close() {
    if (QWidget* w = window_) {
        w->close();  // its closing routine clears the flag
    } else if (is_open()) {
        on_closed();
    }
}

void MultimeterWindow::on_closed() {
    held_ = false;
    window_ = nullptr;
    front_ = nullptr;
    status_ = nullptr;
    lab_.multimeter_window.open = false;
    lab_.multimeter_window.controls = {};
    host_.focus_work_area();
}

void MultimeterWindow::follow_lab() {
    if (is_open() && !multimeter()) close();
}

void MultimeterWindow::draw() {
    if (!is_open() || !window_) return;
    const Component* m = multimeter();
    if (!m) {
        close();
        return;
    }
    // The copies follow the multimeter, whatever changed it (an undo, the panel).
    MultimeterWindowState& st = lab_.multimeter_window;
    st.range_position = multimeter_range(*m);
    st.screw_number = zero_screw_picture(*m);
    st.rest_angle = needle_rest_angle(*m);
    st.ohm_span = ohm_span(*m);
    window_->setWindowTitle(to_qstring(m->label + "设置面板"));
    // The face is made when the window is first drawn, not when the lab starts.
    if (back_.width() != FACE_WIDTH || back_.height() != FACE_HEIGHT) back_.resize(FACE_WIDTH, FACE_HEIGHT, rgb(240, 240, 240));
    paint_multimeter_panel(back_, *m, st, pictures_);
    // Presenting back_ replaces the front canvas, which is how arrows drawn by draw_arrows
    // disappear.
    if (CanvasWidget* front = front_) front->present(back_);
    if (QLabel* status = status_) status->setText(to_qstring(multimeter_status_text(st.range_position)));
}

void MultimeterWindow::draw_arrows(MultimeterControl control, bool upper) {
    CanvasWidget* front = front_;
    if (!front || control == MultimeterControl::None) return;
    // Painted on the front canvas only, not back_, so the next draw() wipes them.
    paint_turn_arrows(front->front(), control, upper);
    front->refresh();
}

ControlHover& MultimeterWindow::hover_of(MultimeterControl c) {
    // Indexes by enum value; callers pass only a real control, never None (-1).
    return lab_.multimeter_window.controls[static_cast<std::size_t>(static_cast<int>(c))];
}

void MultimeterWindow::clear_other_controls(MultimeterControl keep) {
    // With keep None no k matches, so every control is cleared.
    for (int k = 0; k < MULTIMETER_CONTROL_COUNT; ++k)
        if (k != static_cast<int>(keep)) lab_.multimeter_window.controls[static_cast<std::size_t>(k)] = {};
}

void MultimeterWindow::clear_all_controls() { lab_.multimeter_window.controls = {}; }

bool MultimeterWindow::any_hover() const {
    return std::any_of(lab_.multimeter_window.controls.begin(), lab_.multimeter_window.controls.end(),
                       [](const ControlHover& h) { return h.hover == 1; });
}

void MultimeterWindow::press(int x, int y) {
    if (!is_open()) return;
    Component* m = multimeter();
    if (!m) {
        close();
        return;
    }
    MultimeterWindowState& st = lab_.multimeter_window;
    const MultimeterControl control = hit_test_multimeter_control(x, y);
    if (control == MultimeterControl::None) {
        if (any_hover()) draw();  // the arrows go
        clear_all_controls();
        return;
    }
    const bool upper = on_upper_half(control, y);
    clear_other_controls(control);
    // The pressed control is marked hovered with its half, so a following move on that half does
    // not redraw.
    hover_of(control) = {1, upper ? 1 : 0};
    switch (control) {
        case MultimeterControl::RangeSwitch:
            st.range_position = step_range_position(st.range_position, upper);
            set_multimeter_range(*m, st.range_position);
            // Each arrival on an ohm range, also from the next ohm range,
            // leaves the pupil a new zero to set.
            if (is_ohm_range(st.range_position)) {
                // The draw is 1 .. 8 inclusive, and the span becomes the base span plus that
                // draw's table offset.
                const int draw_number = host_.random_int(1, OHM_SPAN_DRAWS);
                set_ohm_span(*m, ohm_span_for_draw(draw_number));
                st.ohm_span = ohm_span(*m);
            }
            // The solve's redraw repaints this window.
            host_.multimeter_range_changed();
            break;
        case MultimeterControl::OhmKnob:
            st.ohm_span = step_ohm_span(st.ohm_span, upper);
            // The knob writes the span straight into the resistance field and only changes the
            // drawing, so the lab is redrawn, not solved.
            m->resistance = st.ohm_span;
            host_.redraw_lab();
            draw();
            break;
        case MultimeterControl::RestScrew: {
            const RestScrewTurn t = step_rest_screw(st.rest_angle, st.screw_number, upper);
            st.rest_angle = t.rest;
            st.screw_number = t.screw;
            // Angle and screw picture are both stored on the multimeter, so draw() reads the same
            // values back.
            set_needle_rest_angle(*m, t.rest);
            set_zero_screw_picture(*m, t.screw);
            host_.redraw_lab();
            draw();
            break;
        }
        case MultimeterControl::None: break;
    }
    // Arrows come after every repaint above, so they stay visible after the click.
    draw_arrows(control, upper);
}

void MultimeterWindow::move(int x, int y) {
    if (!is_open()) return;
    const MultimeterControl control = hit_test_multimeter_control(x, y);
    if (control == MultimeterControl::None) {
        if (any_hover()) draw();
        clear_all_controls();
        return;
    }
    // Leaving one control for another clears the old one's flag, so coming back to it counts as an
    // entry.
    clear_other_controls(control);
    const bool upper = on_upper_half(control, y);
    ControlHover& h = hover_of(control);
    // Repaints only on entering a control or crossing to its other half; draw() erases the old
    // arrows before the new ones go on.
    if (h.hover == 0 || (h.upper == 1) != upper) {
        draw();
        draw_arrows(control, upper);
    }
    h = {1, upper ? 1 : 0};
}

}  // namespace vt
