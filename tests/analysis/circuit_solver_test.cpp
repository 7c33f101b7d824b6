// The nodal solver on its own: exact links, their currents, shorts, floating
// parts and the convergence of the nonlinear elements.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/circuit_solver.h"
#include "analysis/graph_ldlt.h"
#include "core/model.h"

namespace vt {
namespace {

CircuitElement resistor(int a, int b, double ohms) {
    CircuitElement e;
    e.a = a;
    e.b = b;
    e.conductance = 1.0 / ohms;
    return e;
}

CircuitLink link(CircuitLink::Level level, int a, int b, double emf = 0) {
    return {level, a, b, emf};
}

TEST(CircuitSolver, DividerWithAnIdealSupplyAndAnIdealAmmeter) {
    // 1 --R10-- 2 --A-- 3 --R20-- 0, supply 6 V from 1 to 0.
    Circuit c;
    c.node_count = 4;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 6), link(CircuitLink::Level::Ammeter, 2, 3)};
    c.elements = {resistor(1, 2, 10), resistor(3, 0, 20)};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    EXPECT_TRUE(s.converged);
    EXPECT_DOUBLE_EQ(s.potential[0], 0);
    EXPECT_DOUBLE_EQ(s.potential[1], 6);
    EXPECT_NEAR(s.potential[2], 4, 1e-12);
    EXPECT_NEAR(s.link_current[1], 0.2, 1e-12);   // through the ammeter, 2 → 3
    EXPECT_NEAR(s.link_current[0], -0.2, 1e-12);  // through the supply, + → −: it delivers
}

TEST(CircuitSolver, LoopsOfLinksShareAndWiresBypassMeters) {
    // Two ideal ammeters side by side carry half each; an ammeter that a
    // conductor bridges carries nothing.
    Circuit c;
    c.node_count = 5;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 10),
               link(CircuitLink::Level::Ammeter, 1, 2), link(CircuitLink::Level::Ammeter, 1, 2),
               link(CircuitLink::Level::Ammeter, 3, 4), link(CircuitLink::Level::Conductor, 3, 4)};
    c.elements = {resistor(2, 3, 5), resistor(4, 0, 5)};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    EXPECT_NEAR(s.link_current[1], 0.5, 1e-12);
    EXPECT_NEAR(s.link_current[2], 0.5, 1e-12);
    EXPECT_NEAR(s.link_current[3], 0.0, 1e-12);
    EXPECT_NEAR(s.link_current[4], 1.0, 1e-12);
}

TEST(CircuitSolver, ShortedIdealSupplyGivesUnboundedLinkCurrents) {
    // Supply 1→0 shorted through an ammeter 1→2 and a conductor 2→0; a resistor
    // across the supply carries nothing.
    Circuit c;
    c.node_count = 3;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 3), link(CircuitLink::Level::Ammeter, 1, 2),
               link(CircuitLink::Level::Conductor, 2, 0)};
    c.elements = {resistor(1, 0, 10)};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    EXPECT_TRUE(s.link_conflict[0]);
    EXPECT_EQ(s.link_current[0], -INFINITE_READING);
    EXPECT_EQ(s.link_current[1], INFINITE_READING);
    EXPECT_EQ(s.link_current[2], INFINITE_READING);
    EXPECT_EQ(s.element_current[0], 0.0);
}

TEST(CircuitSolver, FloatingPartsAndOpenEndsStaySolvable) {
    // A loop without a supply, a resistor hanging from the supply, and a node
    // joined to nothing: no singular system, no voltage between islands.
    Circuit c;
    c.node_count = 7;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 5)};
    c.elements = {resistor(1, 2, 10), resistor(3, 4, 1), resistor(4, 3, 2)};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    EXPECT_TRUE(s.converged);
    EXPECT_DOUBLE_EQ(s.voltage(2, 0), 5);  // the open end takes the supply's potential
    EXPECT_DOUBLE_EQ(s.element_current[0], 0);
    EXPECT_DOUBLE_EQ(s.voltage(3, 1), 0);  // different islands
    EXPECT_DOUBLE_EQ(s.voltage(6, 5), 0);
    EXPECT_NE(s.island[3], s.island[1]);
}

CircuitElement diode(int anode, int cathode) {
    CircuitElement d;
    d.kind = CircuitElement::Kind::Diode;
    d.a = anode, d.b = cathode, d.forward_drop = 1.8, d.on_resistance = 10;
    return d;
}

