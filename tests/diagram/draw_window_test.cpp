// The window 简化电路图 driven headless: opening and re-fronting, the
// direction from the workbench's source, refusals and the closed board,
// layout, saving and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <functional>
#include <limits>

#include "banded_picture.h"
#include "builder_fixtures.h"
#include "large_labs.h"
#include "diagram/builder.h"
#include "diagram/window/diagram_window.h"
#include "platform/qt_app.h"
#include "platform/canvas_widget.h"
#include "platform/dialog_answers.h"
#include "platform/services.h"
#include "platform/windows.h"

namespace vt {
namespace {

Component part(KindId kind, const std::string& name, int state_a = 0, int state_b = 0, int orientation = 0) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    c.state_a = state_a;
    c.state_b = state_b;
    c.orientation = orientation;
    return c;
}

class DiagramWindowTest : public ::testing::Test, protected test::DialogAnswers {
protected:
    void SetUp() override {
        test::qt_app();
        controller = std::make_unique<DiagramController>(state, host);
    }
    void TearDown() override {
        controller.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lets the deferred deletion of a closed window happen.
    static void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The lab on the apparatus lab, and its diagram button pressed: the
    // window opened, or null.
    DiagramWindow* open_on_apparatus_lab(testing::DiagramLab lab);
    // A battery and one lamp, opened so.
    DiagramWindow* open_battery_and_lamp();

    // The program around the diagram: it keeps the saved pictures and the
    // focus handed back; a test that places the window gives it a main
    // window, the workbenches' windows and their work areas.
    struct TestHost : NoDiagramHost {
        explicit TestHost(DiagramWindowTest& t) : test(t) {}
        QWidget* main_window() override { return main; }
        QWidget* owner_of(LabType lab) override { return owner ? owner(lab) : nullptr; }
        QRect work_area_of(LabType lab) override { return work_area ? work_area(lab) : QRect(); }
        void save_picture(QWidget*, const BandedImage& picture, LabType lab) override {
            test.exported.push_back({testing::assembled(picture), lab});
        }
        void focus_workbench(LabType lab) override { test.focused.push_back(lab); }
        DiagramWindowTest& test;
        QWidget* main = nullptr;
        std::function<QWidget*(LabType)> owner;
        std::function<QRect(LabType)> work_area;
    };

    AppState state;
    TestHost host{*this};
    std::unique_ptr<DiagramController> controller;
    std::vector<std::pair<QImage, LabType>> exported;
    std::vector<LabType> focused;
};

TEST_F(DiagramWindowTest, ThePowerDirectionFollowsTheApparatusLabsFirstSource) {
    struct Case {
        int supply_type, turned, expected;
    };
    for (const Case c : {Case{1, 0, 0}, Case{4, 1, 1}, Case{0, 1, 1}, Case{5, 0, 1}, Case{7, 1, 0}}) {
        state.apparatus.components = {part(KindId::Lamp, "电灯1"), part(KindId::Supply, "电源1", c.supply_type, c.turned),
                                      part(KindId::Supply, "电源2", 5, 0)};
        state.diagram.power_direction = 1 - c.expected;
        controller->prepare(LabType::Apparatus);
        EXPECT_EQ(state.diagram.power_direction, c.expected) << c.supply_type << " " << c.turned;
    }
    state.apparatus.components.clear();
    state.diagram.ac_source = 1;
    controller->prepare(LabType::Apparatus);
    EXPECT_EQ(state.diagram.power_direction, 0);
    EXPECT_EQ(state.diagram.ac_source, 1);  // the apparatus lab leaves the AC flag alone
}

TEST_F(DiagramWindowTest, ThePowerDirectionAndTheAcFlagFollowTheSchematicBoardsLastSource) {
    struct Case {
        std::vector<Component> parts;
        int direction, ac;
    };
    const std::vector<Case> cases = {
        {{part(KindId::Supply, "电源1", 0, 0, 3)}, 0, 0},
        {{part(KindId::Supply, "电源1", 0, 0, 4)}, 1, 0},
        {{part(KindId::Supply, "电源1", 0, 0, 2)}, 1, 0},
        {{part(KindId::AcSupply, "交流电源1")}, 0, 1},
        {{part(KindId::AcSupply, "交流电源1"), part(KindId::Supply, "电源1", 0, 0, 2)}, 1, 0},
        {{part(KindId::Supply, "电源1", 0, 0, 2), part(KindId::AcSupply, "交流电源1")}, 1, 1},
    };
    for (const Case& c : cases) {
        state.schematic.components = c.parts;
        controller->prepare(LabType::Schematic);
        EXPECT_EQ(state.diagram.power_direction, c.direction);
        EXPECT_EQ(state.diagram.ac_source, c.ac);
    }
}

TEST_F(DiagramWindowTest, ARefusedBuildShowsTheBuildersMessageAndTheWindowGoesOnceItsEventIsOver) {
    state.apparatus.components = {part(KindId::Lamp, "电灯1")};
    controller->open_from(LabType::Apparatus);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, NO_SOURCE_MESSAGE);
    EXPECT_EQ(boxes[0].title, NO_SOURCE_TITLE);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(boxes[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(state.diagram.window_open, 0);
    EXPECT_EQ(state.diagram.source_lab, LabType::Apparatus);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_EQ(focused, std::vector<LabType>{LabType::Apparatus});
    settle();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("简化电路图"));
}

TEST_F(DiagramWindowTest, TwoSourcesOnTheSchematicBoardAreRefusedByItsButton) {
    state.schematic.components = {part(KindId::Supply, "电源1", 0, 0, 1), part(KindId::AcSupply, "交流电源1")};
    controller->open_from(LabType::Schematic);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "只含一个电源的手绘图，程序才画出简化电路图。");
    EXPECT_EQ(boxes[0].title, "提示：");
    EXPECT_EQ(boxes[0].icon, BoxIcon::None);
    EXPECT_EQ(boxes[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_FALSE(state.diagram.source_lab);  // nothing was opened
}

TEST_F(DiagramWindowTest, TheLayoutFollowsTheWindowsSizeFromItsDesign) {
    DiagramWindow window(*controller, nullptr);
    window.lay_out(447, 381);
    EXPECT_EQ(window.canvas()->geometry(), QRect(4, 4, 432, 304));
    EXPECT_EQ(window.refresh_button()->geometry(), QRect(268, 316, 64, 27));
    EXPECT_EQ(window.save_button()->geometry(), QRect(350, 316, 64, 27));
    EXPECT_EQ(window.direction_label()->geometry(), QRect(8, 318, 80, 24));
    EXPECT_EQ(window.direction_box()->geometry(), QRect(88, 320, 56, 20));
    window.set_outer_size(600, 500);
    EXPECT_EQ(window.canvas()->geometry(), QRect(4, 4, 585, 423));
    EXPECT_EQ(window.refresh_button()->geometry(), QRect(421, 435, 64, 27));
    EXPECT_EQ(window.save_button()->geometry(), QRect(503, 435, 64, 27));
    EXPECT_EQ(window.direction_label()->geometry().topLeft(), QPoint(8, 437));
    EXPECT_EQ(window.direction_box()->geometry().topLeft(), QPoint(88, 439));
    EXPECT_EQ(window.direction_box()->itemText(0), QStringLiteral("左侧"));
    EXPECT_EQ(window.direction_box()->itemText(1), QStringLiteral("右侧"));
    EXPECT_EQ(window.refresh_button()->objectName(), QStringLiteral("刷新电路图按钮"));
    EXPECT_EQ(window.canvas()->objectName(), QStringLiteral("电路图画板"));
}

// The window sized to a drawing: the builder's size (the drawing and the
// margins) within the room, and where a scroll bar is needed, room for it
// beside the drawing rather than over it, so that the bar along one edge
// does not call for the other.
TEST_F(DiagramWindowTest, TheWindowMakesRoomForTheScrollBarItsDrawingNeeds) {
    DiagramWindow window(*controller, nullptr);
    const QSize room = window.screen()->availableGeometry().size();
    const int wide = window.vertical_bar()->sizeHint().width(), thick = window.horizontal_bar()->sizeHint().height();
    constexpr int any = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        QSize drawing;
        int max_height;
        bool across, down;
        QSize outer;
    } cases[] = {
        {"fits", {348, 200}, any, false, false, {363, 277}},
        {"tall", {348, 2 * room.height()}, any, false, true, {363 + wide, room.height()}},
        {"taller than the room below the toolbar", {348, 400}, 300, false, true, {363 + wide, 300}},
        {"wide", {2 * room.width(), 200}, any, true, false, {room.width(), 277 + thick}},
        {"both", {2 * room.width(), 2 * room.height()}, any, true, true, room},
        {"tall, with no room beside it for the bar", {room.width() - 15 - wide / 2, 2 * room.height()}, any, true,
         true, room},
        {"as wide as the screen, tall", {room.width() - 15, 2 * room.height()}, any, true, true, room},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.fit_drawing(c.drawing, c.drawing.width() + 15, c.drawing.height() + 77, c.max_height);
        EXPECT_EQ(window.size() + QSize(DIAGRAM_FRAME_WIDTH, DIAGRAM_FRAME_HEIGHT), c.outer);
        EXPECT_EQ(!window.horizontal_bar()->isHidden(), c.across);
        EXPECT_EQ(!window.vertical_bar()->isHidden(), c.down);
        // The canvas shows the whole drawing in each direction that has no bar.
        if (!c.across) {
            EXPECT_EQ(window.canvas()->width(), c.drawing.width());
        }
        if (!c.down) {
            EXPECT_EQ(window.canvas()->height(), c.drawing.height());
        }
        EXPECT_EQ(window.horizontal_bar()->maximum(), c.drawing.width() - window.canvas()->width());
        EXPECT_EQ(window.vertical_bar()->maximum(), c.drawing.height() - window.canvas()->height());
    }
}

// ---- with a diagram drawn ------------------------------------------------------------

void set_lab(WorkbenchRecords& target, testing::DiagramLab& lab) { target = lab.records(); }

testing::DiagramLab battery_and_lamps(LabType where, int lamps) {
    testing::DiagramLab lab(where);
    lab.source("a", "b");
    for (int k = 1; k <= lamps; ++k) lab.lamp("电灯" + std::to_string(k), "a", "b");
    return lab;
}

DiagramWindow* DiagramWindowTest::open_on_apparatus_lab(testing::DiagramLab lab) {
    set_lab(state.apparatus, lab);
    controller->open_from(LabType::Apparatus);
    return controller->window();
}

DiagramWindow* DiagramWindowTest::open_battery_and_lamp() {
    return open_on_apparatus_lab(battery_and_lamps(LabType::Apparatus, 1));
}

TEST_F(DiagramWindowTest, TheWindowBelongsToItsWorkbenchsWindowAndOpensClearOfItsToolbar) {
    // The main window and the board's window, each with its work area
    // below its menus and toolbar.
    QWidget main_window;
    main_window.setGeometry(0, 0, 800, 600);
    main_window.show();
    auto* board = new QWidget;
    board->setGeometry(60, 20, 700, 560);
    board->show();
    const QRect lab_area(84, 69, 610, 480), board_area(80, 110, 520, 400);
    host.main = &main_window;
    host.owner = [&](LabType lab) -> QWidget* { return lab == LabType::Schematic ? board : &main_window; };
    host.work_area = [&](LabType lab) { return lab == LabType::Schematic ? board_area : lab_area; };
    controller = std::make_unique<DiagramController>(state, host);

    DiagramWindow* w = open_battery_and_lamp();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), &main_window);
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    EXPECT_EQ(w->windowHandle()->transientParent(), main_window.windowHandle());
    // At the top-right corner of the lab's work area.
    EXPECT_EQ(w->frameGeometry().top(), lab_area.top());
    EXPECT_EQ(w->frameGeometry().right(), lab_area.right());

