#include "analysis/circuit_solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "analysis/graph_blocks.h"
#include "analysis/graph_ldlt.h"
#include "analysis/union_find.h"
#include "core/model.h"

namespace vt {
namespace {

using Link = CircuitLink;

// Current of a variable lamp at voltage v: solves heating·I³ + cold·I = |v| by
// Newton's method from an upper bound, where the cubic is convex and rising, so
// the iterates fall monotonically onto the root.
double variable_lamp_current(double cold, double heating, double v) {
    const double u = std::fabs(v);
    if (u == 0) return 0.0;
    if (heating <= 0) return v / cold;
    double i = std::min(u / cold, std::cbrt(u / heating));
    for (int k = 0; k < 80; ++k) {
        const double step = (heating * i * i * i + cold * i - u) / (3 * heating * i * i + cold);
        i -= step;
        if (std::fabs(step) <= 1e-16 * i) break;
    }
    return v < 0 ? -i : i;
}

struct ElementState {
    double current = 0;      // from a to b
    double conductance = 0;  // dI/dV
    double content = 0;      // ∫ I dV from 0
    bool on = false;         // diode above its forward drop
};

ElementState evaluate_nonlinear(const CircuitElement& e, double v);

// Linear elements, by far the most, are worked out in line.
inline ElementState evaluate(const CircuitElement& e, double v) {
    if (e.kind != CircuitElement::Kind::Linear) return evaluate_nonlinear(e, v);
    ElementState s;
    const double d = v - e.emf;
    s.current = e.conductance * d;
    s.conductance = e.conductance;
    s.content = 0.5 * e.conductance * d * d;
    return s;
}

ElementState evaluate_nonlinear(const CircuitElement& e, double v) {
    ElementState s;
    switch (e.kind) {
        case CircuitElement::Kind::Linear: return evaluate(e, v);
        case CircuitElement::Kind::Diode: {
            const double over = v - e.forward_drop;
            s.on = over > 0;
            s.current = DIODE_LEAKAGE * v;
            s.conductance = DIODE_LEAKAGE;
            s.content = 0.5 * DIODE_LEAKAGE * v * v;
            if (s.on) {
                s.current += over / e.on_resistance;
                s.conductance += 1.0 / e.on_resistance;
                s.content += 0.5 * over * over / e.on_resistance;
            }
            break;
        }
        case CircuitElement::Kind::VariableLamp: {
            const double i = variable_lamp_current(e.cold_resistance, e.heating, v);
            s.current = i;
            s.conductance = 1.0 / (e.cold_resistance + 3 * e.heating * i * i);
            s.content = i * v - (0.5 * e.cold_resistance * i * i + 0.25 * e.heating * i * i * i * i);
            break;
        }
    }
    return s;
}

}  // namespace

struct CircuitSolver::Work {
    CircuitSolution sol;

    // Node classes: after conductors, after ammeters, and the variable (with the
    // potential offset inside it that ideal supplies give).
    std::vector<int> parent, class1, class2, parent3;
    std::vector<double> offset3;
    std::vector<int> node_var;
    std::vector<double> node_offset;
    std::vector<int> var_of_root;
    int var_count = 0;

    // Driven blocks: the branches as node pairs (elements, links, then the
    // injections chained to each other), which blocks hold something that
    // drives a current, and the elements in them.
    BlockFinder blocks;
    std::vector<int> ends;
    std::vector<char> block_driven;
    std::vector<int> driven;
    std::vector<char> link_driven;

    // Parts over variables (joined by the driven elements), each solved above
    // a ground variable of its own, and the unknowns of the Newton steps.
    std::vector<int> part_parent, part_of_var, part_ground, unknown_of_var;
    int unknown_count = 0;

    // Newton.
    Eigen::VectorXd x, trial, gradient, step;
    std::vector<GraphLdlt::Entry> lower;  // a symmetric matrix on and below its diagonal
    std::vector<double> rhs;
    GraphLdlt graph_ldlt;
    // Fallback for systems whose elimination fills in too much.
    std::vector<Eigen::Triplet<double>> triplets;
    Eigen::SparseMatrix<double> sparse;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> sparse_ldlt;
    Eigen::VectorXd sparse_rhs, sparse_x;
    std::vector<char> region, trial_region;

    // Placing the potentials: per part the potential given to the node it was
    // entered by and the solved potential there.
    std::vector<double> part_base, part_origin;
    std::vector<char> part_placed, node_placed;
    std::vector<int> queue;

    // Link flows.
    std::vector<double> carried, carried_unit, demand;
    std::vector<int> vertex_of_node, degree, head, next_edge, edge_to, edge_link;
    std::vector<char> edge_alive;
    std::vector<double> unit_current;
    std::vector<int> group_of, unknown_of_vertex;
    std::vector<double> flow_potential;
    // The loops of links have their own elimination, so that solving them
    // leaves the record of the nodal system's elimination in place.
    std::vector<GraphLdlt::Entry> flow_lower;
    GraphLdlt flow_ldlt;

