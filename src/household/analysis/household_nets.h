// The conductors of the household board and the list operations the household
// analysis builds on.
//
// A household conductor (HouseholdNet) is the set of wires and terminals
// joined with nothing between them: every junction of the board starts one,
// a closed switch, a conducting change-over side, an energy meter's
// pass-through or a closed breaker joins two terminals with a "link" (a net
// without wires), and merging joins every two nets that share a terminal or a
// wire.
//
// The supply is recognised by its three terminals alone: "电源1◇" live,
// "电源1□" neutral, "电源1⊥" earth. Earth components are recognised by their
// kind (never by their name), and every one of them is the supply's earth.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/nets.h"
#include "core/model.h"

namespace vt {

inline constexpr std::string_view SUPPLY_NAME = "电源1";
inline constexpr std::string_view SUPPLY_LIVE = "电源1◇";
inline constexpr std::string_view SUPPLY_NEUTRAL = "电源1□";
inline constexpr std::string_view SUPPLY_EARTH = "电源1⊥";

// The pole terminals of the energy meter, the circuit breaker and the
// residual-current switch, in the order the analysis scans them.
inline constexpr std::string_view PHASE_IN = "入∧";
inline constexpr std::string_view NEUTRAL_IN = "入∨";
inline constexpr std::string_view PHASE_OUT = "出∧";
inline constexpr std::string_view NEUTRAL_OUT = "出∨";

// One conductor: the wires that belong to it (empty for a link) and the
// terminals it joins.
struct HouseholdNet {
    std::vector<int> wires;
    std::vector<TerminalName> terminals;
    friend bool operator==(const HouseholdNet&, const HouseholdNet&) = default;
};
using HouseholdNets = std::vector<HouseholdNet>;

// The live conductor the test pen glows on: its wire numbers and terminals.
using LiveSet = HouseholdNet;

// ---- list operations ----------------------------------------------------------

// The values without repeats, each at its first occurrence, in order.
std::vector<int> distinct_ints(const std::vector<int>& list);
TextList distinct_texts(const TextList& list);
// 1 when the two lists share an element; 0 when either is empty.
int text_lists_intersect(const TextList& a, const TextList& b);
int int_lists_intersect(const std::vector<int>& a, const std::vector<int>& b);
// Every element that contains the needle anywhere becomes the replacement.
void replace_texts_containing(TextList& list, std::string_view needle, std::string_view replacement);
// Every element equal to `old_text` becomes the replacement.
void replace_equal_texts(TextList& list, std::string_view old_text, std::string_view replacement);
// Removes every element equal to the text; the others keep their order.
void remove_text_from_list(TextList& list, std::string_view text);
// 1 when some element contains the needle.
int list_has_text_containing(const TextList& list, std::string_view needle);

// ---- nets -------------------------------------------------------------------

// A link: a net without wires joining the component's terminals name + a and
// name + b, in that order.
HouseholdNet component_link(std::string_view name, std::string_view mark_a, std::string_view mark_b);

// Appends the two pole links (入∧–出∧ and 入∨–出∨) of a four-terminal part.
void append_pole_links(HouseholdNets& nets, std::string_view name);

// Joins every two nets that share a terminal or, failing that, a wire number,
// with exactly the result of this procedure: take the first net F; go once
// through the others in order, letting F absorb every net that shares
// something with F as it has grown so far (F's lists then lose their repeats,
// first occurrences kept); while F absorbed anything, go through the rest
// again; then F is complete and the next net left starts over. So the result
// holds pairwise disjoint nets in the order of their earliest member, each
// with its members' entries in the order they were absorbed; a net that
// absorbed nothing keeps its lists as they were, repeats and all.
// The absorption order is found as a shortest path over the shared entries,
// so the work grows as n·log n with the size of the board.
HouseholdNets merge_household_nets(HouseholdNets nets);

// The terminal lists of the nets, in order.
NetList household_terminal_lists(const HouseholdNets& nets);
// The same, each without its repeated texts.
NetList distinct_terminal_lists(const HouseholdNets& nets);

// Drops the nets whose terminal list is empty; the others keep their order.
void drop_nets_without_terminals(HouseholdNets& nets);

// 1 when one net holds both the live and the neutral terminal of the supply.
int has_live_neutral_short(const HouseholdNets& nets);

// ---- components -----------------------------------------------------------

// The components of the board as the analysis sees them: found by their
// instance name, classified by their kind.
class HouseholdParts {
public:
    explicit HouseholdParts(const std::vector<Component>& components);

    // The first component of that name, nullptr for none.
    const Component* find(std::string_view name) const;
    // The component a terminal text belongs to: its name followed by one of
    // the marks of its kind; nullptr when the text is no terminal of a
    // component on the board.
    const Component* owner(std::string_view token) const;
    // True for the supply's earth terminal and for the terminal of every earth
    // component ("接地"): together they are the earth conductor.
    bool is_earth_terminal(std::string_view token) const;
    // True for the supply's neutral and every earth terminal: a lamp tied to
    // either has its return.
    bool is_return_terminal(std::string_view token) const;
    // True for a terminal that the load-judging steps take out of the
    // conductors after the merge: the four poles of an energy meter, circuit
    // breaker or residual-current switch (closed ones are joined through by
    // then, tripped ones conduct nothing), and every terminal of a switch,
    // change-over switch or socket (they join conductors or nothing). Lamps,
    // the service entry and earth keep theirs. `except` (1-based) keeps the
    // terminals of that one component.
    bool is_passive_terminal(std::string_view token, int except = 0) const;

    // 1-based number of a component of this board.
    int number_of(const Component& c) const { return static_cast<int>(&c - components_->data()) + 1; }
    const std::vector<Component>& components() const { return *components_; }

private:
    const std::vector<Component>* components_;
    std::unordered_map<std::string_view, int> by_name_;  // 0-based index of the first of each name
};

// Removes from every net every text the predicate accepts.
template <class Predicate>
void remove_terminals_if(HouseholdNets& nets, Predicate&& accepts) {
    for (HouseholdNet& net : nets) std::erase_if(net.terminals, accepts);
}

// Removes every text of the set from every net.
void remove_terminals(HouseholdNets& nets, const std::unordered_set<std::string>& terminals);

// Every earth terminal (see HouseholdParts) in the nets becomes `replacement`.
void replace_earth_terminals(HouseholdNets& nets, const HouseholdParts& parts,
                             std::string_view replacement);

// 1 when one net holds the supply's live terminal and an earth terminal.
int has_live_earth_short(const HouseholdNets& nets, const HouseholdParts& parts);

}  // namespace vt
