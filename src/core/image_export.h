// Picture export: encodes the pixels of a drawing area to JPEG, BMP or GIF
// file bytes. The pixels come as 32-bit words 0xAARRGGBB in native byte order,
// the layout of a QImage in Format_RGB32 (alpha ignored).
#pragma once

#include <cstdint>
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

}  // namespace vt
