/*
 * Solves symmetric positive definite systems by eliminating, at each step, a remaining node of
 * least degree. Its neighbours receive the Schur complement, and back substitution then runs in
 * reverse order. solve() keeps the whole elimination as a record: which entry each given value
 * feeds, each pivot with its row, and where each fill update lands. replay() reruns that record on
 * new values with the same arithmetic in the same order. solve_values() skips the shape comparison
 * and trusts the caller. A refused solve leaves no record, so the next solve_values() falls back
 * to a fresh solve.
 */
#include "analysis/graph_ldlt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace vt {

// The new span is max(4, 2·room), so an empty row of room 2 grows to 4, then 8. The old span is
// abandoned until the next fresh solve resizes the pool. Resizing may reallocate pool_, so Link
// pointers or references taken before append() must be fetched again afterwards.
void GraphLdlt::move_row(int r) {
    const auto row = static_cast<std::size_t>(r);
    const int moved = static_cast<int>(pool_.size());
    const int room = std::max(4, 2 * room_[row]);
    pool_.resize(pool_.size() + static_cast<std::size_t>(room));
    std::copy_n(pool_.begin() + begin_[row], size_[row], pool_.begin() + moved);
    begin_[row] = moved;
    room_[row] = room;
}

// Returns false, as solve() does, when a pivot is not positive or not finite. Matching positions
// do not guarantee that new values keep the system positive definite.
bool GraphLdlt::replay(int n, const std::vector<Entry>& lower, const double* b, double* x) {
    const auto nodes = static_cast<std::size_t>(n);
    diagonal_.assign(nodes, 0.0);
    rhs_.assign(b, b + n);
    values_.resize(static_cast<std::size_t>(entry_count_));
    const Entry* const given = lower.data();
    double* const diagonal = diagonal_.data();
    double* const values = values_.data();
    for (const GivenDiagonal& g : recorded_diagonal_) diagonal[g.row] += given[g.k].value;
    // A value that starts a pair assigns both mirrored entries rather than adding to them. Fill
    // entries are likewise assigned at their first update, so values_ left over from an earlier
    // solve never needs zeroing.
    for (const GivenPair& g : recorded_start_) values[g.first] = values[g.second] = given[g.k].value;
    for (const GivenPair& g : recorded_add_) {
        values[g.first] += given[g.k].value;
        values[g.second] += given[g.k].value;
    }
    const std::size_t steps = recorded_steps_.size();
    pivot_.resize(steps);
    saved_rhs_.resize(steps);
    for (std::size_t k = 0; k < steps; ++k) {
        const Step& st = recorded_steps_[k];
        const auto vi = static_cast<std::size_t>(st.pivot);
        const double pivot = diagonal_[vi];
        if (!(pivot > 0) || !std::isfinite(pivot)) return false;
        pivot_[k] = pivot;
        // The right-hand side is kept as it stood when this node was pivoted. Back substitution
        // needs it before later steps change neighbours' values.
        saved_rhs_[k] = rhs_[vi];
        for (int i = st.rows_begin; i < st.rows_end; ++i) {
            const RowEntry& r = recorded_rows_[static_cast<std::size_t>(i)];
            const auto ui = static_cast<std::size_t>(r.col);
            const double a = values_[static_cast<std::size_t>(r.id)];
            const double l = a / pivot;
            rhs_[ui] -= l * rhs_[vi];
            diagonal_[ui] -= l * a;
        }
        // The i, j loops run in exactly the order solve() used when recording. That lets f walk
        // recorded_fill_ one update at a time.
        if (st.rows_end - st.rows_begin > 1) {
            int f = st.fill_begin;
            for (int i = st.rows_begin; i < st.rows_end; ++i) {
                const double l = values_[static_cast<std::size_t>(recorded_rows_[static_cast<std::size_t>(i)].id)] / pivot;
                for (int j = st.rows_begin; j < st.rows_end; ++j) {
                    if (j == i) continue;
                    const double update = -l * values_[static_cast<std::size_t>(recorded_rows_[static_cast<std::size_t>(j)].id)];
                    const FillUpdate& u = recorded_fill_[static_cast<std::size_t>(f++)];
                    if (u.assign) values_[static_cast<std::size_t>(u.id)] = update;
                    else values_[static_cast<std::size_t>(u.id)] += update;
                }
            }
        }
    }
    // Each pivot's row holds only nodes eliminated after it, so walking the steps backwards finds
    // all their x already set. x[v] = (saved rhs − Σ a·x[u]) / pivot.
    for (std::size_t k = steps; k-- > 0;) {
        const Step& st = recorded_steps_[k];
        double sum = saved_rhs_[k];
        for (int i = st.rows_begin; i < st.rows_end; ++i) {
            const RowEntry& r = recorded_rows_[static_cast<std::size_t>(i)];
            sum -= values_[static_cast<std::size_t>(r.id)] * x[r.col];
        }
        x[st.pivot] = sum / pivot_[k];
    }
    return true;
}

