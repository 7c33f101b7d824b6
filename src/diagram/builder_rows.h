// The builder's own pattern tables (tables/*.tsv, group "builder"), read by
// the common row engine (rows/row_table.h), each with the vocabulary of the
// texts its pass computes for one candidate:
//
//   virtual_source_rewrites  A, V: the switches taken next to the source
//   degenerate_sizes         ei, ej ("plain" or "composite"); elements Ei, Ej
//   degenerate_dangling      common, end, other ("1" when that port of C stands
//                            alone in a net); the "≡" composite C
//   cross_patterns           the element E; bridges a, b, c; the new composite C
//   dangling_part_patterns   the element E; X◎, X○, X●, the parts hanging at
//                            its ports; the new composite C
//   bang_dollar_rework       op, D1, P1, P2 of the composite C; A, B, the parts
//                            hanging at C∧ and C∨
//
// Three-terminal elements and composites are written with their ports E○,
// E●, E◎; two-terminal ones with their terminals C∧, C∨.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/rows/row_table.h"

namespace vt {

enum class BuilderTable {
    VirtualSource,
    DegenerateSizes,
    DegenerateDangling,
    CrossPatterns,
    DanglingParts,
    BangDollarRework,
};

inline constexpr BuilderTable BUILDER_TABLES[] = {
    BuilderTable::VirtualSource, BuilderTable::DegenerateSizes, BuilderTable::DegenerateDangling,
    BuilderTable::CrossPatterns, BuilderTable::DanglingParts,   BuilderTable::BangDollarRework,
};

std::string_view builder_table_name(BuilderTable t);
// The table's text as compiled into the program.
std::string_view builder_table_text(BuilderTable t);
const rows::NamedVocabulary& builder_vocabulary(BuilderTable t);

// Reads a text as the rows of that table (its vocabulary and shape).
std::optional<std::vector<rows::PatternRow>> parse_builder_table(BuilderTable t, std::string_view text,
                                                                 std::string* error = nullptr);
// The program's rows of that table, read once.
const std::vector<rows::PatternRow>& builder_rows(BuilderTable t);

}  // namespace vt
