// A lab picture exported as GIF: glowing lamps and diodes give it far more
// than 256 colours, and the exported picture must still look like the lab.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/pictures.h"
#include "apparatus/render/apparatus_redraw.h"
#include "core/image_export.h"
#include "core/lab_text.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

struct GifSource {
    const Bytes* bytes;
    std::size_t at = 0;
};

int read_gif_bytes(GifFileType* gif, GifByteType* buf, int n) {
    auto* s = static_cast<GifSource*>(gif->UserData);
    const std::size_t left = s->bytes->size() - s->at;
    const std::size_t take = std::min(left, static_cast<std::size_t>(n));
    std::copy_n(s->bytes->data() + s->at, take, buf);
    s->at += take;
    return static_cast<int>(take);
}

// The GIF's pixels as an RGB32 image (null when it cannot be read).
QImage decode_gif(const Bytes& bytes) {
    GifSource source{&bytes};
    int err = 0;
    GifFileType* gif = DGifOpen(&source, read_gif_bytes, &err);
    if (!gif) return {};
    QImage out;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap) {
        out = QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        const SavedImage& img = gif->SavedImages[0];
        for (int y = 0; y < gif->SHeight; ++y)
            for (int x = 0; x < gif->SWidth; ++x) {
                const GifColorType c = gif->SColorMap->Colors[img.RasterBits[y * gif->SWidth + x]];
                out.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    DGifCloseFile(gif, &err);
    return out;
}

int channel_error(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The lab of every kind after a solve: a lamp lit, a diode glowing.
QImage glowing_lab_picture() {
    std::ifstream in(std::string(VELTRANE_TEST_DATA) + "/golden/every_kind.lab", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ApparatusLab lab;
    EXPECT_TRUE(parse_lab_text(text.str(), lab));
    Canvas back(1500, 1100);
    DisplaySettings display;
    display.large_labels = 1;
    ApparatusGesture gesture;
    NoApparatusRenderView nowhere;
    analyse_apparatus_circuit(lab);
    redraw_apparatus_lab(back, lab, display, gesture, pictures(), nowhere, true);
    return back.image().convertToFormat(QImage::Format_RGB32);
}

TEST(RenderGifExport, GlowingLabKeepsWhiteAndItsLook) {
    ensure_test_app();
    const QImage lab = glowing_lab_picture();
    std::set<QRgb> colours;
    for (int y = 0; y < lab.height(); ++y)
        for (int x = 0; x < lab.width(); ++x) colours.insert(lab.pixel(x, y));
    ASSERT_GT(colours.size(), 256u) << "the lab must need a reduced palette";

    std::string error;
    const auto bytes = encode_gif({lab.constBits(), lab.width(), lab.height(), static_cast<int>(lab.bytesPerLine())}, &error);
    ASSERT_TRUE(bytes) << error;
    const QImage gif = decode_gif(*bytes);
    ASSERT_EQ(gif.size(), lab.size());

    // The work area stays pure white, and no pixel strays far from its colour.
    long white_changed = 0, far = 0;
    double total = 0;
    int worst = 0;
    for (int y = 0; y < lab.height(); ++y)
        for (int x = 0; x < lab.width(); ++x) {
            const QRgb want = lab.pixel(x, y), got = gif.pixel(x, y);
            if (want == qRgb(255, 255, 255) && got != want) ++white_changed;
            const int e = channel_error(want, got);
            worst = std::max(worst, e);
            total += e;
            if (e > 24) ++far;
        }
    EXPECT_EQ(white_changed, 0);
    EXPECT_LE(worst, 96);
    EXPECT_LE(far, lab.width() * lab.height() / 1000) << "pixels more than 24 off";
    EXPECT_LT(total / (lab.width() * lab.height()), 1.0) << "mean error per pixel";

    // Dithering keeps the colour of every small patch: averages over 4×4
    // blocks stay close, so glows fade smoothly instead of in bands.
    int worst_block = 0, blocks_off = 0;
    for (int by = 0; by + 4 <= lab.height(); by += 4)
        for (int bx = 0; bx + 4 <= lab.width(); bx += 4) {
            int sum[2][3] = {};
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    const QRgb p[2] = {lab.pixel(x, y), gif.pixel(x, y)};
                    for (int k = 0; k < 2; ++k) {
                        sum[k][0] += qRed(p[k]);
                        sum[k][1] += qGreen(p[k]);
                        sum[k][2] += qBlue(p[k]);
                    }
                }
            int off = 0;
            for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(sum[0][c] - sum[1][c]) / 16);
            worst_block = std::max(worst_block, off);
            if (off > 12) ++blocks_off;
        }
    // A spot of colour only a few pixels large (the motor's hub) may borrow
    // from its neighbours' colours; nothing else drifts.
    EXPECT_LE(worst_block, 32);
    EXPECT_LE(blocks_off, 8);
}

}  // namespace
}  // namespace vt
