// The pictures of the 39 orientation codes. Each is drawn in the coordinates
// of the part's box on the board (the picture itself starts one pixel in), so
// the places the board relies on read as they are used: the leads end on the
// terminal nodes, the meter's counter digit, disc window and pulse lamp, the
// socket slots and the residual-current test button lie where the board
// draws over them or the pointer looks for them.
#include <QPolygonF>
#include <cmath>
#include <functional>

#include "household/art/builders.h"
#include "household/art/paint.h"
#include "household/geometry.h"

namespace vt::hart {
namespace {

// Paints with `draw` in box coordinates and keys the result; the picture is 2
// pixels smaller than the box. `glow`, when given, is laid under the drawing
// (in box coordinates too).
QImage framed(int box_w, int box_h, const std::function<void(QPainter&)>& draw,
              const std::function<QImage(int, int)>& glow = {}) {
    const QImage img = painted(box_w - 2, box_h - 2, [&](QPainter& p) {
        p.translate(-1, -1);
        draw(p);
    });
    if (!glow) return keyed(img);
    return keyed_in_glow(img, glow(box_w - 2, box_h - 2));
}

// Turns the painter about the box centre: quarter turns clockwise.
void turn(QPainter& p, double cx, double cy, int quarters) {
    p.translate(cx, cy);
    p.rotate(90.0 * quarters);
    p.translate(-cx, -cy);
}

// ---- service entry ---------------------------------------------------------------

// The conductor names of each naming: live, neutral, earth.
struct Naming {
    const char* live;
    const char* neutral;
    const char* earth;
};
constexpr Naming kNaming0{"火线", "零线", "地线"};
constexpr Naming kNaming1{"相线", "中性线", "保护线"};

QImage service_entry(bool three_wire, const Naming& names) {
    const int h = three_wire ? 120 : 90;
    return framed(90, h, [&](QPainter& p) {
        const double bottom = h - 6;
        // The distribution box: grey steel with a darker lid seam.
        const QRectF box(8, 5, 56, bottom - 5);
        fill_outlined(p, box, 4, QBrush(top_lit(box, QColor(206, 210, 214), 0.12)), 1.3);
        fill_outlined(p, QRectF(12, 8, 48, 13), 2, QBrush(QColor(60, 64, 72)), 0.8);
        centred_text(p, QPointF(36, 14.5), QStringLiteral("~220V"), 10, true, QColor(250, 210, 60));

        struct Row {
            int y;
            const char* name;
            QColor colour;
        };
        std::vector<Row> rows = {{30, names.live, ink::live}, {60, names.neutral, ink::neutral}};
        if (three_wire) rows.push_back({90, names.earth, ink::earth_green});
        for (const Row& r : rows) {
            // A tag of the conductor's colour with its name, and the terminal screw.
            const QString name = QString::fromUtf8(r.name);
            const double tag_w = name.size() >= 3 ? 34 : 27;
            const QRectF tag(11, r.y - 7.5, tag_w, 15);
            fill_outlined(p, tag, 3, QBrush(r.colour), 0.8);
            if (r.colour == ink::earth_green) {
                // Yellow-green: yellow stripes across the green tag.
                p.save();
                p.setClipRect(tag.adjusted(0.6, 0.6, -0.6, -0.6));
                p.setPen(QPen(ink::earth_yellow, 3));
                for (double x = tag.left() - 12; x < tag.right(); x += 8)
                    p.drawLine(QPointF(x, tag.bottom()), QPointF(x + 12, tag.top()));
                p.restore();
                centred_cjk_text(p, tag.center() + QPointF(0, 0.5), name, 10.5, true, QColor(20, 40, 20));
            } else {
                centred_cjk_text(p, tag.center() + QPointF(0, 0.5), name, 10.5, true, QColor(255, 255, 255));
            }
            lead(p, QPointF(54, r.y), QPointF(90, r.y));
            screw(p, QPointF(54, r.y), 4.6, 40);
        }
    });
}

// ---- energy meter ------------------------------------------------------------------

// The counter: five drums of 19×19, the last (tenths) red, at x 31 .. 126 and
// y 40 .. 59 of the box; the board draws the reading's digit over the red one.
constexpr int kCounterLeft = 31;
constexpr int kCounterTop = 40;
constexpr int kDigitCell = 19;

void counter_cell(QPainter& p, QRectF cell, int digit, bool tenths) {
    const QColor back = tenths ? QColor(196, 30, 30) : QColor(34, 34, 38);
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0.0, darker(back, 0.35));
    g.setColorAt(0.5, lighter(back, 0.12));
    g.setColorAt(1.0, darker(back, 0.35));
    p.fillRect(cell, g);
    centred_text(p, cell.center() + QPointF(0, 0.5), QString::number(digit), 14, true, QColor(250, 250, 250));
}

QImage energy_meter(bool electronic) {
    return framed(150, 180, [&](QPainter& p) {
        // Case: a light cover over a dark base, the terminal cover below.
        const QRectF base(6, 3, 138, 156);
        fill_outlined(p, base, 9, QBrush(QColor(70, 74, 82)), 1.3);
        const QRectF cover(11, 7, 128, 120);
        fill_outlined(p, cover, 7, QBrush(top_lit(cover, electronic ? QColor(236, 236, 232) : QColor(228, 230, 232), 0.08)), 1.0);
        // The face plate behind the glass.
        const QRectF plate(18, 14, 114, 108);
        fill_outlined(p, plate, 3, QBrush(ink::face), 0.8);
        centred_text(p, QPointF(78.5, 30), QStringLiteral("kW·h"), 10, true);
        // Counter in its frame.
        const QRectF frame(kCounterLeft - 2, kCounterTop - 2, 5 * kDigitCell + 4, kDigitCell + 4);
        fill_outlined(p, frame, 1.5, QBrush(QColor(20, 20, 22)), 0.8);
        for (int k = 0; k < 5; ++k)
            counter_cell(p, QRectF(kCounterLeft + k * kDigitCell, kCounterTop, kDigitCell, kDigitCell), 0, k == 4);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        for (int k = 1; k < 5; ++k)
            p.drawLine(QPointF(kCounterLeft + k * kDigitCell, kCounterTop), QPointF(kCounterLeft + k * kDigitCell, kCounterTop + kDigitCell));

        if (!electronic) {
            // The disc's edge seen through its slot (x 50 .. 100); the board
            // draws the disc's red mark over rows 93 .. 95 as it passes.
            const QRectF slot(45, 86, 60, 15);
            fill_outlined(p, slot, 3, QBrush(QColor(40, 40, 44)), 0.8);
            const QRectF disc(50, 90, 50, 8);
            QLinearGradient g(disc.topLeft(), disc.bottomLeft());
            g.setColorAt(0.0, QColor(120, 124, 130));
            g.setColorAt(0.45, QColor(226, 228, 232));
            g.setColorAt(1.0, QColor(128, 132, 138));
            p.fillRect(disc, g);
            centred_text(p, QPointF(75, 107), QStringLiteral("1200r/kW·h"), 7.5);
            centred_cjk_text(p, QPointF(75, 71), QStringLiteral("单相电能表"), 10.5, true);
        } else {
            // The pulse lamp, dark; the board draws it lit at (67, 90).
            const QRectF lamp(67.5, 90.5, 14, 14);
            QRadialGradient g(lamp.center() + QPointF(-2, -2), 8);
            g.setColorAt(0.0, QColor(150, 120, 120));
            g.setColorAt(1.0, QColor(86, 60, 62));
            ellipse_outlined(p, lamp, QBrush(g), 0.9);
            centred_cjk_text(p, QPointF(96, 97.5), QStringLiteral("脉冲"), 9.5);
            centred_cjk_text(p, QPointF(75, 71), QStringLiteral("电子式电能表"), 10.5, true);
            centred_text(p, QPointF(75, 107), QStringLiteral("1600imp/kW·h"), 7.5);
        }
        centred_text(p, QPointF(75, 116), QStringLiteral("220V 10(40)A 50Hz"), 7.5);

        // Terminal cover with the four numbered terminals: 1 live in, 2 live out,
        // 3 neutral in, 4 neutral out.
        const QRectF terminals(10, 131, 130, 27);
        fill_outlined(p, terminals, 4, QBrush(top_lit(terminals, QColor(96, 100, 108), 0.1)), 1.0);
        const int xs[4] = {30, 60, 90, 120};
        for (int k = 0; k < 4; ++k) {
            lead(p, QPointF(xs[k], 150), QPointF(xs[k], 181));
            screw(p, QPointF(xs[k], 148), 5, 30);
            centred_text(p, QPointF(xs[k] + 11, 137), QString::number(k + 1), 8, true, QColor(240, 240, 240));
        }
    });
}

// ---- earth ------------------------------------------------------------------------

QImage earth() {
    return framed(60, 60, [](QPainter& p) {
        // Soil under the symbol.
        const QRectF soil(8, 40, 44, 12);
        QPainterPath ground;
        ground.addRoundedRect(soil, 3, 3);
        fill_outlined(p, ground, QBrush(top_lit(soil, ink::soil, 0.15)), 0.8);
        p.save();
        p.setClipPath(ground);
        p.setPen(QPen(darker(ink::soil, 0.3), 1.1));
        for (double x = 4; x < 60; x += 5) p.drawLine(QPointF(x, 52), QPointF(x + 8, 40));
        p.restore();
        // The earth symbol: the lead down, then three bars getting shorter.
        lead(p, QPointF(30, 0), QPointF(30, 23));
        QPen bar(ink::lead, 2.2);
        bar.setCapStyle(Qt::FlatCap);
        p.setPen(bar);
        p.drawLine(QPointF(15, 23), QPointF(45, 23));
        p.drawLine(QPointF(20, 29), QPointF(40, 29));
        p.drawLine(QPointF(25, 35), QPointF(35, 35));
    });
}

// ---- switches -----------------------------------------------------------------------

// A contact clip (brass) round a point.
void contact(QPainter& p, QPointF at) {
    fill_outlined(p, QRectF(at.x() - 3, at.y() - 3, 6, 6), 1.5, QBrush(ink::brass), 0.9);
}

// The switch lever from its pivot towards `tip`, with its black knob.
void lever(QPainter& p, QPointF pivot, QPointF tip) {
    p.save();
    QPen blade(darker(ink::copper, 0.15), 3.2);
    blade.setCapStyle(Qt::RoundCap);
    p.setPen(blade);
    p.drawLine(pivot, tip);
    // The knob sits a little before the tip, on the blade.
    const QPointF d = tip - pivot;
    const double len = std::hypot(d.x(), d.y());
    const QPointF knob = pivot + d * ((len - 4) / std::max(1.0, len));
    ellipse_outlined(p, QRectF(knob.x() - 2.8, knob.y() - 2.8, 5.6, 5.6), QBrush(ink::bakelite), 0.8);
    // The pivot boss.
    ellipse_outlined(p, QRectF(pivot.x() - 3.2, pivot.y() - 3.2, 6.4, 6.4), QBrush(ink::brass), 0.9);
    p.restore();
}

void base_plate(QPainter& p, const QRectF& r) {
    fill_outlined(p, r, 4, QBrush(top_lit(r, ink::casing, 0.1)), 1.1);
}

// A single-pole switch lying horizontally; turned for the vertical codes.
QImage knife_switch(bool vertical, bool closed) {
    return framed(60, 60, [&](QPainter& p) {
        if (vertical) turn(p, 30, 30, 1);
        base_plate(p, QRectF(14, 21, 32, 18));
        lead(p, QPointF(0, 30), QPointF(18, 30));
        lead(p, QPointF(42, 30), QPointF(60, 30));
        contact(p, QPointF(42, 30));
        const QPointF pivot(18, 30);
        lever(p, pivot, closed ? QPointF(43, 30) : QPointF(37, 14));
    });
}

// A change-over switch: the lever turns about the common terminal and rests on
// throw ∧, on throw ∨ or between them.
QImage change_over_switch(HouseholdOrientation where, HouseholdShows shows) {
    return framed(60, 60, [&](QPainter& p) {
        QPointF common, a, b, lead_common;
        switch (where) {
            case HouseholdOrientation::CommonBottom:
                common = {30, 43}, a = {18, 30}, b = {42, 30}, lead_common = {30, 60};
                break;
            case HouseholdOrientation::CommonLeft:
                common = {17, 30}, a = {30, 18}, b = {30, 42}, lead_common = {0, 30};
                break;
            case HouseholdOrientation::CommonRight:
                common = {43, 30}, a = {30, 18}, b = {30, 42}, lead_common = {60, 30};
                break;
            default:
                common = {30, 17}, a = {18, 30}, b = {42, 30}, lead_common = {30, 0};
                break;
        }
        // The plate round the three contacts.
        const double left = std::min({common.x(), a.x(), b.x()}) - 5, right = std::max({common.x(), a.x(), b.x()}) + 5;
        const double top = std::min({common.y(), a.y(), b.y()}) - 5, bottom = std::max({common.y(), a.y(), b.y()}) + 5;
        base_plate(p, QRectF(left, top, right - left, bottom - top));
        // Leads of the throws go out to the sides they face; that of the common to its own side.
        const auto out = [](QPointF c) {
            if (c.x() < 25) return QPointF(0, c.y());
            if (c.x() > 35) return QPointF(60, c.y());
            return c.y() < 30 ? QPointF(c.x(), 0) : QPointF(c.x(), 60);
        };
        lead(p, out(a), a);
        lead(p, out(b), b);
        lead(p, lead_common, common);
        contact(p, a);
        contact(p, b);
        QPointF tip;
        if (shows == HouseholdShows::ThrowA)
            tip = a;
        else if (shows == HouseholdShows::ThrowB)
            tip = b;
        else
            tip = (a + b) / 2;
        lever(p, common, tip);
    });
}

// ---- lamps ------------------------------------------------------------------------

// A bulb on a batten holder; the two leads enter the holder from the sides.
// Horizontal: the bulb stands above the holder; vertical: turned a quarter
// clockwise, the bulb lies to the right.
QImage lamp(bool vertical, HouseholdShows shows) {
    const QPointF glass_centre(30, 14);
    const double glass_r = 10;
    const auto draw = [&](QPainter& p) {
        if (vertical) turn(p, 30, 30, 1);
        lead(p, QPointF(0, 30), QPointF(18, 30));
        lead(p, QPointF(42, 30), QPointF(60, 30));
        // Holder: a round white base seen from the side.
        const QRectF holder(16, 27, 28, 11);
        fill_outlined(p, holder, 3, QBrush(top_lit(holder, ink::casing, 0.14)), 1.1);
        // Screw base.
        const QRectF cap(24, 20, 12, 8);
        fill_outlined(p, cap, 1.5, QBrush(cylinder_across_x(cap, ink::brass)), 0.9);
        p.setPen(QPen(darker(ink::brass, 0.35), 0.8));
        for (double y = 22; y < 28; y += 2.2) p.drawLine(QPointF(24.5, y), QPointF(35.5, y + 0.8));
        // Glass.
        const QColor glass = shows == HouseholdShows::Lit   ? QColor(255, 236, 120)
                             : shows == HouseholdShows::Dim ? QColor(250, 206, 140)
                                                            : ink::glass;
        QRadialGradient g(glass_centre + QPointF(-3, -4), glass_r * 1.4);
        g.setColorAt(0.0, lighter(glass, 0.7));
        g.setColorAt(0.6, glass);
        g.setColorAt(1.0, darker(glass, 0.12));
        QPainterPath bulb;
        bulb.addEllipse(glass_centre, glass_r, glass_r);
        QPainterPath neck;
        neck.addRect(QRectF(25, 16, 10, 5));
        fill_outlined(p, bulb.united(neck), QBrush(g), 1.0);
        // Filament: two supports and a coil.
        const QColor wire = shows == HouseholdShows::Lit   ? QColor(255, 255, 230)
                            : shows == HouseholdShows::Dim ? QColor(236, 110, 30)
                                                           : QColor(110, 110, 116);
        p.setPen(QPen(QColor(120, 120, 126), 0.9));
        p.drawLine(QPointF(27, 20), QPointF(25.5, 12));
        p.drawLine(QPointF(33, 20), QPointF(34.5, 12));
        p.setPen(QPen(wire, shows == HouseholdShows::Lit ? 1.8 : 1.3));
        QPainterPath coil;
        coil.moveTo(25.5, 12);
        for (int k = 0; k < 4; ++k) coil.quadTo(27.3 + 2.3 * k, 8.5, 28.3 + 2.3 * k, 12);
        p.setBrush(Qt::NoBrush);
        p.drawPath(coil);
    };
    if (shows == HouseholdShows::Unlit) return framed(60, 60, draw);
    const bool lit = shows == HouseholdShows::Lit;
    // The glow is centred a little behind the glass, towards the holder, so
    // that it fades out before the edge of the picture.
    const QPointF g = glass_centre + QPointF(0, 3);
    const QPointF centre = vertical ? QPointF(60 - g.y(), g.x()) : g;
    return framed(60, 60, draw, [&](int w, int h) {
        return glow_layer(w, h, centre - QPointF(1, 1), 8, lit ? 16 : 13,
                          lit ? QColor(255, 220, 80) : QColor(255, 170, 80), lit ? 0.85 : 0.5);
    });
}

// ---- circuit breakers and residual-current switches ----------------------------------

// A two-pole modular switch standing upright: inputs on top (neutral at x 30,
// live at x 60), outputs at the bottom. The residual-current switch is wider,
// carries a "漏电" band and its test button in the 12×12 box at (69, 69). The
// horizontal codes turn it a quarter anticlockwise (inputs on the left), which
// brings the test button to (69, 10).
QImage modular_switch(bool residual, bool horizontal, bool closed) {
    return framed(90, 90, [&](QPainter& p) {
        p.save();
        if (horizontal) turn(p, 45, 45, -1);
        const QRectF body(residual ? 11 : 13, 5, residual ? 75 : 64, 78);
        fill_outlined(p, body, 4, QBrush(left_lit(body, ink::casing, 0.08)), 1.3);
        // The two poles' modules.
        p.setPen(QPen(darker(ink::casing, 0.25), 1));
        p.drawLine(QPointF(45, 7), QPointF(45, 81));
        if (residual) p.drawLine(QPointF(75, 7), QPointF(75, 81));
        for (int x : {30, 60}) {
            lead(p, QPointF(x, -2), QPointF(x, 12));
            lead(p, QPointF(x, 77), QPointF(x, 91));
            // Terminal openings with their screws.
            fill_outlined(p, QRectF(x - 7, 7, 14, 11), 2, QBrush(QColor(70, 72, 78)), 0.7);
            fill_outlined(p, QRectF(x - 7, 71, 14, 11), 2, QBrush(QColor(70, 72, 78)), 0.7);
            screw(p, QPointF(x, 12.5), 4.2, 35);
            screw(p, QPointF(x, 76.5), 4.2, 35);
        }
        // Handle slot and the twin handle joined by its bar: towards the inputs is on.
        const QRectF slot(22, 27, 46, 30);
        fill_outlined(p, slot, 3, QBrush(QColor(58, 60, 66)), 0.9);
        const double hy = closed ? 28 : 44;
        const QColor handle = residual ? QColor(40, 110, 190) : QColor(44, 44, 50);
        for (int x : {30, 60}) {
            const QRectF h(x - 6, hy, 12, 12);
            fill_outlined(p, h, 2, QBrush(top_lit(h, handle, 0.25)), 0.9);
        }
        fill_outlined(p, QRectF(34, hy + 4, 22, 4), 1, QBrush(darker(handle, 0.2)), 0.6);
        // The contact indicator: red while closed, green when open.
        const QRectF indicator(39, 60, 12, 7);
        fill_outlined(p, indicator, 1, QBrush(closed ? ink::red : ink::green), 0.7);
        if (residual) {
            // The residual-current part's band, and the test button in its 12×12 box.
            fill_outlined(p, QRectF(76.5, 20, 8, 42), 1.5, QBrush(QColor(250, 210, 60)), 0.7);
            const QRectF button(69, 69, 12, 12);
            QRadialGradient g(button.center() + QPointF(-2, -2), 9);
            g.setColorAt(0.0, QColor(255, 236, 120));
            g.setColorAt(1.0, QColor(214, 160, 20));
            fill_outlined(p, button.adjusted(0.5, 0.5, -0.5, -0.5), 2, QBrush(g), 1.0);
        }
        p.restore();
        // The words stay upright whichever way the switch lies.
        const QColor on = closed ? ink::red : QColor(90, 90, 96);
        if (!horizontal) {
            centred_text(p, QPointF(45, 22.5), QStringLiteral("ON"), 7, true, on);
        } else {
            centred_text(p, QPointF(21, 45), QStringLiteral("ON"), 7, true, on);
        }
        if (residual) {
            if (!horizontal) {
                centred_cjk_text(p, QPointF(80.5, 33.5), QStringLiteral("漏"), 7.5, true);
                centred_cjk_text(p, QPointF(80.5, 48.5), QStringLiteral("电"), 7.5, true);
            } else {
                centred_cjk_text(p, QPointF(41, 9.5), QStringLiteral("漏电"), 7.5, true);
            }
            // The button's "T" (test), upright in its box: (69, 69) standing, (69, 10) lying.
            centred_text(p, horizontal ? QPointF(75, 16) : QPointF(75, 75), QStringLiteral("T"), 8.5, true);
        }
    });
}

// ---- sockets ----------------------------------------------------------------------

// A wall socket plate; the slots lie on the terminal leads so that the test
// pen finds live and neutral in them.
QImage socket(bool three_pin) {
    return framed(60, 60, [&](QPainter& p) {
        lead(p, QPointF(0, 30), QPointF(8, 30));
        lead(p, QPointF(52, 30), QPointF(60, 30));
        if (three_pin) lead(p, QPointF(30, 0), QPointF(30, 8));
        const QRectF plate(7, 7, 46, 46);
        fill_outlined(p, plate, 6, QBrush(top_lit(plate, ink::casing, 0.1)), 1.2);
        const QRectF inner(11.5, 11.5, 37, 37);
        fill_outlined(p, inner, 4, QBrush(top_lit(inner, lighter(ink::casing, 0.4), 0.06)), 0.7);
        const QColor hole(34, 34, 38);
        p.setPen(Qt::NoPen);
        p.setBrush(hole);
        if (!three_pin) {
            p.drawRoundedRect(QRectF(21, 23, 3, 16), 1, 1);
            p.drawRoundedRect(QRectF(37, 23, 3, 16), 1, 1);
        } else {
            p.drawRoundedRect(QRectF(29, 13, 3, 16), 1, 1);
            QPen slot(hole, 3.2);
            slot.setCapStyle(Qt::RoundCap);
            p.setPen(slot);
            p.drawLine(QPointF(17.5, 33), QPointF(23.5, 45));
            p.drawLine(QPointF(43.5, 33), QPointF(37.5, 45));
        }
    });
}

}  // namespace

