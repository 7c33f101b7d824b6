#include "analysis/apparatus_analysis.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/analysis_params.h"
#include "analysis/graph_blocks.h"
#include "analysis/terminals.h"
#include "analysis/union_find.h"
#include "catalogue/device_params.h"
#include "catalogue/kind_fields.h"

namespace vt {
namespace {

// ---- Kinds ----------------------------------------------------------------------------

// The analysis works on the catalogue's kinds; KindId::None stands for any
// kind that takes no part in the apparatus circuit.
using Kind = KindId;

inline bool same_text(std::string_view a, std::string_view b) { return same_short_text(a, b); }

using Marks = TerminalMarks;
const Marks& marks_of(Kind kind) { return terminal_marks(kind); }

// ---- Branches ---------------------------------------------------------------------------

struct Branch {
    enum class Type : std::uint8_t { Element, Link, Open };
    Type type = Type::Element;
    bool source = false;  // a supply
    int index = 0;  // into circuit.elements or circuit.links
    int a = 0;      // nodes
    int b = 0;
};


struct Work {
    CircuitSolver solver;
    CircuitSolver passive_solver;
    Circuit circuit;
    Circuit passive;

    std::vector<Kind> kinds;
    std::vector<int> slot_base;
    std::vector<int> slot_parent;
    std::vector<int> node_of_slot;
    std::vector<int> root_node;
    // Per component: the nodes of its first two terminals (the one node of
    // a part with one terminal twice).
    std::vector<int> up_node, down_node;

    // Branches of every component: component i owns branches [first[i], first[i + 1]).
    // A component makes at most one branch, a rheostat two: the lists (and
    // the circuit's) are made that long before they are filled again from
    // their start, then cut to what was made. As long as a lab keeps its
    // parts, that allocates and moves nothing.
    std::vector<int> first_branch;
    std::vector<Branch> branches;
    std::size_t branches_made = 0, elements_made = 0, links_made = 0;
    std::size_t most_branches = 0;
    // Whether the branches or which component owns which came out otherwise
    // than in the last solve; compared as they are written.
    bool branches_differ = true;
    // The branches of the ammeters that have a resistance, whose poles count
    // as joined when a shorted supply is looked for.
    std::vector<int> ammeter_branches;

    // Energised: biconnected blocks of the graph of nets and branches, found
    // for the branches' ends and supplies (kept below, as the graph of the
    // blocks found last).
    BlockFinder blocks;
    std::vector<int> branch_ends;
    std::vector<char> branch_is_source;
    std::vector<char> block_has_source;
    std::vector<int> block_size;
    std::vector<char> branch_live;  // per branch: in a block with a supply and another branch
    std::vector<char> component_live;  // per component: any of its branches live
    bool blocks_known = false;
    int blocks_nodes = 0;

    // Short detection.
    std::vector<int> short_parent;

    // The terminals of the wires' ends, resolved again only when the wiring
    // or the components change; while they do not, the nodes numbered from
    // them last time hold too.
    WireTerminals terminals;
    bool nodes_known = false;
    int node_count = 0;
    // Node potentials of the last solve (the nodes of node_of_slot).
    std::vector<double> last_node_potential;

