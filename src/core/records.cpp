/*
 * Out-of-line helpers over record arrays: a linear search of an integer list, and the hint filter
 * that swaps any circuit hint for the hidden-hint notice.
 */
#include "core/records.h"

#include <algorithm>

namespace vt {

bool int_array_contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string filter_hint_text(bool hidden, std::string_view text) {
    if (hidden) {
        for (std::string_view word : {"回路", "畅通", "短接"})
            if (text.find(word) != std::string_view::npos) return std::string(HIDDEN_HINT_TEXT);
    }
    return std::string(text);
}

}  // namespace vt
