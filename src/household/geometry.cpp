/*
 * Loads the household picture-code tables once and answers geometry questions from them. For each
 * code from 1 to HOUSEHOLD_CODE_COUNT it holds the kind, footprint and up to four terminals, along
 * with lead segments, ticks and a label offset, plus hit boxes per kind. code_tables parses every
 * table on first use and faults on any malformed row, so the accessors only check a code's range.
 * The grid helpers turn a canvas size into an even, centred count of cells and snap pixels to
 * nodes. The finders map a pixel or node to the part, note, wire or terminal there, returning a
 * 1-based index, or 0 or an empty name for nothing.
 */
#include "household/geometry.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/geometry.h"
#include "core/kinds.h"
#include "core/table.h"
#include "tables/household_tables.h"

namespace vt {
namespace {

// "1,2,38,39" -> {1, 2, 38, 39}.
std::vector<int> code_list(const std::string& text, std::string_view table, int line) {
    std::vector<int> out;
    std::size_t start = 0;
    // The loop runs until start passes the end, so an empty text, a trailing comma or a doubled
    // comma each yield an empty field, which from_chars rejects. Each value must fill its whole
    // field and lie in 1 .. HOUSEHOLD_CODE_COUNT.
    while (start <= text.size()) {
        // For the last field find gives npos; clamping it to the size ends that field at the
        // text's end and moves start past it, which stops the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        int v = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [end, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || end != last || v < 1 || v > HOUSEHOLD_CODE_COUNT)
            table_fault(table, line, "bad code list");
        out.push_back(v);
        start = comma + 1;
    }
    return out;
}

HouseholdOrientation orientation_from(const std::string& s, int line) {
    static const std::map<std::string, HouseholdOrientation, std::less<>> m = {
        {"-", HouseholdOrientation::Fixed},
        {"horizontal", HouseholdOrientation::Horizontal},
        {"vertical", HouseholdOrientation::Vertical},
        {"common-top", HouseholdOrientation::CommonTop},
        {"common-bottom", HouseholdOrientation::CommonBottom},
        {"common-left", HouseholdOrientation::CommonLeft},
        {"common-right", HouseholdOrientation::CommonRight},
    };
    const auto it = m.find(s);
    // Only the seven exact spellings above are accepted, and any other text is a table fault.
    if (it == m.end()) table_fault("household_codes", line, "unknown orientation");
    return it->second;
}

HouseholdShows shows_from(const std::string& s, int line) {
    static const std::map<std::string, HouseholdShows, std::less<>> m = {
        {"naming0", HouseholdShows::Naming0}, {"naming1", HouseholdShows::Naming1},
        {"disc", HouseholdShows::Disc},       {"electronic", HouseholdShows::Electronic},
        {"earth", HouseholdShows::Earth},     {"open", HouseholdShows::Open},
        {"closed", HouseholdShows::Closed},   {"tripped", HouseholdShows::Tripped},
        {"neither", HouseholdShows::Neither}, {"throw-a", HouseholdShows::ThrowA},
        {"throw-b", HouseholdShows::ThrowB},  {"unlit", HouseholdShows::Unlit},
        {"lit", HouseholdShows::Lit},         {"dim", HouseholdShows::Dim},
        {"socket", HouseholdShows::Socket},
    };
    const auto it = m.find(s);
    if (it == m.end()) table_fault("household_codes", line, "unknown picture state");
    return it->second;
}

// A terminal's side, from where it lies on the footprint's edge.
TerminalSide side_of(int dc, int dr, int cols, int rows, int line) {
    // The column edges are checked before the row edges, so a corner terminal takes a left or
    // right side. Example: dc 0 with dr 0 is Left, and dc == cols with dr == rows is Right.
    if (dc == 0) return TerminalSide::Left;
    if (dc == cols) return TerminalSide::Right;
    if (dr == 0) return TerminalSide::Top;
    if (dr == rows) return TerminalSide::Bottom;
    table_fault("household_codes", line, "terminal inside the footprint");
}

// Everything is indexed by code − 1 except hit_boxes, which is a list of kind and box pairs
// searched in order.
struct CodeTables {
    std::array<HouseholdCode, HOUSEHOLD_CODE_COUNT> codes{};
    std::array<std::vector<HouseholdTick>, HOUSEHOLD_CODE_COUNT> ticks;
    std::array<std::vector<HouseholdLead>, HOUSEHOLD_CODE_COUNT> leads;
    std::array<std::optional<Point>, HOUSEHOLD_CODE_COUNT> labels;
    std::vector<std::pair<KindId, HitBox>> hit_boxes;
};

const CodeTables& code_tables() {
    // Built by the lambda on the first call only, so any bad row in any table faults then.
    static const CodeTables tables = [] {
        // The tables and their texts live for the whole run: the marks are views into them.
        static const Table codes = Table::parse_or_die("household_codes", tables::household_codes());
        static const Table leads = Table::parse_or_die("household_leads", tables::household_leads());
        static const Table ticks = Table::parse_or_die("household_ticks", tables::household_ticks());
        static const Table labels = Table::parse_or_die("household_labels", tables::household_labels());
        static const Table boxes = Table::parse_or_die("household_hit_boxes", tables::household_hit_boxes());
        CodeTables out;

        if (codes.size() != HOUSEHOLD_CODE_COUNT) table_fault("household_codes", 0, "not 39 codes");
        // The count check together with this order check makes row k hold code k, so every slot of
        // codes is filled.
        int expected = 1;
        for (const Table::Row& row : codes.rows()) {
            const int code = codes.integer_or_die(row, "code", "household_codes");
            if (code != expected++) table_fault("household_codes", row.line, "codes out of order");
            HouseholdCode& h = out.codes[static_cast<std::size_t>(code - 1)];
            h.code = code;
            const auto kind = kind_from_text(codes.cell(row, "kind"));
            if (!kind) table_fault("household_codes", row.line, "unknown kind");
            h.kind = *kind;
            h.orientation = orientation_from(codes.cell(row, "orientation"), row.line);
            h.shows = shows_from(codes.cell(row, "shows"), row.line);
            h.columns = codes.integer_or_die(row, "cols", "household_codes");
            h.rows = codes.integer_or_die(row, "rows", "household_codes");
            h.state = codes.integer_or_die(row, "state", "household_codes");
            // Up to four terminals come from columns s1_ to s4_. A blank mark leaves that slot
            // empty, so gaps between slots are allowed.
            for (int s = 0; s < 4; ++s) {
                const std::string prefix = "s" + std::to_string(s + 1) + "_";
                const std::string& mark = codes.cell(row, prefix + "mark");
                if (mark.empty()) continue;
                HouseholdTerminal& t = h.terminals[static_cast<std::size_t>(s)];
                t.mark = mark;
                t.dc = codes.integer_or_die(row, prefix + "dc", "household_codes");
                t.dr = codes.integer_or_die(row, prefix + "dr", "household_codes");
                t.side = side_of(t.dc, t.dr, h.columns, h.rows, row.line);
            }
        }

        // One lead row can list several codes, and the segment is appended to each listed code in
        // table order; ticks are handled the same way below.
        for (const Table::Row& row : leads.rows()) {
            HouseholdLead lead;
            lead.mark = leads.cell(row, "mark");
            lead.a = {leads.integer_or_die(row, "x1", "household_leads"),
                      leads.integer_or_die(row, "y1", "household_leads")};
            lead.b = {leads.integer_or_die(row, "x2", "household_leads"),
                      leads.integer_or_die(row, "y2", "household_leads")};
            for (int code : code_list(leads.cell(row, "codes"), "household_leads", row.line))
                out.leads[static_cast<std::size_t>(code - 1)].push_back(lead);
        }

        for (const Table::Row& row : ticks.rows()) {
            HouseholdTick tick;
            tick.x = ticks.integer_or_die(row, "x", "household_ticks");
            tick.y = ticks.integer_or_die(row, "y", "household_ticks");
            const std::string& dir = ticks.cell(row, "dir");
            if (dir != "h" && dir != "v") table_fault("household_ticks", row.line, "dir is h or v");
            tick.vertical = dir == "v";
            for (int code : code_list(ticks.cell(row, "codes"), "household_ticks", row.line))
                out.ticks[static_cast<std::size_t>(code - 1)].push_back(tick);
        }

        for (const Table::Row& row : labels.rows()) {
            const Point at{labels.integer_or_die(row, "dx", "household_labels"),
                           labels.integer_or_die(row, "dy", "household_labels")};
            for (int code : code_list(labels.cell(row, "codes"), "household_labels", row.line)) {
                auto& slot = out.labels[static_cast<std::size_t>(code - 1)];
                // Unlike leads and ticks, a code gets at most one label offset. Listing it again,
                // in this row or another, is a fault, and codes that are never listed keep no
                // offset.
                if (slot) table_fault("household_labels", row.line, "code listed twice");
                slot = at;
            }
        }

        // Kinds may repeat here, but household_hit_box returns only the first row's box for a
        // kind.
        for (const Table::Row& row : boxes.rows()) {
            const auto kind = kind_from_text(boxes.cell(row, "kind"));
            if (!kind) table_fault("household_hit_boxes", row.line, "unknown kind");
            out.hit_boxes.push_back({*kind,
                                     {boxes.integer_or_die(row, "left", "household_hit_boxes"),
                                      boxes.integer_or_die(row, "top", "household_hit_boxes"),
                                      boxes.integer_or_die(row, "right", "household_hit_boxes"),
                                      boxes.integer_or_die(row, "bottom", "household_hit_boxes")}});
        }
        return out;
    }();
    return tables;
}

bool known_code(int code) { return code >= 1 && code <= HOUSEHOLD_CODE_COUNT; }

// Assumes the code has already passed known_code; code 1 maps to slot 0.
std::size_t code_index(int code) { return static_cast<std::size_t>(code - 1); }

}  // namespace

const HouseholdCode* household_code(int code) {
    // Null for a code out of range, such as 0. Otherwise the pointer stays valid for the whole
    // run, since the tables are static.
    return known_code(code) ? &code_tables().codes[code_index(code)] : nullptr;
}

std::span<const HouseholdCode> household_codes() { return code_tables().codes; }

std::span<const HouseholdTick> household_ticks(int code) {
    if (!known_code(code)) return {};
    return code_tables().ticks[code_index(code)];
}

// Gives no offset both for an unknown code and for a known code that no label row lists.
std::optional<Point> household_label_offset(int code) {
    if (!known_code(code)) return std::nullopt;
    return code_tables().labels[code_index(code)];
}

std::span<const HouseholdLead> household_leads(int code) {
    if (!known_code(code)) return {};
    return code_tables().leads[code_index(code)];
}

std::optional<HitBox> household_hit_box(KindId kind) {
    // A kind with no row gets no box, so find_household_component_at_point can never hit such a
    // part.
    for (const auto& [k, box] : code_tables().hit_boxes)
        if (k == kind) return box;
    return std::nullopt;
}

std::span<const std::string_view> household_terminal_marks(KindId kind) {
    static constexpr std::string_view entry2[] = {"◇", "□"};
    static constexpr std::string_view entry3[] = {"◇", "□", "⊥"};
    static constexpr std::string_view four_pole[] = {"入∧", "入∨", "出∧", "出∨"};
    static constexpr std::string_view socket3[] = {"∧", "∨", "⊥"};
    static constexpr std::string_view change_over[] = {"∧", "◎", "∨"};
    static constexpr std::string_view earth[] = {"⊥"};
    static constexpr std::string_view two_ends[] = {"∧", "∨"};
    // The arrays are static, so the returned span stays valid; any kind not named below gets the
    // two-end marks.
    switch (kind) {
        case KindId::TwoWireEntry: return entry2;
        case KindId::ThreeWireEntry: return entry3;
        case KindId::EnergyMeter:
        case KindId::Breaker:
        case KindId::ResidualCurrentSwitch: return four_pole;
        case KindId::ThreePinSocket: return socket3;
        case KindId::ChangeOver: return change_over;
        case KindId::Earth: return earth;
        default: return two_ends;
    }
}

std::vector<TerminalName> household_terminal_names(const Component& c) {
    std::vector<TerminalName> out;
    // Makes one name per mark, in mark order. Example: a part named K1 of a default kind gives
    // K1∧, then K1∨.
    for (std::string_view mark : household_terminal_marks(c.kind)) out.push_back(c.name + std::string(mark));
    return out;
}

HouseholdGrid household_grid_for_canvas(int width, int height, bool shown) {
    HouseholdGrid g;
    g.shown = shown;
    // Forty pixels come off each size, never going below zero. An odd count of whole cells drops
    // one, so rows and columns are always even.
    const int h = std::max(0, height - 40);
    const int w = std::max(0, width - 40);
    g.rows = h / HOUSEHOLD_CELL;
    if (g.rows % 2 != 0) --g.rows;
    // The leftover pixels are split to centre the grid. Example: 7 whole cells plus r spare pixels
    // give 6 rows and origin_y = (cell + r) / 2 + 20.
    g.origin_y = (h - HOUSEHOLD_CELL * g.rows) / 2 + 20;
    g.columns = w / HOUSEHOLD_CELL;
    if (g.columns % 2 != 0) --g.columns;
    g.origin_x = (w - HOUSEHOLD_CELL * g.columns) / 2 + 20;
    return g;
}

std::optional<GridPoint> snap_to_household_grid(const HouseholdGrid& g, int x, int y) {
    std::optional<int> col, row;
    // Nodes run from 0 to columns inclusive. The first node within 15 pixels, counting both edges,
    // wins; rows below use a window that is open at the lower edge.
    for (int c = 0; c <= g.columns && !col; ++c) {
        const int nx = g.origin_x + HOUSEHOLD_CELL * c;
        if (nx - 15 <= x && x <= nx + 15) col = c;
    }
    for (int r = 0; r <= g.rows && !row; ++r) {
        const int ny = g.origin_y + HOUSEHOLD_CELL * r;
        if (ny - 15 <= y && y < ny + 15) row = r;
    }
    // Both axes must match, so a pixel between node windows on either axis is not snapped.
    if (!col || !row) return std::nullopt;
    return GridPoint{*col, *row};
}

int find_household_component_at_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y) {
    // Parts are tested in list order, and the first whose hit box contains the pixel (edges
    // included) is returned 1-based.
    for (std::size_t i = 0; i < lab.components.size(); ++i) {
        const Component& c = lab.components[i];
        const std::optional<HitBox> box = household_hit_box(c.kind);
        if (!box) continue;
        const Point tl = household_component_pixel(g, c);
        if (tl.x + box->left <= x && x <= tl.x + box->right && tl.y + box->top <= y && y <= tl.y + box->bottom)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int find_household_annotation_at_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y) {
    // The search runs from the last note back, so among overlapping notes the one added latest is
    // found; a pixel on an edge is not inside.
    for (std::size_t i = lab.annotations.size(); i-- > 0;) {
        const Annotation& a = lab.annotations[i];
        const int left = g.origin_x + a.x, top = g.origin_y + a.y;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return static_cast<int>(i) + 1;
    }
    return 0;
}

HouseholdWireHit find_household_wire_near_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y,
                                                int tolerance) {
    const Point p{x, y};
    for (std::size_t i = 0; i < lab.wires.size(); ++i) {
        const Wire& w = lab.wires[i];
        // Each pair of consecutive points is one segment, converted from nodes to pixels. A wire
        // with fewer than two points is never hit, and the first wire in list order within
        // tolerance wins.
        for (std::size_t k = 1; k < w.points.size(); ++k) {
            const Point a = household_node_pixel(g, {w.points[k - 1].x, w.points[k - 1].y});
            const Point b = household_node_pixel(g, {w.points[k].x, w.points[k].y});
            if (point_near_segment(p, a, b, tolerance)) return {w.number, static_cast<int>(i) + 1};
        }
    }
    // Returns a default hit when nothing is near; wire_to_delete treats a non-positive number as
    // no wire.
    return {};
}

