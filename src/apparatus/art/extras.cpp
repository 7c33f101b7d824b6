// Small pictures: the zeroing marker and the colour strip; the resistance-box
// window: its knobs and the panel they sit on.
#include <QTransform>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"

namespace vt::art {

QImage zeroing_marker() {
    // A red dot, its corners left white.
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            if (!corner) img.setPixel(x, y, qRgb(230, 0, 0));
        }
    return img;
}

QImage colour_strip() {
    // Thirteen clean swatches of 10×24, black first: the colours the colour
    // bars can give to wires, notes, arrows and pen strokes.
    static const QRgb swatches[13] = {
        qRgb(0, 0, 0),       qRgb(128, 128, 128), qRgb(230, 0, 0),   qRgb(255, 128, 0),
        qRgb(240, 200, 0),   qRgb(0, 170, 0),     qRgb(0, 96, 0),    qRgb(0, 176, 208),
        qRgb(0, 64, 255),    qRgb(0, 0, 128),     qRgb(136, 0, 200), qRgb(230, 0, 160),
        qRgb(140, 80, 30)};
    QImage img(130, 24, QImage::Format_RGB32);
    for (int x = 0; x < 130; ++x)
        for (int y = 0; y < 24; ++y) img.setPixel(x, y, swatches[x / 10]);
    return img;
}

QImage resistance_knob(int digit) {
    const QImage img = painted(100, 100, [&](QPainter& p) {
        const QPointF c(49.5, 51.5);
        // A black knob with a knurled rim; the ten digits stand round it with
        // their tops towards the centre, so the chosen digit reads upright at the
        // bottom, where the white index points at it.
        QRadialGradient g(c + QPointF(-12, -14), 62);
        g.setColorAt(0, QColor(92, 94, 104));
        g.setColorAt(1, QColor(22, 22, 28));
        ellipse_outlined(p, QRectF(c.x() - 47, c.y() - 47, 94, 94), QBrush(g), 1.5);
        p.setPen(QPen(QColor(14, 14, 18), 1.2));
        for (int k = 0; k < 60; ++k) p.drawLine(polar(c, 44, k * 6), polar(c, 47, k * 6));
        // Central cap.
        QRadialGradient cg(c + QPointF(-6, -8), 30);
        cg.setColorAt(0, QColor(120, 122, 132));
        cg.setColorAt(1, QColor(44, 44, 52));
        ellipse_outlined(p, QRectF(c.x() - 24, c.y() - 24, 48, 48), QBrush(cg), 1.2);
        for (int pos = 0; pos < 10; ++pos) {
            const int d = (digit + pos) % 10;
            // Position 0 is straight below; positions run counter-clockwise on screen.
            const double screen_deg = 90 - 36 * pos;
            const QPointF at = polar(c, 36, screen_deg);
            p.save();
            p.translate(at);
            p.rotate(screen_deg - 90);
            centred_text(p, QPointF(0, 0), QString::number(d), 15, true, QColor(255, 255, 255));
            p.restore();
        }
        // Index mark under the bottom digit.
        QPolygonF index({QPointF(c.x(), c.y() + 44.5), QPointF(c.x() - 4, c.y() + 48.2),
                         QPointF(c.x() + 4, c.y() + 48.2)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(index);
    });
    return keyed(img, qRgb(4, 0, 0));
}

QImage resistance_box_panel() {
    // The black top panel of the box as the window shows it: a cream skirt
    // with ten division marks under each knob, a red index below it at the
    // digit that is read, the knob's weight under the index, the two binding
    // posts and the name plate.
    const QImage img = painted(500, 330, [&](QPainter& p) {
        const QRectF panel(0, 0, 500, 330);
        p.fillRect(panel, QBrush(top_lit(panel, QColor(54, 56, 64), 0.1)));
        p.setPen(QPen(QColor(86, 88, 98), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(panel.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(30, 30, 36), 1.2));
        p.drawRect(panel.adjusted(4, 4, -4, -4));
        struct Knob { QPointF centre; const char* weight; };
        // Ring centres of the knobs, the tenths and units in front.
        const Knob knobs[5] = {{{165, 238}, "×0.1"}, {{331, 238}, "×1"}, {{82, 74}, "×10"},
                               {{248, 74}, "×100"}, {{416, 74}, "×1000"}};
        for (const Knob& k : knobs) {
            // The knob pictures are centred half a pixel left of the ring centre.
            const QPointF c = k.centre + QPointF(0.5, -0.5);
            QRadialGradient shade(c, 56);
            shade.setColorAt(0.8, QColor(0, 0, 0, 90));
            shade.setColorAt(1, QColor(0, 0, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            p.drawEllipse(c, 56, 56);
            ellipse_outlined(p, QRectF(c.x() - 52, c.y() - 52, 104, 104), QBrush(QColor(226, 222, 208)), 1.2);
            p.setPen(QPen(QColor(70, 66, 60), 1.2));
            for (int d = 0; d < 10; ++d) p.drawLine(polar(c, 48.5, 90 + 36 * d), polar(c, 52, 90 + 36 * d));
            // The index at the bottom of the skirt, pointing up at the digit read.
            QPolygonF index({QPointF(c.x(), c.y() + 47), QPointF(c.x() - 5.5, c.y() + 57.5),
                             QPointF(c.x() + 5.5, c.y() + 57.5)});
            p.setPen(QPen(QColor(120, 10, 10), 1));
            p.setBrush(QColor(220, 30, 30));
            p.drawPolygon(index);
            centred_text(p, QPointF(c.x(), c.y() + 69), QString::fromUtf8(k.weight), 15, true, QColor(236, 232, 218));
        }
        binding_post(p, QPointF(50, 236), Cap::Red, 13);
        binding_post(p, QPointF(450, 236), Cap::Black, 13);
        const QRectF plate(207, 290, 84, 28);
        fill_outlined(p, plate, 3, QBrush(QColor(240, 230, 196)), 1.2);
        centred_cjk_text(p, plate.center() + QPointF(0, 0.5), QStringLiteral("电阻箱"), 17, true, QColor(60, 40, 20));
        centred_text(p, QPointF(249, 238), QStringLiteral("Ω"), 30, true, QColor(236, 232, 218));
    });
    return flattened(img, QColor(54, 56, 64));
}

}  // namespace vt::art
