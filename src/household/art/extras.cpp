// The household window's small pictures: the component-box button faces, the
// page arrows, the grid icons and the brush and eraser pointers. These are
// shown on controls and as pointers, so they keep real transparency.
#include <QPolygonF>
#include <cmath>

#include "catalogue/kinds.h"
#include "household/art/builders.h"
#include "household/art/paint.h"

namespace vt::hart {
namespace {

// The part's picture without its white margin, shrunk into w×h, white made transparent.
QImage icon_of(const QImage& picture, int w, int h) {
    // ARGB32 lets each scan line be read as QRgb and gives the pixels an alpha channel to clear.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only exactly white pixels, with alpha ignored, become fully transparent and are left
            // out of the bounds. Near-white pixels stay.
            if ((row[x] & 0x00FFFFFF) == 0x00FFFFFF) {
                row[x] = 0;
                continue;
            }
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // An all-white or empty picture never moves right past -1, so the icon is empty. Kinds that
    // box_code maps to 0 end up here.
    if (right < left) return {};
    // The crop is fitted into w×h keeping its shape. For example, a 44×30 crop into 22×21 scales
    // by min(0.5, 0.7) to 22×15.
    return image.copy(left, top, right - left + 1, bottom - top + 1)
        .scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The picture code each placing entry of the box shows.
int box_code(KindId kind) {
    // Kinds not listed give 0, a code outside the picture range.
    switch (kind) {
        case KindId::TwoWireEntry: return 1;
        case KindId::ThreeWireEntry: return 2;
        case KindId::EnergyMeter: return 3;
        case KindId::Breaker: return 25;
        case KindId::ResidualCurrentSwitch: return 29;
        case KindId::Switch: return 6;
        case KindId::ChangeOver: return 10;
        case KindId::Lamp: return 22;
        case KindId::TwoPinSocket: return 33;
        case KindId::ThreePinSocket: return 34;
        case KindId::Earth: return 4;
        default: return 0;
    }
}

void tool_icon(QPainter& p, ToolId tool, QRectF r) {
    // The state is saved and restored so the tool's font, pen, brush and translation do not reach
    // the caption drawn afterwards. Tools other than the three listed draw nothing.
    p.save();
    p.translate(r.topLeft());
    if (tool == ToolId::Annotation) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(14);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 90, 170));
        p.drawText(QRectF(0, 0, r.width(), r.height()), Qt::AlignCenter, QStringLiteral("abc"));
    } else if (tool == ToolId::Arrow) {
        p.setPen(QPen(QColor(200, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, r.height() / 2), QPointF(r.width() - 9, r.height() / 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(r.width() - 1, r.height() / 2), QPointF(r.width() - 11, r.height() / 2 - 6),
                                 QPointF(r.width() - 11, r.height() / 2 + 6)}));
    } else if (tool == ToolId::Pen) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(240, 200, 60));
        p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(24, 5), QPointF(11, 18), QPointF(8, 15)}));
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(8, 15), QPointF(11, 18), QPointF(6, 19.5)}));
        p.setPen(QPen(QColor(0, 120, 200), 1.3));
        p.setBrush(Qt::NoBrush);
        QPainterPath curve;
        curve.moveTo(2, 12);
        curve.cubicTo(5, 5, 9, 14, 14, 7);
        p.drawPath(curve);
    }
    p.restore();
}

}  // namespace

QImage box_button(int entry) {
    const std::span<const BoxEntry> box = component_box(LabType::Household);
    // Entries are 1-based; any other number gives an empty image.
    if (entry < 1 || entry > static_cast<int>(box.size())) return {};
    const BoxEntry& e = box[static_cast<std::size_t>(entry - 1)];
    const QImage img = painted(71, 23, [&](QPainter& p) {
        const QRectF icon_box(1, 1, 22, 21);
        if (e.tool.is(ToolId::Place)) {
            const QImage icon = icon_of(part_picture(box_code(e.tool.kind)), 22, 21);
            // The icon is centred in the box because fitting may leave it smaller in one
            // direction. A 22×15 icon, with the box centre at (12, 11.5), is drawn at (1, 4).
            p.drawImage(QPointF(icon_box.center().x() - icon.width() / 2.0, icon_box.center().y() - icon.height() / 2.0), icon);
        } else {
            tool_icon(p, e.tool.id, icon_box);
        }
        // The caption is read as UTF-8 with its explicit length, so no terminator is needed.
        const QString caption = QString::fromUtf8(e.caption.data(), static_cast<int>(e.caption.size()));
        // Captions of four or more QString characters drop from 11.5 px to 10 px. They are centred
        // at x 47.5, midway between the icon box's edge at 24 and the button's right edge at 71.
        const double px = caption.size() >= 4 ? 10 : 11.5;
        centred_cjk_text(p, QPointF(47.5, 11.5), caption, px);
    });
    return hardened(img);
}

