/*
 * Judges one residual-current switch in two table-driven steps. Both tables are parsed on first
 * use into function-local static vectors, and the returned spans stay valid from then on.
 * check_residual_current_trip prepares the conductors and hands them to
 * analyse_residual_current_paths. That function reduces the circuit around the switch, classifies
 * its four terminals and takes the first case row whose condition holds. decide then returns a
 * fixed outcome for some tests, or works out a situation word and runs that test's rows, where the
 * first passing check gives the outcome.
 */
#include "household/analysis/residual_current.h"

#include <optional>
#include <algorithm>
#include <unordered_set>

#include "analysis/reduction.h"
#include "catalogue/kind_fields.h"
#include "core/table.h"
#include "core/text.h"
#include "household/analysis/household_reduction.h"
#include "household/analysis/picture_codes.h"
#include "tables/household_analysis_tables.h"

namespace vt {
namespace {

// Any other text, including a misspelt outcome, reads as Unusual.
ResidualCurrentOutcome outcome_of(std::string_view text) {
    if (text == "trip") return ResidualCurrentOutcome::Trip;
    if (text == "energised") return ResidualCurrentOutcome::Energised;
    if (text == "quiet") return ResidualCurrentOutcome::Quiet;
    if (text == "trip-unusual") return ResidualCurrentOutcome::TripUnusual;
    return ResidualCurrentOutcome::Unusual;
}

ResidualCurrentOutcome decide(const ResidualCurrentCase& c, const FourTerminalNets& f, const NetList& nets,
                              std::string_view name) {
    // These two tests settle the outcome from the case alone, without looking at the nets.
    if (c.test == "energised") return ResidualCurrentOutcome::Energised;
    if (c.test == "unusual") return ResidualCurrentOutcome::Unusual;

    ConditionFacts facts;
    facts.nets = &f;
    facts.a = c.a;
    facts.b = c.b;
    facts.needle = c.needle;
    facts.stray = &c.stray;
    facts.joined_trip = &c.joined_trip;
    // far_a and far_b are locals whose addresses go into facts. They stay valid because facts is
    // used only within this call.
    TextList members_a, members_b, far_a, far_b;
    facts.far_a = &far_a;
    facts.far_b = &far_b;
    // Every test other than the two fixed ones needs an examined pole a, so a case without one is
    // Unusual.
    if (c.a < 0) return ResidualCurrentOutcome::Unusual;
    const int net_a = f.net[static_cast<std::size_t>(c.a)];

    // The single test reads only pole a. The situation is "empty" when no other component shares
    // its net and "members" otherwise; only the latter gathers far-end nets.
    if (c.test == "single") {
        members_a = net_members_except_component(nets, name, net_a);
        if (members_a.empty()) return run_residual_current_test(c.test, "empty", facts);
        facts.far_stray_a = gather_far_end_nets(nets, name, members_a, far_a);
        return run_residual_current_test(c.test, "members", facts);
    }

    if (c.b < 0) return ResidualCurrentOutcome::Unusual;
    const int net_b = f.net[static_cast<std::size_t>(c.b)];
    // When the two poles are joined, the member and far-end lists stay empty and the test runs in
    // the "joined" situation.
    if (f.joined[static_cast<std::size_t>(c.a)][static_cast<std::size_t>(c.b)])
        return run_residual_current_test(c.test, "joined", facts);
    // The relation becomes the situation word as its decimal text, so relation 2 runs the rows
    // listing "2". Far-end nets are gathered from the member lists relate_two_nets was given.
    const int relation = relate_two_nets(nets, name, net_a, net_b, members_a, members_b);
    facts.far_stray_a = gather_far_end_nets(nets, name, members_a, far_a);
    facts.far_stray_b = gather_far_end_nets(nets, name, members_b, far_b);
    return run_residual_current_test(c.test, std::to_string(relation), facts);
}

}  // namespace

std::span<const ResidualCurrentCase> residual_current_cases() {
    static const std::vector<ResidualCurrentCase> cases = [] {
        constexpr std::string_view name = "residual_current_cases";
        // One case row per table line, in table order. That order matters because
        // residual_current_case takes the first match.
        const Table table = Table::parse_or_die(name, tables::residual_current_cases());
        std::vector<ResidualCurrentCase> out;
        for (const Table::Row& row : table.rows()) {
            ResidualCurrentCase c;
            // A case cell that is not an integer gives number 0, the same value the verdict uses
            // for quiet before the table.
            c.number = table.integer(row, "case").value_or(0);
            c.when = TerminalCondition::parse_or_die(name, row.line, table.cell(row, "when"));
            c.test = table.cell(row, "test");
            c.a = pole_of_mark(table.cell(row, "a"));
            c.b = pole_of_mark(table.cell(row, "b"));
            c.stray = TerminalCondition::parse_or_die(name, row.line, table.cell(row, "stray"));
            c.needle = table.cell(row, "needle");
            // An empty joined-trip cell never trips: only the same-conductor cases name one.
            const std::string& joined = table.cell(row, "joined-trip");
            c.joined_trip = TerminalCondition::parse_or_die(name, row.line, joined.empty() ? "never" : joined);
            out.push_back(std::move(c));
        }
        return out;
    }();
    return cases;
}

std::span<const ResidualCurrentTestRow> residual_current_test_rows() {
    static const std::vector<ResidualCurrentTestRow> rows = [] {
        constexpr std::string_view name = "residual_current_tests";
        const Table table = Table::parse_or_die(name, tables::residual_current_tests());
        std::vector<ResidualCurrentTestRow> out;
        for (const Table::Row& row : table.rows()) {
            ResidualCurrentTestRow r;
            r.test = table.cell(row, "test");
            // The situation cell is split into words, so one row can serve several situations.
            r.situations = split_words(table.cell(row, "situation"));
            r.check = TerminalCondition::parse_or_die(name, row.line, table.cell(row, "check"));
            r.outcome = outcome_of(table.cell(row, "outcome"));
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rows;
}

const ResidualCurrentCase* residual_current_case(const FourTerminalNets& f) {
    // Only the nets are set, so a case's `when` condition is judged on the terminal classification
    // alone.
    ConditionFacts facts;
    facts.nets = &f;
    for (const ResidualCurrentCase& c : residual_current_cases())
        if (c.when.holds(facts)) return &c;
    return nullptr;
}

ResidualCurrentOutcome run_residual_current_test(std::string_view test, std::string_view situation,
                                                 const ConditionFacts& facts) {
    for (const ResidualCurrentTestRow& row : residual_current_test_rows()) {
        // Rows of another test, or rows not listing this situation, are skipped. A matching row
        // whose check fails lets later rows try.
        if (row.test != test ||
            std::find(row.situations.begin(), row.situations.end(), situation) == row.situations.end())
            continue;
        if (row.check.holds(facts)) return row.outcome;
    }
    return ResidualCurrentOutcome::Unusual;
}

ResidualCurrentVerdict analyse_residual_current_paths(const HouseholdNets& nets, std::vector<Component>& components,
                                                      int number) {
    ResidualCurrentVerdict verdict;
    // A number outside 1 .. size returns the default verdict, quiet with case 0.
    if (number < 1 || number > static_cast<int>(components.size())) return verdict;
    const std::string name = components[static_cast<std::size_t>(number) - 1].name;
    // The reduction works on a copy, so the caller's nets are untouched.
    NetList reduced = distinct_terminal_lists(nets);
    std::vector<PseudoComponent> table;
    reduce_around_four_terminal_part(reduced, AnalysisMode::ResidualCurrent, name, table);
    const FourTerminalNets f = classify_four_terminal_nets(reduced, name, 0);

    const auto connected = std::count_if(f.size.begin(), f.size.end(), [](int s) { return s > 1; });
    // With no terminal, or only one, on a net of more than one member, the switch cannot carry
    // residual current, so the verdict is quiet with case 0 and the table is not consulted.
    if (connected <= 1) return verdict;  // quiet
    const ResidualCurrentCase* c = residual_current_case(f);
    // Terminals are connected but no case row fits: Unusual, with case_number left at 0.
    if (!c) {
        verdict.outcome = ResidualCurrentOutcome::Unusual;
        return verdict;
    }
    verdict.case_number = c->number;
    verdict.outcome = decide(*c, f, reduced, name);
    // Only Energised sets the flag. No other outcome clears it.
    if (verdict.outcome == ResidualCurrentOutcome::Energised)
        set_residual_current_switch_energised(components[static_cast<std::size_t>(number) - 1], true);
    return verdict;
}

ResidualCurrentVerdict check_residual_current_trip(const HouseholdNets& nets, std::vector<Component>& components,
                                                   int number, std::vector<int>& trip_list, int& unusual,
                                                   const HouseholdParts* given_parts) {
    // An out-of-range number returns an empty verdict and leaves trip_list and unusual untouched.
    if (number < 1 || number > static_cast<int>(components.size())) return {};
    std::optional<HouseholdParts> own_parts;
    // own_parts is built only when no index is given. The optional keeps it alive for as long as
    // `parts` refers to it.
    const HouseholdParts& parts = given_parts ? *given_parts : own_parts.emplace(components);
    // All rewiring happens on a copy of the caller's nets.
    HouseholdNets work = nets;
    replace_earth_terminals(work, parts, SUPPLY_EARTH);
    for (int i = 1; i <= static_cast<int>(components.size()); ++i) {
        const Component& c = components[static_cast<std::size_t>(i) - 1];
        // Skipping i == number keeps the examined switch's own poles unlinked, so its contacts
        // stay open.
        if (i != number && is_closed_breaker(c)) append_pole_links(work, c.name);
    }
    // Merging after linking combines the nets joined through other breakers before any terminals
    // are removed.
    work = merge_household_nets(std::move(work));

    // What the switch does not see: the poles of every other four-terminal
    // part (tripped breakers conduct nothing, closed ones are joined through)
    // and the terminals of switches and sockets.
    remove_terminals_if(work, [&](const std::string& t) { return parts.is_passive_terminal(t, number); });
    // Nets whose terminals were all removed are dropped rather than left empty.
    drop_nets_without_terminals(work);

    const ResidualCurrentVerdict verdict = analyse_residual_current_paths(work, components, number);
    // unusual is only ever set to 1, never reset, so it accumulates across calls. TripUnusual both
    // sets it and appends to trip_list.
    if (verdict.unusual()) unusual = 1;
    if (verdict.trips()) trip_list.push_back(number);
    return verdict;
}

}  // namespace vt
