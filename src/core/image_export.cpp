/*
 * Turns a work-area picture of 32-bit pixels into a JPEG (libjpeg), a 24-bit bottom-up BMP or an
 * 8-bit GIF (giflib), choosing the format from the file name's ending. In-memory encoders check an
 * RgbImage, build the whole file as Bytes and hand it to save_file_atomically. Banded writers
 * instead ask BandedImage::band for strips of rows and stream the output into the ByteSink that
 * the streaming save_file_atomically supplies. A GIF of more than 256 colours is reduced with
 * libimagequant in memory, or mapped onto a fixed 252-colour cube when banded. Every failure is
 * returned as false or nullopt, with words for the user in the optional error string.
 */
#include "core/image_export.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <cstdint>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace vt {
namespace {

// Larger pictures than any screen produces are refused, which also keeps every
// size computation below far from overflow.
constexpr int kMaxSide = 30000;

// A null error pointer means the caller wants no text.
void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Because kMaxSide is 30000, width * 4 is at most 120000, so the stride comparison cannot overflow
// an int.
bool check_image(const RgbImage& image, std::string* error) {
    if (!image.bits || image.width <= 0 || image.height <= 0) {
        set_error(error, "the picture is empty");
        return false;
    }
    if (image.width > kMaxSide || image.height > kMaxSide) {
        set_error(error, "the picture is too large");
        return false;
    }
    if (image.stride < image.width * 4) {
        set_error(error, "the picture's row stride is too small");
        return false;
    }
    return true;
}

// Reads the pixel's four bytes as one word in machine byte order and keeps only the low 24 bits,
// which red, green and blue split. The offset is computed in size_t so that a large y * stride
// cannot overflow an int.
std::uint32_t pixel(const RgbImage& image, int x, int y) {
    std::uint32_t v;
    std::memcpy(&v, image.bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.stride) +
                        static_cast<std::size_t>(x) * 4,
                sizeof v);
    return v & 0xFFFFFF;
}

