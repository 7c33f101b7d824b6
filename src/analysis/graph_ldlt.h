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

    static constexpr int MAX_DEGREE = 64;

private:
    struct Link {
        int col;
        double value;
    };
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
