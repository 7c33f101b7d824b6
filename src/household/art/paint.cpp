/*
 * Draws a lead as a 2-pixel black line, restoring the caller's pen afterwards.
 */
#include "household/art/paint.h"

namespace vt::hart {

void lead(QPainter& p, QPointF a, QPointF b) {
    p.save();
    QPen pen(ink::lead, 2);
    // Flat caps end the lead exactly at a and b, with no overshoot past the terminal.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

}  // namespace vt::hart
