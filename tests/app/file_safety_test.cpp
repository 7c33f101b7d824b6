// Files from outside the program: whatever an experiment file or the settings
// file holds, or whatever the name given turns out to be, the program opens
// what it can, refuses the rest with the reason in Chinese and changes
// nothing; a save that fails says why; a setting that cannot be written is
// reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "app/application.h"
#include "app_fixture.h"
#include "platform/qt_app.h"
#include "apparatus/window/main_window.h"
#include "catalogue/defaults.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "workbench/file_commands.h"

namespace vt {
namespace {

// Opens the named pipe for writing if it is still waited on after a few
// seconds, so that a read that blocks fails the test instead of hanging it.
class PipeGuard {
public:
    explicit PipeGuard(std::string fifo) : fifo_(std::move(fifo)) {
        guard_ = std::async(std::launch::async, [this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (done_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return false;
            const int fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
            return true;
        });
    }
    // True when the pipe had to be opened: something waited on it.
    bool release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        return guard_.get();
    }

private:
    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::future<bool> guard_;
};

// Each test makes its own program, so that it starts from the files it wrote.
class FileSafetyTest : public test::AppFixture {
protected:
    void write_bytes(const std::string& name, const Bytes& bytes) {
        QFile f(to_qstring(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    Bytes enciphered(const std::string& text) { return *encipher_experiment(text, DEFAULT_CIPHER_KEY); }

    // A lab with a cell, a lamp, an ammeter and the multimeter, each changed by `change`.
    ApparatusLab lab_with(const std::function<void(ApparatusLab&)>& change = {}) {
        ApparatusLab lab;
        const auto fixed = [](int lo, int) { return lo; };
        for (KindId kind : {KindId::Supply, KindId::Lamp, KindId::DualAmmeter, KindId::Multimeter})
            lab.components.push_back(
                init_component_defaults(kind, lab.components, LabType::Apparatus, 1, 100 + 150 * static_cast<int>(lab.components.size()), 120, {}, fixed));
        if (change) change(lab);
        return lab;
    }

};

// Every kind of file that cannot be opened, with the words that say why.
TEST_F(FileSafetyTest, AFileThatCannotBeOpenedIsRefusedWithItsReasonAndChangesNothing) {
    const std::string good = write_lab_text(lab_with());
    const Bytes good_file = enciphered(good);
    std::string nan_text = good;
    nan_text.replace(nan_text.find("|8.33|"), 6, "|nan|");
    ApparatusLab noted = lab_with();
    noted.annotations.push_back(Annotation{});
    noted.annotations.back().text = std::string(MAX_LAB_FIELD_BYTES + 1, 'n');
    SchematicBoard board;

    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"far.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(lab_with([](ApparatusLab& l) { l.components[0].x = INT_MAX; })))); },
         "文件中元件“电源1”的数值超出了允许的范围"},
        {"probe.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(lab_with([](ApparatusLab& l) { l.components[3].ints[0] = INT_MIN; })))); },
         "文件中元件“多用表1”的数值超出了允许的范围"},
        {"ohms.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(lab_with([](ApparatusLab& l) { l.components[2].resistance = 1e308; })))); },
         "文件中元件“电流表1”的数值超出了允许的范围"},
        {"volts.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(lab_with([](ApparatusLab& l) { l.components[0].value_a = -1e300; })))); },
         "文件中元件“电源1”的数值超出了允许的范围"},
        {"nan.aie", [&](const std::string& n) { write_bytes(n, enciphered(nan_text)); }, "文件内容已损坏"},
        {"note.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(noted))); }, "超出了程序能打开的范围"},
        {"board.aie", [&](const std::string& n) { write_bytes(n, enciphered(write_lab_text(board))); }, "文件的扩展名与内容不符"},
        {"cut_text.aie", [&](const std::string& n) { write_bytes(n, enciphered(good.substr(0, good.size() / 2))); }, "文件内容已损坏"},
        {"longer.aie", [&](const std::string& n) { Bytes b = good_file; b.push_back(0); write_bytes(n, b); }, "末尾多出了"},
        {"shorter.aie", [&](const std::string& n) { write_bytes(n, Bytes(good_file.begin(), good_file.end() - 1)); }, "截断"},
        {"huge.aie", [&](const std::string& n) { write_bytes(n, {}); std::filesystem::resize_file(path(n), MAX_EXPERIMENT_FILE_SIZE + 1); }, "文件太大"},
        {"folder.aie", [&](const std::string& n) { QDir().mkpath(to_qstring(path(n))); }, "不是一个普通文件"},
        {"pipe.aie", [&](const std::string& n) { ASSERT_EQ(mkfifo(path(n).c_str(), 0600), 0); }, "不是一个普通文件"},
        {"missing.aie", [](const std::string&) {}, "找不到这个文件"},
    };

    Application program(path("settings.data"));
    program.start({});
    dialog_answer = path("good.aie");
    write_bytes("good.aie", good_file);
    ASSERT_TRUE(program.open_lab_file());
    const std::string before = write_lab_text(program.state().apparatus);
    const std::size_t snapshots = program.state().apparatus.undo.size();

    for (const Case& c : cases) {
        c.make(c.name);
        // Through the open dialog: the lab stays as it was.
        boxes.clear();
        dialog_answer = path(c.name);
        PipeGuard guard(path(c.name));
        EXPECT_FALSE(program.open_lab_file()) << c.name;
        EXPECT_FALSE(guard.release()) << c.name << " was waited on";
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_NE(boxes[0].text.find(c.reason), std::string::npos) << c.name << ": " << boxes[0].text;
        EXPECT_EQ(write_lab_text(program.state().apparatus), before) << c.name;
        EXPECT_EQ(program.state().apparatus.undo.size(), snapshots) << c.name;

        // Named on the command line: the window shows an empty lab and says why.
        boxes.clear();
        Application fresh(path("settings.data"));
        PipeGuard start_guard(path(c.name));
        fresh.start({path(c.name)});
        EXPECT_FALSE(start_guard.release()) << c.name << " was waited on at start-up";
        EXPECT_TRUE(fresh.window().windowState() & Qt::WindowMaximized) << c.name;
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_NE(boxes[0].text.find(c.reason), std::string::npos) << c.name << ": " << boxes[0].text;
        EXPECT_TRUE(fresh.state().apparatus.components.empty()) << c.name;
    }
}

// The boards' files named on the command line keep the same limits: a
// number outside its range opens no board window and says where it is.
TEST_F(FileSafetyTest, BoardFilesOutsideTheLimitsOpenNoBoard) {
    const auto fixed = [](int lo, int) { return lo; };
    SchematicBoard board;
    board.components.push_back(init_component_defaults(KindId::Lamp, {}, LabType::Schematic, 1, 4, 4, {}, fixed));
    board.components[0].orientation = INT_MAX;
    write_bytes("far.aip", enciphered(write_lab_text(board)));
    HouseholdLab house;
    house.components.push_back(init_component_defaults(KindId::Lamp, {}, LabType::Household, 1, 4, 4, {}, fixed));
    house.components[0].x = INT_MIN;
    write_bytes("far.aij", enciphered(write_lab_text(house)));

    for (const char* name : {"far.aip", "far.aij"}) {
        boxes.clear();
        Application program(path("settings.data"));
        program.start({path(name)});
        EXPECT_TRUE(program.window().windowState() & Qt::WindowMaximized) << name;
        EXPECT_EQ(program.household_window(), nullptr) << name;
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_NE(boxes[0].text.find("文件中元件“电灯1”的数值超出了允许的范围"), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(program.state().schematic.components.empty()) << name;
        EXPECT_TRUE(program.state().household.components.empty()) << name;
    }
}

// A save that fails says why in Chinese, with no system message in English,
// and leaves the file there as it was.
TEST_F(FileSafetyTest, AFailedSaveSaysWhyInChinese) {
    Application program(path("settings.data"));
    program.start({});
    program.state().apparatus = lab_with();
    const std::string protected_file = path("protected.aie");
    write_bytes("protected.aie", Bytes{1, 2, 3});
    ASSERT_EQ(chmod(protected_file.c_str(), 0444), 0);

    struct Case {
        std::string target;
        std::string reason;
    };
    const Case cases[] = {
        {protected_file, "原来的文件是只读的，不能覆盖。"},
        {path("no/such/folder/x.aie"), "要保存到的文件夹不存在。"},
        {path("."), "这个名字不是一个普通文件（可能是文件夹、设备或管道）。"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(program.save_lab_file_at(c.target)) << c.target;
        ASSERT_EQ(boxes.size(), 1u) << c.target;
        EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
        EXPECT_EQ(boxes[0].text, "保存失败，实验没有保存到“" + c.target + "”：" + c.reason);
    }
    QFile f(to_qstring(protected_file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x01\x02\x03", 3));

    // A lab whose file could not be opened again is not saved.
    program.state().apparatus.annotations.push_back(Annotation{});
    program.state().apparatus.annotations.back().text = std::string(MAX_LAB_FIELD_BYTES + 1, 'n');
    boxes.clear();
    EXPECT_FALSE(program.save_lab_file_at(path("long note.aie")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("保存后将无法再打开"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(QFile::exists(to_qstring(path("long note.aie"))));
}

// The save checks the text it writes as an opening checks a file: on every
// workbench, a lab with a number outside its field's range (a part, an arrow)
// is not saved, the user is told which record, and the file already there
// stays as it was.
TEST_F(FileSafetyTest, ASaveThatCouldNotBeOpenedAgainLeavesTheOldFileAsItWas) {
    const auto fixed = [](int lo, int) { return lo; };
    struct Case {
        LabType lab;
        std::function<void(WorkbenchRecords&)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {LabType::Apparatus, [](WorkbenchRecords& r) { r.components[0].x = -100'001; }, "元件“电灯1”的数值超出了允许的范围"},
        {LabType::Schematic, [](WorkbenchRecords& r) { r.components[0].y = 10'001; }, "元件“电灯1”的数值超出了允许的范围"},
        {LabType::Household, [](WorkbenchRecords& r) { r.arrows.push_back({.dx = -300'272}); }, "第1个箭头的数值超出了允许的范围"},
    };
    for (const Case& c : cases) {
        WorkbenchRecords records(c.lab);
        records.components.push_back(init_component_defaults(KindId::Lamp, {}, c.lab, 1, 4, 4, {}, fixed));
        c.spoil(records);
        const std::string file = path("old file");
        write_bytes("old file", Bytes{1, 2, 3});
        ExperimentFiles files(records, [] { return std::string(DEFAULT_CIPHER_KEY); });
        boxes.clear();
        EXPECT_FALSE(files.save_at(nullptr, file));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
        EXPECT_EQ(boxes[0].text, "保存失败，实验没有保存到“" + file + "”：" + c.reason + "，保存后将无法再打开。");
        QFile f(to_qstring(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("\x01\x02\x03", 3));
    }
}

// A setting the program cannot write is reported; a settings file that is a
// named pipe or a device does not hold up the start.
TEST_F(FileSafetyTest, SettingsThatCannotBeWrittenAreReportedAndAPipeDoesNotBlockTheStart) {
    write_bytes("blocker", Bytes{1});
    Application blocked(path("blocker/settings.data"));
    blocked.start({});
    boxes.clear();
    blocked.window().menu_action("大字标签")->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("设置没有保存"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(blocked.state().display.large_labels, 1);  // the lab still shows the choice

    const std::string fifo = path("pipe.data");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = path("zero.data");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), to_qstring(zero)));
    for (const std::string& settings : {fifo, zero}) {
        boxes.clear();
        PipeGuard guard(fifo);
        Application program(settings);
        program.start({});
        EXPECT_FALSE(guard.release()) << settings << " was waited on";
        EXPECT_TRUE(program.window().windowState() & Qt::WindowMaximized) << settings;
        EXPECT_TRUE(boxes.empty()) << settings;
    }
}

}  // namespace
}  // namespace vt
