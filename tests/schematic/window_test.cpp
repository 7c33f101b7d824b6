// The schematic board's window: its controls and their names, the layout and
// the component box's pages at a few window sizes, the toolbar, menus and
// settings, files, undo, the tool controls and the closing of the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/settings.h"
#include "core/undo.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "platform/windows.h"
#include "schematic/hints.h"
#include "schematic/window/box_icons.h"
#include "schematic/window/schematic_panel.h"
#include "window_rig.h"
#include "workbench/note_editor_box.h"
#include "workbench/panel_tabs.h"

namespace vt {
namespace {

using testing_support::SchematicWindowRig;

// Every test calls rig.open() before using the helpers, because w() dereferences rig.window, and
// the board, display flags and settings it checks live in rig.state and rig.settings, which
// outlive the window.
class SchematicWindowTest : public ::testing::Test {
protected:
    SchematicWindowRig rig;

    SchematicWindow& w() { return *rig.window; }
    SchematicBoard& board() { return rig.state.schematic; }
    SchematicContext& ctx() { return w().workbench().context(); }
    // Grid nodes go through the workbench's own grid, so clicks land on the same node whatever
    // size the window was laid out at.
    Point node(int c, int r) { return schematic_node_pixel(w().workbench().grid(), {c, r}); }
    // Serialises the whole board as lab text; tests compare these strings to see whether an edit
    // changed anything and whether undo restored the board exactly.
    std::string text() { return write_lab_text(board()); }

