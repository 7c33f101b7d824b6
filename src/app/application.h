// The application object: it owns everything the program keeps for its
// lifetime (the workbench data in AppState, the settings file, the main
// window) and performs the start-up, the command line and the commands of the
// main window's File and Help menus.
#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apparatus/window/apparatus_commands.h"
#include "core/model.h"
#include "core/workbench.h"
#include "diagram/window/diagram_window.h"
#include "household/window/household_window.h"
#include "platform/settings_file.h"
#include "schematic/window/schematic_commands.h"

namespace vt {

class ApparatusWindow;
class ApparatusWorkbench;
class DiagramController;
class ExperimentFiles;
class SchematicWindow;

// What the command line asked for.
enum class CommandLineChoice {
    None,       // no argument: an empty apparatus lab, maximised
    Apparatus,  // "…aie": the file opens in the apparatus lab
    Schematic,  // "…aip": the schematic board
    Household,  // "…aij": the household lab
    Other,      // anything else: nothing opens, the window stays minimised
};

// The workbench chosen by the last three characters of the argument,
// compared exactly (so "x.AIE" is not an experiment file).
CommandLineChoice command_line_choice(const std::vector<std::string>& arguments);


class Application : public ApparatusCommands,
                    public SchematicCommands,
                    public HouseholdCommands,
                    private DiagramHost {
public:
    // The settings file: the program's own (settings_file_path()) when the
    // path is empty. A QApplication must exist.
    explicit Application(std::string settings_path = {});
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    AppState& state() { return state_; }
    SettingsFile& settings() { return settings_; }
    ApparatusWindow& window() { return *window_; }
    ApparatusWorkbench& workbench();

    // The start-up proper, in order: the window minimised and captioned, the
    // font substitutions, the annotation font and pen defaults, the settings
    // read and applied, the hint text, the pictures and the component box,
    // and last the command line (the arguments after the program's name).
    void start(const std::vector<std::string>& arguments);

    // The command-line step of the start-up.
    void open_from_command_line(const std::vector<std::string>& arguments);
    // The schematic board ("aip") and the household lab ("aij") named on the
    // command line, with the text read from the file at `path`.
    void open_board_from_command_line(LabType lab, const std::string& path, const std::string& text);

    // --- commands of the main window ----------------------------------------
    void new_lab() override;
    void open_file() override { open_lab_file(); }
    void save_file() override { save_lab_file(); }
    void undo() override;
    void export_picture() override;
    void open_diagram() override;
    void open_schematic_board() override;
    void open_household_lab() override;
    void rebuild_open_diagram() override;
    void help() override { open_help(); }
    void schematic_window_closing() override;
    void about() override { show_about(); }
    void exit() override;
    bool may_discard_lab() override;
    bool may_end_program() override;
    void program_ending() override;
    void main_timer_ticked() override;

    // --- commands of the schematic board's window --------------------------------
    void show_main_window() override;
    void open_schematic_diagram() override;
    // The board's window, null while it is closed.
    SchematicWindow* schematic_window();

    // --- commands of the household window ---------------------------------------
    void household_window_closing() override;
    // The household window while it is open, else null.
    HouseholdWindow* household_window() { return household_window_; }

    // Asks for a file and opens it; false when cancelled or refused.
    bool open_lab_file();
    // Opens the file; on failure tells the user and changes nothing.
    bool open_lab_file_at(const std::string& path);
    // Asks for a file name and saves; true when saved.
    bool save_lab_file();
    bool save_lab_file_at(const std::string& path);
    void open_help();
    void show_about();
    // The window a message of the whole program belongs to: the active one, else the main window.
    QWidget* message_owner() const;

    // The key the experiment files are enciphered with (setting MYWJMY).
    std::string cipher_key() const override;
    // Reads and deciphers an experiment file; nullopt with the message for
    // the user in `message` when it cannot.
    std::optional<std::string> read_experiment_text(const std::string& path, std::string& message) const;

private:
    // DiagramHost: the diagram window belongs to the window of the workbench
    // whose circuit it shows and opens at that workbench's work area.
    QWidget* main_window() override;
    QWidget* owner_of(LabType lab) override;
    QRect work_area_of(LabType lab) override;
    void save_picture(QWidget* parent, const BandedImage& picture, LabType lab) override;
    void focus_workbench(LabType lab) override;

    void apply_settings();
    // Replaces the apparatus lab by the lab text read from `path` (already
    // checked to be one) with a fresh history, then analyses it, goes back to
    // the select tool, shows the selected component and takes the first snapshot.
    void load_lab(const std::string& path, const std::string& text);
    // The household window, made and shown maximised when it is not open.
    HouseholdWindow* open_household_window();
    // "aij" on the command line: the household window opens with the text read
    // (the main window stays minimised) and comes to the front on the timer's
    // second tick.
    void open_household_from_command_line(const std::string& path, const std::string& text);

    AppState state_;
    SettingsFile settings_;
    // The apparatus lab's window, which owns the lab's workbench.
    std::unique_ptr<ApparatusWindow> window_;
    std::unique_ptr<ExperimentFiles> files_;
    std::unique_ptr<DiagramController> diagram_;  // made when the diagram is first asked for
    DiagramController& diagram();
    // The schematic board's window lives from its opening to its closing,
    // when it deletes itself.
    SchematicWindow* open_schematic_window();
    QPointer<SchematicWindow> schematic_window_;
    // The household window likewise.
    QPointer<HouseholdWindow> household_window_;
};

}  // namespace vt
