// A gesture under way goes on when another tool is chosen in the middle of
// it (the tool box and the keys can change the tool while the button is
// held): the moves, the release and the cancel reach the tool that began it,
// while what only the current tool does stops with the change.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "apparatus/select_lab.h"

namespace vt::testing_support {
namespace {

// Adds nothing to SelectLab. The lab, gesture, ui, the press, move, release and terminal helpers,
// and the resistor, lamp and supply members all come from that fixture.
class ToolChange : public SelectLab {};

// Each row begins one gesture with the tool it needs, changes lab.current_tool partway through,
// and then checks that the later events still finish the gesture as the starting tool would.
TEST_F(ToolChange, AGestureUnderWayOutlivesAChangeOfTool) {
    struct Row {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Row> rows = {
        {"a wire being drawn follows the moves, shows its hint and is dropped by the cancel", [this] {
             // Counted before the gesture, so the last check can show that the cancel added no
             // wire.
             const std::size_t wires = lab.wires.size();
             lab.current_tool = TOOL_WIRE;
             const Point start = terminal(resistor, "∧");
             press(start.x, start.y);
             release(start.x, start.y);
             // Stops the row if the click did not start a wire, since every later check depends on
             // one being in progress.
             ASSERT_TRUE(gesture.wire.active);
             // The delete tool is chosen mid-wire. The next move must still add its point, and the
             // hint must still be the wiring one.
             lab.current_tool = TOOL_DELETE;
             move(600, 650);
             EXPECT_EQ(gesture.wire.points.back(), (Point{600, 650}));
             // rfind from position 0 checks that the hint starts with the wiring text, whatever
             // follows it. The stream prints the whole hint on failure.
             EXPECT_EQ(ui.hint_box.rfind("连接导线", 0), 0u) << ui.hint_box;
             cancel_pending_apparatus_canvas_operation(canvas);
             EXPECT_FALSE(gesture.wire.active);
             EXPECT_EQ(lab.wires.size(), wires);
         }},
        {"a pen stroke is drawn on and stored at the release", [this] {
             const std::size_t drawings = lab.pen_drawings.size();
             lab.current_tool = TOOL_PEN;
             lab.pen_line_style = "自由曲线";
             press(620, 300);
             lab.current_tool = TOOL_SELECT;
             move(640, 310);
             release(650, 320);
             ASSERT_EQ(lab.pen_drawings.size(), drawings + 1);
             // Only the press point and the move point are expected. The release at (650, 320)
             // adds no point to the stroke; it only stores it.
             EXPECT_EQ(lab.pen_drawings.back().strokes.back().points, (std::vector<Point>{{620, 300}, {640, 310}}));
         }},
        {"an arrow is stored at the release", [this] {
             const std::size_t arrows = lab.arrows.size();
             lab.current_tool = TOOL_ARROW;
             press(600, 300);
             move(650, 330);
             // This time the tool changes after the move, just before the release.
             lab.current_tool = TOOL_SELECT;
             release(700, 350);
             ASSERT_EQ(lab.arrows.size(), arrows + 1);
             // dx and dy are release minus press: (700 − 600, 350 − 300) = (100, 50). The move to
             // (650, 330) leaves no trace in them.
             EXPECT_EQ((Point{lab.arrows.back().dx, lab.arrows.back().dy}), (Point{100, 50}));
         }},
        {"a component body held by the select tool is dragged on", [this] {
             const Point was{comp(lamp).x, comp(lamp).y};
             const int snaps = snapshots();
             const Point body = on_body(lamp, 75, 50);
             press(body.x, body.y);
             // The wire tool is chosen while the lamp's body is held, so a press on the lamp would
             // no longer start a drag.
             lab.current_tool = TOOL_WIRE;
             move(body.x + 30, body.y + 20);
             release(body.x + 30, body.y + 20);
             EXPECT_EQ((Point{comp(lamp).x, comp(lamp).y}), (Point{was.x + 30, was.y + 20}));
             // The lamp moves by exactly the pointer's offset, and the finished drag adds one
             // snapshot.
             EXPECT_EQ(snapshots(), snaps + 1);
         }},
    };
    // Each row starts from this copy, so no row sees what an earlier row built.
    const ApparatusLab base = lab;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        lab = base;
        // Clears whatever gesture state a previous row left behind, such as an active wire, before
        // the row presses.
        gesture = {};
        lab.current_tool = TOOL_SELECT;
        row.act();
    }
}

// A press on empty space with the select tool drags the whole lab. The supply stands for it here.
TEST_F(ToolChange, TheWholeLabFollowsOnlyWhileTheSelectToolIsCurrent) {
    const Point supply_at{comp(supply).x, comp(supply).y};
    press(1050, 600);  // nothing there
    move(1060, 610);
    EXPECT_EQ((Point{comp(supply).x, comp(supply).y}), (Point{supply_at.x + 10, supply_at.y + 10}));
    lab.current_tool = TOOL_DELETE;
    // With the delete tool current, this move leaves the supply where the select tool put it.
    move(1080, 640);
    EXPECT_EQ((Point{comp(supply).x, comp(supply).y}), (Point{supply_at.x + 10, supply_at.y + 10}));
    lab.current_tool = TOOL_SELECT;
    move(1070, 620);
    // +20 is the pointer's distance from the press at (1050, 600). The move made under the delete
    // tool adds nothing to it.
    EXPECT_EQ((Point{comp(supply).x, comp(supply).y}), (Point{supply_at.x + 20, supply_at.y + 20}));
    // Releases the button so the gesture ends before the fixture is torn down.
    release(1070, 620);
}

}  // namespace
}  // namespace vt::testing_support
