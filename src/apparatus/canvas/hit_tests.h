// What lies under the pointer on the apparatus lab besides pen strokes,
// arrows and notes (workbench/hit_tests.h): component bodies and the
// multimeter's probes.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"
#include "workbench/hit_tests.h"

namespace vt {

// 1 when the lab holds no component, wire, arrow or annotation (pen drawings do not count).
int is_apparatus_lab_empty(const ApparatusLab& lab);

// 1 when the point lies on the body box of component `index` (1-based).
int hit_test_component_body(const std::vector<Component>& components, int index, int px, int py);

// The instance name of a terminal's component (Terminal::parse): the mark
// dropped, side word included, so "变阻器1左∧" belongs to "变阻器1".
std::string terminal_name_to_component_name(const std::string& terminal);

// 1 red probe, 2 black probe, 0 none, for the multimeter at `index` (1-based).
int hit_test_multimeter_probe(const std::vector<Component>& components, int index, int px, int py);

}  // namespace vt