    // The shape of the last circuit solved: its nodes, what joins which
    // (with the sort of each branch and whether it drives a current) and
    // which ideal supplies had to be left out. An edit that changes only
    // values (a slider moved, a resistance or a voltage typed) keeps the
    // shape, and with it everything worked out from the shape alone: the
    // node classes, the driven blocks, the parts and the unknowns, the
    // positions of the nodal system's entries, the order in which the
    // potentials are placed. These are then not looked for again; only the
    // values go through the same arithmetic as in the first solve of the
    // shape, so the results are the same to the last bit.
    std::vector<std::uint64_t> last_shape;
    std::vector<char> last_conflict;
    bool shape_known = false;
    bool has_ideal_sources = false;
    // Compares the branches and injections of c with the last shape (and
    // makes c's the last); the ideal supplies left out are compared apart,
    // since whether one is depends on the voltages.
    bool same_branches_as_last(const Circuit& c);
    bool same_conflicts_as_last();

    // The unknowns at the two ends of each driven element (−1 for a part's
    // ground and for a node outside the driven parts), and whether its ends
    // are one variable, so that it adds nothing to the nodal matrix.
    std::vector<int> driven_ua, driven_ub;
    std::vector<char> driven_joined;
    // Whether any driven element is a diode or a variable lamp, and any a lamp.
    bool driven_nonlinear = false, driven_smooth_nonlinear = false;
    // `lower` holds the positions of this shape's nodal system: a new
    // linearisation writes only its values.
    bool lower_known = false;

    // The order in which place_potentials reached the nodes: each from the
    // node before it (−1 for an island's reference), along a link or not.
    struct Placement {
        int node;
        int from;
        bool link;
        int part;     // of the node's variable, or −1
        int unknown;  // of the node's variable, or −1
    };
    std::vector<Placement> placements;
    bool placements_known = false;

    void find_classes(const Circuit& c);
    void find_variables(const Circuit& c);
    void find_stamps(const Circuit& c);
    void find_driven(const Circuit& c);
    void find_parts(const Circuit& c);
    void solve_potentials(const Circuit& c);
    void place_potentials(const Circuit& c);
    void solve_links(const Circuit& c);
    void flow(const Circuit& c, Link::Level level, const std::vector<double>& source,
              std::vector<double>& result);

    int unknown(int node) const {
        return unknown_of_var[static_cast<std::size_t>(node_var[static_cast<std::size_t>(node)])];
    }
    // Potential of a node of a driven part as the Newton steps see it: above
    // its part's ground.
    double phi(int node, const Eigen::VectorXd& values) const {
        const int u = unknown(node);
        return (u >= 0 ? values[u] : 0.0) + node_offset[static_cast<std::size_t>(node)];
    }
    double element_voltage(const CircuitElement& e, const Eigen::VectorXd& values) const {
        return e.a == e.b ? 0.0 : phi(e.a, values) - phi(e.b, values);
    }
    // The same for the i-th driven element, from its kept unknowns.
    double driven_voltage(std::size_t i, const CircuitElement& e, const Eigen::VectorXd& values) const {
        if (e.a == e.b) return 0.0;
        const int ua = driven_ua[i], ub = driven_ub[i];
        return ((ua >= 0 ? values[ua] : 0.0) + node_offset[static_cast<std::size_t>(e.a)]) -
               ((ub >= 0 ? values[ub] : 0.0) + node_offset[static_cast<std::size_t>(e.b)]);
    }
    // Co-content of the driven elements at the given unknowns (the function
    // the Newton steps lower), and optionally each diode's region.
    double energy(const Circuit& c, const Eigen::VectorXd& values, std::vector<char>* regions) const;
    // Gradient (Kirchhoff residual) and Hessian (nodal conductance matrix) at x.
    void linearise(const Circuit& c);
    // Solves the symmetric positive definite system `entries` for `rhs` into
    // `out` with `ldlt` (`same_positions`: the entries sit where those of the
    // last system it solved did); false when it is not positive definite or
    // the result not finite.
    bool solve_system(GraphLdlt& ldlt, const std::vector<GraphLdlt::Entry>& entries, bool same_positions, int n,
                      double* out);
};

CircuitSolver::CircuitSolver() : work_(std::make_unique<Work>()) {}
CircuitSolver::~CircuitSolver() = default;

void CircuitSolver::Work::find_classes(const Circuit& c) {
    const int n = c.node_count;
    parent.resize(static_cast<std::size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (const Link& l : c.links)
        if (l.level == Link::Level::Conductor) unite(parent, l.a, l.b);
    class1.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) class1[static_cast<std::size_t>(i)] = find_root(parent, i);
    for (const Link& l : c.links)
        if (l.level == Link::Level::Ammeter) unite(parent, l.a, l.b);
    class2.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) class2[static_cast<std::size_t>(i)] = find_root(parent, i);
}

