// The canvas behind the real main window: mouse events of 实物前画板, the
// note editor 实物注释编辑框, and the window's note commit and cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "apparatus/window/main_window.h"
#include "apparatus/window/settings_panel.h"
#include "platform/draw_helpers.h"
#include "workbench/parameter_dialog.h"
#include "catalogue/defaults.h"
#include "platform/canvas_widget.h"
#include "platform/services.h"
#include "platform/qt_app.h"
#include "window_rig.h"

namespace vt {
namespace {

class CanvasWindow : public ::testing::Test {
protected:
    // Calls the work area's handler directly with canvas coordinates instead of sending a Qt
    // event, so the canvas logic runs synchronously inside the test.
    void press(int x, int y) { window->work_area()->on_press(LEFT_BUTTON, x, y); }
    void release(int x, int y) { window->work_area()->on_release(LEFT_BUTTON, x, y); }
    // A full press then release at one point, for tools that act on the release as well as the
    // press.
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    // Looks the line edit up by object name and yields "<missing>" when no such child exists,
    // instead of an empty string.
    QString edit_text(const char* name) const {
        auto* e = window->findChild<QLineEdit*>(QString::fromUtf8(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }
    // False both when no radio button has that name and when it is unchecked.
    bool radio_checked(const char* name) const {
        auto* r = window->findChild<QRadioButton*>(QString::fromUtf8(name));
        return r && r->isChecked();
    }

    // Declared before rig because members are built in declaration order, so the test application
    // exists before the rig builds its window and widgets.
    struct App {
        App() { ensure_test_app(); }
    } app;
    testing_support::WindowRig rig;
    // These references and the workbench pointer are bound to the rig's members when the fixture
    // is built, and stay valid for the whole test because rig is declared before them.
    AppState& state = rig.state;
    std::unique_ptr<ApparatusWindow>& window = rig.window;
    ApparatusWorkbench* binding = rig.workbench;
    std::vector<MessageBoxRequest>& boxes = rig.boxes;
};

// The first placement names the component, selects it, records one undo entry and switches the
// settings page; the second supply placement must change nothing in the lab.
TEST_F(CanvasWindow, PlacingFillsBothPanelsAndASecondSupplyIsRefused) {
    window->workbench().choose_tool(Tool::place(KindId::Supply));
    click(300, 200);
    ApparatusLab& lab = state.apparatus;
    ASSERT_EQ(lab.components.size(), 1u);
    EXPECT_EQ(lab.components[0].name, "电源1");
    // selected holds 1 with a single component, so selection here counts from 1.
    EXPECT_EQ(lab.selected, 1);
    EXPECT_EQ(lab.undo.size(), 1u);
    EXPECT_FALSE(edit_text("名称编辑框小").isEmpty());
    // The small and large name edits must show the same non-empty text after one placement.
    EXPECT_EQ(edit_text("名称编辑框小"), edit_text("名称编辑框大"));
    EXPECT_EQ(window->shell().settings_page(), SettingsPage::Component);

    // A second supply is refused: the component count stays 1, one message box is raised and the
    // tool falls back to select, with its radio button checked.
    click(400, 300);
    EXPECT_EQ(lab.components.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "提示：");
    EXPECT_EQ(boxes[0].text, "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。");
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_TRUE(radio_checked("实物_选择"));
}

TEST_F(CanvasWindow, WireInProgressIsDrawnOnTheBackCanvasAndCancelledOffTheCanvas) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(Tool::place(KindId::Supply));
    click(300, 200);
    window->workbench().choose_tool(TOOL_WIRE);
    lab.current_colour = rgb(0, 0, 200);
    // 190 lies 110 pixels left of the supply placed at x 300.
    click(190, 200);  // the supply's "∧"
    ASSERT_TRUE(binding->gesture().wire.active);
    // The wire runs from (190, 200) toward (190, 300), so (190, 260) lies on it and must carry the
    // current colour on both canvases.
    window->work_area()->on_move(0, 190, 300);
    EXPECT_EQ(window->shell().back_canvas().pixel(190, 260), rgb(0, 0, 200));
    EXPECT_EQ(window->work_area()->front().pixel(190, 260), rgb(0, 0, 200));
    // The pointer moves onto another control of the window.
    window->cancel_pending_canvas_operation();
    EXPECT_FALSE(binding->gesture().wire.active);
    EXPECT_EQ(window->shell().back_canvas().pixel(190, 260), rgb(255, 255, 255));
}

TEST_F(CanvasWindow, EmptyingTheLabDropsTheWireBeingDrawn) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(Tool::place(KindId::Supply));
    click(300, 200);
    window->workbench().choose_tool(TOOL_WIRE);
    click(190, 200);  // the supply's "∧": a wire starts there
    ASSERT_TRUE(binding->gesture().wire.active);
    // A new lab (the File menu can be reached from the keyboard meanwhile).
    rig.workbench->reset_lab();
    EXPECT_FALSE(binding->gesture().wire.active);
    EXPECT_TRUE(binding->gesture().wire.start.empty());
    EXPECT_TRUE(binding->gesture().wire.points.empty());

