#include "platform/cursor_size.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/qt_app.h"

namespace vt {
namespace {

TEST(CursorSize, HeadlessTakesTheLargePointers) {
    test::qt_app();
    // The tests run on the offscreen back end, which shows no pointer and refuses none.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(largest_cursor_size(), 128);
    }
    EXPECT_TRUE(largest_cursor_size() == 32 || largest_cursor_size() == 128);
}

}  // namespace
}  // namespace vt
