/*
 * Checks the undo record's key-value store. Setting a key twice keeps one entry with the later
 * value, and an absent key reads as empty text or 0. get_int gives 0 for text that is not a whole
 * number within int range. rgb puts red in the lowest byte.
 */
#include <gtest/gtest.h>

#include "core/model.h"

namespace vt {
namespace {

TEST(UndoRecordTest, KeysAreReplacedNotDuplicated) {
    UndoRecord r;
    r.set("当前实物元件号", "3");
    r.set("当前实物元件号", "5");
    EXPECT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.get_int("当前实物元件号"), 5);
    EXPECT_EQ(r.get("右击电表名1"), "");
    EXPECT_EQ(r.get_int("右击电表名1"), 0);
}

TEST(UndoRecordTest, NumbersThatDoNotFitReadAsZero) {
    UndoRecord r;
    const std::pair<const char*, int> cases[] = {
        {"-3", -3}, {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999", 0},
        {"-99999999999", 0}, {"abc", 0}, {"", 0},
    };
    for (const auto& [text, expected] : cases) {
        r.set("当前表盘窗号", text);
        EXPECT_EQ(r.get_int("当前表盘窗号"), expected) << text;
    }
}

TEST(ColourTest, BgrOrder) {
    EXPECT_EQ(rgb(1, 2, 3), 0x030201);
    EXPECT_EQ(colour_red(rgb(10, 20, 30)), 10);
    EXPECT_EQ(colour_blue(rgb(10, 20, 30)), 30);
}

}  // namespace
}  // namespace vt
