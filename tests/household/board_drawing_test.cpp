#include "household/board_drawing.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "catalogue/kind_fields.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

using test::household_part;

constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);

class HouseholdDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        test::qt_app();
        grid.shown = false;  // the dotted grid would stand in the way of the probes
    }

    const HouseholdPictureSet& pictures() const { return household_pictures(); }

    // Draws the board on a canvas of the form's size.
    Canvas draw(const HouseholdBoardView& view = {}, int w = 621, int h = 502) {
        Canvas back(w, h);
        redraw_household_board(back, lab, grid, ui, view, pictures());
        return back;
    }

    // Top-left pixel of a part at node (c, r) on the form's canvas.
    Point at(int c, int r) const { return household_node_pixel(test::form_grid(), {c, r}); }

    static int count(const Canvas& c, int left, int top, int right, int bottom, Colour colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += c.pixel(x, y) == colour;
        return n;
    }
    static bool all_white(const Canvas& c, int left, int top, int right, int bottom) {
        return count(c, left, top, right, bottom, kWhite) == (right - left) * (bottom - top);
    }

    HouseholdLab lab;
    HouseholdGrid grid;
    HouseholdGesture ui;
};

TEST_F(HouseholdDrawing, GridOfTheFormCanvasAndItsDottedLines) {
    grid.columns = 99;  // whatever was there is recomputed
    grid.shown = true;
    Canvas shown = draw();
    EXPECT_EQ(grid, (HouseholdGrid{18, 14, 40, 41, 1}));
    // The dotted grey lines start at the origin and end at the last node.
    EXPECT_GT(count(shown, 40, 41, 581, 42, 0xECECEC), 100);
    EXPECT_GT(count(shown, 40, 41, 41, 462, 0xECECEC), 100);
    EXPECT_TRUE(all_white(shown, 0, 0, 621, 41));
    EXPECT_TRUE(all_white(shown, 0, 0, 40, 502));
    grid.shown = false;
    EXPECT_TRUE(all_white(draw(), 0, 0, 621, 502));
    EXPECT_FALSE(grid.shown);
}

TEST_F(HouseholdDrawing, MeterReadingDigitStandsOnTheLastDrum) {
    lab.components = {household_part(KindId::EnergyMeter, "电能表1", 3, 2, 1)};
    const Point m = at(2, 1);
    const QImage& three = pictures().meter_digits[2];
    const auto digit_shown = [&](const Canvas& c, const QImage& digit) {
        for (int y = 0; y < digit.height(); ++y)
            for (int x = 0; x < digit.width(); ++x)
                if ((c.image().pixel(m.x + 107 + x, m.y + 40 + y) | 0xFF000000u) != (digit.pixel(x, y) | 0xFF000000u))
                    return false;
        return true;
    };
    struct Case {
        double reading;
        bool three_shown;
    };
    const Case cases[] = {{3, true}, {3 + 5e-8, true}, {2.9999999, true}, {0, false}, {3.5, false}, {2, false}};
    for (const Case& k : cases) {
        lab.components[0].value_a = k.reading;
        EXPECT_EQ(digit_shown(draw(), three), k.three_shown) << k.reading;
    }
    // Each of 1 .. 5 shows its own digit, on the electronic face too.
    lab.components[0].orientation = 37;
    for (int d = 1; d <= 5; ++d) {
        lab.components[0].value_a = d;
        EXPECT_TRUE(digit_shown(draw(), pictures().meter_digits[static_cast<std::size_t>(d - 1)])) << d;
    }
}

