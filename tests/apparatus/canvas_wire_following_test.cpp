// Wires and probes following a moved terminal: which wires are collected at a
// terminal, how they stretch or move whole, and how probes resting on the
// terminal are lifted off with their wires.
#include <gtest/gtest.h>

#include <algorithm>

#include "apparatus/canvas/wire_path.h"
#include "apparatus/canvas_fixture.h"

namespace vt {
namespace {

using testing_support::CanvasFixture;

Wire make_wire(const std::string& start, const std::string& end, std::vector<Point> points = {{0, 0}, {50, 0}}) {
    Wire w;
    w.points = std::move(points);
    w.start = start;
    w.end = end;
    return w;
}

std::vector<int> indices(const std::vector<HeldWireCopy>& list) {
    std::vector<int> out;
    for (const auto& c : list) out.push_back(c.wire_index);
    return out;
}

class WireFollowing : public CanvasFixture {
protected:
    // A test stand and a multimeter whose two tips lie on one point.
    void add_stand_and_multimeter() {
        Component stand;
        stand.name = "电阻测试1";
        stand.kind = KindId::TestStand;
        lab.components.push_back(stand);
        Component m;
        m.name = "多用表1";
        m.kind = KindId::Multimeter;
        m.ints = {400, 300, 400, 300};
        lab.components.push_back(m);
    }
    const std::array<int, 4>& tips() { return comp(2).ints; }
};

TEST_F(WireFollowing, CollectsTheWiresAtATerminalByTheStateOfTheirOtherEnd) {
    const std::string t = "电阻测试1∧";
    lab.wires = {
        make_wire(t, "电源1∧"),          // 1 from
        make_wire("电源1∨", t),          // 2 to
        make_wire(t, ""),                // 3 loose
        make_wire("", t),                // 4 loose
        make_wire("电阻测试1∨", "电源1∧"),  // 5 another terminal
        make_wire(t, "多用表1∧", {}),     // 6 probe contact: skipped
        make_wire("多用表1∨", t, {}),     // 7 probe contact: skipped
        make_wire(t, t),                 // 8 both ends here: from
    };
    std::vector<HeldWireCopy> from{{99, {}, "", ""}}, to, loose;
    collect_wires_at_terminal(lab.wires, t, from, to, loose);
    EXPECT_EQ(indices(from), (std::vector<int>{1, 8}));
    EXPECT_EQ(indices(to), (std::vector<int>{2}));
    EXPECT_EQ(indices(loose), (std::vector<int>{3, 4}));
    EXPECT_EQ(from[0].points, lab.wires[0].points);
    EXPECT_EQ(from[0].end, "电源1∧");
}

TEST_F(WireFollowing, LooseWiresMoveWholeAndTheOthersStretchFromTheirPressCopies) {
    const std::string t = "电阻测试1∨";
    lab.wires = {
        make_wire(t, "", {{100, 100}, {100, 150}, {130, 190}}),
        make_wire(t, "电源1∧", {{100, 100}, {200, 160}, {300, 100}}),
        make_wire("电源1∨", t, {{300, 100}, {200, 160}, {100, 100}}),
        make_wire(t, "电源1∧", {{100, 100}}),  // a single point cannot stretch
    };
    const std::vector<Wire> before = lab.wires;
    collect_wires_at_terminal(lab.wires, t, gesture.held.wires_from, gesture.held.wires_to,
                              gesture.held.wires_loose);
    // Two moves of one drag: the second starts again from the copies.
    shift_attached_wire_points(canvas, 3, 3);
    shift_attached_wire_points(canvas, -7, 5);
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{93, 105}, {93, 155}, {123, 195}}));
    // The moved end follows fully, the far end stays, the middle takes half
    // the offset rounded down (-3.5 becomes -4).
    const auto& from = lab.wires[1].points;
    EXPECT_EQ(from.front(), (Point{93, 105}));
    EXPECT_EQ(from.back(), (Point{300, 100}));
    EXPECT_NE(std::find(from.begin(), from.end(), Point{196, 162}), from.end());
    const auto& to = lab.wires[2].points;
    EXPECT_EQ(to.front(), (Point{300, 100}));
    EXPECT_EQ(to.back(), (Point{93, 105}));
    EXPECT_NE(std::find(to.begin(), to.end(), Point{196, 162}), to.end());
    EXPECT_EQ(lab.wires[3].points, (std::vector<Point>{{100, 100}}));

    // Back to no offset: the press-time paths exactly as they were, so a
    // drag that ends where it began leaves the lab unchanged.
    shift_attached_wire_points(canvas, 0, 0);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(lab.wires[i].points, before[i].points) << i;
}