std::array<HouseholdSlot, 4> list_household_terminals(const Component& c) {
    std::array<HouseholdSlot, 4> out{};
    const HouseholdCode* code = household_code(c.orientation);
    // An unknown code leaves all four slots with empty names, as a blank mark does for a single
    // slot.
    if (!code) return out;
    for (std::size_t s = 0; s < 4; ++s) {
        const HouseholdTerminal& t = code->terminals[s];
        if (t.mark.empty()) continue;
        out[s].name = c.name + std::string(t.mark);
        // Terminal offsets are in whole cells from the part's top-left node. Example: a part at
        // (4, 2) with dc 0 and dr 1 has its terminal at node (4, 3).
        out[s].point = {c.x + t.dc, c.y + t.dr};
        out[s].side = t.side;
    }
    return out;
}

TerminalName household_terminal_at_grid_point(const HouseholdLab& lab, GridPoint p) {
    // The first part in list order with a terminal on p wins. Empty slots are skipped, so their
    // default point never matches, and an empty name means none.
    for (const Component& c : lab.components)
        for (const HouseholdSlot& s : list_household_terminals(c))
            if (!s.name.empty() && s.point == p) return s.name;
    return {};
}

TerminalName find_household_terminal_near_point(const HouseholdLab& lab, const HouseholdGrid& g, int x, int y) {
    const Point p{x, y};
    for (const Component& c : lab.components) {
        const Point tl = household_component_pixel(g, c);
        // Works in pixels along each part's drawn lead segments, within HOUSEHOLD_LEAD_TOLERANCE,
        // rather than by grid node. The first part and lead found win.
        for (const HouseholdLead& lead : household_leads(c.orientation)) {
            const Point a{tl.x + lead.a.x, tl.y + lead.a.y};
            const Point b{tl.x + lead.b.x, tl.y + lead.b.y};
            if (point_near_segment(p, a, b, HOUSEHOLD_LEAD_TOLERANCE)) return c.name + std::string(lead.mark);
        }
    }
    return {};
}

}  // namespace vt
