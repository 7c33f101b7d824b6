#include "core/model.h"

#include <cstdlib>

namespace vt {

bool Component::same_saved_fields(const Component& o) const {
    return name == o.name && label == o.label && kind == o.kind && state_a == o.state_a &&
           state_b == o.state_b && x == o.x && y == o.y && value_a == o.value_a &&
           resistance == o.resistance && rated_current == o.rated_current &&
           rated_voltage == o.rated_voltage && rated_power == o.rated_power &&
           params_hidden == o.params_hidden && orientation == o.orientation && ints == o.ints;
}

std::string UndoRecord::get(const std::string& key) const {
    for (const auto& [k, v] : entries)
        if (k == key) return v;
    return {};
}

int UndoRecord::get_int(const std::string& key) const {
    return std::atoi(get(key).c_str());
}

void UndoRecord::set(const std::string& key, std::string value) {
    for (auto& [k, v] : entries)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries.emplace_back(key, std::move(value));
}

}  // namespace vt
