// Whole labs drawn with the program's own pictures after a solve, compared
// pixel for pixel with pictures kept in tests/apparatus/data/golden. They pin
// the look of the apparatus lab while its code is reorganised. When a picture
// changes on purpose, run the test with VELTRANE_WRITE_GOLDEN=1 to write the
// new pictures, look at them, and commit them.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/pictures.h"
#include "apparatus/render/apparatus_redraw.h"
#include "core/lab_text.h"
#include "core/settings.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

const std::string kDir = std::string(VELTRANE_TEST_DATA) + "/golden/";

struct GoldenCase {
    const char* name;
    int width;
    int height;
    DisplaySettings display;
};

DisplaySettings display_with(const char* labels, int large, int marks, int clock, int text_only, int burnt) {
    DisplaySettings d;
    d.label_display = label_display_from_setting(labels);
    d.large_labels = large;
    d.rheostat_marks = marks;
    d.flask_clock_shown = clock;
    d.short_circuit_text_only = text_only;
    d.burnt_lamp_unchanged = burnt;
    return d;
}

const GoldenCase kCases[] = {
    {"series_circuit", 840, 560, display_with("全部显示", 0, 0, 0, 0, 0)},
    {"every_kind", 1500, 1100, display_with("全部显示", 1, 2, 1, 0, 0)},
    {"short_circuit", 900, 600, display_with("隐藏电源", 0, 1, 0, 0, 0)},
};

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RenderGolden, LabsDrawExactlyAsKept) {
    ensure_test_app();
    const bool write = std::getenv("VELTRANE_WRITE_GOLDEN") != nullptr;
    for (const GoldenCase& gc : kCases) {
        SCOPED_TRACE(gc.name);
        const std::string lab_path = kDir + gc.name + ".lab";
        ApparatusLab lab;
        ASSERT_TRUE(parse_lab_text(read_text(lab_path), lab));
        Canvas back(gc.width, gc.height);
        ApparatusGesture gesture;
        NoApparatusRenderView nowhere;
        const PictureSet& pictures = vt::pictures();
        analyse_apparatus_circuit(lab);
        redraw_apparatus_lab(back, lab, gc.display, gesture, pictures, nowhere, true);
        const std::string png = kDir + gc.name + ".png";
        if (write) {
            ASSERT_TRUE(back.image().save(QString::fromStdString(png)));
            continue;
        }
        QImage expected(QString::fromStdString(png));
        ASSERT_FALSE(expected.isNull()) << png;
        const QImage actual = back.image().convertToFormat(QImage::Format_RGB32);
        expected = expected.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(actual.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace vt