    // Mouse events on the work area, as the window system sends them.
    void mouse(QEvent::Type type, Point p, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* area = w().work_area();
        const QPointF at(p.x, p.y);
        // A press or move carries the given button as held, and a release carries none, so the
        // handlers see the state a real release would leave.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // The global position is mapped from the same local point, so a handler reading either
        // position sees the same spot; a move reports no triggering button.
        QMouseEvent e(type, at, area->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
        // sendEvent delivers the event synchronously, so the board can be checked on the very next
        // line.
        QCoreApplication::sendEvent(area, &e);
    }
    void click(Point p) {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
    }
    void drag(Point from, Point to) {
        mouse(QEvent::MouseButtonPress, from);
        // One intermediate move lies at the midpoint; for example, a drag from (100, 420) to (160,
        // 440) passes (130, 430) before reaching its end.
        mouse(QEvent::MouseMove, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
    }
    int place(KindId kind, int c, int r) {
        w().workbench().choose_tool(Tool::place(kind));
        click(node(c, r));
        // The selection the click leaves is returned, and the tests take it as the new symbol's
        // index.
        return board().selected;
    }
    void wire(std::initializer_list<GridPoint> nodes) {
        w().workbench().choose_tool(TOOL_WIRE);
        for (GridPoint n : nodes) click(node(n.col, n.row));
    }
    template <class T>
    T* control(const char* name) {
        return find_control<T>(&w(), name);
    }
};

// ---- the controls ---------------------------------------------------------------------------

TEST_F(SchematicWindowTest, EveryControlCarriesItsName) {
    rig.open();
    const char* names[] = {
        "电路图手绘板", "手绘菜单工具条", "手绘工具条", "手绘_选择", "手绘_删除", "手绘_导线", "手绘导线标签",
        "工具箱顶标签", "工具箱底标签", "元件箱顶标签", "元件箱底标签", "手绘父按钮", "手绘上下标签", "手绘前画板",
        "手绘注释编辑框", "手绘选择夹", "手绘元件分组框", "手绘注释分组框", "手绘箭头分组框", "手绘画笔分组框小",
        "手绘提示超级编辑框", "手绘名称编辑框", "手绘类别编辑框", "手绘元说明标签", "手绘逆时针标签",
        "手绘顺时针标签", "手绘上下翻标签", "手绘左右翻标签", "手绘问对框", "手绘元件彩条框", "手绘注释彩条框",
        "手绘箭头彩条框", "手绘画笔彩条框小", "手绘箭头画板", "手绘箭刃编辑框", "手绘箭柄编辑框", "手绘箭头调节器",
        "手绘箭刃调节器", "手绘箭粗调节器", "手绘字体名列表框", "手绘字体大小列表框", "手绘线粗细列表框小",
        "手绘线画法列表框小", "手绘粗体标签", "手绘倾斜标签", "手绘下划线标签",
    };
    // The name is streamed so that a failure says which control is missing.
    for (const char* name : names) EXPECT_NE(control<QWidget>(name), nullptr) << name;
}

TEST_F(SchematicWindowTest, EveryTabOfTheSettingsPanelShowsWhole) {
    rig.open();
    // Pending events are processed first so that the tabs have their final geometry; tabs_cut_off
    // returns an empty string when none is clipped.
    QApplication::processEvents();
    EXPECT_EQ(test::tabs_cut_off(control<QTabWidget>("手绘选择夹")), "");
}

TEST_F(SchematicWindowTest, ANewWindowPlacesSourcesInBlackAndReadsTheBoardsSettings) {
    // The keys are written before open() because the window reads them when it is built: the empty
    // names value hides names, and "Z" shows the P marks.
    rig.settings.write(std::string(KEY_SCHEMATIC_NAMES), "");
    rig.settings.write(std::string(KEY_SCHEMATIC_P_MARKS), "Z");
    rig.settings.write(std::string(KEY_SCHEMATIC_ARROW_TYPE), "1");
    rig.settings.write(std::string(KEY_SCHEMATIC_ARROW_HEAD), "40");  // out of range: the usual head
    rig.settings.write(std::string(KEY_SCHEMATIC_ARROW_SHAFT), "2");
    rig.open();
    EXPECT_EQ(board().window_open, 1);
    EXPECT_EQ(board().current_tool, Tool::place(KindId::Supply));
    EXPECT_EQ(board().current_colour, 0);
    EXPECT_TRUE(w().workbench().grid().shown);
    EXPECT_EQ(rig.state.display.schematic_names_shown, 0);
    EXPECT_EQ(rig.state.display.schematic_p_marks_shown, 1);
    EXPECT_EQ(board().arrow.type, 1);
    // The out-of-range head of 40 becomes 15, and the edit box below shows 15 rather than 40; the
    // in-range shaft of 2 is kept as it is.
    EXPECT_EQ(board().arrow.head_length, 15);
    EXPECT_EQ(board().arrow.shaft_width, 2);
    EXPECT_EQ(control<QLineEdit>("手绘箭刃编辑框")->text(), "15");
    EXPECT_EQ(control<QLineEdit>("手绘箭柄编辑框")->text(), "2");
    EXPECT_TRUE(w().menu_action("隐藏元件名")->isChecked());
    EXPECT_TRUE(w().menu_action("显示标识P")->isChecked());
    EXPECT_EQ(control<QComboBox>("手绘线粗细列表框小")->currentText(), "3");
    // The pen width list has 10 entries and starts on "3".
    EXPECT_EQ(control<QComboBox>("手绘线粗细列表框小")->count(), 10);
    EXPECT_EQ(board().pen_line_style, "自由曲线");
    // The design size: 18 x 14 cells on a work area of 621 x 502.
    EXPECT_EQ(w().work_area()->size(), QSize(621, 502));
    // The grid is compared as a whole value, not field by field.
    EXPECT_EQ(w().workbench().grid(), (SchematicGrid{14, 18, 40, 41, 1}));
}

TEST_F(SchematicWindowTest, TheComponentBoxFitsTheWindowAndPagesWhenItIsTooLow) {
    rig.open();
    struct Case {
        int height;  // client height
        int canvas_height;
        int buttons;
        bool page_label;
    };
    // The canvas is the client height less 148 (650 gives 502, 716 gives 568), and the static
    // button count must agree with what lay_out actually built at each height.
    const Case cases[] = {
        {650, 502, 14, true},
        {SCHEMATIC_MIN_HEIGHT, 495, 13, true},
        {716, 568, 17, false},  // taller than 567: every entry has its button
        {900, 752, 17, false},
    };
    for (const Case& c : cases) {
        w().lay_out(SCHEMATIC_DESIGN_WIDTH, c.height);
        EXPECT_EQ(w().work_area()->height(), c.canvas_height) << c.height;
        EXPECT_EQ(static_cast<int>(w().component_buttons().size()), c.buttons) << c.height;
        EXPECT_EQ(w().page_label()->isVisibleTo(&w()), c.page_label) << c.height;
        EXPECT_EQ(SchematicWindow::component_buttons_fitting(c.canvas_height), c.buttons);
    }
    // 14 buttons for 17 entries: the label switches between entries 1-14 and 4-17.
    w().lay_out(SCHEMATIC_DESIGN_WIDTH, 650);
    // k counts from 1, so caption(1) is the first visible button.
    const auto caption = [&](int k) { return to_std_string(w().component_buttons()[static_cast<std::size_t>(k - 1)]->text()); };
    EXPECT_EQ(caption(1), "电源");
    w().on_page_label_pressed();
    // With 14 buttons for 17 entries, the second page starts at offset 17 - 14 = 3, so the first
    // button now shows entry 4.
    EXPECT_EQ(w().box_page_offset(), 3);
    EXPECT_EQ(caption(1), "开关");
    EXPECT_EQ(caption(14), "画笔");
    // A button on the second page chooses the entry shown on it.
    w().component_buttons()[11]->click();
    EXPECT_EQ(board().current_tool, TOOL_ANNOTATION);
    EXPECT_TRUE(w().component_buttons()[11]->isChecked());
    w().on_page_label_pressed();
    EXPECT_EQ(w().box_page_offset(), 0);
    // A lower window keeps showing the last entries on the second page.
    w().on_page_label_pressed();
    w().lay_out(SCHEMATIC_DESIGN_WIDTH, SCHEMATIC_MIN_HEIGHT);
    EXPECT_EQ(w().box_page_offset(), 4);
    EXPECT_EQ(caption(13), "画笔");
    // Grown to show every entry, the label goes and the first page is back.
    w().lay_out(SCHEMATIC_DESIGN_WIDTH, 800);
    // At 800 the canvas is 652, which is above 567, so every entry fits and the offset drops back
    // to 0.
    EXPECT_EQ(w().box_page_offset(), 0);
    EXPECT_EQ(w().page_label()->text(), "▼");
    // The window is never smaller than its minimum.
    EXPECT_EQ(w().minimumSize(), QSize(SCHEMATIC_MIN_WIDTH, SCHEMATIC_MIN_HEIGHT));
}

// Each case gives the panel page, the hint text, which of the three radios is checked, and whether
// the note editor is editing.
TEST_F(SchematicWindowTest, EachToolShowsItsPageHintAndButtons) {
    rig.open();
    SchematicPanel* panel = w().panel();
    struct Case {
        Tool tool;
        int page;
        std::string hint;
        const char* radio;  // checked radio, "" none
        int editing;
    };
    const Case cases[] = {
        {TOOL_SELECT, 0, std::string(SCHEMATIC_SELECT_HINT), "手绘_选择", 0},
        {TOOL_WIRE, 0, std::string(SCHEMATIC_WIRE_HINT), "手绘_导线", 0},
        {TOOL_DELETE, 0, std::string(SCHEMATIC_DELETE_HINT), "手绘_删除", 0},
        {Tool::place(KindId::Lamp), 0, std::string(SCHEMATIC_PLACING_HINT), "", 0},
        {TOOL_ANNOTATION, 1, "", "", 1},
        {TOOL_ARROW, 2, "", "", 0},
        {TOOL_PEN, 3, "", "", 0},
    };
    for (const Case& c : cases) {
        w().workbench().choose_tool(c.tool);
        EXPECT_EQ(board().current_tool, c.tool);
        EXPECT_EQ(panel->currentIndex(), c.page) << c.tool;
        QString expected = to_qstring(c.hint);
        // The hint constants carry CRLF line ends while the text box reports plain text with LF,
        // so the expected text is converted before comparing.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(w().hint_box()->toPlainText(), expected) << c.tool;
        for (const char* radio : {"手绘_选择", "手绘_导线", "手绘_删除"})
            EXPECT_EQ(control<QRadioButton>(radio)->isChecked(), std::string(radio) == c.radio) << c.tool;
        EXPECT_EQ(w().workbench().gesture().note.editing, c.editing) << c.tool;
        int checked = 0;
        // Counts checked component buttons; only a place tool checks one, because the note, arrow
        // and pen buttons sit on the unshown page.
        for (QToolButton* b : w().component_buttons()) checked += b->isChecked();
        // The box shows its first page: the note, arrow and pen buttons are on the second.
        EXPECT_EQ(checked, c.tool.is(ToolId::Place) ? 1 : 0) << c.tool;
    }
    // The wire tool's colour swatch takes the wire tool too.
    w().workbench().choose_tool(TOOL_SELECT);
    QLabel* swatch = control<QLabel>("手绘导线标签");
    // The swatch is a label, not a button, so a raw press at (2, 1) is sent to it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 1), swatch->mapToGlobal(QPointF(2, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(swatch, &press);
    EXPECT_EQ(board().current_tool, TOOL_WIRE);
}

TEST_F(SchematicWindowTest, AColourPickedWithoutADrawingToolTakesTheColourBrush) {
    rig.open();
    w().workbench().choose_tool(TOOL_WIRE);
    // pick_colour takes a pixel inside the colour strip; (25, 5) gives red.
    w().shell().pick_colour(25, 5);  // the third swatch
    EXPECT_EQ(board().current_colour, rgb(255, 0, 0));
    EXPECT_EQ(board().current_tool, TOOL_WIRE);  // the next wire is red
    w().workbench().choose_tool(TOOL_SELECT);
    // Under the select tool a pick switches to the colour brush, and every radio and component
    // button is cleared.
    w().shell().pick_colour(85, 20);
    EXPECT_EQ(board().current_tool, TOOL_COLOUR);
    EXPECT_EQ(board().current_colour, rgb(0, 0, 255));
    for (const char* radio : {"手绘_选择", "手绘_导线", "手绘_删除"}) EXPECT_FALSE(control<QRadioButton>(radio)->isChecked());
    for (QToolButton* b : w().component_buttons()) EXPECT_FALSE(b->isChecked());
    // A pixel outside the strip picks nothing.
    w().shell().pick_colour(200, 5);
    EXPECT_EQ(board().current_colour, rgb(0, 0, 255));
}

TEST_F(SchematicWindowTest, TheArrowSpinnersKeepTheirLimitsAndTheSettingsFileFollows) {
    rig.open();
    SchematicPanel* p = w().panel();
    // A head of 20 allows a shaft of 6, and the shaft setting is written as soon as it changes.
    p->arrow_head->setValue(20);
    p->arrow_shaft->setValue(6);
    EXPECT_EQ(board().arrow.shaft_width, 6);
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_ARROW_SHAFT)), "6");
    // A shorter head narrows the shaft, and the narrower shaft is what is stored.
    p->arrow_head->setValue(12);
    EXPECT_EQ(board().arrow.shaft_width, 3);
    EXPECT_EQ(p->arrow_shaft->value(), 3);
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_ARROW_HEAD)), "12");
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_ARROW_SHAFT)), "3");
    EXPECT_NE(w().hint_box()->toPlainText().indexOf(QStringLiteral("上限值为3")), -1);
    // At the cap, stepping up leaves the shaft at 3; a head stepped up from 30 stays at 30.
    p->arrow_shaft->stepUp();
    EXPECT_EQ(board().arrow.shaft_width, 3);
    p->arrow_head->setValue(30);
    p->arrow_head->stepUp();
    EXPECT_EQ(board().arrow.head_length, 30);
    // The type cycles 0, 1, 0.
    const int type = board().arrow.type;
    // Two steps bring the type back to its start, so it takes only two values.
    p->arrow_type->stepUp();
    p->arrow_type->stepUp();
    EXPECT_EQ(board().arrow.type, type);
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_ARROW_TYPE)), std::to_string(type));
}