std::uint8_t red(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
std::uint8_t green(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
std::uint8_t blue(std::uint32_t p) { return static_cast<std::uint8_t>(p); }

// ---- JPEG ----

struct JpegError {
    // The manager comes first so that the library's cinfo->err pointer can be cast back to the
    // whole record in on_jpeg_error.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's error_exit must not return. This handler formats the message into the record and jumps
// back to the setjmp in compress_jpeg.
void on_jpeg_error(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

void on_jpeg_message(j_common_ptr) {}  // warnings stay quiet

// What one compression works on: the picture's size, where its rows come
// from (`fill_row` puts row y, as RGB triplets, into `row`; false when it
// cannot) and where the bytes go (`dest`, or else memory through `out` and
// `size`).
struct JpegJob {
    // Quality is clamped to libjpeg's range, so 0 becomes 1 and 150 becomes 100.
    JpegJob(int w, int h, int q, std::uint8_t* r, bool (*fill)(void*, int, std::uint8_t*), void* c)
        : width(w), height(h), quality(std::clamp(q, 1, 100)), row(r), fill_row(fill), context(c) {}
    int width = 0;
    int height = 0;
    int quality = 0;
    std::uint8_t* row = nullptr;  // width * 3 bytes
    bool (*fill_row)(void* context, int y, std::uint8_t* row) = nullptr;
    void* context = nullptr;
    // When dest is set, out and size are ignored.
    jpeg_destination_mgr* dest = nullptr;
    unsigned char** out = nullptr;
    unsigned long* size = nullptr;
};

// Runs the compression; kept free of C++ objects so the error jump skips no destructor.
bool compress_jpeg(const JpegJob& job, char* message) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = on_jpeg_error;
    err.manager.output_message = on_jpeg_message;
    err.message[0] = '\0';
    // setjmp returns nonzero only after on_jpeg_error has jumped. The library's message is then
    // copied out and its state released before failing.
    if (setjmp(err.jump)) {
        std::strncpy(message, err.message, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    if (job.dest)
        cinfo.dest = job.dest;
    else
        jpeg_mem_dest(&cinfo, job.out, job.size);
    cinfo.image_width = static_cast<JDIMENSION>(job.width);
    cinfo.image_height = static_cast<JDIMENSION>(job.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Passing TRUE as the third argument keeps the quantisation tables within baseline JPEG
    // limits.
    jpeg_set_quality(&cinfo, job.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // next_scanline is advanced by each jpeg_write_scanlines call, so one row is filled and
    // written per pass.
    while (cinfo.next_scanline < cinfo.image_height) {
        // A row that cannot be made abandons the compression unfinished, so any output already
        // written is incomplete.
        if (!job.fill_row(job.context, static_cast<int>(cinfo.next_scanline), job.row)) {
            std::strncpy(message, "the picture could not be made", JMSG_LENGTH_MAX);
            jpeg_destroy_compress(&cinfo);
            return false;
        }
        JSAMPROW rows[1] = {job.row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Writes width RGB triplets into row, so the row needs width * 3 bytes.
void rgb_triplets(const RgbImage& image, int y, std::uint8_t* row) {
    for (int x = 0; x < image.width; ++x) {
        const std::uint32_t p = pixel(image, x, y);
        row[x * 3] = red(p);
        row[x * 3 + 1] = green(p);
        row[x * 3 + 2] = blue(p);
    }
}

// The context is the RgbImage given to the job, and filling from it never fails.
bool fill_row_of_image(void* context, int y, std::uint8_t* row) {
    rgb_triplets(*static_cast<const RgbImage*>(context), y, row);
    return true;
}

// ---- BMP ----

std::size_t bmp_row_size(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

// The header of a 24-bit, uncompressed, bottom-up BMP at 96 dpi.
Bytes bmp_header(int width, int height) {
    // bmp_row_size rounds each row up to four bytes: a width of 5 needs 15 bytes and is padded to
    // 16. The product is taken in 64 bits.
    const std::uint64_t data_size = static_cast<std::uint64_t>(bmp_row_size(width)) * static_cast<std::uint64_t>(height);
    // The pixel data starts after the 14-byte file header and the 40-byte info header, because no
    // palette is written.
    const std::uint32_t offset = 14 + 40;
    Bytes out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // File header.
    out.push_back('B');
    out.push_back('M');
    // The total file size. picture_fits_format keeps it within 32 bits for banded pictures.
    u32(static_cast<std::uint32_t>(offset + data_size));
    u32(0);
    u32(offset);
    // Info header.
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom-up.
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(24);
    // Compression 0 means uncompressed. It is followed by the data size and then the horizontal
    // and vertical resolution in pixels per metre.
    u32(0);
    u32(static_cast<std::uint32_t>(data_size));
    u32(3780);
    u32(3780);
    // A palette count of zero and an important-colour count of zero, because a 24-bit picture uses
    // no palette.
    u32(0);
    u32(0);
    return out;
}

// One row of the BMP: blue, green, red, then the padding (left as it is, zero).
void bmp_row(const RgbImage& image, int y, std::uint8_t* line) {
    // Writes three bytes per pixel in blue, green, red order. The trailing padding bytes are never
    // written, so the buffer must start zeroed.
    for (int x = 0; x < image.width; ++x) {
        const std::uint32_t p = pixel(image, x, y);
        line[static_cast<std::size_t>(x) * 3] = blue(p);
        line[static_cast<std::size_t>(x) * 3 + 1] = green(p);
        line[static_cast<std::size_t>(x) * 3 + 2] = red(p);
    }
}

// ---- GIF ----

int write_to_bytes(GifFileType* gif, const GifByteType* data, int length) {
    // giflib's output callback. UserData is the Bytes passed to EGifOpen, and returning length
    // reports that everything was taken.
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

std::string gif_error_text(int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF encoder: ") + (text ? text : "unknown error");
}

// Writes a GIF of one picture through `write_fn` (with `user` as its data):
// the palette, padded to a power of two entries (at least two), then line y
// as `line_of` gives it (null when it cannot; the GIF is then not finished
// and `error` is left for the caller to fill).
bool put_gif(int width, int height, std::vector<GifColorType> palette, void* user, OutputFunc write_fn,
             const std::function<const GifByteType*(int y)>& line_of, std::string* error) {
    // The colour map size must be a power of two, so 3 colours give 4 entries, 0 or 1 give 2, and
    // 256 stay 256. The extra entries are black.
    int table = 2;
    while (table < static_cast<int>(palette.size())) table *= 2;
    palette.resize(static_cast<std::size_t>(table), GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(table, palette.data());
    if (!map) {
        set_error(error, "GIF encoder: out of memory");
        return false;
    }
    int code = 0;
    GifFileType* gif = EGifOpen(user, write_fn, &code);
    if (!gif) {
        GifFreeMapObject(map);
        set_error(error, gif_error_text(code));
        return false;
    }
    // An 8-bit colour resolution with background index 0 and the global map, then one
    // non-interlaced image covering the whole screen with no local map.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    bool lines_made = true;
    for (int y = 0; ok && y < height; ++y) {
        const GifByteType* line = line_of(y);
        if (!line) {
            lines_made = false;
            break;
        }
        ok = EGifPutLine(gif, const_cast<GifByteType*>(line), width) == GIF_OK;
    }
    // The encoder's error code is captured before EGifCloseFile frees gif.
    if (!ok) code = gif->Error;
    GifFreeMapObject(map);
    int close_code = 0;
    // A close error is reported only when nothing failed earlier, so the first error is the one
    // kept.
    if (EGifCloseFile(gif, &close_code) != GIF_OK && ok) {
        ok = false;
        code = close_code;
    }
    if (!ok) set_error(error, gif_error_text(code));
    return ok && lines_made;
}

// A picture of more than 256 colours (lit lamps and diodes glow in smooth
// gradients) gets a palette made for it, and the error diffusion keeps
// gradients smooth instead of cutting them into bands. White is always in the
// palette: the work area is white, and an off-white stand-in would show as a
// grey background.
bool quantise(const RgbImage& image, std::vector<GifByteType>& indexes,
              std::vector<GifColorType>& palette, std::string* error) {
    // libimagequant takes RGBA, so every pixel is copied with alpha 255 into a buffer of width *
    // height entries.
    const std::size_t w = static_cast<std::size_t>(image.width);
    const std::size_t h = static_cast<std::size_t>(image.height);
    std::vector<liq_color> rgba(w * h);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = pixel(image, static_cast<int>(x), static_cast<int>(y));
            rgba[y * w + x] = liq_color{red(p), green(p), blue(p), 255};
        }
    liq_attr* attr = liq_attr_create();
    if (!attr) {
        set_error(error, "GIF encoder: out of memory");
        return false;
    }
    liq_image* input = liq_image_create_rgba(attr, rgba.data(), image.width, image.height, 0);
    liq_result* result = nullptr;
    // Each step runs only if the previous one succeeded. Full dithering is used, and the remapped
    // indexes are written over every entry of indexes, which must hold width * height bytes.
    bool ok = input && liq_set_max_colors(attr, 256) == LIQ_OK &&
              liq_image_add_fixed_color(input, liq_color{255, 255, 255, 255}) == LIQ_OK &&
              liq_image_quantize(input, attr, &result) == LIQ_OK && result &&
              liq_set_dithering_level(result, 1.0f) == LIQ_OK &&
              liq_write_remapped_image(result, input, indexes.data(), indexes.size()) == LIQ_OK;
    if (ok) {
        const liq_palette* colours = liq_get_palette(result);
        // A palette outside 1..256 entries could not be indexed by a GifByteType, so it counts as
        // a failure.
        ok = colours && colours->count >= 1 && colours->count <= 256;
        if (ok) {
            palette.clear();
            for (unsigned k = 0; k < colours->count; ++k)
                palette.push_back({colours->entries[k].r, colours->entries[k].g, colours->entries[k].b});
        }
    }
    // Objects are released only if they were created, and the attributes last, because the others
    // were made from them.
    if (result) liq_result_destroy(result);
    if (input) liq_image_destroy(input);
    liq_attr_destroy(attr);
    if (!ok) set_error(error, "GIF encoder: the colours could not be reduced");
    return ok;
}

}  // namespace

// Only the part after the last '/' is examined, so a dot in a folder name is ignored. The ending
// is lower-cased, so "shot.JPEG" becomes Jpeg, while "shot." or "shot" give Unknown.
ImageFormat choose_export_format(std::string_view file_name) {
    const std::size_t slash = file_name.rfind('/');
    if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos) return ImageFormat::Unknown;
    std::string ending(file_name.substr(dot + 1));
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ending == "jpg" || ending == "jpeg") return ImageFormat::Jpeg;
    if (ending == "bmp") return ImageFormat::Bmp;
    if (ending == "gif") return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

// Apparatus pictures are saved at quality 100 and every other lab at 60.
int export_jpeg_quality(LabType lab) { return lab == LabType::Apparatus ? 100 : 60; }

std::optional<Bytes> encode_jpeg(const RgbImage& image, int quality, std::string* error) {
    if (!check_image(image, error)) return std::nullopt;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    // The job's context is untyped, and fill_row_of_image reads it only through a const pointer.
    JpegJob job(image.width, image.height, quality, row.data(), fill_row_of_image, const_cast<RgbImage*>(&image));
    job.out = &out;
    job.size = &size;
    const bool ok = compress_jpeg(job, message);
    std::optional<Bytes> result;
    // jpeg_mem_dest leaves out set to a buffer of size bytes. That buffer is freed below on
    // success and failure alike.
    if (ok && out)
        result = Bytes(out, out + size);
    else
        set_error(error, std::string("JPEG encoder: ") + message);
    std::free(out);
    return result;
}

std::optional<Bytes> encode_bmp(const RgbImage& image, std::string* error) {
    if (!check_image(image, error)) return std::nullopt;
    const std::size_t row_size = bmp_row_size(image.width);
    Bytes out = bmp_header(image.width, image.height);
    out.reserve(out.size() + row_size * static_cast<std::size_t>(image.height));
    std::vector<std::uint8_t> line(row_size, 0);
    // BMP stores the bottom row first, so rows are appended from height - 1 down to 0.
    for (int y = image.height - 1; y >= 0; --y) {
        bmp_row(image, y, line.data());
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

std::optional<Bytes> encode_gif(const RgbImage& image, std::string* error) {
    if (!check_image(image, error)) return std::nullopt;
    const std::size_t w = static_cast<std::size_t>(image.width);
    const std::size_t h = static_cast<std::size_t>(image.height);
    std::vector<GifByteType> indexes(w * h);
    std::vector<GifColorType> palette;

    // The workbenches are mostly flat colours: try an exact palette first.
    std::unordered_map<std::uint32_t, GifByteType> exact;
    bool fits = true;
    for (std::size_t y = 0; y < h && fits; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            std::uint32_t p = pixel(image, static_cast<int>(x), static_cast<int>(y));
            auto it = exact.find(p);
            if (it == exact.end()) {
                if (exact.size() == 256) {
                    fits = false;
                    break;
                }
                it = exact.emplace(p, static_cast<GifByteType>(exact.size())).first;
                palette.push_back({red(p), green(p), blue(p)});
            }
            indexes[y * w + x] = it->second;
        }
    }
    if (!fits && !quantise(image, indexes, palette, error)) return std::nullopt;

    Bytes out;
    // Each line is one row of width indexes taken from the flat index buffer.
    if (!put_gif(image.width, image.height, std::move(palette), &out, write_to_bytes,
                 [&](int y) { return indexes.data() + static_cast<std::size_t>(y) * w; }, error))
        return std::nullopt;
    return out;
}

// An Unknown format, for example from a name with no recognised ending, falls through to the error
// below.
std::optional<Bytes> encode_image(const RgbImage& image, ImageFormat format, int jpeg_quality,
                                  std::string* error) {
    switch (format) {
        case ImageFormat::Jpeg: return encode_jpeg(image, jpeg_quality, error);
        case ImageFormat::Bmp: return encode_bmp(image, error);
        case ImageFormat::Gif: return encode_gif(image, error);
        case ImageFormat::Unknown: break;
    }
    set_error(error, "unknown picture format: the file name must end in jpg, jpeg, bmp or gif");
    return std::nullopt;
}

// ---- Banded pictures ----

namespace {

// The rows of a banded picture, top to bottom (or bottom to top), one band
// asked for at a time.
template <typename Row>
bool for_each_row(const BandedImage& image, bool bottom_up, Row&& row) {
    // Bands hold band_rows rows, with at least one. For a height of 10, band_rows 4 and bottom_up,
    // the bands start at rows 6, 2 and 0 with 4, 4 and 2 rows, and the rows inside each band are
    // visited last to first.
    const int step = std::max(1, image.band_rows);
    for (int done = 0; done < image.height; done += step) {
        const int count = std::min(step, image.height - done);
        const int first = bottom_up ? image.height - done - count : done;
        const RgbImage band = image.band(first, count);
        // A band that is missing, too narrow or has too small a stride stops the walk with false.
        // A false returned by row stops it as well.
        if (!band.bits || band.width < image.width || band.stride < image.width * 4) return false;
        for (int k = 0; k < count; ++k) {
            const int y = bottom_up ? count - 1 - k : k;
            if (!row(band, y)) return false;
        }
    }
    return true;
}

// libjpeg writing straight into the file: a buffer handed to the sink each time it fills.
struct SinkDestination {
    jpeg_destination_mgr manager;  // first, so that the library's pointer is this record's
    const ByteSink* sink;
    JOCTET* buffer;
    std::size_t size;
    bool failed;
};

// libjpeg calls this before the first byte, so the whole buffer is offered as free.
void sink_init(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    d->manager.next_output_byte = d->buffer;
    d->manager.free_in_buffer = d->size;
}

// libjpeg calls this when the buffer is full and expects all of it to be taken. After a sink
// failure the output is dropped but TRUE is still returned, so compression ends normally and
// write_banded_jpeg reports the failure afterwards.
boolean sink_empty(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    if (!d->failed && !(*d->sink)(d->buffer, d->size)) d->failed = true;
    d->manager.next_output_byte = d->buffer;
    d->manager.free_in_buffer = d->size;
    return TRUE;
}

// Called at finish, this hands over only the part of the buffer that has been filled.
void sink_term(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    const std::size_t used = d->size - d->manager.free_in_buffer;
    if (!d->failed && used > 0 && !(*d->sink)(d->buffer, used)) d->failed = true;
}

// The rows of a banded picture asked for in order: each band is made when
// its first row is wanted.
struct BandCursor {
    const BandedImage* image;
    RgbImage band{};
    int first = 0;
    // The band holding row y and the row's place in it; false when the band
    // could not be made.
    bool at(int y, RgbImage& out, int& row) {
        // A new band is fetched when none is held or y lies outside the held one. Rows asked for
        // in ascending order therefore make each band once: with band_rows 4, rows 0..3 come from
        // one band and row 4 fetches the next.
        if (!band.bits || y < first || y >= first + band.height) {
            const int count = std::min(std::max(1, image->band_rows), image->height - y);
            band = image->band(y, count);
            first = y;
            // The band must cover every requested row at full width, or it is dropped so that the
            // next call tries again.
            if (!band.bits || band.width < image->width || band.height < count || band.stride < image->width * 4) {
                band = RgbImage{};
                return false;
            }
        }
        out = band;
        row = y - first;
        return true;
    }
};

// The context is a BandCursor. A band that cannot be made stops the compression.
bool fill_row_of_bands(void* context, int y, std::uint8_t* row) {
    RgbImage band;
    int at = 0;
    if (!static_cast<BandCursor*>(context)->at(y, band, at)) return false;
    rgb_triplets(band, at, row);
    return true;
}

// A sink failure gives false with no encoder text, which leaves the save's own error to explain
// it.
bool write_banded_jpeg(const BandedImage& image, int quality, const ByteSink& sink, std::string* error) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    // Output is passed to the sink in 64 KiB pieces.
    std::vector<JOCTET> buffer(64 * 1024);
    SinkDestination dest{};
    dest.manager.init_destination = sink_init;
    dest.manager.empty_output_buffer = sink_empty;
    dest.manager.term_destination = sink_term;
    dest.sink = &sink;
    dest.buffer = buffer.data();
    dest.size = buffer.size();
    BandCursor cursor{&image};
    JpegJob job(image.width, image.height, quality, row.data(), fill_row_of_bands, &cursor);
    job.dest = &dest.manager;
    char message[JMSG_LENGTH_MAX] = {};
    if (!compress_jpeg(job, message)) {
        set_error(error, std::string("JPEG encoder: ") + message);
        return false;
    }
    return !dest.failed;
}

bool write_banded_bmp(const BandedImage& image, const ByteSink& sink, std::string* error) {
    const Bytes header = bmp_header(image.width, image.height);
    // A failed header write gives false with no text, so the save's error is reported.
    if (!sink(header.data(), header.size())) return false;
    std::vector<std::uint8_t> line(bmp_row_size(image.width), 0);
    // Rows are asked for bottom to top, one padded line at a time. Band failures and sink failures
    // both end the walk.
    const bool ok = for_each_row(image, true, [&](const RgbImage& band, int y) {
        bmp_row(band, y, line.data());
        return sink(line.data(), line.size());
    });
    if (!ok) set_error(error, "the picture could not be made or written");
    return ok;
}

struct GifSink {
    // Once failed is set, every later write is refused.
    const ByteSink* sink;
    bool failed;
};

// Returning 0 instead of length makes giflib treat the write as failed.
int write_to_sink(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<GifSink*>(gif->UserData);
    if (out->failed || !(*out->sink)(data, static_cast<std::size_t>(length))) {
        out->failed = true;
        return 0;
    }
    return length;
}

// The fixed palette of a banded GIF of many colours: six levels of red and
// blue, seven of green (white and black among them).
constexpr int kCubeRed = 6, kCubeGreen = 7, kCubeBlue = 6;
// cube_level rounds a channel to the nearest level: 128 with 6 levels gives (640 + 127) / 255 = 3,
// and cube_value(3, 6) maps it back to 153.
int cube_level(std::uint8_t v, int levels) { return (v * (levels - 1) + 127) / 255; }
std::uint8_t cube_value(int level, int levels) { return static_cast<std::uint8_t>(level * 255 / (levels - 1)); }

bool write_banded_gif(const BandedImage& image, const ByteSink& sink, std::string* error) {
    // First pass: an exact palette when the picture has at most 256 colours.
    std::unordered_map<std::uint32_t, GifByteType> exact;
    std::vector<GifColorType> palette;
    bool fits = true;
    // The first pass reads every band only to count colours. Once a 257th colour appears,
    // returning false stops it early.
    const bool made = for_each_row(image, false, [&](const RgbImage& band, int y) {
        for (int x = 0; fits && x < image.width; ++x) {
            const std::uint32_t p = pixel(band, x, y);
            if (exact.count(p)) continue;
            if (exact.size() == 256) {
                fits = false;
                break;
            }
            exact.emplace(p, static_cast<GifByteType>(exact.size()));
            palette.push_back({red(p), green(p), blue(p)});
        }
        return fits;
    });
    // A stop with fits still true can only come from a band that could not be made. A stop with
    // fits false was deliberate.
    if (!made && fits) {
        set_error(error, "the picture could not be made");
        return false;
    }
    if (!fits) {
        // The cube has 6 × 7 × 6 = 252 entries, listed in red, green, blue nesting order so that
        // index_of can compute positions.
        palette.clear();
        for (int r = 0; r < kCubeRed; ++r)
            for (int g = 0; g < kCubeGreen; ++g)
                for (int b = 0; b < kCubeBlue; ++b)
                    palette.push_back({cube_value(r, kCubeRed), cube_value(g, kCubeGreen), cube_value(b, kCubeBlue)});
    }
    auto index_of = [&](std::uint32_t p) -> GifByteType {
        // Every colour the second pass meets was recorded in the first pass, as long as band
        // returns the same pixels both times.
        if (fits) return exact.find(p)->second;
        // The index (r * 7 + g) * 6 + b follows the loop order above, so white gives (5 * 7 + 6) *
        // 6 + 5 = 251, the last entry.
        return static_cast<GifByteType>((cube_level(red(p), kCubeRed) * kCubeGreen + cube_level(green(p), kCubeGreen)) *
                                            kCubeBlue +
                                        cube_level(blue(p), kCubeBlue));
    };

    GifSink out{&sink, false};
    // The second pass makes each band again, in ascending row order, through the cursor.
    BandCursor cursor{&image};
    std::vector<GifByteType> line(static_cast<std::size_t>(image.width));
    bool rows_made = true;
    const bool ok = put_gif(image.width, image.height, std::move(palette), &out, write_to_sink,
                            [&](int y) -> const GifByteType* {
                                RgbImage band;
                                int row = 0;
                                if (!cursor.at(y, band, row)) {
                                    rows_made = false;
                                    return nullptr;
                                }
                                for (int x = 0; x < image.width; ++x)
                                    line[static_cast<std::size_t>(x)] = index_of(pixel(band, x, row));
                                return line.data();
                            },
                            error);
    if (out.failed) {
        // The file could not be written: the save says why.
        if (error) error->clear();
        return false;
    }
    if (!rows_made) set_error(error, "the picture could not be made");
    return ok;
}

}  // namespace

// The largest side each format can store: libjpeg's limit for JPEG, a 16-bit field for GIF, and a
// signed 32-bit field for BMP. Unknown formats give 0, so every size is refused.
int picture_format_max_side(ImageFormat format) {
    switch (format) {
        case ImageFormat::Jpeg: return 65500;
        case ImageFormat::Gif: return 65535;
        case ImageFormat::Bmp: return INT32_MAX;
        case ImageFormat::Unknown: break;
    }
    return 0;
}

bool picture_fits_format(ImageFormat format, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const int side = picture_format_max_side(format);
    if (width > side || height > side) return false;
    if (format == ImageFormat::Bmp) {
        // The file's size is a 32-bit field.
        const std::uint64_t row_size = (static_cast<std::uint64_t>(width) * 3 + 3) & ~std::uint64_t{3};
        // The 54 header bytes plus the padded rows must fit the 32-bit file-size field. A width of
        // 30000 gives 90000-byte rows, so the height can be at most about 47700.
        return 54 + row_size * static_cast<std::uint64_t>(height) <= 0xFFFFFFFFu;
    }
    return true;
}

bool export_banded_image_file(const std::string& path, const BandedImage& image, LabType lab, std::string* error) {
    const ImageFormat format = choose_export_format(path);
    if (format == ImageFormat::Unknown) {
        set_error(error, "unknown picture format: the file name must end in jpg, jpeg, bmp or gif");
        return false;
    }
    if (!image.band || image.width <= 0 || image.height <= 0) {
        set_error(error, "the picture is empty");
        return false;
    }
    if (!picture_fits_format(format, image.width, image.height)) {
        set_error(error, "the picture is too large for the format");
        return false;
    }
    std::string encoder_error;
    SaveError save_error = SaveError::None;
    // The writer runs inside the atomic save, so when it returns false the old file is left as it
    // was.
    const bool saved = save_file_atomically(
        path,
        [&](const ByteSink& sink) {
            switch (format) {
                case ImageFormat::Jpeg: return write_banded_jpeg(image, export_jpeg_quality(lab), sink, &encoder_error);
                case ImageFormat::Bmp: return write_banded_bmp(image, sink, &encoder_error);
                case ImageFormat::Gif: return write_banded_gif(image, sink, &encoder_error);
                case ImageFormat::Unknown: break;
            }
            return false;
        },
        &save_error);
    if (saved) return true;
    // An encoder message takes precedence. Without one, the failure came from writing, and the
    // save's error is shown.
    set_error(error, encoder_error.empty() ? std::string(save_error_text(save_error)) : encoder_error);
    return false;
}

bool export_image_file(const std::string& path, const RgbImage& image, LabType lab,
                       std::string* error) {
    // encode_image sets the error text itself, including for an unknown ending.
    auto bytes = encode_image(image, choose_export_format(path), export_jpeg_quality(lab), error);
    if (!bytes) return false;
    SaveError save_error = SaveError::None;
    if (save_file_atomically(path, *bytes, &save_error)) return true;
    set_error(error, std::string(save_error_text(save_error)));
    return false;
}

}  // namespace vt
