#include "diagram/builder.h"

namespace vt {

DiagramResult build_simplified_circuit_diagram(const WorkbenchRecords& lab,
                                               const DiagramOptions& options) {
    DiagramResult result;
    result.source_lab = lab.lab;
    result.power_direction = options.power_direction;
    result.grid_unit_width = options.grid_unit_width;
    result.grid_unit_height = options.grid_unit_height;
    result.status = DiagramStatus::NoSource;
    result.message = std::string(NO_SOURCE_MESSAGE);
    result.message_title = std::string(NO_SOURCE_TITLE);
    result.message_icon = true;
    return result;
}

}  // namespace vt
