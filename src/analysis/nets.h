// Text and net helpers of the circuit analysis.
//
// Terminals are known everywhere only by their TerminalName: an instance name
// followed by one terminal mark character ("∧", "∨", "◎", ...). A net is the
// ordered list of TerminalNames joined at one electrical node; a NetList is the
// ordered list of nets. The household analysis and the diagram builder rely on
// the exact order these helpers keep, so each one documents it.
//
// Names are compared byte for byte. Where a rule speaks of "the last mark" it
// means the last character, never the last byte: "电源1∧" less its mark is
// "电源1", and "变阻器1左∧" less its mark is "变阻器1左".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace vt {

using TextList = std::vector<std::string>;

// The text no net ever holds; what opposite_terminal answers for a token that
// is not the terminal of a two-terminal part.
inline constexpr std::string_view NO_TERMINAL = "※§※";

// Terminal marks of two-terminal parts and the port marks of three-terminal parts.
inline constexpr std::string_view MARK_UP = "∧";
inline constexpr std::string_view MARK_DOWN = "∨";

// The token's element (Terminal::parse): the token less its last character;
// "" for a text of one character or less. A "左"/"右" in front of the mark
// stays, as does a household part's "入"/"出": the diagram has turned the side
// posts into ports before it asks, and the household analysis treats each
// pole pair of a four-terminal part as an element of its own.
std::string terminal_component_name(std::string_view token);

// The other terminal of a two-terminal part: a final "∧" becomes "∨" and a
// final "∨" becomes "∧"; any other text (the empty text and port tokens
// included) gives NO_TERMINAL.
std::string opposite_terminal(std::string_view token);

// Rewrites one net in a single pass. Each entry is compared with old1, then
// with old2..old5 where those are not empty; the first equal one replaces the
// entry by its new text, or drops it when the new text is empty. Replaced
// entries are not compared again, equal entries are not merged, and the net
// never grows.
void substitute_terminal_names(Net& net, std::string_view old1, std::string_view new1,
                               std::string_view old2 = {}, std::string_view new2 = {},
                               std::string_view old3 = {}, std::string_view new3 = {},
                               std::string_view old4 = {}, std::string_view new4 = {},
                               std::string_view old5 = {}, std::string_view new5 = {});

// Empties the list, then appends the texts in order up to (not including) the
// first empty one.
void make_text_list(TextList& list, std::string_view t1, std::string_view t2 = {},
                    std::string_view t3 = {}, std::string_view t4 = {},
                    std::string_view t5 = {}, std::string_view t6 = {},
                    std::string_view t7 = {});

// 1 when some entry equals the text exactly; an empty list gives 0.
int text_list_contains(const TextList& list, std::string_view text);

// 1 when the text contains "○", "●" or "◎" anywhere.
int has_three_terminal_mark(std::string_view text);

// Replaces `names` by the element names of all tokens (each less its mark),
// net by net and token by token, each once, in order of first appearance;
// empty names are left out.
void collect_net_component_names(const NetList& nets, TextList& names);

// How a composite was formed: "-" series, "|" parallel, "#" bridge; the
// diagram's own passes add one-character pattern symbols of their own.
using MergeOperator = std::string;
inline constexpr std::string_view MERGE_SERIES = "-";
inline constexpr std::string_view MERGE_PARALLEL = "|";
inline constexpr std::string_view MERGE_BRIDGE = "#";

// One merged group made by a reduction step, named "拟组件" + its number ("拟电源"
// + number for the diagram's merged source). The number is also its 1-based
// position in the table of the analysis call or diagram build that made it.
struct PseudoComponent {
    std::string name;
    MergeOperator merge_operator;
    TextList parts;        // one terminal token per member, in the order the maker keeps
    TextList dirs;         // "左"/"右" per member, used by the diagram's own passes
    double resistance = 0; // equivalent resistance (analysis modes 1, 2 and 7)
    double width = 0;      // grid units (diagram mode 4)
    double height = 0;
};

// A part cut off from the diagram's circuit: the token of its one terminal still
// in the nets, and its size in grid units.
struct FloatingSubcircuit {
    std::string name;
    double width = 0;
    double height = 0;
};

// Width (height) of a composite: when the name begins with "拟组件" or
// "拟电源", the number after those three characters (fraction dropped) selects
// the table's record by its 1-based position. Any other name, and a number
// that names no record, gives 1.0: one grid unit, the size of a real element.
// The record a composite name selects by that number, nullptr for any other
// name and for a number that names no record.
const PseudoComponent* find_pseudo_component(std::string_view name,
                                             const std::vector<PseudoComponent>& table);

double pseudo_component_width(std::string_view name, const std::vector<PseudoComponent>& table);
double pseudo_component_height(std::string_view name, const std::vector<PseudoComponent>& table);

// a when a is at least b − 1e-7, else b: of two values within the tolerance the
// first wins.
double max_with_tolerance(double a, double b);

// The first net holding each token, for the many lookups of one reduction
// step. It views the nets' own texts, so it serves only until the nets
// change. An open-addressing table built in two allocations: the reduction
// loops build one in almost every step of every cycle.
class TokenNetIndex {
public:
    explicit TokenNetIndex(const NetList& nets);
    // The 0-based position of the first net holding the token, -1 when none does.
    int find(std::string_view token) const;
    // True when some token stands in more than one net.
    bool has_repeats() const { return repeats_; }

private:
    struct Slot {
        std::string_view token;
        int net = -1;
    };
    std::size_t slot_of(std::string_view token) const;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    bool repeats_ = false;
};

// Appends one net [start, end] for every wire whose two ends are both named,
// in wire order. The list is not cleared first.
void wire_terminal_pairs(const std::vector<Wire>& wires, NetList& nets);

// Joins nets that share a token, with the result of this procedure: repeatedly
// take the first pair (earlier, later) of nets sharing a token, append to the
// earlier net the later net's entries it does not hold yet (in their order),
// remove the later net, and start again. The work is done in one sweep per
// surviving net with a priority queue of the nets that share a token with it,
// so a lab of hundreds of wires merges in time n·log n, not n².
void merge_nets_sharing_terminals(NetList& nets);

// 1 when some wire starts or ends at a terminal of the named component: a
// TerminalName whose component (Terminal::parse) is the name, whatever its
// mark ("电流表1∧", "变阻器1左∧"). An empty name matches no end: a free end
// names no component.
int is_apparatus_terminal_wired(const std::vector<Wire>& wires, std::string_view component_name);

}  // namespace vt
