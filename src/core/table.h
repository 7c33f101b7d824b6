// The project's data tables: tab-separated UTF-8 text, one row a line. Lines
// starting with "#" and blank lines are notes; the first other line names
// the columns. Cells are taken as written (no quoting), so a cell may hold
// any character but a tab or a line break; "\t", "\n" and "\\" stand for
// those. The tables are compiled in (cmake/EmbedTables.cmake) and read once
// by the engine that uses them; a malformed table is a programming error,
// reported with its line and caught by the table's own test.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class Table {
public:
    struct Row {
        int line = 0;  // 1-based line in the table text, for messages
        std::vector<std::string> cells;
    };

    // Reads a table. On a malformed text (no header, a row with more cells
    // than the header has columns, a repeated column name, a bad escape)
    // returns nullopt and says why in `error`. Rows may leave trailing cells
    // out: they read as empty.
    static std::optional<Table> parse(std::string_view text, std::string* error = nullptr);
    // The same, for the program's own compiled-in tables: a malformed table
    // stops the program with the message (the table's test finds it first).
    static Table parse_or_die(std::string_view name, std::string_view text);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

    // Index of a column by name; -1 when the table has none.
    int column(std::string_view name) const;
    // The cell of a row in a named column ("" when the column is missing).
    const std::string& cell(const Row& row, std::string_view column_name) const;
    const std::string& cell(std::size_t row, std::string_view column_name) const;
    // A cell as a whole number; nullopt when it is not one.
    std::optional<int> integer(const Row& row, std::string_view column_name) const;
    std::optional<double> real(const Row& row, std::string_view column_name) const;
    // A whole number the program's own table `table_name` must hold in the
    // cell; a table without one stops the program (see table_fault).
    int integer_or_die(const Row& row, std::string_view column_name, std::string_view table_name) const;

private:
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

// A fault found in one of the program's own compiled-in tables while it is
// read (a row out of order, a word it does not know): says so with the
// table's name and line (0 for the table as a whole) and stops the program,
// as parse_or_die does for a malformed table. The table's test finds it first.
[[noreturn]] void table_fault(std::string_view table, int line, std::string_view what);

}  // namespace vt