TEST_F(SchematicWindowTest, TheDisplayMenusWriteTheirKeysAndRepaint) {
    rig.open();
    place(KindId::Lamp, 5, 5);
    // Hiding names writes an empty value, the same value that the settings test reads as hidden,
    // and the two menu items stay mutually exclusive.
    w().menu_action("隐藏元件名")->trigger();
    EXPECT_EQ(rig.state.display.schematic_names_shown, 0);
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_NAMES)), "");
    EXPECT_TRUE(w().menu_action("隐藏元件名")->isChecked());
    EXPECT_FALSE(w().menu_action("显示元件名")->isChecked());
    w().menu_action("显示标识P")->trigger();
    EXPECT_EQ(rig.setting(std::string(KEY_SCHEMATIC_P_MARKS)), "Z");
    EXPECT_EQ(rig.state.display.schematic_p_marks_shown, 1);
    // The grid icon hides and shows the dotted grid.
    const Point corner = node(0, 0);
    EXPECT_NE(w().shell().back_canvas().pixel(corner.x, corner.y), rgb(255, 255, 255));
    w().on_grid_icon_double_clicked();
    EXPECT_FALSE(w().workbench().grid().shown);
    EXPECT_EQ(w().shell().back_canvas().pixel(corner.x, corner.y), rgb(255, 255, 255));
    w().on_grid_icon_double_clicked();
    EXPECT_TRUE(w().workbench().grid().shown);
}

