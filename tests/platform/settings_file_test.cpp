#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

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

    // Binary garbage that happens to contain our section and a key.
    QByteArray garbage("[qorvantis]\r\nXSYJBQ=隐藏电源\r\n");
    for (int i = 0; i < 512; ++i) garbage.append(static_cast<char>((i * 37) & 0xFF));
    put(path(), garbage);
    SettingsFile damaged(path());
    EXPECT_EQ(damaged.read("XSYJBQ", "全部显示"), "全部显示");
    EXPECT_EQ(damaged.read("BPDZ", "Z"), "Z");

    // Writing replaces the damaged file with a sound one.
    EXPECT_TRUE(damaged.write("BPDZ", ""));
    EXPECT_EQ(damaged.read("BPDZ", "Z"), "");
    EXPECT_EQ(bytes(path()), QByteArray("[qorvantis]\r\nBPDZ=\r\n"));

    // Text that is not GBK counts as damaged too.
    put(path(), QByteArray("[qorvantis]\r\nSDTL=Z\r\n\x81\x20\r\n"));
    EXPECT_EQ(damaged.read("SDTL", ""), "");

    // A folder in place of the file: nothing to read, nothing written.
    SettingsFile folder(to_std_string(dir.path()));
    EXPECT_EQ(folder.read("SDTL", "d"), "d");
    EXPECT_FALSE(folder.write("SDTL", "Z"));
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
