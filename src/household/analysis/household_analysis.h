// The household analysis: after every change of the household circuit it
// works out from scratch which conductors there are, whether live is shorted
// to neutral or to earth, which breakers and residual-current switches trip,
// which lamps are lit, dim or off, what load each energy meter carries and
// which wires and terminals are live for the test pen.
//
// What it decides about a component it writes into the component: the
// pictures of lamps, breakers and residual-current switches (their codes), each
// meter's load value and each residual-current switch's energised flag
// (catalogue/kind_fields.h), so that the drawing shows them and the undo
// snapshot keeps them. What the board as a whole shows (the hint, the flames
// of a short, the live set of the test pen) it hands back in a
// HouseholdAnalysis. It draws nothing: the edit commit redraws after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/workbench.h"
#include "household/analysis/household_nets.h"

namespace vt {

// The hint texts of the analysis.
inline constexpr std::string_view LIVE_NEUTRAL_SHORT_HINT = "火线零线短路！";
inline constexpr std::string_view LIVE_EARTH_SHORT_HINT = "火线地线短路！";
inline constexpr std::string_view UNUSUAL_CONNECTION_HINT =
    "家庭电路中非常规连接超出程序目前的分析能力，演示结果不一定正确。\r\n";
inline constexpr std::string_view NORMAL_CONNECTIONS_HINT =
    "家庭电路主要演示正常连接效果，各元件的常规接法见元件操作说明，不再提示违规连接。";

// More junctions than this bring up the normal-connections hint.
inline constexpr int QUIET_JUNCTION_COUNT = 4;

struct HouseholdAnalysis {
    // The hint box's text: empty, or one of the hints above. While it is not
    // empty the canvas shows it in preference to the tool hints.
    std::string hint;
    int live_neutral_short = 0;  // live and neutral meet with nothing between
    int live_earth_short = 0;    // live and earth meet with nothing between
    int unusual_connection = 0;  // part of the circuit lies beyond the analysis
    LiveSet live_set;            // what the test pen glows on
    // The conductors: with the meters' pass-through links, and without them.
    HouseholdNets nets;
    HouseholdNets nets_without_meters;
    std::vector<int> trip_list;  // the residual-current switches tripped by the last run, in order
    int junction_count = 0;
    bool busy = false;           // while the analysis runs; the meter clock stands still

    // The service entry shows the flames of a short.
    bool shows_short() const { return live_neutral_short != 0 || live_earth_short != 0; }
    // What clearing the board, and closing the household window, leave.
    void clear() { *this = HouseholdAnalysis{}; }
};

// Analyses the board, writing the component results into lab.components and
// the board's results into `result` (its previous content is discarded).
void analyse_household_circuit(HouseholdLab& lab, HouseholdAnalysis& result);

// The same, returning the results.
HouseholdAnalysis analyse_household_circuit(HouseholdLab& lab);

}  // namespace vt
