// Terminals, body boxes, probe tips and wire-path smoothing of the apparatus lab.
#include <gtest/gtest.h>

#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/canvas/wire_path.h"
#include "analysis/nets.h"
#include "analysis/terminals.h"

namespace vt {
namespace {

Component make(KindId kind, const std::string& name, int x, int y, int a = 0, int b = 0) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.x = x;
    c.y = y;
    c.state_a = a;
    c.state_b = b;
    return c;
}

struct TerminalCase {
    Component comp;
    int dx, dy;  // press offset from the component's position
    const char* name;  // nullptr: no terminal
    Point point;       // terminal point offset
    int part;          // expected part, -1 untouched
};

TEST(CanvasTerminals, TableOfKindsMarksAndPoints) {
    const std::vector<TerminalCase> cases = {
        // Supply types and polarities.
        {make(KindId::Supply, "电源1", 100, 100, 0, 0), 1, -15, "电源1∧", {21, 5}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 0, 0), 38, 25, "电源1∨", {54, 5}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 0, 1), 37, 0, "电源1∨", {21, 5}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 3, 0), -20, -3, "电源1∧", {0, 17}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 3, 0), 236, 37, "电源1∨", {216, 17}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 2, 5), 144, 17, "电源1∧", {144, 17}, -1},  // odd polarity counts as 1
        {make(KindId::Supply, "电源1", 100, 100, 5, 0), 95, 40, "电源1∧", {115, 60}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 5, 1), 96, 63, "电源1∨", {116, 63}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 5, 1), 96, 64, nullptr, {}, -1},  // 20 px high area
        {make(KindId::Supply, "电源1", 100, 100, 6, 0), 96, 16, "电源1∧", {116, 60}, -1},   // dy = dx - 80
        {make(KindId::Supply, "电源1", 100, 100, 6, 0), 158, 77, "电源1∨", {138, 47}, -1},  // dy < dx - 80
        {make(KindId::Supply, "电源1", 100, 100, 6, 1), 120, 42, "电源1∧", {137, 49}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 6, 1), 98, 84, "电源1∨", {116, 64}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 7, 0), 64, 1, "电源1∨", {84, 21}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 7, 1), 95, 83, "电源1∨", {115, 63}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 8, 0), 21, 5, nullptr, {}, -1},
        {make(KindId::Supply, "电源1", 100, 100, 5, 2), 115, 60, nullptr, {}, -1},
        // Diode orientations.
        {make(KindId::Diode, "二极管1", 0, 0, 0, 0), 50, 138, "二极管1∧", {42, 158}, -1},
        {make(KindId::Diode, "二极管1", 0, 0, 0, 1), 50, 138, "二极管1∨", {43, 143}, -1},
        {make(KindId::Diode, "二极管1", 0, 0, 0, 2), 50, 138, nullptr, {}, -1},
        // Fixed kinds.
        {make(KindId::Switch, "开关1", 10, 20), 149, 82, "开关1∨", {129, 62}, -1},
        {make(KindId::ChangeOver, "双掷开关1", 10, 20), 74, 87, "双掷开关1左∨", {94, 67}, -1},
        {make(KindId::ChangeOver, "双掷开关1", 10, 20), 202, 42, "双掷开关1右∨", {182, 62}, -1},
        {make(KindId::VariableLamp, "温变电灯1", 10, 20), 2, 106, "温变电灯1∧", {22, 96}, -1},
        {make(KindId::Lamp, "电灯1", 10, 20), 2, 107, nullptr, {}, -1},
        {make(KindId::Bell, "电铃1", 10, 20), 76, 126, "电铃1∨", {89, 105}, -1},
        {make(KindId::Resistor, "电阻1", 10, 20), 6, 2, "电阻1∧", {26, 22}, -1},
        {make(KindId::ResistanceBox, "电阻箱1", 10, 20), 174, 68, "电阻箱1∨", {154, 48}, -1},
        {make(KindId::Rheostat, "变阻器1", 10, 20), -11, -8, "变阻器1左∨", {9, 12}, -1},
        {make(KindId::Rheostat, "变阻器1", 10, 20), 150, 36, nullptr, {}, -1},  // 右∨ starts at 37
        {make(KindId::Rheostat, "变阻器1", 10, 20), 150, 37, "变阻器1右∨", {160, 56}, -1},
        {make(KindId::Motor, "电动机1", 10, 20), 124, 123, "电动机1∧", {104, 103}, -1},
        {make(KindId::SingleAmmeter, "理想电流表1", 10, 20), 101, 119, "理想电流表1∧", {121, 139}, -1},
        {make(KindId::DualAmmeter, "电流表1", 10, 20), 101, 119, nullptr, {}, -1},
        {make(KindId::DualAmmeter, "电流表1", 10, 20), 9, 159, "电流表1∨", {29, 139}, 0},
        {make(KindId::DualVoltmeter, "电压表1", 10, 20), 94, 119, "电压表1∧", {74, 139}, 1},
        {make(KindId::DualVoltmeter, "电压表1", 10, 20), 102, 119, "电压表1∧", {121, 139}, 2},
        {make(KindId::Post, "接线柱1", 10, 20), 69, 43, "接线柱1∧", {49, 23}, -1},
        {make(KindId::TestStand, "电阻测试1", 0, 300, 106, 428), 103, -3, "电阻测试1∧", {123, 17}, -1},
        {make(KindId::TestStand, "电阻测试1", 0, 300, 106, 428), 474, 37, "电阻测试1∨", {454, 17}, -1},
        {make(KindId::TestStand, "电阻测试1", 0, 300, 200, 428), 103, 0, nullptr, {}, -1},  // clip moved away
        {make(KindId::Flask, "电热烧瓶1", 10, 20), 60, 205, "电热烧瓶1∧", {40, 225}, -1},  // shared edge
        {make(KindId::Multimeter, "多用表1", 10, 20), 20, 20, nullptr, {}, -1},
        {make(KindId::None, "灯泡1", 10, 20), 22, 96, nullptr, {}, -1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(kind_text(tc.comp.kind)) + " " + std::to_string(tc.comp.state_a) + "/" +
                     std::to_string(tc.comp.state_b) + " at " + std::to_string(tc.dx) + "," +
                     std::to_string(tc.dy));
        std::vector<Component> comps{tc.comp};
        TerminalHit hit;
        hit.part = -1;
        const int r = hit_test_component_terminal(comps, 1, tc.comp.x + tc.dx, tc.comp.y + tc.dy, hit);
        if (!tc.name) {
            EXPECT_EQ(r, 0);
            EXPECT_TRUE(hit.name.empty());
            continue;
        }
        ASSERT_EQ(r, 1);
        EXPECT_EQ(hit.name, tc.name);
        EXPECT_EQ(hit.point, (Point{tc.comp.x + tc.point.x, tc.comp.y + tc.point.y}));
        EXPECT_EQ(hit.part, tc.part);
    }
}

