/*
 * Paints each toolbar button's picture in code onto a transparent 24×24 image, so the pictures
 * need no image files. toolbar_picture makes the image, turns on antialiasing and hands one
 * QPainter to the draw function chosen by the ToolbarIcon; toolbar_icon wraps that image in a
 * QIcon. The draw functions share the three colours below and the page outline, and they work in
 * pixel coordinates of the 24-pixel square. The painter keeps its pen and brush from one drawing
 * call to the next, so each function sets both before the shapes that depend on them.
 */
#include "workbench/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace vt {

namespace {

// INK outlines most shapes; BLUE and YELLOW are the fills and accents that several pictures share.
const QColor INK(40, 40, 40);
const QColor BLUE(0, 100, 180);
const QColor YELLOW(240, 200, 60);

// A page with its top-right corner cut from (15,2) to (20,7); the two lines drawn after the fill
// mark the folded flap's inner edges, and drawing them last keeps the fill from covering them.
void draw_page(QPainter& p, const QColor& fill) {
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(15, 2);
    page.lineTo(20, 7);
    page.lineTo(20, 22);
    page.lineTo(5, 22);
    page.closeSubpath();
    p.setPen(QPen(INK, 1.2));
    p.setBrush(fill);
    p.drawPath(page);
    p.drawLine(QPointF(15, 2), QPointF(15, 7));
    p.drawLine(QPointF(15, 7), QPointF(20, 7));
}

// A blank page with a star over its top-left corner, made of four strokes through (7,7): two
// 6-pixel diagonals and a 9-pixel vertical and horizontal.
void draw_new(QPainter& p) {
    draw_page(p, Qt::white);
    // QColor::darker(130) divides the lightness by 1.3, so the star stays visible against the
    // white page.
    p.setPen(QPen(YELLOW.darker(130), 1.5));
    // A small star: a fresh start.
    p.drawLine(QPointF(4, 4), QPointF(10, 10));
    p.drawLine(QPointF(10, 4), QPointF(4, 10));
    p.drawLine(QPointF(7, 2.5), QPointF(7, 11.5));
    p.drawLine(QPointF(2.5, 7), QPointF(11.5, 7));
}

// A folder: the back, with its tab between x 9 and 11, is drawn first, and then the slanted front
// overlaps it.
void draw_open(QPainter& p) {
    p.setPen(QPen(INK, 1.2));
    // The back uses a shade darker than the front's plain YELLOW, so the front reads as nearer.
    p.setBrush(YELLOW.darker(110));
    QPainterPath back;
    back.moveTo(2, 6);
    back.lineTo(9, 6);
    back.lineTo(11, 8);
    back.lineTo(19, 8);
    back.lineTo(19, 20);
    back.lineTo(2, 20);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(YELLOW);
    QPainterPath front;
    front.moveTo(2, 20);
    front.lineTo(6, 11);
    front.lineTo(23, 11);
    front.lineTo(19, 20);
    front.closeSubpath();
    p.drawPath(front);
}

// A disk: a blue rounded body, then a white label at the top, a grey shutter at the bottom and a
// dark slot in the shutter, each painted over the shapes before it.
void draw_save(QPainter& p) {
    p.setPen(QPen(INK, 1.2));
    p.setBrush(BLUE);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3.5, 12, 7));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7, 14, 10, 7));
    p.setBrush(INK);
    p.drawRect(QRectF(14, 15, 2, 4));
}

