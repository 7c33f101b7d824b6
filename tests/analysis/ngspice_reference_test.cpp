// The apparatus solve against a real circuit simulator. Each school circuit is
// built twice from one description: as an apparatus lab (components and
// wires) and as a SPICE netlist, in which every device is written out with the
// model the analysis documents (a lamp is its resistance, a supply its EMF
// behind its internal resistance, a conducting diode its drop in series with
// its on-resistance). ngspice's operating point is then read back and every
// node voltage and branch current must agree to 1e-9 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/analysis_params.h"
#include "analysis/apparatus_analysis.h"
#include "lab_builder.h"

namespace vt {
namespace {

bool ngspice_available() {
    static const bool found = std::system("command -v ngspice > /dev/null 2>&1") == 0;
    return found;
}

// Runs ngspice in batch mode on a netlist and answers the operating point by
// variable name ("v(a)", "i(vs3)"), empty when the run failed.
std::map<std::string, double> run_ngspice(const std::string& title, const std::vector<std::string>& elements,
                                          const std::vector<std::string>& options = {}) {
    namespace fs = std::filesystem;
    static int run = 0;
    const fs::path dir = fs::temp_directory_path() / ("veltrane_ngspice_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::error_code ignored;
    const fs::path netlist = dir / ("case" + std::to_string(run) + ".cir");
    const fs::path raw = dir / ("case" + std::to_string(run) + ".raw");
    const fs::path log = dir / ("case" + std::to_string(run) + ".log");
    ++run;
    {
        std::ofstream out(netlist);
        out << title << "\n";
        for (const std::string& e : elements) out << e << "\n";
        out << ".options reltol=1e-12 abstol=1e-18 vntol=1e-15";
        for (const std::string& o : options) out << " " << o;
        out << "\n.control\nset filetype=ascii\nop\nwrite " << raw.string() << " all\n.endc\n.end\n";
    }
    const std::string command = "ngspice -b " + netlist.string() + " > " + log.string() + " 2>&1";
    std::map<std::string, double> values;
    // ngspice's batch mode exits with 1 even after a good run: the raw file tells.
    fs::remove(raw);
    [[maybe_unused]] const int status = std::system(command.c_str());
    // ASCII raw file: the variable names, then "Values:" with the point number
    // followed by one value per variable.
    std::ifstream in(raw);
    std::string line;
    std::vector<std::string> names;
    std::vector<double> numbers;
    int section = 0;  // 1 names, 2 values
    while (std::getline(in, line)) {
        if (line.rfind("Variables:", 0) == 0) {
            section = 1;
            continue;
        }
        if (line.rfind("Values:", 0) == 0) {
            section = 2;
            continue;
        }
        std::istringstream fields(line);
        if (section == 1) {
            int index;
            std::string name;
            if (fields >> index >> name) names.push_back(name);
        } else if (section == 2) {
            std::string token;
            while (fields >> token) numbers.push_back(std::stod(token));
        }
    }
    if (numbers.size() != names.size() + 1) return values;  // files kept to look at
    for (std::size_t k = 0; k < names.size(); ++k) values[names[k]] = numbers[k + 1];
    for (const fs::path& file : {netlist, raw, log}) fs::remove(file);
    fs::remove(dir, ignored);  // only once it is empty
    return values;
}

// One school circuit: the lab and its netlist, built side by side.
class Bench {
public:
    testing::LabBuilder b;
    std::vector<std::string> spice;
    std::vector<std::string> options;

    // Terminal on a node, for the lab and for the node-voltage comparison.
    void at(const std::string& node, const std::string& terminal) {
        b.at(node, terminal);
        terminals_.push_back({terminal, node});
    }

    Component& supply(const std::string& name, const std::string& up, const std::string& down, double emf,
                      double r) {
        at(up, name + "∧");
        at(down, name + "∨");
        Component& c = b.add(KindId::Supply, name);
        c.value_a = emf;
        c.resistance = r;
        const std::string v = "v" + std::to_string(++count_);
        if (r > 0) {
            const std::string mid = "x" + std::to_string(count_);
            spice.push_back(v + " " + up + " " + mid + " dc " + number(emf));
            spice.push_back("r" + std::to_string(count_) + " " + mid + " " + down + " " + number(r));
        } else {
            spice.push_back(v + " " + up + " " + down + " dc " + number(emf));
        }
        expect(name, up, down, "i(" + v + ")");
        return c;
    }

    // A part that is a plain resistance in the solve.
    Component& resistive(KindId kind, const std::string& name, const std::string& up,
                         const std::string& down, double stored_r, double effective_r) {
        Component& c = placed(kind, name, up, down);
        c.resistance = stored_r;
        const std::string sense = sense_source(up);
        spice.push_back("r" + std::to_string(count_) + " " + sense_mid_ + " " + down + " " + number(effective_r));
        expect(name, up, down, "i(" + sense + ")");
        return c;
    }

    // A part of no resistance: closed switch, ideal ammeter.
    Component& conductor(KindId kind, const std::string& name, const std::string& up,
                         const std::string& down) {
        Component& c = placed(kind, name, up, down);
        const std::string v = "vs" + std::to_string(++count_);
        spice.push_back(v + " " + up + " " + down + " dc 0");
        expect(name, up, down, "i(" + v + ")");
        return c;
    }

    // An ideal voltmeter: nothing in the netlist, no current.
    Component& open_meter(KindId kind, const std::string& name, const std::string& up,
                          const std::string& down) {
        Component& c = placed(kind, name, up, down);
        expect(name, up, down, "");
        return c;
    }

    // The light-emitting diode in the state the test knows it to be in.
    Component& diode(const std::string& name, const std::string& anode, const std::string& cathode, bool on) {
        Component& c = placed(KindId::Diode, name, anode, cathode);
        const std::string sense = sense_source(anode);
        const std::string mid = sense_mid_;
        const std::string k = std::to_string(count_);
        spice.push_back("rl" + k + " " + mid + " " + cathode + " " + number(1.0 / DIODE_LEAKAGE));
        if (on) {
            spice.push_back("vf" + k + " " + mid + " y" + k + " dc " + number(device::diode_forward_drop(0)));
            spice.push_back("ron" + k + " y" + k + " " + cathode + " " + number(device::DIODE_ON_RESISTANCE));
        }
        expect(name, anode, cathode, "i(" + sense + ")");
        return c;
    }

    // The same diode as a nonlinear current source, for the simulator to solve.
    Component& nonlinear_diode(const std::string& name, const std::string& anode, const std::string& cathode) {
        Component& c = placed(KindId::Diode, name, anode, cathode);
        const std::string sense = sense_source(anode);
        const std::string v = "v(" + sense_mid_ + "," + cathode + ")";
        const std::string drop = number(device::diode_forward_drop(0));
        spice.push_back("bd" + std::to_string(count_) + " " + sense_mid_ + " " + cathode + " i = " +
                        number(DIODE_LEAKAGE) + "*" + v + " + (" + v + " > " + drop + " ? (" + v + " - " +
                        drop + ")/" + number(device::DIODE_ON_RESISTANCE) + " : 0)");
        expect(name, anode, cathode, "i(" + sense + ")");
        return c;
    }

    // The variable lamp: U = R0·I + k·I³ as a current-controlled voltage source.
    // The cube is written out: ngspice's x^3 is |x|³, an odd law only while
    // the current is positive.
    Component& variable_lamp(const std::string& name, const std::string& up, const std::string& down) {
        Component& c = placed(KindId::VariableLamp, name, up, down);
        c.resistance = device::VARIABLE_LAMP_COLD_RESISTANCE;
        c.rated_voltage = device::VARIABLE_LAMP_RATED_VOLTAGE;
        c.rated_current = device::VARIABLE_LAMP_RATED_CURRENT;
        const double k = (c.rated_voltage / c.rated_current - c.resistance) / (c.rated_current * c.rated_current);
        const std::string sense = sense_source(up);
        const std::string i = "i(" + sense + ")";
        spice.push_back("bl" + std::to_string(count_) + " " + sense_mid_ + " " + down + " v = " +
                        number(c.resistance) + "*" + i + " + " + number(k) + "*" + i + "*" + i + "*" + i);
        expect(name, up, down, "i(" + sense + ")");
        return c;
    }

    // Rheostat: coil from `left` ("左∧") to `right` ("右∨"), bar posts on `bar`.
    Component& rheostat(const std::string& name, const std::string& left, const std::string& right,
                        const std::string& bar, double total, int position) {
        at(left, name + "左∧");
        at(right, name + "右∨");
        at(bar, name + "右∧");
        Component& c = b.add(KindId::Rheostat, name);
        c.resistance = total;
        c.state_a = position;
        const std::string s1 = sense_source(left);
        spice.push_back("r" + std::to_string(count_) + " " + sense_mid_ + " " + bar + " " +
                        number(device::rheostat_left_part(total, position)));
        const std::string s2 = sense_source(bar);
        spice.push_back("r" + std::to_string(count_) + " " + sense_mid_ + " " + right + " " +
                        number(device::rheostat_right_part(total, position)));
        rheostat_senses_[name] = {"i(" + s1 + ")", "i(" + s2 + ")"};
        expect(name, left, right, "");
        return c;
    }

    // Solves both ways and compares every current, voltage and node potential.
    void check(const std::string& title) {
        b.wire();
        analyse_apparatus_circuit(b.lab);
        ASSERT_TRUE(last_apparatus_solve_report().converged) << title;
        const auto sim = run_ngspice(title, spice, options);
        ASSERT_FALSE(sim.empty()) << title << ": ngspice did not run";
        auto node_volts = [&](const std::string& node, double& v) {
            if (node == "0") return v = 0, true;
            auto it = sim.find("v(" + node + ")");
            if (it == sim.end()) return false;
            v = it->second;
            return true;
        };
        auto agree = [](double ours, double theirs) {
            return std::fabs(ours - theirs) <= 1e-9 * std::max(std::fabs(ours), std::fabs(theirs)) + 1e-12;
        };
        int compared = 0;
        for (const Expectation& e : expectations_) {
            const Component& c = b.get(e.component);
            double theirs = 0;
            if (auto it = rheostat_senses_.find(e.component); it != rheostat_senses_.end()) {
                const double left = sim.at(it->second.first), right = sim.at(it->second.second);
                theirs = std::fabs(left) >= std::fabs(right) ? left : right;
            } else if (!e.current.empty()) {
                ASSERT_TRUE(sim.count(e.current)) << title << ": " << e.current;
                theirs = sim.at(e.current);
            }
            EXPECT_TRUE(agree(c.current, theirs)) << title << ": current of " << e.component << " " << c.current
                                                  << " against " << theirs;
            double up = 0, down = 0;
            if (node_volts(e.up, up) && node_volts(e.down, down)) {
                EXPECT_TRUE(agree(c.voltage, up - down)) << title << ": voltage of " << e.component << " "
                                                         << c.voltage << " against " << up - down;
                ++compared;
            }
        }
        for (const auto& [terminal, node] : terminals_) {
            double ours = 0, theirs = 0;
            if (!node_volts(node, theirs)) continue;
            ASSERT_TRUE(last_apparatus_terminal_potential(terminal, ours)) << terminal;
            EXPECT_TRUE(agree(ours, theirs)) << title << ": potential at " << terminal << " " << ours
                                             << " against " << theirs;
            ++compared;
        }
        EXPECT_GT(compared, 0) << title;
    }

private:
    struct Expectation {
        std::string component, up, down, current;
    };
    std::vector<Expectation> expectations_;
    std::vector<std::pair<std::string, std::string>> terminals_;
    std::map<std::string, std::pair<std::string, std::string>> rheostat_senses_;
    int count_ = 0;
    std::string sense_mid_;

    static std::string number(double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        return text;
    }
    Component& placed(KindId kind, const std::string& name, const std::string& up,
                      const std::string& down) {
        at(up, name + "∧");
        at(down, name + "∨");
        return b.add(kind, name);
    }
    // A 0 V source from `node` into a fresh node, to read a branch current.
    std::string sense_source(const std::string& node) {
        const std::string v = "vs" + std::to_string(++count_);
        sense_mid_ = "m" + std::to_string(count_);
        spice.push_back(v + " " + node + " " + sense_mid_ + " dc 0");
        return v;
    }
    void expect(const std::string& component, const std::string& up, const std::string& down,
                const std::string& current) {
        expectations_.push_back({component, up, down, current});
    }
};

class NgspiceReference : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ngspice_available()) GTEST_SKIP() << "ngspice is not installed";
    }
    static Component& lamp(Bench& s, const std::string& name, const std::string& up, const std::string& down) {
        Component& c = s.resistive(KindId::Lamp, name, up, down, device::LAMP_RESISTANCE, device::LAMP_RESISTANCE);
        c.rated_voltage = 100;  // no burning out in these comparisons
        c.rated_current = 1;
        return c;
    }
};

