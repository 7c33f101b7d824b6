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
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "household/art/household_pictures.h"
#include "demo_boards.h"

namespace {

enum class Kind { Keyed, Alpha, Opaque };

struct Entry {
    QString label;
    QImage image;
    Kind kind;
};

QImage show(const Entry& e, bool raw, int zoom, const QRect& crop) {
    QImage img;
    if (e.kind == Kind::Alpha) {
        img = QImage(e.image.size(), QImage::Format_RGB32);
        img.fill(qRgb(200, 204, 212));
        QPainter p(&img);
        p.drawImage(0, 0, e.image);
    } else {
        img = e.image.convertToFormat(QImage::Format_RGB32);
        if (e.kind == Kind::Keyed && !raw)
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu) img.setPixel(x, y, qRgb(214, 226, 240));
    }
    if (!crop.isEmpty()) img = img.copy(crop);
    if (zoom > 1) img = img.scaled(img.width() * zoom, img.height() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return img;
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
    QStringList args = app.arguments();
    args.removeFirst();
    int zoom = 1;
    bool raw = false;
    QStringList only;
    QString out;
    QRect crop;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--zoom" && i + 1 < args.size()) zoom = std::max(1, args[++i].toInt());
        else if (args[i] == "--only" && i + 1 < args.size()) only = args[++i].split(',');
        else if (args[i] == "--raw") raw = true;
        else if (args[i] == "--crop" && i + 1 < args.size()) {
            const QStringList v = args[++i].split(',');
            if (v.size() == 4) crop = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        else out = args[i];
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: household_sheet [--zoom N] [--crop X,Y,W,H] [--only NAME,...] [--raw] out.png\n");
        return 2;
    }
    const vt::HouseholdPictureSet& set = vt::household_pictures();
    std::vector<std::pair<QString, QImage>> cells;
    for (const Entry& e : entries(set)) {
        if (!only.isEmpty()) {
            bool keep = false;
            for (const QString& o : only) keep = keep || e.label == o || (o.endsWith('*') && e.label.startsWith(o.chopped(1)));
            if (!keep) continue;
        }
        cells.push_back({e.label + QString(" %1×%2").arg(e.image.width()).arg(e.image.height()), show(e, raw, zoom, crop)});
    }
    if (cells.empty()) {
        std::fprintf(stderr, "no picture matches\n");
        return 1;
    }
    const int pad = 8, label_h = 14;
    int max_w = 1400;
    for (const auto& c : cells) max_w = std::max(max_w, c.second.width() + 2 * pad);
    int x = pad, y = pad, row_h = 0, width = 0;
    std::vector<QPoint> at;
    for (const auto& c : cells) {
        const int w = std::max(c.second.width(), 70);
        if (x + w + pad > max_w && x > pad) {
            x = pad;
            y += row_h + pad;
            row_h = 0;
        }
        at.push_back(QPoint(x, y));
        x += w + pad;
        width = std::max(width, x);
        row_h = std::max(row_h, c.second.height() + label_h);
    }
    QImage sheet(width, y + row_h + pad, QImage::Format_RGB32);
    sheet.fill(qRgb(168, 172, 180));
    QPainter p(&sheet);
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    p.setFont(f);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        p.setPen(Qt::black);
        p.drawText(at[k] + QPoint(0, 11), cells[k].first);
        p.drawImage(at[k] + QPoint(0, label_h), cells[k].second);
    }
    p.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