    const CircuitSolution* solution = nullptr;  // of the last pass
    ApparatusSolveReport report;
};

Work& work() {
    static thread_local Work w;
    return w;
}


// ---- Building the circuit ---------------------------------------------------------------

// Node of component ci's slot s.
int node_at(const Work& w, int ci, int s) {
    return w.node_of_slot[static_cast<std::size_t>(w.slot_base[static_cast<std::size_t>(ci)] + s)];
}

// Writes the next branch over the one the last solve left in its place,
// noting whether it differs.
void put_branch(Work& w, Branch br) {
    assert(w.branches_made < w.branches.size());
    Branch& at = w.branches[w.branches_made++];
    w.branches_differ |= at.type != br.type || at.source != br.source || ((at.index ^ br.index) | (at.a ^ br.a) | (at.b ^ br.b)) != 0;
    at = br;
}

// A new element between a and b, its values left for the caller to set.
CircuitElement& add_element(Work& w, int a, int b, bool source = false) {
    const std::size_t index = w.elements_made++;
    put_branch(w, {Branch::Type::Element, source, static_cast<int>(index), a, b});
    CircuitElement& e = w.circuit.elements[index];
    e = CircuitElement{};
    e.a = a;
    e.b = b;
    return e;
}

void add_link(Work& w, CircuitLink::Level level, int a, int b, double emf = 0, bool source = false) {
    const std::size_t index = w.links_made++;
    put_branch(w, {Branch::Type::Link, source, static_cast<int>(index), a, b});
    w.circuit.links[index] = {level, a, b, emf};
}

void add_open(Work& w, int a, int b) {
    put_branch(w, {Branch::Type::Open, false, -1, a, b});
}

// A resistance between two nodes: a plain conductor at 0 Ω (within 1e-7).
void add_resistance(Work& w, int a, int b, double ohms) {
    if (ohms <= TOLERANCE) {
        add_link(w, CircuitLink::Level::Conductor, a, b);
        return;
    }
    add_element(w, a, b).conductance = 1.0 / ohms;
}

// A meter that carries current: an ideal one (0 Ω) is an ammeter link.
void add_current_meter(Work& w, int a, int b, double ohms) {
    if (ohms <= TOLERANCE) add_link(w, CircuitLink::Level::Ammeter, a, b);
    else add_resistance(w, a, b, ohms);
}

// A voltmeter: an ideal one (resistance 0) is an open branch.
void add_voltmeter(Work& w, int a, int b, double ohms) {
    if (ohms <= TOLERANCE) add_open(w, a, b);
    else add_resistance(w, a, b, ohms);
}

// What the solve takes of a component's numbers. A file or a slip can hold
// numbers no lab could (not a number, infinite, 1e308): a value that is not a
// number at all makes the part unsound, and it is left out of the circuit
// like a broken part; any other value is held to the catalogue's limits for
// its quantity. So every potential and current stays finite.
struct ValueReader {
    bool sound = true;
    double held(double v, double lo, double hi) {
        if (std::isnan(v)) {
            sound = false;
            return lo;
        }
        return std::clamp(v, lo, hi);
    }
    double resistance(double v) { return held(v, 0.0, device::RESISTANCE_MAX); }
    double voltage(double v) { return held(v, 0.0, device::RATED_VOLTAGE_MAX); }
    double current(double v) { return held(v, 0.0, device::RATED_CURRENT_MAX); }
};

// The elements an ammeter has just made from branch `first` on.
void note_ammeter(Work& w, std::size_t first) {
    for (std::size_t e = first; e < w.branches_made; ++e)
        if (w.branches[e].type == Branch::Type::Element) w.ammeter_branches.push_back(static_cast<int>(e));
}

void add_component_branches(Work& w, const Component& c, int ci) {
    const Kind kind = w.kinds[static_cast<std::size_t>(ci)];
    const int up = w.up_node[static_cast<std::size_t>(ci)];
    const int down = w.down_node[static_cast<std::size_t>(ci)];
    const std::size_t first = w.branches_made;
    ValueReader read;
    switch (kind) {
        case Kind::Supply: {
            const double emf = read.voltage(supply_emf(c));
            const double r = read.resistance(c.resistance);
            if (!read.sound) break;
            if (r > TOLERANCE) {
                CircuitElement& e = add_element(w, up, down, true);
                e.conductance = 1.0 / r;
                e.emf = emf;
            } else {
                add_link(w, CircuitLink::Level::IdealSource, up, down, emf, true);
            }
            break;
        }
        case Kind::Switch:
            if (switch_closed(c)) add_link(w, CircuitLink::Level::Conductor, up, down);
            break;
        case Kind::ChangeOver: {
            // Slots: 0 "左∧" left contact, 1 "左∨" pivot, 2 "右∨" right contact.
            const int pivot = node_at(w, ci, 1);
            if (lever_position(c) == LeverPosition::ClosedLeft) add_link(w, CircuitLink::Level::Conductor, pivot, node_at(w, ci, 0));
            if (lever_position(c) == LeverPosition::ClosedRight) add_link(w, CircuitLink::Level::Conductor, pivot, node_at(w, ci, 2));
            break;
        }
        case Kind::Lamp: {
            const double r = read.resistance(c.resistance);
            read.voltage(c.rated_voltage);  // its brightness
            if (!read.sound) break;
            if (lamp_shorted(c)) add_link(w, CircuitLink::Level::Conductor, up, down);
            else if (!lamp_open(c)) add_resistance(w, up, down, r);
            break;
        }
        case Kind::VariableLamp: {
            const double cold = read.resistance(c.resistance);
            const double rated_u = read.voltage(c.rated_voltage);
            const double rated_i = read.current(c.rated_current);
            if (!read.sound) break;
            if (lamp_shorted(c)) {
                add_link(w, CircuitLink::Level::Conductor, up, down);
            } else if (!lamp_open(c)) {
                CircuitElement& e = add_element(w, up, down);
                e.kind = CircuitElement::Kind::VariableLamp;
                // U = R0·I + k·I³, the catalogue's law. A cold resistance is needed
                // for the law to start from; a hot one below it would make the
                // lamp's resistance fall with current, which no filament does, and
                // a rated current of practically nothing gives no law at all: the
                // lamp then keeps its cold resistance.
                e.cold_resistance = std::max(cold, 1e-6);
                const double heating = device::variable_lamp_heating(e.cold_resistance, rated_u, rated_i);
                e.heating = std::isfinite(heating) ? std::max(0.0, heating) : 0.0;
            }
            break;
        }
        case Kind::Resistor: {
            const double r = read.resistance(c.resistance);
            if (!read.sound) break;
            if (resistor_fault(c) == ResistorFault::Shorted) add_link(w, CircuitLink::Level::Conductor, up, down);
            else if (resistor_fault(c) != ResistorFault::Open) add_resistance(w, up, down, r);
            break;
        }
        case Kind::ResistanceBox:
        case Kind::Motor:
        case Kind::Bell:
        case Kind::TestStand:
        case Kind::Flask: {
            const double r = read.resistance(c.resistance);
            if (read.sound) add_resistance(w, up, down, r);
            break;
        }
        case Kind::Rheostat: {
            // Slots: 0 "左∧", 1 "右∨" coil ends; 2 and 3 the bar, on the slider.
            const double r = read.resistance(c.resistance);
            if (!read.sound) break;
            const int slider = node_at(w, ci, 2);
            const int position = std::clamp(slider_position(c), 0, 100);
            add_resistance(w, node_at(w, ci, 0), slider, device::rheostat_left_part(r, position));
            add_resistance(w, slider, node_at(w, ci, 1), device::rheostat_right_part(r, position));
            break;
        }
        case Kind::Galvanometer:
        case Kind::SingleAmmeter: {
            const double r = read.resistance(c.resistance);
            if (read.sound) add_current_meter(w, up, down, r);
            if (kind == Kind::SingleAmmeter) note_ammeter(w, first);
            break;
        }
        case Kind::DualAmmeter: {
            const double r = read.resistance(c.resistance);
            if (read.sound) add_current_meter(w, up, down, device::dual_ammeter_resistance(r, meter_range_code(c)));
            note_ammeter(w, first);
            break;
        }
        case Kind::SingleVoltmeter: {
            const double r = read.resistance(c.resistance);
            if (read.sound) add_voltmeter(w, up, down, r);
            break;
        }
        case Kind::DualVoltmeter: {
            const double r = read.resistance(c.resistance);
            if (read.sound) add_voltmeter(w, up, down, device::dual_voltmeter_resistance(r, meter_range_code(c)));
            break;
        }
        case Kind::Multimeter: {
            const int range = multimeter_range(c);
            if (device::multimeter_measures_voltage(range) || device::multimeter_measures_current(range))
                add_resistance(w, up, down, device::multimeter_resistance(range));
            if (device::multimeter_measures_current(range)) note_ammeter(w, first);
            break;
        }
        case Kind::Diode: {
            const double colour = read.held(diode_colour(c), 0, 2);
            if (!read.sound) break;
            CircuitElement& e = add_element(w, up, down);
            e.kind = CircuitElement::Kind::Diode;
            e.forward_drop = device::diode_forward_drop(static_cast<int>(std::lround(colour)));
            e.on_resistance = device::DIODE_ON_RESISTANCE;
            break;
        }
        case Kind::Post:
        default:  // Kind::None and the kinds of the other workbenches
            break;
    }
}

// Nets from the wires (a wire, a probe contact and the probes touching each
// other all join two terminals), the rheostat bar, then every component's branches.
void build_circuit(Work& w, const ApparatusLab& lab) {
    const std::vector<Component>& comps = lab.components;
    const int count = static_cast<int>(comps.size());
    // The same wiring means the same components in the same order, with the
    // same kinds: their terminals and nodes are those of the last solve.
    const bool same_wiring = w.terminals.update(comps, lab.wires);
    if (!same_wiring || !w.nodes_known) {
        w.kinds.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) w.kinds[static_cast<std::size_t>(i)] = comps[static_cast<std::size_t>(i)].kind;
        w.slot_base.resize(static_cast<std::size_t>(count) + 1);
        int slots = 0;
        for (int i = 0; i < count; ++i) {
            w.slot_base[static_cast<std::size_t>(i)] = slots;
            slots += marks_of(w.kinds[static_cast<std::size_t>(i)]).count;
        }
        w.slot_base[static_cast<std::size_t>(count)] = slots;
        w.most_branches = static_cast<std::size_t>(count);
        for (int i = 0; i < count; ++i)
            if (w.kinds[static_cast<std::size_t>(i)] == Kind::Rheostat) ++w.most_branches;

        w.slot_parent.resize(static_cast<std::size_t>(slots));
        std::iota(w.slot_parent.begin(), w.slot_parent.end(), 0);
        auto slot_of = [&](TerminalId id) {
            return id.valid() ? w.slot_base[static_cast<std::size_t>(id.component)] + id.mark : -1;
        };
        for (std::size_t i = 0; i < lab.wires.size(); ++i) {
            const int a = slot_of(w.terminals.start(i));
            const int b = slot_of(w.terminals.end(i));
            if (a >= 0 && b >= 0) unite(w.slot_parent, a, b);
        }
        for (int i = 0; i < count; ++i)
            if (w.kinds[static_cast<std::size_t>(i)] == Kind::Rheostat)
                unite(w.slot_parent, w.slot_base[static_cast<std::size_t>(i)] + 2,
                      w.slot_base[static_cast<std::size_t>(i)] + 3);

        w.node_of_slot.resize(static_cast<std::size_t>(slots));
        w.root_node.assign(static_cast<std::size_t>(slots), -1);
        int numbered = 0;
        for (int s = 0; s < slots; ++s) {
            int& node = w.root_node[static_cast<std::size_t>(find_root(w.slot_parent, s))];
            if (node < 0) node = numbered++;
            w.node_of_slot[static_cast<std::size_t>(s)] = node;
        }
        w.node_count = numbered;
        w.up_node.resize(static_cast<std::size_t>(count));
        w.down_node.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            w.up_node[static_cast<std::size_t>(i)] = node_at(w, i, 0);
            w.down_node[static_cast<std::size_t>(i)] =
                marks_of(w.kinds[static_cast<std::size_t>(i)]).count > 1 ? node_at(w, i, 1) : node_at(w, i, 0);
        }
        w.nodes_known = true;
    }
    const int nodes = w.node_count;

