// The schematic board's window over a real controller, a settings file in a
// scratch folder and commands that only record what was asked of them;
// message boxes, file dialogs and the parameter dialog answer from the test.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "platform/dialog_answers.h"
#include "platform/services.h"
#include "platform/settings_file.h"
#include "schematic/window/schematic_window.h"
#include "workbench/parameter_dialog.h"

namespace vt::testing_support {

class RecordingSchematicCommands : public SchematicCommands {
public:
    std::vector<std::string> calls;
    void show_main_window() override { calls.push_back("show_main_window"); }
    void open_schematic_diagram() override { calls.push_back("open_schematic_diagram"); }
    void help() override { calls.push_back("help"); }
    std::string cipher_key() const override { return "veltrane"; }
};

// A colour strip of 13 swatches, 10 x 24 each, black first.
inline QImage test_colour_strip() {
    QImage strip(130, 24, QImage::Format_RGB32);
    const QColor colours[13] = {Qt::black, Qt::gray,     Qt::red,      QColor(255, 128, 0), Qt::yellow,
                                Qt::green, Qt::darkGreen, Qt::cyan,    Qt::blue,            Qt::darkBlue,
                                Qt::magenta, QColor(255, 0, 128), QColor(128, 64, 0)};
    for (int k = 0; k < 13; ++k)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 10; ++x) strip.setPixelColor(10 * k + x, y, colours[k]);
    return strip;
}

struct SchematicWindowRig : test::DialogAnswers {
    SchematicWindowRig() {
        ensure_test_app();
        settings.set_path(dir.filePath(QStringLiteral("sysconfig.data")).toStdString());
    }
    ~SchematicWindowRig() {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        set_parameter_dialog_hook({});
    }
    // Opens the window (after the test has written the settings it wants read).
    SchematicWindow& open() {
        SchematicWindowPictures pics;
        pics.colour_bar = test_colour_strip();
        window = new SchematicWindow(state, settings, commands, pics);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    std::string setting(const std::string& key) const { return settings.read(key, "<none>"); }
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir dir;
    AppState state;
    SettingsFile settings;
    RecordingSchematicCommands commands;
    QPointer<SchematicWindow> window;
};

}  // namespace vt::testing_support