TEST_F(NgspiceReference, SeriesCircuit) {
    Bench s;
    s.supply("电源1", "s", "0", 6, 0.5);
    s.conductor(KindId::Switch, "开关1", "s", "p").state_a = 1;
    s.resistive(KindId::Resistor, "电阻1", "p", "a", 10, 10);
    lamp(s, "电灯1", "a", "b");
    s.resistive(KindId::Resistor, "电阻2", "b", "0", 20, 20);
    s.check("series");
}

TEST_F(NgspiceReference, ParallelCircuit) {
    Bench s;
    s.supply("电源1", "p", "0", 3, 0);
    s.resistive(KindId::Resistor, "电阻1", "p", "0", 10, 10);
    s.resistive(KindId::Resistor, "电阻2", "p", "0", 20, 20);
    lamp(s, "电灯1", "p", "0");
    s.resistive(KindId::ResistanceBox, "电阻箱1", "p", "0", 4.7, 4.7);
    s.check("parallel");
}

TEST_F(NgspiceReference, MixedCircuit) {
    Bench s;
    s.supply("电源1", "p", "0", 4.5, 1);
    s.resistive(KindId::Resistor, "电阻1", "p", "a", 10, 10);
    s.resistive(KindId::Resistor, "电阻2", "a", "0", 20, 20);
    s.resistive(KindId::Resistor, "电阻3", "a", "b", 15, 15);
    s.resistive(KindId::Motor, "电动机1", "b", "0", 4, 4);
    s.resistive(KindId::Bell, "电铃1", "a", "0", 5, 5);
    s.resistive(KindId::Resistor, "电阻4", "b", "x", 1e6, 1e6);  // hangs from b
    s.check("mixed");
}

