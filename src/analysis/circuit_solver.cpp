#include "analysis/circuit_solver.h"

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <numeric>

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

ElementState evaluate(const CircuitElement& e, double v) {
    ElementState s;
    switch (e.kind) {
        case CircuitElement::Kind::Linear: {
            const double d = v - e.emf;
            s.current = e.conductance * d;
            s.conductance = e.conductance;
            s.content = 0.5 * e.conductance * d * d;
            break;
        }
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

    // Islands and references.
    std::vector<int> island_parent, island_of_var, ground_of_island, unknown_of_var;
    int unknown_count = 0;

    // Newton.
    Eigen::VectorXd x, trial, gradient, step, minus_gradient;
    std::vector<GraphLdlt::Entry> lower;  // the Hessian on and below its diagonal
    GraphLdlt graph_ldlt;
    // Fallback for circuits whose elimination fills in too much.
    std::vector<Eigen::Triplet<double>> triplets;
    Eigen::SparseMatrix<double> sparse;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> sparse_ldlt;
    std::vector<int> group_index;
    std::vector<char> region, trial_region;

    // Link flows.
    std::vector<double> carried, carried_unit, demand;
    std::vector<int> vertex_of_node, degree, head, next_edge, edge_to, edge_link, queue;
    std::vector<char> edge_alive;
    std::vector<double> unit_current;

    void find_classes(const Circuit& c);
    void find_islands(const Circuit& c);
    void solve_potentials(const Circuit& c);
    void solve_links(const Circuit& c);
    void flow(const Circuit& c, Link::Level level, const std::vector<double>& source,
              std::vector<double>& result);

    double phi(int node, const Eigen::VectorXd& values) const {
        const int u = unknown_of_var[static_cast<std::size_t>(node_var[static_cast<std::size_t>(node)])];
        return (u >= 0 ? values[u] : 0.0) + node_offset[static_cast<std::size_t>(node)];
    }
    int unknown(int node) const {
        return unknown_of_var[static_cast<std::size_t>(node_var[static_cast<std::size_t>(node)])];
    }
    // Co-content of the whole circuit at the given unknowns (the function the
    // Newton steps lower), and optionally each diode's region.
    double energy(const Circuit& c, const Eigen::VectorXd& values, std::vector<char>* regions) const;
    // Gradient (Kirchhoff residual) and Hessian (nodal conductance matrix) at x.
    void linearise(const Circuit& c);
    bool factor_and_solve();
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

    // Ideal supplies join classes with a potential offset: offset3[x] is the
    // potential of x above that of its parent.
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

void CircuitSolver::Work::find_islands(const Circuit& c) {
    island_parent.resize(static_cast<std::size_t>(var_count));
    std::iota(island_parent.begin(), island_parent.end(), 0);
    for (const CircuitElement& e : c.elements)
        unite(island_parent, node_var[static_cast<std::size_t>(e.a)], node_var[static_cast<std::size_t>(e.b)]);
    island_of_var.resize(static_cast<std::size_t>(var_count));
    for (int v = 0; v < var_count; ++v)
        island_of_var[static_cast<std::size_t>(v)] = find_root(island_parent, v);

    // Reference of each island: the negative end of its first supply, so that
    // potentials read as heights above that terminal; else its first node.
    ground_of_island.assign(static_cast<std::size_t>(var_count), -1);
    auto claim = [&](int node) {
        const int var = node_var[static_cast<std::size_t>(node)];
        int& g = ground_of_island[static_cast<std::size_t>(island_of_var[static_cast<std::size_t>(var)])];
        if (g < 0) g = var;
    };
    for (std::size_t k = 0; k < c.links.size(); ++k)
        if (c.links[k].level == Link::Level::IdealSource && !sol.link_conflict[k]) claim(c.links[k].b);
    for (const CircuitElement& e : c.elements)
        if (e.kind == CircuitElement::Kind::Linear && e.emf != 0) claim(e.b);
    for (int node = 0; node < c.node_count; ++node) claim(node);

    unknown_of_var.resize(static_cast<std::size_t>(var_count));
    unknown_count = 0;
    for (int v = 0; v < var_count; ++v) {
        const bool ground =
            ground_of_island[static_cast<std::size_t>(island_of_var[static_cast<std::size_t>(v)])] == v;
        unknown_of_var[static_cast<std::size_t>(v)] = ground ? -1 : unknown_count++;
    }
    for (int node = 0; node < c.node_count; ++node)
        sol.island[static_cast<std::size_t>(node)] =
            island_of_var[static_cast<std::size_t>(node_var[static_cast<std::size_t>(node)])];
}

double CircuitSolver::Work::energy(const Circuit& c, const Eigen::VectorXd& values,
                                   std::vector<char>* regions) const {
    double total = 0;
    for (std::size_t k = 0; k < c.elements.size(); ++k) {
        const CircuitElement& e = c.elements[k];
        const ElementState s = evaluate(e, phi(e.a, values) - phi(e.b, values));
        total += s.content;
        if (regions) (*regions)[k] = s.on;
    }
    for (auto [node, amps] : c.injections) total -= amps * phi(node, values);
    return total;
}

void CircuitSolver::Work::linearise(const Circuit& c) {
    const int n = unknown_count;
    gradient.setZero(n);
    lower.clear();
    auto add = [&](int r, int col, double value) { lower.push_back({r, col, value}); };
    for (std::size_t k = 0; k < c.elements.size(); ++k) {
        const CircuitElement& e = c.elements[k];
        const ElementState s = evaluate(e, phi(e.a, x) - phi(e.b, x));
        region[k] = s.on;
        const int ua = unknown(e.a), ub = unknown(e.b);
        if (ua >= 0) gradient[ua] += s.current;
        if (ub >= 0) gradient[ub] -= s.current;
        if (node_var[static_cast<std::size_t>(e.a)] == node_var[static_cast<std::size_t>(e.b)]) continue;
        if (ua >= 0) add(ua, ua, s.conductance);
        if (ub >= 0) add(ub, ub, s.conductance);
        if (ua >= 0 && ub >= 0) add(std::max(ua, ub), std::min(ua, ub), -s.conductance);
    }
    for (auto [node, amps] : c.injections) {
        const int u = unknown(node);
        if (u >= 0) gradient[u] -= amps;
    }
}

bool CircuitSolver::Work::factor_and_solve() {
    const int n = unknown_count;
    minus_gradient = -gradient;
    step.resize(n);
    if (!graph_ldlt.solve(n, lower, minus_gradient.data(), step.data())) {
        triplets.clear();
        for (const GraphLdlt::Entry& e : lower) triplets.emplace_back(e.row, e.col, e.value);
        sparse.resize(n, n);
        sparse.setFromTriplets(triplets.begin(), triplets.end());
        sparse_ldlt.compute(sparse);
        if (sparse_ldlt.info() != Eigen::Success) return false;
        step = sparse_ldlt.solve(minus_gradient);
    }
    return step.allFinite();
}

void CircuitSolver::Work::solve_potentials(const Circuit& c) {
    const int n = unknown_count;
    x.setZero(n);
    region.assign(c.elements.size(), 0);
    trial_region.assign(c.elements.size(), 0);
    bool nonlinear = false, smooth_nonlinear = false;
    for (const CircuitElement& e : c.elements) {
        if (e.kind != CircuitElement::Kind::Linear) nonlinear = true;
        if (e.kind == CircuitElement::Kind::VariableLamp) smooth_nonlinear = true;
    }
    sol.converged = true;
    sol.iterations = 0;
    if (n == 0) return;

    for (int iteration = 0;; ++iteration) {
        linearise(c);
        if (iteration >= CircuitSolver::MAX_ITERATIONS) {
            sol.converged = false;
            return;
        }
        if (!factor_and_solve()) {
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
            for (const CircuitElement& e : c.elements)
                largest = std::max(largest, std::fabs(evaluate(e, phi(e.a, x) - phi(e.b, x)).current));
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

// Currents of the links of one level, from the currents already known at each
// node (`source`: current leaving the node through the branches solved so far).
// Leaves of the link forest are settled one by one; what remains are loops of
// links, where the current divides as it would over equal resistances.
void CircuitSolver::Work::flow(const Circuit& c, Link::Level level,
                               const std::vector<double>& source, std::vector<double>& result) {
    const int nodes = c.node_count;
    // Vertices of this level: the classes the links of this level join.
    vertex_of_node.resize(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        int v = i;
        if (level == Link::Level::Ammeter) v = class1[static_cast<std::size_t>(i)];
        if (level == Link::Level::IdealSource) v = class2[static_cast<std::size_t>(i)];
        vertex_of_node[static_cast<std::size_t>(i)] = v;
    }
    demand.assign(static_cast<std::size_t>(nodes), 0.0);
    for (int i = 0; i < nodes; ++i)
        demand[static_cast<std::size_t>(vertex_of_node[static_cast<std::size_t>(i)])] -=
            source[static_cast<std::size_t>(i)];

    degree.assign(static_cast<std::size_t>(nodes), 0);
    head.assign(static_cast<std::size_t>(nodes), -1);
    next_edge.clear();
    edge_to.clear();
    edge_link.clear();
    int edges = 0;
    for (std::size_t k = 0; k < c.links.size(); ++k) {
        const Link& l = c.links[k];
        if (l.level != level || sol.link_conflict[k]) continue;
        result[k] = 0;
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
        const int twin = e ^ 1;
        edge_alive[static_cast<std::size_t>(e)] = 0;
        edge_alive[static_cast<std::size_t>(twin)] = 0;
        const int w = edge_to[static_cast<std::size_t>(e)];
        const int k = edge_link[static_cast<std::size_t>(e)];
        const double out_of_v = demand[static_cast<std::size_t>(v)];
        const bool forward = vertex_of_node[static_cast<std::size_t>(c.links[static_cast<std::size_t>(k)].a)] == v;
        result[static_cast<std::size_t>(k)] = forward ? out_of_v : -out_of_v;
        demand[static_cast<std::size_t>(w)] += out_of_v;
        demand[static_cast<std::size_t>(v)] = 0;
        --degree[static_cast<std::size_t>(v)];
        if (--degree[static_cast<std::size_t>(w)] == 1) queue.push_back(w);
    }

    // Loops of links: equal-weight Laplacian per connected group of what is left.
    group_index.assign(static_cast<std::size_t>(nodes), -1);
    for (int start = 0; start < nodes; ++start) {
        if (degree[static_cast<std::size_t>(start)] == 0 || group_index[static_cast<std::size_t>(start)] >= 0)
            continue;
        std::vector<int> members{start};
        group_index[static_cast<std::size_t>(start)] = 0;
        std::vector<int> group_edges;
        for (std::size_t m = 0; m < members.size(); ++m) {
            for (int e = head[static_cast<std::size_t>(members[m])]; e >= 0; e = next_edge[static_cast<std::size_t>(e)]) {
                if (!edge_alive[static_cast<std::size_t>(e)]) continue;
                if ((e & 1) == 0) group_edges.push_back(e);
                const int w = edge_to[static_cast<std::size_t>(e)];
                if (group_index[static_cast<std::size_t>(w)] < 0) {
                    group_index[static_cast<std::size_t>(w)] = static_cast<int>(members.size());
                    members.push_back(w);
                }
            }
        }
        const int size = static_cast<int>(members.size()) - 1;  // first member is the reference
        Eigen::VectorXd p = Eigen::VectorXd::Zero(size + 1);
        if (size > 0) {
            Eigen::MatrixXd laplacian = Eigen::MatrixXd::Zero(size, size);
            Eigen::VectorXd rhs(size);
            for (int m = 1; m <= size; ++m) rhs[m - 1] = demand[static_cast<std::size_t>(members[static_cast<std::size_t>(m)])];
            for (int e : group_edges) {
                const int ia = group_index[static_cast<std::size_t>(edge_to[static_cast<std::size_t>(e ^ 1)])];
                const int ib = group_index[static_cast<std::size_t>(edge_to[static_cast<std::size_t>(e)])];
                if (ia > 0) laplacian(ia - 1, ia - 1) += 1;
                if (ib > 0) laplacian(ib - 1, ib - 1) += 1;
                if (ia > 0 && ib > 0) {
                    laplacian(ia - 1, ib - 1) -= 1;
                    laplacian(ib - 1, ia - 1) -= 1;
                }
            }
            p.tail(size) = laplacian.ldlt().solve(rhs);
        }
        for (int e : group_edges) {
            const int from = edge_to[static_cast<std::size_t>(e ^ 1)];
            const int to = edge_to[static_cast<std::size_t>(e)];
            const double amps = p[group_index[static_cast<std::size_t>(from)]] - p[group_index[static_cast<std::size_t>(to)]];
            const int k = edge_link[static_cast<std::size_t>(e)];
            const bool forward = vertex_of_node[static_cast<std::size_t>(c.links[static_cast<std::size_t>(k)].a)] == from;
            result[static_cast<std::size_t>(k)] = forward ? amps : -amps;
        }
    }
}

void CircuitSolver::Work::solve_links(const Circuit& c) {
    const std::size_t nodes = static_cast<std::size_t>(c.node_count);
    carried.assign(nodes, 0.0);
    for (std::size_t k = 0; k < c.elements.size(); ++k) {
        const CircuitElement& e = c.elements[k];
        carried[static_cast<std::size_t>(e.a)] += sol.element_current[k];
        carried[static_cast<std::size_t>(e.b)] -= sol.element_current[k];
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
    sol.element_current.assign(c.elements.size(), 0.0);
    sol.link_current.assign(c.links.size(), 0.0);
    sol.link_conflict.assign(c.links.size(), 0);

    w.find_classes(c);
    w.find_islands(c);
    w.solve_potentials(c);
    for (std::size_t i = 0; i < nodes; ++i) sol.potential[i] = w.phi(static_cast<int>(i), w.x);
    for (std::size_t k = 0; k < c.elements.size(); ++k) {
        const CircuitElement& e = c.elements[k];
        sol.element_current[k] =
            evaluate(e, sol.potential[static_cast<std::size_t>(e.a)] - sol.potential[static_cast<std::size_t>(e.b)])
                .current;
    }
    w.solve_links(c);
    return sol;
}

}  // namespace vt
