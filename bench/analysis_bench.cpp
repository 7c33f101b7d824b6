// Speed of the apparatus-lab solve on generated labs of 10, 50 and 200
// components, and of ngspice's operating point on the same circuits.
//
// The labs: "school" labs nest series chains and parallel groups with a
// bridge now and then and voltmeters across parts, as pupils build them;
// "mesh" labs put every part between two nodes drawn at random (the hardest
// case for the elimination); "shape" 2 is a school lab with light-emitting
// diodes and variable lamps among its parts.
//
// BM_ApparatusSolve          one analyse_apparatus_circuit (no redraw), school lab,
//                            solved again unchanged.
// BM_ApparatusSolveMesh      the same on a random mesh.
// BM_ApparatusSolveFirst     the solve of a lab that has just changed (shape 0
//                            school lab, 3 ladder of resistors), after an edit
//                            and as the first solve of the program, beside the
//                            repeated solve.
// BM_ApparatusSolveNetwork   networks of thousands of switches, ideal ammeters
//                            or resistors: rings, ladders, fans.
// BM_ApparatusSolveNonlinear school lab with diodes and variable lamps (Newton steps).
// BM_NgspiceOperatingPoint   ngspice's own operating point of the same netlist
//                            (shape: 0 school, 1 mesh, 2 nonlinear school, 3
//                            ladder; sensed 1: a 0 V source in every
//                            branch to report its current, 0: bare resistors),
//                            per `op`: a batch run repeating `op` K times
//                            minus a batch run that loads the netlist and runs
//                            no `op`, divided by K, so that process start-up and
//                            parsing are left out. The counter `ours_faster_by`
//                            divides that by the time of our repeated solve of
//                            the same lab, measured in the same run, and
//                            `ours_first_faster_by` by our solve of it just
//                            after it changed (`first_over_repeat` compares
//                            the two), and `ours_edit_faster_by` by our
//                            solve after an edit of one resistance. The same
//                            in processor time (`ngspice_cpu_us`,
//                            `ours_edit_cpu_us`, `ours_edit_cpu_faster_by`:
//                            ngspice's user and system time against our
//                            thread's), which a busy machine disturbs far
//                            less than the time on the clock.
// BM_NgspiceBatchRun         a whole `ngspice -b` run of the netlist with one
//                            `op`, less the same run of a one-resistor netlist:
//                            parsing, set-up and one operating point.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "analysis/analysis_params.h"
#include "analysis/apparatus_analysis.h"
#include "analysis/circuit_solver.h"
#include "analysis/nets.h"
#include "catalogue/device_params.h"