TEST_F(HouseholdDrawing, DiscMarkOnlyWhileItPassesTheWindow) {
    lab.components = {household_part(KindId::EnergyMeter, "电能表1", 3, 2, 1)};
    set_energy_meter_load(lab.components[0], 50);
    const Point m = at(2, 1);
    struct Case {
        double position;
        int left, right;  // red columns [left, right) of the box; equal: none
    };
    const Case cases[] = {
        {0, 0, 0},       {25.4, 0, 0},    {25.5, 50, 51},  {44, 50, 69}, {45, 50, 70},
        {60, 65, 85},    {75, 80, 100},   {76, 81, 100},   {94, 99, 100}, {95, 0, 0},
        {95.6, 0, 0},    {150, 0, 0},
    };
    for (const Case& k : cases) {
        set_meter_disc_position(lab.components[0], k.position);
        const Canvas c = draw();
        const int red = count(c, m.x + 40, m.y + 85, m.x + 110, m.y + 105, kRed);
        EXPECT_EQ(red, (k.right - k.left) * 3) << k.position;
        if (k.right > k.left) {
            EXPECT_EQ(count(c, m.x + k.left, m.y + 93, m.x + k.right, m.y + 96, kRed), red) << k.position;
        }
    }
    // The mark belongs to the disc face only.
    lab.components[0].orientation = 37;
    set_meter_disc_position(lab.components[0], 60);
    EXPECT_EQ(count(draw(), m.x + 40, m.y + 85, m.x + 110, m.y + 105, kRed), 0);
}

TEST_F(HouseholdDrawing, PulseLampLitOnlyWhileLoadedAndInItsRange) {
    lab.components = {household_part(KindId::EnergyMeter, "电能表1", 37, 2, 1)};
    const Point m = at(2, 1);
    set_energy_meter_load(lab.components[0], 100);
    set_meter_disc_position(lab.components[0], 0);
    const Canvas dark = draw();
    const auto lit = [&](const Canvas& c) {
        return !c.image().copy(m.x + 67, m.y + 90, 15, 15).isNull() &&
               c.image().copy(m.x + 67, m.y + 90, 15, 15) != dark.image().copy(m.x + 67, m.y + 90, 15, 15);
    };
    struct Case {
        double position, load;
        bool lit;
    };
    const Case cases[] = {{24.4, 100, false}, {24.5, 100, true}, {60, 100, true}, {90.4, 100, true},
                          {90.5, 100, false}, {60, 0, false},    {60, 1e-8, false}, {60, 1, true}};
    for (const Case& k : cases) {
        set_meter_disc_position(lab.components[0], k.position);
        set_energy_meter_load(lab.components[0], k.load);
        EXPECT_EQ(lit(draw()), k.lit) << k.position << " " << k.load;
    }
    // The disc face has no lamp (its mark is still left of the lamp's place at 30).
    lab.components[0].orientation = 3;
    set_meter_disc_position(lab.components[0], 30);
    set_energy_meter_load(lab.components[0], 100);
    EXPECT_EQ(count(draw(), m.x + 67, m.y + 90, m.x + 82, m.y + 105, kRed), 0);
}

TEST_F(HouseholdDrawing, LabelsFollowTheSettingAndTheirPlaceByCode) {
    lab.components = {household_part(KindId::Lamp, "电灯1", 21, 2, 2), household_part(KindId::Breaker, "空气开关1", 25, 8, 2)};
    lab.components[0].label = "L1";
    lab.components[0].label_single_byte = true;
    const Point l = at(2, 2), b = at(8, 2);
    // The horizontal lamp's label is written below it, at (22, 46).
    const Canvas shown = draw({1, 0});
    EXPECT_FALSE(all_white(shown, l.x + 22, l.y + 46, l.x + 40, l.y + 60));
    const Canvas hidden = draw({0, 0});
    EXPECT_TRUE(all_white(hidden, l.x + 22, l.y + 46, l.x + 40, l.y + 60));
    // Everything but the label is the same.
    EXPECT_EQ(shown.image().copy(b.x, b.y, 90, 90), hidden.image().copy(b.x, b.y, 90, 90));
    // Breakers carry no label.
    lab.components[1].label = "Q1";
    EXPECT_EQ(draw({1, 0}).image(), shown.image());
}

