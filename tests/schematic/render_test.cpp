#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>
#include <iostream>
#include <vector>

#include "board_fixture.h"
#include "catalogue/defaults.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

using testing_support::BoardFixture;
using testing_support::expect_board_invariants;

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);

class SchematicRender : public BoardFixture {
protected:
    Colour px(int x, int y) const { return commit.back.pixel(x, y); }
    QImage picture() {
        commit.paint();
        return commit.back.image().copy();
    }

    // The circuit of the textbook: a cell, a switch and an ammeter in the
    // main line, two lamps in parallel and a voltmeter across one of them,
    // drawn with the handlers as a pupil draws it.
    void textbook_circuit() {
        const int cell = place(KindId::Supply, 2, 2);  // box (1, 1)
        on_schematic_flip_horizontal_label_pressed(ctx);  // long plate east: "∧" at (3, 2)
        ASSERT_EQ(comp(cell).orientation, 2);
        place(KindId::Switch, 6, 2);                   // (5, 2) .. (7, 2)
        place(KindId::DualAmmeter, 9, 2);              // (8, 2) .. (10, 2)
        for (int c : {11, 14}) {
            place(KindId::Lamp, c, 6);
            on_schematic_rotate_cw_label_pressed(ctx);  // upright: (c, 5) .. (c, 7)
        }
        place(KindId::DualVoltmeter, 17, 6);
        on_schematic_rotate_cw_label_pressed(ctx);      // (17, 5) .. (17, 7)
        wire({{3, 2}, {5, 2}});
        wire({{7, 2}, {8, 2}});
        wire({{10, 2}, {14, 2}, {14, 5}});
        wire({{11, 5}, {11, 2}});             // into the top line: a branching point
        wire({{17, 5}, {17, 3}, {14, 3}});    // the voltmeter across the second lamp
        wire({{14, 7}, {14, 11}, {1, 11}, {1, 2}});
        wire({{11, 7}, {11, 11}});
        wire({{17, 7}, {17, 9}, {14, 9}});
        board.current_tool = TOOL_SELECT;
        commit.paint();
    }
};

// A wire begun inside another leaves the board alone until it is laid, but
// the dot its start will make shows from the first press; given up, the
// dot goes with it.
TEST_F(SchematicRender, AWireBegunInsideAnotherShowsItsDotAtOnce) {
    place(KindId::Lamp, 4, 5);
    place(KindId::Resistor, 10, 5);
    wire({{5, 5}, {9, 5}});
    grid.shown = false;
    const Point n = node(7, 5);
    press(n);
    ASSERT_EQ(board.wires.size(), 1u);
    EXPECT_EQ(px(n.x + 1, n.y + 1), kBlack);
    EXPECT_EQ(px(n.x - 2, n.y - 2), kBlack);
    right_press();
    EXPECT_EQ(px(n.x + 1, n.y + 1), kWhite);
    EXPECT_EQ(px(n.x - 2, n.y - 2), kWhite);
    // Begun at a terminal with nothing else there, no dot.
    press(node(3, 5));
    EXPECT_EQ(px(node(3, 5).x - 2, node(3, 5).y - 2), kWhite);
}

