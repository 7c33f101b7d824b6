// The state of each workbench, as plain structs owned by the application
// object. Gesture state of the canvases lives with the canvas code; what is
// here is the data the workbenches share with files, undo, analysis and drawing.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace vt {

// Display and tool settings read from the settings file at start-up.
struct DisplaySettings {
    std::string label_display = "全部显示";  // "全部显示", "隐藏电源", "全部隐藏"
    int large_labels = 0;
    int short_circuit_text_only = 0;
    int burnt_lamp_unchanged = 0;
    int rheostat_marks = 0;         // 0 none, 1 "P", 2 "P","A","B","C","D"
    int flask_clock_shown = 0;
    int large_meter_name_shown = 1;
    int manual_zeroing = 0;
    int r_letter_slant = 0;
    int phase_naming = 1;           // 1: 相线/中性线/保护线, 0: 火线/零线/地线
    int schematic_names_shown = 1;
    int schematic_p_marks_shown = 0;
    int household_names_shown = 1;
};

struct ArrowSettings {
    int type = 0;
    int head_length = 15;   // 10 .. 30
    int shaft_width = 3;    // 1 .. floor(head/2) - 3
};

// Instrument window bindings (the windows themselves belong to the apparatus lab).
struct DialWindowBinding {
    int open = 0;
    std::string meter_name;
    int screw_hover = 0;  // 0 none, 1 left turn, 2 right turn
};

struct MultimeterWindowState {
    int open = 0;
    int range_position = 0;
    int screw_number = 1;
    double rest_angle = 0;
    double ohm_span = 0;
    std::array<int, 6> hover{};
};

struct ResistanceBoxWindowState {
    int open = 0;
    std::string box_name;
    std::array<int, 6> digit_pictures{};
    int first_draw_done = 0;
    std::string digits_shown;
    std::string pressed_knob_name;
    int pressed_knob_position = 0;
};

struct FlaskClock {
    int ticks = 0;
    int seconds = 0;
    int minutes = 0;
    int frozen = 0;
    int active = 0;  // flask_clock_active: some flask heats
};

struct ApparatusLab {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;

    int selected = 0;  // 1-based, 0 none
    ApparatusCounters counters;
    std::string current_tool = "电源";
    int modified = 0;
    int variable_lamp_present = 0;
    int multimeter_index = 0;  // 1-based index of the one 多用表, 0 none
    UndoStack undo;
    std::string current_folder;
    std::string file_name;

    // Tool settings.
    Colour current_colour = 0;
    int wire_width = 4;
    ArrowSettings arrow;
    int pen_width = 3;
    std::string pen_line_style = "自由曲线";

    // Hints.
    std::string hint_text;          // apparatus_hint_text, as shown in the hint box
    int circuit_hints_hidden = 0;

    // Results of the last solve.
    std::string general_hint;       // apparatus_general_hint
    int source_shorted = 0;         // apparatus_source_shorted
    int solve_busy = 0;             // apparatus_solve_busy

    // Instrument windows.
    std::array<DialWindowBinding, 2> dial_windows{};
    int last_dial_window = 0;       // 0, 1 or 2
    MultimeterWindowState multimeter_window;
    ResistanceBoxWindowState resistance_box_window;

    FlaskClock flask_clock;
    int bell_sound_playing = 0;
};

struct SchematicBoard {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Junction> junctions;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;

    int selected = 0;
    SchematicCounters counters;
    std::string current_tool;
    int supply_count = 0;      // DC and AC sources on the board
    int next_wire_id = 0;      // last wire number given
    Wire wire_in_progress;
    UndoStack undo;
    std::string current_folder;
    std::string file_name;
    int window_open = 0;       // schematic_board_open

    ArrowSettings arrow;
};

struct HouseholdLab {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Junction> junctions;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;

    int selected = 0;
    HouseholdCounters counters;
    std::string current_tool;
    int next_wire_id = 0;
    Wire wire_in_progress;
    UndoStack undo;
    std::string current_folder;
    std::string file_name;
    int window_open = 0;

    ArrowSettings arrow;
};

struct DiagramState {
    int source_lab = 0;        // 1 or 2
    int window_open = 0;
    int power_direction = 0;
    int ac_source = 0;
    int grid_unit_width = 0;
    int grid_unit_height = 0;
    int window_minimised = 0;
};

// Everything the program keeps for its lifetime, owned by the application object.
struct AppState {
    DisplaySettings display;
    ApparatusLab apparatus;
    SchematicBoard schematic;
    HouseholdLab household;
    DiagramState diagram;
    int modal_box_open = 0;
    int schematic_front_pending = 0;
    int household_front_pending = 0;
    int front_tick_count = 0;
};

}  // namespace vt
