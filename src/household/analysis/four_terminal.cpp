/*
 * Maps the four pole marks to pole numbers and classifies where a component's four pole terminals
 * lie among a list of nets. It also parses and evaluates the condition language that the tables
 * are written in. parse splits a text into clauses on ", " and each clause into atoms on " or ",
 * turning each atom into a Kind with its terminal references. holds requires every clause to have
 * at least one atom true against a ConditionFacts, resolving references 4 and 5 through facts.a
 * and facts.b. first_witness builds a classification from each clause's first atom.
 */
#include "household/analysis/four_terminal.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "household/analysis/household_nets.h"

namespace vt {
namespace {

// Indexed by the Pole enum, so pole_mark and pole_of_mark invert each other for poles 0..3.
constexpr std::array<std::string_view, POLE_COUNT> kPoleMarks{PHASE_IN, NEUTRAL_IN, PHASE_OUT, NEUTRAL_OUT};
// A and B are numbered just past the poles so that one int can hold either. holds maps them to a
// pole before reading any per-pole array.
constexpr int TERMINAL_A = 4;
constexpr int TERMINAL_B = 5;

// Always returns at least one part: an empty text gives one empty part, and split("x, y", ", ")
// gives "x" and "y". The views point into text, so text must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

// Gives 4 for A, 5 for B, 0..3 for a pole mark, and -1 otherwise, which parse rejects.
int terminal_ref(std::string_view text) {
    if (text == "A") return TERMINAL_A;
    if (text == "B") return TERMINAL_B;
    return pole_of_mark(text);
}

// The supply terminal a mark of a far-end atom stands for.
std::string_view supply_terminal_of_mark(std::string_view mark) {
    if (mark == "◇") return SUPPLY_LIVE;
    if (mark == "□") return SUPPLY_NEUTRAL;
    if (mark == "⊥") return SUPPLY_EARTH;
    // The empty view stands for an unknown mark, and supply_marks tests for exactly that.
    return {};
}

// Splits a text of marks ("□⊥") into its characters; false when one is no mark.
bool supply_marks(std::string_view marks, std::vector<std::string_view>& out) {
    out.clear();
    // Steps one UTF-8 character at a time: a lead byte of 0xF0 or more starts four bytes, 0xE0 or
    // more three, 0xC0 or more two, and anything else one.
    for (std::size_t i = 0; i < marks.size();) {
        std::size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(marks[i]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        const std::string_view mark = marks.substr(i, len);
        // One character that is not a mark rejects the whole text. out may still hold the marks
        // read before it.
        if (supply_terminal_of_mark(mark).empty()) return false;
        out.push_back(mark);
        i += len;
    }
    // An empty text is rejected, so "XA:" with nothing after the colon fails to parse.
    return !out.empty();
}

// True when the list holds the supply terminal of any one of the marks. A missing list or
// unparsable marks give false.
bool far_list_holds(const TextList* list, std::string_view marks) {
    if (!list) return false;
    std::vector<std::string_view> parsed;
    if (!supply_marks(marks, parsed)) return false;
    for (std::string_view mark : parsed)
        if (text_list_contains(*list, supply_terminal_of_mark(mark))) return true;
    return false;
}

}  // namespace

std::string_view pole_mark(int pole) {
    return pole >= 0 && pole < POLE_COUNT ? kPoleMarks[static_cast<std::size_t>(pole)] : std::string_view{};
}

int pole_of_mark(std::string_view mark) {
    for (int p = 0; p < POLE_COUNT; ++p)
        if (kPoleMarks[static_cast<std::size_t>(p)] == mark) return p;
    return -1;
}

FourTerminalNets classify_four_terminal_nets(const NetList& nets, std::string_view name, int ignore_earth) {
    FourTerminalNets f;
    std::array<std::string, POLE_COUNT> terminals;
    for (int p = 0; p < POLE_COUNT; ++p) terminals[static_cast<std::size_t>(p)] = std::string(name) + std::string(pole_mark(p));

    for (std::size_t i = 0; i < nets.size(); ++i) {
        const Net& net = nets[i];
        std::array<bool, POLE_COUNT> held{};
        bool any = false;
        for (int p = 0; p < POLE_COUNT; ++p) {
            held[static_cast<std::size_t>(p)] = text_list_contains(net, terminals[static_cast<std::size_t>(p)]) != 0;
            any = any || held[static_cast<std::size_t>(p)];
        }
        // Nets holding none of the four terminals are skipped before their supply terminals are
        // looked up.
        if (!any) continue;
        const bool live = text_list_contains(net, SUPPLY_LIVE) != 0;
        const bool neutral = text_list_contains(net, SUPPLY_NEUTRAL) != 0;
        // A nonzero ignore_earth keeps on_earth at 0 for every terminal.
        const bool earth = !ignore_earth && text_list_contains(net, SUPPLY_EARTH) != 0;
        const int size = static_cast<int>(net.size());
        for (int p = 0; p < POLE_COUNT; ++p) {
            const auto x = static_cast<std::size_t>(p);
            if (!held[x]) continue;
            // A later net overwrites net and size for a terminal, while the flags only ever go to
            // 1 and so accumulate across nets.
            f.net[x] = static_cast<int>(i) + 1;
            f.size[x] = size;
            // A one-text net holding a pole terminal is that terminal alone. A net of phase-in and
            // the live supply terminal has size 2 and sets on_live[0].
            if (size <= 1) continue;
            if (live) f.on_live[x] = 1;
            if (neutral) f.on_neutral[x] = 1;
            if (earth) f.on_earth[x] = 1;
            // A net holding phase-in and phase-out sets joined[0][2] and joined[2][0].
            for (int q = 0; q < POLE_COUNT; ++q)
                if (q != p && held[static_cast<std::size_t>(q)]) {
                    f.joined[x][static_cast<std::size_t>(q)] = 1;
                    f.joined[static_cast<std::size_t>(q)][x] = 1;
                }
        }
    }
    return f;
}

std::optional<TerminalCondition> TerminalCondition::parse(std::string_view text, std::string* error) {
    // The reason is written only when an error string was supplied. The result is always nullopt.
    auto fail = [&](std::string_view atom) -> std::optional<TerminalCondition> {
        if (error) *error = "not a condition: \"" + std::string(atom) + "\"";
        return std::nullopt;
    };
    TerminalCondition condition;
    // No clauses means the condition holds for any facts.
    if (text.empty()) return condition;
    for (std::string_view clause_text : split(text, ", ")) {
        std::vector<Atom> clause;
        for (std::string_view atom_text : split(clause_text, " or ")) {
            Atom atom;
            // Exact keywords and prefixed forms are matched before the general "subject predicate"
            // form, which needs a space.
            if (atom_text == "never") {
                atom.kind = Kind::Never;
            } else if (atom_text == "stray") {
                atom.kind = Kind::Stray;
            } else if (atom_text == "joined-trip") {
                atom.kind = Kind::JoinedTrip;
            } else if (atom_text == "fA" || atom_text == "fB") {
                atom.kind = Kind::FarStray;
                atom.t = atom_text == "fA" ? TERMINAL_A : TERMINAL_B;
            } else if (atom_text.starts_with("XA:") || atom_text.starts_with("XB:")) {
                atom.kind = Kind::FarHolds;
                // The second character picks A or B. Mark lists are checked now, while "needle" is
                // kept as text and resolved to facts.needle in holds.
                atom.t = atom_text[1] == 'A' ? TERMINAL_A : TERMINAL_B;
                atom.marks = std::string(atom_text.substr(3));
                std::vector<std::string_view> marks;
                if (atom.marks != "needle" && !supply_marks(atom.marks, marks)) return fail(atom_text);
            } else if (atom_text.starts_with("|")) {
                // A size atom is |T|, then <= or =, then a number. For example, "|A|<=1" gives t
                // 4, SizeAtMost and value 1.
                const std::size_t close = atom_text.find('|', 1);
                if (close == std::string_view::npos) return fail(atom_text);
                atom.t = terminal_ref(atom_text.substr(1, close - 1));
                std::string_view rest = atom_text.substr(close + 1);
                if (rest.starts_with("<=")) {
                    atom.kind = Kind::SizeAtMost;
                    rest.remove_prefix(2);
                } else if (rest.starts_with("=")) {
                    atom.kind = Kind::SizeEquals;
                    rest.remove_prefix(1);
                } else {
                    return fail(atom_text);
                }
                const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), atom.value);
                // The number must consume the rest of the text, so trailing characters fail.
                if (atom.t < 0 || ec != std::errc() || end != rest.data() + rest.size()) return fail(atom_text);
            } else {
                const std::size_t space = atom_text.find(' ');
                if (space == std::string_view::npos) return fail(atom_text);
                const std::string_view subject = atom_text.substr(0, space);
                const std::string_view predicate = atom_text.substr(space + 1);
                // A plus sign makes a pair atom over two different terminals. Without one, the
                // subject is a single terminal with a live, neutral, earth or idle predicate.
                const std::size_t plus = subject.find('+');
                if (plus != std::string_view::npos) {
                    atom.t = terminal_ref(subject.substr(0, plus));
                    atom.u = terminal_ref(subject.substr(plus + 1));
                    if (atom.t < 0 || atom.u < 0 || atom.t == atom.u) return fail(atom_text);
                    if (predicate == "joined") atom.kind = Kind::Joined;
                    else if (predicate == "apart") atom.kind = Kind::Apart;
                    else return fail(atom_text);
                } else {
                    atom.t = terminal_ref(subject);
                    if (atom.t < 0) return fail(atom_text);
                    if (predicate == "live") atom.kind = Kind::Live;
                    else if (predicate == "neutral") atom.kind = Kind::Neutral;
                    else if (predicate == "earth") atom.kind = Kind::Earth;
                    else if (predicate == "idle") atom.kind = Kind::Idle;
                    else return fail(atom_text);
                }
            }
            clause.push_back(std::move(atom));
        }
        condition.clauses_.push_back(std::move(clause));
    }
    return condition;
}