QImage part_picture(int code) {
    const HouseholdCode* h = household_code(code);
    if (!h) return {};
    const bool vertical = h->orientation == HouseholdOrientation::Vertical;
    switch (h->kind) {
        case KindId::TwoWireEntry:
        case KindId::ThreeWireEntry:
            return service_entry(h->kind == KindId::ThreeWireEntry,
                                 h->shows == HouseholdShows::Naming1 ? kNaming1 : kNaming0);
        case KindId::EnergyMeter: return energy_meter(h->shows == HouseholdShows::Electronic);
        case KindId::Earth: return earth();
        case KindId::Switch: return knife_switch(vertical, h->shows == HouseholdShows::Closed);
        case KindId::ChangeOver: return change_over_switch(h->orientation, h->shows);
        case KindId::Lamp: return lamp(vertical, h->shows);
        case KindId::Breaker:
        case KindId::ResidualCurrentSwitch:
            return modular_switch(h->kind == KindId::ResidualCurrentSwitch, !vertical,
                                  h->shows == HouseholdShows::Closed);
        case KindId::TwoPinSocket: return socket(false);
        case KindId::ThreePinSocket: return socket(true);
        default: return {};
    }
}

QImage meter_digit(int digit) {
    const QImage img = painted(kDigitCell, kDigitCell, [&](QPainter& p) {
        counter_cell(p, QRectF(0, 0, kDigitCell, kDigitCell), digit, true);
    });
    return keyed(img);
}

