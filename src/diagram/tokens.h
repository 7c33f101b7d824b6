// Small pure helpers on the tokens of the diagram's nets, shared by the
// builder, the three-terminal pattern passes and the drawing.
//
// Their edge behaviour is part of the contract, because the pattern passes
// depend on which token wins: an empty text in a net is an ordinary entry that
// equals only another empty text; texts compare exactly; maxima keep the
// earliest of values within 1e-7 of each other.
#pragma once

#include <string>
#include <string_view>

#include "diagram/diagram_types.h"

namespace vt {

// ---- Port tokens ------------------------------------------------------------

// A final "○" becomes "●" and a final "●" becomes "○"; any other token
// ("∧", "∨", "◎", no mark, the empty text) comes back unchanged.
std::string swap_end_port(std::string_view token);

// Every entry replaced by swap_end_port of itself, in place; length and order kept.
void swap_end_ports_in_list(TextList& list);

// The net's second entry when its first entry equals the token, otherwise its
// first entry (also for a token the net does not hold). Meant for nets of
// exactly two entries; a net of fewer gives "" for a missing entry.
std::string other_of_pair(std::string_view token, const Net& net);

// True as soon as an entry of the net is E◎, E○ or E● (E: an element name).
bool list_has_port_of(const Net& net, std::string_view element);

// One scan of the net: when it holds a and holds b, the last entry that is
// neither a nor b and not empty; otherwise (or when there is none) "".
std::string third_token_of_triple(std::string_view a, std::string_view b, const Net& net);

// The running result starts at a; b, c, d, e in turn replace it only when
// larger by more than 1e-7. Omitted values take part as 0.0.
double max_of_five_doubles(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

// Appends to `names` the element name of every token that carries a port
// mark ("○", "●" or "◎" anywhere), nets in order and tokens in order, each
// name once; names already in the list stay and are not added again.
void list_three_terminal_elements(const NetList& nets, TextList& names);
// The same into a fresh list: the three-terminal elements in order of first appearance.
TextList three_terminal_elements(const NetList& nets);
// The same for the reduction nets of a build; when w.port_marks_last holds
// only the last character of each token is looked at.
TextList three_terminal_elements(const DiagramWork& w);
// True when no token of the nets holds a port mark before its last character.
bool port_marks_only_last(const NetList& nets);

// 3 when the token carries a port mark; otherwise, looking at the first net
// that holds the token's opposite terminal: 1 when that net holds it alone,
// 2 when it holds other entries too; 1 when no net holds it.
int classify_terminal(const NetList& nets, std::string_view token);

// True when some net holds exactly one entry and it is "拟电源1∧" or "拟电源1∨".
bool source_terminal_isolated(const NetList& nets);

// ---- Composites -------------------------------------------------------------

// True when the name begins with "拟组件".
bool is_composite_name(std::string_view name);

// Width and height of a token's element in grid units: the record's size for a
// composite (by the number in its name), 1.0 for a real element.
double token_width(std::string_view token, const CompositeTable& table);
double token_height(std::string_view token, const CompositeTable& table);

// Raises w.counter, names the record "拟组件" + counter, appends it to w.table
// and answers the name. The record's other fields are kept as given.
std::string append_composite(DiagramWork& w, PseudoComponent record);

}  // namespace vt