TEST_F(SchematicRender, TheTextbookCircuitHasItsDotsLeadsAndSymbols) {
    textbook_circuit();
    expect_board_invariants(board);
    ASSERT_EQ(board.wires.size(), 12u);  // eight drawn, four cut in two
    std::vector<GridPoint> dots;
    for (const Junction& j : board.junctions)
        if (j.dot == 1) dots.push_back(j.point);
    EXPECT_EQ(dots, (std::vector<GridPoint>{{11, 2}, {14, 3}, {11, 11}, {14, 9}}));

    const std::string png = ::testing::TempDir() + "schematic_textbook_circuit.png";
    ASSERT_TRUE(commit.back.image().save(QString::fromStdString(png)));
    std::cout << "[ picture  ] " << png << "\n";
    // The pixels are checked without the grid, which would show between them.
    grid.shown = false;
    commit.paint();

    // A dot of radius 3 at each branching point, beyond the two wires' width.
    for (GridPoint d : dots) {
        const Point n = node(d.col, d.row);
        EXPECT_EQ(px(n.x + 1, n.y + 1), kBlack) << d.col << "," << d.row;
        EXPECT_EQ(px(n.x - 2, n.y - 2), kBlack) << d.col << "," << d.row;
        EXPECT_EQ(px(n.x + 3, n.y + 3), kWhite) << d.col << "," << d.row;
    }
    // No dot where only two meet: a bend, a terminal with its wire.
    for (GridPoint p : {GridPoint{14, 2}, GridPoint{3, 2}, GridPoint{17, 3}, GridPoint{1, 11}}) {
        const Point n = node(p.col, p.row);
        EXPECT_EQ(px(n.x + 1, n.y + 1), kWhite) << p.col << "," << p.row;
        EXPECT_EQ(px(n.x - 2, n.y - 2), kWhite) << p.col << "," << p.row;
    }
    // Wires are two pixels wide on their node line: the row above and the node's own.
    const Point mid = node(12, 2);
    EXPECT_EQ(px(mid.x, mid.y - 1), kBlack);
    EXPECT_EQ(px(mid.x, mid.y), kBlack);
    EXPECT_EQ(px(mid.x, mid.y - 2), kWhite);
    EXPECT_EQ(px(mid.x, mid.y + 1), kWhite);
    // The lead of the first lamp runs down its column into the symbol: two
    // pixels wide through the stub at the picture's edge.
    const Point north = node(11, 5);
    for (int y = north.y - 1; y <= north.y + 8; ++y) {
        EXPECT_EQ(px(north.x - 1, y), kBlack) << y;
        EXPECT_EQ(px(north.x, y), kBlack) << y;
        EXPECT_EQ(px(north.x - 2, y), kWhite) << y;
        EXPECT_EQ(px(north.x + 1, y), kWhite) << y;
    }
    // The lamp: a ring of radius 12 round its centre, crossed, white between.
    const Point centre = node(11, 6);
    EXPECT_EQ(px(centre.x + 11, centre.y), kBlack);
    EXPECT_EQ(px(centre.x - 13, centre.y - 1), kBlack);
    EXPECT_EQ(px(centre.x, centre.y), kBlack);  // the cross
    EXPECT_EQ(px(centre.x + 6, centre.y), kWhite);
    EXPECT_EQ(px(centre.x + 15, centre.y), kWhite);
    // The cell: the thin long plate east of the thick short one.
    const Point cell = node(2, 2);
    EXPECT_EQ(px(cell.x + 3, cell.y - 14), kBlack);
    EXPECT_EQ(px(cell.x - 5, cell.y - 14), kWhite);
    EXPECT_EQ(px(cell.x - 5, cell.y - 6), kBlack);
    // The open switch leaves a gap in its row.
    const Point sw = node(6, 2);
    EXPECT_EQ(px(sw.x + 6, sw.y), kWhite);
    // The ammeter's circle with its label inside.
    const Point am = node(9, 2);
    EXPECT_EQ(px(am.x + 19, am.y), kBlack);
    EXPECT_EQ(px(am.x, am.y - 19), kBlack);
}

TEST_F(SchematicRender, WithNamesHiddenTheRoundSymbolsShowTheirLetters) {
    display.schematic_names_shown = 0;
    const int am = place(KindId::DualAmmeter, 4, 4);
    const int motor = place(KindId::Motor, 10, 4);
    const QImage shown = picture();
    const QImage& a = schematic_letter(schematic_pictures(), SymbolLetter::A);
    const QImage& m = schematic_letter(schematic_pictures(), SymbolLetter::M);
    const auto letter_at = [&](const QImage& board_img, const QImage& letter, const Component& c) {
        const Point corner = node(c.x, c.y);
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                if ((letter.pixel(x, y) & 0xFFFFFF) == 0 &&
                    (board_img.pixel(corner.x + 21 + x, corner.y + 20 + y) & 0xFFFFFF) != 0)
                    return false;
        return true;
    };
    EXPECT_TRUE(letter_at(shown, a, comp(am)));
    EXPECT_TRUE(letter_at(shown, m, comp(motor)));
    EXPECT_FALSE(letter_at(shown, m, comp(am)));
    // Names shown: "A1" (two characters) is written inside the circle instead.
    display.schematic_names_shown = 1;
    const QImage named = picture();
    EXPECT_NE(named, shown);
    // A round symbol labelled "M" shows the M picture whatever its kind.
    comp(am).label = "M";
    comp(am).label_single_byte = true;
    EXPECT_TRUE(letter_at(picture(), m, comp(am)));
}