// Parts hanging from the circuit by one end: no current, and the nodes beyond
// them keep the potential they hang on. The hanging chains have conductances
// that fall outwards, where the simulator's own elimination is exact too; a
// 1e-5 Ω part behind a blocking diode defeats its rounding (the diode's node
// is defined by the 1e-12 S leak alone, and 1e5 + 1e-12 is 1e5 in doubles),
// so those cases are checked exactly in the apparatus tests instead.
TEST_F(NgspiceReference, DanglingParts) {
    Bench s;
    s.supply("电源1", "p", "0", 6, 0.5);
    lamp(s, "电灯1", "p", "a");
    s.resistive(KindId::Resistor, "电阻1", "a", "0", 10, 10);
    Component& a = s.resistive(KindId::DualAmmeter, "电流表1", "a", "d1", device::DUAL_AMMETER_RESISTANCE,
                               device::dual_ammeter_resistance(device::DUAL_AMMETER_RESISTANCE, 2));
    a.state_a = 2;
    s.resistive(KindId::Resistor, "电阻2", "d1", "d2", 1e6, 1e6);
    s.conductor(KindId::SingleAmmeter, "理想电流表1", "p", "d3");
    lamp(s, "电灯2", "d3", "d4");
    s.resistive(KindId::Resistor, "电阻3", "d4", "d5", 1e6, 1e6);
    s.diode("二极管1", "a", "k", false);
    s.open_meter(KindId::SingleVoltmeter, "理想电压表1", "a", "k");
    s.open_meter(KindId::SingleVoltmeter, "理想电压表2", "d5", "0");
    s.check("dangling parts");
    for (const char* name : {"电流表1", "电阻2", "理想电流表1", "电灯2", "电阻3", "二极管1", "理想电压表1"}) {
        EXPECT_EQ(s.b.get(name).current, 0) << name;
        EXPECT_EQ(s.b.get(name).voltage, 0) << name;
    }
    double positive = 0;
    ASSERT_TRUE(last_apparatus_terminal_potential("电源1∧", positive));
    EXPECT_EQ(s.b.get("理想电压表2").voltage, positive);
}