    // The board's button: the same window passes to the board's window.
    auto lab = battery_and_lamps(LabType::Schematic, 1);
    set_lab(state.schematic, lab);
    state.schematic.window_open = 1;
    controller->open_from(LabType::Schematic);
    ASSERT_EQ(controller->window(), w);
    EXPECT_EQ(w->parentWidget(), board);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowHandle()->transientParent(), board->windowHandle());
    // The board's refusal of a second source is a message of the board's window.
    state.schematic.components.push_back(part(KindId::AcSupply, "交流电源1"));
    controller->open_from(LabType::Schematic);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, board);
    EXPECT_EQ(controller->window(), nullptr);
    settle();
    state.schematic.components.pop_back();
    controller->open_from(LabType::Schematic);
    w = controller->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), board);
    EXPECT_EQ(w->frameGeometry().top(), board_area.top());
    EXPECT_EQ(w->frameGeometry().right(), board_area.right());

    // The board's window goes: the diagram stays open, with the main window,
    // and says at its next build that the board has gone.
    controller->owner_closing(board);
    state.schematic.window_open = 0;
    delete board;
    ASSERT_EQ(controller->window(), w);
    EXPECT_EQ(w->parentWidget(), &main_window);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(state.diagram.window_open, 1);
    controller->on_refresh_clicked();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "手绘板已关闭，无法根据其生成简化电路图。");
    EXPECT_EQ(boxes[1].parent, w);
    settle();
}

