// The mains test pen held in a right hand. Held correctly, a finger rests on
// the metal cap at the pen's end, so the current through the neon lamp can
// close through the body and the lamp glows on a live conductor; held wrongly,
// the fingers grip the clear barrel only and the lamp never glows.
//
// The scene is drawn in the pen's own frame: x runs along the pen from its
// tip (0) to its end cap (about 104), y across it. Each picture places that
// frame with its own tip, angle and scale.
#include <QPolygonF>
#include <cmath>

#include "household/art/builders.h"
#include "household/art/paint.h"

namespace vt::hart {
namespace {

constexpr double kPenEnd = 104;
constexpr double kNeonFrom = 42, kNeonTo = 58;

void pen_body(QPainter& p, bool lit) {
    // Screwdriver blade and the insulating sleeve.
    QPainterPath blade;
    blade.moveTo(0, -1.2);
    blade.lineTo(5, -2);
    blade.lineTo(24, -2);
    blade.lineTo(24, 2);
    blade.lineTo(5, 2);
    blade.lineTo(0, 1.2);
    blade.closeSubpath();
    fill_outlined(p, blade, QBrush(cylinder_across_y(QRectF(0, -2, 24, 4), ink::steel)), 0.8);
    const QRectF sleeve(18, -4.2, 18, 8.4);
    fill_outlined(p, sleeve, 2, QBrush(cylinder_across_y(sleeve, QColor(200, 40, 40))), 0.9);
    // The clear barrel with the neon lamp, the resistor and the spring inside.
    const QRectF barrel(34, -5.5, 62, 11);
    fill_outlined(p, barrel, 3, QBrush(cylinder_across_y(barrel, QColor(214, 232, 236))), 1.0);
    const QRectF neon(kNeonFrom, -3, kNeonTo - kNeonFrom, 6);
    QLinearGradient g(neon.topLeft(), neon.bottomLeft());
    const QColor gas = lit ? QColor(255, 90, 20) : QColor(200, 176, 176);
    g.setColorAt(0.0, lighter(gas, 0.5));
    g.setColorAt(0.5, gas);
    g.setColorAt(1.0, darker(gas, 0.2));
    fill_outlined(p, neon, 3, QBrush(g), 0.7);
    p.setPen(QPen(lit ? QColor(255, 230, 120) : QColor(120, 110, 110), 1.2));
    p.drawLine(QPointF(kNeonFrom + 3, 0), QPointF(kNeonFrom + 7, 0));
    p.drawLine(QPointF(kNeonTo - 7, 0), QPointF(kNeonTo - 3, 0));
    const QRectF resistor(60, -2.2, 14, 4.4);
    fill_outlined(p, resistor, 1.5, QBrush(QColor(70, 110, 170)), 0.6);
    p.setPen(QPen(QColor(150, 150, 156), 0.9));
    for (double x = 76; x < 93; x += 2.2) p.drawLine(QPointF(x, -3.2), QPointF(x + 1.2, 3.2));
    // The metal end cap with its pocket clip.
    const QRectF cap(94, -5.8, kPenEnd - 94, 11.6);
    fill_outlined(p, cap, 2.5, QBrush(cylinder_across_y(cap, QColor(200, 204, 210))), 1.0);
    QPainterPath clip;
    clip.moveTo(100, -5.8);
    clip.lineTo(72, -7.4);
    clip.quadTo(70, -7.6, 70.5, -6);
    clip.lineTo(100, -4);
    fill_outlined(p, clip, QBrush(QColor(190, 194, 200)), 0.8);
}

// The hand, drawn in two layers round the pen: what lies behind it (palm,
// the finger under the barrel) and what lies over it (thumb, fingers, the
// index finger on the cap). Right grip: thumb and middle finger on the
// barrel's upper part, the index finger's tip pressing the end cap. Wrong grip:
// the fist round the middle of the barrel, the end cap free.
void hand_behind(QPainter& p, Grip grip) {
    const QBrush skin(ink::skin);
    const double wx = grip == Grip::Right ? 140 : 104;
    // The shirt's cuff at the wrist.
    QPainterPath cuff;
    cuff.moveTo(wx, 30);
    cuff.lineTo(wx + 26, 36);
    cuff.lineTo(wx + 30, -10);
    cuff.lineTo(wx + 4, -10);
    cuff.closeSubpath();
    fill_outlined(p, cuff, QBrush(QColor(70, 110, 170)), 1.1);
    QPainterPath palm;
    if (grip == Grip::Right) {
        palm.moveTo(86, 4);
        palm.cubicTo(92, 30, 124, 40, 146, 28);
        palm.lineTo(150, -6);
        palm.cubicTo(136, -18, 112, -16, 100, -8);
    } else {
        palm.moveTo(40, 6);
        palm.cubicTo(48, 34, 86, 42, 108, 30);
        palm.lineTo(112, 4);
        palm.cubicTo(100, -2, 80, -2, 66, 0);
    }
    palm.closeSubpath();
    fill_outlined(p, palm, skin, 1.1);
    if (grip == Grip::Right) fill_outlined(p, QRectF(68, 2, 30, 10), 5, skin, 1.1);  // middle finger under the barrel
}

void hand_over(QPainter& p, Grip grip) {
    const QBrush skin(ink::skin);
    const QPen crease(ink::skin_shade, 1);
    if (grip == Grip::Right) {
        fill_outlined(p, QRectF(72, -15, 28, 10), 5, skin, 1.1);  // thumb
        QPainterPath index;
        index.moveTo(138, -20);
        index.cubicTo(124, -25, 110, -17, 102, -7);
        index.cubicTo(99, -2, 100, 4, 105, 5);
        index.cubicTo(114, 4, 124, -3, 140, -4);
        index.closeSubpath();
        fill_outlined(p, index, skin, 1.1);
        p.setPen(crease);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(101.5, -4.5, 6, 7), 100 * 16, 160 * 16);  // the nail on the cap
        p.drawLine(QPointF(118, -16), QPointF(117, -10));
        p.drawLine(QPointF(80, -13), QPointF(80, -7));
    } else {
        for (int k = 0; k < 3; ++k) fill_outlined(p, QRectF(36 + 9.5 * k, -8, 9.5, 22), 4.7, skin, 1.1);
        fill_outlined(p, QRectF(44, -17, 32, 10), 5, skin, 1.1);  // thumb over the fingers
        p.setPen(crease);
        p.drawLine(QPointF(54, -15), QPointF(54, -9));
    }
}

struct Placement {
    QPointF tip;   // where the pen's tip is drawn
    double angle;  // of the pen above the horizontal, degrees
    double scale;
};

void scene(QPainter& p, Grip grip, bool lit, const Placement& at) {
    p.save();
    p.translate(at.tip);
    p.rotate(-at.angle);
    p.scale(at.scale, at.scale);
    hand_behind(p, grip);
    pen_body(p, lit && grip == Grip::Right);
    hand_over(p, grip);
    p.restore();
}

QImage scene_picture(int w, int h, Grip grip, bool lit, const Placement& at, bool keyed_on_white) {
    const QImage img = painted(w, h, [&](QPainter& p) {
        scene(p, grip, lit, at);
    });
    if (!(lit && grip == Grip::Right)) return keyed_on_white ? keyed(img) : hardened(img);
    // The lamp's glow round the neon window.
    const double mid = (kNeonFrom + kNeonTo) / 2 * at.scale;
    const double a = at.angle * M_PI / 180;
    const QPointF centre = at.tip + QPointF(std::cos(a) * mid, -std::sin(a) * mid);
    const QImage glow = glow_layer(w, h, centre, 4 * at.scale, 22 * at.scale, QColor(255, 120, 40), 0.6);
    if (keyed_on_white) return keyed_in_glow(img, glow);
    QImage both = glow.copy();
    QPainter q(&both);
    q.drawImage(0, 0, img);
    q.end();
    return hardened(both);
}

// Where the pen sits in each picture.
constexpr Placement kCursorPlacement{{3, 118}, 50, 0.68};
constexpr Placement kBigPlacement{{8, 226}, 64, 1.0};
constexpr Placement kGripPlacement{{6, 110}, 47, 0.58};
constexpr Placement kSmallPlacement{{1, 30}, 50, 0.62};

}  // namespace

