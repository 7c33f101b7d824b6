#include "diagram/token_nets.h"

#include <cstdint>

#include "analysis/token_table.h"

namespace vt {

TokenNets::TokenNets(const NetList& nets) {
    const std::size_t tokens = token_count(nets);
    const std::size_t size = token_table_size(tokens, 16);
    slots_.resize(size);
    mask_ = size - 1;
    // First pass: the tokens and how many nets hold each; second: where the
    // nets of each token go, one run per token in net order.
    std::vector<int> last(size, -1);
    std::vector<std::size_t> slot_at;  // the slot of every entry, in net order
    slot_at.reserve(tokens);
    for (int n = 0; n < static_cast<int>(nets.size()); ++n)
        for (const std::string& token : nets[static_cast<std::size_t>(n)]) {
            const std::size_t i = slot_of(token);
            slot_at.push_back(i);
            Slot& slot = slots_[i];
            if (slot.count == 0) slot.token = token;
            if (last[i] == n) continue;
            last[i] = n;
            ++slot.count;
        }
    int start = 0;
    for (Slot& slot : slots_) {
        slot.start = start;
        start += slot.count;
    }
    nets_.resize(static_cast<std::size_t>(start));
    std::vector<int>& filled = last;  // nets placed so far, per slot
    std::fill(filled.begin(), filled.end(), 0);
    std::size_t entry = 0;
    for (int n = 0; n < static_cast<int>(nets.size()); ++n)
        for (std::size_t k = 0; k < nets[static_cast<std::size_t>(n)].size(); ++k) {
            const std::size_t i = slot_at[entry++];
            const Slot& slot = slots_[i];
            int& placed = filled[i];
            if (placed > 0 && nets_[static_cast<std::size_t>(slot.start + placed - 1)] == n) continue;
            nets_[static_cast<std::size_t>(slot.start + placed)] = n;
            ++placed;
        }
}

// The slot holding the token, or the empty slot where it would go.
std::size_t TokenNets::slot_of(std::string_view token) const {
    return token_slot(slots_, mask_, token, [](const Slot& slot) { return slot.count > 0; });
}

std::span<const int> TokenNets::holding(std::string_view token) const {
    const Slot& slot = slots_[slot_of(token)];
    if (slot.count == 0) return {};
    const std::span<const int> nets(nets_.data() + slot.start, static_cast<std::size_t>(slot.count));
    if (log_) log_->insert(log_->end(), nets.begin(), nets.end());
    return nets;
}

bool TokenNets::together(std::string_view a, std::string_view b) const {
    const std::span<const int> na = holding(a), nb = holding(b);
    // Both lists ascend: walk them side by side.
    std::size_t i = 0, j = 0;
    while (i < na.size() && j < nb.size()) {
        if (na[i] == nb[j]) return true;
        if (na[i] < nb[j]) ++i;
        else ++j;
    }
    return false;
}

}  // namespace vt
