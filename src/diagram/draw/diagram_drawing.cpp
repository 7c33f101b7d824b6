/*
 * Draws a built DiagramResult in a fixed order: the root composite (two-net layout only), the
 * straight lines, the source band, then the floating band's caption and numbered rows. Every item
 * goes through draw_call, which resets the nesting depth before draw_diagram_item. The region
 * variant wraps a canvas in an origin-shifted surface and runs the same drawing.
 */
#include "diagram/draw/diagram_drawing.h"

#include <string>

#include "diagram/draw/item.h"
#include "diagram/draw/leaf.h"
#include "diagram/draw/primitives.h"

namespace vt {

namespace {

void draw_call(DiagramDrawContext& ctx, const DiagramCall& call) {
    // Each top call starts its own tree, so the depth guard in draw_diagram_item counts from zero
    // for it and not from where the previous item left it.
    ctx.depth = 0;
    draw_diagram_item(ctx, call);
}

}  // namespace

void draw_diagram_result(DiagramCanvas& canvas, const DiagramResult& result, int multimeter_position,
                         bool r_letter_slant) {
    canvas.clear();
    if (result.status != DiagramStatus::Drawn || result.layout == DiagramLayout::None) return;

    // One copy of the marks for the whole drawing: each is drawn once, at the
    // first element drawn that holds its net.
    NetList tags = result.tags;
    DiagramDrawContext ctx{canvas, result.work.table, result.work.components, result.work.collapsed, tags};
    ctx.source_lab = result.source_lab;
    ctx.ac_source = result.ac_source;
    ctx.power_direction = result.power_direction;
    ctx.multimeter_position = multimeter_position;
    ctx.r_letter_slant = r_letter_slant;

    if (result.layout == DiagramLayout::TwoNets) draw_call(ctx, result.root);
    // Item drawing can change the pen (use_dot_pen widens it), so the black line pen is set again
    // before the lines.
    canvas.set_pen_colour(rgb(0, 0, 0));
    canvas.set_pen_width(DIAGRAM_LINE_PEN);
    for (const DiagramLine& l : result.lines) canvas.line(l.x1, l.y1, l.x2, l.y2);
    draw_call(ctx, result.source_band);

    if (result.floating_rows.empty()) return;
    canvas.set_text_colour(rgb(0, 0, 0));
    canvas.set_font(DIAGRAM_FONT_FACE, TAG_NUMBER_POINTS);
    canvas.text(result.floating_caption_x, result.floating_caption_y, std::string(FLOATING_CAPTION));
    for (const FloatingBandRow& row : result.floating_rows) {
        // Font, text colour and pen are set again for every row, because the previous row's item
        // drawing may have changed any of them.
        canvas.set_font(DIAGRAM_FONT_FACE, TAG_NUMBER_POINTS);
        canvas.set_text_colour(rgb(0, 0, 0));
        canvas.text(row.number_x, row.number_y, std::to_string(row.number));
        canvas.set_pen_colour(rgb(0, 0, 0));
        canvas.set_pen_width(DIAGRAM_LINE_PEN);
        canvas.ellipse(row.ellipse_left, row.ellipse_top, row.ellipse_right, row.ellipse_bottom);
        draw_call(ctx, row.item);
    }
}

void draw_diagram_region(Canvas& canvas, const DiagramResult& result, int left, int top, int multimeter_position,
                         bool r_letter_slant) {
    CanvasDiagramSurface surface(canvas, left, top);
    draw_diagram_result(surface, result, multimeter_position, r_letter_slant);
}

}  // namespace vt