namespace vt {
namespace {

struct GeneratedLab;
double our_solve_seconds(GeneratedLab& g);

std::string num(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A generated lab and the same circuit as a SPICE netlist.
struct GeneratedLab {
    ApparatusLab lab;
    std::vector<std::string> spice;
};

// Places parts between numbered nodes, in the lab (wires join the terminals of
// each node) and in the netlist at once. `sensed`: every branch gets a 0 V
// source so that ngspice reports its current, as the solve reports every
// component's current; without it the netlist holds plain resistors, which is
// ngspice's fastest case.
class LabWriter {
public:
    LabWriter(unsigned seed, bool sensed, bool with_supply = true) : random(seed), sensed_(sensed) {
        if (!with_supply) return;
        Component& supply = add(KindId::Supply, "电源1");
        supply.value_a = 12;
        supply.resistance = 0.5;
        at_[1].push_back("电源1∧");
        at_[0].push_back("电源1∨");
        g_.spice.push_back("v0 n1 x0 dc 12");
        g_.spice.push_back("r0 x0 0 0.5");
    }

    std::mt19937 random;
    int nodes = 2;
    int new_node() { return nodes++; }
    int parts() const { return static_cast<int>(g_.lab.components.size()); }

    // One part between a and b; `kind_pick` chooses the kind (0..11).
    void part(int a, int b, int kind_pick, bool nonlinear) {
        const std::string name = "部件" + std::to_string(parts());
        const double ohms = 5 + static_cast<double>(random() % 500);
        if (nonlinear && parts() % 9 == 4) {
            place(add(KindId::Diode, name), a, b);
            const std::string k = std::to_string(++id_), va = node(a), vb = node(b);
            const std::string v = "v(" + va + "," + vb + ")";
            g_.spice.push_back("bd" + k + " " + va + " " + vb + " i = 1e-12*" + v + " + (" + v + " > 1.8 ? (" + v +
                               " - 1.8)/10 : 0)");
            return;
        }
        if (nonlinear && parts() % 9 == 7) {
            Component& l = add(KindId::VariableLamp, name);
            l.resistance = 20;
            l.rated_voltage = 100;
            l.rated_current = 0.3;
            place(l, a, b);
            const double k3 = (100 / 0.3 - 20) / 0.09;
            const std::string k = std::to_string(++id_);
            g_.spice.push_back("vs" + k + " " + node(a) + " m" + k + " dc 0");
            g_.spice.push_back("bl" + k + " m" + k + " " + node(b) + " v = 20*i(vs" + k + ") + " + num(k3) + "*i(vs" +
                               k + ")^3");
            return;
        }
        switch (kind_pick) {
            case 0: resistive(add(KindId::Resistor, name), a, b, ohms, ohms); break;
            case 1: {
                Component& c = add(KindId::Lamp, name);
                c.rated_voltage = 1000;  // never burns out: every solve sees the same lab
                c.rated_current = 1;
                resistive(c, a, b, ohms, ohms);
                break;
            }
            case 2: add(KindId::Switch, name).state_a = 1, conductor(g_.lab.components.back(), a, b); break;
            case 3: {
                Component& c = add(KindId::DualAmmeter, name);
                c.state_a = 1;
                resistive(c, a, b, device::DUAL_AMMETER_RESISTANCE, device::DUAL_AMMETER_RESISTANCE);
                break;
            }
            case 4: {
                Component& c = add(KindId::DualVoltmeter, name);
                c.state_a = 1;
                resistive(c, a, b, device::DUAL_VOLTMETER_RESISTANCE, device::DUAL_VOLTMETER_RESISTANCE);
                break;
            }
            case 5: resistive(add(KindId::ResistanceBox, name), a, b, ohms, ohms); break;
            case 6: resistive(add(KindId::Motor, name), a, b, 4, 4); break;
            case 7: resistive(add(KindId::Bell, name), a, b, 5, 5); break;
            case 8: {
                // Rheostat as a variable resistor: coil end "左∧" and bar post "右∧".
                Component& c = add(KindId::Rheostat, name);
                c.resistance = 50;
                c.state_a = 40;
                at_[a].push_back(name + "左∧");
                at_[b].push_back(name + "右∧");
                spice_resistor(a, b, 20);
                break;
            }
            case 9: resistive(add(KindId::Galvanometer, name), a, b, 10, 10); break;
            case 10: conductor(add(KindId::SingleAmmeter, "理想" + name), a, b); break;
            default: resistive(add(KindId::Flask, name), a, b, 5, 5); break;
        }
    }

    GeneratedLab finish() {
        for (const auto& [n, terminals] : at_) {
            for (std::size_t k = 1; k < terminals.size(); ++k) {
                Wire w;
                w.start = terminals[k - 1];
                w.end = terminals[k];
                w.points = {{0, 0}, {10, 10}};
                g_.lab.wires.push_back(w);
            }
        }
        return std::move(g_);
    }

private:
    GeneratedLab g_;
    bool sensed_;
    int id_ = 0;
    std::map<int, std::vector<std::string>> at_;

    static std::string node(int n) {
        std::string name = n == 0 ? "" : "n";
        name += std::to_string(n);
        return name;
    }
    Component& add(KindId kind, const std::string& name) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        g_.lab.components.push_back(c);
        return g_.lab.components.back();
    }
    void place(const Component& c, int a, int b) {
        at_[a].push_back(c.name + "∧");
        at_[b].push_back(c.name + "∨");
    }
    void spice_resistor(int a, int b, double ohms) {
        const std::string k = std::to_string(++id_);
        if (!sensed_) {
            g_.spice.push_back("r" + k + " " + node(a) + " " + node(b) + " " + num(ohms));
            return;
        }
        g_.spice.push_back("vs" + k + " " + node(a) + " m" + k + " dc 0");
        g_.spice.push_back("r" + k + " m" + k + " " + node(b) + " " + num(ohms));
    }
    void resistive(Component& c, int a, int b, double stored, double ohms) {
        c.resistance = stored;
        place(c, a, b);
        spice_resistor(a, b, ohms);
    }
    // Zero-resistance parts are only placed where they close no loop of their
    // own, so that the netlist is not singular for ngspice.
    void conductor(Component& c, int a, int b) {
        place(c, a, b);
        g_.spice.push_back("vs" + std::to_string(++id_) + " " + node(a) + " " + node(b) + " dc 0");
    }
};

// A lab as pupils build them: the supply feeds a network of series chains and
// parallel groups nested in each other, with a Wheatstone bridge now and then
// and voltmeters across parts of it. Zero-resistance parts only ever sit in a
// series chain, where they close no loop of links.
GeneratedLab generate_school_lab(int count, bool nonlinear, bool sensed = true) {
    LabWriter w(static_cast<unsigned>(count * 7919 + (nonlinear ? 1 : 0)), sensed);
    auto pick = [&](bool in_series) {
        int k = static_cast<int>(w.random() % 12);
        if (!in_series && (k == 2 || k == 10)) k = 0;
        return k;
    };
    // Places `budget` parts between a and b.
    std::function<void(int, int, int, bool)> build = [&](int a, int b, int budget, bool in_series) {
        if (budget <= 1) {
            w.part(a, b, pick(in_series), nonlinear);
            return;
        }
        const unsigned shape = w.random() % 10;
        if (budget >= 6 && shape == 0) {  // bridge of five groups
            const int c = w.new_node(), d = w.new_node();
            const int each = (budget - 1) / 5;
            build(a, c, each, false);
            build(c, b, each, false);
            build(c, d, each, false);
            build(a, d, each, false);
            build(d, b, budget - 1 - 4 * each, false);
            w.part(a, b, 4, false);  // a voltmeter across the bridge
            return;
        }
        const int pieces = 2 + static_cast<int>(w.random() % 3);
        const int share = std::max(1, budget / pieces);
        if (shape < 5) {  // series chain
            int from = a;
            for (int k = 0, left = budget; k < pieces && left > 0; ++k) {
                const int take = k + 1 == pieces ? left : std::min(share, left);
                const int to = k + 1 == pieces || left - take == 0 ? b : w.new_node();
                // Every chain starts with a part that has resistance, so that no
                // loop of zero-resistance parts can form.
                build(from, to, take, k > 0);
                from = to;
                left -= take;
            }
        } else {  // parallel group
            for (int k = 0, left = budget; k < pieces && left > 0; ++k) {
                const int take = k + 1 == pieces ? left : std::min(share, left);
                build(a, b, take, false);
                left -= take;
            }
        }
    };
    build(1, 0, count - 1, false);
    return w.finish();
}

// The worst case for the elimination: every part between two nodes drawn at
// random, so the circuit is a random mesh rather than nested groups.
GeneratedLab generate_mesh_lab(int count, bool sensed = true) {
    LabWriter w(static_cast<unsigned>(count * 104729), sensed);
    const int max_nodes = std::max(3, count / 2 + 2);
    for (int i = 1; i < count; ++i) {
        int kind = static_cast<int>(w.random() % 12);
        const bool zero = kind == 2 || kind == 10;
        const int a = static_cast<int>(w.random() % static_cast<unsigned>(w.nodes));
        int b = (zero || (w.nodes < max_nodes && w.random() % 2 == 0))
                    ? w.new_node()
                    : static_cast<int>(w.random() % static_cast<unsigned>(w.nodes));
        if (b == a) b = (a + 1) % w.nodes;
        w.part(a, b, kind, false);
    }
    return w.finish();
}

// The textbook ladder: a resistor along the top rail, then one down to the
// return rail, again and again, `count` resistors in all; the supply feeds
// the first rung.
GeneratedLab generate_ladder_lab(int count, bool sensed = true) {
    LabWriter w(static_cast<unsigned>(count * 31), sensed);
    int top = 1;
    for (int placed = 0; placed + 1 < count; placed += 2) {
        const int next = w.new_node();
        w.part(top, next, 0, false);
        w.part(next, 0, 0, false);
        top = next;
    }
    return w.finish();
}

// The lab a benchmark works on: 0 school lab, 1 random mesh, 2 school lab with
// diodes and variable lamps, 3 ladder of resistors.
GeneratedLab generate(int parts, int shape, bool sensed = true) {
    if (shape == 1) return generate_mesh_lab(parts, sensed);
    if (shape == 3) return generate_ladder_lab(parts, sensed);
    return generate_school_lab(parts, shape == 2, sensed);
}

// Large networks of one kind of part (`kind_pick` as LabWriter::part: 2 closed
// switches, 10 ideal ammeters, 0 resistors), `count` parts:
//   shape 0  a ring, no supply;
//   shape 1  a ladder (two rails and the rungs between them), no supply;
//   shape 2  the same ladder with the supply driving current through it, from
//            one end of the top rail (through a resistor) to the far end of
//            the bottom rail, so that the current divides among all its parts;
//   shape 3  a fan: the supply feeds a hub from which `count` / 2 paths of two
//            parts each return to the supply.
GeneratedLab generate_network(int count, int shape, int kind_pick) {
    LabWriter w(static_cast<unsigned>(count + shape), true, shape >= 2);
    if (shape == 0) {
        const int first = w.new_node();
        int at = first;
        for (int k = 0; k + 1 < count; ++k) {
            const int next = w.new_node();
            w.part(at, next, kind_pick, false);
            at = next;
        }
        w.part(at, first, kind_pick, false);
        return w.finish();
    }
    if (shape == 3) {
        const int hub = w.new_node();
        w.part(1, hub, 0, false);
        for (int k = 0; k + 1 < count; k += 2) {
            const int middle = w.new_node();
            w.part(hub, middle, kind_pick, false);
            w.part(middle, 0, 0, false);
        }
        return w.finish();
    }
    const int rungs = std::max(2, (count + 2) / 3);
    int top = w.new_node(), bottom = w.new_node();
    if (shape == 2) w.part(1, top, 0, false);
    for (int k = 0; k < rungs; ++k) {
        w.part(top, bottom, kind_pick, false);
        if (k + 1 == rungs) break;
        const int next_top = w.new_node();
        const int next_bottom = k + 2 == rungs && shape == 2 ? 0 : w.new_node();
        w.part(top, next_top, kind_pick, false);
        w.part(bottom, next_bottom, kind_pick, false);
        top = next_top;
        bottom = next_bottom;
    }
    return w.finish();
}

void BM_ApparatusSolve(benchmark::State& state) {
    GeneratedLab g = generate(static_cast<int>(state.range(0)), 0);
    const DisplaySettings display;
    for (auto _ : state) {
        analyse_apparatus_circuit(g.lab);
        benchmark::DoNotOptimize(g.lab.components.front().current);
    }
    state.counters["components"] = static_cast<double>(g.lab.components.size());
    state.counters["wires"] = static_cast<double>(g.lab.wires.size());
}
BENCHMARK(BM_ApparatusSolve)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ApparatusSolveMesh(benchmark::State& state) {
    GeneratedLab g = generate(static_cast<int>(state.range(0)), 1);
    const DisplaySettings display;
    for (auto _ : state) {
        analyse_apparatus_circuit(g.lab);
        benchmark::DoNotOptimize(g.lab.components.front().current);
    }
}
BENCHMARK(BM_ApparatusSolveMesh)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The solve of a lab that has just changed, beside the repeated solve of the
// same lab (counter repeat_us) in the same run:
//   cold 0  as after every edit that places or removes a part: each iteration
//           solves the other of two labs (`parts` and `parts` + 1 of the
//           shape), so nothing the previous solve kept fits;
//   cold 1  the first solve of a thread, whose solver state is built from
//           nothing, as the first solve after the program starts (timed
//           inside the thread; starting the thread is not counted).
void BM_ApparatusSolveFirst(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0)), shape = static_cast<int>(state.range(1));
    const bool cold = state.range(2) != 0;
    GeneratedLab labs[2] = {generate(parts, shape), generate(parts + 1, shape)};
    int turn = 0;
    double total = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (cold) {
            std::thread([&] {
                const auto start = std::chrono::steady_clock::now();
                analyse_apparatus_circuit(labs[0].lab);
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }).join();
        } else {
            const auto start = std::chrono::steady_clock::now();
            analyse_apparatus_circuit(labs[turn].lab);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            turn ^= 1;
        }
        benchmark::DoNotOptimize(labs[0].lab.components.front().current);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double first = total / static_cast<double>(state.iterations());
    const double repeat = our_solve_seconds(labs[0]);
    state.counters["repeat_us"] = repeat * 1e6;
    state.counters["first_over_repeat"] = repeat > 0 ? first / repeat : 0;
}
BENCHMARK(BM_ApparatusSolveFirst)
    ->ArgNames({"parts", "shape", "cold"})
    ->Args({200, 0, 0})->Args({200, 3, 0})->Args({200, 0, 1})->Args({200, 3, 1})
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

