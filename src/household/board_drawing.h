// Repainting the household board: the dotted grid, the parts with their
// pictures, labels, meter digits, disc mark, pulse lamp, terminal ticks and
// short-circuit flames, the wires and the wire being drawn, junction dots,
// notes, arrows, pen drawings and whatever gesture is in progress, painted on
// the back canvas (家电后画板) and then shown in one piece on 家电前画板.
//
// The redraw recomputes the grid from the back canvas's size every time; every
// query that converts between pixels and grid nodes uses the grid it leaves.
#pragma once


#include "core/workbench.h"
#include "household/art/household_pictures.h"
#include "household/geometry.h"
#include "household/gesture_state.h"
#include "platform/canvas.h"

namespace vt {

// What the redraw asks of the window around it: the board's controller
// implements it.
class HouseholdRenderView {
public:
    virtual ~HouseholdRenderView() = default;
    // Shows the finished back canvas on 家电前画板 (a plain copy).
    virtual void present(const Canvas& back) = 0;
    // Repaints the annotation edit box 家电注释编辑框 when it is visible, so it
    // stays above the new picture.
    virtual void raise_note_editor() = 0;
};

// A board drawn where no window shows it: the picture stays on the back canvas.
class NoHouseholdRenderView : public HouseholdRenderView {
public:
    void present(const Canvas&) override {}
    void raise_note_editor() override {}
};

// What the drawing reads besides the records and the gesture.
struct HouseholdBoardView {
    bool names_shown = true;          // the part labels are written (the menus' 显示元件名)
    bool live_neutral_short = false;  // the analysis found live and neutral joined: flames at the service entry
};

// Repaints the whole board onto `back` and leaves the grid it used in `grid`
// (whose `shown` flag it reads); `shown_on` shows the finished picture.
void redraw_household_board(Canvas& back, const HouseholdLab& lab, HouseholdGrid& grid,
                            const HouseholdGesture& gesture, const HouseholdBoardView& view,
                            const HouseholdPictureSet& pictures, HouseholdRenderView& shown_on);
// The same picture drawn for itself (an export, a check of a file), shown nowhere.
void redraw_household_board(Canvas& back, const HouseholdLab& lab, HouseholdGrid& grid,
                            const HouseholdGesture& gesture, const HouseholdBoardView& view,
                            const HouseholdPictureSet& pictures);

// One part with its box's top-left corner at (x, y): picture, meter face
// details, label and terminal ticks (or flames). A code outside 1 .. 39, as a
// damaged file may hold, draws no picture and no ticks.
void draw_household_component(Canvas& back, const Component& c, int x, int y, const HouseholdBoardView& view,
                              const HouseholdPictureSet& pictures);

// One straight piece of a wire between two grid nodes, with the pen already
// chosen; `scroll` is the board's drag offset.
void draw_household_wire_segment(Canvas& back, const HouseholdGrid& grid, Point scroll, GridPoint p, GridPoint q);

// A note at its stored place (relative to the grid origin, shifted by
// `scroll`), or with its top-left at `at` when `at_drag_position`.
void draw_household_annotation(Canvas& back, const HouseholdGrid& grid, Point scroll, const Annotation& a,
                               bool at_drag_position, Point at);

// ---- the meter face ------------------------------------------------------------------
// Places the drawing uses, in pixels from the meter box's top-left corner.
inline constexpr Point METER_DIGIT_AT{107, 40};   // the reading's digit over the counter's last drum
inline constexpr Point METER_LAMP_AT{67, 90};     // the lit pulse lamp of the electronic face
inline constexpr int METER_MARK_TOP = 93;         // the disc's red mark: rows 93 .. 95
inline constexpr int METER_MARK_BOTTOM = 96;
inline constexpr int METER_WINDOW_LEFT = 50;      // the disc window: columns 50 .. 99
inline constexpr int METER_WINDOW_RIGHT = 100;

// The red mark's columns [left, right) for a disc position; nullopt while the
// mark is out of the window (rounded position outside 26 .. 95).
struct MarkSpan {
    int left = 0;
    int right = 0;
    friend bool operator==(const MarkSpan&, const MarkSpan&) = default;
};
std::optional<MarkSpan> meter_disc_mark(double disc_position);

// Whether the electronic face's pulse lamp is lit: loaded and the rounded
// disc position within 25 .. 90.
bool meter_lamp_lit(double disc_position, double load);

}  // namespace vt
