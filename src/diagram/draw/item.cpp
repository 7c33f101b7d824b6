/*
 * Holds the shared pieces of the diagram's item drawing: one-based access to a composite's parts,
 * the kind table, the arithmetic from grid units to pixels, and composite lookup by token. The
 * frame draw_diagram_item resolves a token to its record and scale, then hands leaves to
 * draw_leaf_item and composites to the simple or layout drawing that the kind table picks.
 */
#include "diagram/draw/item.h"

#include <cmath>

#include "core/table.h"
#include "core/text.h"
#include "diagram/draw/layouts.h"
#include "diagram/draw/leaf.h"
#include "diagram/draw/primitives.h"
#include "diagram/draw/simple_layouts.h"
#include "diagram/layout/layout_trace.h"
#include "tables/draw_tables.h"

namespace vt {

std::string DiagramItem::part(std::size_t k) const {
    // Parts are numbered from 1. Index 0, an index past the end, or a leaf item gives an empty
    // text rather than failing.
    if (!composite || k == 0 || k > composite->parts.size()) return {};
    return composite->parts[k - 1];
}

std::string DiagramItem::direction(std::size_t k) const {
    if (!composite || k == 0 || k > composite->dirs.size()) return {};
    return composite->dirs[k - 1];
}

std::size_t DiagramItem::part_count() const { return composite ? composite->parts.size() : 0; }

const std::vector<DiagramKind>& diagram_kinds() {
    // Parsed once, on the first call, and reused after that. A missing position reads as 0, and
    // only a drawn_by of exactly "frame" sends the kind to draw_simple_composite.
    static const std::vector<DiagramKind> kinds = [] {
        std::vector<DiagramKind> out;
        const Table t = Table::parse_or_die("diagram_kinds", tables::diagram_kinds());
        for (const Table::Row& row : t.rows())
            out.push_back({t.integer(row, "position").value_or(0), t.cell(row, "kind"),
                           t.cell(row, "drawn_by") == "frame"});
        return out;
    }();
    return kinds;
}

// ---- layout arithmetic ---------------------------------------------------------------

int diagram_pixel(double value) {
    // Sizes read from a damaged table or a box far larger than any canvas must
    // not overflow an int; nothing this far out is visible anyway.
    constexpr double LIMIT = 1e8;
    // NaN maps to 0 and values beyond ±1e8 are clamped; the cast truncates toward zero, so 2.9
    // gives 2 and −2.9 gives −2.
    if (std::isnan(value)) return 0;
    if (value > LIMIT) return static_cast<int>(LIMIT);
    if (value < -LIMIT) return static_cast<int>(-LIMIT);
    return static_cast<int>(value);
}

// For example, a composite 3 units wide in a 288-pixel box has sx 96, so grid column 1.5 lands at
// c.x + 144.
int layout_column(const DiagramItem& c, double v) { return diagram_pixel(c.x + v * c.sx); }
int layout_row(const DiagramItem& c, double v) { return diagram_pixel(c.y + v * c.sy); }
int layout_column_from(const DiagramItem& c, int column, double v) { return diagram_pixel(column + v * c.sx); }
int layout_row_from(const DiagramItem& c, int row, double v) { return diagram_pixel(row + v * c.sy); }
int layout_column_plus_pixel(const DiagramItem& c, double v) { return diagram_pixel(c.x + v * c.sx + 1); }
int layout_row_plus_pixel(const DiagramItem& c, double v) { return diagram_pixel(c.y + v * c.sy + 1); }

const PseudoComponent* find_composite(const CompositeTable& table, std::string_view token) {
    // The token minus its last character, the mark, is the composite name. A one-character or
    // empty token names nothing.
    const std::string name = drop_last_chars(token, 1);
    if (name.empty()) return nullptr;
    for (const PseudoComponent& record : table)
        if (record.name == name) return &record;
    return nullptr;
}

double part_width(const DiagramDrawContext& ctx, std::string_view token) {
    const PseudoComponent* record = find_composite(ctx.composites, token);
    return record ? record->width : 1.0;
}

double part_height(const DiagramDrawContext& ctx, std::string_view token) {
    const PseudoComponent* record = find_composite(ctx.composites, token);
    return record ? record->height : 1.0;
}

DiagramCall part_call(const DiagramCall& parent, std::string token, int x, int y, double w, double h) {
    DiagramCall call;
    call.token = std::move(token);
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.tag_side = parent.tag_side;
    return call;
}

void use_line_pen(DiagramDrawContext& ctx) {
    ctx.canvas.set_pen_colour(rgb(0, 0, 0));
    ctx.canvas.set_pen_width(DIAGRAM_LINE_PEN);
}

void use_dot_pen(DiagramDrawContext& ctx) {
    ctx.canvas.set_pen_colour(rgb(0, 0, 0));
    ctx.canvas.set_pen_width(DIAGRAM_DOT_PEN);
}

// ---- the frame ----------------------------------------------------------------------

void draw_diagram_item(DiagramDrawContext& ctx, const DiagramCall& given) {
    // Every composite is made from parts that existed before it, so a sound
    // tree is never deeper than the table is long; a deeper call means parts
    // that lead back to their own composite.
    if (ctx.depth > static_cast<int>(ctx.composites.size()) + 1) return;

    DiagramItem call{given};
    call.composite = find_composite(ctx.composites, call.token);
    call.end_mark = last_chars(call.token, 1);
    // One record gives both the layout and its size.
    call.W = call.composite ? call.composite->width : 1.0;
    call.H = call.composite ? call.composite->height : 1.0;
    // A zero width or height gives a scale of 0 instead of a division by zero, so every layout
    // point falls on the box's left or top edge.
    call.sx = call.W > 0 ? call.w / call.W : 0.0;
    call.sy = call.H > 0 ? call.h / call.H : 0.0;

    if (!call.composite) {
        const CollapsedElement* collapsed =
            find_collapsed_element(ctx.collapsed, drop_last_chars(call.token, 1));
        // Only a leaf with a collapse record of shape None is drawn as a full three-terminal
        // element; tokens without a record, such as two-terminal elements, take the other drawing.
        draw_leaf_item(ctx, call, collapsed && collapsed->shape == CollapseShape::None);
        return;
    }

    const std::string& kind = call.composite->merge_operator;
    for (const DiagramKind& k : diagram_kinds()) {
        if (k.kind != kind) continue;
        ++ctx.depth;
        if (k.own)
            draw_simple_composite(ctx, call);
        else
            draw_layout_composite(ctx, call);
        --ctx.depth;
        return;
    }
    // A kind that is missing from the table draws nothing and is only noted in the layout trace.
    layout::note_layout_skip("composite " + call.composite->name + " of the unknown kind \"" + kind + "\"");
}

}  // namespace vt
