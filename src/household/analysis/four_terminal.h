// Where the four pole terminals of an energy meter, circuit breaker or
// residual-current switch sit among the nets, and the conditions over that
// classification that the trip, residual-current and meter-load tables are
// written in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nets.h"
#include "core/model.h"

namespace vt {

// The four pole terminals, in the order the classification scans them.
enum Pole : int { POLE_PHASE_IN = 0, POLE_NEUTRAL_IN = 1, POLE_PHASE_OUT = 2, POLE_NEUTRAL_OUT = 3 };
inline constexpr int POLE_COUNT = 4;
// Their marks: "入∧", "入∨", "出∧", "出∨".
std::string_view pole_mark(int pole);
// The pole a mark names, -1 for none.
int pole_of_mark(std::string_view mark);

// The classification of the four terminals among the nets of a NetList.
// Every field starts at 0 and is only ever set to 1 during the scan.
struct FourTerminalNets {
    std::array<int, POLE_COUNT> net{};   // 1-based position of the net holding the terminal, 0 none
    std::array<int, POLE_COUNT> size{};  // the number of texts in that net, 0 none
    // The terminal's net holds more than one text and the supply's live,
    // neutral or earth terminal ("电源1◇", "电源1□", "电源1⊥"); earth stays 0
    // when the classification ignores it.
    std::array<int, POLE_COUNT> on_live{};
    std::array<int, POLE_COUNT> on_neutral{};
    std::array<int, POLE_COUNT> on_earth{};
    // joined[p][q] = joined[q][p]: the two terminals lie in one net.
    std::array<std::array<int, POLE_COUNT>, POLE_COUNT> joined{};

    friend bool operator==(const FourTerminalNets&, const FourTerminalNets&) = default;
};

// Scans the nets in order; a terminal found in several nets is described by
// the last of them. `name` is the component's instance name; its terminals
// are name + each pole mark.
FourTerminalNets classify_four_terminal_nets(const NetList& nets, std::string_view name, int ignore_earth);

// ---- conditions ---------------------------------------------------------------
//
// A condition is written as clauses separated by ", ", all of which must
// hold; a clause is atoms separated by " or ", one of which must hold. The
// empty text always holds. Atoms (T and U stand for a pole mark, or for A or
// B, the two terminals a residual-current test examines):
//   T live | T neutral | T earth   T's net holds that supply terminal
//   T idle                        T's net holds at most one text
//   T+U joined | T+U apart        the two terminals share a net, or do not
//   |T|<=n | |T|=n                the size of T's net
//   fA | fB                       the stray flag of A's or B's far ends
//   XA:m | XB:m                   A's or B's far-end list holds a supply
//                                 terminal of one of the marks m (◇ □ ⊥),
//                                 or with m = "needle", of the case's needle
//   stray | joined-trip           the case's own condition of that name
//   never                         never holds

class TerminalCondition;

// What a condition is evaluated against.
struct ConditionFacts {
    const FourTerminalNets* nets = nullptr;
    int a = -1;  // the poles standing for A and B, -1 none
    int b = -1;
    int far_stray_a = 0;  // fA, fB
    int far_stray_b = 0;
    const TextList* far_a = nullptr;  // XA, XB
    const TextList* far_b = nullptr;
    std::string_view needle;  // marks, e.g. "□⊥"
    const TerminalCondition* stray = nullptr;
    const TerminalCondition* joined_trip = nullptr;
};

class TerminalCondition {
public:
    // nullopt and a reason for a text that is no condition.
    static std::optional<TerminalCondition> parse(std::string_view text, std::string* error = nullptr);
    // The same for a cell of the program's own tables: a malformed condition
    // stops the program with the table's name and line (its test finds it first).
    static TerminalCondition parse_or_die(std::string_view table, int line, std::string_view text);

    bool holds(const ConditionFacts& facts) const;

    // The smallest classification that satisfies the condition through the
    // first atom of every clause: the facts those atoms name are set (a
    // terminal named in a supply atom is also given a net of two texts),
    // everything else left 0. For the table tests.
    FourTerminalNets first_witness() const;

    enum class Kind { Live, Neutral, Earth, Idle, Joined, Apart, SizeAtMost, SizeEquals, FarStray,
                      FarHolds, Stray, JoinedTrip, Never };
    struct Atom {
        Kind kind = Kind::Never;
        int t = -1;  // pole 0..3, or 4 for A, 5 for B
        int u = -1;
        int value = 0;
        std::string marks;  // FarHolds: the marks, or "needle"
    };
    const std::vector<std::vector<Atom>>& clauses() const { return clauses_; }

private:
    std::vector<std::vector<Atom>> clauses_;
};

}  // namespace vt
