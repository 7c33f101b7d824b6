#include "analysis/graph_ldlt.h"

#include <algorithm>
#include <cmath>

namespace vt {

bool GraphLdlt::solve(int n, const std::vector<Entry>& lower, const double* b, double* x) {
    if (static_cast<int>(adjacency_.size()) < n) adjacency_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) adjacency_[static_cast<std::size_t>(i)].clear();
    diagonal_.assign(static_cast<std::size_t>(n), 0.0);
    rhs_.assign(b, b + n);

    // Adds `value` at (row, col) of a symmetric off-diagonal pair; true when new.
    auto add = [&](int row, int col, double value) {
        std::vector<Link>& list = adjacency_[static_cast<std::size_t>(row)];
        for (Link& l : list)
            if (l.col == col) {
                l.value += value;
                return false;
            }
        list.push_back({col, value});
        return true;
    };
    std::size_t entries = 0;
    for (const Entry& e : lower) {
        if (e.row == e.col) {
            diagonal_[static_cast<std::size_t>(e.row)] += e.value;
        } else if (add(e.row, e.col, e.value)) {
            add(e.col, e.row, e.value);
            entries += 2;
        } else {
            add(e.col, e.row, e.value);
        }
    }
    const std::size_t budget = 8 * entries + 16 * static_cast<std::size_t>(n) + 64;

    // Nodes by degree; an entry is stale when the node has gone or its degree
    // has changed since, and is skipped when it comes up.
    for (std::vector<int>& bucket : buckets_) bucket.clear();
    std::size_t least = 0;
    auto file = [&](int node) {
        const std::size_t degree = adjacency_[static_cast<std::size_t>(node)].size();
        if (degree >= buckets_.size()) buckets_.resize(degree + 1);
        buckets_[degree].push_back(node);
        least = std::min(least, degree);
    };
    for (int i = 0; i < n; ++i) file(i);
    alive_.assign(static_cast<std::size_t>(n), 1);
    position_.assign(static_cast<std::size_t>(n), -1);
    order_.clear();
    row_start_.clear();
    rows_.clear();
    pivot_.clear();
    saved_rhs_.clear();

    for (;;) {
        while (least < buckets_.size() && buckets_[least].empty()) ++least;
        if (least == buckets_.size()) break;
        const int v = buckets_[least].back();
        buckets_[least].pop_back();
        std::vector<Link>& own = adjacency_[static_cast<std::size_t>(v)];
        if (!alive_[static_cast<std::size_t>(v)] || least != own.size()) continue;
        alive_[static_cast<std::size_t>(v)] = 0;
        const double pivot = diagonal_[static_cast<std::size_t>(v)];
        if (!(pivot > 0) || !std::isfinite(pivot)) return false;

        order_.push_back(v);
        pivot_.push_back(pivot);
        saved_rhs_.push_back(rhs_[static_cast<std::size_t>(v)]);
        const std::size_t start = rows_.size();
        row_start_.push_back(static_cast<int>(start));
        rows_.insert(rows_.end(), own.begin(), own.end());
        own.clear();
        const std::size_t end = rows_.size();

        // Schur complement: every neighbour loses v and gains the others.
        // l = a / pivot first, so that a leaf hanging on one conductance
        // returns that conductance exactly.
        for (std::size_t i = start; i < end; ++i) {
            const int u = rows_[i].col;
            const double a = rows_[i].value;
            const double l = a / pivot;
            rhs_[static_cast<std::size_t>(u)] -= l * rhs_[static_cast<std::size_t>(v)];
            diagonal_[static_cast<std::size_t>(u)] -= l * a;
            std::vector<Link>& list = adjacency_[static_cast<std::size_t>(u)];
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k].col == v) {
                    list[k] = list.back();
                    list.pop_back();
                    break;
                }
        }
        // Fill: each neighbour u gains every other neighbour w. The positions of
        // u's columns are scattered into `position_` so each update is one lookup.
        for (std::size_t i = start; i < end; ++i) {
            const int u = rows_[i].col;
            const double l = rows_[i].value / pivot;
            std::vector<Link>& list = adjacency_[static_cast<std::size_t>(u)];
            for (std::size_t k = 0; k < list.size(); ++k)
                position_[static_cast<std::size_t>(list[k].col)] = static_cast<int>(k);
            for (std::size_t j = start; j < end; ++j) {
                if (j == i) continue;
                const int w = rows_[j].col;
                const double update = -l * rows_[j].value;
                const int at = position_[static_cast<std::size_t>(w)];
                if (at >= 0) {
                    list[static_cast<std::size_t>(at)].value += update;
                } else {
                    list.push_back({w, update});
                    if (++entries > budget) return false;
                }
            }
            for (const Link& link : list) position_[static_cast<std::size_t>(link.col)] = -1;
        }
        for (std::size_t i = start; i < end; ++i) file(rows_[i].col);
    }

    for (std::size_t k = order_.size(); k-- > 0;) {
        double sum = saved_rhs_[k];
        const std::size_t end = k + 1 < order_.size() ? static_cast<std::size_t>(row_start_[k + 1]) : rows_.size();
        for (std::size_t i = static_cast<std::size_t>(row_start_[k]); i < end; ++i)
            sum -= rows_[i].value * x[rows_[i].col];
        x[order_[k]] = sum / pivot_[k];
    }
    return true;
}

}  // namespace vt
