#include "lab_file_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "analysis/apparatus_analysis.h"
#include "apparatus/apparatus_workbench.h"
#include "apparatus/art/pictures.h"
#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/apparatus_redraw.h"
#include "catalogue/file_limits.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/workbench.h"
#include "diagram/builder.h"
#include "diagram/draw/diagram_drawing.h"
#include "household/analysis/household_analysis.h"
#include "household/art/household_pictures.h"
#include "household/board_drawing.h"
#include "household/gesture_state.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "schematic/art/symbols.h"
#include "schematic/board_render.h"
#include "schematic/gesture_state.h"
#include "workbench/file_commands.h"

namespace vt::fuzzing {

namespace {

std::function<void(const std::string&)>& failure_handler() {
    static std::function<void(const std::string&)> handler = [](const std::string& what) {
        std::fprintf(stderr, "check failed: %s\n", what.c_str());
        std::abort();
    };
    return handler;
}

void check(bool ok, const char* what) {
    if (!ok) failure_handler()(what);
}

// The work area every workbench is drawn on: a common size of the maximised
// windows. The grid boards work their grid out from it.
constexpr int WORK_AREA_WIDTH = 1000;
constexpr int WORK_AREA_HEIGHT = 700;
// The part of a diagram its window shows at once: the window grows with the
// drawing up to the screen, and a larger drawing scrolls under a view of
// about this size.
constexpr int DIAGRAM_VIEW_WIDTH = 640;
constexpr int DIAGRAM_VIEW_HEIGHT = 480;

Canvas& work_area() {
    static Canvas canvas(WORK_AREA_WIDTH, WORK_AREA_HEIGHT);
    return canvas;
}

Canvas& diagram_view() {
    static Canvas canvas(DIAGRAM_VIEW_WIDTH, DIAGRAM_VIEW_HEIGHT);
    return canvas;
}

const std::string& cipher_key() {
    static const std::string key(DEFAULT_CIPHER_KEY);
    return key;
}

bool in(int value, int low, int high) { return value >= low && value <= high; }

bool finite_numbers(const WorkbenchRecords& records) {
    for (const Component& c : records.components) {
        for (double v : {c.value_a, c.resistance, c.rated_current, c.rated_voltage, c.rated_power, c.current,
                         c.voltage, c.reading})
            if (!std::isfinite(v)) return false;
    }
    return true;
}

// Every number within the file limits, and a board the workbench can hold.
void check_limits(const WorkbenchRecords& records, const char* after) {
    check(finite_numbers(records), after);
    check(!find_value_out_of_limits(records).has_value(), after);
    check(!find_refused_part_count(records).has_value(), after);
}

// The states the apparatus solve writes, each within its range.
void check_apparatus_states(const ApparatusLab& lab) {
    check(!lab.solve_busy && !lab.general_hint.empty(), "the apparatus solve left no hint or stayed busy");
    for (const Component& c : lab.components) {
        bool sound = true;
        switch (c.kind) {
            case KindId::Lamp:
            case KindId::VariableLamp: sound = in(c.state_a, -1, 7); break;
            case KindId::Bell:
            case KindId::Flask:
            case KindId::Diode: sound = in(c.state_a, 0, 1); break;
            case KindId::Motor:
                sound = (c.state_a == 0 || c.state_a == 1 || c.state_a == 3 || c.state_a == 6) && in(c.state_b, 1, 2);
                break;
            default: break;
        }
        check(sound, "the apparatus solve wrote a state out of its range");
    }
}

// The simplified diagram of the records, built as its window builds it and
// drawn as the window draws the part in view: at the drawing's top-left
// corner and scrolled to its far corner. The view's size bounds the memory
// whatever the size of the drawing.
void build_and_draw_diagram(const WorkbenchRecords& records, int power_direction, int multimeter_position,
                            bool r_slant) {
    DiagramOptions options;
    options.power_direction = power_direction;
    const DiagramResult r = build_simplified_circuit_diagram(records, options);
    check(in(static_cast<int>(r.status), static_cast<int>(DiagramStatus::Drawn),
             static_cast<int>(DiagramStatus::BeyondDrawing)),
          "the diagram's status is none of its kinds");
    if (r.status != DiagramStatus::Drawn) {
        check(!r.message.empty(), "a refused diagram says nothing");
        return;
    }
    check(std::isfinite(r.root_width) && std::isfinite(r.root_height) && std::isfinite(r.floating_max_width) &&
              std::isfinite(r.floating_height_sum),
          "the diagram's extents are not finite");
    check(r.canvas_width >= 0 && r.canvas_height >= 0 && r.window_width > 0 && r.window_height > 0,
          "the diagram's sizes are not sound");
    Canvas& view = diagram_view();
    draw_diagram_region(view, r, 0, 0, multimeter_position, r_slant);
    const int right = std::max(0, r.canvas_width - view.width());
    const int bottom = std::max(0, r.canvas_height - view.height());
    if (right > 0 || bottom > 0) draw_diagram_region(view, r, right, bottom, multimeter_position, r_slant);
}

// What the workbench does once a file was read into it.
void settle_analyse_and_draw(ApparatusLab& lab, int power_direction) {
    static const DisplaySettings display;
    static const ApparatusGesture gesture;
    static NoApparatusRenderView nowhere;
    settle_opened_apparatus_values(lab);
    analyse_apparatus_circuit(lab);
    check_apparatus_states(lab);
    check_limits(lab, "the apparatus solve broke a limit or wrote a number that is not finite");
    redraw_apparatus_lab(work_area(), lab, display, gesture, pictures(), nowhere, true);
    check_limits(lab, "drawing the apparatus lab broke a limit");
    const int meter = multimeter_index(lab);
    const int position = meter > 0 ? lab.components[static_cast<std::size_t>(meter - 1)].state_a : 0;
    build_and_draw_diagram(lab, power_direction, position, display.r_letter_slant == 1);
    check_limits(lab, "the apparatus lab's diagram broke a limit");
}

void settle_analyse_and_draw(SchematicBoard& board, int power_direction) {
    static const DisplaySettings display;
    static const SchematicGesture gesture;
    // The board's window is open: a file is opened from it.
    board.window_open = 1;
    SchematicGrid grid;
    redraw_schematic_board(work_area(), board, gesture, grid, display, schematic_pictures());
    check_limits(board, "drawing the schematic board broke a limit");
    build_and_draw_diagram(board, power_direction, 0, false);
    check_limits(board, "the schematic board's diagram broke a limit");
}

void settle_analyse_and_draw(HouseholdLab& lab, int) {
    static const HouseholdGesture gesture;
    HouseholdAnalysis analysis;
    analyse_household_circuit(lab, analysis);
    check_limits(lab, "the household analysis broke a limit or wrote a number that is not finite");
    HouseholdBoardView view;
    view.live_neutral_short = analysis.shows_short() ? 1 : 0;
    HouseholdGrid grid;
    redraw_household_board(work_area(), lab, grid, gesture, view, household_pictures());
    check_limits(lab, "drawing the household board broke a limit");
}

bool untouched(const WorkbenchRecords& r) {
    return r.components.empty() && r.wires.empty() && r.junctions.empty() && r.annotations.empty() &&
           r.arrows.empty() && r.pen_drawings.empty();
}

// The lab text `text` opened on the workbench of `Lab`.
template <class Lab>
LabFileOutcome open_text(std::string_view text, int power_direction) {
    Lab lab;
    const ExperimentFiles files(lab, [] { return cipher_key(); });
    {
        // The reader alone: a refused text leaves the records untouched; an
        // accepted one writes back to a text it reads again unchanged.
        Lab read;
        if (parse_lab_text(text, read)) {
            const std::string written = write_lab_text(read);
            Lab again;
            check(parse_lab_text(written, again), "a written lab text does not read again");
            check(write_lab_text(again) == written, "a written lab text reads back to another text");
        } else {
            check(untouched(read), "a refused lab text left records behind");
        }
    }
    if (files.refusal_of_text(std::string(text))) return LabFileOutcome::NotRead;
    check(parse_lab_text(text, lab), "a text the workbench accepts does not read");
    check_limits(lab, "an accepted file breaks a limit");

    settle_analyse_and_draw(lab, power_direction);

    // 保存, then 打开 of what was saved: the same lab text again.
    std::string why;
    const std::optional<Bytes> saved = saved_file_bytes(lab, cipher_key(), why);
    check(saved.has_value(), "an opened lab cannot be saved");
    const std::optional<std::string> back = decipher_experiment(*saved, cipher_key());
    check(back.has_value(), "a saved file does not decipher");
    check(!files.refusal_of_text(*back), "a saved file is refused");
    Lab reopened;
    check(parse_lab_text(*back, reopened), "a saved file does not read");
    check(write_lab_text(reopened) == write_lab_text(lab), "a saved file opens to another lab text");
    return LabFileOutcome::Opened;
}

LabFileOutcome open_text(LabType lab, std::string_view text, int power_direction) {
    switch (lab) {
        case LabType::Apparatus: return open_text<ApparatusLab>(text, power_direction);
        case LabType::Schematic: return open_text<SchematicBoard>(text, power_direction);
        case LabType::Household: return open_text<HouseholdLab>(text, power_direction);
        case LabType::Diagram: break;
    }
    return LabFileOutcome::NotRead;
}

}  // namespace

void set_check_failure_handler(std::function<void(const std::string& what)> handler) {
    failure_handler() = std::move(handler);
}

void prepare_lab_file_checks() {
    // The faces the program substitutes at start-up, so that notes and labels
    // are drawn in the fonts the program draws them in.
    install_font_substitutions();
    pictures();
    schematic_pictures();
    household_pictures();
    work_area();
    diagram_view();
}

LabFileOutcome check_lab_file_input(LabType lab, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return LabFileOutcome::NotRead;
    const int mode = data[0] % 3;
    const int power_direction = (data[0] / 3) % 2;
    ++data;
    --size;
    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    switch (mode) {
        case 0: {
            const Bytes bytes(data, data + size);
            if (const auto text = decipher_experiment(bytes, cipher_key())) return open_text(lab, *text, power_direction);
            return LabFileOutcome::NotRead;
        }
        case 1: return open_text(lab, rest, power_direction);
        default: {
            const auto file = encipher_experiment(rest, cipher_key());
            if (!file) return LabFileOutcome::NotRead;
            const auto back = decipher_experiment(*file, cipher_key());
            check(back && *back == rest, "an enciphered text does not decipher to itself");
            return open_text(lab, *back, power_direction);
        }
    }
}

}  // namespace vt::fuzzing
