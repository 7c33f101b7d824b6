// The window shell builds a workbench window's frame from its description:
// the places follow the client size and never go below the smallest, the
// settings panel is placed where the description says, and a button of the
// paged component box chooses the entry it shows on the page turned to.
// A window forwards its close, resize and state changes to the shell, which
// runs them by the workbench's policy, and the side windows the frame opened
// close with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas_widget.h"
#include "platform/qt_app.h"
#include "platform/closing_window.h"
#include "workbench/window_shell.h"

namespace vt {
namespace {

constexpr FrameGeometry TEST_FRAME{
    .smallest_client = QSize(400, 300),
    .menu_toolbar_height = 20,
    .command_toolbar_top = 20,
    .command_toolbar_height = 40,
    .tool_box = {.bottom = QRect(0, 60, 80, 100),
                 .top = QRect(2, 62, 76, 20),
                 .first_radio = QRect(4, 84, 70, 24),
                 .wire_swatch = QRect(20, 160, 30, 3)},
    .work_area = QPoint(84, 60),
    .work_area_right_room = 200,
    .work_area_below_room = 100,
    .panel_from_right = 110,
    .panel_top = 55,
    .panel_width = 105,
    .panel_below_room = 90,
    .hint_left = 4,
    .hint_from_bottom = 36,
    .hint_right_room = 8,
    .hint_height = 30,
    .box_top = 188,
    .box_room = 36,
    .box_title = QRect(4, 193, 75, 22),
    .page_label = QRect(60, 193, 19, 22),
    .box_button_left = 4,
};

constexpr std::size_t ENTRIES = 5;

struct Shell {
    // The application comes first: the window needs it.
    QApplication& app = test::qt_app();
    QWidget window;
    SchematicBoard records;
    WindowShell shell{&window, &window, TEST_FRAME, records};
    std::vector<std::size_t> chosen;
    std::optional<QRect> panel;
    std::vector<int> commands;

    Shell() {
        shell.build_work_area("测试前画板", QStringLiteral("测试注释编辑框"),
                              {.active = [] { return true; },
                               .left_pressed = {},
                               .left_released = {},
                               .right_pressed = {},
                               .right_released = {},
                               .double_clicked = {},
                               .moved = {}});
        static constexpr const char* titles[] = {"文件&F", "帮助&H"};
        static constexpr ToolbarCommand table[] = {{1, "开始", "开始", ToolbarIcon::New}};
        shell.build_toolbars({.prefix = "测试", .menu_titles = titles, .commands = table}, [](int) {},
                             [this](int i) { commands.push_back(i); });
        shell.build_tool_box("测试", [](Tool) {});
        shell.build_component_box(QStringLiteral("测试上下标签"),
                                  {.count = ENTRIES,
                                   .make_button =
                                       [this](int) {
                                           return make_box_button(&window, QStringLiteral("测试父按钮"), QSize(16, 16));
                                       },
                                   .face = [](std::size_t entry) { return BoxButtonFace{QString::number(entry), std::nullopt, false}; },
                                   .chosen = [this](std::size_t entry) { chosen.push_back(entry); }});
        shell.build_hint_box(QStringLiteral("测试提示框"));
    }

