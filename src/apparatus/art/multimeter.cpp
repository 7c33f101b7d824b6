// The multimeter: its body on the lab, the range switch and rest screw at
// every position, the probes and the rest shapes of their leads, and the
// large face of the multimeter window with its switch and screw.
//
// Scales follow the needle: on the body it turns about (69, 85), 65 px long;
// on the window's face about (209, 256), 200 px long. Rest lies at 225° and
// full deflection 90° further clockwise; the ohm scale runs backwards, with
// its centre value 20 (the ×1 range) in the middle.
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"
#include "apparatus/art/scales.h"

namespace vt::art {

namespace {

const QColor PANEL(46, 48, 56);       // the front panel: background of switch and screw
const QColor HOLSTER(236, 172, 34);   // the rubber holster round the case

constexpr double REST_DEG = 225;
constexpr double FULL_DEG = 90;

double ohm_angle(double ohms) { return REST_DEG + FULL_DEG * 20.0 / (ohms + 20.0); }

// Screen angle (degrees, clockwise from 3 o'clock) of range position 1 .. 20:
// OFF at the upper left, then clockwise in steps of 18°.
double range_angle(int code) { return -135.0 + 18.0 * (code - 1); }

const std::array<const char*, 20> RANGE_TEXT = {
    "OFF", "×10k", "×1k", "×100", "×10", "×1", "2.5", "10", "50", "250",
    "500", "500", "250", "50", "10", "2.5", "1", "10", "100", "1000"};

QColor range_colour(int code) {
    if (code == 1) return QColor(235, 235, 235);
    if (code <= 6) return QColor(90, 200, 110);   // ohms
    if (code <= 11) return QColor(250, 100, 84);  // alternating volts
    if (code <= 16) return QColor(120, 180, 255); // direct volts
    return QColor(250, 210, 80);                  // milliamperes
}

// The two scales of the face, drawn for a needle of `len` px about `pivot`.
void multimeter_scales(QPainter& p, QPointF pivot, double len, bool large) {
    const double k = len / 200.0;
    ScaleArc arc{pivot, REST_DEG, FULL_DEG};
    const QColor ohm_colour(20, 120, 50);
    // Ohm scale, read right to left.
    const double r_ohm = 180 * k;
    arc.line(p, r_ohm, std::max(0.8, 1.6 * k), ohm_colour);
    const double minor[] = {1, 3, 4, 6, 7, 8, 9, 12, 14, 15, 16, 18, 25, 35, 40, 45, 60, 70, 80, 90,
                            150, 300, 400, 1000};
    for (double v : minor)
        arc.tick_at_angle(p, ohm_angle(v), r_ohm, r_ohm + 7 * k, std::max(0.7, 1.1 * k), ohm_colour);
    struct Mark { double ohms; const char* text; };
    const Mark marks[] = {{0, "0"}, {2, "2"}, {5, "5"}, {10, "10"}, {20, "20"},
                          {30, "30"}, {50, "50"}, {100, "100"}, {200, "200"}, {500, "500"}};
    for (const Mark& m : marks) {
        arc.tick_at_angle(p, ohm_angle(m.ohms), r_ohm, r_ohm + 12 * k, std::max(0.9, 1.8 * k),
                          ohm_colour);
        // 500 stands too close to ∞ to be read: its tick alone marks it.
        const bool shown = large ? m.ohms != 500 : m.ohms == 0 || m.ohms == 20 || m.ohms == 5 || m.ohms == 100;
        if (shown)
            centred_text(p, arc.at_angle(ohm_angle(m.ohms), r_ohm + 24 * k), m.text,
                         std::max(6.0, 17 * k), large, ohm_colour);
    }
    arc.tick_at_angle(p, REST_DEG, r_ohm, r_ohm + 12 * k, std::max(0.9, 1.8 * k), ohm_colour);
    centred_text(p, arc.at_angle(REST_DEG - 1.5, r_ohm + 24 * k), QStringLiteral("∞"),
                 std::max(8.0, 22 * k), true, ohm_colour);
    centred_text(p, arc.at_angle(REST_DEG + FULL_DEG + 5, r_ohm + 4 * k), QStringLiteral("Ω"),
                 std::max(7.0, 20 * k), true, ohm_colour);

    // Mirror strip between the scales.
    arc.band(p, 161 * k, 168 * k, QColor(206, 218, 228), QColor(150, 160, 172));

    // Direct volts and milliamperes: fifty divisions with three rows of numbers.
    const double r_dc = 152 * k;
    arc.line(p, r_dc, std::max(0.8, 1.5 * k), ink::scale_text);
    for (int d = 0; d <= 50; ++d) {
        const double len_tick = d % 10 == 0 ? 12 : d % 5 == 0 ? 8 : 5;
        arc.tick(p, d / 50.0, r_dc, r_dc - len_tick * k, std::max(0.6, (d % 10 == 0 ? 1.6 : 1.0) * k),
                 ink::scale_text);
    }
    const QStringList rows[3] = {{"0", "50", "100", "150", "200", "250"},
                                 {"0", "10", "20", "30", "40", "50"},
                                 {"0", "2", "4", "6", "8", "10"}};
    const int row_count = large ? 3 : 1;
    for (int r = 0; r < row_count; ++r) {
        const QStringList& row = large ? rows[r] : rows[2];
        const double rr = (large ? 135 - 14 * r : 124) * k;
        for (int i = 0; i < row.size(); ++i)
            centred_text(p, arc.at(i / 5.0, rr), row[i], large ? 12.5 : 6.5, false);
    }
    centred_text(p, arc.at(1.08, r_dc - 4 * k), "V", std::max(6.5, 15 * k), true);
    centred_text(p, arc.at(-0.08, r_dc - 4 * k), "mA", std::max(6.0, 13 * k), true);
}

// Knob of the range switch with its pointer at `code`.
void range_knob(QPainter& p, QPointF c, double r, int code) {
    QRadialGradient kg(c + QPointF(-r * 0.3, -r * 0.35), r * 1.4);
    kg.setColorAt(0, QColor(104, 106, 116));
    kg.setColorAt(1, QColor(30, 30, 36));
    ellipse_outlined(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QBrush(kg), std::max(1.0, r / 30));
    // The grip: a raised bar across the knob, turned to the position.
    p.save();
    p.translate(c);
    p.rotate(range_angle(code));
    const QRectF grip(-r * 0.92, -r * 0.2, r * 1.84, r * 0.4);
    fill_outlined(p, grip, r * 0.18, QBrush(cylinder_across_y(grip, QColor(78, 80, 90))),
                  std::max(0.9, r / 36));
    QPolygonF arrow({QPointF(r * 0.92, 0), QPointF(r * 0.52, -r * 0.15), QPointF(r * 0.52, r * 0.15)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(arrow);
    p.restore();
}

}  // namespace

// ---- body ------------------------------------------------------------------------------

QImage multimeter_body() {
    const QImage img = painted(140, 251, [&](QPainter& p) {
        // The holster's top stays below row 12: the label is written just above.
        const QRectF holster(1.5, 12.8, 137, 236.7);
        fill_outlined(p, holster, 12, QBrush(cylinder_across_x(holster, HOLSTER)), 1.6);
        fill_outlined(p, QRectF(6, 16.8, 128, 228.2), 8, QBrush(PANEL), 1.2);
        // Window: the lower edge hides the needle's root. The scales are drawn a
        // little inside the needle's reach, so that they fit under the raised top.
        open_meter_window(p, QRectF(10, 19, 120, 61), 6, QRectF(0, 73, 140, 20), 1.4);
        multimeter_scales(p, QPointF(69, 85), 59, false);
        p.restore();
        // Range group captions round the switch.
        centred_text(p, QPointF(26, 121), "OFF", 7, true, range_colour(1));
        centred_text(p, QPointF(80, 117), QStringLiteral("Ω"), 10, true, range_colour(3));
        centred_text(p, QPointF(118, 158), QStringLiteral("V~"), 8, true, range_colour(9));
        centred_text(p, QPointF(69.5, 199), "V", 8.5, true, range_colour(14));
        centred_text(p, QPointF(21, 158), "mA", 8, true, range_colour(18));
        // Sockets for the leads: black common, red positive.
        for (int k = 0; k < 2; ++k) {
            const QPointF s = k == 0 ? QPointF(41, 211) : QPointF(98, 211);
            const QColor c = k == 0 ? QColor(30, 30, 34) : ink::red_plastic;
            ellipse_outlined(p, QRectF(s.x() - 8, s.y() - 8, 16, 16), QBrush(cylinder_across_x(QRectF(s.x() - 8, s.y() - 8, 16, 16), c)), 1.2);
            ellipse_outlined(p, QRectF(s.x() - 3.5, s.y() - 3.5, 7, 7), QBrush(QColor(12, 12, 14)), 0.8);
            centred_text(p, s + QPointF(0, 17), k == 0 ? "COM" : "+", k == 0 ? 8 : 11, true,
                         QColor(236, 236, 236));
        }
        centred_cjk_text(p, QPointF(70, 240), QStringLiteral("多用电表"), 8, true, QColor(230, 230, 230));
    });
    return keyed(img);
}

QImage multimeter_switch(int code) {
    const QImage img = painted(65, 64, [&](QPainter& p) {
        const QPointF c(32.5, 32);
        for (int k = 1; k <= 20; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(k == code ? QColor(255, 255, 255) : range_colour(k));
            p.drawEllipse(polar(c, 28.8, range_angle(k)), k == code ? 1.8 : 1.2, k == code ? 1.8 : 1.2);
        }
        range_knob(p, c, 24, std::clamp(code, 1, 20));
    });
    return flattened(img, PANEL);
}

QImage multimeter_screw(int turn) {
    return screw_picture(17, 16, QPointF(8.5, 8), 6.8, 18.0 * turn, QColor(200, 204, 212), PANEL);
}

// ---- probes and leads -------------------------------------------------------------------

QImage probe(bool red) {
    const QImage img = painted(81, 81, [&](QPainter& p) {
        // Drawn along +x from the tip, then turned to 45°: the red tip at the
        // bottom-left corner, the black tip at the bottom-right corner.
        p.translate(red ? QPointF(0.5, 80.5) : QPointF(80.5, 80.5));
        p.rotate(red ? -45 : -135);
        const QColor handle = red ? ink::red_plastic : QColor(44, 44, 50);
        // Steel point.
        QPainterPath tip;
        tip.moveTo(0, 0);
        tip.lineTo(5, -1.6);
        tip.lineTo(22, -1.8);
        tip.lineTo(22, 1.8);
        tip.lineTo(5, 1.6);
        tip.closeSubpath();
        fill_outlined(p, tip, QBrush(cylinder_across_y(QRectF(0, -2, 22, 4), ink::steel)), 0.9);
        // Finger guard, handle and the boot where the lead comes out.
        const QRectF guard(22, -8, 5, 16);
        fill_outlined(p, guard, 2, QBrush(cylinder_across_y(guard, handle)), 1.1);
        QPainterPath body;
        body.moveTo(27, -5.5);
        body.lineTo(92, -5);
        body.quadTo(97, -5, 98, -3.6);
        body.lineTo(98, 3.6);
        body.quadTo(97, 5, 92, 5);
        body.lineTo(27, 5.5);
        body.closeSubpath();
        fill_outlined(p, body, QBrush(cylinder_across_y(QRectF(27, -5.5, 71, 11), handle)), 1.2);
        p.setPen(QPen(darker(handle, 0.35), 1.0));
        for (double x = 34; x < 60; x += 4) p.drawLine(QPointF(x, -4.5), QPointF(x, 4.5));
        // The lead leaves the boot 4 to 5 px inside the picture's rear corner.
        const QRectF boot(97, -3, 11.5, 6);
        fill_outlined(p, boot, 1.5, QBrush(cylinder_across_y(boot, darker(handle, 0.15))), 1.0);
    });
    return keyed(img);
}

std::vector<Point> probe_lead_curve(bool red) {
    const std::vector<Point> head = red
        ? std::vector<Point>{{0, 0}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}
        : std::vector<Point>{{0, 0}, {-1, -1}, {-1, -1}, {-2, -1}, {-3, -1}, {-5, -1}};
    const std::vector<Point> tail = red ? std::vector<Point>{{-22, 85}, {-23, 85}, {-23, 86}}
                                        : std::vector<Point>{{-41, 82}, {-41, 83}, {-40, 83}};
    const int total = red ? 285 : 295;
    const int middle = total - static_cast<int>(head.size() + tail.size());
    const QPointF a(head.back().x, head.back().y), b(tail.front().x, tail.front().y);

    // The lead leaves the socket sideways, swings out (right for red, left
    // for black), and hangs down and back to the probe's rear end. The swing
    // (and, for black, a small rise first) is sized so that the curve reaches
    // exactly the extents the lead is known for.
    auto point = [&](double t, double swing, double rise) {
        const double x = a.x() + (b.x() - a.x()) * t + (red ? 1 : -1) * swing * std::sin(M_PI * t);
        const double ease = (1 - std::cos(M_PI * t)) / 2;
        const double y = a.y() + (b.y() - a.y()) * ease - rise * std::sin(M_PI * t) * (1 - t) * (1 - t);
        return QPointF(x, y);
    };
    auto extreme = [&](const std::function<double(double)>& f, bool want_max) {
        double best = want_max ? -1e9 : 1e9;
        for (int i = 0; i <= 2000; ++i) {
            const double v = f(i / 2000.0);
            best = want_max ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    auto solve = [&](const std::function<double(double)>& reach, double target) {
        double lo = 0, hi = 200;
        for (int it = 0; it < 60; ++it) {
            const double mid = (lo + hi) / 2;
            (reach(mid) < target ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    double rise = 0;
    if (!red)
        rise = solve([&](double r) { return -extreme([&](double t) { return point(t, 20, r).y(); }, false); },
                     2.8);
    const double swing =
        red ? solve([&](double s) { return extreme([&](double t) { return point(t, s, rise).x(); }, true); }, 45.2)
            : solve([&](double s) { return -extreme([&](double t) { return point(t, s, rise).x(); }, false); },
                    73.8);

    // Even spacing along the curve.
    const int dense = 6000;
    std::vector<QPointF> pts(dense + 1);
    std::vector<double> len(dense + 1, 0.0);
    for (int i = 0; i <= dense; ++i) {
        pts[i] = point(static_cast<double>(i) / dense, swing, rise);
        if (i > 0) len[i] = len[i - 1] + std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
    }
    std::vector<Point> out = head;
    int j = 0;
    for (int k = 1; k <= middle; ++k) {
        const double target = len[dense] * k / (middle + 1);
        while (j < dense && len[j + 1] < target) ++j;
        const double span = len[j + 1] - len[j];
        const double f = span > 0 ? (target - len[j]) / span : 0;
        const QPointF q = pts[j] + (pts[j + 1] - pts[j]) * f;
        out.push_back({static_cast<int>(std::lround(q.x())), static_cast<int>(std::lround(q.y()))});
    }
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// ---- the multimeter window ---------------------------------------------------------------

QImage multimeter_panel() {
    const QImage img = painted(420, 612, [&](QPainter& p) {
        fill_outlined(p, QRectF(2, 2, 416, 608), 26, QBrush(cylinder_across_x(QRectF(2, 2, 416, 608), HOLSTER)), 2);
        fill_outlined(p, QRectF(14, 12, 392, 588), 18, QBrush(PANEL), 1.6);
        // The window with both scales; its lower edge hides the needle's root.
        open_meter_window(p, QRectF(26, 22, 368, 212), 14, QRectF(0, 218, 420, 30), 2);
        multimeter_scales(p, QPointF(209, 256), 200, true);
        // Symbols: direct and alternating current, accuracy class.
        p.setPen(QPen(ink::scale_text, 1.6));
        p.drawLine(QPointF(44, 200), QPointF(62, 200));
        p.setPen(QPen(ink::scale_text, 1.3, Qt::DashLine));
        p.drawLine(QPointF(44, 205), QPointF(62, 205));
        centred_text(p, QPointF(86, 203), QStringLiteral("~"), 18, true);
        centred_text(p, QPointF(360, 203), "2.5", 12, false);
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 80), 5));
        p.drawLine(QPointF(44, 210), QPointF(84, 40));

        centred_cjk_text(p, QPointF(100, 300), QStringLiteral("多用电表"), 22, true, QColor(236, 236, 236));
        centred_cjk_text(p, QPointF(207, 330), QStringLiteral("机械调零"), 11, false, QColor(200, 200, 200));
        // The ohm-adjust knob: ribbed, with a white index.
        const QPointF kc(335, 371);
        centred_cjk_text(p, QPointF(335, 322), QStringLiteral("Ω调零"), 13, true, range_colour(3));
        QRadialGradient kg(kc + QPointF(-10, -12), 48);
        kg.setColorAt(0, QColor(110, 112, 122));
        kg.setColorAt(1, QColor(28, 28, 34));
        ellipse_outlined(p, QRectF(kc.x() - 33, kc.y() - 33, 66, 66), QBrush(kg), 1.5);
        p.setPen(QPen(QColor(20, 20, 24), 1.4));
        for (int k = 0; k < 36; ++k) p.drawLine(polar(kc, 29, k * 10), polar(kc, 33, k * 10));
        ellipse_outlined(p, QRectF(kc.x() - 22, kc.y() - 22, 44, 44), QBrush(QColor(58, 60, 68)), 1.2);
        p.setPen(QPen(QColor(250, 250, 250), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(kc, 8, -90), polar(kc, 20, -90));

        // Range group captions round the switch.
        centred_text(p, QPointF(210, 368), QStringLiteral("Ω"), 20, true, range_colour(3));
        centred_text(p, QPointF(336, 470), QStringLiteral("V~"), 18, true, range_colour(9));
        centred_text(p, QPointF(300, 584), "V", 18, true, range_colour(14));
        centred_text(p, QPointF(84, 470), "mA", 17, true, range_colour(18));
        // Sockets.
        for (int k = 0; k < 2; ++k) {
            const QPointF s = k == 0 ? QPointF(56, 556) : QPointF(364, 556);
            const QColor c = k == 0 ? QColor(30, 30, 34) : ink::red_plastic;
            const QRectF ring(s.x() - 18, s.y() - 18, 36, 36);
            ellipse_outlined(p, ring, QBrush(cylinder_across_x(ring, c)), 1.6);
            ellipse_outlined(p, QRectF(s.x() - 8, s.y() - 8, 16, 16), QBrush(QColor(12, 12, 14)), 1.0);
            centred_text(p, s + QPointF(0, 32), k == 0 ? "COM" : "+", k == 0 ? 14 : 20, true,
                         QColor(236, 236, 236));
        }
    });
    return flattened(img, QColor(240, 240, 240));
}

QImage panel_switch(int code) {
    const QImage img = painted(186, 186, [&](QPainter& p) {
        const QPointF c(93, 93);
        for (int k = 1; k <= 20; ++k) {
            const double a = range_angle(k);
            p.setPen(Qt::NoPen);
            p.setBrush(k == code ? QColor(255, 255, 255) : range_colour(k));
            p.drawEllipse(polar(c, 64, a), k == code ? 3.2 : 2.2, k == code ? 3.2 : 2.2);
            centred_text(p, polar(c, 79, a), RANGE_TEXT[k - 1], 10.5, k == code, range_colour(k));
        }
        range_knob(p, c, 56, std::clamp(code, 1, 20));
    });
    return flattened(img, PANEL);
}

QImage panel_screw(int turn) {
    return screw_picture(50, 50, QPointF(25, 25), 20, 18.0 * turn, QColor(196, 200, 208), PANEL);
}

}  // namespace vt::art
