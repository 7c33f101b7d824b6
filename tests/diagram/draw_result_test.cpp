// A built diagram drawn whole on a real canvas: root, the wires down to the
// source band, the band, and the floating band with its caption.
#include <gtest/gtest.h>

#include "diagram/draw/diagram_drawing.h"
#include "platform/qt_app.h"
#include "draw_recording_canvas.h"

namespace vt {
namespace {

using test::composite;
using test::element;

constexpr Colour BLACK = rgb(0, 0, 0);

// A battery and one lamp wired to both its terminals, laid out as the build does.
DiagramResult battery_and_lamp() {
    DiagramResult r;
    r.status = DiagramStatus::Drawn;
    r.layout = DiagramLayout::TwoNets;
    r.source_lab = LabType::Apparatus;
    r.work.components = {element("电源1", "E"), element("电灯1", "L1")};
    r.work.table = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1)};
    r.root_token = "电灯1∧";
    r.source_token = "拟电源1∧";
    r.canvas_width = 348;
    r.canvas_height = 200;
    r.root = {"电灯1∧", 30, 30, 288, 56, 0};
    r.lines = {{30, 58, 30, 134}, {318, 58, 318, 134}};
    r.source_band = {"拟电源1∧", 30, 106, 288, 56, 0};
    return r;
}

TEST(DiagramResultDrawing, BatteryAndLampCloseOneLoopThroughBothSymbols) {
    test::qt_app();
    const DiagramResult r = battery_and_lamp();
    Canvas canvas(r.canvas_width, r.canvas_height);
    CanvasDiagramSurface surface(canvas);
    draw_diagram_result(surface, r, 0);
    // The loop: the lamp's row, the two wires and the band's row, with the
    // symbols in the middle of the rows.
    for (int x : {30, 100, 158, 189, 250, 318}) {
        EXPECT_EQ(canvas.pixel(x, 58), BLACK) << x;
        EXPECT_EQ(canvas.pixel(x, 134), BLACK) << x;
    }
    for (int y : {58, 90, 133}) {
        EXPECT_EQ(canvas.pixel(30, y), BLACK) << y;
        EXPECT_EQ(canvas.pixel(318, y), BLACK) << y;
    }
    EXPECT_NE(canvas.pixel(319, 58), BLACK);  // the lamp's lead ends on the wire
    EXPECT_NE(canvas.pixel(29, 100), BLACK);
    // The lamp's cross at its centre; the cell's long plate left of the band's centre.
    EXPECT_NE(canvas.pixel(174, 58), rgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(174 - 17 + 15, 134 - 12 + 3), BLACK);
    // Nothing below the band.
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 348; ++x) ASSERT_EQ(canvas.pixel(x, y), rgb(255, 255, 255)) << x << "," << y;
}

TEST(DiagramResultDrawing, TheFloatingBandHasItsCaptionNumbersRingsAndParts) {
    DiagramResult r = battery_and_lamp();
    r.work.components.push_back(element("电阻1", "R1"));
    r.floating = {{"电阻1∧", 1, 1}};
    r.tags = {{"电灯1∨", "电阻1∧", "电源1∨"}};
    r.floating_caption_y = 151;
    r.floating_rows = {{1, 30, 193, 36, 197, 41, 202, {"电阻1∧", 40, 171, 96, 56, 0}}};
    test::RecordingCanvas canvas;
    draw_diagram_result(canvas, r, 0);
    const std::vector<std::string> texts = canvas.only({"text", "ellipse"});
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "ellipse 280,45 285,50 grey");  // where the resistor hung: an eighth in from the lamp box's right edge
    EXPECT_EQ(texts[1], "text 280,33 1 grey");
    EXPECT_EQ(texts[2], "text 30,151 相关编号游离电路：");
    EXPECT_EQ(texts[3], "text 30,193 1");
    EXPECT_EQ(texts[4], "ellipse 36,197 41,202");
    // The floating resistor drawn in its row; the mark was drawn once only.
    EXPECT_EQ(canvas.only({"picture"}).back(), "picture 71,187 Resistor");
    EXPECT_EQ(canvas.log.front(), "clear");
}

TEST(DiagramResultDrawing, ARefusedBuildLeavesTheSurfaceClear) {
    DiagramResult r = battery_and_lamp();
    r.status = DiagramStatus::BeyondDrawing;
    test::RecordingCanvas canvas;
    draw_diagram_result(canvas, r, 0);
    EXPECT_EQ(canvas.log, std::vector<std::string>{"clear"});
}

}  // namespace
}  // namespace vt
