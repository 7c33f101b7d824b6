// The application object: start-up with the command line, the file commands
// (open, save, undo, picture export) and the help file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QToolButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "analysis/apparatus_analysis.h"
#include "app/application.h"
#include "app/help_file.h"
#include "app_fixture.h"
#include "apparatus/render/hint_lines.h"
#include "apparatus/apparatus_workbench.h"
#include "workbench/file_commands.h"
#include "apparatus/window/main_window.h"
#include "catalogue/defaults.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/undo.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

// Each test gets a started Application whose settings live in the fixture's temporary folder.
// Every path the program hands to the document-open hook is recorded in `opened` and reported as
// opened, so the tests can check what would have been shown.
class ApplicationTest : public test::AppFixture {
protected:
    // The fixture's SetUp runs first so the Qt application and a valid folder exist before
    // start_app builds the Application; the hook is installed only after that.
    void SetUp() override {
        AppFixture::SetUp();
        start_app();
        set_open_document_hook([this](const std::string& p) {
            opened.push_back(p);
            return true;
        });
    }
    // The fixture destroys the application and flushes deferred deletions first. The hook is then
    // emptied because its lambda captures `this`, and the test object does not outlive the test.
    void TearDown() override {
        AppFixture::TearDown();
        set_open_document_hook({});
    }

    // A lab with a cell and a lamp, saved enciphered to `name`.
    std::string write_lab_file(const std::string& name) {
        // The chooser answers the low end of each range it is given, so the lab's generated values
        // repeat from run to run.
        ApparatusLab lab;
        const DisplaySettings display;
        auto fixed = [](int lo, int) { return lo; };
        // Passing the components already placed lets the defaults see them; the supply sits at x
        // 50 and the lamp at x 300, both at y 60. The lamp ends up at index 1, which the settings
        // panel calls component 2.
        lab.components.push_back(init_component_defaults(KindId::Supply, lab.components, LabType::Apparatus, 1, 50, 60,
                                                         display, fixed));
        lab.components.push_back(init_component_defaults(KindId::Lamp, lab.components, LabType::Apparatus, 1, 300, 60,
                                                         display, fixed));
        return save_enciphered(name, write_lab_text(lab));
    }