void draw_undo(QPainter& p) {
    p.setPen(QPen(BLUE, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without NoBrush the open curve would be filled as if it were closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath curve;
    curve.moveTo(7, 9);
    curve.lineTo(14, 9);
    curve.cubicTo(22, 9, 22, 20, 14, 20);
    curve.lineTo(8, 20);
    p.drawPath(curve);
    p.setBrush(BLUE);
    // A 1-pixel pen for the head, so its outline barely widens the filled triangle.
    p.setPen(QPen(BLUE, 1));
    QPolygonF head;
    head << QPointF(2, 9) << QPointF(9, 3.5) << QPointF(9, 14.5);
    p.drawPolygon(head);
}

void draw_picture(QPainter& p) {
    p.setPen(QPen(INK, 1.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    p.setBrush(YELLOW);
    // NoPen lasts through the hills as well, so neither the sun nor the hills has an outline.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16.5, 9), 2.5, 2.5);
    p.setBrush(QColor(60, 150, 60));
    QPolygonF hills;
    hills << QPointF(3, 19) << QPointF(9, 10) << QPointF(13, 15) << QPointF(15, 13) << QPointF(21, 19);
    p.drawPolygon(hills);
}

// The wire loop leaves a gap on top (x 9 to 15) for the cell and one below (x 8 to 16) for the
// resistor; the cell is a long thin plate at x 10.5 and a short thick plate at x 13.5.
void draw_diagram(QPainter& p) {
    // A cell and a resistor in one loop: the simplified circuit diagram.
    p.setPen(QPen(INK, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 6), QPointF(9, 6));
    p.drawLine(QPointF(15, 6), QPointF(21, 6));
    p.drawLine(QPointF(3, 6), QPointF(3, 19));
    p.drawLine(QPointF(21, 6), QPointF(21, 19));
    p.drawLine(QPointF(3, 19), QPointF(8, 19));
    p.drawLine(QPointF(16, 19), QPointF(21, 19));
    p.setPen(QPen(INK, 1.4));
    p.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 9.5));
    p.setPen(QPen(INK, 2.6));
    p.drawLine(QPointF(13.5, 4), QPointF(13.5, 8));
    p.setPen(QPen(INK, 1.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 16.5, 8, 5));
}

void draw_schematic(QPainter& p) {
    // A grid sheet with a pencil.
    p.setPen(QPen(INK, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 17, 19));
    p.setPen(QPen(QColor(150, 180, 220), 1, Qt::DotLine));
    // The loops draw dotted lines at x 7, 11 and 15 and at y 7, 11, 15 and 19; the pencil drawn
    // afterwards covers them.
    for (int x = 7; x < 19; x += 4) p.drawLine(QPointF(x, 3.5), QPointF(x, 21));
    for (int y = 7; y < 21; y += 4) p.drawLine(QPointF(3.5, y), QPointF(19, y));
    p.setPen(QPen(INK, 1));
    p.setBrush(YELLOW);
    QPolygonF pencil;
    pencil << QPointF(22, 6) << QPointF(24, 8) << QPointF(13, 19) << QPointF(11, 17);
    p.drawPolygon(pencil);
    p.setBrush(INK);
    QPolygonF tip;
    tip << QPointF(11, 17) << QPointF(13, 19) << QPointF(9.5, 20.5);
    p.drawPolygon(tip);
}

void draw_household(QPainter& p) {
    p.setPen(QPen(INK, 1.2));
    p.setBrush(QColor(200, 70, 50));
    QPolygonF roof;
    roof << QPointF(1.5, 12) << QPointF(12, 2.5) << QPointF(22.5, 12);
    p.drawPolygon(roof);
    p.setBrush(QColor(245, 235, 210));
    // The wall's top (11.5) lies above the roof's base (12), and the wall is drawn second, so it
    // covers the roof's lower edge.
    p.drawRect(QRectF(4.5, 11.5, 15, 10));
    p.setBrush(YELLOW);
    p.drawRect(QRectF(7, 14, 4, 4));  // a lit window
    p.setBrush(QColor(130, 90, 50));
    p.drawRect(QRectF(13.5, 15, 4, 6.5));
}

void draw_apparatus_lab(QPainter& p) {
    // A lit bulb on its holder: the lab with the real apparatus.
    p.setPen(QPen(YELLOW.darker(160), 1.2));
    p.setBrush(YELLOW);
    p.drawEllipse(QRectF(5, 1.5, 14, 14));
    p.setPen(QPen(QColor(200, 120, 0), 1));
    p.drawLine(QPointF(10, 14), QPointF(11, 8));
    p.drawLine(QPointF(14, 14), QPointF(13, 8));
    p.drawLine(QPointF(11, 8), QPointF(13, 8));
    p.setPen(QPen(INK, 1.2));
    p.setBrush(QColor(170, 170, 175));
    p.drawRect(QRectF(8.5, 15, 7, 4));
    p.setBrush(QColor(60, 90, 140));
    p.drawRect(QRectF(3.5, 19, 17, 3.5));
}

void draw_help(QPainter& p) {
    p.setPen(QPen(BLUE.darker(120), 1.2));
    p.setBrush(BLUE);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    // Starting from the painter's current font keeps its family; only the pixel size and the
    // weight change.
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Using the disc's own rectangle with AlignCenter centres the mark in the disc.
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

void draw_exit(QPainter& p) {
    p.setPen(QPen(INK, 1.2));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(3.5, 2.5, 11, 19));
    p.setBrush(INK);
    p.drawEllipse(QPointF(12, 12), 1, 1);
    // A thick red arrow with round ends runs from the door knob out to the right, with its head at
    // (22,12).
    p.setPen(QPen(QColor(200, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13, 12), QPointF(22, 12));
    p.drawLine(QPointF(18.5, 8.5), QPointF(22, 12));
    p.drawLine(QPointF(18.5, 15.5), QPointF(22, 12));
}

}  // namespace

QImage toolbar_picture(ToolbarIcon which) {
    // The ARGB format gives the image transparency; the fill clears it to transparent before
    // anything is drawn.
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The switch has no default, so a value that is not listed returns the image still fully
    // transparent.
    switch (which) {
        case ToolbarIcon::New: draw_new(p); break;
        case ToolbarIcon::Open: draw_open(p); break;
        case ToolbarIcon::Save: draw_save(p); break;
        case ToolbarIcon::Undo: draw_undo(p); break;
        case ToolbarIcon::Picture: draw_picture(p); break;
        case ToolbarIcon::Diagram: draw_diagram(p); break;
        case ToolbarIcon::Schematic: draw_schematic(p); break;
        case ToolbarIcon::Household: draw_household(p); break;
        case ToolbarIcon::ApparatusLab: draw_apparatus_lab(p); break;
        case ToolbarIcon::Help: draw_help(p); break;
        case ToolbarIcon::Exit: draw_exit(p); break;
    }
    return image;
}

// Each call paints the picture again from scratch.
QIcon toolbar_icon(ToolbarIcon which) { return QIcon(QPixmap::fromImage(toolbar_picture(which))); }

}  // namespace vt
