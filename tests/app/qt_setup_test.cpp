#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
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

}  // namespace
}  // namespace vt
