// The recursive drawing of the simplified diagram. draw_diagram_item draws
// one token in a pixel box: a real element as a leaf (leaf.h), a composite by
// the layout of its merge operator, whose parts it draws in boxes of their own
// by calling draw_diagram_item again.
//
// Layout code works in the units of the composite's box: a horizontal value v
// (in grid columns) is the pixel column trunc(x + v * sx), a vertical value the
// row trunc(y + v * sy), where sx = w / W and sy = h / H are the pixels per
// grid unit of this box; the helpers below do that arithmetic. Every part is
// handed its box, its token, the composite's own tag side, and, where the
// layout says so, a side word and a stub side: whether the short vertical lead
// of a three-terminal part's common port (its stub) comes from above (0) or
// from below (1).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram_types.h"
#include "diagram/draw/diagram_canvas.h"

namespace vt {

// What one drawing shares between all its calls: the surface, the build's
// records, the floating-part marks still to be drawn (an entry is emptied
// once its mark is drawn) and the facts the leaf pictures depend on.
struct DiagramDrawContext {
    DiagramCanvas& canvas;
    const CompositeTable& composites;
    const std::vector<Component>& elements;      // the build's copy of the workbench's components
    const std::vector<CollapsedElement>& collapsed;
    NetList& tags;                               // per floating part, the net where it hangs
    LabType source_lab = LabType::Apparatus;
    int ac_source = 0;                           // the schematic board's source is an AC source
    int power_direction = 0;                     // 0: the source band from "拟电源1∧", 1: from "拟电源1∨"
    int multimeter_position = 0;                 // the apparatus lab's multimeter range switch, 0 none
    bool r_letter_slant = false;                 // labels lean a lone "R", as the apparatus lab writes them
    int depth = 0;                               // nesting of the call being drawn
};

// A call as draw_diagram_item sets it up for the layout that draws it: the
// call as the caller handed it and the facts of its token and box.
struct DiagramItem : DiagramCall {
    const PseudoComponent* composite = nullptr;  // the first record named like the token
    std::string end_mark{};  // the token's last character ("∧", "∨", "○", "●", "◎")
    double W = 1.0;          // the composite's width and height in grid units (1 for a leaf)
    double H = 1.0;
    double sx = 0;           // pixels per grid column and row of this box
    double sy = 0;

    // The k-th part (1-based) and direction entry; "" past the end of the list.
    std::string part(std::size_t k) const;
    std::string direction(std::size_t k) const;
    std::size_t part_count() const;
};

// Draws the token of `call` and, recursively, what it contains. A composite
// whose kind is none of the diagram's kinds draws nothing. The nesting is
// bounded by the number of composites, so a table whose parts lead back to
// themselves stops instead of running away.
void draw_diagram_item(DiagramDrawContext& ctx, const DiagramCall& call);

// ---- helpers for the layouts ------------------------------------------------------

// A pixel value of the layout notation: truncated toward zero (values far
// outside the canvas are held at a safe distance first).
int diagram_pixel(double value);
// Column of the horizontal value v, row of the vertical value v.
int layout_column(const DiagramItem& c, double v);
int layout_row(const DiagramItem& c, double v);
// [a] + b: the value b added, in pixels, to an already truncated column or row.
int layout_column_from(const DiagramItem& c, int column, double v);
int layout_row_from(const DiagramItem& c, int row, double v);
// v + 1 px: one pixel added before truncating.
int layout_column_plus_pixel(const DiagramItem& c, double v);
int layout_row_plus_pixel(const DiagramItem& c, double v);

// The composite record a token's element name names (the first record of
// that name), nullptr for a real element.
const PseudoComponent* find_composite(const CompositeTable& table, std::string_view token);
// Width and height in grid units of the element a token names: its record's
// size for a composite, 1 for a real element.
double part_width(const DiagramDrawContext& ctx, std::string_view token);
double part_height(const DiagramDrawContext& ctx, std::string_view token);

// The call for a part drawn in a box of the composite `parent`: the parent's
// tag side, no stub side and no side word (set them on the result where the
// layout gives them).
DiagramCall part_call(const DiagramCall& parent, std::string token, int x, int y, double w, double h);

// The pens of connecting lines and of junction dots (black, width 0 or 5).
void use_line_pen(DiagramDrawContext& ctx);
void use_dot_pen(DiagramDrawContext& ctx);

// ---- the kinds ----------------------------------------------------------------------

// The diagram's composite kinds in the order they are tested, 181 merge
// operators; `own` is true for the six whose layouts the frame draws itself
// ("*", "-", "|", "#", "@", "&"), false for those of the layout engine.
struct DiagramKind {
    int position = 0;
    std::string kind;
    bool own = false;
};
const std::vector<DiagramKind>& diagram_kinds();

}  // namespace vt