TEST_F(HouseholdDrawing, TicksOnEveryTerminalAndFlamesForAShort) {
    lab.components = {household_part(KindId::ThreeWireEntry, "电源1", 2, 1, 1)};
    const Point e = at(1, 1);
    const auto tick = [&](const Canvas& c, int y) { return c.pixel(e.x + 88, e.y + y) == 0 && c.pixel(e.x + 89, e.y + y) == 0; };
    const Canvas normal = draw();
    for (int y : {30, 60, 90}) EXPECT_TRUE(tick(normal, y)) << y;
    EXPECT_TRUE(all_white(normal, e.x + 60, e.y - 30, e.x + 90, e.y));
    // Flames replace the live and neutral ticks; the earth keeps its tick.
    const Canvas shorted = draw({1, 1});
    EXPECT_FALSE(tick(shorted, 30));
    EXPECT_TRUE(tick(shorted, 90));
    EXPECT_FALSE(all_white(shorted, e.x + 60, e.y - 25, e.x + 95, e.y));
    // The flames stand at the live and neutral ticks, not at the earth.
    EXPECT_TRUE(all_white(shorted, e.x + 66, e.y + 64, e.x + 95, e.y + 85));
}

TEST_F(HouseholdDrawing, UnknownCodesDrawNothingAndBreakNothing) {
    const Canvas empty = draw();
    for (int code : {0, -3, 40, 1000}) {
        lab.components = {household_part(KindId::Lamp, "电灯1", code, 2, 2)};
        lab.components[0].label = "L1";
        EXPECT_EQ(draw().image(), empty.image()) << code;
    }
    // Next to a good part the bad one leaves no trace.
    lab.components = {household_part(KindId::Switch, "开关1", 5, 4, 4), household_part(KindId::Lamp, "电灯1", 77, 2, 2)};
    const Canvas with_bad = draw();
    lab.components.pop_back();
    EXPECT_EQ(with_bad.image(), draw().image());
}

TEST_F(HouseholdDrawing, WiresStayOnTheirRowsAndColumnsWithDotsWhereThreeMeet) {
    lab.wires = {test::household_wire(1, {{2, 2}, {8, 2}, {8, 6}}, rgb(0, 0, 255)),
                 test::household_wire(2, {{8, 6}, {3, 6}}, rgb(0, 0, 255))};
    const Point a = at(2, 2), b = at(8, 2), c = at(8, 6);
    const Canvas w = draw();
    const Colour blue = rgb(0, 0, 255);
    // A row piece covers rows y - 1 and y along its length, and nothing above or below.
    EXPECT_EQ(count(w, a.x + 1, a.y - 1, b.x - 1, a.y + 1, blue), 2 * (b.x - a.x - 2));
    EXPECT_EQ(count(w, a.x, a.y - 2, b.x - 2, a.y - 1, blue), 0);
    EXPECT_EQ(count(w, a.x, a.y + 1, b.x - 2, a.y + 2, blue), 0);
    // A column piece covers columns x - 1 and x.
    EXPECT_EQ(count(w, b.x - 1, b.y + 2, b.x + 1, c.y - 2, blue), 2 * (c.y - b.y - 4));
    // The piece drawn right to left is on its row too.
    EXPECT_EQ(count(w, at(3, 6).x + 2, c.y - 1, c.x - 2, c.y + 1, blue), 2 * (c.x - at(3, 6).x - 4));
    EXPECT_EQ(count(w, at(3, 6).x, c.y - 2, c.x - 2, c.y - 1, blue), 0);

    // A dot where a junction has three members.
    Junction j;
    j.point = {8, 6};
    j.ending_wires = {1};
    j.starting_wires = {2};
    j.terminals = {"电灯1∧"};
    j.dot = 1;
    lab.junctions = {j};
    EXPECT_EQ(draw().pixel(c.x + 1, c.y + 1), 0);
    lab.junctions[0].dot = 0;
    EXPECT_EQ(draw().pixel(c.x + 1, c.y + 1), kWhite);

    // A wire being drawn is not on the board yet; the dot its start will
    // make when it is laid is shown with it.
    lab.junctions.clear();
    ui.wire_drawing = true;
    ui.wire_in_progress = test::household_wire(3, {{8, 6}, {8, 9}});
    ui.wire_start_dot = true;
    EXPECT_EQ(draw().pixel(c.x + 1, c.y + 1), 0);
    ui.wire_start_dot = false;
    EXPECT_EQ(draw().pixel(c.x + 1, c.y + 1), kWhite);
}