TestPenPictures test_pen(Grip grip, bool lit) {
    TestPenPictures out;
    out.cursor = {scene_picture(128, 128, grip, lit, kCursorPlacement, false), PEN_CURSOR_HOT_SPOT};
    out.big = scene_picture(124, 232, grip, lit, kBigPlacement, true);
    // The small pointer shows the pen alone, its lamp lit or not; a wrong grip
    // is marked with a small red cross.
    const QImage small = painted(32, 32, [&](QPainter& p) {
        p.save();
        p.translate(kSmallPlacement.tip);
        p.rotate(-kSmallPlacement.angle);
        p.scale(kSmallPlacement.scale, kSmallPlacement.scale);
        pen_body(p, lit && grip == Grip::Right);
        p.restore();
        if (grip == Grip::Wrong) {
            p.setPen(QPen(QColor(220, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(22, 22), QPointF(30, 30));
            p.drawLine(QPointF(30, 22), QPointF(22, 30));
        }
    });
    out.small_cursor = {hardened(small), QPoint(1, 30)};
    return out;
}

QImage grip_picture(Grip grip) {
    const QImage img = painted(124, 116, [&](QPainter& p) {
        scene(p, grip, false, kGripPlacement);
        // A mark a pupil reads at once: a green tick for the right grip, a red cross for the wrong one.
        if (grip == Grip::Right) {
            p.setPen(QPen(QColor(20, 150, 50), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(92, 96), QPointF(100, 104), QPointF(116, 86)}));
        } else {
            p.setPen(QPen(QColor(220, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(94, 86), QPointF(114, 106));
            p.drawLine(QPointF(114, 86), QPointF(94, 106));
        }
    });
    return keyed(img);
}

}  // namespace vt::hart
