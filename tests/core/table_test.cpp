/*
 * Tests the tab-separated table parser. A header line names the columns, lines starting with # and
 * blank lines are skipped, cells take backslash escapes, and each row remembers its source line.
 * Malformed input is refused, with an error naming the line.
 */
#include <gtest/gtest.h>

#include "core/table.h"

namespace vt {
namespace {

TEST(TableTest, ReadsHeaderRowsNotesAndEscapes) {
    const auto t = Table::parse(
        "# a note\n"
        "\n"
        "name\tvalue\ttext\n"
        "电源\t12\ta\\tb\\\\c\r\n"
        "# another note\n"
        "∧\t-3\n"
        "x\t1.5\t\n");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columns(), (std::vector<std::string>{"name", "value", "text"}));
    ASSERT_EQ(t->size(), 3u);
    EXPECT_EQ(t->cell(0, "name"), "电源");
    EXPECT_EQ(t->cell(0, "text"), "a\tb\\c");
    EXPECT_EQ(t->rows()[0].line, 4);
    EXPECT_EQ(t->integer(t->rows()[1], "value"), -3);
    EXPECT_EQ(t->cell(1, "text"), "");  // a short row reads as empty cells
    EXPECT_EQ(t->real(t->rows()[2], "value"), 1.5);
    // integer refuses 1.5 rather than truncating it, while real reads the same cell.
    EXPECT_FALSE(t->integer(t->rows()[2], "value"));
    EXPECT_EQ(t->column("missing"), -1);
    EXPECT_EQ(t->cell(0, "missing"), "");
}

TEST(TableTest, MalformedTablesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: no header line"},
        {"# only a note\n", "line 2: no header line"},
        {"a\tb\n1\t2\t3\n", "line 2: 3 cells for 2 columns"},
        {"a\ta\n", "line 1: column a twice"},
        {"a\t\tb\n", "line 1: empty column name"},
        {"a\n\\q\n", "line 2: bad escape"},
        {"a\nx\\\n", "line 2: bad escape"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Table::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace vt
