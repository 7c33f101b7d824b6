#include "analysis/graph_blocks.h"

#include <algorithm>
#include <cstddef>

namespace vt {

// Tarjan's search for articulation points, kept on an explicit stack: each
// frame remembers where it is in its vertex's adjacency list. Branches are
// pushed as they are first walked; when a child's subtree cannot climb above
// its parent, the branches on the stack down to the one into that child form
// one block.
void BlockFinder::find(int nodes, const std::vector<int>& ends) {
    const int branches = static_cast<int>(ends.size() / 2);
    const auto n = static_cast<std::size_t>(nodes);
    head_.assign(n, -1);
    next_.resize(ends.size());
    for (int slot = 0; slot < 2 * branches; ++slot) {
        const auto v = static_cast<std::size_t>(ends[static_cast<std::size_t>(slot)]);
        next_[static_cast<std::size_t>(slot)] = head_[v];
        head_[v] = slot;
    }
    block_of_.assign(static_cast<std::size_t>(branches), -1);
    block_count_ = 0;
    disc_.assign(n, -1);
    low_.assign(n, 0);
    stack_.clear();
    int time = 0;
    for (int root = 0; root < nodes; ++root) {
        if (disc_[static_cast<std::size_t>(root)] >= 0 || head_[static_cast<std::size_t>(root)] < 0) continue;
        frames_.clear();
        frames_.push_back({root, -1, head_[static_cast<std::size_t>(root)]});
        disc_[static_cast<std::size_t>(root)] = low_[static_cast<std::size_t>(root)] = time++;
        while (!frames_.empty()) {
            Frame& f = frames_.back();
            if (f.slot >= 0) {
                const int slot = f.slot;
                f.slot = next_[static_cast<std::size_t>(slot)];
                const int branch = slot / 2;
                if (branch == f.parent_branch) continue;
                const int to = ends[static_cast<std::size_t>(slot ^ 1)];
                if (to == f.vertex) continue;  // both ends on one node
                const auto t = static_cast<std::size_t>(to);
                const auto v = static_cast<std::size_t>(f.vertex);
                if (disc_[t] < 0) {
                    stack_.push_back(branch);
                    disc_[t] = low_[t] = time++;
                    frames_.push_back({to, branch, head_[t]});  // f is not used after this
                } else if (disc_[t] < disc_[v]) {
                    stack_.push_back(branch);
                    low_[v] = std::min(low_[v], disc_[t]);
                }
                continue;
            }
            const Frame done = f;
            frames_.pop_back();
            if (frames_.empty()) break;
            const auto parent = static_cast<std::size_t>(frames_.back().vertex);
            const auto child = static_cast<std::size_t>(done.vertex);
            low_[parent] = std::min(low_[parent], low_[child]);
            if (low_[child] >= disc_[parent]) {
                while (!stack_.empty()) {
                    const int branch = stack_.back();
                    stack_.pop_back();
                    block_of_[static_cast<std::size_t>(branch)] = block_count_;
                    if (branch == done.parent_branch) break;
                }
                ++block_count_;
            }
        }
    }
}

}  // namespace vt
