#include "core/model.h"

#include <charconv>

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

// 0 when the key is missing or its text does not start with a whole number
// that fits an int (atoi would be undefined on an out-of-range number).
int UndoRecord::get_int(const std::string& key) const {
    const std::string text = get(key);
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : 0;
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
