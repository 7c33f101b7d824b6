// The household window driven headless: its settings read at creation and
// written by its menus and spinners, the files (save, open, a cancelled or
// refused open, new), the component box, the component page and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/settings.h"
#include "household/household_workbench.h"
#include "household/window/household_panel.h"
#include "household/window/household_window.h"
#include "workbench/panel_tabs.h"
#include "platform/canvas_widget.h"
#include "platform/dialog_answers.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "platform/windows.h"
#include "platform/services.h"
#include "platform/settings_file.h"
#include "workbench/note_editor_box.h"
#include "workbench/parameter_dialog.h"

namespace vt {
namespace {

// Records each command the window sends, by name and in order, for the tests to compare as a list;
// cipher_key gives DEFAULT_CIPHER_KEY, the key the tests below also use to encipher the files they
// write themselves.
class RecordingCommands : public HouseholdCommands {
public:
    std::vector<std::string> calls;
    void open_schematic_board() override { calls.push_back("schematic"); }
    void show_main_window() override { calls.push_back("apparatus"); }
    void help() override { calls.push_back("help"); }
    std::string cipher_key() const override { return std::string(DEFAULT_CIPHER_KEY); }
    void household_window_closing() override { calls.push_back("closing"); }
};

class HouseholdWindowTest : public ::testing::Test, protected test::DialogAnswers {
protected:
    // The settings file lives in the temporary directory, so each test starts with no stored keys;
    // phase_naming is set to 1 before any window reads it.
    void SetUp() override {
        test::qt_app();
        ASSERT_TRUE(dir.isValid());
        settings.set_path(path("sysconfig.data"));
        state.display.phase_naming = 1;
    }
    // window is a QPointer, which turns null once the window is deleted, so this delete does
    // nothing after the closing test; the parameter dialog hook is cleared so one test's hook
    // never reaches the next.
    void TearDown() override {
        delete window.data();
        set_parameter_dialog_hook({});
    }

    std::string path(const std::string& name) const { return to_std_string(dir.filePath(to_qstring(name))); }

    // Resizing to the design size and redrawing lays the board out for its canvas, which gives the
    // 621 x 502 grid the first test expects.
    HouseholdWindow& open_window() {
        window = new HouseholdWindow(state, settings, &commands);
        window->resize(HOUSEHOLD_DESIGN_WIDTH, HOUSEHOLD_DESIGN_HEIGHT);
        window->workbench().redraw_board();
        return *window;
    }
    HouseholdWorkbench& wb() { return window->workbench(); }
    Point node(int c, int r) { return household_node_pixel(wb().grid(), {c, r}); }
    // A press and a release on the same pixel, sent to the workbench directly rather than as Qt
    // mouse events.
    void click(Point p) {
        wb().left_pressed(p.x, p.y);
        wb().left_released(p.x, p.y);
    }
    void place(KindId kind, int c, int r) {
        wb().choose_tool(Tool::place(kind));
        click(node(c, r));
    }
    // Clicks each node in turn with the wire tool; after the last node the wire is still being
    // drawn, which the save test ends with a right press and the closing test leaves half drawn.
    void wire(std::vector<GridPoint> nodes) {
        wb().choose_tool(TOOL_WIRE);
        for (GridPoint p : nodes) click(node(p.col, p.row));
    }
    std::string setting(const std::string& key) const { return settings.read(key, "<none>"); }

