/*
 * Prepares three-terminal elements and the virtual source before reduction.
 * collapse_shorted_three_terminal_elements notes which ports of each element first appear together
 * in one net. It takes the first matching row of the collapse shape table, records the element's
 * shape and rewrites or removes its port tokens in every net. make_virtual_source scans two-token
 * nets for switches beside the source terminals and appends a record for the virtual source. It
 * then rewrites the nets by the first matching builder row.
 */
#include "diagram/three_terminal.h"

#include <algorithm>

#include "core/table.h"
#include "core/text.h"
#include "diagram/builder_rows.h"
#include "diagram/tokens.h"
#include "tables/builder_tables.h"

namespace vt {
namespace {

// One row of the shape table: flags to test (-1: either) and what it does.
struct ShapeRow {
    // Each flag is -1 when the row does not care, else 0 or 1 to be matched; a cell other than "-"
    // or "1" reads as 0.
    int all, oc, cb, ob, fo, fc, fb;
    CollapseShape shape;
    int end_side, slider_side;
    std::string o, c, b;  // "keep", "remove" or the new mark
    // True when the count cell is 1; a missing integer cell reads as 0 here, as for shape and both
    // sides.
    bool counted;
};

const std::vector<ShapeRow>& shape_rows() {
    static const std::vector<ShapeRow> rows = [] {
        const Table t = Table::parse_or_die("collapse_shapes", tables::collapse_shapes());
        auto flag = [&](const Table::Row& row, const char* column) {
            const std::string& cell = t.cell(row, column);
            return cell == "-" ? -1 : cell == "1" ? 1 : 0;
        };
        std::vector<ShapeRow> out;
        for (const Table::Row& row : t.rows())
            out.push_back({flag(row, "all"), flag(row, "oc"), flag(row, "cb"), flag(row, "ob"), flag(row, "fo"),
                           flag(row, "fc"), flag(row, "fb"),
                           static_cast<CollapseShape>(t.integer(row, "shape").value_or(0)),
                           t.integer(row, "end_side").value_or(0), t.integer(row, "slider_side").value_or(0),
                           t.cell(row, "o"), t.cell(row, "c"), t.cell(row, "b"),
                           t.integer(row, "count").value_or(0) == 1});
        return out;
    }();
    return rows;
}

// Example: wanted -1 accepts either value, 1 needs true and 0 needs false.
bool holds(int wanted, bool value) { return wanted < 0 || (wanted == 1) == value; }

bool begins_with_switch(std::string_view token) { return first_chars(token, 2) == "开关"; }

}  // namespace

int collapse_shorted_three_terminal_elements(NetList& nets, std::vector<CollapsedElement>& records) {
    int count = 0;
    for (const std::string& e : three_terminal_elements(nets)) {
        const std::string port_o = e + std::string(PORT_END);
        const std::string port_c = e + std::string(PORT_COMMON);
        const std::string port_b = e + std::string(PORT_OTHER_END);
        bool fo = false, fc = false, fb = false;
        bool all = false, oc = false, ob = false, cb = false;
        for (const Net& net : nets) {
            auto has = [&](const std::string& t) { return std::find(net.begin(), net.end(), t) != net.end(); };
            // no, nc and nb are true only in the first net holding that port, so all, oc, ob and
            // cb describe ports that first appear in the same net. For example, end and common
            // first met in net 2 with the other end first met in net 5 set oc only.
            const bool no = !fo && has(port_o);
            fo = fo || no;
            const bool nc = !fc && has(port_c);
            fc = fc || nc;
            const bool nb = !fb && has(port_b);
            fb = fb || nb;
            if (no && nc && nb) all = true;
            else if (no && nc) oc = true;
            else if (no && nb) ob = true;
            else if (nc && nb) cb = true;
            // Once every port has been met, no, nc and nb stay false, so later nets cannot change
            // any flag.
            if (fo && fc && fb) break;
        }
        const ShapeRow* match = nullptr;
        // Rows are tried in table order, and the first whose seven tests all hold decides.
        for (const ShapeRow& row : shape_rows())
            if (holds(row.all, all) && holds(row.oc, oc) && holds(row.cb, cb) && holds(row.ob, ob) &&
                holds(row.fo, fo) && holds(row.fc, fc) && holds(row.fb, fb)) {
                match = &row;
                break;
            }
        if (!match) continue;  // an element listed has a port in some net, so a row always holds
        records.push_back({e, match->shape, match->end_side, match->slider_side});
        if (match->counted) ++count;

        // One substitution per net with the pairs of the row, in port order.
        std::vector<std::pair<std::string, std::string>> pairs;
        for (auto [port, action] : {std::pair{&port_o, &match->o}, std::pair{&port_c, &match->c},
                                    std::pair{&port_b, &match->b}}) {
            if (*action == "keep") continue;
            // remove maps the port to the empty text; any other action maps it to the element name
            // followed by the new mark.
            pairs.emplace_back(*port, *action == "remove" ? std::string() : e + *action);
        }
        if (pairs.empty()) continue;
        // Pads to exactly three pairs with empty strings so that the three-pair substitution call
        // always gets its arguments.
        pairs.resize(3);
        for (Net& net : nets)
            substitute_terminal_names(net, pairs[0].first, pairs[0].second, pairs[1].first, pairs[1].second,
                                      pairs[2].first, pairs[2].second);
    }
    return count;
}

void make_virtual_source(NetList& nets, CompositeTable& table, int& counter) {
    // a takes the opposite terminal of a switch on the up side, and v takes the switch terminal
    // itself on the down side. k counts every switch taken, and a later match on the same side
    // overwrites the earlier value.
    std::string a, v;
    int k = 0;
    for (const Net& net : nets) {
        if (net.size() != 2) continue;
        const std::string& t1 = net[0];
        const std::string& t2 = net[1];
        if (t1 == DIAGRAM_SUPPLY_UP && begins_with_switch(t2) &&
            terminal_component_name(t2) != terminal_component_name(v)) {
            a = opposite_terminal(t2), ++k;
        } else if (t2 == DIAGRAM_SUPPLY_UP && begins_with_switch(t1) &&
                   terminal_component_name(t1) != terminal_component_name(v)) {
            a = opposite_terminal(t1), ++k;
        } else if (t1 == DIAGRAM_SUPPLY_DOWN && begins_with_switch(t2) &&
                   terminal_component_name(t2) != terminal_component_name(a)) {
            v = t2, ++k;
        } else if (t2 == DIAGRAM_SUPPLY_DOWN && begins_with_switch(t1) &&
                   terminal_component_name(t1) != terminal_component_name(a)) {
            v = t1, ++k;
        }
    }

    // The record is appended even when no switch was found; a and v are then empty parts.
    ++counter;
    PseudoComponent source;
    source.name = std::string(VIRTUAL_SOURCE);
    source.merge_operator = std::string(merge_op::VIRTUAL_SOURCE);
    source.parts = {a, std::string(DIAGRAM_SUPPLY_UP), v};
    source.dirs = {std::string()};
    // Example: one switch on each side gives k of 2 and a width of 3.
    source.width = k + 1;
    source.height = 1.0;
    table.push_back(std::move(source));

    const rows::NamedVocabulary& vocabulary = builder_vocabulary(BuilderTable::VirtualSource);
    std::vector<std::string> sheet = vocabulary.sheet();
    vocabulary.bind(sheet, "A", a);
    vocabulary.bind(sheet, "V", v);
    const auto [row, alternative] = rows::first_match(builder_rows(BuilderTable::VirtualSource), rows::Facts{sheet});
    // When no builder row matches, the nets are left unchanged.
    if (row) rows::rewrite_nets(rows::rewrite_texts(*row, sheet), nets);
}

}  // namespace vt
