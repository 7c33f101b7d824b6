// What the contact-sheet tools share: reading their options, showing a
// picture's key colour, and laying the labelled pictures out on one sheet.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sheet_kit {

struct Options {
    int zoom = 1;       // --zoom N: whole-factor enlargement (nearest pixel)
    bool raw = false;   // --raw: keyed pictures as they are
    QStringList only;   // --only NAME,...: the pictures to keep
    QRect crop;         // --crop X,Y,W,H: the part of each picture to keep
    QString out;        // the PNG to write
};

// Reads the options from the program's arguments (its name first); "--crop"
// is an option only where `with_crop` is set.
Options read_options(const QStringList& arguments, bool with_crop);

// Says how the program is called, on stderr; returns the exit code for it.
int usage(const char* how);

// Whether a picture of that label is wanted: all are when `only` is empty; a
// name ending in * matches as a prefix.
bool wanted(const QStringList& only, const QString& label);

// The picture as the sheet shows it: in RGB, its key colour pale blue (unless
// raw), cropped to `crop` when that is not empty, then zoomed.
QImage shown(QImage img, bool keyed, QRgb key, bool raw, int zoom, const QRect& crop = {});

// A cell's caption: the label and the picture's size.
QString caption(const QString& label, const QImage& image);

// Lays the captioned pictures out in rows at most `row_width` wide (wider
// where one picture needs it), each cell at least `min_cell_width`, and writes
// the sheet to `out`. Returns the program's exit code, saying what went wrong
// on stderr.
int write_sheet(const std::vector<std::pair<QString, QImage>>& cells, int row_width,
                int min_cell_width, const QString& out);

}  // namespace sheet_kit
