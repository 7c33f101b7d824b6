// A dual-range meter takes its range when the wire tool presses its range
// terminal, before any wire exists. Behind the real main window and its
// workbench: on every way a wire begun there ends without being made, the
// meter goes back to no range, and no step of the history keeps the range
// the unmade wire took, whatever else was done while the wire was drawn.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apparatus/render/resistance_box_knobs.h"
#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"
#include "core/lab_text.h"
#include "core/undo.h"
#include "platform/canvas_widget.h"
#include "platform/qt_app.h"
#include "window_rig.h"

namespace vt {
namespace {

// An ammeter pressed at (550, 380): "∨" (505, 429), 0.6 A "∧" (550, 429), 3 A "∧" (597, 429).
// A lamp pressed at (300, 400): "∧" (245, 439). A resistance box pressed at
// (300, 650). The multimeter pressed at (850, 300): its black probe's tip at (857, 522).
constexpr Point AMMETER_AT{550, 380}, LAMP_AT{300, 400}, BOX_AT{300, 650}, MULTIMETER_AT{850, 300};
constexpr Point AMMETER_LOW{550, 429}, AMMETER_HIGH{597, 429}, LAMP_PLUS{245, 439}, BLACK_TIP{857, 522};
constexpr Point EMPTY{900, 700};

class UnmadeWire : public ::testing::Test {
protected:
    UnmadeWire() { set_up(); }

    // A new window over the ammeter, a lamp, a resistance box and the
    // multimeter, placed one by one, each placing a step of the history.
    void set_up() {
        rig.reset();  // the old window goes first, with its message-box hook
        rig = std::make_unique<testing_support::WindowRig>();
        rig->workbench->solve = true;
        ammeter = place(KindId::DualAmmeter, AMMETER_AT);
        place(KindId::Lamp, LAMP_AT);
        box = place(KindId::ResistanceBox, BOX_AT);
        place(KindId::Multimeter, MULTIMETER_AT);
        choose_radio("实物_选择");
    }

    void click(Point p) {
        window()->work_area()->on_press(LEFT_BUTTON, p.x, p.y);
        window()->work_area()->on_release(LEFT_BUTTON, p.x, p.y);
    }
    void right_click(Point p) {
        window()->work_area()->on_press(RIGHT_BUTTON, p.x, p.y);
        window()->work_area()->on_release(RIGHT_BUTTON, p.x, p.y);
    }
    int place(KindId kind, Point at) {
        window()->workbench().choose_tool(Tool::place(kind));
        click(at);
        return static_cast<int>(lab().components.size());
    }
    // The select and wire tools are chosen by their radio buttons.
    void choose_radio(const char* name) {
        QRadioButton* r = window()->findChild<QRadioButton*>(QString::fromUtf8(name));
        ASSERT_NE(r, nullptr) << name;
        r->click();
    }

    ApparatusWindow* window() { return rig->window.get(); }
    ApparatusWorkbench& workbench() { return *rig->workbench; }
    ApparatusLab& lab() { return rig->state.apparatus; }
    Component& meter() { return lab().components.at(static_cast<std::size_t>(ammeter - 1)); }
    std::string top() { return lab().undo.back().get(UNDO_LAB_TEXT); }

    // The range of the ammeter in each snapshot of the history.
    std::vector<int> ranges_in_history() {
        std::vector<int> out;
        for (const UndoRecord& r : lab().undo) {
            ApparatusLab saved;
            if (!parse_lab_text(r.get(UNDO_LAB_TEXT), saved)) {
                ADD_FAILURE() << "an unreadable snapshot";
                continue;
            }
            for (const Component& c : saved.components)
                if (c.name == meter().name) out.push_back(meter_range_code(c));
        }
        return out;
    }

