// Solves the symmetric positive definite nodal systems of the circuit solver
// by Gaussian elimination on the circuit's own graph, a node of least degree
// first. Lab circuits are mostly chains and parallel groups, so the elimination
// creates little fill and needs no separate ordering pass: far less work than a
// general sparse factorisation for the few hundred nodes a lab has.
#pragma once

#include <cstddef>
#include <vector>

namespace vt {

class GraphLdlt {
public:
    struct Entry {
        int row;
        int col;
        double value;
    };

    // Solves A·x = b, A given by entries on and below its diagonal (repeated
    // positions are summed). Returns false, leaving x undefined, when a pivot is
    // not positive, or when a node has more than MAX_DEGREE neighbours or the
    // elimination fills in so much that a general sparse factorisation should
    // take over.
    bool solve(int n, const std::vector<Entry>& lower, const double* b, double* x);

    // The same for a system whose entries sit where those of the last system
    // given to solve() or solve_values() did (only the values changed, as in
    // the next Newton step or after an edit of values): the caller vouches
    // for the positions, which are not compared again.
    bool solve_values(int n, const std::vector<Entry>& lower, const double* b, double* x);

    static constexpr int MAX_DEGREE = 64;

private:
    struct Link {
        int col;
        double value;
        int id;  // of the entry (row, col) in the record of the elimination
    };

    // The elimination of the last system solved, step by step: which entry
    // each given value adds to, the pivots in order with the rows they had,
    // and the entry each update of the fill goes to. A system of the same
    // shape (the same size and the same positions given in the same order,
    // as after an edit of values only) is solved by replaying it with the
    // same arithmetic in the same order, so the results are the same to the
    // last bit, without choosing the pivots and growing the rows again.
    // The given values sorted by what they do, each list in the order the
    // values were given (so every entry sums its values in the same order):
    // a value added to a diagonal, a value that starts an off-diagonal pair
    // of entries, a value added to one.
    struct GivenDiagonal {
        int k;  // the value's place among those given
        int row;
    };
    struct GivenPair {
        int k;
        int first;   // entry (row, col)
        int second;  // entry (col, row)
    };
    struct Step {
        int pivot;
        int rows_begin, rows_end;  // into recorded_rows_
        int fill_begin;            // into recorded_fill_
    };
    struct RowEntry {
        int col;
        int id;
    };
    struct FillUpdate {
        int id;
        bool assign;
    };
    bool recorded_ = false;
    int recorded_n_ = 0;
    std::vector<long long> recorded_shape_, shape_;
    std::size_t recorded_given_ = 0;  // how many values were given
    std::vector<GivenDiagonal> recorded_diagonal_;
    std::vector<GivenPair> recorded_start_, recorded_add_;
    std::vector<Step> recorded_steps_;
    std::vector<RowEntry> recorded_rows_;
    std::vector<FillUpdate> recorded_fill_;
    int entry_count_ = 0;
    std::vector<double> values_;
    bool replay(int n, const std::vector<Entry>& lower, const double* b, double* x);
    void take_shape(int n, const std::vector<Entry>& lower);  // into shape_
    // The off-diagonal entries of each row live in one pool: row i holds
    // size_[i] links from begin_[i], with room for room_[i]; a row that runs
    // out of room moves to the end of the pool with twice as much. The pool
    // and every other buffer are kept between solves, so a solve of a circuit
    // like the last one allocates nothing.
    std::vector<Link> pool_;
    std::vector<int> begin_, size_, room_;
    std::vector<double> diagonal_, rhs_, pivot_, saved_rhs_;
    std::vector<char> alive_;
    // Nodes by degree as linked lists (lazily updated: an entry is stale when
    // its node has gone or its degree changed since it was filed).
    std::vector<int> bucket_head_, entry_node_, entry_next_;
    std::vector<int> order_, row_start_;
    std::vector<int> position_;  // scratch: index of a column in the row being updated, or -1
    std::vector<Link> rows_;     // the eliminated rows, in order

    // Appends a link to row r, moving the row when it is full.
    void append(int r, Link link) {
        const auto row = static_cast<std::size_t>(r);
        if (size_[row] == room_[row]) move_row(r);
        pool_[static_cast<std::size_t>(begin_[row] + size_[row]++)] = link;
    }
    // Moves row r to the end of the pool with twice the room.
    void move_row(int r);
};

}  // namespace vt