// Ideal supplies join classes with a potential offset; the variables are the
// classes so joined, and the ideal supplies that close a loop of links with a
// voltage the loop does not have are left out.
void CircuitSolver::Work::find_variables(const Circuit& c) {
    const int n = c.node_count;
    // offset3[x] is the potential of x above that of its parent.
    parent3.resize(static_cast<std::size_t>(n));
    std::iota(parent3.begin(), parent3.end(), 0);
    offset3.assign(static_cast<std::size_t>(n), 0.0);
    auto find3 = [&](int x, double& above_root) {
        double total = 0;
        int r = x;
        while (parent3[static_cast<std::size_t>(r)] != r) {
            total += offset3[static_cast<std::size_t>(r)];
            r = parent3[static_cast<std::size_t>(r)];
        }
        double remaining = total;
        for (int y = x; parent3[static_cast<std::size_t>(y)] != y;) {
            const int up = parent3[static_cast<std::size_t>(y)];
            const double own = offset3[static_cast<std::size_t>(y)];
            parent3[static_cast<std::size_t>(y)] = r;
            offset3[static_cast<std::size_t>(y)] = remaining;
            remaining -= own;
            y = up;
        }
        above_root = total;
        return r;
    };
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        const Link& l = c.links[k];
        if (l.level != Link::Level::IdealSource) continue;
        double oa = 0, ob = 0;
        const int ra = find3(class2[static_cast<std::size_t>(l.a)], oa);
        const int rb = find3(class2[static_cast<std::size_t>(l.b)], ob);
        if (ra == rb) {
            // Already tied: consistent only when it asks for the voltage there is.
            if (std::fabs(oa - ob - l.emf) > 1e-9 * std::max(1.0, std::fabs(l.emf)))
                sol.link_conflict[k] = 1;
            continue;
        }
        parent3[static_cast<std::size_t>(ra)] = rb;
        offset3[static_cast<std::size_t>(ra)] = l.emf - oa + ob;
    }

    var_of_root.assign(static_cast<std::size_t>(n), -1);
    node_var.resize(static_cast<std::size_t>(n));
    node_offset.resize(static_cast<std::size_t>(n));
    var_count = 0;
    for (int i = 0; i < n; ++i) {
        double above = 0;
        const int r = find3(class2[static_cast<std::size_t>(i)], above);
        int& var = var_of_root[static_cast<std::size_t>(r)];
        if (var < 0) var = var_count++;
        node_var[static_cast<std::size_t>(i)] = var;
        node_offset[static_cast<std::size_t>(i)] = above;
    }
}

// One pass that compares and overwrites: an element is its two ends and its
// kind with whether it has an EMF (what makes it drive a current and ground
// its part), a link its ends and level, an injection its node (or none when
// it feeds nothing in).
namespace {
// Both ends and the sort of a branch in one word, for nodes below 2^28.
inline std::uint64_t branch_word(int a, int b, int sort) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 35) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(b) & 0x1FFFFFFF) << 6) |
           static_cast<std::uint64_t>(sort);
}
}  // namespace

bool CircuitSolver::Work::same_branches_as_last(const Circuit& c) {
    const std::size_t elements = c.elements.size(), links = c.links.size();
    const std::size_t size = 3 + elements + links + c.injections.size();
    // A circuit of larger nodes is never taken for the last one.
    std::uint64_t differ = shape_known && last_shape.size() == size && c.node_count < (1 << 28) ? 0 : 1;
    last_shape.resize(size);
    std::uint64_t* const at = last_shape.data();
    std::size_t k = 0;
    auto put = [at, &k, &differ](std::uint64_t v) {
        differ |= at[k] ^ v;
        at[k++] = v;
    };
    put(static_cast<std::uint64_t>(c.node_count));
    put(elements);
    put(links);
    const CircuitElement* e = c.elements.data();
    std::uint64_t* out = at + k;
    std::uint64_t element_differ = 0;
    for (std::size_t i = 0; i < elements; ++i) {
        const std::uint64_t v = branch_word(e[i].a, e[i].b, static_cast<int>(e[i].kind) * 2 + (e[i].emf != 0 ? 1 : 0));
        element_differ |= out[i] ^ v;
        out[i] = v;
    }
    differ |= element_differ;
    k += elements;
    bool ideal = false;
    for (const Link& l : c.links) {
        put(branch_word(l.a, l.b, static_cast<int>(l.level)));
        ideal = ideal || l.level == Link::Level::IdealSource;
    }
    has_ideal_sources = ideal;
    for (auto [node, amps] : c.injections) put(amps == 0 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(node));
    shape_known = true;
    return differ == 0;
}

bool CircuitSolver::Work::same_conflicts_as_last() {
    const bool same = last_conflict == sol.link_conflict;
    if (!same) last_conflict = sol.link_conflict;
    return same;
}

void CircuitSolver::Work::find_stamps(const Circuit& c) {
    const std::size_t count = driven.size();
    driven_ua.resize(count);
    driven_ub.resize(count);
    driven_joined.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CircuitElement& e = c.elements[static_cast<std::size_t>(driven[i])];
        driven_ua[i] = unknown(e.a);
        driven_ub[i] = unknown(e.b);
        driven_joined[i] = node_var[static_cast<std::size_t>(e.a)] == node_var[static_cast<std::size_t>(e.b)];
    }
    driven_nonlinear = driven_smooth_nonlinear = false;
    for (int k : driven) {
        const CircuitElement::Kind kind = c.elements[static_cast<std::size_t>(k)].kind;
        if (kind != CircuitElement::Kind::Linear) driven_nonlinear = true;
        if (kind == CircuitElement::Kind::VariableLamp) driven_smooth_nonlinear = true;
    }
}

