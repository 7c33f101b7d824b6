/*
 * Painting helpers for the apparatus pictures, each drawing straight onto a caller's QPainter: a
 * block base, a binding post, a polarity sign, a meter window and a point-on-circle helper, plus
 * one helper that paints a screw into its own image. Most shapes go through fill_outlined or
 * ellipse_outlined, so fill and outline come in one call. binding_post and polarity_sign save and
 * restore the painter, while open_meter_window leaves one save open with a clip for the caller to
 * draw into.
 */
#include "apparatus/art/paint.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace vt::art {

void block_base(QPainter& p, double left, double right, double top, double front, double bottom,
                const QColor& colour, double inset, double top_spread, double front_darken,
                double outline_width, double front_radius) {
    QPainterPath face;
    // The top face is a trapezoid. Its back edge at top sits inset in from both sides, and its
    // front edge at front spans the full width, so the base looks seen from above.
    face.addPolygon(QPolygonF({QPointF(left + inset, top), QPointF(right - inset, top),
                               QPointF(right, front), QPointF(left, front)}));
    face.closeSubpath();
    fill_outlined(p, face,
                  QBrush(top_lit(QRectF(left, top, right - left, front - top), colour, top_spread)),
                  outline_width);
    fill_outlined(p, QRectF(left, front, right - left, bottom - front), front_radius,
                  QBrush(darker(colour, front_darken)), outline_width);
}

void binding_post(QPainter& p, QPointF at, Cap cap, double r) {
    p.save();
    const double nut_r = r * 1.12;
    // Brass nut below the cap: a hexagon seen a little from above.
    QPolygonF hex;
    for (int k = 0; k < 6; ++k) {
        const double a = (60.0 * k + 30.0) * M_PI / 180.0;
        // Vertices at 30, 90 .. 330 degrees put flat sides at x = ±0.87·nut_r. The y offset is
        // squashed by 0.55 so the hexagon looks foreshortened, and it is centred 0.55·r below at.
        hex << QPointF(at.x() + nut_r * std::cos(a), at.y() + r * 0.55 + nut_r * 0.55 * std::sin(a));
    }
    QPainterPath nut;
    nut.addPolygon(hex);
    nut.closeSubpath();
    QRectF nut_box = hex.boundingRect();
    // Stretching the box down by the body's height makes the brass gradient cover the nut body as
    // well as the hexagon.
    nut_box.setBottom(nut_box.bottom() + r * 0.5);
    QPainterPath nut_body;
    // The body is 1.74·nut_r wide so it meets the hexagon's flat sides. Uniting the two gives one
    // outline with no seam between them.
    nut_body.addRect(QRectF(at.x() - nut_r * 0.87, at.y() + r * 0.55, nut_r * 1.74, r * 0.5));
    fill_outlined(p, nut_body.united(nut), QBrush(cylinder_across_x(nut_box, ink::brass)), 1.0);

    // The knurled cap: a short upright cylinder whose top is a flat ellipse.
    QColor base = cap == Cap::Red ? ink::red_plastic : cap == Cap::Black ? ink::bakelite : ink::brass;
    const QRectF side(at.x() - r, at.y() - r * 0.35, 2 * r, r * 0.95);
    QPainterPath body;
    body.addRoundedRect(side, r * 0.25, r * 0.25);
    fill_outlined(p, body, QBrush(cylinder_across_x(side, base)), 1.1);
    // Knurling: fine vertical ridges on the cap's side.
    p.setPen(QPen(darker(base, 0.35), 0.8));
    // Ridges start 2 px in and step 2.2 px. For r = 8 the side is 16 px wide and gets 6 ridges, at
    // offsets −6, −3.8 .. 5.0 from at.x.
    for (double x = side.left() + 2.0; x < side.right() - 1.0; x += 2.2)
        p.drawLine(QPointF(x, side.top() + 2.0), QPointF(x, side.bottom() - 1.5));
    const QRectF top(at.x() - r, at.y() - r * 0.62, 2 * r, r * 0.62 * 2 * 0.78);
    QRadialGradient tg(at + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    tg.setColorAt(0.0, lighter(base, 0.5));
    tg.setColorAt(1.0, base);
    ellipse_outlined(p, top.translated(0, r * 0.05), QBrush(tg), 1.1);
    // The hole through which the wire passes marks the terminal point.
    p.setPen(Qt::NoPen);
    p.setBrush(darker(base, 0.6));
    // The hole is drawn last so it lies over the cap's top, centred exactly on at, where the wire
    // end is fixed.
    p.drawEllipse(at, r * 0.28, r * 0.2);
    p.restore();
}

QImage screw_picture(int w, int h, QPointF centre, double r, double slot_deg, const QColor& metal,
                     const QColor& background) {
    const QImage img = painted(w, h, [&](QPainter& p) {
        slotted_screw(p, centre, r, slot_deg, metal);
    });
    // The screw is painted alone on its own w×h canvas, then flattened onto background.
    return flattened(img, background);
}

void open_meter_window(QPainter& p, const QRectF& window, double radius, const QRectF& cut,
                       double outline_width) {
    QPainterPath wp;
    wp.addRoundedRect(window, radius, radius);
    QPainterPath below;
    below.addRect(cut);
    // Subtracting cut removes the window's lower part, so the needle root below it stays hidden
    // behind the case.
    wp = wp.subtracted(below);
    fill_outlined(p, wp, QBrush(ink::face), outline_width);
    p.save();
    // This save has no matching restore in this function. Without the caller's restore, later
    // drawing stays clipped and the painter's save stack stays unbalanced.
    p.setClipPath(wp);
}

void polarity_sign(QPainter& p, QPointF c, bool plus, double size, const QColor& colour,
                   double width) {
    p.save();
    QPen pen(colour, width);
    // Flat caps keep each bar exactly size long. For size 11 the bar runs from c.x − 5.5 to c.x +
    // 5.5.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double h = size / 2;
    p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
    if (plus) p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
    p.restore();
}

QPointF polar(QPointF centre, double radius, double screen_deg) {
    const double a = screen_deg * M_PI / 180.0;
    // Screen y grows downwards, so the plain cos/sin formula turns clockwise. Radius 10 at 90°
    // lands 10 px straight below centre.
    return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
}

}  // namespace vt::art