    // Writes bytes as they are, with no enciphering, for files the program must refuse. A failing
    // ASSERT_TRUE here only leaves this helper, not the test.
    void write_raw(const std::string& name, const QByteArray& bytes) {
        QFile f(to_qstring(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    std::vector<std::string> opened;
};

// Only the last three characters of the first argument are compared, exactly and without trimming.
// "aie" alone is exactly those three characters, so it counts. "ie" is too short, and "x.AIE"
// differs in case. An empty argument list gives None rather than Other.
TEST(CommandLine, LastThreeCharactersChooseTheWorkbench) {
    struct Case {
        std::vector<std::string> args;
        CommandLineChoice choice;
    };
    const Case cases[] = {
        {{}, CommandLineChoice::None},
        {{"/home/t/实验一.aie"}, CommandLineChoice::Apparatus},
        {{"电路.aip"}, CommandLineChoice::Schematic},
        {{"家.aij"}, CommandLineChoice::Household},
        {{"aie"}, CommandLineChoice::Apparatus},  // only the last three characters count
        {{"x.AIE"}, CommandLineChoice::Other},    // compared exactly
        {{"x.aie "}, CommandLineChoice::Other},
        {{"notes.txt"}, CommandLineChoice::Other},
        {{"ie"}, CommandLineChoice::Other},
        {{"实验aie"}, CommandLineChoice::Apparatus},
    };
    // The argument is printed with each failure, so it is clear which case went wrong.
    for (const Case& c : cases)
        EXPECT_EQ(command_line_choice(c.args), c.choice) << (c.args.empty() ? "(none)" : c.args[0]);
}

// With no argument the program shows no message box at all (`boxes` stays empty) and starts in the
// select tool.
TEST_F(ApplicationTest, StartWithoutArgumentMaximisesAnEmptyLab) {
    app->start({});
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(app->state().apparatus.components.empty());
    // The lab opens with the select tool, its radio checked and no box button pressed.
    EXPECT_EQ(app->state().apparatus.current_tool, TOOL_SELECT);
    EXPECT_TRUE(app->window().findChild<QRadioButton*>(QStringLiteral("实物_选择"))->isChecked());
    for (QToolButton* b : app->window().findChildren<QToolButton*>(QStringLiteral("实物父按钮")))
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(boxes.empty());
}

// Opening stores exactly one undo snapshot. Only the file's own name, not its folder, is kept as
// the lab's file name.
TEST_F(ApplicationTest, StartWithAnApparatusFileOpensIt) {
    const std::string file = write_lab_file("lab.aie");
    app->start({file});
    const ApparatusLab& lab = app->state().apparatus;
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    ASSERT_EQ(lab.components.size(), 2u);
    EXPECT_EQ(lab.components[0].kind, KindId::Supply);
    EXPECT_EQ(lab.undo.size(), 1u);
    EXPECT_EQ(lab.current_tool, TOOL_SELECT);  // the select tool, ready to work on the opened lab
    EXPECT_EQ(lab.file_name, "lab.aie");
    EXPECT_TRUE(boxes.empty());
}

// The file need not exist: an argument without a known ending is refused from its name alone. The
// one message names the file and says it is not a circuit experiment file.
TEST_F(ApplicationTest, StartWithAnyOtherArgumentShowsTheWindowAndSaysWhy) {
    app->start({path("readme.txt")});
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(app->state().apparatus.components.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("readme.txt"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("不是电路实验文件"), std::string::npos);
}

// A lab saved as one workbench's file and renamed to another's is refused
// with a message that says what the file really holds.
TEST_F(ApplicationTest, ARenamedFileIsRefusedWithWhatItReallyHolds) {
    // The copy keeps the apparatus content under a schematic ending. Reading it through schematic
    // records must fail on the content itself, not on the ending.
    const std::string aie = write_lab_file("lab.aie");
    const std::string renamed = path("lab.aip");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(aie), QString::fromStdString(renamed)));
    WorkbenchRecords board(LabType::Schematic);
    // The key is fetched from the application each time it is needed, through the lambda.
    ExperimentFiles files(board, [this] { return app->cipher_key(); });
    EXPECT_FALSE(files.read_lab_text(nullptr, renamed));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("这个文件保存的是实物实验，不是电路图"), std::string::npos) << boxes[0].text;
}

// Bytes that do not decipher give exactly one message box and leave the lab empty, yet the window
// still opens maximised.
TEST_F(ApplicationTest, StartWithAnUnreadableApparatusFileTellsTheUser) {
    write_raw("broken.aie", QByteArray("not an experiment file at all"));
    app->start({path("broken.aie")});
    EXPECT_TRUE(app->window().windowState() & Qt::WindowMaximized);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(app->state().apparatus.components.empty());
}

// New, open and exit ask before unsaved changes are thrown away: cancel keeps
// the lab, "不保存" discards it, "保存" saves it first.
TEST_F(ApplicationTest, UnsavedChangesAreOfferedForSavingFirst) {
    app->start({write_lab_file("lab.aie")});
    ApparatusLab& lab = app->state().apparatus;
    EXPECT_FALSE(lab.modified);  // just opened
    // Panel component 2 is the lamp; setting its resistance is what marks the lab modified.
    app->window().show_component_in_settings_panel(2);
    app->window().apply_panel_field(PanelField::Resistance, "25");
    EXPECT_TRUE(lab.modified);

    boxes.clear();
    // With Cancel, each of new, open and close returns without touching the lab. The first
    // question offers save, discard and cancel, and names the open file.
    answer = BoxAnswer::Cancel;
    app->new_lab();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, BoxButtons::SaveDiscardCancel);
    EXPECT_NE(boxes[0].text.find("lab.aie"), std::string::npos);
    EXPECT_FALSE(lab.components.empty());
    EXPECT_FALSE(app->open_lab_file());
    EXPECT_FALSE(lab.components.empty());
    EXPECT_FALSE(app->window().close());  // closing the program is cancelled too
    EXPECT_FALSE(lab.components.empty());

