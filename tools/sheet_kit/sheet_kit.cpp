/*
 * Helpers shared by the contact-sheet tools. A tool reads its Options once, then runs each
 * labelled picture through wanted, caption and shown, and passes all the cells to write_sheet,
 * which flows them into rows and saves the PNG. No state is kept between calls.
 */
#include "sheet_kit.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <cstdio>

namespace sheet_kit {

Options read_options(const QStringList& arguments, bool with_crop) {
    // The first argument is the program name and is dropped.
    const QStringList args = arguments.mid(1);
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        // A zoom that is not a number reads as 0 and is raised to 1.
        if (args[i] == "--zoom" && i + 1 < args.size()) o.zoom = std::max(1, args[++i].toInt());
        else if (args[i] == "--only" && i + 1 < args.size()) o.only = args[++i].split(',');
        else if (args[i] == "--raw") o.raw = true;
        else if (with_crop && args[i] == "--crop" && i + 1 < args.size()) {
            const QStringList v = args[++i].split(',');
            // A crop without exactly four fields is ignored and leaves crop empty.
            if (v.size() == 4) o.crop = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        else o.out = args[i];
    }
    return o;
}

int usage(const char* how) {
    std::fprintf(stderr, "usage: %s\n", how);
    return 2;
}

bool wanted(const QStringList& only, const QString& label) {
    if (only.isEmpty()) return true;
    bool keep = false;
    // A trailing * loses the star and the rest is matched as a prefix, so "digit*" keeps digit1
    // and digit10, while plain "digit" keeps only a label that is exactly digit.
    for (const QString& o : only) keep = keep || label == o || (o.endsWith('*') && label.startsWith(o.chopped(1)));
    return keep;
}

QImage shown(QImage img, bool keyed, QRgb key, bool raw, int zoom, const QRect& crop) {
    img = img.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced on both sides, so a key pixel matches whatever its alpha is.
    if (keyed && !raw) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) | 0xFF000000u) == (key | 0xFF000000u))
                    img.setPixel(x, y, qRgb(214, 226, 240));
    }
    // The crop is in unzoomed pixels because it is applied before scaling.
    if (!crop.isEmpty()) img = img.copy(crop);
    if (zoom > 1) img = img.scaled(img.width() * zoom, img.height() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return img;
}

QString caption(const QString& label, const QImage& image) {
    return label + QString(" %1×%2").arg(image.width()).arg(image.height());
}

int write_sheet(const std::vector<std::pair<QString, QImage>>& cells, int row_width,
                int min_cell_width, const QString& out) {
    if (cells.empty()) {
        std::fprintf(stderr, "no picture matches\n");
        return 1;
    }
    // Flow layout, rows of at most `max_w` pixels.
    const int pad = 8, label_h = 14;
    // A cell wider than row_width widens every row, so it still fits with padding.
    int max_w = row_width;
    for (const auto& c : cells) max_w = std::max(max_w, c.second.width() + 2 * pad);
    int x = pad, y = pad, row_h = 0, width = 0;
    std::vector<QPoint> at;
    for (const auto& c : cells) {
        const int w = std::max(c.second.width(), min_cell_width);
        // The x > pad test keeps the first cell of a row from wrapping, so an oversized cell still
        // starts a row.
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
    // width already includes the trailing pad after the widest row, and the height adds the last
    // row and a bottom pad.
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

}  // namespace sheet_kit
