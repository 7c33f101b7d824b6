/*
 * Draws the small faces of the schematic component box's buttons. A placing entry gets a shrunken,
 * ink-only copy of its kind's symbol picture. The note, arrow and pen entries get faces painted
 * directly with QPainter. Every face starts from the same transparent W×H image, so all faces
 * share one size and show only their ink over the button. schematic_box_icon chooses the face from
 * the entry's tool id.
 */
#include "schematic/window/box_icons.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>

#include "catalogue/kinds.h"
#include "schematic/art/symbols.h"

namespace vt {

namespace {

constexpr int W = SCHEMATIC_BOX_ICON_WIDTH;
constexpr int H = SCHEMATIC_BOX_ICON_HEIGHT;

// Premultiplied ARGB filled with transparent, so only what is painted later shows.
QImage blank_icon() {
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The middle of a symbol picture at half size: lines 2 px wide stay one
// pixel, and the short leads at the picture's edges are left out.
QImage symbol_icon(KindId kind, int code) {
    const SchematicPictures& pics = schematic_pictures();
    const QImage* symbol = schematic_symbol(pics, code);
    // A code with no picture, or an empty picture, gives a null image. The window turns a null
    // image into an empty QIcon.
    if (!symbol || symbol->isNull()) return {};
    // A converted copy, so the letter can be painted onto it without touching the shared picture.
    QImage whole = symbol->convertToFormat(QImage::Format_ARGB32);
    // The round symbols tell themselves apart by their letter, as on the board
    // with the names hidden.
    const QImage* letter = kind == KindId::Motor          ? &schematic_letter(pics, SymbolLetter::M)
                           : kind == KindId::Galvanometer  ? &schematic_letter(pics, SymbolLetter::G)
                           : kind == KindId::DualAmmeter   ? &schematic_letter(pics, SymbolLetter::A)
                           : kind == KindId::DualVoltmeter ? &schematic_letter(pics, SymbolLetter::V)
                                                           : nullptr;
    if (letter && !letter->isNull()) {
        QPainter p(&whole);
        // Darken keeps the darker of each pair of pixels. The letter's ink therefore shows over
        // the symbol, while its light background leaves the symbol as it was.
        p.setCompositionMode(QPainter::CompositionMode_Darken);
        p.drawImage(20, 19, *letter);
    }
    // Keeps the 48×40 area starting at (5, 9). With the icon at 24×20, the scale that follows is
    // exactly half in both directions.
    const QImage middle = whole.copy(5, 9, 48, 40);
    QImage small = middle.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // White becomes transparent and every other pixel ink of its darkness,
    // so the face sits on the button's own colour.
    QImage out = blank_icon();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QColor c = small.pixelColor(x, y);
            // Ink is the darkness of the darkest channel: white gives 0 and black gives 255.
            // Pixels with ink below 24 stay transparent, which drops near-white smoothing. The
            // rest get alpha 1.5 times their ink, capped at 255. For example, ink 100 becomes
            // alpha 150, and anything from ink 170 up is fully opaque.
            const int ink = 255 - std::min({c.red(), c.green(), c.blue()});
            if (ink < 24) continue;
            const int a = std::min(255, ink * 3 / 2);
            out.setPixelColor(x, y, QColor(0, 0, 0, a));
        }
    return out;
}

QImage note_icon() {
    QImage image = blank_icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setItalic(true);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 60, 160));
    p.drawText(QRect(0, 0, W, H), Qt::AlignCenter, QStringLiteral("abc"));
    return image;
}

QImage arrow_icon() {
    QImage image = blank_icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 30, 30), 2.2, Qt::SolidLine, Qt::FlatCap));
    // The shaft ends at (17, 6), inside the filled head drawn next, so its flat end is hidden
    // under the triangle.
    p.drawLine(QPointF(2, 15), QPointF(17, 6));
    QPainterPath head;
    head.moveTo(22, 3);
    head.lineTo(13.5, 4.5);
    head.lineTo(18, 11.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 30));
    p.drawPath(head);
    return image;
}

QImage pen_icon() {
    QImage image = blank_icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A free stroke and the pen that drew it.
    QPainterPath stroke;
    stroke.moveTo(1, 16);
    stroke.cubicTo(5, 8, 8, 20, 12, 13);
    p.setPen(QPen(QColor(20, 120, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke);
    QPolygonF pen;
    // The pen body is a slanted quadrilateral. Its edge from (12.5, 10.5) to (15, 13) is shared
    // with the dark tip triangle, so the two meet without a gap.
    pen << QPointF(21, 2) << QPointF(23.5, 4.5) << QPointF(15, 13) << QPointF(12.5, 10.5);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(pen);
    QPolygonF tip;
    tip << QPointF(12.5, 10.5) << QPointF(15, 13) << QPointF(12, 13.8);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(tip);
    return image;
}

}  // namespace

// Only the note, arrow, pen and place entries have faces; any other tool gives a null image. A
// place entry whose kind is missing from the schematic catalogue also gives a null image.
QImage schematic_box_icon(Tool entry) {
    switch (entry.id) {
        case ToolId::Annotation: return note_icon();
        case ToolId::Arrow: return arrow_icon();
        case ToolId::Pen: return pen_icon();
        case ToolId::Place: {
            const KindInfo* info = find_kind(LabType::Schematic, entry.kind);
            return info ? symbol_icon(entry.kind, info->first_code) : QImage();
        }
        default: return {};
    }
}

}  // namespace vt
