/*
 * Tests the image export layer: choosing a format from a file ending, the JPEG, BMP and GIF
 * encoders, and the file writers for whole and banded pictures. The encoders are checked by
 * decoding their bytes with libjpeg and giflib or by reading the BMP header directly. TestPicture
 * owns a padded buffer of 32-bit words; its RgbImage view is what every test hands to the
 * encoders, and its at() gives the 0xRRGGBB value a decoded pixel is compared with. The banded
 * tests hand out the same buffer a band at a time, compare the written files byte for byte with
 * the whole-picture encodings, and count the rows requested to show how many passes each format
 * makes.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

#include "core/image_export.h"

namespace vt {
namespace {

// A picture the way a workbench canvas looks: white, a few flat shapes; with
// `gradient` also a band of many colours.
struct TestPicture {
    // The stride holds pad_words extra words per row, so with w = 5 and the default 3 the stride
    // is 32 bytes and each row ends in 12 bytes the encoders must skip; those padding words keep
    // the fill value and never become picture pixels.
    TestPicture(int w, int h, bool gradient, int pad_words = 3)
        : width(w), height(h), stride((w + pad_words) * 4), words(static_cast<std::size_t>((w + pad_words) * h), 0xDEADBEEF) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // White by default; the left third becomes red and the top quarter of the rest
                // blue, so a plain picture has exactly three colours.
                std::uint32_t c = 0xFFFFFFFF;
                if (x < w / 3) c = 0xFFFF0000;                 // red
                else if (y < h / 4) c = 0xFF0000FF;            // blue
                // With gradient the lower half gets a colour from x and y, giving far more than
                // 256 colours; for w = 200, h = 120 and x = y = 100 red is 25500 / 200 = 127,
                // green is 25500 / 120 = 212 and blue is 200.
                if (gradient && y > h / 2) c = 0xFF000000 | static_cast<std::uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | ((x + y) & 0xFF));
                // stride / 4 is the row length in words, so indexing by it skips the padding at
                // each row's end.
                words[static_cast<std::size_t>(y * (stride / 4) + x)] = c;
            }
    }
    // The view points into this object's vector, so the TestPicture must outlive every use of the
    // returned image.
    RgbImage image() const {
        return {reinterpret_cast<const std::uint8_t*>(words.data()), width, height, stride};
    }
    // Masking off the top byte drops alpha, so the result compares directly with the 0xRRGGBB
    // values the decoders return.
    std::uint32_t at(int x, int y) const { return words[static_cast<std::size_t>(y * (stride / 4) + x)] & 0xFFFFFF; }
    int width, height, stride;
    std::vector<std::uint32_t> words;
};

// Only the last ending of the last path element counts, in any letter case; a bare ending, an
// ending on a directory or a further ending after it gives Unknown.
TEST(ImageExportTest, FormatByEnding) {
    EXPECT_EQ(choose_export_format("a.jpg"), ImageFormat::Jpeg);
    EXPECT_EQ(choose_export_format("/home/x/电路.JPEG"), ImageFormat::Jpeg);
    EXPECT_EQ(choose_export_format("a.Bmp"), ImageFormat::Bmp);
    EXPECT_EQ(choose_export_format("a.b.GIF"), ImageFormat::Gif);
    EXPECT_EQ(choose_export_format("a.png"), ImageFormat::Unknown);
    EXPECT_EQ(choose_export_format("jpg"), ImageFormat::Unknown);
    EXPECT_EQ(choose_export_format("dir.jpg/picture"), ImageFormat::Unknown);
    EXPECT_EQ(choose_export_format("a.jpg.txt"), ImageFormat::Unknown);
    EXPECT_EQ(export_jpeg_quality(LabType::Apparatus), 100);
    EXPECT_EQ(export_jpeg_quality(LabType::Diagram), 60);
}

// Both qualities must give a baseline JPEG of the same size with three components; only the first
// scanline is read and checked.
TEST(ImageExportTest, JpegDecodesToTheSameSize) {
    TestPicture pic(123, 45, true);
    for (int quality : {100, 60}) {
        auto bytes = encode_jpeg(pic.image(), quality);
        ASSERT_TRUE(bytes);
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, bytes->data(), static_cast<unsigned long>(bytes->size()));
        ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
        jpeg_start_decompress(&cinfo);
        EXPECT_EQ(cinfo.output_width, 123u);
        EXPECT_EQ(cinfo.output_height, 45u);
        ASSERT_EQ(cinfo.output_components, 3);
        std::vector<std::uint8_t> row(123 * 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        // Top-left is red, within JPEG's loss.
        EXPECT_GT(row[0 + 0 * 3], 200);
        EXPECT_LT(row[1 + 0 * 3], 60);
        // Only one scanline was read, so the decompression is aborted rather than finished before
        // the object is destroyed.
        jpeg_abort_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
    }
}

// A 5 × 3 picture gives 15 bytes of pixels per row, which BMP pads to a multiple of four, after a
// 54-byte header.
TEST(ImageExportTest, BmpIsBottomUp24Bit) {
    TestPicture pic(5, 3, false);
    auto bytes = encode_bmp(pic.image());
    ASSERT_TRUE(bytes);
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>((*bytes)[at] | (*bytes)[at + 1] << 8 | (*bytes)[at + 2] << 16 | (*bytes)[at + 3] << 24);
    };
    const std::size_t row = 16;  // 5 * 3 = 15, padded to 16
    ASSERT_EQ(bytes->size(), 54 + row * 3);
    EXPECT_EQ((*bytes)[0], 'B');
    EXPECT_EQ((*bytes)[1], 'M');
    // u32 reads a little-endian word; offset 2 holds the file size, 10 the pixel data offset, 18
    // the width, 22 the height, and byte 28 the bits per pixel.
    EXPECT_EQ(u32(2), bytes->size());
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(18), 5u);
    EXPECT_EQ(u32(22), 3u);
    EXPECT_EQ((*bytes)[28], 24);
    // The last row of the file is the picture's top row, stored B, G, R.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Rows are stored bottom-up, so picture row y sits at file row 2 - y.
            std::size_t at = 54 + row * static_cast<std::size_t>(2 - y) + static_cast<std::size_t>(x) * 3;
            std::uint32_t c = pic.at(x, y);
            EXPECT_EQ((*bytes)[at], c & 0xFF);
            EXPECT_EQ((*bytes)[at + 1], (c >> 8) & 0xFF);
            EXPECT_EQ((*bytes)[at + 2], (c >> 16) & 0xFF);
        }
}

// A read cursor over in-memory bytes, passed to giflib as user data.
struct GifReader {
    const Bytes* bytes;
    std::size_t pos = 0;
};

// giflib's input callback: copies at most the bytes left after the cursor and returns how many it
// copied, so a request past the end gets a short read instead of reading beyond the buffer.
int read_gif(GifFileType* gif, GifByteType* buf, int n) {
    auto* r = static_cast<GifReader*>(gif->UserData);
    int left = static_cast<int>(r->bytes->size() - r->pos);
    n = std::min(n, left);
    std::memcpy(buf, r->bytes->data() + r->pos, static_cast<std::size_t>(n));
    r->pos += static_cast<std::size_t>(n);
    return n;
}

// Decodes a GIF and returns its pixels as 0xRRGGBB.
std::vector<std::uint32_t> decode_gif(const Bytes& bytes, int& w, int& h, int& colours) {
    GifReader reader{&bytes};
    int err = 0;
    // On failure gif is null and err holds giflib's error code; the EXPECT below then fails the
    // test and an empty vector is returned.
    GifFileType* gif = DGifOpen(&reader, read_gif, &err);
    EXPECT_TRUE(gif);
    if (!gif) return {};
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    w = gif->SWidth;
    h = gif->SHeight;
    std::vector<std::uint32_t> out;
    // Pixels are decoded only for a single frame with a global colour table; otherwise the vector
    // stays empty and colours unchanged, which the callers' size assertions catch.
    if (gif->ImageCount == 1 && gif->SColorMap) {
        colours = gif->SColorMap->ColorCount;
        const SavedImage& img = gif->SavedImages[0];
        for (int i = 0; i < w * h; ++i) {
            // Each raster byte is an index into the global table; a frame with its own local table
            // is not handled here.
            GifColorType c = gif->SColorMap->Colors[img.RasterBits[i]];
            out.push_back(static_cast<std::uint32_t>(c.Red << 16 | c.Green << 8 | c.Blue));
        }
    }
    DGifCloseFile(gif, &err);
    return out;
}

// The plain 40 × 30 picture has three colours, so the encoder must keep every pixel exact.
TEST(ImageExportTest, GifWithFewColoursIsExact) {
    TestPicture pic(40, 30, false);
    auto bytes = encode_gif(pic.image());
    ASSERT_TRUE(bytes);
    int w = 0, h = 0, colours = 0;
    auto pixels = decode_gif(*bytes, w, h, colours);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(colours, 4);  // three colours, table rounded up to a power of two
    ASSERT_EQ(pixels.size(), 40u * 30u);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(pixels[static_cast<std::size_t>(y * 40 + x)], pic.at(x, y));
}

// The gradient forces a reduced palette, so only the flat areas are checked, each channel within
// 24 of its colour.
TEST(ImageExportTest, GifWithManyColoursIsQuantised) {
    TestPicture pic(200, 120, true);
    auto bytes = encode_gif(pic.image());
    ASSERT_TRUE(bytes);
    int w = 0, h = 0, colours = 0;
    auto pixels = decode_gif(*bytes, w, h, colours);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 120);
    EXPECT_LE(colours, 256);
    ASSERT_EQ(pixels.size(), 200u * 120u);
    // The flat areas stay close to their colour.
    auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int s : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 24) return false;
        return true;
    };
    // Pixel 0 is in the red third, pixel 150 is at x = 150 in the top quarter and so blue, and row
    // 40 lies below the blue strip (h / 4 = 30) and above the gradient (h / 2 = 60), so it is
    // white.
    EXPECT_TRUE(near(pixels[0], 0xFF0000));
    EXPECT_TRUE(near(pixels[150], 0x0000FF));
    EXPECT_TRUE(near(pixels[40 * 200 + 150], 0xFFFFFF));
}

// An empty image, a stride of 8 bytes for a 4-pixel row that needs 16, and an Unknown format are
// each refused; the last error names jpg among the endings accepted.
TEST(ImageExportTest, RefusesWhatCannotBeWritten) {
    std::string error;
    EXPECT_FALSE(encode_jpeg(RgbImage{}, 100, &error));
    EXPECT_FALSE(error.empty());
    TestPicture pic(4, 4, false);
    RgbImage bad = pic.image();
    bad.stride = 8;
    EXPECT_FALSE(encode_gif(bad, &error));
    EXPECT_FALSE(encode_image(pic.image(), ImageFormat::Unknown, 100, &error));
    EXPECT_NE(error.find("jpg"), std::string::npos);

    // The process id keeps concurrent test runs from sharing the directory.
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane_export_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // An unsupported ending is refused without creating a file, and a directory that does not
    // exist fails with an error message.
    EXPECT_FALSE(export_image_file((dir / "a.png").string(), pic.image(), LabType::Schematic, &error));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    EXPECT_FALSE(export_image_file((dir / "missing" / "a.gif").string(), pic.image(), LabType::Schematic, &error));
    EXPECT_FALSE(error.empty());
    // Each supported ending writes a file of more than 20 bytes.
    for (const char* name : {"a.jpg", "a.bmp", "a.gif"}) {
        EXPECT_TRUE(export_image_file((dir / name).string(), pic.image(), LabType::Household, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(dir / name), 20u);
    }
    std::filesystem::remove_all(dir);
}

// ---- pictures made a band at a time --------------------------------------------

Bytes file_bytes(const std::filesystem::path& path) {
    // Reads the whole file a byte at a time; a file that cannot be opened gives an empty result.
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    Bytes out;
    if (!f) return out;
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return out;
}

// The test picture handed over in bands of `rows` rows, counting the rows made.
BandedImage banded(const TestPicture& pic, int rows, long long* made) {
    BandedImage b;
    b.width = pic.width;
    b.height = pic.height;
    b.band_rows = rows;
    // Each call returns a view starting at row first and count rows tall with the stride
    // unchanged, and adds count to *made, which thus totals the rows requested over all passes;
    // pic is captured by reference and must outlive b.
    b.band = [&pic, made](int first, int count) {
        *made += count;
        RgbImage whole = pic.image();
        whole.bits += static_cast<std::size_t>(first) * static_cast<std::size_t>(whole.stride);
        whole.height = count;
        return whole;
    };
    return b;
}

TEST(ImageExportTest, ABandedPictureIsTheSameFileAsTheWholeOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane_bands_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (bool gradient : {false, true}) {
        TestPicture pic(57, 43, gradient);
        long long made = 0;
        // 43 rows in bands of 10 make four full bands and a last one of 3 rows.
        const BandedImage b = banded(pic, 10, &made);  // the last band is short
        std::string error;
        ASSERT_TRUE(export_banded_image_file((dir / "a.jpg").string(), b, LabType::Diagram, &error)) << error;
        EXPECT_EQ(file_bytes(dir / "a.jpg"), *encode_jpeg(pic.image(), 60));
        ASSERT_TRUE(export_banded_image_file((dir / "a.bmp").string(), b, LabType::Diagram, &error)) << error;
        EXPECT_EQ(file_bytes(dir / "a.bmp"), *encode_bmp(pic.image()));
        // JPEG and BMP each take one pass over the 43 rows, so the two exports request 86 rows
        // together.
        EXPECT_EQ(made, 2 * 43);
        made = 0;
        // For the gradient the colour pass stops before the last row, so more than one pass but
        // fewer than two full ones are requested; the plain picture needs two full passes.
        ASSERT_TRUE(export_banded_image_file((dir / "a.gif").string(), b, LabType::Diagram, &error)) << error;
        // One pass for the colours (cut short once there are too many), one for the lines.
        if (gradient) {
            EXPECT_GT(made, 43);
            EXPECT_LT(made, 2 * 43);
        } else {
            EXPECT_EQ(made, 2 * 43);
        }
        int w = 0, h = 0, colours = 0;
        const auto pixels = decode_gif(file_bytes(dir / "a.gif"), w, h, colours);
        ASSERT_EQ(pixels.size(), 57u * 43u);
        if (!gradient) {
            // Few colours: exact, as the whole picture's GIF.
            EXPECT_EQ(file_bytes(dir / "a.gif"), *encode_gif(pic.image()));
        } else {
            // Many: the fixed palette, every pixel within half a step of its colour.
            EXPECT_LE(colours, 256);
            for (int y = 0; y < 43; ++y)
                for (int x = 0; x < 57; ++x)
                    for (int s : {0, 8, 16}) {
                        const int want = static_cast<int>((pic.at(x, y) >> s) & 0xFF);
                        const int got = static_cast<int>((pixels[static_cast<std::size_t>(y * 57 + x)] >> s) & 0xFF);
                        ASSERT_LE(std::abs(want - got), 26) << x << "," << y;
                    }
        }
    }
    std::filesystem::remove_all(dir);
}

// JPEG allows up to 65500 per side and GIF 65535; BMP is bounded by its total size, so 70000 ×
// 10000 × 3 bytes (about 2.1 GB) fits while 70000 × 30000 × 3 (about 6.3 GB) does not. A zero side
// is refused.
TEST(ImageExportTest, APictureLargerThanItsFormatIsRefusedBeforeAnythingIsWritten) {
    EXPECT_TRUE(picture_fits_format(ImageFormat::Jpeg, 65500, 10));
    EXPECT_FALSE(picture_fits_format(ImageFormat::Jpeg, 65501, 10));
    EXPECT_TRUE(picture_fits_format(ImageFormat::Gif, 10, 65535));
    EXPECT_FALSE(picture_fits_format(ImageFormat::Gif, 10, 65536));
    EXPECT_TRUE(picture_fits_format(ImageFormat::Bmp, 70000, 10000));
    EXPECT_FALSE(picture_fits_format(ImageFormat::Bmp, 70000, 30000));  // over 4 GiB
    EXPECT_FALSE(picture_fits_format(ImageFormat::Unknown, 10, 10));
    EXPECT_FALSE(picture_fits_format(ImageFormat::Jpeg, 0, 10));

    const auto dir = std::filesystem::temp_directory_path() / ("veltrane_large_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    long long made = 0;
    BandedImage wide;
    wide.width = 70000;
    wide.height = 20;
    wide.band_rows = 1;
    // The band callback only counts and returns an empty image, so made staying 0 shows the size
    // check runs before any band is requested.
    wide.band = [&made](int, int count) {
        made += count;
        return RgbImage{};
    };
    // A width of 70000 exceeds both the JPEG and the GIF limit.
    for (const char* name : {"wide.jpg", "wide.gif"}) {
        std::string error;
        EXPECT_FALSE(export_banded_image_file((dir / name).string(), wide, LabType::Diagram, &error));
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(dir / name));
    }
    EXPECT_EQ(made, 0);
    // A band that cannot be made leaves no file either, and the old one stays.
    std::FILE* old = std::fopen((dir / "old.bmp").string().c_str(), "wb");
    std::fputs("old", old);
    std::fclose(old);
    // At width 30 the size check passes, but the first band is an empty image, so the export fails
    // after starting; the existing file must keep its three bytes.
    BandedImage broken = wide;
    broken.width = 30;
    std::string error;
    EXPECT_FALSE(export_banded_image_file((dir / "old.bmp").string(), broken, LabType::Diagram, &error));
    EXPECT_EQ(file_bytes(dir / "old.bmp"), (Bytes{'o', 'l', 'd'}));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vt