TEST_F(DiagramWindowTest, ADrawingTallerThanTheRoomBelowTheToolbarOpensBelowItAndScrolls) {
    QWidget main_window;
    main_window.setGeometry(0, 0, 800, 600);
    main_window.show();
    const QRect lab_area(84, 69, 610, 480);
    host.main = &main_window;
    host.owner = [&](LabType) -> QWidget* { return &main_window; };
    host.work_area = [&](LabType) { return lab_area; };
    controller = std::make_unique<DiagramController>(state, host);

    const QRect screen = available_screen_area(&main_window);
    ASSERT_GE(screen.bottom() - lab_area.top(), DIAGRAM_WINDOW_HEIGHT);
    auto star = testing::star_lab(100);
    set_lab(state.apparatus, star);
    controller->open_from(LabType::Apparatus);
    DiagramWindow* w = controller->window();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(controller->last_result()->window_height, screen.height());  // taller than the screen
    // Below the toolbar, down to the screen's foot, the drawing scrolling inside.
    EXPECT_EQ(w->frameGeometry().top(), lab_area.top());
    EXPECT_LE(w->frameGeometry().bottom(), screen.bottom());
    EXPECT_GT(w->frameGeometry().height(), DIAGRAM_WINDOW_HEIGHT);
    settle();
}

