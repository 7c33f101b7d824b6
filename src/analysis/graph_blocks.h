// Biconnected blocks of a circuit graph: two branches lie in one block exactly
// when some closed path runs through both. A branch that lies on no closed
// path is a block of its own (a bridge). Current can only flow around closed
// paths, so a block without a supply carries none, which is what both the
// nodal solver (what it must solve) and the apparatus analysis (what is
// energised) ask of this.
//
// Linear in nodes and branches, without recursion, so that networks of
// thousands of parts cost no more than their size.
#pragma once

#include <vector>

namespace vt {

class BlockFinder {
public:
    // Branch k joins nodes ends[2k] and ends[2k + 1] (0 <= node < nodes);
    // parallel branches are allowed. Afterwards block_of()[k] is the block of
    // branch k, 0 .. block_count() − 1, or −1 for a branch whose two ends are
    // one node: such a branch has no voltage and carries no current.
    void find(int nodes, const std::vector<int>& ends);

    const std::vector<int>& block_of() const { return block_of_; }
    int block_count() const { return block_count_; }

    // The adjacency the search walked, for callers that walk the same graph:
    // first_slot()[v] is the first slot at node v (−1 for none) and
    // next_slot()[s] the one after slot s. Slot s is branch s / 2 seen from
    // its end ends[s]; it leads to ends[s ^ 1].
    const std::vector<int>& first_slot() const { return head_; }
    const std::vector<int>& next_slot() const { return next_; }

private:
    std::vector<int> block_of_;
    int block_count_ = 0;
    std::vector<int> head_, next_, disc_, low_, stack_;
    struct Frame {
        int vertex;
        int parent_branch;
        int slot;  // next adjacency entry to look at
    };
    std::vector<Frame> frames_;
};

}  // namespace vt
