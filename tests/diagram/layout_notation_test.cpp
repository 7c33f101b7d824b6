// The layout notation and its engine: the tables compile, truncation follows
// the notation's rules, conditions hold beyond 1e-7 pixel, faulty tables are
// refused with their line, the per-part side words of the staircases follow
// their rules, and the topology check catches a coordinate moved in a table.
#include <gtest/gtest.h>

#include <sstream>

#include "diagram/draw/item.h"
#include "layout_fixture.h"
#include "layout_topology.h"

namespace vt::layout::testing {
namespace {

constexpr const char* HEADER = "kind\tbranch\tif\top\ta\tb\tc\td\te\tf\tg\n";

std::unique_ptr<LayoutLibrary> compile_one(const std::string& rows, std::string* error = nullptr) {
    const std::string text = std::string(HEADER) + rows;
    const std::string_view tables[] = {text};
    std::string why;
    auto lib = LayoutLibrary::compile(tables, &why);
    if (error) *error = why;
    return lib;
}

std::vector<std::string> run_on(const LayoutLibrary& lib, const LayoutFrame& f, const std::string& kind = "k") {
    RecordingSink sink;
    lib.run(kind, f, sink);
    return sink.drawing();
}

// Two parts of one grid unit each, without directions, in a composite W × H
// units large.
LayoutFrame frame(int x, int y, double W, double H, double sx, double sy) {
    static Composite two_units{"k", {"A∧", "B∧"}, {}, {1, 1}, {1, 1}};  // the frame points into its lists
    two_units.W = W;
    two_units.H = H;
    return two_units.frame(x, y, sx, sy, "∧");
}

TEST(LayoutTables, EveryKindOfTheDiagramOutsideTheFrameHasALayout) {
    const LayoutLibrary& lib = LayoutLibrary::instance();
    int engine = 0;
    for (const DiagramKind& k : diagram_kinds()) {
        EXPECT_EQ(lib.has_kind(k.kind), !k.own) << k.kind;
        engine += !k.own;
    }
    EXPECT_EQ(engine, 175);
    EXPECT_EQ(lib.kinds().size(), 175u);
    // Every kind of the table of sizes and nets is laid out, with the parts it reads.
    for (const KindFacts& f : kind_facts()) {
        EXPECT_TRUE(lib.has_kind(f.kind)) << f.kind;
        if (f.parts != "n") {
            EXPECT_EQ(lib.parts_read(f.kind), std::stoi(f.parts)) << f.kind;
        }
    }
    EXPECT_EQ(kind_facts().size(), 175u);
}

TEST(LayoutNotation, TruncatedValuesAndPixelOffsets) {
    auto lib = compile_one(
        "k\t*\t\tV\t[1/4] + W1/2\t0\t1\n"   // built on the truncated quarter column
        "k\t*\t\tV\t3/4\t0\t1\n"              // one truncation
        "k\t*\t\tH\tH + 1 px\tW + 1 px\tW\n"  // a pixel past the box, before truncating
        "k\t*\t\tdot\t[W] + 0\t[H/2] + 1/2\n");
    ASSERT_TRUE(lib);
    // 11.8 pixels a column: [1/4] = 2, 2 + 5.9 = 7.9 -> 7, while 0.75 * 11.8 = 8.85 -> 8.
    const auto drawn = run_on(*lib, frame(0, 0, 2, 1, 11.8, 10.5));
    EXPECT_EQ(drawn, (std::vector<std::string>{"V 7 0 10", "V 8 0 10", "H 24 23 11", "dot 23 10"}));
}

TEST(LayoutNotation, ComparisonsHoldBeyondATenMillionthOfAPixel) {
    // (A - B) * s < -1e-7 for A < B; ≥ is its negation; "=" compares texts.
    auto lib = compile_one(
        "k\t*\t\tlet\ta\tW1 + 0.000000001\n"
        "k\t*\ta < W1\tdot\t0\t0\n"
        "k\t*\telse if a > W1\tdot\t1\t0\n"
        "k\t*\telse\tdot\t2\t0\n"
        "k\t*\tmax(a, W1) >= a and max(W1, a) <= W1\tdot\t3\t0\n"
        "k\t*\tmax_px(W1, a) = W1\tdot\t4\t0\n"
        "k\t*\tD1 = \"左\" or swap(D2) = \"左\"\tdot\t5\t0\n"
        "k\t*\tmark(P2) = \"∧\" and not (stub = 1)\tdot\t6\t0\n");
    ASSERT_TRUE(lib);
    LayoutFrame f = frame(0, 0, 10, 1, 1, 1);
    const std::vector<std::string> dirs{"", "右"};
    f.directions = dirs;
    // Within 1e-7 of each other: neither smaller nor larger, and max keeps the first.
    EXPECT_EQ(run_on(*lib, f),
              (std::vector<std::string>{"dot 2 0", "dot 3 0", "dot 4 0", "dot 5 0", "dot 6 0"}));
}

TEST(LayoutNotation, LoopsSideWordsAndGroups) {
    auto lib = compile_one(
        "k\t*\t\tset\tS\t\"\"\n"
        "k\t*\t\tfor\ti\t1\tn\n"
        "k\t*\tmark(Pi) = \"∧\"\tset\tS\tswap(side)\n"
        "k\t*\t\tbox\tPi\ti - 1\t0\tWi\tHi\tS\n"
        "k\t*\ti > 1\tdot\ti\t0\n"
        "k\t*\tditto\tdot\ti\t1\n"
        "k\t*\t\tend\n"
        "k\t∨\t\tbox\topp(P1)\t0\t0\t1\t1\n");
    ASSERT_TRUE(lib);
    LayoutFrame f = frame(0, 0, 2, 1, 10, 10);
    f.side = "左";
    EXPECT_EQ(run_on(*lib, f), (std::vector<std::string>{"box A∧ 0 0 10 10 side 右", "box B∧ 10 0 10 10 side 右",
                                                         "dot 20 0", "dot 20 10"}));
    f.end_mark = "∨";
    EXPECT_EQ(run_on(*lib, f).back(), "box A∨ 0 0 10 10");
}

TEST(LayoutNotation, ATableWithAFaultIsRefusedWithItsLine) {
    const struct {
        std::string rows;
        std::string why;
    } cases[] = {
        {"k\t*\t\tH\tH/2\t0\n", "missing value"},
        {"k\t*\t\tV\tQ\t0\t1\n", "unknown name Q"},
        {"k\t*\t\tbox\tW1\t0\t0\t1\t1\n", "expected a part"},
        {"k\t*\telse\tdot\t0\t0\n", "else without if"},
        {"k\t*\t\tfor\ti\t1\tn\n", "for without end"},
        {"k\tup\t\tdot\t0\t0\n", "bad branch"},
        {"k\t*\t\tdot\tmax(1)\t0\n", "max takes two values"},
        {"k\t*\tW1 + 1\tdot\t0\t0\n", "expected a condition"},
        {"k\t*\t\tspin\t0\t0\n", "unknown operation"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(compile_one(c.rows, &error)) << c.rows;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.rows << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(compile_one("k\t*\t\tdot\t0\t0\nk\t*\t\tV\tQ\t0\t1\n", &error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
}

// The side words a staircase hands its parts, by the parts' marks.
std::vector<std::string> sides(const std::string& kind, std::vector<std::string> parts, std::string d1,
                               std::string_view end, std::string_view side = {}) {
    Composite c = make_composite(kind, std::vector<std::pair<double, double>>(parts.size(), {1, 1}));
    c.parts = std::move(parts);
    c.directions = {std::move(d1)};
    RecordingSink sink;
    LayoutLibrary::instance().run(kind, c.frame(0, 0, 96, 56, end, side), sink);
    std::vector<std::string> out;
    for (const LayoutStep& s : sink.steps)
        if (s.kind == LayoutStep::Kind::Part) out.push_back(s.side.empty() ? "-" : s.side);
    return out;
}

TEST(LayoutStaircases, EachPartFacesTheWayItsMarkSays) {
    using V = std::vector<std::string>;
    const V marks{"K1○", "K2●", "K3◎"};  // "◎" keeps the side of the part before it
    EXPECT_EQ(sides("/", marks, "左", "∧"), (V{"左", "右", "右"}));
    EXPECT_EQ(sides("/", marks, "左", "∨"), (V{"右", "左", "左"}));
    EXPECT_EQ(sides("/", marks, "右", "∧"), (V{"右", "左", "左"}));
    EXPECT_EQ(sides("/", marks, "", "∧"), (V{"-", "-", "-"}));
    EXPECT_EQ(sides("\\", marks, "左", "∧"), (V{"左", "右", "右"}));
    EXPECT_EQ(sides("\\", marks, "左", "∨"), (V{"右", "左", "左"}));
    EXPECT_EQ(sides("\\", marks, "右", "∧"), (V{"-", "-", "-"}));
    EXPECT_EQ(sides("\u2261", marks, "", "∧", "右"), (V{"右", "左", "左"}));
    EXPECT_EQ(sides("\u2261", marks, "", "∧", ""), (V{"-", "-", "-"}));
    EXPECT_EQ(sides("\u2261", {"K1◎", "K2○"}, "", "∧", "左"), (V{"-", "左"}));
    EXPECT_EQ(sides("\u2234", marks, "右", "∧"), (V{"右", "左", "左"}));
}

// The rows of a kind in the compiled-in tables, as cells.
std::vector<std::vector<std::string>> kind_rows(const std::string& kind) {
    std::vector<std::vector<std::string>> rows;
    for (std::string_view text : layout_tables()) {
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(kind + "\t", 0) != 0) continue;
            std::vector<std::string> cells;
            std::size_t pos = 0;
            while (true) {
                const std::size_t tab = line.find('\t', pos);
                cells.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
                if (tab == std::string::npos) break;
                pos = tab + 1;
            }
            cells.resize(11);
            rows.push_back(cells);
        }
    }
    return rows;
}

// A table of those rows with one cell changed.
std::string table_of(const std::vector<std::vector<std::string>>& rows, std::size_t row, std::size_t column,
                     const std::string& value) {
    std::string out = HEADER;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size(); ++k)
            out += (k ? "\t" : "") + (r == row && k == column ? value : rows[r][k]);
        out += "\n";
    }
    return out;
}

// The steps that leave a mark: lines of no length draw nothing with the one-pixel pen.
std::vector<std::string> visible(const std::vector<LayoutStep>& steps) {
    std::vector<std::string> out;
    for (const LayoutStep& s : steps) {
        if (s.kind == LayoutStep::Kind::HLine && s.a[0] == s.a[1]) continue;
        if (s.kind == LayoutStep::Kind::VLine && s.a[1] == s.a[2]) continue;
        out.push_back(std::to_string(static_cast<int>(s.kind)) + " " + std::to_string(s.a[0]) + " " +
                      std::to_string(s.a[1]) + " " + std::to_string(s.a[2]) + " " + s.token);
    }
    return out;
}

TEST(LayoutTopology, TheCheckCatchesACoordinateMovedInATable) {
    // Every line and dot of these layouts, moved by an eighth of a grid unit,
    // either leaves a line end loose, a dot off its joint, a terminal
    // unreached, or joins the wrong terminals.
    int mutated = 0, caught = 0;
    for (const std::string kind : {"\u03C1", "\u0443", "\u03C6", "\u2526", "\u253E", "\u3013"}) {
        const KindFacts* facts = facts_of(kind);
        ASSERT_TRUE(facts);
        std::set<std::string> free;
        const Nets nets = parse_nets(facts->nets, &free);
        const bool by_side = facts->mirror == "side";
        Composite c = make_composite(kind, std::vector<std::pair<double, double>>(
                                               static_cast<std::size_t>(std::stoi(facts->parts)), {1, 1}));
        const auto rows = kind_rows(kind);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string& op = rows[row][3];
            if (op != "H" && op != "V" && op != "dot") continue;
            const std::string text = table_of(rows, row, 4, "(" + rows[row][4] + ") + 1/8");
            const std::string_view tables[] = {text};
            auto lib = LayoutLibrary::compile(tables, nullptr);
            ASSERT_TRUE(lib) << kind << " row " << row;
            // Draw the branch of the row; a row for another branch changes nothing there.
            const std::string& branch = rows[row][1];
            const std::string end = branch == "∨" ? "∨" : "∧";
            const std::string side = branch.find("右") != std::string::npos ? "右" : "左";
            const int stub = branch.find("stub1") != std::string::npos ? 1 : 0;
            const std::string given_side = by_side ? side : "";
            const LayoutFrame f = c.frame(0, 0, 96, 56, end, given_side, stub);
            RecordingSink sink, before;
            lib->run(kind, f, sink);
            LayoutLibrary::instance().run(kind, f, before);
            // A row whose condition does not hold here, or a line of no length, draws nothing.
            if (visible(sink.steps) == visible(before.steps)) continue;
            TopologyInput in{sink.steps, c.W, c.H, by_side, stub, free};
            const TopologyReport r = read_topology(in);
            ++mutated;
            bool wrong = !r.faults.empty();
            if (!wrong && !nets.empty()) {
                if (by_side) wrong = side == "左" ? r.nets != nets : r.nets != parse_nets(facts->nets_other);
                else if (end == "∧") wrong = r.nets != nets;
                else wrong = mirrored(r.nets, facts->mirror != "terminals") != nets;
            }
            if (!wrong && kind != "\u0443") ADD_FAILURE() << kind << " row " << row << " moved unnoticed";
            caught += wrong;
        }
    }
    EXPECT_GT(mutated, 100);
    // "у" has no net table: its moved rows are caught by the faults alone.
    EXPECT_EQ(caught, mutated);
}

TEST(LayoutTopology, TheCrossingOfTheParallelPairStaysACrossing) {
    // In "〓" the line from P1's third terminal down to P2's right end passes
    // P1's right end, where the line to the right rail begins: no dot, and
    // the two stay apart.
    Composite c = make_composite("\u3013", {{1, 1}, {1, 1}});
    for (const char* side : {"左", "右"}) {
        RecordingSink sink;
        LayoutLibrary::instance().run(c.kind, c.frame(0, 0, 96, 56, "∧", side, 0), sink);
        // P1's right end (side 左) or left end (side 右), on its middle row.
        const double col = std::string(side) == "左" ? 1.25 : 0.5, row = 0.25 + 0.5;
        bool vertical_through = false, dot_there = false;
        for (const LayoutStep& s : sink.steps) {
            if (s.kind == LayoutStep::Kind::VLine && std::fabs(s.g[0] - col) < 1e-9 &&
                std::min(s.g[1], s.g[2]) < row && std::max(s.g[1], s.g[2]) > row)
                vertical_through = true;
            if (s.kind == LayoutStep::Kind::Dot && std::fabs(s.g[0] - col) < 1e-9 && std::fabs(s.g[1] - row) < 1e-9)
                dot_there = true;
        }
        EXPECT_TRUE(vertical_through) << side;
        EXPECT_FALSE(dot_there) << side;
        const TopologyReport r = read_topology({sink.steps, c.W, c.H, true, 0, {}});
        EXPECT_TRUE(r.faults.empty());
        bool apart = true;
        for (const auto& g : r.nets)
            if (g.count("S1") && (g.count("R1") || g.count("L1"))) apart = false;
        EXPECT_TRUE(apart) << side << ": " << to_string(r.nets);
    }
}

}  // namespace
}  // namespace vt::layout::testing