    QTemporaryDir dir;
    AppState state;
    SettingsFile settings;
    RecordingCommands commands;
    QPointer<HouseholdWindow> window;
};

// ---- creation and settings --------------------------------------------------------------------

TEST_F(HouseholdWindowTest, AFirstOpeningStartsFromTheDefaults) {
    HouseholdWindow& w = open_window();
    EXPECT_EQ(w.objectName(), QStringLiteral("家庭电路"));
    EXPECT_EQ(state.display.household_names_shown, 1);
    EXPECT_EQ(state.household.arrow.type, 0);
    EXPECT_EQ(state.household.arrow.head_length, 15);
    EXPECT_EQ(state.household.arrow.shaft_width, 3);
    EXPECT_EQ(state.household.pen_width, 3);
    EXPECT_EQ(state.household.pen_line_style, "自由曲线");
    // A first opening chooses the two-wire entry's placing tool, and the box's first button is
    // checked to match.
    EXPECT_EQ(state.household.current_tool, Tool::place(KindId::TwoWireEntry));
    EXPECT_EQ(state.household.current_colour, 0);
    EXPECT_TRUE(wb().grid().shown);
    EXPECT_EQ(wb().grid(), household_grid_for_canvas(621, 502));
    EXPECT_TRUE(w.menu_action("显示元件名")->isChecked());
    EXPECT_TRUE(w.menu_action("相线、中性线、保护线")->isChecked());
    // All 14 entries fit at this height, so the page label stays hidden.
    ASSERT_EQ(w.component_buttons().size(), 14u);
    EXPECT_TRUE(w.component_buttons()[0]->isChecked());
    EXPECT_FALSE(w.page_label()->isVisibleTo(&w));
    EXPECT_EQ(w.minimumSize(), QSize(HOUSEHOLD_MIN_WIDTH, HOUSEHOLD_MIN_HEIGHT));
}

TEST_F(HouseholdWindowTest, EveryTabOfTheSettingsPanelShowsWhole) {
    open_window().show();
    QApplication::processEvents();
    // Every tab of the panel must fit whole once the window is shown and its events processed.
    EXPECT_EQ(test::tabs_cut_off(find_control<QTabWidget>(window.data(), "家电选择夹")), "");
}

// Stored values out of range fall back to the defaults: arrow type 7 becomes 0 and shaft 40
// becomes 3, while head 20 is kept and shows in its spinner; an empty names key hides names.
TEST_F(HouseholdWindowTest, SettingsAreReadAtCreationWithinTheirLimits) {
    settings.write(std::string(KEY_HOUSEHOLD_NAMES), "");
    settings.write(std::string(KEY_HOUSEHOLD_ARROW_TYPE), "7");
    settings.write(std::string(KEY_HOUSEHOLD_ARROW_HEAD), "20");
    settings.write(std::string(KEY_HOUSEHOLD_ARROW_SHAFT), "40");
    HouseholdWindow& w = open_window();
    EXPECT_EQ(state.display.household_names_shown, 0);
    EXPECT_TRUE(w.menu_action("隐藏元件名")->isChecked());
    EXPECT_EQ(state.household.arrow.type, 0);
    EXPECT_EQ(state.household.arrow.head_length, 20);
    EXPECT_EQ(state.household.arrow.shaft_width, 3);
    EXPECT_EQ(w.panel()->arrow_head->value(), 20);
}

TEST_F(HouseholdWindowTest, MenusWriteTheirKeysAndTheNamingIsAnEdit) {
    HouseholdWindow& w = open_window();
    place(KindId::ThreeWireEntry, 2, 3);
    ASSERT_EQ(state.household.components[0].orientation, 39);
    const std::size_t before = state.household.undo.size();
    // This item redraws the placed entry (orientation 39 becomes 2), stores 假 under XDYMM and
    // counts as one undoable edit.
    w.menu_action("火线、零线、地线")->trigger();
    EXPECT_EQ(setting("XDYMM"), "假");
    EXPECT_EQ(state.display.phase_naming, 0);
    EXPECT_EQ(state.household.components[0].orientation, 2);
    EXPECT_EQ(state.household.undo.size(), before + 1);
    // Hiding names writes its key but adds no undo entry.
    w.menu_action("隐藏元件名")->trigger();
    EXPECT_EQ(setting("XSJDM"), "");
    EXPECT_EQ(state.household.undo.size(), before + 1);
    // Undo takes the naming back with the entry's picture.
    wb().undo();
    EXPECT_EQ(state.household.components[0].orientation, 39);
    // The undo also clears the stored naming and puts the menu check back on the first naming.
    EXPECT_EQ(setting("XDYMM"), "");
    EXPECT_TRUE(w.menu_action("相线、中性线、保护线")->isChecked());

    // Read back by the next window.
    delete window.data();
    HouseholdWindow& again = open_window();
    EXPECT_EQ(state.display.household_names_shown, 0);
    EXPECT_TRUE(again.menu_action("隐藏元件名")->isChecked());
}

TEST_F(HouseholdWindowTest, TheHeadSpinnerNarrowsTheShaftAndSaysItsLimit) {
    HouseholdWindow& w = open_window();
    HouseholdPanel* p = w.panel();
    p->arrow_head->setValue(16);
    p->arrow_shaft->setValue(5);
    EXPECT_EQ(state.household.arrow.shaft_width, 5);
    // Each head length has a shaft limit, 4 for head 15 and 2 for head 10: lowering the head from
    // 16 to 15 cuts a shaft of 5 to 4 in the state, the spinner and the stored key, and the hint
    // names the new limit.
    p->arrow_head->setValue(15);
    EXPECT_EQ(state.household.arrow.head_length, 15);
    EXPECT_EQ(state.household.arrow.shaft_width, 4);
    EXPECT_EQ(p->arrow_shaft->value(), 4);
    EXPECT_EQ(wb().context().area.hint(), "当前箭刃长对应的箭柄粗上限值为4。");
    EXPECT_EQ(setting("JDJRC"), "15");
    EXPECT_EQ(setting("JDJBC"), "4");
    // The shaft never passes the limit, nor goes below 1.
    p->arrow_shaft->setValue(9);
    EXPECT_EQ(state.household.arrow.shaft_width, 4);
    // A shaft of 0 is raised to 1 and stored as 1.
    p->arrow_shaft->setValue(0);
    EXPECT_EQ(state.household.arrow.shaft_width, 1);
    EXPECT_EQ(setting("JDJBC"), "1");
    p->arrow_head->setValue(10);
    EXPECT_EQ(wb().context().area.hint(), "当前箭刃长对应的箭柄粗上限值为2。");
    p->arrow_type->setValue(1);
    EXPECT_EQ(setting("JDJLX"), "1");
}

TEST_F(HouseholdWindowTest, ThePenControlsSetTheNextStroke) {
    HouseholdWindow& w = open_window();
    // Index 9 gives pen width 10; index 3 picks the horizontal-line style.
    w.panel()->pen_width->setCurrentIndex(9);
    w.panel()->pen_style->setCurrentIndex(3);
    EXPECT_EQ(state.household.pen_width, 10);
    EXPECT_EQ(state.household.pen_line_style, "水平线");
}

// ---- files -------------------------------------------------------------------------------------

TEST_F(HouseholdWindowTest, SaveThenOpenGivesTheSameBoard) {
    HouseholdWindow& w = open_window();
    // Every kind, wires with junctions, a note, an arrow and a drawing.
    place(KindId::ThreeWireEntry, 2, 3);
    place(KindId::EnergyMeter, 9, 4);
    place(KindId::Breaker, 14, 3);
    place(KindId::ResidualCurrentSwitch, 17, 3);
    place(KindId::Switch, 3, 8);
    place(KindId::ChangeOver, 6, 8);
    place(KindId::Lamp, 9, 12);
    place(KindId::TwoPinSocket, 12, 12);
    place(KindId::ThreePinSocket, 15, 12);
    place(KindId::Earth, 2, 12);
    wire({{4, 2}, {7, 2}, {7, 7}});
    wire({{4, 3}, {5, 3}, {5, 7}});
    wb().right_pressed();
    state.household.annotations.push_back(Annotation{30, 40, 60, 20, 18, 12, FontSpec{}, rgb(0, 0, 255), "进户线"});
    state.household.arrows.push_back(Arrow{1, rgb(255, 0, 0), 20, 4, 300, 300, 50, -20});
    state.household.pen_drawings.push_back(PenDrawing{{PenStroke{{{10, 10}, {40, 30}}, rgb(0, 128, 0), 3}}});
    ASSERT_EQ(state.household.components.size(), 10u);
    ASSERT_FALSE(state.household.junctions.empty());
    // The text is taken before saving, so the comparison after opening covers the whole round
    // through the file.
    const std::string saved = write_lab_text(state.household);

    // dialog_answer is the path the file dialog returns; dialogs records each dialog's title and
    // filter.
    dialog_answer = path("家.aij");
    ASSERT_TRUE(w.save_file());
    EXPECT_EQ(dialogs.back().title, "保存家庭电路文件：");
    EXPECT_EQ(dialogs.back().filter, "家庭电路文件(*.aij)|*.aij");

    // new_board empties the board and its undo history, so all that follows can only come from the
    // file.
    wb().new_board();
    EXPECT_TRUE(state.household.components.empty());
    EXPECT_TRUE(state.household.undo.empty());
    ASSERT_TRUE(w.open_file());
    EXPECT_EQ(dialogs.back().title, "打开家庭电路文件：");
    EXPECT_EQ(write_lab_text(state.household), saved);
    // Opening leaves one undo entry and the select tool; file_name keeps the file's name without
    // its directory.
    EXPECT_EQ(state.household.undo.size(), 1u);
    EXPECT_EQ(state.household.current_tool, TOOL_SELECT);
    EXPECT_EQ(state.household.file_name, "家.aij");
    // No message box appeared on the way.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HouseholdWindowTest, ACancelledOrRefusedOpenChangesNothing) {
    HouseholdWindow& w = open_window();
    place(KindId::Lamp, 5, 5);
    place(KindId::Switch, 10, 5);
    ASSERT_TRUE(w.save_file_at(path("saved.aij")));
    const std::string board = write_lab_text(state.household);
    const std::size_t history = state.household.undo.size();

    // With no answer the dialog counts as cancelled: open_file returns false and neither the board
    // nor its history moves.
    dialog_answer.reset();
    EXPECT_FALSE(w.open_file());
    EXPECT_EQ(write_lab_text(state.household), board);
    EXPECT_EQ(state.household.undo.size(), history);

    // A file that is no experiment file, and an apparatus-lab file.
    QFile broken(to_qstring(path("broken.aij")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("nothing of the kind");
    broken.close();
    // An apparatus-lab file enciphered with the window's key, so it reads as an experiment file
    // and is refused for what it holds.
    ApparatusLab other;
    other.components.push_back(Component{});
    other.components.back().kind = KindId::Supply;
    other.components.back().name = "电源1";
    ASSERT_TRUE(save_file_atomically(path("lab.aij"),
                                     *encipher_experiment(write_lab_text(other), std::string(DEFAULT_CIPHER_KEY))));
    // Each refusal shows exactly one message box and leaves board and history as they were.
    for (const char* name : {"broken.aij", "lab.aij"}) {
        boxes.clear();
        dialog_answer = path(name);
        EXPECT_FALSE(w.open_file()) << name;
        EXPECT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(write_lab_text(state.household), board) << name;
        EXPECT_EQ(state.household.undo.size(), history) << name;
    }
}

TEST_F(HouseholdWindowTest, AFileWithTwoServiceEntriesIsRefusedAndChangesNothing) {
    HouseholdWindow& w = open_window();
    place(KindId::TwoWireEntry, 2, 3);
    place(KindId::Lamp, 9, 6);
    ASSERT_TRUE(w.save_file_at(path("saved.aij")));
    const HouseholdLab drawn = state.household;
    const std::string board = write_lab_text(state.household);
    const std::size_t history = state.household.undo.size();

    struct Case {
        const char* file;
        KindId second;
    };
    for (const Case& c : {Case{"two-kinds.aij", KindId::ThreeWireEntry}, Case{"same-kind.aij", KindId::TwoWireEntry}}) {
        SCOPED_TRACE(c.file);
        // A copy of the drawn board whose entry is duplicated, once as the other kind and once as
        // the same kind, the copy placed 8 lower.
        HouseholdLab two = drawn;
        Component entry = two.components[0];
        entry.kind = c.second;
        entry.orientation = c.second == KindId::ThreeWireEntry ? 39 : 38;
        entry.y += 8;
        two.components.push_back(entry);
        ASSERT_TRUE(save_file_atomically(path(c.file),
                                         *encipher_experiment(write_lab_text(two), std::string(DEFAULT_CIPHER_KEY))));
        boxes.clear();
        dialog_answer = path(c.file);
        EXPECT_FALSE(w.open_file());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("家电电路图目前只支持一个电源。"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(write_lab_text(state.household), board);
        EXPECT_EQ(state.household.undo.size(), history);
    }
}

TEST_F(HouseholdWindowTest, TheToolbarCommitsANoteFirstAndReachesTheOtherWindows) {
    HouseholdWindow& w = open_window();
    wb().choose_tool(TOOL_ANNOTATION);
    // The click opens the note editor; the text stays in the editor until something commits it.
    click({200, 200});
    w.note_editor_box()->setPlainText(QStringLiteral("插座"));
    // Button 7 commits the pending note before its own command, so the note reaches the board;
    // buttons 7, 8 and 10 send the three commands recorded below, in that order.
    w.on_toolbar_clicked(7);
    EXPECT_EQ(state.household.annotations.size(), 1u);
    w.on_toolbar_clicked(8);
    w.on_toolbar_clicked(10);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"schematic", "apparatus", "help"}));
    // Undo, then New: the board empties, the tool stays.
    w.on_toolbar_clicked(4);
    EXPECT_TRUE(state.household.annotations.empty());
    // New empties the board and keeps the annotation tool chosen.
    w.on_toolbar_clicked(1);
    EXPECT_EQ(state.household.current_tool, TOOL_ANNOTATION);
}

// ---- the component box and page -------------------------------------------------------------------

TEST_F(HouseholdWindowTest, TheBoxFitsAtLeastOneButtonAndPages) {
    struct Case {
        int canvas_height, buttons;
    };
    // At least one button fits however low the canvas: 184, 160 and 40 all give 1, while 502 and
    // 600 show all 14 entries.
    for (const Case& k : {Case{502, 14}, Case{600, 14}, Case{400, 10}, Case{184, 1}, Case{160, 1}, Case{40, 1}})
        EXPECT_EQ(HouseholdWindow::component_buttons_fitting(k.canvas_height), k.buttons) << k.canvas_height;

    HouseholdWindow& w = open_window();
    w.work_area()->resize(621, 300);  // five buttons fit
    w.fit_component_box();
    ASSERT_EQ(w.component_buttons().size(), 5u);
    EXPECT_TRUE(w.page_label()->isVisibleTo(&w));
    w.component_buttons()[4]->click();  // "漏保开关"
    EXPECT_EQ(state.household.current_tool, Tool::place(KindId::ResidualCurrentSwitch));
    // One press of the page label turns the box to page 9, where button 4 holds the last entry,
    // the pen.
    w.on_page_label_pressed();
    EXPECT_EQ(w.box_page(), 9);
    w.component_buttons()[4]->click();  // the last entry: the pen
    EXPECT_EQ(state.household.current_tool, TOOL_PEN);
    EXPECT_TRUE(w.component_buttons()[4]->isChecked());
    // The next press wraps back to page 0; the pen has no button there, so none is checked.
    w.on_page_label_pressed();
    EXPECT_EQ(w.box_page(), 0);
    for (QToolButton* b : w.component_buttons()) EXPECT_FALSE(b->isChecked());

    // At height 60 a single button remains; back at 502 all 14 fit and the label hides again.
    w.work_area()->resize(621, 60);
    w.fit_component_box();
    EXPECT_EQ(w.component_buttons().size(), 1u);
    w.work_area()->resize(621, 502);
    w.fit_component_box();
    EXPECT_EQ(w.component_buttons().size(), 14u);
    EXPECT_FALSE(w.page_label()->isVisibleTo(&w));
}

TEST_F(HouseholdWindowTest, TheWindowIsNeverSmallerThanItsMinimum) {
    HouseholdWindow& w = open_window();
    w.show();
    w.resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(HOUSEHOLD_MIN_WIDTH, HOUSEHOLD_MIN_HEIGHT));
    // Where the window system lets a window shrink past its minimum (an X
    // server without a window manager does), the window snaps back: here the
    // minimum is taken off the window system's hands.
    w.setMinimumSize(0, 0);
    w.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(HOUSEHOLD_MIN_WIDTH, HOUSEHOLD_MIN_HEIGHT));
    // Laid out at that size: the toolbar whole, the work area 611 x 495,
    // the box one button short of its entries.
    const auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("家电工具条"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->width(), HOUSEHOLD_MIN_WIDTH);
    EXPECT_EQ(w.work_area()->size(), QSize(611, 495));
    EXPECT_EQ(w.component_buttons().size(), 13u);
    EXPECT_TRUE(w.page_label()->isVisibleTo(&w));
}

