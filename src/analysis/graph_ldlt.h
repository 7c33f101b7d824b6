// Solves the symmetric positive definite nodal systems of the circuit solver
// by Gaussian elimination on the circuit's own graph, a node of least degree
// first. Lab circuits are mostly chains and parallel groups, so the elimination
// creates little fill and needs no separate ordering pass: far less work than a
// general sparse factorisation for the few hundred nodes a lab has.
#pragma once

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
    // not positive or when the elimination fills in so much that a general
    // sparse factorisation should take over.
    bool solve(int n, const std::vector<Entry>& lower, const double* b, double* x);

private:
    struct Link {
        int col;
        double value;
    };
    std::vector<std::vector<Link>> adjacency_;
    std::vector<double> diagonal_, rhs_, pivot_, saved_rhs_;
    std::vector<char> alive_;
    std::vector<std::vector<int>> buckets_;  // nodes by degree, lazily updated
    std::vector<int> order_, row_start_;
    std::vector<int> position_;  // scratch: index of a column in the list being updated, or -1
    std::vector<Link> rows_;
};

}  // namespace vt