// What lies on no closed path through a supply carries exactly no current,
// and every node beyond it has exactly the potential of the node it hangs
// on, next to conductances of any size.
TEST(CircuitSolver, NodesOffTheDrivenPathsTakeThePotentialTheyHangOn) {
    // 1000 V ideal supply 1 → 0 with a load; a diode from 1 to 2, then
    // 1e-5 Ω to 3, an ammeter link 3 → 4, 1 MΩ to 5; a second loop 10-6-7
    // with a supply of its own, joined to the first only by 1 Ω from 6 to
    // 1; a 1e-7 S leak from 5 to 8 in a loop of its own with 9.
    Circuit c;
    c.node_count = 11;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 1000), link(CircuitLink::Level::Ammeter, 3, 4)};
    CircuitElement second;
    second.a = 7, second.b = 10, second.conductance = 2, second.emf = 3;
    c.elements = {resistor(1, 0, 10),  diode(1, 2),         resistor(2, 3, 1e-5),  resistor(4, 5, 1e6),
                  second,              resistor(7, 6, 0.5), resistor(6, 10, 0.25), resistor(6, 1, 1),
                  resistor(5, 8, 1e7), resistor(8, 9, 3),   resistor(9, 5, 1e-6)};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    ASSERT_TRUE(s.converged);
    EXPECT_EQ(s.potential[0], 0);
    EXPECT_EQ(s.potential[1], 1000);
    for (int node : {2, 3, 4, 5, 8, 9}) EXPECT_EQ(s.potential[static_cast<std::size_t>(node)], 1000) << node;
    for (std::size_t k : {1u, 2u, 3u, 7u, 8u, 9u, 10u}) {
        EXPECT_EQ(s.element_current[k], 0) << k;
        EXPECT_FALSE(s.element_driven[k]) << k;
    }
    EXPECT_EQ(s.link_current[1], 0);
    // The second loop is solved on its own: 3 V over 0.5 Ω + 0.5 Ω + 0.25 Ω.
    EXPECT_TRUE(s.element_driven[4]);
    EXPECT_NEAR(s.element_current[6], 2.4, 1e-12);
    EXPECT_NEAR(s.voltage(6, 10), 0.6, 1e-12);
    EXPECT_EQ(s.potential[6], 1000);
    EXPECT_NEAR(s.element_current[0], 100, 1e-12);
}

TEST(CircuitSolver, MeasuringCurrentOnlyDrivesThePathBetweenItsEnds) {
    // 1 A fed in at 1 and taken out at 3 through 1-2-3; a branch hangs on 2.
    Circuit c;
    c.node_count = 5;
    c.elements = {resistor(1, 2, 4), resistor(2, 3, 6), resistor(2, 4, 1e-9)};
    c.injections = {{1, 1.0}, {3, -1.0}};
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    EXPECT_NEAR(s.voltage(1, 3), 10, 1e-12);
    EXPECT_EQ(s.potential[4], s.potential[2]);
    EXPECT_EQ(s.element_current[2], 0);
    EXPECT_NE(s.island[0], s.island[1]);
}

// Thousands of looped links: the current divides over a ring of ideal
// ammeters by the lengths of its two arcs, and a ring without a supply
// carries nothing.
TEST(CircuitSolver, LargeLoopsOfLinks) {
    const int ring = 3000, exit_at = 1000;
    Circuit c;
    // Node 0 supply −, 1 supply +, 2 ring entry; ring positions 1 .. ring − 1
    // are new nodes except position exit_at, which is node 0.
    c.node_count = 3;
    std::vector<int> at{2};
    for (int i = 1; i < ring; ++i) at.push_back(i == exit_at ? 0 : c.node_count++);
    c.links.push_back(link(CircuitLink::Level::IdealSource, 1, 0, 10));
    for (int i = 0; i < ring; ++i)
        c.links.push_back(link(CircuitLink::Level::Ammeter, at[static_cast<std::size_t>(i)],
                               at[static_cast<std::size_t>((i + 1) % ring)]));
    c.elements = {resistor(1, 2, 1)};
    // A ring of switches of its own, without a supply.
    const int lone = c.node_count;
    for (int i = 0; i < ring; ++i)
        c.links.push_back(link(CircuitLink::Level::Conductor, lone + i, lone + (i + 1) % ring));
    c.node_count += ring;
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    ASSERT_TRUE(s.converged);
    for (int i = 0; i < ring; ++i) {
        const double expected = i < exit_at ? 10.0 * (ring - exit_at) / ring : -10.0 * exit_at / ring;
        ASSERT_NEAR(s.link_current[static_cast<std::size_t>(1 + i)], expected, 1e-9) << i;
        ASSERT_EQ(s.link_current[static_cast<std::size_t>(1 + ring + i)], 0) << i;
    }
}

