// The shared drawing kit of the apparatus pictures: one palette, one way of
// shading metal, plastic and wood, one look for terminal posts and screws, and
// the step that turns an antialiased drawing into a picture keyed on white.
//
// Every picture is first painted with antialiasing on a transparent canvas.
// `keyed` then makes each pixel either fully the object's colour or the white
// key: half-covered edge pixels take the object's own colour instead of a mix
// with white, so the pictures leave no pale halo on a coloured work area.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vt::art {

// ---- palette ----------------------------------------------------------------
namespace ink {
inline const QColor outline{38, 38, 44};
inline const QColor off_white{250, 250, 250};
inline const QColor face{250, 249, 243};        // meter faces, labels, porcelain
inline const QColor porcelain{238, 236, 228};
inline const QColor brass{214, 176, 84};
inline const QColor copper{196, 112, 62};
inline const QColor steel{178, 184, 194};
inline const QColor bakelite{50, 50, 56};       // black plastic of cases and caps
inline const QColor red_plastic{206, 34, 34};
inline const QColor wood{204, 158, 98};
inline const QColor glass{214, 232, 242};
inline const QColor green_case{46, 92, 70};
inline const QColor blue_case{40, 74, 140};
inline const QColor scale_text{28, 28, 32};
inline const QColor needle_red{220, 20, 20};
}  // namespace ink

// ---- canvases -----------------------------------------------------------------

// A transparent ARGB canvas of the given size.
QImage blank(int w, int h);

// Starts an antialiased painter on an image.
void begin(QPainter& p, QImage& img);

// Keys a transparent drawing on `key`: pixels less than half covered become
// the key, all others take their own colour at full strength. A pixel that
// would come out exactly the key colour is nudged off it, so only the
// background is ever transparent.
QImage keyed(const QImage& drawing, QRgb key = qRgb(255, 255, 255));

// A soft glow round a light source, as a layer of its own: `colour` at
// `strength` (opacity 0 .. 1) within `inner` of the centre, then fading
// smoothly to nothing on an ellipse of half-axes `outer_x`, `outer_y`.
struct Glow {
    QPointF centre;
    double inner;
    double outer_x, outer_y;
    QColor colour;
    double strength;
};
QImage glow_layer(int w, int h, const Glow& glow);

// Glow pixels that would come out within this much of white in every channel
// become the key: the glow's faintest ring merges into the white work area
// instead of leaving a near-white ring round it.
inline constexpr int GLOW_SNAP = 6;

// Keys a drawing that stands in a glow, on white. Where the drawing covers at
// least half a pixel it is keyed as `keyed` does (over the glow, so its edges
// blend into the light); elsewhere the glow is laid over white and snaps to
// the key where it has faded to within GLOW_SNAP of it.
QImage keyed_in_glow(const QImage& drawing, const QImage& glow);

// Flattens a drawing over a solid background (for pictures drawn opaque).
QImage flattened(const QImage& drawing, const QColor& background);

// ---- colour helpers --------------------------------------------------------------
QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor lighter(const QColor& c, double amount);          // towards white
QColor darker(const QColor& c, double amount);           // towards black

// ---- shading -----------------------------------------------------------------------

// A round body lying horizontally (shade runs top to bottom) or standing
// upright (shade runs left to right): dark rim, highlight a third in.
QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base);
QLinearGradient cylinder_across_x(const QRectF& r, const QColor& base);
// A flat surface lit from the top.
QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread = 0.18);

QPen outline_pen(double width = 1.3, const QColor& colour = ink::outline);

// Fills the path with the brush and strokes it with the outline pen.
void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush,
                   double outline_width = 1.3);
void fill_outlined(QPainter& p, const QRectF& r, double radius, const QBrush& brush,
                   double outline_width = 1.3);
// A block base seen from the front and a little from above: a top face whose
// back edge is `inset` narrower at each side, lit from above, and a darker
// front face from `front` down to `bottom`.
void block_base(QPainter& p, double left, double right, double top, double front, double bottom,
                const QColor& colour, double inset = 8, double top_spread = 0.12,
                double front_darken = 0.25, double outline_width = 1.4, double front_radius = 2);
void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush,
                      double outline_width = 1.3);

// ---- parts ------------------------------------------------------------------------

enum class Cap { Red, Black, Brass };

// A binding post seen from the front and a little above: a hexagonal brass
// nut with a knurled cap whose top face is centred on `at` (where the wire end
// is fixed). `r` is the cap radius.
void binding_post(QPainter& p, QPointF at, Cap cap, double r = 8.0);

// A slotted screw head, the slot turned `slot_deg` degrees from horizontal.
void slotted_screw(QPainter& p, QPointF centre, double r, double slot_deg,
                   const QColor& metal = ink::steel);

// Text centred on a point, in the sans face of the pictures (pixel size).
// A picture of one slotted screw head on a plain background, its slot turned
// by `slot_deg`: the zero screws of the meters and the multimeter.
QImage screw_picture(int w, int h, QPointF centre, double r, double slot_deg, const QColor& metal,
                     const QColor& background);
void centred_text(QPainter& p, QPointF centre, const QString& text, double px,
                  bool bold = false, const QColor& colour = ink::scale_text);
// The CJK face for the few Chinese captions on apparatus.
void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px,
                      bool bold = false, const QColor& colour = ink::scale_text);

// A "+" or "−" sign drawn with lines (crisper than a font at small sizes).
void polarity_sign(QPainter& p, QPointF centre, bool plus, double size, const QColor& colour,
                   double width = 2.0);

// Point on a circle; angles in screen degrees (0 to the right, growing clockwise).
QPointF polar(QPointF centre, double radius, double screen_deg);

}  // namespace vt::art
