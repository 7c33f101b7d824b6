// Power supplies: the block battery, dry cells in a row, the three
// accumulators, and the flame of a short-circuited supply.
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"

namespace vt::art {

// ---- block battery -----------------------------------------------------------

QImage battery_block(bool plus_left) {
    QImage img = blank(75, 110);
    QPainter p;
    begin(p, img);
    // A boxy battery seen from the front and a little from above and the right.
    const QColor body = ink::blue_case;
    QPainterPath side;
    side.addPolygon(QPolygonF({QPointF(63, 21), QPointF(72, 13), QPointF(72, 99), QPointF(63, 107)}));
    side.closeSubpath();
    fill_outlined(p, side, QBrush(darker(body, 0.35)));
    QPainterPath top;
    top.addPolygon(QPolygonF({QPointF(3, 21), QPointF(12, 13), QPointF(72, 13), QPointF(63, 21)}));
    top.closeSubpath();
    fill_outlined(p, top, QBrush(lighter(body, 0.3)));
    const QRectF front(3, 21, 60, 86);
    QLinearGradient fg(front.topLeft(), front.topRight());
    fg.setColorAt(0, lighter(body, 0.12));
    fg.setColorAt(0.35, lighter(body, 0.28));
    fg.setColorAt(1, darker(body, 0.1));
    fill_outlined(p, front, 1.5, QBrush(fg));
    // Label band with the maker's caption.
    const QRectF band(3.7, 50, 58.6, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 206, 60));
    p.drawRect(band);
    p.setPen(outline_pen(0.8));
    p.drawLine(band.topLeft(), band.topRight());
    p.drawLine(band.bottomLeft(), band.bottomRight());
    centred_cjk_text(p, QPointF(33, 62.5), QStringLiteral("高能电池"), 12, true, QColor(30, 40, 90));
    // Polarity marks under the posts.
    const QColor sign(245, 245, 245);
    polarity_sign(p, QPointF(21, 36), plus_left, 11, sign, 2.6);
    polarity_sign(p, QPointF(54 - 6, 36), !plus_left, 11, sign, 2.6);
    // Little ribs along the bottom of the case.
    p.setPen(QPen(darker(body, 0.3), 1));
    for (double x = 10; x < 60; x += 6) p.drawLine(QPointF(x, 88), QPointF(x, 100));
    binding_post(p, QPointF(21, 5), plus_left ? Cap::Red : Cap::Black, 6.5);
    binding_post(p, QPointF(54, 5), plus_left ? Cap::Black : Cap::Red, 6.5);
    p.end();
    return keyed(img);
}

// ---- dry cells -------------------------------------------------------------------

static void one_cell(QPainter& p, double x0, bool plus_left) {
    // A round cell lying on its side, 72 px long: the positive button on one
    // end, the flat zinc bottom on the other.
    const double body_l = plus_left ? x0 + 6 : x0;
    const double body_r = plus_left ? x0 + 71.6 : x0 + 65.6;
    const QRectF body(body_l, 1, body_r - body_l, 32);
    const QColor jacket(34, 110, 196);
    fill_outlined(p, body, 3, QBrush(cylinder_across_y(body, jacket)), 1.2);
    // A red band round the positive end and a steel rim round the negative end.
    const double plus_end = plus_left ? body.left() : body.right();
    const double minus_end = plus_left ? body.right() : body.left();
    const double dir = plus_left ? 1 : -1;  // from the positive end inwards
    QRectF band(std::min(plus_end + dir * 4, plus_end + dir * 18), 1.6, 14, 30.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(cylinder_across_y(band, QColor(214, 40, 36))));
    p.drawRect(band);
    QRectF rim(std::min(minus_end, minus_end - dir * 4), 1.6, 4, 30.8);
    p.setBrush(QBrush(cylinder_across_y(rim, ink::steel)));
    p.drawRect(rim);
    QRectF rim_p(std::min(plus_end, plus_end + dir * 4), 1.6, 4, 30.8);
    p.drawRect(rim_p);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline_pen(1.2));
    p.drawRoundedRect(body, 3, 3);
    // The positive button.
    const QRectF button(plus_left ? x0 : x0 + 65.2, 11.5, 6.6, 11);
    fill_outlined(p, button, 1.5, QBrush(cylinder_across_y(button, ink::steel)), 1.0);
    // Printed signs.
    const QColor print(250, 250, 250);
    polarity_sign(p, QPointF(plus_end + dir * 26, 17), true, 10, print, 2.4);
    polarity_sign(p, QPointF(minus_end - dir * 14, 17), false, 10, print, 2.4);
    // A sheen stripe along the jacket.
    p.setPen(QPen(QColor(120, 180, 240), 1.2));
    p.drawLine(QPointF(plus_end + dir * 33, 8), QPointF(minus_end - dir * 24, 8));
}

