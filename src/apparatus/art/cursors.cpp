// The tool pointers of the apparatus lab: 32×32 pictures with real
// transparency and a hot spot each.
#include <QPolygonF>
#include <cmath>

#include "apparatus/art/cursors.h"
#include "apparatus/art/paint.h"

namespace vt::art {

namespace {

// White fill and black outline shared by the pointers below; the white body keeps a black-edged
// shape readable on dark parts of the lab.
const QColor FILL(255, 255, 255);
const QColor EDGE(0, 0, 0);

// Outline pen in EDGE colour, 1.2 px wide unless a pointer asks for a thinner or heavier line.
QPen edge_pen(double w = 1.2) { return outline_pen(w, EDGE); }

// Pointing hand whose hot spot is the tip of the raised index finger.
CursorPicture select_hand() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(9.5, 1, 5.5, 17), 2.7, 2.7);           // index finger
        hand.addRoundedRect(QRectF(14.5, 10, 5, 10), 2.4, 2.4);           // folded fingers
        hand.addRoundedRect(QRectF(19, 11.5, 5, 9), 2.4, 2.4);
        hand.addRoundedRect(QRectF(23.5, 13, 4.5, 8), 2.2, 2.2);
        hand.addRoundedRect(QRectF(9.5, 15, 18.5, 14.5), 4, 4);           // palm
        QPainterPath thumb;
        thumb.moveTo(10, 22);
        thumb.lineTo(4.5, 16.5);
        thumb.quadTo(2.5, 14.5, 4.5, 13.2);
        thumb.quadTo(6.5, 12.2, 8.5, 14);
        thumb.lineTo(11, 17);
        thumb.closeSubpath();
        // Uniting and simplifying merges the overlapping finger, palm and thumb shapes into one
        // outline, so the pen strokes only the hand's outer edge and no seams where fingers
        // overlap the palm.
        hand = hand.united(thumb).simplified();
        p.setPen(edge_pen(1.3));
        p.setBrush(FILL);
        p.drawPath(hand);
        // Thin creases drawn over the filled hand mark off the three folded fingers.
        p.setPen(edge_pen(0.9));
        p.drawLine(QPointF(15, 17), QPointF(15, 20));
        p.drawLine(QPointF(19.5, 17.5), QPointF(19.5, 20.5));
        p.drawLine(QPointF(24, 18.5), QPointF(24, 21));
    });
    // The index finger spans x 9.5 to 15 from y 1, so its tip centre is about (12.25, 1), rounded
    // to (12, 1).
    return {img, QPoint(12, 1)};
}

