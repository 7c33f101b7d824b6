/*
 * Keeps the junction list of a grid board. upsert_junction adds wire ends and terminal names at
 * one point, and replace_in_junctions renames or drops them in every junction, then removes
 * junctions left with one member or none. Both add members through add_once, so no member repeats,
 * and both end with set_dot, so the dot follows the member count.
 */
#include "workbench/grid_junctions.h"

#include <algorithm>

namespace vt {
namespace {

template <class T>
void add_once(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Three members or more, e.g. two wire ends and a terminal, give 1; two or fewer give 0.
void set_dot(Junction& j) { j.dot = junction_member_count(j) >= 3 ? 1 : 0; }

// Rebuilds `list` with `to` in place of `from`, or without `from` when `keep`
// is false; an entry the list holds already is not added a second time.
template <class T>
void replace_entries(std::vector<T>& list, const T& from, const T& to, bool keep) {
    // Building a fresh list lets a replacement that duplicates a member collapse: {2, 5} with 2
    // replaced by 5 becomes {5}.
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& v : list) {
        if (v == from) {
            if (keep) add_once(out, to);
        } else {
            add_once(out, v);
        }
    }
    list = std::move(out);
}

}  // namespace

int junction_member_count(const Junction& j) {
    return static_cast<int>(j.starting_wires.size() + j.ending_wires.size() + j.terminals.size());
}

const Junction* find_junction_at(const std::vector<Junction>& junctions, GridPoint point) {
    const auto it = std::find_if(junctions.begin(), junctions.end(), [&](const Junction& j) { return j.point == point; });
    return it == junctions.end() ? nullptr : &*it;
}

void upsert_junction(std::vector<Junction>& junctions, GridPoint point, int start1, int start2, int end1,
                     int end2, const TerminalName& name1, const TerminalName& name2) {
    auto it = std::find_if(junctions.begin(), junctions.end(), [&](const Junction& j) { return j.point == point; });
    if (it == junctions.end()) {
        Junction j;
        j.point = point;
        junctions.push_back(std::move(j));
        // push_back may reallocate, so the iterator from find_if is reset to the new last element.
        it = junctions.end() - 1;
    }
    Junction& j = *it;
    for (int s : {start1, start2})
        if (s >= 1) add_once(j.starting_wires, s);
    for (int e : {end1, end2})
        if (e >= 1) add_once(j.ending_wires, e);
    for (const TerminalName* n : {&name1, &name2})
        if (!n->empty()) add_once(j.terminals, *n);
    set_dot(j);
}

void replace_in_junctions(std::vector<Junction>& junctions, int old_start, int new_start, int old_end,
                          int new_end, const TerminalName& old_name, const TerminalName& new_name) {
    std::vector<Junction> kept;
    kept.reserve(junctions.size());
    for (Junction& j : junctions) {
        if (old_start >= 1) replace_entries(j.starting_wires, old_start, new_start, new_start >= 1);
        if (old_end >= 1) replace_entries(j.ending_wires, old_end, new_end, new_end >= 1);
        if (!old_name.empty()) replace_entries(j.terminals, old_name, new_name, !new_name.empty());
        set_dot(j);
        // A moved-from junction is never read again, because the whole vector is replaced by
        // `kept` afterwards.
        if (junction_member_count(j) > 1) kept.push_back(std::move(j));
    }
    junctions = std::move(kept);
}

}  // namespace vt
