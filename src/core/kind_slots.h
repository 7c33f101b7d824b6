// Kind slots of each workbench: which counter of KindCounters a kind uses.
// The lab-text reader and the catalogue both need this, so it lives here.
#pragma once

#include <string>

#include "core/model.h"

namespace vt {

// Slot 1.. of the kind on the given workbench, 0 when the kind has no slot there.
// The apparatus lab's single-range meters ("流表单", "压表单") share the slots of
// the dual-range meters they are converted from.
int kind_slot(LabType lab, const std::string& kind);

// The trailing decimal number of an instance name ("电源12" -> 12), 0 when none.
int instance_number(const std::string& name);

}  // namespace vt
