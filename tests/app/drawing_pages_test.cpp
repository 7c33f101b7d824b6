// The note, arrow and pen pages of every workbench window do the same: the
// shaft can be neither spun nor typed past what the head allows and follows
// a shorter head, on every panel of the window; the pen's width and style are
// read as the items say; the note font chosen is the editor's, measured anew.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <functional>

#include "app_fixture.h"
#include "apparatus/apparatus_workbench.h"
#include "core/settings.h"
#include "household/household_workbench.h"
#include "household/window/household_window.h"
#include "platform/settings_file.h"
#include "schematic/window/schematic_window.h"
#include "workbench/note_editor_box.h"
#include "workbench/panel_pages.h"

namespace vt::test {
namespace {

class DrawingPagesTest : public AppFixture {
protected:
    struct Workbench {
        const char* name;
        WindowShell& shell;
        WorkbenchRecords& records;
        std::string_view shaft_key;
        std::function<NoteEditorState&()> note;
    };

    std::vector<Workbench> workbenches() {
        start_app();
        app->open_schematic_board();
        app->open_household_lab();
        ApparatusWindow& lab = app->window();
        SchematicWindow& board = *app->schematic_window();
        HouseholdWindow& house = *app->household_window();
        AppState& state = app->state();
        return {
            {"apparatus lab", lab.shell(), state.apparatus, KEY_APPARATUS_ARROW_SHAFT,
             [&lab]() -> NoteEditorState& { return lab.workbench().gesture().note; }},
            {"schematic board", board.shell(), state.schematic, KEY_SCHEMATIC_ARROW_SHAFT,
             [&board]() -> NoteEditorState& { return board.workbench().gesture().note; }},
            {"household lab", house.shell(), state.household, KEY_HOUSEHOLD_ARROW_SHAFT,
             [&house]() -> NoteEditorState& { return house.workbench().gesture().note; }},
        };
    }

    // Types `text` over the spinner's whole text and ends the typing.
    static void type_into(QSpinBox* spinner, const QString& text) {
        spinner->selectAll();
        for (QChar ch : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(spinner, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(spinner, &enter);
    }
};

TEST_F(DrawingPagesTest, AShorterHeadNarrowsTheShaftAndItsSpinnerOnEveryWorkbench) {
    for (const Workbench& w : workbenches()) {
        SCOPED_TRACE(w.name);
        const std::vector<WorkbenchPanel*>& panels = w.shell.panels();
        WorkbenchPanel* first = panels.front();
        WorkbenchPanel* last = panels.back();
        first->arrow_head->setValue(20);
        last->arrow_shaft->setValue(6);
        ASSERT_EQ(w.records.arrow.shaft_width, 6);
        // Head 16 allows a shaft of 5; head 15 one of 4.
        struct Step {
            int head;
            int shaft;  // the shaft's value and maximum after it
        };
        for (const Step s : {Step{16, 5}, Step{15, 4}, Step{10, 2}}) {
            first->arrow_head->setValue(s.head);
            EXPECT_EQ(w.records.arrow.head_length, s.head);
            EXPECT_EQ(w.records.arrow.shaft_width, s.shaft);
            EXPECT_EQ(app->settings().read(std::string(w.shaft_key), ""), std::to_string(s.shaft));
            EXPECT_EQ(w.shell.hint(), "当前箭刃长对应的箭柄粗上限值为" + std::to_string(s.shaft) + "。");
            for (WorkbenchPanel* p : panels) {
                EXPECT_EQ(p->arrow_shaft->maximum(), s.shaft) << s.head;
                EXPECT_EQ(p->arrow_shaft->value(), s.shaft) << s.head;
            }
        }
        // What a pupil can do with the shaft at head 10: spin up, type 9.
        last->arrow_shaft->stepUp();
        type_into(last->arrow_shaft, QStringLiteral("9"));
        EXPECT_EQ(last->arrow_shaft->value(), 2);
        EXPECT_EQ(w.records.arrow.shaft_width, 2);
        // A longer head lets the shaft grow again, to its own limit.
        first->arrow_head->setValue(30);
        type_into(last->arrow_shaft, QStringLiteral("12"));
        EXPECT_EQ(w.records.arrow.shaft_width, 12);
        for (WorkbenchPanel* p : panels) EXPECT_EQ(p->arrow_shaft->value(), 12);
    }
}

TEST_F(DrawingPagesTest, ThePenTakesTheWidthAndStyleOfTheItemsChosen) {
    for (const Workbench& w : workbenches()) {
        SCOPED_TRACE(w.name);
        WorkbenchPanel* chosen_on = w.shell.panels().back();
        for (const int width : {1, 4}) {
            chosen_on->pen_width->setCurrentIndex(chosen_on->pen_width->findText(QString::number(width)));
            chosen_on->pen_style->setCurrentIndex(2);
            EXPECT_EQ(w.records.pen_width, width);
            EXPECT_EQ(w.records.pen_line_style, "垂直线");
            for (WorkbenchPanel* p : w.shell.panels()) {
                EXPECT_EQ(p->pen_width->currentData().toInt(), width);
                EXPECT_EQ(p->pen_style->currentIndex(), 2);
            }
        }
    }
}

TEST_F(DrawingPagesTest, TheNoteFontChosenIsTheEditorsAndIsMeasuredAgain) {
    for (const Workbench& w : workbenches()) {
        SCOPED_TRACE(w.name);
        NoteEditorBox& editor = *w.shell.note_editor_box();
        WorkbenchPanel* chosen_on = w.shell.panels().back();
        chosen_on->font_size->setCurrentText(QStringLiteral("12"));
        const int line_height_at_12 = w.note().line_height;
        chosen_on->font_size->setCurrentText(QStringLiteral("36"));
        chosen_on->font_bold->setChecked(true);
        EXPECT_EQ(editor.canvas_font().size, 36);
        EXPECT_TRUE(editor.canvas_font().bold);
        EXPECT_GT(w.note().line_height, line_height_at_12);
        EXPECT_EQ(w.note().line_height, editor.measure("").line_height);
        for (WorkbenchPanel* p : w.shell.panels()) {
            EXPECT_EQ(p->font_size->currentText(), QStringLiteral("36"));
            EXPECT_TRUE(p->font_bold->isChecked());
        }
    }
}

}  // namespace
}  // namespace vt::test