QImage page_arrow(bool down) {
    const QImage img = painted(23, 24, [&](QPainter& p) {
        // The down arrow's point is at the bottom (y 18) and the up arrow's at the top (y 6).
        const QPolygonF tri = down ? QPolygonF({QPointF(4, 7), QPointF(19, 7), QPointF(11.5, 18)})
                                   : QPolygonF({QPointF(4, 17), QPointF(19, 17), QPointF(11.5, 6)});
        QPainterPath path;
        path.addPolygon(tri);
        path.closeSubpath();
        fill_outlined(p, path, QBrush(top_lit(tri.boundingRect(), QColor(60, 110, 190), 0.25)), 1.1);
    });
    return hardened(img);
}

QImage grid_icon(bool shown) {
    const QImage img = painted(12, 12, [&](QPainter& p) {
        // Shown gives a green tick; hidden gives a question mark.
        if (shown) {
            QPen pen(QColor(20, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            p.drawPolyline(QPolygonF({QPointF(1.5, 6.5), QPointF(4.5, 9.5), QPointF(10.5, 2)}));
        } else {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(12);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(30, 80, 190));
            p.drawText(QRectF(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
        }
    });
    return hardened(img);
}

HouseholdCursorPicture brush_cursor() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // A flat brush lying from the tip (11, 26) up to the right: bristles,
        // a steel ferrule and a wooden handle, white-edged to show on any colour.
        p.translate(11, 26);
        // Translating before rotating keeps the bristle tip on the hot spot while the brush turns
        // up to the right.
        p.rotate(-50);
        // The first pass paints every shape 1.2 px larger in plain white as a halo. The second
        // paints the coloured shapes at their own size over it.
        for (int pass = 0; pass < 2; ++pass) {
            const double grow = pass == 0 ? 1.2 : 0;
            QPainterPath bristles;
            bristles.moveTo(0.5, 0);
            bristles.cubicTo(2, -3.5 - grow, 7, -4 - grow, 9, -3.6 - grow);
            bristles.lineTo(9, 3.6 + grow);
            bristles.cubicTo(7, 4 + grow, 2, 3.5 + grow, 0.5, 0);
            const QRectF ferrule(9, -3.8 - grow, 6 + grow, 7.6 + 2 * grow);
            const QRectF handle(15, -2.6 - grow, 14 + grow, 5.2 + 2 * grow);
            if (pass == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawPath(bristles);
                p.drawRect(ferrule);
                p.drawRoundedRect(handle, 2.5, 2.5);
            } else {
                fill_outlined(p, bristles, QBrush(QColor(60, 50, 40)), 0.9);
                fill_outlined(p, ferrule, 0.5, QBrush(cylinder_across_y(ferrule, ink::steel)), 0.9);
                fill_outlined(p, handle, 2.5, QBrush(cylinder_across_y(handle, QColor(200, 60, 40))), 0.9);
            }
        }
    });
    // The hot spot is the translation origin, so a click lands on the bristle tip.
    return {hardened(img), QPoint(11, 26)};
}

HouseholdCursorPicture eraser_cursor() {
    const QImage img = painted(32, 32, [&](QPainter& p) {
        // An eraser block tilted up to the right; its rubbing edge is on the left at (6, 16).
        p.translate(6, 16);
        p.rotate(-28);
        const QRectF white_part(0, -5, 9, 10);
        const QRectF blue_part(9, -5, 15, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The white halo spans -1.2 .. 25.2 by -6.2 .. 6.2, 1.2 px beyond the two parts together
        // (0 .. 24 by -5 .. 5).
        p.drawRoundedRect(QRectF(-1.2, -6.2, 26.4, 12.4), 2.5, 2.5);
        fill_outlined(p, white_part, 1.5, QBrush(QColor(246, 240, 232)), 1.0);
        fill_outlined(p, blue_part, 1.5, QBrush(top_lit(blue_part, QColor(50, 100, 200), 0.25)), 1.0);
    });
    // The hot spot matches the rubbing edge placed by the translation.
    return {hardened(img), QPoint(6, 16)};
}

}  // namespace vt::hart
