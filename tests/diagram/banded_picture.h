// A picture handed over a band of rows at a time, put together band by band
// as the save writes it.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstring>

#include "core/image_export.h"

namespace vt::testing {

inline QImage assembled(const BandedImage& picture) {
    QImage out(picture.width, picture.height, QImage::Format_RGB32);
    for (int first = 0; first < picture.height; first += picture.band_rows) {
        const int count = std::min(picture.band_rows, picture.height - first);
        const RgbImage band = picture.band(first, count);
        for (int y = 0; y < count; ++y)
            std::memcpy(out.scanLine(first + y), band.bits + static_cast<std::size_t>(y) * band.stride,
                        static_cast<std::size_t>(picture.width) * 4);
    }
    return out;
}

}  // namespace vt::testing
