/*
 * Turns a lab's wiring into nets, each a list of terminal tokens. build_diagram_nets builds raw
 * nets from wire pairs for the apparatus lab or from junctions for the schematic lab, and returns
 * an empty list for any other lab. It then renames four-post suffixes to port marks, merges nets
 * that share a terminal, removes repeated tokens and, for the apparatus lab only, strips the "接线柱"
 * tokens. Finally, only nets connected to the supply are kept. Later steps rely on earlier ones,
 * so the order of these calls matters.
 */
#include "diagram/diagram_nets.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/text.h"
#include "diagram/diagram_types.h"

namespace vt {
namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skipping past the inserted text keeps a replacement that contains `from` from being
        // matched again.
        at += to.size();
    }
}

// Keeps the first of equal entries: a net is a set of terminals, and a wire
// drawn twice, or the two middle posts of a rheostat wired to one node, must
// not make a terminal count twice.
void drop_repeated_tokens(Net& net) {
    std::unordered_set<std::string> seen;
    Net out;
    out.reserve(net.size());
    for (std::string& token : net)
        if (seen.insert(token).second) out.push_back(std::move(token));
    net = std::move(out);
}

}  // namespace

void build_schematic_node_lists(const std::vector<Wire>& wires, const std::vector<Junction>& junctions,
                                NetList& nets, const TextList& source_names) {
    // Works on a copy so that the caller's junctions are left untouched while they are merged.
    std::vector<Junction> j = junctions;
    for (const Wire& wire : wires) {
        const int w = wire.number;
        // Positions of every junction that lists this wire as starting or ending there. For
        // positions 1, 4 and 7, junction 7 folds into 4, then 4 into 1, leaving one junction at 1.
        std::vector<std::size_t> touched;
        for (std::size_t p = 0; p < j.size(); ++p) {
            const Junction& junction = j[p];
            if (std::find(junction.starting_wires.begin(), junction.starting_wires.end(), w) !=
                    junction.starting_wires.end() ||
                std::find(junction.ending_wires.begin(), junction.ending_wires.end(), w) !=
                    junction.ending_wires.end())
                touched.push_back(p);
        }
        // The highest position goes first, so the positions still listed stay valid.
        while (touched.size() > 1) {
            Junction& into = j[touched[touched.size() - 2]];
            Junction& from = j[touched.back()];
            into.starting_wires.insert(into.starting_wires.end(), from.starting_wires.begin(),
                                       from.starting_wires.end());
            into.ending_wires.insert(into.ending_wires.end(), from.ending_wires.begin(), from.ending_wires.end());
            into.terminals.insert(into.terminals.end(), from.terminals.begin(), from.terminals.end());
            j.erase(j.begin() + static_cast<std::ptrdiff_t>(touched.back()));
            touched.pop_back();
        }
    }
    for (const Junction& junction : j) {
        Net net;
        for (const std::string& name : junction.terminals) {
            // Terminals of a named source component are renamed to the diagram supply, keeping
            // only the suffix that last_chars(name, 1) gives, so every source reads as the one
            // supply.
            if (text_list_contains(source_names, terminal_component_name(name)))
                net.push_back(std::string(DIAGRAM_SUPPLY) + last_chars(name, 1));
            else
                net.push_back(name);
        }
        nets.push_back(std::move(net));
    }
}

void map_four_post_suffixes_to_ports(Net& net) {
    for (std::string& token : net) {
        // Both 左∨ and 右∧ become the common port, so the two middle posts land on one token that
        // drop_repeated_tokens later counts once.
        replace_all(token, "左∧", PORT_END);
        replace_all(token, "左∨", PORT_COMMON);
        replace_all(token, "右∧", PORT_COMMON);
        replace_all(token, "右∨", PORT_OTHER_END);
    }
}

void keep_source_connected_nodes(NetList& nets) {
    // Reachability is tracked by component name, not by token, so reaching one terminal of a
    // component reaches all of its terminals.
    std::unordered_set<std::string> reached{std::string(DIAGRAM_SUPPLY)};
    NetList kept, current = std::move(nets);
    bool changed = true;
    // Each pass keeps every net that touches a reached component, including nets reached through
    // components added earlier in the same pass. The loop stops after a pass that keeps nothing.
    // Kept nets come out in the order they were reached, not in their input order.
    while (changed) {
        changed = false;
        NetList rest;
        for (Net& net : current) {
            bool touches = false;
            for (const std::string& token : net)
                if (reached.count(terminal_component_name(token))) {
                    touches = true;
                    break;
                }
            if (!touches) {
                rest.push_back(std::move(net));
                continue;
            }
            changed = true;
            for (const std::string& token : net) reached.insert(terminal_component_name(token));
            kept.push_back(std::move(net));
        }
        current = std::move(rest);
    }
    nets = std::move(kept);
}

NetList build_diagram_nets(LabType lab, const std::vector<Wire>& wires,
                           const std::vector<Junction>& junctions, const TextList& source_names) {
    NetList nets;
    if (lab == LabType::Apparatus)
        wire_terminal_pairs(wires, nets);
    else if (lab == LabType::Schematic)
        build_schematic_node_lists(wires, junctions, nets, source_names);
    else
        return nets;
    // Renaming comes before merging so that tokens for the same port compare equal and join their
    // nets.
    for (Net& net : nets) map_four_post_suffixes_to_ports(net);
    merge_nets_sharing_terminals(nets);
    for (Net& net : nets) drop_repeated_tokens(net);
    if (lab == LabType::Apparatus) {
        NetList kept;
        for (Net& net : nets) {
            // Posts are stripped only after merging, so they still joined the nets they bridge. A
            // net left empty is dropped.
            std::erase_if(net, [](const std::string& token) { return token.find("接线柱") != std::string::npos; });
            if (!net.empty()) kept.push_back(std::move(net));
        }
        nets = std::move(kept);
    }
    // Runs last, so reachability is judged on the merged nets with the posts already removed.
    keep_source_connected_nodes(nets);
    return nets;
}

}  // namespace vt
