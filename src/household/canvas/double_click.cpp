// The double click on 家电前画板, the turning of the selected part and the
// energy-meter clock's tick.
#include "catalogue/defaults.h"
#include "household/analysis/meter_clock.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"

namespace vt {

namespace {

// The code a double click with the select tool gives a part, by the point
// clicked relative to its top-left corner (dx, dy); 0 when the part has no
// such switch and stays as it is.
int double_clicked_code(int code, int dx, int dy) {
    const bool first_half_across = dx <= 30;  // the left half holds the ∧ throw
    const bool first_half_down = dy <= 30;    // the upper half holds the ∧ throw
    const bool on_button_x = dx >= 69 && dx <= 80;
    switch (code) {
        case 3: return 37;
        case 37: return 3;
        case 5: return 6;
        case 6: return 5;
        case 7: return 8;
        case 8: return 7;
        case 9: return first_half_across ? 10 : 11;
        case 10: return first_half_across ? 9 : 11;
        case 11: return first_half_across ? 10 : 9;
        case 12: return first_half_across ? 13 : 14;
        case 13: return first_half_across ? 12 : 14;
        case 14: return first_half_across ? 13 : 12;
        case 15: return first_half_down ? 16 : 17;
        case 16: return first_half_down ? 15 : 17;
        case 17: return first_half_down ? 16 : 15;
        case 18: return first_half_down ? 19 : 20;
        case 19: return first_half_down ? 18 : 20;
        case 20: return first_half_down ? 19 : 18;
        case 25: return 26;
        case 26: return 25;
        case 27: return 28;
        case 28: return 27;
        // The residual-current switch toggles anywhere but on its test button.
        case 29: return on_button_x && dy >= 10 && dy <= 21 ? 29 : 30;
        case 30: return on_button_x && dy >= 10 && dy <= 21 ? 30 : 29;
        case 31: return on_button_x && dy >= 69 && dy <= 80 ? 31 : 32;
        case 32: return on_button_x && dy >= 69 && dy <= 80 ? 32 : 31;
        default: return 0;
    }
}

}  // namespace

void on_household_front_canvas_double_clicked(HouseholdContext& c, int x, int y) {
    HouseholdLab& lab = c.records;
    const Tool tool = lab.current_tool;
    if (tool == TOOL_WIRE && c.gesture.wire_drawing == 1) {
        finish_household_wire(c);
        return;
    }
    if (tool == TOOL_SELECT) {
        // The select tool is known by the tool itself, whatever pointer the board shows.
        const int hit = find_household_component_at_point(lab, c.grid, x, y);
        if (hit == 0) return;
        lab.selected = hit;
        Component& part = lab.components[static_cast<std::size_t>(hit - 1)];
        const Point corner = household_component_pixel(c.grid, part);
        const int code = double_clicked_code(part.orientation, x - corner.x, y - corner.y);
        if (code == 0) return;
        set_orientation_code(part, code);
        c.commit(Change::electrical(PanelUpdate::ShowSelected));
        return;
    }
    // The delete tool's double click on empty space clears everything but the
    // parts; the history keeps the step, so undo brings it all back.
    if (tool != TOOL_DELETE || c.gesture.delete_hit != 0) return;
    if (!lab.clear_besides_components()) return;
    c.gesture.pen.current_drawing = 0;
    c.commit(Change::electrical());
}

// ---- turning ------------------------------------------------------------------------------

int turned_household_code(HouseholdTurn turn, int code) {
    // Per code 1 .. 39: clockwise, counter-clockwise, up-down flip, left-right flip.
    static constexpr int maps[39][4] = {
        {1, 1, 1, 1},     {2, 2, 2, 2},     {3, 3, 3, 3},     {4, 4, 4, 4},     {7, 7, 5, 5},
        {8, 8, 6, 6},     {5, 5, 7, 7},     {6, 6, 8, 8},     {18, 15, 12, 9},  {19, 17, 13, 11},
        {20, 16, 14, 10}, {15, 18, 9, 12},  {16, 20, 10, 14}, {17, 19, 11, 13}, {9, 12, 15, 18},
        {11, 13, 17, 19}, {10, 14, 16, 20}, {12, 9, 18, 15},  {14, 10, 20, 16}, {13, 11, 19, 17},
        {23, 23, 21, 21}, {23, 23, 22, 22}, {21, 21, 23, 23}, {21, 21, 24, 24}, {27, 27, 25, 25},
        {28, 28, 26, 26}, {25, 25, 27, 27}, {26, 26, 28, 28}, {31, 31, 29, 29}, {32, 32, 30, 30},
        {29, 29, 31, 31}, {30, 30, 32, 32}, {33, 33, 33, 33}, {34, 34, 34, 34}, {23, 23, 35, 35},
        {21, 21, 36, 36}, {37, 37, 37, 37}, {38, 38, 38, 38}, {39, 39, 39, 39},
    };
    if (code < 1 || code > 39) return 0;
    return maps[code - 1][static_cast<int>(turn)];
}

void turn_household_component(HouseholdContext& c, HouseholdTurn turn) {
    reset_household_tools(c);
    HouseholdLab& lab = c.records;
    Component* part = lab.selected_component();
    if (!part) return;
    const int code = turned_household_code(turn, part->orientation);
    // A code no table row knows (a damaged file) is left alone.
    if (code == 0) return;
    detach_household_component(lab, lab.selected);
    set_orientation_code(*part, code);
    attach_household_component(lab, lab.selected);
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

// ---- the energy-meter clock --------------------------------------------------------------------

void household_meter_clock_tick(HouseholdContext& c) {
    const HouseholdGesture& gesture = c.gesture;
    MeterClockHold hold;
    hold.analysis_busy = c.analysis.busy;
    hold.wire_drawing = gesture.wire_drawing;
    hold.stroke_in_progress = gesture.pen.stroke_in_progress;
    hold.component_moved = gesture.component_moved();
    hold.annotation_moved = gesture.annotation_moved();
    hold.arrow_moved = gesture.arrow_moved();
    hold.drawing_moved = gesture.drawing_moved();
    if (on_energy_meter_clock_tick(c.records.components, hold)) c.commit(Change::view_only());
}

}  // namespace vt
