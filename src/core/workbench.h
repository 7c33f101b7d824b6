// The state of each workbench, as plain structs owned by the application
// object. Gesture state of the canvases lives with the canvas code; what is
// here is the data the workbenches share with files, undo, analysis and drawing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/model.h"

namespace vt {

// What a press on a workbench's work area does.
enum class ToolId : std::uint8_t {
    Select,
    Wire,
    Delete,
    Colour,      // the colour brush
    Eyedropper,  // picks the colour under the pointer
    Annotation,
    Arrow,
    Pen,
    Place,       // places a component of Tool::kind
    TestPen,     // the household lab's mains test pen
    // Not a tool: the number of ids above it, which the tables indexed by a
    // tool id are sized by. A new id goes above it.
    Count,
};

struct Tool {
    ToolId id = ToolId::Select;
    KindId kind = KindId::None;  // the kind placed, with ToolId::Place
    static constexpr Tool place(KindId k) { return {ToolId::Place, k}; }
    constexpr bool is(ToolId t) const { return id == t; }
    friend bool operator==(const Tool&, const Tool&) = default;
};

// Tools print as their id and kind (test messages and debugging).
std::ostream& operator<<(std::ostream& os, const Tool& tool);

inline constexpr Tool TOOL_SELECT{ToolId::Select};
inline constexpr Tool TOOL_WIRE{ToolId::Wire};
inline constexpr Tool TOOL_DELETE{ToolId::Delete};
inline constexpr Tool TOOL_COLOUR{ToolId::Colour};
inline constexpr Tool TOOL_EYEDROPPER{ToolId::Eyedropper};
inline constexpr Tool TOOL_ANNOTATION{ToolId::Annotation};
inline constexpr Tool TOOL_ARROW{ToolId::Arrow};
inline constexpr Tool TOOL_PEN{ToolId::Pen};
inline constexpr Tool TOOL_TEST_PEN{ToolId::TestPen};

// Which component labels the apparatus lab writes. The setting's texts
// ("全部显示", "隐藏电源", "全部隐藏", core/settings.h) are read and written
// only with the settings file and the menu.
enum class LabelDisplay : std::uint8_t {
    AllShown,
    SourcesHidden,
    AllHidden,
};

// Display and tool settings read from the settings file at start-up.
struct DisplaySettings {
    LabelDisplay label_display = LabelDisplay::AllShown;
    bool large_labels = false;
    bool short_circuit_text_only = false;
    bool burnt_lamp_unchanged = false;
    int rheostat_marks = 0;         // 0 none, 1 "P", 2 "P","A","B","C","D"
    bool flask_clock_shown = false;
    bool large_meter_name_shown = true;
    bool manual_zeroing = false;
    bool r_letter_slant = false;
    bool phase_naming = true;       // true: 相线/中性线/保护线, false: 火线/零线/地线
    bool schematic_names_shown = true;
    bool schematic_p_marks_shown = false;
    bool household_names_shown = true;
};

struct ArrowSettings {
    int type = 0;
    int head_length = 15;   // 10 .. 30
    int shaft_width = 3;    // 1 .. floor(head/2) - 3
};

// Instrument window bindings (the windows themselves belong to the apparatus lab).
struct DialWindowBinding {
    bool open = false;
    std::string meter_name;
    int screw_hover = 0;  // 0 none, 1 left turn, 2 right turn
};

// The pointer (or the last press) over one control of the multimeter window,
// and whether over its upper half.
struct ControlHover {
    int hover = 0;
    int upper = 0;
};

// The multimeter panel window. Its copies of the multimeter's range code,
// rest-screw picture, rest angle and ohm span are taken when it opens; every
// click changes a copy and writes it straight back into the multimeter.
struct MultimeterWindowState {
    bool open = false;
    int range_position = 1;    // 1 .. 20
    int screw_number = 1;      // 1 .. 10
    double rest_angle = 225;   // degrees, 219 .. 231
    double ohm_span = 90;      // degrees, 84 .. 96
    // Range switch, ohm-adjust knob and rest screw, in that order.
    std::array<ControlHover, 3> controls{};
};

// The resistance-box panel window, bound to one box by its instance name.
struct ResistanceBoxWindowState {
    bool open = false;
    std::string box_name;
    bool first_draw_done = false;
    // Tenths, units, tens, hundreds and thousands as last drawn.
    std::array<int, 5> digits_shown{};
    // The knob and ring position under the left press, until its release.
    std::string pressed_knob_name;
    int pressed_knob_position = -1;
};

struct FlaskClock {
    int ticks = 0;
    int seconds = 0;
    int minutes = 0;
    bool frozen = false;
    bool active = false;  // some flask heats
};

// The records of one workbench, the same for all three: the six record
// arrays (junctions on the grid boards only), the kind counters, the
// selection, the tool, the undo history and the file. Undo, the lab text,
// the note, arrow and pen tools and the edit commit work on this part alone.
struct WorkbenchRecords {
    explicit WorkbenchRecords(LabType lab_type) : lab(lab_type), counters(kind_slot_count(lab_type)) {}