// ---- the toolbar ---------------------------------------------------------------------------

TEST_F(SchematicWindowTest, UndoStepsBackOverEachKindOfEdit) {
    // The base board is a lamp, a switch, a wire between them and a note; every edit below is
    // undone, so each starts from this same board.
    rig.open();
    place(KindId::Lamp, 4, 5);
    place(KindId::Switch, 10, 5);
    wire({{5, 5}, {9, 5}});
    board().annotations.push_back(Annotation{400, 300, 40, 20, 5, 12, {}, 0, "n"});
    // The note is pushed straight into the board, so the top snapshot is rewritten to match; each
    // undo pops the edit's snapshot and restores this one, and without the rewrite the note would
    // vanish on the first undo.
    board().undo.back().set(UNDO_LAB_TEXT, text());
    struct Edit {
        const char* what;
        std::function<void()> act;
    };
    const Edit edits[] = {
        {"place", [&] { place(KindId::Bell, 14, 10); }},
        {"wire", [&] { wire({{3, 5}, {3, 9}, {11, 9}, {11, 5}}); }},
        {"move", [&] { w().workbench().choose_tool(TOOL_SELECT); drag({node(9, 4).x + 30, node(9, 4).y + 40}, {node(9, 4).x + 30, node(9, 4).y + 100}); }},
        {"throw the switch", [&] { w().workbench().choose_tool(TOOL_SELECT); mouse(QEvent::MouseButtonDblClick, {node(9, 4).x + 30, node(9, 4).y + 40}); }},
        {"turn", [&] { board().selected = 1; control<PressLabel>("手绘顺时针标签")->pressed(); }},
        {"arrow", [&] { w().workbench().choose_tool(TOOL_ARROW); drag({300, 400}, {360, 380}); }},
        {"stroke", [&] { w().workbench().choose_tool(TOOL_PEN); drag({100, 420}, {160, 440}); }},
        {"recolour", [&] { w().workbench().choose_tool(TOOL_SELECT); w().shell().pick_colour(25, 5); click(node(7, 5)); }},
        {"move the note", [&] { w().workbench().choose_tool(TOOL_SELECT); drag({node(0, 0).x + 410, node(0, 0).y + 310}, {300, 200}); }},
        {"scroll", [&] { w().workbench().choose_tool(TOOL_SELECT); drag(node(17, 1), {node(17, 1).x - 30, node(17, 1).y}); }},
        {"delete", [&] { w().workbench().choose_tool(TOOL_DELETE); click({node(3, 4).x + 30, node(3, 4).y + 40}); }},
        {"clear the drawings", [&] { w().workbench().choose_tool(TOOL_DELETE); click(node(17, 13)); mouse(QEvent::MouseButtonDblClick, node(17, 13)); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string before = text();
        const std::size_t depth = board().undo.size();
        e.act();
        // ASSERT stops the test if an edit changed nothing or pushed no snapshot, since the undo
        // check would then prove nothing.
        ASSERT_NE(text(), before);
        ASSERT_EQ(board().undo.size(), depth + 1);
        // Toolbar button 4 is undo, as it is in every test here.
        w().on_toolbar_clicked(4);
        EXPECT_EQ(text(), before);
        EXPECT_EQ(board().undo.size(), depth);
    }
}

// The board has no analysis: what it shows after a step back is what the
// board read afresh from the same records shows.
TEST_F(SchematicWindowTest, AfterUndoTheBoardShowsWhatTheSameBoardReadAfreshShows) {
    // A supply, a lamp, a wire and a pen stroke make the board; adding the bell and undoing it
    // must redraw exactly what loading the same text draws.
    rig.open();
    place(KindId::Supply, 4, 5);
    place(KindId::Lamp, 10, 5);
    wire({{5, 5}, {9, 5}});
    w().workbench().choose_tool(TOOL_PEN);
    drag({100, 420}, {160, 440});
    const std::string restored = text();
    place(KindId::Bell, 14, 10);
    w().on_toolbar_clicked(4);
    ASSERT_EQ(text(), restored);
    // A deep copy of the image is taken before load_text redraws the canvas.
    const QImage after_undo = w().shell().back_canvas().image().copy();

    w().workbench().load_text(restored);
    EXPECT_EQ(w().shell().back_canvas().image(), after_undo);
}

// Two placements leave two snapshots; each undo removes one, and undoing the last one clears both
// the board and the history.
TEST_F(SchematicWindowTest, UndoOfTheOnlySnapshotLeavesAnEmptyBoard) {
    rig.open();
    place(KindId::Lamp, 4, 5);
    place(KindId::Lamp, 9, 5);
    w().on_toolbar_clicked(4);
    EXPECT_EQ(board().components.size(), 1u);
    EXPECT_EQ(board().undo.size(), 1u);
    EXPECT_EQ(to_std_string(w().panel()->name_edit->text()), "L1");  // the selected symbol is shown
    w().on_toolbar_clicked(4);
    EXPECT_TRUE(board().components.empty());
    EXPECT_TRUE(board().undo.empty());
    EXPECT_TRUE(w().panel()->name_edit->text().isEmpty());
    // A third undo with an empty history is a no-op.
    w().on_toolbar_clicked(4);  // nothing left: nothing happens
    EXPECT_TRUE(board().components.empty());
}

TEST_F(SchematicWindowTest, NewEmptiesTheBoardAndItsHistoryOnceTheChangesAreSavedOrDiscarded) {
    rig.open();
    place(KindId::Supply, 4, 5);
    place(KindId::Supply, 9, 5);
    // Unsaved changes: cancelled, nothing goes.
    rig.answer = BoxAnswer::Cancel;
    w().on_toolbar_clicked(1);
    ASSERT_EQ(rig.boxes.size(), 1u);
    EXPECT_NE(rig.boxes[0].text.find("还没有保存"), std::string::npos);
    EXPECT_EQ(board().components.size(), 2u);
    EXPECT_EQ(board().undo.size(), 2u);
    rig.answer = BoxAnswer::No;  // discarded
    w().on_toolbar_clicked(1);
    EXPECT_TRUE(board().components.empty() && board().nothing_besides_components());
    EXPECT_TRUE(board().undo.empty());
    // No discards the board: the supply count and the counter at index 1 go back to zero, so the
    // next supply is numbered 1 again.
    EXPECT_EQ(schematic_supply_count(board()), 0);
    EXPECT_EQ(board().counters[1], 0);
    place(KindId::Supply, 4, 5);
    EXPECT_EQ(board().components[0].name, "电源1");
}

TEST_F(SchematicWindowTest, SavingAndOpeningGiveTheSameBoard) {
    rig.open();
    // Every kind, wires meeting at dots, a note, an arrow and a pen drawing.
    const KindId kinds[] = {KindId::Supply,   KindId::AcSupply,      KindId::Switch,   KindId::ChangeOver,
                            KindId::Lamp,     KindId::Bell,          KindId::Resistor, KindId::ResistanceBox,
                            KindId::Rheostat, KindId::Motor,         KindId::Galvanometer, KindId::DualAmmeter,
                            KindId::DualVoltmeter, KindId::Diode};
    // Columns advance by 3 from 1 and wrap past 16 to a row 4 lower, so the 14 kinds fill rows 1,
    // 5 and 9 as 6, 6 and 2 symbols.
    int c = 1, r = 1;
    for (KindId k : kinds) {
        place(k, c, r);
        c += 3;
        if (c > 16) {
            c = 1;
            r += 4;
        }
    }
    wire({{2, 1}, {2, 3}, {5, 3}, {5, 1}});        // from the DC source to the AC source
    wire({{0, 1}, {0, 12}, {17, 12}, {17, 5}});     // from the DC source to the ammeter
    // Starts and ends on the bottom run of the previous wire, which makes a junction with three or
    // more members and therefore a dot.
    wire({{6, 12}, {6, 14}, {10, 14}, {10, 12}});   // from the middle of the last wire back onto it
    board().annotations.push_back(Annotation{300, 380, 60, 20, 18, 15, FontSpec{0, 1, 0, 0, 1, 12, "黑体"},
                                             rgb(0, 0, 255), "电流\r\n方向"});
    board().arrows.push_back(Arrow{1, rgb(255, 0, 0), 20, 5, 100, 200, 60, -30});
    board().pen_drawings.push_back(PenDrawing{{PenStroke{{{10, 10}, {20, 30}, {40, 35}}, rgb(0, 128, 0), 4},
                                               PenStroke{{{50, 50}, {50, 90}}, 0, 2}}});
    ASSERT_FALSE(board().junctions.empty());
    const bool dot = std::any_of(board().junctions.begin(), board().junctions.end(),
                                 [](const Junction& j) { return j.dot == 1; });
    EXPECT_TRUE(dot);
    const std::string saved = text();

    // Toolbar button 3 saves to the path the dialog answers; the board records only the file's
    // base name.
    rig.dialog_answer = rig.path("every kind.aip");
    w().on_toolbar_clicked(3);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(*rig.dialog_answer)));
    EXPECT_EQ(board().file_name, "every kind.aip");
    w().on_toolbar_clicked(1);
    ASSERT_TRUE(board().components.empty());

    // Open (button 2) reads the same dialog answer back; no box appears, because the board was
    // saved before New emptied it.
    w().on_toolbar_clicked(2);
    EXPECT_EQ(text(), saved);
    EXPECT_EQ(board().undo.size(), 1u);  // the history starts with the board read
    EXPECT_EQ(board().current_tool, TOOL_SELECT);
    EXPECT_TRUE(rig.boxes.empty());
}