    w.circuit.node_count = nodes;
    w.circuit.injections.clear();
    const std::size_t last_branches = w.branches.size();
    w.branches_differ = w.first_branch.size() != static_cast<std::size_t>(count) + 1;
    w.branches.resize(w.most_branches);
    w.circuit.elements.resize(w.most_branches);
    w.circuit.links.resize(w.most_branches);
    w.branches_made = w.elements_made = w.links_made = 0;
    w.ammeter_branches.clear();
    w.first_branch.resize(static_cast<std::size_t>(count) + 1);
    int* const first = w.first_branch.data();
    int moved = 0;
    for (int i = 0; i < count; ++i) {
        moved |= first[i] ^ static_cast<int>(w.branches_made);
        first[i] = static_cast<int>(w.branches_made);
        add_component_branches(w, comps[static_cast<std::size_t>(i)], i);
    }
    moved |= first[count] ^ static_cast<int>(w.branches_made);
    first[count] = static_cast<int>(w.branches_made);
    w.branches_differ |= moved != 0 || w.branches_made != last_branches;
    w.branches.resize(w.branches_made);
    w.circuit.elements.resize(w.elements_made);
    w.circuit.links.resize(w.links_made);
}

// ---- Energised: a branch is energised when it lies on a closed path through a
// supply, that is in the same biconnected block of the circuit graph as one.