TEST_F(DiagramWindowTest, ATallDrawingScrollsDownOnlyAndIsShownItsWholeWidth) {
    // Thirty lamps side by side: a drawing narrower than the screen and many
    // times taller.
    DiagramWindow* w = open_on_apparatus_lab(battery_and_lamps(LabType::Apparatus, 30));
    ASSERT_NE(w, nullptr);
    const DiagramResult& r = *controller->last_result();
    const QSize room = w->screen()->availableGeometry().size();
    ASSERT_GT(r.window_height, room.height());
    ASSERT_LT(r.window_width + w->vertical_bar()->width(), room.width());
    EXPECT_TRUE(w->vertical_bar()->isVisible());
    EXPECT_FALSE(w->horizontal_bar()->isVisible());
    EXPECT_EQ(w->canvas()->width(), r.canvas_width);
    EXPECT_EQ(w->width() + DIAGRAM_FRAME_WIDTH, r.window_width + w->vertical_bar()->width());
    // The bar stands beside the drawing, and the buttons keep their places
    // from the window's right edge.
    EXPECT_EQ(w->vertical_bar()->geometry().left(), w->canvas()->geometry().right() + 1);
    EXPECT_EQ(w->save_button()->geometry().left(), w->width() + DIAGRAM_FRAME_WIDTH - 97);
    // Scrolled to the foot, the view is the drawing's foot, every column of it.
    w->vertical_bar()->setValue(w->vertical_bar()->maximum());
    const QImage whole = controller->whole_picture();
    const QImage& view = w->canvas()->front().image();
    EXPECT_EQ(view, whole.copy(0, r.canvas_height - view.height(), r.canvas_width, view.height()));
    settle();
}

