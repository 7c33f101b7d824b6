#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QPushButton>

#include "app/qt_setup.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

// The standard dialogs speak Chinese, and no display name is added to the
// titles the program sets.
TEST(QtSetup, StandardDialogsAreTranslatedAndTitlesStayAsSet) {
    ensure_test_app();
    configure_qt_application(*qApp);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());

    QFileDialog dialog(nullptr, QStringLiteral("打开电路实验文件："));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("打开(&O)"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("打开电路实验文件："));
}

// The interface's Chinese is drawn in the simplified Chinese face, whatever
// the locale, and its Latin text keeps the interface face.
TEST(QtSetup, InterfaceChineseComesFromTheSimplifiedChineseFace) {
    ensure_test_app();
    if (!QFontDatabase::families().contains(UI_CHINESE_FACE)) GTEST_SKIP() << "face not installed";
    configure_qt_application(*qApp);
    configure_qt_application(*qApp);  // a second call adds nothing
    EXPECT_EQ(QApplication::font().families().count(UI_CHINESE_FACE), 1);

    QLabel label(QStringLiteral("元件设置 Abc"));
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.append(run.rawFont().familyName());
    // One run each: the Chinese in the Chinese face, the Latin in another.
    ASSERT_EQ(faces.size(), 2) << faces.join(u',').toStdString();
    EXPECT_EQ(faces.count(UI_CHINESE_FACE), 1) << faces.join(u',').toStdString();
}

}  // namespace
}  // namespace vt