void find_energised_blocks(Work& w) {
    const int edges = static_cast<int>(w.branches.size());
    // The same branches between the same nodes, owned by the same components,
    // as after an edit of values only: the blocks found last time hold.
    if (w.blocks_known && w.circuit.node_count == w.blocks_nodes && !w.branches_differ) return;
    w.branch_ends.resize(static_cast<std::size_t>(2 * edges));
    w.branch_is_source.resize(static_cast<std::size_t>(edges));
    for (int e = 0; e < edges; ++e) {
        const Branch& br = w.branches[static_cast<std::size_t>(e)];
        w.branch_ends[static_cast<std::size_t>(2 * e)] = br.a;
        w.branch_ends[static_cast<std::size_t>(2 * e + 1)] = br.b;
        w.branch_is_source[static_cast<std::size_t>(e)] = static_cast<char>(br.source);
    }
    w.blocks.find(w.circuit.node_count, w.branch_ends);
    const std::vector<int>& block_of = w.blocks.block_of();
    w.block_has_source.assign(static_cast<std::size_t>(w.blocks.block_count()), 0);
    w.block_size.assign(static_cast<std::size_t>(w.blocks.block_count()), 0);
    for (int e = 0; e < edges; ++e) {
        const int block = block_of[static_cast<std::size_t>(e)];
        if (block < 0) continue;
        ++w.block_size[static_cast<std::size_t>(block)];
        if (w.branch_is_source[static_cast<std::size_t>(e)]) w.block_has_source[static_cast<std::size_t>(block)] = 1;
    }
    // A block of one branch is a branch on no closed path at all.
    w.branch_live.resize(static_cast<std::size_t>(edges));
    for (int e = 0; e < edges; ++e) {
        const int block = block_of[static_cast<std::size_t>(e)];
        w.branch_live[static_cast<std::size_t>(e)] = block >= 0 && w.block_has_source[static_cast<std::size_t>(block)] &&
                                                     w.block_size[static_cast<std::size_t>(block)] >= 2;
    }
    const std::size_t count = w.first_branch.size() - 1;
    w.component_live.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        for (int e = w.first_branch[i]; e < w.first_branch[i + 1]; ++e)
            if (w.branch_live[static_cast<std::size_t>(e)]) w.component_live[i] = 1;
    w.blocks_known = true;
    w.blocks_nodes = w.circuit.node_count;
}