// A block carries current only when something in it drives one: an element
// with an EMF, an ideal supply, or a pair of injections (fed in at one node,
// taken out at another: the blocks between them are those on the closed
// paths the pair's own branch would make, so each pair is joined by a
// branch that exists only for this search).
void CircuitSolver::Work::find_driven(const Circuit& c) {
    const std::size_t elements = c.elements.size(), links = c.links.size();
    ends.resize(2 * (elements + links));
    std::size_t at = 0;
    for (const CircuitElement& e : c.elements) {
        ends[at++] = e.a;
        ends[at++] = e.b;
    }
    for (const Link& l : c.links) {
        ends[at++] = l.a;
        ends[at++] = l.b;
    }
    int previous = -1;
    for (auto [node, amps] : c.injections) {
        if (amps == 0) continue;
        if (previous >= 0 && previous != node) {
            ends.push_back(previous);
            ends.push_back(node);
        }
        previous = node;
    }
    blocks.find(c.node_count, ends);
    const std::vector<int>& block_of = blocks.block_of();
    block_driven.assign(static_cast<std::size_t>(blocks.block_count()), 0);
    auto drive = [&](std::size_t branch) {
        if (block_of[branch] >= 0) block_driven[static_cast<std::size_t>(block_of[branch])] = 1;
    };
    for (std::size_t k = 0; k < elements; ++k)
        if (c.elements[k].kind == CircuitElement::Kind::Linear && c.elements[k].emf != 0) drive(k);
    for (std::size_t k = 0; k < links; ++k)
        if (c.links[k].level == Link::Level::IdealSource) drive(elements + k);
    for (std::size_t k = elements + links; k < block_of.size(); ++k) drive(k);

    link_driven.resize(links);
    for (std::size_t k = 0; k < links; ++k) {
        const int block = block_of[elements + k];
        link_driven[k] = block >= 0 && block_driven[static_cast<std::size_t>(block)];
    }
    driven.clear();
    for (std::size_t k = 0; k < elements; ++k) {
        const CircuitElement& e = c.elements[k];
        const int block = block_of[k];
        // A supply whose own terminals are joined drives a current through itself.
        const bool on = block >= 0 ? block_driven[static_cast<std::size_t>(block)] != 0
                                   : e.kind == CircuitElement::Kind::Linear && e.emf != 0;
        sol.element_driven[k] = on;
        if (on) driven.push_back(static_cast<int>(k));
    }
}

void CircuitSolver::Work::find_parts(const Circuit& c) {
    const auto vars = static_cast<std::size_t>(var_count);
    auto var_of = [&](int node) { return node_var[static_cast<std::size_t>(node)]; };
    part_parent.resize(vars);
    std::iota(part_parent.begin(), part_parent.end(), 0);
    part_of_var.assign(vars, -1);
    for (int k : driven) {
        const CircuitElement& e = c.elements[static_cast<std::size_t>(k)];
        unite(part_parent, var_of(e.a), var_of(e.b));
        part_of_var[static_cast<std::size_t>(var_of(e.a))] = 0;
        part_of_var[static_cast<std::size_t>(var_of(e.b))] = 0;
    }
    for (std::size_t v = 0; v < vars; ++v)
        if (part_of_var[v] >= 0) part_of_var[v] = find_root(part_parent, static_cast<int>(v));

    // Ground of each part: a supply's negative end where it has one (where
    // the potentials will be measured from), else any of its variables.
    part_ground.assign(vars, -1);
    auto claim = [&](int node) {
        const int var = var_of(node);
        const int part = part_of_var[static_cast<std::size_t>(var)];
        if (part >= 0 && part_ground[static_cast<std::size_t>(part)] < 0) part_ground[static_cast<std::size_t>(part)] = var;
    };
    for (std::size_t k = 0; k < c.links.size(); ++k)
        if (c.links[k].level == Link::Level::IdealSource && !sol.link_conflict[k]) claim(c.links[k].b);
    for (int k : driven)
        if (c.elements[static_cast<std::size_t>(k)].emf != 0) claim(c.elements[static_cast<std::size_t>(k)].b);
    for (int k : driven) claim(c.elements[static_cast<std::size_t>(k)].b);

    unknown_of_var.resize(vars);
    unknown_count = 0;
    for (std::size_t v = 0; v < vars; ++v) {
        const int part = part_of_var[v];
        const bool solved = part >= 0 && part_ground[static_cast<std::size_t>(part)] != static_cast<int>(v);
        unknown_of_var[v] = solved ? unknown_count++ : -1;
    }
}

double CircuitSolver::Work::energy(const Circuit& c, const Eigen::VectorXd& values,
                                   std::vector<char>* regions) const {
    double total = 0;
    for (std::size_t i = 0; i < driven.size(); ++i) {
        const CircuitElement& e = c.elements[static_cast<std::size_t>(driven[i])];
        const ElementState s = evaluate(e, driven_voltage(i, e, values));
        total += s.content;
        if (regions) (*regions)[i] = s.on;
    }
    for (auto [node, amps] : c.injections)
        if (unknown(node) >= 0) total -= amps * phi(node, values);
    return total;
}