    // A press on a terminal of the new lab starts a wire instead of ending
    // one from the old lab.
    window->workbench().choose_tool(Tool::place(KindId::Supply));
    // The new supply sits at (500, 300), so 390 hits its terminal at the same 110-pixel offset as
    // before.
    click(500, 300);
    window->workbench().choose_tool(TOOL_WIRE);
    click(390, 300);  // the new supply's "∧"
    EXPECT_TRUE(binding->gesture().wire.active);
    // The new lab's counter restarts, so the terminal is named after "电源1" again, and no wire is
    // created because this press starts a wire rather than ending one.
    EXPECT_EQ(binding->gesture().wire.start, "电源1∧");
    EXPECT_TRUE(lab.wires.empty());
}

// The editor is measured and given its font when a note opens, not when the
// window is made: the first note opens in the starting font, and one opened
// after the font was changed without a note open opens in the new font.
TEST_F(CanvasWindow, ANoteOpensInTheFontChosenBeforeIt) {
    auto* panel = window->findChild<SettingsPanel*>(QStringLiteral("实物选择夹小"));
    ASSERT_NE(panel, nullptr);
    QPlainTextEdit* editor = window->note_editor_box();
    // Opens a note at (100, 100), checks that the editor's font and the gesture's line height and
    // margin match a fresh measure of an empty note in that font, then ends the empty note.
    auto opens_in = [&](const CanvasFont& font) {
        window->workbench().choose_tool(TOOL_ANNOTATION);
        click(100, 100);
        ASSERT_TRUE(editor->isVisibleTo(window.get()));
        const QFont expected = qfont_from_canvas_font(font);
        EXPECT_EQ(editor->font().pointSizeF(), expected.pointSizeF());
        EXPECT_EQ(editor->font().pixelSize(), expected.pixelSize());
        EXPECT_EQ(editor->font().bold(), font.bold);
        const AnnotationMetrics m = measure_annotation_editor("", font);
        EXPECT_EQ(binding->gesture().note.line_height, m.line_height);
        EXPECT_EQ(binding->gesture().note.margin, m.margin);
        // An empty note's editor is one line high plus 8 pixels.
        EXPECT_EQ(editor->height(), m.line_height + 8);
        window->reset_apparatus_tool_to_select();  // the empty note ends
        EXPECT_FALSE(editor->isVisibleTo(window.get()));
    };
    const CanvasFont starting = panel->chosen_font();
    opens_in(starting);

    // Picks the last size and bold, and the assert below ensures the two fonts measure
    // differently, so the second check can tell them apart.
    panel->font_size->setCurrentIndex(panel->font_size->count() - 1);
    panel->font_bold->setChecked(true);
    const CanvasFont chosen = panel->chosen_font();
    ASSERT_NE(measure_annotation_editor("", chosen).line_height, measure_annotation_editor("", starting).line_height);
    opens_in(chosen);

    // A change while a note is open reaches the editor at once.
    window->workbench().choose_tool(TOOL_ANNOTATION);
    click(100, 100);
    // No tool reset is needed here: the open editor must follow the bold change at once.
    panel->font_bold->setChecked(false);
    EXPECT_FALSE(editor->font().bold());
}

TEST_F(CanvasWindow, NotesAreTypedInTheEditorAndCommittedByTheToolReset) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(TOOL_ANNOTATION);
    click(100, 100);
    QPlainTextEdit* editor = window->note_editor_box();
    ASSERT_TRUE(editor->isVisibleTo(window.get()));
    // The editor opens at the clicked x and switches the settings page to the note page.
    EXPECT_EQ(editor->x(), 100);
    EXPECT_EQ(window->shell().settings_page(), SettingsPage::Note);
    const int empty_width = editor->width();
    // Two lines of text must widen the editor and make it taller than two line heights.
    editor->setPlainText(QStringLiteral("电流\n方向"));
    EXPECT_GT(editor->width(), empty_width);
    EXPECT_GT(editor->height(), 2 * binding->gesture().note.line_height);
    window->reset_apparatus_tool_to_select();
    ASSERT_EQ(lab.annotations.size(), 1u);
    // The stored note keeps the line break as "\r\n", not the editor's "\n".
    EXPECT_EQ(lab.annotations[0].text, "电流\r\n方向");
    // The note's x is the click x plus the caret offset kept in the gesture.
    EXPECT_EQ(lab.annotations[0].x, 100 + binding->gesture().note.caret.x);
    EXPECT_FALSE(editor->isVisibleTo(window.get()));
    EXPECT_EQ(lab.undo.size(), 1u);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
}

TEST_F(CanvasWindow, ARightPressInTheNoteEditorEndsTheNote) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(TOOL_ANNOTATION);
    click(120, 80);
    QPlainTextEdit* editor = window->note_editor_box();
    ASSERT_TRUE(editor->isVisibleTo(window.get()));
    editor->setPlainText(QStringLiteral("电阻"));
    // Coordinates are local to the editor's viewport; a right press there commits the typed text
    // and closes the editor.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &press);
    ASSERT_EQ(lab.annotations.size(), 1u);
    EXPECT_EQ(lab.annotations[0].text, "电阻");
    EXPECT_FALSE(editor->isVisibleTo(window.get()));
    EXPECT_FALSE(binding->gesture().note.editing);
}

