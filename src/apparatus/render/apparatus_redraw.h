// Repainting the apparatus lab: every component with the picture of its kind
// and state, labels, wires, the multimeter and its leads, thermometer
// close-ups, notes, arrows, pen strokes, the shape being drawn, the zeroing
// marker and the run clock, painted on the back canvas and then shown in one
// piece. On request the meter lines of the hint are composed anew and the
// instrument windows bound to meters are repainted.
#pragma once

#include <functional>
#include <string>

#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/render_pictures.h"
#include "core/workbench.h"
#include "platform/canvas.h"

namespace vt {

// What the redraw asks of the windows around it. Every slot may be empty.
struct ApparatusRenderHooks {
    // Shows the finished back canvas on the work area 实物前画板 (a plain copy).
    std::function<void(const Canvas& back)> present;
    // Repaints the note editor 实物注释编辑框 when it is visible, so it
    // stays on top of the freshly shown picture.
    std::function<void()> raise_note_editor;
    // Sets the text of the hint box 实物提示超级编辑框.
    std::function<void(const std::string& text)> set_hint_box;
    // Repaints enlarged dial window k (1 or 2) for its bound meter.
    std::function<void(int k)> draw_enlarged_meter_dial;
    // Closes dial window k, whose meter no longer exists.
    std::function<void(int k)> close_dial_window;
    // Repaints the open multimeter window.
    std::function<void()> draw_multimeter_window;
    // The lamp state field of both settings panels (触点位编辑框小 and 触点位编辑框大)
    // of a selected lamp: "断路", "短路" or "正常".
    std::function<void(const std::string& text)> set_lamp_state_text;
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
                          const ApparatusRenderHooks& hooks, bool rebuild_hint = false);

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
