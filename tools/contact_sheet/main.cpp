// contact_sheet [--zoom N] [--only NAME,NAME...] [--raw] out.png
//
// Lays every apparatus and schematic picture out in one labelled grid. Keyed pictures show
// their transparent white as pale blue, so that stray white inside an object
// and halos round it stand out; --raw shows them as they are. --zoom scales
// each picture up by a whole factor (nearest pixel) to check details; --only
// keeps the pictures whose label starts with one of the names given.
//
// The entries "labels ..." show every kind in every state as the lab draws it
// with its label, small labels on the left and large ones on the right; a
// label pixel that falls on the picture shows magenta.
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <vector>

#include "apparatus/art/pictures.h"
#include "apparatus/render/component_samples.h"
#include "apparatus/window/box_pictures.h"
#include "apparatus/window/main_window.h"
#include "schematic/art/symbols.h"
#include "schematic/board_render.h"
#include "schematic/canvas_handlers.h"
#include "schematic/wiring.h"
#include "sheet_kit.h"

namespace {

// One picture on the sheet. keyed says whether it is shown as the lab draws it, with pixels of the
// colour key left unpainted. key defaults to white; the resistance-box knobs use qRgb(4, 0, 0)
// instead.
struct Entry {
    QString label;
    QImage image;
    bool keyed;
    QRgb key = qRgb(255, 255, 255);
};

// Keyed drawing as the lab does it: white is not painted.
void put_keyed(QPainter& p, int x, int y, const QImage& img, QRgb key = qRgb(255, 255, 255)) {
    // Converts to ARGB32 so that setPixel(…, 0) gives a fully transparent pixel. The alpha byte is
    // forced to 0xFF on both sides, so only RGB is compared: a source pixel 0x00FFFFFF still
    // matches the white key 0xFFFFFFFF.
    QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < a.height(); ++yy)
        for (int xx = 0; xx < a.width(); ++xx)
            if ((a.pixel(xx, yy) | 0xFF000000u) == (key | 0xFF000000u)) a.setPixel(xx, yy, 0);
    // QPainter's default source-over blending leaves the canvas untouched wherever a key pixel was
    // cleared.
    p.drawImage(x, y, a);
}

void needle(QPainter& p, QPointF pivot, double len, double tail_above, double deg, double width) {
    const double r = deg * vt::DEG_TO_RAD;
    p.setPen(QPen(Qt::red, width));
    p.drawLine(QPointF(static_cast<int>(pivot.x() - tail_above / std::tan(r)), pivot.y() - tail_above),
               QPointF(static_cast<int>(std::cos(r) * len + pivot.x()), static_cast<int>(std::sin(r) * len + pivot.y())));
}

