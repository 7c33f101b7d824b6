// The graph elimination against a dense factorisation on random nodal systems.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <random>

#include "analysis/graph_ldlt.h"

namespace vt {
namespace {

TEST(GraphLdlt, SolvesRandomNodalSystems) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> conductance(1e-6, 1e3);
    GraphLdlt solver;  // reused, as the circuit solver does
    for (int round = 0; round < 150; ++round) {
        const int n = 1 + static_cast<int>(random() % 120);
        const int edges = static_cast<int>(random() % static_cast<unsigned>(3 * n + 1));
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
        std::vector<GraphLdlt::Entry> lower;
        auto stamp = [&](int i, int j, double g) {
            a(i, i) += g;
            lower.push_back({i, i, g});
            if (j < 0) return;  // to the reference node
            a(j, j) += g;
            a(i, j) -= g;
            a(j, i) -= g;
            lower.push_back({j, j, g});
            lower.push_back({std::max(i, j), std::min(i, j), -g});
        };
        // Every node reaches the reference, so the system is positive definite.
        for (int i = 0; i < n; ++i) stamp(i, i == 0 ? -1 : static_cast<int>(random() % static_cast<unsigned>(i)), conductance(random));
        for (int k = 0; k < edges; ++k) {
            const int i = static_cast<int>(random() % static_cast<unsigned>(n));
            const int j = static_cast<int>(random() % static_cast<unsigned>(n));
            if (i != j) stamp(i, j, conductance(random));
        }
        Eigen::VectorXd b = Eigen::VectorXd::Random(n);
        Eigen::VectorXd x(n);
        ASSERT_TRUE(solver.solve(n, lower, b.data(), x.data())) << "round " << round;
        const Eigen::VectorXd reference = a.ldlt().solve(b);
        EXPECT_LE((x - reference).norm(), 1e-9 * (1 + reference.norm())) << "round " << round;
    }
}

// A system of the shape of the last one is solved by replaying its
// elimination; the answer must be the one a fresh elimination gives, to the
// last bit, whatever the values, and a system that is not positive definite
// must still be refused.
TEST(GraphLdlt, ASystemOfTheLastShapeGivesWhatAFreshEliminationGives) {
    std::mt19937 random(9);
    std::uniform_real_distribution<double> conductance(1e-3, 1e3);
    GraphLdlt kept;
    for (int round = 0; round < 40; ++round) {
        const int n = 2 + static_cast<int>(random() % 60);
        std::vector<std::pair<int, int>> edges;
        for (int i = 1; i < n; ++i) edges.push_back({i, static_cast<int>(random() % static_cast<unsigned>(i))});
        for (int k = 0; k < n; ++k) {
            const int i = static_cast<int>(random() % static_cast<unsigned>(n));
            const int j = static_cast<int>(random() % static_cast<unsigned>(n));
            if (i != j) edges.push_back({i, j});
        }
        for (int values = 0; values < 4; ++values) {
            std::vector<GraphLdlt::Entry> lower;
            lower.push_back({0, 0, conductance(random)});
            for (auto [i, j] : edges) {
                const double g = conductance(random);
                lower.push_back({i, i, g});
                lower.push_back({j, j, g});
                lower.push_back({std::max(i, j), std::min(i, j), -g});
            }
            Eigen::VectorXd b = Eigen::VectorXd::Random(n);
            Eigen::VectorXd again(n), fresh(n);
            GraphLdlt first;
            ASSERT_TRUE(kept.solve(n, lower, b.data(), again.data()));
            ASSERT_TRUE(first.solve(n, lower, b.data(), fresh.data()));
            for (int i = 0; i < n; ++i) ASSERT_EQ(again[i], fresh[i]) << "round " << round << " values " << values;
        }
        // The same shape with a negative conductance to the reference.
        std::vector<GraphLdlt::Entry> lower{{0, 0, -1.0}};
        for (auto [i, j] : edges) {
            lower.push_back({i, i, 1.0});
            lower.push_back({j, j, 1.0});
            lower.push_back({std::max(i, j), std::min(i, j), -1.0});
        }
        Eigen::VectorXd b = Eigen::VectorXd::Ones(n), x(n);
        GraphLdlt first;
        EXPECT_EQ(kept.solve(n, lower, b.data(), x.data()), first.solve(n, lower, b.data(), x.data())) << round;
    }
}

TEST(GraphLdlt, RefusesASystemThatIsNotPositiveDefinite) {
    GraphLdlt solver;
    // [[1, 2], [2, 1]] has a negative eigenvalue.
    const std::vector<GraphLdlt::Entry> lower{{0, 0, 1}, {1, 1, 1}, {1, 0, 2}};
    const double b[2] = {1, 1};
    double x[2];
    EXPECT_FALSE(solver.solve(2, lower, b, x));
    // A node with nothing on its diagonal.
    const std::vector<GraphLdlt::Entry> empty{{0, 0, 1}};
    EXPECT_FALSE(solver.solve(2, empty, b, x));
}

TEST(GraphLdlt, LeavesAHubOfManyNeighboursToTheGeneralFactorisation) {
    // A star: node 0 joined to every other node, each also to the reference.
    GraphLdlt solver;
    for (int leaves : {GraphLdlt::MAX_DEGREE, GraphLdlt::MAX_DEGREE + 1}) {
        std::vector<GraphLdlt::Entry> lower{{0, 0, 1}};
        for (int i = 1; i <= leaves; ++i) {
            lower.push_back({0, 0, 1});
            lower.push_back({i, i, 2});
            lower.push_back({i, 0, -1});
        }
        std::vector<double> b(static_cast<std::size_t>(leaves) + 1, 1.0), x(b.size());
        EXPECT_EQ(solver.solve(leaves + 1, lower, b.data(), x.data()), leaves <= GraphLdlt::MAX_DEGREE) << leaves;
    }
}

}  // namespace
}  // namespace vt
