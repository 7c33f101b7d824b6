// Which symbol and which label position a real element of the diagram gets.
// The rules are data (tables/leaf_kinds.tsv, leaf_pictures.tsv,
// leaf_labels.tsv); this is the one engine that reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model.h"
#include "diagram/draw/symbols.h"

namespace vt {

// Everything the choice looks at for one element.
struct LeafFacts {
    std::string token;            // the element's name followed by one mark
    LabType source_lab = LabType::Apparatus;
    int ac_source = 0;            // the schematic board's source is an AC source
    int state = 0;                // the element record's first state (0 without a record)
    int stub_side = 0;            // 0: common lead from above, 1: from below
    std::string side_word;        // "左", "右" or empty
    int collapse_code = 0;        // the builder's record of a three-terminal element
    int hollow_end_up = 0;
    int hollow_end_kept = 0;
    int multimeter_position = 0;  // range switch of the apparatus lab's multimeter, 0 none
};

struct LeafChoice {
    std::string kind;                     // the kind word of leaf_kinds ("lamp" ...), "" for none
    bool has_label = false;               // the source and unknown names get no label
    bool label_centred = true;            // X = centre + shift - floor(3.5 L), else centre + shift
    int label_shift = 0;
    std::optional<DiagramSymbol> symbol;  // none when no rule applies
};

// The choice for an element.
LeafChoice choose_leaf_picture(const LeafFacts& facts);

// The label's left edge for a label of `label` drawn over an element centred at cx.
int leaf_label_x(const LeafChoice& choice, int cx, std::string_view label);

// Checks the three tables (columns, kinds, symbol names, condition syntax);
// an empty text when they are sound, otherwise what is wrong.
std::string check_leaf_tables();

}  // namespace vt