// shape_ holds n and then each given position packed as row·2³² + col. Two systems compare equal
// only with the same size, the same positions and the same order of values.
void GraphLdlt::take_shape(int n, const std::vector<Entry>& lower) {
    shape_.resize(lower.size() + 1);
    shape_[0] = n;
    for (std::size_t k = 0; k < lower.size(); ++k)
        shape_[k + 1] = (static_cast<long long>(lower[k].row) << 32) | static_cast<unsigned>(lower[k].col);
}

// A differing count of values also forces a fresh solve. Only in debug builds are the positions
// actually compared.
bool GraphLdlt::solve_values(int n, const std::vector<Entry>& lower, const double* b, double* x) {
    // Nothing recorded (the last system was refused): solved afresh.
    if (!recorded_ || recorded_n_ != n || recorded_given_ != lower.size()) return solve(n, lower, b, x);
#ifndef NDEBUG
    take_shape(n, lower);
    assert(shape_ == recorded_shape_ && "solve_values given entries at new positions");
#endif
    return replay(n, lower, b, x);
}

bool GraphLdlt::solve(int n, const std::vector<Entry>& lower, const double* b, double* x) {
    take_shape(n, lower);
    // Same shape as the recorded system: the pivots and fill are already known, so only the
    // arithmetic is repeated.
    if (recorded_ && recorded_n_ == n && shape_ == recorded_shape_) return replay(n, lower, b, x);
    // The record is marked invalid before anything can be refused. An early return then leaves
    // recorded_ false rather than half of a new record.
    recorded_ = false;
    recorded_given_ = lower.size();
    recorded_diagonal_.clear();
    recorded_start_.clear();
    recorded_add_.clear();
    recorded_steps_.clear();
    recorded_rows_.clear();
    recorded_fill_.clear();
    entry_count_ = 0;
    const auto nodes = static_cast<std::size_t>(n);
    diagonal_.assign(nodes, 0.0);
    rhs_.assign(b, b + n);

    // Room for each row's own entries (parallel branches counted apart) and
    // some fill. A node with very many neighbours (the hub of a fan of
    // thousands of branches) would make every elimination next to it scan its
    // whole row: such systems go to the general factorisation, whose
    // ordering handles them.
    room_.assign(nodes, 2);
    // Each given off-diagonal value counts against both of its nodes, parallel ones separately.
    // Room starts at 2, so a node is refused once it has more than MAX_DEGREE such values.
    for (const Entry& e : lower) {
        if (e.row == e.col) continue;
        if (++room_[static_cast<std::size_t>(e.row)] > MAX_DEGREE + 2 ||
            ++room_[static_cast<std::size_t>(e.col)] > MAX_DEGREE + 2)
            return false;
    }
    begin_.resize(nodes);
    size_.assign(nodes, 0);
    int total = 0;
    for (std::size_t i = 0; i < nodes; ++i) {
        begin_[i] = total;
        total += room_[i];
    }
    pool_.resize(static_cast<std::size_t>(total));

    // Adds `value` at (row, col) of a symmetric off-diagonal pair; true when new.
    // Returns the entry's id and whether it is new.
    auto add = [&](int row, int col, double value) -> std::pair<int, bool> {
        // The row is scanned linearly, so repeated positions are summed into one entry.
        Link* list = pool_.data() + begin_[static_cast<std::size_t>(row)];
        const int size = size_[static_cast<std::size_t>(row)];
        for (int k = 0; k < size; ++k)
            if (list[k].col == col) {
                list[k].value += value;
                return {list[k].id, false};
            }
        append(row, {col, value, entry_count_});
        return {entry_count_++, true};
    };
    std::size_t entries = 0;
    for (std::size_t k = 0; k < lower.size(); ++k) {
        const Entry& e = lower[k];
        if (e.row == e.col) {
            diagonal_[static_cast<std::size_t>(e.row)] += e.value;
            recorded_diagonal_.push_back({static_cast<int>(k), e.row});
            continue;
        }
        const auto [first, fresh] = add(e.row, e.col, e.value);
        const int second = add(e.col, e.row, e.value).first;
        // entries counts stored off-diagonal entries, two per distinct pair. This sets the fill
        // budget below.
        if (fresh) entries += 2;
        (fresh ? recorded_start_ : recorded_add_).push_back({static_cast<int>(k), first, second});
    }
    // For example, 10 distinct pairs (20 entries) on 5 nodes give a budget of 8·20 + 16·5 + 64 =
    // 304 entries in total.
    const std::size_t budget = 8 * entries + 16 * nodes + 64;

    // Degrees never exceed MAX_DEGREE: the room check bounds the initial rows, and fill stops a
    // row at MAX_DEGREE. Every degree therefore has a bucket.
    bucket_head_.assign(static_cast<std::size_t>(MAX_DEGREE) + 1, -1);
    entry_node_.clear();
    entry_next_.clear();
    int least = 0;
    // Filing never removes a node's older bucket entries; those are skipped when popped. least
    // drops to the new degree so the scan restarts there.
    auto file = [&](int node) {
        const int degree = size_[static_cast<std::size_t>(node)];
        entry_node_.push_back(node);
        entry_next_.push_back(bucket_head_[static_cast<std::size_t>(degree)]);
        bucket_head_[static_cast<std::size_t>(degree)] = static_cast<int>(entry_node_.size()) - 1;
        least = std::min(least, degree);
    };
    for (int i = 0; i < n; ++i) file(i);
    alive_.assign(nodes, 1);
    position_.assign(nodes, -1);
    order_.clear();
    row_start_.clear();
    rows_.clear();
    pivot_.clear();
    saved_rhs_.clear();

    for (;;) {
        while (least <= MAX_DEGREE && bucket_head_[static_cast<std::size_t>(least)] < 0) ++least;
        if (least > MAX_DEGREE) break;
        const int entry = bucket_head_[static_cast<std::size_t>(least)];
        bucket_head_[static_cast<std::size_t>(least)] = entry_next_[static_cast<std::size_t>(entry)];
        const int v = entry_node_[static_cast<std::size_t>(entry)];
        const auto vi = static_cast<std::size_t>(v);
        // A stale entry, left by a node already eliminated or whose degree has changed since it
        // was filed, is dropped.
        if (!alive_[vi] || least != size_[vi]) continue;
        alive_[vi] = 0;
        // The pivot already includes every earlier Schur update to this node.
        const double pivot = diagonal_[vi];
        if (!(pivot > 0) || !std::isfinite(pivot)) return false;

        order_.push_back(v);
        pivot_.push_back(pivot);
        saved_rhs_.push_back(rhs_[vi]);
        const std::size_t start = rows_.size();
        row_start_.push_back(static_cast<int>(start));
        // The row is copied out before neighbours change it. size_ = 0 leaves the pool span empty.
        rows_.insert(rows_.end(), pool_.begin() + begin_[vi], pool_.begin() + begin_[vi] + size_[vi]);
        size_[vi] = 0;
        const std::size_t end = rows_.size();
        recorded_steps_.push_back({v, static_cast<int>(recorded_rows_.size()),
                                   static_cast<int>(recorded_rows_.size() + (end - start)),
                                   static_cast<int>(recorded_fill_.size())});
        for (std::size_t i = start; i < end; ++i) recorded_rows_.push_back({rows_[i].col, rows_[i].id});

        // Schur complement: every neighbour loses v and gains the others.
        // l = a / pivot first, so that a leaf hanging on one conductance
        // returns that conductance exactly.
        for (std::size_t i = start; i < end; ++i) {
            const int u = rows_[i].col;
            const auto ui = static_cast<std::size_t>(u);
            const double a = rows_[i].value;
            const double l = a / pivot;
            rhs_[ui] -= l * rhs_[vi];
            diagonal_[ui] -= l * a;
            Link* list = pool_.data() + begin_[ui];
            int& size = size_[ui];
            for (int k = 0; k < size; ++k)
                if (list[k].col == v) {
                    // v is swap-removed from u's row, so column order inside rows shifts. This is
                    // why the record keeps entry ids rather than positions.
                    list[k] = list[--size];
                    break;
                }
        }
        // Fill: each neighbour u gains every other neighbour w. The positions of
        // u's columns are scattered into `position_` so each update is one lookup.
        if (end - start > 1) {
            for (std::size_t i = start; i < end; ++i) {
                const int u = rows_[i].col;
                const auto ui = static_cast<std::size_t>(u);
                const double l = rows_[i].value / pivot;
                // u's columns are scattered into position_, which is all −1 between uses; the loop
                // after the updates restores that.
                for (int k = 0; k < size_[ui]; ++k)
                    position_[static_cast<std::size_t>(pool_[static_cast<std::size_t>(begin_[ui] + k)].col)] = k;
                for (std::size_t j = start; j < end; ++j) {
                    if (j == i) continue;
                    const int w = rows_[j].col;
                    const double update = -l * rows_[j].value;
                    const int at = position_[static_cast<std::size_t>(w)];
                    if (at >= 0) {
                        Link& entry = pool_[static_cast<std::size_t>(begin_[ui] + at)];
                        entry.value += update;
                        recorded_fill_.push_back({entry.id, false});
                    } else {
                        // The system is refused when u's row would go past MAX_DEGREE or total
                        // entries would exceed the budget.
                        if (size_[ui] >= MAX_DEGREE || ++entries > budget) return false;
                        recorded_fill_.push_back({entry_count_, true});
                        append(u, {w, update, entry_count_++});
                    }
                }
                for (int k = 0; k < size_[ui]; ++k)
                    position_[static_cast<std::size_t>(pool_[static_cast<std::size_t>(begin_[ui] + k)].col)] = -1;
            }
        }
        // Every neighbour lost v and may have gained fill, so each is filed again under its new
        // degree.
        for (std::size_t i = start; i < end; ++i) file(rows_[i].col);
    }

    for (std::size_t k = order_.size(); k-- > 0;) {
        double sum = saved_rhs_[k];
        const std::size_t end = k + 1 < order_.size() ? static_cast<std::size_t>(row_start_[k + 1]) : rows_.size();
        for (std::size_t i = static_cast<std::size_t>(row_start_[k]); i < end; ++i)
            sum -= rows_[i].value * x[rows_[i].col];
        x[order_[k]] = sum / pivot_[k];
    }
    recorded_ = true;
    recorded_n_ = n;
    // Swapping keeps the previous shape buffer's capacity for the next take_shape().
    std::swap(recorded_shape_, shape_);
    return true;
}

}  // namespace vt
