// Labs for the diagram builder's tests, built in code: components placed on
// named nodes, joined by wires (apparatus lab) or by junctions (schematic
// board), and small helpers to read nets and composites.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "analysis/nets.h"
#include "core/workbench.h"
#include "diagram/builder.h"

namespace vt::testing {

class DiagramLab {
public:
    explicit DiagramLab(LabType lab = LabType::Apparatus) : records_(lab) {}

    // A component of the kind; its terminals (instance name + mark) go on the
    // nodes given mark by mark; an empty node leaves that terminal unwired.
    Component& add(KindId kind, const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& marks_on_nodes) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = name;
        for (const auto& [mark, node] : marks_on_nodes)
            if (!node.empty()) at(node, name + mark);
        records_.components.push_back(c);
        return records_.components.back();
    }
    void two(KindId kind, const std::string& name, const std::string& up, const std::string& down) {
        add(kind, name, {{"∧", up}, {"∨", down}});
    }
    void source(const std::string& up, const std::string& down, const std::string& name = "电源1") {
        two(KindId::Supply, name, up, down);
    }
    void lamp(const std::string& name, const std::string& up, const std::string& down) {
        two(KindId::Lamp, name, up, down);
    }
    void resistor(const std::string& name, const std::string& up, const std::string& down) {
        two(KindId::Resistor, name, up, down);
    }
    void switch_(const std::string& name, const std::string& up, const std::string& down, int state = 1) {
        two(KindId::Switch, name, up, down);
        records_.components.back().state_a = state;
    }
    // A rheostat of the apparatus lab: ends "左∧" and "右∨", slider posts "左∨" and "右∧".
    void rheostat(const std::string& name, const std::string& end, const std::string& slider,
                  const std::string& other_end, const std::string& second_slider = {}) {
        add(KindId::Rheostat, name, {{"左∧", end}, {"左∨", slider}, {"右∧", second_slider}, {"右∨", other_end}});
    }
    // A change-over switch: contacts "左∧" and "右∨", pivot "左∨" (apparatus) or "右∧" (schematic).
    void change_over(const std::string& name, const std::string& contact, const std::string& pivot,
                     const std::string& other_contact) {
        const std::string pivot_mark = records_.lab == LabType::Schematic ? "右∧" : "左∨";
        add(KindId::ChangeOver, name, {{"左∧", contact}, {pivot_mark, pivot}, {"右∨", other_contact}});
    }

    void at(const std::string& node, const std::string& terminal) {
        if (!nodes_.count(node)) order_.push_back(node);
        nodes_[node].push_back(terminal);
    }

    // The workbench: on the apparatus lab a chain of wires per node, on the
    // schematic board one junction per node, in the order the nodes were named.
    const WorkbenchRecords& records() {
        records_.wires.clear();
        records_.junctions.clear();
        for (const std::string& node : order_) {
            const std::vector<std::string>& terminals = nodes_[node];
            if (records_.lab == LabType::Schematic) {
                Junction j;
                j.point = {static_cast<int>(records_.junctions.size()) * 3, 0};
                j.terminals = terminals;
                records_.junctions.push_back(j);
                continue;
            }
            for (std::size_t k = 1; k < terminals.size(); ++k) {
                Wire wire;
                wire.start = terminals[k - 1];
                wire.end = terminals[k];
                wire.points = {{0, 0}, {1, 1}};
                records_.wires.push_back(wire);
            }
        }
        return records_;
    }

    DiagramResult build(int power_direction = 0) {
        DiagramOptions options;
        options.power_direction = power_direction;
        return build_simplified_circuit_diagram(records(), options);
    }

    WorkbenchRecords& raw() { return records_; }

private:
    WorkbenchRecords records_;
    std::map<std::string, std::vector<std::string>> nodes_;
    std::vector<std::string> order_;
};

// The composite the token or name names, nullptr for a real element.
inline const PseudoComponent* composite(const DiagramResult& r, const std::string& token_or_name) {
    for (const PseudoComponent& c : r.work.table)
        if (c.name == token_or_name || c.name == terminal_component_name(token_or_name)) return &c;
    return nullptr;
}

}  // namespace vt::testing