TEST(CanvasTerminals, EveryTerminalPointHitsItsOwnArea) {
    // A wire end lands on the terminal point; pressing there must find the same terminal.
    for (const KindId kind : {KindId::Supply, KindId::Diode, KindId::Switch, KindId::ChangeOver, KindId::Lamp, KindId::Bell, KindId::Resistor, KindId::ResistanceBox, KindId::Rheostat,
                             KindId::Motor, KindId::Galvanometer, KindId::DualAmmeter, KindId::Post, KindId::TestStand, KindId::Flask}) {
        Component c = make(kind, "X1", 50, 60, kind == KindId::TestStand ? 106 : 0,
                           kind == KindId::TestStand ? 428 : 0);
        for (int type = 0; type <= (kind == KindId::Supply ? 7 : 0); ++type) {
            if (kind == KindId::Supply) c.state_a = type;
            for (const auto& a : terminal_areas(c)) {
                SCOPED_TRACE(std::string(kind_text(kind)) + a.mark + " type " + std::to_string(type));
                std::vector<Component> comps{c};
                TerminalHit hit;
                ASSERT_EQ(hit_test_component_terminal(comps, 1, c.x + a.tx, c.y + a.ty, hit), 1);
                EXPECT_EQ(hit.point, (Point{c.x + a.tx, c.y + a.ty}));
            }
        }
    }
}

