// One tick of the energy-meter clock (every 150 ms while the household window
// is open): each loaded meter's disc turns by 200 / load, a whole turn past
// 200 counts one revolution, and every 251 revolutions the reading steps on
// (0 .. 5, then 0 again). The tick says whether a meter face changed visibly,
// so that the board is redrawn at most once per tick and only then.
//
// A meter's values (catalogue/kind_fields.h): its reading, its disc position
// (0 .. 200), its revolutions (0 .. 250) and its load value (0: none).
#pragma once

#include <vector>

#include "core/model.h"

namespace vt {

inline constexpr int METER_CLOCK_PERIOD_MS = 150;
inline constexpr double METER_DISC_TURN = 200.0;
inline constexpr double METER_REVOLUTIONS_PER_STEP = 250.0;  // the reading steps after one more
inline constexpr double METER_LAST_READING = 5.0;

// What keeps the meters still: the analysis running, or a gesture that paints
// its own feedback. A new arrow being drawn does not stop them.
struct MeterClockHold {
    bool analysis_busy = false;
    bool wire_drawing = false;
    bool stroke_in_progress = false;
    bool component_moved = false;
    bool annotation_moved = false;
    bool arrow_moved = false;
    bool drawing_moved = false;
    bool holds() const {
        return analysis_busy || wire_drawing || stroke_in_progress || component_moved || annotation_moved ||
               arrow_moved || drawing_moved;
    }
};

// Advances every loaded meter by one tick (nothing while `hold` holds).
// Answers true when the board must be redrawn: the red mark of a disc face
// came into view or moved while in view, the lamp of an electronic face went
// on or off, or a reading stepped.
bool on_energy_meter_clock_tick(std::vector<Component>& components, const MeterClockHold& hold);

}  // namespace vt
