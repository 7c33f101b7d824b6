// The drawing kit of the household pictures: their palette, their terminal
// screws and leads, and the shared kit of every lab's pictures (shading, the
// keying on white, captions), so that the labs read as one program.
//
// Every picture is first painted with antialiasing on a transparent canvas;
// `keyed` then makes each pixel either fully the object's colour or the white
// key, so the pictures leave no pale halo on the board.
#pragma once

#include "platform/picture_paint.h"

namespace vt::hart {

// ---- palette ------------------------------------------------------------------
namespace ink {
using namespace paint::ink;  // outline, face, brass, copper, steel, bakelite, glass, text, red
inline const QColor lead{0, 0, 0};               // leads continue the board's black wires
inline const QColor casing{232, 232, 228};       // white plastic of modules and sockets
inline const QColor casing_dark{196, 198, 200};
inline const QColor grey_case{120, 126, 134};
inline const QColor green{38, 150, 70};
inline const QColor live{170, 60, 30};           // brown live conductor
inline const QColor neutral{40, 90, 200};        // blue neutral conductor
inline const QColor earth_yellow{226, 196, 30};  // yellow-green earth conductor
inline const QColor earth_green{40, 150, 60};
inline const QColor soil{150, 110, 70};
inline const QColor skin{238, 196, 160};
inline const QColor skin_shade{204, 150, 116};
}  // namespace ink

// ---- canvases, colours, shading and captions, shared with every lab's pictures ----
// `keyed` keys on white; `hardened` keeps the real transparency (pointers).
using namespace paint::kit;

// A soft glow round a light source as a layer of its own: `colour` at
// `strength` within `inner` of the centre, fading to nothing at `outer`.
inline QImage glow_layer(int w, int h, QPointF centre, double inner, double outer,
                         const QColor& colour, double strength) {
    return paint::glow_layer(w, h, {centre, inner, outer, outer, colour, strength});
}

// The household pictures are outlined a little finer than the apparatus.
inline constexpr double OUTLINE_WIDTH = 1.2;
// The outline pen, and shapes filled with the brush and outlined with it.
inline constexpr paint::OutlinePen<OUTLINE_WIDTH> outline_pen{};
inline constexpr paint::FillOutlined<OUTLINE_WIDTH> fill_outlined{};
inline constexpr paint::EllipseOutlined<OUTLINE_WIDTH> ellipse_outlined{};

// ---- parts -------------------------------------------------------------------------

// A 2-pixel lead from a to b on whole-pixel positions, the way the board draws
// its wires: a horizontal lead at row y covers pixel rows y − 1 and y.
void lead(QPainter& p, QPointF a, QPointF b);

// A slotted steel screw head (terminal screws).
inline constexpr paint::ScrewLook TERMINAL_SCREW{0.7, 8, 0.75, 1.0, 0.28};
inline void screw(QPainter& p, QPointF centre, double r, double slot_deg = 45) {
    paint::slotted_screw(p, centre, r, slot_deg, ink::steel, TERMINAL_SCREW);
}

}  // namespace vt::hart