// ---- Results ------------------------------------------------------------------------------

double branch_current(const CircuitSolution& sol, const Branch& br) {
    switch (br.type) {
        case Branch::Type::Element: return sol.element_current[static_cast<std::size_t>(br.index)];
        case Branch::Type::Link: return sol.link_current[static_cast<std::size_t>(br.index)];
        case Branch::Type::Open: break;
    }
    return 0.0;
}

// Resistance between the multimeter's probes as its ohm ranges show it: the
// network with every supply replaced by its internal resistance (an ideal
// supply by a plain connection); the meter's own battery drives the test
// current. Diodes block the meter's small test voltage; a variable lamp
// shows its cold resistance. INFINITE_READING when no path joins the probes.
double resistance_between_probes(Work& w, int meter) {
    Circuit& p = w.passive;
    p.clear();
    p.node_count = w.circuit.node_count;
    for (const CircuitLink& link : w.circuit.links) {
        CircuitLink copy = link;
        if (copy.level == CircuitLink::Level::IdealSource) copy.level = CircuitLink::Level::Conductor;
        copy.emf = 0;
        p.links.push_back(copy);
    }
    for (const CircuitElement& e : w.circuit.elements) {
        if (e.kind == CircuitElement::Kind::Diode) continue;
        CircuitElement copy = e;
        if (copy.kind == CircuitElement::Kind::VariableLamp) {
            copy.kind = CircuitElement::Kind::Linear;
            copy.conductance = 1.0 / e.cold_resistance;
        }
        copy.emf = 0;
        p.elements.push_back(copy);
    }
    const int red = node_at(w, meter, 0), black = node_at(w, meter, 1);
    p.injections = {{red, 1.0}, {black, -1.0}};
    const CircuitSolution& sol = w.passive_solver.solve(p);
    if (sol.island[static_cast<std::size_t>(red)] != sol.island[static_cast<std::size_t>(black)])
        return INFINITE_READING;
    return std::max(0.0, sol.potential[static_cast<std::size_t>(red)] - sol.potential[static_cast<std::size_t>(black)]);
}

