/*
 * Orders the floating subcircuit records for the numbered band and finds, for each record, the net
 * it hung from, so the diagram can tag that place.
 */
#include "diagram/floating.h"

#include "diagram/terminal_resolution.h"

namespace vt {
namespace {

// The first net holding the record's real terminal, nullptr when none does.
const Net* hanging_net(const FloatingSubcircuit& record, const NetList& nets, const CompositeTable& table) {
    const std::string terminal = resolve_composite_terminal(record.name, table);
    // A name that resolves to no terminal gets no net, and so an empty tag.
    if (terminal.empty()) return nullptr;
    for (const Net& net : nets)
        if (text_list_contains(net, terminal)) return &net;
    return nullptr;
}

}  // namespace

void copy_floating_circuit_records(const std::vector<FloatingSubcircuit>& source,
                                   std::vector<FloatingSubcircuit>& destination) {
    // Walks the source backwards; records already in the destination stay ahead of the new copies.
    for (auto it = source.rbegin(); it != source.rend(); ++it) destination.push_back(*it);
}

void map_floating_circuits_to_nodes(const std::vector<FloatingSubcircuit>& floating, const NetList& nets,
                                    const CompositeTable& table, NetList& tags) {
    for (const FloatingSubcircuit& record : floating) {
        const Net* net = hanging_net(record, nets, table);
        // The found net is copied into tags, so the tags do not depend on `nets` afterwards.
        tags.push_back(net ? *net : Net{});
    }
}

}  // namespace vt