// The entries go where they went in the last linearisation of this shape
// when their positions are known, so only their values are written.
void CircuitSolver::Work::linearise(const Circuit& c) {
    const int n = unknown_count;
    gradient.setZero(n);
    auto stamp = [&](auto add) {
        for (std::size_t i = 0; i < driven.size(); ++i) {
            const CircuitElement& e = c.elements[static_cast<std::size_t>(driven[i])];
            const ElementState s = evaluate(e, driven_voltage(i, e, x));
            region[i] = s.on;
            const int ua = driven_ua[i], ub = driven_ub[i];
            if (ua >= 0) gradient[ua] += s.current;
            if (ub >= 0) gradient[ub] -= s.current;
            if (driven_joined[i]) continue;
            if (ua >= 0) add(ua, ua, s.conductance);
            if (ub >= 0) add(ub, ub, s.conductance);
            if (ua >= 0 && ub >= 0) add(std::max(ua, ub), std::min(ua, ub), -s.conductance);
        }
    };
    if (lower_known && !driven_nonlinear) {
        // Linear elements only, at known positions: what evaluate() gives a
        // linear element, worked out in line (a linear element is never "on").
        GraphLdlt::Entry* at = lower.data();
        double* const g = gradient.data();
        const CircuitElement* const elements = c.elements.data();
        for (std::size_t i = 0; i < driven.size(); ++i) {
            const CircuitElement& e = elements[driven[i]];
            const double current = e.conductance * (driven_voltage(i, e, x) - e.emf);
            const int ua = driven_ua[i], ub = driven_ub[i];
            if (ua >= 0) g[ua] += current;
            if (ub >= 0) g[ub] -= current;
            if (driven_joined[i]) continue;
            if (ua >= 0) (at++)->value = e.conductance;
            if (ub >= 0) (at++)->value = e.conductance;
            if (ua >= 0 && ub >= 0) (at++)->value = -e.conductance;
        }
    } else if (lower_known) {
        GraphLdlt::Entry* at = lower.data();
        stamp([&at](int, int, double value) { (at++)->value = value; });
    } else {
        lower.clear();
        stamp([this](int r, int col, double value) { lower.push_back({r, col, value}); });
    }
    for (auto [node, amps] : c.injections) {
        const int u = unknown(node);
        if (u >= 0) gradient[u] -= amps;
    }
}

bool CircuitSolver::Work::solve_system(GraphLdlt& ldlt, const std::vector<GraphLdlt::Entry>& entries,
                                       bool same_positions, int n, double* out) {
    const bool solved = same_positions ? ldlt.solve_values(n, entries, rhs.data(), out)
                                       : ldlt.solve(n, entries, rhs.data(), out);
    if (!solved) {
        triplets.clear();
        for (const GraphLdlt::Entry& e : entries) triplets.emplace_back(e.row, e.col, e.value);
        sparse.resize(n, n);
        sparse.setFromTriplets(triplets.begin(), triplets.end());
        sparse_ldlt.compute(sparse);
        if (sparse_ldlt.info() != Eigen::Success) return false;
        sparse_rhs = Eigen::Map<const Eigen::VectorXd>(rhs.data(), n);
        sparse_x = sparse_ldlt.solve(sparse_rhs);
        std::copy(sparse_x.data(), sparse_x.data() + n, out);
    }
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(out[i])) return false;
    return true;
}

void CircuitSolver::Work::solve_potentials(const Circuit& c) {
    const int n = unknown_count;
    x.setZero(n);
    region.assign(driven.size(), 0);
    trial_region.assign(driven.size(), 0);
    const bool nonlinear = driven_nonlinear, smooth_nonlinear = driven_smooth_nonlinear;
    sol.converged = true;
    sol.iterations = 0;
    if (n == 0) return;

    for (int iteration = 0;; ++iteration) {
        const bool same_positions = lower_known;
        linearise(c);
        lower_known = true;
        if (iteration >= CircuitSolver::MAX_ITERATIONS) {
            sol.converged = false;
            return;
        }
        rhs.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) rhs[static_cast<std::size_t>(i)] = -gradient[i];
        step.resize(n);
        if (!solve_system(graph_ldlt, lower, same_positions, n, step.data())) {
            sol.converged = false;
            return;
        }
        sol.iterations = iteration + 1;
        if (!nonlinear) {  // the co-content is quadratic: one step is exact
            x += step;
            return;
        }
        // Backtracking line search on the co-content: each accepted step lowers it.
        const double start = energy(c, x, nullptr);
        const double slope = gradient.dot(step);
        const double noise = 1e-14 * (std::fabs(start) + 1e-300);
        double t = 1;
        bool accepted = false;
        for (int halving = 0; halving < 60; ++halving, t *= 0.5) {
            trial = x + t * step;
            const double value = energy(c, trial, &trial_region);
            if (value <= start + 1e-4 * t * slope + noise) {
                accepted = true;
                break;
            }
        }
        const double scale = 1.0 + x.lpNorm<Eigen::Infinity>();
        if (!accepted) {
            // No lower point along a descent direction: the minimum within
            // rounding. Accept it when Kirchhoff's law holds to rounding.
            double largest = 0;
            for (std::size_t i = 0; i < driven.size(); ++i) {
                const CircuitElement& e = c.elements[static_cast<std::size_t>(driven[i])];
                largest = std::max(largest, std::fabs(evaluate(e, driven_voltage(i, e, x)).current));
            }
            sol.converged = gradient.lpNorm<Eigen::Infinity>() <= 1e-9 * largest + 1e-15;
            return;
        }
        x = trial;
        const double moved = t * step.lpNorm<Eigen::Infinity>();
        if (t == 1) {
            // A full step that left every diode on the same side of its drop
            // landed exactly on the minimum of a piecewise-quadratic function.
            if (!smooth_nonlinear && trial_region == region) return;
            if (smooth_nonlinear && moved <= 1e-12 * scale) return;
        } else if (moved <= 1e-15 * scale) {
            return;
        }
    }
}

