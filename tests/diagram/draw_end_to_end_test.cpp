// Circuits built in code, reduced by the builder and drawn on a real canvas:
// the pixels where the diagram joins its wires, buses and dots.
#include <gtest/gtest.h>

#include "builder_fixtures.h"
#include "diagram/draw/diagram_drawing.h"
#include "platform/qt_app.h"
#include "draw_recording_canvas.h"

namespace vt {
namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour WHITE = rgb(255, 255, 255);

Canvas drawn(const DiagramResult& r) {
    test::qt_app();
    Canvas canvas(r.canvas_width, r.canvas_height);
    CanvasDiagramSurface surface(canvas);
    draw_diagram_result(surface, r, 0);
    return canvas;
}

// Every pixel of a horizontal or vertical run, end points included, is black.
void expect_run(const Canvas& c, int x1, int y1, int x2, int y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) ASSERT_EQ(c.pixel(x, y), BLACK) << x << "," << y;
}

struct Run {
    int x1, y1, x2, y2;
};

// Each run of the list, as expect_run.
void expect_runs(const Canvas& c, std::initializer_list<Run> runs) {
    for (const Run& r : runs) {
        SCOPED_TRACE(::testing::Message() << "run " << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2);
        expect_run(c, r.x1, r.y1, r.x2, r.y2);
    }
}

// A junction dot: black across five pixels each way, white just beyond
// where no wire runs.
void expect_dot(const Canvas& c, int x, int y) {
    expect_run(c, x - 2, y, x + 2, y);
    expect_run(c, x, y - 2, x, y + 2);
    EXPECT_EQ(c.pixel(x - 1, y - 1), BLACK);
    EXPECT_EQ(c.pixel(x + 1, y + 1), BLACK);
    EXPECT_EQ(c.pixel(x - 3, y - 3), WHITE);
    EXPECT_EQ(c.pixel(x + 3, y + 3), WHITE);
}

TEST(DiagramEndToEnd, BatteryAndLampDrawTheRootTheWiresAndTheSourceBand) {
    testing::DiagramLab lab;
    lab.source("a", "b");
    lab.lamp("电灯1", "a", "b");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    EXPECT_EQ(r.canvas_width, 348);
    EXPECT_EQ(r.canvas_height, 200);
    test::RecordingCanvas log;
    draw_diagram_result(log, r, 0);
    EXPECT_EQ(log.only({"line", "picture"}),
              (std::vector<std::string>{"line 30,58 159,58", "line 189,58 319,58", "picture 157,46 Lamp",
                                        "line 30,58 30,134", "line 318,58 318,134", "line 30,134 159,134",
                                        "line 189,134 319,134", "picture 157,122 CellLongPlateLeft"}));
    const Canvas c = drawn(r);
    expect_runs(c, {{30, 58, 158, 58}, {189, 58, 318, 58}, {30, 58, 30, 134}, {318, 58, 318, 134}, {30, 134, 158, 134},
                    {189, 134, 318, 134}});
    EXPECT_EQ(c.pixel(319, 58), WHITE);
    EXPECT_EQ(c.pixel(30, 135), WHITE);
}

TEST(DiagramEndToEnd, ALampInSeriesWithTwoInParallel) {
    testing::DiagramLab lab;
    lab.source("a", "b");
    lab.lamp("电灯1", "a", "c");
    lab.lamp("电灯2", "c", "b");
    lab.lamp("电灯3", "c", "b");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    ASSERT_EQ(r.root_token, "拟组件3∧");  // the series of 电灯1 and the parallel pair, 2.5 x 2 units
    const Canvas c = drawn(r);
    // 电灯1 on the middle row of the root, then the parallel pair's entry stub.
    expect_runs(c, {{30, 86, 72, 86}, {102, 86, 173, 86}});
    // The pair's buses from the first lamp's row to the second's, with dots
    // where the stubs meet them, and the exit stub on to the right wire.
    expect_runs(c, {{173, 58, 173, 114}, {289, 58, 289, 113}, {245, 114, 288, 114}});
    expect_dot(c, 173, 86);
    expect_dot(c, 289, 86);
    expect_run(c, 289, 86, 318, 86);
    // The wires down to the source band, and the band.
    expect_runs(c, {{30, 86, 30, 190}, {318, 86, 318, 190}, {30, 190, 158, 190}, {189, 190, 318, 190}});
    // The lamps' rows end on the buses, not beyond.
    EXPECT_EQ(c.pixel(172, 58), WHITE);
    EXPECT_EQ(c.pixel(290, 114), WHITE);
}

TEST(DiagramEndToEnd, AWheatstoneBridge) {
    testing::DiagramLab lab;
    lab.source("a", "b");
    lab.resistor("电阻1", "a", "c");
    lab.resistor("电阻2", "c", "b");
    lab.resistor("电阻3", "c", "d");
    lab.resistor("电阻4", "a", "d");
    lab.resistor("电阻5", "d", "b");
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    ASSERT_EQ(r.root_token, "拟组件2∧");
    const Canvas c = drawn(r);
    // The entry and exit stubs meet the buses at the middle row.
    expect_runs(c, {{30, 114, 54, 114}, {390, 114, 414, 114}});
    expect_dot(c, 54, 114);
    expect_dot(c, 390, 114);
    // The buses join the top and the bottom branch.
    expect_runs(c, {{54, 58, 54, 170}, {390, 58, 390, 170}});
    // The cross resistor is wired up to the top branch's junction and down
    // to the bottom branch's, each with its dot.
    expect_runs(c, {{174, 58, 174, 114}, {270, 114, 270, 170}});
    expect_dot(c, 174, 58);
    expect_dot(c, 270, 170);
    expect_runs(c, {{150, 58, 293, 58}, {150, 170, 293, 170}});
    // The wires down to the band.
    expect_runs(c, {{30, 114, 30, 246}, {414, 114, 414, 246}});
}

TEST(DiagramEndToEnd, APartHangingByOneTerminalIsNumberedAndTaggedWhereItHangs) {
    testing::DiagramLab lab;
    lab.source("a", "b");
    lab.lamp("电灯1", "a", "b");
    lab.resistor("电阻1", "b", "");  // wired by one terminal only
    const DiagramResult r = lab.build();
    ASSERT_EQ(r.status, DiagramStatus::Drawn);
    ASSERT_EQ(r.floating_rows.size(), 1u);
    test::RecordingCanvas log;
    draw_diagram_result(log, r, 0);
    // One grey mark numbered 1 (at the lamp or the cell, whichever holds the
    // node first), the caption, the band's number 1 and the resistor.
    int grey_numbers = 0;
    for (const std::string& e : log.only({"text"}))
        if (e.find(" 1 grey") != std::string::npos) ++grey_numbers;
    EXPECT_EQ(grey_numbers, 1);
    EXPECT_EQ(log.only({"picture"}).back().substr(log.only({"picture"}).back().rfind(' ') + 1), "Resistor");
}

}  // namespace
}  // namespace vt
