#include <gtest/gtest.h>

#include "schematic/grid.h"

namespace vt {
namespace {

TEST(SchematicGrid, CellsAndOriginFollowTheCanvasSize) {
    struct Case {
        int width, height;
        int columns, rows, origin_x, origin_y;
    };
    const Case cases[] = {
        {621, 502, 18, 14, 40, 41},  // the design size of the work area
        {636, 502, 18, 14, 48, 41},  // 19 cells would fit: the count stays even
        {651, 502, 20, 14, 25, 41},
        {621, 520, 18, 16, 40, 20},
        {100, 99, 2, 0, 20, 49},      // too low for two rows
        {10, 10, 0, 0, 5, 5},         // smaller than the margins: no cells, never a negative count
    };
    for (const Case& c : cases) {
        SchematicGrid g;
        g.shown = false;
        compute_schematic_grid(g, c.width, c.height);
        EXPECT_EQ(g.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(g.rows, c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(g.origin_x, c.origin_x) << c.width << "x" << c.height;
        EXPECT_EQ(g.origin_y, c.origin_y) << c.width << "x" << c.height;
        EXPECT_FALSE(g.shown);
        EXPECT_EQ(g.columns % 2, 0);
        EXPECT_EQ(g.rows % 2, 0);
    }
}

TEST(SchematicGrid, SnappingTakesTheNodeWithinHalfACell) {
    SchematicGrid g;
    compute_schematic_grid(g, 621, 502);  // origin (40, 41), 18 x 14
    struct Case {
        int x, y;
        bool snaps;
        GridPoint node;
    };
    const Case cases[] = {
        {40, 41, true, {0, 0}},
        {25, 26, true, {0, 0}},      // 15 px left of and above the first node
        {24, 41, false, {}},         // 16 px left: outside the bands
        {40, 56, true, {0, 1}},      // 15 px below a row line: the next row
        {40, 55, true, {0, 0}},
        {55, 41, true, {0, 0}},      // exactly between two columns: the left one
        {56, 41, true, {1, 0}},
        {40 + 30 * 18 + 15, 41 + 30 * 14 + 14, true, {18, 14}},
        {40 + 30 * 18 + 16, 41, false, {}},
        {40, 41 + 30 * 14 + 15, false, {}},
    };
    for (const Case& c : cases) {
        const auto p = snap_to_schematic_grid(g, c.x, c.y);
        ASSERT_EQ(p.has_value(), c.snaps) << c.x << "," << c.y;
        if (p) {
            EXPECT_EQ(*p, c.node) << c.x << "," << c.y;
        }
    }
}

TEST(SchematicGrid, NodePixelsOfFarAwayPositionsStayWithinRange) {
    SchematicGrid g;
    compute_schematic_grid(g, 621, 502);
    EXPECT_EQ(schematic_node_pixel(g, {3, 2}), (Point{130, 101}));
    const Point far = schematic_node_pixel(g, {2147483647, -2147483647});
    EXPECT_EQ(far, (Point{1 << 28, -(1 << 28)}));
}

}  // namespace
}  // namespace vt