TEST_F(SchematicRender, ANameWrittenInsideTheCircleIsCentredAndClearOfItsOutline) {
    test::qt_app();  // the faces the program writes its names in
    grid.shown = false;
    struct Case {
        KindId kind;
        std::string label;
        int single_byte;
    };
    // What is written inside the circle: a letter with its number as a
    // subscript (the names the board gives), one Chinese character, one letter
    // in the large face.
    const Case cases[] = {{KindId::DualVoltmeter, "V1", 1}, {KindId::DualAmmeter, "A1", 1},
                          {KindId::Galvanometer, "G1", 1},  {KindId::Motor, "M1", 1},
                          {KindId::DualVoltmeter, "V4", 1}, {KindId::Motor, "M8", 1},
                          {KindId::Motor, "机", 0},          {KindId::DualAmmeter, "X", 1}};
    const auto dark = [](const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    for (const int code : {45, 46}) {
        for (const Case& c : cases) {
            board = SchematicBoard();
            const int i = place(c.kind, 6, 6);
            set_code(i, code);
            comp(i).label = "";
            const QImage bare = picture();
            comp(i).label = c.label;
            comp(i).label_single_byte = c.single_byte;
            const QImage named = picture();
            const Point corner = node(comp(i).x, comp(i).y);
            // Pixel (29, 29) of the symbol's box holds the circle's centre at its top-left corner.
            const double cx = corner.x + 29, cy = corner.y + 29;
            // The inner edge of the outline, found on the bare symbol away from its leads.
            double inner = 1e9;
            for (int y = corner.y; y < corner.y + 58; ++y)
                for (int x = corner.x; x < corner.x + 58; ++x)
                    if (dark(bare, x, y) && std::abs(x + 0.5 - cx) > 4 && std::abs(y + 0.5 - cy) > 4)
                        inner = std::min(inner, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
            ASSERT_LT(inner, 29) << c.label;
            // The name's ink: inside the outline, touching it nowhere (not even
            // corner to corner), and centred.
            int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
            for (int y = corner.y; y < corner.y + 58; ++y)
                for (int x = corner.x; x < corner.x + 58; ++x) {
                    if (!dark(named, x, y) || dark(bare, x, y)) continue;
                    EXPECT_LT(std::hypot(x + 0.5 - cx, y + 0.5 - cy), inner)
                        << c.label << " " << code << " at " << x - corner.x << "," << y - corner.y;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            EXPECT_FALSE(dark(bare, x + dx, y + dy))
                                << c.label << " " << code << " touches at " << x - corner.x << "," << y - corner.y;
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            ASSERT_NE(left, INT_MAX) << c.label;
            EXPECT_NEAR((left + right) / 2.0, cx, 1.0) << c.label << " " << code;
            EXPECT_NEAR((top + bottom) / 2.0, cy, 1.0) << c.label << " " << code;
        }
    }
}

TEST_F(SchematicRender, SourcesShowNoNameAndRheostatsTheirP) {
    place(KindId::Supply, 3, 3);
    place(KindId::AcSupply, 8, 3);
    const QImage named = picture();
    display.schematic_names_shown = 0;
    EXPECT_EQ(picture(), named);
    place(KindId::Rheostat, 12, 6);
    const QImage no_p = picture();
    display.schematic_p_marks_shown = 1;
    const QImage with_p = picture();
    // The "P" stands right of the slider, at (x + 38, y) from the box corner.
    const Point corner = node(11, 5);
    int differing = 0, outside = 0;
    for (int y = 0; y < with_p.height(); ++y)
        for (int x = 0; x < with_p.width(); ++x)
            if (with_p.pixel(x, y) != no_p.pixel(x, y)) {
                ++differing;
                if (x < corner.x + 38 || x > corner.x + 52 || y < corner.y || y > corner.y + 18) ++outside;
            }
    EXPECT_GT(differing, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(SchematicRender, ACodeFromADamagedFileDrawsNothingAndBreaksNothing) {
    place(KindId::Lamp, 4, 4);
    place(KindId::Rheostat, 12, 4);
    wire({{3, 4}, {3, 9}});
    on_schematic_front_canvas_lost_focus(ctx);
    const auto junctions = board.junctions;
    for (int code : {0, 49, -7, INT_MIN, INT_MAX}) {
        Component bad = init_component_defaults(KindId::DualAmmeter, board.components, LabType::Schematic, 9, 8, 8,
                                                DisplaySettings{}, {});
        bad.orientation = code;
        for (int shown : {0, 1}) {
            display.schematic_names_shown = shown;
            display.schematic_p_marks_shown = shown;
            const QImage without = picture();
            board.components.push_back(bad);
            EXPECT_EQ(picture(), without) << code;
            board.components.pop_back();
        }
        // No terminals: attaching, detaching and turning leave the wiring alone.
        board.components.push_back(bad);
        const int i = static_cast<int>(board.components.size());
        attach_schematic_component(board, i);
        detach_schematic_component(board, i);
        board.selected = i;
        on_schematic_rotate_ccw_label_pressed(ctx);
        EXPECT_EQ(board.components.back().orientation, 0);
        EXPECT_EQ(board.components.back().state_a, 0);
        EXPECT_EQ(board.junctions, junctions);
        EXPECT_EQ(schematic_terminal_at_grid_point(board, {8, 9}), "");
        board.components.pop_back();
    }
    // Far-away positions from a damaged file draw nothing either.
    const QImage before = picture();
    Component far = board.components[0];
    far.x = INT_MAX;
    far.y = INT_MIN;
    board.components.push_back(far);
    EXPECT_EQ(picture(), before);
}

TEST_F(SchematicRender, AStraightWireIsTheSameWhicheverWayItWasDrawn) {
    grid.shown = false;
    board.current_colour = rgb(200, 0, 0);
    board.wires = {Wire{1, {{2, 3}, {7, 3}}, rgb(200, 0, 0), "", ""}};
    const QImage rightwards = picture();
    board.wires = {Wire{1, {{7, 3}, {2, 3}}, rgb(200, 0, 0), "", ""}};
    EXPECT_EQ(picture(), rightwards);
    // One pixel beyond the left node, ending on the right node, rows y - 1 and y.
    const Point a = node(2, 3), b = node(7, 3);
    EXPECT_EQ(px(a.x - 2, a.y), rgb(200, 0, 0));
    EXPECT_EQ(px(a.x - 3, a.y), kWhite);
    EXPECT_EQ(px(b.x, b.y - 1), rgb(200, 0, 0));
    EXPECT_EQ(px(b.x + 1, b.y), kWhite);
    EXPECT_EQ(px((a.x + b.x) / 2, a.y - 2), kWhite);
    board.wires = {Wire{1, {{4, 1}, {4, 6}}, 0, "", ""}};
    const QImage downwards = picture();
    board.wires = {Wire{1, {{4, 6}, {4, 1}}, 0, "", ""}};
    EXPECT_EQ(picture(), downwards);
}

TEST_F(SchematicRender, TheGridAlternatesTwoGreysAndCanBeHidden) {
    commit.paint();
    const auto colours_on_row = [&](int r) {
        std::set<Colour> seen;
        const int y = grid.origin_y + 30 * r;
        // Between the columns: where the column lines cross they are drawn over.
        for (int x = grid.origin_x; x < grid.origin_x + 30 * grid.columns; ++x)
            if ((x - grid.origin_x) % 30 != 0) seen.insert(px(x, y));
        return seen;
    };
    EXPECT_EQ(colours_on_row(0), (std::set<Colour>{rgb(192, 192, 192), kWhite}));
    EXPECT_EQ(colours_on_row(1), (std::set<Colour>{rgb(236, 236, 236), kWhite}));
    grid.shown = false;
    commit.paint();
    EXPECT_EQ(colours_on_row(0), (std::set<Colour>{kWhite}));
}

TEST_F(SchematicRender, ADraggedSymbolIsDrawnOnceAtThePointer) {
    const int lamp = place(KindId::Lamp, 4, 4);
    const QImage still = picture();
    gesture.held.component = lamp;
    gesture.held.moved = true;
    gesture.held.drag = {node(3, 3).x + 300, node(3, 3).y};
    const QImage dragged = picture();
    // Nothing is left at the old cell; the symbol stands 300 px to the right.
    const Point corner = node(3, 3);
    for (int y = corner.y + 2; y < corner.y + 58; ++y)
        for (int x = corner.x + 2; x < corner.x + 58; ++x) {
            EXPECT_EQ(dragged.pixel(x, y), commit.back.image().pixel(x, y));
            ASSERT_EQ(dragged.pixel(x + 300, y), still.pixel(x, y)) << x << "," << y;
        }
    int ink_at_old = 0;
    for (int y = corner.y + 2; y < corner.y + 58; ++y)
        for (int x = corner.x + 2; x < corner.x + 58; ++x) ink_at_old += (dragged.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_EQ(ink_at_old, 0);
}

TEST_F(SchematicRender, TheRubberBandRunsAlongTheRowOrColumnOfTheLastNode) {
    grid.shown = false;
    place(KindId::Lamp, 4, 4);  // east terminal (5, 4)
    board.current_colour = rgb(0, 128, 0);
    wire({{5, 4}});
    const Point a = node(5, 4);
    move({a.x + 80, a.y + 20});  // further along the row than down
    EXPECT_EQ(px(a.x + 40, a.y), rgb(0, 128, 0));
    EXPECT_EQ(px(a.x + 40, a.y - 1), rgb(0, 128, 0));
    EXPECT_EQ(px(a.x + 79, a.y + 20), kWhite);
    move({a.x + 10, a.y + 70});  // further down than along
    EXPECT_EQ(px(a.x, a.y + 40), rgb(0, 128, 0));
    EXPECT_EQ(px(a.x + 40, a.y), kWhite);
    // A press ends the band until the pointer moves again.
    press(node(5, 7));
    EXPECT_EQ(px(a.x, a.y + 40), rgb(0, 128, 0));  // now part of the wire in progress
    EXPECT_FALSE(gesture.rubber_band);
}

}  // namespace
}  // namespace vt
