// The multimeter's probes: picked up by a press, put down by the next press
// on a terminal, a free wire end, the other probe or empty space, and lifted
// off whatever moves under them. Solved by the real analysis.
#include <gtest/gtest.h>

#include "analysis/analysis_params.h"
#include "apparatus/canvas/hit_tests.h"
#include "apparatus/select_lab.h"

namespace vt::testing_support {
namespace {

class Probes : public SelectLab {
protected:
    void SetUp() override {
        SelectLab::SetUp();
        comp(meter).state_a = OHM_RANGE;
    }
    static constexpr int OHM_RANGE = 4;

    Point tip(int probe) const {
        const auto& t = lab.components.at(static_cast<std::size_t>(meter - 1)).ints;
        return probe == 1 ? Point{t[0], t[1]} : Point{t[2], t[3]};
    }
    // A press near the far end of the probe's body, where the other probe
    // lying close by does not cover it.
    void pick(int probe) {
        lab.current_tool = TOOL_SELECT;
        const Point t = tip(probe);
        const Point p = probe == 1 ? Point{t.x + 70, t.y - 70} : Point{t.x - 70, t.y - 70};
        ASSERT_EQ(hit_test_multimeter_probe(lab.components, meter, p.x, p.y), probe);
        click(p.x, p.y);
        ASSERT_EQ(gesture.probe.probe, probe);
    }
    void put(Point p) { click(p.x, p.y); }
    // The probe contacts in the lab, as "probe→terminal" texts.
    std::vector<std::string> contacts() const {
        std::vector<std::string> out;
        for (const Wire& w : lab.wires)
            if (w.points.empty()) out.push_back(w.start + "→" + w.end);
        return out;
    }
    double reading() { return comp(meter).reading; }
};

TEST_F(Probes, TipsOnTheTwoEndsOfAResistorReadItsValue) {
    const int snaps = snapshots();
    pick(1);
    EXPECT_EQ(lab.selected, meter);
    EXPECT_FALSE(gesture.button_down);
    // The probe does not follow the pointer.
    move(300, 300);
    EXPECT_EQ(tip(1), (Point{comp(meter).x - 1, comp(meter).y + 348}));
    put(terminal(resistor, "∧"));
    EXPECT_EQ(tip(1), terminal(resistor, "∧"));
    EXPECT_EQ(gesture.probe.probe, 0);
    EXPECT_EQ(lab.selected, resistor);
    pick(2);
    put({terminal(resistor, "∨").x + 5, terminal(resistor, "∨").y - 4});
    EXPECT_EQ(tip(2), terminal(resistor, "∨"));
    EXPECT_EQ(contacts(), (std::vector<std::string>{"多用表1∧→电阻1∧", "多用表1∨→电阻1∨"}));
    EXPECT_NEAR(reading(), comp(resistor).resistance, 1e-9);
    // A put-down is one step of the history; the pick-ups are none.
    EXPECT_EQ(snapshots(), snaps + 2);

    // Picked up and put down on the same terminal again: still one contact.
    pick(2);
    put(terminal(resistor, "∨"));
    EXPECT_EQ(contacts().size(), 2u);
    EXPECT_NEAR(reading(), comp(resistor).resistance, 1e-9);
}

TEST_F(Probes, TipsOnEachOtherReadZeroAndTheOneLeftKeepsWhatBothTouched) {
    pick(1);
    put(terminal(resistor, "∧"));
    pick(2);
    // Within 6 px of the red tip: the black tip joins it.
    put({tip(1).x + 6, tip(1).y - 6});
    EXPECT_EQ(tip(2), tip(1));
    EXPECT_EQ(contacts(), (std::vector<std::string>{"多用表1∧→电阻1∧", "多用表1∧→多用表1∨"}));
    EXPECT_NEAR(reading(), 0.0, 1e-9);

    // The black probe is taken away again: the red one keeps the resistor,
    // the join goes, and the black probe lies where it is put.
    pick(2);
    put({1050, 560});
    EXPECT_EQ(contacts(), (std::vector<std::string>{"多用表1∧→电阻1∧"}));
    EXPECT_EQ(tip(2), (Point{1050, 560}));
    EXPECT_EQ(reading(), INFINITE_READING);
}

TEST_F(Probes, TheRedProbeLiftedFromTwoTouchingTipsHandsItsContactsToTheBlack) {
    pick(1);
    put(terminal(resistor, "∧"));
    pick(2);
    put(tip(1));
    pick(1);
    EXPECT_EQ(contacts(), (std::vector<std::string>{"多用表1∧→电阻1∧", "多用表1∧→多用表1∨"}));
    put({1050, 560});
    EXPECT_EQ(contacts(), (std::vector<std::string>{"多用表1∨→电阻1∧"}));
}

TEST_F(Probes, ATipOnALooseWireEndEndsThatWire) {
    // Wire 5 hangs from clip 1 with its free end at (160, 760).
    pick(2);
    put({175, 775});  // 15 px away in x and y
    EXPECT_EQ(lab.wires[4].end, "多用表1∨");
    EXPECT_EQ(tip(2), (Point{160, 760}));
    // 25 px away the probe lies free and the wire stays loose.
    lab.wires[4].end.clear();
    pick(2);
    EXPECT_EQ(lab.wires[4].end, "");
    put({185, 785});
    EXPECT_EQ(lab.wires[4].end, "");
    EXPECT_EQ(tip(2), (Point{185, 785}));
}

TEST_F(Probes, ABusyRangeLeavesTheTipAboveItAndASupplyLocksItsContactBox) {
    pick(1);
    const Point high = terminal(ammeter, "∧", 2);  // its low range is wired
    put(high);
    EXPECT_EQ(tip(1), (Point{high.x, high.y - 30}));
    EXPECT_TRUE(contacts().empty());
    EXPECT_EQ(comp(ammeter).state_a, 1);
    const int analyses = ui.analyses;
    pick(2);
    put(terminal(supply, "∨"));
    EXPECT_GT(ui.analyses, analyses);
    ASSERT_FALSE(ui.disabled_fields.empty());
    EXPECT_EQ(ui.disabled_fields.back(), (std::pair<bool, bool>{false, true}));
}

TEST_F(Probes, APressOnTheCarriedProbeKeepsItAndAPenStrokeIsMovedWhileCarrying) {
    pick(1);
    put(terminal(resistor, "∧"));
    pick(1);
    // Its own body again: still in the hand, its contact let go at once.
    const Point t = tip(1);
    click(t.x + 46, t.y - 46);
    EXPECT_EQ(gesture.probe.probe, 1);
    EXPECT_TRUE(contacts().empty());
    // A pen drawing is picked up and moved; the probe stays carried.
    drag({750, 400}, {{760, 410}});
    EXPECT_EQ(lab.pen_drawings[0].strokes[0].points[0], (Point{710, 410}));
    EXPECT_EQ(gesture.probe.probe, 1);
    put({1050, 560});
    EXPECT_EQ(gesture.probe.probe, 0);
}

TEST_F(Probes, TheMultimeterDraggedBringsItsProbesBackUnderIt) {
    pick(1);
    put(terminal(resistor, "∧"));
    pick(2);
    put({175, 775});  // ends the wire hanging from clip 1
    ASSERT_EQ(lab.wires[4].end, "多用表1∨");
    const Point body = on_body(meter, 70, 100);
    drag(body, {{body.x - 30, body.y + 10}});
    const Component& m = comp(meter);
    EXPECT_EQ(m.ints, (std::array<int, 4>{m.x - 1, m.y + 348, m.x + 77, m.y + 348}));
    EXPECT_TRUE(contacts().empty());
    EXPECT_EQ(lab.wires[4].end, "");  // the wire stays, loose again
    EXPECT_EQ(reading(), INFINITE_READING);
}

TEST_F(Probes, AProbeOnAMovedTerminalIsLiftedOnceEvenWhenTheDragComesBack) {
    pick(1);
    put(terminal(lamp, "∧"));
    const Point on_lamp = tip(1);
    const int snaps = snapshots();
    const Point body = on_body(lamp, 75, 50);
    drag(body, {{body.x + 20, body.y}, {body.x + 40, body.y}, body});
    // Lifted 20 px on the first move only, its contact gone; the lamp is
    // back where it was; the lift is one step of the history.
    EXPECT_EQ(tip(1), (Point{on_lamp.x, on_lamp.y - 20}));
    EXPECT_TRUE(contacts().empty());
    EXPECT_EQ(comp(lamp).x, 73);
    EXPECT_EQ(snapshots(), snaps + 1);

    // The same for a clip of the test stand.
    pick(2);
    put(terminal(stand, "∨"));
    const Point on_clip = tip(2);
    const Point clip = on_body(stand, 428 + 20, 4);
    drag(clip, {{clip.x + 10, clip.y}, {clip.x + 30, clip.y}});
    EXPECT_EQ(tip(2), (Point{on_clip.x, on_clip.y - 20}));
    EXPECT_EQ(comp(stand).state_b, 458);
    EXPECT_TRUE(contacts().empty());
}

}  // namespace
}  // namespace vt::testing_support
