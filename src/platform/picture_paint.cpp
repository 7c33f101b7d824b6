/*
 * Paints the labs' pictures with Qt and turns them into finished images. A picture is painted
 * antialiased on a transparent premultiplied canvas made by `blank` and `begin`, then finished by
 * one step: `keyed` gives an opaque image on a key colour, `hardened` one that keeps crisp
 * transparency, `keyed_in_glow` a drawing set in a `glow_layer`, and `flattened` one over a solid
 * colour. The colour, gradient, outline and caption helpers work on a caller's painter.
 * `slotted_screw` and the captions save and restore that painter, while the fill helpers leave
 * their brush and pen set.
 */
#include "platform/picture_paint.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace vt::paint {

inline namespace kit {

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
    // Only pixels with an alpha of at least 128 reach here, so `a` is never zero. Each channel is
    // scaled back up by its coverage: red 100 at alpha 200 becomes 100 * 255 / 200 = 127. The
    // `min` caps any channel that exceeds its alpha at 255.
    const int a = qAlpha(px);
    return qRgb(std::min(255, qRed(px) * 255 / a), std::min(255, qGreen(px) * 255 / a),
                std::min(255, qBlue(px) * 255 / a));
}

}  // namespace

QImage keyed(const QImage& drawing, QRgb key) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb key_rgb = key | 0xFF000000u;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // A pixel under half covered becomes background, whatever its colour, so antialiased
            // fringes never blend with the key.
            if (qAlpha(in[x]) < 128) {
                o[x] = key_rgb;
                continue;
            }
            QRgb c = unmultiplied(in[x]);
            if (c == key_rgb) {
                // Inside an object the key colour would show the work area through it.
                const auto off = [](int v) { return v >= 5 ? v - 5 : v + 5; };
                c = qRgb(off(qRed(c)), off(qGreen(c)), off(qBlue(c)));
            }
            o[x] = c;
        }
    }
    return out;
}

// The output is straight ARGB, not premultiplied, so the recovered colour is stored as it is with
// alpha 255. A pixel under half covered becomes 0, which is fully transparent.
QImage hardened(const QImage& drawing) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            o[x] = qAlpha(in[x]) < 128 ? 0u : (unmultiplied(in[x]) | 0xFF000000u);
    }
    return out;
}

// Pixels on or outside the ellipse stay as `blank` left them, which is transparent. Written pixels
// are premultiplied: strength 0.8 gives alpha 204, and a red channel of 255 is stored as 204.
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
                // This is the ellipse's radius along the unit direction (c, s): outer_x along x
                // and outer_y along y. At the exact centre the direction is taken along x.
                const double rim = 1.0 / std::sqrt(c * c / (glow.outer_x * glow.outer_x) +
                                                   s * s / (glow.outer_y * glow.outer_y));
                if (d >= rim) continue;
                // Falls off quickly near the source and runs out flat, so
                // the glow has no visible rim.
                const double u = (d - glow.inner) / std::max(1e-9, rim - glow.inner);
                // u is 0 at `inner` and nears 1 at the ellipse. The factor (1 - u)^2 (1 + u) gives
                // 1 at u = 0 and 0.375 at u = 0.5, and reaches 0 with zero slope at u = 1.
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
    // The drawing is laid over the glow before keying, so its half-covered edge pixels take
    // colours already lit by the glow. `glow` must be at least the drawing's size, because its
    // rows are read below at the drawing's coordinates.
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
            // Coverage is judged on the drawing alone, not on the combination, where the glow
            // itself would count as cover.
            if (qAlpha(in[x]) >= 128) {
                o[x] = l[x];
                continue;
            }
            // The glow alone, over white (premultiplied: add the uncovered white).
            const int clear = 255 - qAlpha(g[x]);
            const int r = std::min(255, qRed(g[x]) + clear);
            const int gr = std::min(255, qGreen(g[x]) + clear);
            const int b = std::min(255, qBlue(g[x]) + clear);
            // Example: a glow of colour 255,200,100 at alpha 4 is stored as 4,3,1. Over white
            // (clear 251) it gives 255,254,252, whose smallest channel is at least 255 - 6, so the
            // pixel becomes the key.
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

// Each channel moves linearly and is rounded. Alpha is not carried over, so the result is opaque.
// Going from red 100 towards 200 at t = 0.25 gives 125.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
                  static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
                  static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}