// A fan: the supply feeds a hub through 1 Ω, and 2000 paths of 1 Ω + 3 Ω
// lead back from the hub, far more neighbours than the graph elimination
// takes on, so the general factorisation solves it.
TEST(CircuitSolver, FanOfManyPaths) {
    const int paths = 2000;
    Circuit c;
    c.node_count = 3 + paths;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 10)};
    c.elements = {resistor(1, 2, 1)};
    for (int k = 0; k < paths; ++k) {
        c.elements.push_back(resistor(2, 3 + k, 1));
        c.elements.push_back(resistor(3 + k, 0, 3));
    }
    CircuitSolver solver;
    const CircuitSolution& s = solver.solve(c);
    ASSERT_TRUE(s.converged);
    const double total = 10 / (1 + 4.0 / paths);
    EXPECT_NEAR(s.element_current[0], total, 1e-9);
    for (int k = 0; k < paths; ++k)
        ASSERT_NEAR(s.element_current[static_cast<std::size_t>(1 + 2 * k)], total / paths, 1e-12) << k;
}

TEST(CircuitSolver, DiodeConductsAboveItsDropAndBlocksBackwards) {
    for (double emf : {6.0, -6.0, 1.0}) {
        Circuit c;
        c.node_count = 3;
        c.links = {link(CircuitLink::Level::IdealSource, 1, 0, emf)};
        CircuitElement d;
        d.kind = CircuitElement::Kind::Diode;
        d.a = 2, d.b = 0, d.forward_drop = 1.8, d.on_resistance = 10;
        c.elements = {resistor(1, 2, 100), d};
        CircuitSolver solver;
        const CircuitSolution& s = solver.solve(c);
        ASSERT_TRUE(s.converged) << emf;
        const double expected = emf > 1.8 ? (emf - 1.8) / 110 : 0.0;
        EXPECT_NEAR(s.element_current[1], expected, 1e-10) << emf;
        EXPECT_NEAR(s.element_current[0], s.element_current[1], 1e-15) << emf;
    }
}

TEST(CircuitSolver, VariableLampFollowsItsLaw) {
    // R(I) = 2 + (2.5/0.3 − 2)(I/0.3)²: at 2.5 V exactly 0.3 A.
    Circuit c;
    c.node_count = 2;
    c.links = {link(CircuitLink::Level::IdealSource, 1, 0, 2.5)};
    CircuitElement lamp;
    lamp.kind = CircuitElement::Kind::VariableLamp;
    lamp.a = 1, lamp.b = 0, lamp.cold_resistance = 2;
    lamp.heating = (2.5 / 0.3 - 2) / (0.3 * 0.3);
    c.elements = {lamp};
    CircuitSolver solver;
    EXPECT_NEAR(solver.solve(c).element_current[0], 0.3, 1e-12);
}

