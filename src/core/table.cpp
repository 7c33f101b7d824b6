/*
 * Parses the tab-separated tables into column names and padded rows, and answers cell lookups by
 * column name. Each line is split on tabs before its escapes are undone, so an escaped tab never
 * splits a cell. The first kept line becomes the header, and each later line becomes a Row with
 * its 1-based line number. Missing columns and rows read as one shared empty string, and the
 * number readers take a cell only when all of it is one number.
 */
#include "core/table.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace vt {
namespace {

const std::string kEmpty;

bool unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A trailing backslash, or any escape other than \t, \n and \\, fails the whole parse.
        if (++i >= in.size()) return false;
        switch (in[i]) {
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return true;
}

// A cell that is one number and nothing else; an empty cell is none.
template <class Number>
std::optional<Number> whole_cell_number(const std::string& s) {
    Number v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text after the number, as in "12a", fails the end check; text before it, as in " 12",
    // already fails from_chars.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Every tab ends a cell, so "a\t\tb" gives three cells and a trailing tab gives a final empty one;
// a line with no tab is one cell.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

}  // namespace

std::optional<Table> Table::parse(std::string_view text, std::string* error) {
    auto fail = [error](int line, const std::string& why) -> std::optional<Table> {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    Table t;
    bool header = false;
    int line_number = 0;
    std::size_t pos = 0;
    // The <= lets the last line run when the text has no final line break; a text that ends with
    // one gets one more empty line, skipped like any blank line.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Skipped lines still advance line_number, so each Row's line matches its place in the
        // text.
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> cells;
        for (std::string_view raw : split_tabs(line)) {
            std::string cell;
            if (!unescape(raw, cell)) return fail(line_number, "bad escape");
            cells.push_back(std::move(cell));
        }
        if (!header) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // A header with a trailing tab fails here, as its last name is empty; the pairwise
                // check makes a repeated name fail at its second occurrence.
                if (cells[i].empty()) return fail(line_number, "empty column name");
                for (std::size_t k = 0; k < i; ++k)
                    if (cells[k] == cells[i]) return fail(line_number, "column " + cells[i] + " twice");
            }
            t.columns_ = std::move(cells);
            header = true;
            continue;
        }
        if (cells.size() > t.columns_.size())
            return fail(line_number, std::to_string(cells.size()) + " cells for " +
                                         std::to_string(t.columns_.size()) + " columns");
        // Short rows are padded with empty cells, so every row has one cell per column and cell()
        // can index any column found in the header.
        cells.resize(t.columns_.size());
        t.rows_.push_back(Row{line_number, std::move(cells)});
    }
    if (!header) return fail(line_number, "no header line");
    return t;
}

void table_fault(std::string_view table, int line, std::string_view what) {
    std::fprintf(stderr, "table %.*s, line %d: %.*s\n", static_cast<int>(table.size()), table.data(), line,
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

Table Table::parse_or_die(std::string_view name, std::string_view text) {
    std::string error;
    std::optional<Table> t = parse(text, &error);
    if (!t) {
        std::fprintf(stderr, "table %.*s: %s\n", static_cast<int>(name.size()), name.data(), error.c_str());
        std::abort();
    }
    return std::move(*t);
}

int Table::column(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Table::cell(const Row& row, std::string_view column_name) const {
    const int c = column(column_name);
    return c < 0 ? kEmpty : row.cells[static_cast<std::size_t>(c)];
}

const std::string& Table::cell(std::size_t row, std::string_view column_name) const {
    return row < rows_.size() ? cell(rows_[row], column_name) : kEmpty;
}

std::optional<int> Table::integer(const Row& row, std::string_view column_name) const {
    return whole_cell_number<int>(cell(row, column_name));
}

std::optional<double> Table::real(const Row& row, std::string_view column_name) const {
    return whole_cell_number<double>(cell(row, column_name));
}

int Table::integer_or_die(const Row& row, std::string_view column_name, std::string_view table_name) const {
    const std::optional<int> v = integer(row, column_name);
    // table_fault never returns, so *v is read only when the cell held a number.
    if (!v) table_fault(table_name, row.line, "no whole number in column " + std::string(column_name));
    return *v;
}

}  // namespace vt
