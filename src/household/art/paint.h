// The drawing kit of the household pictures: one palette, one way of shading
// plastic and metal, one look for terminal screws and leads, and the step that
// turns an antialiased drawing into a picture keyed on white. It follows the
// look of the apparatus pictures so that the labs read as one program.
//
// Every picture is first painted with antialiasing on a transparent canvas;
// `keyed` then makes each pixel either fully the object's colour or the white
// key, so the pictures leave no pale halo on the board.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vt::hart {

// ---- palette ------------------------------------------------------------------
namespace ink {
inline const QColor outline{38, 38, 44};
inline const QColor lead{0, 0, 0};               // leads continue the board's black wires
inline const QColor face{250, 249, 243};         // meter faces, labels
inline const QColor casing{232, 232, 228};       // white plastic of modules and sockets
inline const QColor casing_dark{196, 198, 200};
inline const QColor grey_case{120, 126, 134};
inline const QColor brass{214, 176, 84};
inline const QColor copper{196, 112, 62};
inline const QColor steel{178, 184, 194};
inline const QColor bakelite{50, 50, 56};
inline const QColor glass{214, 232, 242};
inline const QColor text{28, 28, 32};
inline const QColor red{206, 34, 34};
inline const QColor green{38, 150, 70};
inline const QColor live{170, 60, 30};           // brown live conductor
inline const QColor neutral{40, 90, 200};        // blue neutral conductor
inline const QColor earth_yellow{226, 196, 30};  // yellow-green earth conductor
inline const QColor earth_green{40, 150, 60};
inline const QColor soil{150, 110, 70};
inline const QColor skin{238, 196, 160};
inline const QColor skin_shade{204, 150, 116};
}  // namespace ink

// ---- canvases -------------------------------------------------------------------

// A transparent ARGB canvas of the given size.
QImage blank(int w, int h);
// Starts an antialiased painter on an image.
void begin(QPainter& p, QImage& img);
// Keys a transparent drawing on white: pixels less than half covered become
// white, all others take their own colour at full strength; a pixel that would
// come out exactly white is nudged off it.
QImage keyed(const QImage& drawing);
// Keeps the real transparency (cursors), with every pixel at least half covered
// made fully opaque so the pointer has crisp edges.
QImage hardened(const QImage& drawing);

// A soft glow round a light source as a layer of its own: `colour` at
// `strength` within `inner` of the centre, fading to nothing at `outer`.
QImage glow_layer(int w, int h, QPointF centre, double inner, double outer, const QColor& colour,
                  double strength);
// Keys a drawing that stands in a glow: the drawing keyed over the glow, the
// glow alone over white, and the faintest ring of the glow made the key.
QImage keyed_in_glow(const QImage& drawing, const QImage& glow);

// ---- colours ---------------------------------------------------------------------
QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor lighter(const QColor& c, double amount);
QColor darker(const QColor& c, double amount);

// ---- shading ---------------------------------------------------------------------
QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread = 0.18);
QLinearGradient left_lit(const QRectF& r, const QColor& base, double spread = 0.18);
QLinearGradient cylinder_across_x(const QRectF& r, const QColor& base);
QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base);
QPen outline_pen(double width = 1.2, const QColor& colour = ink::outline);
void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline_width = 1.2);
void fill_outlined(QPainter& p, const QRectF& r, double radius, const QBrush& brush, double outline_width = 1.2);
void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width = 1.2);

// ---- parts -------------------------------------------------------------------------

// A 2-pixel lead from a to b on whole-pixel positions, the way the board draws
// its wires: a horizontal lead at row y covers pixel rows y − 1 and y.
void lead(QPainter& p, QPointF a, QPointF b);
// A slotted screw head (terminal screws).
void screw(QPainter& p, QPointF centre, double r, double slot_deg = 45);
// Text centred on a point, in the sans face (pixel size).
void centred_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold = false,
                  const QColor& colour = ink::text);
// The same in the CJK face, for the Chinese captions.
void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold = false,
                      const QColor& colour = ink::text);

}  // namespace vt::hart
