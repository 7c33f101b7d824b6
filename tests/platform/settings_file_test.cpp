#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/qt_text.h"
#include "platform/settings_file.h"

namespace vt {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    std::string path(const char* name = "sysconfig.data") const {
        return to_std_string(QDir(dir.path()).filePath(QString::fromUtf8(name)));
    }
    QByteArray bytes(const std::string& p) const {
        QFile f(to_qstring(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const std::string& p, const QByteArray& content) const {
        QFile f(to_qstring(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir dir;
};

TEST_F(SettingsFileTest, ChineseValuesRoundTripAndAreStoredAsGbk) {
    SettingsFile s(path("sub/folder/sysconfig.data"));  // folders are created
    EXPECT_TRUE(s.write("XSYJBQ", "隐藏电源"));
    EXPECT_TRUE(s.write("XDYMM", "假"));
    EXPECT_TRUE(s.write("DXCX", ""));
    EXPECT_TRUE(s.write("SWJRC", "15"));
    EXPECT_EQ(s.read("XSYJBQ", "全部显示"), "隐藏电源");
    EXPECT_EQ(s.read("XDYMM", ""), "假");
    EXPECT_EQ(s.read("DXCX", "X"), "");  // present but empty is not missing
    EXPECT_EQ(s.read("SWJRC", "0"), "15");
    EXPECT_EQ(s.read("BPDZ", "Z"), "Z");

    EXPECT_TRUE(s.write("XSYJBQ", "全部隐藏"));
    EXPECT_EQ(s.read("XSYJBQ", ""), "全部隐藏");
    EXPECT_EQ(s.read("SWJRC", "0"), "15");

    const QByteArray raw = bytes(s.path());
    const std::string gbk = *utf8_to_gbk("XSYJBQ=全部隐藏");
    EXPECT_TRUE(raw.contains(QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size()))));
    EXPECT_TRUE(raw.startsWith("[qorvantis]\r\n"));
    EXPECT_FALSE(raw.contains(QByteArray("全部隐藏")));  // no UTF-8 on disk
    EXPECT_EQ(raw.count("XSYJBQ"), 1);
}

TEST_F(SettingsFileTest, MissingOrDamagedFilesGiveDefaults) {
    SettingsFile missing(path("nowhere.data"));
    EXPECT_EQ(missing.read("XSYJBQ", "全部显示"), "全部显示");
    SettingsFile unnamed;
    EXPECT_EQ(unnamed.read("BPDZ", "Z"), "Z");
    EXPECT_FALSE(unnamed.write("BPDZ", "Z"));

    // Binary garbage after our section and a key: the lines that are text
    // still count, the garbage is not understood and gives nothing.
    QByteArray garbage("[qorvantis]\r\nXSYJBQ=");
    garbage.append(QByteArray::fromStdString(*utf8_to_gbk("隐藏电源\r\n")));
    for (int i = 0; i < 512; ++i) garbage.append(static_cast<char>((i * 37) & 0xFF));
    put(path(), garbage);
    SettingsFile damaged(path());
    EXPECT_EQ(damaged.read("XSYJBQ", "全部显示"), "隐藏电源");
    EXPECT_EQ(damaged.read("BPDZ", "Z"), "Z");

    // Writing adds the key and keeps every other byte.
    EXPECT_TRUE(damaged.write("BPDZ", ""));
    EXPECT_EQ(damaged.read("BPDZ", "Z"), "");
    QByteArray expected = garbage;
    const qsizetype after_key = expected.indexOf("\r\n", expected.indexOf("XSYJBQ")) + 2;
    expected.insert(after_key, "BPDZ=\r\n");
    EXPECT_EQ(bytes(path()), expected);

    // A line that is not GBK is skipped; the lines around it count.
    put(path(), QByteArray("[qorvantis]\r\nSDTL=Z\r\n\x81\x20\r\n"));
    EXPECT_EQ(damaged.read("SDTL", ""), "Z");

    // A folder in place of the file: nothing to read, nothing written.
    SettingsFile folder(to_std_string(dir.path()));
    EXPECT_EQ(folder.read("SDTL", "d"), "d");
    EXPECT_FALSE(folder.write("SDTL", "Z"));
}

// A teacher's note typed in UTF-8 into the school's settings file: the file
// is still read line by line (the school's cipher key among the rest), and a
// change writes back that one key, every other line as it was.
TEST_F(SettingsFileTest, ALineInAnotherEncodingCostsNothingElse) {
    const std::string note = "; 电 池";  // as UTF-8 bytes: not GBK
    ASSERT_FALSE(gbk_to_utf8(note));
    const std::string odd_value = "k=中 ";
    ASSERT_FALSE(gbk_to_utf8(odd_value));
    const QByteArray before = QByteArray("[qorvantis]\r\nMYWJMY=abcd1234\r\nSYJDZT=D\r\n") +
                              QByteArray::fromStdString(note) + "\r\n" +
                              QByteArray::fromStdString(*utf8_to_gbk("XSYJBQ=隐藏电源\r\n")) + "[other]\n" +
                              QByteArray::fromStdString(odd_value) + "\nlast=1";
    put(path(), before);
    SettingsFile s(path());
    EXPECT_EQ(s.read("MYWJMY", "qorvanti"), "abcd1234");
    EXPECT_EQ(s.read("SYJDZT", "X"), "D");
    EXPECT_EQ(s.read("XSYJBQ", ""), "隐藏电源");
    EXPECT_EQ(s.read("other", "k", "none"), "none");  // a value that is not GBK is not read
    EXPECT_EQ(s.read("other", "last", ""), "1");

    ASSERT_TRUE(s.write("DXCX", "C"));
    QByteArray expected = before;
    expected.insert(expected.indexOf("[other]"), "DXCX=C\r\n");
    EXPECT_EQ(bytes(path()), expected);
    // A key in the last line, which has no line break, is changed in place.
    ASSERT_TRUE(s.write("other", "last", "2"));
    expected.replace(expected.size() - 1, 1, "2");
    EXPECT_EQ(bytes(path()), expected);
    // A key of a section that is not there yet goes after a line break of its own.
    ASSERT_TRUE(s.write("new", "n", "v"));
    EXPECT_TRUE(bytes(path()).endsWith("last=2\r\n\r\n[new]\r\nn=v\r\n"));
    EXPECT_EQ(s.read("new", "n", ""), "v");
}

// A settings file that exists but cannot be read is never overwritten (its
// content would be lost), and every failed write is reported.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverOverwrittenAndFailuresAreReported) {
    std::vector<std::string> reports;
    auto reporting = [&](SettingsFile& s) {
        s.set_failure_report([&](const std::string& m) { reports.push_back(m); });
    };
    const QByteArray huge(static_cast<qsizetype>(MAX_SETTINGS_FILE_SIZE) + 1, 'x');
    put(path("huge.data"), huge);
    SettingsFile too_large(path("huge.data"));
    reporting(too_large);
    EXPECT_EQ(too_large.read("BPDZ", "Z"), "Z");
    EXPECT_FALSE(too_large.write("BPDZ", ""));
    EXPECT_EQ(bytes(path("huge.data")), huge);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("设置没有保存"), std::string::npos);

    // A folder where the file's folder should be: the write fails, and says so.
    put(path("blocker"), "x");
    SettingsFile blocked(path("blocker/sysconfig.data"));
    reporting(blocked);
    EXPECT_FALSE(blocked.write("BPDZ", ""));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("设置没有保存"), std::string::npos);
    // The reason is said in Chinese; only the file's path follows it.
    for (const std::string& r : reports) {
        const std::string reason = r.substr(0, r.find("\n设置文件："));
        for (char c : reason) EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << r;
    }
}