// Networks of switches, ideal ammeters or resistors far larger than a lab
// holds: finding nets, shorts and loops and splitting currents among links
// must stay near-linear in their size.
void BM_ApparatusSolveNetwork(benchmark::State& state) {
    GeneratedLab g = generate_network(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                      static_cast<int>(state.range(2)));
    for (auto _ : state) {
        analyse_apparatus_circuit(g.lab);
        benchmark::DoNotOptimize(g.lab.components.back().current);
    }
    state.counters["components"] = static_cast<double>(g.lab.components.size());
}
BENCHMARK(BM_ApparatusSolveNetwork)
    ->ArgNames({"parts", "shape", "kind"})
    ->Args({3000, 0, 2})->Args({10000, 1, 2})->Args({10000, 2, 2})->Args({10000, 2, 10})
    ->Args({10000, 2, 0})->Args({10000, 3, 2})->Args({10000, 3, 0})
    ->Unit(benchmark::kMillisecond);

void BM_ApparatusSolveNonlinear(benchmark::State& state) {
    GeneratedLab g = generate(static_cast<int>(state.range(0)), 2);
    const DisplaySettings display;
    for (auto _ : state) {
        analyse_apparatus_circuit(g.lab);
        benchmark::DoNotOptimize(g.lab.components.front().current);
    }
    state.counters["newton_steps"] = last_apparatus_solve_report().newton_iterations;
    state.counters["converged"] = last_apparatus_solve_report().converged ? 1 : 0;
}
BENCHMARK(BM_ApparatusSolveNonlinear)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// ---- ngspice ---------------------------------------------------------------------------