TEST(CanvasHitTests, BodyBoxesIncludeTheirEdges) {
    struct Case {
        Component c;
        int dx, dy;
        int hit;
    };
    const std::vector<Case> cases = {
        {make(KindId::Supply, "电源1", 10, 10, 0), 75, 110, 1},
        {make(KindId::Supply, "电源1", 10, 10, 0), 76, 110, 0},
        {make(KindId::Supply, "电源1", 10, 10, 4), 288, 34, 1},
        {make(KindId::Supply, "电源1", 10, 10, 5), 0, 29, 0},
        {make(KindId::Supply, "电源1", 10, 10, 5), 0, 30, 1},
        {make(KindId::Supply, "电源1", 10, 10, 8), 0, 0, 0},
        {make(KindId::Lamp, "电灯1", 10, 10), 153, 30, 1},
        {make(KindId::Lamp, "电灯1", 10, 10), 153, 29, 0},
        {make(KindId::Multimeter, "多用表1", 10, 10), 140, 251, 1},
        {make(KindId::SingleAmmeter, "电流表1", 10, 10), 149, 180, 1},
        {make(KindId::TestStand, "电阻测试1", 10, 10), 578, 48, 1},
        {make(KindId::Flask, "电热烧瓶1", 10, 10), 120, 417, 0},
        {make(KindId::None, "灯泡1", 10, 10), 0, 0, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(kind_text(tc.c.kind)) + " " + std::to_string(tc.dx) + "," + std::to_string(tc.dy));
        std::vector<Component> comps{tc.c};
        EXPECT_EQ(hit_test_component_body(comps, 1, tc.c.x + tc.dx, tc.c.y + tc.dy), tc.hit);
    }
}

TEST(CanvasHitTests, ProbesAreTiltedSquaresRedFirst) {
    Component m = make(KindId::Multimeter, "多用表1", 100, 100);
    m.ints = {99, 448, 177, 448};  // rest points: (x - 1, y + 348), (x + 77, y + 348)
    std::vector<Component> comps{m};
    // c = 5 cos(45°) ≈ 3.5355. Red: T = (floor(99 + 80 - c), floor(448 - 80 - c)) = (175, 364),
    // B = (floor(99 + 12 + c), floor(448 - 12 + c)) = (114, 439).
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 175, 364), 1);  // the top corner itself
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 114, 439), 1);  // the bottom corner
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 114, 440), 0);
    // Black: T = (floor(177 - 80 + c), 364) = (100, 364), B = (floor(177 - 12 - c), 439) = (161, 439).
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 161, 439), 2);
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 100, 363), 0);
    // Where both bodies overlap (around x 138), red wins.
    EXPECT_EQ(hit_test_multimeter_probe(comps, 1, 138, 405), 1);
}

TEST(CanvasHitTests, TerminalNameToComponentName) {
    EXPECT_EQ(terminal_name_to_component_name("变阻器1左∧"), "变阻器1");
    EXPECT_EQ(terminal_name_to_component_name("双掷开关2右∨"), "双掷开关2");
    EXPECT_EQ(terminal_name_to_component_name("多用表1∨"), "多用表1");
    EXPECT_EQ(terminal_name_to_component_name(""), "");
}

