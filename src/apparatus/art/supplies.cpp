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
    const QImage img = painted(75, 110, [&](QPainter& p) {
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
    });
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
    const QImage img = painted(72 * count, 34, [&](QPainter& p) {
        for (int k = 0; k < count; ++k) one_cell(p, 72.0 * k, plus_left);
    });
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
Vec from_uv(double a, double b) { return U * a + V * b; }

QPainterPath quad(Vec a, Vec b, Vec c, Vec d) {
    QPainterPath path;
    path.addPolygon(QPolygonF({qp(a), qp(b), qp(c), qp(d)}));
    path.closeSubpath();
    return path;
}

// A lead stud with the connector strap of two neighbouring cells.
void strap(QPainter& p, Vec from, Vec to) {
    for (Vec end : {from, to})
        ellipse_outlined(p, QRectF(end.x - 5.5, end.y - 3, 11, 7), QBrush(QColor(120, 124, 132)), 1.0);
    QPen edge(ink::outline, 7.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(edge);
    p.drawLine(qp(from), qp(to));
    QPen lead(QColor(168, 172, 180), 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(lead);
    p.drawLine(qp(from), qp(to));
    p.setPen(QPen(QColor(206, 210, 216), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(qp(from + Vec{0, -1.2}), qp(to + Vec{0, -1.2}));
}

}  // namespace

QImage accumulator(int supply_type, int polarity) {
    // An accumulator of 1, 2 or 3 cells in one case, the cells side by side
    // from the front to the back. Each cell has its own lid with a vent plug
    // and a post at each end; neighbouring cells are joined by lead straps
    // at alternate ends, so the two terminals are the free ends of the chain.
    // The case's side shows one panel per cell and its front the voltage:
    // the number of cells can be counted at a glance.
    struct Terminals {
        Vec plus[2];   // by polarity
        Vec minus[2];
    };
    static const std::array<Terminals, 3> terminals = {{
        {{{115, 60}, {39, 51}}, {{38, 48}, {116, 63}}},
        {{{116, 60}, {137, 49}}, {{138, 47}, {116, 64}}},
        {{{115, 60}, {85, 23}}, {{84, 21}, {115, 63}}},
    }};
    const int t = std::clamp(supply_type, 5, 7) - 5;
    const int cells = t + 1;
    const int pol = polarity == 0 ? 0 : 1;
    const Terminals& T = terminals[t];
    // The chain starts at the front cell's right end (the positive terminal
    // of polarity 0) and ends at the last cell's far end.
    const Vec first = to_uv(T.plus[0]);
    const Vec last = to_uv(T.minus[0]);
    const double span = 78;                                           // post to post along a cell
    const double depth = cells == 1 ? 26 : (last.y - first.y) / (cells - 1);  // of one cell
    const double a_right = first.x, a_left = a_right - span;
    const double margin = 17;
    const double a0 = a_left - margin, a1 = a_right + margin;
    const double b0 = first.y - depth / 2, b1 = b0 + cells * depth;
    const double height = 88;
    const Vec down{0, height};
    const Vec A = from_uv(a0, b0), B = from_uv(a1, b0), C = from_uv(a1, b1), D = from_uv(a0, b1);

    const QImage img = painted(200, 200, [&](QPainter& p) {
        const QColor case_colour(52, 58, 66);

        // The right side: one panel per cell.
        fill_outlined(p, quad(B, C, C + down, B + down), QBrush(darker(case_colour, 0.3)), 1.5);
        p.setPen(QPen(QColor(104, 112, 124), 1.4));
        for (int k = 1; k < cells; ++k) {
            const Vec top = from_uv(a1, b0 + k * depth);
            p.drawLine(qp(top + Vec{0, 3}), qp(top + down - Vec{0, 3}));
        }
        // The front with its plate: name and voltage.
        QLinearGradient fg(qp(A), qp(B));
        fg.setColorAt(0, lighter(case_colour, 0.12));
        fg.setColorAt(0.4, lighter(case_colour, 0.22));
        fg.setColorAt(1, case_colour);
        fill_outlined(p, quad(A, B, B + down, A + down), QBrush(fg), 1.5);
        {
            const Vec l0 = A + U * ((a1 - a0) * 0.14) + Vec{0, height * 0.24};
            const Vec l1 = A + U * ((a1 - a0) * 0.86) + Vec{0, height * 0.24};
            const double lh = 44;
            fill_outlined(p, quad(l0, l1, l1 + Vec{0, lh}, l0 + Vec{0, lh}), QBrush(QColor(240, 226, 170)), 1.0);
            p.save();
            const Vec mid = (l0 + l1) * 0.5;
            p.translate(qp(mid));
            p.rotate(std::atan2(U.y, U.x) * 180 / M_PI);
            centred_cjk_text(p, QPointF(0, 12), QStringLiteral("蓄电池"), 14, true, QColor(120, 30, 20));
            centred_text(p, QPointF(0, 31), QString::number(2 * cells) + "V", 19, true, QColor(30, 30, 36));
            p.restore();
        }
        // The cells' lids, each a little inside its own strip of the top.
        fill_outlined(p, quad(A, B, C, D), QBrush(QColor(40, 44, 50)), 1.5);
        for (int k = 0; k < cells; ++k) {
            const double f = b0 + k * depth + 2.2, g = b0 + (k + 1) * depth - 2.2;
            const Vec a = from_uv(a0 + 2.5, f), b = from_uv(a1 - 2.5, f), c = from_uv(a1 - 2.5, g),
                      d = from_uv(a0 + 2.5, g);
            QLinearGradient lg(qp(d), qp(a));
            lg.setColorAt(0, QColor(112, 118, 128));
            lg.setColorAt(1, QColor(138, 144, 154));
            fill_outlined(p, quad(a, b, c, d), QBrush(lg), 1.2);
            // The vent plug in the middle of the lid.
            const Vec v = from_uv((a_left + a_right) / 2, b0 + (k + 0.5) * depth);
            const QRectF plug(v.x - 7, v.y - 4.2, 14, 8.4);
            p.setPen(outline_pen(1.0));
            p.setBrush(QColor(232, 180, 40));
            p.drawRect(QRectF(plug.left(), plug.center().y(), plug.width(), 3.2));
            ellipse_outlined(p, plug, QBrush(QColor(246, 204, 70)), 1.0);
            p.setPen(QPen(QColor(160, 110, 20), 1.2));
            p.drawLine(QPointF(v.x - 3.5, v.y), QPointF(v.x + 3.5, v.y));
        }
        // Straps between the cells, at the left end after the front cell, then
        // alternately right and left.
        for (int k = 0; k + 1 < cells; ++k) {
            const double a = k % 2 == 0 ? a_left : a_right;
            strap(p, from_uv(a, b0 + (k + 0.5) * depth), from_uv(a, b0 + (k + 1.5) * depth));
        }
        // The terminals with their polarity stamped beside them on the lid.
        const auto terminal = [&](Vec at, bool positive) {
            binding_post(p, qp(at), positive ? Cap::Red : Cap::Black, 8.5);
            const bool right_end = to_uv(at).x > (a_left + a_right) / 2;
            const Vec sign_at = at + U * (right_end ? -19 : 19) + Vec{0, 2};
            polarity_sign(p, qp(sign_at), positive, 8,
                          positive ? QColor(255, 120, 110) : QColor(235, 235, 235), 2.2);
        };
        terminal(T.plus[pol], true);
        terminal(T.minus[pol], false);
    });
    return keyed(img);
}

// ---- flame -------------------------------------------------------------------------------

QImage flame() {
    const QImage img = painted(35, 57, [&](QPainter& p) {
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
    });
    return keyed(img);
}

}  // namespace vt::art
