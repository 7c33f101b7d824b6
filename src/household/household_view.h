// What the household board's controller and its canvas handlers ask of the
// window around them beyond its work area (workbench/work_area.h): the wire's
// rubber band on the work area's front, the test pen's pointers and pictures,
// the component page, and the menus that follow a naming brought back by
// undo. The household window implements it; the tests bind it to a recorder.
// No handler includes a window header.
#pragma once

#include "core/model.h"
#include "household/gesture_state.h"
#include "workbench/edit_commit.h"

namespace vt {

class HouseholdView : public ComponentPanelView {
public:
    virtual ~HouseholdView() = default;

    // A straight line drawn onto 家电前画板 only (the wire's rubber band); the
    // next present covers it.
    virtual void draw_on_front(Point from, Point to, int width, Colour colour) = 0;

    // --- the test pen -------------------------------------------------------------------
    // The test pen's pointer over 家电前画板, with its big picture in
    // 大电笔图片框 (PenCursor::None is never asked for).
    virtual void set_pen_pointer(PenCursor pen) = 0;
    // The test pen's page: the big picture of the pen in use shown over the
    // two grip pictures (true), or the two grips shown (false).
    virtual void show_big_pen_picture(bool big) = 0;
    virtual bool big_pen_picture_shown() const = 0;

    // (Its component page shows a component through ComponentPanelView.)

    // --- settings -------------------------------------------------------------------
    // Undo brought back another naming of the supply conductors
    // (DisplaySettings::phase_naming already holds it): the menus and the
    // settings file follow.
    virtual void phase_naming_restored() = 0;
};

}  // namespace vt