QImage dry_cells(int count, bool plus_left) {
    QImage img = blank(72 * count, 34);
    QPainter p;
    begin(p, img);
    for (int k = 0; k < count; ++k) one_cell(p, 72.0 * k, plus_left);
    p.end();
    return keyed(img);
}

// ---- accumulators --------------------------------------------------------------------

namespace {

struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
QPointF qp(Vec v) { return QPointF(v.x, v.y); }

// One projection for all accumulators: the long side runs gently down to the
// right, the depth recedes up to the right.
const Vec U{0.9880, 0.1544};
const Vec V{0.8614, -0.5079};

// Coordinates (a along U, b along V) of a point.
Vec to_uv(Vec p) {
    const double det = U.x * V.y - U.y * V.x;
    return {(p.x * V.y - p.y * V.x) / det, (U.x * p.y - U.y * p.x) / det};
}

struct Post {
    Vec at;
    bool positive;
};

void draw_box(QPainter& p, Vec origin, double length, double depth, double height,
              const std::vector<Post>& posts, int cells) {
    const Vec A = origin, B = origin + U * length, C = B + V * depth, D = origin + V * depth;
    const Vec down{0, height};
    const QColor case_colour(58, 64, 72);
    // Front face (under A-B) and right face (under B-C) are the visible sides.
    QPainterPath front;
    front.addPolygon(QPolygonF({qp(A), qp(B), qp(B + down), qp(A + down)}));
    front.closeSubpath();
    QLinearGradient fg(qp(A), qp(B));
    fg.setColorAt(0, lighter(case_colour, 0.12));
    fg.setColorAt(0.4, lighter(case_colour, 0.22));
    fg.setColorAt(1, case_colour);
    fill_outlined(p, front, QBrush(fg), 1.5);
    QPainterPath right;
    right.addPolygon(QPolygonF({qp(B), qp(C), qp(C + down), qp(B + down)}));
    right.closeSubpath();
    fill_outlined(p, right, QBrush(darker(case_colour, 0.35)), 1.5);
    // Cell walls show as faint ribs on the front.
    p.setPen(QPen(darker(case_colour, 0.3), 1.2));
    for (int k = 1; k < cells; ++k) {
        const Vec t = A + U * (length * k / cells);
        p.drawLine(qp(t + Vec{0, 4}), qp(t + down - Vec{0, 4}));
    }
    // A cream label on the front face, following its slope.
    {
        const Vec l0 = A + U * (length * 0.16) + Vec{0, height * 0.38};
        const Vec l1 = A + U * (length * 0.84) + Vec{0, height * 0.38};
        const double lh = std::min(26.0, height * 0.3);
        QPainterPath label;
        label.addPolygon(QPolygonF({qp(l0), qp(l1), qp(l1 + Vec{0, lh}), qp(l0 + Vec{0, lh})}));
        label.closeSubpath();
        fill_outlined(p, label, QBrush(QColor(240, 226, 170)), 1.0);
        p.save();
        const Vec mid = (l0 + l1) * 0.5 + Vec{0, lh / 2};
        p.translate(qp(mid));
        p.rotate(std::atan2(U.y, U.x) * 180 / M_PI);
        centred_cjk_text(p, QPointF(0, 0), QStringLiteral("蓄电池"), std::min(17.0, lh * 0.7),
                         true, QColor(120, 30, 20));
        p.restore();
    }
    // The lid.
    QPainterPath top;
    top.addPolygon(QPolygonF({qp(A), qp(B), qp(C), qp(D)}));
    top.closeSubpath();
    QLinearGradient tg(qp(D), qp(A));
    tg.setColorAt(0, QColor(96, 102, 112));
    tg.setColorAt(1, QColor(124, 130, 140));
    fill_outlined(p, top, QBrush(tg), 1.5);
    // A raised rim just inside the lid's edge.
    const double m = 5;
    const Vec a2 = A + U * m + V * m, b2 = B - U * m + V * m, c2 = C - U * m - V * m,
              d2 = D + U * m - V * m;
    p.setPen(QPen(QColor(80, 86, 96), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({qp(a2), qp(b2), qp(c2), qp(d2)}));
    // Vent plugs between the posts, one per cell, along the lid's middle.
    for (int k = 0; k < cells; ++k) {
        const double a = length * (k + 0.5) / cells;
        Vec c = A + U * a + V * (depth * 0.5);
        bool clash = false;
        for (const Post& post : posts) {
            const Vec d = c - post.at;
            if (d.x * d.x + d.y * d.y < 20 * 20) clash = true;
        }
        if (clash) c = c + V * (depth * 0.28 > 12 ? -depth * 0.28 : 0);
        bool still = false;
        for (const Post& post : posts) {
            const Vec d = c - post.at;
            if (d.x * d.x + d.y * d.y < 16 * 16) still = true;
        }
        if (still) continue;
        const QRectF plug(c.x - 6, c.y - 3.8, 12, 7.6);
        p.setPen(outline_pen(1.0));
        p.setBrush(QColor(232, 180, 40));
        p.drawRect(QRectF(plug.left(), plug.center().y(), plug.width(), 3));
        ellipse_outlined(p, plug, QBrush(QColor(246, 204, 70)), 1.0);
        p.setPen(QPen(QColor(160, 110, 20), 1.2));
        p.drawLine(QPointF(c.x - 3, c.y), QPointF(c.x + 3, c.y));
    }
    // Posts with their polarity stamped beside them on the lid.
    for (const Post& post : posts) {
        binding_post(p, qp(post.at), post.positive ? Cap::Red : Cap::Black, 8.5);
        const Vec sign_at = post.at + U * (-17) + Vec{0, 3};
        polarity_sign(p, qp(sign_at), post.positive, 8,
                      post.positive ? QColor(255, 120, 110) : QColor(235, 235, 235), 2.2);
    }
}

}  // namespace

QImage accumulator(int supply_type, int polarity) {
    // Post positions of each type and polarity ({positive, negative}), and the
    // positions that set the box (those of polarity 0).
    struct Layout {
        Vec plus[2];
        Vec minus[2];
        int cells;
        double height;
    };
    static const std::array<Layout, 3> layouts = {{
        {{{115, 60}, {39, 51}}, {{38, 48}, {116, 63}}, 1, 92},
        {{{116, 60}, {137, 49}}, {{138, 47}, {116, 64}}, 2, 96},
        {{{115, 60}, {85, 23}}, {{84, 21}, {115, 63}}, 3, 80},
    }};
    const int t = std::clamp(supply_type, 5, 7) - 5;
    const int pol = polarity == 0 ? 0 : 1;
    const Layout& L = layouts[t];
    // The lid must hold both posts (of either polarity) with room around them.
    double a_lo = 1e9, a_hi = -1e9, b_lo = 1e9, b_hi = -1e9;
    for (int k = 0; k < 2; ++k) {
        for (Vec v : {L.plus[k], L.minus[k]}) {
            const Vec uv = to_uv(v);
            a_lo = std::min(a_lo, uv.x);
            a_hi = std::max(a_hi, uv.x);
            b_lo = std::min(b_lo, uv.y);
            b_hi = std::max(b_hi, uv.y);
        }
    }
    const double margin_a = 20, margin_b = 15;
    const double length = std::max(a_hi - a_lo + 2 * margin_a, 112.0);
    const double depth = std::max(b_hi - b_lo + 2 * margin_b, 44.0);
    // Slide the box (posts staying on its lid) to where it sits best inside
    // the picture: least overflow, then most nearly centred.
    Vec origin{0, 0};
    double best = 1e18;
    for (double a0 = a_hi + margin_a - length; a0 <= a_lo - margin_a + 1e-9; a0 += 1) {
        for (double b0 = b_hi + margin_b - depth; b0 <= b_lo - margin_b + 1e-9; b0 += 1) {
            const Vec o = U * a0 + V * b0;
            const Vec corners[4] = {o, o + U * length, o + U * length + V * depth, o + V * depth};
            double x_lo = 1e9, x_hi = -1e9, y_lo = 1e9, y_hi = -1e9;
            for (Vec c : corners) {
                x_lo = std::min(x_lo, c.x);
                x_hi = std::max(x_hi, c.x);
                y_lo = std::min(y_lo, c.y);
                y_hi = std::max(y_hi, c.y + L.height);
            }
            const double overflow = std::max(0.0, 3 - x_lo) + std::max(0.0, x_hi - 197) +
                                    std::max(0.0, 3 - y_lo) + std::max(0.0, y_hi - 197);
            const double off_centre = std::abs((x_lo + x_hi) / 2 - 100);
            const double score = overflow * 1000 + off_centre;
            if (score < best) {
                best = score;
                origin = o;
            }
        }
    }

    QImage img = blank(200, 200);
    QPainter p;
    begin(p, img);
    draw_box(p, origin, length, depth, L.height,
             {{L.plus[pol], true}, {L.minus[pol], false}}, L.cells);
    p.end();
    return keyed(img);
}

// ---- flame -------------------------------------------------------------------------------

QImage flame() {
    QImage img = blank(35, 57);
    QPainter p;
    begin(p, img);
    auto tongue = [](double cx, double bottom, double w, double h, double lean) {
        QPainterPath path;
        path.moveTo(cx, bottom);
        path.cubicTo(cx - w * 0.9, bottom - h * 0.05, cx - w * 0.7, bottom - h * 0.55,
                     cx + lean, bottom - h);
        path.cubicTo(cx + w * 0.15, bottom - h * 0.6, cx + w * 1.05, bottom - h * 0.35, cx,
                     bottom);
        return path;
    };
    p.setPen(Qt::NoPen);
    QRadialGradient outer(QPointF(17, 46), 40);
    outer.setColorAt(0, QColor(255, 150, 30));
    outer.setColorAt(1, QColor(214, 40, 20));
    p.setBrush(outer);
    p.drawPath(tongue(17.5, 56.5, 17, 53.5, -3));  // the tip stays clear of the top edge
    p.setBrush(QColor(230, 70, 24));
    p.drawPath(tongue(26, 56, 8, 30, 5));
    p.drawPath(tongue(8, 56, 7, 26, -4));
    QRadialGradient inner(QPointF(17, 48), 22);
    inner.setColorAt(0, QColor(255, 246, 160));
    inner.setColorAt(1, QColor(255, 196, 40));
    p.setBrush(inner);
    p.drawPath(tongue(17.5, 55, 10, 36, -1));
    p.setBrush(QColor(255, 252, 214));
    p.drawPath(tongue(17.5, 54, 5, 16, 0));
    p.end();
    return keyed(img);
}

}  // namespace vt::art
