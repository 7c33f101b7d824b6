#include "schematic/art/symbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace vt {
namespace {

// Every symbol is drawn in one upright frame (leads west and east, anything
// on a third side to the north) and turned or mirrored into its orientation.
// The frame is 58 px across, so its centre line runs at 29.0, between pixel
// rows (columns) 28 and 29: a 2-px line on it covers exactly those two, as
// the board's wires do. The turns map that line onto itself.
constexpr double S = SCHEMATIC_SYMBOL_SIZE;
constexpr double C = S / 2;  // the centre line
constexpr double LINE = 2.0;

const QColor kInk(0, 0, 0);

enum class Frame { Upright, MirrorX, MirrorY, TurnCw, TurnCcw, Transpose };

QTransform frame_transform(Frame f) {
    switch (f) {
        case Frame::Upright: return QTransform();
        case Frame::MirrorX: return QTransform(-1, 0, 0, 1, S, 0);
        case Frame::MirrorY: return QTransform(1, 0, 0, -1, 0, S);
        case Frame::TurnCw: return QTransform(0, 1, -1, 0, S, 0);     // west goes north
        case Frame::TurnCcw: return QTransform(0, -1, 1, 0, 0, S);    // west goes south
        case Frame::Transpose: return QTransform(0, 1, 1, 0, 0, 0);   // west and north swap
    }
    return QTransform();
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Ink where the drawing covers at least half a pixel, white elsewhere: crisp
// black lines that key cleanly on white, the look of the board's own lines.
QImage keyed(const QImage& drawing) {
    QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            QRgb v = qRgb(255, 255, 255);
            if (qAlpha(in[x]) >= 128) {
                v = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
                if (v == qRgb(255, 255, 255)) v = qRgb(254, 254, 254);
            }
            o[x] = v;
        }
    }
    return out;
}

class Pen {
public:
    explicit Pen(QPainter& p) : p_(p) {}

