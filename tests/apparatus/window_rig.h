// The main window with a real workbench behind it whose analysis, redraws and
// snapshots are counted, a settings file in a scratch folder and commands
// that only record what was asked of them: the window's tests drive real
// widgets and look at the lab, the settings and these counts. The counts are
// kept by the rig, so they can still be read once the window (and the
// workbench it owns) is gone.
#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apparatus/apparatus_workbench.h"
#include "apparatus/art/pictures.h"
#include "apparatus/window/main_window.h"
#include "platform/services.h"
#include "platform/settings_file.h"

namespace vt::testing_support {

struct WorkbenchCounts {
    int analyses = 0;
    int snapshots = 0;
    std::vector<bool> redraws;  // the rebuild flag of each redraw
    // Solve the circuit for real, or only count the analysis.
    bool solve = false;
    // Called at each analysis, before any solve.
    std::function<void()> on_analyse;
};

class CountingWorkbench : public ApparatusWorkbench {
public:
    CountingWorkbench(WorkbenchCounts& counts, AppState& state, WorkArea& area, ApparatusView& view,
                      SettingsFile& settings, const PictureSet& pictures)
        : ApparatusWorkbench(state, area, view, settings, pictures),
          analyses(counts.analyses),
          snapshots(counts.snapshots),
          redraws(counts.redraws),
          solve(counts.solve),
          on_analyse(counts.on_analyse) {}
    int& analyses;
    int& snapshots;
    std::vector<bool>& redraws;
    bool& solve;
    std::function<void()>& on_analyse;

protected:
    void analyse() override {
        ++analyses;
        if (on_analyse) on_analyse();
        if (solve) ApparatusWorkbench::analyse();
    }
    void redraw(bool rebuild_hint) override {
        redraws.push_back(rebuild_hint);
        ApparatusWorkbench::redraw(rebuild_hint);
    }
    void take_snapshot() override {
        ++snapshots;
        ApparatusWorkbench::take_snapshot();
    }
};

class RecordingCommands : public ApparatusCommands {
public:
    std::vector<std::string> calls;
    void new_lab() override { calls.push_back("new_lab"); }
    void open_file() override { calls.push_back("open_file"); }
    void save_file() override { calls.push_back("save_file"); }
    void undo() override { calls.push_back("undo"); }
    void export_picture() override { calls.push_back("export_picture"); }
    void open_diagram() override { calls.push_back("open_diagram"); }
    void open_schematic_board() override { calls.push_back("open_schematic_board"); }
    void open_household_lab() override { calls.push_back("open_household_lab"); }
    void rebuild_open_diagram() override { calls.push_back("rebuild_open_diagram"); }
    void help() override { calls.push_back("help"); }
    void about() override { calls.push_back("about"); }
    void exit() override { calls.push_back("exit"); }
    // Asked whether the lab may go: `asked` sees the lab as the question
    // finds it, and `discard` is the answer (false: 取消).
    std::function<void()> asked;
    bool discard = true;
    bool may_discard_lab() override {
        if (asked) asked();
        return discard;
    }
};

struct WindowRig {
    WindowRig()
        : settings(dir.filePath(QStringLiteral("sysconfig.data")).toStdString()),
          window(std::make_unique<ApparatusWindow>(
              state, settings, commands, pictures(),
              [this](AppState& s, WorkArea& area, ApparatusView& view, SettingsFile& file, const PictureSet& pics) {
                  return std::make_unique<CountingWorkbench>(counts, s, area, view, file, pics);
              })),
          workbench(static_cast<CountingWorkbench*>(&window->workbench())) {
        // Message boxes answer OK at once and are kept for the test to read.
        set_message_box_hook([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return BoxAnswer::Ok;
        });
    }
    ~WindowRig() {
        set_message_box_hook({});
        window.reset();
    }
    // The value the settings file holds for a key, "<none>" when unwritten.
    std::string setting(const std::string& key) const { return settings.read(key, "<none>"); }

    QTemporaryDir dir;
    AppState state;
    SettingsFile settings;
    RecordingCommands commands;
    WorkbenchCounts counts;
    std::unique_ptr<ApparatusWindow> window;
    // The window's workbench (owned by the window).
    CountingWorkbench* workbench;
    std::vector<MessageBoxRequest> boxes;
};

}  // namespace vt::testing_support
