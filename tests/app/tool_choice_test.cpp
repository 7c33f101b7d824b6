// Every workbench window chooses a tool one way, whatever path the pupil
// takes to it: a tool radio, a component-box button or a colour bar. The tool
// then shows its settings page and its pointer, and the radios and the box
// buttons show it current.
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include "app_fixture.h"
#include "apparatus/apparatus_workbench.h"
#include "apparatus/art/pictures.h"
#include "household/window/household_window.h"
#include "platform/canvas_widget.h"
#include "schematic/window/schematic_window.h"
#include "workbench/panel_pages.h"

namespace vt::test {
namespace {

class ToolChoiceTest : public AppFixture {
protected:
    struct Window {
        const char* name;
        LabType lab;
        WindowShell& shell;
        WorkbenchRecords& records;
        Qt::CursorShape arrow_tool_pointer;  // the apparatus lab's arrow tool draws with a cross
    };

    std::vector<Window> windows() {
        start_app();
        // The colour strip the program's start gives the main window.
        app->window().set_colour_bar_bitmap(pictures().colour_bar_bitmap);
        app->open_schematic_board();
        app->open_household_lab();
        AppState& state = app->state();
        return {{"apparatus lab", LabType::Apparatus, app->window().shell(), state.apparatus, Qt::CrossCursor},
                {"schematic board", LabType::Schematic, app->schematic_window()->shell(), state.schematic,
                 Qt::ArrowCursor},
                {"household lab", LabType::Household, app->household_window()->shell(), state.household,
                 Qt::ArrowCursor}};
    }

    // The box button showing `tool`, turning the box's page when it is on the other.
    static QToolButton* box_button(const Window& w, Tool tool) {
        const QString caption = QString::fromStdString(component_box_caption(w.lab, tool));
        for (int page = 0; page < 2; ++page) {
            for (QToolButton* b : w.shell.component_buttons())
                if (b->isVisibleTo(b->parentWidget()) && b->toolTip() == caption) return b;
            w.shell.turn_box_page();
        }
        return nullptr;
    }

    static void press_colour_bar(const Window& w) {
        ColourBar* bar = w.shell.panels().front()->component_colour_bar;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(15, 5), QPointF(15, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
    }

    static std::vector<bool> radios(const Window& w) {
        const ToolBox& box = w.shell.tool_box();
        return {box.select->isChecked(), box.erase->isChecked(), box.wire->isChecked()};
    }
    static int checked_box_buttons(const Window& w) {
        int checked = 0;
        for (QToolButton* b : w.shell.component_buttons()) checked += b->isChecked();
        return checked;
    }
};

TEST_F(ToolChoiceTest, EveryPathChoosesTheToolWhichShowsItsPageAndPointer) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        CanvasWidget* area = w.shell.work_area();

        w.shell.tool_box().erase->click();
        EXPECT_EQ(w.records.current_tool, TOOL_DELETE);
        EXPECT_EQ(w.shell.settings_page(), SettingsPage::Component);
        EXPECT_EQ(radios(w), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(checked_box_buttons(w), 0);

        struct BoxCase {
            Tool tool;
            SettingsPage page;
            Qt::CursorShape pointer;
        };
        for (const BoxCase& k : {BoxCase{TOOL_ARROW, SettingsPage::Arrow, w.arrow_tool_pointer},
                                 BoxCase{TOOL_ANNOTATION, SettingsPage::Note, Qt::IBeamCursor},
                                 BoxCase{TOOL_PEN, SettingsPage::Pen, Qt::CrossCursor}}) {
            SCOPED_TRACE(::testing::PrintToString(k.tool));
            QToolButton* button = box_button(w, k.tool);
            ASSERT_NE(button, nullptr);
            button->click();
            EXPECT_EQ(w.records.current_tool, k.tool);
            EXPECT_EQ(w.shell.settings_page(), k.page);
            EXPECT_EQ(area->cursor().shape(), k.pointer);
            EXPECT_TRUE(button->isChecked());
            EXPECT_EQ(checked_box_buttons(w), 1);
            EXPECT_EQ(radios(w), (std::vector<bool>{false, false, false}));
        }

        // A colour picked keeps the pen, and gives the select tool's place to the brush.
        press_colour_bar(w);
        EXPECT_EQ(w.records.current_tool, TOOL_PEN);
        w.shell.tool_box().select->click();
        EXPECT_EQ(radios(w), (std::vector<bool>{true, false, false}));
        const Colour before = w.records.current_colour;
        press_colour_bar(w);
        EXPECT_EQ(w.records.current_tool, TOOL_COLOUR);
        EXPECT_EQ(w.records.current_colour, before);  // the same swatch again
        EXPECT_EQ(w.shell.settings_page(), SettingsPage::Component);
        EXPECT_EQ(radios(w), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(checked_box_buttons(w), 0);
    }
}

}  // namespace
}  // namespace vt::test