    // Saving first: the file holds the change, then the lab is new.
    answer = BoxAnswer::Yes;
    // Answering Yes saves through the save dialog, whose answer is this path. Only after that is
    // the lab cleared and marked unmodified.
    dialog_answer = path("saved.aie");
    app->new_lab();
    EXPECT_TRUE(lab.components.empty());
    EXPECT_FALSE(lab.modified);
    std::string message;
    // The saved file is deciphered again to check its content. A field of exactly 25 between bars
    // shows the edited resistance was written.
    const auto saved = app->read_experiment_text(path("saved.aie"), message);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("|25|"), std::string::npos);

    // Nothing changed since: no question.
    boxes.clear();
    app->new_lab();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ApplicationTest, OpeningACorruptFileChangesNothing) {
    app->start({write_lab_file("good.aie")});
    ApparatusLab& lab = app->state().apparatus;
    app->window().show_component_in_settings_panel(2);
    // The edit adds a second snapshot to the one stored on opening, so the history holds 2.
    app->window().apply_panel_field(PanelField::Resistance, "25");  // a second snapshot
    const std::size_t components = lab.components.size();
    const std::size_t snapshots = lab.undo.size();
    const std::string text_before = write_lab_text(lab);
    ASSERT_EQ(snapshots, 2u);
    // Clearing the flag keeps the unsaved-changes question out of the way, so each open goes
    // straight to the file dialog.
    lab.modified = false;  // as if saved: no question about unsaved changes here

    // Truncated, random bytes, a file enciphered with another key.
    QFile good(to_qstring(path("good.aie")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray all = good.readAll();
    // Drops the last 5 bytes of a good file.
    write_raw("truncated.aie", all.left(all.size() - 5));
    // 300 identical bytes: no valid experiment file.
    write_raw("random.aie", QByteArray(300, '\x5a'));
    // Valid lab text, enciphered with a key that is not the program's.
    const auto other_key = encipher_experiment(write_lab_text(lab), "zzzzzzzz");
    ASSERT_TRUE(other_key.has_value());
    ASSERT_TRUE(save_file_atomically(path("otherkey.aie"), *other_key));

    // missing.aie is never written. Each of the four must fail with one warning and leave the
    // components, the history and the lab text exactly as they were.
    for (const char* name : {"truncated.aie", "random.aie", "otherkey.aie", "missing.aie"}) {
        boxes.clear();
        dialog_answer = path(name);
        EXPECT_FALSE(app->open_lab_file()) << name;
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].icon, BoxIcon::Warning) << name;
        EXPECT_EQ(lab.components.size(), components) << name;
        EXPECT_EQ(lab.undo.size(), snapshots) << name;
        EXPECT_EQ(write_lab_text(lab), text_before) << name;
    }
    // The open dialog's filter pairs a description with a pattern, joined by a bar.
    EXPECT_EQ(dialogs.back().title, "打开电路实验文件：");
    EXPECT_EQ(dialogs.back().filter, "电路实验文件(*.aie)|*.aie");

    // A cancelled dialog changes nothing and says nothing.
    boxes.clear();
    // An empty dialog answer stands for the user cancelling the open dialog.
    dialog_answer.reset();
    EXPECT_FALSE(app->open_lab_file());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(lab.undo.size(), snapshots);
}

TEST_F(ApplicationTest, SaveThenOpenGivesTheSameLab) {
    app->start({write_lab_file("first.aie")});
    ApparatusLab& lab = app->state().apparatus;
    // The same dialog answer serves the save here and both opens below, so they read back the file
    // just written.
    dialog_answer = path("second.aie");
    ASSERT_TRUE(app->save_lab_file());
    EXPECT_EQ(dialogs.back().title, "保存电路实验文件：");
    const std::string saved = write_lab_text(lab);

    // No question comes up because the save cleared the modified flag. New empties the undo
    // history too.
    app->new_lab();
    EXPECT_TRUE(lab.components.empty());
    EXPECT_TRUE(lab.undo.empty());
    ASSERT_TRUE(app->open_lab_file());
    EXPECT_EQ(write_lab_text(lab), saved);
    EXPECT_EQ(lab.undo.size(), 1u);
    // Opening over a lab with a history starts a fresh one.
    ASSERT_TRUE(app->open_lab_file());
    EXPECT_EQ(lab.undo.size(), 1u);

    // A save that cannot be written is reported and the old file stays.
    boxes.clear();
    // The folder does not exist, so writing fails. Saving reports this with an Error icon, where
    // failed opens use Warning.
    dialog_answer = path("no/such/folder/x.aie");
    EXPECT_FALSE(app->save_lab_file());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
}