// Every node gets its potential from its island's reference outwards, along
// the branches. Inside a driven part the solved potentials hold (shifted so
// that the node the part was entered by keeps the potential it was reached
// with); across any other element the potential carries over unchanged, since
// such an element has no voltage; across a link it changes by the ideal
// supplies' offsets only. So what is not driven shows no voltage at all, not
// the rounding of a solve.
//
// The reference of an island is the negative end of its first supply, so that
// potentials read as heights above that terminal, else its first node; the
// walks start from those candidates in that order, so the first candidate an
// island holds starts the walk that reaches all of it. Islands are numbered
// by their reference node.
//
// The walk depends on the shape alone, so it is recorded, and for a circuit
// of the same shape the nodes are placed again in the recorded order, each
// from the same node as before, with the same arithmetic.
void CircuitSolver::Work::place_potentials(const Circuit& c) {
    const auto nodes = static_cast<std::size_t>(c.node_count);
    const std::size_t elements = c.elements.size(), links = c.links.size();
    const std::vector<int>& first = blocks.first_slot();
    const std::vector<int>& next = blocks.next_slot();
    const auto vars = static_cast<std::size_t>(var_count);
    part_base.resize(vars);
    part_origin.resize(vars);
    part_placed.assign(vars, 0);
    auto place = [&](int node, int part, int unknown, double reached_with, int island) {
        const auto n = static_cast<std::size_t>(node);
        double potential = reached_with;
        if (part >= 0) {
            const auto p = static_cast<std::size_t>(part);
            const double solved = (unknown >= 0 ? x[unknown] : 0.0) + node_offset[n];
            if (!part_placed[p]) {
                part_placed[p] = 1;
                part_base[p] = reached_with;
                part_origin[p] = solved;
            }
            potential = part_base[p] + (solved - part_origin[p]);
        }
        sol.potential[n] = potential;
        sol.island[n] = island;
    };
    auto across_link = [&](int from, int to, double here) {
        const double a = node_offset[static_cast<std::size_t>(from)];
        const double b = node_offset[static_cast<std::size_t>(to)];
        return a != b ? here + (b - a) : here;
    };
    if (placements_known) {
        int island = -1;
        for (const Placement& p : placements) {
            if (p.from < 0) {
                island = p.node;
                place(p.node, p.part, p.unknown, 0.0, island);
                continue;
            }
            const double here = sol.potential[static_cast<std::size_t>(p.from)];
            place(p.node, p.part, p.unknown, p.link ? across_link(p.from, p.node, here) : here, island);
        }
        return;
    }
    placements.clear();
    node_placed.assign(nodes, 0);
    auto reach = [&](int node, int from, bool link, double reached_with, int island) {
        const int part = part_of_var[static_cast<std::size_t>(node_var[static_cast<std::size_t>(node)])];
        const int u = part >= 0 ? unknown(node) : -1;
        place(node, part, u, reached_with, island);
        node_placed[static_cast<std::size_t>(node)] = 1;
        queue.push_back(node);
        placements.push_back({node, from, link, part, u});
    };
    auto walk_from = [&](int reference) {
        if (node_placed[static_cast<std::size_t>(reference)]) return;
        queue.clear();
        reach(reference, -1, false, 0.0, reference);
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const int u = queue[q];
            const double here = sol.potential[static_cast<std::size_t>(u)];
            for (int slot = first[static_cast<std::size_t>(u)]; slot >= 0; slot = next[static_cast<std::size_t>(slot)]) {
                const int w = ends[static_cast<std::size_t>(slot ^ 1)];
                if (node_placed[static_cast<std::size_t>(w)]) continue;
                const auto branch = static_cast<std::size_t>(slot / 2);
                double reached_with = here;
                const bool link = branch >= elements;
                if (link) {
                    // A link; the injections' own branches join nothing.
                    if (branch >= elements + links || sol.link_conflict[branch - elements]) continue;
                    reached_with = across_link(u, w, here);
                }
                reach(w, u, link, reached_with, reference);
            }
        }
    };
    for (std::size_t k = 0; k < links; ++k)
        if (c.links[k].level == Link::Level::IdealSource && !sol.link_conflict[k]) walk_from(c.links[k].b);
    for (const CircuitElement& e : c.elements)
        if (e.kind == CircuitElement::Kind::Linear && e.emf != 0) walk_from(e.b);
    for (int node = 0; node < c.node_count; ++node) walk_from(node);
    placements_known = true;
}