TEST_F(HouseholdWindowTest, TheComponentPageShowsThePartAndRenamesIt) {
    HouseholdWindow& w = open_window();
    place(KindId::Lamp, 5, 5);
    EXPECT_EQ(w.panel()->kind_edit->text(), QStringLiteral("电灯"));
    // The page shows the lamp's label, L1, apart from its name 电灯1.
    EXPECT_EQ(w.panel()->name_edit->text(), QStringLiteral("L1"));
    EXPECT_FALSE(w.panel()->help_text->text().isEmpty());
    // The hook answers the parameter dialog with L9, so no dialog is shown.
    set_parameter_dialog_hook([](const ParameterDialogRequest&) { return std::optional<std::string>("L9"); });
    const std::size_t before = state.household.undo.size();
    // A left press on the name field asks for the new label; the rename is one undoable edit and
    // shows at once in the field.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w.panel()->name_edit, &press);
    EXPECT_EQ(state.household.components[0].label, "L9");
    EXPECT_EQ(w.panel()->name_edit->text(), QStringLiteral("L9"));
    EXPECT_EQ(state.household.undo.size(), before + 1);

    // Deleting it empties the page.
    wb().choose_tool(TOOL_DELETE);
    click(node(5, 5));
    EXPECT_TRUE(w.panel()->name_edit->text().isEmpty());
}

