// The instrument panels over a wired lab, behind the real main window and a
// workbench that solves for real: the resistance box turned in its panel,
// the multimeter's range switch turned across a cell, undo and the panels
// following their components.
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_params.h"
#include "apparatus/render/resistance_box_knobs.h"
#include "catalogue/defaults.h"
#include "catalogue/device_params.h"
#include "core/lab_text.h"
#include "core/undo.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "platform/qt_app.h"
#include "platform/windows.h"
#include "window_rig.h"
#include "workbench/side_windows.h"

namespace vt {
namespace {

// A supply pressed at (300, 200): "∧" (190, 200), "∨" (334, 200).
// A lamp pressed at (300, 400): "∧" (245, 439), "∨" (351, 439).
// An ammeter pressed at (550, 380): "∨" (505, 429), 0.6 A "∧" (550, 429).
// A resistance box pressed at (300, 650) stands at (212, 594): "∧" (232, 642), "∨" (366, 642).
constexpr Point SUPPLY_AT{300, 200}, LAMP_AT{300, 400}, AMMETER_AT{550, 380}, BOX_AT{300, 650};
constexpr Point SUPPLY_PLUS{190, 200}, SUPPLY_MINUS{334, 200};
constexpr Point LAMP_PLUS{245, 439}, LAMP_MINUS{351, 439};
constexpr Point AMMETER_COMMON{505, 429}, AMMETER_LOW{550, 429};
constexpr Point BOX_PLUS{232, 642}, BOX_MINUS{366, 642};
constexpr Point MULTIMETER_AT{800, 300};

constexpr int TENS = 2;

// A point on the ring of knob k at ring position p.
Point ring_point(int k, int p) {
    const ResistanceBoxKnob& knob = resistance_box_knobs()[static_cast<std::size_t>(k)];
    const double a = (90.0 - 36.0 * p) * M_PI / 180.0;
    return {knob.centre.x + static_cast<int>(std::lround(45 * std::cos(a))),
            knob.centre.y + static_cast<int>(std::lround(45 * std::sin(a)))};
}

class WindowInstruments : public ::testing::Test {
protected:
    WindowInstruments() { rig.workbench->solve = true; }