    void lay_out(int width, int height) {
        shell.lay_out(width, height, [this](QRect place) { panel = place; });
    }
};

TEST(WindowShell, TheFrameFollowsTheClientSizeAndNeverGoesBelowTheSmallest) {
    struct Case {
        QSize asked;
        QSize laid_out;
    };
    for (const Case c : {Case{{500, 400}, {500, 400}}, Case{{900, 700}, {900, 700}}, Case{{120, 90}, {400, 300}},
                         Case{{700, 10}, {700, 300}}}) {
        SCOPED_TRACE(testing::Message() << c.asked.width() << "x" << c.asked.height());
        Shell s;
        s.lay_out(c.asked.width(), c.asked.height());
        const int w = c.laid_out.width();
        const int h = c.laid_out.height();
        EXPECT_EQ(s.shell.menu_toolbar()->geometry(), QRect(0, 0, w, 20));
        EXPECT_EQ(s.shell.command_toolbar()->geometry(), QRect(0, 20, w, 40));
        EXPECT_EQ(s.shell.work_area()->geometry(), QRect(84, 60, w - 200, h - 100));
        ASSERT_TRUE(s.panel.has_value());
        EXPECT_EQ(*s.panel, QRect(w - 110, 55, 105, h - 90));
        EXPECT_EQ(s.shell.hint_box()->geometry(), QRect(4, h - 36, w - 8, 30));
        // The radios stand one under another from the first.
        EXPECT_EQ(s.shell.tool_box().wire->geometry(), QRect(4, 84 + 48, 70, 24));
    }
}

TEST(WindowShell, ABoxButtonChoosesTheEntryItShowsOnThePageTurnedTo) {
    Shell s;
    // A work area 48 px above the box's first row holds two buttons of five.
    s.lay_out(500, 160 + 2 * BOX_BUTTON_HEIGHT + 100);
    ASSERT_EQ(s.shell.component_buttons().size(), 2u);
    EXPECT_TRUE(s.shell.page_label()->isVisibleTo(&s.window));
    s.shell.component_buttons()[1]->click();
    s.shell.turn_box_page();
    EXPECT_EQ(s.shell.box_page_offset(), 3);
    EXPECT_EQ(s.shell.component_buttons()[0]->text(), QStringLiteral("3"));
    s.shell.component_buttons()[0]->click();
    s.shell.component_buttons()[1]->click();
    EXPECT_EQ(s.chosen, (std::vector<std::size_t>{1, 3, 4}));

    // Tall enough for every entry: one page, the label hidden, the buttons from the first entry.
    s.lay_out(500, 160 + 5 * BOX_BUTTON_HEIGHT + 100);
    ASSERT_EQ(s.shell.component_buttons().size(), ENTRIES);
    EXPECT_EQ(s.shell.box_page_offset(), 0);
    EXPECT_FALSE(s.shell.page_label()->isVisibleTo(&s.window));
    s.shell.component_buttons()[0]->click();
    EXPECT_EQ(s.chosen.back(), 0u);
}

TEST(WindowShell, MenuItemsDoTheirCommandsAndAreFoundByTheirText) {
    Shell s;
    static constexpr MenuCommand items[] = {{"打开", 2}, {nullptr, 0}, {"保存", 3}};
    QMenu* file = s.shell.add_menu("文件&F", QStringLiteral("测试文件菜单"), items);
    EXPECT_EQ(file->objectName(), QStringLiteral("测试文件菜单"));
    EXPECT_EQ(file->title(), QStringLiteral("文件&F"));
    const QList<QAction*> shown = file->actions();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1]->isSeparator());

    ASSERT_NE(s.shell.menu_action("保存"), nullptr);
    EXPECT_EQ(s.shell.menu_action("退出"), nullptr);
    s.shell.menu_action("保存")->trigger();
    s.shell.menu_action("打开")->trigger();
    s.shell.command_actions()[1]->trigger();
    EXPECT_EQ(s.commands, (std::vector<int>{3, 2, 1}));

    // Only the first title has a menu: the others pop up nothing.
    s.shell.pop_up_menu(1);
    s.shell.pop_up_menu(-1);
    EXPECT_FALSE(file->isVisible());
}

TEST(WindowShell, TheFramesOwnControlsTakeTheirEventsAndLeaveTheRestToTheWindow) {
    Shell s;
    // Two buttons of five: the box has pages, so a press that turns one shows.
    s.lay_out(500, 160 + 2 * BOX_BUTTON_HEIGHT + 100);
    std::vector<std::string> calls;
    const FrameEvents events{.work_area_lost_focus = [&] { calls.push_back("focus"); },
                             .hint_box_pressed = [&] { calls.push_back("hint"); },
                             .wire_swatch_pressed = [&] { calls.push_back("swatch"); }};
    const auto press = [](Qt::MouseButton button) {
        return QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), button, button, Qt::NoModifier);
    };
    QFocusEvent focus_out(QEvent::FocusOut);
    QMouseEvent left = press(Qt::LeftButton);
    QMouseEvent right = press(Qt::RightButton);
    struct Case {
        QObject* watched;
        QEvent* event;
        std::optional<bool> handled;
        const char* call;
    };
    const int page_before = s.shell.box_page_offset();
    for (const Case& c : {Case{s.shell.work_area(), &focus_out, false, "focus"},
                          Case{s.shell.hint_box()->viewport(), &left, false, "hint"},
                          Case{s.shell.hint_box()->viewport(), &right, std::nullopt, nullptr},
                          Case{s.shell.tool_box().wire_swatch, &left, true, "swatch"},
                          Case{s.shell.tool_box().wire_swatch, &right, std::nullopt, nullptr},
                          Case{s.shell.page_label(), &right, std::nullopt, nullptr},
                          Case{s.shell.work_area(), &left, std::nullopt, nullptr},
                          Case{&s.window, &focus_out, std::nullopt, nullptr}}) {
        calls.clear();
        EXPECT_EQ(s.shell.frame_event(c.watched, c.event, events), c.handled);
        EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
    EXPECT_EQ(s.shell.box_page_offset(), page_before);
    // A left press on the page label is the shell's own: the box turns its
    // page, the press is taken and no window handler runs.
    calls.clear();
    EXPECT_EQ(s.shell.frame_event(s.shell.page_label(), &left, events), true);
    EXPECT_NE(s.shell.box_page_offset(), page_before);
    EXPECT_TRUE(calls.empty());
}

