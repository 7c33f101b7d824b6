// The drawing kit shared by the pictures of every lab: the colours they have
// in common, one way of shading metal and plastic, slotted screws, captions,
// and the steps that turn an antialiased drawing into a picture keyed on a
// background colour.
//
// Every picture is first painted with antialiasing on a transparent canvas.
// `keyed` then makes each pixel either fully the object's colour or the key:
// half-covered edge pixels take the object's own colour instead of a mix with
// the key, so the pictures leave no pale halo on a coloured work area.
//
// Each lab's art keeps its own palette and the outline width of its look; it
// takes the rest from here.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vt::paint {

// ---- the colours every lab's pictures share -----------------------------------
namespace ink {
inline const QColor outline{38, 38, 44};
inline const QColor face{250, 249, 243};   // meter faces, labels
inline const QColor brass{214, 176, 84};
inline const QColor copper{196, 112, 62};
inline const QColor steel{178, 184, 194};
inline const QColor bakelite{50, 50, 56};  // black plastic of cases and caps
inline const QColor glass{214, 232, 242};
inline const QColor text{28, 28, 32};      // scales and captions
inline const QColor red{206, 34, 34};      // red plastic
}  // namespace ink

// The kit below (canvases, keying, colours, shading, captions) is what every
// lab's drawing kit takes over as it is: a lab's art says
// `using namespace paint::kit;` and names only what it has of its own.
inline namespace kit {

// ---- canvases -------------------------------------------------------------------

// A transparent ARGB canvas of the given size.
QImage blank(int w, int h);

// Starts an antialiased painter on an image.
void begin(QPainter& p, QImage& img);

// A w×h picture that `draw(QPainter&)` paints with antialiasing on a
// transparent canvas (the first step of every picture).
template <class Draw>
QImage painted(int w, int h, Draw&& draw) {
    QImage img = blank(w, h);
    QPainter p;
    begin(p, img);
    draw(p);
    p.end();
    return img;
}

// Keys a transparent drawing on `key`: pixels less than half covered become
// the key, all others take their own colour at full strength. A pixel that
// would come out exactly the key colour is nudged off it, so only the
// background is ever transparent.
QImage keyed(const QImage& drawing, QRgb key = qRgb(255, 255, 255));

// Keeps the real transparency (pointers), with every pixel at least half
// covered made fully opaque so the pointer has crisp edges.
QImage hardened(const QImage& drawing);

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

// ---- colours ---------------------------------------------------------------------
QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor lighter(const QColor& c, double amount);          // towards white
QColor darker(const QColor& c, double amount);           // towards black

// ---- shading ---------------------------------------------------------------------

// A flat surface lit from the top, or from the left.
QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread = 0.18);
QLinearGradient left_lit(const QRectF& r, const QColor& base, double spread = 0.18);
// A round body lying horizontally (shade runs top to bottom) or standing
// upright (shade runs left to right): dark rim, highlight a third in.
QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base);
QLinearGradient cylinder_across_x(const QRectF& r, const QColor& base);

// Text centred on a point, in the sans face of the pictures (pixel size).
void centred_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold = false,
                  const QColor& colour = ink::text);
// The same in the CJK face, for the Chinese captions.
void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px,
                      bool bold = false, const QColor& colour = ink::text);

}  // namespace kit

// A round-joined outline pen.
QPen outline_pen(double width, const QColor& colour = ink::outline);
// Fills the shape with the brush and strokes it with the outline pen of the
// width (none for a width of 0 or less).
void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline_width);
void fill_outlined(QPainter& p, const QRectF& r, double radius, const QBrush& brush,
                   double outline_width);
void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width);

// The same three at one lab's own outline width, which each lab's drawing
// kit names once as a constant and hands in by reference, e.g.
// `inline constexpr paint::OutlinePen<OUTLINE_WIDTH> outline_pen{};` (the labs'
// pictures are outlined at slightly different weights, and most calls leave
// the width to the lab).
template <const double& Width>
struct OutlinePen {
    QPen operator()(double width = Width, const QColor& colour = ink::outline) const {
        return outline_pen(width, colour);
    }
};
template <const double& Width>
struct FillOutlined {
    void operator()(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline_width = Width) const {
        fill_outlined(p, path, brush, outline_width);
    }
    void operator()(QPainter& p, const QRectF& r, double radius, const QBrush& brush,
                    double outline_width = Width) const {
        fill_outlined(p, r, radius, brush, outline_width);
    }
};
template <const double& Width>
struct EllipseOutlined {
    void operator()(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width = Width) const {
        ellipse_outlined(p, r, brush, outline_width);
    }
};

// ---- parts ---------------------------------------------------------------------

// The proportions of a slotted screw head: the rim is r / `rim_divisor`
// wide but never under `rim_min`; the slot reaches `slot_reach` x r from the
// centre each way and is `slot_per_radius` x r wide, never under `slot_min`.
struct ScrewLook {
    double rim_min, rim_divisor;
    double slot_reach;
    double slot_min, slot_per_radius;
};

// A slotted screw head of radius r, the slot turned `slot_deg` degrees from
// horizontal.
void slotted_screw(QPainter& p, QPointF centre, double r, double slot_deg, const QColor& metal,
                   const ScrewLook& look);

}  // namespace vt::paint