    void line(double x1, double y1, double x2, double y2, double width = LINE) {
        p_.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    // A lead along the centre line from a side's edge to `to` (x in the frame).
    void west_lead(double to) { line(0, C, to, C); }
    void east_lead(double from) { line(from, C, S, C); }
    void north_lead(double to) { line(C, 0, C, to); }
    void polyline(const QPolygonF& pts, double width = LINE) {
        p_.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(pts);
    }
    void path(const QPainterPath& path) {
        p_.setPen(QPen(kInk, LINE, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void rect(double l, double t, double r, double b) {
        p_.setPen(QPen(kInk, LINE, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(l, t, r - l, b - t));
    }
    void circle(double cx, double cy, double r) {
        p_.setPen(QPen(kInk, LINE));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void dot(double cx, double cy, double r) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kInk);
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void filled(const QPolygonF& pts) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kInk);
        p_.drawPolygon(pts);
    }
    void outlined(const QPolygonF& pts) {
        p_.setPen(QPen(kInk, LINE, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolygon(pts);
    }
    // An arrow head with its tip at `tip`, pointing along (dx, dy).
    void head(QPointF tip, double dx, double dy, double length = 7, double half_width = 3.5) {
        const double n = std::hypot(dx, dy);
        const double ux = dx / n, uy = dy / n;
        const QPointF back(tip.x() - ux * length, tip.y() - uy * length);
        filled(QPolygonF({tip, QPointF(back.x() - uy * half_width, back.y() + ux * half_width),
                          QPointF(back.x() + uy * half_width, back.y() - ux * half_width)}));
    }

private:
    QPainter& p_;
};

// ---- the upright symbols ---------------------------------------------------------

// Cell: the long thin plate (positive) west, the short thick plate east.
void cell(Pen& d) {
    d.west_lead(25);
    d.line(25, 14, 25, 44);
    d.line(33, 21, 33, 37, 4);
    d.east_lead(33);
}

// Switch: the blade turns on its pivot (west) and rests on the contact (east) when closed.
void knife_switch(Pen& d, bool closed) {
    d.west_lead(17);
    d.east_lead(41);
    d.dot(17, C, 3);
    d.dot(41, C, 3);
    if (closed) d.line(17, C, 41, C);
    else d.line(17, C, 39, 17);
}

// Change-over switch, pivot north: position 0 the blade hangs between the
// contacts, 1 it rests on the west contact, 3 on the east one.
void changeover(Pen& d, int position) {
    const QPointF pivot(C, 14);
    d.north_lead(pivot.y());
    d.west_lead(15);
    d.east_lead(43);
    d.dot(pivot.x(), pivot.y(), 3);
    d.dot(15, C, 3);
    d.dot(43, C, 3);
    QPointF tip(C, 33);
    if (position == 1) tip = QPointF(16.5, 27.5);
    if (position == 3) tip = QPointF(41.5, 27.5);
    d.line(pivot.x(), pivot.y(), tip.x(), tip.y());
}

void lamp(Pen& d) {
    const double r = 12;
    d.west_lead(C - r);
    d.east_lead(C + r);
    d.circle(C, C, r);
    const double k = r * std::sqrt(0.5);
    d.line(C - k, C - k, C + k, C + k);
    d.line(C - k, C + k, C + k, C - k);
}

// Bell: a dome on its flat base, the two leads coming out of the base.
void bell(Pen& d) {
    const double base = 24;
    d.polyline(QPolygonF({QPointF(0, C), QPointF(22, C), QPointF(22, base)}));
    d.polyline(QPolygonF({QPointF(S, C), QPointF(36, C), QPointF(36, base)}));
    QPainterPath dome;
    dome.moveTo(14, base);
    dome.arcTo(QRectF(14, base - 15, 30, 30), 180, -180);
    d.path(dome);
    d.line(14, base, 44, base);
}

void resistor(Pen& d) {
    d.west_lead(15);
    d.east_lead(43);
    d.rect(15, 24, 43, 34);
}

// Resistance box: the resistor crossed by a slanting arrow.
void resistance_box(Pen& d) {
    d.west_lead(15);
    d.east_lead(43);
    d.rect(15, 23, 43, 35);
    d.line(17, 43, 38.5, 17.5);
    d.head(QPointF(42, 13), 1, -1.2, 7, 3.2);
}

// Rheostat: a resistor with the slider arrow coming down from the north.
// `ends` leaves out the west (1) or east (2) lead of a rheostat shown with one end unused.
void rheostat(Pen& d, int left_out) {
    if (left_out != 1) d.west_lead(15);
    if (left_out != 2) d.east_lead(43);
    d.rect(15, 24, 43, 34);
    d.north_lead(17);
    d.head(QPointF(C, 23), 0, 1, 7, 3.5);
}

// Diode pointing east: the triangle's base west, the bar at its tip.
void diode(Pen& d) {
    d.west_lead(20);
    d.east_lead(37);
    d.filled(QPolygonF({QPointF(20, 18), QPointF(20, 40), QPointF(37, C)}));
    d.line(38, 17, 38, 41);
}

// Round symbol: a circle wide enough for a meter's name and number written inside it.
void round_symbol(Pen& d) {
    const double r = 19;
    d.west_lead(C - r);
    d.east_lead(C + r);
    d.circle(C, C, r);
}

// Household supply: two small terminal rings on the leads (the text is added unturned).
void ac_terminals(Pen& d) {
    d.west_lead(17);
    d.east_lead(41);
    d.circle(20, C, 3);
    d.circle(38, C, 3);
}

QFont text_font(const QString& family, int pixel_size, bool bold) {
    QFont f(family);
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The frame and the upright symbol of each code.
struct Recipe {
    Frame frame = Frame::Upright;
    void (*draw)(Pen&, int) = nullptr;
    int arg = 0;
};

Recipe recipe(int code) {
    const auto cell_r = [](Pen& d, int) { cell(d); };
    const auto sw = [](Pen& d, int closed) { knife_switch(d, closed != 0); };
    const auto co = [](Pen& d, int pos) { changeover(d, pos); };
    const auto lamp_r = [](Pen& d, int) { lamp(d); };
    const auto bell_r = [](Pen& d, int) { bell(d); };
    const auto res = [](Pen& d, int) { resistor(d); };
    const auto box = [](Pen& d, int) { resistance_box(d); };
    const auto rh = [](Pen& d, int left_out) { rheostat(d, left_out); };
    const auto di = [](Pen& d, int) { diode(d); };
    const auto round_r = [](Pen& d, int) { round_symbol(d); };
    const auto ac = [](Pen& d, int) { ac_terminals(d); };
    static constexpr int kPositions[3] = {0, 1, 3};
    switch (code) {
        case 1: return {Frame::Upright, cell_r};
        case 2: return {Frame::MirrorX, cell_r};
        case 3: return {Frame::TurnCw, cell_r};
        case 4: return {Frame::TurnCcw, cell_r};
        case 5: case 6: return {Frame::Upright, sw, code - 5};
        case 7: case 8: return {Frame::TurnCcw, sw, code - 7};
        case 9: case 10: case 11: return {Frame::Upright, co, kPositions[code - 9]};
        case 12: case 13: case 14: return {Frame::MirrorY, co, kPositions[code - 12]};
        case 15: case 16: case 17: return {Frame::Transpose, co, kPositions[code - 15]};
        case 18: case 19: case 20: return {Frame::TurnCw, co, kPositions[code - 18]};
        case 21: return {Frame::Upright, lamp_r};
        case 22: return {Frame::TurnCw, lamp_r};
        case 23: return {Frame::Upright, bell_r};
        case 24: return {Frame::TurnCw, bell_r};
        case 25: return {Frame::Upright, res};
        case 26: return {Frame::TurnCw, res};
        case 27: return {Frame::Upright, box};
        case 28: return {Frame::TurnCw, box};
        case 29: return {Frame::Upright, rh, 0};
        case 30: return {Frame::MirrorY, rh, 0};
        case 31: return {Frame::Transpose, rh, 0};
        case 32: return {Frame::TurnCw, rh, 0};
        case 33: return {Frame::Upright, di};
        case 34: return {Frame::MirrorX, di};
        case 35: return {Frame::TurnCw, di};
        case 36: return {Frame::TurnCcw, di};
        // The one-ended rheostats: which lead of the upright drawing is left out.
        case 37: return {Frame::Upright, rh, 2};
        case 38: return {Frame::Upright, rh, 1};
        case 39: return {Frame::MirrorY, rh, 2};
        case 40: return {Frame::MirrorY, rh, 1};
        case 41: return {Frame::Transpose, rh, 2};
        case 42: return {Frame::Transpose, rh, 1};
        case 43: return {Frame::TurnCw, rh, 2};
        case 44: return {Frame::TurnCw, rh, 1};
        case 45: return {Frame::Upright, round_r};
        case 46: return {Frame::TurnCw, round_r};
        case 47: return {Frame::Upright, ac};
        case 48: return {Frame::TurnCw, ac};
        default: return {};
    }
}

}  // namespace

QImage draw_schematic_symbol(int code) {
    const Recipe r = recipe(code);
    if (!r.draw) return {};
    QImage img = blank(SCHEMATIC_SYMBOL_SIZE, SCHEMATIC_SYMBOL_SIZE);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setTransform(frame_transform(r.frame));
    Pen d(p);
    r.draw(d, r.arg);
    // The supply's rating is written upright whichever way the symbol stands.
    if (code == 47 || code == 48) {
        p.resetTransform();
        p.setPen(kInk);
        p.setFont(text_font(QStringLiteral("Liberation Sans"), 10, false));
        const QRectF box = code == 47 ? QRectF(0, 10, S, 13) : QRectF(0, 23, 26, 13);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("220V"));
    }
    p.end();
    return keyed(img);
}

QImage draw_schematic_letter(SymbolLetter letter) {
    static constexpr const char* kLetters[4] = {"M", "G", "A", "V"};
    QImage img = blank(SCHEMATIC_LETTER_SIZE, SCHEMATIC_LETTER_SIZE);
    QPainter p(&img);
    p.setPen(kInk);
    p.setFont(text_font(QStringLiteral("Liberation Sans"), 16, true));
    p.drawText(QRectF(0, 0, SCHEMATIC_LETTER_SIZE, SCHEMATIC_LETTER_SIZE), Qt::AlignCenter,
               QString::fromLatin1(kLetters[static_cast<int>(letter)]));
    p.end();
    return keyed(img);
}

const SchematicPictures& schematic_pictures() {
    static const SchematicPictures set = [] {
        SchematicPictures s;
        for (int code = 1; code <= 48; ++code) s.symbols.push_back(draw_schematic_symbol(code));
        for (int k = 0; k < 4; ++k) s.letters[static_cast<std::size_t>(k)] = draw_schematic_letter(static_cast<SymbolLetter>(k));
        return s;
    }();
    return set;
}

const QImage* schematic_symbol(const SchematicPictures& pictures, int code) {
    if (code < 1 || code > static_cast<int>(pictures.symbols.size())) return nullptr;
    const QImage& img = pictures.symbols[static_cast<std::size_t>(code - 1)];
    return img.isNull() ? nullptr : &img;
}

}  // namespace vt