// A window standing in its shell as every workbench window does: its close,
// resize and state-change handlers are forwards.
struct ApplicationFirst {
    ApplicationFirst() { test::qt_app(); }
};

class PolicyWindow : private ApplicationFirst, public QWidget {
public:
    SchematicBoard records;
    WindowShell shell{this, this, TEST_FRAME, records};

protected:
    void closeEvent(QCloseEvent* event) override { shell.close_request(event); }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        shell.resized();
    }
    void changeEvent(QEvent* event) override {
        shell.state_changed(event);
        QWidget::changeEvent(event);
    }
};

TEST(WindowShell, ACloseIsAskedForThenTakenAndClosingRunsAsThePolicySays) {
    // Each close asked for in turn: what the user answers and whether the
    // close is taken; then how often the user was asked and closing ran.
    struct Case {
        const char* name;
        ClosingEnds ends;
        std::vector<bool> answers;
        std::vector<bool> taken;
        int asked;
        int closings;
    };
    const Case cases[] = {
        // A board: a refusal keeps the window; once closed, a second close
        // neither asks nor runs closing again.
        {"window", ClosingEnds::Window, {false, true, false}, {false, true, true}, 2, 1},
        {"window taken at once", ClosingEnds::Window, {true, true}, {true, true}, 1, 1},
        // The apparatus lab: every close is asked, and each one taken ends the program.
        {"program", ClosingEnds::Program, {false, true, false, true}, {false, true, false, true}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolicyWindow w;
        std::size_t answer = 0;
        int asked = 0;
        int closings = 0;
        w.shell.set_policy({.may_close = [&] { ++asked; return c.answers[answer]; },
                            .closing = [&] { ++closings; },
                            .ends = c.ends,
                            .lay_out = {}});
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            answer = i;
            w.show();
            EXPECT_EQ(w.close(), c.taken[i]) << "close " << i;
            EXPECT_EQ(w.isVisible(), !c.taken[i]) << "close " << i;
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(closings, c.closings);
        EXPECT_EQ(w.shell.closing(), c.ends == ClosingEnds::Window);
    }
}

TEST(WindowShell, SideWindowsCloseWithAWindowThatClosesButStayWithOneThatEndsTheProgram) {
    for (const ClosingEnds ends : {ClosingEnds::Window, ClosingEnds::Program}) {
        SCOPED_TRACE(ends == ClosingEnds::Window ? "window" : "program");
        PolicyWindow w;
        std::vector<std::string> calls;
        w.shell.set_policy({.may_close = [] { return true; },
                            .closing = [&] { calls.push_back("closing"); },
                            .ends = ends,
                            .lay_out = {}});
        SideWindows& side = w.shell.side_windows();
        QPointer<QWidget> first = side.open([&] { calls.push_back("first"); });
        QPointer<QWidget> second = side.open([&] { calls.push_back("second"); });
        EXPECT_EQ(first->parentWidget(), &w);
        w.show();
        first->show();
        second->show();
        EXPECT_TRUE(w.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ends == ClosingEnds::Window) {
            // Each side window says it closed, in the order they were opened,
            // while the workbench still stands; then the window's closing.
            EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "closing"}));
            EXPECT_TRUE(first.isNull());
            EXPECT_TRUE(second.isNull());
            EXPECT_TRUE(side.open_windows().empty());
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"closing"}));
            EXPECT_EQ(side.open_windows(), (std::vector<QWidget*>{first.data(), second.data()}));
        }
    }
}