TEST_F(WireFollowing, ProbesOnTheMovedTerminalAreLiftedOnceAndLoseAllTheirWires) {
    add_stand_and_multimeter();
    const std::string t = "电阻测试1∧";
    lab.wires = {
        make_wire("多用表1∧", t, {}),                    // 1 red probe on the clip
        make_wire(t, "", {{10, 10}, {60, 10}}),          // 2 free wire at the clip
        make_wire(t, "多用表1∨", {}),                    // 3 black probe on the clip
        make_wire("多用表1∨", "电源1∧", {}),              // 4 black probe elsewhere: goes too
        make_wire("电源1∨", t, {{200, 50}, {20, 10}}),    // 5 wire ending at the clip
        make_wire("多用表1∧", "电阻测试1∨", {}),          // 6 red probe on the other clip: goes too
    };
    gesture.held.wire = 5;
    collect_wires_at_terminal(lab.wires, t, gesture.held.wires_from, gesture.held.wires_to,
                              gesture.held.wires_loose);
    gesture.held.first_move = true;
    update_probe_wires_for_moved_terminal(canvas, t, 10);

    // The red probe's wire met first finds the tips together and spreads
    // them; the black one then finds them apart and lifts its own probe.
    EXPECT_EQ(tips(), (std::array<int, 4>{420, 280, 380, 260}));
    ASSERT_EQ(lab.wires.size(), 2u);
    EXPECT_EQ(lab.wires[0].start, t);
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{20, 10}, {70, 10}}));
    EXPECT_EQ(lab.wires[1].start, "电源1∨");
    EXPECT_EQ(lab.wires[1].points.back(), (Point{30, 10}));
    EXPECT_EQ(indices(gesture.held.wires_loose), (std::vector<int>{1}));
    EXPECT_EQ(indices(gesture.held.wires_to), (std::vector<int>{2}));
    EXPECT_EQ(gesture.held.wire, 2);
    EXPECT_FALSE(gesture.held.first_move);

    // The next move of the same drag only shifts.
    update_probe_wires_for_moved_terminal(canvas, t, -5);
    EXPECT_EQ(tips(), (std::array<int, 4>{420, 280, 380, 260}));
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{5, 10}, {55, 10}}));
    EXPECT_EQ(lab.wires[1].points.back(), (Point{15, 10}));
}

TEST_F(WireFollowing, ACopyWhoseWireWentMovesNothing) {
    add_stand_and_multimeter();
    comp(2).ints = {400, 300, 500, 300};
    lab.wires = {make_wire("多用表1∧", "电阻测试1∧", {}), make_wire("电源1∨", "电源1∧", {{0, 0}, {9, 9}})};
    // A copy naming a wire that the rebuild removes (and one out of range).
    gesture.held.wires_loose = {{1, {{70, 70}}, "多用表1∧", ""}, {7, {{80, 80}}, "电源1∨", ""}};
    gesture.held.wire = 1;
    gesture.held.wire_end = true;
    int red = 0, black = 0;
    mark_probe_on_wire(canvas, 1, red, black);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(tips(), (std::array<int, 4>{400, 280, 500, 300}));
    rebuild_probe_wires(canvas, red, black);
    ASSERT_EQ(lab.wires.size(), 1u);
    EXPECT_EQ(indices(gesture.held.wires_loose), (std::vector<int>{0, 0}));
    EXPECT_EQ(gesture.held.wire, 0);
    EXPECT_FALSE(gesture.held.wire_end);
    shift_attached_wire_points(canvas, 5, 5);
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{0, 0}, {9, 9}}));
}

