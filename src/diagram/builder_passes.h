// The builder's own reduction passes. Each works on w.nets, w.table and
// w.counter, leaves the number and order of the nets as they are (a net
// emptied stays in the list) and answers true when it changed something.
#pragma once

#include <string>
#include <string_view>

#include "diagram/diagram_types.h"

namespace vt {

// Two three-terminal members (elements or composites) whose common terminals
// share a net and whose ends share nets pairwise, straight or crossed, merge
// into one "≡" composite, repeatedly. Then each "≡" made in this call of which
// a port is the only entry of its net becomes, in place, "\", "/", "∴" or "∵".
bool reduce_degenerate_three_terminal(DiagramWork& w);

// An element whose "∧" and "∨" share a net is wrapped in an "@" composite that
// hangs from that net by its "∧" (names taken once at the start; "拟电源1" left alone).
bool reduce_self_looped_element(DiagramWork& w);

// Two or more two-terminal parts hanging from one net of more than two entries
// with nothing at their other end become one "&" composite hanging from that net.
bool reduce_dangling_element(DiagramWork& w);

// A two-terminal part (element or composite, not "拟电源1") with one terminal
// alone in a net of its own and the other in a net with other entries hangs
// by that other terminal with nothing at its far end: it is cut off into
// w.floating like the parts the pruning step cuts off, under the token of the
// terminal it hangs by. The parts are decided first and then taken out
// together, so two parts hanging off each other both go. The loop runs it
// last, only when nothing else changes: a circuit that reduces without it is
// drawn as it always was.
bool prune_parts_with_a_lone_terminal(DiagramWork& w);

// The token by which a two-terminal part hangs from terminal P: the other
// entry of a two-entry net holding P, when it is no port and its other terminal
// stands alone in a net or nowhere; "" when P has none. A later net that gives
// a part overrides an earlier one. A net shared with the virtual source gives
// nothing: with `source_by_name` any terminal of "拟电源1", otherwise the two
// whole tokens "拟电源1∧" and "拟电源1∨".
std::string find_dangling_part(const NetList& nets, std::string_view terminal, bool source_by_name = false);

// A three-terminal element with one or two dangling parts at its terminals
// merges with them into a "!", "$", "^" or "~" composite.
bool reduce_source_three_terminal_patterns(DiagramWork& w);

// A "!" or "$" composite that finds a second dangling part at one of its two
// terminals becomes, in place, the "^" or "~" composite of both parts.
bool rework_bang_dollar_composites(DiagramWork& w);

// A three-terminal element or composite with two-terminal parts bridging its
// own terminal pairs absorbs them into one "┿" "┾" "╆" "╀" "╁" "╉" or "╂" composite.
bool reduce_cross_patterns(DiagramWork& w);

}  // namespace vt