TEST_F(ApplicationTest, UndoStepsBackAndRestoresTheDisplayFlags) {
    app->start({write_lab_file("lab.aie")});
    ApparatusLab& lab = app->state().apparatus;
    app->window().show_component_in_settings_panel(2);
    const double before = lab.components[1].resistance;
    app->window().apply_panel_field(PanelField::Resistance, "33");
    ASSERT_DOUBLE_EQ(lab.components[1].resistance, 33.0);
    // The display flag changes after the edit's snapshot. Undo restores the value held with the
    // restored snapshot, 0, not the current one.
    app->state().display.burnt_lamp_unchanged = 1;  // changed since the first snapshot

    // With two snapshots (open, then edit), undo drops the latest and restores the one below,
    // leaving 1.
    app->undo();
    ASSERT_EQ(lab.components.size(), 2u);
    EXPECT_DOUBLE_EQ(lab.components[1].resistance, before);
    EXPECT_EQ(app->state().display.burnt_lamp_unchanged, 0);
    EXPECT_EQ(lab.undo.size(), 1u);
    // Undoing the only snapshot leaves an empty lab, an empty panel and a blank work area.
    app->undo();
    EXPECT_TRUE(lab.components.empty());
    EXPECT_TRUE(lab.undo.empty());
    auto* name = app->window().findChild<QLineEdit*>(QStringLiteral("名称编辑框小"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().isEmpty());
    const QImage back = app->window().shell().back_canvas().image();
    // The alpha byte is masked off, so only the colour of the centre pixel is compared with white.
    EXPECT_EQ(back.pixel(back.width() / 2, back.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ApplicationTest, AfterUndoTheLabShowsWhatAFreshAnalysisOfItFinds) {
    // A cell lighting a lamp through a switch.
    ApparatusLab drawn;
    const DisplaySettings display;
    auto fixed = [](int lo, int) { return lo; };
    // Supply, lamp and switch at x 50, 300 and 550. Their generated names are the ones the wires
    // below refer to.
    for (auto [kind, x] : {std::pair{KindId::Supply, 50}, {KindId::Lamp, 300}, {KindId::Switch, 550}})
        drawn.components.push_back(
            init_component_defaults(kind, drawn.components, LabType::Apparatus, 1, x, 60, display, fixed));
    // state_a of 1 closes the switch, so the loop carries current.
    drawn.components[2].state_a = 1;  // closed
    // Each wire end is a component name plus ∧ or ∨ for its terminal. These three wires form one
    // loop: supply, lamp, switch, back to the supply.
    for (auto [from, to] : {std::pair{"电源1∧", "电灯1∧"}, {"电灯1∨", "开关1∧"}, {"开关1∨", "电源1∨"}}) {
        Wire w;
        w.start = from;
        w.end = to;
        w.points = {{0, 0}, {1, 1}};
        drawn.wires.push_back(w);
    }
    app->start({save_enciphered("lit.aie", write_lab_text(drawn))});
    ApparatusLab& lab = app->state().apparatus;
    // The text right after opening is the reference that a separate, fresh analysis starts from.
    const std::string restored = write_lab_text(lab);
    // A current through the lamp proves the opened lab was analysed as a closed circuit.
    ASSERT_GT(lab.components[1].current, 0.0);

    // An edit that changes every current, then back.
    app->window().show_component_in_settings_panel(2);
    app->window().apply_panel_field(PanelField::Resistance, "33");
    app->undo();

    ApparatusLab fresh;
    ASSERT_TRUE(parse_lab_text(restored, fresh));
    analyse_apparatus_circuit(fresh);
    // The texts must match first. Then the values derived by analysis are compared one by one,
    // component by component.
    ASSERT_EQ(write_lab_text(lab), write_lab_text(fresh));
    for (std::size_t i = 0; i < fresh.components.size(); ++i) {
        SCOPED_TRACE(fresh.components[i].name);
        EXPECT_DOUBLE_EQ(lab.components[i].current, fresh.components[i].current);
        EXPECT_DOUBLE_EQ(lab.components[i].voltage, fresh.components[i].voltage);
        EXPECT_DOUBLE_EQ(lab.components[i].reading, fresh.components[i].reading);
        EXPECT_EQ(lab.components[i].energised, fresh.components[i].energised);
    }
    EXPECT_EQ(lab.general_hint, fresh.general_hint);
    EXPECT_EQ(lab.source_shorted, fresh.source_shorted);
    EXPECT_EQ(lab.flask_clock.active, fresh.flask_clock.active);
}

TEST_F(ApplicationTest, UndoReopensTheDialWindowsOfTheSnapshot) {
    app->start({write_lab_file("lab.aie")});
    ApparatusLab& lab = app->state().apparatus;
    auto fixed = [](int lo, int) { return lo; };
    // The meter is appended directly, with no commit, so only the snapshot pushed below holds it
    // together with a dial binding.
    lab.components.push_back(init_component_defaults(KindId::DualAmmeter, lab.components, LabType::Apparatus, 1, 400, 300,
                                                     app->state().display, fixed));
    const std::string meter = lab.components.back().name;
    // The snapshot names the meter shown in dial window 2.
    lab.dial_windows[1].open = 1;
    lab.dial_windows[1].meter_name = meter;
    lab.last_dial_window = 2;
    push_apparatus_undo_snapshot(lab, app->state().display);
    // The binding is cleared after the snapshot, so only undo can bring it back.
    lab.dial_windows[1] = DialWindowBinding{};
    lab.last_dial_window = 0;
    app->window().show_component_in_settings_panel(2);
    // The edit pushes a third snapshot. The first undo therefore lands on the one pushed by hand.
    app->window().apply_panel_field(PanelField::Resistance, "12");

    app->undo();
    EXPECT_EQ(lab.dial_windows[1].open, 1);
    EXPECT_EQ(lab.dial_windows[1].meter_name, meter);
    EXPECT_EQ(lab.dial_windows[0].open, 0);
    EXPECT_EQ(lab.last_dial_window, 2);

    // A snapshot naming a meter that is no longer there opens nothing.
    app->undo();
    EXPECT_EQ(lab.dial_windows[1].open, 0);
    EXPECT_EQ(lab.components.size(), 2u);
}

TEST_F(ApplicationTest, TheLabIsDrawnAndSolvedThroughTheWindow) {
    app->start({write_lab_file("lab.aie")});
    // The opened lab was analysed and drawn: the back canvas is not blank.
    const QImage& back = app->window().shell().back_canvas().image();
    bool drawn = false;
    // Samples every third pixel in both directions and stops at the first one that is not white.
    for (int y = 0; y < back.height() && !drawn; y += 3)
        for (int x = 0; x < back.width() && !drawn; x += 3)
            drawn = (back.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(app->state().apparatus.general_hint.empty());
}

// The hint box shows the usage hint until the lab has a wire, whatever the
// analysis found; then the analysis's hint.
TEST_F(ApplicationTest, HintBoxShowsTheUsageHintUntilTheFirstWire) {
    app->start({write_lab_file("lab.aie")});  // a cell and a lamp, no wire
    auto* box = app->window().findChild<QTextEdit*>(QStringLiteral("实物提示超级编辑框"));
    ASSERT_NE(box, nullptr);
    // The hint text is stored with CRLF line ends and the box shows LF, so the ends are converted
    // before comparing.
    QString usage = QString::fromUtf8(DEFAULT_HINT_TEXT);
    usage.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(box->toPlainText(), usage);
    // A change that is analysed leaves the usage hint in place while no wire exists.
    app->window().show_component_in_settings_panel(2);
    app->window().apply_panel_field(PanelField::Resistance, "33");
    ASSERT_DOUBLE_EQ(app->state().apparatus.components[1].resistance, 33.0);
    EXPECT_FALSE(app->state().apparatus.general_hint.empty());  // analysed all the same
    EXPECT_EQ(box->toPlainText(), usage);

    ApparatusLab& lab = app->state().apparatus;
    Wire w;
    // A wire from the supply's ∧ end to the lamp's ∧ end, added directly and then committed as an
    // electrical change. This makes the box switch to the analysis hint.
    w.points = {{50, 77}, {300, 77}};
    w.start = "电源1∧";
    w.end = "电灯1∧";
    lab.wires.push_back(w);
    app->workbench().commit(Change::electrical());
    EXPECT_TRUE(to_std_string(box->toPlainText()).starts_with("提示：")) << to_std_string(box->toPlainText());
    EXPECT_NE(box->toPlainText(), usage);
}

TEST_F(ApplicationTest, PictureExportWritesTheFileAndOffersToOpenIt) {
    app->start({write_lab_file("lab.aie")});
    answer = BoxAnswer::Yes;
    // Upper-case JPG is accepted as well. Each export writes the file, asks a yes/no question, and
    // with Yes hands the exact path to the open hook once.
    for (const char* name : {"pic.bmp", "pic.JPG", "pic.gif"}) {
        boxes.clear();
        opened.clear();
        dialog_answer = path(name);
        app->export_picture();
        EXPECT_TRUE(QFile::exists(to_qstring(path(name)))) << name;
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].buttons, BoxButtons::YesNo) << name;
        ASSERT_EQ(opened.size(), 1u) << name;
        EXPECT_EQ(opened[0], path(name));
    }
    EXPECT_EQ(dialogs.back().filter, "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif");
    EXPECT_EQ(dialogs.back().folder, desktop_folder());

    boxes.clear();
    // PNG is not among the offered types, so nothing is written and a warning is shown.
    dialog_answer = path("pic.png");
    app->export_picture();
    EXPECT_FALSE(QFile::exists(to_qstring(path("pic.png"))));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
}

TEST_F(ApplicationTest, HelpFileIsWrittenWhenMissingOrAltered) {
    const std::string folder = path("help");
    const QByteArray page = embedded_help_page();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains("实物实验室"));
    EXPECT_TRUE(page.contains("电路图手绘板"));
    EXPECT_TRUE(page.contains("家庭电路实验室"));

    // The page is written into the folder, which need not exist yet, and the file's path comes
    // back.
    const std::string file = ensure_help_file(folder);
    ASSERT_FALSE(file.empty());
    QFile f(to_qstring(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), page);
    f.close();

    // Altered: written again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<html>changed</html>");
    f.close();
    // A file whose content differs from the embedded page is overwritten, at the same path.
    EXPECT_EQ(ensure_help_file(folder), file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), page);
    f.close();

    // A folder that cannot be made is reported.
    write_raw("blocker", "x");
    std::string error;
    EXPECT_EQ(ensure_help_file(path("blocker/help"), &error), "");
    EXPECT_FALSE(error.empty());
}

TEST_F(ApplicationTest, DisplayMenusWriteTheSettingsFile) {
    app->start({});
    // Each menu is written to the settings file at once: large labels as D under SYJDZT, thick
    // wires as C under DXCX.
    app->window().menu_action("大字标签")->trigger();
    app->window().menu_action("粗导线")->trigger();
    EXPECT_EQ(app->settings().read("SYJDZT", ""), "D");
    EXPECT_EQ(app->settings().read("DXCX", ""), "C");
    // The next start reads them back.
    Application again(path("settings.data"));
    again.start({});
    EXPECT_EQ(again.state().display.large_labels, 1);
    EXPECT_EQ(again.state().apparatus.wire_width, 5);
}

}  // namespace
}  // namespace vt