TEST_F(WireFollowing, BothClipsOfAStandMovedByANewLengthTakeTheirWires) {
    add_stand_and_multimeter();
    lab.wires = {
        make_wire("电阻测试1∧", "电源1∧", {{120, 20}, {120, 200}}),
        make_wire("电源1∨", "电阻测试1∨", {{300, 200}, {450, 20}}),
        make_wire("电阻测试1∧", "电阻测试1∨", {{120, 20}, {450, 20}}),  // from clip to clip
        make_wire("多用表1∨", "电阻测试1∨", {}),
    };
    follow_moved_test_stand_clips(canvas, 1, -30, 40);
    ASSERT_EQ(lab.wires.size(), 3u);
    EXPECT_EQ(lab.wires[0].points.front(), (Point{90, 20}));
    EXPECT_EQ(lab.wires[0].points.back(), (Point{120, 200}));
    EXPECT_EQ(lab.wires[1].points.front(), (Point{300, 200}));
    EXPECT_EQ(lab.wires[1].points.back(), (Point{490, 20}));
    EXPECT_EQ(lab.wires[2].points.front(), (Point{90, 20}));
    EXPECT_EQ(lab.wires[2].points.back(), (Point{490, 20}));
    EXPECT_EQ(tips(), (std::array<int, 4>{420, 280, 380, 280}));
    // Nothing is left for a later move to start from.
    EXPECT_TRUE(gesture.held.wires_from.empty());
    EXPECT_TRUE(gesture.held.wires_to.empty());
    EXPECT_TRUE(gesture.held.wires_loose.empty());

    // An unchanged clip keeps its wires; a bad index changes nothing.
    const std::vector<Wire> now = lab.wires;
    follow_moved_test_stand_clips(canvas, 1, 0, 0);
    follow_moved_test_stand_clips(canvas, 9, 10, 10);
    EXPECT_EQ(lab.wires, now);
}

// A wire from a clip to a point far off the work area (as a file may hold
// one) stretches into a bounded number of points, however far the point.
TEST_F(WireFollowing, AFarPointDoesNotResampleAWireIntoMillionsOfPoints) {
    add_stand_and_multimeter();
    lab.wires = {make_wire("电阻测试1∧", "电源1∧", {{120, 20}, {100000, -100000}}),
                 make_wire("电阻测试1∨", "电源1∨", {{450, 20}, {1000000000, 20}})};
    follow_moved_test_stand_clips(canvas, 1, -30, 40);
    ASSERT_EQ(lab.wires.size(), 2u);
    for (const Wire& w : lab.wires) EXPECT_LE(w.points.size(), MAX_WIRE_PATH_SAMPLES + 2);
    EXPECT_EQ(lab.wires[0].points.front(), (Point{90, 20}));
    EXPECT_EQ(lab.wires[0].points.back(), (Point{100000, -100000}));
    EXPECT_EQ(lab.wires[1].points.front(), (Point{490, 20}));
    EXPECT_EQ(lab.wires[1].points.back(), (Point{1000000000, 20}));
    // The samples still follow the straight wire evenly.
    const std::vector<Point>& far = lab.wires[1].points;
    for (std::size_t i = 1; i < far.size(); ++i) {
        EXPECT_NEAR(far[i].y, 20, 1);
        EXPECT_GT(far[i].x, far[i - 1].x);
    }
    // Paths across the work area keep their 5-pixel steps.
    EXPECT_EQ(smooth_polyline_bezier({{0, 0}, {2000, 0}}, 5).size(), 401u);
}

}  // namespace
}  // namespace vt
