// The select tool over everything it can hold: what a press picks up, what
// the moves drag and what follows, what the release drops, and that every
// drag is one step of the history.
#include <gtest/gtest.h>

#include <functional>

#include "apparatus/canvas/hit_tests.h"
#include "apparatus/canvas/wire_path.h"
#include "apparatus/select_lab.h"
#include "catalogue/defaults.h"

namespace vt::testing_support {
namespace {

class SelectTool : public SelectLab {
protected:
    Wire& wire_at(int i) { return lab.wires.at(static_cast<std::size_t>(i - 1)); }
    // A click that marks a wire, so that the next press can take it.
    void mark_wire(int i) {
        lab.current_tool = TOOL_SELECT;
        const Point p = wire_at(i).points[wire_at(i).points.size() / 2];
        click(p.x, p.y);
        ASSERT_EQ(gesture.held.wire, i);
    }
};

// Each thing the select tool can hold, pressed, moved a few times and let go.
struct Holdable {
    const char* what;
    std::function<void()> prepare;  // clicks that come first (may be empty)
    std::function<Point()> grip;
    Point offset;
    std::function<void(const ApparatusLab& before)> check;
};

TEST_F(SelectTool, EveryHoldableThingFollowsTheDragAndIsOneStepOfTheHistory) {
    const ApparatusLab base = lab;
    const std::vector<Holdable> table = {
        {"pen drawing", {}, [] { return Point{750, 400}; }, {30, 40},
         [this](const ApparatusLab& before) {
             // Both strokes of the drawing move, not only the one hit.
             const auto& strokes = lab.pen_drawings[0].strokes;
             EXPECT_EQ(strokes[0].points, (std::vector<Point>{{730, 440}, {830, 440}}));
             EXPECT_EQ(strokes[1].points, (std::vector<Point>{{730, 480}, {830, 500}}));
             EXPECT_EQ(lab.wires, before.wires);
         }},
        {"arrow", {}, [] { return Point{775, 621}; }, {-50, 30},
         [this](const ApparatusLab&) {
             EXPECT_EQ(lab.arrows[0].start_x, 650);
             EXPECT_EQ(lab.arrows[0].start_y, 650);
             EXPECT_EQ(lab.arrows[0].dx, 150);
         }},
        {"note", {}, [] { return Point{760, 540}; }, {20, -100},
         [this](const ApparatusLab&) {
             EXPECT_EQ(lab.annotations[0].x, 720);
             EXPECT_EQ(lab.annotations[0].y, 420);
         }},
        {"lamp with its wires", {}, [this] { return on_body(lamp, 75, 50); }, {60, 30},
         [this](const ApparatusLab& before) {
             const Component& was = before.components[3];
             EXPECT_EQ(comp(lamp).x, was.x + 60);
             EXPECT_EQ(comp(lamp).y, was.y + 30);
             // The ends on the lamp follow fully, the far ends stay.
             EXPECT_EQ(wire_at(3).points.front(), before.wires[2].points.front());
             EXPECT_EQ(wire_at(3).points.back(), terminal(lamp, "∧"));
             EXPECT_EQ(wire_at(4).points.front(), terminal(lamp, "∨"));
             EXPECT_EQ(wire_at(4).points.back(), before.wires[3].points.back());
             // Solved again, it still lights with the same current.
             analyse_apparatus_circuit(lab);
             EXPECT_GE(comp(lamp).state_a, 1);
             EXPECT_NEAR(comp(lamp).current, was.current, 1e-9);
         }},
        {"rheostat slider", {}, [this] { return on_body(rheostat, 104, 7); }, {30, 0},
         [this](const ApparatusLab& before) {
             EXPECT_EQ(comp(rheostat).state_a, 80);
             EXPECT_EQ(comp(rheostat).x, before.components[2].x);
             // More of the coil in the loop: the ammeter reads less.
             EXPECT_LT(comp(ammeter).current, before.components[1].current - 0.01);
             EXPECT_EQ(ui.panel_shows.back(), rheostat);
         }},
        {"test-stand clip with its hanging wire", {}, [this] { return on_body(stand, 120, 4); },
         {-40, 25},
         [this](const ApparatusLab& before) {
             EXPECT_EQ(comp(stand).state_a, 66);
             EXPECT_EQ(comp(stand).y, before.components[5].y);  // clips move along the rail only
             EXPECT_DOUBLE_EQ(comp(stand).rated_voltage, test_stand_length_from_clips(66, 428));
             std::vector<Point> moved = before.wires[4].points;
             for (Point& p : moved) p.x -= 40;
             EXPECT_EQ(wire_at(5).points, moved);
         }},
        {"multimeter", {}, [this] { return on_body(meter, 70, 100); }, {-100, 50},
         [this](const ApparatusLab&) {
             const Component& m = comp(meter);
             EXPECT_EQ(m.ints, (std::array<int, 4>{m.x - 1, m.y + 348, m.x + 77, m.y + 348}));
         }},
        {"wire held at an inner point", [this] { mark_wire(4); },
         [this] { return wire_at(4).points[40]; }, {25, -35},
         [this](const ApparatusLab& before) {
             EXPECT_EQ(wire_at(4).points.front(), before.wires[3].points.front());
             EXPECT_EQ(wire_at(4).points.back(), before.wires[3].points.back());
             EXPECT_NE(wire_at(4).points, before.wires[3].points);
             EXPECT_EQ(gesture.held.wire, 0);  // a bent wire is let go
         }},
        {"free wire end dropped on a terminal", [this] { mark_wire(6); },
         [] { return Point{1000, 700}; }, {-384, -255},
         [this](const ApparatusLab&) {
             // Dropped on the rheostat's right slider post.
             EXPECT_EQ(wire_at(6).end, comp(rheostat).name + "右∧");
             EXPECT_EQ(wire_at(6).points.back(), terminal(rheostat, "右∧"));
             EXPECT_EQ(ui.panel_shows.back(), rheostat);
         }},
        {"the whole lab", {}, [] { return Point{1060, 30}; }, {15, -10},
         [this](const ApparatusLab& before) {
             for (std::size_t i = 0; i < before.components.size(); ++i) {
                 EXPECT_EQ(lab.components[i].x, before.components[i].x + 15);
                 EXPECT_EQ(lab.components[i].y, before.components[i].y - 10);
             }
             EXPECT_EQ(lab.wires[0].points[7], (Point{before.wires[0].points[7].x + 15, before.wires[0].points[7].y - 10}));
             EXPECT_EQ(lab.annotations[0].x, 715);
             EXPECT_EQ(lab.arrows[0].start_y, 610);
             EXPECT_EQ(lab.pen_drawings[0].strokes[1].points[1], (Point{815, 450}));
             const auto& tips = comp(meter).ints;
             const auto& was = before.components[6].ints;
             EXPECT_EQ(tips, (std::array<int, 4>{was[0] + 15, was[1] - 10, was[2] + 15, was[3] - 10}));
         }},
    };

    for (const Holdable& row : table) {
        SCOPED_TRACE(row.what);
        lab = base;
        gesture = {};
        if (row.prepare) row.prepare();
        const ApparatusLab before = lab;
        const std::string text_before = text();
        const int snaps = snapshots();
        const Point p = row.grip();
        const Point o = row.offset;
        // Out, back to the start, and out again: only the last offset counts.
        drag(p, {{p.x + o.x / 3, p.y + o.y / 3}, {p.x, p.y}, {p.x + o.x / 2, p.y + o.y / 2}, {p.x + o.x, p.y + o.y}});
        row.check(before);
        EXPECT_EQ(snapshots(), snaps + 1);
        EXPECT_FALSE(gesture.button_down);
        EXPECT_EQ(gesture.held.component + gesture.held.rheostat_slider + gesture.held.clip_1 +
                      gesture.held.clip_2 + gesture.held.wire_end + gesture.held.wire_point,
                  0);
        EXPECT_FALSE(gesture.held.drawing.holds_something());
        // One undo step puts the lab back as it was before the drag.
        undo();
        EXPECT_EQ(text(), text_before);
    }
}

TEST_F(SelectTool, ADragThatEndsWhereItBeganChangesNothingAndTakesNoSnapshot) {
    const std::string before = text();
    const int snaps = snapshots();
    const std::vector<Point> grips = {
        {750, 400}, {775, 621}, {760, 540}, on_body(lamp, 75, 50), on_body(rheostat, 104, 7),
        on_body(stand, 120, 4), on_body(meter, 70, 100), {1060, 30}};
    for (Point p : grips) {
        drag(p, {{p.x + 40, p.y + 33}, {p.x - 7, p.y + 2}, p});
        EXPECT_EQ(text(), before) << p.x << "," << p.y;
        EXPECT_EQ(snapshots(), snaps) << p.x << "," << p.y;
    }
}

TEST_F(SelectTool, ASliderDragIsOneUndoAndNoLaterReleaseTakesAStraySnapshot) {
    const int snaps = snapshots();
    const Point slider = on_body(rheostat, 104, 7);
    drag(slider, {{slider.x + 10, slider.y}, {slider.x + 300, slider.y}});
    EXPECT_EQ(comp(rheostat).state_a, 100);  // never past the end
    drag({slider.x + 50, slider.y}, {{slider.x - 400, slider.y}});
    EXPECT_EQ(comp(rheostat).state_a, 0);
    EXPECT_EQ(snapshots(), snaps + 2);
    // A plain click somewhere, a note dragged nowhere: nothing more.
    click(1060, 30);
    drag({760, 540}, {{760, 540}});
    EXPECT_EQ(snapshots(), snaps + 2);
    undo();
    EXPECT_EQ(comp(rheostat).state_a, 100);
}

TEST_F(SelectTool, TheTopMostComponentIsPickedAndItsSliderOnlyInsideTheSliderBox) {
    // A second rheostat over the first: the later one wins.
    const int second = place(KindId::Rheostat, 530, 480);
    lab.current_tool = TOOL_SELECT;
    const Point body = on_body(second, 180, 60);
    ASSERT_TRUE(hit_test_component_body(lab.components, rheostat, body.x, body.y));
    const Point was{comp(second).x, comp(second).y};
    drag(body, {{body.x + 5, body.y + 6}});
    EXPECT_EQ(comp(second).x, was.x + 5);
    EXPECT_EQ(comp(second).y, was.y + 6);
    EXPECT_EQ(lab.selected, second);
    EXPECT_EQ(comp(rheostat).x, 416);
    // On its slider box only the slider moves.
    const int x = comp(second).x, y = comp(second).y;
    drag(on_body(second, 50 + 41, 0), {{comp(second).x + 50 + 41 + 7, y}});
    EXPECT_EQ(comp(second).state_a, 57);
    EXPECT_EQ(comp(second).x, x);
    // Just beside it, the body.
    drag(on_body(second, 57 + 70, 0), {{x + 57 + 70 + 7, y}});
    EXPECT_EQ(comp(second).state_a, 57);
    EXPECT_EQ(comp(second).x, x + 7);
}

TEST_F(SelectTool, AWireIsMarkedByTheFirstPressAndTakenByTheSecond) {
    Wire& w = wire_at(6);  // hangs loose from clip 2, free end at (1000, 700)
    const std::vector<Point> path = w.points;
    // Not held yet: a press on its free end only marks it.
    drag({1000, 700}, {{980, 650}});
    EXPECT_EQ(wire_at(6).points, path);
    EXPECT_EQ(gesture.held.wire, 6);
    // Now it is taken by that end.
    drag({1000, 700}, {{980, 650}});
    EXPECT_EQ(wire_at(6).points.back(), (Point{980, 650}));
    EXPECT_EQ(wire_at(6).points.front(), path.front());
    EXPECT_EQ(gesture.held.wire, 0);

    // An inner point: 12 px aside takes nothing, 10 px aside holds it there.
    mark_wire(6);
    const Point inner = wire_at(6).points[20];
    const auto& pts = wire_at(6).points;
    bool clear_at_12 = std::none_of(pts.begin(), pts.end(), [&](Point p) {
        return std::abs(p.x - inner.x) <= 10 && std::abs(p.y - (inner.y + 12)) <= 10 && p != inner;
    });
    if (clear_at_12) {
        press(inner.x, inner.y + 12);
        EXPECT_EQ(gesture.held.wire_point, 0);
        release(inner.x, inner.y + 12);
    }
    mark_wire(6);
    press(inner.x, inner.y + 10);
    EXPECT_GE(gesture.held.wire_point, 1);
    release(inner.x, inner.y + 10);
    EXPECT_EQ(gesture.held.wire, 6);  // held but not bent: still the wire tried first
}

TEST_F(SelectTool, APressOnTheAttachedEndOfADanglingHeldWireTakesItAway) {
    mark_wire(5);
    const std::string name = wire_at(5).start;
    const int snaps = snapshots();
    const Point end = wire_at(5).points.front();  // on clip 1's terminal
    press(end.x, end.y);
    EXPECT_EQ(lab.wires.size(), 5u);
    EXPECT_EQ(snapshots(), snaps + 1);
    release(end.x, end.y);
    EXPECT_EQ(std::count_if(lab.wires.begin(), lab.wires.end(), [&](const Wire& w) { return w.start == name; }), 0);
    undo();
    EXPECT_EQ(lab.wires.size(), 6u);
}

TEST_F(SelectTool, AnAttachedEndTakenOffOpensTheCircuitAndDroppedBackClosesIt) {
    mark_wire(1);
    const Point start = wire_at(1).points.front();  // on the supply's "∧"
    const int snaps = snapshots();
    press(start.x, start.y);
    EXPECT_EQ(wire_at(1).start, "");
    EXPECT_EQ(comp(lamp).state_a, 0);  // solved at once: the loop is open
    move(start.x + 60, start.y + 80);
    release(start.x + 60, start.y + 80);
    EXPECT_EQ(wire_at(1).start, "");
    EXPECT_EQ(snapshots(), snaps + 1);

    mark_wire(1);
    const Point loose = wire_at(1).points.front();
    drag(loose, {{start.x + 3, start.y + 2}});
    EXPECT_EQ(wire_at(1).start, comp(supply).name + "∧");
    EXPECT_EQ(wire_at(1).points.front(), terminal(supply, "∧"));
    EXPECT_GE(comp(lamp).state_a, 1);
    EXPECT_EQ(snapshots(), snaps + 2);
}

// ---- dropping a wire end ------------------------------------------------------------------

TEST_F(SelectTool, WireEndDropRules) {
    const ApparatusLab base = lab;
    // A voltmeter at the right, its high range wired; a short loose wire.
    struct Case {
        const char* what;
        std::function<Point()> target;  // where the end is let go
        std::function<void()> check;
    };
    // The wire moved is wire 6 (clip 2 to a free end); its free end is dragged.
    const std::vector<Case> cases = {
        {"its own terminal: the wire goes", [this] { return terminal(stand, "∨"); },
         [this] { EXPECT_EQ(lab.wires.size(), 5u); }},
        {"a terminal already joined to its fixed end: the wire goes",
         [this] {
             // A second wire from clip 2 to the resistor first.
             wire(terminal(stand, "∨"), terminal(resistor, "∨"), {{500, 600}});
             mark_wire(6);
             return terminal(resistor, "∨");
         },
         [this] {
             EXPECT_EQ(lab.wires.size(), 6u);
             EXPECT_EQ(lab.wires.back().end, comp(resistor).name + "∨");
         }},
        {"the high range of a meter whose low range is wired: pulled back out",
         [this] { return terminal(ammeter, "∧", 2); },
         [this] {
             // The low range is in use by wire 1: refused, pulled back out.
             EXPECT_EQ(wire_at(6).end, "");
             for (Point p : wire_at(6).points)
                 EXPECT_FALSE(std::abs(p.x - (comp(ammeter).x + 97)) <= 80 &&
                              std::abs(p.y - (comp(ammeter).y + 131)) <= 80);
             EXPECT_EQ(comp(ammeter).state_a, 1);
         }},
        {"an empty range terminal of a free meter", [this] {
             const int v = place(KindId::DualVoltmeter, 780, 250);
             lab.current_tool = TOOL_SELECT;
             mark_wire(6);
             return terminal(v, "∧", 1);
         },
         [this] {
             const Component& v = lab.components.back();
             EXPECT_EQ(wire_at(6).end, v.name + "∧");
             EXPECT_EQ(v.state_a, 1);
             EXPECT_DOUBLE_EQ(v.rated_voltage, 3.0);
         }},
        {"10 px from the black probe's tip: cut back, message",
         [this] {
             const auto& m = comp(meter).ints;
             return Point{m[2] + 10, m[3] - 10};
         },
         [this] {
             const auto& m = comp(meter).ints;
             ASSERT_EQ(ui.messages.size(), 1u);
             EXPECT_EQ(ui.messages[0].second, "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。");
             EXPECT_EQ(wire_at(6).end, "");
             for (Point p : wire_at(6).points)
                 EXPECT_FALSE(std::abs(p.x - m[2]) <= 30 && std::abs(p.y - m[3]) <= 30);
         }},
        {"empty space: stays loose where it was let go", [] { return Point{1050, 560}; },
         [this] {
             EXPECT_EQ(wire_at(6).end, "");
             EXPECT_EQ(wire_at(6).points.back(), (Point{1050, 560}));
         }},
        {"short loose wires anywhere go; 70 px stays",
         [this] {
             lab.wires.push_back(Wire{0, {{10, 700}, {79, 769}}, 0, "", ""});   // 69 by 69: goes
             lab.wires.push_back(Wire{0, {{10, 600}, {80, 610}}, 0, "", ""});   // 70 wide: stays
             return Point{1050, 560};
         },
         [this] {
             ASSERT_EQ(lab.wires.size(), 7u);
             EXPECT_EQ(lab.wires.back().points.back(), (Point{80, 610}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lab = base;
        gesture = {};
        ui.messages.clear();
        mark_wire(6);
        const Point to = c.target();
        ASSERT_EQ(gesture.held.wire, 6);
        const int snaps = snapshots();
        drag({1000, 700}, {{900, 650}, to});
        c.check();
        EXPECT_EQ(snapshots(), snaps + 1);
        EXPECT_EQ(gesture.held.wire, 0);
        EXPECT_FALSE(gesture.held.wire_end);
    }
}

TEST_F(SelectTool, AWireWhoseFixedEndIsAProbeGoesWhenItsOtherEndFallsOnEmptySpace) {
    // The red probe laid on the free end of the wire hanging from clip 2.
    lab.wires[5].end = "多用表1∧";
    comp(meter).ints[0] = 1000;
    comp(meter).ints[1] = 700;
    mark_wire(6);
    const Point start = wire_at(6).points.front();
    press(start.x, start.y);  // takes clip 2's end off
    ASSERT_TRUE(gesture.held.wire_end);
    move(start.x - 200, start.y - 300);
    release(start.x - 200, start.y - 300);
    EXPECT_EQ(lab.wires.size(), 5u);
}

TEST_F(SelectTool, AWireCutBackToNothingIsRemovedNotLeftWithoutPoints) {
    // A short wire from the voltmeter's common terminal whose whole path lies
    // within the cut square of its busy high range.
    const int v = place(KindId::DualVoltmeter, 780, 250);
    lab.current_tool = TOOL_SELECT;
    comp(v).state_a = 1;  // the low range in use
    const Point common = terminal(v, "∨", 0);
    const Point high = terminal(v, "∧", 2);
    lab.wires.push_back(Wire{0, {common, {common.x + 30, common.y + 60}, {high.x, high.y + 40}}, 0,
                             comp(v).name + "∨", ""});
    const int i = static_cast<int>(lab.wires.size());
    mark_wire(i);
    drag({high.x, high.y + 40}, {high});
    for (const Wire& w : lab.wires) EXPECT_FALSE(w.points.empty() && !is_probe_contact(w));
    EXPECT_EQ(lab.wires.size(), 6u);
}

// ---- the held wire never outlives its wire ----------------------------------------------

TEST_F(SelectTool, TheMarkedWireFollowsItsWireOrIsForgottenWhenTheWireListChanges) {
    struct Change {
        const char* what;
        std::function<void()> act;
        int held_after;  // what gesture.held.wire names afterwards
    };
    const ApparatusLab base = lab;
    const std::vector<Change> changes = {
        {"an earlier wire deleted", [this] {
             lab.current_tool = TOOL_DELETE;
             const Point p = wire_at(2).points[30];
             click(p.x, p.y);
         }, 5},
        {"the marked wire deleted", [this] {
             lab.current_tool = TOOL_DELETE;
             const Point p = wire_at(6).points[30];
             click(p.x, p.y);
         }, 0},
        {"a component deleted with an earlier wire", [this] {
             lab.current_tool = TOOL_DELETE;
             const Point p = on_body(lamp, 75, 50);
             click(p.x, p.y);
         }, 4},
        {"every wire cleared by the delete tool's double click", [this] {
             lab.current_tool = TOOL_DELETE;
             gesture.delete_press_hit = false;
             on_apparatus_front_canvas_double_clicked(canvas, 1060, 30);
         }, 0},
        {"a probe put down and letting go of earlier contacts", [this] {
             lab.wires.insert(lab.wires.begin(), Wire{0, {}, 0, "多用表1∧", comp(resistor).name + "∧"});
             gesture.held.wire = 7;
             gesture.probe.probe = 1;
             press(1060, 30);
             release(1060, 30);
         }, 6},
        {"undo", [this] {
             undo();
             gesture.drop_lab_items();  // what the application's undo does with the gesture state
         }, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        lab = base;
        gesture = {};
        mark_wire(6);
        const Wire marked = wire_at(6);
        c.act();
        EXPECT_EQ(gesture.held.wire, c.held_after);
        if (c.held_after > 0) {
            EXPECT_EQ(wire_at(c.held_after).points, marked.points);
        }
        // The next press near the marked wire's old free end never takes
        // another wire by its end.
        lab.current_tool = TOOL_SELECT;
        press(1000, 700);
        if (gesture.held.wire_end) {
            EXPECT_EQ(wire_at(gesture.held.wire).points, marked.points);
        }
        release(1000, 700);
    }
}

// ---- bending and stretching with few points -------------------------------------------------

TEST_F(SelectTool, DragsOfWiresWithFewPointsKeepTheirEnds) {
    lab = ApparatusLab{};
    // One point: it is the attached end as well, and stays.
    lab.wires = {Wire{0, {{100, 100}}, 0, "", "电源1∧"}};
    gesture.held.wire = 1;
    press(100, 100);
    ASSERT_TRUE(gesture.held.wire_end);
    move(150, 150);
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{100, 100}}));
    release(150, 150);

    // Two points: the free one follows, the attached one stays.
    lab.wires = {Wire{0, {{200, 100}, {300, 100}}, 0, "", "电源1∧"}};
    gesture.held.wire = 1;
    drag({200, 100}, {{180, 60}});
    EXPECT_EQ(lab.wires[0].points.front(), (Point{180, 60}));
    EXPECT_EQ(lab.wires[0].points.back(), (Point{300, 100}));

    // Held at the last-but-one point: that point follows fully, both ends stay.
    lab.wires = {Wire{0, {{100, 300}, {200, 300}, {400, 300}}, 0, "电源1∨", "电源1∧"}};
    gesture.held.wire = 1;
    press(200, 305);
    ASSERT_EQ(gesture.held.wire_point, 2);
    move(230, 345);
    const auto& pts = lab.wires[0].points;
    EXPECT_EQ(pts.front(), (Point{100, 300}));
    EXPECT_EQ(pts.back(), (Point{400, 300}));
    EXPECT_NE(std::find(pts.begin(), pts.end(), Point{230, 340}), pts.end());
    release(230, 345);
}

}  // namespace
}  // namespace vt::testing_support