TEST_F(DiagramWindowTest, TheDiagramButtonOpensTheWindowWithTheDiagramDrawnAndKept) {
    DiagramWindow* w = open_battery_and_lamp();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(state.diagram.window_open, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("实物图生成简化电路图"));
    EXPECT_EQ(w->direction_label()->text(), QStringLiteral("电源正极指向："));
    // The window is sized to the drawing: the canvas is exactly the diagram's.
    EXPECT_EQ(w->canvas()->size(), QSize(348, 200));
    EXPECT_EQ(w->canvas()->front().pixel(30, 100), rgb(0, 0, 0));  // the left wire down to the band
    EXPECT_EQ(controller->whole_picture(), w->canvas()->front().image());
    EXPECT_EQ(state.diagram.grid_unit_width, 96);
    EXPECT_EQ(state.diagram.grid_unit_height, 56);
}

TEST_F(DiagramWindowTest, RefreshAfterAnEditRedrawsAndTheButtonKeepsTheChosenDirection) {
    DiagramWindow* w = open_battery_and_lamp();
    ASSERT_NE(w, nullptr);
    w->direction_box()->setCurrentIndex(1);
    emit w->direction_box()->activated(1);
    EXPECT_EQ(state.diagram.power_direction, 1);
    ASSERT_NE(controller->last_result(), nullptr);
    EXPECT_EQ(controller->last_result()->source_token, "拟电源1∨");

    // An edit of the lab alone changes nothing; the refresh redraws.
    auto two = battery_and_lamps(LabType::Apparatus, 2);
    set_lab(state.apparatus, two);
    EXPECT_EQ(w->canvas()->size(), QSize(348, 200));
    w->refresh_button()->click();
    EXPECT_EQ(state.diagram.window_open, 1);
    EXPECT_GT(w->canvas()->height(), 200);
    // The diagram button brings the same window back and keeps the direction.
    controller->open_from(LabType::Apparatus);
    EXPECT_EQ(controller->window(), w);
    EXPECT_EQ(state.diagram.power_direction, 1);
    EXPECT_EQ(w->direction_box()->currentIndex(), 1);
}

TEST_F(DiagramWindowTest, SavingHandsTheCanvasPictureToThePictureExportAsTheDiagrams) {
    ASSERT_NE(open_battery_and_lamp(), nullptr);
    controller->window()->save_button()->click();
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].second, LabType::Diagram);
    EXPECT_EQ(exported[0].first, controller->window()->canvas()->front().image());
}