// True when some other terminal shares the net of component ci's slot s.
bool slot_connected(const Work& w, int ci, int s, int slots) {
    const int node = node_at(w, ci, s);
    const int own = w.slot_base[static_cast<std::size_t>(ci)] + s;
    for (int k = 0; k < slots; ++k)
        if (k != own && w.node_of_slot[static_cast<std::size_t>(k)] == node) return true;
    return false;
}

struct PassResult {
    bool any_source = false;
    bool shorted = false;
    bool closed = false;
    bool converged = true;
    bool heating = false;  // a flask heats
    int iterations = 0;
    std::vector<int> burnt;  // lamps that burnt out in this pass
};

PassResult solve_pass(Work& w, ApparatusLab& lab) {
    PassResult result;
    build_circuit(w, lab);
    const CircuitSolution& sol = w.solver.solve(w.circuit);
    w.solution = &sol;
    result.converged = sol.converged;
    result.iterations = sol.iterations;
    find_energised_blocks(w);

    // Shorted supply: its poles joined by plain conductors and ammeters alone.
    const int nodes = w.circuit.node_count;
    w.short_parent.resize(static_cast<std::size_t>(nodes));
    std::iota(w.short_parent.begin(), w.short_parent.end(), 0);
    std::vector<Component>& comps = lab.components;
    const int count = static_cast<int>(comps.size());
    for (const CircuitLink& link : w.circuit.links)
        if (link.level != CircuitLink::Level::IdealSource) unite(w.short_parent, link.a, link.b);
    for (int e : w.ammeter_branches) {
        const Branch& br = w.branches[static_cast<std::size_t>(e)];
        unite(w.short_parent, br.a, br.b);
    }

    for (int i = 0; i < count; ++i) {
        Component& c = comps[static_cast<std::size_t>(i)];
        const Kind kind = w.kinds[static_cast<std::size_t>(i)];
        const int first = w.first_branch[static_cast<std::size_t>(i)];
        const int last = w.first_branch[static_cast<std::size_t>(i) + 1];
        bool energised = w.component_live[static_cast<std::size_t>(i)] != 0;

        const int up = w.up_node[static_cast<std::size_t>(i)];
        const int down = w.down_node[static_cast<std::size_t>(i)];
        double current = first < last ? branch_current(sol, w.branches[static_cast<std::size_t>(first)]) : 0.0;
        double voltage = sol.voltage(up, down);
        c.reading = INFINITE_READING;

        switch (kind) {
            case Kind::Supply: {
                result.any_source = true;
                const bool shorted = find_root(w.short_parent, up) == find_root(w.short_parent, down);
                if (shorted) {
                    result.shorted = true;
                    energised = true;
                }
                if (energised) result.closed = true;
                break;
            }
            case Kind::ChangeOver: {
                // Current from the pivot into the closed contact; across an open
                // lever, the voltage between the pivot and the contact it is nearer.
                const int pivot = node_at(w, i, 1);
                const int contact = node_at(w, i, lever_on_left(c) ? 0 : 2);
                voltage = sol.voltage(pivot, contact);
                break;
            }
            case Kind::Rheostat: {
                // The larger of the two coil currents (left to right), and the voltage
                // across the whole coil: an unused coil end carries the slider's potential,
                // so this is the voltage across the part in use.
                const double left = branch_current(sol, w.branches[static_cast<std::size_t>(first)]);
                const double right = branch_current(sol, w.branches[static_cast<std::size_t>(first) + 1]);
                current = std::fabs(left) >= std::fabs(right) ? left : right;
                voltage = sol.voltage(node_at(w, i, 0), node_at(w, i, 1));
                break;
            }
            case Kind::Lamp:
            case Kind::VariableLamp:
                if (lamp_shorted(c) || lamp_open(c)) break;
                if (!energised) {
                    set_lamp_level(c, LAMP_UNLIT);
                    break;
                }
                set_lamp_level(c, device::lamp_level(voltage, c.rated_voltage));
                if (lamp_open(c)) result.burnt.push_back(i);
                break;
            case Kind::Motor:
                set_motor_ticks_per_frame(c, energised ? device::motor_speed_class(current) : 0);
                set_motor_direction(c, device::motor_direction(current));
                break;
            case Kind::Bell:
                set_bell_ringing(c, energised && device::bell_rings(current));
                break;
            case Kind::Flask:
                if (std::fabs(current) > TOLERANCE) {
                    set_flask_heating(c, true);
                    result.heating = true;
                } else {
                    set_flask_heating(c, false);
                    set_liquid_column_top(c, 0);
                    set_flask_temperature(c, device::FLASK_START_TEMPERATURE);
                }
                break;
            case Kind::Diode:
                set_diode_lit_up(c, energised && device::diode_lit(current));
                break;
            case Kind::Multimeter:
                if (device::multimeter_measures_resistance(multimeter_range(c))) {
                    const int slots = w.slot_base[static_cast<std::size_t>(count)];
                    energised = slot_connected(w, i, 0, slots) && slot_connected(w, i, 1, slots);
                    if (energised) c.reading = resistance_between_probes(w, i);
                }
                break;
            case Kind::Post:
                energised = false;
                current = voltage = 0;
                break;
            default:
                break;
        }
        c.voltage = voltage;
        c.energised = energised;
        // A branch on no closed path through a supply carries no current; what
        // the solve left there is rounding. (The current is written on its
        // own: written beside the voltage, the two were copied as one pair
        // from the stack just after one of them was stored there, which the
        // processor cannot forward and stalls on, once for every part.)
        if (energised || kind == Kind::Supply) c.current = current;
        else c.current = 0;
    }
    return result;
}

}  // namespace


