// household_sheet [--zoom N] [--crop X,Y,W,H] [--only NAME,NAME...] [--raw] out.png
//
// Lays every household picture out in one labelled grid, followed by boards
// drawn by the board drawing. Keyed pictures show their transparent white as
// pale blue, so that stray white inside an object and halos stand out; --raw
// shows them as they are. Pointers and button faces are shown over a grey
// tile. --zoom scales each picture up by a whole factor (nearest pixel);
// --only keeps the pictures whose label starts with one of the names given
// (a name ending in * matches as a prefix); --crop keeps that part of each
// picture (before zooming).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "household/art/household_pictures.h"
#include "demo_boards.h"
#include "sheet_kit.h"

namespace {

enum class Kind { Keyed, Alpha, Opaque };

struct Entry {
    QString label;
    QImage image;
    Kind kind;
};

QImage show(const Entry& e, const sheet_kit::Options& o) {
    if (e.kind != Kind::Alpha) return sheet_kit::shown(e.image, e.kind == Kind::Keyed, qRgb(255, 255, 255), o.raw, o.zoom, o.crop);
    QImage tile(e.image.size(), QImage::Format_RGB32);
    tile.fill(qRgb(200, 204, 212));
    QPainter p(&tile);
    p.drawImage(0, 0, e.image);
    p.end();
    return sheet_kit::shown(tile, false, 0, o.raw, o.zoom, o.crop);
}

QImage with_hot_spot(const vt::HouseholdCursorPicture& c) {
    QImage img = c.image.convertToFormat(QImage::Format_ARGB32);
    img.setPixel(c.hot_spot, qRgb(255, 0, 255));
    return img;
}

std::vector<Entry> entries(const vt::HouseholdPictureSet& s) {
    std::vector<Entry> e;
    for (std::size_t k = 0; k < s.parts.size(); ++k) e.push_back({"code" + QString::number(k + 1), s.parts[k], Kind::Keyed});
    for (std::size_t k = 0; k < s.meter_digits.size(); ++k) e.push_back({"digit" + QString::number(k + 1), s.meter_digits[k], Kind::Opaque});
    e.push_back({"meterlamp", s.meter_lamp, Kind::Keyed});
    e.push_back({"flame", s.flame, Kind::Keyed});
    for (std::size_t k = 0; k < s.box_buttons.size(); ++k) e.push_back({"button" + QString::number(k + 1), s.box_buttons[k], Kind::Alpha});
    e.push_back({"pagedown", s.page_down, Kind::Alpha});
    e.push_back({"pageup", s.page_up, Kind::Alpha});
    e.push_back({"gridshown", s.grid_shown_icon, Kind::Alpha});
    e.push_back({"gridhidden", s.grid_hidden_icon, Kind::Alpha});
    e.push_back({"brush", with_hot_spot(s.brush_cursor), Kind::Alpha});
    e.push_back({"eraser", with_hot_spot(s.eraser_cursor), Kind::Alpha});
    const char* pen_names[3] = {"penwrong", "penright", "penlit"};
    for (int k = 0; k < 3; ++k) {
        e.push_back({QString(pen_names[k]) + "_cursor", with_hot_spot(s.pens[k].cursor), Kind::Alpha});
        e.push_back({QString(pen_names[k]) + "_small", with_hot_spot(s.pens[k].small_cursor), Kind::Alpha});
        e.push_back({QString(pen_names[k]) + "_big", s.pens[k].big, Kind::Keyed});
    }
    e.push_back({"gripright", s.right_grip, Kind::Keyed});
    e.push_back({"gripwrong", s.wrong_grip, Kind::Keyed});
    for (const auto& [name, image] : household_sheet::demo_boards(s)) e.push_back({name, image, Kind::Opaque});
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const sheet_kit::Options o = sheet_kit::read_options(app.arguments(), true);
    if (o.out.isEmpty()) return sheet_kit::usage("household_sheet [--zoom N] [--crop X,Y,W,H] [--only NAME,...] [--raw] out.png");
    const vt::HouseholdPictureSet& set = vt::household_pictures();
    std::vector<std::pair<QString, QImage>> cells;
    for (const Entry& e : entries(set))
        if (sheet_kit::wanted(o.only, e.label)) cells.push_back({sheet_kit::caption(e.label, e.image), show(e, o)});
    return sheet_kit::write_sheet(cells, 1400, 70, o.out);
}
