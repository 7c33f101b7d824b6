/*
 * Runs the resistance-box window: a canvas showing one box's five knobs over a panel picture, with
 * a status line beneath it. The binding and the press live in lab_.resistance_box_window, while
 * the widgets are QPointers that become null when their objects are destroyed. show_box binds and
 * opens the window, and draw_knobs paints the knobs and records the digits shown. press and
 * release turn one digit, write the new resistance to the box and then call the host. follow_lab
 * keeps the caption and the value in step, and on_closed resets everything. Between hold and
 * show_box the state reads closed, so release, follow_lab and place do nothing.
 */
#include "apparatus/render/resistance_box_window.h"

#include <QLabel>
#include <algorithm>
#include <utility>

#include "apparatus/render/dial_zeroing.h"
#include "apparatus/render/render_pictures.h"
#include "catalogue/defaults.h"
#include "platform/canvas_widget.h"
#include "platform/closing_window.h"
#include "workbench/side_windows.h"
#include "platform/qt_text.h"
#include "platform/windows.h"

namespace vt {
namespace {

// The canvas is 500 by 330 and the status line starts 11 pixels below it, so the fixed window size
// is 500 by 361.
constexpr int CANVAS_WIDTH = 500;
constexpr int CANVAS_HEIGHT = 330;
constexpr int STATUS_TOP = 341;
constexpr int STATUS_HEIGHT = 20;
// Fills the canvas, and the face wherever no panel picture is drawn.
constexpr Colour FACE_FALLBACK = rgb(52, 52, 58);

}  // namespace

ResistanceBoxWindow::ResistanceBoxWindow(ApparatusLab& lab, const PictureSet& pictures,
                                         SideWindows& side_windows, Host& host)
    : lab_(lab), pictures_(pictures), side_windows_(side_windows), host_(host) {}

const Canvas& ResistanceBoxWindow::face() {
    // Laid out when the window first shows: most lessons never open it.
    if (face_.width() == 0) {
        face_.resize(CANVAS_WIDTH, CANVAS_HEIGHT, FACE_FALLBACK);
        if (!pictures_.resistance_box_panel_picture.isNull())
            face_.draw_picture(0, 0, pictures_.resistance_box_panel_picture);
    }
    return face_;
}

ResistanceBoxWindow::~ResistanceBoxWindow() {
    // The program is going: the window goes without its closing routine.
    side_windows_.discard(window_.data());
}

CanvasWidget* ResistanceBoxWindow::canvas() const { return canvas_.data(); }

std::string ResistanceBoxWindow::status_text() const {
    // Empty once the label is gone, as after on_closed.
    return status_ ? to_std_string(status_->text()) : std::string();
}

int ResistanceBoxWindow::bound_box() const {
    const std::string& name = lab_.resistance_box_window.box_name;
    if (name.empty()) return 0;
    // find_component_by_name gives a 1-based index, or 0 when nothing has the name. The kind check
    // unbinds a name that now belongs to some other kind of component.
    const int i = find_component_by_name(lab_.components, name);
    if (i == 0 || lab_.components[static_cast<std::size_t>(i - 1)].kind != KindId::ResistanceBox) return 0;
    return i;
}

void ResistanceBoxWindow::show_box(const std::string& name, std::optional<QPoint> place_at) {
    const int i = find_component_by_name(lab_.components, name);
    if (i == 0 || lab_.components[static_cast<std::size_t>(i - 1)].kind != KindId::ResistanceBox) return;
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    st.box_name = name;
    // The window and its painted knobs were kept, and first_draw_done was left set. So draw_knobs
    // repaints only the knobs whose digit differs from the value of the box read back.
    if (window_ && held_) {
        // Kept through an undo step: bound again where it stands; the knobs
        // whose digit the step changed turn.
        held_ = false;
        st.open = true;
        st.pressed_knob_name.clear();
        st.pressed_knob_position = -1;
        draw_knobs(lab_.components[static_cast<std::size_t>(i - 1)].resistance);
    } else if (window_) {
        draw_knobs(lab_.components[static_cast<std::size_t>(i - 1)].resistance);
        side_windows_.raise(window_);
        place();
    } else {
        // This callback is how on_closed runs, whether the user shuts the window or close() does.
        auto* w = side_windows_.open([this] { on_closed(); });
        w->setObjectName(to_qstring(RESISTANCE_BOX_WINDOW_NAME));
        auto* canvas = new CanvasWidget(w, "电阻箱画板");
        canvas->setGeometry(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
        canvas->set_background(FACE_FALLBACK);
        on_left_presses(canvas, [this](int x, int y) { press(x, y); });
        canvas->on_release = [this](int button, int x, int y) {
            if (button == LEFT_BUTTON) release(x, y);
        };
        QLabel* text = add_status_line(w, "电阻箱状态条", QRect(0, STATUS_TOP, CANVAS_WIDTH, STATUS_HEIGHT));
        w->setFixedSize(CANVAS_WIDTH, STATUS_TOP + STATUS_HEIGHT);
        window_ = w;
        canvas_ = canvas;
        status_ = text;
        // Sets the state open, which place needs before it does anything. The knobs are drawn for
        // box_name, which was set above.
        on_created();
        // Placed before it is shown, so that the window manager puts its frame there.
        if (place_at)
            place_side_window(w, *place_at, host_.available_area(side_windows_.owner() ? side_windows_.owner() : w));
        else
            place();
        w->show();
    }
    // Every path ends here, so the caption always names the box just bound.
    if (QWidget* w = window_)
        w->setWindowTitle(to_qstring(resistance_box_caption(lab_.components[static_cast<std::size_t>(i - 1)].label)));
}

void ResistanceBoxWindow::on_created() {
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    st.open = true;
    st.first_draw_done = false;
    st.pressed_knob_name.clear();
    st.pressed_knob_position = -1;
    if (const int i = bound_box()) draw_knobs(lab_.components[static_cast<std::size_t>(i - 1)].resistance);
}

void ResistanceBoxWindow::place() {
    QWidget* w = window_;
    if (!is_open() || !w) return;
    const QRect area = host_.work_area_on_screen();
    const QSize frame = side_window_frame_size(w);
    // Example: a work area at (0, 0) of 1000 by 700 and a frame of 510 by 400 put the frame's
    // top-left at (490, 300). place_side_window then keeps the window within the available area.
    const int left = area.x() + area.width() - frame.width();
    const int top = area.y() + area.height() - frame.height();
    place_side_window(w, {left, top}, host_.available_area(side_windows_.owner() ? side_windows_.owner() : w));
}

void ResistanceBoxWindow::hold() {
    if (!window_ || !is_open()) return;
    held_ = true;
    // Only the state flag closes; the widget stays on the screen, and held_ sends the next
    // show_box down its rebind branch.
    lab_.resistance_box_window.open = false;
}

void ResistanceBoxWindow::close() {
    if (QWidget* w = window_) {
        w->close();  // its closing routine clears the binding
    } else if (is_open()) {
        on_closed();
    }
}

void ResistanceBoxWindow::on_closed() {
    held_ = false;
    window_ = nullptr;
    canvas_ = nullptr;
    status_ = nullptr;
    shown_value_ = -1;
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    st.open = false;
    st.box_name.clear();
    st.first_draw_done = false;
    st.pressed_knob_name.clear();
    st.pressed_knob_position = -1;
    host_.focus_work_area();
}

int ResistanceBoxWindow::draw_knobs(double ohms) {
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    // Example: 1234.5 on show and 1235.5 asked for give digits 5,4,3,2,1 and then 5,5,3,2,1, so
    // only the units knob is repainted and 1 is returned. Without a canvas nothing is painted, but
    // the digits and the value are still recorded.
    const double value = resistance_box_value(ohms);
    const KnobDigits digits = resistance_box_digits(value);
    CanvasWidget* widget = canvas_;
    int repainted = 0;
    if (widget) {
        Canvas& c = widget->front();
        const auto& knobs = resistance_box_knobs();
        // The first drawing starts from the whole face, and no knob is skipped.
        if (!st.first_draw_done) c.copy_from(face());
        for (std::size_t k = 0; k < knobs.size(); ++k) {
            if (st.first_draw_done && digits[k] == st.digits_shown[k]) continue;
            const Point at = knobs[k].picture;
            // The knob's square is cleared to the bare panel, then the knob goes on it.
            c.copy_region(face(), at.x, at.y, KNOB_PICTURE_SIZE, KNOB_PICTURE_SIZE, at.x, at.y);
            // A digit with no picture leaves its square bare, yet it is still counted.
            if (const QImage* knob = picture_at(pictures_.resistance_box_digit_pictures, digits[k]))
                c.draw_picture_keyed(at.x, at.y, *knob, RESISTANCE_KNOB_KEY);
            ++repainted;
        }
        st.first_draw_done = true;
        widget->refresh();
    }
    for (std::size_t k = 0; k < digits.size(); ++k) st.digits_shown[k] = digits[k];
    shown_value_ = value;
    if (QLabel* status = status_) status->setText(to_qstring(resistance_box_status_text(value)));
    return repainted;
}

void ResistanceBoxWindow::press(int x, int y) {
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    // A miss stores an empty name and -1, which release ignores.
    const KnobHit hit = hit_test_resistance_box_knob(x, y);
    st.pressed_knob_name = hit.name;
    st.pressed_knob_position = hit.position;
}

void ResistanceBoxWindow::release(int x, int y) {
    ResistanceBoxWindowState& st = lab_.resistance_box_window;
    // The press is used up by this release, whatever it does: a later
    // release (the second of a double click) never turns from it again.
    const std::string pressed = std::exchange(st.pressed_knob_name, std::string());
    const int from = std::exchange(st.pressed_knob_position, -1);
    if (!is_open() || pressed.empty() || from == -1) return;
    const KnobHit to = hit_test_resistance_box_knob(x, y);
    // A drag from one knob to another turns nothing.
    if (to.name.empty() || to.position == -1 || to.position == from || to.name != pressed) return;
    // The box is looked up only after a real turn. If the box has left the lab, the window closes
    // instead.
    const int box = bound_box();
    if (box == 0) {
        close();
        return;
    }
    const int k = resistance_box_knob_index(pressed);
    if (k < 0) return;
    KnobDigits digits{};
    // The turn starts from the digits on the knobs, not from the box's stored resistance.
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = st.digits_shown[i];
    const auto ki = static_cast<std::size_t>(k);
    digits[ki] = turn_resistance_box_digit(digits[ki], from, to.position);
    const double r = resistance_box_value_of(digits);
    // The knobs and the box are updated before the host is told, so the host's solve sees the new
    // value.
    draw_knobs(r);
    lab_.components[static_cast<std::size_t>(box - 1)].resistance = r;
    host_.resistance_box_turned(box);
}

void ResistanceBoxWindow::follow_lab() {
    if (!is_open()) return;
    const int i = bound_box();
    if (i == 0) {
        close();
        return;
    }
    const Component& box = lab_.components[static_cast<std::size_t>(i - 1)];
    if (QWidget* w = window_) {
        const QString caption = to_qstring(resistance_box_caption(box.label));
        if (w->windowTitle() != caption) w->setWindowTitle(caption);
    }
    // The comparison is made after resistance_box_value, so a change that it maps to the value on
    // show redraws nothing.
    if (resistance_box_value(box.resistance) != shown_value_) draw_knobs(box.resistance);
}

}  // namespace vt
