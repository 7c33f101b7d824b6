/*
 * Draws the parts of a ScaleArc. Each method turns a fraction of the sweep into a screen angle
 * with angle(), and a radius into a point with polar(). The drawing methods save and restore the
 * painter around their own pen, so the caller's settings survive.
 */
#include "apparatus/art/scales.h"

#include <QPainterPath>
#include <cmath>

#include "apparatus/art/paint.h"

namespace vt::art {

QPointF ScaleArc::at(double fraction, double r) const { return polar(pivot, r, angle(fraction)); }

QPointF ScaleArc::at_angle(double deg, double r) const { return polar(pivot, r, deg); }

void ScaleArc::line(QPainter& p, double r, double width, const QColor& colour) const {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // QPainter arcs run counter-clockwise from 3 o'clock; screen angles run clockwise.
    const QRectF box(pivot.x() - r, pivot.y() - r, 2 * r, 2 * r);
    // drawArc takes sixteenths of a degree, counter-clockwise, so negating both values converts
    // screen angles. For example, zero_deg 210 and sweep 120 give start −3360 and span −1920: a
    // clockwise arc from upper left, over the top, to upper right.
    p.drawArc(box, static_cast<int>(std::lround(-zero_deg * 16)),
              static_cast<int>(std::lround(-sweep_deg * 16)));
    p.restore();
}

void ScaleArc::tick(QPainter& p, double fraction, double r0, double r1, double width,
                    const QColor& colour) const {
    tick_at_angle(p, angle(fraction), r0, r1, width, colour);
}

void ScaleArc::tick_at_angle(QPainter& p, double deg, double r0, double r1, double width,
                             const QColor& colour) const {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(polar(pivot, r0, deg), polar(pivot, r1, deg));
    p.restore();
}

void ScaleArc::band(QPainter& p, double r0, double r1, const QColor& fill, const QColor& edge,
                    double from_fraction, double to_fraction) const {
    const double a0 = angle(from_fraction), a1 = angle(to_fraction);
    QPainterPath path;
    path.moveTo(polar(pivot, r1, a0));
    // The outer arc runs clockwise from a0 to a1. The line then drops to the inner radius, and the
    // inner arc comes back with a positive span, closing one ring segment.
    path.arcTo(QRectF(pivot.x() - r1, pivot.y() - r1, 2 * r1, 2 * r1), -a0, -(a1 - a0));
    path.lineTo(polar(pivot, r0, a1));
    path.arcTo(QRectF(pivot.x() - r0, pivot.y() - r0, 2 * r0, 2 * r0), -a1, a1 - a0);
    path.closeSubpath();
    p.save();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

}  // namespace vt::art
