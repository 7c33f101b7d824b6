/*
 * Helpers over a workbench's records. Tools can be printed, the 1-based selection maps to a
 * component pointer, and the grid boards can clear everything but their components. Other helpers
 * count component kinds and map a LabType to its member of AppState. The const overloads forward
 * to the non-const versions and never modify.
 */
#include "core/workbench.h"

#include <algorithm>
#include <ostream>

namespace vt {

std::ostream& operator<<(std::ostream& os, const Tool& tool) {
    os << "Tool(" << static_cast<int>(tool.id);
    if (tool.kind != KindId::None) os << ", " << tool.kind;
    return os << ")";
}

// With 3 components, selected 1 gives components[0] and selected 3 gives components[2]. A value of
// 0, 4 or any negative gives null.
Component* WorkbenchRecords::selected_component() {
    return selected >= 1 && selected <= static_cast<int>(components.size())
               ? &components[static_cast<std::size_t>(selected - 1)]
               : nullptr;
}

const Component* WorkbenchRecords::selected_component() const {
    return const_cast<WorkbenchRecords*>(this)->selected_component();
}

bool WorkbenchRecords::nothing_besides_components() const {
    return wires.empty() && junctions.empty() && annotations.empty() && arrows.empty() && pen_drawings.empty();
}

bool WorkbenchRecords::clear_besides_components() {
    // Returning false here tells the caller the clear had nothing to remove.
    if (nothing_besides_components()) return false;
    wires.clear();
    junctions.clear();
    annotations.clear();
    arrows.clear();
    pen_drawings.clear();
    return true;
}

// Only the first multimeter counts. One at vector position 0 gives 1.
int multimeter_index(const WorkbenchRecords& lab) {
    const auto it = std::find_if(lab.components.begin(), lab.components.end(),
                                 [](const Component& c) { return c.kind == KindId::Multimeter; });
    return it == lab.components.end() ? 0 : static_cast<int>(it - lab.components.begin()) + 1;
}

bool variable_lamp_present(const WorkbenchRecords& lab) {
    return std::any_of(lab.components.begin(), lab.components.end(),
                       [](const Component& c) { return c.kind == KindId::VariableLamp; });
}

int schematic_supply_count(const WorkbenchRecords& board) {
    return static_cast<int>(std::count_if(board.components.begin(), board.components.end(), [](const Component& c) {
        // DC and AC supplies both count.
        return c.kind == KindId::Supply || c.kind == KindId::AcSupply;
    }));
}

WorkbenchRecords* workbench_records(AppState& state, LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return &state.apparatus;
        case LabType::Schematic: return &state.schematic;
        case LabType::Household: return &state.household;
        // The diagram has no records, and a value outside the enum also ends up as null.
        case LabType::Diagram: break;
    }
    return nullptr;
}

const WorkbenchRecords* workbench_records(const AppState& state, LabType lab) {
    return workbench_records(const_cast<AppState&>(state), lab);
}

}  // namespace vt
