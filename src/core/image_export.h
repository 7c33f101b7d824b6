// Picture export: encodes the pixels of a work area to JPEG, BMP or GIF
// file bytes. The pixels come as 32-bit words 0xAARRGGBB in native byte order,
// the layout of a QImage in Format_RGB32 (alpha ignored).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/experiment_file.h"
#include "core/model.h"

namespace vt {

enum class ImageFormat { Unknown, Jpeg, Bmp, Gif };

// The format chosen by the file name's ending, compared after lower-casing:
// "jpg" or "jpeg", "bmp", "gif"; anything else is Unknown.
ImageFormat choose_export_format(std::string_view file_name);

struct RgbImage {
    const std::uint8_t* bits = nullptr;  // first byte of the top row
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
};

// JPEG quality of a workbench's export: 100 for the apparatus lab, 60 otherwise.
int export_jpeg_quality(LabType lab);

// Encoders. Each refuses an empty or oversized picture and reports library
// failures; `error` receives a description.
std::optional<Bytes> encode_jpeg(const RgbImage& image, int quality, std::string* error = nullptr);
std::optional<Bytes> encode_bmp(const RgbImage& image, std::string* error = nullptr);
// Exact palette when the picture has at most 256 colours; else a palette made
// for the picture, always holding pure white, with error diffusion.
std::optional<Bytes> encode_gif(const RgbImage& image, std::string* error = nullptr);

std::optional<Bytes> encode_image(const RgbImage& image, ImageFormat format, int jpeg_quality,
                                  std::string* error = nullptr);

// Encodes by the file name's ending (JPEG quality by workbench) and saves the
// file atomically. False with a description in `error` for an unknown ending,
// an encoder failure or a write failure.
bool export_image_file(const std::string& path, const RgbImage& image, LabType lab,
                       std::string* error = nullptr);

// ---- Pictures too large to hold at once ----------------------------------------

// The largest side, in pixels, a picture file of the format can hold: JPEG
// 65,500 (its library's limit) and GIF 65,535; a BMP file may be as wide or
// as high as any picture here, up to 4 GiB in all (0 for Unknown).
int picture_format_max_side(ImageFormat format);
// True when a picture of that size can be written in the format at all.
bool picture_fits_format(ImageFormat format, int width, int height);

// A picture made a band of rows at a time, so that no copy of the whole
// picture is ever held: `band(first, count)` makes rows [first, first +
// count) and returns them, valid until its next call; it is asked for bands
// of at most `band_rows` rows, in any order, each row once per pass (a GIF
// takes two passes).
struct BandedImage {
    int width = 0;
    int height = 0;
    int band_rows = 0;
    std::function<RgbImage(int first, int count)> band;
};

// Encodes a banded picture by the file name's ending (JPEG quality by
// workbench) straight into the file, saved atomically. A GIF of more than
// 256 colours keeps a fixed palette (without error diffusion). False with a
// description in `error` for an unknown ending, a picture the format cannot
// hold (nothing is written then), an encoder failure or a write failure.
bool export_banded_image_file(const std::string& path, const BandedImage& image, LabType lab,
                              std::string* error = nullptr);

}  // namespace vt
