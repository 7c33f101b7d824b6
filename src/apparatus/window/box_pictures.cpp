/*
 * Builds the small pictures for the component-box buttons, one for each entry of
 * apparatus_component_box_entries and in the same order. Entries that place an apparatus get a
 * picture chosen by kind; the other tools get a picture chosen by tool. Each picture is one lambda
 * passed to drawn, which hands it to painted at the box-picture size. The lambdas paint in that
 * picture's own pixel coordinates with the small helpers below. A kind with no case gives a null
 * image.
 */
#include "apparatus/window/box_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "apparatus/art/paint.h"
#include "apparatus/window/main_window.h"

namespace vt {

namespace {

using namespace art;

// The icons are drawn for their button, not reduced from the lab's pictures:
// at 20×16 a reduced picture loses what tells one apparatus from another.
// Each keeps the colours of its picture on the lab and shows the one feature
// a pupil knows it by: the letter on a meter's face, the gong and hammer of
// the bell, the coil and slider of the rheostat.
constexpr double W = BOX_PICTURE_WIDTH, H = BOX_PICTURE_HEIGHT;

// A button picture, painted by `draw` on a transparent canvas.
template <class Draw>
QImage drawn(Draw&& draw) {
    return painted(BOX_PICTURE_WIDTH, BOX_PICTURE_HEIGHT, std::forward<Draw>(draw));
}

// Outline pen: the outline ink at width 1 unless told otherwise.
QPen thin(const QColor& c = ink::outline, double w = 1.0) { return outline_pen(w, c); }

void box(QPainter& p, const QRectF& r, double radius, const QBrush& brush, double outline = 1.0) {
    // An outline width of 0 or less draws the rounded rectangle with no pen, so it is filled only;
    // the meter face uses this.
    p.setPen(outline > 0 ? thin(ink::outline, outline) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

void letter(QPainter& p, const QRectF& r, const QString& text, double px, const QColor& colour,
            bool bold = true) {
    QFont f(QStringLiteral("Liberation Sans"));
    // The pixel size is truncated to an int, so 8.5 becomes 8. The text is centred in r.
    f.setPixelSize(static_cast<int>(px));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void post(QPainter& p, QPointF at, const QColor& cap, double r = 2.2) {
    p.setPen(thin(ink::outline, 0.8));
    p.setBrush(cap);
    // The cap is an ellipse flattened to three quarters of its width: r = 1.3 gives radii of 1.3
    // and 0.975.
    p.drawEllipse(at, r, r * 0.75);
}

QImage supply() {
    return drawn([&](QPainter& p) {
        // Two dry cells end to end, positive buttons to the left.
        for (int k = 0; k < 2; ++k) {
            // Cells start at x = 1 and at x = 10.5. Each body runs 8 wide from 1.2 past that
            // start, with a red band at its left end and a small steel button from x to x + 1.2 in
            // front of it.
            const double x = 1 + 9.5 * k;
            const QRectF body(x + 1.2, 4, 8, 9);
            box(p, body, 1.5, QBrush(cylinder_across_y(body, QColor(34, 110, 196))), 0.9);
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(cylinder_across_y(body, QColor(214, 40, 36))));
            p.drawRect(QRectF(x + 2, 4.5, 2.4, 8));
            p.setBrush(ink::steel);
            p.setPen(thin(ink::outline, 0.7));
            p.drawRect(QRectF(x, 7, 1.2, 3));
        }
    });
}

// The base plate of a knife switch.
void switch_base(QPainter& p) {
    // A trapezoid 15 wide at y = 10 and 19 wide at y = 13.5.
    QPolygonF plate({QPointF(2.5, 10), QPointF(17.5, 10), QPointF(19.5, 13.5), QPointF(0.5, 13.5)});
    p.setPen(thin(ink::outline, 0.9));
    p.setBrush(QColor(226, 228, 222));
    p.drawPolygon(plate);
}

QImage knife_switch() {
    return drawn([&](QPainter& p) {
        switch_base(p);
        p.setPen(thin(QColor(150, 80, 40), 2.2));
        // The blade runs up from the hinge to the handle ball at (13.5, 3), clear of the clip on
        // the right.
        p.drawLine(QPointF(4, 10.5), QPointF(13, 3.5));  // the raised blade
        p.setBrush(ink::bakelite);
        p.setPen(thin(ink::outline, 0.7));
        p.drawEllipse(QPointF(13.5, 3), 2, 2);
        box(p, QRectF(2.5, 9, 3, 3), 0.5, QBrush(ink::brass), 0.7);       // hinge
        box(p, QRectF(14, 8.5, 3, 3.5), 0.5, QBrush(ink::brass), 0.7);    // clip
    });
}

QImage changeover_switch() {
    return drawn([&](QPainter& p) {
        // The hinge sits in the middle with a clip at each end, and the blade leans toward the
        // right clip.
        switch_base(p);
        p.setPen(thin(QColor(150, 80, 40), 2.2));
        p.drawLine(QPointF(10, 10.5), QPointF(13.5, 3));  // the blade raised off the middle hinge
        p.setBrush(ink::bakelite);
        p.setPen(thin(ink::outline, 0.7));
        p.drawEllipse(QPointF(14, 2.6), 2, 2);
        box(p, QRectF(8.5, 9, 3, 3), 0.5, QBrush(ink::brass), 0.7);
        box(p, QRectF(1.5, 8.5, 3, 3.5), 0.5, QBrush(ink::brass), 0.7);
        box(p, QRectF(15.5, 8.5, 3, 3.5), 0.5, QBrush(ink::brass), 0.7);
    });
}

QImage lamp(const QColor& base) {
    return drawn([&](QPainter& p) {
        box(p, QRectF(2.5, 12.5, 15, 3), 1, QBrush(base), 0.9);
        box(p, QRectF(7.5, 9.5, 5, 3.5), 0.8, QBrush(cylinder_across_x(QRectF(7.5, 9.5, 5, 3.5), ink::brass)), 0.8);
        // Only the base colour differs between the two lamp kinds. The gradient's centre sits up
        // and to the left of the bulb's centre, so the bulb is lit from that side. Two leads rise
        // from the cap, and an orange filament joins their tops.
        QRadialGradient g(QPointF(8.5, 4), 6.5);
        g.setColorAt(0, QColor(244, 249, 252));
        g.setColorAt(1, QColor(190, 212, 228));
        p.setPen(thin(ink::outline, 0.9));
        p.setBrush(g);
        p.drawEllipse(QPointF(10, 5.3), 4.8, 4.8);
        p.setPen(thin(QColor(90, 86, 84), 0.8));
        p.drawLine(QPointF(8, 9.5), QPointF(8.3, 5.5));
        p.drawLine(QPointF(12, 9.5), QPointF(11.7, 5.5));
        p.setPen(thin(QColor(230, 120, 30), 1.0));
        p.drawLine(QPointF(8.3, 5.2), QPointF(11.7, 5.2));
    });
}

QImage bell() {
    return drawn([&](QPainter& p) {
        // A wooden base, the gong as a shaded disc at (14.5, 6), and the hammer's dark head at
        // (9.8, 6.8) on top of the rod.
        box(p, QRectF(1.5, 4.5, 14, 11), 1.5, QBrush(ink::wood), 0.9);
        // Two coils of the electromagnet.
        for (double y : {8.0, 11.5}) box(p, QRectF(3, y, 6, 3), 0.6, QBrush(QColor(176, 58, 36)), 0.7);
        // The hammer on its rod, and the gong it strikes.
        p.setPen(thin(QColor(60, 64, 74), 1.2));
        p.drawLine(QPointF(10, 13), QPointF(10.5, 6.5));
        QRadialGradient g(QPointF(12.5, 3.5), 8);
        g.setColorAt(0, QColor(252, 252, 250));
        g.setColorAt(0.5, QColor(196, 204, 214));
        g.setColorAt(1, QColor(100, 108, 120));
        p.setPen(thin(ink::outline, 1.0));
        p.setBrush(g);
        p.drawEllipse(QPointF(14.5, 6), 5, 5);
        p.setBrush(QColor(40, 42, 50));
        p.setPen(thin(ink::outline, 0.6));
        p.drawEllipse(QPointF(9.8, 6.8), 1.7, 1.7);
    });
}

QImage resistor() {
    return drawn([&](QPainter& p) {
        p.setPen(thin(QColor(150, 80, 40), 1.4));
        // The lead is drawn first, so the body covers its middle. Three bands sit at x = 7, 9 and
        // 11, with a fourth set apart at 12.6.
        p.drawLine(QPointF(0.8, 8), QPointF(19.2, 8));
        const QRectF body(4.5, 4.5, 11, 7);
        box(p, body, 3, QBrush(cylinder_across_y(body, QColor(222, 196, 146))), 0.9);
        const QColor bands[3] = {QColor(130, 76, 36), QColor(40, 40, 40), QColor(214, 40, 36)};
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            p.setBrush(bands[k]);
            p.drawRect(QRectF(7 + 2 * k, 5, 1.2, 6));
        }
        p.setBrush(QColor(212, 170, 60));
        p.drawRect(QRectF(12.6, 5, 1.2, 6));
    });
}

QImage resistance_box() {
    return drawn([&](QPainter& p) {
        // A brown body and a dark sloping top with three pale dials at x = 7, 10 and 13. A red
        // post sits at the left, a dark one at the right, and a pale label plate on the front.
        box(p, QRectF(1.5, 9, 17, 6.5), 1, QBrush(QColor(170, 110, 60)), 0.9);
        QPolygonF top({QPointF(3.5, 3.5), QPointF(16.5, 3.5), QPointF(18.5, 9), QPointF(1.5, 9)});
        p.setPen(thin(ink::outline, 0.9));
        p.setBrush(QColor(54, 56, 64));
        p.drawPolygon(top);
        p.setPen(thin(QColor(40, 40, 46), 0.6));
        p.setBrush(QColor(228, 226, 218));
        for (double x : {7.0, 10.0, 13.0}) p.drawEllipse(QPointF(x, 6.2), 1.4, 1.2);
        post(p, QPointF(3.8, 7), ink::red_plastic, 1.3);
        post(p, QPointF(16.2, 7), ink::bakelite, 1.3);
        box(p, QRectF(7, 10.7, 6, 3), 0.5, QBrush(QColor(240, 230, 196)), 0.6);
    });
}

QImage rheostat() {
    return drawn([&](QPainter& p) {
        // The bar, the wound tube under it and the slider riding on the bar.
        for (double x : {2.0, 16.0}) box(p, QRectF(x, 3.5, 2, 11), 0.5, QBrush(QColor(150, 156, 168)), 0.7);
        p.setPen(thin(ink::outline, 0.8));
        p.setBrush(QColor(190, 196, 206));
        p.drawRect(QRectF(0.8, 4, 18.4, 1.8));
        const QRectF tube(3.5, 8, 13, 5.5);
        box(p, tube, 1, QBrush(cylinder_across_y(tube, QColor(196, 128, 72))), 0.8);
        p.setPen(thin(QColor(92, 56, 30), 0.5));
        // The winding strokes start at x = 4.5 and step by 1.3 while under 16, which gives nine.
        // Each one slants 0.6 to the left as it goes down.
        for (double x = 4.5; x < 16; x += 1.3) p.drawLine(QPointF(x, 8.3), QPointF(x - 0.6, 13.2));
        box(p, QRectF(8.5, 1.5, 4.5, 5), 1, QBrush(ink::bakelite), 0.8);
        p.setPen(thin(QColor(150, 110, 40), 1.0));
        // The slider's contact line drops from its centre at x = 10.75 to the top of the tube.
        p.drawLine(QPointF(10.75, 6.5), QPointF(10.75, 8.3));
    });
}

QImage motor() {
    return drawn([&](QPainter& p) {
        box(p, QRectF(1, 12.5, 14, 3), 0.8, QBrush(ink::wood), 0.8);
        const QRectF can(3, 4, 10, 8.5);
        // The red end cap overlaps the left end of the can and the steel shaft leaves at the
        // right. The fan's two blades sit above and below the end of the shaft.
        box(p, can, 1.5, QBrush(cylinder_across_y(can, QColor(176, 182, 192))), 0.9);
        const QRectF cap(1.5, 4.8, 3, 7);
        box(p, cap, 1, QBrush(QColor(196, 40, 36)), 0.8);
        p.setPen(thin(ink::steel, 1.2));
        p.drawLine(QPointF(13, 8.2), QPointF(16, 8.2));
        // The fan, edge on: two orange blades.
        p.setPen(thin(QColor(150, 70, 10), 0.7));
        p.setBrush(QColor(246, 150, 40));
        p.drawEllipse(QPointF(16.5, 4.5), 1.6, 3.8);
        p.drawEllipse(QPointF(16.5, 11.9), 1.6, 3.8);
    });
}

// A meter: black case, white window with a short scale and the red needle
// above the meter's letter, which fills the lower half of the face.
QImage meter(const QString& symbol, bool centre_zero) {
    return drawn([&](QPainter& p) {
        box(p, QRectF(1.5, 0.5, 17, 15), 2, QBrush(QColor(52, 53, 60)), 0.9);
        box(p, QRectF(3, 2, 14, 12.5), 1.2, QBrush(ink::face), 0);
        const QPointF pivot(10, 8.5);
        p.setPen(thin(ink::scale_text, 0.7));
        p.setBrush(Qt::NoBrush);
        // Qt arcs take sixteenths of a degree, so the scale runs from 40 to 140 degrees: the top
        // of a circle of radius 5.5 round the pivot.
        p.drawArc(QRectF(pivot.x() - 5.5, pivot.y() - 5.5, 11, 11), 40 * 16, 100 * 16);
        // With y growing downward, 270 degrees points the needle straight up, at the middle of the
        // scale. 228 gives (cos, sin) ≈ (−0.669, −0.743) and a tip near (6.3, 4.4). That is 132
        // degrees in the arc's reckoning, just inside the scale's left end at 140.
        const double a = (centre_zero ? 270 : 228) * M_PI / 180;
        p.setPen(thin(ink::needle_red, 0.9));
        p.drawLine(pivot, pivot + QPointF(std::cos(a) * 5.5, std::sin(a) * 5.5));
        // The letter's box covers the face from y = 6.5 down, and its size of 8.5 is drawn at 8
        // pixels.
        letter(p, QRectF(3, 6.5, 14, 8.5), symbol, 8.5, QColor(24, 24, 30));
    });
}

QImage multimeter() {
    return drawn([&](QPainter& p) {
        // A yellow case, a dark panel and a small white window with a green arc and a red needle.
        // Below them sit the range knob with a white pointer, a black socket at the left and a red
        // one at the right.
        box(p, QRectF(3.5, 0.5, 13, 15), 2, QBrush(QColor(236, 172, 34)), 0.9);
        box(p, QRectF(4.8, 1.8, 10.4, 12.4), 1, QBrush(QColor(46, 48, 56)), 0);
        box(p, QRectF(5.5, 2.5, 9, 4.5), 0.6, QBrush(ink::face), 0);
        p.setPen(thin(QColor(20, 120, 50), 0.6));
        p.setBrush(Qt::NoBrush);
        // This arc spans 30 to 150 degrees on an ellipse 7 by 6.
        p.drawArc(QRectF(6.5, 3.2, 7, 6), 30 * 16, 120 * 16);
        p.setPen(thin(ink::needle_red, 0.7));
        p.drawLine(QPointF(10, 6.8), QPointF(11.6, 3.3));
        p.setPen(thin(ink::outline, 0.6));
        p.setBrush(QColor(110, 112, 120));
        p.drawEllipse(QPointF(10, 10.5), 2.4, 2.4);
        p.setPen(thin(QColor(240, 240, 240), 0.8));
        p.drawLine(QPointF(10, 10.5), QPointF(11.6, 8.9));
        p.setPen(Qt::NoPen);
        p.setBrush(ink::red_plastic);
        p.drawEllipse(QPointF(13.6, 13.2), 0.9, 0.9);
        p.setBrush(QColor(12, 12, 14));
        p.drawEllipse(QPointF(6.4, 13.2), 0.9, 0.9);
    });
}

QImage diode() {
    return drawn([&](QPainter& p) {
        p.setPen(thin(QColor(120, 124, 132), 1.0));
        // The left lead reaches y = 15.5 and the right lead only 14.
        p.drawLine(QPointF(8.5, 10), QPointF(8.5, 15.5));
        p.drawLine(QPointF(11.5, 10), QPointF(11.5, 14));
        QPainterPath body;
        body.moveTo(6.5, 10.5);
        body.lineTo(6.5, 4.5);
        // Starting at 180 degrees with a sweep of −180, the arc goes over the top to the right
        // side, so the body is domed. The rim drawn after it covers the body's foot.
        body.arcTo(QRectF(6.5, 1, 7, 7), 180, -180);
        body.lineTo(13.5, 10.5);
        body.closeSubpath();
        QLinearGradient g(QPointF(6.5, 0), QPointF(13.5, 0));
        g.setColorAt(0, QColor(200, 30, 30));
        g.setColorAt(0.35, QColor(250, 120, 110));
        g.setColorAt(1, QColor(170, 24, 24));
        p.setPen(thin(ink::outline, 0.9));
        p.setBrush(g);
        p.drawPath(body);
        box(p, QRectF(5.5, 9.5, 9, 1.8), 0.5, QBrush(QColor(214, 70, 70)), 0.7);
    });
}

QImage terminal_post() {
    return drawn([&](QPainter& p) {
        // A dark base, a brass neck and a red cap whose top is a lighter ellipse with a dark hole
        // at its centre.
        box(p, QRectF(1.5, 11, 17, 4), 1, QBrush(QColor(64, 66, 74)), 0.9);
        box(p, QRectF(6.5, 8, 7, 4), 0.8, QBrush(cylinder_across_x(QRectF(6.5, 8, 7, 4), ink::brass)), 0.8);
        const QRectF cap(5, 3, 10, 6);
        box(p, cap, 1.5, QBrush(cylinder_across_x(cap, ink::red_plastic)), 0.9);
        p.setPen(thin(ink::outline, 0.8));
        p.setBrush(QColor(232, 80, 70));
        p.drawEllipse(QPointF(10, 3.3), 5, 1.8);
        p.setBrush(QColor(70, 10, 10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10, 3.3), 1.3, 0.8);
    });
}

QImage test_stand() {
    return drawn([&](QPainter& p) {
        // The rule, the wire stretched above it and the two clips on the wire.
        box(p, QRectF(0.5, 10, 19, 4.5), 0.8, QBrush(ink::wood), 0.8);
        p.setPen(thin(QColor(80, 60, 30), 0.5));
        // Ticks every 2 from x = 2.5 while under 19 give nine on the rule.
        for (double x = 2.5; x < 19; x += 2) p.drawLine(QPointF(x, 10.5), QPointF(x, 12));
        // The wire is drawn twice on the same line, first dark and 1.8 wide, then light and 0.7
        // wide, which leaves a dark edge on each side.
        p.setPen(thin(ink::outline, 1.8));
        p.drawLine(QPointF(4, 6.5), QPointF(16, 6.5));
        p.setPen(thin(QColor(150, 152, 164), 0.7));
        p.drawLine(QPointF(4, 6.5), QPointF(16, 6.5));
        for (double x : {2.0, 14.5}) {
            box(p, QRectF(x, 4, 3.5, 9), 0.8, QBrush(QColor(96, 102, 114)), 0.8);
            p.setPen(thin(ink::outline, 0.5));
            // The left clip, the only one with x below 5, gets the red cap.
            p.setBrush(x < 5 ? ink::red_plastic : ink::bakelite);
            p.drawEllipse(QPointF(x + 1.75, 3.6), 1.6, 1.1);
        }
    });
}

QImage flask() {
    return drawn([&](QPainter& p) {
        box(p, QRectF(4.5, 13.5, 11, 2.5), 0.5, QBrush(ink::wood), 0.7);
        QPainterPath glass;
        glass.addEllipse(QPointF(10, 9.5), 4.6, 4.3);
        glass.addRect(QRectF(8.2, 1.5, 3.6, 5));
        // With winding fill, simplified gives the joined outline of bulb and neck, so no line is
        // drawn where they meet.
        glass.setFillRule(Qt::WindingFill);
        p.setPen(thin(ink::outline, 0.9));
        p.setBrush(ink::glass);
        p.drawPath(glass.simplified());
        // The lower fill is clipped to that outline between save and restore, so the clip does not
        // reach the thermometer drawn afterwards.
        p.save();
        p.setClipPath(glass.simplified());
        p.fillRect(QRectF(4, 9.5, 12, 6), QColor(240, 210, 110));
        p.restore();
        p.setPen(thin(ink::outline, 0.6));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(12.5, 0.5, 2.5, 11), 1, 1);
        // A red column from y = 11 up to y = 6 inside the thermometer tube.
        p.setPen(thin(QColor(214, 32, 28), 1.2));
        p.drawLine(QPointF(13.75, 11), QPointF(13.75, 6));
    });
}

QImage tool_picture(Tool tool) {
    return drawn([&](QPainter& p) {
        // Only the annotation, arrow and pen tools paint anything; any other tool gets a picture
        // with nothing painted on it.
        if (tool == TOOL_ANNOTATION) {
            QFont f(QStringLiteral("Liberation Serif"));
            f.setPixelSize(12);
            f.setItalic(true);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0, 90, 170));
            p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter, QStringLiteral("abc"));
        } else if (tool == TOOL_ARROW) {
            p.setPen(QPen(QColor(200, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
            // The shaft stops at 13, under the head that spans 11.5 to 19, so its round cap is
            // hidden.
            p.drawLine(QPointF(2, 8), QPointF(13, 8));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawPolygon(QPolygonF({QPointF(19, 8), QPointF(11.5, 3.5), QPointF(11.5, 12.5)}));
        } else if (tool == TOOL_PEN) {
            // A pencil with a dark tip at its lower left, and a blue curve it has drawn.
            p.setPen(thin(QColor(40, 40, 40), 0.9));
            p.setBrush(QColor(240, 200, 60));
            p.drawPolygon(QPolygonF({QPointF(16.5, 1), QPointF(19, 3.5), QPointF(8, 14.5), QPointF(5.5, 12)}));
            p.setBrush(QColor(40, 40, 40));
            p.drawPolygon(QPolygonF({QPointF(5.5, 12), QPointF(8, 14.5), QPointF(3.5, 15.5)}));
            p.setPen(thin(QColor(0, 120, 200), 1.2));
            p.setBrush(Qt::NoBrush);
            QPainterPath curve;
            curve.moveTo(1, 9);
            curve.cubicTo(3.5, 3.5, 7, 10.5, 10.5, 4.5);
            p.drawPath(curve);
        }
    });
}

QImage kind_picture(KindId kind) {
    switch (kind) {
        case KindId::Supply: return supply();
        case KindId::Switch: return knife_switch();
        case KindId::ChangeOver: return changeover_switch();
        case KindId::Lamp: return lamp(ink::wood);
        case KindId::VariableLamp: return lamp(QColor(52, 96, 170));
        case KindId::Bell: return bell();
        case KindId::Resistor: return resistor();
        case KindId::ResistanceBox: return resistance_box();
        case KindId::Rheostat: return rheostat();
        case KindId::Motor: return motor();
        // The galvanometer's needle stands at centre zero. The dual and single ammeters share one
        // picture, as do the two voltmeters. Kinds without a case return a null QImage.
        case KindId::Galvanometer: return meter(QStringLiteral("G"), true);
        case KindId::DualAmmeter:
        case KindId::SingleAmmeter: return meter(QStringLiteral("A"), false);
        case KindId::DualVoltmeter:
        case KindId::SingleVoltmeter: return meter(QStringLiteral("V"), false);
        case KindId::Multimeter: return multimeter();
        case KindId::Diode: return diode();
        case KindId::Post: return terminal_post();
        case KindId::TestStand: return test_stand();
        case KindId::Flask: return flask();
        default: return {};
    }
}

}  // namespace

std::vector<QImage> component_box_pictures() {
    std::vector<QImage> out;
    for (const Tool entry : apparatus_component_box_entries())
        out.push_back(entry.is(ToolId::Place) ? kind_picture(entry.kind) : tool_picture(entry));
    return out;
}

}  // namespace vt
