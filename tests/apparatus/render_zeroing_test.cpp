// Zero-screw arithmetic of the enlarged dial windows.
#include <gtest/gtest.h>

#include "apparatus/render/dial_zeroing.h"

namespace vt {
namespace {

// The screw circle is centred on (221, 275) with radius 23: points left of x = 221 read 1 and
// points from 221 rightwards read 2, and the rim itself still counts.
TEST(RenderZeroing, HoverHalvesOfTheScrew) {
    EXPECT_EQ(zero_screw_hover_state(0, 215, 275), 0);  // pre-zeroed: never
    EXPECT_EQ(zero_screw_hover_state(1, 215, 275), 1);
    EXPECT_EQ(zero_screw_hover_state(1, 221, 275), 2);
    EXPECT_EQ(zero_screw_hover_state(1, 221 - 23, 275), 1);  // on the rim
    EXPECT_EQ(zero_screw_hover_state(1, 221 + 23, 275), 2);
    // 17² + 17² = 578 exceeds 23² = 529, so this diagonal point falls just outside.
    EXPECT_EQ(zero_screw_hover_state(1, 221 + 17, 275 + 17), 0);  // outside the circle
    EXPECT_EQ(zero_screw_hover_state(1, 100, 100), 0);
}

// Each accepted turn moves the rest by 0.6, down for hover 1 and up for hover 2, so ten turns from
// 230.8 reach 224.8 or 236.8.
TEST(RenderZeroing, TenClicksReachTheLimit) {
    for (int hover : {1, 2}) {
        double rest = 230.8;
        int screw = 1;
        for (int i = 0; i < 10; ++i) {
            auto t = turn_zero_screw(rest, screw, hover);
            EXPECT_TRUE(t.accepted);
            rest = t.rest;
            screw = t.screw;
        }
        EXPECT_NEAR(rest, hover == 1 ? 224.8 : 236.8, 1e-9);
        EXPECT_EQ(screw, 1);  // ten steps bring the screw picture round again
        // An eleventh turn past the limit is refused and leaves both rest and screw picture
        // unchanged.
        auto over = turn_zero_screw(rest, screw, hover);
        EXPECT_FALSE(over.accepted);
        EXPECT_NEAR(over.rest, hover == 1 ? 224.8 : 236.8, 1e-12);
        EXPECT_EQ(over.screw, 1);
    }
}

TEST(RenderZeroing, ScrewPictureWraps) {
    // Hover 1 steps the picture down and hover 2 steps it up, wrapping between 1 and 10.
    EXPECT_EQ(turn_zero_screw(230.8, 1, 1).screw, 10);
    EXPECT_EQ(turn_zero_screw(230.8, 10, 2).screw, 1);
    EXPECT_NEAR(turn_zero_screw(230.8, 5, 2).rest, 231.4, 1e-9);
    // Hover 0 means the pointer is off the screw, so the turn is refused and the picture stays.
    auto none = turn_zero_screw(230.8, 5, 0);
    EXPECT_FALSE(none.accepted);
    EXPECT_EQ(none.screw, 5);
}

TEST(RenderZeroing, WindowPlacesAndHeights) {
    // Half the width is taken in integers, so 1280 and 1281 both centre on 640.
    EXPECT_EQ(dial_window_alone(1280).left, 640 - 228);
    EXPECT_EQ(dial_window_alone(1281).left, 640 - 228);
    // Side by side, the first window sits 462 left of centre and the second 6 right of it.
    EXPECT_EQ(dial_window_side_by_side(1, 1280).left, 640 - 462);
    EXPECT_EQ(dial_window_side_by_side(2, 1280).left, 646);
    EXPECT_EQ(dial_canvas_height(1), 310);
    EXPECT_EQ(dial_canvas_height(0), 232);
}

TEST(RenderZeroing, PreZeroedModeResetsMetersOnly) {
    std::vector<Component> cs(3);
    cs[0].kind = KindId::DualAmmeter;
    cs[0].value_a = 227.2;
    cs[0].state_b = 7;
    cs[1].kind = KindId::Multimeter;
    cs[1].value_a = 223;
    cs[1].state_b = 4;
    cs[2].kind = KindId::Galvanometer;
    cs[2].value_a = 233;
    // Only the dual ammeter and the galvanometer go back to a rest of 230.8, and the ammeter's
    // screw picture goes back to 1; the multimeter keeps its values.
    reset_meter_zeroing(cs);
    EXPECT_EQ(cs[0].value_a, 230.8);
    EXPECT_EQ(cs[0].state_b, 1);
    EXPECT_EQ(cs[1].value_a, 223);
    EXPECT_EQ(cs[1].state_b, 4);
    EXPECT_EQ(cs[2].value_a, 230.8);
}

TEST(RenderZeroing, BindingFollowsRename) {
    ApparatusLab lab;
    lab.dial_windows[0] = {1, "电流表1", 0};
    lab.dial_windows[1] = {1, "电压表1", 0};
    // The return value counts the windows rebound; a name no window shows gives 0.
    EXPECT_EQ(follow_renamed_meter(lab, "电流表1", "理想电流表1"), 1);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "理想电流表1");
    EXPECT_EQ(lab.dial_windows[1].meter_name, "电压表1");
    EXPECT_EQ(follow_renamed_meter(lab, "电阻1", "理想电阻1"), 0);
}

TEST(RenderZeroing, ReconcileRenamedAndDeletedMeters) {
    EXPECT_EQ(converted_meter_name("电流表2"), "理想电流表2");
    EXPECT_EQ(converted_meter_name("理想电流表2"), "理想电流表2");
    // Every embedded 理想 is removed before one is put in front, so converted names come back
    // unchanged.
    EXPECT_EQ(converted_meter_name("电理想流理想表"), "理想电流表");

    ApparatusLab lab;
    Component a;
    a.kind = KindId::DualAmmeter;
    a.name = "理想电流表1";  // converted after it was bound
    Component v;
    v.kind = KindId::SingleVoltmeter;
    v.name = "电压表1";
    lab.components = {a, v};
    lab.dial_windows[0] = {1, "电流表1", 0};
    lab.dial_windows[1] = {1, "电压表1", 0};
    // Windows are numbered from 1; a bound name missing from the lab but present in converted form
    // is followed.
    EXPECT_EQ(reconcile_dial_binding(lab, 1), DialBinding::Followed);
    EXPECT_EQ(lab.dial_windows[0].meter_name, "理想电流表1");
    EXPECT_EQ(reconcile_dial_binding(lab, 1), DialBinding::Intact);
    EXPECT_EQ(reconcile_dial_binding(lab, 2), DialBinding::Intact);
    lab.components.pop_back();  // the voltmeter is deleted
    EXPECT_EQ(reconcile_dial_binding(lab, 2), DialBinding::Gone);
    // A closed window is never reported gone.
    lab.dial_windows[1].open = 0;
    EXPECT_EQ(reconcile_dial_binding(lab, 2), DialBinding::Intact);
}

}  // namespace
}  // namespace vt
