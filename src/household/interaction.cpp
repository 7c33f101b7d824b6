#include "household/interaction.h"

namespace vt {

void end_household_gestures(HouseholdInteraction& ui) {
    HouseholdInteraction fresh;
    fresh.annotation_margin = ui.annotation_margin;
    fresh.annotation_line_height = ui.annotation_line_height;
    fresh.pen_cursor = ui.pen_cursor;
    fresh.settings_page = ui.settings_page;
    ui = std::move(fresh);
}

}  // namespace vt
