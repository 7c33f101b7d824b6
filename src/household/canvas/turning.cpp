// The turning of the selected part on 家电前画板 and the energy-meter clock's tick.
#include "catalogue/defaults.h"
#include "household/analysis/meter_clock.h"
#include "household/canvas/household_canvas.h"
#include "household/wiring.h"

namespace vt {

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
    // Codes outside 1 .. 39 give 0, which callers treat as unturnable. Otherwise the turn's enum
    // value picks the column, so its order must match the four columns. Example: code 9 turned
    // clockwise reads maps[8][0] = 18, and turned counter-clockwise reads maps[8][1] = 15.
    if (code < 1 || code > 39) return 0;
    return maps[code - 1][static_cast<int>(turn)];
}

void turn_household_component(HouseholdContext& c, HouseholdTurn turn) {
    // Any tool in use is put back to select before the part turns.
    reset_household_tools(c);
    HouseholdLab& lab = c.records;
    Component* part = lab.selected_component();
    if (!part) return;
    const int code = turned_household_code(turn, part->orientation);
    // A code no table row knows (a damaged file) is left alone.
    if (code == 0) return;
    // Detaching before the code changes and attaching after lets the terminals leave their old
    // junctions and join at the positions the new code gives them.
    detach_household_component(lab, lab.selected);
    set_orientation_code(*part, code);
    attach_household_component(lab, lab.selected);
    c.commit(Change::electrical(PanelUpdate::ShowSelected));
}

// ---- the energy-meter clock --------------------------------------------------------------------

void household_meter_clock_tick(HouseholdContext& c) {
    // Collects into MeterClockHold whether analysis is busy, whether a wire or pen stroke is being
    // drawn, and whether anything has been dragged. on_energy_meter_clock_tick weighs these, and a
    // view-only redraw is committed only when it returns true.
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