TEST(WindowShell, SideWindowsAreClosedOnceEachAndGoSilentlyWithTheFrame) {
    PolicyWindow w;
    std::vector<std::string> calls;
    SideWindows& side = w.shell.side_windows();
    QPointer<QWidget> a = side.open([&] { calls.push_back("a"); });
    QPointer<QWidget> b = side.open([&] { calls.push_back("b"); });
    // One the user closes says so once and drops out at once, before the
    // event loop deletes it.
    b->close();
    EXPECT_EQ(side.open_windows(), (std::vector<QWidget*>{a.data()}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    // The lab emptied: every open one closes, through its closing routine.
    QPointer<QWidget> c = side.open([&] { calls.push_back("c"); });
    side.close_all();
    EXPECT_TRUE(side.open_windows().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(c.isNull());
    side.close_all();
    EXPECT_EQ(calls.size(), 3u);

    // A window not of this frame is never raised by it.
    QWidget stranger;
    side.raise(&stranger);
    side.raise(nullptr);
    EXPECT_FALSE(stranger.isVisible());
    QPointer<QWidget> d = side.open([&] { calls.push_back("d"); });
    side.raise(d);
    EXPECT_TRUE(d->isVisible());

    // The window taken down: the side windows go without a word, and no
    // control reaches the workbench any more.
    w.shell.release();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(w.shell.closing());
}

TEST(WindowShell, TheLayoutFollowsTheSizeSnapsToTheSmallestAndWaitsWhileMinimised) {
    // The window (hidden, so each size event is one call of the forward) is
    // made `asked`; the layout sizes seen until the first layout, and the size
    // the window ends at.
    struct Case {
        const char* name;
        bool snap;
        QSize asked;
        std::vector<QSize> laid_out;
        QSize ends_at;
    };
    const Case cases[] = {
        {"large enough", true, {500, 400}, {{500, 400}}, {500, 400}},
        {"no snapping", false, {300, 200}, {{300, 200}}, {300, 200}},
        // The height first, then the width, each at its own size event.
        {"too low", true, {500, 200}, {{500, 300}}, {500, 300}},
        {"too small", true, {300, 200}, {{400, 300}}, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolicyWindow w;
        std::vector<QSize> laid_out;
        w.shell.set_policy({.may_close = {},
                            .closing = {},
                            .lay_out = [&](int cw, int ch) { laid_out.emplace_back(cw, ch); },
                            .snap_to_smallest = c.snap});
        w.resize(c.asked);
        for (int event = 0; event < 3 && laid_out.empty(); ++event) w.shell.resized();
        EXPECT_EQ(laid_out, c.laid_out);
        EXPECT_EQ(w.size(), c.ends_at);
    }

    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "waits while minimised" : "lays out while minimised");
        PolicyWindow w;
        std::vector<QSize> laid_out;
        w.shell.set_policy({.may_close = {},
                            .closing = {},
                            .lay_out = [&](int cw, int ch) { laid_out.emplace_back(cw, ch); },
                            .snap_to_smallest = true,
                            .wait_while_minimised = wait});
        w.resize(600, 500);
        w.setWindowState(Qt::WindowMaximized);
        w.setWindowState(Qt::WindowMinimized);
        laid_out.clear();
        w.shell.resized();
        EXPECT_EQ(laid_out.size(), wait ? 0u : 1u);
        // Restored, a waiting window is laid out at once; the window comes
        // back to the state it had before it was minimised.
        EXPECT_EQ(w.shell.last_window_state(), Qt::WindowMaximized);
        laid_out.clear();
        w.shell.bring_to_front();
        EXPECT_EQ(w.windowState(), Qt::WindowMaximized);
        QCoreApplication::processEvents();
        if (wait) {
            EXPECT_FALSE(laid_out.empty());
        }
        w.shell.resized();
        EXPECT_FALSE(laid_out.empty());
    }
}

}  // namespace
}  // namespace vt