    LabType lab;
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Junction> junctions;  // always empty on the apparatus lab
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;

    int selected = 0;        // 1-based, 0 none
    KindCounters counters;
    int next_wire_id = 0;    // grid boards: the last wire number given
    Tool current_tool;
    bool modified = false;
    UndoStack undo;
    std::string current_folder;
    std::string file_name;

    // Tool settings.
    Colour current_colour = 0;
    ArrowSettings arrow;
    int pen_width = 3;
    std::string pen_line_style = "自由曲线";

    // The selected component, null when the selection names none.
    Component* selected_component();
    const Component* selected_component() const;
    // True when the workbench holds nothing besides its components: no wire,
    // junction, note, arrow or pen drawing. The one rule of the grid boards'
    // clear (the delete tool's double click on empty space), which takes all
    // of these away and has nothing to do when it holds.
    bool nothing_besides_components() const;
    // That clear: every wire, junction, note, arrow and pen drawing goes, the
    // components stay. False when there was nothing to take away.
    bool clear_besides_components();
};

struct ApparatusLab : WorkbenchRecords {
    ApparatusLab() : WorkbenchRecords(LabType::Apparatus) {}

    int wire_width = 4;

    // Hints.
    std::string hint_text;          // apparatus_hint_text, as shown in the hint box
    bool circuit_hints_hidden = false;

    // Results of the last solve.
    std::string general_hint;       // apparatus_general_hint
    bool source_shorted = false;
    bool solve_busy = false;

    // Instrument windows.
    std::array<DialWindowBinding, 2> dial_windows{};
    int last_dial_window = 0;       // 0, 1 or 2
    MultimeterWindowState multimeter_window;
    ResistanceBoxWindowState resistance_box_window;

    FlaskClock flask_clock;
    bool bell_sound_playing = false;
};

// 1-based index of the lab's one multimeter ("多用表"), 0 when there is none.
int multimeter_index(const WorkbenchRecords& lab);
// True while a variable lamp ("温变电灯") is on the lab.
bool variable_lamp_present(const WorkbenchRecords& lab);

struct SchematicBoard : WorkbenchRecords {
    SchematicBoard() : WorkbenchRecords(LabType::Schematic) {}
    bool window_open = false;
};

// DC and AC sources on the schematic board.
int schematic_supply_count(const WorkbenchRecords& board);

struct HouseholdLab : WorkbenchRecords {
    HouseholdLab() : WorkbenchRecords(LabType::Household) {}
    bool window_open = false;
};

struct DiagramState {
    std::optional<LabType> source_lab;  // the workbench it was last opened from; none before
    bool window_open = false;
    int power_direction = 0;
    int ac_source = 0;
    int grid_unit_width = 0;
    int grid_unit_height = 0;
    bool window_minimised = false;
};

// Everything the program keeps for its lifetime, owned by the application object.
struct AppState {
    DisplaySettings display;
    ApparatusLab apparatus;
    SchematicBoard schematic;
    HouseholdLab household;
    DiagramState diagram;
    bool modal_box_open = false;  // the platform's message boxes keep it (set_modal_box_flag)
    bool schematic_front_pending = false;
    bool household_front_pending = false;
    int front_tick_count = 0;
};

// The records of workbench `lab` (1..3), null for the diagram.
WorkbenchRecords* workbench_records(AppState& state, LabType lab);
const WorkbenchRecords* workbench_records(const AppState& state, LabType lab);

}  // namespace vt
