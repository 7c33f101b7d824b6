// Knife switch, change-over switch and the single terminal post.
#include <QPolygonF>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"

namespace vt::art {

namespace {

// A porcelain base seen from the front and a little from above.
void porcelain_base(QPainter& p, double left, double right, double top, double front,
                    double bottom) {
    QPainterPath face;
    face.addPolygon(QPolygonF({QPointF(left + 8, top), QPointF(right - 8, top),
                               QPointF(right, front), QPointF(left, front)}));
    face.closeSubpath();
    QLinearGradient g(QPointF(0, top), QPointF(0, front));
    g.setColorAt(0, QColor(212, 214, 208));
    g.setColorAt(1, QColor(238, 238, 232));
    fill_outlined(p, face, QBrush(g), 1.4);
    QPainterPath edge;
    edge.addRoundedRect(QRectF(left, front, right - left, bottom - front), 2, 2);
    fill_outlined(p, edge, QBrush(QColor(178, 180, 174)), 1.4);
}

// A flat copper strip on the base joining a post to a hinge or clip.
void strip(QPainter& p, QPointF a, QPointF b) {
    QPen pen(QColor(176, 104, 56), 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.setPen(QPen(QColor(226, 160, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a + QPointF(0, -1.5), b + QPointF(0, -1.5));
}

// Two upright brass plates: the hinge of a blade or the jaws that take it.
void upright_jaws(QPainter& p, QPointF foot, double height) {
    const QRectF plate(foot.x() - 6, foot.y() - height, 12, height);
    fill_outlined(p, plate, 1.5, QBrush(cylinder_across_x(plate, ink::brass)), 1.1);
    p.setPen(QPen(darker(ink::brass, 0.45), 1.0));
    p.drawLine(QPointF(foot.x(), foot.y() - height + 2), QPointF(foot.x(), foot.y() - 1));
}

// The blade: a copper bar from the pivot at `angle_deg` (screen degrees),
// with an insulating handle standing up from its free end.
void blade(QPainter& p, QPointF pivot, double angle_deg, double length) {
    p.save();
    p.translate(pivot);
    p.rotate(angle_deg);
    // Blades pointing left are turned upside down: keep the handle upwards.
    const double up = std::cos(angle_deg * M_PI / 180) >= 0 ? -1 : 1;
    const QRectF bar(-4, -3.5, length + 6, 7);
    fill_outlined(p, bar, 2, QBrush(cylinder_across_y(bar, QColor(214, 130, 70))), 1.2);
    const QRectF stem(length - 3.5, up < 0 ? -9 : 3, 7, 6);
    fill_outlined(p, stem, 1, QBrush(cylinder_across_x(stem, ink::brass)), 1.0);
    const QRectF grip(length - 6, up < 0 ? -21 : 8, 12, 13);
    fill_outlined(p, grip, 5, QBrush(cylinder_across_x(grip, ink::bakelite)), 1.2);
    // The rivet at the pivot.
    ellipse_outlined(p, QRectF(-3, -3, 6, 6), QBrush(ink::steel), 0.9);
    p.restore();
}

}  // namespace

QImage knife_switch(bool closed) {
    const QImage img = painted(153, 80, [&](QPainter& p) {
        porcelain_base(p, 2, 151, 38, 73, 79);
        strip(p, QPointF(23, 62), QPointF(48, 56));
        strip(p, QPointF(129, 62), QPointF(104, 56));
        binding_post(p, QPointF(23, 62), Cap::Brass, 8);
        binding_post(p, QPointF(129, 62), Cap::Brass, 8);
        // Jaws first, so that a closed blade lies between their plates.
        upright_jaws(p, QPointF(104, 59), 16);
        upright_jaws(p, QPointF(48, 59), 16);
        blade(p, QPointF(48, 50), closed ? 0.0 : -30.0, 60);
        if (closed) {
            // The front plate of the jaws shows over the blade.
            const QRectF front(100, 45, 8, 14);
            fill_outlined(p, front, 1, QBrush(cylinder_across_x(front, ink::brass)), 1.0);
        }
    });
    return keyed(img);
}

QImage changeover_switch(int position) {
    const QImage img = painted(206, 80, [&](QPainter& p) {
        porcelain_base(p, 2, 204, 38, 73, 79);
        strip(p, QPointF(23, 62), QPointF(50, 56));
        strip(p, QPointF(182, 62), QPointF(156, 56));
        strip(p, QPointF(94, 67), QPointF(103, 57));
        binding_post(p, QPointF(23, 62), Cap::Brass, 8);
        binding_post(p, QPointF(182, 62), Cap::Brass, 8);
        upright_jaws(p, QPointF(50, 59), 16);
        upright_jaws(p, QPointF(156, 59), 16);
        upright_jaws(p, QPointF(103, 59), 16);
        // Positions: 0 raised to the left, 1 closed left, 2 raised to the right, 3 closed right.
        static const double angles[4] = {180 + 36, 180, -36, 0};
        const int pos = position < 0 || position > 3 ? 0 : position;
        blade(p, QPointF(103, 50), angles[pos], 50);
        if (pos == 1 || pos == 3) {
            const double x = pos == 1 ? 46 : 152;
            const QRectF front(x, 45, 8, 14);
            fill_outlined(p, front, 1, QBrush(cylinder_across_x(front, ink::brass)), 1.0);
        }
        // The middle post sits in front of the hinge.
        binding_post(p, QPointF(94, 67), Cap::Brass, 8);
    });
    return keyed(img);
}

QImage terminal_post() {
    const QImage img = painted(99, 44, [&](QPainter& p) {
        // A broad black insulating foot with one big binding post screwed into
        // it: the wire end goes under the cap, at the hole in its top.
        block_base(p, 4, 95, 31, 37, 43, QColor(64, 66, 74), 12, 0.18, 0.3, 1.3, 2);
        slotted_screw(p, QPointF(17, 34.5), 3.2, 20);
        slotted_screw(p, QPointF(82, 34.5), 3.2, -30);
        // A brass washer under the nut.
        ellipse_outlined(p, QRectF(30, 32, 38, 7), QBrush(cylinder_across_x(QRectF(30, 32, 38, 7), ink::brass)), 1.1);
        binding_post(p, QPointF(49, 23), Cap::Red, 13);
    });
    return keyed(img);
}

}  // namespace vt::art