QImage meter_lamp() {
    const QImage img = painted(15, 15, [&](QPainter& p) {
        QRadialGradient g(QPointF(6, 6), 9);
        g.setColorAt(0.0, QColor(255, 220, 200));
        g.setColorAt(0.35, QColor(255, 60, 40));
        g.setColorAt(1.0, QColor(190, 0, 0));
        ellipse_outlined(p, QRectF(0.5, 0.5, 14, 14), QBrush(g), 0.9);
    });
    return keyed(img);
}

QImage flame() {
    const QImage img = painted(35, 57, [&](QPainter& p) {
        const auto tongue = [&](double cx, double base, double w, double h, double lean, const QColor& c) {
            QPainterPath f;
            f.moveTo(cx, base);
            f.cubicTo(cx - w, base - h * 0.25, cx - w * 0.6, base - h * 0.7, cx + lean, base - h);
            f.cubicTo(cx + w * 0.7, base - h * 0.65, cx + w, base - h * 0.3, cx, base);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPath(f);
        };
        tongue(17.5, 56, 16, 55, 2, QColor(226, 60, 20));
        tongue(12, 56, 8, 34, -3, QColor(240, 110, 20));
        tongue(23, 56, 8, 38, 3, QColor(240, 110, 20));
        tongue(17.5, 56, 10, 38, 1, QColor(255, 170, 30));
        tongue(17.5, 56, 6, 22, 0, QColor(255, 236, 120));
    });
    return keyed(img);
}

}  // namespace vt::hart