CursorPicture wire_cross() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // A centre on the half pixel puts the 1.2 px lines in the middle of pixel row and column
        // 15, which is also the pixel filled below and the hot spot.
        const QPointF c(15.5, 15.5);
        // A cross hair with a gap at its centre, white-edged to show on any colour.
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 0 lays a 3.2 px white line, pass 1 a 1.2 px black one on top, leaving a 1 px
            // white border each side; flat caps keep the 3 px gap round the centre exact.
            p.setPen(QPen(pass == 0 ? FILL : EDGE, pass == 0 ? 3.2 : 1.2, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(c.x(), 2), QPointF(c.x(), c.y() - 3));
            p.drawLine(QPointF(c.x(), c.y() + 3), QPointF(c.x(), 28));
            p.drawLine(QPointF(2, c.y()), QPointF(c.x() - 3, c.y()));
            p.drawLine(QPointF(c.x() + 3, c.y()), QPointF(28, c.y()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(EDGE);
        p.drawRect(QRectF(15, 15, 1, 1));
        // A short red wire with its bared end, down at the right.
        QPainterPath wire;
        wire.moveTo(19, 20);
        wire.cubicTo(24, 20, 22, 27, 30, 29);
        p.setBrush(Qt::NoBrush);
        // The wire is stroked black at 4.2 px, then red at 2.4 px, leaving a 0.9 px black edge on
        // each side.
        p.setPen(QPen(EDGE, 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
        p.setPen(QPen(QColor(220, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
        p.setPen(QPen(QColor(214, 150, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
        // The copper-coloured bared end sticks out 2 px left of the wire's start at (19, 20).
        p.drawLine(QPointF(17, 20), QPointF(19.5, 20));
    });
    return {img, QPoint(15, 15)};
}

CursorPicture eraser() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // The rubbing end is at the hot spot (6, 16).
        p.translate(6.5, 16.5);
        p.rotate(-35);
        const QRectF body(0, -5.5, 25, 11);
        p.setPen(edge_pen(1.3));
        p.setBrush(QColor(70, 120, 210));
        p.drawRoundedRect(body, 1.5, 1.5);
        // The pink rubber covers the first 9 px of the body, at the hot-spot end.
        p.setBrush(QColor(246, 150, 170));
        p.drawRoundedRect(QRectF(0, -5.5, 9, 11), 1.5, 1.5);
    });
    return {img, QPoint(6, 16)};
}

CursorPicture brush() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // Bristles end at the hot spot (11, 26); the handle rises to the upper right.
        p.translate(11.5, 26.5);
        p.rotate(-55);
        QPainterPath bristles;
        bristles.moveTo(0, 0);
        bristles.quadTo(3, -3.6, 8, -3.4);
        bristles.lineTo(8, 3.4);
        bristles.quadTo(3, 3.6, 0, 0);
        p.setPen(edge_pen(1.1));
        p.setBrush(QColor(230, 40, 40));
        p.drawPath(bristles);
        p.setBrush(QColor(200, 204, 212));
        p.drawRect(QRectF(8, -3.4, 5, 6.8));
        p.setBrush(QColor(196, 140, 70));
        p.drawRoundedRect(QRectF(13, -2.4, 17, 4.8), 2.2, 2.2);
    });
    return {img, QPoint(11, 26)};
}

CursorPicture pipette() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // The pipette tip is the local origin at (2, 29); the barrel runs up and to the right at
        // 45 degrees.
        p.translate(2.5, 29.5);
        p.rotate(-45);
        p.setPen(edge_pen(1.1));
        QPainterPath tip;
        tip.moveTo(0, 0);
        tip.lineTo(11, -2.2);
        tip.lineTo(11, 2.2);
        tip.closeSubpath();
        p.setBrush(FILL);
        p.drawPath(tip);
        // The barrel still uses the white brush; the dark collar and rubber bulb are drawn after
        // it at the far end.
        p.drawRect(QRectF(11, -3.2, 11, 6.4));
        p.setBrush(QColor(60, 60, 68));
        p.drawRect(QRectF(21, -4.6, 3, 9.2));
        p.drawRoundedRect(QRectF(24, -4, 9, 8), 4, 4);
    });
    return {img, QPoint(2, 29)};
}

CursorPicture place_arrow() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // The arrow's tip at (1.5, 1.5) lies in pixel (1, 1), which is the hot spot.
        QPolygonF arrow({QPointF(1.5, 1.5), QPointF(1.5, 19), QPointF(5.5, 14.5), QPointF(9, 22),
                         QPointF(12, 20.6), QPointF(8.6, 13.4), QPointF(14.5, 13.4)});
        p.setPen(edge_pen(1.2));
        p.setBrush(FILL);
        p.drawPolygon(arrow);
        // A small component (a resistor on its leads) waiting to be put down.
        p.setPen(edge_pen(1.4));
        p.drawLine(QPointF(15, 25), QPointF(31, 25));
        p.setBrush(QColor(230, 200, 140));
        p.drawRoundedRect(QRectF(18.5, 21.5, 9, 7), 2, 2);
    });
    return {img, QPoint(1, 1)};
}

}  // namespace

// Each call paints its picture anew, and all results leave in ARGB32, whatever format painted()
// gives.
CursorPicture lab_cursor_picture(LabCursor which) {
    CursorPicture c;
    switch (which) {
        case LabCursor::Select: c = select_hand(); break;
        case LabCursor::Wire: c = wire_cross(); break;
        case LabCursor::Delete: c = eraser(); break;
        case LabCursor::ColourBrush: c = brush(); break;
        case LabCursor::Eyedropper: c = pipette(); break;
        case LabCursor::Place: c = place_arrow(); break;
    }
    c.image = c.image.convertToFormat(QImage::Format_ARGB32);
    return c;
}

}  // namespace vt::art
