// The household window as the application opens it: from the main window's
// toolbar and from an "aij" file on the command line, with the hand-over to
// the front on the timer's second tick, and again after it was closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "app/application.h"
#include "app_fixture.h"
#include "platform/qt_app.h"
#include "apparatus/window/main_window.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "household/household_workbench.h"
#include "household/window/household_window.h"
#include "platform/canvas_widget.h"
#include "schematic/window/schematic_window.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {
namespace {

class HouseholdAppTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start_app();
    }

    // A board saved through the household window of a first program run:
    // the entry, a closed switch and a lamp wired in a loop.
    std::string save_house(const std::string& name) {
        Application first(path("settings.data"));
        first.open_household_lab();
        HouseholdWindow* w = first.household_window();
        EXPECT_NE(w, nullptr);
        HouseholdWorkbench& wb = w->workbench();
        const auto node = [&wb](int c, int r) { return household_node_pixel(wb.grid(), {c, r}); };
        const auto click = [&wb](Point p) {
            wb.left_pressed(p.x, p.y);
            wb.left_released(p.x, p.y);
        };
        const auto place = [&](KindId kind, int c, int r) {
            wb.choose_tool(Tool::place(kind));
            click(node(c, r));
        };
        place(KindId::TwoWireEntry, 2, 3);
        place(KindId::Switch, 7, 3);
        place(KindId::Lamp, 13, 3);
        wb.choose_tool(TOOL_WIRE);
        for (GridPoint p : {GridPoint{4, 2}, {5, 2}, {5, 3}, {6, 3}, {8, 3}, {12, 3}, {14, 3}, {14, 6}, {4, 6}, {4, 3}})
            click(node(p.col, p.row));
        wb.choose_tool(TOOL_SELECT);
        const Point sw = household_component_pixel(wb.grid(), first.state().household.components[1]);
        wb.double_clicked(sw.x + 30, sw.y + 30);
        lit_text = write_lab_text(first.state().household);
        EXPECT_TRUE(w->save_file_at(path(name)));
        return path(name);
    }

    std::string lit_text;
};

TEST_F(HouseholdAppTest, TheToolbarOpensOneWindowAndAClosedOneStartsAfresh) {
    app->window().on_toolbar_clicked(9);
    HouseholdWindow* w = app->household_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(app->state().household.window_open, 1);
    app->window().on_toolbar_clicked(9);
    EXPECT_EQ(app->household_window(), w);

    w->workbench().choose_tool(Tool::place(KindId::Lamp));
    const Point p = household_node_pixel(w->workbench().grid(), {5, 5});
    w->workbench().left_pressed(p.x, p.y);
    ASSERT_EQ(app->state().household.components.size(), 1u);
    w->on_toolbar_clicked(8);  // back to the apparatus lab: the board stays
    EXPECT_EQ(app->state().household.components.size(), 1u);

    answer = BoxAnswer::No;  // the unsaved board is discarded
    const QPointer<HouseholdWindow> closed = w;
    w->close();
    EXPECT_EQ(app->household_window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The closed window is gone, so the next one is another (wherever the
    // heap puts it: it may take the old one's memory).
    EXPECT_TRUE(closed.isNull());
    app->window().on_toolbar_clicked(9);
    ASSERT_NE(app->household_window(), nullptr);
    EXPECT_TRUE(app->state().household.components.empty());
    EXPECT_TRUE(app->state().household.undo.empty());
    EXPECT_TRUE(app->state().apparatus.components.empty());
}

TEST_F(HouseholdAppTest, AnAijFileOpensTheHouseholdWindowWithTheMainWindowMinimised) {
    const std::string file = save_house("家.aij");
    ASSERT_FALSE(lit_text.empty());
    app->start({file});
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMinimized);
    HouseholdWindow* w = app->household_window();
    ASSERT_NE(w, nullptr);
    const HouseholdLab& lab = app->state().household;
    EXPECT_EQ(write_lab_text(lab), lit_text);
    EXPECT_EQ(lab.components[2].orientation, 22);  // analysed: the lamp is lit
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);
    EXPECT_EQ(lab.undo.size(), 1u);
    EXPECT_EQ(lab.file_name, "家.aij");
    EXPECT_TRUE(boxes.empty());

    // The main window's timer brings it to the front on its second tick.
    EXPECT_EQ(app->state().household_front_pending, 1);
    app->main_timer_ticked();
    EXPECT_EQ(app->state().household_front_pending, 1);
    app->main_timer_ticked();
    EXPECT_EQ(app->state().household_front_pending, 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(HouseholdAppTest, AnAijFileWithAnotherLabIsRefused) {
    ApparatusLab other;
    other.components.push_back(Component{});
    other.components.back().kind = KindId::Supply;
    other.components.back().name = "电源1";
    ASSERT_TRUE(save_file_atomically(path("x.aij"),
                                     *encipher_experiment(write_lab_text(other), std::string(DEFAULT_CIPHER_KEY))));
    app->start({path("x.aij")});
    EXPECT_EQ(app->household_window(), nullptr);
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("家庭电路"), std::string::npos);
}

TEST_F(HouseholdAppTest, AnAijFileWithTwoServiceEntriesIsRefused) {
    save_house("one.aij");
    HouseholdLab two;
    ASSERT_TRUE(parse_lab_text(lit_text, two));
    Component second = two.components[0];
    second.kind = KindId::ThreeWireEntry;
    second.orientation = 39;
    second.y += 8;
    two.components.push_back(second);
    ASSERT_TRUE(save_file_atomically(path("two.aij"),
                                     *encipher_experiment(write_lab_text(two), std::string(DEFAULT_CIPHER_KEY))));
    app->start({path("two.aij")});
    EXPECT_EQ(app->household_window(), nullptr);
    EXPECT_TRUE(app->state().household.components.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("家电电路图目前只支持一个电源。"), std::string::npos) << boxes[0].text;
}

// The two grid boards follow their window's size by the same rule: at the
// same size they show the same grid, from the smallest size up.
TEST_F(HouseholdAppTest, AtTheSameSizeBothBoardsShowTheSameGrid) {
    app->open_household_lab();
    app->open_schematic_board();
    HouseholdWindow* house = app->household_window();
    SchematicWindow* board = app->schematic_window();
    ASSERT_NE(house, nullptr);
    ASSERT_NE(board, nullptr);
    house->showNormal();
    board->showNormal();
    for (QSize size : {QSize(HOUSEHOLD_MIN_WIDTH, HOUSEHOLD_MIN_HEIGHT), QSize(847, 650), QSize(1000, 700),
                       QSize(1283, 911)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        house->resize(size);
        board->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(house->size(), size);
        ASSERT_EQ(board->size(), size);
        EXPECT_EQ(house->work_area()->size(), board->work_area()->size());
        const HouseholdGrid& h = house->workbench().grid();
        const SchematicGrid& s = board->workbench().grid();
        EXPECT_EQ(h.columns, s.columns);
        EXPECT_EQ(h.rows, s.rows);
        EXPECT_EQ(h.origin_x, s.origin_x);
        EXPECT_EQ(h.origin_y, s.origin_y);
    }
    // As designed: 18 x 14 cells on 621 x 502.
    house->resize(847, 650);
    QCoreApplication::processEvents();
    EXPECT_EQ(house->work_area()->size(), QSize(621, 502));
    EXPECT_EQ(house->workbench().grid(), household_grid_for_canvas(621, 502));
}

}  // namespace
}  // namespace vt
