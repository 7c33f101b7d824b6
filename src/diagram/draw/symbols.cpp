// The diagram's symbols, painted in code in the style of school circuit
// diagrams: one-pixel wires, crisp plates and bars, smooth circles and
// letters. Everything is painted with antialiasing on white and then snapped:
// pixels that came out nearly white become pure white (the transparent key),
// so no pale fringe is left round a symbol on the white diagram.
#include "diagram/draw/symbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace vt {

namespace {

constexpr std::array<std::string_view, DIAGRAM_SYMBOL_COUNT> SYMBOL_NAMES = {
    "CellLongPlateLeft",
    "CellLongPlateRight",
    "AcSource",
    "SwitchOpen",
    "SwitchClosed",
    "Lamp",
    "Bell",
    "Resistor",
    "ResistanceBox",
    "Motor",
    "LedRight",
    "LedLeft",
    "DiodeRight",
    "DiodeLeft",
    "GalvanometerPlusLeft",
    "GalvanometerPlusRight",
    "Galvanometer",
    "AmmeterPlusLeft",
    "AmmeterPlusRight",
    "Ammeter",
    "VoltmeterPlusLeft",
    "VoltmeterPlusRight",
    "Voltmeter",
    "OhmmeterPlusLeft",
    "OhmmeterPlusRight",
    "Ohmmeter",
    "MeterPlusLeft",
    "MeterPlusRight",
    "ChangeOverTopFree",
    "ChangeOverTopBladeLeft",
    "ChangeOverTopBladeRight",
    "ChangeOverBottomFree",
    "ChangeOverBottomBladeLeft",
    "ChangeOverBottomBladeRight",
    "ChangeOverPivotToBothFree",
    "ChangeOverPivotToBothBladeLeft",
    "ChangeOverPivotToBothBladeRight",
    "ChangeOverPivotToLeftFree",
    "ChangeOverPivotToLeftBladeLeft",
    "ChangeOverPivotToLeftBladeRight",
    "ChangeOverPivotToRightFree",
    "ChangeOverPivotToRightBladeLeft",
    "ChangeOverPivotToRightBladeRight",
    "ChangeOverJoinedLeftFree",
    "ChangeOverJoinedLeftBladeDown",
    "ChangeOverJoinedRightFree",
    "ChangeOverJoinedRightBladeDown",
    "ChangeOverWiredLeftFree",
    "ChangeOverWiredLeftBladeUp",
    "ChangeOverWiredLeftBladeDown",
    "ChangeOverWiredRightFree",
    "ChangeOverWiredRightBladeUp",
    "ChangeOverWiredRightBladeDown",
    "ChangeOverPivotOnlyFree",
    "ChangeOverPivotOnlyBladeRight",
    "RheostatSliderAbove",
    "RheostatSliderBelow",
    "RheostatSliderToBoth",
    "RheostatSliderToLeft",
    "RheostatSliderToRight",
    "RheostatEndsJoinedLeft",
    "RheostatEndsJoinedRight",
    "RheostatSliderIsRight",
    "RheostatSliderIsLeft",
};

// Geometry shared by the symbols. Pixel (c, r) covers [c, c+1) x [r, r+1).
// The leads run on row 12; the leaf's own lines stop at column 1 and start
// again at column 32, so a two-terminal body is centred on x = 17.0 and a
// picture turned end for end maps column c to column 33 - c. The common lead
// of a three-terminal element runs in column 17.
constexpr int LEAD_ROW = 12;
constexpr double MID_X = 17.0;
constexpr double MID_Y = 12.5;
constexpr int COMMON_COLUMN = 17;
constexpr int LAST_COLUMN = SYMBOL_WIDTH - 1;

const QColor INK(0, 0, 0);

class Sketch {
public:
    Sketch() : image_(SYMBOL_WIDTH, SYMBOL_HEIGHT, QImage::Format_RGB32) {
        image_.fill(Qt::white);
        p_.begin(&image_);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // Crisp one-pixel wires, both ends included.
    void hline(int c1, int c2, int r) {
        if (c1 > c2) std::swap(c1, c2);
        p_.fillRect(c1, r, c2 - c1 + 1, 1, INK);
    }
    void vline(int c, int r1, int r2) {
        if (r1 > r2) std::swap(r1, r2);
        p_.fillRect(c, r1, 1, r2 - r1 + 1, INK);
    }
    void block(int c, int r, int w, int h) { p_.fillRect(c, r, w, h, INK); }
    // The two leads on row 12: from the left edge to column `left_end` and
    // from column `right_start` to the right edge (a negative value: none).
    void leads(int left_end, int right_start) {
        if (left_end >= 0) hline(0, left_end, LEAD_ROW);
        if (right_start >= 0) hline(right_start, LAST_COLUMN, LEAD_ROW);
    }
    // A smooth stroke between continuous points.
    void stroke(QPointF a, QPointF b, double width = 1.0) {
        p_.setPen(QPen(INK, width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
    }
    void circle(QPointF centre, double r, double width = 1.1) {
        p_.setPen(QPen(INK, width));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(centre, r, r);
    }
    // A smooth ring, white inside.
    void ring(QPointF centre, double r) {
        p_.setPen(QPen(INK, 1.0));
        p_.setBrush(Qt::white);
        p_.drawEllipse(centre, r, r);
        p_.setBrush(Qt::NoBrush);
    }
    // A small terminal or pivot ring, 5 x 5 pixels round the pixel (c, r),
    // white inside: crisper than a drawn circle at this size.
    void pixel_ring(int c, int r) {
        p_.fillRect(c - 1, r - 1, 3, 3, Qt::white);
        hline(c - 1, c + 1, r - 2);
        hline(c - 1, c + 1, r + 2);
        vline(c - 2, r - 1, r + 1);
        vline(c + 2, r - 1, r + 1);
    }
    // A crisp arrow head whose tip is the pixel (c, r), pointing down, up,
    // left or right; each row (or column) further back is two pixels wider.
    void pixel_arrow_head(int c, int r, int dc, int dr, int size) {
        for (int k = 0; k < size; ++k) {
            if (dr != 0)
                hline(c - k, c + k, r - dr * k);
            else
                vline(c - dc * k, r - k, r + k);
        }
    }
    void polygon(const QPolygonF& poly, bool filled) {
        p_.setPen(QPen(INK, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(filled ? QBrush(INK) : QBrush(Qt::NoBrush));
        p_.drawPolygon(poly);
        p_.setBrush(Qt::NoBrush);
    }
    void path(const QPainterPath& path, double width = 1.1) {
        p_.setPen(QPen(INK, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    // An outlined rectangle whose outline runs on the given pixel columns and rows.
    void box(int c1, int r1, int c2, int r2) {
        hline(c1, c2, r1);
        hline(c1, c2, r2);
        vline(c1, r1, r2);
        vline(c2, r1, r2);
    }
    // A letter centred on a continuous point.
    void letter(QPointF centre, const QString& text, int pixel_size) {
        QFont f;
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Arial")});
        f.setPixelSize(pixel_size);
        f.setBold(true);
        f.setHintingPreference(QFont::PreferFullHinting);
        p_.setFont(f);
        p_.setPen(INK);
        const QRectF cell(centre.x() - 10, centre.y() - 10, 20, 20);
        p_.drawText(cell, Qt::AlignCenter, text);
    }
    // Plus and minus signs above the leads, drawn with pixels.
    void plus_sign(int c, int r) {
        hline(c - 2, c + 2, r);
        vline(c, r - 2, r + 2);
    }
    void minus_sign(int c, int r) { hline(c - 2, c + 2, r); }
    // An arrow head with its tip at `tip`, pointing along `dir` (unit vector).
    void arrow_head(QPointF tip, QPointF dir, double length, double half_width) {
        const QPointF back = tip - dir * length;
        const QPointF side(-dir.y() * half_width, dir.x() * half_width);
        polygon(QPolygonF({tip, back + side, back - side}), true);
    }

    QImage finish() {
        p_.end();
        // Snap the antialiased paint: nearly white is the transparent key,
        // anything darker keeps its grey, and only the background is pure white.
        for (int y = 0; y < image_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < image_.width(); ++x) {
                const int g = qGray(row[x]);
                if (g >= 200)
                    row[x] = qRgb(255, 255, 255);
                else
                    row[x] = qRgb(g, g, g);
            }
        }
        return image_;
    }

private:
    QImage image_;
    QPainter p_;
};

// Pixel c becomes pixel 33 - c: the same symbol turned end for end.
QImage turned_end_for_end(const QImage& image) { return image.mirrored(true, false); }

// ---- sources and switches -----------------------------------------------------

QImage cell_long_plate_left() {
    Sketch s;
    s.leads(15, 19);
    s.vline(15, 3, 21);   // the long, thin positive plate
    s.block(18, 8, 2, 9);  // the short, thick negative plate
    return s.finish();
}

QImage ac_source() {
    Sketch s;
    s.leads(5, 28);
    s.pixel_ring(8, LEAD_ROW);
    s.pixel_ring(25, LEAD_ROW);
    QPainterPath wave;
    wave.moveTo(11.5, MID_Y);
    for (int k = 1; k <= 24; ++k) {
        const double t = k / 24.0;
        wave.lineTo(11.5 + 11.0 * t, MID_Y - 3.2 * std::sin(2 * M_PI * t));
    }
    s.path(wave, 1.3);
    return s.finish();
}

QImage knife_switch(bool closed) {
    Sketch s;
    s.leads(6, 27);
    s.pixel_ring(8, LEAD_ROW);
    s.pixel_ring(25, LEAD_ROW);
    if (closed) {
        // Almost flat, a smooth stroke would smear into two grey rows: the
        // blade is laid in whole black pixels, two rows thick, from the left
        // ring onto the top of the right one, as plain as the open blade.
        for (int c = 10; c <= 25; ++c) {
            const int r = 11 - (2 * (c - 10) + 7) / 15;
            s.vline(c, r - 1, r);
        }
    } else
        s.stroke(QPointF(10.3, 11.0), QPointF(23.5, 3.0), 1.3);
    return s.finish();
}

// ---- loads ------------------------------------------------------------------------

QImage lamp() {
    Sketch s;
    s.leads(9, 24);
    s.circle(QPointF(MID_X, MID_Y), 7.6);
    const double d = 7.6 / std::sqrt(2.0);
    s.stroke(QPointF(MID_X - d, MID_Y - d), QPointF(MID_X + d, MID_Y + d));
    s.stroke(QPointF(MID_X - d, MID_Y + d), QPointF(MID_X + d, MID_Y - d));
    return s.finish();
}

QImage bell() {
    Sketch s;
    // The dome stands on a bar; two legs carry the bar down to the leads.
    s.leads(11, 22);
    QPainterPath dome;
    dome.moveTo(9.5, 9.5);
    dome.arcTo(QRectF(9.5, 2.0, 15.0, 15.0), 180, -180);
    s.path(dome, 1.1);
    s.hline(8, 25, 9);
    s.vline(11, 9, LEAD_ROW);
    s.vline(22, 9, LEAD_ROW);
    return s.finish();
}

void resistor_body(Sketch& s) { s.box(7, 8, 26, 16); }

QImage resistor() {
    Sketch s;
    s.leads(7, 26);
    resistor_body(s);
    return s.finish();
}

QImage resistance_box() {
    Sketch s;
    s.leads(7, 26);
    resistor_body(s);
    const QPointF tail(8.0, 20.5), tip(27.0, 3.5);
    const QPointF d = tip - tail;
    const double len = std::hypot(d.x(), d.y());
    const QPointF dir(d.x() / len, d.y() / len);
    s.stroke(tail, tip - dir * 3.0, 1.1);
    s.arrow_head(tip, dir, 4.5, 2.0);
    return s.finish();
}

QImage lettered_circle(const QString& text, bool plus_left, bool signs) {
    Sketch s;
    s.leads(9, 24);
    s.circle(QPointF(MID_X, MID_Y), 7.6);
    if (!text.isEmpty()) s.letter(QPointF(MID_X, MID_Y), text, 11);
    if (signs) {
        // The plus sign stands over the lead of the meter's + terminal.
        if (plus_left) {
            s.plus_sign(4, 6);
            s.minus_sign(29, 6);
        } else {
            s.minus_sign(4, 6);
            s.plus_sign(29, 6);
        }
    }
    return s.finish();
}

// A diode pointing right: its anode (the triangle's base) on the left lead.
QImage diode_right(bool light) {
    Sketch s;
    s.leads(12, 22);
    s.polygon(QPolygonF({QPointF(12.5, 6.0), QPointF(12.5, 19.0), QPointF(21.5, MID_Y)}), true);
    s.block(21, 6, 2, 13);  // the bar
    if (light) {
        for (const QPointF start : {QPointF(17.5, 5.5), QPointF(21.5, 6.5)}) {
            const QPointF dir(std::sqrt(0.5), -std::sqrt(0.5));
            const QPointF tip = start + dir * 5.5;
            s.stroke(start, tip - dir * 2.0, 0.9);
            s.arrow_head(tip, dir, 2.8, 1.4);
        }
    }
    return s.finish();
}

// ---- change-over switch --------------------------------------------------------------

enum class Blade { Free, Left, Right };

// Contact rings at the inner ends of the two leads; the pivot ring above
// (or below) the middle, on the common column.
constexpr int CONTACT_LEFT = 9;
constexpr int CONTACT_RIGHT = 25;
constexpr int PIVOT_TOP_ROW = 5;
constexpr int PIVOT_BOTTOM_ROW = 19;

QPointF centre_of(int c, int r) { return QPointF(c + 0.5, r + 0.5); }

// A blade from the pivot ring to `end`, starting at the ring's edge.
void blade_to(Sketch& s, QPointF pivot, QPointF end) {
    const QPointF d = end - pivot;
    const double len = std::hypot(d.x(), d.y());
    s.stroke(pivot + d * (2.6 / len), end, 1.4);
}

void change_over_contacts(Sketch& s) {
    s.leads(CONTACT_LEFT - 3, CONTACT_RIGHT + 3);
    s.pixel_ring(CONTACT_LEFT, LEAD_ROW);
    s.pixel_ring(CONTACT_RIGHT, LEAD_ROW);
}

// The blade of a pivot above (from_above) or below the contacts.
void change_over_blade(Sketch& s, int pivot_row, Blade blade, bool from_above) {
    const QPointF pivot = centre_of(COMMON_COLUMN, pivot_row);
    const double toward = from_above ? 1.0 : -1.0;
    switch (blade) {
        case Blade::Free: blade_to(s, pivot, QPointF(pivot.x(), MID_Y + toward * 3.5)); break;
        case Blade::Left: blade_to(s, pivot, centre_of(CONTACT_LEFT, LEAD_ROW) + QPointF(1.6, -toward * 1.6)); break;
        case Blade::Right:
            blade_to(s, pivot, centre_of(CONTACT_RIGHT, LEAD_ROW) + QPointF(-1.6, -toward * 1.6));
            break;
    }
}

QImage change_over_pivot_top(Blade blade) {
    Sketch s;
    change_over_contacts(s);
    s.vline(COMMON_COLUMN, 0, PIVOT_TOP_ROW - 3);  // the common lead comes down from the top edge
    s.pixel_ring(COMMON_COLUMN, PIVOT_TOP_ROW);
    change_over_blade(s, PIVOT_TOP_ROW, blade, true);
    return s.finish();
}

QImage change_over_pivot_bottom(Blade blade) {
    Sketch s;
    change_over_contacts(s);
    s.vline(COMMON_COLUMN, PIVOT_BOTTOM_ROW + 3, SYMBOL_HEIGHT - 1);
    s.pixel_ring(COMMON_COLUMN, PIVOT_BOTTOM_ROW);
    change_over_blade(s, PIVOT_BOTTOM_ROW, blade, false);
    return s.finish();
}

// The pivot at the top joined by a wire over the top edge to the left lead,
// the right lead or both.
QImage change_over_pivot_wired(bool to_left, bool to_right, Blade blade) {
    Sketch s;
    change_over_contacts(s);
    s.vline(COMMON_COLUMN, 1, PIVOT_TOP_ROW - 3);
    s.hline(to_left ? 1 : COMMON_COLUMN, to_right ? LAST_COLUMN - 1 : COMMON_COLUMN, 1);
    if (to_left) s.vline(1, 1, LEAD_ROW);
    if (to_right) s.vline(LAST_COLUMN - 1, 1, LEAD_ROW);
    s.pixel_ring(COMMON_COLUMN, PIVOT_TOP_ROW);
    change_over_blade(s, PIVOT_TOP_ROW, blade, true);
    return s.finish();
}

enum class SideBlade { Free, Up, Down };

// On its side: the pivot on the right with its lead to the right edge, two
// contact bars on the left. `joined`: both bars joined down the left side and
// led out at mid-height; otherwise only the lower bar is led out and the
// upper one is free.
QImage change_over_on_side(bool joined, SideBlade blade) {
    Sketch s;
    constexpr int BAR_LEFT = 4, BAR_RIGHT = 10, BAR_UP = 6, BAR_DOWN = 18, PIVOT = 24;
    const QPointF pivot = centre_of(PIVOT, LEAD_ROW);
    s.hline(PIVOT + 3, LAST_COLUMN, LEAD_ROW);
    s.hline(0, BAR_LEFT, LEAD_ROW);
    s.hline(BAR_LEFT, BAR_RIGHT, BAR_UP);
    s.hline(BAR_LEFT, BAR_RIGHT, BAR_DOWN);
    s.vline(BAR_LEFT, joined ? BAR_UP : LEAD_ROW, BAR_DOWN);
    s.pixel_ring(PIVOT, LEAD_ROW);
    switch (blade) {
        case SideBlade::Free: blade_to(s, pivot, QPointF(13.5, MID_Y)); break;
        case SideBlade::Up: blade_to(s, pivot, QPointF(BAR_RIGHT + 0.8, BAR_UP + 1.3)); break;
        case SideBlade::Down: blade_to(s, pivot, QPointF(BAR_RIGHT + 0.8, BAR_DOWN - 0.3)); break;
    }
    return s.finish();
}

// Only the pivot is connected: it is wired over the top and down the left
// edge to the left lead; a free contact stands left of the middle and a
// short lead at the right edge.
QImage change_over_pivot_only(Blade blade) {
    Sketch s;
    constexpr int PIVOT_C = 21, PIVOT_R = 5, LEFT_CONTACT = 12, RIGHT_CONTACT = 27;
    s.hline(0, 1, LEAD_ROW);
    s.vline(1, 1, LEAD_ROW);
    s.hline(1, PIVOT_C, 1);
    s.vline(PIVOT_C, 1, PIVOT_R - 3);
    s.hline(RIGHT_CONTACT + 3, LAST_COLUMN, LEAD_ROW);
    s.pixel_ring(LEFT_CONTACT, LEAD_ROW);
    s.pixel_ring(RIGHT_CONTACT, LEAD_ROW);
    s.pixel_ring(PIVOT_C, PIVOT_R);
    const QPointF pivot = centre_of(PIVOT_C, PIVOT_R);
    if (blade == Blade::Right)
        blade_to(s, pivot, centre_of(RIGHT_CONTACT, LEAD_ROW) + QPointF(-1.6, -1.6));
    else
        blade_to(s, pivot, QPointF(pivot.x(), MID_Y + 3.5));
    return s.finish();
}

// ---- rheostat --------------------------------------------------------------------------

// The slider: a line in the common column from row `from` ending in an
// arrow whose tip touches the coil's edge at row `tip_row`.
void slider(Sketch& s, int from, int tip_row) {
    const int dr = tip_row > from ? 1 : -1;
    s.vline(COMMON_COLUMN, from, tip_row - dr * 3);
    s.pixel_arrow_head(COMMON_COLUMN, tip_row, 0, dr, 4);
}

QImage rheostat_slider(bool from_above) {
    Sketch s;
    s.leads(7, 26);
    resistor_body(s);
    if (from_above)
        slider(s, 0, 7);
    else
        slider(s, SYMBOL_HEIGHT - 1, 17);
    return s.finish();
}

// The slider from above, wired over the top to the left lead, the right lead
// or both; `right_end_lead` false leaves the coil's right end without a lead.
QImage rheostat_slider_wired(bool to_left, bool to_right, bool right_end_lead = true) {
    Sketch s;
    s.leads(7, right_end_lead ? 26 : -1);
    if (!right_end_lead) s.hline(LAST_COLUMN - 1, LAST_COLUMN, LEAD_ROW);
    resistor_body(s);
    slider(s, 2, 7);
    s.hline(to_left ? 1 : COMMON_COLUMN, to_right ? LAST_COLUMN - 1 : COMMON_COLUMN, 2);
    if (to_left) s.vline(1, 2, LEAD_ROW);
    if (to_right) s.vline(LAST_COLUMN - 1, 2, LEAD_ROW);
    return s.finish();
}

// An upright coil whose two ends are joined round its left side, the middle
// of that wire being the left terminal; the slider comes from the right lead.
QImage rheostat_ends_joined_left() {
    Sketch s;
    constexpr int C1 = 14, C2 = 20, TOP = 2, BOTTOM = 22, WIRE = 6;
    s.box(C1, TOP + 2, C2, BOTTOM - 2);
    s.vline(17, TOP, TOP + 2);
    s.vline(17, BOTTOM - 2, BOTTOM);
    s.hline(WIRE, 17, TOP);
    s.hline(WIRE, 17, BOTTOM);
    s.vline(WIRE, TOP, BOTTOM);
    s.hline(0, WIRE, LEAD_ROW);
    s.hline(C2 + 4, LAST_COLUMN, LEAD_ROW);
    s.pixel_arrow_head(C2 + 1, LEAD_ROW, -1, 0, 4);
    return s.finish();
}

QImage paint(DiagramSymbol symbol) {
    using S = DiagramSymbol;
    switch (symbol) {
        case S::CellLongPlateLeft: return cell_long_plate_left();
        case S::CellLongPlateRight: return turned_end_for_end(cell_long_plate_left());
        case S::AcSource: return ac_source();
        case S::SwitchOpen: return knife_switch(false);
        case S::SwitchClosed: return knife_switch(true);
        case S::Lamp: return lamp();
        case S::Bell: return bell();
        case S::Resistor: return resistor();
        case S::ResistanceBox: return resistance_box();
        case S::Motor: return lettered_circle(QStringLiteral("M"), true, false);
        case S::LedRight: return diode_right(true);
        case S::LedLeft: return turned_end_for_end(diode_right(true));
        case S::DiodeRight: return diode_right(false);
        case S::DiodeLeft: return turned_end_for_end(diode_right(false));
        case S::GalvanometerPlusLeft: return lettered_circle(QStringLiteral("G"), true, true);
        case S::GalvanometerPlusRight: return lettered_circle(QStringLiteral("G"), false, true);
        case S::Galvanometer: return lettered_circle(QStringLiteral("G"), true, false);
        case S::AmmeterPlusLeft: return lettered_circle(QStringLiteral("A"), true, true);
        case S::AmmeterPlusRight: return lettered_circle(QStringLiteral("A"), false, true);
        case S::Ammeter: return lettered_circle(QStringLiteral("A"), true, false);
        case S::VoltmeterPlusLeft: return lettered_circle(QStringLiteral("V"), true, true);
        case S::VoltmeterPlusRight: return lettered_circle(QStringLiteral("V"), false, true);
        case S::Voltmeter: return lettered_circle(QStringLiteral("V"), true, false);
        case S::OhmmeterPlusLeft: return lettered_circle(QString(QChar(0x03A9)), true, true);
        case S::OhmmeterPlusRight: return lettered_circle(QString(QChar(0x03A9)), false, true);
        case S::Ohmmeter: return lettered_circle(QString(QChar(0x03A9)), true, false);
        case S::MeterPlusLeft: return lettered_circle(QString(), true, true);
        case S::MeterPlusRight: return lettered_circle(QString(), false, true);
        case S::ChangeOverTopFree: return change_over_pivot_top(Blade::Free);
        case S::ChangeOverTopBladeLeft: return change_over_pivot_top(Blade::Left);
        case S::ChangeOverTopBladeRight: return change_over_pivot_top(Blade::Right);
        case S::ChangeOverBottomFree: return change_over_pivot_bottom(Blade::Free);
        case S::ChangeOverBottomBladeLeft: return change_over_pivot_bottom(Blade::Left);
        case S::ChangeOverBottomBladeRight: return change_over_pivot_bottom(Blade::Right);
        case S::ChangeOverPivotToBothFree: return change_over_pivot_wired(true, true, Blade::Free);
        case S::ChangeOverPivotToBothBladeLeft: return change_over_pivot_wired(true, true, Blade::Left);
        case S::ChangeOverPivotToBothBladeRight: return change_over_pivot_wired(true, true, Blade::Right);
        case S::ChangeOverPivotToLeftFree: return change_over_pivot_wired(true, false, Blade::Free);
        case S::ChangeOverPivotToLeftBladeLeft: return change_over_pivot_wired(true, false, Blade::Left);
        case S::ChangeOverPivotToLeftBladeRight: return change_over_pivot_wired(true, false, Blade::Right);
        case S::ChangeOverPivotToRightFree: return change_over_pivot_wired(false, true, Blade::Free);
        case S::ChangeOverPivotToRightBladeLeft: return change_over_pivot_wired(false, true, Blade::Left);
        case S::ChangeOverPivotToRightBladeRight: return change_over_pivot_wired(false, true, Blade::Right);
        case S::ChangeOverJoinedLeftFree: return change_over_on_side(true, SideBlade::Free);
        case S::ChangeOverJoinedLeftBladeDown: return change_over_on_side(true, SideBlade::Down);
        case S::ChangeOverJoinedRightFree: return turned_end_for_end(change_over_on_side(true, SideBlade::Free));
        case S::ChangeOverJoinedRightBladeDown:
            return turned_end_for_end(change_over_on_side(true, SideBlade::Down));
        case S::ChangeOverWiredLeftFree: return change_over_on_side(false, SideBlade::Free);
        case S::ChangeOverWiredLeftBladeUp: return change_over_on_side(false, SideBlade::Up);
        case S::ChangeOverWiredLeftBladeDown: return change_over_on_side(false, SideBlade::Down);
        case S::ChangeOverWiredRightFree: return turned_end_for_end(change_over_on_side(false, SideBlade::Free));
        case S::ChangeOverWiredRightBladeUp: return turned_end_for_end(change_over_on_side(false, SideBlade::Up));
        case S::ChangeOverWiredRightBladeDown:
            return turned_end_for_end(change_over_on_side(false, SideBlade::Down));
        case S::ChangeOverPivotOnlyFree: return change_over_pivot_only(Blade::Free);
        case S::ChangeOverPivotOnlyBladeRight: return change_over_pivot_only(Blade::Right);
        case S::RheostatSliderAbove: return rheostat_slider(true);
        case S::RheostatSliderBelow: return rheostat_slider(false);
        case S::RheostatSliderToBoth: return rheostat_slider_wired(true, true);
        case S::RheostatSliderToLeft: return rheostat_slider_wired(true, false);
        case S::RheostatSliderToRight: return rheostat_slider_wired(false, true);
        case S::RheostatEndsJoinedLeft: return rheostat_ends_joined_left();
        case S::RheostatEndsJoinedRight: return turned_end_for_end(rheostat_ends_joined_left());
        case S::RheostatSliderIsRight: return rheostat_slider_wired(false, true, false);
        case S::RheostatSliderIsLeft: return turned_end_for_end(rheostat_slider_wired(false, true, false));
    }
    return Sketch().finish();
}

}  // namespace

std::string_view diagram_symbol_name(DiagramSymbol symbol) {
    const int i = static_cast<int>(symbol);
    return i >= 0 && i < DIAGRAM_SYMBOL_COUNT ? SYMBOL_NAMES[static_cast<std::size_t>(i)] : std::string_view();
}

bool diagram_symbol_from_name(std::string_view name, DiagramSymbol& symbol) {
    for (int i = 0; i < DIAGRAM_SYMBOL_COUNT; ++i) {
        if (SYMBOL_NAMES[static_cast<std::size_t>(i)] == name) {
            symbol = static_cast<DiagramSymbol>(i);
            return true;
        }
    }
    return false;
}

const QImage& diagram_symbol_picture(DiagramSymbol symbol) {
    static const std::array<QImage, DIAGRAM_SYMBOL_COUNT> pictures = [] {
        std::array<QImage, DIAGRAM_SYMBOL_COUNT> all;
        for (int i = 0; i < DIAGRAM_SYMBOL_COUNT; ++i)
            all[static_cast<std::size_t>(i)] = paint(static_cast<DiagramSymbol>(i));
        return all;
    }();
    const int i = static_cast<int>(symbol);
    static const QImage none;
    return i >= 0 && i < DIAGRAM_SYMBOL_COUNT ? pictures[static_cast<std::size_t>(i)] : none;
}

}  // namespace vt