// lighter(c, 0.18) moves a channel of 100 to 128 (100 + 155 x 0.18 = 127.9), and darker(c, 0.18)
// moves it to 82.
QColor lighter(const QColor& c, double amount) { return mix(c, QColor(255, 255, 255), amount); }
QColor darker(const QColor& c, double amount) { return mix(c, QColor(0, 0, 0), amount); }

namespace {

// Light at `from`, shade at `to`.
QLinearGradient lit_along(QPointF from, QPointF to, const QColor& base, double spread) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, lighter(base, spread));
    g.setColorAt(1.0, darker(base, spread));
    return g;
}

}  // namespace

QLinearGradient top_lit(const QRectF& r, const QColor& base, double spread) {
    return lit_along(r.topLeft(), r.bottomLeft(), base, spread);
}

QLinearGradient left_lit(const QRectF& r, const QColor& base, double spread) {
    return lit_along(r.topLeft(), r.topRight(), base, spread);
}

namespace {

// A round body's shade from `from` to `to`: the near rim darkened by
// `near_rim`, the highlight at `highlight_at`, the plain colour at `plain_at`
// and the far rim darkened by `far_rim`.
QLinearGradient rounded_along(QPointF from, QPointF to, const QColor& base, double near_rim,
                              double highlight_at, double plain_at, double far_rim) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, darker(base, near_rim));
    g.setColorAt(highlight_at, lighter(base, 0.45));
    g.setColorAt(plain_at, base);
    g.setColorAt(1.0, darker(base, far_rim));
    return g;
}

}  // namespace

QLinearGradient cylinder_across_y(const QRectF& r, const QColor& base) {
    // Gradient points are in painter coordinates, so the brush fits only the rectangle given. Here
    // the top edge is darkened by 0.25, the brightest band lies 0.28 of the way down, the plain
    // colour sits at 0.55 and the bottom edge is darkened by 0.42.
    return rounded_along(r.topLeft(), r.bottomLeft(), base, 0.25, 0.28, 0.55, 0.42);
}

QLinearGradient cylinder_across_x(const QRectF& r, const QColor& base) {
    return rounded_along(r.topLeft(), r.topRight(), base, 0.3, 0.3, 0.6, 0.45);
}

}  // namespace kit

QPen outline_pen(double width, const QColor& colour) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void fill_outlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline_width) {
    // The brush and pen stay set on the painter afterwards. The outline always takes the shared
    // `ink::outline` colour.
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

void ellipse_outlined(QPainter& p, const QRectF& r, const QBrush& brush, double outline_width) {
    QPainterPath path;
    path.addEllipse(r);
    fill_outlined(p, path, brush, outline_width);
}

void slotted_screw(QPainter& p, QPointF centre, double r, double slot_deg, const QColor& metal,
                   const ScrewLook& look) {
    p.save();
    // The gradient's centre sits up and to the left of the head's centre. The highlight therefore
    // falls at the top left, and the outer stop, 1.5 r away, lies near the lower-right rim.
    QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0.0, lighter(metal, 0.6));
    g.setColorAt(0.6, metal);
    g.setColorAt(1.0, darker(metal, 0.35));
    ellipse_outlined(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), QBrush(g),
                     std::max(look.rim_min, r / look.rim_divisor));
    // Converts degrees to radians. Qt's y axis points down, so a positive angle turns the slot
    // clockwise on screen.
    const double a = slot_deg * M_PI / 180.0;
    const QPointF d(std::cos(a) * r * look.slot_reach, std::sin(a) * r * look.slot_reach);
    QPen slot(darker(metal, 0.65), std::max(look.slot_min, r * look.slot_per_radius));
    // Flat caps end the slot exactly `slot_reach` x r from the centre: with r = 6 and a reach of
    // 0.8, the slot spans 4.8 px each way.
    slot.setCapStyle(Qt::FlatCap);
    p.setPen(slot);
    p.drawLine(centre - d, centre + d);
    p.restore();
}

namespace {

void text_at(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
             const QColor& colour, const QString& family) {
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

inline namespace kit {

void centred_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
                  const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Liberation Sans"));
}

void centred_cjk_text(QPainter& p, QPointF centre, const QString& text, double px, bool bold,
                      const QColor& colour) {
    text_at(p, centre, text, px, bold, colour, QStringLiteral("Noto Sans CJK SC"));
}

}  // namespace kit

}  // namespace vt::paint