    void click(Point p) {
        window->work_area()->on_press(LEFT_BUTTON, p.x, p.y);
        window->work_area()->on_release(LEFT_BUTTON, p.x, p.y);
    }
    void right_click(Point p) {
        window->work_area()->on_press(RIGHT_BUTTON, p.x, p.y);
        window->work_area()->on_release(RIGHT_BUTTON, p.x, p.y);
    }
    int place(KindId kind, Point at) {
        window->workbench().choose_tool(Tool::place(kind));
        click(at);
        return static_cast<int>(lab().components.size());
    }
    void wire(Point from, Point to) {
        window->workbench().choose_tool(TOOL_WIRE);
        click(from);
        click(to);
    }
    // The undo command, as the application runs it.
    void undo() { ASSERT_TRUE(rig.workbench->undo()); }
    ApparatusLab& lab() { return rig.state.apparatus; }
    Component& comp(int i) { return lab().components.at(static_cast<std::size_t>(i - 1)); }
    QString edit_text(const char* name) const {
        auto* e = window->findChild<QLineEdit*>(QString::fromUtf8(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }

    struct App {
        App() { ensure_test_app(); }
    } app;
    testing_support::WindowRig rig;
    std::unique_ptr<ApparatusWindow>& window = rig.window;
};

TEST_F(WindowInstruments, BoxInSeriesWithALampTurnedFromFiveToTwentyFiveOhmsAndBackByUndo) {
    const int supply = place(KindId::Supply, SUPPLY_AT);
    const int lamp = place(KindId::Lamp, LAMP_AT);
    const int ammeter = place(KindId::DualAmmeter, AMMETER_AT);
    const int box = place(KindId::ResistanceBox, BOX_AT);
    wire(SUPPLY_PLUS, BOX_PLUS);
    wire(BOX_MINUS, AMMETER_LOW);
    wire(AMMETER_COMMON, LAMP_PLUS);
    wire(LAMP_MINUS, SUPPLY_MINUS);
    ASSERT_EQ(lab().wires.size(), 4u);
    window->workbench().choose_tool(TOOL_SELECT);

    // The box is set to 5 Ω in the settings panel.
    window->show_component_in_settings_panel(box);
    window->apply_panel_field(PanelField::Resistance, "5");
    ASSERT_EQ(comp(box).resistance, 5);
    // What the series circuit draws with the box at R.
    const auto series_current = [&](double r) {
        const Component& s = comp(supply);
        const Component& a = comp(ammeter);
        return s.value_a / (s.resistance + r + comp(lamp).resistance + device::dual_ammeter_resistance(a.resistance, a.state_a));
    };
    const double at_five = comp(ammeter).current;
    EXPECT_GT(at_five, 0);
    EXPECT_NEAR(at_five, series_current(5), 1e-6 * at_five);

    // A right click opens the box's panel on 5 Ω.
    right_click(BOX_AT);
    ResistanceBoxWindow& panel = rig.workbench->resistance_box_window();
    ASSERT_TRUE(panel.is_open());
    EXPECT_EQ(panel.window()->windowTitle(), to_qstring("电阻箱设置面板—" + comp(box).label));
    EXPECT_EQ(lab().resistance_box_window.digits_shown, (std::array<int, 5>{0, 5, 0, 0, 0}));

    // The tens knob's 2 (at ring position 2 while it shows 0) dragged to the bottom.
    const int analyses = rig.workbench->analyses;
    const int snapshots = rig.workbench->snapshots;
    const Point from = ring_point(TENS, 2), to = ring_point(TENS, 0);
    panel.canvas()->on_press(LEFT_BUTTON, from.x, from.y);
    panel.canvas()->on_release(LEFT_BUTTON, to.x, to.y);
    EXPECT_EQ(comp(box).resistance, 25);
    EXPECT_EQ(lab().resistance_box_window.digits_shown, (std::array<int, 5>{0, 5, 2, 0, 0}));
    EXPECT_EQ(edit_text("电阻值编辑框小"), "25");
    EXPECT_EQ(edit_text("电阻值编辑框大"), "25");
    EXPECT_EQ(panel.status_text(), "当前阻值为：25Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    // One solve and one snapshot for the turn.
    EXPECT_EQ(rig.workbench->analyses - analyses, 1);
    EXPECT_EQ(rig.workbench->snapshots - snapshots, 1);
    const double at_twenty_five = comp(ammeter).current;
    EXPECT_LT(at_twenty_five, at_five);
    EXPECT_NEAR(at_twenty_five, series_current(25), 1e-6 * at_twenty_five);

    // One undo brings back 5 Ω: the panel reopens on it and its knobs follow.
    undo();
    EXPECT_EQ(comp(box).resistance, 5);
    ASSERT_TRUE(panel.is_open());
    EXPECT_EQ(lab().resistance_box_window.box_name, comp(box).name);
    EXPECT_EQ(lab().resistance_box_window.digits_shown, (std::array<int, 5>{0, 5, 0, 0, 0}));
    EXPECT_EQ(panel.status_text(), "当前阻值为：5Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    EXPECT_EQ(edit_text("电阻值编辑框小"), "5");
    EXPECT_NEAR(comp(ammeter).current, at_five, 1e-9);
    // The next undo goes back to before the panel opened.
    undo();
    EXPECT_FALSE(panel.is_open());
    EXPECT_EQ(comp(box).resistance, 5);
}

TEST_F(WindowInstruments, PanelsFollowTheirComponents) {
    const int box = place(KindId::ResistanceBox, BOX_AT);
    place(KindId::Multimeter, MULTIMETER_AT);
    window->workbench().choose_tool(TOOL_SELECT);
    right_click(BOX_AT);
    right_click(MULTIMETER_AT);
    ResistanceBoxWindow& box_panel = rig.workbench->resistance_box_window();
    MultimeterWindow& meter_panel = rig.workbench->multimeter_window();
    ASSERT_TRUE(box_panel.is_open());
    ASSERT_TRUE(meter_panel.is_open());

    // A value typed in the settings panel shows on the knobs at once; a new
    // label in the caption.
    window->show_component_in_settings_panel(box);
    window->apply_panel_field(PanelField::Resistance, "1234.5");
    EXPECT_EQ(lab().resistance_box_window.digits_shown, (std::array<int, 5>{5, 4, 3, 2, 1}));
    window->apply_panel_field(PanelField::Name, "Rb");
    EXPECT_EQ(box_panel.window()->windowTitle(), to_qstring("电阻箱设置面板—Rb"));
    // A value the knobs cannot show is refused where it is typed.
    window->apply_panel_field(PanelField::Resistance, "12345");
    window->apply_panel_field(PanelField::Resistance, "2.25");
    EXPECT_EQ(comp(box).resistance, 1234.5);
    EXPECT_EQ(rig.boxes.size(), 2u);

    // A second right click on the box closes its panel; the panel's
    // resistance row opens it again.
    right_click(BOX_AT);
    EXPECT_FALSE(box_panel.is_open());
    window->show_component_in_settings_panel(box);
    const int snapshots = rig.workbench->snapshots;
    rig.workbench->open_resistance_box_of_selected();
    EXPECT_TRUE(box_panel.is_open());
    EXPECT_EQ(rig.workbench->snapshots - snapshots, 1);
    rig.workbench->open_resistance_box_of_selected();  // already showing it: nothing new to undo
    EXPECT_EQ(rig.workbench->snapshots - snapshots, 1);

    // The multimeter's panel takes a new label into its caption.
    window->show_component_in_settings_panel(2);
    window->apply_panel_field(PanelField::Name, "MM");
    EXPECT_EQ(meter_panel.window()->windowTitle(), to_qstring("MM设置面板"));

    // Deleting the box closes its panel.
    window->workbench().choose_tool(TOOL_DELETE);
    click(BOX_AT);
    EXPECT_FALSE(box_panel.is_open());
    EXPECT_EQ(lab().resistance_box_window.box_name, "");
    EXPECT_TRUE(meter_panel.is_open());
    // The panels are the main window's side windows: the frame keeps the open one.
    EXPECT_EQ(window->shell().side_windows().open_windows(), std::vector<QWidget*>{meter_panel.window()});
    // Emptying the lab closes the multimeter's.
    rig.workbench->reset_lab();
    EXPECT_FALSE(meter_panel.is_open());
    EXPECT_EQ(meter_panel.window(), nullptr);
    EXPECT_TRUE(window->shell().side_windows().open_windows().empty());
}

TEST_F(WindowInstruments, MultimeterAcrossACellReadsItsVoltageThroughEveryPosition) {
    const int supply = place(KindId::Supply, SUPPLY_AT);
    const int meter = place(KindId::Multimeter, MULTIMETER_AT);
    // The probes touch the cell's terminals.
    const std::string cell = comp(supply).name;
    lab().wires.push_back({0, {}, 0, "多用表1∧", cell + "∧"});
    lab().wires.push_back({0, {}, 0, "多用表1∨", cell + "∨"});
    rig.workbench->commit(Change::electrical());
    window->workbench().choose_tool(TOOL_SELECT);

    right_click(MULTIMETER_AT);
    MultimeterWindow& panel = rig.workbench->multimeter_window();
    ASSERT_TRUE(panel.is_open());
    EXPECT_EQ(panel.window()->windowTitle(), to_qstring(comp(meter).label + "设置面板"));
    EXPECT_EQ(comp(meter).state_a, 1);  // OFF
    const auto turn = [&](bool upper) { panel.front_canvas()->on_press(LEFT_BUTTON, 210, upper ? 420 : 530); };

    // Down from OFF through the current ranges to DC 10 V.
    const int snapshots = rig.workbench->snapshots;
    for (int k = 0; k < 6; ++k) turn(false);
    ASSERT_EQ(comp(meter).state_a, 15);
    EXPECT_EQ(rig.workbench->snapshots - snapshots, 6);  // one per position
    // The settings panel shows the selected multimeter's range as it turns.
    ASSERT_EQ(lab().selected, meter);
    EXPECT_EQ(edit_text("触点位编辑框小"), QStringLiteral("直流10V"));
    const double emf = comp(supply).value_a;
    EXPECT_NEAR(comp(meter).voltage, emf, 1e-3 * emf);
    const double angle = (comp(meter).value_a + comp(meter).voltage / 10 * 90) * DEG_TO_RAD;
    EXPECT_NEAR(comp(meter).rated_power, angle, 1e-9);
    EXPECT_EQ(panel.status_text().rfind("当前档位：直流电压 10V", 0), 0u);

    // All twenty positions round, each way, and back where it started.
    for (const bool upper : {true, false}) {
        for (int k = 0; k < 20; ++k) {
            turn(upper);
            const int position = comp(meter).state_a;
            ASSERT_GE(position, 1);
            ASSERT_LE(position, 20);
            if (is_ohm_range(position)) {
                EXPECT_GE(comp(meter).resistance, 84);
                EXPECT_LE(comp(meter).resistance, 96);
            }
        }
        EXPECT_EQ(comp(meter).state_a, 15);
        EXPECT_NEAR(comp(meter).voltage, emf, 1e-3 * emf);
    }
    EXPECT_EQ(rig.workbench->snapshots - snapshots, 46);

    // Undo steps back over the last turn alone, and the panel shows it where
    // the pupil had put it; one dragged above the screen comes back with its
    // title bar on it.
    const QRect screen = available_screen_area(panel.window());
    panel.window()->move(123, screen.top() - 60);
    undo();
    EXPECT_EQ(comp(meter).state_a, 16);
    ASSERT_TRUE(panel.is_open());
    EXPECT_EQ(panel.window()->x(), 123);
    EXPECT_EQ(panel.window()->frameGeometry().top(), screen.top());
    EXPECT_EQ(lab().multimeter_window.range_position, 16);
    EXPECT_EQ(panel.status_text().rfind("当前档位：直流电压 2.5V", 0), 0u);
}

TEST_F(WindowInstruments, UndoBringsAPanelBackWhereItStoodAndWhollyOnTheScreen) {
    place(KindId::ResistanceBox, BOX_AT);
    window->workbench().choose_tool(TOOL_SELECT);
    right_click(BOX_AT);
    ResistanceBoxWindow& panel = rig.workbench->resistance_box_window();
    ASSERT_TRUE(panel.is_open());
    const QRect screen = available_screen_area(panel.window());
    ASSERT_FALSE(screen.isEmpty());
    for (int i = 0; i < 4; ++i) place(KindId::Lamp, {LAMP_AT.x + 60 * i, LAMP_AT.y});
    window->workbench().choose_tool(TOOL_SELECT);

    panel.window()->move(123, 77);
    undo();
    ASSERT_TRUE(panel.is_open());
    EXPECT_EQ(panel.window()->pos(), QPoint(123, 77));
    // Dragged partly beyond the top and right edges, it comes back on the
    // screen, and stays there step after step.
    panel.window()->move(screen.right() - 100, screen.top() - 60);
    for (int step = 0; step < 3; ++step) {
        undo();
        ASSERT_TRUE(panel.is_open());
        const QRect frame = panel.window()->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << step;
        EXPECT_EQ(frame.top(), screen.top()) << step;
        EXPECT_EQ(frame.right(), screen.right()) << step;
    }
}

// Undo keeps the instrument windows that show the same component before and
// after the step: the same windows, where the pupil put them, not made
// again. A window the step binds to another component is made again where
// the window it replaces stood.
TEST_F(WindowInstruments, UndoKeepsTheWindowsOfTheSameComponentsAndRemakesTheOthersWhereTheyStood) {
    constexpr Point METERS[3] = {{150, 150}, {400, 150}, {650, 150}};
    constexpr Point BOXES[2] = {BOX_AT, {700, 650}};
    constexpr Point MULTIMETER{1000, 300};
    for (const Point p : METERS) place(KindId::DualAmmeter, p);
    for (const Point p : BOXES) place(KindId::ResistanceBox, p);
    place(KindId::Multimeter, MULTIMETER);
    window->workbench().choose_tool(TOOL_SELECT);
    for (const Point p : {METERS[0], METERS[1], BOXES[0], MULTIMETER}) right_click(p);
    DialWindows& dials = rig.workbench->dials();
    MultimeterWindow& meter_panel = rig.workbench->multimeter_window();
    ResistanceBoxWindow& box_panel = rig.workbench->resistance_box_window();
    const auto windows = [&] {
        return std::array<QWidget*, 4>{dials.window(1), dials.window(2), meter_panel.window(), box_panel.window()};
    };
    ASSERT_NE(dials.window(1), nullptr);
    // Places wholly on the screen, none of them where a window opens by itself
    // (the multimeter's panel is higher than the test's screen: its top is the screen's).
    const QPoint o = available_screen_area(dials.window(1)).topLeft();
    const std::array<QPoint, 4> places = {o + QPoint(10, 20), o + QPoint(300, 100), o + QPoint(5, 0), o + QPoint(123, 77)};
    std::array<QPointer<QWidget>, 4> opened;
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(windows()[i], nullptr) << i;
        opened[i] = windows()[i];
        opened[i]->move(places[i]);
    }

    // A lamp placed and taken back: every window stays as it is.
    place(KindId::Lamp, LAMP_AT);
    window->workbench().choose_tool(TOOL_SELECT);
    undo();
    EXPECT_EQ(lab().components.size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(windows()[i], opened[i].data()) << i;
        ASSERT_FALSE(opened[i].isNull()) << i;
        EXPECT_TRUE(opened[i]->isVisible()) << i;
        EXPECT_EQ(opened[i]->pos(), places[i]) << i;
    }
    EXPECT_EQ(lab().dial_windows[0].meter_name, comp(1).name);
    EXPECT_EQ(lab().dial_windows[1].meter_name, comp(2).name);
    EXPECT_EQ(box_panel.box_name(), comp(4).name);
    EXPECT_TRUE(meter_panel.is_open());
    EXPECT_EQ(window->shell().side_windows().open_windows().size(), 4u);

    // The first dial window takes the third meter and the box panel the
    // second box, and both are moved; each step back binds one of them to
    // its first component again, in a window made again where it stood.
    right_click(METERS[2]);
    right_click(BOXES[1]);
    ASSERT_EQ(lab().dial_windows[0].meter_name, comp(3).name);
    ASSERT_EQ(box_panel.box_name(), comp(5).name);
    dials.window(1)->move(o + QPoint(70, 80));
    box_panel.window()->move(o + QPoint(250, 200));
    // (A dial window taking a meter puts both dial windows side by side.)
    const QPoint second_dial = dials.window(2)->pos();
    undo();
    EXPECT_EQ(box_panel.box_name(), comp(4).name);
    ASSERT_NE(box_panel.window(), nullptr);
    EXPECT_NE(box_panel.window(), opened[3].data());  // made again
    EXPECT_EQ(box_panel.window()->pos(), o + QPoint(250, 200));
    EXPECT_EQ(resistance_box_value_of(lab().resistance_box_window.digits_shown), comp(4).resistance);
    EXPECT_EQ(dials.window(1), opened[0].data());  // still the third meter's
    undo();
    EXPECT_EQ(lab().dial_windows[0].meter_name, comp(1).name);
    ASSERT_NE(dials.window(1), nullptr);
    EXPECT_NE(dials.window(1), opened[0].data());
    EXPECT_EQ(dials.window(1)->pos(), o + QPoint(70, 80));
    // The others stood still through both steps.
    EXPECT_EQ(dials.window(2), opened[1].data());
    EXPECT_EQ(meter_panel.window(), opened[2].data());
    EXPECT_EQ(dials.window(2)->pos(), second_dial);
    EXPECT_EQ(meter_panel.window()->pos(), places[2]);
}

// An edit taken back (a note longer than a file holds) brings the lab back
// to the history's top as an undo step would, instrument windows included:
// the multimeter's panel is open again, bound to its multimeter and where it
// stood, and nothing is left held for a step that never came.
TEST_F(WindowInstruments, AnEditTakenBackKeepsThePanelsWhereTheyStood) {
    place(KindId::Multimeter, MULTIMETER_AT);
    place(KindId::Lamp, LAMP_AT);
    window->workbench().choose_tool(TOOL_SELECT);
    right_click(MULTIMETER_AT);
    MultimeterWindow& panel = rig.workbench->multimeter_window();
    ASSERT_TRUE(panel.is_open());
    const QPoint place = available_screen_area(panel.window()).topLeft() + QPoint(40, 0);
    panel.window()->move(place);
    const std::string top = lab().undo.back().get(UNDO_LAB_TEXT);
    const std::size_t steps = lab().undo.size();

    window->workbench().choose_tool(TOOL_ANNOTATION);
    click({600, 700});
    window->shell().note_editor().set_note_editor_text(std::string(MAX_LAB_FIELD_BYTES + 1, 'a'));
    click({600, 600});  // the next press commits the note

    ASSERT_EQ(rig.boxes.size(), 1u);
    EXPECT_EQ(write_lab_text(lab()), top);
    EXPECT_EQ(lab().undo.size(), steps);
    EXPECT_TRUE(panel.is_open());
    EXPECT_FALSE(panel.held());
    ASSERT_NE(panel.window(), nullptr);
    EXPECT_EQ(panel.window()->pos(), place);
    // The next undo steps from there as from any other top: to the lab
    // before the panel was opened.
    undo();
    EXPECT_EQ(lab().components.size(), 2u);
    EXPECT_FALSE(panel.is_open());
    EXPECT_EQ(panel.window(), nullptr);
}

TEST_F(WindowInstruments, ABoxReadFromAFileHoldsWhatItsKnobsCanShow) {
    struct Case {
        double in_file, held;
    };
    const Case cases[] = {{12345, 9999.9}, {0.25, 0.3}, {3.14159, 3.1}, {-2, 0}, {47.5, 47.5}};
    for (const Case& c : cases) {
        ApparatusLab written;
        Component box;
        box.kind = KindId::ResistanceBox;
        box.name = "电阻箱1";
        box.label = "R1";
        box.resistance = c.in_file;
        written.components.push_back(box);
        const std::string text = write_lab_text(written);
        rig.workbench->reset_lab();
        ASSERT_TRUE(parse_lab_text(text, lab()));
        rig.workbench->settle_loaded_lab();
        EXPECT_DOUBLE_EQ(comp(1).resistance, c.held) << c.in_file;
        // The panels, the knobs and the solve all see the same value.
        window->show_component_in_settings_panel(1);
        EXPECT_EQ(edit_text("电阻值编辑框小"), to_qstring(decimal_text(c.held)));
        rig.workbench->open_resistance_box_of_selected();
        EXPECT_EQ(resistance_box_value_of(lab().resistance_box_window.digits_shown), c.held);
    }
}

TEST_F(WindowInstruments, KnobAndScrewTakeNoSnapshotAndTheCloseUpNeither) {
    const int meter = place(KindId::Multimeter, MULTIMETER_AT);
    window->workbench().choose_tool(TOOL_SELECT);
    right_click(MULTIMETER_AT);
    MultimeterWindow& panel = rig.workbench->multimeter_window();
    ASSERT_TRUE(panel.is_open());
    const int snapshots = rig.workbench->snapshots;
    const int analyses = rig.workbench->analyses;
    const double span = comp(meter).resistance;
    const double rest = comp(meter).value_a;
    panel.front_canvas()->on_press(LEFT_BUTTON, 335, 350);  // ohm knob
    panel.front_canvas()->on_press(LEFT_BUTTON, 207, 280);  // rest screw
    EXPECT_NEAR(comp(meter).resistance, span + 0.6, 1e-9);
    EXPECT_NEAR(comp(meter).value_a, rest + 0.6, 1e-9);
    EXPECT_EQ(rig.workbench->snapshots, snapshots);
    EXPECT_EQ(rig.workbench->analyses, analyses);
}

}  // namespace
}  // namespace vt
