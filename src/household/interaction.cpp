/*
 * Resets the board's gesture state to defaults, keeping the note font's measures, the pen pointer
 * and the settings page.
 */
#include "household/interaction.h"

namespace vt {

void end_household_gestures(HouseholdInteraction& ui) {
    HouseholdInteraction fresh;
    fresh.note.margin = ui.note.margin;
    fresh.note.line_height = ui.note.line_height;
    fresh.pen_cursor = ui.pen_cursor;
    fresh.settings_page = ui.settings_page;
    ui = std::move(fresh);
}

}  // namespace vt
