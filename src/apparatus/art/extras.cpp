// Small pictures: the zeroing marker, the colour strip and the
// resistance-box knobs.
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
    QImage img = blank(100, 100);
    QPainter p;
    begin(p, img);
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
    p.end();
    return keyed(img, qRgb(4, 0, 0));
}

}  // namespace vt::art
