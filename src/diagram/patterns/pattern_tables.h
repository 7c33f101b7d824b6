// The pattern tables of the two three-terminal passes, read once from their
// data files (tables/*.tsv) into rows the passes evaluate.
//
// Both passes fill a token sheet, one text per slot, before they try their
// rows; a row names the slots through the language of rows/row_language.h
// and is read and carried out by the one engine of rows/row_table.h.
//
// Single pass (one three-terminal element E, one net k under test):
//   E○ E● E◎      E's ports
//   X(E○) ...     far tokens of E's ports
//   A B           the two tokens beside the section's anchor in net k
//   C∧ C∨         the new composite's terminals
//   flags         k∋t, meet(x,y)
// Pair pass (the ordered pair E1, E2; p and q range over ○ ● ◎):
//   E1p E2q       the ports
//   X(E1p) X(E2q) far tokens
//   T(E1p,E2q) T(E1p,~X(E2q)) T(E2q,~X(E1p)) T(~X(E1p),~X(E2q))   third tokens
//   C∧ C∨ C○ C● C◎   the new composite's terminals
//   flags         same, wire, XX, XP, PX of each port pair, written with E1's port first
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/rows/row_table.h"

namespace vt::patterns {

// The rows of both passes are rows of the common engine.
using rows::Condition;
using rows::Conjunction;
using rows::Literal;
using rows::LiteralKind;
using rows::MAX_PAIRS_PER_CALL;
using rows::PatternRow;
using rows::RewriteCall;
using rows::SizeExpr;
using rows::Substitution;
using rows::Term;
using rows::TokenExpr;
using rows::Vocabulary;
using rows::evaluate_size;
using rows::parse_condition;
using rows::parse_rewrite;
using rows::parse_size;
using rows::parse_term;
using rows::parse_token;
using rows::parse_token_list;
using rows::size_tokens;
using rows::token_text;

// Port numbers: the two ends and the common terminal.
inline constexpr int PORT_O = 0;  // ○
inline constexpr int PORT_B = 1;  // ●
inline constexpr int PORT_C = 2;  // ◎
std::string_view port_mark(int port);

// ---- Single pass -------------------------------------------------------------

namespace single_slot {
inline constexpr int PORT = 0;      // + port: E○ E● E◎
inline constexpr int FAR = 3;       // + port: X(E○) X(E●) X(E◎)
inline constexpr int A = 6;
inline constexpr int B = 7;
inline constexpr int C_UP = 8;
inline constexpr int C_DOWN = 9;
inline constexpr int COUNT = 10;
}  // namespace single_slot

// ---- Pair pass -----------------------------------------------------------------

namespace pair_slot {
inline constexpr int PORT = 0;    // + 3 * side + port (side 0: E1, 1: E2)
inline constexpr int FAR = 6;     // + 3 * side + port
inline constexpr int THIRD = 12;  // + 9 * family + 3 * p + q
inline constexpr int C_UP = 48;
inline constexpr int C_DOWN = 49;
inline constexpr int C_END = 50;        // C○
inline constexpr int C_OTHER_END = 51;  // C●
inline constexpr int C_COMMON = 52;     // C◎
inline constexpr int COUNT = 53;
constexpr int port(int side, int p) { return PORT + 3 * side + p; }
constexpr int far(int side, int p) { return FAR + 3 * side + p; }
// family 0: T(E1p,E2q); 1: T(E1p,~X(E2q)); 2: T(E2q,~X(E1p)); 3: T(~X(E1p),~X(E2q))
constexpr int third(int family, int p, int q) { return THIRD + 9 * family + 3 * p + q; }
}  // namespace pair_slot

// The pair flags, each for the nine port pairs (E1p, E2q): number kind * 9 + 3 * p + q.
enum class PairFlag : int { Same = 0, Wire = 1, XX = 2, XP = 3, PX = 4 };
inline constexpr int PAIR_FLAG_COUNT = 45;
constexpr int pair_flag(PairFlag kind, int p, int q) { return static_cast<int>(kind) * 9 + 3 * p + q; }

// ---- Tables ----------------------------------------------------------------------

// A run of rows tried together. In the single pass every run but the first has
// an anchor: net k must hold it and exactly two tokens more (A and B), or the
// run is passed over; its meet flags (meets[i] for the literals numbered i) are
// taken once when the run is entered. The pair pass has one run, no anchor.
struct PatternSection {
    bool has_anchor = false;
    TokenExpr anchor;
    std::size_t first = 0;  // rows [first, end)
    std::size_t end = 0;
    std::vector<std::pair<TokenExpr, TokenExpr>> meets;
};

struct PatternTable {
    std::vector<PatternRow> rows;
    std::vector<PatternSection> sections;

    // What the rows ask of a candidate, found when the table is read, so that
    // a pass can pass over at once the candidates no row can match. A table
    // put together by hand leaves both false, and the passes then try everything.
    //
    // Single pass: the tokens some row needs net k to hold (k∋t, or the anchor
    // of its section). `keyed` when every alternative of every row needs one:
    // a net that holds none of them matches no row.
    std::vector<TokenExpr> net_keys;
    bool keyed = false;
    // Pair pass: true when every alternative of every row holds only for a
    // related pair: one of which some net holds a port of one element and a
    // port or far end ~X of the other, or a net of three tokens holds a far
    // end of each (a flag other than XX that holds, a third token that is
    // set, or a far token of one element that is the other terminal of a far
    // token of the other). Far ends that meet in a larger net relate no pair:
    // many elements whose far ends all reach one node, as parts that all
    // return to the source do, are not all tried against one another.
    bool related_pairs_only = false;
};

const Vocabulary& single_vocabulary();
const Vocabulary& pair_vocabulary();

// Reads a table text (columns as in tables/*.tsv). Blocks must run 0, 1, 2, ...
// in order; a row that does not read says its block, column and why.
std::optional<PatternTable> parse_single_pattern_table(std::string_view text, std::string* error = nullptr);
std::optional<PatternTable> parse_pair_pattern_table(std::string_view text, std::string* error = nullptr);
// The same for a table that holds some blocks only (any numbers, in any order).
std::optional<PatternTable> parse_pair_pattern_rows(std::string_view text, std::string* error = nullptr);

// The program's tables, read once.
const PatternTable& single_pattern_table();
const PatternTable& pair_pattern_table();

}  // namespace vt::patterns