TerminalCondition TerminalCondition::parse_or_die(std::string_view table, int line, std::string_view text) {
    std::string error;
    std::optional<TerminalCondition> condition = parse(text, &error);
    if (!condition) {
        // Prints the table name, row line and reason to stderr, then aborts, so a bad row stops
        // the program while the table loads.
        std::fprintf(stderr, "table %.*s, line %d: %s\n", static_cast<int>(table.size()), table.data(), line,
                     error.c_str());
        std::abort();
    }
    return std::move(*condition);
}

bool TerminalCondition::holds(const ConditionFacts& facts) const {
    // A reference to A or B without an examined pair never holds.
    auto pole = [&](int t) { return t == TERMINAL_A ? facts.a : t == TERMINAL_B ? facts.b : t; };
    // Gives 0 for any pole outside 0..3, which is what an unset A or B reads.
    auto field = [&](const std::array<int, POLE_COUNT>& values, int t) {
        const int p = pole(t);
        return p >= 0 && p < POLE_COUNT ? values[static_cast<std::size_t>(p)] : 0;
    };
    auto atom_holds = [&](const Atom& atom) -> bool {
        const FourTerminalNets* n = facts.nets;
        switch (atom.kind) {
            case Kind::Live: return n && field(n->on_live, atom.t) == 1;
            case Kind::Neutral: return n && field(n->on_neutral, atom.t) == 1;
            case Kind::Earth: return n && field(n->on_earth, atom.t) == 1;
            // The pole check keeps an unset A or B from passing. Its field reads 0, which is at
            // most 1 and at most any non-negative bound.
            case Kind::Idle: return n && pole(atom.t) >= 0 && field(n->size, atom.t) <= 1;
            case Kind::SizeAtMost: return n && pole(atom.t) >= 0 && field(n->size, atom.t) <= atom.value;
            case Kind::SizeEquals: return n && pole(atom.t) >= 0 && field(n->size, atom.t) == atom.value;
            case Kind::Joined:
            case Kind::Apart: {
                const int p = pole(atom.t), q = pole(atom.u);
                // Invalid poles make Apart false as well as Joined, so "A+B apart" needs both A
                // and B set.
                if (!n || p < 0 || q < 0 || p >= POLE_COUNT || q >= POLE_COUNT) return false;
                const bool joined = n->joined[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] == 1;
                return atom.kind == Kind::Joined ? joined : !joined;
            }
            case Kind::FarStray:
                // The flag must equal 1. No nets are needed for this atom.
                return (atom.t == TERMINAL_A ? facts.far_stray_a : facts.far_stray_b) == 1;
            case Kind::FarHolds: {
                const TextList* list = atom.t == TERMINAL_A ? facts.far_a : facts.far_b;
                return far_list_holds(list, atom.marks == "needle" ? facts.needle : std::string_view(atom.marks));
            }
            // The referenced condition is evaluated against the same facts. A missing one gives
            // false.
            case Kind::Stray: return facts.stray && facts.stray->holds(facts);
            case Kind::JoinedTrip: return facts.joined_trip && facts.joined_trip->holds(facts);
            case Kind::Never: return false;
        }
        return false;
    };
    // A clause fails when none of its atoms holds, and one failing clause makes the whole
    // condition false. A clause with no atoms always fails.
    for (const std::vector<Atom>& clause : clauses_)
        if (std::none_of(clause.begin(), clause.end(), atom_holds)) return false;
    return true;
}

