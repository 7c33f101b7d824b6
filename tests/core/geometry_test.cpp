#include <gtest/gtest.h>

#include "core/geometry.h"
#include "core/records.h"

namespace vt {
namespace {

TEST(GeometryTest, PointDistance) {
    EXPECT_DOUBLE_EQ(point_distance({0, 0}, {3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(point_distance({-2, 7}, {-2, 7}), 0.0);
}

struct NearCase {
    Point p, a, b;
    double d;
    bool expected;
};

TEST(GeometryTest, PointNearSegmentTable) {
    const NearCase cases[] = {
        // A = B: a disc of radius d.
        {{3, 4}, {0, 0}, {0, 0}, 5, true},
        {{3, 5}, {0, 0}, {0, 0}, 5, false},
        // Vertical segment: a strip, ends included, no rounded caps.
        {{5, 0}, {0, 0}, {0, 10}, 5, true},
        {{6, 5}, {0, 0}, {0, 10}, 5, false},
        {{0, 10}, {0, 10}, {0, 0}, 0, true},
        {{0, 11}, {0, 0}, {0, 10}, 5, false},
        // Horizontal segment, reversed ends.
        {{7, -5}, {10, 0}, {0, 0}, 5, true},
        {{-1, 0}, {10, 0}, {0, 0}, 5, false},
        // Sloped segment: distance to the line and between the perpendiculars.
        {{0, 2}, {0, 0}, {10, 10}, 2, true},    // distance sqrt(2)
        {{0, 3}, {0, 0}, {10, 10}, 2, false},   // distance 2.12
        {{-1, -1}, {0, 0}, {10, 10}, 2, false}, // on the line, beyond A
        {{11, 11}, {0, 0}, {10, 10}, 2, false}, // beyond B
        {{-1, 1}, {0, 0}, {10, 10}, 2, true},   // on the perpendicular through A
        {{10, 10}, {0, 0}, {10, 10}, 0, true},  // an end, zero tolerance
        {{1, 2}, {0, 0}, {2, 4}, 0, true},      // on the line, zero tolerance
        // Distance exactly d on a slope: sqrt(1^2+1^2)/... with 3-4-5.
        {{4, -3}, {0, 0}, {8, 6}, 5, true},     // distance 5 exactly
        {{4, -4}, {0, 0}, {8, 6}, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(point_near_segment(c.p, c.a, c.b, c.d), c.expected)
            << "P(" << c.p.x << "," << c.p.y << ") A(" << c.a.x << "," << c.a.y << ") B("
            << c.b.x << "," << c.b.y << ") d=" << c.d;
    }
}

TEST(RecordsTest, FindByNameAndNumber) {
    std::vector<Component> components(3);
    components[0].name = "电源1";
    components[1].name = "电灯1";
    components[2].name = "电灯1";
    EXPECT_EQ(find_record_by_name(components, "电灯1"), 2);
    EXPECT_EQ(find_record_by_name(components, "电灯"), 0);
    EXPECT_EQ(find_record_by_name(std::vector<Component>{}, "x"), 0);

    std::vector<Wire> wires(2);
    wires[0].number = 7;
    wires[1].number = 3;
    EXPECT_EQ(find_record_by_first_int(wires, 3), 2);
    EXPECT_EQ(find_record_by_first_int(wires, 4), 0);
}

TEST(RecordsTest, IntArrayContains) {
    EXPECT_TRUE(int_array_contains({1, 5, 9}, 5));
    EXPECT_FALSE(int_array_contains({1, 5, 9}, 2));
    EXPECT_FALSE(int_array_contains({}, 0));
}

TEST(RecordsTest, SplitArrayAtSharesItemK) {
    const std::vector<int> src{1, 2, 3, 4, 5};
    std::vector<int> head, tail;
    split_array_at(src, 3, head, tail);
    EXPECT_EQ(head, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tail, (std::vector<int>{3, 4, 5}));
    split_array_at(src, 1, head, tail);
    EXPECT_EQ(head, (std::vector<int>{1}));
    EXPECT_EQ(tail, src);
    split_array_at(src, 5, head, tail);
    EXPECT_EQ(head, src);
    EXPECT_EQ(tail, (std::vector<int>{5}));
    split_array_at(src, 0, head, tail);
    EXPECT_TRUE(head.empty());
    EXPECT_EQ(tail, src);
    split_array_at(src, 9, head, tail);
    EXPECT_EQ(head, src);
    EXPECT_TRUE(tail.empty());
}

TEST(RecordsTest, FilterHintText) {
    const std::string hidden = "已隐藏电路提示，双击提示栏恢复显示。";
    EXPECT_EQ(filter_hint_text(true, "电源未形成回路。"), hidden);
    EXPECT_EQ(filter_hint_text(true, "电路畅通"), hidden);
    EXPECT_EQ(filter_hint_text(true, "电源被短接！"), hidden);
    EXPECT_EQ(filter_hint_text(true, "放置元件"), "放置元件");
    EXPECT_EQ(filter_hint_text(false, "电源未形成回路。"), "电源未形成回路。");
}

}  // namespace
}  // namespace vt
