// Lamps, resistor, rheostat, motor, bell, light-emitting diodes and the
// resistance box.
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"

namespace vt::art {

namespace {

void wood_grain(QPainter& p, const QRectF& r, const QColor& wood) {
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(darker(wood, 0.16), 0.9));
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 4.5) {
        QPainterPath g;
        g.moveTo(r.left(), y);
        g.cubicTo(r.left() + r.width() * 0.3, y - 1.6, r.left() + r.width() * 0.6, y + 1.8, r.right(),
                  y - 0.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(g);
    }
    p.restore();
}

void copper_wire(QPainter& p, const QPainterPath& path, double width = 2.2) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 80, 40), width + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(214, 132, 78), width - 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath line_path(QPointF a, QPointF b) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

// A lead bending from `a` to `b`, leaving along `c1` and arriving along `c2`.
QPainterPath curve_path(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath path;
    path.moveTo(a);
    path.cubicTo(c1, c2, b);
    return path;
}

}  // namespace

// ---- lamps ------------------------------------------------------------------------

Circle lamp_glass(bool variable_resistance) {
    // Set low enough in the picture to leave room for the glow above the glass.
    return variable_resistance ? Circle{76, 37, 21} : Circle{76, 40, 25};
}

namespace {

// How far the glow of a lamp at `level` (1 .. 6) reaches from the glass
// centre, across and up. It grows level by level but always fades out before
// the picture's outer two rows and columns: a glow cut off by the picture's
// edge would end in a hard straight line on a white bench.
struct LampGlowReach {
    double x, y;
};
LampGlowReach lamp_glow_reach(const Circle& g, int level, int width) {
    constexpr double edge_room = 2;  // the outer two rows and columns stay clear
    const double up = g.cy - edge_room;
    const double across = std::min(g.cx, width - g.cx) - edge_room;
    return {std::min(g.r + 6 + 4.0 * level, across), std::min(g.r + 8 + 1.2 * level, up)};
}

}  // namespace

