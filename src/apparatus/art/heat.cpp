// The wire-resistance test stand with its two clips, the heating flask with
// its thermometer, and the thermometer close-up scales.
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"

namespace vt::art {

namespace {
// Test stand: 5.8625 px per centimetre; clip 1 at its leftmost place (13)
// measures from x 49, so the rule's zero is there.
constexpr double PX_PER_CM = 5.8625;
constexpr double RULE_ZERO_X = 49;

const QColor LIQUID_RED(214, 32, 28);
}  // namespace

// ---- test stand ---------------------------------------------------------------------------

QImage test_stand_rail() {
    const QImage img = painted(578, 48, [&](QPainter& p) {
        // The board: a long wooden rule lying in front of the wire.
        block_base(p, 2, 576, 22, 38, 47, ink::wood, 6, 0.1, 0.22, 1.3, 1.5);
        // The rule: a cream strip with centimetre ticks and numbers every 10 cm.
        const QRectF rule(24, 24, 536, 13);
        fill_outlined(p, rule, 1, QBrush(QColor(246, 238, 208)), 1.0);
        for (int cm = 0; cm <= 86; ++cm) {
            const double x = RULE_ZERO_X + PX_PER_CM * cm;
            const double len = cm % 10 == 0 ? 7 : cm % 5 == 0 ? 5 : 3;
            p.setPen(QPen(ink::scale_text, cm % 10 == 0 ? 1.2 : 0.8));
            p.drawLine(QPointF(x, 24.5), QPointF(x, 24.5 + len));
            if (cm % 10 == 0 && cm > 0) centred_text(p, QPointF(x + (cm >= 10 ? 0 : 0), 33), QString::number(cm), 7.5, false);
        }
        centred_text(p, QPointF(RULE_ZERO_X, 33), "0", 7.5, false);
        centred_text(p, QPointF(36, 31), "cm", 7, false);
        // End blocks that hold the rule.
        for (double x : {2.0, 566.0}) {
            const QRectF block(x, 10, 10, 37);
            fill_outlined(p, block, 2, QBrush(cylinder_across_x(block, ink::bakelite)), 1.2);
        }
    });
    return keyed(img);
}

QImage test_stand_clip(int which) {
    const bool first = which == 1;
    const int w = first ? 36 : 40;
    const QImage img = painted(w, 48, [&](QPainter& p) {
        // A slide that rides on the rule, carrying a crocodile clip whose jaws
        // bite the wire at y 17 (clip 1 at its right edge x 35, clip 2 at its
        // left x 8) and the terminal post for the circuit's wire.
        const QRectF saddle = first ? QRectF(2, 22, 31, 25) : QRectF(7, 22, 31, 25);
        fill_outlined(p, saddle, 3, QBrush(cylinder_across_x(saddle, QColor(96, 102, 114))), 1.2);
        p.setPen(QPen(QColor(60, 64, 72), 1.2));
        p.drawLine(QPointF(saddle.left() + 2, 38), QPointF(saddle.right() - 2, 38));
        // The reading edge: a red index where the length is measured from.
        const double index_x = first ? 35.2 : 7.0;
        QPolygonF mark({QPointF(index_x, 36), QPointF(index_x + (first ? -6 : 6), 42), QPointF(index_x, 47)});
        p.setPen(outline_pen(0.8));
        p.setBrush(QColor(230, 40, 30));
        p.drawPolygon(mark);
        // Crocodile jaws, drawn for clip 1 and mirrored for clip 2.
        p.save();
        if (!first) {
            p.translate(w, 0);
            p.scale(-1, 1);
        }
        const double tip = first ? 35.9 : w - 7.1;
        QPainterPath upper;
        upper.moveTo(4, 9);
        upper.cubicTo(14, 6, 26, 9, tip, 15.6);
        upper.lineTo(tip - 10, 16.4);
        upper.lineTo(6, 15.5);
        upper.closeSubpath();
        QPainterPath lower;
        lower.moveTo(4, 25);
        lower.cubicTo(14, 27, 26, 24, tip, 18.4);
        lower.lineTo(tip - 10, 17.6);
        lower.lineTo(6, 18.5);
        lower.closeSubpath();
        const QBrush jaw(cylinder_across_y(QRectF(0, 8, 40, 18), QColor(200, 206, 216)));
        fill_outlined(p, lower, jaw, 1.1);
        fill_outlined(p, upper, jaw, 1.1);
        p.setPen(QPen(QColor(70, 74, 84), 0.9));
        for (double x = tip - 9; x < tip - 1; x += 2.2) {
            p.drawLine(QPointF(x, 16.1), QPointF(x + 1.1, 17));
            p.drawLine(QPointF(x, 17.9), QPointF(x + 1.1, 17));
        }
        // The jaws close on the wire right at its end.
        const QRectF bite(tip - 7, 15.8, 7, 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 74, 84));
        p.drawRect(bite);
        p.restore();
        binding_post(p, QPointF(first ? 17 : 26, 17), first ? Cap::Red : Cap::Black, 7);
    });
    return keyed(img);
}