// Random networks of resistors, diodes and variable lamps fed by supplies:
// every solve converges within the step limit and meets Kirchhoff's current law.
TEST(CircuitSolver, NonlinearNetworksConverge) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int worst = 0;
    for (int round = 0; round < 200; ++round) {
        Circuit c;
        c.node_count = 3 + static_cast<int>(random() % 12);
        auto node = [&] { return static_cast<int>(random() % static_cast<unsigned>(c.node_count)); };
        c.links.push_back(link(CircuitLink::Level::IdealSource, 1, 0, 1 + 11 * unit(random)));
        CircuitElement src;
        src.a = node(), src.b = node(), src.conductance = 1.0 / (0.1 + unit(random)), src.emf = 9 * unit(random);
        c.elements.push_back(src);
        const int parts = 3 + static_cast<int>(random() % 25);
        for (int k = 0; k < parts; ++k) {
            CircuitElement e;
            e.a = node();
            e.b = node();
            const double pick = unit(random);
            if (pick < 0.3) {
                e.kind = CircuitElement::Kind::Diode;
                e.forward_drop = 1.8 + unit(random);
                e.on_resistance = 10;
            } else if (pick < 0.5) {
                e.kind = CircuitElement::Kind::VariableLamp;
                e.cold_resistance = 0.5 + 3 * unit(random);
                e.heating = 100 * unit(random);
            } else {
                e.conductance = 1.0 / (1 + 100 * unit(random));
            }
            c.elements.push_back(e);
        }
        CircuitSolver solver;
        const CircuitSolution& s = solver.solve(c);
        ASSERT_TRUE(s.converged) << "round " << round;
        worst = std::max(worst, s.iterations);
        std::vector<double> net(static_cast<std::size_t>(c.node_count), 0.0);
        double largest = 1e-12;
        for (std::size_t k = 0; k < c.elements.size(); ++k) {
            net[static_cast<std::size_t>(c.elements[k].a)] += s.element_current[k];
            net[static_cast<std::size_t>(c.elements[k].b)] -= s.element_current[k];
            largest = std::max(largest, std::fabs(s.element_current[k]));
        }
        for (std::size_t k = 0; k < c.links.size(); ++k) {
            if (s.link_conflict[k]) continue;
            net[static_cast<std::size_t>(c.links[k].a)] += s.link_current[k];
            net[static_cast<std::size_t>(c.links[k].b)] -= s.link_current[k];
        }
        // Rounding leaves about 1e-15 A where conductances of 1 S meet node
        // potentials of volts, even when every current is nearly zero.
        for (double residual : net) EXPECT_LE(std::fabs(residual), 1e-9 * largest + 1e-13) << "round " << round;
    }
    EXPECT_LT(worst, CircuitSolver::MAX_ITERATIONS);
}

// A solver keeps what it found about the shape of the last circuit (its
// driven blocks, parts and unknowns) while only values change. Whatever
// came before, every solve must give exactly what a fresh solver gives:
// after edits of values only, after edits that switch a supply on or off or
// make two ideal supplies disagree, and after a different circuit.
TEST(CircuitSolver, SolvingAfterAnEditGivesWhatAFreshSolverGives) {
    std::mt19937 random(11);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto make = [&](int nodes) {
        Circuit c;
        c.node_count = nodes;
        for (int k = 0; k < nodes + 4; ++k) {
            CircuitElement e = resistor(pick(nodes), pick(nodes), 1 + pick(200));
            if (k % 7 == 3) {
                e.kind = CircuitElement::Kind::Diode;
                e.forward_drop = 0.7;
                e.on_resistance = 2;
            } else if (k % 5 == 1) {
                e.emf = 1 + pick(12);
            }
            c.elements.push_back(e);
        }
        c.links.push_back(link(CircuitLink::Level::IdealSource, 1, 0, 9));
        // An ideal supply of 0 V across a wire agrees with it; given a voltage it cannot.
        c.links.push_back(link(CircuitLink::Level::Conductor, 3, 2));
        c.links.push_back(link(CircuitLink::Level::IdealSource, 3, 2, 0));
        c.links.push_back(link(CircuitLink::Level::Ammeter, pick(nodes), pick(nodes)));
        c.links.push_back(link(CircuitLink::Level::Conductor, pick(nodes), pick(nodes)));
        if (nodes > 6) c.injections = {{2, 0.25}, {5, -0.25}};
        return c;
    };
    auto expect_same = [](const CircuitSolution& a, const CircuitSolution& b, const std::string& what) {
        EXPECT_EQ(a.potential, b.potential) << what;
        EXPECT_EQ(a.island, b.island) << what;
        EXPECT_EQ(a.element_current, b.element_current) << what;
        EXPECT_EQ(a.element_driven, b.element_driven) << what;
        EXPECT_EQ(a.link_current, b.link_current) << what;
        EXPECT_EQ(a.link_conflict, b.link_conflict) << what;
        EXPECT_EQ(a.converged, b.converged) << what;
        EXPECT_EQ(a.iterations, b.iterations) << what;
    };
    CircuitSolver kept;
    for (int round = 0; round < 30; ++round) {
        Circuit c = make(4 + round % 9);
        for (int edit = 0; edit < 6; ++edit) {
            const std::string what = "round " + std::to_string(round) + " edit " + std::to_string(edit);
            if (edit == 1) c.elements[0].conductance *= 3;             // values only
            if (edit == 2) c.elements[1].emf = c.elements[1].emf == 0 ? 5 : 0;  // a supply on or off
            if (edit == 3) c.links[2].emf = 4;                           // the ideal supply disagrees
            if (edit == 4) c.links[2].emf = 0;                           // and agrees again
            if (edit == 5 && !c.injections.empty()) c.injections[0].second = 0.5, c.injections[1].second = -0.5;
            const CircuitSolution& again = kept.solve(c);
            CircuitSolver fresh;
            expect_same(again, fresh.solve(c), what);
        }
    }
}

