/*
 * Copies the values parsed from the settings into the shared AppState.
 */
#include "app/startup_settings.h"

#include "core/settings.h"

namespace vt {

void apply_program_settings(AppState& state,
                            const std::function<std::string(const std::string&, const std::string&)>& lookup) {
    const ProgramSettings read = read_display_settings(lookup);
    state.display = read.display;
    state.apparatus.arrow = read.apparatus_arrow;
    state.schematic.arrow = read.schematic_arrow;
    state.household.arrow = read.household_arrow;
    // Only the apparatus lab takes its wire width from the settings.
    state.apparatus.wire_width = read.wire_width;
}

}  // namespace vt