TEST_F(NgspiceReference, BalancedWheatstoneBridge) {
    Bench s;
    s.supply("电源1", "p", "0", 6, 0);
    s.resistive(KindId::Resistor, "电阻1", "p", "c", 100, 100);
    s.resistive(KindId::Resistor, "电阻2", "c", "0", 200, 200);
    s.resistive(KindId::Resistor, "电阻3", "p", "d", 150, 150);
    s.resistive(KindId::Resistor, "电阻4", "d", "0", 300, 300);
    s.resistive(KindId::Galvanometer, "电流计1", "c", "d", 10, 10).rated_current = device::GALVANOMETER_FULL_SCALE;
    s.check("balanced bridge");
    EXPECT_NEAR(s.b.get("电流计1").current, 0, 1e-15);
}

TEST_F(NgspiceReference, UnbalancedWheatstoneBridgeWithAmmeter) {
    Bench s;
    s.supply("电源1", "p", "0", 6, 0.2);
    Component& a = s.resistive(KindId::DualAmmeter, "电流表1", "p", "q", device::DUAL_AMMETER_RESISTANCE,
                               device::dual_ammeter_resistance(device::DUAL_AMMETER_RESISTANCE, 1));
    a.state_a = 1;
    s.resistive(KindId::Resistor, "电阻1", "q", "c", 100, 100);
    s.resistive(KindId::Resistor, "电阻2", "c", "0", 220, 220);
    s.resistive(KindId::Resistor, "电阻3", "q", "d", 150, 150);
    s.resistive(KindId::Resistor, "电阻4", "d", "0", 330, 330);
    s.resistive(KindId::Galvanometer, "电流计1", "c", "d", 10, 10);
    s.check("unbalanced bridge");
}

