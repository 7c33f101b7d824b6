// The builder's tables: their shape, and through properties their rows; and
// the row engine on small tables of its own.
#include <gtest/gtest.h>

#include "core/table.h"
#include "diagram/builder_rows.h"
#include "tables/builder_tables.h"

namespace vt {
namespace {

using rows::Facts;
using rows::LiteralKind;
using rows::NamedVocabulary;
using rows::PatternRow;

// The sheet on which exactly the row's own conditions hold: every token it
// wants set is its name followed by "∧", every token it compares with a text
// is that text, every other token is empty.
std::vector<std::string> minimal_case(const PatternRow& row, const NamedVocabulary& v) {
    // Starts from the vocabulary's blank sheet, so only the slots written below differ from it.
    std::vector<std::string> sheet = v.sheet();
    // Only the first alternative is read; the test below asserts that each row has exactly one, so
    // no condition goes unwritten.
    for (const rows::Literal& l : row.condition.alternatives.at(0)) {
        // A NotEmpty literal is met by the slot's own name plus ∧, which gives each such slot a
        // terminal-shaped token of its own.
        if (l.kind == LiteralKind::NotEmpty) sheet[static_cast<std::size_t>(l.a.slot)] = v.slot_name(l.a.slot) + "∧";
        // Only equalities against a literal text are written; an equality between two slots is
        // left to whatever the blank sheet holds.
        if (l.kind == LiteralKind::Equal && l.b.literal) sheet[static_cast<std::size_t>(l.a.slot)] = l.b.text;
    }
    return sheet;
}

// The first row of a builder table that holds on a sheet bound by name.
const PatternRow* first(BuilderTable t, const std::vector<std::pair<std::string, std::string>>& bindings) {
    // Bindings go by slot name through the table's own vocabulary onto a fresh blank sheet, so
    // unbound slots stay blank.
    const NamedVocabulary& v = builder_vocabulary(t);
    std::vector<std::string> sheet = v.sheet();
    for (const auto& [name, value] : bindings) v.bind(sheet, name, value);
    // Only the row is returned, not the index of its matching alternative; it is null when no row
    // holds, and the callers read that as an empty op.
    return rows::first_match(builder_rows(t), Facts{sheet}).first;
}

// Each table is parsed from its own text, and every row must then be the first to hold on its
// minimal case, so no earlier row shadows a later one.
TEST(BuilderTables, EveryPatternRowIsTheFirstMatchOfItsOwnCase) {
    for (BuilderTable t : BUILDER_TABLES) {
        const std::string name(builder_table_name(t));
        std::string error;
        const auto table = parse_builder_table(t, builder_table_text(t), &error);
        ASSERT_TRUE(table) << name << ": " << error;
        ASSERT_FALSE(table->empty()) << name;
        for (const PatternRow& row : *table) {
            // One alternative per row is required because minimal_case writes only alternative 0.
            ASSERT_EQ(row.condition.alternatives.size(), 1u) << name << " line " << row.line;
            EXPECT_FALSE(row.condition.alternatives[0].empty()) << name << " line " << row.line;
            const std::vector<std::string> sheet = minimal_case(row, builder_vocabulary(t));
            // Rows are compared by address, so an identical row further down fails here: the
            // earlier copy is matched first.
            EXPECT_EQ(rows::first_match(*table, Facts{sheet}).first, &row) << name << " line " << row.line;
        }
    }
}

TEST(BuilderTables, ColumnsOfEachTable) {
    // columns() gives the names in header order, and vectors compare in order, so reordering the
    // columns of a table text fails here even when the names stay the same.
    auto columns = [](std::string_view text) { return Table::parse_or_die("t", text).columns(); };
    using Cols = std::vector<std::string>;
    EXPECT_EQ(columns(tables::collapse_shapes()),
              (Cols{"all", "oc", "cb", "ob", "fo", "fc", "fb", "shape", "end_side", "slider_side", "o", "c", "b", "count"}));
    EXPECT_EQ(columns(tables::cross_bridges()), (Cols{"port1", "mark1", "port2", "mark2", "bridge", "token"}));
    EXPECT_EQ(columns(tables::cross_patterns()),
              (Cols{"condition", "op", "parts", "dirs", "width", "height", "rewrite"}));
    EXPECT_EQ(columns(tables::dangling_part_patterns()),
              (Cols{"row", "condition", "op", "parts", "dirs", "width", "height", "rewrite"}));
    EXPECT_EQ(columns(tables::bang_dollar_rework()),
              (Cols{"row", "condition", "op", "parts", "dirs", "width", "height", "rewrite"}));
    // Row counts: 11 collapse shapes and 6 cross bridges; adding or dropping a row in either text
    // changes them.
    EXPECT_EQ(Table::parse_or_die("t", tables::collapse_shapes()).size(), 11u);
    EXPECT_EQ(Table::parse_or_die("t", tables::cross_bridges()).size(), 6u);
}

TEST(BuilderTables, CrossPatternsCoverEveryBridgeSet) {
    // Indexed by bit set: bit 0 binds a, bit 1 binds b and bit 2 binds c, so set 5 binds a and c;
    // set 0 expects no row, which is read as an empty op.
    const std::string expected[8] = {"", "\u253F", "\u253E", "\u2541", "\u2546", "\u2549", "\u2540", "\u2542"};
    const NamedVocabulary& v = builder_vocabulary(BuilderTable::CrossPatterns);
    for (int set = 0; set < 8; ++set) {
        std::vector<std::string> sheet = v.sheet();
        v.bind(sheet, "a", set & 1 ? "R∧" : "");
        v.bind(sheet, "b", set & 2 ? "S∧" : "");
        v.bind(sheet, "c", set & 4 ? "T∧" : "");
        const PatternRow* row = rows::first_match(builder_rows(BuilderTable::CrossPatterns), Facts{sheet}).first;
        EXPECT_EQ(row ? row->op : std::string(), expected[set]) << set;
        // Counting every row that has a matching alternative, not just the first, shows that the
        // rows exclude each other: exactly one holds for each non-empty set and none for the empty
        // one.
        int matching = 0;
        for (const PatternRow& r : builder_rows(BuilderTable::CrossPatterns))
            matching += rows::matching_alternative(r, Facts{sheet}) >= 0 ? 1 : 0;
        EXPECT_EQ(matching, set == 0 ? 0 : 1) << set;
    }
}

TEST(BuilderTables, DanglingPartsAtOneOrTwoTerminals) {
    // Index: X◎ 1, X○ 2, X● 4.
    const std::string expected[8] = {"", "$", "!", "~", "!", "~", "^", ""};
    // Sets 0 and 7 expect an empty op: either no row holds or the row that holds has none. For
    // example, set 3 binds X◎ and X○ and gives ~.
    for (int set = 0; set < 8; ++set) {
        const PatternRow* row = first(BuilderTable::DanglingParts,
                                      {{"X◎", set & 1 ? "A∧" : ""}, {"X○", set & 2 ? "B∧" : ""}, {"X●", set & 4 ? "C∧" : ""}});
        EXPECT_EQ(row ? row->op : std::string(), expected[set]) << set;
    }
}

TEST(BuilderTables, OnlyBangAndDollarShapesAreReworked) {
    // Sixty sheets in all: five ops, three directions and four bindings of A and B.
    int reworked = 0;
    for (const char* op : {"!", "$", "^", "~", "&"})
        for (const char* dir : {"左", "右", ""})
            for (int set = 0; set < 4; ++set) {
                const PatternRow* row = first(BuilderTable::BangDollarRework, {{"op", op},
                                                                               {"D1", dir},
                                                                               {"A", set & 1 ? "A∧" : ""},
                                                                               {"B", set & 2 ? "B∧" : ""}});
                // A row holds for ! with either direction and for $ with 左, and only when exactly
                // one of A and B is bound (set 1 or 2). Three op-direction pairs times two sets
                // gives the 6 checked below.
                const bool expected = (std::string(op) == "!" && std::string(dir) != "") ||
                                      (std::string(op) == "$" && std::string(dir) == "左");
                EXPECT_EQ(row != nullptr, expected && (set == 1 || set == 2)) << op << dir << set;
                reworked += row ? 1 : 0;
            }
    EXPECT_EQ(reworked, 6);
}

TEST(BuilderTables, ReductionLoopOrder) {
    const Table t = Table::parse_or_die("reduction_loop", tables::reduction_loop());
    ASSERT_EQ(t.size(), 13u);
    // Steps must be numbered 1 to 13 in row order, with rows 0 to 8 marked always and rows 9 to 12
    // quiet.
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t.integer(t.rows()[i], "step"), static_cast<int>(i) + 1);
        EXPECT_EQ(t.cell(i, "runs"), i < 9 ? "always" : "quiet");
    }
    // The indexes are 0-based, so these are steps 10, 12 and 13, all among the quiet ones.
    EXPECT_EQ(t.cell(9, "operation"), "prune_dangling_components");
    EXPECT_EQ(t.cell(11, "operation"), "reduce_bridge");
    EXPECT_EQ(t.cell(12, "operation"), "prune_parts_with_a_lone_terminal");
}

