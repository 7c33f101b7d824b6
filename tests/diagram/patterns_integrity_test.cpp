// Every row of both pattern tables, read back as the smallest circuit its own
// condition describes: the row is the first to match it, its rewrite takes the
// whole group out and nothing else, and its parts name each element once.
#include <gtest/gtest.h>

#include "diagram/patterns/pattern_tables.h"
#include "patterns_check.h"
#include "tables/patterns_tables.h"

namespace vt::patterns {
namespace {

TEST(PatternIntegrity, EverySingleRowIsTheFirstToMatchItsOwnCircuit) {
    const PatternTable& table = single_pattern_table();
    ASSERT_EQ(table.rows.size(), 57u);
    const auto ops = check::operator_blocks(check::SINGLE_OPERATORS);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        for (const std::string& p : check::check_single_row(table, i, ops))
            ADD_FAILURE() << "block " << table.rows[i].block << ": " << p;
}

TEST(PatternIntegrity, EveryPairRowIsTheFirstToMatchItsOwnCircuit) {
    const PatternTable& table = pair_pattern_table();
    ASSERT_EQ(table.rows.size(), 561u);
    const auto ops = check::operator_blocks(check::PAIR_OPERATORS);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        for (const std::string& p : check::check_pair_row(table, i, ops))
            ADD_FAILURE() << "block " << table.rows[i].block << ": " << p;
}

// The table text with one cell of one block's row replaced.
std::string with_cell(std::string_view text, int block, std::string_view column, std::string_view value) {
    auto split = [](std::string_view line) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = line.find('\t', from);
            cells.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) return cells;
            from = tab + 1;
        }
    };
    std::vector<std::string> header;
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line[0] != '#') {
            std::vector<std::string> cells = split(line);
            if (header.empty()) {
                header = cells;
            } else if (cells[0] == std::to_string(block)) {
                for (std::size_t i = 0; i < header.size(); ++i)
                    if (header[i] == column) cells[i] = value;
                line.clear();
                for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
            }
        }
        out += line + "\n";
    }
    return out;
}

struct BrokenRow {
    int block;
    const char* column;
    const char* value;
    const char* found;  // a fragment of the problem the check must report
};

TEST(PatternIntegrity, ABrokenPairRowIsCaught) {
    const BrokenRow cases[] = {
        // The joining element's second terminal forgotten in the rewrite.
        {79, "rewrite", "E1○→C∧, E1●→C∨, E1◎→—, X(E1◎)→—, E2○→—, E2●→—, E2◎→—", "left in a net"},
        // An operator of another block.
        {13, "op", "ν", "operator"},
        // One joining element named twice, the other not at all.
        {57, "parts", "E1◎, X(E1●), X(E1●), E2◎", "name every element"},
        // A part the condition does not make sure of.
        {13, "parts", "E1●, X(E2●), E2●", "does not guarantee"},
        // A condition that an earlier row already takes.
        {100, "condition", "wire(E1○,E2○) ∧ wire(E1●,E2●)", "matches its circuit first"},
        // C∧ put where nothing of the rest of the circuit is.
        {0, "rewrite", "E1○→C∧, E2◎→C∨, E1◎→—, E2○→—, E1●→—, E2●→—", "beside the rest"},
        // A token of the rest of the circuit removed with the group: a port of
        // E2 left out and its wire partner removed in its place.
        {13, "rewrite", "E1●→C∧, E2●→C∨, E1○→—, E1◎→—, X(E1○)→—, ~X(E1○)→—, E2○→—", "leaves a port"},
        // Two C∨.
        {9, "rewrite", "E1◎→C∨, E2○→C∨, E1○→—, E2◎→—, E1●→—, E2●→—", "one place"},
    };
    const auto ops = check::operator_blocks(check::PAIR_OPERATORS);
    for (const BrokenRow& b : cases) {
        // The broken row read on its own, in place of the table's row.
        const std::string text = with_cell(tables::three_terminal_pair_patterns(), b.block, b.column, b.value);
        std::string header_and_row;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            if (line.starts_with("block\t") || line.starts_with(std::to_string(b.block) + "\t")) header_and_row += line + "\n";
        }
        std::string error;
        const auto row = parse_pair_pattern_rows(header_and_row, &error);
        ASSERT_TRUE(row && row->rows.size() == 1) << error;
        PatternTable table = pair_pattern_table();
        table.rows[static_cast<std::size_t>(b.block)] = row->rows[0];
        const std::vector<std::string> problems = check::check_pair_row(table, static_cast<std::size_t>(b.block), ops);
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        EXPECT_NE(all.find(b.found), std::string::npos) << "block " << b.block << " " << b.column << ":\n" << all;
    }
}

TEST(PatternIntegrity, ABrokenSingleRowIsCaught) {
    const BrokenRow cases[] = {
        {9, "rewrite", "~A→C∧, ~B→C∨, E○→—, E●→—, E◎→—, A→—", "left in a net"},
        {9, "parts", "E○, ~A, A", "name every element"},
        {25, "op", "≯", "operator"},
        {25, "width", "W(A) + max(W(B), W(X(E◎))) + 0.5", "does not guarantee"},
    };
    const auto ops = check::operator_blocks(check::SINGLE_OPERATORS);
    for (const BrokenRow& b : cases) {
        std::string error;
        const auto table = parse_single_pattern_table(
            with_cell(tables::single_three_terminal_patterns(), b.block, b.column, b.value), &error);
        ASSERT_TRUE(table) << error;
        const std::vector<std::string> problems = check::check_single_row(*table, static_cast<std::size_t>(b.block), ops);
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        EXPECT_NE(all.find(b.found), std::string::npos) << "block " << b.block << " " << b.column << ":\n" << all;
    }
}

}  // namespace
}  // namespace vt::patterns