TEST_F(CanvasWindow, DeletingTheLastComponentKeepsDrawingsAndHistory) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(Tool::place(KindId::Lamp));
    click(300, 300);
    // A pen drawing added straight to the lab, with one stroke of two points, a colour and a
    // width, and marked as the current drawing.
    PenDrawing d;
    d.strokes.push_back({{{10, 10}, {80, 10}}, rgb(0, 128, 0), 3});
    lab.pen_drawings.push_back(d);
    binding->gesture().pen.current_drawing = 1;
    window->workbench().choose_tool(TOOL_DELETE);
    // Deleting the only component leaves the pen drawing and its index alone, sets the tool to
    // supply placement and adds a second undo entry after the placement.
    click(300, 300);
    EXPECT_TRUE(lab.components.empty());
    ASSERT_EQ(lab.pen_drawings.size(), 1u);
    EXPECT_EQ(binding->gesture().pen.current_drawing, 1);
    EXPECT_EQ(lab.current_tool, Tool::place(KindId::Supply));
    EXPECT_EQ(lab.undo.size(), 2u);
}

TEST_F(CanvasWindow, EyedropperTakesTheColourShownUnderThePointer) {
    ApparatusLab& lab = state.apparatus;
    lab.current_colour = rgb(1, 2, 3);
    // The eyedropper reads the front canvas, so filling it fixes the colour under any point.
    window->work_area()->front().fill(rgb(9, 99, 199));
    window->workbench().choose_tool(TOOL_EYEDROPPER);
    // A press alone is enough: the colour is taken and the tool switches to the colour tool.
    press(50, 60);
    EXPECT_EQ(lab.current_colour, rgb(9, 99, 199));
    EXPECT_EQ(lab.current_tool, TOOL_COLOUR);
}

TEST_F(CanvasWindow, ANewTestStandLengthTakesTheWiresOnItsClipsAlong) {
    ApparatusLab& lab = state.apparatus;
    window->workbench().choose_tool(Tool::place(KindId::TestStand));
    click(300, 200);
    ASSERT_EQ(lab.selected, 1);
    const Component before = lab.components[0];
    // A wire on each clip, from the clip's terminal point to a point off the stand.
    const int ty = before.y + 17;
    const Point clip1{before.x + before.state_a + 17, ty}, clip2{before.x + before.state_b + 26, ty};
    // Wire 0 starts on clip 1, named after the stand with "∧"; wire 1 ends on clip 2, named with
    // "∨", and starts at a point 150 below it.
    lab.wires.push_back(Wire{0, {clip1, {clip1.x, ty + 150}}, rgb(255, 0, 0), before.name + "∧", ""});
    lab.wires.push_back(Wire{0, {{clip2.x, ty + 150}, clip2}, rgb(0, 0, 255), "电源1∨", before.name + "∨"});
    std::vector<std::vector<Point>> analysed;
    // Records both wires' points at the moment of analysis, so the check can show the wires had
    // already moved when the lab was analysed.
    rig.workbench->on_analyse = [&] {
        analysed.push_back(lab.wires[0].points);
        analysed.push_back(lab.wires[1].points);
    };

    // The longest wire the rail takes moves both clips.
    const std::string length = std::to_string(static_cast<int>(test_stand_max_length()));
    // The hook answers the dialog with the rail's maximum length and is cleared right after, so
    // later tests get no canned answer.
    set_parameter_dialog_hook([&](const ParameterDialogRequest&) -> std::optional<std::string> { return length; });
    window->open_parameter_dialog(ParameterCommand::WireLength);
    set_parameter_dialog_hook({});

    const Component& after = lab.components[0];
    // Each shift is how far that clip moved along the stand.
    const int shift1 = after.state_a - before.state_a, shift2 = after.state_b - before.state_b;
    ASSERT_NE(shift1, 0);
    ASSERT_NE(shift2, 0);
    // The free wire on clip 1 moves whole; the wire to clip 2 stretches, its far end fixed.
    EXPECT_EQ(lab.wires[0].points, (std::vector<Point>{{clip1.x + shift1, ty}, {clip1.x + shift1, ty + 150}}));
    EXPECT_EQ(lab.wires[1].points.front(), (Point{clip2.x, ty + 150}));
    EXPECT_EQ(lab.wires[1].points.back(), (Point{clip2.x + shift2, ty}));
    // The lab was analysed once, with the wires already where they now are.
    ASSERT_EQ(analysed.size(), 2u);
    EXPECT_EQ(analysed[0], lab.wires[0].points);
    EXPECT_EQ(analysed[1], lab.wires[1].points);
    // No wires are left recorded as held after the change.
    EXPECT_TRUE(binding->gesture().held.wires_from.empty());
}

}  // namespace
}  // namespace vt
