// The hint box as the pointer moves, the wheel on a rheostat's slider and the
// test stand's wire length as its clips are dragged.
#include <gtest/gtest.h>

#include "apparatus/render/hint_lines.h"
#include "apparatus/select_lab.h"
#include "catalogue/defaults.h"
#include "catalogue/kind_fields.h"

namespace vt::testing_support {
namespace {

class HintsAndWheel : public SelectLab {
protected:
    Point slider() { return on_body(rheostat, comp(rheostat).state_a + 55, 10); }
    void wheel(int notches) { on_apparatus_front_canvas_wheel_scrolled(canvas, notches); }
};

TEST_F(HintsAndWheel, TheWheelMovesTheSliderUnderThePointerWithinItsEnds) {
    const double before = comp(ammeter).current;
    const int snaps = snapshots();
    move(slider().x, slider().y);
    wheel(1);  // away from the user: towards 0
    EXPECT_EQ(comp(rheostat).state_a, 49);
    wheel(-3);
    EXPECT_EQ(comp(rheostat).state_a, 52);
    EXPECT_LT(comp(ammeter).current, before);
    EXPECT_EQ(lab.selected, rheostat);
    EXPECT_EQ(snapshots(), snaps + 2);

    struct Clamp {
        int from, notches, to;
    };
    for (const Clamp& c : {Clamp{1, 5, 0}, Clamp{0, 1, 0}, Clamp{99, -5, 100}, Clamp{100, -1, 100}}) {
        comp(rheostat).state_a = c.from;
        move(slider().x, slider().y);
        const int s = snapshots();
        wheel(c.notches);
        EXPECT_EQ(comp(rheostat).state_a, c.to) << c.from << " " << c.notches;
        // A turn against an end changes nothing and is no step of the history.
        EXPECT_EQ(snapshots(), s + (c.from != c.to ? 1 : 0));
    }
}

TEST_F(HintsAndWheel, TheWheelDoesNothingOffTheSliderWithTheButtonDownOrAnotherTool) {
    move(slider().x, slider().y);
    const Point body = on_body(rheostat, 10, 40);
    move(body.x, body.y);
    wheel(2);
    EXPECT_EQ(comp(rheostat).state_a, 50);
    move(slider().x, slider().y);
    press(slider().x, slider().y);
    wheel(2);
    EXPECT_EQ(comp(rheostat).state_a, 50);
    release(slider().x, slider().y);
    lab.current_tool = TOOL_WIRE;
    wheel(2);
    EXPECT_EQ(comp(rheostat).state_a, 50);
}

TEST_F(HintsAndWheel, OfTwoSlidersUnderThePointerTheLaterOneTurns) {
    const int second = place(KindId::Rheostat, 520, 470);
    lab.current_tool = TOOL_SELECT;
    ASSERT_EQ(comp(second).x, comp(rheostat).x);
    move(slider().x, slider().y);
    wheel(10);
    EXPECT_EQ(comp(second).state_a, 40);
    EXPECT_EQ(comp(rheostat).state_a, 50);
}

TEST_F(HintsAndWheel, TheHintBoxFollowsWhatTheUserIsDoing) {
    // Wires on the lab: the hint of the last solve, hidden lines left out.
    lab.hint_text = "提示：电路畅通。";
    move(1061, 30);
    EXPECT_EQ(ui.hint_box, "提示：电路畅通。");
    // The delete tool's instructions stay whatever the solve says.
    lab.current_tool = TOOL_DELETE;
    move(1062, 30);
    EXPECT_NE(ui.hint_box.find("删除工具用法"), std::string::npos);
    // Drawing a wire: the wire tool's instructions.
    lab.current_tool = TOOL_WIRE;
    click(terminal(resistor, "∧").x, terminal(resistor, "∧").y);
    ASSERT_TRUE(gesture.wire.active);
    move(500, 500);
    EXPECT_EQ(ui.hint_box.rfind("连接导线：", 0), 0u);
    // A lab without wires shows how to place components, with components on it.
    lab.wires.clear();
    gesture.wire.drop();
    lab.current_tool = TOOL_SELECT;
    move(600, 600);
    EXPECT_EQ(ui.hint_box, DEFAULT_HINT_TEXT);
    const int writes = ui.hint_box_writes;
    move(601, 600);
    EXPECT_EQ(ui.hint_box_writes, writes);
}

TEST_F(HintsAndWheel, TheStandMeasuresItsWireFromItsClips) {
    struct Case {
        const char* what;
        int clip;   // 1 or 2
        int to;     // where the clip is dragged (x on the stand)
        int clip_1, clip_2;
        double length;
    };
    const std::vector<Case> cases = {
        {"the default clips", 1, 106, 106, 428, 50.0},
        {"clip 2 as far right as it goes", 2, 700, 106, 525, 66.5},
        {"clip 1 as far left as it goes", 1, -50, 13, 525, 82.4},
        {"17 px of wire read 3.0, never 2.9", 2, 13 + 46, 13, 59, 3.0},
        {"the smallest gap", 2, 13, 13, 42, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Component& s = comp(stand);
        const int from = c.clip == 1 ? s.state_a + 10 : s.state_b + 20;
        const Point p = on_body(stand, from, 10);
        drag(p, {{p.x + (c.to - (c.clip == 1 ? s.state_a : s.state_b)), p.y + 7}});
        EXPECT_EQ(comp(stand).state_a, c.clip_1);
        EXPECT_EQ(comp(stand).state_b, c.clip_2);
        EXPECT_DOUBLE_EQ(wire_length(comp(stand)), c.length);
        EXPECT_DOUBLE_EQ(comp(stand).resistance,
                         metal_wire_resistance(static_cast<int>(wire_metal(comp(stand))), c.length, wire_diameter(comp(stand))));
    }
}

}  // namespace
}  // namespace vt::testing_support
