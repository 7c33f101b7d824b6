// Pointer meters: the five meter bodies of the lab, their zero screws, the
// enlarged dial faces, the dial window's zero screw and its turn arrows.
//
// Scales follow the needle geometry of the drawing code: on the body the
// needle turns about (73, 95), 76 px long; on a dial face about (222, 273),
// 223 px long; zero lies at 230.8° and full scale 77.7° further clockwise.
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"
#include "apparatus/art/scales.h"

namespace vt::art {

namespace {

constexpr double ZERO_DEG = 230.8;
constexpr double SWEEP_DEG = 77.7;

// What each meter kind prints on its scale.
struct MeterFace {
    QString letter;
    QStringList outer;  // numbers of the upper (or only) row, evenly spread
    QStringList inner;  // numbers of the lower row of a dual-range meter
    bool centre_zero;
    QStringList terminal_marks;
};

MeterFace meter_face(int kind_index) {
    switch (kind_index) {
    case 0:
        return {"G", {}, {}, true, {QStringLiteral("−"), QStringLiteral("+")}};
    case 1:
        return {"A", {"0"}, {}, false, {QStringLiteral("−"), QStringLiteral("+")}};
    case 2:
        return {"V", {"0"}, {}, false, {QStringLiteral("−"), QStringLiteral("+")}};
    case 3:
        return {"A", {"0", "1", "2", "3"}, {"0", "0.2", "0.4", "0.6"}, false,
                {QStringLiteral("−"), "0.6", "3"}};
    default:
        return {"V", {"0", "5", "10", "15"}, {"0", "1", "2", "3"}, false,
                {QStringLiteral("−"), "3", "15"}};
    }
}

void meter_scale(QPainter& p, const MeterFace& f, QPointF pivot, double r_base, double r_minor,
                 double r_mid, double r_major, double tick_w, double r_outer_text,
                 double r_inner_text, double outer_px, double inner_px) {
    ScaleArc arc{pivot, ZERO_DEG, SWEEP_DEG};
    // The scale line and its thirty divisions.
    arc.line(p, r_base, tick_w * 1.1, ink::scale_text);
    const int divisions = 30;
    for (int k = 0; k <= divisions; ++k) {
        const bool major = f.centre_zero ? k % 5 == 0 : k % 10 == 0;
        const bool mid = !major && k % 5 == 0;
        const double r1 = major ? r_major : mid ? r_mid : r_minor;
        arc.tick(p, static_cast<double>(k) / divisions, r_base, r1, major ? tick_w * 1.4 : tick_w,
                 ink::scale_text);
    }
    if (f.centre_zero) {
        centred_text(p, arc.at(0.5, r_outer_text), "0", outer_px, true);
        centred_text(p, arc.at(-0.05, r_outer_text), QStringLiteral("−"), outer_px * 1.2, true);
        centred_text(p, arc.at(1.05, r_outer_text), "+", outer_px * 1.2, true);
    }
    for (int k = 0; k < f.outer.size(); ++k) {
        const double frac = f.outer.size() == 1 ? 0.0 : static_cast<double>(k) / (f.outer.size() - 1);
        centred_text(p, arc.at(frac, r_outer_text), f.outer[k], outer_px, true);
    }
    for (int k = 0; k < f.inner.size(); ++k) {
        const double frac = static_cast<double>(k) / (f.inner.size() - 1);
        centred_text(p, arc.at(frac, r_inner_text), f.inner[k], inner_px, false);
    }
}

}  // namespace

// ---- meter body ------------------------------------------------------------------------

QColor meter_plate_colour() { return QColor(52, 53, 60); }

QImage meter_body(int kind_index) {
    const MeterFace f = meter_face(kind_index);
    const QImage img = painted(149, 180, [&](QPainter& p) {
        const QColor plate = meter_plate_colour();
        // Case: a black box with a bevelled rim. Its top stays below row 12:
        // the label is written just above, over the left half.
        const QRectF outer(1.5, 12.8, 146, 165.7);
        fill_outlined(p, outer, 9, QBrush(plate), 1.6);
        p.setPen(QPen(QColor(96, 98, 108), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
        // The window over the dial; its lower edge hides the needle's root.
        open_meter_window(p, QRectF(9, 17, 131, 57), 6, QRectF(0, 68, 149, 20), 1.6);
        meter_scale(p, f, QPointF(73, 95), 64, 67.5, 69, 71, 0.9, 75, 56.5, 8.5, 7.5);
        centred_text(p, QPointF(73, 57), f.letter, 15, true, QColor(40, 40, 46));
        p.restore();
        // The zero adjuster sits in a sunk ring under the window (the screw
        // picture covers the square inside it, so the ring stays clear of it).
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(24, 24, 28), 1.6));
        p.drawEllipse(QPointF(71.5, 101.5), 10.6, 10.6);
        p.setPen(QPen(QColor(110, 112, 122), 1.2));
        p.drawArc(QRectF(71.5 - 12, 101.5 - 12, 24, 24), 200 * 16, 160 * 16);
        // A glass glint across the window.
        p.setPen(QPen(QColor(255, 255, 255, 90), 3));
        p.drawLine(QPointF(16, 62), QPointF(30, 21));
        // The terminal strip.
        const QRectF strip(7, 117, 135, 57);
        fill_outlined(p, strip, 5, QBrush(top_lit(strip, QColor(70, 72, 80), 0.1)), 1.2);
        const bool dual = kind_index >= 3;
        const double xs[3] = {29, 74, 121};
        const int posts = dual ? 3 : 2;
        for (int k = 0; k < posts; ++k) {
            const double x = posts == 3 ? xs[k] : (k == 0 ? 29 : 121);
            binding_post(p, QPointF(x, 139), k == 0 ? Cap::Black : Cap::Red, 9);
            centred_text(p, QPointF(x, 162.5), f.terminal_marks[k], f.terminal_marks[k].size() > 1 ? 11 : 15,
                         true, QColor(246, 246, 246));
        }
    });
    return keyed(img);
}

QImage meter_screw(int turn) {
    return screw_picture(13, 13, QPointF(6.5, 6.5), 5.6, 18.0 * turn, QColor(196, 200, 208),
                         meter_plate_colour());
}

// ---- enlarged dial faces ---------------------------------------------------------------

QImage meter_dial(int kind_index) {
    const MeterFace f = meter_face(kind_index);
    const QImage img = painted(441, 232, [&](QPainter& p) {
        const QPointF pivot(222, 273);
        // Mirror strip under the scale, to read without parallax.
        ScaleArc arc{pivot, ZERO_DEG, SWEEP_DEG};
        arc.band(p, 191, 198, QColor(206, 218, 228), QColor(150, 160, 172));
        meter_scale(p, f, pivot, 200, 209, 213, 220, 1.6, 235, 177, 22, 19);
        centred_text(p, QPointF(222, 185), f.letter, 44, true, QColor(40, 40, 46));
        // Instrument symbols in the corners: direct current, accuracy class, and
        // the working position (lying flat).
        p.setPen(QPen(ink::scale_text, 2));
        p.drawLine(QPointF(22, 206), QPointF(46, 206));
        p.setPen(QPen(ink::scale_text, 1.6, Qt::DashLine));
        p.drawLine(QPointF(22, 212), QPointF(46, 212));
        p.setPen(QPen(ink::scale_text, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(72, 208), 11, 11);
        centred_text(p, QPointF(72, 208.5), "2.5", 11, false);
        p.setPen(QPen(ink::scale_text, 2));
        p.drawLine(QPointF(380, 212), QPointF(412, 212));
        p.drawLine(QPointF(396, 212), QPointF(396, 196));
    });
    return flattened(img, QColor(255, 255, 255));
}

QImage dial_screw(int turn) {
    const QImage img = painted(47, 47, [&](QPainter& p) {
        // A black plastic adjuster with a slot, on the white face.
        QRadialGradient g(QPointF(18, 16), 30);
        g.setColorAt(0, QColor(110, 112, 122));
        g.setColorAt(1, QColor(36, 36, 42));
        ellipse_outlined(p, QRectF(2.5, 2.5, 41, 41), QBrush(g), 1.5);
        p.setPen(QPen(QColor(84, 86, 96), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(23.5, 23.5), 15.5, 15.5);
        const double a = 18.0 * turn * M_PI / 180;
        const QPointF d(std::cos(a) * 15, std::sin(a) * 15);
        QPen slot(QColor(16, 16, 18), 5.5);
        slot.setCapStyle(Qt::FlatCap);
        p.setPen(slot);
        p.drawLine(QPointF(23, 23) - d, QPointF(23, 23) + d);
        p.setPen(QPen(QColor(140, 142, 150), 1.2));
        const QPointF n(-std::sin(a) * 2.9, std::cos(a) * 2.9);
        p.drawLine(QPointF(23, 23) - d + n, QPointF(23, 23) + d + n);
    });
    return flattened(img, QColor(255, 255, 255));
}

QImage screw_turn_arrow(bool left) {
    const QImage img = painted(87, 77, [&](QPainter& p) {
        const QPointF c(43.5, 38.5);
        const double r = 32;
        // An arc over the screw with its head at the end the screw turns towards:
        // counter-clockwise for the left half, clockwise for the right half.
        const double from = left ? -25.0 : -155.0;   // screen degrees
        const double to = left ? -150.0 : -30.0;
        QPainterPath arc;
        const int n = 40;
        for (int k = 0; k <= n; ++k) {
            const QPointF q = polar(c, r, from + (to - from) * k / n);
            if (k == 0) arc.moveTo(q); else arc.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink::outline, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arc);
        p.setPen(QPen(QColor(40, 176, 70), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arc);
        // Head: a triangle along the tangent at the end of the arc.
        const double a = to * M_PI / 180;
        const double dir = left ? -1 : 1;  // direction of travel in screen angle
        const QPointF tip = polar(c, r, to + dir * 16);
        const QPointF tangent(-std::sin(a) * dir, std::cos(a) * dir);
        const QPointF normal(std::cos(a), std::sin(a));
        const QPointF base = polar(c, r, to);
        QPolygonF head({tip, base + normal * 10 - tangent * 1, base - normal * 10 - tangent * 1});
        QPainterPath hp;
        hp.addPolygon(head);
        hp.closeSubpath();
        fill_outlined(p, hp, QBrush(QColor(40, 176, 70)), 1.5);
    });
    return keyed(img);
}

}  // namespace vt::art