// The same for edits of every sort, one after another on one solver, each
// result compared bit for bit with a fresh solver's (the kept path must do
// the same arithmetic, not merely come close): values, supplies switched on
// and off, ends moved to other nodes, links changing level, branches added
// and taken away, an ideal supply coming to disagree with a loop, loops of
// links, hubs too wide for the graph elimination, and whole other circuits in
// between.
TEST(CircuitSolver, EveryEditGivesBitForBitWhatAFreshSolverGives) {
    std::mt19937 random(23);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % static_cast<unsigned>(n)); };
    auto element = [&](int nodes) {
        CircuitElement e;
        e.a = static_cast<int>(pick(static_cast<std::size_t>(nodes)));
        e.b = static_cast<int>(pick(static_cast<std::size_t>(nodes)));
        const double sort = unit(random);
        if (sort < 0.15) {
            e.kind = CircuitElement::Kind::Diode;
            e.forward_drop = 0.5 + unit(random);
            e.on_resistance = 1 + 10 * unit(random);
        } else if (sort < 0.25) {
            e.kind = CircuitElement::Kind::VariableLamp;
            e.cold_resistance = 0.5 + 3 * unit(random);
            e.heating = 50 * unit(random);
        } else {
            e.conductance = 1.0 / (0.5 + 200 * unit(random));
            if (sort < 0.4) e.emf = 1 + 11 * unit(random);
        }
        return e;
    };
    auto level = [&] { return static_cast<CircuitLink::Level>(1 + pick(3)); };
    auto circuit = [&](int nodes) {
        Circuit c;
        c.node_count = nodes;
        for (int k = 0; k < nodes + 3; ++k) c.elements.push_back(element(nodes));
        c.links.push_back(link(CircuitLink::Level::IdealSource, 1, 0, 6));
        for (int k = 0; k < 3; ++k)
            c.links.push_back(link(level(), static_cast<int>(pick(static_cast<std::size_t>(nodes))),
                                   static_cast<int>(pick(static_cast<std::size_t>(nodes))), 2));
        // A loop of two ammeters side by side.
        c.links.push_back(link(CircuitLink::Level::Ammeter, 2, 3));
        c.links.push_back(link(CircuitLink::Level::Ammeter, 2, 3));
        if (nodes > 5 && pick(2) == 0) c.injections = {{4, 0.125}, {5, -0.125}};
        return c;
    };
    // A hub with more neighbours than the graph elimination takes.
    auto fan = [&] {
        Circuit c;
        c.node_count = GraphLdlt::MAX_DEGREE + 10;
        CircuitElement supply = resistor(1, 0, 0.5);
        supply.emf = 5;
        c.elements.push_back(supply);
        c.links.push_back(link(CircuitLink::Level::Ammeter, 0, 0));
        for (int k = 2; k < c.node_count; ++k) {
            c.elements.push_back(resistor(1, k, 1 + k));
            c.elements.push_back(resistor(k, 0, 2 + k));
        }
        return c;
    };
    const std::vector<std::function<void(Circuit&)>> edits = {
        // Values only.
        [&](Circuit& c) { c.elements[pick(c.elements.size())].conductance *= 1.5; },
        [&](Circuit& c) {
            CircuitElement& e = c.elements[pick(c.elements.size())];
            if (e.emf != 0) e.emf = 1 + 11 * unit(random);
            e.forward_drop = 0.5 + unit(random);
            e.heating = 50 * unit(random);
        },
        [&](Circuit& c) {
            for (CircuitLink& l : c.links)
                if (l.level == CircuitLink::Level::IdealSource && l.emf != 0) l.emf = 1 + 11 * unit(random);
        },
        [&](Circuit& c) {
            for (auto& [node, amps] : c.injections) amps = amps > 0 ? 0.5 : -0.5;
        },
        // The current fed in somewhere else, or not at all.
        [&](Circuit& c) {
            if (c.injections.empty()) return;
            const int to = static_cast<int>(pick(static_cast<std::size_t>(c.node_count)));
            if (to != c.injections[1].first) c.injections[0].first = to;
        },
        [&](Circuit& c) {
            for (auto& [node, amps] : c.injections) amps = amps == 0 ? (&node == &c.injections[0].first ? 0.25 : -0.25) : 0;
        },
        // A supply switched on or off.
        [&](Circuit& c) {
            CircuitElement& e = c.elements[pick(c.elements.size())];
            if (e.kind == CircuitElement::Kind::Linear) e.emf = e.emf == 0 ? 3 : 0;
        },
        // An end moved to another node.
        [&](Circuit& c) { c.elements[pick(c.elements.size())].b = static_cast<int>(pick(static_cast<std::size_t>(c.node_count))); },
        [&](Circuit& c) { c.links[pick(c.links.size())].a = static_cast<int>(pick(static_cast<std::size_t>(c.node_count))); },
        // A link changing level.
        [&](Circuit& c) { c.links[pick(c.links.size())].level = level(); },
        // A switch closed and opened: a link added or taken away.
        [&](Circuit& c) {
            c.links.push_back(link(CircuitLink::Level::Conductor, static_cast<int>(pick(static_cast<std::size_t>(c.node_count))),
                                   static_cast<int>(pick(static_cast<std::size_t>(c.node_count)))));
        },
        [&](Circuit& c) {
            if (c.links.size() > 1) c.links.erase(c.links.begin() + static_cast<std::ptrdiff_t>(pick(c.links.size())));
        },
        // A part placed or removed.
        [&](Circuit& c) { c.elements.push_back(element(c.node_count)); },
        [&](Circuit& c) {
            if (c.elements.size() > 1) c.elements.erase(c.elements.begin() + static_cast<std::ptrdiff_t>(pick(c.elements.size())));
        },
        // An ideal supply across a wire: agrees at 0 V, cannot at any other.
        [&](Circuit& c) {
            c.links.push_back(link(CircuitLink::Level::Conductor, 2, 4));
            c.links.push_back(link(CircuitLink::Level::IdealSource, 2, 4, 0));
        },
        [&](Circuit& c) {
            for (CircuitLink& l : c.links)
                if (l.level == CircuitLink::Level::IdealSource && l.a == 2 && l.b == 4) l.emf = l.emf == 0 ? 1.5 : 0;
        },
    };
    auto same_bits = [](const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (std::bit_cast<std::uint64_t>(a[k]) != std::bit_cast<std::uint64_t>(b[k])) return false;
        return true;
    };
    CircuitSolver kept;
    Circuit other = circuit(9);
    int steps = 0;
    for (int round = 0; round < 40; ++round) {
        Circuit c = round % 10 == 9 ? fan() : circuit(6 + round % 7);
        for (int edit = 0; edit < 25; ++edit, ++steps) {
            const std::string what = "round " + std::to_string(round) + " edit " + std::to_string(edit);
            if (edit > 0) edits[pick(edits.size())](c);
            // Now and then another circuit in between, as when two labs are solved in turn.
            if (edit % 8 == 7) kept.solve(other);
            const CircuitSolution& again = kept.solve(c);
            CircuitSolver fresh;
            const CircuitSolution& first = fresh.solve(c);
            EXPECT_TRUE(same_bits(again.potential, first.potential)) << what;
            EXPECT_EQ(again.island, first.island) << what;
            EXPECT_TRUE(same_bits(again.element_current, first.element_current)) << what;
            EXPECT_EQ(again.element_driven, first.element_driven) << what;
            EXPECT_TRUE(same_bits(again.link_current, first.link_current)) << what;
            EXPECT_EQ(again.link_conflict, first.link_conflict) << what;
            EXPECT_EQ(again.converged, first.converged) << what;
            EXPECT_EQ(again.iterations, first.iterations) << what;
        }
    }
}

}  // namespace
}  // namespace vt
