/*
 * Binds each BuilderTable to its name, compiled-in text, vocabulary and row shape, and serves the
 * rows read from that text. One static array holds the six entries and is indexed by the enum's
 * value, so its order must follow the enum's declaration order. builder_rows reads every table
 * once, on its first call, and then hands out references to the cached rows. parse_builder_table
 * reads any given text with the same vocabulary and shape but caches nothing.
 */
#include "diagram/builder_rows.h"

#include <array>

#include "tables/builder_tables.h"

namespace vt {
namespace {

using Element = rows::NamedVocabulary::Element;

// Port names used by three-terminal elements and composites in the vocabularies.
const std::vector<std::string> kPorts = {std::string(PORT_END), std::string(PORT_OTHER_END), std::string(PORT_COMMON)};
// The two terminal marks used by two-terminal composites, as in C∧ and C∨.
const std::vector<std::string> kTerminals = {std::string(MARK_UP), std::string(MARK_DOWN)};

struct Entry {
    std::string_view name;
    // Called each time the text is needed, so builder_table_text and the loader both get the
    // compiled-in text through this pointer.
    std::string_view (*text)();
    rows::NamedVocabulary vocabulary;
    rows::TableShape shape;
};

// Position in this array is the BuilderTable value, so an entry added to the enum needs its entry
// here, in the same place, and the array size raised.
const std::array<Entry, 6>& entries() {
    static const std::array<Entry, 6> all = {
        Entry{"virtual_source_rewrites", tables::virtual_source_rewrites, rows::NamedVocabulary({"A", "V"}, {}),
              rows::TableShape{{}, false, {"rewrite"}}},
        Entry{"degenerate_sizes", tables::degenerate_sizes,
              rows::NamedVocabulary({"ei", "ej"}, {Element{"Ei", kPorts}, Element{"Ej", kPorts}}),
              rows::TableShape{{}, false, {"width", "height"}}},
        Entry{"degenerate_dangling", tables::degenerate_dangling,
              rows::NamedVocabulary({"common", "end", "other"}, {Element{"C", kPorts}}),
              rows::TableShape{{}, false, {"op", "dirs", "width", "height", "nets"}}},
        Entry{"cross_patterns", tables::cross_patterns,
              rows::NamedVocabulary({"a", "b", "c"}, {Element{"E", kPorts}, Element{"C", kPorts, true}}),
              rows::TableShape{{}, false, {"op", "parts", "dirs", "width", "height", "rewrite"}}},
        Entry{"dangling_part_patterns", tables::dangling_part_patterns,
              rows::NamedVocabulary({"X◎", "X○", "X●"}, {Element{"E", kPorts}, Element{"C", kTerminals, true}}),
              rows::TableShape{"row", false, {"op", "parts", "dirs", "width", "height", "rewrite"}}},
        Entry{"bang_dollar_rework", tables::bang_dollar_rework,
              rows::NamedVocabulary({"op", "D1", "P1", "P2", "A", "B"}, {Element{"C", kTerminals}}),
              rows::TableShape{"row", false, {"op", "parts", "dirs", "width", "height", "rewrite"}}},
    };
    return all;
}

// No range check: the value is only valid for the six declared enumerators.
const Entry& entry(BuilderTable t) { return entries()[static_cast<std::size_t>(t)]; }

}  // namespace

std::string_view builder_table_name(BuilderTable t) { return entry(t).name; }
std::string_view builder_table_text(BuilderTable t) { return entry(t).text(); }
const rows::NamedVocabulary& builder_vocabulary(BuilderTable t) { return entry(t).vocabulary; }

std::optional<std::vector<rows::PatternRow>> parse_builder_table(BuilderTable t, std::string_view text,
                                                                 std::string* error) {
    return rows::parse_rows(text, entry(t).vocabulary, entry(t).shape, error);
}

const std::vector<rows::PatternRow>& builder_rows(BuilderTable t) {
    // A function-local static initialised by an immediately called lambda, so all six tables are
    // loaded on the first call of any table, once.
    static const std::array<std::vector<rows::PatternRow>, 6> all = [] {
        std::array<std::vector<rows::PatternRow>, 6> out;
        for (BuilderTable b : BUILDER_TABLES) {
            const Entry& e = entry(b);
            out[static_cast<std::size_t>(b)] = rows::load_rows(e.name, e.text(), e.vocabulary, e.shape);
        }
        return out;
    }();
    return all[static_cast<std::size_t>(t)];
}

}  // namespace vt