TEST_F(SchematicWindowTest, AFileThatCannotBeReadLeavesTheBoardAndItsHistory) {
    rig.open();
    place(KindId::Lamp, 4, 5);
    place(KindId::Bell, 9, 5);
    const std::string before = text();
    // Garbage, an apparatus lab's text, and a cancelled dialog.
    {
        QFile f(QString::fromStdString(rig.path("broken.aip")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not an experiment file");
    }
    {
        ApparatusLab lab;
        lab.components.push_back(Component{});
        lab.components.back().name = "电源1";
        lab.components.back().kind = KindId::Supply;
        // An apparatus lab's text, enciphered like an experiment file, so it opens as an
        // experiment but is not a schematic.
        const auto bytes = encipher_experiment(write_lab_text(lab), "veltrane");
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(save_file_atomically(rig.path("lab.aip"), *bytes));
    }
    // A garbage file, the apparatus lab, a cancelled dialog and a missing file; none of them may
    // touch the board or its two snapshots.
    const std::optional<std::string> answers[] = {rig.path("broken.aip"), rig.path("lab.aip"), std::nullopt,
                                                  rig.path("missing.aip")};
    rig.answer = BoxAnswer::No;  // the unsaved board may go, if a file is read
    std::vector<std::string> refusals;
    for (const auto& answer : answers) {
        rig.dialog_answer = answer;
        rig.boxes.clear();
        w().on_toolbar_clicked(2);
        EXPECT_EQ(text(), before);
        EXPECT_EQ(board().undo.size(), 2u);  // the history is kept
        // Asked about the unsaved board, then told why the file was refused
        // (nothing to tell after a cancelled dialog).
        ASSERT_EQ(rig.boxes.size(), answer ? 2u : 1u);
        EXPECT_NE(rig.boxes[0].text.find("还没有保存"), std::string::npos);
        if (answer) {
            EXPECT_NE(rig.boxes[1].text.find("无法打开"), std::string::npos);
            refusals.push_back(rig.boxes[1].text);
        }
    }
    // Refusals are pushed for the garbage, lab and missing files in that order, so index 1 is the
    // apparatus lab's message.
    EXPECT_NE(refusals[1].find("不是电路图"), std::string::npos);
}

TEST_F(SchematicWindowTest, TheOtherCommandsGoToTheApplication) {
    rig.open();
    // Buttons 7, 8 and 10 and the help menu item only record application commands, in the order
    // called.
    w().on_toolbar_clicked(7);
    w().on_toolbar_clicked(8);
    w().on_toolbar_clicked(10);
    w().menu_action("使用帮助")->trigger();
    EXPECT_EQ(rig.commands.calls,
              (std::vector<std::string>{"open_schematic_diagram", "show_main_window", "help", "help"}));
    // A picture of the work area goes to the file chosen.
    place(KindId::Lamp, 5, 5);
    rig.dialog_answer = rig.path("board.bmp");
    rig.answer = BoxAnswer::No;  // not opened afterwards
    // Button 6 writes the work area's picture to the chosen file, and the No answer declines
    // opening it; the image must be 621 by 502, the work area's size.
    w().on_toolbar_clicked(6);
    QImage picture(QString::fromStdString(*rig.dialog_answer));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(621, 502));
}

// ---- the note editor and the name ------------------------------------------------------

TEST_F(SchematicWindowTest, ATypedNoteKeepsTheEditorsFontAndColour) {
    rig.open();
    w().workbench().choose_tool(TOOL_ANNOTATION);
    w().panel()->font_bold->setChecked(true);
    // (85, 5) picks blue, the same colour as (85, 20) in the brush test.
    w().shell().pick_colour(85, 5);  // blue
    click({200, 150});
    NoteEditorBox* editor = w().note_editor_box();
    ASSERT_TRUE(editor->note_editor_visible());
    EXPECT_EQ(editor->x(), 200);
    editor->setPlainText(QStringLiteral("电流\n方向"));
    // The editor grows with its text.
    EXPECT_EQ(editor->height(), w().workbench().gesture().note.line_height * 2 + 8);
    click({400, 300});  // the next press commits it and opens a new editor
    ASSERT_EQ(board().annotations.size(), 1u);
    const Annotation& a = board().annotations[0];
    // The committed note stores the editor's LF line ends as CRLF, and it keeps bold and blue;
    // committing pushes one snapshot.
    EXPECT_EQ(a.text, "电流\r\n方向");
    EXPECT_EQ(a.font.bold, 1);
    EXPECT_EQ(a.colour, rgb(0, 0, 255));
    EXPECT_EQ(board().undo.size(), 1u);
    // A right press in the editor ends the note: an empty one leaves nothing.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), editor->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // The right press goes to the fresh, empty editor opened by the last click; it hides the
    // editor without adding a note or a snapshot.
    QCoreApplication::sendEvent(editor, &right);
    EXPECT_FALSE(editor->note_editor_visible());
    EXPECT_EQ(board().annotations.size(), 1u);
    EXPECT_EQ(board().undo.size(), 1u);
}

TEST_F(SchematicWindowTest, TheNameBoxRenamesTheSelectedSymbol) {
    rig.open();
    place(KindId::Lamp, 5, 5);
    EXPECT_EQ(to_std_string(w().panel()->kind_edit->text()), "电灯");
    EXPECT_FALSE(w().panel()->help_text->text().isEmpty());
    // The hook stands in for the parameter dialog; it receives the current label and returns the
    // new one, and returning nullopt means cancelled.
    set_parameter_dialog_hook([](const ParameterDialogRequest& r) -> std::optional<std::string> {
        EXPECT_EQ(r.current, "L1");
        return "灯A";
    });
    w().rename_selected();
    EXPECT_EQ(board().components[0].label, "灯A");
    EXPECT_EQ(to_std_string(w().panel()->name_edit->text()), "灯A");
    // One snapshot from placing and one from the rename.
    EXPECT_EQ(board().undo.size(), 2u);
    // Cancelled: nothing changes.
    set_parameter_dialog_hook([](const ParameterDialogRequest&) -> std::optional<std::string> { return std::nullopt; });
    w().rename_selected();
    EXPECT_EQ(board().undo.size(), 2u);
}

TEST(SchematicBoxIcons, EveryEntryHasAFaceOfItsOwn) {
    ensure_test_app();
    std::vector<QImage> faces;
    // Every box entry's icon must have the fixed size, more than 10 pixels with alpha above 128,
    // and differ from every earlier icon.
    for (Tool entry : schematic_component_box_entries()) {
        const QImage face = schematic_box_icon(entry);
        ASSERT_EQ(face.size(), QSize(SCHEMATIC_BOX_ICON_WIDTH, SCHEMATIC_BOX_ICON_HEIGHT)) << entry;
        int ink = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) ink += face.pixelColor(x, y).alpha() > 128;
        EXPECT_GT(ink, 10) << entry;
        // The meters and the motor share their circle: their letters tell them apart.
        for (const QImage& other : faces) EXPECT_NE(face, other) << entry;
        faces.push_back(face);
    }
    EXPECT_EQ(faces.size(), 17u);
    // The wire tool has no box icon and yields a null image.
    EXPECT_TRUE(schematic_box_icon(TOOL_WIRE).isNull());
}

