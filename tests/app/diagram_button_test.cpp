// The main window's diagram button and its R-letter slant menu reach the
// simplified diagram through the application.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/application.h"
#include "app_fixture.h"
#include "platform/qt_app.h"
#include "apparatus/window/main_window.h"
#include "diagram/builder.h"
#include "platform/services.h"

namespace vt {
namespace {

Component two_terminal(KindId kind, const std::string& name) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    return c;
}

Wire wire(const std::string& from, const std::string& to) {
    Wire w;
    w.start = from;
    w.end = to;
    w.points = {{0, 0}, {10, 10}};
    return w;
}

class DiagramButtonTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start_app();
    }
    void press_diagram_button() { press_main_toolbar("简化图"); }
    QWidget* diagram_window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("简化电路图") && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(DiagramButtonTest, TheButtonOpensTheDiagramOfTheApparatusLab) {
    ApparatusLab& lab = app->state().apparatus;
    lab.components = {two_terminal(KindId::Supply, "电源1"), two_terminal(KindId::Lamp, "电灯1")};
    lab.wires = {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    press_diagram_button();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(app->state().diagram.window_open, 1);
    EXPECT_EQ(app->state().diagram.source_lab, LabType::Apparatus);
    ASSERT_NE(diagram_window(), nullptr);

    // A new slant of the letter R builds the open diagram again: with the
    // lab emptied meanwhile, the build is refused and the window closes.
    lab.components.clear();
    lab.wires.clear();
    app->window().set_r_letter_slant(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, NO_SOURCE_MESSAGE);
    EXPECT_EQ(app->state().diagram.window_open, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(diagram_window(), nullptr);
}

TEST_F(DiagramButtonTest, AnEmptyLabIsRefusedWithTheBuildersMessage) {
    press_diagram_button();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, NO_SOURCE_MESSAGE);
    EXPECT_EQ(app->state().diagram.window_open, 0);
}

}  // namespace
}  // namespace vt