// Currents of the links of one level, from the currents already known at each
// node (`source`: current leaving the node through the branches solved so far).
// Leaves of the link forest are settled one by one; what remains are loops of
// links, where the current divides as it would over equal resistances: one
// sparse system over all the groups of looped links that carry anything.
void CircuitSolver::Work::flow(const Circuit& c, Link::Level level,
                               const std::vector<double>& source, std::vector<double>& result) {
    const int nodes = c.node_count;
    const auto n = static_cast<std::size_t>(nodes);
    // Vertices of this level: the classes the links of this level join.
    auto vertex = [&](int node) {
        const auto i = static_cast<std::size_t>(node);
        return level == Link::Level::Ammeter ? class1[i] : level == Link::Level::IdealSource ? class2[i] : node;
    };
    // Most levels of most circuits have no link that can carry anything:
    // nothing to set up for them.
    bool any_edge = false;
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        const Link& l = c.links[k];
        if (l.level != level || sol.link_conflict[k]) continue;
        result[k] = 0;
        any_edge = any_edge || (link_driven[k] && vertex(l.a) != vertex(l.b));
    }
    if (!any_edge) return;
    vertex_of_node.resize(n);
    for (std::size_t i = 0; i < n; ++i) vertex_of_node[i] = vertex(static_cast<int>(i));
    demand.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) demand[static_cast<std::size_t>(vertex_of_node[i])] -= source[i];

    degree.assign(n, 0);
    head.assign(n, -1);
    next_edge.clear();
    edge_to.clear();
    edge_link.clear();
    int edges = 0;
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        const Link& l = c.links[k];
        if (l.level != level || sol.link_conflict[k]) continue;
        if (!link_driven[k]) continue;  // on no closed path through a supply: carries nothing
        const int va = vertex_of_node[static_cast<std::size_t>(l.a)];
        const int vb = vertex_of_node[static_cast<std::size_t>(l.b)];
        if (va == vb) continue;  // both ends on one vertex: carries nothing
        for (int side = 0; side < 2; ++side) {
            const int from = side == 0 ? va : vb;
            next_edge.push_back(head[static_cast<std::size_t>(from)]);
            edge_to.push_back(side == 0 ? vb : va);
            edge_link.push_back(static_cast<int>(k));
            head[static_cast<std::size_t>(from)] = static_cast<int>(next_edge.size()) - 1;
            ++degree[static_cast<std::size_t>(from)];
        }
        ++edges;
    }
    if (edges == 0) return;
    edge_alive.assign(static_cast<std::size_t>(2 * edges), 1);
    auto forward = [&](int k, int from) {
        return vertex_of_node[static_cast<std::size_t>(c.links[static_cast<std::size_t>(k)].a)] == from;
    };

    // Peel the leaves: a vertex with one link left sends its whole demand through it.
    queue.clear();
    for (int v = 0; v < nodes; ++v)
        if (degree[static_cast<std::size_t>(v)] == 1) queue.push_back(v);
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const int v = queue[q];
        if (degree[static_cast<std::size_t>(v)] != 1) continue;
        int e = head[static_cast<std::size_t>(v)];
        while (e >= 0 && !edge_alive[static_cast<std::size_t>(e)]) e = next_edge[static_cast<std::size_t>(e)];
        if (e < 0) continue;
        edge_alive[static_cast<std::size_t>(e)] = 0;
        edge_alive[static_cast<std::size_t>(e ^ 1)] = 0;
        const int w = edge_to[static_cast<std::size_t>(e)];
        const int k = edge_link[static_cast<std::size_t>(e)];
        const double out_of_v = demand[static_cast<std::size_t>(v)];
        result[static_cast<std::size_t>(k)] = forward(k, v) ? out_of_v : -out_of_v;
        demand[static_cast<std::size_t>(w)] += out_of_v;
        demand[static_cast<std::size_t>(v)] = 0;
        --degree[static_cast<std::size_t>(v)];
        if (--degree[static_cast<std::size_t>(w)] == 1) queue.push_back(w);
    }

    // Groups of looped links that are left. A group in which no vertex has a
    // demand carries nothing (a ring of switches without a supply); the others
    // get one unknown per vertex but their first, whose potential is 0.
    group_of.assign(n, -1);
    unknown_of_vertex.assign(n, -1);
    int unknowns = 0;
    for (int start = 0; start < nodes; ++start) {
        if (degree[static_cast<std::size_t>(start)] == 0 || group_of[static_cast<std::size_t>(start)] >= 0) continue;
        queue.clear();
        queue.push_back(start);
        group_of[static_cast<std::size_t>(start)] = start;
        bool carries = false;
        for (std::size_t m = 0; m < queue.size(); ++m) {
            const int v = queue[m];
            carries = carries || demand[static_cast<std::size_t>(v)] != 0;
            for (int e = head[static_cast<std::size_t>(v)]; e >= 0; e = next_edge[static_cast<std::size_t>(e)]) {
                if (!edge_alive[static_cast<std::size_t>(e)]) continue;
                const int w = edge_to[static_cast<std::size_t>(e)];
                if (group_of[static_cast<std::size_t>(w)] < 0) {
                    group_of[static_cast<std::size_t>(w)] = start;
                    queue.push_back(w);
                }
            }
        }
        if (!carries) continue;
        for (std::size_t m = 1; m < queue.size(); ++m)
            unknown_of_vertex[static_cast<std::size_t>(queue[m])] = unknowns++;
    }
    if (unknowns == 0) return;

    // The equal-weight Laplacian of every carrying group, each less its first vertex.
    std::vector<GraphLdlt::Entry>& lower = flow_lower;
    lower.clear();
    rhs.assign(static_cast<std::size_t>(unknowns), 0.0);
    for (int v = 0; v < nodes; ++v) {
        const int u = unknown_of_vertex[static_cast<std::size_t>(v)];
        if (u >= 0) rhs[static_cast<std::size_t>(u)] = demand[static_cast<std::size_t>(v)];
    }
    bool any = false;
    for (int e = 0; e < 2 * edges; e += 2) {
        if (!edge_alive[static_cast<std::size_t>(e)]) continue;
        const int ia = unknown_of_vertex[static_cast<std::size_t>(edge_to[static_cast<std::size_t>(e + 1)])];
        const int ib = unknown_of_vertex[static_cast<std::size_t>(edge_to[static_cast<std::size_t>(e)])];
        if (ia >= 0) lower.push_back({ia, ia, 1.0});
        if (ib >= 0) lower.push_back({ib, ib, 1.0});
        if (ia >= 0 && ib >= 0) lower.push_back({std::max(ia, ib), std::min(ia, ib), -1.0});
        any = true;
    }
    if (!any) return;
    flow_potential.resize(static_cast<std::size_t>(unknowns));
    if (!solve_system(flow_ldlt, lower, false, unknowns, flow_potential.data())) {
        sol.converged = false;
        return;
    }
    auto potential = [&](int v) {
        const int u = unknown_of_vertex[static_cast<std::size_t>(v)];
        return u >= 0 ? flow_potential[static_cast<std::size_t>(u)] : 0.0;
    };
    for (int e = 0; e < 2 * edges; e += 2) {
        if (!edge_alive[static_cast<std::size_t>(e)]) continue;
        const int from = edge_to[static_cast<std::size_t>(e + 1)];
        const int to = edge_to[static_cast<std::size_t>(e)];
        const int k = edge_link[static_cast<std::size_t>(e)];
        const double amps = potential(from) - potential(to);
        result[static_cast<std::size_t>(k)] = forward(k, from) ? amps : -amps;
    }
}

