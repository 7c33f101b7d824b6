// Labels are written where the lab's label table puts them, so the pictures
// leave that room free: every kind in every state, with a one- and a
// two-digit label, at both label sizes, shows no label pixel on or right
// beside a pixel of its own picture. The flames of a short circuit are a passing warning round
// the terminals, not part of the supply's picture: the label moves up for
// them and may be written over them, but not over the supply.
#include <gtest/gtest.h>

#include <sstream>

#include "apparatus/art/pictures.h"
#include "apparatus/render/component_samples.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

TEST(RenderLabelRoom, NoLabelFallsOnItsOwnPicture) {
    ensure_test_app();
    PictureSet pics = pictures();
    QImage no_flame = pics.flame_picture.image().copy();
    no_flame.fill(Qt::white);
    pics.flame_picture = no_flame;
    const std::vector<ComponentSample> samples = apparatus_component_samples();
    ASSERT_GT(samples.size(), 100u);
    const Colour white = rgb(255, 255, 255);
    for (const ComponentSample& s : samples) {
        const Canvas picture = draw_component_sample(s, pics);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != white;
        EXPECT_GT(drawn, 50) << s.name << ": the picture is drawn";
        for (int large = 0; large <= 1; ++large) {
            const Canvas label = draw_component_sample_labels(s, pics, large);
            int written = 0, covered = 0;
            std::ostringstream where;
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x) {
                    if (label.pixel(x, y) == white) continue;
                    ++written;
                    // A label pixel stands clear of the picture by at least a pixel.
                    bool touches = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            touches = touches || (picture.pixel(x + dx, y + dy) != white && picture.pixel(x + dx, y + dy) != -1);
                    if (!touches) continue;
                    if (covered++ < 3)
                        where << " (" << x - COMPONENT_SAMPLE_MARGIN << "," << y - COMPONENT_SAMPLE_MARGIN << ")";
                }
            EXPECT_GT(written, 10) << s.name << ": the label is written";
            EXPECT_EQ(covered, 0) << s.name << (large ? ", large" : ", small")
                                  << " label on the picture at" << where.str();
        }
    }
}

}  // namespace
}  // namespace vt
