// Whole diagrams, built from circuits wired in code and drawn with our
// symbols, compared with pictures kept in tests/diagram/data/golden. Labels
// and tag numbers are left out of both (their glyphs depend on the fonts of
// the machine) and a handful of differing pixels is tolerated. When a picture
// changes on purpose, run the test with VELTRANE_WRITE_GOLDEN=1 to write the
// new pictures, look at them, and commit them. VELTRANE_WRITE_DIAGRAMS=<dir>
// writes every picture circuit's diagram with its labels, for review.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>

#include "platform/qt_app.h"
#include "layout_pictures.h"

namespace vt::testing {
namespace {

const std::string kDir = std::string(VELTRANE_TEST_DATA) + "/golden/";

const char* const kGolden[] = {"battery_and_lamp", "series_parallel", "bridge", "rheostat_pair",
                               "rheostat_pair_other_direction"};

TEST(DiagramGolden, DiagramsDrawAsKept) {
    vt::test::qt_app();
    const bool write = std::getenv("VELTRANE_WRITE_GOLDEN") != nullptr;
    for (const char* name : kGolden) {
        SCOPED_TRACE(name);
        const PictureCircuit* circuit = nullptr;
        for (const PictureCircuit& c : picture_circuits())
            if (std::string(c.name) == name) circuit = &c;
        ASSERT_TRUE(circuit);
        const DiagramResult r = build_picture_circuit(*circuit);
        ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
        std::vector<MaskedSurface::Rect> masked;
        const QImage actual = render_result(r, true, &masked);
        const std::string png = kDir + name + ".png";
        if (write) {
            QDir().mkpath(QString::fromStdString(kDir));
            ASSERT_TRUE(actual.save(QString::fromStdString(png)));
            continue;
        }
        QImage expected(QString::fromStdString(png));
        ASSERT_FALSE(expected.isNull()) << png;
        expected = expected.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(actual.size(), expected.size());
        auto in_mask = [&](int x, int y) {
            for (const auto& m : masked)
                if (x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h) return true;
            return false;
        };
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y) && !in_mask(x, y)) ++differing;
        EXPECT_LE(differing, 8) << "pixels differ from " << png;
    }
}

TEST(DiagramPictures, EveryPictureCircuitIsDrawn) {
    vt::test::qt_app();
    const char* dir = std::getenv("VELTRANE_WRITE_DIAGRAMS");
    for (const PictureCircuit& c : picture_circuits()) {
        SCOPED_TRACE(c.name);
        const DiagramResult r = build_picture_circuit(c);
        ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
        const QImage picture = render_result(r, false);
        // Black ink on white: the circuit is there.
        int black = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 64) ++black;
        EXPECT_GT(black, 200);
        if (dir) picture.save(QString::fromStdString(std::string(dir) + "/" + c.name + ".png"));
    }
}

// The window draws only the part of a diagram in view: tiles of every
// picture circuit's drawing, drawn each on a small canvas of its own, put
// together are the whole drawing, labels, dots, rings and tags included.
TEST(DiagramPictures, TilesDrawnApartPutTogetherAreTheWholeDrawing) {
    vt::test::qt_app();
    for (const PictureCircuit& c : picture_circuits()) {
        SCOPED_TRACE(c.name);
        const DiagramResult r = build_picture_circuit(c);
        ASSERT_EQ(r.status, DiagramStatus::Drawn) << r.message;
        const QImage whole = render_result(r, false);
        QImage tiled(whole.size(), QImage::Format_RGB32);
        constexpr int W = 97, H = 61;  // not a divisor of anything the layout uses
        for (int top = 0; top < whole.height(); top += H)
            for (int left = 0; left < whole.width(); left += W) {
                Canvas tile(W, H);
                draw_diagram_region(tile, r, left, top, 0);
                const QImage p = tile.image().convertToFormat(QImage::Format_RGB32);
                for (int y = 0; y < H && top + y < whole.height(); ++y)
                    for (int x = 0; x < W && left + x < whole.width(); ++x)
                        tiled.setPixel(left + x, top + y, p.pixel(x, y));
            }
        EXPECT_EQ(tiled, whole);
    }
}

}  // namespace
}  // namespace vt::testing
