// Repainting the apparatus lab: every component with the picture of its kind
// and state, labels, wires, the multimeter and its leads, thermometer
// close-ups, notes, arrows, pen strokes, the shape being drawn, the zeroing
// marker and the run clock, painted on the back canvas and then shown in one
// piece. On request the meter lines of the hint are composed anew and the
// instrument windows bound to meters are repainted.
#pragma once

#include <string>

#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/render_pictures.h"
#include "core/workbench.h"
#include "platform/canvas.h"

namespace vt {

// What the redraw asks of the windows around it: the controller that owns
// the work area and the instrument windows implements it.
class ApparatusRenderView {
public:
    virtual ~ApparatusRenderView() = default;
    // Shows the finished back canvas on the work area 实物前画板 (a plain copy).
    virtual void present(const Canvas& back) = 0;
    // Repaints the note editor 实物注释编辑框 when it is visible, so it
    // stays on top of the freshly shown picture.
    virtual void raise_note_editor() = 0;
    // Sets the text of the hint box 实物提示超级编辑框.
    virtual void set_hint_box(const std::string& text) = 0;
    // Repaints enlarged dial window k (1 or 2) for its bound meter.
    virtual void draw_enlarged_meter_dial(int k) = 0;
    // Closes dial window k, whose meter no longer exists.
    virtual void close_dial_window(int k) = 0;
    // Repaints the open multimeter window.
    virtual void draw_multimeter_window() = 0;
    // The lamp state field of both settings panels (触点位编辑框小 and 触点位编辑框大)
    // of a selected lamp: "断路", "短路" or "正常".
    virtual void set_lamp_state_text(const std::string& text) = 0;
};

// A lab drawn where no window shows it (component samples, picture exports,
// checks of a file): the picture stays on the back canvas and nothing else moves.
class NoApparatusRenderView : public ApparatusRenderView {
public:
    void present(const Canvas&) override {}
    void raise_note_editor() override {}
    void set_hint_box(const std::string&) override {}
    void draw_enlarged_meter_dial(int) override {}
    void close_dial_window(int) override {}
    void draw_multimeter_window() override {}
    void set_lamp_state_text(const std::string&) override {}
};

// Background of the work area.
inline constexpr Colour APPARATUS_BACKGROUND = rgb(255, 255, 255);

// Repaints the whole lab. `rebuild_hint` also recomposes lab.hint_text from
// the readings of the last solve and repaints the dial and multimeter windows
// bound to meters. A dial window whose meter was renamed by its range
// conversion follows it (and is repainted); one whose meter is gone is
// closed. Writes into the components what the drawing decides: the needle
// angles of meters (rated power), lamp levels reset when the lamp lost its
// current, zero readings of dead meters and the flask column tops.
void redraw_apparatus_lab(Canvas& back, ApparatusLab& lab, const DisplaySettings& display,
                          const ApparatusGesture& gesture, const PictureSet& pictures,
                          ApparatusRenderView& view, bool rebuild_hint = false);

// The text the hint box shows: the composed hint (filtered while circuit
// hints are hidden) once the lab has a wire, the usage hint
// (DEFAULT_HINT_TEXT, hint_lines.h) before.
std::string apparatus_hint_box_text(const ApparatusLab& lab);

// One analogue meter: body, zero screw and needle. Returns the needle angle in radians.
double draw_apparatus_meter(Canvas& back, const Component& meter, const PictureSet& pictures);

// The multimeter: body, range switch, rest screw, needle, the two leads and
// the probes. Returns the needle angle in radians.
double draw_apparatus_multimeter(Canvas& back, const Component& multimeter, int wire_width,
                                 const PictureSet& pictures);

// Rheostat body with its slider at the contact position (0 .. 100).
void draw_rheostat(Canvas& back, const PictureSet& pictures, int x, int y, int contact);

// The thermometer close-up of a flask, its pointer tip at (px, py), showing t degrees.
void draw_flask_thermometer(Canvas& back, const PictureSet& pictures, int px, int py, int step,
                            int box_width, int rise, int pen_width, Colour border, Colour fill,
                            double t);

// The run clock MM:SS with its freeze/resume button at the top right.
void draw_flask_clock(Canvas& back, const FlaskClock& clock);


}  // namespace vt
