// Access to the pictures the apparatus-lab drawing puts on screen. A table
// index outside its table or an empty picture draws nothing, so a lab that
// holds an unexpected state never reads past a picture table.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "apparatus/art/pictures.h"

namespace vt {

// The picture at a 0-based index of a table, or nullptr.
const QImage* picture_at(const PictureList& table, int index);
// The picture numbered 1 .. n in a table (screws, switches, thermometer elements).
inline const QImage* numbered_picture(const PictureList& table, int number) {
    return picture_at(table, number - 1);
}
// A single picture, or nullptr when it is empty.
inline const QImage* picture_or_null(const QImage& picture) {
    return picture.isNull() ? nullptr : &picture;
}
// The dial face of a meter kind, nullptr for another kind.
const QImage* meter_dial_picture(const PictureSet& pictures, KindId kind);

}  // namespace vt