// A vocabulary of plain names: a token x, the elements E (ports) and C (terminals).
const NamedVocabulary& small_vocabulary() {
    // Built once as a function-local static and returned by reference, so every call shares one
    // vocabulary.
    static const NamedVocabulary v({"x"}, {{"E", {"○", "●", "◎"}, false}, {"C", {"∧", "∨"}, false}});
    return v;
}

TEST(PatternEngine, SizesKeepTheirOrderAndTheTolerance) {
    const rows::TableShape shape;
    std::string error;
    // Width traced: W(x) is 拟组件2's width 3, max(3, 1.00000005) is 3, and adding 0.25 gives 3.25.
    // Height: H(E) is 拟组件2's height 4, so 4 - 0.5 + max(2, 6) = 9.5.
    auto t = rows::parse_rows(
        "condition\twidth\theight\tparts\trewrite\n"
        "x≠\"\"\tmax(W(x), 1.00000005) + 0.25\tH(E) - 0.5 + max(2, H(x) + 2)\t~x[∧→∨], E○, \"L∧\"\tx→—, E◎→C∧ ; C∧→\"Q∧\"\n",
        small_vocabulary(), shape, &error);
    ASSERT_TRUE(t) << error;
    // Each record holds name, merge operator, parts, dirs, a zero field, width and height; 拟组件2
    // has width 3 and height 4.
    CompositeTable table{{"拟电源1", "*", {}, {}, 0, 1, 1}, {"拟组件2", "-", {}, {}, 0, 3, 4}};
    const NamedVocabulary& v = small_vocabulary();
    std::vector<std::string> sheet = v.sheet();
    v.bind(sheet, "x", "拟组件2∨");
    v.bind_element(sheet, "E", "拟组件2");
    // C names 拟组件7, which has no record in the table; this row uses it only as rewrite text.
    v.bind_element(sheet, "C", "拟组件7");
    const auto [row, alternative] = rows::first_match(*t, Facts{sheet});
    ASSERT_NE(row, nullptr);
    PseudoComponent record;
    // The alternative index comes from first_match; width, height, parts and dirs are filled from
    // that row and the sheet.
    rows::fill_record(*row, alternative, sheet, table, record);
    EXPECT_EQ(record.width, 3.25);
    EXPECT_EQ(record.height, 4 - 0.5 + 6);
    // [∧→∨] turns 拟组件2∨ into itself, then ~ gives its opposite.
    EXPECT_EQ(record.parts, (TextList{"拟组件2∧", "拟组件2○", "L∧"}));
    // The row has no dirs column, yet dirs still comes back as one empty entry.
    EXPECT_EQ(record.dirs, TextList{""});

    NetList nets{{"拟组件2∨", "拟组件2◎", "A∧"}, {"Z∧"}};
    // x→— drops 拟组件2∨, E◎→C∧ turns 拟组件2◎ into 拟组件7∧ where it stands, and the clause after ; then
    // turns that into Q∧. The clauses therefore apply in order to the already rewritten nets; the
    // second net holds none of these tokens.
    rows::rewrite_nets(rows::rewrite_texts(*row, sheet), nets);
    EXPECT_EQ(nets, (NetList{{"Q∧", "A∧"}, {"Z∧"}}));

    // On the blank sheet x is empty, so x≠"" fails and no row holds.
    EXPECT_EQ(rows::first_match(*t, Facts{v.sheet()}).first, nullptr);

    // A maximum keeps its first operand within the tolerance.
    t = rows::parse_rows("condition\twidth\theight\nx=\"1\"\tmax(1, 1.00000005)\t1\n", v, shape, &error);
    ASSERT_TRUE(t) << error;
    v.bind(sheet, "x", "1");
    rows::fill_record(t->at(0), 0, sheet, table, record);
    // 1.00000005 exceeds 1 by only 5e-8, which is within the tolerance, so the first operand 1 is
    // kept.
    EXPECT_EQ(record.width, 1);
}

TEST(PatternEngine, MalformedRowsAreRefusedWithTheirLine) {
    const char* bad[] = {
        "condition\twidth\theight\n# note\nx≠\"\"\tmax(1, 2\t1\n",
        "condition\trewrite\nx≠\"\"\tx y\n",
        "condition\n=\n",
        "condition\tparts\nx≠\"\"\t\"open\n",
        "condition\tparts\nx≠\"\"\tx[∧∨]\n",
        "condition\tparts\ny≠\"\"\tx\n",             // a name the vocabulary does not hold
        "condition\twidth\nx≠\"\"\t1\n",              // a width without a height
    };
    for (const char* text : bad) {
        std::string error;
        // Each text must both fail to parse and leave a non-empty message.
        EXPECT_FALSE(rows::parse_rows(text, small_vocabulary(), rows::TableShape{}, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(rows::parse_rows(bad[0], small_vocabulary(), rows::TableShape{}, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
}  // namespace vt
