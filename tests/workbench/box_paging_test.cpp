// The component box's two pages, shared by the three workbenches: the page
// label turns between the first page and the last entries, a box that grows
// or shrinks on its second page keeps showing the last entries, and a box
// that holds every entry has one page with its label hidden and pointing
// down. The label shows the texts "▼"/"▲" or a workbench's own pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "platform/qt_app.h"
#include "workbench/window_frame.h"

namespace vt {
namespace {

QPixmap filled(QColor colour) {
    QImage image(23, 24, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

TEST(BoxPaging, TheLabelTurnsThePagesAndFollowsTheBoxSize) {
    test::qt_app();
    const PageLabelFaces pictures{filled(Qt::blue), filled(Qt::red)};
    for (const bool with_pictures : {false, true}) {
        SCOPED_TRACE(with_pictures ? "pictures" : "texts");
        const PageLabelFaces faces = with_pictures ? pictures : PageLabelFaces{};
        QWidget parent;
        QLabel* label = build_page_label(&parent, QStringLiteral("上下标签"));
        // Which way the label points, read from what it shows.
        const auto points_up = [&] {
            if (!with_pictures) {
                EXPECT_TRUE(label->text() == QStringLiteral("▲") || label->text() == QStringLiteral("▼"));
                return label->text() == QStringLiteral("▲");
            }
            const QImage shown = label->pixmap().toImage();
            EXPECT_FALSE(shown.isNull());
            return !shown.isNull() && shown.pixelColor(0, 0) == QColor(Qt::red);
        };
        constexpr int entries = 14;

        // Five buttons: the label shows, the box stays on its first page.
        int offset = fit_page_label(label, 5, entries, 0, faces);
        EXPECT_EQ(offset, 0);
        EXPECT_TRUE(label->isVisibleTo(&parent));
        // Turning shows the last five entries, and back.
        offset = turn_box_page(label, offset, entries, 5, faces);
        EXPECT_EQ(offset, 9);
        EXPECT_TRUE(points_up());
        // On the second page a taller box still ends on the last entry.
        offset = fit_page_label(label, 6, entries, offset, faces);
        EXPECT_EQ(offset, 8);
        EXPECT_TRUE(points_up());
        offset = turn_box_page(label, offset, entries, 6, faces);
        EXPECT_EQ(offset, 0);
        EXPECT_FALSE(points_up());

        // A box that holds every entry has one page: from the second page it
        // goes back to the first, its label hidden and pointing down.
        offset = turn_box_page(label, offset, entries, 6, faces);
        ASSERT_EQ(offset, 8);
        offset = fit_page_label(label, entries, entries, offset, faces);
        EXPECT_EQ(offset, 0);
        EXPECT_FALSE(label->isVisibleTo(&parent));
        EXPECT_FALSE(points_up());
    }
}

}  // namespace
}  // namespace vt
