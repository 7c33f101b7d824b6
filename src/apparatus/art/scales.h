// An arc scale about a needle pivot: the scale line, ticks, bands and the
// places of numbers, at a fraction of the sweep or at a screen angle
// (degrees, growing clockwise, 270 pointing straight up).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace vt::art {

struct ScaleArc {
    QPointF pivot;
    double zero_deg;
    double sweep_deg;

    double angle(double fraction) const { return zero_deg + sweep_deg * fraction; }
    QPointF at(double fraction, double r) const;
    QPointF at_angle(double deg, double r) const;
    void line(QPainter& p, double r, double width, const QColor& colour) const;
    void tick(QPainter& p, double fraction, double r0, double r1, double width,
              const QColor& colour) const;
    void tick_at_angle(QPainter& p, double deg, double r0, double r1, double width,
                       const QColor& colour) const;
    // A ring segment between two radii over the whole sweep.
    void band(QPainter& p, double r0, double r1, const QColor& fill, const QColor& edge,
              double from_fraction = 0, double to_fraction = 1) const;
};

}  // namespace vt::art