// The canvas (which wires go with a component) and the analysis (which
// terminal a wire end is) read an end alike, side posts included. A side word
// inside a name is part of the name: "左灯1∧" belongs to "左灯1", not to
// "灯1", so removing "灯1" must not take the other lamp's wires with it.
TEST(CanvasHitTests, CanvasAndAnalysisReadAWireEndAlike) {
    const std::vector<std::string> names = {"变阻器1", "双掷开关2", "左灯1", "灯1", "电流表1"};
    const std::vector<KindId> kinds = {KindId::Rheostat, KindId::ChangeOver, KindId::Lamp, KindId::Lamp,
                                       KindId::SingleAmmeter};
    TerminalResolver resolver;
    resolver.index(names, kinds);
    struct Case {
        const char* end;
        int component;  // 0-based, -1 none
    };
    const Case cases[] = {
        {"变阻器1左∧", 0}, {"变阻器1右∧", 0}, {"双掷开关2左∨", 1}, {"双掷开关2右∨", 1},
        {"左灯1∧", 2},     {"灯1∨", 3},      {"电流表1∧", 4},
    };
    for (const Case& c : cases) {
        const TerminalId id = resolver.resolve(c.end);
        ASSERT_EQ(id.component, c.component) << c.end;
        EXPECT_EQ(terminal_name_to_component_name(c.end), names[static_cast<std::size_t>(c.component)])
            << c.end;
        std::vector<Wire> wires(1);
        wires[0].end = c.end;
        for (std::size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(is_apparatus_terminal_wired(wires, names[k]), static_cast<int>(k) == c.component ? 1 : 0)
                << c.end << " " << names[k];
    }
}

TEST(CanvasHitTests, PenStrokesArrowsAndAnnotations) {
    PenDrawing d;
    d.strokes.push_back({{{0, 0}}, 0, 3});                          // one point: never hit
    d.strokes.push_back({{{100, 100}, {200, 100}, {200, 200}}, 0, 3});
    std::vector<PenDrawing> drawings{d};
    EXPECT_EQ(hit_test_pen_strokes(0, 0, drawings, 0, 0).hit, 0);
    const auto h = hit_test_pen_strokes(150, 110, drawings, 0, 0);
    EXPECT_EQ(h.hit, 1);
    EXPECT_EQ(h.drawing, 1);
    EXPECT_EQ(h.stroke, 2);
    EXPECT_EQ(hit_test_pen_strokes(150, 111, drawings, 0, 0).hit, 0);
    // Offsets shift the stored points (grid boards pass their origin).
    EXPECT_EQ(hit_test_pen_strokes(150, 131, drawings, 0, 30).hit, 1);

    std::vector<Arrow> arrows(2);
    arrows[0].start_x = 10; arrows[0].start_y = 10; arrows[0].dx = 100;
    arrows[1].start_x = 10; arrows[1].start_y = 15; arrows[1].dx = 100;
    EXPECT_EQ(hit_test_arrows(arrows, 50, 18, 0, 0), 1);  // both within 10: lowest index
    EXPECT_EQ(hit_test_arrows(arrows, 50, 24, 0, 0), 2);
    EXPECT_EQ(hit_test_arrows(arrows, 50, 26, 0, 0), 0);

    std::vector<Annotation> notes(2);
    notes[0].x = 0; notes[0].y = 0; notes[0].width = 50; notes[0].height = 20;
    notes[1].x = 10; notes[1].y = 5; notes[1].width = 50; notes[1].height = 20;
    EXPECT_EQ(hit_test_annotations(notes, 20, 10), 2);  // topmost wins
    EXPECT_EQ(hit_test_annotations(notes, 5, 10), 1);
    EXPECT_EQ(hit_test_annotations(notes, 0, 10), 0);   // edges excluded
}

// ---- smoothing ---------------------------------------------------------------------------

TEST(CanvasWirePath, WorkedExampleTwoShortSpans) {
    // Q = (0,0), (10,0), (10,10), step 5: two spans.
    // Control points, x: r = [0 + 2·10, (8·10 + 10)/2] = [20, 45].
    //   b = 2, x0 = 10; tmp1 = 1/2, b = 3.5 − 0.5 = 3, x1 = (45 − 10)/3 = 11.667;
    //   back: x0 = 10 − 0.5·11.667 = 4.1667.   X = [4.1667, 11.667]
    // y: r = [0, (0 + 10)/2] = [0, 5]: x1 = 5/3 = 1.667, x0 = −0.8333.   Y = [−0.8333, 1.667]
    // C1 = trunc(X, Y): (4, 0), (11, 1)   (−0.83 truncates to 0, not −1)
    // C2[0] = trunc(2·Q1 − (X1, Y1)) = trunc(8.333, −1.667) = (8, −1)
    // C2[1] = trunc((Q2 + (X1, Y1))/2) = trunc(10.833, 5.833) = (10, 5)
    // Each span is 10 px long: n = 2, one sample at t = 1/2 (weights 1/8, 3/8, 3/8, 1/8):
    //   span 0: x = (0 + 3·4 + 3·8 + 10)/8 = 5.75 → 5;  y = (0 + 0 − 3 + 0)/8 = −0.375 → 0
    //   span 1: x = (10 + 3·11 + 3·10 + 10)/8 = 10.375 → 10;  y = (0 + 3 + 15 + 10)/8 = 3.5 → 3
    const std::vector<Point> q = {{0, 0}, {10, 0}, {10, 10}};
    const auto [c1, c2] = compute_bezier_control_points(q);
    EXPECT_EQ(c1, (std::vector<Point>{{4, 0}, {11, 1}}));
    EXPECT_EQ(c2, (std::vector<Point>{{8, -1}, {10, 5}}));
    EXPECT_EQ(smooth_polyline_bezier(q, 5), (std::vector<Point>{{0, 0}, {5, 0}, {10, 0}, {10, 3}, {10, 10}}));
}

TEST(CanvasWirePath, WorkedExampleThinningThenSmoothing) {
    // Path (0,0), (20,5), (50,0), (52,12): (20,5) lies √425 < 40 px from (0,0) and is
    // dropped; (50,0) is 50 px away and kept; the last point is always kept.
    // Q = (0,0), (50,0), (52,12).
    // x: r = [0 + 100, (400 + 52)/2] = [100, 226] → x0 = 50, x1 = (226 − 50)/3 = 58.667,
    //    x0 = 50 − 29.333 = 20.667.   y: r = [0, 6] → x1 = 2, x0 = −1.
    // C1 = (20, −1), (58, 2); C2[0] = trunc(100 − 58.667, 0 − 2) = (41, −2);
    // C2[1] = trunc((52 + 58.667)/2, (12 + 2)/2) = (55, 7).
    // Span 0 is 50 px: n = 10, samples at t = 0.1 .. 0.9 of
    //   x = 3tu²·20 + 3ut²·41 + t³·50,  y = −3tu² − 6ut².
    //   t = 0.1: x = 4.86 + 1.107 + 0.05 = 6.017 → 6,   y = −0.243 − 0.054 = −0.297 → 0
    //   t = 0.2: x = 7.68 + 3.936 + 0.4 = 12.016 → 12,  y = −0.384 − 0.192 → 0
    //   t = 0.3: x = 8.82 + 7.749 + 1.35 = 17.919 → 17, y = −0.441 − 0.378 → 0
    //   t = 0.4: x = 8.64 + 11.808 + 3.2 = 23.648 → 23, y = −0.432 − 0.576 = −1.008 → −1
    //   t = 0.5: x = 7.5 + 15.375 + 6.25 = 29.125 → 29, y = −0.375 − 0.75 → −1
    //   t = 0.6: x = 5.76 + 17.712 + 10.8 = 34.272 → 34, y = −0.288 − 0.864 → −1
    //   t = 0.7: x = 3.78 + 18.081 + 17.15 = 39.011 → 39, y = −0.189 − 0.882 → −1
    //   t = 0.8: x = 1.92 + 15.744 + 25.6 = 43.264 → 43, y = −0.096 − 0.768 → 0
    //   t = 0.9: x = 0.54 + 9.963 + 36.45 = 46.953 → 46, y = −0.027 − 0.486 → 0
    // Span 1 is √148 ≈ 12.2 px: n = 2, t = 1/2:
    //   x = (50 + 3·58 + 3·55 + 52)/8 = 55.125 → 55,  y = (0 + 6 + 21 + 12)/8 = 4.875 → 4
    const std::vector<Point> path = {{0, 0}, {20, 5}, {50, 0}, {52, 12}};
    const std::vector<Point> expected = {{0, 0},  {6, 0},  {12, 0}, {17, 0}, {23, -1}, {29, -1},
                                         {34, -1}, {39, -1}, {43, 0}, {46, 0}, {50, 0},  {55, 4},
                                         {52, 12}};
    EXPECT_EQ(thin_and_smooth_wire_path(path), expected);
}

TEST(CanvasWirePath, DegenerateInputsTakeDefinedPaths) {
    EXPECT_TRUE(thin_and_smooth_wire_path({}).empty());
    EXPECT_EQ(thin_and_smooth_wire_path({{7, 8}}), (std::vector<Point>{{7, 8}}));
    // Two equal points: a span of length 0 adds no samples; the points are not merged.
    EXPECT_EQ(thin_and_smooth_wire_path({{5, 5}, {5, 5}}), (std::vector<Point>{{5, 5}, {5, 5}}));
    // The last point is kept 1 px from the previous kept point.
    EXPECT_EQ(thin_and_smooth_wire_path({{0, 0}, {60, 0}, {61, 0}}).back(), (Point{61, 0}));
    // Three equal points run the tridiagonal solve with equal right-hand sides.
    EXPECT_EQ(smooth_polyline_bezier({{3, 3}, {3, 3}, {3, 3}}, 5),
              (std::vector<Point>{{3, 3}, {3, 3}, {3, 3}}));
    EXPECT_TRUE(smooth_polyline_bezier({{0, 0}, {10, 0}}, 0.09).empty());
    EXPECT_TRUE(solve_control_point_system({}).empty());
    EXPECT_EQ(solve_control_point_system({4}), (std::vector<double>{2}));
    // A span of exactly 10 px gets one sample; a span of 9 px none.
    EXPECT_EQ(smooth_polyline_bezier({{0, 0}, {10, 0}}, 5).size(), 3u);
    EXPECT_EQ(smooth_polyline_bezier({{0, 0}, {9, 0}}, 5).size(), 2u);
}

}  // namespace
}  // namespace vt
