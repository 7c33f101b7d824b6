// The nodal solver behind the apparatus lab: a DC operating point of a circuit
// of two-terminal branches between numbered nodes.
//
// Branches come in two sorts:
// - elements, which carry a current that follows from their voltage: linear
//   (a conductance, with an EMF for a supply that has an internal resistance),
//   the light-emitting diode and the variable-resistance lamp;
// - links, which carry whatever current the rest of the circuit sends through
//   them: plain conductors (closed switches, 0 Ω parts), ideal ammeters and
//   ideal supplies (a fixed voltage, no internal resistance).
//
// Links are exact: their end nodes are merged (an ideal supply's with the
// supply's voltage between them) before anything is solved, so there are no
// tiny resistances standing in for zero. Their currents are found afterwards
// from the currents of the elements around them (Kirchhoff's current law on
// the tree the links form; where links form loops, such as two ideal ammeters
// side by side, the current divides evenly, as it would between equal meters).
// The three kinds of link are taken in the order conductor, ammeter, supply:
// an ammeter bridged by a wire reads nothing, as a real one would.
//
// Current only flows around closed paths through something that drives it:
// a supply (an element with an EMF, an ideal supply) or the current fed in
// from outside (injections). So only the biconnected blocks of the circuit
// graph that hold a supply or lie between the injection points are solved;
// every other element carries exactly no current and has exactly no voltage,
// and the nodes beyond it take the potential of the node it hangs on,
// exactly, whatever the conductances (no tiny leakage deciding a potential
// against huge conductances, where rounding would win).
//
// The elements are all passive and their current rises with their voltage,
// so the operating point is the minimum of a convex function of the node
// potentials (the sum of the elements' co-contents). It is found by Newton
// steps on that function with a backtracking line search: every step lowers
// it, so the iteration converges on every circuit; a circuit of linear
// elements takes exactly one step. Each connected part of the circuit gets a
// reference node of its own (a supply's negative node where it has one), so
// floating parts and open branches never make the system singular.
//
// An ideal supply whose two ends are already joined by links (a dead short,
// or two ideal supplies of different voltage side by side) cannot be
// satisfied: it is left out, marked `link_conflict`, and every link on the
// short path gets the current ±INFINITE_READING.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vt {

struct CircuitElement {
    enum class Kind : std::uint8_t { Linear, Diode, VariableLamp };
    Kind kind = Kind::Linear;
    int a = 0;  // the current is counted from node a through the element to node b
    int b = 0;
    // Linear: I = conductance · (V − emf), V = potential(a) − potential(b).
    double conductance = 0;
    double emf = 0;
    // Diode (a = anode): blocks below forward_drop, above it conducts as the drop
    // in series with on_resistance; a leakage conductance keeps every node defined.
    double forward_drop = 0;
    double on_resistance = 0;
    // Variable lamp: V = cold_resistance · I + heating · I³.
    double cold_resistance = 0;
    double heating = 0;
};

struct CircuitLink {
    enum class Level : std::uint8_t { Conductor = 1, Ammeter = 2, IdealSource = 3 };
    Level level = Level::Conductor;
    int a = 0;
    int b = 0;
    double emf = 0;  // IdealSource: potential(a) − potential(b) = emf
};

struct Circuit {
    int node_count = 0;
    std::vector<CircuitElement> elements;
    std::vector<CircuitLink> links;
    // Currents fed into nodes from outside the circuit (amperes into the node).
    // Over each connected part of the circuit they add up to zero.
    std::vector<std::pair<int, double>> injections;

    void clear() {
        node_count = 0;
        elements.clear();
        links.clear();
        injections.clear();
    }
};

// Leakage conductance of a blocking diode (siemens): 1 TΩ, the junction shunt
// circuit simulators also use. It carries less than 1e-11 A at 10 V.
inline constexpr double DIODE_LEAKAGE = 1e-12;

struct CircuitSolution {
    std::vector<double> potential;        // per node, volts
    std::vector<int> island;              // per node: nodes of one island are connected
    std::vector<double> element_current;  // per element, from a to b
    std::vector<char> element_driven;     // per element: on a closed path through a supply or
                                          // between injections; the others carry exactly 0
    std::vector<double> link_current;     // per link, from a to b; ±INFINITE_READING on a short
    std::vector<char> link_conflict;      // per link: an ideal supply that had to be left out
    bool converged = true;
    int iterations = 0;

    // Voltage between two nodes; 0 when they lie in different islands, whose
    // potentials have nothing to do with each other.
    double voltage(int a, int b) const {
        return island[static_cast<std::size_t>(a)] == island[static_cast<std::size_t>(b)]
                   ? potential[static_cast<std::size_t>(a)] - potential[static_cast<std::size_t>(b)]
                   : 0.0;
    }
};

// Solves circuits, keeping its work buffers between calls so that repeated
// solves of similar circuits allocate almost nothing.
class CircuitSolver {
public:
    CircuitSolver();
    ~CircuitSolver();
    CircuitSolver(const CircuitSolver&) = delete;
    CircuitSolver& operator=(const CircuitSolver&) = delete;

    // Most Newton steps before the solve gives up and reports converged = false.
    static constexpr int MAX_ITERATIONS = 100;

    const CircuitSolution& solve(const Circuit& circuit);

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace vt