// The pictures put together the way the lab puts them together, to check
// that screws, switches, needles, sliders, clips, liquid and leads land where
// the drawing code puts them.
std::vector<Entry> demos(const vt::PictureSet& s) {
    std::vector<Entry> out;
    // Composites start on opaque white RGB32. Each demo entry is pushed with keyed false, because
    // keying has already happened while it was built.
    const auto canvas = [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(qRgb(255, 255, 255));
        return img;
    };
    {   // Meters with their zero screws and needles at 0, a third and full scale.
        // Three meters side by side in 155-px columns. Each has its screw at (+65, 95) and its
        // needle pivot at (+73, 95).
        QImage img = canvas(3 * 155, 185);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        const int kinds[3] = {19, 22, 23};
        const double fr[3] = {0.5, 1.0 / 3, 1.0};
        for (int k = 0; k < 3; ++k) {
            const int x = k * 155;
            put_keyed(p, x, 0, s.apparatus_pictures[kinds[k]]);
            p.drawImage(x + 65, 95, s.meter_screw_pictures[2]);
            // The needle angle is linear in the fraction: 230.8° at 0 and 308.5° at 1. The
            // fraction 1/3 gives 256.7°.
            needle(p, QPointF(x + 73, 95), 76, 27, 230.8 + 77.7 * fr[k], 2);
        }
        out.push_back({"demo_meters", img, false});
    }
    {   // Dial with its screw, a turn arrow and the needle at full scale.
        QImage img = canvas(441, 320);
        QPainter p(&img);
        p.drawImage(0, 0, s.meter_dial_pictures[3]);
        p.drawImage(198, 252, s.dial_screw_pictures[0]);
        put_keyed(p, 178, 237, s.screw_turn_right_picture);
        // The dial needle uses the same angle mapping at fraction 2/3, so 282.6°. Its pivot is at
        // (222, 273), with a 223-px length.
        needle(p, QPointF(222, 273), 223, 41, 230.8 + 77.7 * 2.0 / 3, 2);
        p.setClipRect(0, 0, 441, 232);
        out.push_back({"demo_dial", img, false});
    }
    {   // Multimeter with switch, screw, needle at mid scale, leads and probes at rest.
        QImage img = canvas(200, 385);
        QPainter p(&img);
        // All multimeter parts are placed from this origin, so moving ox or oy shifts the whole
        // assembly.
        const int ox = 45, oy = 0;
        put_keyed(p, ox, oy, s.apparatus_pictures[33]);
        p.drawImage(ox + 37, oy + 126, s.multimeter_switch_pictures[14]);
        p.drawImage(ox + 61, oy + 88, s.multimeter_screw_pictures[0]);
        needle(p, QPointF(ox + 69, oy + 85), 65, 12, 225 + 45, 1);
        // The curve points are offsets from the lead's socket. Consecutive points are joined with
        // a 4-px pen, and a curve with fewer than two points draws nothing.
        const auto lead = [&](const std::vector<vt::Point>& c, QPoint socket, QColor colour) {
            p.setPen(QPen(colour, 4));
            for (size_t k = 1; k < c.size(); ++k)
                p.drawLine(socket + QPoint(c[k - 1].x, c[k - 1].y), socket + QPoint(c[k].x, c[k].y));
        };
        lead(s.black_probe_lead_curve, QPoint(ox + 41, oy + 211), Qt::black);
        // Each probe picture is drawn 80 px up and left of its anchor point. The black one is
        // anchored at (ox + 77, oy + 370).
        put_keyed(p, ox + 77 - 80, oy + 370 - 80, s.black_probe_picture);
        lead(s.red_probe_lead_curve, QPoint(ox + 98, oy + 211), Qt::red);
        put_keyed(p, ox - 1, oy + 373 - 80, s.red_probe_picture);
        out.push_back({"demo_multimeter", img, false});
    }
    {   // Multimeter window face with switch, screw and needle.
        // Works on a deep copy, so painting the screw, switch and needle never alters the panel
        // picture held in the set.
        QImage img = s.multimeter_panel_picture.image().copy();
        QPainter p(&img);
        p.drawImage(182, 262, s.panel_screw_pictures[0]);
        p.drawImage(117, 384, s.panel_switch_pictures[14]);
        // The needle is vertical (270°), 200 px long, and begins 38 px above its pivot.
        needle(p, QPointF(209, 256), 200, 38, 225 + 45, 1);
        out.push_back({"demo_panel", img, false});
    }
    {   // Rheostat with its slider at 0, 50 and 100; test stand with the default clips.
        QImage img = canvas(600, 200);
        QPainter p(&img);
        // Two rheostats 240 px apart, with contact 0 and contact 100. The slider piece (slot 14)
        // lands at x = 41 and x = 240 + 100 + 41 = 381.
        for (int k = 0; k < 2; ++k) {
            const int contact = k * 100;
            put_keyed(p, k * 240, 25, s.apparatus_pictures[13]);
            put_keyed(p, k * 240 + contact + 41, 25, s.apparatus_pictures[14]);
        }
        const int sx = 5, sy = 120;
        put_keyed(p, sx, sy, s.apparatus_pictures[66]);
        put_keyed(p, sx + 428, sy, s.apparatus_pictures[68]);
        p.setPen(QPen(QColor(96, 98, 110), 2));
        // A connecting line joins the left piece's right part to the right piece. The middle
        // picture (slot 67) is drawn afterwards, so it covers the line where they meet.
        p.drawLine(sx + 106 + 35, sy + 17, sx + 428 + 8, sy + 17);
        put_keyed(p, sx + 106, sy, s.apparatus_pictures[67]);
        out.push_back({"demo_rheostat_stand", img, false});
    }
    {   // Flask at 20 and 86 degrees with the thermometer close-up.
        QImage img = canvas(420, 420);
        QPainter p(&img);
        for (int k = 0; k < 2; ++k) {
            const double t = k == 0 ? 20 : 86;
            // The liquid column height is 2t + 2, growing up from y = 209. At t = 20, h = 42 and
            // top = 167; at t = 86, h = 174 and top = 35. Slot 70 is stretched into a 4-px-wide
            // rect of that height.
            const int x = k * 290, h = static_cast<int>(2 * t) + 2, top = 209 - h;
            put_keyed(p, x, 0, s.apparatus_pictures[69]);
            p.drawImage(QRect(x + 58, top, 4, h), s.apparatus_pictures[70]);
            // Only the 20° flask gets the thermometer close-up. It is anchored to the column top,
            // so it moves with the liquid level.
            if (k == 0) {
                const int px = x + 75, py = top;
                p.setPen(QPen(QColor(128, 128, 128), 2));
                p.setBrush(Qt::white);
                p.drawRoundedRect(QRect(px + 30, py - 94, 100, 153), 20, 20);
                p.drawImage(px + 47, py - 93, s.thermometer_pictures[0]);
                // At t = 20 the thermometer fill is 26 px tall, and it grows by 10 px per degree.
                // It is drawn upwards from y = py + 57.
                const int c = static_cast<int>((t - 20) * 10) + 26;
                p.drawImage(QRect(px + 72, py + 57 - c, 15, c), s.thermometer_pictures[6]);
            }
        }
        out.push_back({"demo_flask", img, false});
    }
    {   // A small circuit on the bench: cells, switch, lamp, rheostat, ammeter and voltmeter.
        QImage img = canvas(760, 420);
        QPainter p(&img);
        struct Part { int slot, x, y; };
        // Each part is a picture slot and its top-left position. The screws and needles below
        // index this array, so parts[4] and parts[5] are the two meters at (40, 200) and (560,
        // 200).
        const Part parts[] = {{25, 40, 60}, {3, 260, 40}, {8, 520, 20}, {13, 270, 300}, {22, 40, 200}, {23, 560, 200}};
        for (const Part& part : parts) put_keyed(p, part.x, part.y, s.apparatus_pictures[part.slot]);
        // The rheostat's slider piece sits 60 px along from its rest position, at 270 + 60 + 41.
        put_keyed(p, 270 + 60 + 41, 300, s.apparatus_pictures[14]);
        for (int k : {4, 5}) p.drawImage(parts[k].x + 65, parts[k].y + 95, s.meter_screw_pictures[0]);
        needle(p, QPointF(40 + 73, 200 + 95), 76, 27, 230.8 + 77.7 * 0.4, 2);
        needle(p, QPointF(560 + 73, 200 + 95), 76, 27, 230.8 + 77.7 * 0.55, 2);
        // Antialiasing is switched off only here, after the needles. It affects the wires alone.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Draws each wire as one polyline with round caps and joins, so the corners of the
        // L-shaped runs stay closed.
        const auto wire = [&](std::initializer_list<QPoint> pts, QColor c) {
            p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygon poly;
            for (QPoint q : pts) poly << q;
            p.drawPolyline(poly);
        };
        // The wire ends are written as part origin plus terminal offset; for example, 40 + 144 is
        // the right terminal of the part at x = 40. Moving a part in parts needs the same change
        // here.
        wire({{40 + 144, 77}, {220, 77}, {220, 102}, {260 + 23, 102}}, Qt::red);
        wire({{260 + 129, 102}, {470, 102}, {470, 116}, {520 + 22, 116}}, Qt::red);
        wire({{520 + 128, 116}, {720, 116}, {720, 380}, {270 + 160, 380}, {270 + 160, 356}}, Qt::black);
        wire({{270 + 48, 356}, {270 + 48, 390}, {40 + 121, 390}, {40 + 121, 339}}, Qt::black);
        wire({{40 + 29, 339}, {20, 339}, {20, 77}, {40, 77}}, Qt::black);
        wire({{560 + 29, 339}, {560 + 29, 160}, {520 + 22, 160}, {520 + 22, 116}}, QColor(0, 96, 0));
        wire({{560 + 121, 339}, {740, 339}, {740, 116}, {520 + 128, 116}}, QColor(0, 96, 0));
        out.push_back({"demo_bench", img, false});
    }
    {   // Resistance-box knobs on their panel, showing 2468.0 Ω.
        // Converts to RGB32 so that the knobs are keyed onto an opaque copy of the panel.
        QImage img = s.resistance_box_panel_picture.image().convertToFormat(QImage::Format_RGB32);
        QPainter p(&img);
        const QPoint at[5] = {{116, 186}, {282, 186}, {33, 23}, {199, 23}, {367, 23}};
        const int digits[5] = {0, 8, 6, 4, 2};
        // The knob at position at[k] shows digit picture digits[k]. The knobs use the same qRgb(4,
        // 0, 0) key as their entries in all_entries.
        for (int k = 0; k < 5; ++k) put_keyed(p, at[k].x(), at[k].y(), s.resistance_box_digit_pictures[digits[k]], qRgb(4, 0, 0));
        out.push_back({"demo_knobs", img, false});
    }
    return out;
}