// A drawing larger than the screen: the window stays within the screen's
// available area, the drawing scrolls inside it, every part in view is the
// drawing's own, and the save writes the whole drawing, a band at a time.
TEST_F(DiagramWindowTest, ADrawingLargerThanTheScreenScrollsAndIsSavedWhole) {
    DiagramWindow* w = open_on_apparatus_lab(testing::change_over_chain_lab(6));
    ASSERT_NE(w, nullptr);
    const DiagramResult& r = *controller->last_result();
    const QSize room = w->screen()->availableGeometry().size();
    ASSERT_GT(r.window_width, room.width());  // the layout asks for more than the screen has
    EXPECT_LE(w->width() + DIAGRAM_FRAME_WIDTH, room.width());
    EXPECT_LE(w->height() + DIAGRAM_FRAME_HEIGHT, room.height());
    ASSERT_FALSE(w->horizontal_bar()->isHidden());
    EXPECT_EQ(w->horizontal_bar()->maximum(), r.canvas_width - w->canvas()->width());
    // The canvas holds no more than the part in view.
    EXPECT_LE(w->canvas()->front().width(), room.width());
    EXPECT_LE(w->canvas()->front().height(), room.height());

    const QImage whole = controller->whole_picture();
    ASSERT_EQ(whole.size(), QSize(r.canvas_width, r.canvas_height));
    const auto shows_its_part = [&] {
        const QPoint at = w->view_origin();
        const QImage& view = w->canvas()->front().image();
        return view == whole.copy(at.x(), at.y(), view.width(), view.height());
    };
    EXPECT_TRUE(shows_its_part());
    w->horizontal_bar()->setValue(w->horizontal_bar()->maximum() / 2);
    EXPECT_EQ(w->view_origin().x(), w->horizontal_bar()->maximum() / 2);
    EXPECT_TRUE(shows_its_part());
    w->horizontal_bar()->setValue(w->horizontal_bar()->maximum());
    EXPECT_TRUE(shows_its_part());

    // The save's bands hold about 16 MB each, and put together they are the drawing.
    const BandedImage saved = controller->banded_picture();
    EXPECT_EQ(saved.band_rows, std::min<long long>(16LL * 1024 * 1024 / (4LL * saved.width), saved.height));
    w->save_button()->click();
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].first, whole);
    const BandedImage small = controller->banded_picture(64 * 1024);
    EXPECT_LT(small.band_rows, small.height / 4);
    EXPECT_EQ(testing::assembled(small), whole);
}