// A named pipe or a device given as the settings file is neither waited on
// nor read: every key reads its default and nothing is written.
TEST_F(SettingsFileTest, APipeOrADeviceIsNotRead) {
    const std::string fifo = path("pipe.data");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = path("zero.data");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), to_qstring(zero)));
    for (const std::string& p : {fifo, zero}) {
        SettingsFile s(p);
        auto reading = std::async(std::launch::async, [&] { return s.read("BPDZ", "Z"); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << p << " blocked";
            const int unblock = open(fifo.c_str(), O_WRONLY);
            close(unblock);
        }
        EXPECT_EQ(reading.get(), "Z") << p;
        EXPECT_FALSE(s.write("BPDZ", "")) << p;
    }
    struct stat st;
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat(zero.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(SettingsFileTest, OtherSectionsAndLinesAreKeptAndNamesIgnoreCase) {
    const std::string text =
        "; written by hand\r\n"
        "[other]\r\n"
        "SDTL=other value\r\n"
        "\r\n"
        "[Qorvantis]\r\n"
        "  sdtl =  Z  \r\n"
        "BZQBS=2\r\n"
        "\r\n"
        "[last]\n"
        "k=v\n";
    put(path(), QByteArray::fromStdString(*utf8_to_gbk(text)));
    SettingsFile s(path());
    EXPECT_EQ(s.read("SDTL", ""), "Z");
    EXPECT_EQ(s.read("bzqbs", "0"), "2");
    EXPECT_EQ(s.read("other", "SDTL", ""), "other value");
    EXPECT_EQ(s.read("k", "none"), "none");  // not in our section

    EXPECT_TRUE(s.write("RZQX", "QX"));
    EXPECT_TRUE(s.write("SDTL", ""));
    EXPECT_EQ(s.read("RZQX", ""), "QX");
    EXPECT_EQ(s.read("SDTL", "d"), "");
    EXPECT_EQ(s.read("other", "SDTL", ""), "other value");
    EXPECT_EQ(s.read("last", "k", ""), "v");
    // The new key joined its own section, after the keys already there.
    const QByteArray raw = bytes(path());
    EXPECT_LT(raw.indexOf("BZQBS=2"), raw.indexOf("RZQX=QX"));
    EXPECT_LT(raw.indexOf("RZQX=QX"), raw.indexOf("[last]"));
    EXPECT_TRUE(raw.startsWith("; written by hand\r\n"));

    // Line breaks in a value cannot split it into other keys.
    EXPECT_TRUE(s.write("XSSHM", "a\r\nSDTL=Z"));
    EXPECT_EQ(s.read("SDTL", "d"), "");
    EXPECT_FALSE(s.write("", "x"));
}

TEST_F(SettingsFileTest, PortableFileBesideTheProgramIsPreferred) {
    const std::string program = to_std_string(dir.path());
    const std::string data = to_std_string(QDir(dir.path()).filePath("data"));
    EXPECT_EQ(settings_file_path(program, data), data + "/sysconfig.data");
    put(path("设置信息.ifo"), "[qorvantis]\r\n");
    EXPECT_EQ(settings_file_path(program, data), program + "/设置信息.ifo");
    EXPECT_EQ(settings_file_path("", data), data + "/sysconfig.data");
}

}  // namespace
}  // namespace vt
