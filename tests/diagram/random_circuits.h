// Seeded random circuits for the diagram builder's property runs: nests of
// series chains and parallel groups with a few strays, meshes, and knots of
// rheostats and change-over switches whose ports often sit on nodes of their
// own. The same seed always writes the same lab.
#pragma once

#include <random>
#include <string>

#include "builder_fixtures.h"

namespace vt::testing {

// Random circuits of resistors, lamps and switches (and, when asked, rheostats
// and change-over switches) as pupils build them.
class CircuitWriter {
public:
    CircuitWriter(unsigned seed, LabType lab, bool three_terminal)
        : random(seed), lab_(lab), three_terminal_(three_terminal) {}

    std::mt19937 random;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    std::string node(int n) { return "n" + std::to_string(n); }
    int new_node() { return nodes_++; }

    // One part between two nodes; now and then one end is left free.
    void part(const std::string& a, const std::string& b) {
        const bool free_end = pick(12) == 0;
        const std::string far = free_end ? std::string() : b;
        switch (pick(three_terminal_ ? 5 : 3)) {
            case 0: lab_.resistor("电阻" + std::to_string(++count_), a, far); break;
            case 1: lab_.lamp("电灯" + std::to_string(++count_), a, far); break;
            case 2: lab_.switch_("开关" + std::to_string(++count_), a, far, pick(2)); break;
            case 3: {
                // A rheostat: its slider on a third node, on one of its ends, or free.
                const int where = pick(4);
                const std::string slider = where == 0 ? a : where == 1 ? std::string() : node(pick(nodes_));
                lab_.rheostat("变阻器" + std::to_string(++count_), a, slider, far);
                break;
            }
            default:
                lab_.change_over("双掷开关" + std::to_string(++count_), a, node(pick(nodes_)), far);
        }
    }

    // A nest of series chains and parallel groups between a and b, as pupils build them.
    void nest(int a, int b, int depth) {
        const int choice = depth <= 0 ? 0 : pick(3);
        if (choice == 0) {
            part(node(a), node(b));
        } else if (choice == 1) {
            const int m = new_node();
            nest(a, m, depth - 1);
            nest(m, b, depth - 1);
        } else {
            nest(a, b, depth - 1);
            nest(a, b, depth - 1);
        }
    }

    DiagramLab& build_nested() {
        nodes_ = 2;
        lab_.source(node(0), node(1));
        nest(0, 1, 1 + pick(4));
        for (int k = pick(3); k > 0; --k) part(node(pick(nodes_)), node(pick(nodes_)));  // a few strays
        return lab_;
    }

    DiagramLab& build_mesh() {
        nodes_ = 2 + pick(6);
        lab_.source(node(0), node(1));
        for (int k = 1 + pick(12); k > 0; --k) part(node(pick(nodes_)), node(pick(nodes_)));
        return lab_;
    }

private:
    DiagramLab lab_;
    bool three_terminal_;
    int nodes_ = 2;
    int count_ = 0;
};

// Random circuits around one to three rheostats and change-over switches:
// their ports often on nodes of their own, so that elements hang on them
// alone, and the nodes shared at random. On the schematic board a node that
// only one terminal reaches is a junction of its own; on the apparatus lab it
// is a terminal left unwired.
class RandomCircuit {
public:
    explicit RandomCircuit(unsigned seed, LabType lab = LabType::Apparatus) : random_(seed), lab_(lab) {}

    // Two or three elements over a few shared nodes; each port sits on one of
    // them directly or through an element that hangs on it alone.
    DiagramLab& build_knot() {
        lab_.source(node(0), node(1));
        const int shared = 2 + pick(4);
        nodes_ = shared;
        auto port = [&]() -> std::string {
            const std::string target = node(pick(shared));
            if (pick(2) == 0) return target;
            const std::string own = node(nodes_++);
            add_two(own, target);
            return own;
        };
        const int three = 2 + (pick(4) == 0 ? 1 : 0);
        for (int i = 0; i < three; ++i) {
            const std::string a = port(), b = port(), c = port();
            if (pick(2) == 0)
                lab_.rheostat("变阻器" + std::to_string(++count_), a, b, c);
            else
                lab_.change_over("双掷开关" + std::to_string(++count_), a, b, c);
        }
        for (int k = pick(3); k > 0; --k) add_two(node(pick(shared)), node(pick(shared)));
        return lab_;
    }

    DiagramLab& build() {
        lab_.source(node(0), node(1));
        nodes_ = 2;
        const int three = 1 + pick(3);
        const int two = 1 + pick(7);
        for (int i = 0; i < three; ++i) {
            const std::string a = place(), b = place(), c = place();
            if (pick(2) == 0)
                lab_.rheostat("变阻器" + std::to_string(++count_), a, b, c);
            else
                lab_.change_over("双掷开关" + std::to_string(++count_), a, b, c);
        }
        for (int i = 0; i < two; ++i) {
            const std::string a = place(), b = place();
            add_two(a, b);
        }
        return lab_;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    void add_two(const std::string& a, const std::string& b) {
        switch (pick(4)) {
            case 0: lab_.lamp("电灯" + std::to_string(++count_), a, b); break;
            case 1: lab_.switch_("开关" + std::to_string(++count_), a, b, pick(2)); break;
            default: lab_.resistor("电阻" + std::to_string(++count_), a, b);
        }
    }

    std::string node(int n) { return "n" + std::to_string(n); }
    // A node for one terminal: now and then a new one, so that ports hang
    // alone on an element; rarely none at all.
    std::string place() {
        const int r = pick(20);
        if (r == 0) return {};
        if (r < 8) return node(nodes_++);
        return node(pick(nodes_));
    }

    std::mt19937 random_;
    DiagramLab lab_;
    int nodes_ = 2;
    int count_ = 0;
};

}  // namespace vt::testing
