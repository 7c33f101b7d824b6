/*
 * Reads the single-element table, the pair table and the further pair rows from their table text,
 * and checks that each parses without an error and holds the expected number of rows.
 */
#include <gtest/gtest.h>

#include "diagram/patterns/pattern_tables.h"
#include "tables/patterns_tables.h"

namespace vt::patterns {
namespace {

TEST(PatternTables, ReadWithoutComplaint) {
    std::string error;
    const auto single = parse_single_pattern_table(tables::single_three_terminal_patterns(), &error);
    ASSERT_TRUE(single) << error;
    // A row added to or dropped from the table text changes these counts, so they must change with
    // it.
    EXPECT_EQ(single->rows.size(), 57u);
    EXPECT_EQ(single->sections.size(), 7u);
    const auto pair = parse_pair_pattern_table(tables::three_terminal_pair_patterns(), &error);
    ASSERT_TRUE(pair) << error;
    EXPECT_EQ(pair->rows.size(), 561u);
    const auto again = parse_pair_pattern_rows(tables::three_terminal_pair_patterns_again(), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows.size(), 3u);
}

}  // namespace
}  // namespace vt::patterns
