// Disjoint sets over node numbers 0..n-1, stored as a parent vector the caller
// keeps (so a solve can reuse its buffers). The smaller number becomes the root,
// which keeps the representative of a merged node set deterministic.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vt {

inline int find_root(std::vector<int>& parent, int x) {
    while (parent[static_cast<std::size_t>(x)] != x) {
        int& p = parent[static_cast<std::size_t>(x)];
        p = parent[static_cast<std::size_t>(p)];  // path halving
        x = p;
    }
    return x;
}

inline void unite(std::vector<int>& parent, int a, int b) {
    a = find_root(parent, a);
    b = find_root(parent, b);
    if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
}

}  // namespace vt