void CircuitSolver::Work::solve_links(const Circuit& c) {
    if (c.links.empty()) return;
    const std::size_t nodes = static_cast<std::size_t>(c.node_count);
    carried.assign(nodes, 0.0);
    for (int k : driven) {
        const CircuitElement& e = c.elements[static_cast<std::size_t>(k)];
        carried[static_cast<std::size_t>(e.a)] += sol.element_current[static_cast<std::size_t>(k)];
        carried[static_cast<std::size_t>(e.b)] -= sol.element_current[static_cast<std::size_t>(k)];
    }
    for (auto [node, amps] : c.injections) carried[static_cast<std::size_t>(node)] -= amps;

    // The unbounded current of a short: one unit leaves each left-out supply at
    // its positive end and returns at its negative end.
    bool any_conflict = false;
    carried_unit.assign(nodes, 0.0);
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        if (!sol.link_conflict[k]) continue;
        any_conflict = true;
        carried_unit[static_cast<std::size_t>(c.links[k].a)] -= 1;
        carried_unit[static_cast<std::size_t>(c.links[k].b)] += 1;
    }
    unit_current.assign(c.links.size(), 0.0);

    for (Link::Level level : {Link::Level::IdealSource, Link::Level::Ammeter, Link::Level::Conductor}) {
        flow(c, level, carried, sol.link_current);
        if (any_conflict) flow(c, level, carried_unit, unit_current);
        for (std::size_t k = 0; k < c.links.size(); ++k) {
            const Link& l = c.links[k];
            if (l.level != level || sol.link_conflict[k]) continue;
            carried[static_cast<std::size_t>(l.a)] += sol.link_current[k];
            carried[static_cast<std::size_t>(l.b)] -= sol.link_current[k];
            carried_unit[static_cast<std::size_t>(l.a)] += unit_current[k];
            carried_unit[static_cast<std::size_t>(l.b)] -= unit_current[k];
        }
    }
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        if (sol.link_conflict[k]) sol.link_current[k] = -INFINITE_READING;
        else if (std::fabs(unit_current[k]) > 1e-9)
            sol.link_current[k] = unit_current[k] > 0 ? INFINITE_READING : -INFINITE_READING;
    }
}

const CircuitSolution& CircuitSolver::solve(const Circuit& c) {
    Work& w = *work_;
    CircuitSolution& sol = w.sol;
    const std::size_t nodes = static_cast<std::size_t>(c.node_count);
    sol.potential.assign(nodes, 0.0);
    sol.island.assign(nodes, 0);
    sol.link_current.assign(c.links.size(), 0.0);
    sol.link_conflict.assign(c.links.size(), 0);

    // The node classes and variables follow from the links alone, but which
    // ideal supplies are left out depends on their voltages.
    const bool same_branches = w.same_branches_as_last(c);
    if (!same_branches) w.find_classes(c);
    if (!same_branches || w.has_ideal_sources) w.find_variables(c);
    if (w.same_conflicts_as_last() && same_branches) {
        // The driven elements are those of the last solve, and every other
        // element still has the current 0 it was given then.
    } else {
        sol.element_current.assign(c.elements.size(), 0.0);
        sol.element_driven.assign(c.elements.size(), 0);
        w.find_driven(c);
        w.find_parts(c);
        w.find_stamps(c);
        w.lower_known = false;
        w.placements_known = false;
    }
    w.solve_potentials(c);
    w.place_potentials(c);
    for (std::size_t i = 0; i < w.driven.size(); ++i) {
        const auto k = static_cast<std::size_t>(w.driven[i]);
        sol.element_current[k] = evaluate(c.elements[k], w.driven_voltage(i, c.elements[k], w.x)).current;
    }
    w.solve_links(c);
    return sol;
}

}  // namespace vt
