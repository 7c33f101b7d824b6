// A board window's two toolbars built from its command table: named with the
// board's prefix, the menu toolbar first, separators where the table and the
// command places ask, and each title or button reporting its own place.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "platform/qt_app.h"
#include "workbench/window_frame.h"

namespace vt {
namespace {

TEST(WindowToolbars, BuiltFromTheCommandTableWithThePrefixesNames) {
    test::qt_app();
    static constexpr const char* titles[] = {"文件&F", "帮助&H"};
    static constexpr ToolbarCommand commands[] = {
        {1, "开始", "开始", ToolbarIcon::New},
        {6, "存图片", "保存当前图片", ToolbarIcon::Picture},
        {10, "帮助", "帮助", ToolbarIcon::Help},
    };
    for (const bool opening_separator : {false, true}) {
        SCOPED_TRACE(opening_separator ? "opening separator" : "no opening separator");
        QWidget window;
        std::vector<int> menus, pressed;
        const WindowToolbars bars = build_window_toolbars(
            &window, {.prefix = "测试", .menu_titles = titles, .commands = commands, .opening_separator = opening_separator},
            [&](int i) { menus.push_back(i); }, [&](int i) { pressed.push_back(i); });

        ASSERT_NE(bars.menu, nullptr);
        ASSERT_NE(bars.commands, nullptr);
        EXPECT_EQ(bars.menu->objectName(), QStringLiteral("测试菜单工具条"));
        EXPECT_EQ(bars.commands->objectName(), QStringLiteral("测试工具条"));
        // The menu toolbar is made first: it is the window's first child toolbar.
        EXPECT_EQ(window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly).value(0), bars.menu);

        // Separators before commands 6 and 10, and one opening the bar when asked.
        const QList<QAction*> items = bars.commands->actions();
        ASSERT_EQ(items.size(), opening_separator ? 6 : 5);
        EXPECT_EQ(items.front()->isSeparator(), opening_separator);
        int separators = 0;
        for (QAction* a : items) separators += a->isSeparator() ? 1 : 0;
        EXPECT_EQ(separators, opening_separator ? 3 : 2);

        ASSERT_EQ(bars.actions.size(), 12u);
        for (int index : {1, 6, 10}) {
            QAction* a = bars.actions[static_cast<std::size_t>(index)];
            ASSERT_NE(a, nullptr) << index;
            EXPECT_EQ(a->objectName(), QStringLiteral("测试工具条按钮") + QString::number(index));
            a->trigger();
        }
        EXPECT_EQ(bars.actions[2], nullptr);
        EXPECT_EQ(pressed, (std::vector<int>{1, 6, 10}));
        bars.menu->actions().value(1)->trigger();
        EXPECT_EQ(menus, (std::vector<int>{1}));
    }
}

// A window whose work area ends a pending gesture when the mouse moves over
// the command toolbar: the toolbar and every button follow the mouse and
// carry the mark; the menu toolbar keeps the name the table gives it.
TEST(WindowToolbars, AToolbarTableMayNameTheMenuToolbarAndEndGesturesOnMove) {
    test::qt_app();
    static constexpr const char* titles[] = {"文件&F"};
    static constexpr ToolbarCommand commands[] = {{1, "开始", "开始", ToolbarIcon::New}, {10, "帮助", "帮助", ToolbarIcon::Help}};
    for (const bool ends_gesture : {false, true}) {
        SCOPED_TRACE(ends_gesture ? "ends gestures" : "plain");
        QWidget window;
        QWidget client(&window);
        const WindowToolbars bars = build_window_toolbars(
            &window,
            {.prefix = "测试", .menu_titles = titles, .commands = commands, .menu_toolbar_name = "菜单工具条",
             .ends_gesture_on_move = ends_gesture},
            [](int) {}, [](int) {}, &client);
        EXPECT_EQ(bars.menu->objectName(), QStringLiteral("菜单工具条"));
        EXPECT_EQ(bars.menu->parentWidget(), &client);
        EXPECT_EQ(bars.commands->parentWidget(), &client);
        EXPECT_EQ(bars.commands->hasMouseTracking(), ends_gesture);
        EXPECT_EQ(bars.commands->property("cancelsCanvasOperationOnMove").toBool(), ends_gesture);
        const QList<QToolButton*> buttons = bars.commands->findChildren<QToolButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (QToolButton* b : buttons) {
            EXPECT_EQ(b->hasMouseTracking(), ends_gesture);
            EXPECT_EQ(b->property("cancelsCanvasOperationOnMove").toBool(), ends_gesture);
        }
        EXPECT_FALSE(bars.menu->property("cancelsCanvasOperationOnMove").toBool());
    }
}

}  // namespace
}  // namespace vt