FourTerminalNets TerminalCondition::first_witness() const {
    FourTerminalNets f;
    // Each pole starts on its own net, numbered 1 to 4.
    for (int p = 0; p < POLE_COUNT; ++p) f.net[static_cast<std::size_t>(p)] = p + 1;
    for (const std::vector<Atom>& clause : clauses_) {
        if (clause.empty()) continue;
        const Atom& atom = clause.front();
        // Only atoms that name a pole directly are applied, so atoms on A or B are skipped.
        if (atom.t < 0 || atom.t >= POLE_COUNT) continue;
        const auto x = static_cast<std::size_t>(atom.t);
        switch (atom.kind) {
            // classify sets supply flags only on nets of more than one text, so size is raised to
            // at least 2. A later SizeEquals on the same pole overwrites it.
            case Kind::Live: f.on_live[x] = 1; f.size[x] = std::max(f.size[x], 2); break;
            case Kind::Neutral: f.on_neutral[x] = 1; f.size[x] = std::max(f.size[x], 2); break;
            case Kind::Earth: f.on_earth[x] = 1; f.size[x] = std::max(f.size[x], 2); break;
            case Kind::SizeEquals: f.size[x] = atom.value; break;
            case Kind::Joined:
                // Set in both directions to keep the matrix symmetric.
                f.joined[x][static_cast<std::size_t>(atom.u)] = 1;
                f.joined[static_cast<std::size_t>(atom.u)][x] = 1;
                break;
            default: break;
        }
    }
    return f;
}

}  // namespace vt
