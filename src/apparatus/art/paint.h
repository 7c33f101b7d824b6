// The drawing kit of the apparatus pictures: their palette, their terminal
// posts and screws, and the shared kit of every lab's pictures (shading, the
// step that turns an antialiased drawing into a picture keyed on white).
//
// Every picture is first painted with antialiasing on a transparent canvas.
// `keyed` then makes each pixel either fully the object's colour or the white
// key: half-covered edge pixels take the object's own colour instead of a mix
// with white, so the pictures leave no pale halo on a coloured work area.
#pragma once

#include "platform/picture_paint.h"

namespace vt::art {

// ---- palette ----------------------------------------------------------------
namespace ink {
using namespace paint::ink;  // outline, face, brass, copper, steel, bakelite, glass, text, red
inline const QColor& red_plastic = paint::ink::red;
inline const QColor& scale_text = paint::ink::text;
inline const QColor off_white{250, 250, 250};
inline const QColor porcelain{238, 236, 228};
inline const QColor wood{204, 158, 98};
inline const QColor green_case{46, 92, 70};
inline const QColor blue_case{40, 74, 140};
inline const QColor needle_red{220, 20, 20};
}  // namespace ink

// ---- canvases, colours, shading and captions, shared with every lab's pictures ----
using namespace paint::kit;

// The apparatus is outlined a little heavier than the household pictures.
inline constexpr double OUTLINE_WIDTH = 1.3;
// The outline pen, and shapes filled with the brush and outlined with it.
inline constexpr paint::OutlinePen<OUTLINE_WIDTH> outline_pen{};
inline constexpr paint::FillOutlined<OUTLINE_WIDTH> fill_outlined{};
inline constexpr paint::EllipseOutlined<OUTLINE_WIDTH> ellipse_outlined{};
// A block base seen from the front and a little from above: a top face whose
// back edge is `inset` narrower at each side, lit from above, and a darker
// front face from `front` down to `bottom`.
void block_base(QPainter& p, double left, double right, double top, double front, double bottom,
                const QColor& colour, double inset = 8, double top_spread = 0.12,
                double front_darken = 0.25, double outline_width = 1.4, double front_radius = 2);

// ---- parts ------------------------------------------------------------------------

enum class Cap { Red, Black, Brass };

// A binding post seen from the front and a little above: a hexagonal brass
// nut with a knurled cap whose top face is centred on `at` (where the wire end
// is fixed). `r` is the cap radius.
void binding_post(QPainter& p, QPointF at, Cap cap, double r = 8.0);

// A slotted screw head, the slot turned `slot_deg` degrees from horizontal.
inline constexpr paint::ScrewLook APPARATUS_SCREW{0.8, 10, 0.78, 1.2, 0.26};
inline void slotted_screw(QPainter& p, QPointF centre, double r, double slot_deg,
                          const QColor& metal = ink::steel) {
    paint::slotted_screw(p, centre, r, slot_deg, metal, APPARATUS_SCREW);
}

// A picture of one slotted screw head on a plain background, its slot turned
// by `slot_deg`: the zero screws of the meters and the multimeter.
QImage screw_picture(int w, int h, QPointF centre, double r, double slot_deg, const QColor& metal,
                     const QColor& background);

// The window of a meter face: a rounded window whose lower edge, where `cut`
// takes it off, hides the needle's root, filled with the face colour. The
// painter is left saved and clipped to the window, for the scale drawn in it;
// the caller restores it.
void open_meter_window(QPainter& p, const QRectF& window, double radius, const QRectF& cut,
                       double outline_width);

// A "+" or "−" sign drawn with lines (crisper than a font at small sizes).
void polarity_sign(QPainter& p, QPointF centre, bool plus, double size, const QColor& colour,
                   double width = 2.0);

// Point on a circle; angles in screen degrees (0 to the right, growing clockwise).
QPointF polar(QPointF centre, double radius, double screen_deg);

}  // namespace vt::art