// Large labs: each is drawn, and whatever the size of its drawing, the window
// and the picture it keeps stay within the screen: the memory is bounded by
// the screen, not by the drawing.
TEST_F(DiagramWindowTest, LargeLabsAreDrawnInAWindowNoLargerThanTheScreen) {
    struct Case {
        const char* what;
        testing::DiagramLab lab;
    };
    std::vector<Case> cases;
    // Smaller than the benchmark's (star of 250, chains of 200), which take
    // long under the sanitizers; their drawings are already many screens large.
    cases.push_back({"star of 100", testing::star_lab(100)});
    cases.push_back({"chain of 100", testing::change_over_chain_lab(100)});
    cases.push_back({"chain of 60 on the board", testing::change_over_chain_lab(60, LabType::Schematic, true)});
    cases.push_back({"ladder of 100 rungs", testing::ladder_lab(100)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabType where = c.lab.raw().lab;
        set_lab(where == LabType::Apparatus ? static_cast<WorkbenchRecords&>(state.apparatus)
                                            : static_cast<WorkbenchRecords&>(state.schematic),
                c.lab);
        state.schematic.window_open = 1;
        controller->open_from(where);
        DiagramWindow* w = controller->window();
        ASSERT_NE(w, nullptr) << (boxes.empty() ? "" : boxes.back().text);
        const DiagramResult& r = *controller->last_result();
        EXPECT_GT(static_cast<long long>(r.canvas_width) * r.canvas_height, 1'000'000LL);
        const QSize room = w->screen()->availableGeometry().size();
        EXPECT_LE(w->width(), room.width());
        EXPECT_LE(w->height(), room.height());
        const Canvas& shown = w->canvas()->front();
        EXPECT_LE(static_cast<long long>(shown.image().sizeInBytes()), 4LL * room.width() * room.height());
        controller->on_will_be_destroyed();
        settle();
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiagramWindowTest, ClosingGivesTheFocusBackAndForgetsTheDiagram) {
    ASSERT_NE(open_battery_and_lamp(), nullptr);
    controller->window()->close();
    EXPECT_EQ(state.diagram.window_open, 0);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_TRUE(controller->whole_picture().isNull());
    EXPECT_EQ(controller->last_result(), nullptr);
    EXPECT_EQ(focused, std::vector<LabType>{LabType::Apparatus});
    settle();
    // The next press of the button opens a new window.
    controller->open_from(LabType::Apparatus);
    EXPECT_EQ(state.diagram.window_open, 1);
}

TEST_F(DiagramWindowTest, MinimisedAndRestoredTheCanvasShowsTheKeptPicture) {
    DiagramWindow* w = open_battery_and_lamp();
    ASSERT_NE(w, nullptr);
    w->setWindowState(Qt::WindowMinimized);
    controller->on_state_changed(true);
    EXPECT_TRUE(state.diagram.window_minimised);
    w->canvas()->front().fill(rgb(255, 255, 255));
    w->setWindowState(Qt::WindowMaximized);
    controller->on_state_changed(false);
    EXPECT_TRUE(state.diagram.window_minimised);  // only the normal state puts it back
    w->setWindowState(Qt::WindowNoState);
    controller->on_state_changed(false);
    EXPECT_FALSE(state.diagram.window_minimised);
    EXPECT_EQ(w->canvas()->front().pixel(30, 100), rgb(0, 0, 0));
}

// The labels as the workbench writes them: on the apparatus lab a lone "R"
// leans while the letter R is set to slant, and the diagram, built again when
// the setting changes, follows it; the schematic board writes it upright.
TEST_F(DiagramWindowTest, TheLetterRLeansInTheDiagramAsOnTheApparatusLab) {
    for (const LabType where : {LabType::Apparatus, LabType::Schematic}) {
        testing::DiagramLab lab(where);
        lab.source("a", "b");
        lab.resistor("电阻1", "a", "b");
        lab.raw().components.back().label = "R1";
        lab.raw().components.back().label_single_byte = true;
        set_lab(where == LabType::Apparatus ? static_cast<WorkbenchRecords&>(state.apparatus)
                                            : static_cast<WorkbenchRecords&>(state.schematic),
                lab);
        state.schematic.window_open = 1;
        state.display.r_letter_slant = 0;
        controller->open_from(where);
        ASSERT_EQ(state.diagram.window_open, 1);
        const QImage upright = controller->whole_picture();

        state.display.r_letter_slant = 1;
        controller->rebuild_open_diagram();
        ASSERT_EQ(state.diagram.window_open, 1);
        const QImage slanted = controller->whole_picture();
        if (where == LabType::Schematic) {
            EXPECT_EQ(slanted, upright);
        } else {
            // Only the label differs: the "R" above the resistor's symbol.
            ASSERT_EQ(slanted.size(), upright.size());
            int changed = 0, outside = 0;
            for (int y = 0; y < upright.height(); ++y)
                for (int x = 0; x < upright.width(); ++x) {
                    if (slanted.pixel(x, y) == upright.pixel(x, y)) continue;
                    ++changed;
                    if (x < 150 || x > 200 || y < 20 || y > 60) ++outside;
                }
            EXPECT_GT(changed, 10);
            EXPECT_EQ(outside, 0);
        }
        controller->on_will_be_destroyed();
        settle();
    }
}

TEST_F(DiagramWindowTest, ASecondSourcePlacedWhileTheDiagramIsOpenIsRefusedWithoutAnIconOnRefresh) {
    auto lab = battery_and_lamps(LabType::Schematic, 1);
    set_lab(state.schematic, lab);
    state.schematic.window_open = 1;
    controller->open_from(LabType::Schematic);
    ASSERT_EQ(state.diagram.window_open, 1);
    ASSERT_TRUE(boxes.empty());
    state.schematic.components.push_back(part(KindId::AcSupply, "交流电源1"));
    controller->on_refresh_clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "只含一个电源的手绘图，程序才画出简化电路图。");
    EXPECT_EQ(boxes[0].title, "提示：");
    EXPECT_EQ(boxes[0].icon, BoxIcon::None);
    EXPECT_EQ(boxes[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(state.diagram.window_open, 0);
    settle();
}

TEST_F(DiagramWindowTest, AClosedSchematicBoardIsSaidOnRefreshDirectionAndLetterSlant) {
    for (int trigger = 0; trigger < 3; ++trigger) {
        boxes.clear();
        focused.clear();
        auto lab = battery_and_lamps(LabType::Schematic, 1);
        set_lab(state.schematic, lab);
        state.schematic.window_open = 1;
        controller->open_from(LabType::Schematic);
        ASSERT_EQ(state.diagram.window_open, 1) << trigger;
        EXPECT_EQ(controller->window()->windowTitle(), QStringLiteral("手绘图生成简化电路图"));
        state.schematic.window_open = 0;  // the board is closed
        state.diagram.power_direction = 0;
        if (trigger == 0) controller->on_refresh_clicked();
        if (trigger == 1) controller->on_power_direction_selected(1);
        if (trigger == 2) controller->rebuild_open_diagram();
        ASSERT_EQ(boxes.size(), 1u) << trigger;
        EXPECT_EQ(boxes[0].text, "手绘板已关闭，无法根据其生成简化电路图。");
        EXPECT_EQ(boxes[0].title, "提示");
        EXPECT_EQ(boxes[0].icon, BoxIcon::None);
        EXPECT_EQ(boxes[0].buttons, BoxButtons::Ok);
        EXPECT_EQ(state.diagram.window_open, 0);
        EXPECT_EQ(state.diagram.power_direction, 0);  // the direction just chosen is not kept
        EXPECT_TRUE(focused.empty());  // the board is gone: nothing gets the focus
        settle();
    }
}

TEST_F(DiagramWindowTest, ASourceExchangedForAnAcSourceIsDrawnAsOneAfterARefresh) {
    auto lab = battery_and_lamps(LabType::Schematic, 1);
    set_lab(state.schematic, lab);
    state.schematic.window_open = 1;
    controller->open_from(LabType::Schematic);
    ASSERT_EQ(state.diagram.window_open, 1);
    EXPECT_EQ(state.diagram.ac_source, 0);
    state.schematic.components.front().kind = KindId::AcSupply;
    state.schematic.components.front().name = "交流电源1";
    for (Junction& j : state.schematic.junctions)
        for (std::string& t : j.terminals)
            if (t.rfind("电源1", 0) == 0) t = "交流" + t;
    controller->on_refresh_clicked();
    ASSERT_EQ(state.diagram.window_open, 1);
    EXPECT_EQ(state.diagram.ac_source, 1);
    EXPECT_EQ(controller->window()->direction_label()->text(), QStringLiteral("相线/火线指向"));
}

TEST_F(DiagramWindowTest, ComingFromTheOtherWorkbenchTheDirectionIsDerivedAnew) {
    auto lab = battery_and_lamps(LabType::Apparatus, 1);
    set_lab(state.apparatus, lab);
    state.apparatus.components.front().state_a = 1;
    state.apparatus.components.front().state_b = 0;  // dry cells, not turned: 左侧
    auto board = battery_and_lamps(LabType::Schematic, 1);
    set_lab(state.schematic, board);
    state.schematic.components.front().orientation = 4;  // + at the bottom: 右侧
    state.schematic.window_open = 1;
    controller->open_from(LabType::Apparatus);
    ASSERT_EQ(state.diagram.window_open, 1);
    EXPECT_EQ(state.diagram.power_direction, 0);
    controller->open_from(LabType::Schematic);
    EXPECT_EQ(state.diagram.source_lab, LabType::Schematic);
    EXPECT_EQ(state.diagram.power_direction, 1);
    EXPECT_EQ(controller->window()->direction_box()->currentIndex(), 1);
}

}  // namespace
}  // namespace vt
