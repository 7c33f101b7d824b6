// The builder's tables: their shape, and through properties their rows; and
// the engine that reads the pattern tables.
#include <gtest/gtest.h>

#include <functional>

#include "core/table.h"
#include "diagram/pattern_rows.h"
#include "tables/builder_tables.h"

namespace vt {
namespace {

struct Named {
    const char* name;
    std::function<std::string_view()> text;
};

const Named kPatternTables[] = {
    {"virtual_source_rewrites", tables::virtual_source_rewrites},
    {"degenerate_sizes", tables::degenerate_sizes},
    {"degenerate_dangling", tables::degenerate_dangling},
    {"cross_patterns", tables::cross_patterns},
    {"dangling_part_patterns", tables::dangling_part_patterns},
    {"bang_dollar_rework", tables::bang_dollar_rework},
};

// The bindings under which exactly the row's own conditions hold.
PatternBindings minimal_case(const PatternRow& row) {
    PatternBindings b;
    for (const PatternRow::Literal& l : row.when) {
        if (l.test == PatternRow::Literal::Test::NotEmpty) b.token(l.name, l.name + "∧");
        if (l.test == PatternRow::Literal::Test::Equals) b.token(l.name, l.text);
    }
    return b;
}

TEST(BuilderTables, EveryPatternRowIsTheFirstMatchOfItsOwnCase) {
    for (const Named& t : kPatternTables) {
        PatternTable table;
        std::string error;
        ASSERT_TRUE(PatternTable::try_load(t.text(), table, &error)) << t.name << ": " << error;
        ASSERT_FALSE(table.rows().empty()) << t.name;
        for (const PatternRow& row : table.rows()) {
            EXPECT_FALSE(row.when.empty()) << t.name << " line " << row.line;
            EXPECT_EQ(table.first_match(minimal_case(row)), &row) << t.name << " line " << row.line;
        }
    }
}

TEST(BuilderTables, ColumnsOfEachTable) {
    auto columns = [](std::string_view text) { return Table::parse_or_die("t", text).columns(); };
    using Cols = std::vector<std::string>;
    EXPECT_EQ(columns(tables::collapse_shapes()),
              (Cols{"all", "oc", "cb", "ob", "fo", "fc", "fb", "shape", "end_side", "slider_side", "o", "c", "b", "count"}));
    EXPECT_EQ(columns(tables::cross_bridges()), (Cols{"port1", "mark1", "port2", "mark2", "bridge", "token"}));
    EXPECT_EQ(columns(tables::cross_patterns()),
              (Cols{"when", "operator", "parts", "dirs", "width", "height", "rewrite"}));
    EXPECT_EQ(columns(tables::dangling_part_patterns()),
              (Cols{"row", "when", "operator", "parts", "dirs", "width", "height", "rewrite"}));
    EXPECT_EQ(columns(tables::bang_dollar_rework()),
              (Cols{"row", "when", "operator", "parts", "dirs", "width", "height", "rewrite"}));
    EXPECT_EQ(Table::parse_or_die("t", tables::collapse_shapes()).size(), 11u);
    EXPECT_EQ(Table::parse_or_die("t", tables::cross_bridges()).size(), 6u);
}

TEST(BuilderTables, CrossPatternsCoverEveryBridgeSet) {
    const PatternTable t = PatternTable::load("cross_patterns", tables::cross_patterns());
    const std::string expected[8] = {"", "\u253F", "\u253E", "\u2541", "\u2546", "\u2549", "\u2540", "\u2542"};
    for (int set = 0; set < 8; ++set) {
        PatternBindings b;
        b.token("a", set & 1 ? "R∧" : "");
        b.token("b", set & 2 ? "S∧" : "");
        b.token("c", set & 4 ? "T∧" : "");
        const PatternRow* row = t.first_match(b);
        EXPECT_EQ(row ? row->merge_operator : std::string(), expected[set]) << set;
        int matching = 0;
        for (const PatternRow& r : t.rows()) matching += row_matches(r, b) ? 1 : 0;
        EXPECT_EQ(matching, set == 0 ? 0 : 1) << set;
    }
}

TEST(BuilderTables, DanglingPartsAtOneOrTwoTerminals) {
    const PatternTable t = PatternTable::load("dangling_part_patterns", tables::dangling_part_patterns());
    // Index: X◎ 1, X○ 2, X● 4.
    const std::string expected[8] = {"", "$", "!", "~", "!", "~", "^", ""};
    for (int set = 0; set < 8; ++set) {
        PatternBindings b;
        b.token("X◎", set & 1 ? "A∧" : "");
        b.token("X○", set & 2 ? "B∧" : "");
        b.token("X●", set & 4 ? "C∧" : "");
        const PatternRow* row = t.first_match(b);
        EXPECT_EQ(row ? row->merge_operator : std::string(), expected[set]) << set;
    }
}

TEST(BuilderTables, OnlyBangAndDollarShapesAreReworked) {
    const PatternTable t = PatternTable::load("bang_dollar_rework", tables::bang_dollar_rework());
    int reworked = 0;
    for (const char* op : {"!", "$", "^", "~", "&"})
        for (const char* dir : {"左", "右", ""})
            for (int set = 0; set < 4; ++set) {
                PatternBindings b;
                b.token("op", op);
                b.token("D1", dir);
                b.token("A", set & 1 ? "A∧" : "");
                b.token("B", set & 2 ? "B∧" : "");
                const PatternRow* row = t.first_match(b);
                const bool expected = (std::string(op) == "!" && std::string(dir) != "") ||
                                      (std::string(op) == "$" && std::string(dir) == "左");
                EXPECT_EQ(row != nullptr, expected && (set == 1 || set == 2)) << op << dir << set;
                reworked += row ? 1 : 0;
            }
    EXPECT_EQ(reworked, 6);
}

TEST(BuilderTables, ReductionLoopOrder) {
    const Table t = Table::parse_or_die("reduction_loop", tables::reduction_loop());
    ASSERT_EQ(t.size(), 12u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t.integer(t.rows()[i], "step"), static_cast<int>(i) + 1);
        EXPECT_EQ(t.cell(i, "runs"), i < 9 ? "always" : "quiet");
    }
    EXPECT_EQ(t.cell(9, "operation"), "prune_dangling_components");
    EXPECT_EQ(t.cell(11, "operation"), "reduce_bridge");
}

TEST(PatternEngine, SizesKeepTheirOrderAndTheTolerance) {
    PatternTable t;
    std::string error;
    ASSERT_TRUE(PatternTable::try_load(
        "when\twidth\theight\tparts\trewrite\n"
        "x≠∅\tmax(W(x), 1.00000005) + 0.25\tH(E) - 0.5 + max(2, H(x) + 2)\t~x[∧→∨], E○, \"L∧\"\tx→, E◎→C∧ ; C∧→\"Q∧\"\n",
        t, &error))
        << error;
    CompositeTable table{{"拟电源1", "*", {}, {}, 0, 1, 1}, {"拟组件2", "-", {}, {}, 0, 3, 4}};
    PatternBindings b;
    b.token("x", "拟组件2∨");
    b.element("E", "拟组件2");
    b.element("C", "拟组件7");
    const PatternRow* row = t.first_match(b);
    ASSERT_NE(row, nullptr);
    PseudoComponent record;
    fill_record(*row, b, table, record);
    EXPECT_EQ(record.width, 3.25);
    EXPECT_EQ(record.height, 4 - 0.5 + 6);
    // [∧→∨] turns 拟组件2∨ into itself, then ~ gives its opposite.
    EXPECT_EQ(record.parts, (TextList{"拟组件2∧", "拟组件2○", "L∧"}));
    EXPECT_EQ(record.dirs, TextList{""});

    NetList nets{{"拟组件2∨", "拟组件2◎", "A∧"}, {"Z∧"}};
    rewrite_nets(*row, b, nets);
    EXPECT_EQ(nets, (NetList{{"Q∧", "A∧"}, {"Z∧"}}));

    PatternBindings unbound;
    EXPECT_EQ(t.first_match(unbound), nullptr);

    // A maximum keeps its first operand within the tolerance.
    ASSERT_TRUE(PatternTable::try_load("when\twidth\nx=1\tmax(1, 1.00000005)\n", t, &error));
    b.token("x", "1");
    fill_record(t.rows()[0], b, table, record);
    EXPECT_EQ(record.width, 1);
}

TEST(PatternEngine, MalformedRowsAreRefusedWithTheirLine) {
    const char* bad[] = {
        "when\twidth\n# note\nx≠∅\tmax(1, 2\n",
        "when\trewrite\nx≠∅\tx y\n",
        "when\n=\n",
        "when\tparts\nx≠∅\t\"open\n",
        "when\tparts\nx≠∅\tx[∧∨]\n",
    };
    for (const char* text : bad) {
        PatternTable t;
        std::string error;
        EXPECT_FALSE(PatternTable::try_load(text, t, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    PatternTable t;
    std::string error;
    EXPECT_FALSE(PatternTable::try_load("when\twidth\n# note\nx≠∅\tmax(1, 2\n", t, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
}  // namespace vt
