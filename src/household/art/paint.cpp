#include "household/art/paint.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace vt::hart {

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void begin(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// The pixel's own colour at full strength (premultiplication undone).
QRgb unmultiplied(QRgb px) {
    const int a = qAlpha(px);
    return qRgb(std::min(255, qRed(px) * 255 / a), std::min(255, qGreen(px) * 255 / a),
                std::min(255, qBlue(px) * 255 / a));
}

}  // namespace

QImage keyed(const QImage& drawing) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qAlpha(in[x]) < 128) {
                o[x] = white;
                continue;
            }
            QRgb c = unmultiplied(in[x]);
            // White inside an object would let the board show through it.
            if ((c | 0xFF000000u) == white) c = qRgb(250, 250, 250);
            o[x] = c;
        }
    }
    return out;
}

QImage hardened(const QImage& drawing) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) o[x] = qAlpha(in[x]) < 128 ? 0u : (unmultiplied(in[x]) | 0xFF000000u);
    }
    return out;
}

QImage glow_layer(int w, int h, QPointF centre, double inner, double outer, const QColor& colour,
                  double strength) {
    QImage out = blank(w, h);
    strength = std::clamp(strength, 0.0, 1.0);
    for (int y = 0; y < h; ++y) {
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (d >= outer) continue;
            double a = strength;
            if (d > inner) {
                // Falls off quickly near the source and runs out flat: no visible rim.
                const double u = (d - inner) / std::max(1e-9, outer - inner);
                a *= (1 - u) * (1 - u) * (1 + u);
            }
            const int alpha = static_cast<int>(std::lround(a * 255));
            o[x] = qRgba(colour.red() * alpha / 255, colour.green() * alpha / 255, colour.blue() * alpha / 255, alpha);
        }
    }
    return out;
}

QImage keyed_in_glow(const QImage& drawing, const QImage& glow) {
    const QImage obj = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage both = glow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&both);
        p.drawImage(0, 0, obj);
    }
    const QImage lit = keyed(both);
    const QImage light = glow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(obj.size(), QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    constexpr int snap = 6;
    for (int y = 0; y < obj.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(obj.constScanLine(y));
        const QRgb* g = reinterpret_cast<const QRgb*>(light.constScanLine(y));
        const QRgb* l = reinterpret_cast<const QRgb*>(lit.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < obj.width(); ++x) {
            if (qAlpha(in[x]) >= 128) {
                o[x] = l[x];
                continue;
            }
            const int clear = 255 - qAlpha(g[x]);
            const int r = std::min(255, qRed(g[x]) + clear);
            const int gr = std::min(255, qGreen(g[x]) + clear);
            const int b = std::min(255, qBlue(g[x]) + clear);
            o[x] = std::min({r, gr, b}) >= 255 - snap ? white : qRgb(r, gr, b);
        }
    }
    return out;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
                  static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
                  static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}
QColor lighter(const QColor& c, double amount) { return mix(c, QColor(255, 255, 255), amount); }
QColor darker(const QColor& c, double amount) { return mix(c, QColor(0, 0, 0), amount); }

QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, lighter(base, spread));
    g.setColorAt(1.0, darker(base, spread));
    return g;
}

QLinearGradient left_lit(const QRectF& r, const QColor& base, double spread) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, lighter(base, spread));
    g.setColorAt(1.0, darker(base, spread));
    return g;
}

QLinearGradient cylinder_across_x(const QRectF& r, const QColor& base) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, darker(base, 0.3));
    g.setColorAt(0.3, lighter(base, 0.45));
    g.setColorAt(0.6, base);
    g.setColorAt(1.0, darker(base, 0.45));
    return g;
}

QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, darker(base, 0.25));
    g.setColorAt(0.28, lighter(base, 0.45));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, darker(base, 0.42));
    return g;
}

QPen outline_pen(double width, const QColor& colour) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline_width) {
    p.setBrush(brush);
    if (outline_width > 0)
        p.setPen(outline_pen(outline_width));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void fill_outlined(QPainter& p, const QRectF& r, double radius, const QBrush& brush, double outline_width) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    fill_outlined(p, path, brush, outline_width);
}

void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width) {
    QPainterPath path;
    path.addEllipse(r);
    fill_outlined(p, path, brush, outline_width);
}

void lead(QPainter& p, QPointF a, QPointF b) {
    p.save();
    QPen pen(ink::lead, 2);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void screw(QPainter& p, QPointF centre, double r, double slot_deg) {
    p.save();
    QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0.0, lighter(ink::steel, 0.6));
    g.setColorAt(0.6, ink::steel);
    g.setColorAt(1.0, darker(ink::steel, 0.35));
    ellipse_outlined(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), QBrush(g), std::max(0.7, r / 8));
    const double a = slot_deg * M_PI / 180.0;
    const QPointF d(std::cos(a) * r * 0.75, std::sin(a) * r * 0.75);
    QPen slot(darker(ink::steel, 0.65), std::max(1.0, r * 0.28));
    slot.setCapStyle(Qt::FlatCap);
    p.setPen(slot);
    p.drawLine(centre - d, centre + d);
    p.restore();
}

namespace {

void text_at(QPainter& p, QPointF centre, const QString& text, double px, bool bold, const QColor& colour,
             const QString& family) {
    p.save();
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(centre.x() - 200, centre.y() - 100, 400, 200), Qt::AlignCenter, text);
    p.restore();
}

}  // namespace

void centred_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold, const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Liberation Sans"));
}

void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold, const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Noto Sans CJK SC"));
}

}  // namespace vt::hart
