// The facts the pair pass takes of one ordered pair of three-terminal
// elements E1, E2 before it tries its pattern rows: 87 facts, from three scans
// of the nets, read by the rows and never changed by them.
//
// p and q below range over the ports ○ ● ◎ (PORT_O, PORT_B, PORT_C), p of E1
// and q of E2; arrays of nine are indexed 3 * p + q.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram_types.h"
#include "diagram/patterns/pattern_tables.h"
#include "diagram/token_nets.h"

namespace vt::patterns {

struct PairSignature {
    std::array<bool, 9> same{};  // some net holds E1p and E2q
    std::array<bool, 9> wire{};  // some net holds exactly E1p and E2q
    // The far token of a port: the other token of a two-token net that holds the
    // port and no port of the other element, when that token is no port token
    // and no terminal of "拟电源1"; the last such net in net order decides.
    std::array<std::string, 3> x1;  // X(E1p)
    std::array<std::string, 3> x2;  // X(E2q)
    std::array<bool, 9> xx{};  // X(E1p), X(E2q) set and some net holds ~X(E1p) and ~X(E2q)
    std::array<bool, 9> xp{};  // X(E1p) set and some net holds ~X(E1p) and E2q
    std::array<bool, 9> px{};  // X(E2q) set and some net holds E1p and ~X(E2q)
    // The third token of a three-token net that holds both, under the same
    // refusals as a far token; the last such net decides.
    std::array<std::string, 9> t0;  // T(E1p, E2q)
    std::array<std::string, 9> t1;  // T(E1p, ~X(E2q)), "" while X(E2q) is ""
    std::array<std::string, 9> t2;  // T(E2q, ~X(E1p)), "" while X(E1p) is ""
    std::array<std::string, 9> t3;  // T(~X(E1p), ~X(E2q)), "" while either is ""

    // A flag by its number (pair_flag in pattern_tables.h).
    bool flag(int number) const;
    // Every flag, by number.
    std::array<bool, PAIR_FLAG_COUNT> flags() const;

    friend bool operator==(const PairSignature&, const PairSignature&) = default;
};

PairSignature compute_pair_signature(const NetList& nets, std::string_view e1, std::string_view e2);
// The same through an index of the nets: only the nets that hold a port or a
// far end of either element can give a fact, and only they are looked at, in
// net order, so the facts are those of a scan of every net.
PairSignature compute_pair_signature(const NetList& nets, const TokenNets& index, std::string_view e1,
                                     std::string_view e2);

// The far token of a port: the other token of the last two-token net that
// holds the port among those whose other token `takes` ("" when there is none).
std::string last_far_token(const NetList& nets, const TokenNets& index, std::string_view port,
                           bool (*takes)(const std::string& token));

// The far token X of a port as the pair's facts take it when no net holds a
// port of the other element: the other token of the last two-token net that
// holds the port, when that token is no port token and no terminal of "拟电源1".
std::string lone_far_token(const NetList& nets, const TokenNets& index, std::string_view port);

// The pair pass's token sheet for the pair: ports, far tokens and third tokens
// in their slots (pair_slot); the new composite's slots are left empty.
void fill_pair_sheet(const PairSignature& s, std::string_view e1, std::string_view e2,
                     std::vector<std::string>& sheet);

}  // namespace vt::patterns
