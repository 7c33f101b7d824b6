// Builds apparatus labs for the analysis tests: components with the fields the
// solve reads, and wires that join every terminal placed on one named node.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/device_params.h"
#include "core/workbench.h"

namespace vt::testing {

class LabBuilder {
public:
    ApparatusLab lab;
    DisplaySettings display;

    // References returned by add() stay valid while a test adds more parts.
    LabBuilder() { lab.components.reserve(1024); }

    // A component of the kind with the given instance name; its label is the name.
    Component& add(KindId kind, const std::string& name) {
        if (lab.components.size() == lab.components.capacity()) throw std::length_error("LabBuilder full");
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        lab.components.push_back(c);
        return lab.components.back();
    }

    // Puts a terminal on a node; wire() joins all terminals of each node.
    void at(const std::string& node, const std::string& terminal) { nodes_[node].push_back(terminal); }

    // Two-terminal component: "∧" on `up`, "∨" on `down` (an empty node leaves it unwired).
    Component& two(KindId kind, const std::string& name, const std::string& up,
                   const std::string& down) {
        if (!up.empty()) at(up, name + "∧");
        if (!down.empty()) at(down, name + "∨");
        return add(kind, name);
    }

    Component& supply(const std::string& name, const std::string& up, const std::string& down,
                      double emf, double internal_r) {
        Component& c = two(KindId::Supply, name, up, down);
        c.state_a = 0;
        c.value_a = emf;
        c.resistance = internal_r;
        return c;
    }
    Component& resistor(const std::string& name, const std::string& up, const std::string& down, double ohms) {
        Component& c = two(KindId::Resistor, name, up, down);
        c.resistance = ohms;
        return c;
    }
    Component& lamp(const std::string& name, const std::string& up, const std::string& down,
                    double ohms = device::LAMP_RESISTANCE) {
        Component& c = two(KindId::Lamp, name, up, down);
        c.resistance = ohms;
        c.rated_voltage = device::LAMP_RATED_VOLTAGE;
        c.rated_current = device::LAMP_RATED_CURRENT;
        return c;
    }
    Component& switch_(const std::string& name, const std::string& up, const std::string& down, bool closed) {
        Component& c = two(KindId::Switch, name, up, down);
        c.state_a = closed ? 1 : 0;
        return c;
    }

    // Joins the terminals of every node by a chain of wires, in node order.
    void wire() {
        for (const auto& [node, terminals] : nodes_) {
            for (std::size_t k = 1; k < terminals.size(); ++k) {
                Wire w;
                w.start = terminals[k - 1];
                w.end = terminals[k];
                w.points = {{0, 0}, {1, 1}};
                lab.wires.push_back(w);
            }
        }
        nodes_.clear();
    }

    Component& get(const std::string& name) {
        for (Component& c : lab.components)
            if (c.name == name) return c;
        throw std::out_of_range(name);
    }

private:
    std::map<std::string, std::vector<std::string>> nodes_;
};

}  // namespace vt::testing