QImage lamp(bool variable_resistance, int level) {
    constexpr int W = 153, H = 113;
    QImage img = blank(W, H);
    QPainter p;
    begin(p, img);
    const Circle g = lamp_glass(variable_resistance);
    const bool lit = level >= 1 && level <= 6;
    const bool burnt = level == 7;
    const double t = lit ? level / 6.0 : 0;

    // Glow round the glass, wider and stronger level by level.
    QImage glow;
    if (lit) {
        const LampGlowReach reach = lamp_glow_reach(g, level, W);
        glow = glow_layer(W, H, {QPointF(g.cx, g.cy), g.r, reach.x, reach.y,
                                 mix(QColor(255, 196, 80), QColor(255, 232, 90), t),
                                 0.45 + 0.08 * level});
        if (level >= 3) {
            // Short rays, as pupils draw a shining lamp, ending inside the glow.
            QPen ray(mix(QColor(255, 200, 80), QColor(255, 170, 20), t), 2.0, Qt::SolidLine,
                     Qt::RoundCap);
            p.setPen(ray);
            for (int k = 0; k < 12; ++k) {
                const double a = k * 30 + 15;
                if (a > 60 && a < 120) continue;  // not down over the holder
                const double c = std::cos(a * M_PI / 180), s = std::sin(a * M_PI / 180);
                const double rim =
                    1.0 / std::sqrt(c * c / (reach.x * reach.x) + s * s / (reach.y * reach.y));
                const double from = g.r + 3;
                const double to = std::min(from + 1.6 * level, rim - 4);
                if (to - from < 1.5) continue;
                p.drawLine(polar(QPointF(g.cx, g.cy), from, a), polar(QPointF(g.cx, g.cy), to, a));
            }
        }
    }

    // Holder: the variable-resistance lamp sits on a blue base, the other on wood.
    const QColor base_colour = variable_resistance ? QColor(52, 96, 170) : ink::wood;
    block_base(p, 2, 150, 80, 104, 112, base_colour, 10);
    if (!variable_resistance) wood_grain(p, QRectF(12, 81, 129, 22), base_colour);
    copper_wire(p, line_path(QPointF(22, 96), QPointF(60, 86)));
    copper_wire(p, line_path(QPointF(128, 96), QPointF(92, 86)));
    binding_post(p, QPointF(22, 96), Cap::Red, 8);
    binding_post(p, QPointF(128, 96), Cap::Black, 8);
    // Porcelain socket.
    const QRectF socket(57, 72, 38, 17);
    fill_outlined(p, socket, 3, QBrush(cylinder_across_x(socket, QColor(236, 234, 226))), 1.3);
    const QRectF socket_top(57, 68, 38, 8);
    ellipse_outlined(p, socket_top, QBrush(QColor(246, 245, 240)), 1.2);

    // The bulb's screw cap.
    const double neck_w = variable_resistance ? 18 : 24;
    const double cap_top = g.cy + g.r - 6;
    const QRectF cap(g.cx - neck_w / 2, cap_top, neck_w, socket_top.center().y() - cap_top);
    fill_outlined(p, cap, 2, QBrush(cylinder_across_x(cap, ink::brass)), 1.2);
    p.setPen(QPen(darker(ink::brass, 0.4), 1.1));
    for (double y = cap.top() + 4; y < cap.bottom() - 1; y += 3.2)
        p.drawLine(QPointF(cap.left() + 0.8, y), QPointF(cap.right() - 0.8, y + 1.2));

    // Glass: a round globe, or a pear for the small variable-resistance lamp.
    QPainterPath glass;
    if (variable_resistance) {
        glass.addEllipse(QPointF(g.cx, g.cy), g.r, g.r);
        QPainterPath neck;
        neck.moveTo(g.cx - g.r * 0.85, g.cy + g.r * 0.5);
        neck.cubicTo(g.cx - 12, g.cy + g.r + 4, g.cx - neck_w / 2, g.cy + g.r + 6,
                     g.cx - neck_w / 2, cap.top() + 2);
        neck.lineTo(g.cx + neck_w / 2, cap.top() + 2);
        neck.cubicTo(g.cx + neck_w / 2, g.cy + g.r + 6, g.cx + 12, g.cy + g.r + 4,
                     g.cx + g.r * 0.85, g.cy + g.r * 0.5);
        neck.closeSubpath();
        glass = glass.united(neck);
    } else {
        glass.addEllipse(QPointF(g.cx, g.cy), g.r, g.r);
        QPainterPath neck;
        neck.addRect(QRectF(g.cx - neck_w / 2 + 1, g.cy + g.r * 0.6, neck_w - 2, cap.top() + 3 - (g.cy + g.r * 0.6)));
        glass = glass.united(neck);
    }
    QRadialGradient gg(QPointF(g.cx, g.cy - 2), g.r * 1.15);
    if (burnt) {
        gg.setColorAt(0, QColor(120, 108, 100));
        gg.setColorAt(0.6, QColor(150, 140, 130));
        gg.setColorAt(1, QColor(198, 194, 186));
    } else if (lit) {
        gg.setColorAt(0, mix(QColor(255, 214, 140), QColor(255, 253, 228), t));
        gg.setColorAt(0.55, mix(QColor(246, 214, 160), QColor(255, 246, 180), t));
        gg.setColorAt(1, mix(QColor(236, 210, 168), QColor(255, 236, 150), t));
    } else {
        gg.setColorAt(0, QColor(238, 245, 249));
        gg.setColorAt(0.7, QColor(220, 234, 243));
        gg.setColorAt(1, QColor(196, 216, 230));
    }
    fill_outlined(p, glass, QBrush(gg), 1.3);

    // Filament mount: two lead-in wires and a glass stem.
    const QPointF left_end(g.cx - (variable_resistance ? 8 : 11), g.cy - 1);
    const QPointF right_end(g.cx + (variable_resistance ? 8 : 11), g.cy - 1);
    const QColor lead = burnt ? QColor(70, 64, 60) : QColor(120, 126, 136);
    p.setPen(QPen(lead, 1.3));
    p.drawLine(QPointF(g.cx - 4, cap.top() + 2), left_end);
    p.drawLine(QPointF(g.cx + 4, cap.top() + 2), right_end);
    p.setPen(QPen(burnt ? QColor(110, 100, 94) : QColor(200, 214, 222), 3));
    p.drawLine(QPointF(g.cx, cap.top() + 2), QPointF(g.cx, g.cy + 8));
    // The coiled filament.
    const QColor wire = burnt ? QColor(60, 52, 48)
                        : lit ? mix(QColor(236, 120, 30), QColor(255, 250, 200), t)
                              : QColor(90, 86, 84);
    QPainterPath coil;
    const int turns = variable_resistance ? 7 : 9;
    const double span = right_end.x() - left_end.x();
    for (int k = 0; k <= turns * 4; ++k) {
        const double f = static_cast<double>(k) / (turns * 4);
        const double x = left_end.x() + span * f;
        const double y = left_end.y() - 3 * std::sin(f * turns * 2 * M_PI) - 2 * std::sin(f * M_PI);
        if (burnt && f > 0.44 && f < 0.58) {  // a broken filament leaves a gap
            if (k > 0 && f < 0.46) coil.lineTo(x, y + 2.5);
            continue;
        }
        if (k == 0 || (burnt && f >= 0.58 && f - 1.0 / (turns * 4) < 0.58))
            coil.moveTo(x, burnt && f >= 0.58 ? y + 2.5 : y);
        else
            coil.lineTo(x, y);
    }
    if (lit) {
        p.setPen(QPen(mix(QColor(255, 190, 90), QColor(255, 255, 235), t), 3.2 + 0.4 * level,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(coil);
    }
    p.setPen(QPen(wire, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coil);

    if (burnt) {
        // Soot on the inside of the glass top.
        QRadialGradient soot(QPointF(g.cx - 4, g.cy - g.r * 0.6), g.r * 0.9);
        soot.setColorAt(0, QColor(64, 58, 54, 200));
        soot.setColorAt(1, QColor(64, 58, 54, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(soot);
        p.drawPath(glass);
    }
    // A reflection on the glass.
    QPen shine(burnt ? QColor(210, 206, 200) : QColor(250, 250, 250), 2.6, Qt::SolidLine,
               Qt::RoundCap);
    p.setPen(shine);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(g.cx - g.r + 5, g.cy - g.r + 5, 2 * g.r - 10, 2 * g.r - 10), 110 * 16, 50 * 16);
    p.end();
    return lit ? keyed_in_glow(img, glow) : keyed(img);
}

// ---- resistor --------------------------------------------------------------------------

QImage resistor() {
    const QImage img = painted(150, 45, [&](QPainter& p) {
        // Everything between the posts stays below row 16: the label is written
        // just above the middle of the board.
        block_base(p, 3, 147, 28, 38, 44, QColor(60, 62, 70), 6);
        // Leads from the body into the posts.
        copper_wire(p, line_path(QPointF(26, 24), QPointF(42, 26)), 2.4);
        copper_wire(p, line_path(QPointF(123, 24), QPointF(108, 26)), 2.4);
        // The body: a fat banded resistor lying on the board.
        const QRectF r(38, 17.5, 74, 17);
        QPainterPath body;
        body.addRoundedRect(r, 8, 8);
        fill_outlined(p, body, QBrush(cylinder_across_y(r, QColor(222, 196, 146))), 1.3);
        const QColor bands[4] = {QColor(130, 76, 36), QColor(40, 40, 40), QColor(214, 40, 36),
                                 QColor(212, 170, 60)};
        const double band_x[4] = {52, 62, 72, 92};
        p.save();
        p.setClipPath(body);
        for (int k = 0; k < 4; ++k) {
            const QRectF b(band_x[k], r.top(), 5, r.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(cylinder_across_y(b, bands[k])));
            p.drawRect(b);
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(outline_pen(1.3));
        p.drawPath(body);
        binding_post(p, QPointF(26, 22), Cap::Brass, 8);
        binding_post(p, QPointF(123, 22), Cap::Brass, 8);
    });
    return keyed(img);
}

// ---- rheostat -------------------------------------------------------------------------

QImage rheostat_body() {
    const QImage img = painted(210, 74, [&](QPainter& p) {
        // End brackets: bent steel with a foot, holding the tube and the bar.
        auto bracket = [&](double x, bool left) {
            QPainterPath b;
            b.addRoundedRect(QRectF(x, 6, 12, 56), 2, 2);
            fill_outlined(p, b, QBrush(cylinder_across_x(QRectF(x, 6, 12, 56), QColor(150, 156, 168))),
                          1.3);
            const QRectF foot(left ? x - 14 : x - 10, 60, 36, 8);
            fill_outlined(p, foot, 2, QBrush(top_lit(foot, QColor(130, 136, 148))), 1.3);
            slotted_screw(p, QPointF(left ? x - 8 : x + 20, 64), 2.6, 35);
        };
        bracket(28, true);
        bracket(170, false);
        // The porcelain tube with its close winding of resistance wire.
        const QRectF tube(38, 22, 134, 26);
        fill_outlined(p, tube, 6, QBrush(cylinder_across_y(tube, QColor(226, 224, 214))), 1.3);
        const QRectF coil(44, 22.5, 122, 25);
        p.save();
        p.setClipRect(coil);
        QLinearGradient cg(coil.topLeft(), coil.bottomLeft());
        cg.setColorAt(0, QColor(120, 84, 50));
        cg.setColorAt(0.3, QColor(232, 178, 120));
        cg.setColorAt(0.6, QColor(176, 112, 62));
        cg.setColorAt(1, QColor(96, 60, 34));
        p.fillRect(coil, cg);
        p.setPen(QPen(QColor(92, 56, 30), 0.9));
        for (double x = coil.left(); x < coil.right() + 4; x += 2.0)
            p.drawLine(QPointF(x, coil.top()), QPointF(x - 3, coil.bottom()));
        p.restore();
        p.setPen(outline_pen(1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(coil);
        // The slider bar above the tube, running out to the terminals C and D.
        const QRectF bar(5, 9, 200, 6.5);
        fill_outlined(p, bar, 1, QBrush(cylinder_across_y(bar, QColor(190, 196, 206))), 1.2);
        binding_post(p, QPointF(9, 12), Cap::Brass, 7);
        binding_post(p, QPointF(200, 12), Cap::Brass, 7);
        // The coil's ends go to the posts A and B on the feet.
        copper_wire(p, line_path(QPointF(46, 46), QPointF(48, 56)), 2);
        copper_wire(p, line_path(QPointF(164, 46), QPointF(160, 56)), 2);
        binding_post(p, QPointF(48, 56), Cap::Brass, 7.5);
        binding_post(p, QPointF(160, 56), Cap::Brass, 7.5);
    });
    return keyed(img);
}

QImage rheostat_slider() {
    const QImage img = painted(28, 33, [&](QPainter& p) {
        // The wiper: a springy brass tongue pressing on the winding.
        QPainterPath tongue;
        tongue.moveTo(10, 16);
        tongue.lineTo(18, 16);
        tongue.lineTo(16.5, 31.5);
        tongue.lineTo(11.5, 31.5);
        tongue.closeSubpath();
        fill_outlined(p, tongue, QBrush(cylinder_across_x(QRectF(10, 16, 8, 16), ink::brass)), 1.1);
        // The sliding block round the bar, with a knob to push it by.
        const QRectF block(1.5, 5, 25, 15);
        fill_outlined(p, block, 3, QBrush(cylinder_across_x(block, ink::bakelite)), 1.3);
        const QRectF knob(8, 0.8, 12, 6);
        fill_outlined(p, knob, 2.5, QBrush(cylinder_across_x(knob, QColor(80, 80, 90))), 1.1);
        p.setPen(QPen(QColor(110, 110, 120), 1));
        p.drawLine(QPointF(4, 8), QPointF(24, 8));
    });
    return keyed(img);
}

// ---- motor --------------------------------------------------------------------------------

QImage motor(int phase) {
    const QImage img = painted(165, 118, [&](QPainter& p) {
        block_base(p, 2, 156, 76, 108, 116, ink::wood, 14);
        wood_grain(p, QRectF(16, 77, 126, 30), ink::wood);
        // Cradle under the motor.
        QPainterPath cradle;
        cradle.addPolygon(QPolygonF({QPointF(34, 68), QPointF(100, 68), QPointF(106, 84), QPointF(28, 84)}));
        cradle.closeSubpath();
        fill_outlined(p, cradle, QBrush(top_lit(QRectF(28, 68, 78, 16), QColor(120, 126, 138))), 1.3);
        // Leads from the posts to the brush holders at the back.
        copper_wire(p, curve_path(QPointF(28, 89), QPointF(18, 74), QPointF(12, 58), QPointF(19, 48)), 2);
        copper_wire(p, curve_path(QPointF(104, 103), QPointF(70, 98), QPointF(20, 92), QPointF(19, 60)), 2);
        // The can: a steel cylinder lying along the shaft with a red end cap.
        const QRectF can(24, 20, 84, 50);
        fill_outlined(p, can, 8, QBrush(cylinder_across_y(can, QColor(176, 182, 192))), 1.4);
        p.setPen(QPen(QColor(110, 116, 128), 1.4));
        for (double x = 50; x < 96; x += 9) p.drawLine(QPointF(x, 29), QPointF(x, 61));
        const QRectF end_cap(16, 24, 14, 42);
        fill_outlined(p, end_cap, 5, QBrush(cylinder_across_y(end_cap, QColor(196, 40, 36))), 1.3);
        ellipse_outlined(p, QRectF(14, 44, 7, 6), QBrush(ink::brass), 0.9);
        ellipse_outlined(p, QRectF(14, 54, 7, 6), QBrush(ink::brass), 0.9);
        // Front bearing and shaft.
        const QRectF bearing(106, 37, 8, 16);
        fill_outlined(p, bearing, 2, QBrush(cylinder_across_y(bearing, ink::brass)), 1.1);
        const QRectF shaft(113, 42.5, 18, 5);
        fill_outlined(p, shaft, 1, QBrush(cylinder_across_y(shaft, ink::steel)), 1.0);

        // The fan turns in a plane across the shaft, seen nearly edge-on: a
        // two-bladed propeller drawn 45° further on in each phase.
        const QPointF hub(131, 45);
        const double R = 40, squash = 0.42;
        p.setPen(QPen(QColor(200, 204, 212), 1.0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hub, R * squash, R);
        const double theta = (phase % 4) * 45.0 * M_PI / 180.0;
        auto project = [&](double along, double across) {
            // along: distance from the hub along the blade; across: offset across it.
            const double ca = std::cos(theta), sa = std::sin(theta);
            const double py = along * ca - across * sa;   // up in the plane
            const double pz = along * sa + across * ca;   // towards the viewer
            return QPointF(hub.x() + pz * squash, hub.y() - py);
        };
        for (int blade = 0; blade < 2; ++blade) {
            const double s = blade == 0 ? 1 : -1;
            QPainterPath b;
            b.moveTo(project(s * 4, 0));
            const int n = 16;
            for (int k = 0; k <= n; ++k) {
                const double f = static_cast<double>(k) / n;
                const double along = s * (4 + (R - 4) * f);
                const double width = 10 * std::sin(std::min(1.0, f * 1.4 + 0.15) * M_PI * 0.9) + 2;
                b.lineTo(project(along, width * 0.5));
            }
            for (int k = n; k >= 0; --k) {
                const double f = static_cast<double>(k) / n;
                const double along = s * (4 + (R - 4) * f);
                const double width = 10 * std::sin(std::min(1.0, f * 1.4 + 0.15) * M_PI * 0.9) + 2;
                b.lineTo(project(along, -width * 0.5));
            }
            b.closeSubpath();
            QLinearGradient bg(project(-R, 0), project(R, 0));
            bg.setColorAt(0, QColor(236, 120, 30));
            bg.setColorAt(0.5, QColor(252, 170, 60));
            bg.setColorAt(1, QColor(236, 120, 30));
            fill_outlined(p, b, QBrush(bg), 1.2);
        }
        ellipse_outlined(p, QRectF(hub.x() - 4, hub.y() - 7, 8, 14), QBrush(QColor(232, 110, 24)), 1.1);
        binding_post(p, QPointF(28, 89), Cap::Black, 8);
        binding_post(p, QPointF(104, 103), Cap::Red, 8);
    });
    return keyed(img);
}

// ---- electric bell -------------------------------------------------------------------------

QImage electric_bell() {
    const QImage img = painted(154, 121, [&](QPainter& p) {
        // The parts as a school bell shows them, front on: a round gong at the
        // upper right, the electromagnet lying on the left with its poles to the
        // right, the armature standing before the poles and carrying the hammer
        // up to the gong's rim, the contact screw behind the armature. The upper
        // left stays free for the label.
        const QRectF board(14, 24, 126, 95);
        fill_outlined(p, board, 7, QBrush(top_lit(board, ink::wood, 0.1)), 1.4);
        wood_grain(p, board.adjusted(4, 4, -4, -4), ink::wood);

        // Leads from the terminals to the coil and to the contact screw.
        copper_wire(p, curve_path(QPointF(62, 105), QPointF(52, 100), QPointF(40, 98), QPointF(34, 90)), 2);
        copper_wire(p, curve_path(QPointF(89, 105), QPointF(90, 98), QPointF(88, 92), QPointF(86, 86)), 2);

        // Electromagnet: an iron yoke with two coils lying across it.
        const QRectF yoke(19, 54, 8, 40);
        fill_outlined(p, yoke, 1.5, QBrush(cylinder_across_x(yoke, QColor(110, 114, 122))), 1.2);
        for (double y : {56.0, 74.0}) {
            const QRectF core(26, y + 4, 34, 7);
            fill_outlined(p, core, 1, QBrush(cylinder_across_y(core, QColor(150, 154, 164))), 1.0);
            const QRectF coil(28, y, 26, 15);
            fill_outlined(p, coil, 3, QBrush(cylinder_across_y(coil, QColor(176, 58, 36))), 1.3);
            p.setPen(QPen(QColor(118, 36, 20), 0.8));
            for (double x = coil.left() + 2.5; x < coil.right() - 1.5; x += 2.4)
                p.drawLine(QPointF(x, coil.top() + 1.2), QPointF(x, coil.bottom() - 1.2));
        }
        // Contact screw on its brass pillar, touching the armature's spring.
        const QRectF pillar(78, 76, 12, 12);
        fill_outlined(p, pillar, 2, QBrush(cylinder_across_x(pillar, ink::brass)), 1.1);
        const QRectF screw(66, 80, 13, 4);
        fill_outlined(p, screw, 1, QBrush(cylinder_across_y(screw, ink::steel)), 0.9);
        slotted_screw(p, QPointF(84, 82), 4, 90, ink::brass);

        // The gong: a nickelled bowl seen face on, fixed by its centre bolt.
        const QPointF gc(106, 32);
        const double gr = 30;
        QRadialGradient gg(gc + QPointF(-11, -12), gr * 1.5);
        gg.setColorAt(0, QColor(252, 252, 250));
        gg.setColorAt(0.35, QColor(206, 212, 220));
        gg.setColorAt(0.8, QColor(130, 138, 150));
        gg.setColorAt(1, QColor(88, 94, 106));
        ellipse_outlined(p, QRectF(gc.x() - gr, gc.y() - gr, 2 * gr, 2 * gr), QBrush(gg), 1.5);
        p.setPen(QPen(QColor(96, 102, 114), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(gc, gr - 5, gr - 5);
        ellipse_outlined(p, QRectF(gc.x() - 5, gc.y() - 5, 10, 10), QBrush(QColor(150, 156, 166)), 1.0);
        ellipse_outlined(p, QRectF(gc.x() - 2, gc.y() - 2, 4, 4), QBrush(QColor(70, 74, 84)), 0.8);

        // The armature before the poles, its spring foot screwed to the board,
        // and the hammer on a rod rising from it to the gong's rim.
        const QPointF ball(70, 42);
        p.setPen(QPen(QColor(60, 64, 74), 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(63, 57), ball);
        p.setPen(QPen(QColor(150, 156, 168), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(63, 57), ball);
        const QRectF armature(60, 54, 7, 40);
        fill_outlined(p, armature, 1.5, QBrush(cylinder_across_x(armature, QColor(160, 166, 178))), 1.2);
        const QRectF foot(56, 92, 15, 5);
        fill_outlined(p, foot, 1, QBrush(cylinder_across_y(foot, ink::brass)), 1.0);
        QRadialGradient hb(ball + QPointF(-2.5, -2.5), 9);
        hb.setColorAt(0, QColor(150, 156, 170));
        hb.setColorAt(1, QColor(34, 36, 44));
        ellipse_outlined(p, QRectF(ball.x() - 7, ball.y() - 7, 14, 14), QBrush(hb), 1.2);

        binding_post(p, QPointF(62, 105), Cap::Brass, 7.5);
        binding_post(p, QPointF(89, 105), Cap::Brass, 7.5);
    });
    return keyed(img);
}

// ---- light-emitting diode --------------------------------------------------------------------

QImage led(int colour, int orientation, bool lit) {
    static const QColor hues[3] = {QColor(228, 28, 28), QColor(250, 206, 20), QColor(36, 96, 236)};
    const QColor hue = hues[std::clamp(colour, 0, 2)];
    QImage img = blank(100, 158);
    QPainter p;
    begin(p, img);
    const double cx = 51;
    // Leads: the long one is the anode.
    const double anode_x = orientation == 0 ? 42 : 60;
    const double cathode_x = orientation == 0 ? 58 : 43;
    // The light round the dome fades out well inside the picture's edges.
    QImage glow;
    if (lit) glow = glow_layer(100, 158, {QPointF(cx, 62), 16, 44, 44, lighter(hue, 0.2), 0.8});
    auto leg = [&](double x, double bottom) {
        const QRectF r(x - 1.6, 98, 3.2, bottom - 98);
        p.setPen(QPen(QColor(100, 104, 112), 0.8));
        p.setBrush(QBrush(cylinder_across_x(r, QColor(196, 200, 208))));
        p.drawRect(r);
    };
    // The wire ends sit on the legs' ends: the anode's at the bottom edge,
    // the cathode's on row 143.
    leg(anode_x, 158);
    leg(cathode_x, 144);
    // Epoxy body: a dome on a short cylinder with a flanged rim.
    QPainterPath body;
    body.moveTo(cx - 16, 96);
    body.lineTo(cx - 16, 56);
    body.arcTo(QRectF(cx - 16, 40, 32, 32), 180, -180);
    body.lineTo(cx + 16, 96);
    body.closeSubpath();
    QLinearGradient bg(QPointF(cx - 16, 0), QPointF(cx + 16, 0));
    if (lit) {
        bg.setColorAt(0, hue);
        bg.setColorAt(0.35, lighter(hue, 0.7));
        bg.setColorAt(1, darker(hue, 0.05));
    } else {
        const QColor dull = mix(hue, QColor(200, 200, 200), 0.45);
        bg.setColorAt(0, darker(dull, 0.15));
        bg.setColorAt(0.35, lighter(dull, 0.35));
        bg.setColorAt(1, darker(dull, 0.25));
    }
    fill_outlined(p, body, QBrush(bg), 1.3);
    // The rim, with the flat on the cathode side.
    QPainterPath rim;
    const double flat = orientation == 0 ? 1 : -1;
    rim.addRoundedRect(QRectF(cx - 20, 95, 40, 7), 2, 2);
    QPainterPath cut;
    cut.addRect(flat > 0 ? QRectF(cx + 17, 94, 6, 9) : QRectF(cx - 23, 94, 6, 9));
    rim = rim.subtracted(cut);
    fill_outlined(p, rim, QBrush(lit ? lighter(hue, 0.2) : mix(hue, QColor(190, 190, 190), 0.5)),
                  1.2);
    // Inside: the anvil (cathode) and the post (anode), and the chip glowing when lit.
    p.setPen(QPen(QColor(90, 94, 104, 220), 1.2));
    p.setBrush(QColor(140, 144, 152, 200));
    const double anvil_x = orientation == 0 ? cx + 2 : cx - 12;
    p.drawRect(QRectF(anvil_x, 66, 10, 28));
    p.drawRect(QRectF(orientation == 0 ? cx - 9 : cx + 6, 72, 3, 22));
    if (lit) {
        QRadialGradient chip(QPointF(cx, 62), 14);
        chip.setColorAt(0, QColor(252, 252, 252));
        chip.setColorAt(0.35, lighter(hue, 0.6));
        chip.setColorAt(1, QColor(hue.red(), hue.green(), hue.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(chip);
        p.drawEllipse(QPointF(cx, 62), 14, 14);
    }
    p.setPen(QPen(QColor(250, 250, 250, 230), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 12, 44, 24, 24), 110 * 16, 60 * 16);
    p.drawLine(QPointF(cx - 11, 60), QPointF(cx - 11, 84));
    p.end();
    return lit ? keyed_in_glow(img, glow) : keyed(img);
}

// ---- resistance box --------------------------------------------------------------------------

QImage resistance_box() {
    const QImage img = painted(175, 112, [&](QPainter& p) {
        // Wooden case with a black top panel. The panel's back edge stays below
        // row 22, where the label is written over the left end.
        const QRectF front(2, 66, 171, 44);
        fill_outlined(p, front, 2, QBrush(top_lit(front, QColor(170, 110, 60), 0.12)), 1.4);
        wood_grain(p, front.adjusted(2, 2, -2, -2), QColor(170, 110, 60));
        QPainterPath top;
        top.addPolygon(QPolygonF({QPointF(12, 23.5), QPointF(163, 23.5), QPointF(173, 66), QPointF(2, 66)}));
        top.closeSubpath();
        fill_outlined(p, top, QBrush(top_lit(QRectF(2, 23.5, 171, 42.5), QColor(54, 56, 64), 0.1)), 1.4);
        // A cream plate on the front with the instrument's name.
        const QRectF plate(50, 76, 75, 22);
        fill_outlined(p, plate, 2, QBrush(QColor(240, 230, 196)), 1.1);
        centred_cjk_text(p, plate.center() + QPointF(0, 0.5), QStringLiteral("电阻箱"), 14, true,
                         QColor(60, 40, 20));
        // Five decade knobs: ×10, ×100, ×1000 behind, ×0.1 and ×1 in front.
        const QPointF knobs[5] = {QPointF(56, 36), QPointF(88, 36), QPointF(120, 36), QPointF(72, 54),
                                  QPointF(104, 54)};
        const double turn[5] = {-60, 20, 100, 160, -120};
        for (int k = 0; k < 5; ++k) {
            const QPointF c = knobs[k];
            // A skirt ring with division marks, then the knob.
            QRectF ring(c.x() - 13, c.y() - 7.5, 26, 15);
            ellipse_outlined(p, ring, QBrush(QColor(228, 226, 218)), 1.0);
            p.setPen(QPen(QColor(60, 60, 60), 0.8));
            for (int d = 0; d < 10; ++d) {
                const double a = d * 36 * M_PI / 180;
                p.drawLine(QPointF(c.x() + 10 * std::cos(a), c.y() + 5.8 * std::sin(a)),
                           QPointF(c.x() + 12.5 * std::cos(a), c.y() + 7.2 * std::sin(a)));
            }
            const QRectF knob(c.x() - 8.5, c.y() - 9, 17, 14);
            QPainterPath kp;
            kp.addRoundedRect(knob, 7, 6);
            fill_outlined(p, kp, QBrush(cylinder_across_x(knob, QColor(36, 36, 42))), 1.1);
            const double a = turn[k] * M_PI / 180;
            p.setPen(QPen(QColor(250, 250, 250), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x() + 7 * std::cos(a), c.y() - 3 + 4.5 * std::sin(a)));
        }
        binding_post(p, QPointF(20, 48), Cap::Red, 8);
        binding_post(p, QPointF(154, 48), Cap::Black, 8);
    });
    return keyed(img);
}

}  // namespace vt::art