TEST_F(HouseholdWindowTest, TheTestPenPageChoosesTheGrip) {
    HouseholdWindow& w = open_window();
    // emit fires each signal as a press would: the title switches the settings page to the test
    // pen, and the wrong-grip button picks the test pen tool with the WrongGrip cursor and
    // unchecks the select radio.
    emit w.panel()->settings_title->pressed();
    EXPECT_EQ(w.shell().settings_page(), SettingsPage::TestPen);
    emit w.panel()->wrong_grip->pressed();
    EXPECT_EQ(state.household.current_tool, TOOL_TEST_PEN);
    EXPECT_EQ(wb().gesture().pen_cursor, PenCursor::WrongGrip);
    EXPECT_FALSE(w.select_radio()->isChecked());
    // A move over the board then shows the large pen picture.
    wb().mouse_moved(300, 300);
    EXPECT_TRUE(w.big_pen_picture_shown());
    // Pressing the grip title goes back: select tool, component page, picture hidden, select radio
    // checked.
    emit w.panel()->grip_title->pressed();
    EXPECT_EQ(state.household.current_tool, TOOL_SELECT);
    EXPECT_EQ(w.shell().settings_page(), SettingsPage::Component);
    EXPECT_FALSE(w.big_pen_picture_shown());
    EXPECT_TRUE(w.select_radio()->isChecked());
}