bool ngspice_available() {
    static const bool found = std::system("command -v ngspice > /dev/null 2>&1") == 0;
    return found;
}

// Time on the clock and processor time (user and system).
struct Spent {
    double wall = 0;
    double cpu = 0;
};

// Processor time of the children waited for so far.
double children_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time of the calling thread.
double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One `ngspice -b` run of the elements with `ops` operating points.
Spent ngspice_spent(const std::vector<std::string>& elements, int ops) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("veltrane_bench_" + std::to_string(::getpid()) + ".cir");
    {
        std::ofstream out(file);
        out << "bench\n";
        for (const std::string& e : elements) out << e << "\n";
        out << ".control\n";
        if (ops > 0) out << "repeat " << ops << "\nop\ndestroy all\nend\n";
        out << ".endc\n.end\n";
    }
    const std::string command = "ngspice -b " + file.string() + " > /dev/null 2>&1";
    const double cpu_before = children_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    [[maybe_unused]] const int status = std::system(command.c_str());
    const auto stop = std::chrono::steady_clock::now();
    const double cpu_after = children_cpu_seconds();
    fs::remove(file);
    return {std::chrono::duration<double>(stop - start).count(), cpu_after - cpu_before};
}

// Wall time of one `ngspice -b` run of the elements with `ops` operating points.
double ngspice_seconds(const std::vector<std::string>& elements, int ops) { return ngspice_spent(elements, ops).wall; }

