// Large labs for the diagram's benchmark and its bounds tests, generated in
// code: a star of branches, a chain of change-over switches and a ladder of
// resistors, on the apparatus lab or on the schematic board.
#pragma once

#include <string>

#include "builder_fixtures.h"

namespace vt::testing {

// A supply and `branches` branches, each a resistor from the supply's +
// terminal to a node of its own and a lamp from there back to the return.
inline DiagramLab star_lab(int branches, LabType lab = LabType::Apparatus) {
    DiagramLab out(lab);
    out.source("plus", "minus");
    for (int i = 1; i <= branches; ++i) {
        const std::string own = "s" + std::to_string(i);
        out.resistor("电阻" + std::to_string(i), "plus", own);
        out.lamp("电灯" + std::to_string(i), own, "minus");
    }
    return out;
}

// A supply and `switches` change-over switches in a chain: the supply's +
// terminal on the first pivot, one contact of each switch on the next
// switch's pivot, the other feeding a lamp back to the return; the last
// switch's first contact is left free: unwired, or with `free_junction` (on
// the schematic board) on a junction of its own, as a wire drawn to it and
// left there leaves it.
inline DiagramLab change_over_chain_lab(int switches, LabType lab = LabType::Apparatus, bool free_junction = false) {
    DiagramLab out(lab);
    out.source("c0", "minus");
    for (int i = 1; i <= switches; ++i) {
        const std::string pivot = "c" + std::to_string(i - 1);
        const std::string next = i == switches ? std::string() : "c" + std::to_string(i);
        const std::string feed = "f" + std::to_string(i);
        out.change_over("双掷开关" + std::to_string(i), next, pivot, feed);
        out.raw().components.back().state_a = i % 2 == 0 ? 1 : 3;
        out.lamp("电灯" + std::to_string(i), feed, "minus");
    }
    if (free_junction) out.at("free", "双掷开关" + std::to_string(switches) + "左∧");
    return out;
}

// A supply and a ladder of `rungs` rungs: a resistor along the top rail to
// the next node, and from there a resistor down to the return.
inline DiagramLab ladder_lab(int rungs, LabType lab = LabType::Apparatus) {
    DiagramLab out(lab);
    out.source("t0", "minus");
    for (int i = 1; i <= rungs; ++i) {
        const std::string from = "t" + std::to_string(i - 1), to = "t" + std::to_string(i);
        out.resistor("电阻" + std::to_string(2 * i - 1), from, to);
        out.resistor("电阻" + std::to_string(2 * i), to, "minus");
    }
    return out;
}

}  // namespace vt::testing
