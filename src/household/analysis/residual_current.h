// Whether a closed residual-current switch trips, stays energised (its test
// button then trips it), stays quiet, or is wired beyond what the analysis
// can judge. The circuit behind its four terminals is reduced around it, its
// terminals are classified, and a case table picks the test that decides
// (tables/residual_current_cases.tsv, tables/residual_current_tests.tsv).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model.h"
#include "household/analysis/four_terminal.h"
#include "household/analysis/household_nets.h"

namespace vt {

enum class ResidualCurrentOutcome { Quiet, Trip, Energised, Unusual, TripUnusual };

// One row of the case table.
struct ResidualCurrentCase {
    int number = 0;
    TerminalCondition when;
    std::string test;  // normal, reversed, dead, same, single, energised, unusual
    int a = -1;        // examined terminal(s), poles; -1 none
    int b = -1;
    TerminalCondition stray;
    std::string needle;
    TerminalCondition joined_trip;
};
std::span<const ResidualCurrentCase> residual_current_cases();

// One row of a test.
struct ResidualCurrentTestRow {
    std::string test;
    std::vector<std::string> situations;
    TerminalCondition check;
    ResidualCurrentOutcome outcome = ResidualCurrentOutcome::Unusual;
};
std::span<const ResidualCurrentTestRow> residual_current_test_rows();

// The first case row whose condition holds, nullptr for none.
const ResidualCurrentCase* residual_current_case(const FourTerminalNets& f);

// The outcome of a test in a situation: the first row whose check holds
// (Unusual when no row of that test and situation holds).
ResidualCurrentOutcome run_residual_current_test(std::string_view test, std::string_view situation,
                                                 const ConditionFacts& facts);

struct ResidualCurrentVerdict {
    int case_number = 0;  // 0: quiet before the table (at most one terminal connected)
    ResidualCurrentOutcome outcome = ResidualCurrentOutcome::Quiet;
    bool trips() const {
        return outcome == ResidualCurrentOutcome::Trip || outcome == ResidualCurrentOutcome::TripUnusual;
    }
    bool unusual() const {
        return outcome == ResidualCurrentOutcome::Unusual || outcome == ResidualCurrentOutcome::TripUnusual;
    }
};

// Judges switch `number` (1-based in `components`) over the conductors as it
// sees them (the parts it does not see already taken out): reduces them in
// the residual-current mode with its own steps, classifies its terminals
// (earth counted) and runs the case table. An energised verdict sets the
// switch's energised flag.
ResidualCurrentVerdict analyse_residual_current_paths(const HouseholdNets& nets, std::vector<Component>& components,
                                                      int number);

// Judges the closed switch `number` over the board's conductors: every earth
// terminal becomes the supply's earth, every other closed breaker is joined
// through, the switch's own contacts stay open, and every part but the lamps
// and the supply is taken out after the merge. A trip appends the number to
// `trip_list`; an unusual connection sets `unusual` to 1.
// `parts`, when given, indexes `components` (the analysis makes it once).
ResidualCurrentVerdict check_residual_current_trip(const HouseholdNets& nets, std::vector<Component>& components,
                                                   int number, std::vector<int>& trip_list, int& unusual,
                                                   const HouseholdParts* parts = nullptr);

}  // namespace vt