// Our repeated solve of the lab, averaged over enough runs to be steady.
double our_solve_seconds(GeneratedLab& g) {
    const int runs = 2000;
    analyse_apparatus_circuit(g.lab);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) analyse_apparatus_circuit(g.lab);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count() / runs;
}

// Our solve of the lab after an edit of one value, as a pupil types a new
// resistance: the first part with a resistance changes between two values
// before every solve.
Spent our_edit_solve_spent(GeneratedLab& g) {
    Component* part = nullptr;
    for (Component& c : g.lab.components)
        if (c.kind == KindId::Resistor || c.kind == KindId::Lamp) {
            part = &c;
            break;
        }
    const double ohms = part ? part->resistance : 0;
    const int runs = 2000;
    analyse_apparatus_circuit(g.lab);
    const double cpu_start = thread_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        if (part) part->resistance = i % 2 ? ohms : ohms * 1.5 + 1;
        analyse_apparatus_circuit(g.lab);
    }
    const auto stop = std::chrono::steady_clock::now();
    const double cpu_stop = thread_cpu_seconds();
    if (part) part->resistance = ohms;
    return {std::chrono::duration<double>(stop - start).count() / runs, (cpu_stop - cpu_start) / runs};
}

// Our solve of the lab just after another lab was solved (`other`), as after an
// edit: the two are solved in turn and the time is per solve.
double our_first_solve_seconds(GeneratedLab& g, GeneratedLab& other) {
    const int runs = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        analyse_apparatus_circuit(g.lab);
        analyse_apparatus_circuit(other.lab);
    }
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count() / (2 * runs);
}

