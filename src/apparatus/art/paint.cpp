#include "apparatus/art/paint.h"

#include <QFont>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace vt::art {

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

QImage keyed(const QImage& drawing, QRgb key) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb key_rgb = key | 0xFF000000u;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = in[x];
            const int a = qAlpha(px);
            if (a < 128) {
                o[x] = key_rgb;
                continue;
            }
            // Undo the premultiplication: the pixel shows its object's own colour.
            int r = std::min(255, qRed(px) * 255 / a);
            int g = std::min(255, qGreen(px) * 255 / a);
            int b = std::min(255, qBlue(px) * 255 / a);
            QRgb c = qRgb(r, g, b);
            if (c == key_rgb) {
                // Inside an object the key colour would show the work area through it.
                r = r >= 5 ? r - 5 : r + 5;
                g = g >= 5 ? g - 5 : g + 5;
                b = b >= 5 ? b - 5 : b + 5;
                c = qRgb(r, g, b);
            }
            o[x] = c;
        }
    }
    return out;
}

QImage glow_layer(int w, int h, const Glow& glow) {
    QImage out = blank(w, h);
    const double cx = glow.centre.x(), cy = glow.centre.y();
    const double strength = std::clamp(glow.strength, 0.0, 1.0);
    for (int y = 0; y < h; ++y) {
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            double a = strength;
            if (d > glow.inner) {
                // Distance from the centre to the outer ellipse in this direction.
                const double c = d > 0 ? dx / d : 1, s = d > 0 ? dy / d : 0;
                const double rim = 1.0 / std::sqrt(c * c / (glow.outer_x * glow.outer_x) +
                                                   s * s / (glow.outer_y * glow.outer_y));
                if (d >= rim) continue;
                // Falls off quickly near the source and runs out flat, so
                // the glow has no visible rim.
                const double u = (d - glow.inner) / std::max(1e-9, rim - glow.inner);
                a *= (1 - u) * (1 - u) * (1 + u);
            }
            const int alpha = static_cast<int>(std::lround(a * 255));
            o[x] = qRgba(glow.colour.red() * alpha / 255, glow.colour.green() * alpha / 255,
                         glow.colour.blue() * alpha / 255, alpha);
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
    const QRgb key = qRgb(255, 255, 255);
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
            // The glow alone, over white (premultiplied: add the uncovered white).
            const int clear = 255 - qAlpha(g[x]);
            const int r = std::min(255, qRed(g[x]) + clear);
            const int gr = std::min(255, qGreen(g[x]) + clear);
            const int b = std::min(255, qBlue(g[x]) + clear);
            o[x] = std::min({r, gr, b}) >= 255 - GLOW_SNAP ? key : qRgb(r, gr, b);
        }
    }
    return out;
}

QImage flattened(const QImage& drawing, const QColor& background) {
    QImage out(drawing.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, drawing);
    p.end();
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

QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, darker(base, 0.25));
    g.setColorAt(0.28, lighter(base, 0.45));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, darker(base, 0.42));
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

QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, lighter(base, spread));
    g.setColorAt(1.0, darker(base, spread));
    return g;
}

QPen outline_pen(double width, const QColor& colour) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush,
                   double outline_width) {
    p.setBrush(brush);
    if (outline_width > 0)
        p.setPen(outline_pen(outline_width));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void fill_outlined(QPainter& p, const QRectF& r, double radius, const QBrush& brush,
                   double outline_width) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    fill_outlined(p, path, brush, outline_width);
}

void block_base(QPainter& p, double left, double right, double top, double front, double bottom,
                const QColor& colour, double inset, double top_spread, double front_darken,
                double outline_width, double front_radius) {
    QPainterPath face;
    face.addPolygon(QPolygonF({QPointF(left + inset, top), QPointF(right - inset, top),
                               QPointF(right, front), QPointF(left, front)}));
    face.closeSubpath();
    fill_outlined(p, face,
                  QBrush(top_lit(QRectF(left, top, right - left, front - top), colour, top_spread)),
                  outline_width);
    fill_outlined(p, QRectF(left, front, right - left, bottom - front), front_radius,
                  QBrush(darker(colour, front_darken)), outline_width);
}

void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width) {
    QPainterPath path;
    path.addEllipse(r);
    fill_outlined(p, path, brush, outline_width);
}