TEST_F(HouseholdDrawing, DraggedThingsShowOnlyAtTheDragPosition) {
    lab.components = {household_part(KindId::Switch, "开关1", 5, 2, 2)};
    lab.selected = 1;
    const Point s = at(2, 2);
    const Canvas still = draw();
    EXPECT_FALSE(all_white(still, s.x, s.y, s.x + 60, s.y + 60));
    ui.grab.component = 1;
    ui.grab.moved = true;
    ui.grab.drag = {300, 300};
    const Canvas dragged = draw();
    EXPECT_TRUE(all_white(dragged, s.x + 5, s.y + 5, s.x + 55, s.y + 55));
    EXPECT_EQ(dragged.image().copy(300, 300, 60, 60), still.image().copy(s.x, s.y, 60, 60));

    // A held arrow or note is previewed at its drag position only; the other
    // one stays in place.
    lab.components.clear();
    lab.selected = 0;
    Annotation note;
    note.text = "abc";
    note.x = 10, note.y = 10, note.width = 40, note.height = 20;
    lab.annotations = {note};
    lab.arrows = {Arrow{0, 0, 15, 3, 200, 200, 60, 0}};
    struct Held {
        const char* what;
        int SelectGrab::*index;
        int x1, y1, x2, y2;  // where the held item shows at (100, 400)
    };
    for (const Held& held : {Held{"arrow", &SelectGrab::arrow, 100, 395, 160, 405},
                             Held{"note", &SelectGrab::annotation, 100, 400, 140, 420}}) {
        SCOPED_TRACE(held.what);
        ui = {};
        ui.grab.*held.index = 1;
        ui.grab.moved = true;
        ui.grab.drag = {100, 400};
        const Canvas c = draw();
        const bool note_held = held.index == &SelectGrab::annotation;
        EXPECT_EQ(all_white(c, grid.origin_x + 10, grid.origin_y + 10, grid.origin_x + 60, grid.origin_y + 30), note_held);
        EXPECT_EQ(all_white(c, grid.origin_x + 200, grid.origin_y + 195, grid.origin_x + 260, grid.origin_y + 205),
                  !note_held);
        EXPECT_FALSE(all_white(c, held.x1, held.y1, held.x2, held.y2));
    }
}

TEST_F(HouseholdDrawing, TheBoardScrollMovesEverythingButTheGrid) {
    lab.components = {household_part(KindId::Switch, "开关1", 5, 2, 2)};
    const Canvas still = draw();
    ui.scroll_offset = {30, 30};
    const Canvas moved = draw();
    const Point s = at(2, 2);
    EXPECT_EQ(moved.image().copy(s.x + 30 + 5, s.y + 30 + 5, 50, 50), still.image().copy(s.x + 5, s.y + 5, 50, 50));
    // The grid's first line stays where it was.
    EXPECT_EQ(moved.image().copy(40, 41, 60, 1), still.image().copy(40, 41, 60, 1));
}

TEST_F(HouseholdDrawing, PresentsOnceAndKeepsTheEditorOnTop) {
    struct Window : HouseholdRenderView {
        void present(const Canvas& c) override {
            ++presented;
            EXPECT_EQ(c.width(), 621);
        }
        void raise_note_editor() override {
            EXPECT_EQ(presented, 1);
            ++editor;
        }
        int presented = 0, editor = 0;
    } window;
    Canvas back(621, 502);
    redraw_household_board(back, lab, grid, ui, {}, pictures(), window);
    EXPECT_EQ(window.presented, 1);
    EXPECT_EQ(window.editor, 1);
}

}  // namespace
}  // namespace vt
