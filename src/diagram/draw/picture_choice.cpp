/*
 * Chooses a real element's symbol and label placement from three tables that are parsed once, on
 * first use. Kind rows map a token's leading text to a kind word, picture rows pick a symbol, and
 * label rows give a label anchor and shift. Each search takes the first row, in table order, whose
 * conditions all hold. Conditions are "*", number lists and ranges, or named blade positions of
 * the change-over switch. check_leaf_tables runs the same matchers over every row, so bad syntax
 * shows up without drawing.
 */
#include "diagram/draw/picture_choice.h"

#include <charconv>
#include <vector>

#include "core/table.h"
#include "core/text.h"
#include "tables/draw_tables.h"

namespace vt {

namespace {

struct KindRow {
    std::string prefix;
    std::string not_prefix;
    std::string kind;
    std::string label;
};

struct PictureRow {
    std::string kind, code, stub, end, lab, ac, state;
    DiagramSymbol symbol = DiagramSymbol::Lamp;
    bool symbol_known = false;
};

struct LabelRow {
    std::string kind, code, stub;
    bool centred = true;
    int shift = 0;
};

struct LeafTables {
    std::vector<KindRow> kinds;
    std::vector<PictureRow> pictures;
    std::vector<LabelRow> labels;
};

const LeafTables& leaf_tables() {
    // A function-local static, so the tables are parsed on the first call only and shared by every
    // later one.
    static const LeafTables t = [] {
        LeafTables out;
        const Table kinds = Table::parse_or_die("leaf_kinds", tables::leaf_kinds());
        for (const Table::Row& row : kinds.rows())
            out.kinds.push_back({kinds.cell(row, "prefix"), kinds.cell(row, "not_prefix"),
                                 kinds.cell(row, "kind"), kinds.cell(row, "label")});
        const Table pictures = Table::parse_or_die("leaf_pictures", tables::leaf_pictures());
        for (const Table::Row& row : pictures.rows()) {
            PictureRow p{pictures.cell(row, "kind"), pictures.cell(row, "code"), pictures.cell(row, "stub"),
                         pictures.cell(row, "end"),  pictures.cell(row, "lab"),  pictures.cell(row, "ac"),
                         pictures.cell(row, "state")};
            // A row with an unknown picture name is kept, so it still ends the search when it
            // matches; check_leaf_tables reports it.
            p.symbol_known = diagram_symbol_from_name(pictures.cell(row, "picture"), p.symbol);
            out.pictures.push_back(std::move(p));
        }
        const Table labels = Table::parse_or_die("leaf_labels", tables::leaf_labels());
        for (const Table::Row& row : labels.rows()) {
            LabelRow l{labels.cell(row, "kind"), labels.cell(row, "code"), labels.cell(row, "stub")};
            // Only the word "fixed" turns centring off; any other anchor, empty included, centres
            // the label. A missing or non-numeric shift counts as 0.
            l.centred = labels.cell(row, "anchor") != "fixed";
            l.shift = labels.integer(row, "shift").value_or(0);
            out.labels.push_back(std::move(l));
        }
        return out;
    }();
    return t;
}

// An empty prefix never matches. So an empty not_prefix excludes nothing, and a kind row with an
// empty prefix is never chosen.
bool starts_with(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// The whole text must be one integer, optional minus sign included; an empty text, trailing
// characters or an overflowing value give nullopt.
std::optional<int> parse_int(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "*", or numbers and ranges separated by commas: "0,2", "7-16".
std::optional<bool> matches_numbers(std::string_view condition, int value) {
    if (condition == "*") return true;
    bool any = false;
    while (!condition.empty()) {
        const std::size_t comma = condition.find(',');
        const std::string_view item = condition.substr(0, comma);
        // The dash is searched from the second character, so a leading minus is a sign: "-3" is
        // one value, "-3--1" the range -3 to -1.
        const std::size_t dash = item.find('-', 1);
        const auto low = parse_int(item.substr(0, dash));
        const auto high = dash == std::string_view::npos ? low : parse_int(item.substr(dash + 1));
        // One malformed item makes the whole condition nullopt, even after a match, and an empty
        // condition matches nothing. Example: "0,7-16" with value 9 fails 0..0, then 7..16 holds,
        // giving true.
        if (!low || !high) return std::nullopt;
        if (value >= *low && value <= *high) any = true;
        condition = comma == std::string_view::npos ? std::string_view() : condition.substr(comma + 1);
    }
    return any;
}

// The named blade conditions of the change-over switch. State 1 rests the
// blade on the ○ contact, state 3 on the ● contact.
std::optional<bool> matches_blade(std::string_view condition, const LeafFacts& f) {
    // Any state other than 1 or 3 makes every named blade condition false.
    const bool on_o = f.state == 1, on_b = f.state == 3;
    // An uncollapsed switch always faces some way; a part handed no
    // direction word is drawn as its layout stores it, facing "左".
    const bool o_on_left = f.side_word != "右";
    if (condition == "left") return (on_o && o_on_left) || (on_b && !o_on_left);
    if (condition == "right") return (on_o && !o_on_left) || (on_b && o_on_left);
    if (condition == "on_up_end") return (on_o && f.hollow_end_up == 1) || (on_b && f.hollow_end_up == 0);
    if (condition == "on_other_end") return (on_o && f.hollow_end_up == 0) || (on_b && f.hollow_end_up == 1);
    if (condition == "on_open_end") return (on_o && f.hollow_end_kept == 0) || (on_b && f.hollow_end_kept == 1);
    if (condition == "on_kept_end") return (on_o && f.hollow_end_kept == 1) || (on_b && f.hollow_end_kept == 0);
    return std::nullopt;
}

std::optional<bool> matches_state(std::string_view condition, const LeafFacts& f, int state) {
    if (const auto blade = matches_blade(condition, f)) return blade;
    return matches_numbers(condition, state);
}

// Only these two kinds take the builder's collapse code; every other kind matches code conditions
// against 0.
bool three_terminal(std::string_view kind) { return kind == "changeover" || kind == "rheostat"; }

const KindRow* kind_of(std::string_view token) {
    for (const KindRow& k : leaf_tables().kinds) {
        // The first row in table order wins, so a longer prefix must come before any shorter
        // prefix it begins with.
        if (starts_with(token, k.prefix) && !starts_with(token, k.not_prefix)) return &k;
    }
    return nullptr;
}

}  // namespace

LeafChoice choose_leaf_picture(const LeafFacts& f) {
    LeafChoice choice;
    const KindRow* kind = kind_of(f.token);
    if (!kind) return choice;
    choice.kind = kind->kind;
    choice.has_label = kind->label != "none";
    const int code = three_terminal(kind->kind) ? f.collapse_code : 0;
    // For the multimeter, state conditions are tested against the range switch position instead of
    // the record's state.
    const int state = kind->kind == "multimeter" ? f.multimeter_position : f.state;
    const std::string end = last_chars(f.token, 1);
    // Only three_terminal kinds consult label rows; others, and a three-terminal kind no row
    // matches, keep a centred label with no shift.
    if (kind->label == "three_terminal") {
        for (const LabelRow& l : leaf_tables().labels) {
            if (l.kind != kind->kind || !matches_numbers(l.code, code).value_or(false) ||
                !matches_numbers(l.stub, f.stub_side).value_or(false))
                continue;
            choice.label_centred = l.centred;
            choice.label_shift = l.shift;
            break;
        }
    }
    for (const PictureRow& p : leaf_tables().pictures) {
        if (p.kind != kind->kind) continue;
        if (!matches_numbers(p.code, code).value_or(false)) continue;
        if (!matches_numbers(p.stub, f.stub_side).value_or(false)) continue;
        if (p.end != "*" && p.end != end) continue;
        if (!matches_numbers(p.lab, static_cast<int>(f.source_lab)).value_or(false)) continue;
        if (!matches_numbers(p.ac, f.ac_source).value_or(false)) continue;
        if (!matches_state(p.state, f, state).value_or(false)) continue;
        // The first matching row ends the search even when its picture name was unknown, leaving
        // the element without a symbol.
        if (p.symbol_known) choice.symbol = p.symbol;
        break;
    }
    return choice;
}

int leaf_label_x(const LeafChoice& choice, int cx, std::string_view label) {
    // Example: a label of length 3 as gbk_length counts it gives half = trunc(10.5) = 10, so at cx
    // 100 with shift 0 the label starts at 90.
    const int half = choice.label_centred ? static_cast<int>(3.5 * static_cast<double>(gbk_length(label))) : 0;
    return cx + choice.label_shift - half;
}

std::string check_leaf_tables() {
    const LeafTables& t = leaf_tables();
    std::string problems;
    auto known_kind = [&](const std::string& kind) {
        for (const KindRow& k : t.kinds)
            if (k.kind == kind) return true;
        return false;
    };
    LeafFacts probe;
    for (const KindRow& k : t.kinds) {
        if (k.prefix.empty()) problems += "a kind without a prefix; ";
        if (k.label != "none" && k.label != "standard" && k.label != "three_terminal")
            problems += "kind " + k.kind + ": label " + k.label + "; ";
    }
    for (const PictureRow& p : t.pictures) {
        const std::string where = "picture row of " + p.kind + ": ";
        if (!known_kind(p.kind)) problems += where + "unknown kind; ";
        if (!p.symbol_known) problems += where + "unknown picture; ";
        // Only syntax is tested: the optional is empty only for a malformed condition, whatever
        // bool it would hold for value 0.
        for (const std::string* c : {&p.code, &p.stub, &p.lab, &p.ac})
            if (!matches_numbers(*c, 0)) problems += where + "bad condition " + *c + "; ";
        // The default probe suffices, since a blade name yields a value for any facts and any
        // other word falls through to the number syntax.
        if (!matches_state(p.state, probe, 0)) problems += where + "bad state " + p.state + "; ";
        if (p.end != "*" && p.end != "∧" && p.end != "∨") problems += where + "bad end " + p.end + "; ";
    }
    for (const LabelRow& l : t.labels) {
        if (!known_kind(l.kind)) problems += "label row of unknown kind " + l.kind + "; ";
        if (!matches_numbers(l.code, 0) || !matches_numbers(l.stub, 0)) problems += "bad label row; ";
    }
    return problems;
}

}  // namespace vt