void analyse_apparatus_circuit(ApparatusLab& lab) {
    Work& w = work();
    lab.solve_busy = true;

    // A lamp that burns out opens its branch, which changes the rest of the
    // circuit: solve again until no further lamp burns (each round burns at
    // least one lamp, so this ends).
    std::vector<int> burnt;
    PassResult pass;
    w.report = {};
    for (;;) {
        pass = solve_pass(w, lab);
        ++w.report.passes;
        w.report.newton_iterations += pass.iterations;
        w.report.converged = w.report.converged && pass.converged;
        if (pass.burnt.empty()) break;
        for (int i : pass.burnt) set_lamp_level(lab.components[static_cast<std::size_t>(i)], LAMP_OPEN);
        burnt.insert(burnt.end(), pass.burnt.begin(), pass.burnt.end());
    }

    // Potentials of every node, kept for last_apparatus_terminal_potential.
    w.last_node_potential = w.solution->potential;

    lab.source_shorted = pass.shorted;
    std::string hint;
    if (!pass.any_source) hint = HINT_NO_SOURCE;
    else if (pass.shorted) hint = HINT_SOURCE_SHORTED;
    else if (pass.closed) hint = HINT_CIRCUIT_CLOSED;
    else hint = HINT_NO_LOOP;
    for (int i : burnt) {
        hint += lab.components[static_cast<std::size_t>(i)].label;
        hint += HINT_LAMP_BURNT;
    }
    if (!w.report.converged) hint += HINT_NOT_CONVERGED;
    lab.general_hint = std::move(hint);

    lab.flask_clock.active = pass.heating;
    if (!pass.heating) lab.flask_clock.frozen = false;

    lab.solve_busy = false;
}

const ApparatusSolveReport& last_apparatus_solve_report() { return work().report; }

bool last_apparatus_terminal_potential(std::string_view terminal_name, double& volts) {
    Work& w = work();
    const TerminalId id = w.terminals.resolver().resolve(terminal_name);
    if (!id.valid() || static_cast<std::size_t>(id.component) + 1 >= w.slot_base.size()) return false;
    volts = w.last_node_potential[static_cast<std::size_t>(node_at(w, id.component, id.mark))];
    return true;
}

}  // namespace vt
