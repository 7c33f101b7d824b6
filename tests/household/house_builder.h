// Household boards for the analysis tests, built in code: components by kind
// and instance name with the codes a new one gets, and wires between
// terminals. Every terminal a wire reaches gets one junction (as on the board,
// where a terminal lies on one grid node), which lists the wires starting and
// ending there; a free end gets a junction of its own without terminals.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "catalogue/kind_fields.h"
#include "core/workbench.h"
#include "household/analysis/household_analysis.h"

namespace vt::test {

class House {
public:
    HouseholdLab lab;
    HouseholdAnalysis result;

    House() { lab.components.reserve(512); }

    Component& add(KindId kind, const std::string& name, int code, int state = 0) {
        Component c = household_part(kind, name, code, 0, 0);
        c.state_a = state;
        if (kind == KindId::Lamp) c.resistance = 10.0;
        lab.components.push_back(c);
        return lab.components.back();
    }
    // The three-wire service entry "电源1" (live ◇, neutral □, earth ⊥).
    Component& entry() { return add(KindId::ThreeWireEntry, "电源1", 39); }
    Component& two_wire_entry() { return add(KindId::TwoWireEntry, "电源1", 38); }
    Component& lamp(const std::string& name, bool vertical = false) {
        return add(KindId::Lamp, name, vertical ? 23 : 21);
    }
    Component& switch_(const std::string& name, bool closed) {
        return add(KindId::Switch, name, closed ? 6 : 5, closed ? 1 : 0);
    }
    // state 0: common to neither throw, 1: to ∧, 3: to ∨.
    Component& change_over(const std::string& name, int state) {
        return add(KindId::ChangeOver, name, state == 1 ? 10 : state == 3 ? 11 : 9, state);
    }
    Component& breaker(const std::string& name, bool vertical = false) {
        return add(KindId::Breaker, name, vertical ? 27 : 25, 1);
    }
    Component& rcd(const std::string& name, bool vertical = false) {
        return add(KindId::ResidualCurrentSwitch, name, vertical ? 31 : 29, 1);
    }
    Component& meter(const std::string& name, bool electronic = false) {
        return add(KindId::EnergyMeter, name, electronic ? 37 : 3, electronic ? 1 : 0);
    }
    Component& earth(const std::string& name) { return add(KindId::Earth, name, 4); }
    Component& socket(const std::string& name, bool three_pin) {
        return add(three_pin ? KindId::ThreePinSocket : KindId::TwoPinSocket, name, three_pin ? 34 : 33);
    }

    // A wire from terminal a to terminal b; returns its number.
    int wire(const std::string& a, const std::string& b) {
        const int number = ++lab.next_wire_id;
        junction_at(a).starting_wires.push_back(number);
        junction_at(b).ending_wires.push_back(number);
        push_wire(number, a, b);
        return number;
    }
    // Two-terminal parts in a chain from terminal `from` to terminal `to`:
    // `from` to the first part's ∧, each part's ∨ to the next one's ∧, the
    // last part's ∨ to `to`, wired in that order. No parts: one wire.
    void series(const std::string& from, const std::vector<std::string>& parts, const std::string& to) {
        std::string end = from;
        for (const std::string& p : parts) {
            wire(end, p + "∧");
            end = p + "∨";
        }
        wire(end, to);
    }
    // A new lamp straight across terminals a and b.
    Component& lamp_across(const std::string& name, const std::string& a, const std::string& b) {
        lamp(name);
        series(a, {name}, b);
        return part(name);
    }
    // The inputs of a two-pole part (meter, breaker, residual-current switch):
    // `phase` to its 入∧, then `neutral` to its 入∨.
    void inputs(const std::string& name, const std::string& phase = "电源1◇", const std::string& neutral = "电源1□") {
        wire(phase, name + "入∧");
        wire(neutral, name + "入∨");
    }
    // Two-terminal parts in series across a two-pole part's outputs, from 出∧ to 出∨.
    void across_outputs(const std::string& name, const std::vector<std::string>& parts) {
        series(name + "出∧", parts, name + "出∨");
    }
    // One two-pole part's outputs on the next one's inputs, phase pole first.
    void cascade(const std::string& from, const std::string& to) { inputs(to, from + "出∧", from + "出∨"); }
    // A wire from terminal a that ends nowhere.
    int free_wire(const std::string& a) {
        const int number = ++lab.next_wire_id;
        junction_at(a).starting_wires.push_back(number);
        Junction loose;
        loose.point = {static_cast<int>(lab.junctions.size()), 99};
        loose.ending_wires.push_back(number);
        lab.junctions.push_back(loose);
        push_wire(number, a, "");
        return number;
    }
    // A connection from terminal a to terminal b round a bend: two wires and
    // the bend's junction, which has no terminals (a wire drawn round a corner).
    void bend(const std::string& a, const std::string& b) {
        const int first = ++lab.next_wire_id, second = ++lab.next_wire_id;
        junction_at(a).starting_wires.push_back(first);
        Junction corner;
        corner.point = {static_cast<int>(lab.junctions.size()), 1};
        corner.ending_wires.push_back(first);
        corner.starting_wires.push_back(second);
        lab.junctions.push_back(corner);
        junction_at(b).ending_wires.push_back(second);
        push_wire(first, a, "");
        push_wire(second, "", b);
    }
    // Two terminals lying on one node: one junction lists both.
    void touch(const std::string& a, const std::string& b) {
        Junction& j = junction_at(a);
        j.terminals.push_back(b);
        junction_of_[b] = junction_of_[a];
    }

    Component& part(const std::string& name) {
        for (Component& c : lab.components)
            if (c.name == name) return c;
        throw std::out_of_range(name);
    }
    int code(const std::string& name) { return part(name).orientation; }
    double load(const std::string& name) { return energy_meter_load(part(name)); }
    int energised(const std::string& name) { return residual_current_switch_energised(part(name)) ? 1 : 0; }
    int number(const std::string& name) {
        for (std::size_t i = 0; i < lab.components.size(); ++i)
            if (lab.components[i].name == name) return static_cast<int>(i) + 1;
        return 0;
    }

    const HouseholdAnalysis& analyse() {
        analyse_household_circuit(lab, result);
        return result;
    }

    bool live_terminal(const std::string& t) const {
        for (const std::string& x : result.live_set.terminals)
            if (x == t) return true;
        return false;
    }
    bool live_wire(int number) const {
        for (int w : result.live_set.wires)
            if (w == number) return true;
        return false;
    }

private:
    std::map<std::string, int> junction_of_;

    Junction& junction_at(const std::string& terminal) {
        auto it = junction_of_.find(terminal);
        if (it == junction_of_.end()) {
            Junction j;
            j.point = {static_cast<int>(lab.junctions.size()), 0};
            j.terminals.push_back(terminal);
            lab.junctions.push_back(j);
            it = junction_of_.emplace(terminal, static_cast<int>(lab.junctions.size()) - 1).first;
        }
        return lab.junctions[static_cast<std::size_t>(it->second)];
    }

    void push_wire(int number, const std::string& a, const std::string& b) {
        Wire w;
        w.number = number;
        w.points = {{number, 0}, {number, 1}};
        w.start = a;
        w.end = b;
        lab.wires.push_back(w);
    }
};

}  // namespace vt::test
