// The schematic board's window as the application opens it: from the main
// window's toolbar, from an "aip" file on the command line with the hand-over
// on the timer's second tick, and back to the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <memory>

#include "app/application.h"
#include "app_fixture.h"
#include "platform/qt_app.h"
#include "apparatus/window/main_window.h"
#include "catalogue/defaults.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "schematic/window/schematic_window.h"

namespace vt {
namespace {

// Each test starts from a started application object; the test itself calls app->start with the
// command-line files it needs, and the fixture's `boxes` and `answer` record and answer the
// message boxes shown.
class SchematicBoardApp : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start_app();
    }

    // A board with a source and a lamp, enciphered into `name`.
    std::string write_board(const std::string& name, int sources = 1) {
        // Source i is built with number i and position arguments (3*i, 2), so two sources sit
        // apart rather than on one spot; the lamp always follows the sources.
        SchematicBoard b;
        const DisplaySettings display;
        for (int i = 1; i <= sources; ++i)
            b.components.push_back(
                init_component_defaults(KindId::Supply, b.components, LabType::Schematic, i, 3 * i, 2, display, {}));
        b.components.push_back(init_component_defaults(KindId::Lamp, b.components, LabType::Schematic, 1, 6, 6, display, {}));
        // The returned path goes straight into app->start as a command-line argument.
        return save_enciphered(name, write_lab_text(b));
    }
};

TEST_F(SchematicBoardApp, AnAipFileOnTheCommandLineOpensTheBoardWhichComesForwardOnTheSecondTick) {
    app->start({write_board("circuit.aip")});
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    SchematicWindow* board = app->schematic_window();
    ASSERT_NE(board, nullptr);
    const SchematicBoard& b = app->state().schematic;
    EXPECT_EQ(b.window_open, 1);
    ASSERT_EQ(b.components.size(), 2u);
    EXPECT_EQ(b.current_tool, TOOL_SELECT);
    // Loading the file leaves exactly one entry on the board's undo list.
    EXPECT_EQ(b.undo.size(), 1u);
    EXPECT_EQ(b.file_name, "circuit.aip");
    EXPECT_TRUE(boxes.empty());
    // Start marks the board to be brought forward; the first tick keeps the mark and only the
    // second clears it, which is the hand-over this test pins down.
    EXPECT_EQ(app->state().schematic_front_pending, 1);
    app->main_timer_ticked();
    EXPECT_EQ(app->state().schematic_front_pending, 1);
    app->main_timer_ticked();
    EXPECT_EQ(app->state().schematic_front_pending, 0);
    EXPECT_TRUE(board->isVisible());
}

TEST_F(SchematicBoardApp, AnAipFileHoldingAnotherWorkbenchIsRefused) {
    ApparatusLab lab;
    // A valid apparatus-lab text, enciphered like any experiment, but saved under the board's
    // "aip" name, so only the workbench check can reject it.
    const auto bytes = encipher_experiment(write_lab_text(lab), DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(save_file_atomically(path("lab.aip"), *bytes));
    app->start({path("lab.aip")});
    // Refusal shows one box and creates no board window, and no forward hand-over stays pending.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("不是电路图"), std::string::npos);
    EXPECT_EQ(app->schematic_window(), nullptr);
    EXPECT_EQ(app->state().schematic_front_pending, 0);
}

TEST_F(SchematicBoardApp, TheMainWindowsButtonOpensOneBoardAndTheBoardsButtonComesBack) {
    app->start({});
    press_main_toolbar("手绘板");
    SchematicWindow* board = app->schematic_window();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(app->state().schematic.window_open, 1);
    // Pressed again, the same window comes forward with its board.
    app->state().schematic.components.push_back(Component{});
    press_main_toolbar("手绘板");
    EXPECT_EQ(app->schematic_window(), board);
    EXPECT_EQ(app->state().schematic.components.size(), 1u);

    app->window().showMinimized();
    board->on_toolbar_clicked(8);
    EXPECT_FALSE(app->window().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(board->isVisible());  // the board stays open behind it

    // Closed, it goes with its board; the button opens an empty one.
    board->on_toolbar_clicked(11);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->schematic_window(), nullptr);
    EXPECT_EQ(app->state().schematic.window_open, 0);
    press_main_toolbar("手绘板");
    ASSERT_NE(app->schematic_window(), nullptr);
    EXPECT_TRUE(app->state().schematic.components.empty());
}

TEST_F(SchematicBoardApp, TheDiagramButtonDrawsOnlyForOneSource) {
    // Finds the diagram by its object name among visible top-level windows; returns null when none
    // is shown.
    const auto diagram_window = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("简化电路图") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    app->start({write_board("two.aip", 2)});
    SchematicWindow* board = app->schematic_window();
    ASSERT_NE(board, nullptr);
    // With two sources the diagram button only shows the refusal box.
    board->on_toolbar_clicked(7);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "只含一个电源的手绘图，程序才画出简化电路图。");
    EXPECT_EQ(diagram_window(), nullptr);
    // One source in a closed loop with a lamp: the diagram of the board opens.
    board->on_toolbar_clicked(1);
    SchematicWorkbench& wb = board->workbench();
    const auto press = [&](int c, int r) {
        const Point p = schematic_node_pixel(wb.grid(), {c, r});
        wb.left_pressed(p.x, p.y);
    };
    board->workbench().choose_tool(Tool::place(KindId::Supply));
    press(4, 2);  // terminals (3, 2) and (5, 2)
    board->workbench().choose_tool(Tool::place(KindId::Lamp));
    press(4, 6);  // terminals (3, 6) and (5, 6)
    board->workbench().choose_tool(TOOL_WIRE);
    // Eight presses trace two wires of four nodes each, one joining the right terminals by column
    // 7 and one joining the left terminals by column 1, as the expected wire count of 2 checks.
    for (GridPoint n : {GridPoint{5, 2}, {7, 2}, {7, 6}, {5, 6}, {3, 2}, {1, 2}, {1, 6}, {3, 6}}) press(n.col, n.row);
    ASSERT_EQ(app->state().schematic.wires.size(), 2u);
    board->on_toolbar_clicked(7);
    // Still one box: a single source in a closed loop draws without any new message.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(diagram_window(), nullptr);
    EXPECT_EQ(app->state().diagram.source_lab, LabType::Schematic);
}

TEST_F(SchematicBoardApp, EndingTheProgramOffersTheBoardsUnsavedChangesFirst) {
    app->start({});
    press_main_toolbar("手绘板");
    SchematicWindow* board = app->schematic_window();
    ASSERT_NE(board, nullptr);
    board->workbench().choose_tool(Tool::place(KindId::Lamp));
    const Point p = schematic_node_pixel(board->workbench().grid(), {5, 5});
    board->workbench().left_pressed(p.x, p.y);
    // Cancel at the board's unsaved-changes question must stop the program from ending.
    answer = BoxAnswer::Cancel;
    EXPECT_FALSE(app->may_end_program());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("还没有保存"), std::string::npos);
    // Answering No discards the board's changes; the lab itself is unmodified, so no further
    // question blocks the end.
    answer = BoxAnswer::No;
    EXPECT_TRUE(app->may_end_program());  // the lab itself has nothing unsaved
}

}  // namespace
}  // namespace vt