TEST_F(NgspiceReference, Potentiometer) {
    Bench s;
    s.supply("电源1", "p", "0", 3, 0.2);
    s.rheostat("变阻器1", "p", "0", "w", 20, 30);
    lamp(s, "电灯1", "w", "0");
    s.open_meter(KindId::SingleVoltmeter, "理想电压表1", "w", "0");
    s.check("potentiometer");
}

TEST_F(NgspiceReference, Ladder) {
    Bench s;
    s.supply("电源1", "n0", "0", 10, 0);
    for (int i = 0; i < 6; ++i) {
        const std::string here = "n" + std::to_string(i), next = "n" + std::to_string(i + 1);
        s.resistive(KindId::Resistor, "电阻" + std::to_string(2 * i + 1), here, next, 10 + i, 10 + i);
        s.resistive(KindId::Resistor, "电阻" + std::to_string(2 * i + 2), next, "0", 50 + 7 * i, 50 + 7 * i);
    }
    s.check("ladder");
}

TEST_F(NgspiceReference, MetersWithInternalResistance) {
    Bench s;
    s.supply("电源1", "p", "0", 6, 0.3);
    Component& a = s.resistive(KindId::DualAmmeter, "电流表1", "p", "a", device::DUAL_AMMETER_RESISTANCE,
                               device::dual_ammeter_resistance(device::DUAL_AMMETER_RESISTANCE, 2));
    a.state_a = 2;
    s.resistive(KindId::Resistor, "电阻1", "a", "b", 12, 12);
    lamp(s, "电灯1", "b", "0");
    Component& v = s.resistive(KindId::DualVoltmeter, "电压表1", "b", "0", device::DUAL_VOLTMETER_RESISTANCE,
                               device::dual_voltmeter_resistance(device::DUAL_VOLTMETER_RESISTANCE, 1));
    v.state_a = 1;
    s.resistive(KindId::Multimeter, "多用表1", "a", "b", 0, device::multimeter_resistance(15)).state_a = 15;
    s.resistive(KindId::Galvanometer, "电流计1", "p", "c", 10, 10);
    s.resistive(KindId::Resistor, "电阻2", "c", "0", 2000, 2000);
    s.check("meters");
}

TEST_F(NgspiceReference, ShortedSupplyWithInternalResistance) {
    Bench s;
    s.supply("电源1", "0", "0", 6, 2);
    s.resistive(KindId::Resistor, "电阻1", "0", "a", 10, 10);
    s.resistive(KindId::Resistor, "电阻2", "a", "0", 20, 20);
    s.check("shorted supply");
    EXPECT_TRUE(s.b.lab.source_shorted);
    EXPECT_NEAR(s.b.get("电源1").current, -3, 1e-12);
}

TEST_F(NgspiceReference, OpenLoop) {
    Bench s;
    s.supply("电源1", "s", "0", 3, 0);
    s.open_meter(KindId::Switch, "开关1", "s", "p");  // open switch: no branch
    s.resistive(KindId::Resistor, "电阻1", "p", "a", 10, 10);
    lamp(s, "电灯1", "a", "0");
    s.resistive(KindId::Resistor, "电阻2", "a", "x", 10, 10);  // a dangling branch
    s.check("open loop");
    EXPECT_EQ(s.b.lab.general_hint, HINT_NO_LOOP);
}

