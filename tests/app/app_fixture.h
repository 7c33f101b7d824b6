// The whole program under test: the one headless application, a fresh
// temporary folder for the settings and the experiment files, and the message
// boxes and file dialogs answered by the test and kept for it to look at
// (DialogAnswers).
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "apparatus/window/main_window.h"
#include "core/experiment_file.h"
#include "platform/dialog_answers.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace vt::test {

class AppFixture : public ::testing::Test, protected DialogAnswers {
protected:
    void SetUp() override {
        ensure_test_app();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program, its settings kept in the folder.
    void start_app() { app = std::make_unique<Application>(path("settings.data")); }

    std::string path(const std::string& name) const { return to_std_string(dir.filePath(to_qstring(name))); }

    // The lab text enciphered as the program saves it, into `name`; its path.
    std::string save_enciphered(const std::string& name, const std::string& lab_text) {
        const auto bytes = encipher_experiment(lab_text, DEFAULT_CIPHER_KEY);
        EXPECT_TRUE(bytes.has_value());
        EXPECT_TRUE(save_file_atomically(path(name), *bytes));
        return path(name);
    }

    // Triggers the button of the main window's toolbar with that caption.
    void press_main_toolbar(const char* caption) {
        for (QToolBar* bar : app->window().findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->text() == QString::fromUtf8(caption)) return a->trigger();
        FAIL() << "no button " << caption;
    }

    QTemporaryDir dir;
    std::unique_ptr<Application> app;
};

}  // namespace vt::test