    struct App {
        App() { ensure_test_app(); }
    } app;
    std::unique_ptr<testing_support::WindowRig> rig;
    int ammeter = 0, box = 0;
};

TEST_F(UnmadeWire, EveryWayOfGivingItUpPutsTheRangeBackWithoutAStepOfHistory) {
    struct Row {
        const char* what;
        std::function<void()> before;  // done before the wire is begun
        std::function<void()> act;     // done while it is drawn
    };
    const auto nothing = [] {};
    const std::vector<Row> rows = {
        {"a right press", nothing, [&] { right_click(EMPTY); }},
        {"the pointer onto a control of the window", nothing,
         [&] {
             QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             QApplication::sendEvent(window()->findChild<QWidget*>(QStringLiteral("实物_删除")), &move);
         }},
        {"a press near its start", nothing, [&] { click({AMMETER_LOW.x + 30, AMMETER_LOW.y + 30}); }},
        {"a press on the start terminal again", nothing, [&] { click(AMMETER_LOW); }},
        {"a press on the meter's other range terminal", nothing, [&] { click(AMMETER_HIGH); }},
        {"a press on a probe tip", nothing, [&] { click(BLACK_TIP); }},
        {"another tool chosen and a lamp placed with it", nothing,
         [&] {
             window()->workbench().choose_tool(Tool::place(KindId::Lamp));
             click(EMPTY);
         }},
        {"the note tool chosen and a note written", nothing,
         [&] {
             window()->workbench().choose_tool(TOOL_ANNOTATION);
             click(EMPTY);
             window()->shell().note_editor().set_note_editor_text("电流表");
             click({EMPTY.x, EMPTY.y - 100});  // the next press commits the note
         }},
        {"the meter relabelled in the settings panel", nothing,
         [&] {
             auto* edit = window()->findChild<QLineEdit*>(QStringLiteral("名称编辑框小"));
             edit->setText(QStringLiteral("A9"));
             emit edit->editingFinished();
         }},
        {"a knob of the resistance box's window turned",
         [&] {
             right_click(BOX_AT);
             ASSERT_TRUE(workbench().resistance_box_window().is_open());
         },
         [&] {
             // The window takes the focus from the main window, and its units
             // knob is dragged from the bottom of its ring to the top.
             QEvent deactivate(QEvent::WindowDeactivate);
             QApplication::sendEvent(window(), &deactivate);
             CanvasWidget* knobs = workbench().resistance_box_window().canvas();
             const Point units = resistance_box_knobs()[1].centre;
             const double ohms = lab().components.at(static_cast<std::size_t>(box - 1)).resistance;
             knobs->on_press(LEFT_BUTTON, units.x, units.y + 45);
             knobs->on_release(LEFT_BUTTON, units.x, units.y - 45);
             ASSERT_NE(lab().components.at(static_cast<std::size_t>(box - 1)).resistance, ohms);
         }},
        {"undo", nothing, [&] { workbench().undo(); }},
        {"closing the window by its frame, the question answered 取消", nothing,
         [&] {
             bool asked = false;
             rig->commands.discard = false;
             rig->commands.asked = [&] {
                 asked = true;
                 // What 保存 would write here has the meter as it was.
                 EXPECT_FALSE(workbench().gesture().wire.active);
                 EXPECT_EQ(meter_range(meter()), MeterRange::Unwired);
             };
             EXPECT_FALSE(window()->close());
             EXPECT_TRUE(asked);
         }},
        {"saving, chosen in the file menu", nothing,
         [&] {
             window()->menu_action("保存实验文件")->trigger();
             ASSERT_EQ(rig->commands.calls, std::vector<std::string>{"save_file"});
         }},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (!std::exchange(first, false)) set_up();
        row.before();
        choose_radio("实物_导线");
        click(AMMETER_LOW);
        // The range is taken at the press.
        ASSERT_TRUE(workbench().gesture().wire.active);
        ASSERT_EQ(meter_range(meter()), MeterRange::Low);
        ASSERT_DOUBLE_EQ(meter().rated_current, device::AMMETER_LOW_RANGE);
        const std::size_t wires = lab().wires.size();

        row.act();

        EXPECT_FALSE(workbench().gesture().wire.active);
        EXPECT_EQ(lab().wires.size(), wires);
        EXPECT_EQ(meter_range(meter()), MeterRange::Unwired);
        EXPECT_DOUBLE_EQ(meter().rated_current, device::AMMETER_HIGH_RANGE);
        // Nothing changed without its snapshot, and no snapshot kept the range.
        EXPECT_EQ(write_lab_text(lab()), top());
        for (int range : ranges_in_history()) EXPECT_EQ(range, 0);
    }
}

TEST_F(UnmadeWire, AWireMadeKeepsItsRangeInItsOwnStep) {
    const std::size_t steps = lab().undo.size();
    choose_radio("实物_导线");
    click(AMMETER_LOW);
    click(LAMP_PLUS);
    ASSERT_EQ(lab().wires.size(), 1u);
    EXPECT_EQ(meter_range(meter()), MeterRange::Low);
    ASSERT_EQ(lab().undo.size(), steps + 1);
    EXPECT_EQ(write_lab_text(lab()), top());
    // Undo takes the wire back, and the range with it.
    ASSERT_TRUE(workbench().undo());
    EXPECT_TRUE(lab().wires.empty());
    EXPECT_EQ(meter_range(meter()), MeterRange::Unwired);
}

}  // namespace
}  // namespace vt