// ---- closing ---------------------------------------------------------------------------------------

TEST_F(HouseholdWindowTest, ClosingDiscardsTheBoardAndDeletesTheWindowLater) {
    HouseholdWindow& w = open_window();
    place(KindId::TwoWireEntry, 2, 3);
    place(KindId::Lamp, 9, 6);
    wire({{4, 2}, {8, 2}});  // a wire left half drawn
    w.work_area()->setFocus();
    // Unsaved: the user is asked; cancelling keeps the window and its board.
    answer = BoxAnswer::Cancel;
    // Button 11 closes; with unsaved changes a box asks first, and Cancel keeps the window and its
    // two parts.
    w.on_toolbar_clicked(11);
    EXPECT_FALSE(w.closing());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("已修改"), std::string::npos);
    EXPECT_EQ(state.household.components.size(), 2u);
    w.on_toolbar_clicked(1);  // New asks too
    EXPECT_EQ(state.household.components.size(), 2u);
    answer = BoxAnswer::No;  // discard
    w.on_toolbar_clicked(11);
    EXPECT_TRUE(window);  // still there until the event loop deletes it
    EXPECT_TRUE(w.closing());
    // Discarding empties the board and its undo history, resets counters[1] and window_open and
    // sends the closing command once.
    EXPECT_TRUE(state.household.components.empty());
    EXPECT_TRUE(state.household.undo.empty());
    EXPECT_EQ(state.household.counters[1], 0);
    EXPECT_EQ(state.household.window_open, 0);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"closing"});
    // Handlers arriving while it goes do nothing.
    w.work_area()->on_press(LEFT_BUTTON, 100, 100);
    w.on_toolbar_clicked(1);
    // Runs the deferred delete the close asked for, after which the QPointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(state.household.components.empty());

    // The next window starts on an empty board with nothing in progress.
    open_window();
    EXPECT_TRUE(state.household.components.empty());
    EXPECT_FALSE(wb().gesture().wire_drawing);
    EXPECT_TRUE(wb().analysis().hint.empty());
    place(KindId::Lamp, 5, 5);
    // The new lamp is named 电灯1, so no count carries over from the closed window's board.
    EXPECT_EQ(state.household.components[0].name, "电灯1");
}

}  // namespace
}  // namespace vt
