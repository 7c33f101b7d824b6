// Applying the settings file's values to the program's state at start-up.
#pragma once

#include <functional>
#include <string>

#include "core/workbench.h"

namespace vt {

// Reads every key through `lookup` (key, text when missing) and sets the
// display settings, the arrow settings of the three workbenches and the wire
// width. Values out of range count as their defaults.
void apply_program_settings(AppState& state,
                            const std::function<std::string(const std::string&, const std::string&)>& lookup);

}  // namespace vt