TEST_F(NgspiceReference, ReversedAndForwardDiodes) {
    Bench s;
    s.supply("电源1", "p", "0", 6, 0);
    s.resistive(KindId::Resistor, "电阻1", "p", "a", 100, 100);
    s.diode("二极管1", "a", "0", true);
    s.resistive(KindId::Resistor, "电阻2", "p", "b", 100, 100);
    s.diode("二极管2", "0", "b", false);  // reversed
    s.check("diodes");
    EXPECT_EQ(s.b.get("二极管1").state_a, 1);
    EXPECT_EQ(s.b.get("二极管2").state_a, 0);
}

TEST_F(NgspiceReference, IdealMeters) {
    Bench s;
    s.supply("电源1", "p", "0", 4.5, 0);
    s.conductor(KindId::SingleAmmeter, "理想电流表1", "p", "a");
    s.resistive(KindId::Resistor, "电阻1", "a", "b", 10, 10);
    s.conductor(KindId::Galvanometer, "理想电流计1", "b", "c");
    lamp(s, "电灯1", "c", "0");
    s.open_meter(KindId::SingleVoltmeter, "理想电压表1", "a", "0");
    s.open_meter(KindId::DualVoltmeter, "理想电压表2", "b", "a");
    s.check("ideal meters");
}

TEST_F(NgspiceReference, NonlinearDiodesAndVariableLamp) {
    Bench s;
    s.supply("电源1", "p", "0", 4.5, 0.5);
    s.resistive(KindId::Resistor, "电阻1", "p", "a", 6, 6);  // keeps the lamp below its burning point
    s.variable_lamp("温变电灯1", "a", "0");
    s.nonlinear_diode("二极管1", "a", "b");
    s.resistive(KindId::Resistor, "电阻2", "b", "0", 47, 47);
    s.nonlinear_diode("二极管2", "b", "c");
    s.resistive(KindId::Resistor, "电阻3", "c", "0", 33, 33);
    s.check("nonlinear");
    EXPECT_GT(s.b.get("温变电灯1").state_a, 0);
    EXPECT_EQ(s.b.get("二极管1").state_a, 1);
}

// Random meshes that no series, parallel or bridge step reduces.
TEST_F(NgspiceReference, RandomMeshes) {
    std::mt19937 random(11);
    for (int round = 0; round < 3; ++round) {
        Bench s;
        const int nodes = 14;
        auto node = [](int i) { return i == 0 ? std::string("0") : "n" + std::to_string(i); };
        s.supply("电源1", node(1), node(0), 12, round == 0 ? 0.0 : 0.7);
        int next = 1;
        auto ohms = [&] { return 1.0 + static_cast<double>(random() % 997) / 7.0; };
        // A spanning tree, then extra chords.
        for (int i = 1; i < nodes; ++i) {
            const int j = static_cast<int>(random() % static_cast<unsigned>(i));
            const double r = ohms();
            s.resistive(KindId::Resistor, "电阻" + std::to_string(next++), node(i), node(j), r, r);
        }
        for (int k = 0; k < 2 * nodes; ++k) {
            const int i = static_cast<int>(random() % nodes), j = static_cast<int>(random() % nodes);
            if (i == j) continue;
            const double r = ohms();
            s.resistive(KindId::Resistor, "电阻" + std::to_string(next++), node(i), node(j), r, r);
        }
        s.conductor(KindId::SingleAmmeter, "理想电流表1", node(2), node(nodes));
        s.resistive(KindId::Resistor, "电阻" + std::to_string(next++), node(nodes), node(5), 3.3, 3.3);
        // A chain hanging from a node of the mesh, resistances growing outwards.
        std::string from = node(static_cast<int>(random() % nodes));
        for (int k = 0; k < 3; ++k) {
            const std::string to = "h" + std::to_string(k);
            const double r = ohms() * std::pow(100.0, k);
            s.resistive(KindId::Resistor, "电阻" + std::to_string(next++), from, to, r, r);
            from = to;
        }
        s.check("mesh " + std::to_string(round));
    }
}

}  // namespace
}  // namespace vt