// ---- closing -----------------------------------------------------------------------------------

TEST_F(SchematicWindowTest, ClosingDiscardsTheBoardAndTheWindowGoesAfterItsEvent) {
    rig.open();
    place(KindId::Supply, 4, 5);
    place(KindId::Supply, 9, 5);
    wire({{5, 5}, {8, 5}});
    // Unsaved changes: cancelled, the window stays with its board.
    rig.answer = BoxAnswer::Cancel;
    // Toolbar button 11 closes the window; Cancel on the unsaved question keeps the window open
    // and its board whole.
    w().on_toolbar_clicked(11);
    EXPECT_EQ(board().window_open, 1);
    EXPECT_EQ(board().components.size(), 2u);
    // Flushing deferred deletions shows that the cancelled close scheduled none, since the window
    // is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rig.window.isNull());
    rig.answer = BoxAnswer::No;  // discarded
    w().on_toolbar_clicked(11);
    EXPECT_EQ(board().window_open, 0);
    EXPECT_TRUE(board().components.empty());
    EXPECT_TRUE(board().wires.empty());
    EXPECT_TRUE(board().junctions.empty());
    EXPECT_TRUE(board().undo.empty());
    EXPECT_EQ(board().next_wire_id, 0);
    // Discarding resets every part of the board, with 15 kind counters all back to zero.
    EXPECT_EQ(board().counters, KindCounters(15));
    // Still there until the event loop comes back, and deaf meanwhile.
    ASSERT_FALSE(rig.window.isNull());
    // Until the deferred deletion runs, undo, mouse presses and tool choices reach the window but
    // leave the board empty.
    w().on_toolbar_clicked(4);
    mouse(QEvent::MouseButtonPress, node(4, 5));
    w().workbench().choose_tool(TOOL_WIRE);
    EXPECT_TRUE(board().components.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // rig.window is a guarded pointer, so it turns null once the deferred delete has run.
    EXPECT_TRUE(rig.window.isNull());

    // A new window starts afresh: its first source is source 1 and the diagram may be asked for.
    rig.open();
    EXPECT_EQ(board().window_open, 1);
    place(KindId::Supply, 4, 5);
    EXPECT_EQ(board().components[0].name, "电源1");
    EXPECT_EQ(schematic_supply_count(board()), 1);
}

TEST_F(SchematicWindowTest, TheWindowsFrameClosesItTheSameWay) {
    rig.open();
    place(KindId::Lamp, 4, 5);
    rig.dialog_answer = rig.path("lamp.aip");
    rig.answer = BoxAnswer::Yes;  // saved first
    // Closing from the frame asks the same question; Yes saves to the dialog path first and then
    // empties the board and history as button 11 does.
    w().close();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(*rig.dialog_answer)));
    EXPECT_TRUE(board().components.empty());
    EXPECT_TRUE(board().undo.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rig.window.isNull());
}

}  // namespace
}  // namespace vt
