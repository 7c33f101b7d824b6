// Every picture of the apparatus lab, drawn by Veltrane itself in code: the
// component pictures, meters and their dials, the multimeter with its switch,
// screws and probes, the flask's thermometer, the resistance-box knobs, the
// colour strip and the tool cursors.
//
// Each picture is drawn the first time something asks for it (a
// QGuiApplication must exist, for the fonts) and then lives until the program
// ends. The first frame of the program needs only a few of them, and a pupil
// uses a handful of kinds in a lesson: drawing every picture before the
// window shows cost more than half of the start-up.
//
// Keyed pictures are made on white: RGB(255,255,255) is their transparent key,
// and white inside an object is always off-white. Pictures that the lab draws
// opaque (screws, switch positions, thermometer scales, dial faces) carry the
// colour of the surface they are drawn on as their background.
//
// Tables addressed "1 .. n" by the program are stored 0-based here: picture
// number k is element [k - 1].
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/canvas_tool.h"

namespace vt {

// The tool pointers of the apparatus lab.
enum class LabCursor : int {
    Select = 0,       // a pointing hand, hot spot at the finger tip
    Wire,             // a cross hair with a wire end, hot spot at the centre
    Delete,           // an eraser, 32×32, hot spot (6, 16)
    ColourBrush,      // a paint brush, 32×32, hot spot (11, 26) at its tip
    Eyedropper,       // a pipette, hot spot at its tip (bottom left)
    Place,            // an arrow with a small component box
};
inline constexpr int LAB_CURSOR_COUNT = 6;

struct CursorPicture {
    QImage image;  // ARGB with real transparency, 32×32
    QPoint hot_spot;
};

// A value made the first time it is read (by the maker given), or handed
// over made. Copies share the one value, made once whatever thread reads it
// first.
template <class T>
class OnFirstUse {
public:
    OnFirstUse() = default;
    OnFirstUse(T made) : state_(std::make_shared<State>()) {  // NOLINT: a made value is one
        state_->value = std::move(made);
        std::call_once(state_->once, [] {});
    }
    explicit OnFirstUse(std::function<T()> make) : state_(std::make_shared<State>()) {
        state_->make = std::move(make);
    }
    const T& get() const {
        static const T none{};
        if (!state_) return none;
        std::call_once(state_->once, [this] {
            state_->value = state_->make();
            state_->make = nullptr;
        });
        return state_->value;
    }
    operator const T&() const { return get(); }  // NOLINT: read where the value is read

private:
    struct State {
        std::once_flag once;
        std::function<T()> make;
        T value{};
    };
    std::shared_ptr<State> state_;
};

// One picture of the set.
class Picture : public OnFirstUse<QImage> {
public:
    using OnFirstUse<QImage>::OnFirstUse;
    const QImage& image() const { return get(); }
    QSize size() const { return get().size(); }
    int width() const { return get().width(); }
    int height() const { return get().height(); }
    bool isNull() const { return get().isNull(); }
};

// A table of pictures, read as QImages; each is drawn when first read.
class PictureList {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const QImage& operator[](std::size_t k) const { return items_[k].image(); }
    void push_back(Picture p) { items_.push_back(std::move(p)); }
    void resize(std::size_t n) { items_.resize(n); }
    Picture& slot(std::size_t k) { return items_[k]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QImage;
        using difference_type = std::ptrdiff_t;
        using pointer = const QImage*;
        using reference = const QImage&;
        explicit const_iterator(std::vector<Picture>::const_iterator at) : at_(at) {}
        const QImage& operator*() const { return at_->image(); }
        const QImage* operator->() const { return &at_->image(); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++at_;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<Picture>::const_iterator at_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    std::vector<Picture> items_;
};

struct PictureSet {
    // The 71 component pictures, slots 0 .. 70 (table of the component pictures).
    PictureList apparatus_pictures;
    Picture flame_picture;            // 35×57, keyed
    Picture zeroing_marker_picture;   // 5×5 red dot, keyed

    // [0 .. 5]: 65×150 thermometer scales for the bands from 20, 30, .. 70 °C
    // (band base at row 124, 10 rows per degree); [6]: the 15×1 liquid slice.
    PictureList thermometer_pictures;

    PictureList meter_screw_pictures;       // 10, 13×13, opaque on the meter plate
    PictureList multimeter_switch_pictures; // 20, 65×64, range code k at [k - 1]
    PictureList multimeter_screw_pictures;  // 10, 17×16
    PictureList dial_screw_pictures;        // 10, 47×47, opaque on white
    Picture screw_turn_left_picture;                 // 87×77, keyed
    Picture screw_turn_right_picture;                // 87×77, keyed
    Picture red_probe_picture;                       // 81×81, tip at the bottom-left corner
    Picture black_probe_picture;                     // 81×81, tip at the bottom-right corner

    // Dial faces 441×232, one per meter kind in the order of the meter body
    // slots 19 .. 23: [0] "流计单", [1] "流表单", [2] "压表单", [3] "流表双", [4] "压表双".
    PictureList meter_dial_pictures;

    // Rest shapes of the probe leads, (dx, dy) from the socket.
    OnFirstUse<std::vector<Point>> red_probe_lead_curve;    // 285 pairs
    OnFirstUse<std::vector<Point>> black_probe_lead_curve;  // 295 pairs

    // The 130×24 colour strip: 13 swatches of 10×24, black first; every pixel
    // is a colour the colour bars can pick.
    Picture colour_bar_bitmap;

    // Resistance-box window: knob showing digit d at [d], 100×100, white
    // digits, background RGB(4,0,0) = colour value 4 (its transparent key).
    PictureList resistance_box_digit_pictures;
    // The panel the five knobs sit on, 500×330, opaque: labels, index marks,
    // binding posts and name plate, with the knobs' squares left bare.
    Picture resistance_box_panel_picture;

    // Multimeter window: the face 420×612, the range switch at each of the 20
    // positions (186×186, position k at [k - 1]) and the rest screw at each of
    // 10 turns (50×50). All opaque on the face.
    Picture multimeter_panel_picture;
    PictureList panel_switch_pictures;
    PictureList panel_screw_pictures;

    // Each pointer is drawn the first time it is shown: the lab starts with one.
    std::array<OnFirstUse<CursorPicture>, LAB_CURSOR_COUNT> cursors;
};

// The program's pictures, each drawn when first read.
const PictureSet& pictures();

// A fresh set, each picture drawn when first read (for tools and tests; the
// program uses `pictures()`).
PictureSet build_pictures();

// A pointer for the canvas; needs a QGuiApplication.
QCursor lab_cursor(LabCursor which);
// The lab's cursor for a tool pointer: its own pictures for the hand, the wire
// cross, the eraser, the brush, the pipette and the place arrow.
QCursor apparatus_pointer(ToolPointer pointer);

// Dial face index of a meter kind, -1 for a kind that has none.
int meter_dial_index(KindId kind);

// The key colour of the resistance-box knob pictures (colour value 4).
inline constexpr Colour RESISTANCE_KNOB_KEY = 4;

}  // namespace vt
