/*
 * Tests the platform services: message boxes and the modal flag, file dialogs and their filters,
 * random numbers, timers, looping sounds and the loading of the sound module, folders, opening
 * documents and font substitution. SetUp makes sure the one QApplication exists with its font
 * substitutions, and TearDown clears every hook so that no test's lambdas run in a later test.
 * Hooks answer boxes and dialogs in place of showing them, so the tests run headless. The first
 * sound-module test can check lazy loading only while no sound has been looked for yet in the
 * process.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFontInfo>

#include <set>

#include "platform/qt_app.h"
#include "platform/services.h"
#include "platform/sound_loader.h"

namespace vt {
namespace {

// Runs the event loop until the condition holds or a generous deadline passes.
template <class F>
bool wait_until(F done, int deadline_ms = 5000) {
    // QElapsedTimer is monotonic, so a change of the wall clock cannot stretch or cut the
    // deadline.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < deadline_ms) {
        // Each pass lets timers and queued calls run for at most 10 ms before the condition is
        // checked again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Checked once more so that a condition met during the last pass still gives true; after a
    // passed deadline it gives false.
    return done();
}

class ServicesTest : public ::testing::Test {
protected:
    // qt_app does its setup once per process; later calls only return the application.
    void SetUp() override { test::qt_app(); }
    // The hooks capture test locals by reference, so they are cleared before those locals go out
    // of scope; empty hooks and a null flag give the default behaviour again.
    void TearDown() override {
        set_message_box_hook({});
        set_file_dialog_hook({});
        set_random_hook({});
        set_open_document_hook({});
        set_modal_box_flag(nullptr);
    }
};

TEST_F(ServicesTest, MessageBoxesKeepTheModalFlagWhileShownAndCanBeAnsweredByAHook) {
    bool modal = false;
    set_modal_box_flag(&modal);
    std::vector<MessageBoxRequest> shown;
    // -1 means the hook never ran; the hook stores 0 or 1.
    int flag_while_shown = -1;
    set_message_box_hook([&](const MessageBoxRequest& r) {
        shown.push_back(r);
        // Records the flag as the code behind the box sees it while the box is up.
        flag_while_shown = modal;
        return r.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
    });
    // Without an icon or buttons the box uses the Information icon, as checked below, and a plain
    // answer of Ok.
    EXPECT_EQ(message_box(nullptr, "提示：", "只含一个电源的手绘图，程序才画出简化电路图。"), BoxAnswer::Ok);
    EXPECT_EQ(flag_while_shown, 1);
    EXPECT_FALSE(modal);
    EXPECT_EQ(message_box(nullptr, "询问", "打开图片？", BoxIcon::Question, BoxButtons::YesNo), BoxAnswer::Yes);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "提示：");
    EXPECT_EQ(shown[0].text, "只含一个电源的手绘图，程序才画出简化电路图。");
    EXPECT_EQ(shown[0].icon, BoxIcon::Information);
    EXPECT_EQ(shown[1].buttons, BoxButtons::YesNo);
}

TEST_F(ServicesTest, ABoxOpenedFromInsideAnotherLeavesTheFlagSetForTheOuterOne) {
    bool modal = false;
    set_modal_box_flag(&modal);
    int depth = 0;
    std::vector<int> flag_after_inner;
    set_message_box_hook([&](const MessageBoxRequest&) {
        // Only the first call opens an inner box, so the nesting stops at two boxes.
        if (++depth == 1) {
            message_box(nullptr, "提示：", "内层");
            flag_after_inner.push_back(modal);
        }
        return BoxAnswer::Ok;
    });
    message_box(nullptr, "提示：", "外层");
    ASSERT_EQ(flag_after_inner.size(), 1u);
    EXPECT_EQ(flag_after_inner[0], 1);  // the outer box is still shown
    // The flag drops only once the outermost box has ended.
    EXPECT_FALSE(modal);
}

TEST_F(ServicesTest, ProgramFiltersBecomeQtFilters) {
    // "|" splits the description from its patterns, and ";" between patterns becomes a space in
    // the Qt form.
    EXPECT_EQ(qt_file_filter("图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif"),
              QStringLiteral("图片文件(JPG、BMP、GIF) (*.jpg *.bmp *.gif)"));
    // A description that already shows its patterns shows them once.
    EXPECT_EQ(qt_file_filter("电路实验文件(*.aij)|*.aij"), QStringLiteral("电路实验文件(*.aij)"));
    EXPECT_EQ(qt_file_filter("电路图文件(*.aip)|*.aip"), QStringLiteral("电路图文件(*.aip)"));
    EXPECT_EQ(qt_file_filter("图片(*.jpg;*.bmp)|*.jpg;*.bmp"), QStringLiteral("图片(*.jpg *.bmp)"));
    // Brackets that hold other patterns, or words, are part of the description.
    EXPECT_EQ(qt_file_filter("实验(*.aie)|*.aij"), QStringLiteral("实验(*.aie) (*.aij)"));
    // Several description and pattern pairs are joined with ";;".
    EXPECT_EQ(qt_file_filter("实验|*.aie|全部|*.*"), QStringLiteral("实验 (*.aie);;全部 (*.*)"));
    // A string without "|" passes unchanged, and an empty string gives a null QString.
    EXPECT_EQ(qt_file_filter("*.aip"), QStringLiteral("*.aip"));
    EXPECT_EQ(qt_file_filter(""), QString());
}

TEST_F(ServicesTest, FileDialogsCanBeAnsweredByAHook) {
    std::vector<FileDialogRequest> asked;
    set_file_dialog_hook([&](const FileDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        if (r.save) return std::nullopt;  // cancelled
        return "/tmp/电路.aij";
    });
    EXPECT_EQ(open_file_dialog(nullptr, "打开家庭电路文件：", "电路实验文件(*.aij)|*.aij", "/home"),
              std::optional<std::string>("/tmp/电路.aij"));
    // A save dialog takes a suggested file name as its last argument; an empty folder is passed as
    // "".
    EXPECT_EQ(save_file_dialog(nullptr, "保存家庭电路文件：", "家庭电路文件(*.aij)|*.aij", "", "a.aij"),
              std::nullopt);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].title, "打开家庭电路文件：");
    EXPECT_EQ(asked[0].folder, "/home");
    EXPECT_TRUE(asked[1].save);
    // The hook sees the filter in the program's "|" form, not in the Qt form.
    EXPECT_EQ(asked[1].filter, "家庭电路文件(*.aij)|*.aij");
    EXPECT_EQ(asked[1].file_name, "a.aij");
}

TEST_F(ServicesTest, RandomWholeNumbersCoverTheClosedRange) {
    std::set<int> seen;
    // 2000 draws over 8 values gives about 250 per value, so a value that never appears would
    // point to a faulty range rather than to bad luck.
    for (int i = 0; i < 2000; ++i) {
        const int v = random_int(1, 8);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(random_int(5, 5), 5);
    // Bounds given high first are accepted, and the result still lies between them.
    const int swapped = random_int(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
    // The top of the int range does not overflow the bound.
    for (int i = 0; i < 50; ++i) EXPECT_GE(random_int(INT_MAX, INT_MAX - 1), INT_MAX - 1);
    EXPECT_EQ(random_int(INT_MIN, INT_MIN), INT_MIN);

    set_random_hook([](int low, int high) { return low * 100 + high; });
    // 108 is 1 * 100 + 8: the hook receives the bounds already ordered, low 1 and high 8.
    EXPECT_EQ(random_int(8, 1), 108);
}

TEST_F(ServicesTest, TimersTickOnTheEventLoopUntilStopped) {
    int ticks = 0;
    Timer t([&] { ++ticks; });
    t.start(5);
    EXPECT_TRUE(t.active());
    EXPECT_EQ(t.interval(), 5);
    EXPECT_TRUE(wait_until([&] { return ticks >= 3; }));
    t.stop();
    EXPECT_FALSE(t.active());
    // Taken after stop, so one more pass of the event loop must not add a tick.
    const int after = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, after);

    bool once = false;
    Timer::single_shot(1, [&] { once = true; });
    EXPECT_TRUE(wait_until([&] { return once; }));

    // A single shot bound to an object that is gone does not run.
    bool late = false;
    auto* context = new QObject;
    Timer::single_shot(1, context, [&] { late = true; });
    delete context;
    // The condition never holds, so this only runs the loop for 30 ms, long enough for the single
    // shot to have fired had it still been pending.
    wait_until([] { return false; }, 30);
    EXPECT_FALSE(late);

    const auto a = uptime_ms();
    const auto b = uptime_ms();
    EXPECT_GE(b, a);
    EXPECT_GT(a, 0);
}

TEST_F(ServicesTest, LoopingSoundFailsSilently) {
    // Not a sound at all, and maybe no audio device: neither may hurt.
    LoopingSound bell(QByteArray("RIFF....WAVEnot really"));
    bell.play();
    // playing reports what was asked, not whether anything is heard.
    EXPECT_TRUE(bell.playing());
    QCoreApplication::processEvents();
    bell.stop();
    EXPECT_FALSE(bell.playing());
    // An empty sound followed by play and stop must not fail either.
    bell.set_sound(QByteArray());
    bell.play();
    bell.stop();
    LoopingSound silent;
    silent.stop();
    EXPECT_FALSE(silent.playing());
}

// The libraries mapped into this process whose file name holds `part`.
std::vector<std::string> mapped_libraries(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    std::vector<std::string> found;
    // A maps file that cannot be opened, as off Linux, gives an empty list.
    if (!maps.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A path starts at the line's first slash; anonymous mappings have none and are skipped,
        // while a library mapped in several pieces appears once per piece.
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains(part)) found.emplace_back(line.mid(slash).toStdString());
    }
    return found;
}

TEST_F(ServicesTest, TheFirstSoundLoadsTheSoundModuleAndTheAudioLibrary) {
    // A test process of its own (as ctest runs every test) has played no
    // sound yet: nothing of the audio library is mapped then.
    if (!sound_module_looked_for()) {
        // gtest builds the message only on failure, so front is called only when the list is not
        // empty.
        EXPECT_TRUE(mapped_libraries("Multimedia").empty()) << mapped_libraries("Multimedia").front();
        LoopingSound bell(QByteArray("RIFF....WAVEnot really"));
        EXPECT_FALSE(sound_module_looked_for()) << "made, not played: nothing is loaded";
        bell.stop();
        EXPECT_FALSE(sound_module_looked_for());
        LoopingSound silent;
        silent.play();
        EXPECT_FALSE(sound_module_looked_for()) << "a sound without bytes loads nothing";
        // Only playing a sound that has bytes starts the lookup of the module.
        bell.play();
        EXPECT_TRUE(sound_module_looked_for());
    }
    ASSERT_NE(sound_module(), nullptr) << "the module is built beside the program";
    EXPECT_FALSE(mapped_libraries("libveltrane_sound").empty());
    EXPECT_FALSE(mapped_libraries("libQt6Multimedia").empty());
}

TEST_F(ServicesTest, TheSoundModuleIsTakenOnlyFromFilesNamedInFull) {
    // Every candidate must be an absolute path, and the first lies in the program's own folder.
    const QStringList files = sound_module_files();
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(QFileInfo(files.front()).absolutePath(), QCoreApplication::applicationDirPath());
    QString built;
    for (const QString& f : files) {
        EXPECT_TRUE(QFileInfo(f).isAbsolute()) << f.toStdString();
        // built ends as the last candidate that exists.
        if (QFileInfo::exists(f)) built = f;
    }
    ASSERT_FALSE(built.isEmpty()) << "no module among the files looked in";
    EXPECT_NE(load_sound_module({built}), nullptr);

    // A copy in the working directory, named bare or relative, is not used;
    // nor is a file that is missing, not a library, or a library without the
    // module's entry.
    QTemporaryDir dir;
    const QString name = QFileInfo(built).fileName();
    ASSERT_TRUE(QFile::copy(built, dir.filePath(name)));
    QFile text(dir.filePath(QStringLiteral("text.so")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library");
    text.close();
    // Qt Core is a real library but lacks the module's entry point.
    const std::vector<std::string> qt_core = mapped_libraries("libQt6Core");
    ASSERT_FALSE(qt_core.empty());
    const QString old_dir = QDir::currentPath();
    // Inside the temporary folder, the bare and the "./" names would find the copy if relative
    // names were followed.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList refused = {name, QStringLiteral("./") + name, dir.filePath(QStringLiteral("missing.so")),
                                 text.fileName(), QString::fromStdString(qt_core.front())};
    for (const QString& f : refused) EXPECT_EQ(load_sound_module({f}), nullptr) << f.toStdString();
    EXPECT_EQ(load_sound_module(refused), nullptr);
    // Restored before the temporary folder is removed at the end of the scope.
    QDir::setCurrent(old_dir);
    // The first good file of the list is taken.
    EXPECT_NE(load_sound_module(QStringList(refused) << built), nullptr);
}

TEST_F(ServicesTest, WithoutTheSoundModuleEverySoundIsSilent) {
    // Takes the module away, so a LoopingSound has nothing to play through.
    set_sound_module_for_tests(nullptr);
    LoopingSound bell(QByteArray("RIFF....WAVEnot really"));
    bell.play();
    EXPECT_TRUE(bell.playing()) << "what was asked is still told";
    bell.play();
    bell.stop();
    EXPECT_FALSE(bell.playing());
    bell.set_sound(QByteArray("RIFF....WAVEother"));
    bell.play();
    // After set_sound, play still reports playing, even with no module.
    EXPECT_TRUE(bell.playing());
    bell.stop();
}

TEST_F(ServicesTest, FoldersDocumentsAndFonts) {
    EXPECT_FALSE(desktop_folder().empty());
    {
        // Pictures start in the desktop folder where there is one, else in
        // the pictures folder, else at home: never in a folder that is missing.
        QTemporaryDir home;
        // HOME is saved and set back afterwards so that later code sees the real home folder.
        const QByteArray old_home = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // A fresh home has neither Desktop nor Pictures, so the home folder itself is chosen.
        EXPECT_EQ(desktop_folder(), home.path().toStdString());
        QDir(home.path()).mkdir(QStringLiteral("Pictures"));
        EXPECT_EQ(desktop_folder(), home.filePath(QStringLiteral("Pictures")).toStdString());
        QDir(home.path()).mkdir(QStringLiteral("Desktop"));
        EXPECT_EQ(desktop_folder(), home.filePath(QStringLiteral("Desktop")).toStdString());
        qputenv("HOME", old_home);
    }
    const std::string data = application_data_folder();
    // The last nine characters are compared, which is exactly the length of "/veltrane".
    EXPECT_EQ(data.substr(data.size() - 9), "/veltrane");
    EXPECT_FALSE(program_folder().empty());

    std::string opened;
    // The hook answers in place of the desktop's handler for the file.
    set_open_document_hook([&](const std::string& p) {
        opened = p;
        return true;
    });
    EXPECT_TRUE(open_document("/tmp/电路图.jpg"));
    EXPECT_EQ(opened, "/tmp/电路图.jpg");

    // The faces the program asks for resolve to the faces with their metrics.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Serif CJK SC"));
    // Both resolutions rely on the substitutions that qt_app installed and on those font families
    // being present.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    const auto families = installed_font_families();
    EXPECT_NE(std::find(families.begin(), families.end(), "Noto Serif CJK SC"), families.end());
}

}  // namespace
}  // namespace vt
