// diagram_contact_sheet [--zoom N] out.png
//
// Lays every symbol of the simplified diagram out in one labelled grid. Each
// cell shows the symbol as the diagram draws it: keyed on white over a
// one-pixel lead line that stops where a leaf's own leads stop (15 pixels
// either side of the centre), with the common lead of the three-terminal
// symbols coming from above or below, so that gaps and overlaps at the joins
// stand out. Transparent white is shown pale blue in the enlarged copy at the
// right of each cell. --zoom scales the enlarged copy (default 4).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

#include "diagram/draw/symbols.h"

namespace {

// The symbol over its leads as the leaf drawing puts it on the diagram.
QImage in_place(vt::DiagramSymbol symbol) {
    constexpr int W = 70, H = 44, CX = 35, CY = 22;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    const std::string name(vt::diagram_symbol_name(symbol));
    for (int x = 0; x < CX - 15; ++x) img.setPixel(x, CY, qRgb(0, 0, 0));
    for (int x = CX + 15; x < W; ++x) img.setPixel(x, CY, qRgb(0, 0, 0));
    const bool top = name.find("ChangeOverTop") == 0 || name == "RheostatSliderAbove";
    const bool bottom = name.find("ChangeOverBottom") == 0 || name == "RheostatSliderBelow";
    if (top)
        for (int y = 0; y < CY - 10; ++y) img.setPixel(CX, y, qRgb(0, 0, 0));
    if (bottom)
        for (int y = H - 1; y > CY + 10; --y) img.setPixel(CX, y, qRgb(0, 0, 0));
    const QImage& pic = vt::diagram_symbol_picture(symbol);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if ((pic.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) img.setPixel(CX - 17 + x, CY - 12 + y, pic.pixel(x, y));
    return img;
}

QImage keyed_blue(const QImage& pic) {
    QImage out = pic.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((out.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) out.setPixel(x, y, qRgb(214, 230, 255));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    int zoom = 4;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc)
            zoom = std::max(1, std::atoi(argv[++i]));
        else
            out = argv[i];
    }
    if (!out) {
        std::fprintf(stderr, "usage: diagram_contact_sheet [--zoom N] out.png\n");
        return 2;
    }
    const int columns = 4;
    const int cell_w = 70 + 8 + vt::SYMBOL_WIDTH * zoom + 16;
    const int cell_h = std::max(44, vt::SYMBOL_HEIGHT * zoom) + 22;
    const int rows = (vt::DIAGRAM_SYMBOL_COUNT + columns - 1) / columns;
    QImage sheet(columns * cell_w, rows * cell_h, QImage::Format_RGB32);
    sheet.fill(qRgb(236, 236, 236));
    QPainter p(&sheet);
    QFont f;
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < vt::DIAGRAM_SYMBOL_COUNT; ++i) {
        const auto symbol = static_cast<vt::DiagramSymbol>(i);
        const int x = (i % columns) * cell_w, y = (i / columns) * cell_h;
        p.setPen(Qt::black);
        p.drawText(x + 4, y + 13, QString::fromStdString(std::to_string(i + 1) + " " +
                                                         std::string(vt::diagram_symbol_name(symbol))));
        p.drawImage(x + 4, y + 18, in_place(symbol));
        const QImage big = keyed_blue(vt::diagram_symbol_picture(symbol))
                               .scaled(vt::SYMBOL_WIDTH * zoom, vt::SYMBOL_HEIGHT * zoom);
        p.drawImage(x + 4 + 70 + 8, y + 18, big);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}
