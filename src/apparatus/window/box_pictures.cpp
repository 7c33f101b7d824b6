#include "apparatus/window/box_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "apparatus/render/render_geometry.h"
#include "apparatus/window/main_window.h"
#include "catalogue/defaults.h"

namespace vt {

namespace {

// The picture without its white margin, white made transparent, reduced to
// the button's picture size.
QImage reduce(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0x00FFFFFF) == 0x00FFFFFF) {
                row[x] = qRgba(255, 255, 255, 0);
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    const QImage cropped = image.copy(left, top, right - left + 1, bottom - top + 1);
    return cropped.scaled(BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage tool_picture(Tool tool) {
    QImage image(BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (tool == TOOL_ANNOTATION) {
        QFont f = p.font();
        f.setPixelSize(12);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 90, 170));
        p.drawText(QRectF(0, 0, BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT), Qt::AlignCenter, QStringLiteral("abc"));
    } else if (tool == TOOL_ARROW) {
        p.setPen(QPen(QColor(200, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 9), QPointF(15, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        QPolygonF head;
        head << QPointF(21, 9) << QPointF(13, 4) << QPointF(13, 14);
        p.drawPolygon(head);
    } else if (tool == TOOL_PEN) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(240, 200, 60));
        QPolygonF pen;
        pen << QPointF(18, 1) << QPointF(21, 4) << QPointF(8, 17) << QPointF(5, 14);
        p.drawPolygon(pen);
        p.setBrush(QColor(40, 40, 40));
        QPolygonF tip;
        tip << QPointF(5, 14) << QPointF(8, 17) << QPointF(3, 18);
        p.drawPolygon(tip);
        p.setPen(QPen(QColor(0, 120, 200), 1.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath curve;
        curve.moveTo(1, 10);
        curve.cubicTo(4, 4, 8, 12, 12, 6);
        p.drawPath(curve);
    }
    return image;
}

}  // namespace

std::vector<QImage> component_box_pictures(const PictureSet& pictures) {
    std::vector<QImage> out;
    const DisplaySettings display;
    const RandomSource first = [](int lo, int) { return lo; };
    for (const Tool entry : apparatus_component_box_entries()) {
        if (!entry.is(ToolId::Place)) {
            out.push_back(tool_picture(entry));
            continue;
        }
        const Component c = init_component_defaults(entry.kind, {}, LabType::Apparatus, 1, 0, 0, display, first);
        const int slot = apparatus_picture_slot(c, 0);
        if (slot < 0 || slot >= static_cast<int>(pictures.apparatus_pictures.size())) {
            out.emplace_back();
            continue;
        }
        out.push_back(reduce(pictures.apparatus_pictures[static_cast<std::size_t>(slot)]));
    }
    return out;
}

}  // namespace vt