// The component box as the window shows it: each button's picture and
// caption at their real size on the button's colours (plain, pressed), and
// beside them the pictures four times enlarged.
QImage component_box_sheet() {
    const std::vector<QImage> icons = vt::component_box_pictures();
    const auto& entries = vt::apparatus_component_box_entries();
    const int bw = 77, bh = 23, zoom = 4;
    // The width is two button columns (2·77 + 24 = 178) plus four zoomed pictures with 8-px gaps.
    // The icons.size()/2*0 term is always zero. The height gives each button row 25 px, plus 4.
    QImage img(2 * bw + 24 + icons.size() / 2 * 0 + (vt::BOX_PICTURE_WIDTH * zoom + 8) * 4,
               static_cast<int>(icons.size()) * (bh + 2) + 4, QImage::Format_RGB32);
    img.fill(qRgb(226, 231, 236));
    QPainter p(&img);
    // If that family is not installed, Qt's font matching substitutes another. Only the 11-px
    // pixel size is fixed.
    QFont f("Noto Sans CJK SC");
    f.setPixelSize(11);
    p.setFont(f);
    for (std::size_t k = 0; k < icons.size(); ++k) {
        const int y = 2 + static_cast<int>(k) * (bh + 2);
        for (int pressed = 0; pressed <= 1; ++pressed) {
            // The plain button sits at x = 4 and the pressed one at 4 + 85 = 89, both on the same
            // row.
            const QRect b(4 + pressed * (bw + 8), y, bw, bh);
            p.setPen(pressed ? QColor(0xc0, 0x80, 0x00) : QColor(0x7a, 0x9c, 0xb8));
            p.setBrush(pressed ? QColor(0xff, 0xe9, 0xa8) : QColor(0xf4, 0xf8, 0xfb));
            // Shrinking by one pixel keeps the 1-px outline inside the 77×23 button.
            p.drawRect(b.adjusted(0, 0, -1, -1));
            // The picture is centred vertically: (23 − BOX_PICTURE_HEIGHT) / 2 from the button's
            // top.
            p.drawImage(b.left() + 3, b.top() + (bh - vt::BOX_PICTURE_HEIGHT) / 2, icons[k]);
            p.setPen(Qt::black);
            // The caption starts 26 px in, to the right of the picture, and is centred vertically.
            p.drawText(QRect(b.left() + 26, b.top(), bw - 26, bh), Qt::AlignVCenter,
                       QString::fromStdString(vt::apparatus_box_caption(entries[k])));
        }
    }
    const int zx = 2 * bw + 24;
    for (std::size_t k = 0; k < icons.size(); ++k) {
        // The enlarged pictures run four to a row from x = 178. Icon 5 goes to column 1 of row 1.
        const int col = static_cast<int>(k) % 4, row = static_cast<int>(k) / 4;
        const QRect r(zx + col * (vt::BOX_PICTURE_WIDTH * zoom + 8), 2 + row * (vt::BOX_PICTURE_HEIGHT * zoom + 8),
                      vt::BOX_PICTURE_WIDTH * zoom, vt::BOX_PICTURE_HEIGHT * zoom);
        p.fillRect(r, QColor(0xf4, 0xf8, 0xfb));
        // FastTransformation scales by nearest pixel, so each source pixel becomes a 4×4 block.
        p.drawImage(r, icons[k].scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return img;
}

// A component drawn alone with its label written over it at both sizes.
QImage labelled_sample(const vt::ComponentSample& sample, const vt::PictureSet& s) {
    const vt::Canvas picture = vt::draw_component_sample(sample, s);
    const int w = picture.width(), h = picture.height();
    // Two copies of the component sit side by side, the small-label one first. They are separated
    // by a 6-px strip of the grey background.
    QImage img(2 * w + 6, h, QImage::Format_RGB32);
    img.fill(qRgb(168, 172, 180));
    const vt::Colour white = vt::rgb(255, 255, 255);
    for (int large = 0; large <= 1; ++large) {
        const vt::Canvas label = vt::draw_component_sample_labels(sample, s, large);
        const int ox = large * (w + 6);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const vt::Colour p = picture.pixel(x, y);
                QRgb out = qRgb(vt::colour_red(p), vt::colour_green(p), vt::colour_blue(p));
                // Wherever the label canvas is not white, the pixel shows black if the picture is
                // white there, or magenta if the label lands on the drawn component.
                if (label.pixel(x, y) != white) out = p == white ? qRgb(0, 0, 0) : qRgb(255, 0, 255);
                img.setPixel(ox + x, y, out);
            }
    }
    return img;
}

// The schematic board drives its own handlers headless: a work area that
// shows nothing and a commit that only repaints.
class SheetCommit : public vt::EditCommit {
public:
    // Holds references only. The board, gesture, grid, settings and canvas must outlive the
    // commit, as the locals in schematic_demo do.
    SheetCommit(vt::SchematicBoard& b, vt::SchematicGesture& g, vt::SchematicGrid& grid,
                const vt::DisplaySettings& d, vt::Canvas& back)
        : EditCommit(b), b_(b), g_(g), grid_(grid), d_(d), back_(back) {}
    // The bool is ignored: each redraw repaints the whole board into back with the current display
    // settings.
    void redraw(bool) override { vt::redraw_schematic_board(back_, b_, g_, grid_, d_, vt::schematic_pictures()); }
    void update_panel(vt::PanelUpdate) override {}
    void take_snapshot() override {}
    void tell_edit_refused(const std::string&) override {}

private:
    vt::SchematicBoard& b_;
    vt::SchematicGesture& g_;
    vt::SchematicGrid& grid_;
    const vt::DisplaySettings& d_;
    vt::Canvas& back_;
};

// The circuit of the textbook on the schematic board at its design size:
// cell, switch, ammeter, two lamps in parallel and a voltmeter across one.
QImage schematic_demo(bool names, bool p_marks) {
    vt::SchematicBoard board;
    vt::SchematicGesture gesture;
    vt::SchematicGrid grid;
    vt::DisplaySettings display;
    display.schematic_names_shown = names;
    display.schematic_p_marks_shown = p_marks;
    vt::Canvas back(621, 502);
    vt::NoWorkArea area(621, 502);
    SheetCommit commit(board, gesture, grid, display, back);
    vt::SchematicContext c{board, gesture, area, commit, grid};
    // The back canvas is painted once before any press, so it already holds the empty board when
    // the handlers start.
    vt::redraw_schematic_board(back, board, gesture, grid, display, vt::schematic_pictures());
    const auto press = [&](int col, int row) {
        // Converts a grid node to its pixel, then feeds it to the board's own left-press handler
        // as a mouse press there.
        const vt::Point p = vt::schematic_node_pixel(grid, {col, row});
        vt::on_schematic_front_canvas_left_mouse_pressed(c, p.x, p.y);
    };
    // The place tool, pressed at a node, adds the part. The orientation code is then set while the
    // newest part is detached and attached again afterwards.
    const auto place = [&](vt::KindId kind, int col, int row, int code) {
        board.current_tool = vt::Tool::place(kind);
        press(col, row);
        const int i = static_cast<int>(board.components.size());
        vt::detach_schematic_component(board, i);
        board.components.back().orientation = code;
        vt::attach_schematic_component(board, i);
    };
    place(vt::KindId::Supply, 2, 2, 2);
    place(vt::KindId::Switch, 6, 2, 5);
    place(vt::KindId::DualAmmeter, 9, 2, 45);
    place(vt::KindId::Lamp, 11, 6, 22);
    place(vt::KindId::Lamp, 14, 6, 22);
    place(vt::KindId::DualVoltmeter, 17, 6, 46);
    place(vt::KindId::Rheostat, 5, 11, 29);
    // With the wire tool, successive presses at nodes lay the wire through them in order. The
    // first list runs from (3, 2) to (5, 2).
    const auto wire = [&](std::initializer_list<std::pair<int, int>> nodes) {
        board.current_tool = vt::TOOL_WIRE;
        for (auto [col, row] : nodes) press(col, row);
    };
    wire({{3, 2}, {5, 2}});
    wire({{7, 2}, {8, 2}});
    wire({{10, 2}, {14, 2}, {14, 5}});
    wire({{11, 5}, {11, 2}});
    wire({{17, 5}, {17, 3}, {14, 3}});
    wire({{14, 7}, {14, 11}, {6, 11}});
    wire({{4, 11}, {1, 11}, {1, 2}});
    wire({{11, 7}, {11, 11}});
    wire({{17, 7}, {17, 9}, {14, 9}});
    board.current_tool = vt::TOOL_SELECT;
    commit.commit(vt::Change::view_only());
    // Copies the image out of back, which is destroyed when the function returns.
    return back.image().copy();
}

// The order of pushes is the order of the cells on the sheet.
std::vector<Entry> all_entries(const vt::PictureSet& s) {
    std::vector<Entry> e;
    // Labels are numbered from first. With first = 1, list[0] of the thermometer pictures is
    // labelled "thermo1"; the dials start at "dial0".
    const auto add_list = [&](const QString& name, const vt::PictureList& list, bool keyed,
                              int first) {
        for (size_t k = 0; k < list.size(); ++k)
            e.push_back({name + QString::number(first + static_cast<int>(k)), list[k], keyed});
    };
    for (size_t k = 0; k < s.apparatus_pictures.size(); ++k)
        e.push_back({"slot" + QString::number(k), s.apparatus_pictures[k], k != 70});
    e.push_back({"flame", s.flame_picture, true});
    e.push_back({"zeroing", s.zeroing_marker_picture, true});
    add_list("thermo", s.thermometer_pictures, false, 1);
    add_list("mscrew", s.meter_screw_pictures, false, 1);
    add_list("mmswitch", s.multimeter_switch_pictures, false, 1);
    add_list("mmscrew", s.multimeter_screw_pictures, false, 1);
    add_list("dscrew", s.dial_screw_pictures, false, 1);
    e.push_back({"turnleft", s.screw_turn_left_picture, true});
    e.push_back({"turnright", s.screw_turn_right_picture, true});
    e.push_back({"redprobe", s.red_probe_picture, true});
    e.push_back({"blackprobe", s.black_probe_picture, true});
    add_list("dial", s.meter_dial_pictures, false, 0);
    e.push_back({"colourbar", s.colour_bar_bitmap, false});
    for (size_t k = 0; k < s.resistance_box_digit_pictures.size(); ++k)
        e.push_back({"knob" + QString::number(k), s.resistance_box_digit_pictures[k], true, qRgb(4, 0, 0)});
    e.push_back({"boxpanel", s.resistance_box_panel_picture, false});
    e.push_back({"panel", s.multimeter_panel_picture, false});
    add_list("pswitch", s.panel_switch_pictures, false, 1);
    add_list("pscrew", s.panel_screw_pictures, false, 1);
    // Each cursor is drawn on its own 32×32 pale tile. Its hot spot is overwritten by a single
    // magenta pixel.
    for (size_t k = 0; k < s.cursors.size(); ++k) {
        const vt::CursorPicture& cursor = s.cursors[k].get();
        QImage c(32, 32, QImage::Format_RGB32);
        c.fill(qRgb(214, 226, 240));
        QPainter p(&c);
        p.drawImage(0, 0, cursor.image);
        p.fillRect(cursor.hot_spot.x(), cursor.hot_spot.y(), 1, 1, Qt::magenta);
        e.push_back({"cursor" + QString::number(k), c, false});
    }

    for (const Entry& d : demos(s)) e.push_back(d);
    e.push_back({"component_box", component_box_sheet(), false});
    for (const vt::ComponentSample& sample : vt::apparatus_component_samples())
        e.push_back({"labels " + QString::fromStdString(sample.name), labelled_sample(sample, s), false});

    const vt::SchematicPictures& sp = vt::schematic_pictures();
    // Symbol codes 1 to 48 are dereferenced without a check, so each must yield a picture.
    for (int code = 1; code <= 48; ++code)
        e.push_back({"sym" + QString::number(code), *vt::schematic_symbol(sp, code), true});
    const char* letters = "MGAV";
    // The labels run letterM, letterG, letterA and letterV, taken from sp.letters in index order.
    for (int k = 0; k < 4; ++k) e.push_back({QString("letter") + letters[k], sp.letters[static_cast<size_t>(k)], true});
    // The same circuit is shown twice: with names and marks on, and with both off.
    e.push_back({"schematic_board", schematic_demo(true, true), false});
    e.push_back({"schematic_board_letters", schematic_demo(false, false), false});
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const sheet_kit::Options o = sheet_kit::read_options(app.arguments(), false);
    // An empty output path prints the usage line and returns its status.
    if (o.out.isEmpty()) return sheet_kit::usage("contact_sheet [--zoom N] [--only NAME,...] [--raw] out.png");
    QElapsedTimer timer;
    // Only the vt::pictures() call is timed, and the time is reported on stderr before any cell is
    // built.
    timer.start();
    const vt::PictureSet& set = vt::pictures();
    std::fprintf(stderr, "pictures built in %lld ms\n", static_cast<long long>(timer.elapsed()));
    std::vector<std::pair<QString, QImage>> cells;
    // Every entry is built first, then filtered by the --only names. Each kept image goes through
    // sheet_kit::shown with its key, --raw and --zoom, and gets a caption built from its label and
    // image.
    for (const Entry& e : all_entries(set))
        if (sheet_kit::wanted(o.only, e.label))
            cells.push_back({sheet_kit::caption(e.label, e.image), sheet_kit::shown(e.image, e.keyed, e.key, o.raw, o.zoom)});
    // The status returned by sheet_kit::write_sheet becomes the program's exit status.
    return sheet_kit::write_sheet(cells, 1900, 60, o.out);
}