void BM_NgspiceOperatingPoint(benchmark::State& state) {
    if (!ngspice_available()) {
        state.SkipWithError("ngspice is not installed");
        return;
    }
    GeneratedLab g = generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    // Enough operating points that the time they take outweighs how much a
    // process start varies on a busy machine (tens of milliseconds), which
    // the difference of the two runs carries into the time per point.
    const int ops = 2000;
    // The ratio uses the mean over all iterations: one noisy process start must
    // not decide it.
    double total = 0, total_cpu = 0;
    for (auto _ : state) {
        const Spent loaded = ngspice_spent(g.spice, 0);
        const Spent with_ops = ngspice_spent(g.spice, ops);
        const double per_op = std::max(0.0, with_ops.wall - loaded.wall) / ops;
        total += per_op;
        total_cpu += std::max(0.0, with_ops.cpu - loaded.cpu) / ops;
        state.SetIterationTime(per_op);
    }
    const double mean = total / static_cast<double>(state.iterations());
    const double mean_cpu = total_cpu / static_cast<double>(state.iterations());
    const double ours = our_solve_seconds(g);
    GeneratedLab other = generate(static_cast<int>(state.range(0)) + 1, static_cast<int>(state.range(1)));
    const double first = our_first_solve_seconds(g, other);
    const Spent edit_spent = our_edit_solve_spent(g);
    const double edit = edit_spent.wall;
    state.counters["ours_edit_us"] = edit * 1e6;
    state.counters["ours_edit_faster_by"] = edit > 0 ? mean / edit : 0;
    state.counters["ngspice_cpu_us"] = mean_cpu * 1e6;
    state.counters["ours_edit_cpu_us"] = edit_spent.cpu * 1e6;
    state.counters["ours_edit_cpu_faster_by"] = edit_spent.cpu > 0 ? mean_cpu / edit_spent.cpu : 0;
    state.counters["ours_us"] = ours * 1e6;
    state.counters["ours_first_us"] = first * 1e6;
    state.counters["first_over_repeat"] = ours > 0 ? first / ours : 0;
    state.counters["ours_faster_by"] = ours > 0 ? mean / ours : 0;
    state.counters["ours_first_faster_by"] = first > 0 ? mean / first : 0;
}
// ours_us is our repeated solve of the same lab, ours_first_us the solve of
// a lab that has just changed (see BM_ApparatusSolveFirst).
BENCHMARK(BM_NgspiceOperatingPoint)
    ->ArgNames({"parts", "shape", "sensed"})
    ->Args({10, 0, 0})->Args({50, 0, 0})->Args({200, 0, 0})
    ->Args({10, 0, 1})->Args({50, 0, 1})->Args({200, 0, 1})
    ->Args({200, 1, 0})->Args({200, 1, 1})->Args({200, 2, 1})
    ->Args({200, 3, 0})->Args({200, 3, 1})
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_NgspiceBatchRun(benchmark::State& state) {
    if (!ngspice_available()) {
        state.SkipWithError("ngspice is not installed");
        return;
    }
    GeneratedLab g = generate(static_cast<int>(state.range(0)), 0);
    const std::vector<std::string> trivial{"v0 1 0 dc 1", "r0 1 0 1"};
    double total = 0;
    for (auto _ : state) {
        const double baseline = ngspice_seconds(trivial, 1);
        const double run = std::max(0.0, ngspice_seconds(g.spice, 1) - baseline);
        total += run;
        state.SetIterationTime(run);
    }
    const double mean = total / static_cast<double>(state.iterations());
    const double ours = our_solve_seconds(g);
    state.counters["ours_faster_by"] = ours > 0 ? mean / ours : 0;
}
BENCHMARK(BM_NgspiceBatchRun)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

// Net merging of the diagram and household analyses on a lab of many wires.
void BM_MergeNets(benchmark::State& state) {
    const int wires = static_cast<int>(state.range(0));
    std::mt19937 random(3);
    NetList base;
    for (int i = 0; i < wires; ++i)
        base.push_back({"部件" + std::to_string(random() % static_cast<unsigned>(wires)) + "∧",
                        "部件" + std::to_string(random() % static_cast<unsigned>(wires)) + "∨"});
    for (auto _ : state) {
        NetList nets = base;
        merge_nets_sharing_terminals(nets);
        benchmark::DoNotOptimize(nets.data());
    }
}
BENCHMARK(BM_MergeNets)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vt