// ---- heating flask --------------------------------------------------------------------------

QImage heating_flask() {
    const QImage img = painted(120, 416, [&](QPainter& p) {
        // Wooden base with a name plate (the resistance is written on it).
        block_base(p, 6, 114, 366, 377, 414, ink::wood, 10, 0.1, 0.12, 1.3);
        const QRectF plate(22, 380, 80, 28);
        fill_outlined(p, plate, 2, QBrush(QColor(250, 247, 232)), 1.2);

        // Flask: neck and round bulb of thin glass, with the liquid inside.
        QPainterPath glass;
        glass.addEllipse(QPointF(60, 318), 54, 52);
        QPainterPath neck;
        neck.addRect(QRectF(41, 234, 38, 50));
        glass = glass.united(neck);
        fill_outlined(p, glass, QBrush(QColor(228, 240, 246)), 1.4);
        p.save();
        p.setClipPath(glass);
        QLinearGradient lg(QPointF(0, 292), QPointF(0, 372));
        lg.setColorAt(0, QColor(252, 236, 168));
        lg.setColorAt(1, QColor(236, 206, 120));
        p.fillRect(QRectF(0, 292, 120, 90), lg);
        p.setPen(QPen(QColor(200, 170, 90), 1.2));
        p.drawLine(QPointF(0, 292), QPointF(120, 292));
        p.restore();
        // Heater: leads from the posts down to a coil in the liquid.
        p.setPen(QPen(QColor(120, 124, 132), 2));
        p.drawLine(QPointF(40, 236), QPointF(44, 330));
        p.drawLine(QPointF(80, 236), QPointF(76, 330));
        QPainterPath coil;
        for (int k = 0; k <= 64; ++k) {
            const double f = k / 64.0;
            const QPointF q(44 + 32 * f, 334 + 5 * std::sin(f * 8 * 2 * M_PI));
            if (k == 0) coil.moveTo(q); else coil.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 70, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(coil);
        p.setPen(QPen(QColor(250, 250, 250, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(14, 274, 92, 88), 120 * 16, 50 * 16);
        p.setPen(outline_pen(1.4));
        p.drawPath(glass);

        // Thermometer: a glass tube whose bore (x 58 .. 61) takes the liquid
        // column drawn over it; 2 px per degree, 0 °C at row 207.
        const QRectF tube(53, 20, 14, 286);
        fill_outlined(p, tube, 7, QBrush(cylinder_across_x(tube, QColor(222, 234, 240))), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(238, 242, 246));
        p.drawRect(QRectF(58, 26, 4, 183));
        p.setBrush(LIQUID_RED);
        p.drawRect(QRectF(58, 207, 4, 96));
        ellipse_outlined(p, QRectF(53, 294, 14, 22), QBrush(cylinder_across_x(QRectF(53, 294, 14, 22), LIQUID_RED)), 1.1);
        // Scale beside the tube, with the numbers to the left (the close-up
        // callout sits to the right).
        for (int t = 0; t <= 86; t += 2) {
            const double y = 207.5 - 2 * t;
            const double len = t % 10 == 0 ? 8 : 4;
            p.setPen(QPen(ink::scale_text, t % 10 == 0 ? 1.1 : 0.8));
            p.drawLine(QPointF(52 - len, y), QPointF(52, y));
            if (t % 20 == 0) centred_text(p, QPointF(35, y), QString::number(t), 9, true);
        }
        centred_text(p, QPointF(36, 28), QStringLiteral("°C"), 10, true);

        // Rubber stopper with the heater's two posts.
        QPainterPath stopper;
        stopper.addPolygon(QPolygonF({QPointF(27, 212), QPointF(93, 212), QPointF(86, 242), QPointF(34, 242)}));
        stopper.closeSubpath();
        fill_outlined(p, stopper, QBrush(top_lit(QRectF(27, 212, 66, 30), QColor(150, 60, 48), 0.15)), 1.3);
        // The tube passes in front of the stopper.
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(cylinder_across_x(QRectF(53, 210, 14, 34), QColor(222, 234, 240))));
        p.drawRect(QRectF(53.6, 210, 12.8, 34));
        p.setBrush(LIQUID_RED);
        p.drawRect(QRectF(58, 210, 4, 34));
        binding_post(p, QPointF(40, 225), Cap::Red, 7);
        binding_post(p, QPointF(80, 225), Cap::Black, 7);
    });
    return keyed(img);
}

QImage flask_liquid() {
    QImage img(4, 2, QImage::Format_RGB32);
    const QRgb shades[4] = {qRgb(150, 16, 14), qRgb(236, 70, 60), qRgb(214, 32, 28), qRgb(140, 12, 10)};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) img.setPixel(x, y, shades[x]);
    return img;
}

// ---- thermometer close-up ---------------------------------------------------------------------

QImage thermometer_scale(int band_base) {
    const QImage img = painted(65, 150, [&](QPainter& p) {
        // Magnified tube: the bore x 25 .. 39 takes the liquid slice; band base at
        // row 124, 10 rows per degree.
        const QRectF tube(21, -4, 23, 160);
        fill_outlined(p, tube, 4, QBrush(cylinder_across_x(tube, QColor(214, 228, 236))), 1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 244, 248));
        p.drawRect(QRectF(25, -1, 15, 152));
        for (int tenth = 0; tenth <= 125; tenth += 5) {
            const double y = 124.5 - tenth;
            const bool whole = tenth % 10 == 0;
            const double len = whole ? 7 : 4;
            p.setPen(QPen(ink::scale_text, whole ? 1.2 : 0.9));
            p.drawLine(QPointF(20 - len, y), QPointF(20, y));
            p.drawLine(QPointF(45, y), QPointF(45 + len, y));
            if (tenth % 20 == 0)
                centred_text(p, QPointF(57, y), QString::number(band_base + tenth / 10), 10, true);
        }
        centred_text(p, QPointF(8, 142), QStringLiteral("°C"), 9, true);
    });
    return flattened(img, QColor(255, 255, 255));
}

QImage thermometer_slice() {
    QImage img(15, 1, QImage::Format_RGB32);
    for (int x = 0; x < 15; ++x) {
        const double f = x / 14.0;
        // Round column: dark rim, highlight a third across.
        const double light = f < 0.33 ? f / 0.33 : (1 - f) / 0.67;
        img.setPixel(x, 0, qRgb(static_cast<int>(150 + 100 * light), static_cast<int>(14 + 80 * light * light),
                                static_cast<int>(12 + 70 * light * light)));
    }
    return img;
}

}  // namespace vt::art