void binding_post(QPainter& p, QPointF at, Cap cap, double r) {
    p.save();
    const double nut_r = r * 1.12;
    // Brass nut below the cap: a hexagon seen a little from above.
    QPolygonF hex;
    for (int k = 0; k < 6; ++k) {
        const double a = (60.0 * k + 30.0) * M_PI / 180.0;
        hex << QPointF(at.x() + nut_r * std::cos(a), at.y() + r * 0.55 + nut_r * 0.55 * std::sin(a));
    }
    QPainterPath nut;
    nut.addPolygon(hex);
    nut.closeSubpath();
    QRectF nut_box = hex.boundingRect();
    nut_box.setBottom(nut_box.bottom() + r * 0.5);
    QPainterPath nut_body;
    nut_body.addRect(QRectF(at.x() - nut_r * 0.87, at.y() + r * 0.55, nut_r * 1.74, r * 0.5));
    fill_outlined(p, nut_body.united(nut), QBrush(cylinder_across_x(nut_box, ink::brass)), 1.0);

    // The knurled cap: a short upright cylinder whose top is a flat ellipse.
    QColor base = cap == Cap::Red ? ink::red_plastic : cap == Cap::Black ? ink::bakelite : ink::brass;
    const QRectF side(at.x() - r, at.y() - r * 0.35, 2 * r, r * 0.95);
    QPainterPath body;
    body.addRoundedRect(side, r * 0.25, r * 0.25);
    fill_outlined(p, body, QBrush(cylinder_across_x(side, base)), 1.1);
    // Knurling: fine vertical ridges on the cap's side.
    p.setPen(QPen(darker(base, 0.35), 0.8));
    for (double x = side.left() + 2.0; x < side.right() - 1.0; x += 2.2)
        p.drawLine(QPointF(x, side.top() + 2.0), QPointF(x, side.bottom() - 1.5));
    const QRectF top(at.x() - r, at.y() - r * 0.62, 2 * r, r * 0.62 * 2 * 0.78);
    QRadialGradient tg(at + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    tg.setColorAt(0.0, lighter(base, 0.5));
    tg.setColorAt(1.0, base);
    ellipse_outlined(p, top.translated(0, r * 0.05), QBrush(tg), 1.1);
    // The hole through which the wire passes marks the terminal point.
    p.setPen(Qt::NoPen);
    p.setBrush(darker(base, 0.6));
    p.drawEllipse(at, r * 0.28, r * 0.2);
    p.restore();
}

void slotted_screw(QPainter& p, QPointF centre, double r, double slot_deg, const QColor& metal) {
    p.save();
    QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0.0, lighter(metal, 0.6));
    g.setColorAt(0.6, metal);
    g.setColorAt(1.0, darker(metal, 0.35));
    ellipse_outlined(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), QBrush(g),
                     std::max(0.8, r / 10));
    const double a = slot_deg * M_PI / 180.0;
    const QPointF d(std::cos(a) * r * 0.78, std::sin(a) * r * 0.78);
    QPen slot(darker(metal, 0.65), std::max(1.2, r * 0.26));
    slot.setCapStyle(Qt::FlatCap);
    p.setPen(slot);
    p.drawLine(centre - d, centre + d);
    p.restore();
}

static void text_at(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
                    const QColor& colour, const QString& family) {
    p.save();
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(colour);
    const QRectF box(centre.x() - 200, centre.y() - 100, 400, 200);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QImage screw_picture(int w, int h, QPointF centre, double r, double slot_deg, const QColor& metal,
                     const QColor& background) {
    QImage img = blank(w, h);
    QPainter p;
    begin(p, img);
    slotted_screw(p, centre, r, slot_deg, metal);
    p.end();
    return flattened(img, background);
}

void centred_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
                  const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Liberation Sans"));
}

void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
                      const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Noto Sans CJK SC"));
}

void polarity_sign(QPainter& p, QPointF c, bool plus, double size, const QColor& colour,
                   double width) {
    p.save();
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double h = size / 2;
    p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
    if (plus) p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
    p.restore();
}

QPointF polar(QPointF centre, double radius, double screen_deg) {
    const double a = screen_deg * M_PI / 180.0;
    return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
}

}  // namespace vt::art
